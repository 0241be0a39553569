/*
 * Declares the ground-floor hallway scene. The constructor hands the shared design table to
 * Location, the constants name the form's picture controls, and onClick routes each one to a
 * private handler. Three handlers move to another window, and the rest show a look text.
 */
#pragma once
// Form12: the ground-floor hallway of house No. 259.

#include "story/location.h"

namespace kyrvo {

class Hallway : public Location {
  public:
    explicit Hallway(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kUpstairs = "Image1";
    static constexpr const char* kExit = "Image2";
    static constexpr const char* kCellar = "Image3";
    static constexpr const char* kGlassCube = "Image4";
    static constexpr const char* kWasteBin = "Image5";
    // One control per lamp in the picture; all three lead to lookAtWallLight.
    static constexpr const char* kWallLight1 = "Image6";
    static constexpr const char* kWallLight2 = "Image7";
    static constexpr const char* kWallLight3 = "Image8";

  protected:
    void onClick(std::string_view control) override;

  private:
    void goUpstairs();
    void goOut();
    void goDown();
    void lookAtGlassCube();
    void lookAtWasteBin();
    void lookAtWallLight();
};

}  // namespace kyrvo
