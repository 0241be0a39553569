#pragma once
// Form21: the card after the boss has fallen.

#include "core/scene.h"

namespace kyrvo {

class VictoryCard : public Scene {
  public:
    explicit VictoryCard(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

  protected:
    // Only the card itself answers a click; its lines of text do not.
    void onWindowClick() override;
};

}  // namespace kyrvo
