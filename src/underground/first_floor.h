#pragma once
// Form16: the first floor after the cut in the cellar: the gunman lies dead, and a door leads on
// to the boss.

#include "story/location.h"

namespace kyrvo {

class FirstFloor : public Location {
  public:
    explicit FirstFloor(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kDownstairs = "Image1";
    static constexpr const char* kDeadGunman = "Image2";
    static constexpr const char* kWasteBin = "Image3";
    static constexpr const char* kWallLight = "Image4";
    static constexpr const char* kBossDoor = "Image5";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void goDown();
    void lookAtDeadGunman();
    void lookAtWasteBin();
    void lookAtWallLight();
    void goToTheBoss();
};

}  // namespace kyrvo
