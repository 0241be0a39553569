#pragma once
// Form5: the town map, the only way between locations.

#include <set>
#include <string>
#include <vector>

#include "core/scene.h"

namespace kyrvo {

class Map : public Scene {
  public:
    explicit Map(Game& game);
    static const SceneDesign& designTable();

    static constexpr const char* kHouse = "Label1";
    static constexpr const char* kMine = "Label2";
    static constexpr const char* kPub = "Label3";
    static constexpr const char* kStreet = "Label4";
    static constexpr const char* kPolice = "Label5";
    static constexpr const char* kSewer = "Label6";
    static constexpr const char* kMenu = "Label7";

    // The places revealed since the player last started or loaded a game and not yet visited.
    std::vector<std::string> newMarks() const override;
    void storyReplaced() override;

  protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

  private:
    void goToStreet();
    void backToMenu();

    // The places that are no news to the player: visited since they appeared, or already on
    // the map when the game was started or loaded. Not saved: a loaded game starts with all it
    // has revealed known.
    std::set<std::string, std::less<>> known_;
};

}  // namespace kyrvo
