/*
 * Builds the design of a location window from its form name alone. The constructor lowercases the
 * form once into a folder, and every picture, exit arrow and the background are then named inside
 * that folder. design wraps a location's own controls in the shared window size and caption.
 */
#include "story/location_art.h"

#include <cctype>

#include "core/hotspots.h"
#include "core/scene.h"

namespace kyrvo {

namespace {

// Lowercases byte by byte, so "Form3" gives "form3"; the cast to unsigned char keeps tolower
// defined for bytes above 127.
std::string folderOf(std::string_view form) {
    std::string folder(form);
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folder;
}

}  // namespace

LocationArt::LocationArt(std::string_view form) : form_(form), folder_(folderOf(form)) {}

ControlDesign LocationArt::picture(std::string name, Rect rect, CursorKind cursor,
                                   std::string tooltip) const {
    return kyrvo::picture(folder_, std::move(name), rect, cursor, std::move(tooltip));
}

ControlDesign LocationArt::arrow(std::string name, Rect rect, std::string tooltip) const {
    return kyrvo::arrow(folder_, std::move(name), rect, std::move(tooltip));
}

SceneDesign LocationArt::design(std::vector<ControlDesign> controls) const {
    return SceneDesign{.form = form_,
                       .caption = std::string(kGameTitle),
                       .width = 639,
                       .height = 480,
                       .background = folder_ + "/background",
                       .controls = std::move(controls)};
}

}  // namespace kyrvo
