/*
 * Builds step lines out of tokens. Small helpers make bare words or quoted texts, stepLine joins
 * them with single spaces and quotes only the quoted tokens through quoteText, and the line
 * namespace fixes the word order of each verb the explorer writes. Answer and icon words map both
 * ways: reading tries each enumerator of a table in turn against the word its switch gives, so a
 * value reads back only if it is in both its table and its switch.
 */
#include "support/step_line.h"

namespace kyrvo::testing {

namespace {

Token word(std::string_view w) {
    return {std::string(w), false};
}

Token text(const std::string& t) {
    return {t, true};
}

// The tables that answerNamed and iconNamed walk in this order; a value left out here can still be
// written as a word but never read back from one.
constexpr Answer kAnswers[] = {Answer::Ok, Answer::Yes, Answer::No};
constexpr Icon kIcons[] = {Icon::None, Icon::Information, Icon::Exclamation, Icon::Critical};

}  // namespace

const char* answerWord(Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return "ok";
        case Answer::Yes:
            return "yes";
        case Answer::No:
            return "no";
    }
    // Reached only for a value outside the listed enumerators; "?" equals no word in the table, so
    // such a line cannot be read back as an answer.
    return "?";
}

std::optional<Answer> answerNamed(std::string_view w) {
    for (Answer a : kAnswers) {
        if (w == answerWord(a)) return a;
    }
    return std::nullopt;
}

const char* iconWord(Icon icon) {
    switch (icon) {
        case Icon::None:
            return "none";
        case Icon::Information:
            return "information";
        case Icon::Exclamation:
            return "exclamation";
        case Icon::Critical:
            return "critical";
    }
    return "?";
}

std::optional<Icon> iconNamed(std::string_view w) {
    for (Icon i : kIcons) {
        if (w == iconWord(i)) return i;
    }
    return std::nullopt;
}

std::string stepLine(const std::vector<Token>& tokens) {
    std::string out;
    for (const Token& t : tokens) {
        // A space goes only between tokens, so an empty token list gives an empty line and no line
        // starts or ends with a space.
        if (!out.empty()) out += ' ';
        out += t.quoted ? quoteText(t.text) : t.text;
    }
    return out;
}

namespace line {

std::string click(const std::string& form, const std::string& control) {
    return stepLine({word(verb::kClick), word(form), word(control)});
}

std::string doubleClick(const std::string& form, const std::string& control) {
    return stepLine({word(verb::kDoubleClick), word(form), word(control)});
}

std::string clickWindow(const std::string& form) {
    return stepLine({word(verb::kClickWindow), word(form)});
}

std::string key(const std::string& form, std::string_view key) {
    return stepLine({word(verb::kKey), word(form), word(key)});
}

std::string box(const std::string& title, const std::string& text_, Answer answer) {
    return stepLine({word(verb::kBox), text(title), text(text_), word(answerWord(answer))});
}

std::string input(const std::string& prompt, const std::string& title,
                  const std::optional<std::string>& typed) {
    // With something typed the line ends in that text in quotes, and with nothing typed it ends in
    // the bare word cancel, so typing the text "cancel" stays distinct from cancelling.
    return stepLine(
        {word(verb::kInput), text(prompt), text(title), typed ? text(*typed) : word(kCancelWord)});
}

// The count goes out as a bare decimal word, e.g. 1500 gives the line advance 1500.
std::string advance(long long ms) {
    return stepLine({word(verb::kAdvance), word(std::to_string(ms))});
}

std::string file(const std::string& name, const std::string& content) {
    return stepLine({word(verb::kFile), text(name), text(content)});
}

std::string assetsAll() {
    return stepLine({word(verb::kAssets), word("all")});
}

std::string videoLength(int seconds) {
    return stepLine({word(verb::kVideoLength), word(std::to_string(seconds))});
}

std::string expectOpen(const std::string& form) {
    return stepLine({word(verb::kExpect), word("open"), word(form)});
}

std::string expectEnded() {
    return stepLine({word(verb::kExpect), word("ended")});
}

}  // namespace line

}  // namespace kyrvo::testing
