#pragma once
// Form17: the boss's office, the last location. There is no way back: the fight or death.

#include "story/location.h"

namespace kyrvo {

class BossOffice : public Location {
  public:
    explicit BossOffice(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kWallPicture = "Image1";
    static constexpr const char* kDesk = "Image2";
    static constexpr const char* kBoss = "Image3";
    static constexpr const char* kTurnAway = "Image4";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void lookAtWallPicture();
    void lookAtDesk();
    void attackTheBoss();
    void turnAway();
    void shotDead(const std::string& how);
};

}  // namespace kyrvo
