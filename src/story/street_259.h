#pragma once
// The street of house No. 259 comes in two windows, with the door shut and with the guard in it;
// both show the same things and say the same of them.

#include <string_view>

#include "core/translate.h"
#include "story/location.h"

namespace kyrvo::street259 {

inline constexpr const char* kBollardText = N_("Patník - asi hodně vochcanej od psů");
inline constexpr const char* kCartridgesText =
    N_("Nějaký náboje, pravděpodobně tu byla nějaká bitka");

// The one box of matches, lying in whichever variant the player stands in.
inline Thing matchesAt(std::string_view control) {
    return {control, flag<&GameState::street, &StreetState::matchesTaken>,
            flag<&GameState::street, &StreetState::holdsMatches>};
}

}  // namespace kyrvo::street259
