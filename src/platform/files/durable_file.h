#pragma once
// The game's way of replacing a save slot or the videos file so that a power cut at any moment
// leaves either the old content or the new, never an empty or cut-short file.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace kyrvo::files {

// Whether the new content and the folder's record of the move are flushed to the disk. The
// game flushes; a test's files need not outlive a power cut.
enum class Flush { ToDisk, No };

// Writes the bytes beside the file ("<name>.new"), flushes them to the disk, moves them over
// the file and then flushes the folder, which holds the record of that move. A failure before
// the move leaves the old file untouched and nothing beside it. `beforeMove`, when given, runs
// between the write and the move; an error it gives stops the replace there.
std::error_code replaceDurably(const std::filesystem::path& file, const std::string& bytes,
                               Flush flush = Flush::ToDisk,
                               const std::function<std::error_code()>& beforeMove = {});

}  // namespace kyrvo::files
