// The keyboard in the real window: Space paints the outlines and letting go takes them away,
// Tab puts the pointer (and its tooltip) on the next hotspot, Return clicks there, and a
// button that has the keyboard keeps Space and Return while Tab goes on from it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "core/game.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "probe_window.h"

namespace kyrvo::qttest {
namespace {

class KeyboardView : public ProbeWindow {
  protected:
    void SetUp() override {
        ProbeWindow::SetUp();
        if (HasFatalFailure()) return;
        widget->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
        widget->setFocus();
    }
    QColor pixel(QPoint at) { return widget->grab().toImage().pixelColor(at); }
};

TEST_F(KeyboardView, SpacePaintsTheOutlinesUntilItIsLetGo) {
    // The top edge of Image1, whose missing picture is drawn as a grey frame.
    const QPoint edge(40, 10);
    EXPECT_EQ(pixel(edge), QColor(128, 128, 128));
    QTest::keyPress(widget, Qt::Key_Space);
    EXPECT_EQ(pixel(edge), QColor(255, 255, 255));
    QTest::keyRelease(widget, Qt::Key_Space);
    EXPECT_EQ(pixel(edge), QColor(128, 128, 128));
}

TEST_F(KeyboardView, TabPutsThePointerOnTheNextHotspotAndReturnClicksThere) {
    struct Step {
        CursorKind cursor;
        QPoint at;  // where a click lands on it
        const char* tooltip;
    };
    // Image2's middle lies under Image1: the pointer goes to the middle of what is left.
    const Step steps[] = {{CursorKind::Look, {29, 29}, "Oko"},
                          {CursorKind::Take, {49, 59}, "Ruka"}};
    for (const Step& s : steps) {
        QTest::keyClick(widget, Qt::Key_Tab);
        EXPECT_EQ(QCursor::pos(), widget->mapToGlobal(s.at));
        EXPECT_TRUE(pumpUntil(
            [&] { return widget->cursor().hotSpot() == qt::cursorHotSpot(s.cursor); }, 2000));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(s.tooltip));
    }
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClick(widget, Qt::Key_Escape);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"click Image2", "escape"}));
}

TEST_F(KeyboardView, AButtonWithTheKeyboardKeepsSpaceAndReturnAndTabGoesOnRoundTheRing) {
    auto* item = widget->findChild<QToolButton*>(QStringLiteral("Check1"));
    ASSERT_NE(item, nullptr);
    item->setFocus();
    QTest::keyClick(item, Qt::Key_Space);
    QTest::keyClick(item, Qt::Key_Return);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"click Check1", "click Check1"}));
    EXPECT_FALSE(probe.guide().shown);
    // The item is the last stop of the window: Tab goes round to its first hotspot, and the
    // window takes the keyboard so that Return clicks there.
    QTest::keyClick(item, Qt::Key_Tab);
    EXPECT_EQ(probe.guide().focus, "Image1");
    EXPECT_EQ(QApplication::focusWidget(), widget.data());
    QTest::keyClick(widget, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), item);
    EXPECT_TRUE(probe.guide().focus.empty()) << "Return now belongs to the item alone";
}

}  // namespace
}  // namespace kyrvo::qttest
