#include "pub_front.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "story/location_art.h"
#include "story/windows.h"

namespace kyrvo {

const SceneDesign& PubFront::designTable() {
    static const LocationArt art("Form6");
    static const SceneDesign design = art.design({
        art.picture(kDoor, pxRect(185, 392, 37, 34), CursorKind::Go, "Jít do hospody"),
        art.arrow(kExit, pxRect(0, 448, 32, 32), "Jít pryč"),
        // The window and the lamp are painted on the facade; only their description is
        // clickable, under the plain pointer.
        area(kWindow, pxRect(480, 192, 153, 145)),
        area(kLamp, pxRect(272, 152, 41, 33)),
    });
    return design;
}

void PubFront::onClick(std::string_view c) {
    handle<PubFront>(c, {{kDoor, &PubFront::goInside},
                         {kExit, &PubFront::leave},
                         {kWindow, &PubFront::lookAtWindow},
                         {kLamp, &PubFront::lookAtLamp}});
}

void PubFront::goInside() { goTo(windows::kPubBar); }
void PubFront::leave() { goToMap(); }
void PubFront::lookAtWindow() { lookAt("Microsoft Window 1958"); }
void PubFront::lookAtLamp() { lookAt("Světlo, vole"); }

}  // namespace kyrvo
