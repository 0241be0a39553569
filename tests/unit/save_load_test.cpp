// The save/load window when the disk lets it down: a save that cannot be written in full keeps
// the old save byte for byte, and a slot that cannot be read changes nothing. The faults are
// planted for real (a folder in the way, a file size limit), since tests run as root and file
// permissions stop nothing.

#include "persistence/save_load.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "menu/main_menu.h"
#include "persistence/save_record.h"
#include "shell/scene_directory.h"
#include "support/file_content.h"
#include "support/fresh_folder.h"
#include "support/hostile_files.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

namespace fs = std::filesystem;
using testing::readWholeFile;

// Answers every message box with OK and keeps it; any other wait is a failure.
class BoxKeeper : public testing::Driver {
  public:
    explicit BoxKeeper(testing::ScriptedPlatform& platform) : platform_(platform) {}
    void pumpUntil(const std::function<bool()>& done, const std::string& what) override {
        auto* box = platform_.topBox();
        if (!box || box->box.buttons != Buttons::Ok) {
            throw std::runtime_error("unexpected wait for " + what);
        }
        boxes.push_back(box->box);
        box->answer = Answer::Ok;
        if (!done()) throw std::runtime_error("still waiting for " + what);
    }
    std::vector<MessageBox> boxes;

  private:
    testing::ScriptedPlatform& platform_;
};

const std::string kOldSave = "10000111111100001000000000000000000000000000000300100000";

class SaveLoadFaults : public ::testing::Test {
  protected:
    SaveLoadFaults() {
        platform.setDriver(&driver);
        // A game in progress with a state unlike the old save's.
        game.state().menu.gameInProgress = true;
        game.state().house.keyTaken = true;
        game.state().inventory.money = 45;
        game.state().inventory.life = 70;
        menu.show();
        platform.advance(100);  // the menu's Save button follows Continue on its tick
    }
    fs::path slot(int n) const { return folder.path() / ("save" + std::to_string(n) + ".saw"); }
    void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void expectOneErrorBox(const std::string& text) {
        ASSERT_EQ(driver.boxes.size(), 1u);
        EXPECT_EQ(driver.boxes[0].title, "Chyba");
        EXPECT_EQ(driver.boxes[0].icon, Icon::Critical);
        EXPECT_EQ(driver.boxes[0].text, text);
        EXPECT_TRUE(window.isShown()) << "the window stays open";
    }

    testing::FreshFolder folder;
    testing::ScriptedPlatform platform{folder};
    BoxKeeper driver{platform};
    Game game{platform, sceneByForm};
    MainMenu& menu = game.scene<MainMenu>();
    SaveLoad& window = game.scene<SaveLoad>();
};

// Limits the size of every file this process writes, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit");
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SaveLoadFaults, ASaveWrittenOnlyInPartKeepsTheOldSaveByteForByte) {
    write(slot(1), kOldSave);
    window.show();
    ASSERT_TRUE(window.enabled("Command1"));
    {
        FileSizeLimit limit(20);
        window.click("Command1");
    }
    EXPECT_EQ(readWholeFile(slot(1)), kOldSave);
    expectOneErrorBox("Hru se nepodařilo uložit do slotu 1: soubor save1.saw nelze zapsat.");
    EXPECT_EQ(window.text("Label3"), "Do slotu 1 nešlo uložit");
    // Nothing half-written is left beside the slot either.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    // With room again the same window saves the record it took at opening.
    window.click("Command1");
    EXPECT_FALSE(window.isLoaded());
    const auto saved = readWholeFile(slot(1));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), kRecordLength);
    EXPECT_EQ(saved->substr(47), "045070000");
}

TEST_F(SaveLoadFaults, ASaveThatCannotBeginKeepsTheOldSaveByteForByte) {
    write(slot(2), kOldSave);
    // Something stands where the new record would be written first.
    fs::create_directories(folder.path() / "save2.saw.new");
    window.show();
    window.click("Command2");
    EXPECT_EQ(readWholeFile(slot(2)), kOldSave);
    expectOneErrorBox("Hru se nepodařilo uložit do slotu 2: soubor save2.saw nelze zapsat.");
}

TEST_F(SaveLoadFaults, ASlotThatCannotBeWrittenIsReportedAndLeftAsItWas) {
    fs::create_directories(slot(3));
    fs::create_directories(slot(3) / "kept");
    window.show();
    window.click("Command3");
    expectOneErrorBox("Hru se nepodařilo uložit do slotu 3: soubor save3.saw nelze zapsat.");
    EXPECT_TRUE(fs::is_directory(slot(3) / "kept"));
}

TEST_F(SaveLoadFaults, ASlotThatCannotBeReadChangesNothing) {
    write(slot(1), kOldSave);
    window.show();
    ASSERT_TRUE(window.enabled("Command4"));
    // Between the last look at the slot and the click, a folder took the file's place.
    fs::remove(slot(1));
    fs::create_directories(slot(1));
    game.state().menu.gameInProgress = false;
    game.menuModel().setGameInProgress(false);
    window.click("Command4");
    expectOneErrorBox("Hru ze slotu 1 nelze načíst: soubor save1.saw nejde přečíst.");
    EXPECT_EQ(window.text("Label3"), "Ze slotu 1 nešlo načíst");
    EXPECT_FALSE(game.state().menu.gameInProgress);
    EXPECT_TRUE(game.state().house.keyTaken);
    EXPECT_EQ(game.state().inventory.money, 45.0f);
    EXPECT_FALSE(menu.enabled("Command19"));
    EXPECT_TRUE(fs::is_directory(slot(1)));
}

