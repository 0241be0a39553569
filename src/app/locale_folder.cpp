#include "app/locale_folder.h"

#include <system_error>

namespace kyrvo::app {

std::string localeFolder(const std::filesystem::path& programFolder) {
    const std::filesystem::path beside = programFolder / "locale";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error)) return beside.string();
    return KYRVO_LOCALEDIR;
}

}  // namespace kyrvo::app
