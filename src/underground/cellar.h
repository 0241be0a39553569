#pragma once
// Form13: the cellar of No. 259 with the pipe that makes the way up safe.

#include "core/scene.h"

namespace kyrvo {

class Cellar : public Scene {
public:
    explicit Cellar(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
