#include "platform/qt/data_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace kyrvo::qt {

namespace fs = std::filesystem;

namespace {

bool hasFiles(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "Files", ec);
}

// Creates the folder and its missing parents readable by the player alone, as the desktop's
// rules for data folders ask.
void createPrivateFolder(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (!fs::create_directory(*it, ec)) return;
        fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
}

}  // namespace

fs::path findProgramFolder(const fs::path& executableFolder, const fs::path& installed) {
    if (hasFiles(executableFolder)) return executableFolder;
    if (!installed.empty()) {
        const fs::path there = (executableFolder / installed).lexically_normal();
        if (hasFiles(there)) return there;
    }
    return executableFolder;
}

bool canCreateFilesIn(const fs::path& folder) {
    std::string name = (folder / ".kyrvo-write-test-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

DataFolder::DataFolder(fs::path programFolder, fs::path playerFolder, Probe writable)
    : program_(std::move(programFolder)),
      player_(std::move(playerFolder)),
      writable_(std::move(writable)) {}

const fs::path& DataFolder::get() {
    if (!chosen_) {
        if (writable_(program_)) {
            chosen_ = program_;
        } else {
            createPrivateFolder(player_);
            chosen_ = player_;
        }
    }
    return *chosen_;
}

}  // namespace kyrvo::qt
