#pragma once
// Form8: the mine entrance with the dying man.

#include "core/scene.h"

namespace kyrvo {

class MineEntrance : public Scene {
public:
    explicit MineEntrance(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
