#include "platform/files/durable_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace kyrvo::files {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return lastError();
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// The new content, written in full (and on the disk when asked), or the error that stopped it.
std::error_code writeNew(const std::filesystem::path& temp, const std::string& bytes, Flush flush) {
    // Whatever a crash or a prankster left under the temporary name goes first (a FIFO there
    // would block the open); a folder stays and makes the save fail, as it should.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return lastError();
    std::error_code error = writeAll(fd, bytes);
    if (!error && flush == Flush::ToDisk && ::fsync(fd) != 0) error = lastError();
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

std::error_code replaceDurably(const std::filesystem::path& file, const std::string& bytes,
                               Flush flush, const std::function<std::error_code()>& beforeMove) {
    std::filesystem::path temp = file;
    temp += ".new";
    std::error_code error = writeNew(temp, bytes, flush);
    if (!error && beforeMove) error = beforeMove();
    if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    if (flush == Flush::No) return {};
    // The move is done and the slot holds the new save; a folder that cannot be flushed (some
    // file systems refuse it) does not make the save a failure.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace kyrvo::files
