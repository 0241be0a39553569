/*
 * Reads and checks the tokens of one step, and ends the script through fail at the first check
 * that does not hold. fail throws a Failure carrying the step's line and file, so a caller never
 * gets back a missing token. word, quoted and integer take a token by position, and variable
 * resolves FORM.VARIABLE, whose value describe writes back in the form a script uses.
 */
#include "support/step_words.h"

#include <cstdlib>

#include "core/text.h"

namespace kyrvo::testing {

void fail(const Step& step, const std::string& message) {
    throw Failure{step.line, message, step.file};
}

const std::string& word(const Step& step, size_t i, const char* what) {
    if (i >= step.tokens.size()) fail(step, std::string("missing ") + what);
    return step.tokens[i].text;
}

const std::string& quoted(const Step& step, size_t i, const char* what) {
    // A bare word at the position fails here too, even when its text would do, since only a token
    // written in quotes counts.
    if (i >= step.tokens.size() || !step.tokens[i].quoted) {
        fail(step, std::string("expected a quoted ") + what);
    }
    return step.tokens[i].text;
}

int integer(const Step& step, size_t i, const char* what) {
    const std::string& s = word(step, i, what);
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // An empty word fails, and so does anything after the digits: "12x" leaves end on the x. A
    // leading sign or leading spaces still pass, because strtol takes them.
    if (s.empty() || *end != '\0') fail(step, std::string("not a whole number for ") + what);
    return static_cast<int>(v);
}

void requireCount(const Step& step, size_t count) {
    // The message names the verb, which is the step's first token.
    if (step.tokens.size() != count) fail(step, "wrong number of words for " + step.tokens[0].text);
}

const StateVariable& variable(const Step& step, const std::string& s) {
    // Splits at the first dot, so "Form3.a.b" looks up form "Form3" and variable "a.b".
    const auto dot = s.find('.');
    if (dot == std::string::npos) fail(step, "a state variable is written FORM.VARIABLE");
    const StateVariable* v = findStateVariable(s.substr(0, dot), s.substr(dot + 1));
    if (!v) fail(step, "no state variable " + s);
    return *v;
}

std::string describe(const StateVariable& v, GameState& state) {
    switch (v.type) {
        case StateVariable::Type::Flag:
            return v.flag(state) ? "true" : "false";
        case StateVariable::Type::Number:
            return numberText(v.number(state), ".");
        case StateVariable::Type::Text:
            // Texts come back in quotes, so a text "true" stays distinct from the flag true.
            return quoteText(v.text(state));
    }
    return {};
}

}  // namespace kyrvo::testing
