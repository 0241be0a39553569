/*
 * Declares a Location whose constructor hands the base the static design table, so every instance
 * shares one table built on first use. onLoad restores the paper and bandage from saved state, and
 * onClick routes the six controls below to the private handlers.
 */
#pragma once
// Form8: the mine entrance with the dying man.

#include "story/location.h"

namespace kyrvo {

class MineEntrance : public Location {
  public:
    explicit MineEntrance(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kPaper = "Image1";
    static constexpr const char* kExit = "Image2";
    static constexpr const char* kDyingMan = "Image3";
    static constexpr const char* kControlCentre = "Image4";
    static constexpr const char* kUsedBandage = "Image5";
    static constexpr const char* kControlCentreSide = "Image6";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void dyingMan();
    // Reached only from dyingMan, and only while the bandage is held.
    void treat();
    void takePaper();
    void lookAtControlCentre();
    void lookAtUsedBandage();
    void leave();
};

}  // namespace kyrvo
