#include "underground/boss_office.h"

#include "core/hotspots.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& BossOffice::designTable() {
    static const LocationArt art("Form17");
    static const SceneDesign design = art.design({
        area("Image1", Rect{2760, 600, 1815, 1935}, C::Look),
        area("Image2", Rect{2160, 3480, 3135, 375}, C::Look),
        area("Image3", Rect{6360, 2520, 1800, 3075}, C::Take),
        art.arrow("Image4", Rect{0, 6720, 480, 480}),
    });
    return design;
}

}  // namespace kyrvo
