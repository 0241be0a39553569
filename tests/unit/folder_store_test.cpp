// The store of the game's small files: each replaced whole (the new bytes exactly, or the old
// file untouched), read no further than the game can use, and a file only where one is.

#include "platform/files/folder_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/bounded_read.h"
#include "support/file_content.h"
#include "support/fresh_folder.h"
#include "support/hostile_files.h"

namespace kyrvo {
namespace {

namespace fs = std::filesystem;

using files::readBounded;
using testing::readWholeFile;

// Each test gets its own fresh folder. The store finds that folder by calling the lambda, which
// reads `folder` on every call.
class Files : public ::testing::Test {
  protected:
    testing::FreshFolder fresh;
    // Members are built in the order they are declared, so `fresh` must come before `folder` and
    // `folder` before `store`, or `path()` and the lambda would read members that are not yet
    // built.
    const fs::path folder = fresh.path();
    files::FolderStore store{[this] { return folder; }, files::Flush::No};
};

TEST_F(Files, ReplacingWritesExactlyTheNewBytesAndLeavesNothingBeside) {
    // The old content is much longer than "3", so the exact comparison below proves that replace
    // leaves no tail of the old bytes behind.
    std::ofstream(folder / "save1.saw") << "an older and much longer record than the new one";
    // The returned value is false when there is no error, so ASSERT_FALSE means the replace
    // succeeded.
    ASSERT_FALSE(store.replace("save1.saw", "3"));
    EXPECT_EQ(readWholeFile(folder / "save1.saw"), "3");
    // The explicit length of 3 keeps the embedded zero byte, so the write must carry "0", NUL, "1"
    // through rather than stop at the NUL.
    ASSERT_FALSE(store.replace("fresh.saw", std::string("0\0"
                                                        "1",
                                                        3)));
    EXPECT_EQ(readWholeFile(folder / "fresh.saw"), std::string("0\0"
                                                               "1",
                                                               3));
    // Exactly two entries, save1.saw and fresh.saw, so no side file such as the "save2.saw.new"
    // name used below is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(Files, AFailedReplaceKeepsTheOldFile) {
    std::ofstream(folder / "save2.saw") << "old";
    // A folder where the new content would be written first makes the write fail.
    fs::create_directories(folder / "save2.saw.new");
    // A true result is a reported error, and the existing save2.saw must still hold "old"
    // afterwards.
    EXPECT_TRUE(store.replace("save2.saw", "new"));
    EXPECT_EQ(readWholeFile(folder / "save2.saw"), "old");
    // A name inside a folder that does not exist also comes back as an error.
    EXPECT_TRUE(store.replace("missing-folder/x.saw", "new"));
}

TEST_F(Files, OnlyARegularFileExistsAndRemovingNothingIsNoError) {
    std::ofstream(folder / "save1.saw") << "1";
    // A directory carrying a save's name must not count as a file.
    fs::create_directories(folder / "save2.saw");
    EXPECT_TRUE(store.exists("save1.saw"));
    EXPECT_FALSE(store.exists("save2.saw"));
    EXPECT_FALSE(store.exists("save3.saw"));
    EXPECT_FALSE(store.remove("save1.saw"));
    EXPECT_FALSE(store.exists("save1.saw"));
    // Removing a name that was never there reports no error, just as removing save1.saw did.
    EXPECT_FALSE(store.remove("save3.saw"));
    // `folder()` reports the absolute form of the path as a string.
    EXPECT_EQ(store.folder(), fs::absolute(folder).string());
}

using Outcome = BoundedRead::Outcome;

TEST_F(Files, ABoundedReadTakesAFileUpToItsLimitAndNoLonger) {
    struct Case {
        const char* name;
        std::string bytes;
        Outcome outcome;
    };
    // The limit is 8 bytes: 8 bytes still read, 9 are already TooLong, and an empty file is a
    // successful read of nothing.
    const Case cases[] = {
        {"empty", "", Outcome::Read},
        {"just fits", std::string(8, '7'), Outcome::Read},
        {"one byte more", std::string(9, '7'), Outcome::TooLong},
        {"far more", std::string(4096, '7'), Outcome::TooLong},
    };
    for (const Case& c : cases) {
        std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
        const BoundedRead read = store.read(c.name, 8);
        EXPECT_EQ(read.outcome, c.outcome) << c.name;
        // On TooLong the bytes stay empty, with no partial first 8 bytes.
        EXPECT_EQ(read.bytes, c.outcome == Outcome::Read ? c.bytes : "") << c.name;
    }
}

TEST_F(Files, ABoundedReadOfAnythingButARegularFileGivesNothingAndNeverWaits) {
    const testing::HangGuard guard;
    testing::plantFifo(folder / "fifo");
    testing::plantEndlessDevice(folder / "zero");
    fs::create_directories(folder / "folder");
    // "missing" is never planted, so an absent name must give the same Unreadable outcome as the
    // FIFO, the device and the folder.
    for (const char* name : {"fifo", "zero", "folder", "missing"}) {
        const BoundedRead read = store.read(name, 58);
        EXPECT_EQ(read.outcome, Outcome::Unreadable) << name;
        EXPECT_TRUE(read.bytes.empty()) << name;
    }
}

TEST_F(Files, ABoundedReadOfAHugeFileAsksTheDiskForNoMoreThanTheLimitAndOneByte) {
    // 2 << 30 is 2,147,483,648 bytes.
    testing::plantHugeFile(folder / "huge", std::uintmax_t{2} << 30);
    const unsigned long long before = testing::bytesReadSoFar();
    // `readBounded` is called directly on the path, so only this one read falls between the two
    // counter readings.
    const BoundedRead read = readBounded(folder / "huge", 58);
    const unsigned long long asked = testing::bytesReadSoFar() - before;
    EXPECT_EQ(read.outcome, Outcome::TooLong);
    EXPECT_TRUE(read.bytes.empty());
    // The look at /proc/self/io itself is counted too: a few hundred bytes.
    EXPECT_LE(asked, 59u + 4096u);
}

}  // namespace
}  // namespace kyrvo
