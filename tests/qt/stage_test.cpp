// The stage: the game's windows inside one window that stands for the 1024 x 768 screen they
// were placed on; modal windows and boxes over the whole of it; F11 for full screen, kept for
// the next start; and without a stage, the separate windows of old.

#include "platform/qt/stage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "core/game.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "probe_scene.h"
#include "shell/scene_directory.h"

namespace kyrvo::qttest {
namespace {

// The top-level windows the player sees.
QWidgetList visibleWindows() {
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) shown << w;
    }
    return shown;
}

// Where a game window stands on the 1024 x 768 screen.
QRect placeOnScreen(const SceneDesign& d) {
    if (d.kind == WindowKind::Tool) return {d.screenLeft, d.screenTop, d.width, d.height};
    return {(1024 - d.width) / 2, (768 - d.height) / 2, d.width, d.height};
}

class StageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        platform.useStage(&stage);
        stage.showAs(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    }
    void TearDown() override {
        for (const auto& form : allForms()) {
            if (Scene* s = sceneByForm(game, form); s && s->isShown()) s->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Scene& show(const char* form) {
        Scene* scene = sceneByForm(game, form);
        EXPECT_NE(scene, nullptr) << form;
        scene->show();
        return *scene;
    }
    // The game window the stage hands a click at this point of the screen to.
    QWidget* windowAt(QPoint onScreen) {
        QWidget* w = stage.screen()->childAt(onScreen);
        while (w && w->parentWidget() != stage.screen()) w = w->parentWidget();
        return w;
    }
    // Runs `look` while a modal window is up, then closes it.
    void whileModal(const char* form, const std::function<void(Scene&)>& look) {
        Scene& scene = *sceneByForm(game, form);
        QTimer::singleShot(50, [&] {
            look(scene);
            scene.close();
        });
        scene.showModal();
    }

    QTemporaryDir settingsDir;
    QString settingsFile = settingsDir.filePath(QStringLiteral("kyrvo.conf"));
    qt::Stage stage{settingsFile};
    qt::QtPlatform platform;
    Game game{platform, sceneByForm};
};

TEST_F(StageTest, IsOneWindowHoldingTheMenuCentredOnTheGamesScreen) {
    Scene& menu = show("Form1");
    qt::SceneWidget* w = qt::QtPlatform::widgetOf(menu);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(stage.windowTitle(), QStringLiteral("Kyrvo"));
    EXPECT_EQ(visibleWindows(), QWidgetList{&stage});
    EXPECT_EQ(w->parentWidget(), stage.screen());
    EXPECT_EQ(stage.screen()->size(), QSize(1024, 768));
    EXPECT_EQ(w->geometry(), placeOnScreen(menu.design()));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(windowAt(w->geometry().center()), w);
    // A window the game closes is gone from the stage.
    menu.close();
    EXPECT_EQ(windowAt(placeOnScreen(menu.design()).center()), nullptr);
}

TEST_F(StageTest, ANewGameShowsTheLocationAndTheInventoryInPlaceWithTheCardOverBoth) {
    Scene& menu = show("Form1");
    menu.close();
    Scene& house = show("Form3");
    Scene& inventory = show("Form4");
    std::vector<QWidget*> windows;
    QPoint houseOnly;
    QWidget* clickedUnderTheCard = nullptr;
    whileModal("Form9", [&](Scene& card) {
        for (QObject* o : stage.screen()->children()) {
            auto* sw = qobject_cast<qt::SceneWidget*>(o);
            if (sw && sw->isVisible()) windows.push_back(sw);
        }
        // A corner of the house that the card does not cover: the card's wait holds it.
        const QRect cardRect = placeOnScreen(card.design());
        houseOnly = placeOnScreen(house.design()).bottomRight() - QPoint(3, 3);
        EXPECT_FALSE(cardRect.contains(houseOnly));
        clickedUnderTheCard = windowAt(houseOnly);
        EXPECT_EQ(windowAt(cardRect.center()), qt::QtPlatform::widgetOf(card));
    });
    qt::SceneWidget* houseWindow = qt::QtPlatform::widgetOf(house);
    qt::SceneWidget* inventoryWindow = qt::QtPlatform::widgetOf(inventory);
    ASSERT_NE(houseWindow, nullptr);
    ASSERT_NE(inventoryWindow, nullptr);
    EXPECT_EQ(houseWindow->geometry(), placeOnScreen(house.design()));
    EXPECT_EQ(inventoryWindow->geometry(),
              QRect(100, 52, inventory.design().width, inventory.design().height));
    // Only what the game keeps open: the menu it closed shows nowhere.
    EXPECT_EQ(windows.size(), 3u);
    EXPECT_EQ(std::count(windows.begin(), windows.end(), houseWindow), 1);
    EXPECT_EQ(std::count(windows.begin(), windows.end(), inventoryWindow), 1);
    EXPECT_EQ(visibleWindows(), QWidgetList{&stage});
    EXPECT_NE(clickedUnderTheCard, nullptr);
    EXPECT_NE(clickedUnderTheCard, houseWindow);
    // Once the card is gone, the house takes its clicks and the keyboard again.
    EXPECT_EQ(windowAt(houseOnly), houseWindow);
    EXPECT_TRUE(houseWindow->hasFocus() || houseWindow->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(StageTest, ABoxStandsCentredOverItsWindowOrOverTheScreen) {
    // Where the box over `parent` stands, or the box the game asks for when there is none.
    const auto boxCentre = [&](QWidget* parent) {
        QPoint centre;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll.stop();
            centre = box->geometry().center();
            box->accept();
        });
        poll.start(10);
        const MessageBox box{"Světlo, vole", "Co to je?", Buttons::Ok, Icon::None, Answer::Ok};
        if (parent) {
            qt::showMessageBox(box, parent);
        } else {
            platform.messageBox(box);
        }
        return centre;
    };
    const auto globalCentre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    Scene& map = show("Form5");
    Scene& inventory = show("Form4");
    QWidget* inventoryWindow = qt::QtPlatform::widgetOf(inventory);
    EXPECT_LE((boxCentre(inventoryWindow) - globalCentre(inventoryWindow)).manhattanLength(), 2);
    EXPECT_LE((boxCentre(nullptr) - globalCentre(qt::QtPlatform::widgetOf(map))).manhattanLength(),
              2);
    // While only the inventory is up (a location still loading), the box takes the middle.
    map.close();
    EXPECT_LE((boxCentre(nullptr) - globalCentre(stage.screen())).manhattanLength(), 2);
}

TEST_F(StageTest, F11SwitchesToFullScreenForTheStageAloneAndIsKeptForTheNextStart) {
    Scene& probe = game.scene<Probe>();
    probe.show();
    qt::SceneWidget* w = qt::QtPlatform::widgetOf(probe);
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    w->setFocus();
    int keysSeen = 0;
    struct Counter : QObject {
        int* seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F11) {
                ++*seen;
            }
            return false;
        }
    } counter;
    counter.seen = &keysSeen;
    w->installEventFilter(&counter);

    EXPECT_FALSE(qt::Stage::fullScreenChosen(settingsFile));
    QTest::keyClick(w, Qt::Key_F11);
    EXPECT_TRUE(stage.isFullScreen());
    EXPECT_TRUE(qt::Stage::fullScreenChosen(settingsFile));
    QTest::keyClick(w, Qt::Key_F11);
    EXPECT_FALSE(stage.isFullScreen());
    EXPECT_FALSE(qt::Stage::fullScreenChosen(settingsFile));
    EXPECT_EQ(keysSeen, 0);  // never a key of the game
    EXPECT_TRUE(static_cast<Probe&>(probe).events.empty());
}

