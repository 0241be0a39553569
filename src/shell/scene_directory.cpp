#include "shell/scene_directory.h"

#include "core/game.h"
#include "extras/credits.h"
#include "extras/making_of.h"
#include "fight/boss_fight.h"
#include "fight/game_over_card.h"
#include "fight/victory_card.h"
#include "inventory/inventory.h"
#include "persistence/save_load.h"
#include "shell/main_menu.h"
#include "shell/story_card.h"
#include "video/video_player.h"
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

namespace kyrvo {

namespace {

struct Entry {
    std::string form;
    Scene& (*create)(Game&);
};

template <class S>
Scene& make(Game& game) {
    return game.scene<S>();
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table{
        {"Form0", &make<Credits>},
        {"Form1", &make<MainMenu>},
        {"Form2", &make<VideoPlayer>},
        {"Form3", &make<House>},
        {"Form4", &make<Inventory>},
        {"Form5", &make<Map>},
        {"Form6", &make<PubFront>},
        {"Form7", &make<PubBar>},
        {"Form8", &make<MineEntrance>},
        {"Form9", &make<StoryCard>},
        {"Form10", &make<PoliceStation>},
        {"Form11", &make<Street>},
        {"Form12", &make<Hallway>},
        {"Form13", &make<Cellar>},
        {"Form14", &make<GuardedStreet>},
        {"Form15", &make<AmbushFloor>},
        {"Form16", &make<FirstFloor>},
        {"Form17", &make<BossOffice>},
        {"Form18", &make<Sewer>},
        {"Form19", &make<BossFight>},
        {"Form20", &make<GameOverCard>},
        {"Form21", &make<VictoryCard>},
        {"Form22", &make<SaveLoad>},
        {"Form23", &make<MakingOf>},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& allForms() {
    static const std::vector<std::string> forms = [] {
        std::vector<std::string> out;
        for (const auto& e : entries()) out.push_back(e.form);
        return out;
    }();
    return forms;
}

Scene* sceneByForm(Game& game, std::string_view form) {
    for (const auto& e : entries()) {
        if (e.form == form) return &e.create(game);
    }
    return nullptr;
}

}  // namespace kyrvo
