// The desktop's sounds on the real media stack: files play side by side and stop one by one, a
// missing or broken file only means silence, play and stop never wait for the sound thread, and
// players are let go once silent.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/qt/media_library.h"
#include "platform/qt/media_player.h"
#include "platform/qt/qt_video_playback.h"
#include "probe_scene.h"
#include "stderr_capture.h"
#include "tiny_midi.h"

namespace kyrvo::qttest {
namespace {

class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir("Files");
        write("Files/a.mid", tinyMidi());
        write("Files/b.mid", tinyMidi());
        write("Files/short.mid", tinyMidi(1));
        write("Files/broken.mp3", QByteArray(4000, '\x5a'));
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    qt::MediaPlayer::Track track(const char* gamePath) {
        return media.track(media.resolve(QString::fromLatin1(gamePath)));
    }

    QTemporaryDir folder;
    qt::MediaPlayer media{folder.path()};
};

TEST_F(Sound, FilesPlayTogetherAndStopOneByOne) {
    EXPECT_TRUE(media.play("Files\\a.mid", SoundKind::Effects));
    EXPECT_TRUE(media.play("Files\\b.mid", SoundKind::Effects));
    EXPECT_TRUE(track("Files/a.mid").held);
    EXPECT_TRUE(track("Files/b.mid").held);

    // The MIDI is really decoded: it gets a length and its position moves on.
    ASSERT_TRUE(pumpUntil([&] { return track("Files/a.mid").position > 200; }, 10000))
        << "a.mid never played";
    EXPECT_GT(track("Files/a.mid").duration, 1000);
    ASSERT_TRUE(pumpUntil([&] { return track("Files/b.mid").position > 0; }, 10000));

    // A stopped file is silent and its player let go; the other plays on.
    media.stop("Files\\a.mid");
    EXPECT_FALSE(track("Files/a.mid").held);
    EXPECT_TRUE(track("Files/b.mid").playing);

    // Play again starts from the beginning.
    EXPECT_TRUE(media.play("Files\\b.mid", SoundKind::Effects));
    const auto again = track("Files/b.mid");
    EXPECT_LT(again.position, 200);
    EXPECT_TRUE(again.playing);
    media.stopAll();
    EXPECT_EQ(media.heldPlayers(), 0);
}

TEST_F(Sound, PlayAndStopNeverWaitForTheSoundThread) {
    // The sound thread is kept busy (as when GStreamer opens a file); play and stop must come
    // back all the same, and be carried out once it is free.
    QSemaphore busy, free;
    auto* onSoundThread = new QObject;
    onSoundThread->moveToThread(media.soundThread());
    QMetaObject::invokeMethod(onSoundThread, [&] {
        busy.release();
        free.acquire();
    });
    busy.acquire();
    EXPECT_TRUE(media.play("Files\\a.mid", SoundKind::Effects));
    EXPECT_TRUE(media.play("Files\\broken.mp3", SoundKind::Effects));
    media.stop("Files\\broken.mp3");
    EXPECT_TRUE(media.play("Files\\b.mid", SoundKind::Effects));
    free.release();
    EXPECT_TRUE(pumpUntil([&] { return track("Files/a.mid").position > 0; }, 10000));
    EXPECT_FALSE(track("Files/broken.mp3").held);
    media.stopAll();
    onSoundThread->deleteLater();
}

TEST_F(Sound, AFileThatEndedIsLetGo) {
    EXPECT_TRUE(media.play("Files\\short.mid", SoundKind::Effects));
    EXPECT_TRUE(track("Files/short.mid").held);
    EXPECT_TRUE(pumpUntil([&] { return media.heldPlayers() == 0; }, 10000))
        << "a finished sound still holds its player";
    // And it plays again from the start when played again.
    EXPECT_TRUE(media.play("Files\\short.mid", SoundKind::Effects));
    EXPECT_TRUE(pumpUntil([&] { return track("Files/short.mid").position > 0; }, 10000));
    media.stopAll();
}

TEST_F(Sound, MissingBrokenOrUnknownIsSilenceNotAHang) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(media.play("Files\\nothere.mp3", SoundKind::Effects));
    EXPECT_FALSE(track("Files/nothere.mp3").held);
    media.stop("Files\\nothere.mp3");

