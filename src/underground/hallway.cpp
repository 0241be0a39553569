#include "underground/hallway.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& Hallway::designTable() {
    static const LocationArt art("Form12");
    static const SceneDesign design = art.design({
        art.arrow("Image1", Rect{0, 6720, 480, 480}, "Jít do prvního patra"),
        art.arrow("Image2", Rect{4680, 6720, 480, 480}, "Jít pryč"),
        art.arrow("Image3", Rect{9120, 6720, 480, 480}, "Jít do sklepa"),
        area("Image4", Rect{9000, 2880, 495, 495}, C::Look),
        area("Image5", Rect{6840, 3720, 855, 1215}, C::Look),
        area("Image6", Rect{2400, 1560, 375, 615}, C::Look),
        area("Image7", Rect{5400, 1800, 375, 495}, C::Look),
        area("Image8", Rect{6480, 2160, 255, 375}, C::Look),
    });
    return design;
}

}  // namespace kyrvo
