#pragma once
// Whole-file reads and writes for the game's small files (save slots, the videos file).

#include <filesystem>
#include <optional>
#include <string>

namespace kyrvo {

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file with exactly these bytes. The new content is written beside it first and
// then moved over it, so a failure part-way never leaves the old file gone and the new one
// missing or cut short. Returns false when the file could not be written.
bool replaceFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace kyrvo
