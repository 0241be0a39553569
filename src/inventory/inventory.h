#pragma once
// Form4: the inventory window, the player's pocket beside every location. Its timer is the status
// monitor: it keeps the window in line with what the player holds and ends the game when life
// runs out.

#include "core/scene.h"
#include "story/items.h"

namespace kyrvo {

class Inventory : public Scene {
  public:
    explicit Inventory(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kKey = "Image1";
    static constexpr std::string_view kCombine = kCombineButton;
    static constexpr std::string_view kUseOnYourself = kUseOnYourselfButton;
    static constexpr const char* kLife = "Label1";
    static constexpr const char* kMoney = "Label2";
    static constexpr const char* kMonitor = "Timer1";

  protected:
    void onLoad() override;
    void onUnload() override;
    void onClick(std::string_view control) override;
    void onTick(std::string_view timer) override;

  private:
    void useOnYourself();
    void combine();
    bool inHand(Item item);
    void letGo(Item item);
    bool selected(Item a, Item b);
    int countSelected();
    void releaseAll();
    void monitor();
    void die();
    void followHoldings();
};

}  // namespace kyrvo
