#include "police_station.h"

#include <array>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/translate.h"
#include "story/game_over.h"
#include "story/items.h"
#include "story/location_art.h"
#include "story/sounds.h"

namespace kyrvo {

namespace {

using C = CursorKind;
using P = PoliceState;

const std::array<Thing, 1> kThings{{
    {PoliceStation::kKnife, flag<&GameState::police, &P::knifeTaken>,
     flag<&GameState::police, &P::holdsKnife>},
}};

constexpr const char* kCopTitle = N_("Fízl");
// The rebukes carry the speaker's colon, the dialogue does not.
constexpr const char* kCopRebukeTitle = N_("Fízl :");
constexpr const char* kPlayerTitle = N_("Hráč");

}  // namespace

const SceneDesign& PoliceStation::designTable() {
    static const LocationArt art("Form10");
    static const SceneDesign design = art.design({
        art.picture(kKnife, Rect{465, 3495, 870, 990}, C::Take, N_("Vzít si nůž")),
        // The burnt paper lies on the desk only while the player does not carry it.
        hidden(named(art.picture(kPaperOnDesk, Rect{6600, 3075, 945, 630}, C::Look),
                     N_("Vohořelej papír"))),
        area(kMobile, Rect{2520, 3480, 615, 375}, C::Take, N_("Vzít si mobil")),
        area(kPapers, Rect{3840, 3360, 1695, 735}, C::Look, N_("Kouknout na papír")),
        area(kWallPicture, Rect{6000, 0, 3615, 2655}, C::Look, N_("Kouknout na obraz")),
        art.arrow(kExit, Rect{0, 6720, 480, 480}, N_("Jít pryč")),
        named(area(kPenPot, Rect{7920, 3000, 735, 1215}, C::Look), N_("Pixla s tužkama")),
        named(art.picture(kCop, Rect{2760, 75, 3585, 3180}, C::Talk), kCopTitle),
    });
    return design;
}

void PoliceStation::onLoad() {
    hideTaken(kThings);
    // Also before the player ever found it: the desk shows it whenever his pocket does not.
    if (!state().mine.holdsPaper) setVisible(kPaperOnDesk, true);
}

void PoliceStation::onClick(std::string_view c) {
    handle<PoliceStation>(c, {{kKnife, &PoliceStation::takeKnife},
                              {kPaperOnDesk, &PoliceStation::lookAtPaperOnDesk},
                              {kMobile, &PoliceStation::touchMobile},
                              {kPapers, &PoliceStation::readPapers},
                              {kWallPicture, &PoliceStation::lookAtWallPicture},
                              {kPenPot, &PoliceStation::lookAtPenPot},
                              {kCop, &PoliceStation::talkToCop},
                              {kExit, &PoliceStation::leave}});
}

void PoliceStation::takeKnife() {
    take(kThings[0]);
}

void PoliceStation::lookAtPaperOnDesk() {
    lookAt(N_("Tenhle papír bejvával tvůj"));
}

void PoliceStation::touchMobile() {
    sound().stop(Sound::Cop1);
    sound().stop(Sound::Cop4);
    say(Sound::Cop1, kCopRebukeTitle, N_("Co mi kurva šaháš na mobil, já tě zavřu až zčernáš!"));
}

void PoliceStation::readPapers() {
    sound().stop(Sound::Cop1);
    sound().stop(Sound::Cop4);
    say(Sound::Cop2, kCopRebukeTitle, N_("Co mi kurva čumíš do papírů!"));
}

void PoliceStation::lookAtWallPicture() {
    lookAt(N_("Satelitní snímek země (z vesmíru :))"));
}

void PoliceStation::lookAtPenPot() {
    lookAt(N_("Pixla s tužkama a propiskama"));
}

// A knife in hand is noticed before anything is said, and looked at again after the cop has
// spoken: either way he has the last word.
void PoliceStation::talkToCop() {
    const bool knifeInHand = holding(game(), Item::Knife);
    if (!state().police.copTalked && !knifeInHand) {
        tellAboutTheMine();
    } else {
        sound().stop(Sound::Cop3);
        sound().stop(Sound::Cop4);
        say(Sound::Cop5, kCopTitle, N_("Co je, mám práci..."));
    }
    if (holding(game(), Item::Knife)) attackCop();
}

// Told once per game. He keeps the paper whether or not the player still carries it.
void PoliceStation::tellAboutTheMine() {
    message(N_("V dole na zvláštní nerosty se stalo neštěsní, celej důl je v plamenech"),
            kPlayerTitle);
    say(Sound::Cop3, kCopTitle, N_("Co to kurva kecáš, ještě jednou a pomalu"));
    message(
        N_("Někdo byl v dole na zvláštní nerosty a něco od tamtud vzal, nějakej člověk tam leží "
           "na zemi, jednomu vzal tenhle papír"),
        kPlayerTitle);
    sound().stop(Sound::Cop3);
    say(Sound::Cop4, kCopTitle,
        N_("Ukaž, to si tady radši nechám...Tady za to dostaneč koláč...Měl by jste už jít"));

    PoliceState& p = state().police;
    p.copTalked = true;
    release(game(), Item::Paper);
    state().mine.holdsPaper = false;
    setVisible(kPaperOnDesk, true);
    // From now on the house telephone gets through.
    p.copTold = true;
    p.holdsCake = true;
}

void PoliceStation::attackCop() {
    sound().play(Sound::Shot);
    message(N_("...Jo tak ty takhle...Bumm :)"), kCopTitle);
    message(N_("Pokusil jsi se zaútočit nožem na policajta, ten vytáhl zbraň a zastřelil tě"),
            N_("Konec hry"));
    gameOver(game(), *this);
}

void PoliceStation::leave() {
    goToMap();
}

}  // namespace kyrvo
