#pragma once
// What a hostile or unlucky player can put where the game expects one of its small files, and
// the measures that show the game was not hurt by it: no hang, and no more read than it may.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kyrvo::testing {

// A FIFO nobody writes to: opening it for reading the ordinary way waits for ever.
inline void plantFifo(const std::filesystem::path& at) {
    if (::mkfifo(at.c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
}

// A link to a device that never runs dry.
inline void plantEndlessDevice(const std::filesystem::path& at) {
    std::filesystem::create_symlink("/dev/zero", at);
}

// A file of `bytes` bytes that takes no room on the disk (a sparse file): a reader that reads
// it whole takes that much memory and time.
inline void plantHugeFile(const std::filesystem::path& at, std::uintmax_t bytes) {
    std::ofstream(at, std::ios::binary) << "1";
    std::filesystem::resize_file(at, bytes);
}

// How many bytes this process has had read(2) and its kin hand over so far.
inline unsigned long long bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        unsigned long long value = 0;
        io >> value;
        if (key == "rchar:") return value;
    }
    throw std::runtime_error("no rchar in /proc/self/io");
}

// Ends the test program with a message if it is still running after `seconds`: a read that
// blocks on a FIFO would otherwise hang the suite instead of failing it.
class HangGuard {
  public:
    explicit HangGuard(unsigned seconds = 10) {
        ::signal(SIGALRM, [](int) {
            static const char kSays[] = "HangGuard: the game blocked on a file\n";
            [[maybe_unused]] auto n = ::write(2, kSays, sizeof kSays - 1);
            ::_exit(1);
        });
        ::alarm(seconds);
    }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

}  // namespace kyrvo::testing
