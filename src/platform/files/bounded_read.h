#pragma once
// A read of a file the player may have tampered with, kept to what the game can use.

#include <cstddef>
#include <filesystem>

#include "core/store.h"

namespace kyrvo::files {

// At most `limit` bytes are kept and at most `limit` + 1 are ever asked of the disk, whatever
// the file's size. The file is opened without waiting, and only a regular file is read, so a
// FIFO or a device in its place neither blocks nor feeds the game without end; the check is made
// on the opened file itself, so a file swapped after an earlier look cannot slip past it.
BoundedRead readBounded(const std::filesystem::path& path, std::size_t limit);

}  // namespace kyrvo::files
