#pragma once
// Form10: the police station, the cop behind his desk.

#include "story/location.h"

namespace kyrvo {

class PoliceStation : public Location {
public:
    explicit PoliceStation(Game& game) : Location(game, designTable()) {}
    static const SceneDesign& designTable();

    static constexpr const char* kExit = "Image6";

protected:
    void onClick(std::string_view control) override;

private:
    void leave();
};

}  // namespace kyrvo
