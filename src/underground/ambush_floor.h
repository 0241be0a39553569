#pragma once
// Form15: the first floor while the gunman still waits there. There is no way out: about a
// second after the shot the player is dead.

#include "story/location.h"

namespace kyrvo {

class AmbushFloor : public Location {
  public:
    explicit AmbushFloor(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kGunman = "Image2";
    static constexpr const char* kShotTimer = "Timer1";
    static constexpr int kTicksToLive = 10;

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;
    void onTick(std::string_view timer) override;

  private:
    void lookAtGunman();
    float ticks_ = 0;
};

}  // namespace kyrvo
