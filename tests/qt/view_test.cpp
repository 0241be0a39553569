// What the player sees and touches: hit tests turned into pointers and tooltips, clicks that
// reach the right control, button states, modal windows, closing from inside a handler, and
// painting that keeps up with a 1 ms timer without repainting a thousand times a second.

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QToolTip>
#include <cstdlib>
#include <vector>

#include "core/game.h"
#include "menu/main_menu.h"
#include "platform/qt/desktop_window.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "probe_window.h"
#include "shell/scene_directory.h"

namespace kyrvo::qttest {
namespace {

class SceneView : public ProbeWindow {
  protected:
    void hover(QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    QString tooltipAt(QPoint pos) {
        // Qt lets a tooltip linger a moment after it is hidden; start from none.
        QToolTip::hideText();
        pumpUntil([] { return !QToolTip::isVisible(); }, 2000);
        QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    // The events a desktop delivers for a double click: the first click, then a press that
    // becomes a double click, then the release.
    void doubleClick(QPoint pos) {
        auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent e(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &e);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    template <class W>
    W* child(const char* name) {
        return widget->findChild<W*>(QString::fromLatin1(name));
    }
};

TEST_F(SceneView, PointerAndTooltipFollowTheTopmostVisibleHotspot) {
    struct Case {
        QPoint at;
        CursorKind cursor;
        const char* tooltip;
    };
    const Case cases[] = {
        {{20, 20}, CursorKind::Look, "Oko"},   // Image1 alone
        {{40, 40}, CursorKind::Look, "Oko"},   // Image1 lies over Image2
        {{60, 60}, CursorKind::Take, "Ruka"},  // Image2 alone
        {{110, 20}, CursorKind::Normal, ""},   // the hidden area shows neither
        {{180, 20}, CursorKind::Normal, ""},   // the background
        {{120, 65}, CursorKind::Normal, ""},   // a label without cursor or tooltip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x() << "," << c.at.y());
        hover(c.at);
        const QCursor cursor = widget->cursor();
        if (c.cursor == CursorKind::Normal) {
            EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
        } else {
            EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
            EXPECT_EQ(cursor.hotSpot(), qt::cursorHotSpot(c.cursor));
            EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        }
        EXPECT_EQ(tooltipAt(c.at), QString::fromUtf8(c.tooltip));
    }

    // Shown again, the area takes the pointer and the tooltip back.
    probe.setVisible("Image3", true);
    hover({110, 20});
    EXPECT_EQ(widget->cursor().hotSpot(), qt::cursorHotSpot(CursorKind::Go));
    EXPECT_EQ(tooltipAt({110, 20}), QString::fromUtf8("Schované"));
}

TEST_F(SceneView, PointerFollowsHotspotsThatChangeUnderARestingMouse) {
    const QPoint at(40, 40);
    QCursor::setPos(widget->mapToGlobal(at));
    QEnterEvent enter(at, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &enter);
    ASSERT_TRUE(widget->underMouse());
    hover(at);
    EXPECT_EQ(widget->cursor().hotSpot(), qt::cursorHotSpot(CursorKind::Look));

    // The upper picture goes (its object was taken): the one below now owns the pointer.
    probe.setVisible("Image1", false);
    pumpFor(50);
    EXPECT_EQ(widget->cursor().hotSpot(), qt::cursorHotSpot(CursorKind::Take));
    probe.setVisible("Image2", false);
    pumpFor(50);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SceneView, ClicksReachTheTopmostVisibleControlOrTheWindow) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, {40, 40});
    QTest::mouseClick(widget, Qt::LeftButton, {}, {60, 60});
    QTest::mouseClick(widget, Qt::LeftButton, {}, {110, 20});  // hidden: the window gets it
    probe.setVisible("Image3", true);
    QTest::mouseClick(widget, Qt::LeftButton, {}, {110, 20});
    doubleClick({120, 65});
    QTest::keyClick(widget, Qt::Key_Escape);
    const std::vector<std::string> expected{"click Image1", "click Image2", "window",
                                            "click Image3", "click Label1", "double Label1",
                                            "escape"};
    EXPECT_EQ(probe.events, expected);
}

TEST_F(SceneView, ButtonsFollowTheirControlsAndKeepTheNormalPointer) {
    auto* button = child<QPushButton>("Command1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8("Tlačítko"));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8("Stiskni"));
    EXPECT_EQ(button->geometry(), QRect(10, 110, 70, 25));
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);

    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(probe.events.empty());

    probe.setEnabled("Command1", true);
    probe.setText("Command1", "Jinak");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), QString::fromUtf8("Jinak"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(probe.events, std::vector<std::string>{"click Command1"});

    probe.setVisible("Command1", false);
    EXPECT_FALSE(button->isVisibleTo(widget));
}

TEST_F(SceneView, ItemButtonsLookPressedExactlyWhileSelected) {
    auto* item = child<QToolButton>("Check1");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->icon().isNull());
    EXPECT_FALSE(item->isChecked());
    const QImage released = item->grab().toImage();

    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(probe.value("Check1"), 1);
    EXPECT_TRUE(item->isChecked());
    EXPECT_NE(item->grab().toImage(), released);  // the player sees which items are in hand

