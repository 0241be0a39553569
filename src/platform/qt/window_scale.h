#pragma once
// The size of the game's windows on today's screens. The windows were laid out for a 1024 x 768
// desktop; their pictures are vector art, so they stay crisp at any size. One factor scales
// every window, its text and its place (the inventory's (100, 52) included): Qt's own scale
// factor, set before the application starts, so no paint path or layout has to know about it.

#include <memory>
#include <optional>
#include <string>

class QApplication;

namespace kyrvo::qt {

struct ScreenInfo {
    // The part of the primary screen that windows may use, in Qt's pixels (which already carry
    // the desktop's own scaling).
    int availableWidth = 0;
    int availableHeight = 0;
    // Those pixels per physical inch; 0 when the screen does not say.
    double dotsPerInch = 0;
};

// The scale the game picks for a screen: it grows with the screen, leaving a fifth of what the
// 1024 x 768 layout would fill to the rest of the desktop, and further on a dense screen so the
// windows keep the physical size they had at 96 dots per inch; never so far that the layout
// leaves the screen, never below 1, in steps of a quarter.
double defaultScale(const ScreenInfo& screen);

// The largest scale at which the stage (the 1024 x 768 layout in one window, with the desktop's
// title bar above it) fits where windows may go, in steps of a sixteenth so the layout stays
// whole pixels; from 1 to 4 (below 1 Qt's widgets lose buttons and labels). The same scale
// serves full screen, so F11 never leaves part of the game off the screen either way, except on
// a screen smaller than the game's own 1024 x 768 with its title bar.
double stageScale(const ScreenInfo& screen);

// How the application will show the game, for the scale it starts at.
enum class Shape { Windows, Stage, FullStage };

// The primary screen as the running application sees it.
std::optional<ScreenInfo> primaryScreen();

// Sets the factor of every window of an application created after this call: `scale` on top
// of the desktop's own scaling, a QT_SCALE_FACTOR of the player's included.
void chooseWindowScale(double scale);

// Starts the application at the game's window scale: `scale`, or else defaultScale() of the
// primary screen (stageScale() when the stage starts in full screen). The stage never takes
// more than stageScale(); `*scale` tells what was taken. The application measures the screen
// itself; only when that asks for a scale other than 1 is it started once more with it, as Qt reads
// its factor only when an application starts. A screen up to full HD at a usual density costs one
// start, not two.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv, std::optional<double>* scale,
                                               Shape shape = Shape::Windows);

// Puts back QT_SCALE_FACTOR as the player had it, once the application has read it, so that
// programs the game starts (the browser) are not scaled by the game's choice.
void restoreScaleEnvironment();

// The text Qt reads the factor from: shortest form, a dot for the decimals.
std::string scaleText(double scale);

}  // namespace kyrvo::qt
