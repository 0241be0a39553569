/*
 * Runs the street in front of house No. 259, where the guard blocks the doorway. While he lives,
 * the doorway gives only a warning, and the guard answers according to what the player holds. The
 * poisoned cake kills him: it sets guardDead, swaps his picture for the body and opens the way to
 * the hallway. The matches and the texts for the bollard and cartridges come from street259.
 */
#include "guarded_street.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/translate.h"
#include "story/game_lines.h"
#include "story/items.h"
#include "story/location_art.h"
#include "story/sounds.h"
#include "story/street_259.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& GuardedStreet::designTable() {
    static const LocationArt art("Form14");
    static const SceneDesign design = art.design({
        named(art.picture(kMatches, Rect{7740, 5900, 585, 405}, C::Take), N_("Sirky")),
        named(area(kBollard, Rect{8520, 4680, 855, 975}, C::Look), N_("Patník")),
        // The guard stands in the doorway: while he lives, a click on him never reaches
        // the door behind him.
        named(art.picture(kGuard, Rect{5040, 2040, 1455, 4485}, C::Take), N_("Hlídač")),
        named(area(kDoorway, Rect{3240, 1320, 2895, 3855}, C::Go), N_("Vchod")),
        named(area(kCartridges, Rect{2880, 5760, 1455, 375}, C::Look), N_("Náboje")),
        named(art.arrow(kExit, Rect{0, 6720, 480, 480}), N_("Jít pryč")),
        hidden(
            named(art.picture(kBody, Rect{4560, 4680, 2550, 2280}, C::Look), N_("Mrtvej hlídač"))),
    });
    return design;
}

void GuardedStreet::onLoad() {
    const Thing matches = street259::matchesAt(kMatches);
    // hideTaken takes a span, so the single Thing is passed as a span of one.
    hideTaken({&matches, 1});
    // The body is restored on every load, because guardDead is the only record of the kill.
    if (state().guardStreet.guardDead) showBody();
}

void GuardedStreet::onClick(std::string_view c) {
    handle<GuardedStreet>(c, {{kMatches, &GuardedStreet::takeMatches},
                              {kBollard, &GuardedStreet::lookAtBollard},
                              {kDoorway, &GuardedStreet::enterTheHouse},
                              {kCartridges, &GuardedStreet::lookAtCartridges},
                              {kExit, &GuardedStreet::leave},
                              {kGuard, &GuardedStreet::confrontTheGuard},
                              {kBody, &GuardedStreet::lookAtTheBody}});
}

void GuardedStreet::takeMatches() {
    take(street259::matchesAt(kMatches));
}
void GuardedStreet::lookAtBollard() {
    lookAt(street259::kBollardText);
}
void GuardedStreet::lookAtCartridges() {
    lookAt(street259::kCartridgesText);
}
void GuardedStreet::leave() {
    goToMap();
}
void GuardedStreet::lookAtTheBody() {
    message(N_("Vzdechlina nějakýho chlapa"), N_("Smrt"));
}

// Called both from onLoad and from the kill, so the scene looks the same whether the guard died
// just now or on an earlier visit.
void GuardedStreet::showBody() {
    setVisible(kGuard, false);
    setVisible(kBody, true);
}

void GuardedStreet::enterTheHouse() {
    // Only the guard's death opens the door; there is no other way past him.
    if (state().guardStreet.guardDead) {
        goTo(windows::kHallway);
        return;
    }
    say(Sound::Guard1, N_("Chlap:"), N_("Kam si myslíš že deš??"));
}

void GuardedStreet::confrontTheGuard() {
    // The poisoned cake wins over the knife: a stoned guard takes a cake before he notices a
    // blade.
    if (holding(game(), Item::PoisonedCake)) {
        state().guardStreet.guardDead = true;
        // Guard3, the line for the knife, is stopped so it does not overlap his acceptance of the
        // cake.
        sound().stop(Sound::Guard3);
        say(Sound::Guard2, N_("Chlap:"), N_("Jo, dík, vezmu si koláč"));
        // The cake is cleared both from the inventory state and from the hand, so it cannot be
        // offered twice.
        state().inventory.holdsPoisonedCake = false;
        release(game(), Item::PoisonedCake);
        showBody();
        lines::show(game(), this, N_("Hlídač spolkl otrávenej koláč a skácel se k zemi."));
    } else if (holding(game(), Item::Knife)) {
        // The knife changes no state: the guard stays alive and keeps blocking the doorway.
        say(Sound::Guard3, N_("Chlap:"),
            N_("Tvů útok byl odvráven. Ten týpek je tak zhulenej, že to hned zapoměl"));
    } else {
        // Any other item, or none at all, gets a rebuff on the same Guard1 sound as the blocked
        // doorway.
        say(Sound::Guard1, N_("Chlap:"), N_("Máš kurva nějakej problém?"));
    }
}

}  // namespace kyrvo
