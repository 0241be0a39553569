#pragma once
// Where the game reads Files/ and where it writes what outlives a run (the save slots and the
// videos file). A game run from a folder the player may write to (the build folder, an unpacked
// copy) keeps its files beside itself, as it always has; an installed game cannot, and writes
// them into the player's own data folder instead. File names and bytes are the same in both.

#include <filesystem>
#include <functional>
#include <optional>

namespace kyrvo::qt {

// The folder the game's Files/ lies in: beside the executable when it is there, else where an
// install put it (`installed`, relative to the executable's folder), else the executable's folder.
std::filesystem::path findProgramFolder(const std::filesystem::path& executableFolder,
                                        const std::filesystem::path& installed);

// Whether a new file can be created in the folder: creates one and removes it again. Unlike a
// look at the permission bits, this also sees read-only mounts, ACLs and sandboxes.
bool canCreateFilesIn(const std::filesystem::path& folder);

class DataFolder {
public:
    using Probe = std::function<bool(const std::filesystem::path&)>;

    DataFolder(std::filesystem::path programFolder, std::filesystem::path playerFolder,
               Probe writable = canCreateFilesIn);

    // The program folder when it is writable, else the player's folder, created (with any
    // missing parents, private to the player) on this first call. Decided once: a run whose
    // program folder became writable half-way must not scatter its saves over two folders.
    const std::filesystem::path& get();

private:
    std::filesystem::path program_;
    std::filesystem::path player_;
    Probe writable_;
    std::optional<std::filesystem::path> chosen_;
};

}  // namespace kyrvo::qt
