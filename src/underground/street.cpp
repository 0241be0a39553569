/*
 * Builds the street before its door is open: an exit arrow, a matches picture that can be taken,
 * and three areas. On load the matches are hidden if they were taken earlier. The door handle only
 * reports that it is locked, and the exit returns to the map.
 */
#include "street.h"

#include "core/hotspots.h"
#include "core/translate.h"
#include "story/location_art.h"
#include "story/street_259.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& Street::designTable() {
    static const LocationArt art("Form11");
    static const SceneDesign design = art.design({
        art.arrow(kExit, Rect{0, 6720, 480, 480}, N_("Jít pryč")),
        // The matches can be taken, so they are a picture of their own.
        named(art.picture(kMatches, Rect{7740, 5900, 585, 405}, C::Take), N_("Sirky")),
        named(area(kBollard, Rect{8520, 4560, 855, 1095}, C::Look), N_("Patník")),
        named(area(kDoorHandle, Rect{3360, 3600, 375, 375}, C::Take), N_("Klika")),
        named(area(kCartridges, Rect{2880, 5760, 1455, 375}, C::Look), N_("Náboje")),
    });
    return design;
}

void Street::onLoad() {
    // The same Thing is built from the control name here and in takeMatches, so the hiding and the
    // taking refer to one item.
    const Thing matches = street259::matchesAt(kMatches);
    // A span of exactly one element, made from the address of the single Thing.
    hideTaken({&matches, 1});
}

void Street::onClick(std::string_view c) {
    handle<Street>(c, {{kExit, &Street::leave},
                       {kMatches, &Street::takeMatches},
                       {kBollard, &Street::lookAtBollard},
                       {kDoorHandle, &Street::tryTheDoor},
                       {kCartridges, &Street::lookAtCartridges}});
}

void Street::takeMatches() {
    take(street259::matchesAt(kMatches));
}
void Street::lookAtBollard() {
    lookAt(street259::kBollardText);
}
void Street::tryTheDoor() {
    // Trying the door only shows a message, and no state changes, so the door never opens from
    // this scene.
    message(N_("Jsou zamklý..."), N_("Dveře"));
}
void Street::lookAtCartridges() {
    lookAt(street259::kCartridgesText);
}
void Street::leave() {
    goToMap();
}

}  // namespace kyrvo
