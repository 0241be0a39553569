#pragma once
// Form14: the street of No. 259 with the door open and a guard in it.

#include "core/scene.h"

namespace kyrvo {

class GuardedStreet : public Scene {
public:
    explicit GuardedStreet(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
