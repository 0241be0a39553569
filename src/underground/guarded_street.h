/*
 * Declares the street scene that is reached once the door stands open. Each exported name is a
 * control of the form, onClick sends a click on it to one private handler, and onLoad gets the
 * scene ready before any click arrives.
 */
#pragma once
// Form14: the street of No. 259 with the door open and a guard in it.

#include "story/location.h"

namespace kyrvo {

class GuardedStreet : public Location {
  public:
    explicit GuardedStreet(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    // Clicks arrive as these control strings, so each constant must match the name given to its
    // entry in the design table.
    static constexpr const char* kMatches = "Image1";
    static constexpr const char* kBollard = "Image2";
    static constexpr const char* kDoorway = "Image3";
    static constexpr const char* kCartridges = "Image4";
    static constexpr const char* kExit = "Image5";
    static constexpr const char* kGuard = "Image6";
    static constexpr const char* kBody = "Image7";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void takeMatches();
    void lookAtBollard();
    void enterTheHouse();
    void lookAtCartridges();
    void confrontTheGuard();
    void lookAtTheBody();
    void leave();
    void showBody();
};

}  // namespace kyrvo
