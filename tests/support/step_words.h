#pragma once
// Reading the words of one step, and the failure a step ends a script with when they are not
// what it wants.

#include <string>

#include "core/game_state.h"
#include "support/script.h"

namespace kyrvo::testing {

// A script failed at a step: where, and what was expected and found.
struct Failure {
    int line;
    std::string message;
    std::string file;
};

[[noreturn]] void fail(const Step& step, const std::string& message);

// The word at i; "missing WHAT" where the step is shorter.
const std::string& word(const Step& step, size_t i, const char* what);
// The quoted text at i; "expected a quoted WHAT" otherwise.
const std::string& quoted(const Step& step, size_t i, const char* what);
int integer(const Step& step, size_t i, const char* what);
// A step of the verb must have exactly this many words.
void requireCount(const Step& step, size_t count);

// A state variable written FORM.VARIABLE.
const StateVariable& variable(const Step& step, const std::string& s);
// Its value as a script writes it: true/false, a number, a quoted text.
std::string describe(const StateVariable& v, GameState& state);

}  // namespace kyrvo::testing