TEST_F(StageTest, TabGoesRoundTheLocationAndTheInventoryAsOneRing) {
    Scene& house = show("Form3");
    Scene& inventory = show("Form4");
    QWidget* houseWindow = qt::QtPlatform::widgetOf(house);
    QWidget* inventoryWindow = qt::QtPlatform::widgetOf(inventory);
    stage.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    // The inventory shown beside the house leaves the keyboard with the house.
    EXPECT_EQ(QApplication::focusWidget(), houseWindow);
    // Where the keyboard stands: a button of a window, or a window and its hotspot.
    const auto standing = [&] {
        QWidget* now = QApplication::focusWidget();
        if (now == houseWindow) return "Form3 " + house.guide().focus;
        if (now && inventoryWindow->isAncestorOf(now)) {
            return "Form4 " + now->objectName().toStdString();
        }
        return std::string("elsewhere");
    };
    std::vector<std::string> ring;
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ring.push_back(standing());
    }
    const std::vector<std::string> expected{"Form3 Image7",   "Form3 Image4",   "Form3 Image6",
                                            "Form3 Image8",   "Form3 Image5",   "Form3 Image1",
                                            "Form4 Command2", "Form4 Command1", "Form3 Image7"};
    EXPECT_EQ(ring, expected);
    // Back over the edge the other way, and Return on the inventory's button is its click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(standing(), "Form4 Command1");
    EXPECT_TRUE(house.guide().focus.empty());
}

