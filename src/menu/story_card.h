#pragma once
// Form9: the story card over the house at the start of a new game.

#include "core/scene.h"

namespace kyrvo {

class StoryCard : public Scene {
  public:
    explicit StoryCard(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

  protected:
    // A click anywhere puts the card away.
    void onWindowClick() override { close(); }
};

}  // namespace kyrvo
