#include "app/locale_folder.h"

#include <system_error>

#include "core/program_name.h"

namespace kyrvo::app {

std::string localeFolder(const std::filesystem::path& programFolder) {
    std::error_code error;
    // The build folder keeps its translations beside the program.
    const std::filesystem::path beside = programFolder / "locale";
    if (std::filesystem::is_directory(beside, error)) return beside.string();
    // An install keeps the game's files in <prefix>/share/kyrvo and the translations in
    // <prefix>/share/locale, whatever prefix it was installed under.
    const std::filesystem::path shared = programFolder.parent_path() / "locale";
    if (programFolder.filename() == kProgramName && std::filesystem::is_directory(shared, error)) {
        return shared.string();
    }
    return KYRVO_LOCALEDIR;
}

bool hasCatalogue(const std::filesystem::path& folder, const std::string& language) {
    std::error_code error;
    const std::string file = std::string(kProgramName) + ".mo";
    return std::filesystem::is_regular_file(folder / language / "LC_MESSAGES" / file, error);
}

}  // namespace kyrvo::app
