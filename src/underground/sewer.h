#pragma once
// Form18: the hidden sewer, a wall that scrolls past without end.

#include "core/scene.h"

namespace kyrvo {

class Sewer : public Scene {
public:
    explicit Sewer(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
