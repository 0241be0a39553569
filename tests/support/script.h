#pragma once
// The walkthrough language: one step per line, words and quoted texts, '#' comments.

#include <string>
#include <vector>

namespace kyrvo::testing {

struct Token {
    std::string text;
    bool quoted = false;
};

struct Step {
    int line = 0;
    std::vector<Token> tokens;
    std::string file;  // the shared part it came from by `include`; empty for the script itself
};

struct ParseError {
    int line;
    std::string message;
};

// Splits a script into steps. In a quoted text, \" is a quote, \\ a backslash and \n a line
// break; any other backslash stands for itself. Throws ParseError.
std::vector<Step> parseScript(const std::string& source);

// Whether a text the game shows matches what a script expects: exactly, with a line break of
// the script matching CR LF, or as a prefix where the expectation ends in '*'.
bool textMatches(const std::string& expected, const std::string& actual);

// A text as a script writes it: in quotes, with \" \\ and \n escaped and CRs left out.
std::string quoteText(const std::string& text);

}  // namespace kyrvo::testing
