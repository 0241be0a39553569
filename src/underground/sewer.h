#pragma once
// Form18: the hidden sewer, a wall that scrolls sideways without end.

#include "story/location.h"

namespace kyrvo {

class Sewer : public Location {
  public:
    explicit Sewer(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kWall = "Image1";
    static constexpr const char* kExit = kWall;  // a click anywhere on the wall leads out
    static constexpr const char* kScroll = "Timer1";

    // Ten twips a step, about 64 steps a second: the pace the wall was drawn for, one turn of
    // the panorama in about a minute.
    static constexpr int kStepMs = 16;
    static constexpr float kStepTwips = 10;
    // Where the picture looks the same as at 0 again.
    static constexpr float kSeam = 38400;

    float offset() const { return offset_; }

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;
    void onTick(std::string_view timer) override;

  private:
    void leave();

    float offset_ = 0;  // kept for the whole run: a second visit goes on where the first stopped
};

}  // namespace kyrvo
