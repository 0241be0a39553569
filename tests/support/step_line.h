#pragma once
// The words of a walkthrough step and the one writer of step lines: what the explorer writes
// into its walkthroughs and reports, the runner reads back with parseScript.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "support/script.h"

namespace kyrvo::testing {

// The verbs of the steps.
namespace verb {
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kDoubleClick = "dblclick";
inline constexpr std::string_view kClickAt = "click-at";
inline constexpr std::string_view kClickWindow = "click-window";
inline constexpr std::string_view kKey = "key";
inline constexpr std::string_view kRing = "ring";
inline constexpr std::string_view kBox = "box";
inline constexpr std::string_view kInput = "input";
inline constexpr std::string_view kAdvance = "advance";
inline constexpr std::string_view kFile = "file";
inline constexpr std::string_view kDelete = "delete";
inline constexpr std::string_view kAssets = "assets";
inline constexpr std::string_view kVideoLength = "video-length";
inline constexpr std::string_view kClock = "clock";
inline constexpr std::string_view kExpect = "expect";
}  // namespace verb

// The word that closes an input box without typing.
inline constexpr std::string_view kCancelWord = "cancel";

// "ok", "yes", "no": the button a box step presses.
const char* answerWord(Answer answer);
std::optional<Answer> answerNamed(std::string_view word);
// "none", "information", "exclamation", "critical": the icon a box step may name.
const char* iconWord(Icon icon);
std::optional<Icon> iconNamed(std::string_view word);

// One step as a line: words as they are, quoted tokens in quotes (see quoteText).
std::string stepLine(const std::vector<Token>& tokens);

// The lines of the steps the explorer writes.
namespace line {
std::string click(const std::string& form, const std::string& control);
std::string doubleClick(const std::string& form, const std::string& control);
std::string clickWindow(const std::string& form);
std::string key(const std::string& form, std::string_view key);
std::string box(const std::string& title, const std::string& text, Answer answer);
// What was typed into the input box, or nothing for cancel.
std::string input(const std::string& prompt, const std::string& title,
                  const std::optional<std::string>& typed);
std::string advance(long long ms);
std::string file(const std::string& name, const std::string& content);
std::string assetsAll();
std::string videoLength(int seconds);
std::string expectOpen(const std::string& form);
std::string expectEnded();
}  // namespace line

}  // namespace kyrvo::testing
