// The size the game picks for its windows on a screen, and the text Qt reads it from.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "platform/qt/window_scale.h"

namespace kyrvo::qt {
namespace {

TEST(DefaultScale, GrowsWithTheScreenAndItsDensityWithoutLeavingIt) {
    struct Case {
        const char* screen;
        ScreenInfo info;
        double scale;
    };
    // Available areas leave room for a panel; densities are Qt's pixels per physical inch.
    const Case cases[] = {
        {"the 1024x768 desktop the windows were made for", {1024, 768, 96}, 1.0},
        {"a small laptop, 1366x768", {1366, 728, 112}, 1.0},
        {"a netbook smaller than the layout", {1024, 560, 135}, 1.0},
        {"a 24-inch full HD monitor", {1920, 1040, 92}, 1.0},
        {"a 14-inch full HD laptop", {1920, 1040, 157}, 1.25},
        {"a 27-inch 1440p monitor", {2560, 1400, 109}, 1.25},
        {"a 27-inch 4K monitor", {3840, 2120, 163}, 2.0},
        {"a 15-inch 4K laptop, capped by its size", {3840, 2120, 282}, 2.75},
        {"a 4K monitor the desktop already scales by 2", {1920, 1040, 82}, 1.0},
        {"a screen that reports no physical size", {3840, 2120, 0}, 2.0},
        {"a projector that claims a tiny size", {1920, 1040, 4000}, 1.0},
        {"an 8K monitor", {7680, 4280, 280}, 4.0},
        {"no screen at all", {0, 0, 0}, 1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(defaultScale(c.info), c.scale) << c.screen;
}

TEST(DefaultScale, KeepsTheWholeLayoutOnTheScreen) {
    // The windows were laid out on a 1024x768 desktop: the inventory at (100, 52) just above a
    // centred location. Scaled, that desktop must still fit, or the two windows overlap.
    for (int height = 600; height <= 4400; height += 40) {
        for (const int width : {height * 4 / 3, height * 16 / 9, height * 32 / 9}) {
            for (const double dpi : {0.0, 96.0, 150.0, 220.0, 300.0, 590.0}) {
                const double s = defaultScale({width, height, dpi});
                if (s == 1.0) continue;
                EXPECT_LE(1024 * s, width) << width << "x" << height << " at " << dpi;
                EXPECT_LE(768 * s, height) << width << "x" << height << " at " << dpi;
            }
        }
    }
}

TEST(StageScale, FitsTheStageWithItsTitleBarWhereWindowsMayGoInWholePixels) {
    struct Case {
        int width, height;
        double scale;
    };
    // Available areas: the screen without the desktop's panels.
    const Case cases[] = {
        {1280, 1024, 1.25},   {1920, 1040, 1.25}, {2560, 1400, 1.75},
        {3840, 2120, 2.6875}, {1366, 728, 1.0},   {800, 560, 1.0},
        {1024, 768, 1.0},     {0, 0, 1.0},        {7680, 4280, 4.0},
    };
    for (const Case& c : cases) {
        const double s = stageScale({c.width, c.height, 96});
        EXPECT_DOUBLE_EQ(s, c.scale) << c.width << "x" << c.height;
        // Smaller screens still get scale 1: the game cannot be drawn smaller.
        if (c.width == 0 || s == 4.0 || s == 1.0) continue;
        EXPECT_LE(1024 * s, c.width) << c.width << "x" << c.height;
        EXPECT_LE(768 * s + 40, c.height) << c.width << "x" << c.height;
        // The layout's edges land on whole pixels.
        EXPECT_DOUBLE_EQ(768 * s, std::floor(768 * s)) << c.width << "x" << c.height;
    }
}

// What QT_SCALE_FACTOR says now, or "(unset)".
std::string scaleVariable() {
    const char* value = getenv("QT_SCALE_FACTOR");
    return value ? value : "(unset)";
}

TEST(WindowScale, ComesOnTopOfThePlayersOwnFactorAndIsTakenBackForOtherPrograms) {
    setenv("QT_SCALE_FACTOR", "2", 1);
    chooseWindowScale(1.5);
    EXPECT_EQ(scaleVariable(), "3");
    restoreScaleEnvironment();
    EXPECT_EQ(scaleVariable(), "2");

    unsetenv("QT_SCALE_FACTOR");
    chooseWindowScale(1.25);
    EXPECT_EQ(scaleVariable(), "1.25");
    restoreScaleEnvironment();
    EXPECT_EQ(scaleVariable(), "(unset)");

    // A value Qt could not read counts as no factor of the player's, and is still given back.
    setenv("QT_SCALE_FACTOR", "big", 1);
    chooseWindowScale(2);
    EXPECT_EQ(scaleVariable(), "2");
    restoreScaleEnvironment();
    EXPECT_EQ(scaleVariable(), "big");
    unsetenv("QT_SCALE_FACTOR");
}

TEST(ScaleText, IsTheShortestFormWithADecimalPoint) {
    EXPECT_EQ(scaleText(1.0), "1");
    EXPECT_EQ(scaleText(1.5), "1.5");
    EXPECT_EQ(scaleText(2.25), "2.25");
    EXPECT_EQ(scaleText(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
}  // namespace kyrvo::qt
