#include "underground/first_floor.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& FirstFloor::designTable() {
    static const LocationArt art("Form16");
    static const SceneDesign design = art.design({
        art.arrow("Image1", Rect{9120, 6720, 480, 480}),
        area("Image2", Rect{4080, 4560, 2655, 1575}, C::Look),
        area("Image3", Rect{8520, 4440, 735, 1215}, C::Look),
        area("Image4", Rect{7080, 1200, 495, 735}, C::Look),
        area("Image5", Rect{1680, 3840, 375, 375}, C::Go),
    });
    return design;
}

}  // namespace kyrvo
