// Video player rules that a script cannot reach: the exact playback operations and their order,
// steps that fail, a platform that cannot play any video, and the countdown's second rounding
// with positions that a 100 ms clock never produces.

#include "video/video_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/video_playback.h"
#include "shell/scene_directory.h"
#include "story/media_files.h"
#include "support/fresh_folder.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"

namespace kyrvo {
namespace {

using testing::NoDriver;

// What the player asked of its playbacks, across playbacks, and what they answer.
struct PlaybackScript {
    std::vector<std::string> log;
    std::set<std::string> failing;  // operations that report failure
    std::optional<double> length;
    std::optional<double> position;
    bool cannotPlay = false;
    const Window* owner = nullptr;
};

class RecordingPlayback : public VideoPlayback {
  public:
    RecordingPlayback(PlaybackScript& s, const std::string& file) : s_(s) { step("open " + file); }
    ~RecordingPlayback() override {
        s_.owner = nullptr;
        s_.log.push_back("release");
    }
    bool showIn(Window& w) override {
        s_.owner = &w;
        return step("showIn window");
    }
    bool play() override { return step("play"); }
    bool stop() override { return step("stop"); }
    std::optional<double> length() override { return s_.length; }
    std::optional<double> position() override { return s_.position; }
    bool cannotPlay() override { return s_.cannotPlay; }

  private:
    bool step(const std::string& what) {
        s_.log.push_back(what);
        return !s_.failing.count(what.substr(0, what.find(' ')));
    }
    PlaybackScript& s_;
};

class RecordingPlatform : public testing::ScriptedPlatform {
  public:
    RecordingPlatform(PlaybackScript& s, const std::filesystem::path& folder)
        : ScriptedPlatform(folder), s_(s) {}
    std::unique_ptr<VideoPlayback> createVideoPlayback(Video video) override {
        if (noPlayback) return nullptr;
        return std::make_unique<RecordingPlayback>(s_, videoFile(video));
    }
    std::string decimalSeparator() override { return separator; }
    bool noPlayback = false;
    std::string separator = ",";

  private:
    PlaybackScript& s_;
};

class VideoPlayerTest : public ::testing::Test {
  protected:
    VideoPlayerTest() {
        platform.setDriver(&driver);
        game.platform().setMediaFiles(kMediaFiles);
    }
    // Opens the player the way the story does, without the modal wait.
    void open() {
        player.choose(Video::MineArrival);
        player.ensureLoaded();
    }

