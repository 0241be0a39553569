#pragma once
// Form11: the street of house No. 259 with its door shut.

#include "core/scene.h"

namespace kyrvo {

class Street : public Scene {
public:
    explicit Street(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
