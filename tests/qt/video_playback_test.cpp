// The desktop video playback on a real file: a 2 s, 64 x 48 WebM under the game's own extension
// (tests/qt/data/tiny.orxv, 7 KB). It must report the length, play into the player window at
// the top left at half its frame size (a video carries two pixels per point of the windows),
// count down to its last second and let go on closing. In a window, GStreamer, which may take
// seconds to start on a player's first start, gets the file only once the window is on screen.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <filesystem>

#include "core/game.h"
#include "core/text.h"
#include "platform/player/remote_media.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_video_playback.h"
#include "platform/qt/scene_window.h"
#include "probe_scene.h"
#include "stderr_capture.h"
#include "shell/scene_directory.h"
#include "story/media_files.h"
#include "video/video_player.h"

namespace kyrvo {
namespace {

using qttest::pumpFor;
using qttest::pumpUntil;

QString tinyVideo() {
    return QFINDTESTDATA("data/tiny.orxv");
}

// The desktop platform with its program folder somewhere the test controls.
class FolderPlatform : public qt::QtPlatform {
  public:
    explicit FolderPlatform(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path programFolder() override { return folder_; }
    // One separator whatever the machine's locale, so the texts below are exact.
    std::string decimalSeparator() override { return ","; }

  private:
    std::filesystem::path folder_;
};

class QtVideo : public ::testing::Test {
  protected:
    QtVideo() {
        EXPECT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Files"));
        EXPECT_FALSE(tinyVideo().isEmpty()) << "tests/qt/data/tiny.orxv is missing";
        QFile::copy(tinyVideo(), folder.filePath(QStringLiteral("Files/32210_0.orxv")));
    }
    std::filesystem::path programFolder() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
};

TEST_F(QtVideo, PlaybackReportsTheLengthOfAPlayableFileOnceItHasReadIt) {
    qt::QtVideoPlayback playback(programFolder());
    ASSERT_TRUE(playback.open("Files\\32210_0.orxv"));
    ASSERT_TRUE(pumpUntil([&] { return playback.length().has_value(); }, 10000))
        << "the length never became known";
    EXPECT_NEAR(*playback.length(), 2.0, 0.1);
    ASSERT_TRUE(playback.position().has_value());
    EXPECT_NEAR(*playback.position(), 0.0, 0.05) << "nothing plays before play";
    EXPECT_TRUE(playback.play());
    ASSERT_TRUE(pumpUntil([&] { return playback.position().value_or(0) > 0.3; }, 10000))
        << "the position does not move while playing";
    EXPECT_TRUE(playback.stop());
}

// A video is the game's peak of memory: the pictures kept for windows that may open again go
// before it, and come back rendered anew; a picture a window holds stays as it is.
TEST_F(QtVideo, AVideoLetsGoOfThePicturesKeptForWindowsThatMayOpenAgain) {
    const QSize size(64, 48);
    const QPixmap held = qt::picture("form3/background", size);
    ASSERT_FALSE(held.isNull());
    EXPECT_EQ(qt::picture("form3/background", size).cacheKey(), held.cacheKey()) << "not kept";

    qt::QtVideoPlayback playback(programFolder());
    ASSERT_TRUE(playback.open("Files\\32210_0.orxv"));
    ASSERT_TRUE(playback.play());

    const QPixmap again = qt::picture("form3/background", size);
    EXPECT_NE(again.cacheKey(), held.cacheKey()) << "still kept while the video plays";
    EXPECT_EQ(again.toImage(), held.toImage());
    EXPECT_FALSE(held.isNull());
    EXPECT_TRUE(playback.stop());
}

TEST_F(QtVideo, MissingEmptyAndDamagedFilesNeverReportALength) {
    QFile empty(folder.filePath(QStringLiteral("Files/empty.orxv")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile damaged(folder.filePath(QStringLiteral("Files/damaged.orxv")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();

    qt::QtVideoPlayback missing(programFolder());
    EXPECT_FALSE(missing.open("Files\\32210_9.orxv"));
    EXPECT_FALSE(missing.play());
    EXPECT_FALSE(missing.length().has_value());
    EXPECT_FALSE(missing.position().has_value());
    // A missing file is not one that cannot be played: the player keeps waiting, as it did.
    EXPECT_FALSE(missing.cannotPlay());

    for (const char* name : {"Files\\empty.orxv", "Files\\damaged.orxv"}) {
        qt::QtVideoPlayback playback(programFolder());
        playback.open(name);
        playback.play();
        pumpFor(1500);
        EXPECT_FALSE(playback.length().has_value()) << name;
        EXPECT_FALSE(playback.position().has_value()) << name;
        // The player is told it cannot be played.
        EXPECT_TRUE(pumpUntil([&] { return playback.cannotPlay(); }, 5000)) << name;
    }
}

// Whether the window had been painted when GStreamer got the file.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget* window, const qt::QtVideoPlayback& playback) : playback_(playback) {
        window->installEventFilter(this);
    }
    bool paintedBeforeStart = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !playback_.started()) paintedBeforeStart = true;
        return false;
    }

  private:
    const qt::QtVideoPlayback& playback_;
};

TEST_F(QtVideo, InAWindowTheFileGoesToGStreamerOnlyAfterTheWindowIsOnScreenAndPlaysAsAsked) {
    qt::QtPlatform platform;
    Game game(platform, sceneByForm);
    for (const bool shown : {true, false}) {
        qttest::Probe& probe = game.scene<qttest::Probe>();
        probe.ensureLoaded();
        qt::SceneWidget* window = qt::QtPlatform::widgetOf(probe);
        ASSERT_NE(window, nullptr);
        qt::QtVideoPlayback playback(programFolder());
        PaintWatch watch(window, playback);
        ASSERT_TRUE(playback.open("Files\\32210_0.orxv"));
        ASSERT_TRUE(playback.showIn(*probe.window()));
        // As the player does in its load, before its window is shown.
        EXPECT_TRUE(playback.play());
        EXPECT_FALSE(playback.length().has_value());
        pumpFor(100);
        EXPECT_FALSE(playback.started())
            << "the file went to GStreamer before the window was shown";
        if (shown) probe.show();
        // A window that is never painted (a minimised one) holds its video back only briefly.
        ASSERT_TRUE(pumpUntil([&] { return playback.started(); }, 10000)) << "shown: " << shown;
        EXPECT_EQ(watch.paintedBeforeStart, shown);
        ASSERT_TRUE(pumpUntil([&] { return playback.position().value_or(0) > 0.3; }, 10000))
            << "play() before the start was lost; shown: " << shown;
        probe.close();
    }
}

// The video's picture inside the window once it is shown; null when none came in 10 s.
QPointer<qt::VideoPicture> pictureOnceShown(qt::SceneWidget* window) {
    QPointer<qt::VideoPicture> picture;
    const bool shown = pumpUntil(
        [&] {
            picture = window->findChild<qt::VideoPicture*>();
            return picture && picture->isVisible();
        },
        10000);
    return shown ? picture : nullptr;
}

// A game whose video player shows the intro, modeless, so that the test keeps the event loop.
struct IntroInPlayer {
    explicit IntroInPlayer(const std::filesystem::path& folder)
        : platform(folder), game(platform, sceneByForm) {
        game.platform().setMediaFiles(kMediaFiles);
        player = &game.scene<VideoPlayer>();
        player->choose(Video::Intro);
        player->show();
        window = qt::QtPlatform::widgetOf(*player);
    }
    FolderPlatform platform;
    Game game;
    VideoPlayer* player = nullptr;
    qt::SceneWidget* window = nullptr;
};

TEST_F(QtVideo, PlayerShowsThePictureTopLeftAtItsShownSizeCountsDownAndLetsGoOnClosing) {
    IntroInPlayer intro(programFolder());
    VideoPlayer& player = *intro.player;
    ASSERT_NE(intro.window, nullptr);

    QPointer<qt::VideoPicture> picture = pictureOnceShown(intro.window);
    ASSERT_TRUE(picture) << "no picture inside the player window";
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 32, 24));
    // Frames arrive already RGB at the shown size, on the platform without native windows.
    EXPECT_FALSE(picture->isDrawnBySink());
    ASSERT_TRUE(pumpUntil(
        [&] {
            picture->repaint();
            return !picture->image().isNull();
        },
        10000))
        << "no frame was painted";
    EXPECT_EQ(picture->image().size(), QSize(32, 24));
    EXPECT_EQ(picture->image().format(), QImage::Format_RGB32);

