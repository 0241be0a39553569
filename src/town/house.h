/*
 * Declares the starting house location, built from its shared design table, with the image names
 * its hotspots answer to and the money the wallet gives.
 */
#pragma once
// Form3: the player's house, where every new game begins.

#include "story/location.h"
#include "story/numbers.h"

namespace kyrvo {

class House : public Location {
  public:
    // designTable is static and built once, so it can be handed to Location before the object
    // exists.
    explicit House(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kKey = "Image1";
    static constexpr const char* kBandage = "Image2";
    static constexpr const char* kWallet = "Image3";
    static constexpr const char* kCabinet = "Image4";
    static constexpr const char* kNotepad = "Image5";
    static constexpr const char* kTelephone = "Image6";
    static constexpr const char* kDiploma = "Image7";
    static constexpr const char* kMedicine = "Image8";
    static constexpr const char* kExit = "Image9";

    // Taking the wallet sets the player's money to exactly this value rather than adding it.
    static constexpr float kWalletMoney = numbers::kWalletMoney;

  protected:
    void onLoad() override;
    void onUnload() override;
    void onClick(std::string_view control) override;

  private:
    void takeThing(const Thing& thing);
    void lookAtDiploma();
    void readNotepad();
    void telephone();
    void leave();
};

}  // namespace kyrvo
