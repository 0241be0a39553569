#pragma once
// Form10: the police station, the cop behind his desk.

#include "core/scene.h"

namespace kyrvo {

class PoliceStation : public Scene {
public:
    explicit PoliceStation(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