    auto shown = [&] {
        std::string t = player.text("Label1");
        for (char& c : t) {
            if (c == ',') c = '.';
        }
        return numericValue(t);
    };
    // The count starts near "2,5" and must come to rest between 0 and 1.
    ASSERT_TRUE(pumpUntil([&] { return player.text("Label1") != "Loading..."; }, 10000));
    EXPECT_GT(shown(), 1.0) << player.text("Label1");
    ASSERT_TRUE(pumpUntil([&] { return shown() < 1.0; }, 10000)) << player.text("Label1");
    pumpFor(1000);
    EXPECT_GT(shown(), 0.0);
    EXPECT_LT(shown(), 1.0);
    EXPECT_TRUE(player.isShown()) << "the player waits to be closed after the end";

    player.click("Command1");
    EXPECT_FALSE(player.isLoaded());
    // Nothing runs the event loop here, so the deletions Qt put off are carried out by hand.
    pumpUntil(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return picture.isNull();
        },
        2000);
    EXPECT_TRUE(picture.isNull()) << "the picture outlived the player";
}

TEST_F(QtVideo, AVideoWhosePlayerCrashesSaysItCannotBePlayedWithNoFrozenPictureOverTheWords) {
    IntroInPlayer intro(programFolder());
    VideoPlayer& player = *intro.player;
    ASSERT_NE(intro.window, nullptr);
    QPointer<qt::VideoPicture> picture = pictureOnceShown(intro.window);
    ASSERT_TRUE(picture) << "no picture inside the player window";
    const int pid = player::playerProcess();
    if (pid == 0) GTEST_SKIP() << "the video plays in this process";

    qttest::StderrCapture said;
    ASSERT_EQ(kill(pid, SIGSEGV), 0);
    EXPECT_TRUE(pumpUntil([&] { return player.text("Label5") == "TENTO KLIP NELZE PŘEHRÁT"; },
                          5000))
        << player.text("Label5");
    EXPECT_FALSE(picture->isVisible()) << "the last frame stays over the words";
    EXPECT_NE(said.text().find("cannot be played: the media player stopped"), std::string::npos)
        << said.text();
    player.click("Command1");
    EXPECT_FALSE(player.isLoaded());
}

}  // namespace
}  // namespace kyrvo
