#pragma once
// The desktop's way of replacing a save slot or the videos file so that a power cut at any
// moment leaves either the old content or the new, never an empty or cut-short file.

#include <filesystem>
#include <string>
#include <system_error>

namespace kyrvo::qt {

// Writes the bytes beside the file ("<name>.new"), flushes them to the disk, moves them over
// the file and then flushes the folder, which holds the record of that move. A failure before
// the move leaves the old file untouched and nothing beside it.
std::error_code replaceDurably(const std::filesystem::path& file, const std::string& bytes);

}  // namespace kyrvo::qt
