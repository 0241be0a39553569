#pragma once
// Form19: the boss fight, a small timed duel.

#include "core/scene.h"

namespace kyrvo {

class BossFight : public Scene {
public:
    explicit BossFight(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