TEST_F(StageTest, FullScreenAndBackGivesTheStageTheSizeItHad) {
    // A screen smaller than the stage's smallest size cannot hold it in full screen: the stage
    // grows back to that size and leaves full screen. Qt's offscreen screen is 800 x 800 unless
    // the run gives it another (ctest's stage_full_screen_and_back does).
    const QSize desktop = stage.windowHandle()->screen()->geometry().size();
    if (desktop.width() < stage.minimumWidth() || desktop.height() < stage.minimumHeight()) {
        GTEST_SKIP() << "the screen is smaller than the stage";
    }
    stage.resize(1100, 830);
    ASSERT_TRUE(pumpUntil([&] { return stage.size() == QSize(1100, 830); }, 1000));
    // Settled at the scale that fits it.
    QTest::qWait(qt::Stage::kFitDelayMs * 2);
    const QRect before = stage.geometry();
    const double scaleBefore = stage.scale();
    stage.toggleFullScreen();
    ASSERT_TRUE(pumpUntil([&] { return stage.isFullScreen(); }, 1000));
    QTest::qWait(qt::Stage::kFitDelayMs * 2);
    stage.toggleFullScreen();
    ASSERT_TRUE(pumpUntil([&] { return !stage.isFullScreen(); }, 1000));
    QTest::qWait(qt::Stage::kFitDelayMs * 2);
    EXPECT_EQ(stage.scale(), scaleBefore);
    EXPECT_EQ(stage.geometry().size(), before.size());
}

