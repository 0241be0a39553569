/*
 * Maps form names to the scene classes of the game. One static table pairs each name with a
 * function that fetches the scene through game.scene<S>(). allForms copies the names in table
 * order, and sceneByForm looks a name up and returns that scene.
 */
#include "shell/scene_directory.h"

#include "core/game.h"
#include "endings/game_over_card.h"
#include "endings/victory_card.h"
#include "extras/credits.h"
#include "extras/making_of.h"
#include "fight/boss_fight.h"
#include "inventory/inventory.h"
#include "menu/main_menu.h"
#include "menu/story_card.h"
#include "persistence/save_load.h"
#include "story/windows.h"
#include "town/house.h"
#include "town/map.h"
#include "town/mine_entrance.h"
#include "town/police_station.h"
#include "town/pub_bar.h"
#include "town/pub_front.h"
#include "underground/ambush_floor.h"
#include "underground/boss_office.h"
#include "underground/cellar.h"
#include "underground/first_floor.h"
#include "underground/guarded_street.h"
#include "underground/hallway.h"
#include "underground/sewer.h"
#include "underground/street.h"
#include "video/video_player.h"

namespace kyrvo {

namespace {

// `create` is a plain function pointer, so a single table can hold every scene class.
struct Entry {
    std::string_view form;
    Scene& (*create)(Game&);
};

// One instantiation exists per class, each matching Entry::create's signature.
template <class S>
Scene& make(Game& game) {
    return game.scene<S>();
}

const std::vector<Entry>& entries() {
    using namespace windows;
    static const std::vector<Entry> table{
        {kCredits, &make<Credits>},
        {kMenu, &make<MainMenu>},
        {kVideoPlayer, &make<VideoPlayer>},
        {kHouse, &make<House>},
        {kInventory, &make<Inventory>},
        {kMap, &make<Map>},
        {kPubFront, &make<PubFront>},
        {kPubBar, &make<PubBar>},
        {kMineEntrance, &make<MineEntrance>},
        {kStoryCard, &make<StoryCard>},
        {kPoliceStation, &make<PoliceStation>},
        {kStreet, &make<Street>},
        {kHallway, &make<Hallway>},
        {kCellar, &make<Cellar>},
        {kGuardedStreet, &make<GuardedStreet>},
        {kAmbushFloor, &make<AmbushFloor>},
        {kFirstFloor, &make<FirstFloor>},
        {kBossOffice, &make<BossOffice>},
        {kSewer, &make<Sewer>},
        {kBossFight, &make<BossFight>},
        {kGameOverCard, &make<GameOverCard>},
        {kVictoryCard, &make<VictoryCard>},
        {kSaveLoad, &make<SaveLoad>},
        {kMakingOf, &make<MakingOf>},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& allForms() {
    // Built once, on the first call, by copying every table name into a std::string in table
    // order.
    static const std::vector<std::string> forms = [] {
        std::vector<std::string> out;
        for (const auto& e : entries()) out.emplace_back(e.form);
        return out;
    }();
    return forms;
}

Scene* sceneByForm(Game& game, std::string_view form) {
    for (const auto& e : entries()) {
        // The search is linear, and the first matching name wins. A name not in the table returns
        // nullptr without creating anything.
        if (e.form == form) return &e.create(game);
    }
    return nullptr;
}

}  // namespace kyrvo
