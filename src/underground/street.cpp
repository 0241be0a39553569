#include "underground/street.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& Street::designTable() {
    static const LocationArt art("Form11");
    static const SceneDesign design = art.design({
        art.arrow("Image1", Rect{0, 6720, 480, 480}, "Jít pryč"),
        // The matches can be taken, so they are a picture of their own.
        art.picture("Image2", Rect{7740, 5900, 585, 405}, C::Take),
        area("Image3", Rect{8520, 4560, 855, 1095}, C::Look),
        area("Image4", Rect{3360, 3600, 375, 375}, C::Take),
        area("Image5", Rect{2880, 5760, 1455, 375}, C::Look),
    });
    return design;
}

void Street::onClick(std::string_view c) {
    handle<Street>(c, {{kExit, &Street::leave}});
}

void Street::leave() {
    goToMap();
}

}  // namespace kyrvo
