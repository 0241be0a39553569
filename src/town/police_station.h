/*
 * Declares the police station Location. The static design table lays out the eight controls named
 * below, and onLoad hides the taken knife and shows the paper on the desk unless it is carried.
 * onClick sends each control to one private handler.
 */
#pragma once
// Form10: the police station, the cop behind his desk.

#include "story/location.h"

namespace kyrvo {

class PoliceStation : public Location {
  public:
    explicit PoliceStation(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kKnife = "Image1";
    static constexpr const char* kPaperOnDesk = "Image2";
    static constexpr const char* kMobile = "Image3";
    static constexpr const char* kPapers = "Image4";
    static constexpr const char* kWallPicture = "Image5";
    static constexpr const char* kExit = "Image6";
    static constexpr const char* kPenPot = "Image7";
    static constexpr const char* kCop = "Image8";

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void takeKnife();
    void lookAtPaperOnDesk();
    void touchMobile();
    void readPapers();
    void lookAtWallPicture();
    void lookAtPenPot();
    void talkToCop();
    // Called by talkToCop only on a first talk made without the knife in hand.
    void tellAboutTheMine();
    void attackCop();
    void leave();
};

}  // namespace kyrvo
