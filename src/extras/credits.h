#pragma once
// Form0: the credits, scrolling up to music.

#include "core/scene.h"

namespace kyrvo {

class Credits : public Scene {
public:
    explicit Credits(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    // A credits line stands this far below the scroll position plus its own offset, so at
    // position 0 the first line waits just above the bottom edge.
    static constexpr int kScrollStart = 6500;  // twips
};

}  // namespace kyrvo