    EXPECT_TRUE(media.play("Files\\broken.mp3", SoundKind::Effects));
    // A file that cannot play is let go once the player has found out.
    EXPECT_TRUE(pumpUntil([&] { return !track("Files/broken.mp3").held; }, 5000));
    media.stop("Files\\broken.mp3");
    EXPECT_LT(clock.elapsed(), 5000);
}

// A sound that cannot be played is said once on stderr, with its file and GStreamer's words,
// however often the game plays it.
TEST_F(Sound, ABrokenFileIsSaidOnceWithItsFileAndTheCause) {
    StderrCapture stderrText;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(media.play("Files\\broken.mp3", SoundKind::Effects));
        EXPECT_TRUE(pumpUntil([&] { return !track("Files/broken.mp3").held; }, 5000));
    }
    const std::string said = stderrText.text();
    const std::string start =
        "kyrvo: " + media.resolve(QStringLiteral("Files/broken.mp3")).toStdString() +
        ": cannot be played: ";
    EXPECT_TRUE(said.starts_with(start)) << said;
    EXPECT_GT(said.size(), start.size() + 1) << "no cause: " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(Sound, AVideoAndASoundPlayWithoutASoundDeviceAndPrintNothing) {
    const media::Api* api = qt::mediaApi();
    ASSERT_NE(api, nullptr) << "the media module did not load";
    if (std::strcmp(api->audioOutput(), "fakesink") != 0) {
        GTEST_SKIP() << "this machine has a sound output: " << api->audioOutput();
    }
    const QString video = QFINDTESTDATA("data/tiny.orxv");
    ASSERT_FALSE(video.isEmpty());
    ASSERT_TRUE(QFile::copy(video, folder.filePath("Files/32210_0.orxv")));

    StderrCapture stderrText;
    EXPECT_TRUE(media.play("Files\\a.mid", SoundKind::Effects));
    qt::QtVideoPlayback playback(folder.path().toStdString());
    ASSERT_TRUE(playback.open("Files\\32210_0.orxv"));
    EXPECT_TRUE(playback.play());
    // Both run at the clock's pace into silence: the video's length becomes known, and both
    // positions move on.
    EXPECT_TRUE(pumpUntil([&] { return playback.position().value_or(0) > 0.5; }, 10000));
    EXPECT_TRUE(pumpUntil([&] { return track("Files/a.mid").position > 500; }, 10000));
    EXPECT_LT(*playback.position(), 2.5);
    media.stopAll();
    EXPECT_EQ(stderrText.text(), "");
}

TEST_F(Sound, NothingOfAPlayerStaysOnceItIsLetGo) {
    const media::Api* api = qt::mediaApi();
    ASSERT_NE(api, nullptr) << "the media module did not load";
    ASSERT_TRUE(QFile::copy(QFINDTESTDATA("data/tiny.orxv"), folder.filePath("Files/v.orxv")));
    const int before = api->livePipelines();
    {
        qt::QtVideoPlayback playback(folder.path().toStdString());
        ASSERT_TRUE(playback.open("Files\\v.orxv"));
        EXPECT_TRUE(playback.play());
        EXPECT_TRUE(media.play("Files\\a.mid", SoundKind::Effects));
        EXPECT_TRUE(media.play("Files\\broken.mp3", SoundKind::Effects));
        EXPECT_TRUE(pumpUntil([&] { return playback.position().value_or(0) > 0.3; }, 10000));
        EXPECT_TRUE(pumpUntil([&] { return track("Files/a.mid").position > 0; }, 10000));
        EXPECT_GT(api->livePipelines(), before);
        media.stopAll();
    }
    // The pipelines themselves are gone, not only the players that held them.
    EXPECT_EQ(api->livePipelines(), before);
}

}  // namespace
}  // namespace kyrvo::qttest
