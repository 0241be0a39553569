#pragma once
// Form23: the making-of slideshow.

#include "core/scene.h"

namespace kyrvo {

class MakingOf : public Scene {
public:
    explicit MakingOf(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
