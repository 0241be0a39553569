/*
 * Builds the hallway's hotspots once and sends each click to its handler. The three arrows move to
 * another window: out to the guarded street, down to the cellar, or upstairs to one of two floors.
 * Which floor depends on whether the cellar pipe has been cut. Every other area only shows a look
 * text.
 */
#include "hallway.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/translate.h"
#include "story/location_art.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

// The design is kept in function-local statics, so it is built on the first call and then shared
// by every Hallway, including the one whose constructor passes it to Location.
const SceneDesign& Hallway::designTable() {
    static const LocationArt art("Form12");
    // Rects are in twips. The three arrows share y 6720 and the size 480 by 480, and sit at the
    // left (0), middle (4680) and right (9120) of the bottom edge.
    static const SceneDesign design = art.design({
        art.arrow(kUpstairs, Rect{0, 6720, 480, 480}, N_("Jít do prvního patra")),
        art.arrow(kExit, Rect{4680, 6720, 480, 480}, N_("Jít pryč")),
        art.arrow(kCellar, Rect{9120, 6720, 480, 480}, N_("Jít do sklepa")),
        named(area(kGlassCube, Rect{9000, 2880, 495, 495}, C::Look), N_("Skleněná krychle")),
        named(area(kWasteBin, Rect{6840, 3720, 855, 1215}, C::Look), N_("Koš na odpadky")),
        named(area(kWallLight1, Rect{2400, 1560, 375, 615}, C::Look), N_("Nástěnný světlo")),
        named(area(kWallLight2, Rect{5400, 1800, 375, 495}, C::Look), N_("Nástěnný světlo")),
        named(area(kWallLight3, Rect{6480, 2160, 255, 375}, C::Look), N_("Nástěnný světlo")),
    });
    return design;
}

void Hallway::onClick(std::string_view c) {
    // All three wall lights map to the same handler, so each one gives the same text.
    handle<Hallway>(c, {{kUpstairs, &Hallway::goUpstairs},
                        {kExit, &Hallway::goOut},
                        {kCellar, &Hallway::goDown},
                        {kGlassCube, &Hallway::lookAtGlassCube},
                        {kWasteBin, &Hallway::lookAtWasteBin},
                        {kWallLight1, &Hallway::lookAtWallLight},
                        {kWallLight2, &Hallway::lookAtWallLight},
                        {kWallLight3, &Hallway::lookAtWallLight}});
}

void Hallway::goUpstairs() {
    // Decided at the click: the gunman upstairs is dead only once the pipe has been cut.
    if (state().cellar.pipeCut) {
        goTo(windows::kFirstFloor);
    } else {
        goTo(windows::kAmbushFloor);
    }
}

void Hallway::goOut() {
    // Leaving from inside goes to the street with the door open and the guard, not to the map as
    // Street::leave does.
    goTo(windows::kGuardedStreet);
}
void Hallway::goDown() {
    goTo(windows::kCellar);
}
void Hallway::lookAtGlassCube() {
    lookAt(N_("Nějaká skleněná krychle na zdi"));
}
void Hallway::lookAtWasteBin() {
    lookAt(N_("Nepoznáš odpaďák?"));
}
void Hallway::lookAtWallLight() {
    lookAt(N_("Nástěnný světlo a svítí"));
}

}  // namespace kyrvo
