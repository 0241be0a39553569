/*
 * Runs the bar room. onLoad hides whatever kThings records as taken. onClick checks the three beer
 * controls first, because they share one handler that needs the clicked Thing, and hands every
 * other control to the handler table. Every purchase first goes through affords, which speaks the
 * refusal itself, and only then through take and the deduction of the money.
 */
#include "pub_bar.h"

#include <array>
#include <span>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/translate.h"
#include "story/location_art.h"
#include "story/numbers.h"
#include "story/sounds.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using C = CursorKind;
using P = PubState;

// In the order the bar room hides them again on every visit.
const std::array<Thing, 5> kThings{{
    {PubBar::kBeer1, flag<&GameState::pub, &P::beer1Bought>},
    {PubBar::kBeer2, flag<&GameState::pub, &P::beer2Bought>},
    {PubBar::kBeer3, flag<&GameState::pub, &P::beer3Bought>},
    {PubBar::kPencil, flag<&GameState::pub, &P::pencilTaken>,
     flag<&GameState::pub, &P::holdsPencil>},
    {PubBar::kCigarettes, flag<&GameState::pub, &P::cigarettesBought>,
     flag<&GameState::pub, &P::holdsCigarettes>},
}};
// References into kThings, so the order of the array decides which entry is the pencil and which
// is the pack. Reordering the array would change what takePencil and buyCigarettes take.
const Thing& kPencilOnBar = kThings[3];
const Thing& kPackOnBar = kThings[4];

// The tooltips name the prices the barman charges (numbers::kBeerPrice, kCigarettesPrice);
// the design test holds them together.
ControlDesign beer(const LocationArt& art, std::string name, Rect rect) {
    return art.picture(std::move(name), rect, C::Take, N_("Koupit si pivo (50 Kč)"));
}

}  // namespace

const SceneDesign& PubBar::designTable() {
    static const LocationArt art("Form7");
    static const SceneDesign design = art.design({
        named(art.arrow(kExit, Rect{0, 6720, 480, 480}), N_("Jít pryč")),
        beer(art, kBeer1, Rect{120, 4095, 840, 1170}),
        beer(art, kBeer2, Rect{4965, 4005, 765, 1200}),
        beer(art, kBeer3, Rect{5880, 4125, 795, 1260}),
        art.picture(kEmptyGlass, Rect{6735, 3690, 735, 1305}, C::Take, N_("Načórovat sklenici")),
        art.picture(kPencil, Rect{6960, 4920, 375, 885}, C::Take, N_("Vzít si tužku")),
        art.picture(kCigarettes, Rect{8490, 5220, 840, 705}, C::Take, N_("Koupit cíga (60 Kč)")),
        // The barman is part of the room, not a picture of his own.
        named(area(kBarman, Rect{1920, 2400, 1455, 975}, C::Talk), N_("Hospodský")),
    });
    return design;
}

void PubBar::onLoad() {
    hideTaken(kThings);
}

void PubBar::onClick(std::string_view c) {
    // The first three entries are the beers. A click on kBeer2 matches the second entry, buys that
    // glass and returns before the handler table is reached.
    for (const Thing& glass : std::span(kThings).first(3)) {
        if (c == glass.control) {
            buyBeer(glass);
            return;
        }
    }
    handle<PubBar>(c, {{kCigarettes, &PubBar::buyCigarettes},
                       {kPencil, &PubBar::takePencil},
                       {kEmptyGlass, &PubBar::lookAtEmptyGlass},
                       {kBarman, &PubBar::talkToBarman},
                       {kExit, &PubBar::leave}});
}

// Too little money is the only refusal, and the barman says so.
bool PubBar::affords(float price) {
    // A wallet holding exactly the price is enough: with 50 in it and a beer at 50, the purchase
    // goes ahead and leaves 0.
    if (state().inventory.money >= price) return true;
    say(Sound::BarmanRefuses, N_("Prachy"), N_("Máš málo peněz"));
    return false;
}

void PubBar::buyBeer(const Thing& glass) {
    if (!affords(kBeerPrice)) return;
    // The glass is taken before the money is deducted. A refused purchase has already returned
    // above and changed nothing.
    take(glass);
    state().pub.beersHeld += 1;
    state().inventory.money -= kBeerPrice;
}

void PubBar::buyCigarettes() {
    if (!affords(kCigarettesPrice)) return;
    take(kPackOnBar);
    state().map.mineOnMap = true;  // the mine appears on the map
    state().inventory.money -= kCigarettesPrice;
}

void PubBar::takePencil() {
    take(kPencilOnBar);
}

void PubBar::lookAtEmptyGlass() {
    lookAt(N_("Sklenice, bohužel prázdná"));
}

void PubBar::talkToBarman() {
    speak(Sound::Barman);
}

void PubBar::leave() {
    // Leaving the bar leads to the pub front, not to the map. Only the front reaches the map.
    goTo(windows::kPubFront);
}

}  // namespace kyrvo
