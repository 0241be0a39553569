#include "sewer.h"

#include "story/location_art.h"

namespace kyrvo {

const SceneDesign& Sewer::designTable() {
    static const LocationArt art("Form18");
    static const SceneDesign design = art.design({
        // 3200 pixels of wall whose last 640 repeat its first 640, so the scroll can jump
        // back from -38400 to 0 without a visible seam.
        {.name = kWall,
         .kind = ControlKind::Picture,
         .rect = Rect{0, 1200, 48000, 4725},
         .picture = art.folder() + "/" + kWall},
        // The game asks for a tick every millisecond, but the desktop it was made for fired such
        // a timer about 64 times a second, and the wall was paced for that. A real millisecond
        // timer would race through a minute of panorama in four seconds.
        {.name = kScroll, .kind = ControlKind::Timer, .interval = kStepMs},
    });
    return design;
}

void Sewer::onLoad() {
    // Back where the wall stood when the player left, not at its start for a frame.
    setLeft(kWall, static_cast<int>(-offset_));
}

void Sewer::onClick(std::string_view c) {
    handle<Sewer>(c, {{kExit, &Sewer::leave}});
}

void Sewer::onTick(std::string_view) {
    offset_ += kStepTwips;
    setLeft(kWall, static_cast<int>(-offset_));
    if (offset_ >= kSeam) offset_ = 0;
}

void Sewer::leave() {
    goToMap();
}

}  // namespace kyrvo
