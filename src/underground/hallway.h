#pragma once
// Form12: the ground-floor hallway of No. 259.

#include "core/scene.h"

namespace kyrvo {

class Hallway : public Scene {
public:
    explicit Hallway(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
