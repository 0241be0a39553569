// Every word the windows show fits where it is shown, in the Czech and in the English edition,
// at the window scale this process runs at (ctest runs it at 1, 1.5 and 2, each in a process of
// its own, as Qt reads its factor only when it starts). Measured as the windows lay them out: a
// painted label in its font, word-wrapped to its box (hidden ones too, as the story shows them
// later); a button's caption in what the style leaves inside the button; a box as wide as its
// title; the note asking for a click clear of the video's picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/translate.h"
#include "platform/qt/click_prompt.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/game_text.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/scene_geometry.h"
#include "platform/qt/scene_window.h"
#include "probe_scene.h"
#include "shell/scene_directory.h"
#include "video/video_player.h"

namespace kyrvo::qttest {
namespace {

// The windows as they stand once loaded, with nobody there to answer a box or hear a sound.
class QuietPlatform : public qt::QtPlatform {
  public:
    void runModal(Scene&) override {}
    Answer messageBox(const MessageBox& box) override { return box.defaultButton; }
    std::string inputBox(const std::string&, const std::string&) override { return {}; }
    void play(Sound) override {}
    void stop(Sound) override {}
    void openUrl(const std::string&) override {}
};

// Lays a label's text out as the painter does. Empty when every line fits the box's width and
// all of them its height; else what does not fit.
QString labelMisfit(const Control& c) {
    const QRect box = qt::pixelRect(c.rect);
    QTextLayout layout(qt::displayText(c.text), qt::gameFont(c.design->font));
    layout.setTextOption(qt::labelTextOption(c.design->align));
    layout.beginLayout();
    qreal height = 0, widest = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    // Half a pixel of slack: antialiasing may put a faint edge there, no letter.
    if (widest > box.width() + 0.5) {
        return QStringLiteral("a word %1 px wide in %2 px").arg(widest, 0, 'f', 1).arg(box.width());
    }
    // The last line may lose what lies below its letters' feet, which is empty space.
    const QFontMetricsF metrics(qt::gameFont(c.design->font));
    if (height - metrics.descent() + 1 > box.height() + 0.5) {
        return QStringLiteral("%1 lines, %2 px high in %3 px")
            .arg(lines)
            .arg(height, 0, 'f', 1)
            .arg(box.height());
    }
    return {};
}

QString buttonMisfit(const QPushButton& button) {
    const int room = qt::buttonTextRoom(button);
    const qreal wide = QFontMetricsF(button.font()).horizontalAdvance(button.text());
    if (wide <= room + 0.5) return {};
    return QStringLiteral("%1 px wide in %2 px").arg(wide, 0, 'f', 1).arg(room);
}

// What does not fit in one window, one line per text.
std::vector<std::string> misfitsOf(const std::string& form) {
    QuietPlatform platform;
    Game game(platform, sceneByForm);
    Scene* scene = sceneByForm(game, form);
    if (!scene) return {form + ": no such window"};
    scene->ensureLoaded();
    qt::SceneWidget* window = qt::QtPlatform::widgetOf(*scene);
    if (!window) return {};
    window->ensurePolished();
    std::vector<std::string> found;
    auto say = [&](const Control& c, const QString& why) {
        found.push_back(form + " " + c.name() + " \"" + c.text + "\": " + why.toStdString());
    };
    for (const Control& c : scene->controls()) {
        if (c.text.empty()) continue;
        if (c.kind() == ControlKind::Label) {
            if (const QString why = labelMisfit(c); !why.isEmpty()) say(c, why);
        } else if (c.kind() == ControlKind::Button) {
            auto* button = window->findChild<QPushButton*>(QString::fromStdString(c.name()));
            if (!button) continue;
            button->ensurePolished();
            if (const QString why = buttonMisfit(*button); !why.isEmpty()) say(c, why);
        }
    }
    scene->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return found;
}

class TextFits : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { setLanguage(GetParam(), KYRVO_TEST_LOCALEDIR); }
    void TearDown() override { setLanguage("cs"); }
};

TEST_P(TextFits, EveryLabelAndButtonOfEveryWindow) {
    std::string report;
    for (const std::string& form : allForms()) {
        for (const std::string& misfit : misfitsOf(form)) report += "\n  " + misfit;
    }
    EXPECT_TRUE(report.empty()) << "at scale " << qApp->devicePixelRatio()
                                << ", these do not fit:" << report;
}

// A box shown with a short text and a long title, measured once it is up.
int widthOfBoxTitled(const std::string& title) {
    qt::QtPlatform platform;
    int width = 0;
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        width = box->frameGeometry().width();
        box->accept();
    });
    poll->start();
    platform.messageBox({"OK.", title, Buttons::Ok, Icon::None, Answer::Ok});
    return width;
}

