#include "platform/qt/data_folder.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

#include "core/program_name.h"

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

ProgramPlace findProgramFolder(const fs::path& executableFolder, const fs::path& installed) {
    if (hasFiles(executableFolder)) return {executableFolder, false};
    if (!installed.empty()) {
        const fs::path there = (executableFolder / installed).lexically_normal();
        if (hasFiles(there)) return {there, true};
    }
    return {executableFolder, false};
}

fs::path executableFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : self.parent_path();
}

ProgramPlace findGameFolder(const fs::path& executableFolder) {
    return findProgramFolder(executableFolder, KYRVO_INSTALLED_DATA);
}

namespace {

// <$variable>/kyrvo, or <home>/<underHome>/kyrvo, as the desktop's rules for base folders say.
fs::path playersFolder(const char* (*get)(const char* name),
                       const std::function<std::string()>& accountHome, const char* variable,
                       const char* underHome) {
    // A relative base folder is ignored.
    if (const char* base = get(variable); base && base[0] == '/') {
        return (fs::path(base) / kProgramName).lexically_normal();
    }
    // Never a relative path: the game's working folder is its program folder, which for an
    // installed game is the prefix. With no home anywhere, the root folder's, as GLib does.
    std::string home;
    if (const char* set = get("HOME"); set && set[0] == '/') home = set;
    if (home.empty()) home = accountHome();
    if (home.empty() || home[0] != '/') home = "/";
    return (fs::path(home) / underHome / kProgramName).lexically_normal();
}

}  // namespace

fs::path playersDataFolder(const char* (*get)(const char* name),
                           const std::function<std::string()>& accountHome) {
    return playersFolder(get, accountHome, "XDG_DATA_HOME", ".local/share");
}

fs::path playersConfigFolder(const char* (*get)(const char* name),
                             const std::function<std::string()>& accountHome) {
    return playersFolder(get, accountHome, "XDG_CONFIG_HOME", ".config");
}

std::string accountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    return found->pw_dir;
}

bool canCreateFilesIn(const fs::path& folder) {
    std::string name = (folder / ".kyrvo-write-test-XXXXXX").string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(name.c_str());
    return true;
}

DataFolder::DataFolder(ProgramPlace program, fs::path playerFolder, Probe writable)
    : program_(std::move(program)),
      player_(std::move(playerFolder)),
      writable_(std::move(writable)) {}

const fs::path& DataFolder::get() {
    if (!chosen_) {
        // An installed game is never asked whether its prefix takes files: for root it would.
        if (!program_.installed && writable_(program_.folder)) {
            chosen_ = program_.folder;
        } else {
            createPrivateFolder(player_);
            chosen_ = player_;
        }
    }
    return *chosen_;
}

}  // namespace kyrvo::qt