    // A scene clears the selection when the item is used up.
    probe.setValue("Check1", 0);
    EXPECT_FALSE(item->isChecked());
    QTest::mouseClick(item, Qt::LeftButton);
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(probe.value("Check1"), 0);
    EXPECT_FALSE(item->isChecked());
}

TEST_F(SceneView, PaintsAtMostOncePerFrameUnderAOneMillisecondTimer) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    widget->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    probe.setEnabled("Timer1", true);
    pumpFor(400);
    probe.setEnabled("Timer1", false);
    const qint64 elapsed = clock.elapsed();
    widget->removeEventFilter(&counter);

    // The picture moved on every tick, but the screen only follows once per frame (~16 ms).
    // A busy machine delivers fewer ticks; what must hold is that paints never outrun frames.
    EXPECT_GT(counter.paints, 0);
    EXPECT_GT(probe.ticks, counter.paints);
    EXPECT_LE(counter.paints, elapsed / 16 + 5);
}

TEST_F(SceneView, MissingPicturesAreDrawnAsFramesAndLinesAsLines) {
    widget->flushFrame();
    const QImage image = widget->grab().toImage();
    // Image1's picture does not exist: a neutral frame marks its place, its inside stays the
    // background.
    EXPECT_EQ(image.pixelColor(10, 25), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(20, 20, 40));
    // Image1 comes first in the design, so its frame lies over Image2's picture.
    EXPECT_EQ(image.pixelColor(49, 40), QColor(128, 128, 128));
    EXPECT_NE(image.pixelColor(60, 60), QColor(20, 20, 40));
    // Line1 runs across the window at y = 90.
    EXPECT_EQ(image.pixelColor(150, 90), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(150, 95), QColor(20, 20, 40));
}

// In separate windows a closed window goes a moment later, under the one that opens in its
// place; it must go even while a modal wait (a story video) keeps its deletion back.
TEST_F(SceneView, AClosedWindowLeavesTheScreenWhileAModalWaitKeepsItsDeletionBack) {
    QEventLoop wait;
    QTimer::singleShot(0, &wait, [&] {
        probe.close();
        QTimer::singleShot(200, &wait, &QEventLoop::quit);
        wait.exec();  // nested, as a modal window's wait is
    });
    QTimer::singleShot(100, &wait, [&] {
        ASSERT_FALSE(widget.isNull()) << "deleted inside the wait";
        EXPECT_FALSE(widget->isVisible()) << "still on screen during the wait";
    });
    pumpFor(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

// Until then, a repaint of the closed window must not blank it: the picture of the new
// window is not there yet, and a black window between the two would flash.
TEST_F(SceneView, AClosedWindowKeepsItsLastPictureUntilItLeavesTheScreen) {
    widget->flushFrame();
    const QColor back(20, 20, 40);
    // The widget fills its window of the desktop.
    const auto onScreen = [&] {
        return widget->screen()->grabWindow(widget->window()->winId()).toImage().pixelColor(20, 20);
    };
    ASSERT_EQ(onScreen(), back);

    probe.close();
    ASSERT_TRUE(widget->isVisible()) << "hidden at once: nothing to repaint";
    widget->repaint();
    EXPECT_EQ(onScreen(), back) << "blanked while still on screen";
}

// A window's background is laid on the window's colour once, so that each paint copies it
// instead of blending it: it must look exactly as the picture painted over that colour.
TEST(Pictures, APictureLaidOnAColourIsOpaqueAndLooksAsThePictureOverThatColour) {
    const QSize size(33, 33);
    const QColor under(20, 20, 40);
    const QPixmap plain = qt::picture("cursors/go", size);
    const QPixmap laid = qt::pictureOn(under, "cursors/go", size);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(laid.isNull());
    EXPECT_FALSE(laid.hasAlphaChannel());

    QImage expected(size, QImage::Format_RGB32);
    expected.fill(under);
    QPainter(&expected).drawPixmap(0, 0, plain);
    const QImage got = laid.toImage();
    const QImage alone = plain.toImage();
    int seeThrough = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor e = expected.pixelColor(x, y), g = got.pixelColor(x, y);
            // Blended in one pass or in two, a channel may round one step apart.
            ASSERT_LE(std::abs(e.red() - g.red()) + std::abs(e.green() - g.green()) +
                          std::abs(e.blue() - g.blue()),
                      3)
                << x << "," << y;
            if (qAlpha(alone.pixel(x, y)) == 0) ++seeThrough;
        }
    }
    EXPECT_GT(seeThrough, 0) << "the picture has no place where the colour shows through";
    EXPECT_NE(qt::pictureOn(Qt::white, "cursors/go", size).toImage(), got);
}

// A closed window waits for its deletion, under a story video's wait until the video has ended:
// its pictures must not wait with it.
TEST_F(SceneView, AClosedWindowLetsGoOfItsPicturesBeforeItIsDeleted) {
    widget->flushFrame();
    const QSize shown = qt::SceneWidget::pixelRect(probe.find("Image2")->rect).size();
    const QPixmap seen = qt::picture("form1/background", shown, widget->devicePixelRatioF());
    ASSERT_FALSE(seen.isNull());
    qt::letKeptPicturesGo();
    EXPECT_FALSE(seen.isDetached()) << "the open window holds the picture it shows";

    probe.close();
    ASSERT_FALSE(widget.isNull()) << "deleted at once: the test shows nothing";
    EXPECT_TRUE(seen.isDetached()) << "the closed window still holds its picture";

    // Opened again, the window renders the picture anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NO_FATAL_FAILURE(showProbe());
    widget->flushFrame();
    const QImage image = widget->grab().toImage();
    EXPECT_EQ(image.pixelColor(60, 60), seen.toImage().pixelColor(30, 30));
}

TEST(ModalScene, WaitsUntilClosedFromItsOwnButtonWhileTimersTick) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    Probe& probe = game.scene<Probe>();
    probe.ensureLoaded();
    probe.setEnabled("Command1", true);
    probe.setEnabled("Timer1", true);
    probe.closeOnButton = true;
    probe.touchAfterClose = true;

