// Video player rules that a script cannot reach: the exact graph operations and their order,
// steps that fail, a platform without any video graph, and the countdown's second rounding
// with positions that a 100 ms clock never produces.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/video_graph.h"
#include "shell/scene_directory.h"
#include "support/no_driver.h"
#include "support/scripted_platform.h"
#include "video/video_player.h"
#include "support/fresh_folder.h"

namespace kyrvo {
namespace {

using testing::NoDriver;

// What the player asked of its graphs, across graphs, and what the graphs answer.
struct GraphScript {
    std::vector<std::string> log;
    std::set<std::string> failing;  // operations that report failure
    std::optional<double> length;
    std::optional<double> position;
    bool cannotPlay = false;
    const Window* owner = nullptr;
};

class RecordingGraph : public VideoGraph {
public:
    explicit RecordingGraph(GraphScript& s) : s_(s) {}
    ~RecordingGraph() override {
        s_.owner = nullptr;
        s_.log.push_back("release");
    }
    bool open(const std::string& path) override { return step("open " + path); }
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
    GraphScript& s_;
};

class GraphPlatform : public testing::ScriptedPlatform {
public:
    GraphPlatform(GraphScript& s, const std::filesystem::path& folder)
        : ScriptedPlatform(folder), s_(s) {}
    std::unique_ptr<VideoGraph> createVideoGraph() override {
        if (noGraph) return nullptr;
        return std::make_unique<RecordingGraph>(s_);
    }
    std::string decimalSeparator() override { return separator; }
    bool noGraph = false;
    std::string separator = ",";

private:
    GraphScript& s_;
};

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        platform.setDriver(&driver);
        game.state().menu.videoToPlay = "Files\\32210_1.orxv";
    }
    // Opens the player the way its load does, without the modal wait.
    void open() { player.ensureLoaded(); }

    GraphScript graph;
    NoDriver driver;  // any box would throw: the player reports no failure
    testing::FreshFolder folder;
    GraphPlatform platform{graph, folder};
    Game game{platform, sceneByForm};
    VideoPlayer& player = game.scene<VideoPlayer>();
};

const std::vector<std::string> kOpening{"open Files\\32210_1.orxv", "showIn window", "play"};
const std::vector<std::string> kClosing{"stop", "release"};

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(VideoPlayerTest, OpeningRunsTheGraphStepsInOrderIntoThePlayersOwnWindow) {
    open();
    EXPECT_EQ(graph.log, kOpening);
    ASSERT_NE(player.window(), nullptr);
    EXPECT_EQ(graph.owner, player.window());
    graph.log.clear();
    player.click("Command1");
    EXPECT_EQ(graph.log, kClosing);
    EXPECT_EQ(graph.owner, nullptr);
    EXPECT_FALSE(player.isLoaded());
}

TEST_F(VideoPlayerTest, LoadingAnotherFileFirstTearsTheOldGraphDown) {
    open();
    graph.log.clear();
    player.Nacti("Files\\32210_2.orxv");
    EXPECT_EQ(graph.log, concat(kClosing, {"open Files\\32210_2.orxv", "showIn window"}));
    player.click("Command1");
}

TEST_F(VideoPlayerTest, EveryFailingStepIsSkippedSilentlyAndTheNextOneRuns) {
    graph.failing = {"open", "showIn", "play", "stop"};
    graph.length = 12.6;  // a length but no position: the count is skipped too
    open();
    EXPECT_EQ(graph.log, kOpening);
    platform.advance(8000);
    EXPECT_EQ(player.text("Label1"), "Loading...");
    EXPECT_TRUE(player.visible("Label7"));
    graph.log.clear();
    player.clickWindow();
    EXPECT_EQ(graph.log, kClosing);
    EXPECT_FALSE(player.isLoaded());
}

TEST_F(VideoPlayerTest, WithoutAnyVideoGraphThePlayerWaitsHelpsAndCloses) {
    platform.noGraph = true;
    open();
    platform.advance(200);
    EXPECT_EQ(player.text("Label6"), "|  -    |");
    platform.advance(7800);
    EXPECT_EQ(player.text("Label1"), "Loading...");
    EXPECT_TRUE(player.visible("Label7"));
    player.click("Label1");  // no length to tell, and no box
    player.keyPress(Key::Escape);
    EXPECT_FALSE(player.isLoaded());
    EXPECT_TRUE(graph.log.empty());
}

TEST_F(VideoPlayerTest, AClipThatCannotBePlayedSaysSoAndClosesOnAClickLikeAnEndedOne) {
    open();
    platform.advance(1000);
    EXPECT_EQ(player.text("Label5"), "PROSÍM ČEKEJTE NAHRÁVÁM KLIP...");
    EXPECT_FALSE(platform.promptShowing(player));
    // GStreamer gives up on the file half-way through the waiting.
    graph.cannotPlay = true;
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
    player.Nacti("Files\\32210_2.orxv");
    graph.cannotPlay = false;
    EXPECT_EQ(player.text("Label5"), "PROSÍM ČEKEJTE NAHRÁVÁM KLIP...");
    EXPECT_TRUE(player.visible("Label6"));
    EXPECT_FALSE(platform.promptShowing(player));
    graph.cannotPlay = true;
    platform.advance(100);
    graph.log.clear();
    player.clickWindow();
    EXPECT_EQ(graph.log, kClosing);
    EXPECT_FALSE(player.isLoaded());
}

TEST_F(VideoPlayerTest, ClosedByAnyoneElseThePlayerStillStopsAndReleasesItsGraph) {
    open();
    graph.log.clear();
    game.closeIfOpen("Form2");
    EXPECT_EQ(graph.log, kClosing);
}

TEST_F(VideoPlayerTest, CountdownRoundsTwiceHalfToEvenAndUsesTheUsersSeparator) {
    struct Case {
        double duration, position;
        const char* separator;
        const char* shown;
    };
    const Case cases[] = {
        {13.0, 0.75, ",", "12,7"},   // 12.25 to one place is 12.2, not 12.3
        {13.0, 0.65, ",", "12,9"},   // 12.35 is 12.4 (up to the even digit)
        {13.0, 0.15, ",", "13,3"},   // 12.85 (just below in binary) is 12.8
        {12.5, 0.0, ",", "12,5"},    // 12.5 s is 12 whole seconds
        {13.5, 0.0, ".", "14.5"},    // 13.5 s is 14, with the user's point
        {12.6, 12.6, ",", "0,9"},    // the end of the video
        {3600.0, 0.0, ",", "3600,5"},
    };
    for (const auto& c : cases) {
        graph.length = c.duration;
        graph.position = c.position;
        platform.separator = c.separator;
        open();
        platform.advance(100);
        EXPECT_EQ(player.text("Label1"), c.shown) << c.duration << " at " << c.position;
        player.click("Command1");
    }
}

}  // namespace
}  // namespace kyrvo
