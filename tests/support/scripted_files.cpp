// The scripted platform's replace of a file: the desktop's steps without the flush to the disk,
// and with a door for a planted failure between the write and the move.

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "support/scripted_platform.h"

namespace kyrvo::testing {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

std::error_code writeNew(const std::filesystem::path& temp, const std::string& bytes) {
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return lastError();
    std::error_code error;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) error = lastError();
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && !error) error = lastError();
    return error;
}

}  // namespace

std::error_code ScriptedPlatform::replaceFile(const std::filesystem::path& file,
                                              const std::string& bytes) {
    std::filesystem::path temp = file;
    temp += ".new";
    std::error_code error = writeNew(temp, bytes);
    if (!error && plantedFailure_) error = std::exchange(plantedFailure_, {});
    if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = lastError();
    if (error) ::unlink(temp.c_str());
    return error;
}

}  // namespace kyrvo::testing
