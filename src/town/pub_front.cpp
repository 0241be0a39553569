/*
 * Lays out the pub front and routes its four clicks. The door leads into the bar and the arrow
 * back to the map, while the window and the lamp only show a description. There is no onLoad, so
 * nothing here depends on saved state.
 */
#include "pub_front.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/translate.h"
#include "story/location_art.h"
#include "story/windows.h"

namespace kyrvo {

const SceneDesign& PubFront::designTable() {
    static const LocationArt art("Form6");
    static const SceneDesign design = art.design({
        art.picture(kDoor, Rect{2775, 5880, 555, 510}, CursorKind::Go, N_("Jít do hospody")),
        art.arrow(kExit, Rect{0, 6720, 480, 480}, N_("Jít pryč")),
        // The window and the lamp are painted on the facade; only their description is
        // clickable, under the plain pointer.
        area(kWindow, Rect{7200, 2880, 2295, 2175}),
        area(kLamp, Rect{4080, 2280, 615, 495}),
    });
    return design;
}

void PubFront::onClick(std::string_view c) {
    handle<PubFront>(c, {{kDoor, &PubFront::goInside},
                         {kExit, &PubFront::leave},
                         {kWindow, &PubFront::lookAtWindow},
                         {kLamp, &PubFront::lookAtLamp}});
}

void PubFront::goInside() {
    goTo(windows::kPubBar);
}
// The front is the pub's only link to the map, because the bar returns here instead.
void PubFront::leave() {
    goToMap();
}
void PubFront::lookAtWindow() {
    lookAt("Microsoft Window 1958");
}
void PubFront::lookAtLamp() {
    lookAt(N_("Světlo, vole"));
}

}  // namespace kyrvo
