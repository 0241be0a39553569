// The game's sounds and videos play in a player process of its own: a player that crashes or
// hangs fails only its own streams, with a reason, and the next stream starts a new one; a
// player with nothing to play ends, and comes back for the next sound; a stream that plays on
// is not asked about at every read.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <atomic>
#include <memory>

#include "platform/player/remote_media.h"
#include "platform/qt/media_library.h"
#include "probe_scene.h"
#include "tiny_midi.h"

namespace kyrvo::qttest {
namespace {

class PlayerProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        api = qt::mediaApi();
        ASSERT_NE(api, nullptr) << "no media";
        ASSERT_TRUE(folder.isValid());
        QFile f(folder.filePath("notes.mid"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tinyMidi(8));  // four seconds
        file = QFile::encodeName(f.fileName()).toStdString();
    }

    // A stream of the notes, playing.
    std::unique_ptr<media::Stream> playing() {
        std::unique_ptr<media::Stream> s(api->open(file.c_str(), nullptr, &counted, &changes));
        s->play();
        EXPECT_TRUE(pumpUntil([&] { return s->playing(); }, 10000)) << s->error();
        return s;
    }
    static void counted(void* changes) { ++*static_cast<std::atomic<int>*>(changes); }

    const media::Api* api = nullptr;
    QTemporaryDir folder;
    std::string file;
    std::atomic<int> changes{0};
};

TEST_F(PlayerProcess, APlayerThatCrashesOrHangsFailsOnlyItsStreamsAndTheNextStartsAnew) {
    const struct {
        const char* what;
        int signal;
        const char* said;
    } cases[] = {
        {"crashes", SIGSEGV, "the media player stopped: Segmentation fault"},
        {"hangs", SIGSTOP, "the media player did not answer in 5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<media::Stream> first = playing();
        const int pid = player::playerProcess();
        ASSERT_GT(pid, 0) << "not played in a process of its own";
        const int before = changes;
        ASSERT_EQ(kill(pid, c.signal), 0);
        // Asked, the stream has failed, and says why; its owner also hears of it when the
        // player went of itself.
        EXPECT_TRUE(pumpUntil([&] { return first->status() == media::Status::Failed; }, 8000));
        EXPECT_EQ(first->error(), c.said);
        EXPECT_FALSE(first->playing());
        EXPECT_TRUE(pumpUntil([&] { return changes > before; }, 3000));

        std::unique_ptr<media::Stream> next = playing();
        EXPECT_NE(next->status(), media::Status::Failed) << next->error();
        EXPECT_NE(player::playerProcess(), pid);
        first.reset();
        next.reset();
    }
}

TEST_F(PlayerProcess, ThePlayerEndsOnceNothingPlaysAndComesBackForTheNextSound) {
    std::unique_ptr<media::Stream> s = playing();
    const int pid = player::playerProcess();
    ASSERT_GT(pid, 0);
    s.reset();
    // Still there for a sound that follows soon.
    QTest::qWait(player::kPlayerIdle.count() / 2);
    EXPECT_EQ(player::playerProcess(), pid);
    EXPECT_TRUE(pumpUntil([] { return player::playerProcess() == 0; },
                          static_cast<int>(player::kPlayerIdle.count()) + 3000));
    // Gone for good, not a zombie.
    EXPECT_TRUE(pumpUntil([pid] { return kill(pid, 0) != 0; }, 3000));

    s = playing();
    EXPECT_GT(player::playerProcess(), 0);
    EXPECT_NE(s->status(), media::Status::Failed) << s->error();
}

// The video player's count-down reads the position ten times a second: between the player's
// answers it moves on with the clock, and what is asked of the stream is answered afresh.
TEST_F(PlayerProcess, APlayingStreamIsAskedAboutSeldomAndItsPositionMovesWithTheClock) {
    std::unique_ptr<media::Stream> s = playing();
    ASSERT_TRUE(pumpUntil([&] { return s->durationMs() > 0 && s->positionMs() > 0; }, 5000));
    const std::uint64_t asked = player::questionsAsked();
    QElapsedTimer clock;
    clock.start();
    const std::int64_t first = s->positionMs();
    std::int64_t last = first;
    while (clock.elapsed() < 1000) {
        QTest::qWait(10);
        const std::int64_t now = s->positionMs();
        EXPECT_GE(now, last - 30) << "the position went back";
        last = now;
    }
    EXPECT_LE(player::questionsAsked() - asked, 5u) << "asked at about every read";
    EXPECT_NEAR(double(last - first), double(clock.elapsed()), 100.0);
    EXPECT_LT(last, s->durationMs());

    s->stop();  // back to the beginning, paused
    EXPECT_FALSE(s->playing());
    EXPECT_LT(s->positionMs(), 100);
}

}  // namespace
}  // namespace kyrvo::qttest
