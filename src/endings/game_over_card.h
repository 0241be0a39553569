#pragma once
// Form20: the card that ends every lost game.

#include "core/scene.h"

namespace kyrvo {

class GameOverCard : public Scene {
  public:
    explicit GameOverCard(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

  protected:
    // The card tells the way back from the mistake that ended the game.
    void onLoad() override;
    // Only the card itself answers a click; its lines of text do not.
    void onWindowClick() override;
};

}  // namespace kyrvo
