#pragma once
// Form20: the card that ends every lost game.

#include "core/scene.h"

namespace kyrvo {

class GameOverCard : public Scene {
public:
    explicit GameOverCard(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

protected:
    // Only the card itself answers a click; its lines of text do not.
    void onWindowClick() override;
};

}  // namespace kyrvo
