#pragma once
// A state variable named by its owner and its name, as a plain function: tables of things can
// then say "the house's keyTaken" without a lambda on every row.

#include "core/game_state.h"

namespace kyrvo {

using FlagOf = bool& (*)(GameState&);

template <auto Owner, auto Flag>
bool& flag(GameState& s) {
    return (s.*Owner).*Flag;
}

}  // namespace kyrvo
