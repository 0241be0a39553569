#include "story_card.h"

namespace kyrvo {

const SceneDesign& StoryCard::designTable() {
    // No controls: the title and the story are one picture, and a click anywhere closes it.
    static const SceneDesign design{
        .form = "Form9",
        .caption = std::string(kGameTitle),
        .width = 320,
        .height = 158,
        .background = "form9/background",
        .waitsForClick = true,
    };
    return design;
}

}  // namespace kyrvo
