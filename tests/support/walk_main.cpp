// kyrvo-walk FILE...: runs walkthrough scripts against the game, headless.
#include <cstdio>

#include "support/runner.h"

// Runs each named file in turn and prints one line for each failure, with the included file and
// its line when the failure lies in one. It exits 0 only when none failed and at least one passed,
// so running with no files counts as failure.
int main(int argc, char** argv) {
    int passed = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const auto result = kyrvo::testing::runScriptFile(argv[i]);
        if (result.passed) {
            ++passed;
        } else {
            ++failed;
            if (result.file.empty()) {
                std::printf("%s:%d: %s\n", argv[i], result.line, result.message.c_str());
            } else {
                std::printf("%s: %s:%d: %s\n", argv[i], result.file.c_str(), result.line,
                            result.message.c_str());
            }
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}
