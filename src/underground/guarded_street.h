#pragma once
// Form14: the street of No. 259 with the door open and a guard in it.

#include "story/location.h"

namespace kyrvo {

class GuardedStreet : public Location {
public:
    explicit GuardedStreet(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image5";

protected:
    void onClick(std::string_view control) override;

private:
    void leave();
};

}  // namespace kyrvo
