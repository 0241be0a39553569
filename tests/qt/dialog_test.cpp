// The boxes as the player meets them: Czech buttons, the given default, the icon, the game's
// line breaks, the application title, and the answer that comes back.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/game.h"
#include "inventory/inventory.h"
#include "menu/main_menu.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "shell/scene_directory.h"
#include "town/map.h"

namespace kyrvo::qttest {
namespace {

// Acts on the next modal dialog once it is on screen.
template <class Dialog>
void whenShown(std::function<void(Dialog*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

QAbstractButton* buttonWithText(QWidget* dialog, const QString& text) {
    for (auto* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->text() == text && b->isVisible()) return b;
    }
    return nullptr;
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (auto* b : box->buttons()) texts << b->text();
    texts.sort();
    return texts;
}

TEST(MessageBox, AsksYesOrNoInCzechWithTheGivenDefaultAndIcon) {
    qt::QtPlatform platform;
    struct Seen {
        QString title, text;
        QStringList buttons;
        QString defaultButton;
        QMessageBox::Icon icon{};
    } seen;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        seen = {box->windowTitle(), box->text(), buttonTexts(box),
                box->defaultButton() ? box->defaultButton()->text() : QString(), box->icon()};
        buttonWithText(box, QStringLiteral("Ano"))->click();
    });
    const Answer answer =
        platform.messageBox({"Opravdu to chceš skončit ?\r\nDruhý řádek", "Jo, nebo ne?",
                             Buttons::YesNo, Icon::Exclamation, Answer::No});
    EXPECT_EQ(answer, Answer::Yes);
    EXPECT_EQ(seen.title, QString::fromUtf8("Jo, nebo ne?"));
    EXPECT_EQ(seen.text, QString::fromUtf8("Opravdu to chceš skončit ?\nDruhý řádek"));
    EXPECT_EQ(seen.buttons, (QStringList{"Ano", "Ne"}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Ne"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

TEST(MessageBox, EscapeOnAQuestionMeansNo) {
    qt::QtPlatform platform;
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(platform.messageBox(
                  {"Smazat?", "Potvrzení odstranění", Buttons::YesNo, Icon::None, Answer::Yes}),
              Answer::No);
}

TEST(MessageBox, OkBoxesShowTheirIconAndFallBackToTheGameTitle) {
    struct Case {
        Icon icon;
        QMessageBox::Icon shown;
    };
    for (const Case c :
         {Case{Icon::None, QMessageBox::NoIcon}, Case{Icon::Information, QMessageBox::Information},
          Case{Icon::Critical, QMessageBox::Critical}}) {
        qt::QtPlatform platform;
        QString title;
        QStringList buttons;
        QMessageBox::Icon icon{};
        whenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            buttons = buttonTexts(box);
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(platform.messageBox({"Vypil jsi pivo", "", Buttons::Ok, c.icon, Answer::Ok}),
                  Answer::Ok);
        EXPECT_EQ(title, QStringLiteral("Kyrvo"));
        EXPECT_EQ(buttons, QStringList{"OK"});
        EXPECT_EQ(icon, c.shown);
    }
}

TEST(InputBox, ReturnsTheTypedTextOrNothingWhenCancelled) {
    qt::QtPlatform platform;
    QString title, label;
    QStringList buttons;
    whenShown<QInputDialog>([&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        label = dialog->labelText();
        for (auto* b : dialog->findChildren<QPushButton*>()) buttons << b->text();
        buttons.sort();
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("555 123"));
        buttonWithText(dialog, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(platform.inputBox("Zadej číslo", "Telefon"), "555 123");
    EXPECT_EQ(title, QStringLiteral("Telefon"));
    EXPECT_EQ(label, QString::fromUtf8("Zadej číslo"));
    EXPECT_EQ(buttons, (QStringList{"OK", "Storno"}));

    whenShown<QInputDialog>([](QInputDialog* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("112"));
        buttonWithText(dialog, QStringLiteral("Storno"))->click();
    });
    EXPECT_EQ(platform.inputBox("Zadej číslo", "Telefon"), "");
}

TEST(Focus, TheWindowBehindABoxIsActiveAgainOnceTheBoxCloses) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    MainMenu& menu = game.scene<MainMenu>();
    Map& map = game.scene<Map>();
    menu.show();
    map.show();
    QWidget* mapWindow = qt::QtPlatform::widgetOf(map);
    ASSERT_TRUE(QTest::qWaitForWindowActive(mapWindow));

    // The inventory opens last, beside the map; a box still belongs over the map, where it
    // covers nothing of the inventory, and the map has the keyboard after it.
    Inventory& inventory = game.scene<Inventory>();
    inventory.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qt::QtPlatform::widgetOf(inventory)));
    QWidget* boxParent = nullptr;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        boxParent = box->parentWidget();
        QTest::keyClick(box, Qt::Key_Return);
    });
    platform.messageBox({"Světlo, vole", "Co to je?", Buttons::Ok, Icon::None, Answer::Ok});
    EXPECT_EQ(boxParent, mapWindow);
    EXPECT_TRUE(QTest::qWaitForWindowActive(mapWindow, 1000));

