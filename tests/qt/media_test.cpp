// The sound commands on the real media stack: files play side by side and stop one by one, and
// a missing or broken file only means silence, quickly.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/media_player.h"
#include "probe_scene.h"

namespace kyrvo::qttest {
namespace {

// A one-track MIDI file: a few seconds of piano notes.
QByteArray tinyMidi() {
    QByteArray track;
    auto note = [&](char key) {
        track.append("\x00\x90", 2).append(key).append('\x60');       // note on now
        track.append("\x83\x60\x80", 3).append(key).append('\x40');   // off 480 ticks later
    };
    for (char key : {60, 62, 64, 65, 67, 69, 71, 72}) note(key);
    track.append("\x00\xff\x2f\x00", 4);
    QByteArray file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0", 14);
    file.append("MTrk", 4);
    const quint32 n = static_cast<quint32>(track.size());
    file.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return file.append(track);
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkdir("Files");
        write("Files/a.mid", tinyMidi());
        write("Files/b.mid", tinyMidi());
        write("Files/broken.mp3", QByteArray(4000, '\x5a'));
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QMediaPlayer* player(const char* gamePath) {
        return media.playerOf(media.resolve(QString::fromLatin1(gamePath)));
    }

    QTemporaryDir folder;
    qt::MediaPlayer media{folder.path()};
};

TEST_F(Sound, FilesPlayTogetherAndStopOneByOne) {
    EXPECT_EQ(media.command("Play Files\\a.mid"), 0);
    EXPECT_EQ(media.command("Play Files\\b.mid"), 0);
    ASSERT_NE(player("Files/a.mid"), nullptr);
    ASSERT_NE(player("Files/b.mid"), nullptr);
    EXPECT_NE(player("Files/a.mid"), player("Files/b.mid"));

    // The MIDI is really decoded: it gets a length and its position moves on.
    // Generous: a busy machine may take long to start the synthesiser, which is no fault.
    ASSERT_TRUE(pumpUntil([&] { return player("Files/a.mid")->position() > 200; }, 30000))
        << player("Files/a.mid")->errorString().toStdString();
    EXPECT_GT(player("Files/a.mid")->duration(), 1000);

    EXPECT_EQ(media.command("Stop Files\\a.mid"), 0);
    EXPECT_EQ(player("Files/a.mid")->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(player("Files/b.mid")->playbackState(), QMediaPlayer::PlayingState);

    // Play again starts from the beginning.
    EXPECT_EQ(media.command("Play Files\\b.mid"), 0);
    EXPECT_LT(player("Files/b.mid")->position(), 200);
    EXPECT_EQ(player("Files/b.mid")->playbackState(), QMediaPlayer::PlayingState);
    media.stopAll();
}

TEST_F(Sound, MissingBrokenOrUnknownIsSilenceNotAHang) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_NE(media.command("Play Files\\nothere.mp3"), 0);
    EXPECT_EQ(player("Files/nothere.mp3"), nullptr);
    EXPECT_EQ(media.command("Stop Files\\nothere.mp3"), 0);
    EXPECT_NE(media.command("Rewind Files\\a.mid"), 0);
    EXPECT_NE(media.command(""), 0);

    EXPECT_EQ(media.command("Play Files\\broken.mp3"), 0);
    pumpFor(300);
    EXPECT_EQ(media.command("Stop Files\\broken.mp3"), 0);
    EXPECT_LT(clock.elapsed(), 3000);
    ASSERT_NE(player("Files/broken.mp3"), nullptr);
    EXPECT_NE(player("Files/broken.mp3")->playbackState() == QMediaPlayer::PlayingState &&
                  player("Files/broken.mp3")->position() > 0,
              true);
}

}  // namespace
}  // namespace kyrvo::qttest
