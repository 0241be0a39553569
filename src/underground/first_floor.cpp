/*
 * Runs the first floor after the gunman's death. On load it plays the revelation video, once per
 * game. Clicks either describe the room or lead down to the hallway or on to the boss's office.
 */
#include "first_floor.h"

#include "core/game.h"
#include "core/game_state.h"
#include "core/hotspots.h"
#include "core/translate.h"
#include "story/game_lines.h"
#include "story/location_art.h"
#include "story/videos.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& FirstFloor::designTable() {
    static const LocationArt art("Form16");
    static const SceneDesign design = art.design({
        named(art.arrow(kDownstairs, Rect{9120, 6720, 480, 480}), N_("Jít dolů")),
        named(area(kDeadGunman, Rect{4080, 4560, 2655, 1575}, C::Look), N_("Mrtvej střelec")),
        named(area(kWasteBin, Rect{8520, 4440, 735, 1215}, C::Look), N_("Koš na odpadky")),
        named(area(kWallLight, Rect{7080, 1200, 495, 735}, C::Look), N_("Nástěnný světlo")),
        named(area(kBossDoor, Rect{1680, 3840, 375, 375}, C::Go), N_("Dveře kanceláře")),
    });
    return design;
}

void FirstFloor::onLoad() {
    // Before the room is first seen: what really happened here, once per game.
    const bool first = !*videos::reached(state().menu, Video::Revelation);
    videos::playOnce(game(), Video::Revelation);
    if (first) {
        // Shown with lines::kLongMs, not the default duration that the cellar's line uses.
        lines::show(game(), this, N_("Chlap s bouchačkou leží na zemi: plyn ze sklepa ho dostal."),
                    lines::kLongMs);
    }
}

void FirstFloor::onClick(std::string_view c) {
    handle<FirstFloor>(c, {{kDownstairs, &FirstFloor::goDown},
                           {kDeadGunman, &FirstFloor::lookAtDeadGunman},
                           {kWasteBin, &FirstFloor::lookAtWasteBin},
                           {kWallLight, &FirstFloor::lookAtWallLight},
                           {kBossDoor, &FirstFloor::goToTheBoss}});
}

void FirstFloor::goDown() {
    goTo(windows::kHallway);
}
void FirstFloor::lookAtDeadGunman() {
    message(N_("Nechtěl bych..."), N_("Masakr"));
}
void FirstFloor::lookAtWasteBin() {
    lookAt(N_("Odpaďák"));
}
void FirstFloor::lookAtWallLight() {
    lookAt(N_("Zase ňáký zamrdaný světlo"));
}
// The only way on to the boss, and the office offers no way back here.
void FirstFloor::goToTheBoss() {
    goTo(windows::kBossOffice);
}

}  // namespace kyrvo
