#pragma once
// Form11: the street of house No. 259 with its door shut.

#include "story/location.h"

namespace kyrvo {

class Street : public Location {
public:
    explicit Street(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image1";

protected:
    void onClick(std::string_view control) override;

private:
    void leave();
};

}  // namespace kyrvo
