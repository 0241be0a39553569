#pragma once
// Form22: the save/load window with its three slots.

#include "core/scene.h"

namespace kyrvo {

class SaveLoad : public Scene {
public:
    explicit SaveLoad(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
