#pragma once
// Form15: the first floor while the gunman still waits there.

#include "core/scene.h"

namespace kyrvo {

class AmbushFloor : public Scene {
public:
    explicit AmbushFloor(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
