#include "underground/cellar.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& Cellar::designTable() {
    static const LocationArt art("Form13");
    static const SceneDesign design = art.design({
        // Once shown, the cut pipe lies over the intact one and takes its clicks.
        hidden(art.picture("Image1", Rect{3720, 490, 5685, 5160})),
        art.picture("Image2", Rect{3960, 600, 375, 4935}, C::Take),
        art.arrow("Image3", Rect{0, 6720, 480, 480}),
        area("Image4", Rect{2640, 5280, 375, 255}, C::Look),
    });
    return design;
}

}  // namespace kyrvo
