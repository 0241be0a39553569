#pragma once
// Form7: the bar room, the only shop in town.

#include "story/location.h"
#include "story/numbers.h"

namespace kyrvo {

class PubBar : public Location {
  public:
    explicit PubBar(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image1";
    static constexpr const char* kBeer1 = "Image2";
    static constexpr const char* kBeer2 = "Image3";
    static constexpr const char* kBeer3 = "Image4";
    static constexpr const char* kEmptyGlass = "Image5";
    static constexpr const char* kPencil = "Image6";
    static constexpr const char* kCigarettes = "Image7";
    static constexpr const char* kBarman = "Image8";

    // What the barman wants to see in the wallet, and what he takes: 50 for a beer, 60 for the
    // cigarettes, as the tooltips say.
    static constexpr float kBeerPrice = numbers::kBeerPrice;
    static constexpr float kCigarettesPrice = numbers::kCigarettesPrice;

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void buyBeer(const Thing& glass);
    void buyCigarettes();
    void takePencil();
    void lookAtEmptyGlass();
    void talkToBarman();
    void leave();
    bool affords(float price);
};

}  // namespace kyrvo
