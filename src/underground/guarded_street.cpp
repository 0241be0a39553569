#include "underground/guarded_street.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& GuardedStreet::designTable() {
    static const LocationArt art("Form14");
    static const SceneDesign design = art.design({
        art.picture("Image1", Rect{7740, 5900, 585, 405}, C::Take),
        area("Image2", Rect{8520, 4680, 855, 975}, C::Look),
        // The guard stands in the doorway: while he lives, a click on him never reaches
        // the door behind him.
        art.picture("Image6", Rect{5040, 2040, 1455, 4485}, C::Take),
        area("Image3", Rect{3240, 1320, 2895, 3855}, C::Go),
        area("Image4", Rect{2880, 5760, 1455, 375}, C::Look),
        art.arrow("Image5", Rect{0, 6720, 480, 480}),
        hidden(art.picture("Image7", Rect{4560, 4680, 2550, 2280}, C::Look)),
    });
    return design;
}

void GuardedStreet::onClick(std::string_view c) {
    handle<GuardedStreet>(c, {{kExit, &GuardedStreet::leave}});
}

void GuardedStreet::leave() {
    goToMap();
}

}  // namespace kyrvo
