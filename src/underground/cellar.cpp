#include "cellar.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/translate.h"
#include "story/game_lines.h"
#include "story/items.h"
#include "story/location_art.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& Cellar::designTable() {
    static const LocationArt art("Form13");
    static const SceneDesign design = art.design({
        // Once shown, the cut pipe lies over the intact one and takes its clicks.
        hidden(art.picture(kCutPipe, Rect{3720, 490, 5685, 5160})),
        named(art.picture(kPipe, Rect{3960, 600, 375, 4935}, C::Take), N_("Trubka")),
        named(art.arrow(kExit, Rect{0, 6720, 480, 480}), N_("Jít nahoru")),
        named(area(kRedLight, Rect{2640, 5280, 375, 255}, C::Look), N_("Červený světlo")),
    });
    return design;
}

void Cellar::onLoad() {
    if (state().cellar.pipeCut) setVisible(kCutPipe, true);
}

void Cellar::onClick(std::string_view c) {
    handle<Cellar>(c, {{kPipe, &Cellar::cutThePipe},
                       {kExit, &Cellar::leave},
                       {kRedLight, &Cellar::lookAtRedLight}});
}

void Cellar::cutThePipe() {
    if (holding(game(), Item::Knife)) {
        setVisible(kCutPipe, true);
        setVisible(kPipe, false);
        setEnabled(kPipe, false);
        state().cellar.pipeCut = true;
        lines::show(game(), this, N_("Přeřízl jsi trubku s nápisem PLYN a plyn z ní syčí ven."));
    }
    // The knife goes back in the pocket either way; the player still has it.
    release(game(), Item::Knife);
}

void Cellar::lookAtRedLight() {
    lookAt(N_("Malý červený světlo"));
}
void Cellar::leave() {
    goTo(windows::kHallway);
}

}  // namespace kyrvo
