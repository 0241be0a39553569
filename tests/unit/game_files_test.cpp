// The game's own files go through the store its platform hands out and nowhere else: with a
// store that keeps them in memory, the menu, the save window and the rewind point work as on
// the disk, and the data folder stays empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "menu/main_menu.h"
#include "persistence/save_load.h"
#include "persistence/save_record.h"
#include "story/progress.h"
#include "story/rewind.h"
#include "support/fresh_folder.h"
#include "support/runner.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

namespace fs = std::filesystem;

// An in-memory Store keyed by name. Replace overwrites the whole entry and never fails, remove of
// an absent name reports no error, and reads keep the same limit rule as the disk store.
class MemoryStore : public Store {
  public:
    BoundedRead read(std::string_view name, std::size_t limit) override {
        BoundedRead r;
        const auto it = files.find(std::string(name));
        // For an unknown name, the default-built BoundedRead comes back unchanged, with its bytes
        // empty.
        if (it == files.end()) return r;
        // A size equal to the limit still counts as Read. With a limit of 8, 8 bytes are Read and
        // 9 are TooLong, and a TooLong read leaves `bytes` empty.
        r.outcome =
            it->second.size() > limit ? BoundedRead::Outcome::TooLong : BoundedRead::Outcome::Read;
        if (r.outcome == BoundedRead::Outcome::Read) r.bytes = it->second;
        return r;
    }
    std::error_code replace(std::string_view name, const std::string& bytes) override {
        // `operator[]` inserts a new name or replaces the old value whole. An empty error_code
        // means success.
        files[std::string(name)] = bytes;
        return {};
    }
    bool exists(std::string_view name) override { return files.contains(std::string(name)); }
    std::error_code remove(std::string_view name) override {
        files.erase(std::string(name));
        return {};
    }
    // This is a label, not a path, so nothing can resolve it to a place on disk.
    std::string folder() override { return "memory"; }

    // Public so that tests can seed files before the game reads them and inspect what it wrote.
    std::map<std::string, std::string> files;
};

// Only `store()` is overridden, so the game's file calls land in `memory` while the rest of
// ScriptedPlatform behaves as usual.
class MemoryPlatform : public testing::ScriptedPlatform {
  public:
    using ScriptedPlatform::ScriptedPlatform;
    Store& store() override { return memory; }
    MemoryStore memory;
};

// Answers every box: OK, or Yes to a question.
class Agreeing : public testing::Driver {
  public:
    explicit Agreeing(testing::ScriptedPlatform& platform) : platform_(platform) {}
    // Answers the topmost box once, Yes for a Yes/No question and OK otherwise. It throws if no
    // box is open, or if `done()` is still false after that single answer.
    void pumpUntil(const std::function<bool()>& done, const std::string& what) override {
        auto* box = platform_.topBox();
        if (!box) throw std::runtime_error("unexpected wait for " + what);
        box->answer = box->box.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        if (!done()) throw std::runtime_error("still waiting for " + what);
    }

  private:
    testing::ScriptedPlatform& platform_;
};

class GameFiles : public ::testing::Test {
  protected:
    GameFiles() {
        testing::Runner::writeAssetFiles(folder);
        // Boxes raised later by the menu or the save window are answered by the Agreeing driver.
        platform.setDriver(&driver);
    }
    // Only the "Files" entry may stand in the folder, so any save or rewind file written to disk
    // shows up as an extra entry.
    bool dataFolderEmpty() const {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename() != "Files") return false;
        }
        return true;
    }
    testing::FreshFolder folder;
    // Declaration order matters: `platform` needs the folder's path, and `driver` and `game` hold
    // references to `platform`.
    MemoryPlatform platform{folder.path()};
    Agreeing driver{platform};
    Game game{platform};
    // These references come from `game`, so they must be declared after it.
    MainMenu& menu = game.scene<MainMenu>();
    SaveLoad& window = game.scene<SaveLoad>();
};

TEST_F(GameFiles, TheMenuAndTheSaveWindowReadAndWriteOnlyThroughTheStore) {
    // Seeded only in memory. The menu's enabled videos and its slot rows below can come only from
    // these entries.
    platform.memory.files["save0.saw"] = "2";
    platform.memory.files["save3.saw"] = std::string(kRecordLength, '0');
    game.state().menu.gameInProgress = true;
    game.state().inventory.money = 45;
    menu.show();
    EXPECT_TRUE(menu.enabled(MainMenu::kMineVideo));
    EXPECT_FALSE(menu.enabled(MainMenu::kRevelationVideo));
    // Slot index 2 belongs to save3.saw, the full-length record seeded above, while index 0 stays
    // empty because save1.saw is absent.
    EXPECT_TRUE(menu.visible(MainMenu::kTakenSlots[2]));
    EXPECT_TRUE(menu.visible(MainMenu::kEmptySlots[0]));
    platform.advance(100);

    window.show();
    // Saving into slot 0 must write save1.saw with exactly the record built from the current
    // state, where money is 45.
    window.click(SaveLoad::kSlotControls[0].save);
    EXPECT_EQ(platform.memory.files.at("save1.saw"), buildRecord(game.state()));
    platform.advance(100);
    EXPECT_TRUE(menu.visible(MainMenu::kTakenSlots[0]));

    // Money is zeroed so that the load below shows the saved 45 coming back from the stored
    // record.
    game.state().inventory.money = 0;
    window.show();
    window.click(SaveLoad::kSlotControls[0].load);
    EXPECT_EQ(game.state().inventory.money, 45.0f);

    window.show();
    // A double-click on the taken slot 2 deletes save3.saw after the Agreeing driver says Yes, and
    // nothing touches the disk.
    window.doubleClick(SaveLoad::kSlotControls[2].taken);
    EXPECT_FALSE(platform.memory.files.contains("save3.saw"));
    EXPECT_TRUE(dataFolderEmpty());
}

TEST_F(GameFiles, TheRewindPointIsReadFromTheStore) {
    rewind::Moment moment;
    moment.state.inventory.life = 40;
    moment.shown = {"Form5", "Form4"};
    // The moment is stored under the rewind file name as the text `toText` makes, so `recall` can
    // find it only through the store.
    platform.memory.files[std::string(rewind::kFile)] = rewind::toText(moment);
    rewind::Keeper keeper;
    keeper.recall(game);
    ASSERT_TRUE(keeper.point().has_value());
    EXPECT_EQ(keeper.point()->state.inventory.life, 40.0f);
    EXPECT_TRUE(dataFolderEmpty());
}

}  // namespace
}  // namespace kyrvo