    PlaybackScript playback;
    NoDriver driver;  // any box would throw: the player reports no failure
    testing::FreshFolder folder;
    RecordingPlatform platform{playback, folder};
    Game game{platform, sceneByForm};
    VideoPlayer& player = game.scene<VideoPlayer>();
};

const std::vector<std::string> kOpening{"open Files\\32210_1.orxv", "showIn window", "play"};
const std::vector<std::string> kClosing{"stop", "release"};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(VideoPlayerTest, OpeningRunsThePlaybackStepsInOrderIntoThePlayersOwnWindow) {
    open();
    EXPECT_EQ(playback.log, kOpening);
    ASSERT_NE(player.window(), nullptr);
    EXPECT_EQ(playback.owner, player.window());
    playback.log.clear();
    player.click("Command1");
    EXPECT_EQ(playback.log, kClosing);
    EXPECT_EQ(playback.owner, nullptr);
    EXPECT_FALSE(player.isLoaded());
}

// The story tells the player which video to play. One that nobody told (F9 puts it back among
// the windows of an earlier moment) plays the video the restored state names, and without one
// only waits.
TEST_F(VideoPlayerTest, ThePlayerPlaysTheVideoItIsToldElseTheOneTheStateNames) {
    game.state().menu.videoToPlay = "Files\\32210_4.orxv";
    open();
    EXPECT_EQ(playback.log, kOpening);
    player.click("Command1");
    playback.log.clear();
    player.ensureLoaded();
    EXPECT_EQ(playback.log,
              (std::vector<std::string>{"open Files\\32210_4.orxv", "showIn window", "play"}));
    player.click("Command1");
    playback.log.clear();
    game.state().menu.videoToPlay.clear();
    player.ensureLoaded();
    EXPECT_TRUE(playback.log.empty());
    EXPECT_EQ(player.text("Label5"), "PROSÍM ČEKEJTE NAHRÁVÁM KLIP...");
    player.click("Command1");
}

TEST_F(VideoPlayerTest, LoadingAnotherVideoFirstTearsTheOldPlaybackDown) {
    open();
    playback.log.clear();
    player.loadVideo(Video::Revelation);
    EXPECT_EQ(playback.log, concat(kClosing, {"open Files\\32210_2.orxv", "showIn window"}));
    player.click("Command1");
}

TEST_F(VideoPlayerTest, EveryFailingStepIsSkippedSilentlyAndTheNextOneRuns) {
    playback.failing = {"open", "showIn", "play", "stop"};
    playback.length = 12.6;  // a length but no position: the count is skipped too
    open();
    EXPECT_EQ(playback.log, kOpening);
    platform.advance(8000);
    EXPECT_EQ(player.text("Label1"), "Loading...");
    EXPECT_TRUE(player.visible("Label7"));
    playback.log.clear();
    player.clickWindow();
    EXPECT_EQ(playback.log, kClosing);
    EXPECT_FALSE(player.isLoaded());
}

TEST_F(VideoPlayerTest, WhereNoVideoCanPlayThePlayerWaitsHelpsAndCloses) {
    platform.noPlayback = true;
    open();
    platform.advance(200);
    EXPECT_EQ(player.text("Label6"), "|  -    |");
    platform.advance(7800);
    EXPECT_EQ(player.text("Label1"), "Loading...");
    EXPECT_TRUE(player.visible("Label7"));
    player.click("Label1");  // no length to tell, and no box
    player.keyPress(Key::Escape);
    EXPECT_FALSE(player.isLoaded());
    EXPECT_TRUE(playback.log.empty());
}

TEST_F(VideoPlayerTest, AClipThatCannotBePlayedSaysSoAndClosesOnAClickLikeAnEndedOne) {
    open();
    platform.advance(1000);
    EXPECT_EQ(player.text("Label5"), "PROSÍM ČEKEJTE NAHRÁVÁM KLIP...");
    EXPECT_FALSE(platform.promptShowing(player));
    // GStreamer gives up on the file half-way through the waiting.
    playback.cannotPlay = true;
    platform.advance(100);
    EXPECT_EQ(player.text("Label5"), "TENTO KLIP NELZE PŘEHRÁT");
    EXPECT_FALSE(player.visible("Label6"));
    const std::string spinner = player.text("Label6");
    platform.advance(8000);
    EXPECT_EQ(player.text("Label6"), spinner) << "the loading animation goes on";
    EXPECT_FALSE(player.visible("Label7")) << "the help for a slow load is no answer now";
    EXPECT_EQ(player.text("Label1"), "Loading...");
    EXPECT_TRUE(platform.promptShowing(player));
    // Another file in the same window may play again.
    player.loadVideo(Video::Revelation);
    playback.cannotPlay = false;
    EXPECT_EQ(player.text("Label5"), "PROSÍM ČEKEJTE NAHRÁVÁM KLIP...");
    EXPECT_TRUE(player.visible("Label6"));
    EXPECT_FALSE(platform.promptShowing(player));
    playback.cannotPlay = true;
    platform.advance(100);
    playback.log.clear();
    player.clickWindow();
    EXPECT_EQ(playback.log, kClosing);
    EXPECT_FALSE(player.isLoaded());
}

TEST_F(VideoPlayerTest, ClosedByAnyoneElseThePlayerStillStopsAndReleasesItsPlayback) {
    open();
    playback.log.clear();
    game.closeIfOpen("Form2");
    EXPECT_EQ(playback.log, kClosing);
}

TEST_F(VideoPlayerTest, CountdownRoundsTwiceHalfToEvenAndUsesTheUsersSeparator) {
    struct Case {
        double duration, position;
        const char* separator;
        const char* shown;
    };
    const Case cases[] = {
        {13.0, 0.75, ",", "12,7"},  // 12.25 to one place is 12.2, not 12.3
        {13.0, 0.65, ",", "12,9"},  // 12.35 is 12.4 (up to the even digit)
        {13.0, 0.15, ",", "13,3"},  // 12.85 (just below in binary) is 12.8
        {12.5, 0.0, ",", "12,5"},   // 12.5 s is 12 whole seconds
        {13.5, 0.0, ".", "14.5"},   // 13.5 s is 14, with the user's point
        {12.6, 12.6, ",", "0,9"},   // the end of the video
        {3600.0, 0.0, ",", "3600,5"},
    };
    for (const auto& c : cases) {
        playback.length = c.duration;
        playback.position = c.position;
        platform.separator = c.separator;
        open();
        platform.advance(100);
        EXPECT_EQ(player.text("Label1"), c.shown) << c.duration << " at " << c.position;
        player.click("Command1");
    }
}

}  // namespace
}  // namespace kyrvo