TEST_F(StageTest, ClosingTheStageEndsTheGameInsteadOfHidingIt) {
    QSignalSpy ended(&stage, &qt::Stage::closeRequested);
    EXPECT_FALSE(stage.close());
    EXPECT_TRUE(stage.isVisible());
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(StageTest, AResizedStageKeepsTheScreenInTheMiddle) {
    stage.resize(1300, 900);
    pumpUntil([&] { return stage.size() == QSize(1300, 900); }, 1000);
    EXPECT_EQ(stage.screenRect(), QRect(138, 66, 1024, 768));
}

TEST_F(StageTest, AStageMadeLargerZoomsItsScreenOnceToFitAndBackWhenMadeSmaller) {
    Scene& house = show("Form3");
    QWidget* w = qt::QtPlatform::widgetOf(house);
    const QRect housePlace = placeOnScreen(house.design());
    // The size an item button's picture is held at, in device pixels.
    Scene& probe = game.scene<Probe>();
    probe.show();
    auto* item = qt::QtPlatform::widgetOf(probe)->findChild<QToolButton*>(QStringLiteral("Check1"));
    ASSERT_NE(item, nullptr);
    const auto itemPicture = [item] { return item->icon().availableSizes().value(0); };
    const QSize itemAtOne = itemPicture();
    ASSERT_TRUE(itemAtOne.isValid());
    // A widget with a native window of its own, as a video draws into.
    QWidget native(w);
    native.setGeometry(40, 30, 200, 150);
    native.winId();
    native.show();
    int zooms = 0;
    struct Counter : QObject {
        int* seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::ScreenChangeInternal) ++*seen;
            return false;
        }
    } counter;
    counter.seen = &zooms;
    stage.screen()->installEventFilter(&counter);

    // Dragged larger step by step: one zoom once it comes to rest, to the largest fitting scale.
    for (const QSize size : {QSize(1300, 900), QSize(1700, 1300), QSize(2080, 1560)}) {
        stage.resize(size);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(pumpUntil([&] { return stage.scale() == 2.0; }, 3000));
    pumpUntil([] { return false; }, 3 * qt::Stage::kFitDelayMs);
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(stage.devicePixelRatioF(), 2.0);
    EXPECT_EQ(itemPicture(), itemAtOne * 2);
    EXPECT_EQ(qt::cursorFor(CursorKind::Look).pixmap().devicePixelRatio(), 2.0);
    // Its native window keeps the widget's place and size at the new scale.
    ASSERT_NE(native.windowHandle(), nullptr);
    EXPECT_EQ(native.windowHandle()->geometry(), native.geometry());
    EXPECT_EQ(native.windowHandle()->devicePixelRatio(), 2.0);
    native.hide();
    probe.close();
    // The same layout, every place in it twice the pixels: the house still centred on the
    // screen, the screen in the middle of the stage.
    EXPECT_EQ(stage.size(), QSize(1040, 780));
    EXPECT_EQ(w->geometry(), housePlace);
    EXPECT_LE((stage.screenRect().center() - stage.rect().center()).manhattanLength(), 2);
    // Drawn afresh at twice the pixels, not stretched: the stage shows the house exactly as
    // the house draws itself at the new scale.
    const QImage houseAlone = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(houseAlone.size(), housePlace.size() * 2);
    const QImage whole = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(whole.size(), QSize(2080, 1560));
    const QPoint houseOnStage = w->mapTo(&stage, QPoint(0, 0)) * 2;
    EXPECT_TRUE(whole.copy(QRect(houseOnStage, houseAlone.size())) == houseAlone);

    // Made smaller again: back to the scale it fits.
    stage.resize(520, 390);
    ASSERT_TRUE(pumpUntil([&] { return stage.scale() == 1.0; }, 3000));
    EXPECT_EQ(stage.devicePixelRatioF(), 1.0);
    EXPECT_EQ(stage.size(), QSize(1040, 780));
    EXPECT_EQ(w->geometry(), housePlace);
    EXPECT_EQ(w->grab().size(), housePlace.size());
    EXPECT_EQ(qt::cursorFor(CursorKind::Look).pixmap().devicePixelRatio(), 1.0);
}

TEST_F(StageTest, AVideoDrawnIntoItsOwnWindowHoldsTheZoomUntilItIsGone) {
    Scene& house = show("Form3");
    // What a video sink draws into at its device pixels.
    QWidget video(qt::QtPlatform::widgetOf(house));
    video.setAttribute(Qt::WA_PaintOnScreen);
    video.setGeometry(10, 10, 160, 120);
    video.show();
    stage.resize(2080, 1560);
    pumpUntil([] { return false; }, 3 * qt::Stage::kFitDelayMs);
    EXPECT_EQ(stage.scale(), 1.0);
    EXPECT_EQ(stage.devicePixelRatioF(), 1.0);
    video.hide();
    EXPECT_TRUE(pumpUntil([&] { return stage.scale() == 2.0; }, 3000));
}

TEST(ClassicWindows, WithoutAStageEachWindowIsOneOfTheDesktop) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    Scene* menu = sceneByForm(game, "Form1");
    Scene* inventory = sceneByForm(game, "Form4");
    menu->show();
    inventory->show();
    QWidget* menuWindow = qt::QtPlatform::widgetOf(*menu)->window();
    QWidget* inventoryWindow = qt::QtPlatform::widgetOf(*inventory)->window();
    const QWidgetList windows = visibleWindows();
    EXPECT_EQ(windows.size(), 2);
    EXPECT_TRUE(windows.contains(menuWindow));
    EXPECT_TRUE(windows.contains(inventoryWindow));
    menu->close();
    inventory->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kyrvo::qttest
