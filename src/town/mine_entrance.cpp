#include "mine_entrance.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/translate.h"
#include "story/items.h"
#include "story/location_art.h"
#include "story/sounds.h"
#include "story/videos.h"

namespace kyrvo {

namespace {

using C = CursorKind;
using M = MineState;

const Thing kPaperOnGround{MineEntrance::kPaper, flag<&GameState::mine, &M::paperTaken>,
                           flag<&GameState::mine, &M::holdsPaper>};

}  // namespace

const SceneDesign& MineEntrance::designTable() {
    static const LocationArt art("Form8");
    static const SceneDesign design = art.design({
        // The paper and the used bandage only appear once the man has been treated.
        hidden(
            named(art.picture(kPaper, Rect{6600, 4920, 795, 780}, C::Take), N_("Vohořelej papír"))),
        named(art.arrow(kExit, Rect{0, 6720, 480, 480}), N_("Jít pryč")),
        named(area(kDyingMan, Rect{4800, 3360, 495, 615}, C::Talk), N_("Umírající horník")),
        named(area(kControlCentre, Rect{6120, 360, 3375, 4215}, C::Look), N_("Řídící středisko")),
        hidden(named(art.picture(kUsedBandage, Rect{5100, 4560, 315, 195}, C::Look),
                     N_("Použitej obvaz"))),
        named(area(kControlCentreSide, Rect{5760, 840, 375, 3375}, C::Look),
              N_("Řídící středisko")),
    });
    return design;
}

void MineEntrance::onLoad() {
    const MineState& m = state().mine;
    setVisible(kPaper, m.paperOnGround);
    if (m.manTreated) setVisible(kUsedBandage, true);
    // The arrival plays before the scene is shown, once per game, and the player wakes to it.
    if (videos::playOnce(game(), Video::MineArrival)) message(N_("Že by to nebyl sen?"));
}

void MineEntrance::onClick(std::string_view c) {
    handle<MineEntrance>(c, {{kDyingMan, &MineEntrance::dyingMan},
                             {kPaper, &MineEntrance::takePaper},
                             {kControlCentre, &MineEntrance::lookAtControlCentre},
                             {kControlCentreSide, &MineEntrance::lookAtControlCentre},
                             {kUsedBandage, &MineEntrance::lookAtUsedBandage},
                             {kExit, &MineEntrance::leave}});
}

// Only the bandage helps him; he coughs on whatever else is in hand, treated or not.
void MineEntrance::dyingMan() {
    if (holding(game(), Item::Bandage)) {
        treat();
    } else {
        say(Sound::DyingMan1, N_("Člověk"), N_("Ééééé, éééé, vykašlávání krve, éééé"));
    }
}

void MineEntrance::treat() {
    MineState& m = state().mine;
    m.manTreated = true;
    setVisible(kUsedBandage, true);
    setVisible(kPaper, true);
    m.paperOnGround = true;
    // What he says next puts the police station and the street on the map.
    state().map.policeOnMap = true;
    state().map.street259OnMap = true;
    state().house.holdsBandage = false;
    release(game(), Item::Bandage);
    say(Sound::DyingMan2, N_("Člověk :"),
        N_("Byli tu nějaký lidi a neco si odnesli, jednomu jsem vzal tohle... éééé..."));
}

void MineEntrance::takePaper() {
    take(kPaperOnGround);
    state().mine.paperOnGround = false;
}

void MineEntrance::lookAtControlCentre() {
    lookAt(N_("Vnitřní, řídící středisko vrtů"));
}

void MineEntrance::lookAtUsedBandage() {
    lookAt(N_("Obvaz (teď už použitej)"));
}

// Only his last words are cut short; the coughing of an untreated man plays out.
void MineEntrance::leave() {
    sound().stop(Sound::DyingMan2);
    goToMap();
}

}  // namespace kyrvo
