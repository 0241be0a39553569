#pragma once
// Form17: the boss's office, the last location.

#include "core/scene.h"

namespace kyrvo {

class BossOffice : public Scene {
public:
    explicit BossOffice(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();
};

}  // namespace kyrvo
