#pragma once
// What a test finds in a file the game wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace kyrvo::testing {

// The whole content of a file, or nothing when it cannot be read (missing, or a folder).
inline std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        // A read error inside the stream buffer (a folder where the file should be, a failing
        // disk) is thrown, not flagged.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

}  // namespace kyrvo::testing
