#pragma once
// Form3: the player's house, where every new game begins.

#include "core/scene.h"

namespace kyrvo {

class House : public Scene {
public:
    explicit House(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
