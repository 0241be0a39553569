#pragma once
// The game's own files that outlive a run (the save slots, the videos file, the rewind point),
// asked for by their names ("save1.saw"). The platform hands out the store of the folder they
// live in; the game makes no file call of its own.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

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

class Store {
  public:
    virtual ~Store() = default;

    // Reads a file the player may have tampered with: at most `limit` bytes are kept and at
    // most `limit` + 1 are ever asked of the disk, whatever the file's size. Only a regular file
    // is read, without waiting, so a FIFO or a device in its place neither blocks nor feeds the
    // game without end.
    virtual BoundedRead read(std::string_view name, std::size_t limit) = 0;
    // Replaces the file with exactly these bytes, all or nothing, in a way that outlasts a power
    // cut: the new content reaches the disk before it takes the old file's place. On failure the
    // old file is left as it was and the error (of the folder, the disk, the file) is given back.
    virtual std::error_code replace(std::string_view name, const std::string& bytes) = 0;
    // Whether the file is there as a file: a folder or nothing of that name is none.
    virtual bool exists(std::string_view name) = 0;
    // Removes the file; nothing to remove is no error.
    virtual std::error_code remove(std::string_view name) = 0;
    // The folder the files live in, as the player would look for it.
    virtual std::string folder() = 0;
};

}  // namespace kyrvo
