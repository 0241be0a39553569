#pragma once
// Where the game reads Files/ and where it writes what outlives a run (the save slots and the
// videos file). An installed game writes into the player's own data folder, whoever the player
// is (root too): nothing it writes may end up among the files of its package. Only a copy that is
// not installed (the build folder, an unpacked copy) keeps its files beside itself, as it always
// has. File names and bytes are the same in both.

#include <filesystem>
#include <functional>
#include <optional>

namespace kyrvo::qt {

// Where the game's Files/ lies, and whether that is an installed prefix's layout.
struct ProgramPlace {
    std::filesystem::path folder;
    // The executable lives in <prefix>/games (or bin) and found its Files/ in the prefix's
    // share/kyrvo, as an install lays them out.
    bool installed = false;
};

// Beside the executable when Files/ is there (a copy of its own), else where an install put it
// (`installed`, relative to the executable's folder), else the executable's folder.
ProgramPlace findProgramFolder(const std::filesystem::path& executableFolder,
                               const std::filesystem::path& installed);

// The folder the running executable lies in (from /proc/self/exe, so also before Qt starts).
std::filesystem::path executableFolder();
// findProgramFolder() with the place this build installs Files/ to.
ProgramPlace findGameFolder(const std::filesystem::path& executableFolder);

// The player's data folder for the game: $XDG_DATA_HOME/kyrvo when that is an absolute path,
// else <home>/.local/share/kyrvo, the home being $HOME or, when that is unset or not absolute,
// the account's home (`accountHome`), else the root folder. Always absolute. `get` reads a
// variable.
std::filesystem::path playersDataFolder(const char* (*get)(const char* name),
                                        const std::function<std::string()>& accountHome);
// The same for the player's settings: $XDG_CONFIG_HOME/kyrvo, else <home>/.config/kyrvo.
std::filesystem::path playersConfigFolder(const char* (*get)(const char* name),
                                          const std::function<std::string()>& accountHome);
// The home folder of the user running the game, from the system's account database.
std::string accountHome();

// Whether a new file can be created in the folder: creates one and removes it again. Unlike a
// look at the permission bits, this also sees read-only mounts, ACLs and sandboxes. Asked only
// of a copy that is not installed.
bool canCreateFilesIn(const std::filesystem::path& folder);

class DataFolder {
  public:
    using Probe = std::function<bool(const std::filesystem::path&)>;

    DataFolder(ProgramPlace program, std::filesystem::path playerFolder,
               Probe writable = canCreateFilesIn);

    // The player's folder for an installed game, created (with any missing parents, private to
    // the player) on this first call; the program folder of a copy that is not installed when it
    // takes files, else the player's folder too. Decided once: a run whose program folder became
    // writable half-way must not scatter its saves over two folders.
    const std::filesystem::path& get();

  private:
    ProgramPlace program_;
    std::filesystem::path player_;
    Probe writable_;
    std::optional<std::filesystem::path> chosen_;
};

}  // namespace kyrvo::qt
