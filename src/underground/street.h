/*
 * Declares the street of house No. 259 while its door is shut. Clicks on its five named controls
 * go to private handlers, and onLoad runs first to hide what has already been taken.
 */
#pragma once
// Form11: the street of house No. 259 with its door shut.

#include "story/location.h"

namespace kyrvo {

class Street : public Location {
  public:
    explicit Street(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image1";
    static constexpr const char* kMatches = "Image2";
    static constexpr const char* kBollard = "Image3";
    static constexpr const char* kDoorHandle = "Image4";
    static constexpr const char* kCartridges = "Image5";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void takeMatches();
    void lookAtBollard();
    void tryTheDoor();
    void lookAtCartridges();
    void leave();
};

}  // namespace kyrvo
