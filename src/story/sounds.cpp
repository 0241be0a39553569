/*
 * Builds a sound's path under Files\, adding the language folder only for recorded lines outside
 * the Czech edition.
 */
#include "story/sounds.h"

#include "core/translate.h"
#include "story/spoken_lines.h"

namespace kyrvo::sounds {

std::string file(Sound sound) {
    const std::string_view name = nameOf(sound);
    std::string path = "Files\\";
    if (!isCzech() && speech::lineOf(name)) path += language() + "\\";
    return path += name;
}

}  // namespace kyrvo::sounds
