#pragma once
// Form4: the inventory window, the player's pocket beside every location.

#include "core/scene.h"

namespace kyrvo {

class Inventory : public Scene {
public:
    explicit Inventory(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
