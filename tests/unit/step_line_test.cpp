// The explorer writes its walkthroughs with the step writer and the runner reads them with the
// script parser: every line written must read back as the step that was meant.
#include "support/step_line.h"

#include <gtest/gtest.h>

#include "support/script.h"

namespace kyrvo::testing {
namespace {

// Each case pairs what the step writer returned with the exact text expected and with the words
// the parser should split it into, so writer, walkthrough text and runner must all agree.
struct WrittenStep {
    std::string written;
    std::string line;           // the line exactly, as the walkthroughs hold it
    std::vector<Token> tokens;  // what the runner reads from it
};

// w makes an unquoted word and q a quoted one; the flag is compared with `quoted` below, so
// "cancel" and "\"cancel\"" read as different steps.
Token w(std::string s) {
    return {std::move(s), false};
}
Token q(std::string s) {
    return {std::move(s), true};
}

// The cases cover what the writer must escape. A CR LF in a message is written as \n and reads
// back as one newline. A double quote is written as \", and a backslash is doubled. A # inside
// quotes stays part of the word. An empty text is written as "" and reads back as an empty quoted
// word. An input that was cancelled (std::nullopt) is written as the bare word cancel.
TEST(StepLine, ReadsBackAsTheStepWritten) {
    const WrittenStep cases[] = {
        {line::click("Form4", "Check3"),
         "click Form4 Check3",
         {w("click"), w("Form4"), w("Check3")}},
        {line::doubleClick("Form1", "Label4"),
         "dblclick Form1 Label4",
         {w("dblclick"), w("Form1"), w("Label4")}},
        {line::clickWindow("Form20"), "click-window Form20", {w("click-window"), w("Form20")}},
        {line::key("Form2", "Escape"), "key Form2 Escape", {w("key"), w("Form2"), w("Escape")}},
        {line::box("Informace o verzi", "beta 2\r\nVerze", Answer::Ok),
         R"(box "Informace o verzi" "beta 2\nVerze" ok)",
         {w("box"), q("Informace o verzi"), q("beta 2\nVerze"), w("ok")}},
        {line::box("Jo, nebo ne?", "Řekl \"ne\" # a dost", Answer::Yes),
         R"(box "Jo, nebo ne?" "Řekl \"ne\" # a dost" yes)",
         {w("box"), q("Jo, nebo ne?"), q("Řekl \"ne\" # a dost"), w("yes")}},
        {line::box("", "C:\\new\\", Answer::No),
         R"(box "" "C:\\new\\" no)",
         {w("box"), q(""), q("C:\\new\\"), w("no")}},
        {line::input("Zadej číslo", "Telefon", std::string("555 753 159")),
         R"(input "Zadej číslo" "Telefon" "555 753 159")",
         {w("input"), q("Zadej číslo"), q("Telefon"), q("555 753 159")}},
        {line::input("Zadej číslo", "Telefon", std::string()),
         R"(input "Zadej číslo" "Telefon" "")",
         {w("input"), q("Zadej číslo"), q("Telefon"), q("")}},
        {line::input("Zadej číslo", "Telefon", std::nullopt),
         R"(input "Zadej číslo" "Telefon" cancel)",
         {w("input"), q("Zadej číslo"), q("Telefon"), w("cancel")}},
        {line::advance(100), "advance 100", {w("advance"), w("100")}},
        {line::file("save1.saw", "1\r\n\"x\""),
         R"(file "save1.saw" "1\n\"x\"")",
         {w("file"), q("save1.saw"), q("1\n\"x\"")}},
        {line::expectOpen("Form21"), "expect open Form21", {w("expect"), w("open"), w("Form21")}},
        {line::expectEnded(), "expect ended", {w("expect"), w("ended")}},
    };
    for (const WrittenStep& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(c.written, c.line);
        // Reading the written text must give exactly one step, so no escaped newline in a message
        // may split the line into two.
        const std::vector<Step> steps = parseScript(c.written);
        // These are ASSERTs so that a wrong count stops the case before the loop indexes past the
        // tokens.
        ASSERT_EQ(steps.size(), 1u);
        ASSERT_EQ(steps[0].tokens.size(), c.tokens.size());
        for (size_t i = 0; i < c.tokens.size(); ++i) {
            EXPECT_EQ(steps[0].tokens[i].text, c.tokens[i].text) << "word " << i;
            EXPECT_EQ(steps[0].tokens[i].quoted, c.tokens[i].quoted) << "word " << i;
        }
    }
}

// Each answer and icon word reads back as the value it was written for, and no icon word is taken
// for an answer. The word "ok" names an answer but no icon, and an unknown word names nothing.
TEST(StepLine, AnswerAndIconWordsNameOneEach) {
    for (Answer a : {Answer::Ok, Answer::Yes, Answer::No}) EXPECT_EQ(answerNamed(answerWord(a)), a);
    for (Icon i : {Icon::None, Icon::Information, Icon::Exclamation, Icon::Critical}) {
        EXPECT_EQ(iconNamed(iconWord(i)), i);
        EXPECT_FALSE(answerNamed(iconWord(i)));
    }
    EXPECT_FALSE(answerNamed("maybe"));
    EXPECT_FALSE(iconNamed("ok"));
}

}  // namespace
}  // namespace kyrvo::testing
