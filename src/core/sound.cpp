#include "core/sound.h"

#include "core/game.h"
#include "core/translate.h"

namespace kyrvo {

int Sound::command(std::string_view verb, std::string_view file) {
    std::string path = "Files\\";
    if (!isCzech() && spoken_ && spoken_(file)) path += language() + "\\";
    path += file;
    if (!game_.programFileExists(path)) return 0;
    return game_.platform().media(std::string(verb) + " " + path);
}

}  // namespace kyrvo