    QPointer<qt::SceneWidget> first = qt::QtPlatform::widgetOf(probe);
    bool wasModal = false;
    int ticksBeforeClick = 0;
    QTimer::singleShot(150, [&] {
        wasModal = QApplication::activeModalWidget() == first->window() &&
                   first->window()->windowModality() == Qt::ApplicationModal;
        ticksBeforeClick = probe.ticks;
        QTest::mouseClick(first->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    probe.showModal();

    EXPECT_TRUE(wasModal);
    EXPECT_GT(ticksBeforeClick, 10);
    EXPECT_FALSE(probe.isShown());
    // The handler carried on after closing: touching a control loaded the scene again, hidden,
    // in a window of its own.
    EXPECT_TRUE(probe.isLoaded());
    EXPECT_EQ(probe.text("Label1"), "Znovu");
    qt::SceneWidget* second = qt::QtPlatform::widgetOf(probe);
    EXPECT_NE(second, first.data());
    EXPECT_FALSE(second->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // The closed window's timer is gone with it: only the new window ticks.
    probe.setEnabled("Timer1", false);
    const int ticks = probe.ticks;
    pumpFor(50);
    EXPECT_EQ(probe.ticks, ticks);
    probe.close();
}

TEST(MainMenuView, OpensWithTheGamesButtonsAndStatesAndATickingClock) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    auto& menu = game.scene<MainMenu>();
    menu.show();
    qt::SceneWidget* widget = qt::QtPlatform::widgetOf(menu);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->size(), QSize(362, 412));
    EXPECT_EQ(widget->window()->size(), QSize(362, 412));
    EXPECT_EQ(widget->window()->windowTitle(), QStringLiteral("Kyrvo"));
    EXPECT_TRUE(widget->window()->windowFlags() & Qt::FramelessWindowHint);

    auto button = [&](const char* name) {
        return widget->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    ASSERT_NE(button("Command1"), nullptr);
    EXPECT_EQ(button("Command1")->text(), QString::fromUtf8("Nová hra"));
    EXPECT_TRUE(button("Command1")->isEnabled());
    EXPECT_FALSE(button("Command19")->isEnabled());  // no game in progress yet
    EXPECT_FALSE(button("Command10")->isEnabled());

    const std::string before = menu.text("Label1");
    const int titleLeft = menu.left("Label3");
    pumpFor(350);
    EXPECT_NE(menu.left("Label3"), titleLeft);  // the title drifts with every tick
    EXPECT_EQ(menu.text("Label1").rfind("Teď je : ", 0), 0u) << before;
    menu.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Records the regions a widget is asked to paint.
class PaintLog : public QObject {
  public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

TEST(MainMenuView, TheIdleMenuRepaintsOnlyItsClockAndItsTitle) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    auto& menu = game.scene<MainMenu>();
    menu.show();
    qt::SceneWidget* widget = qt::QtPlatform::widgetOf(menu);
    ASSERT_NE(widget, nullptr);
    pumpFor(300);  // the first whole picture
    PaintLog log;
    widget->installEventFilter(&log);
    pumpFor(1000);
    widget->removeEventFilter(&log);
    ASSERT_FALSE(log.regions.empty()) << "the clock and the title stood still";
    // The clock's line and the title's old and new place: each a small part of the window.
    const double window = widget->width() * widget->height();
    for (const QRegion& region : log.regions) {
        double area = 0;
        for (const QRect& r : region) area += double(r.width()) * r.height();
        EXPECT_LT(area, window / 4) << "a repaint of " << region.boundingRect().width() << "x"
                                    << region.boundingRect().height();
    }
    menu.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In separate windows a place that opens where another closed takes over its window of the
// desktop, which stays on screen and only changes its picture.
TEST(DesktopWindows, ASceneShownWhereAnotherClosedTakesItsWindowAndAWindowNobodyTakesGoes) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    Scene* menu = sceneByForm(game, "Form1");
    Scene* map = sceneByForm(game, "Form5");
    menu->show();
    QPointer<qt::SceneWidget> before = qt::QtPlatform::widgetOf(*menu);
    QPointer<QWidget> window = before->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    menu->close();  // as a handler going to another place does
    map->show();
    qt::SceneWidget* after = qt::QtPlatform::widgetOf(*map);
    EXPECT_EQ(after->window(), window.data());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(after->isVisible());
    EXPECT_FALSE(before->isVisible());
    EXPECT_EQ(window->windowRole(), QStringLiteral("Form5"));
    EXPECT_EQ(window->size(), after->size());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 2);
    pumpFor(20);
    EXPECT_TRUE(window->isVisible()) << "left the screen under the scene it shows";

    // Closed with no scene to take it, the window leaves the screen at the event loop's next
    // turn and goes with the widget it held.
    map->close();
    pumpFor(20);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(window.isNull());
}

// Only a window of the same kind and modality is taken over: a modal window is shown anew to
// become modal, and the inventory has a caption bar the places do not have.
TEST(DesktopWindows, OnlyAWindowOfTheSameKindAndModalityIsTakenOver) {
    qt::SpareWindows spares;
    QPointer<qt::DesktopWindow> left = spares.take(WindowKind::Borderless, Qt::NonModal);
    left->show();
    spares.leave(left, nullptr);
    std::vector<qt::DesktopWindow*> made;
    for (const auto& [kind, modality] : {std::pair{WindowKind::Borderless, Qt::ApplicationModal},
                                         std::pair{WindowKind::Tool, Qt::NonModal}}) {
        made.push_back(spares.take(kind, modality));
        EXPECT_NE(made.back(), left.data());
    }
    EXPECT_EQ(spares.take(WindowKind::Borderless, Qt::NonModal), left.data());
    // Taken, it no longer leaves.
    pumpFor(20);
    EXPECT_TRUE(left->isVisible());
    delete left.data();
    for (qt::DesktopWindow* w : made) delete w;
}

TEST(WindowKinds, BorderlessWindowsAreCentredAndTheInventoryIsAToolWindowAtItsPlace) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    for (const char* form : {"Form1", "Form4"}) {
        SCOPED_TRACE(form);
        Scene* scene = sceneByForm(game, form);
        ASSERT_NE(scene, nullptr);
        scene->show();
        qt::SceneWidget* widget = qt::QtPlatform::widgetOf(*scene);
        ASSERT_NE(widget, nullptr);
        const SceneDesign& d = scene->design();
        // The scene's widget fills its window of the desktop.
        const QWidget* window = widget->window();
        EXPECT_EQ(widget->geometry(), window->rect());
        EXPECT_EQ(window->windowTitle().toStdString(), d.caption);
        EXPECT_EQ(window->windowRole().toStdString(), d.form);
        EXPECT_EQ(window->size(), QSize(d.width, d.height));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
        if (d.kind == WindowKind::Tool) {
            EXPECT_EQ(window->windowType(), Qt::Tool);
            EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
            EXPECT_EQ(window->pos(), QPoint(d.screenLeft, d.screenTop));
        } else {
            EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 2);
        }
        scene->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kyrvo::qttest
