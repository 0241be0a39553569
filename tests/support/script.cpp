/*
 * Parses walkthrough text into steps of tokens, and compares or prints texts in the script's own
 * notation. parseScript numbers lines from 1 and keeps only lines with at least one token, so
 * blank and comment-only lines leave gaps in the numbers but no steps. textMatches and quoteText
 * are the reading and writing sides of the same line-break and escape rules.
 */
#include "support/script.h"

#include <sstream>

namespace kyrvo::testing {

std::vector<Step> parseScript(const std::string& source) {
    std::vector<Step> steps;
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A CR before the newline is dropped so that files with CR LF endings parse the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Step step{number, {}, {}};
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                Token t{"", true};
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    const char d = line[i];
                    if (d == '"') {
                        closed = true;
                        ++i;
                        break;
                    }
                    // A backslash as the last character of the line is kept as itself, and the
                    // text is then left unterminated.
                    if (d == '\\' && i + 1 < line.size()) {
                        const char e = line[i + 1];
                        if (e == '"' || e == '\\') {
                            t.text += e;
                            i += 2;
                            continue;
                        }
                        if (e == 'n') {
                            t.text += '\n';
                            i += 2;
                            continue;
                        }
                    }
                    t.text += d;
                    ++i;
                }
                if (!closed) throw ParseError{number, "unterminated quoted text"};
                step.tokens.push_back(std::move(t));
            } else {
                Token t;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') t.text += line[i++];
                step.tokens.push_back(std::move(t));
            }
        }
        if (!step.tokens.empty()) steps.push_back(std::move(step));
    }
    return steps;
}

namespace {
std::string withCrLf(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Every LF not already preceded by a CR gets one, so "a\nb" and "a\r\nb" both become
        // "a\r\nb" and compare equal.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
        out += s[i];
    }
    return out;
}
}  // namespace

bool textMatches(const std::string& expected, const std::string& actual) {
    const std::string a = withCrLf(actual);
    // With a trailing '*' the rest is a prefix: "Hello*" matches "Hello there", and an expectation
    // of just "*" matches any text.
    if (!expected.empty() && expected.back() == '*') {
        const std::string prefix = withCrLf(expected.substr(0, expected.size() - 1));
        return a.compare(0, prefix.size(), prefix) == 0;
    }
    return withCrLf(expected) == a;
}

std::string quoteText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // CRs are dropped so that CR LF prints as a single \n, which parseScript reads back as LF.
        if (c == '\r') continue;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace kyrvo::testing
