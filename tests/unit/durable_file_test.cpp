// The game's replace of a save: exactly the new bytes or the old file whole, and nothing a
// prankster leaves under the temporary name can make it wait or write elsewhere.

#include "platform/files/durable_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/fresh_folder.h"
#include "support/hostile_files.h"

namespace kyrvo::files {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DurableReplace, WritesExactlyTheNewBytesWhateverLayUnderTheTemporaryName) {
    const kyrvo::testing::HangGuard guard;
    kyrvo::testing::FreshFolder folder;
    const fs::path slot = folder.path() / "save1.saw";
    std::ofstream(slot) << "old";
    for (const auto& plant : {kyrvo::testing::plantFifo, kyrvo::testing::plantEndlessDevice}) {
        plant(folder.path() / "save1.saw.new");
        EXPECT_FALSE(replaceDurably(slot, std::string(56, '1')));
        EXPECT_EQ(contentOf(slot), std::string(56, '1'));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()),
                  1);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/zero")) << "the link was replaced, not its target";
}

TEST(DurableReplace, AFailureKeepsTheOldFileAndSaysWhy) {
    kyrvo::testing::FreshFolder folder;
    const fs::path slot = folder.path() / "save2.saw";
    std::ofstream(slot) << "old";
    fs::create_directories(folder.path() / "save2.saw.new");
    EXPECT_TRUE(replaceDurably(slot, "new"));
    EXPECT_EQ(contentOf(slot), "old");
    EXPECT_EQ(replaceDurably(folder.path() / "missing" / "save3.saw", "new"),
              std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace kyrvo::files
