// What the windows put over themselves for a player who cannot hear or does not know what to do
// next: the subtitle band and the click prompt. Both must leave the window's clicks alone.

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/game.h"
#include "menu/story_card.h"
#include "platform/qt/click_prompt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "platform/qt/subtitle_band.h"
#include "probe_window.h"
#include "shell/scene_directory.h"

namespace kyrvo::qttest {
namespace {

// Each test starts from ProbeWindow's SetUp, with the probe shown and its window exposed, and ends
// with the probe closed and deferred deletes run.
class Overlays : public ProbeWindow {
  protected:
    // Looked up on the widget at each call instead of being held, so a test always sees whatever
    // band the platform put there for the latest subtitle.
    qt::SubtitleBand* band() const { return qt::SubtitleBand::find(*widget); }
};

TEST_F(Overlays, ASubtitleStandsAtTheBottomAboveTheButtonsAndLetsTheirClicksThrough) {
    // Command1 is disabled in the design table; it is enabled here so the click below reaches
    // onClick and is recorded.
    probe.setEnabled("Command1", true);
    platform.subtitle(probe, "Nazdar! Pojď dál, co to bude?", 5000);
    ASSERT_NE(band(), nullptr);
    EXPECT_EQ(band()->words(), QStringLiteral("Nazdar! Pojď dál, co to bude?"));
    const QRect r = band()->geometry();
    EXPECT_TRUE(widget->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width();
    // The band sits within 20 pixels of the window's bottom edge and, by the next check, is
    // centred horizontally to within one pixel.
    EXPECT_GE(r.bottom(), widget->height() - 20);
    EXPECT_LE(std::abs(r.center().x() - widget->rect().center().x()), 1);
    // The button under the band still takes the click; the band is drawn over it.
    auto* button = widget->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(button, nullptr);
    // Only the overlap tests pass-through: at its centre both widgets lie, and childAt must still
    // answer with the button.
    const QRect both = r.intersected(button->geometry());
    ASSERT_FALSE(both.isEmpty());
    EXPECT_EQ(widget->childAt(both.center()), button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(widget, both.center()));
    EXPECT_EQ(probe.events, std::vector<std::string>{"click Command1"});
    // The band comes after the button among the widget's children, so it is stacked above it, and
    // the button getting the click really means the band lets it through.
    EXPECT_GT(widget->children().indexOf(band()), widget->children().indexOf(button));
    EXPECT_FALSE(widget->grab().isNull());
}

TEST_F(Overlays, ASubtitleGoesWhenItsTimeIsUpOrWhenTheNextLineTakesItDown) {
    // A 30 ms line is short enough to be hidden well within the 2000 ms pump.
    platform.subtitle(probe, "Krátce", 30);
    EXPECT_TRUE(band()->isVisible());
    EXPECT_TRUE(pumpUntil([&] { return !band()->isVisible(); }, 2000));

    // The first line's 60 ms must not hide the second: 150 ms later the band still shows Druhá
    // with its own 5000 ms.
    platform.subtitle(probe, "První", 60);
    platform.subtitle(probe, "Druhá", 5000);
    pumpFor(150);
    EXPECT_EQ(band()->words(), QStringLiteral("Druhá")) << "the new line keeps its own time";
    // An empty line with no time empties the band's words.
    platform.subtitle(probe, "", 0);
    EXPECT_TRUE(band()->words().isEmpty());
}

TEST_F(Overlays, ThePromptComesAfterTheDelayWithoutInputAndAPressStartsTheWaitAnew) {
    // The prompt exists at once but stays hidden until 60 ms pass without input.
    qt::ClickPrompt::set(*widget, true, 60);
    qt::ClickPrompt* prompt = qt::ClickPrompt::find(*widget);
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->isVisible());
    EXPECT_TRUE(pumpUntil([&] { return prompt->isVisible(); }, 2000));
    EXPECT_TRUE(widget->rect().contains(prompt->geometry()));

    // The press alone hides the prompt; the release then completes a click the probe reports as a
    // window click, not one taken by the prompt.
    QTest::mousePress(widget, Qt::LeftButton, {}, {190, 5});
    EXPECT_FALSE(prompt->isVisible());
    QTest::mouseRelease(widget, Qt::LeftButton, {}, {190, 5});
    EXPECT_EQ(probe.events, std::vector<std::string>{"window"}) << "the click goes to the window";
    EXPECT_TRUE(pumpUntil([&] { return prompt->isVisible(); }, 2000));

    // Turning the prompt off removes it from the widget, not just hides it.
    qt::ClickPrompt::set(*widget, false, 60);
    EXPECT_EQ(qt::ClickPrompt::find(*widget), nullptr);
}

TEST_F(Overlays, ThePromptStandsWhereNoControlWouldCatchTheClickItAsksFor) {
    // Room is left only above the button, the item button and the label.
    probe.setVisible("Image1", false);
    probe.setVisible("Image2", false);
    probe.setEnabled("Command1", true);
    // A 1 ms delay makes the prompt appear almost at once.
    qt::ClickPrompt::set(*widget, true, 1);
    qt::ClickPrompt* prompt = qt::ClickPrompt::find(*widget);
    ASSERT_TRUE(pumpUntil([&] { return prompt->isVisible(); }, 2000));
    const QRect r = prompt->geometry();
    EXPECT_TRUE(widget->rect().contains(r));
    // Each visible, enabled, clickable control, with its rect converted by pixelRect, must stay
    // clear of the prompt.
    for (const Control& c : probe.controls()) {
        if (!c.visible || !c.enabled || !c.isClickable()) continue;
        EXPECT_FALSE(qt::SceneWidget::pixelRect(c.rect).intersects(r)) << c.name();
    }
}

// Built without the fixture, from the game's own scene table, so the prompt is checked on a real
// story card.
TEST(ClickPromptOfCards, TheStoryCardWaitsForAClickUntilItCloses) {
    qt::QtPlatform platform;
    Game game{platform, sceneByForm};
    StoryCard& card = game.scene<StoryCard>();
    card.show();
    QPointer<qt::SceneWidget> widget = qt::QtPlatform::widgetOf(card);
    ASSERT_NE(widget, nullptr);
    QPointer<qt::ClickPrompt> prompt = qt::ClickPrompt::find(*widget);
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->isVisible()) << "not before the player has had time to read";
    // One click closes the card, and the prompt goes with it; the QPointer turns null once the
    // prompt is destroyed.
    QTest::mouseClick(widget, Qt::LeftButton, {}, {100, 100});
    EXPECT_FALSE(card.isLoaded());
    EXPECT_TRUE(prompt.isNull());
    // Runs the deferred deletions before the game and platform go out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kyrvo::qttest
