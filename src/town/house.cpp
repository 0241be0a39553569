#include "house.h"

#include <array>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/translate.h"
#include "story/location_art.h"
#include "story/phone.h"
#include "story/sounds.h"

namespace kyrvo {

namespace {

using C = CursorKind;
using H = HouseState;

// In the order the house hides them again on every visit.
const std::array<Thing, 5> kThings{{
    {House::kMedicine, flag<&GameState::house, &H::medicineTaken>,
     flag<&GameState::house, &H::holdsMedicine>},
    {House::kKey, flag<&GameState::house, &H::keyTaken>},
    {House::kCabinet, flag<&GameState::house, &H::cabinetOpened>},
    {House::kWallet, flag<&GameState::house, &H::walletTaken>},
    {House::kBandage, flag<&GameState::house, &H::bandageTaken>,
     flag<&GameState::house, &H::holdsBandage>},
}};

}  // namespace

const SceneDesign& House::designTable() {
    static const LocationArt art("Form3");
    static const SceneDesign design = art.design({
        // Every hotspot of the house is a picture of its object, so that taking it can hide it.
        // The closed cabinet door comes first: it covers the wallet and the bandage on the
        // shelves behind it until it has been opened.
        art.picture(kCabinet, Rect{1845, 1845, 1035, 1740}, C::Take, N_("Otevřít skříňku")),
        art.picture(kWallet, Rect{1995, 2160, 750, 390}, C::Take, N_("Vzít peněženku")),
        art.picture(kBandage, Rect{1995, 2760, 825, 390}, C::Take, N_("Vzít obvaz")),
        art.picture(kTelephone, Rect{3870, 3810, 390, 645}, C::Call, N_("Někam si zavolat")),
        art.picture(kNotepad, Rect{4455, 4245, 930, 540}, C::Look, N_("Kouknout do bloku")),
        art.picture(kKey, Rect{6480, 4680, 915, 465}, C::Take, N_("Vzít klíč")),
        art.picture(kDiploma, Rect{7200, 600, 1200, 1650}, C::Look, N_("Kouknout na diplom")),
        art.picture(kMedicine, Rect{7635, 3810, 915, 780}, C::Take, N_("Vzít si léky")),
        // No way out before the key has been taken.
        hidden(art.arrow(kExit, Rect{0, 6720, 480, 480}, N_("Jít pryč"))),
    });
    return design;
}

void House::onLoad() {
    hideTaken(kThings);
    if (state().house.keyTaken) setVisible(kExit, true);
    state().house.houseLoaded = true;
}

void House::onUnload() {
    state().house.houseLoaded = false;
}

void House::onClick(std::string_view c) {
    if (const Thing* thing = thingAt(kThings, c)) {
        takeThing(*thing);
        return;
    }
    handle<House>(c, {{kDiploma, &House::lookAtDiploma},
                      {kNotepad, &House::readNotepad},
                      {kTelephone, &House::telephone},
                      {kExit, &House::leave}});
}

void House::takeThing(const Thing& thing) {
    take(thing);
    if (thing.control == kWallet) state().inventory.money = kWalletMoney;  // set, not added
    if (thing.control == kKey) setVisible(kExit, true);
}

void House::lookAtDiploma() {
    lookAt(N_("Diplom za 2. místo na počítačové olimpiádě v roce 2004"));
}

void House::readNotepad() {
    message(state().house.paperCopied
                ? fill(tr(N_("Tel.: %1; Západní ulice 259")), {phone::kNotepadNumber})
                : N_("Blok je prázdnej"),
            N_("Text v bloku"));
}

void House::telephone() {
    const auto dialled =
        static_cast<float>(numericValue(input(std::string(phone::kPrompt), N_("Telefon"))));
    // Compared in single precision, as the number is kept: every number from 555753121 to
    // 555753183 reaches the notepad's line.
    if (dialled != phone::kNotepadValue || !state().police.copTold) {
        message(N_("Nikam ses nedovolal..."), N_("Telefon..."), Buttons::Ok, Icon::Information);
    } else {
        state().house.numberCalled = true;
        sound().play(Sound::TelephoneRing);
        message(N_("Nikdo to nebere"), N_("Telefon zvoní..."), Buttons::Ok, Icon::Information);
        sound().play(Sound::TelephoneRing);
    }
    if (dialled == phone::kHiddenValue) {
        message("Egg :-)", std::string(kGameTitle));
        state().map.sewerOnMap = true;
    }
}

void House::leave() {
    goToMap();
}

}  // namespace kyrvo
