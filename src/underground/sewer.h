#pragma once
// Form18: the hidden sewer, a wall that scrolls past without end.

#include "story/location.h"

namespace kyrvo {

class Sewer : public Location {
public:
    explicit Sewer(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image1";

protected:
    void onClick(std::string_view control) override;

private:
    void leave();
};

}  // namespace kyrvo
