#include "ambush_floor.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/translate.h"
#include "story/game_over.h"
#include "story/location_art.h"
#include "story/sounds.h"

namespace kyrvo {

const SceneDesign& AmbushFloor::designTable() {
    static const LocationArt art("Form15");
    static const SceneDesign design = art.design({
        // No way out: the gunman is the only thing to click before the shot lands.
        named(area(kGunman, Rect{4800, 3360, 1095, 2295}, CursorKind::Look), N_("Střelec")),
        {.name = kShotTimer, .kind = ControlKind::Timer, .interval = 100},
    });
    return design;
}

void AmbushFloor::onLoad() {
    ticks_ = 0;
    sound().play(Sound::Shot);
}

void AmbushFloor::onClick(std::string_view c) {
    handle<AmbushFloor>(c, {{kGunman, &AmbushFloor::lookAtGunman}});
}

void AmbushFloor::lookAtGunman() {
    message(N_("Myslím že si tě všiml ..."), N_("A kurva..."));
}

void AmbushFloor::onTick(std::string_view) {
    ticks_ += 1;
    // Exactly the tenth: the ticks that come while the last box is up change nothing.
    if (ticks_ != kTicksToLive) return;
    message(N_("Ten chlap tě viděl a zastřelil"), N_("To nasere,"));
    gameOver(game(), *this);
}

}  // namespace kyrvo
