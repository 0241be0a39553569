#include "core/sound.h"

#include "core/game.h"

namespace kyrvo {

int Sound::command(std::string_view verb, std::string_view file) {
    const std::string path = "Files\\" + std::string(file);
    if (!game_.programFileExists(path)) return 0;
    return game_.platform().media(std::string(verb) + " " + path);
}

}  // namespace kyrvo
