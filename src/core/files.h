#pragma once
// Reads and writes of the game's small files (save slots, the videos file).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kyrvo {

// What a bounded read found.
struct BoundedRead {
    enum class Outcome {
        Read,        // the whole file, in `bytes`
        TooLong,     // a regular file longer than the limit; `bytes` is empty
        Unreadable,  // missing, not a regular file (a folder, a FIFO, a device), or a read error
    };
    Outcome outcome = Outcome::Unreadable;
    std::string bytes;
};

// Reads a file the player may have tampered with: at most `limit` bytes are kept and at most
// `limit` + 1 are ever asked of the disk, whatever the file's size. The file is opened without
// waiting, and only a regular file is read, so a FIFO or a device in its place neither blocks
// nor feeds the game without end; the check is made on the opened file itself, so a file
// swapped after an earlier look cannot slip past it.
BoundedRead readBoundedFile(const std::filesystem::path& path, std::size_t limit);

// The whole content of a file, or nothing when it cannot be read. For files the game made
// itself in this run; what a player may have placed is read with readBoundedFile.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file with exactly these bytes. The new content is written beside it first and
// then moved over it, so a failure part-way never leaves the old file gone and the new one
// missing or cut short. Returns false when the file could not be written. Nothing is flushed to
// the disk: the game replaces its files through Platform::replaceFile, which does.
bool replaceFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace kyrvo