    whenShown<QInputDialog>([](QInputDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    platform.inputBox("Vložte telefonní číslo", "Telefon");
    EXPECT_TRUE(QTest::qWaitForWindowActive(mapWindow, 1000));

    // When the map goes, the menu behind it takes the keyboard after the next box.
    map.close();
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    platform.messageBox(
        {"Tos udělal(a) dobře :-)", "Správná odpověď", Buttons::Ok, Icon::None, Answer::Ok});
    EXPECT_TRUE(QTest::qWaitForWindowActive(qt::QtPlatform::widgetOf(menu), 1000));
    menu.close();
    inventory.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kyrvo::qttest

namespace kyrvo::qttest {
namespace {

// The game may close the window a box stands over while the box is up (the gunman upstairs
// shoots while his box is still being read). The box goes with its window, and the game goes
// on: an OK box answers OK, a question no, the input box nothing.
TEST(Boxes, GoWithTheWindowTheGameClosesUnderThem) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    Map& map = game.scene<Map>();
    const auto closeTheMapUnderTheBox = [&] {
        map.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::QtPlatform::widgetOf(map)));
        whenShown<QDialog>([&](QDialog*) { map.close(); });
    };
    closeTheMapUnderTheBox();
    EXPECT_EQ(
        platform.messageBox({"Světlo, vole", "Co to je?", Buttons::Ok, Icon::None, Answer::Ok}),
        Answer::Ok);
    closeTheMapUnderTheBox();
    EXPECT_EQ(platform.messageBox({"Chcete spustit novou hru?", "Nová hra", Buttons::YesNo,
                                   Icon::None, Answer::Yes}),
              Answer::No);
    closeTheMapUnderTheBox();
    EXPECT_EQ(platform.inputBox("Vložte telefonní číslo", "Telefon"), "");
}

// The same over a window the game shows modally, which in the separate windows stands in a
// window of the desktop the box must not take for its own.
TEST(Boxes, GoWithTheModalWindowTheGameClosesUnderThem) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    Map& map = game.scene<Map>();
    std::string typed = "not asked";
    bool goneAtOnce = false;
    QTimer::singleShot(0, [&] {
        whenShown<QInputDialog>([&](QInputDialog* box) {
            const QPointer<QInputDialog> shown(box);
            map.close();
            goneAtOnce = !shown || !shown->isVisible();
        });
        typed = platform.inputBox("Vložte telefonní číslo", "Telefon");
    });
    map.showModal();
    EXPECT_TRUE(goneAtOnce);
    EXPECT_EQ(typed, "");
}

// ...at once, even when the game goes straight on to wait for another window (the gunman's
// shot closes his floor and shows the game-over card) before the box's own wait returns.
TEST(Boxes, GoAtOnceWhileTheGameWaitsOnTheNextWindow) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    Map& map = game.scene<Map>();
    map.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt::QtPlatform::widgetOf(map)));
    bool shownDuringTheNextWait = true;
    bool waited = false;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        const QPointer<QMessageBox> shown(box);
        map.close();
        QEventLoop next;
        QTimer::singleShot(100, &next, [&] {
            shownDuringTheNextWait = shown && shown->isVisible();
            waited = true;
            next.quit();
        });
        next.exec();
    });
    EXPECT_EQ(platform.messageBox(
                  {"Hej ty, co tady chceš?", "Ekšn", Buttons::Ok, Icon::None, Answer::Ok}),
              Answer::Ok);
    EXPECT_TRUE(waited);
    EXPECT_FALSE(shownDuringTheNextWait);
}

}  // namespace
}  // namespace kyrvo::qttest
