#pragma once
// Form7: the bar room, the only shop in town.

#include "core/scene.h"

namespace kyrvo {

class PubBar : public Scene {
public:
    explicit PubBar(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
