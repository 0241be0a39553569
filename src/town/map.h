#pragma once
// Form5: the town map, the only way between locations.

#include "core/scene.h"

namespace kyrvo {

class Map : public Scene {
public:
    explicit Map(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
