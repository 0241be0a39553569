#pragma once
// A program folder of a test's own: made empty under the system's temporary folder and removed
// with everything in it when the test ends, so tests that write files never meet.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kyrvo::testing {

class FreshFolder {
  public:
    FreshFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kyrvo-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
        path_ = pattern;
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace kyrvo::testing
