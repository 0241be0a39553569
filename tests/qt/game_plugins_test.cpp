// The game's media play with the few GStreamer plugins it keeps links to (plugin_set.h), and
// nothing else: every sound, music and video the game ships opens with its length, a video with
// the size of its picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gst/media_module.h"
#include "platform/gst/plugin_set.h"
#include "platform/qt/media_library.h"
#include "probe_scene.h"

namespace kyrvo::qttest {
namespace {

namespace fs = std::filesystem;

void noFrame(void*, const std::uint8_t*, int, int, int) {}

TEST(GamePlugins, EveryFileTheGameShipsPlaysWithTheGamesOwnPlugins) {
    const fs::path shipped = KYRVO_TEST_GAME_FILES;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(shipped, error), end; !error && it != end; it.increment(error)) {
        const std::string kind = it->path().extension().string();
        if (kind == ".mp3" || kind == ".mid" || kind == ".orxv") files.push_back(it->path());
    }
    if (files.empty()) GTEST_SKIP() << "no sounds or videos built in " << shipped;
    std::sort(files.begin(), files.end());

    const auto place = media::gamePluginPlace([](const char* name) { return std::getenv(name); });
    ASSERT_TRUE(place) << "GStreamer's plugins are chosen through the environment";
    const media::Api* api = qt::mediaApi();
    ASSERT_NE(api, nullptr) << "no media";

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const bool video = file.extension() == ".orxv";
        const media::VideoOut out{.window = 0, .scale = 0.5, .frame = &noFrame};
        std::unique_ptr<media::Stream> s(
            api->open(file.c_str(), video ? &out : nullptr, nullptr, nullptr));
        EXPECT_TRUE(pumpUntil([&] { return s->status() != media::Status::Opening; }, 10000));
        EXPECT_EQ(s->status(), media::Status::Ready) << s->error();
        EXPECT_GT(s->durationMs(), 0);
        if (video) {
            int w = 0, h = 0;
            EXPECT_TRUE(pumpUntil([&] {
                s->shownSize(w, h);
                return w > 0 && h > 0;
            }));
        }
    }

    // Played with the game's plugins: the folder holds the player's own, and FFmpeg's only
    // where a system lacks the usual decoders.
    EXPECT_TRUE(fs::is_symlink(fs::path(place->links) / "libgstplayback.so"));
    if (fs::exists(KYRVO_TEST_GST_PLUGINS "/libgstvpx.so") &&
        fs::exists(KYRVO_TEST_GST_PLUGINS "/libgstmpg123.so")) {
        EXPECT_FALSE(fs::exists(fs::path(place->links) / "libgstlibav.so", error));
    }
    EXPECT_TRUE(fs::exists(place->registry));
}

}  // namespace
}  // namespace kyrvo::qttest
