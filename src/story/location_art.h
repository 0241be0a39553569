#pragma once
// What every location window shares: the full 639 x 480 window, the game's caption, a background
// picture and a folder of object pictures, both named after the form ("Form3" -> "form3/...").
// A location's table then lists only its own hotspots.

#include <string>
#include <string_view>
#include <vector>

#include "core/design.h"

namespace kyrvo {

class LocationArt {
  public:
    explicit LocationArt(std::string_view form);

    // A hotspot with a picture of its own, so that the story can show or hide it.
    ControlDesign picture(std::string name, Rect rect, CursorKind cursor = CursorKind::Normal,
                          std::string tooltip = {}) const;
    // An exit arrow in a corner: a picture of its own with the go cursor.
    ControlDesign arrow(std::string name, Rect rect, std::string tooltip = {}) const;

    SceneDesign design(std::vector<ControlDesign> controls) const;

    const std::string& folder() const { return folder_; }

  private:
    std::string form_;
    std::string folder_;
};

}  // namespace kyrvo
