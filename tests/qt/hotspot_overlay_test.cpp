// What Space shows in every window of both editions: each hotspot's pointer picture on the
// hotspot itself, and its name beside it where it covers no other name or picture and stays
// inside the window.

#include "platform/qt/hotspot_overlay.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "core/game.h"
#include "core/hotspot_guide.h"
#include "core/translate.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_window.h"
#include "shell/scene_directory.h"

namespace kyrvo::qttest {
namespace {

// Loads every window as the story would, with nobody there to answer: every box takes its
// default, nothing waits and nothing sounds.
class NobodyThere : public qt::QtPlatform {
  public:
    void runModal(Scene&) override {}
    Answer messageBox(const MessageBox& box) override { return box.defaultButton; }
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    void play(Sound) override {}
    void stop(Sound) override {}
    void openUrl(const std::string&) override {}
};

QString shown(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(HotspotOverlay, EveryIconSitsOnItsHotspotAndEveryNameStandsClearInsideTheWindow) {
    for (const char* language : {"cs", "en"}) {
        setLanguage(language, KYRVO_TEST_LOCALEDIR);
        NobodyThere platform;
        Game game{platform, sceneByForm};
        for (const std::string& form : allForms()) {
            Scene& scene = *sceneByForm(game, form);
            scene.ensureLoaded();
            if (!scene.isLoaded()) continue;
            // Every hotspot the story may ever show, all at once: more crowded than any play.
            for (const Control& c : scene.controls()) {
                if (!c.visible && c.cursor != CursorKind::Normal) scene.setVisible(c.name(), true);
            }
            showHotspots(scene, true);
            const QRect window(0, 0, scene.design().width, scene.design().height);
            const qt::OverlayLayout layout = qt::layOutHotspots(scene, window.size());
            const std::string where = std::string(language) + " " + form + " ";
            EXPECT_EQ(layout.icons.size(), outlinedHotspots(scene).size()) << where;
            std::vector<QRect> discs;
            for (const auto& [control, icon] : layout.icons) {
                const std::string what =
                    where + control->name() + " icon at " + shown(icon).toStdString();
                // On the thing; for a word, on the place it names or else just before it.
                const QRect word = qt::SceneWidget::pixelRect(control->rect);
                if (control->design->alsoAt.width > 0) {
                    EXPECT_TRUE(
                        qt::SceneWidget::pixelRect(control->design->alsoAt).contains(icon.center()))
                        << what;
                } else if (control->kind() == ControlKind::Label) {
                    EXPECT_FALSE(icon.intersects(word)) << what;
                    EXPECT_LE(word.left() - icon.right(), 8) << what;
                } else {
                    EXPECT_TRUE(word.contains(icon.center())) << what;
                }
                discs.push_back(icon.adjusted(-3, -3, 3, 3));
            }
            const QFontMetrics metrics(qt::hotspotNameFont());
            for (std::size_t i = 0; i < layout.names.size(); ++i) {
                const auto& [name, box] = layout.names[i];
                const std::string what =
                    where + name.toStdString() + " at " + shown(box).toStdString();
                EXPECT_TRUE(window.contains(box)) << what;
                EXPECT_GE(box.width(), metrics.horizontalAdvance(name)) << what;
                for (const QRect& disc : discs) EXPECT_FALSE(box.intersects(disc)) << what;
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(box.intersects(layout.names[j].box))
                        << what << " on " << layout.names[j].text.toStdString();
                }
            }
            scene.close();
        }
    }
    setLanguage("cs");
}

}  // namespace
}  // namespace kyrvo::qttest
