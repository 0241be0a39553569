#pragma once
// Form6: the street front of the pub.

#include "core/scene.h"

namespace kyrvo {

class PubFront : public Scene {
public:
    explicit PubFront(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
