#include "town/mine_entrance.h"

#include "core/hotspots.h"
#include "core/sound.h"
#include "story/location_art.h"
#include "story/sounds.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& MineEntrance::designTable() {
    static const LocationArt art("Form8");
    static const SceneDesign design = art.design({
        // The paper and the used bandage only appear once the man has been treated.
        hidden(art.picture("Image1", pxRect(440, 328, 53, 52), C::Take)),
        art.arrow("Image2", pxRect(0, 448, 32, 32)),
        area("Image3", pxRect(320, 224, 33, 41), C::Talk),
        area("Image4", pxRect(408, 24, 225, 281), C::Look),
        hidden(art.picture("Image5", pxRect(340, 304, 21, 13), C::Look)),
        area("Image6", pxRect(384, 56, 25, 225), C::Look),
    });
    return design;
}

void MineEntrance::onClick(std::string_view c) {
    handle<MineEntrance>(c, {{kExit, &MineEntrance::leave}});
}

void MineEntrance::leave() {
    sound().stop(sounds::kDyingMan2);
    goToMap();
}

}  // namespace kyrvo