// What a player or a prank may swap in for a slot after the window's last look at it: the load
// is refused at once with the box of a file that cannot be read or is too long, nothing of the
// file is kept, and the game is as it was.
TEST_F(SaveLoadFaults, ASlotSwappedForAFifoADeviceOrAHugeFileIsRefusedAtOnce) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        std::string why;
    };
    const Case cases[] = {
        {"a FIFO", testing::plantFifo, "nejde přečíst."},
        {"a link to /dev/zero", testing::plantEndlessDevice, "nejde přečíst."},
        {"a file of 2 GB",
         [](const fs::path& at) { testing::plantHugeFile(at, std::uintmax_t{2} << 30); },
         "je příliš dlouhý, uložená hra má přesně 56 znaků."},
    };
    const testing::HangGuard guard;
    write(slot(1), kOldSave);
    window.show();
    ASSERT_TRUE(window.enabled("Command4"));
    for (const Case& c : cases) {
        driver.boxes.clear();
        fs::remove(slot(1));
        c.plant(slot(1));
        const unsigned long long before = testing::bytesReadSoFar();
        window.click("Command4");
        EXPECT_LE(testing::bytesReadSoFar() - before, 59u + 4096u) << c.name;
        expectOneErrorBox("Hru ze slotu 1 nelze načíst: soubor save1.saw " + c.why);
        EXPECT_EQ(window.text("Text15"), "") << c.name;
        EXPECT_TRUE(game.state().house.keyTaken) << c.name;
        EXPECT_EQ(game.state().inventory.money, 45.0f) << c.name;
    }
}

TEST_F(SaveLoadFaults, ALineBreakAfterTheRecordLoadsAndTheNextSaveWritesNone) {
    for (const std::string lineBreak : {"\n", "\r\n"}) {
        write(slot(1), kOldSave + lineBreak);
        window.show();
        window.click("Command4");
        ASSERT_EQ(driver.boxes.size(), 1u);
        EXPECT_EQ(driver.boxes[0].title, "Načteno");
        EXPECT_EQ(game.state().inventory.money, 300.0f);
        driver.boxes.clear();
        window.show();
        window.click("Command2");
        EXPECT_EQ(readWholeFile(slot(2)), kOldSave);
        game.state().inventory.money = 45;
    }
    // Two line breaks are more than an editor leaves: the file is too long, as before.
    write(slot(3), kOldSave + "\n\n");
    window.show();
    window.click("Command6");
    expectOneErrorBox(
        "Hru ze slotu 3 nelze načíst: soubor save3.saw je příliš dlouhý, uložená hra má přesně "
        "56 znaků.");
}

TEST_F(SaveLoadFaults, AFailureBetweenWritingAndMovingTheNewSaveKeepsTheOldOneByteForByte) {
    write(slot(2), kOldSave);
    window.show();
    platform.failNextReplaceBeforeRename(std::make_error_code(std::errc::io_error));
    window.click("Command2");
    EXPECT_EQ(readWholeFile(slot(2)), kOldSave);
    expectOneErrorBox("Hru se nepodařilo uložit do slotu 2: soubor save2.saw nelze zapsat.");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    // The next try goes through.
    window.click("Command2");
    EXPECT_FALSE(window.isLoaded());
    EXPECT_NE(readWholeFile(slot(2)), kOldSave);
}

// A data folder that takes no file: the box says where the game tried and why.
class UnusableDataFolder : public testing::ScriptedPlatform {
  public:
    UnusableDataFolder(const fs::path& program, fs::path data)
        : ScriptedPlatform(program), data_(std::move(data)) {}
    fs::path dataFolder() override { return data_; }

  private:
    fs::path data_;
};

TEST(SaveIntoAnUnusableFolder, TheErrorBoxNamesTheFolderAndWhy) {
    struct Case {
        const char* data;  // under the test's folder
        const char* why;
    };
    const Case cases[] = {
        {"no-such-folder", "ta složka neexistuje"},
        {"a-file/kyrvo", "v cestě ke složce stojí soubor"},
    };
    for (const Case& c : cases) {
        testing::FreshFolder program;
        std::ofstream(program.path() / "a-file") << "x";
        const fs::path data = program.path() / c.data;
        UnusableDataFolder platform(program, data);
        BoxKeeper driver(platform);
        platform.setDriver(&driver);
        Game game(platform, sceneByForm);
        game.state().menu.gameInProgress = true;
        game.scene<MainMenu>().show();
        platform.advance(100);
        game.scene<SaveLoad>().show();
        game.scene<SaveLoad>().click("Command1");
        ASSERT_EQ(driver.boxes.size(), 1u) << c.data;
        EXPECT_EQ(driver.boxes[0].title, "Chyba");
        EXPECT_EQ(driver.boxes[0].text,
                  "Hru se nepodařilo uložit do slotu 1: soubor save1.saw "
                  "nelze zapsat do složky " +
                      data.string() + ": " + c.why + ".");
    }
}

}  // namespace
}  // namespace kyrvo