TEST_P(TextFits, BoxesAreAsWideAsTheirTitles) {
    // Titles of the game's boxes over a short text.
    for (const char* czech : {"Potvrzení odstranění", "Informace o verzi", "Telefon zvoní..."}) {
        const std::string title = tr(czech);
        EXPECT_GE(widthOfBoxTitled(title), qt::boxWidthForTitle(QString::fromStdString(title)))
            << title;
    }
}

// The captions of the story videos, line by line as tools/make_video.sh sets them: its '|'
// breaks, and a line of more than 40 letters broken at the space nearest its middle.
std::vector<QString> captionLines(const QString& caption) {
    std::vector<QString> lines;
    for (QString line : caption.split(QLatin1Char('|'))) {
        line = line.trimmed();
        const qsizetype half = line.size() / 2;
        qsizetype best = -1;
        for (qsizetype i = 0; line.size() > 40 && i < line.size(); ++i) {
            if (line[i] == QLatin1Char(' ') &&
                (best < 0 || std::abs(i - half) < std::abs(best - half)))
                best = i;
        }
        if (best < 0) {
            lines.push_back(line);
        } else {
            lines.push_back(line.left(best));
            lines.push_back(line.mid(best + 1));
        }
    }
    return lines;
}

TEST_P(TextFits, EveryCaptionOfTheStoryVideos) {
    // DejaVu Sans at 11 of the slide's 320 pixels, drawn at twice that for the video; the
    // picture keeps a margin at either side.
    constexpr qreal kSlideWidth = 320, kMargin = 6;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    const QFontMetricsF metrics(font);
    std::string report;
    QDirIterator boards(QStringLiteral(KYRVO_SOURCE_DIR "/assets/videos"),
                        {QStringLiteral("storyboard.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
    int captions = 0;
    while (boards.hasNext()) {
        QFile board(boards.next());
        ASSERT_TRUE(board.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!board.atEnd()) {
            const QString line = QString::fromUtf8(board.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("caption "))) continue;
            ++captions;
            const std::string czech = line.mid(8).trimmed().toStdString();
            for (const QString& shown : captionLines(QString::fromStdString(tr(czech)))) {
                const qreal wide = metrics.horizontalAdvance(shown) / 2;
                if (wide > kSlideWidth - 2 * kMargin) {
                    report += "\n  \"" + shown.toStdString() + "\": " + std::to_string(wide) +
                              " px of " + std::to_string(kSlideWidth - 2 * kMargin);
                }
            }
        }
    }
    EXPECT_GT(captions, 0);
    EXPECT_TRUE(report.empty()) << "these caption lines are wider than the picture:" << report;
}

// "Klikni pro pokračování" stands where the video's picture does not cover it and no control
// would catch the click it asks for.
TEST_P(TextFits, ThePromptStandsClearOfTheVideoPicture) {
    QuietPlatform platform;
    Game game(platform, sceneByForm);
    Scene& player = game.scene<VideoPlayer>();
    player.ensureLoaded();
    qt::SceneWidget* window = qt::QtPlatform::widgetOf(player);
    ASSERT_NE(window, nullptr);
    // The player as it stands while a story video plays: its help offered under the picture,
    // which is 320 x 240 from the top left corner.
    player.setVisible("Label7", true);
    auto* video = new QWidget(window);
    video->setObjectName(QStringLiteral("video"));
    video->setGeometry(0, 0, 320, 240);
    video->show();
    window->show();
    qt::ClickPrompt::set(*window, true, 0);
    qt::ClickPrompt* prompt = qt::ClickPrompt::find(*window);
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return prompt->isVisible(); }));
    EXPECT_FALSE(prompt->geometry().intersects(video->geometry()))
        << "prompt at y " << prompt->y() << ", picture down to " << video->geometry().bottom();
    EXPECT_TRUE(window->rect().contains(prompt->geometry()));
    for (const Control& c : player.controls()) {
        if (c.visible && c.enabled && c.isClickable()) {
            EXPECT_FALSE(prompt->geometry().intersects(qt::pixelRect(c.rect))) << c.name();
        }
    }
    player.close();
}

INSTANTIATE_TEST_SUITE_P(Editions, TextFits, ::testing::Values("cs", "en"));

}  // namespace
}  // namespace kyrvo::qttest
