#pragma once
// Form16: the first floor after the cut in the cellar.

#include "core/scene.h"

namespace kyrvo {

class FirstFloor : public Scene {
public:
    explicit FirstFloor(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
