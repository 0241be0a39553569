// The smallest factor --scale takes draws the main menu with every button on it. The game at
// --scale F runs with Qt's scale factor F, as kyrvo-shot does with QT_SCALE_FACTOR=F: below one
// device pixel per point Qt's widgets lost their buttons and labels and the stage came out black.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "core/design.h"
#include "menu/main_menu.h"
#include "platform/qt/window_scale.h"
#include "support/fresh_folder.h"

namespace kyrvo {
namespace {

// kyrvo-shot's picture of the stage with the main menu in it at Qt's scale factor `scale`.
QImage menuOnStage(double scale, const std::string& png) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QT_SCALE_FACTOR", qt::scaleText(scale).c_str(), 1);
        ::execl(KYRVO_SHOT, "kyrvo-shot", "Form1", png.c_str(), "--stage", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "kyrvo-shot failed";
    return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
}

int coloursIn(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

TEST(SmallestScale, DrawsTheMenuWithEveryButtonOnIt) {
    testing::FreshFolder out;
    const double scale = app::kMinScale;
    const QImage stage = menuOnStage(scale, (out.path() / "menu.png").string());
    ASSERT_EQ(stage.size(), QSize(std::lround(1024 * scale), std::lround(768 * scale)));

    // The menu stands in the middle of the game's 1024 x 768 screen, which fills the stage.
    const SceneDesign& menu = MainMenu::designTable();
    const QPoint menuAt((1024 - menu.width) / 2, (768 - menu.height) / 2);
    int buttons = 0;
    for (const ControlDesign& c : menu.controls) {
        if (c.kind != ControlKind::Button || !c.visible) continue;
        ++buttons;
        const QRect points(menuAt + QPoint(c.rect.left, c.rect.top) / kTwipsPerPixel,
                           QSize(c.rect.width, c.rect.height) / kTwipsPerPixel);
        // Its pixels, a pixel in from each edge so rounding cannot take in the background.
        const QRect pixels = QRect(
            std::lround(points.left() * scale) + 1, std::lround(points.top() * scale) + 1,
            std::lround(points.width() * scale) - 2, std::lround(points.height() * scale) - 2);
        // A drawn button shows its face, its frame and the letters of its caption; a lost one
        // is one flat colour.
        EXPECT_GE(coloursIn(stage, pixels), 3) << c.name << " \"" << c.text << "\"";
    }
    EXPECT_GE(buttons, 10);
}

}  // namespace
}  // namespace kyrvo
