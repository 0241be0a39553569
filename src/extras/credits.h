#pragma once
// Form0: the credits, scrolling up to music.

#include "core/scene.h"

namespace kyrvo {

class Credits : public Scene {
  public:
    explicit Credits(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    // A credits line stands this far below the scroll position plus its own offset, so at
    // position 0 the first line waits just above the bottom edge.
    static constexpr int kScrollStart = 6500;  // twips
    // Once the position has passed this, the lines stand still and a click lets the player out.
    static constexpr int kScrollEnd = -6300;  // twips
    static constexpr int kScrollStep = 10;    // twips per tick

    bool scrollFinished() const { return position_ < kScrollEnd; }

  protected:
    void onLoad() override;
    void onUnload() override;
    void onTick(std::string_view timer) override;
    void onClick(std::string_view control) override;
    void onWindowClick() override;

  private:
    void showApplicationInformation();
    void openMakerSite();
    void tellTheHiddenNumber();

    int position_ = 0;  // twips; every value it takes is whole
};

}  // namespace kyrvo
