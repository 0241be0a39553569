#pragma once
// Form21: the card after the boss has fallen.

#include "core/scene.h"

namespace kyrvo {

class VictoryCard : public Scene {
public:
    explicit VictoryCard(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
