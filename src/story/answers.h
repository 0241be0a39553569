#pragma once
// What the game says to an action that does nothing: a click on a place where the thing in hand
// does not help, a mixing without a recipe, a use on oneself of what cannot be used so. A short
// line, never a box and never a change, so that a player can tell a wrong idea from a click
// that missed.

#include <string>

#include "core/game.h"

namespace kyrvo::answers {

// Whether an action that changed and showed nothing must still be answered: a click on a
// button or on a place with a pointer of its own. A click on the window's background, or on a
// picture that is only a picture, is no question.
bool expectsAnswer(const PlayerAction& action);

// The answer (a Czech text, the key of its translation) to an action made with `hand` in hand;
// `turn` picks among a few words for the same answer, so that trying again does not read the
// same line.
std::string answerTo(const PlayerAction& action, const HandState& hand, int turn);

}  // namespace kyrvo::answers
