/*
 * Declares the pub front Location. It has no onLoad override, and the four control names below
 * must match the entries in its design table.
 */
#pragma once
// Form6: the street front of the pub.

#include "story/location.h"

namespace kyrvo {

class PubFront : public Location {
  public:
    explicit PubFront(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kDoor = "Image1";
    static constexpr const char* kExit = "Image2";
    static constexpr const char* kWindow = "Image3";
    static constexpr const char* kLamp = "Image4";

  protected:
    void onClick(std::string_view control) override;

  private:
    void goInside();
    void leave();
    void lookAtWindow();
    void lookAtLamp();
};

}  // namespace kyrvo
