#pragma once
// Form20: the card that ends every lost game.

#include "core/scene.h"

namespace kyrvo {

class GameOverCard : public Scene {
public:
    explicit GameOverCard(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
