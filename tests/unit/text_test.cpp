/*
 * Checks the number text helpers. Numbers are written in their shortest decimal form with the
 * user's separator (a comma by default), a number is read from the start of a text, exact halves
 * are rounded to the even neighbour, and whole numbers are padded to three digits.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace kyrvo {
namespace {

TEST(NumberText, WritesTheShortestDecimalFormWithTheUsersSeparator) {
    struct Case {
        float value;
        const char* text;
    };
    // Negative zero is written without a sign. 0.4f is written "0,4" rather than its full binary
    // expansion. 1e7f is written out in full, not with an exponent.
    for (const Case& c :
         {Case{300, "300"}, Case{0, "0"}, Case{-0.0f, "0"}, Case{-100, "-100"}, Case{12.5f, "12,5"},
          Case{0.4f, "0,4"}, Case{130, "130"}, Case{1e7f, "10000000"}}) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    }
    EXPECT_EQ(numberText(0.5f, "."), "0.5");
}

TEST(NumericValue, SkipsBlanksAndStopsAtTheFirstCharacterThatCannotContinue) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks between digits are skipped, so "555 753 159" reads as one number. A dangling "12e"
    // stops before the e and gives 12, while "2e3" takes the exponent. A comma is no decimal
    // point, so "1,5" gives 1. An empty text, a letter or a lone "+" gives 0.
    for (const Case& c :
         {Case{"555 753 159", 555753159}, Case{"555753159", 555753159}, Case{"", 0}, Case{"abc", 0},
          Case{"3", 3}, Case{"  42abc", 42}, Case{"-7", -7}, Case{"1.5", 1.5}, Case{".5", 0.5},
          Case{"12e", 12}, Case{"2e3", 2000}, Case{"1,5", 1}, Case{"005", 5}, Case{"+", 0}}) {
        EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

// A second argument rounds to that many decimal places: 0.25 becomes 0.2 and 0.35 becomes 0.4,
// each to its even last digit.
TEST(RoundHalfEven, TakesExactHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(12.5), 12);
    EXPECT_EQ(roundHalfEven(13.5), 14);
    EXPECT_EQ(roundHalfEven(12.6), 13);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.25, 1), 0.2);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.35, 1), 0.4);
    EXPECT_DOUBLE_EQ(roundHalfEven(7.44, 1), 7.4);
}

TEST(ThreeDigits, PadsWholeNumbersToThreeDigits) {
    EXPECT_EQ(threeDigits(5), "005");
    EXPECT_EQ(threeDigits(50), "050");
    EXPECT_EQ(threeDigits(300), "300");
    EXPECT_EQ(threeDigits(0), "000");
    // Numbers of four or more digits are kept whole rather than cut to three.
    EXPECT_EQ(threeDigits(1000), "1000");
}

}  // namespace
}  // namespace kyrvo
