#pragma once
// Form5: the town map, the only way between locations.

#include "core/scene.h"

namespace kyrvo {

class Map : public Scene {
public:
    explicit Map(Game& game) : Scene(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kHouse = "Label1";
    static constexpr const char* kMine = "Label2";
    static constexpr const char* kPub = "Label3";
    static constexpr const char* kStreet = "Label4";
    static constexpr const char* kPolice = "Label5";
    static constexpr const char* kSewer = "Label6";
    static constexpr const char* kMenu = "Label7";

protected:
    void onLoad() override;
    void onClick(std::string_view control) override;

private:
    void goToStreet();
    void backToMenu();
};

}  // namespace kyrvo
