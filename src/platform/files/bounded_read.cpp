#include "platform/files/bounded_read.h"

// The standard library cannot open a file without waiting, nor ask an opened file what it is.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace kyrvo::files {

namespace {

// Closes the descriptor however the read ends.
class OpenFile {
  public:
    explicit OpenFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

BoundedRead readBounded(const std::filesystem::path& path, std::size_t limit) {
    BoundedRead result;
    const OpenFile file(path);
    if (file.fd() < 0) return result;
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
    // One byte past the limit tells a file that is too long from one that just fits.
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return result;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) {
        result.outcome = BoundedRead::Outcome::TooLong;
        return result;
    }
    bytes.resize(got);
    result.outcome = BoundedRead::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace kyrvo::files
