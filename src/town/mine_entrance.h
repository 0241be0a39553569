#pragma once
// Form8: the mine entrance with the dying man.

#include "story/location.h"

namespace kyrvo {

class MineEntrance : public Location {
public:
    explicit MineEntrance(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image2";

protected:
    void onClick(std::string_view control) override;

private:
    void leave();
};

}  // namespace kyrvo
