// The game's small files are replaced whole: the new bytes exactly, or the old file untouched.

#include "core/files.h"
#include "support/fresh_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kyrvo {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    testing::FreshFolder fresh;
    const fs::path folder = fresh.path();
};

TEST_F(Files, ReplacingWritesExactlyTheNewBytesAndLeavesNothingBeside) {
    const fs::path file = folder / "save1.saw";
    std::ofstream(file) << "an older and much longer record than the new one";
    ASSERT_TRUE(replaceFile(file, "3"));
    EXPECT_EQ(readWholeFile(file), "3");
    ASSERT_TRUE(replaceFile(folder / "fresh.saw", std::string("0\0" "1", 3)));
    EXPECT_EQ(readWholeFile(folder / "fresh.saw"), std::string("0\0" "1", 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(Files, AFailedReplaceKeepsTheOldFile) {
    const fs::path file = folder / "save2.saw";
    std::ofstream(file) << "old";
    // A folder where the new content would be written first makes the write fail.
    fs::create_directories(folder / "save2.saw.new");
    EXPECT_FALSE(replaceFile(file, "new"));
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_FALSE(replaceFile(folder / "missing-folder" / "x.saw", "new"));
}

TEST_F(Files, ReadingAFolderWhereTheFileShouldBeGivesNothing) {
    fs::create_directories(folder / "save1.saw");
    EXPECT_EQ(readWholeFile(folder / "save1.saw"), std::nullopt);
}

TEST_F(Files, ReadingAMissingFileGivesNothing) {
    EXPECT_FALSE(readWholeFile(folder / "save3.saw").has_value());
}

}  // namespace
}  // namespace kyrvo
