#include "town/police_station.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& PoliceStation::designTable() {
    static const LocationArt art("Form10");
    static const SceneDesign design = art.design({
        art.picture("Image1", pxRect(31, 233, 58, 66), C::Take, "Vzít si nůž"),
        // The burnt paper lies on the desk only while the player does not carry it.
        hidden(art.picture("Image2", pxRect(440, 205, 63, 42), C::Look)),
        area("Image3", pxRect(168, 232, 41, 25), C::Take, "Vzít si mobil"),
        area("Image4", pxRect(256, 224, 113, 49), C::Look, "Kouknout na papír"),
        area("Image5", pxRect(400, 0, 241, 177), C::Look, "Kouknout na obraz"),
        art.arrow("Image6", pxRect(0, 448, 32, 32), "Jít pryč"),
        area("Image7", pxRect(528, 200, 49, 81), C::Look),
        art.picture("Image8", pxRect(184, 5, 239, 212), C::Talk),
    });
    return design;
}

void PoliceStation::onClick(std::string_view c) {
    handle<PoliceStation>(c, {{kExit, &PoliceStation::leave}});
}

void PoliceStation::leave() {
    goToMap();
}

}  // namespace kyrvo
