// The game's GStreamer plugin folder (plugin_set.h): after each start it holds a link to each
// plugin the game chose, pointing at the system's file, and nothing else, whatever an earlier
// version or a damaged folder left there.

#include "platform/gst/plugin_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "support/fresh_folder.h"

namespace kyrvo {
namespace {

namespace fs = std::filesystem;

// The folder's entries: each link with what it points at, anything else with "".
std::map<std::string, std::string> entries(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        found[e.path().filename().string()] =
            e.is_symlink() ? fs::read_symlink(e.path()).string() : "";
    }
    return found;
}

TEST(GamePluginFolder, HoldsALinkToEachChosenPluginAndNothingElse) {
    const testing::FreshFolder folder;
    const fs::path system = folder.path() / "system", links = folder.path() / "links";
    fs::create_directories(system);
    for (const char* plugin : {"coreelements", "playback", "libav", "vorbis", "alsa", "x"}) {
        std::ofstream(system / ("libgst" + std::string(plugin) + ".so")) << "elf";
    }
    const std::vector<media::PluginNeed> needs{
        {{"coreelements"}},
        {{"playback"}},
        {{"vpx", "libav"}},               // the usual one missing: the stand-in
        {{"vorbis", "libav"}},            // the usual one there: only it
        {{"pulseaudio", "alsa"}, true},   // all that are there
        {{"missing"}},                    // none there: nothing
    };
    const auto to = [&](const char* file) { return (system / file).string(); };
    const std::map<std::string, std::string> wanted{
        {"libgstcoreelements.so", to("libgstcoreelements.so")},
        {"libgstplayback.so", to("libgstplayback.so")},
        {"libgstlibav.so", to("libgstlibav.so")},
        {"libgstvorbis.so", to("libgstvorbis.so")},
        {"libgstalsa.so", to("libgstalsa.so")},
    };

    // A first start makes the folder.
    EXPECT_EQ(media::keepPluginLinks(links.string(), system.string(), needs), "");
    EXPECT_EQ(entries(links), wanted);

    // What an older version or a damaged folder left: a plugin no longer used, a link gone
    // astray, a plain file in a link's place, a folder; one link missing.
    fs::create_symlink(to("libgstx.so"), links / "libgstx.so");
    fs::remove(links / "libgstplayback.so");
    fs::create_symlink(folder.path() / "elsewhere.so", links / "libgstplayback.so");
    fs::remove(links / "libgstvorbis.so");
    std::ofstream(links / "libgstvorbis.so") << "copy";
    fs::create_directories(links / "libgstold.so");
    fs::remove(links / "libgstalsa.so");
    EXPECT_EQ(media::keepPluginLinks(links.string(), system.string(), needs), "");
    EXPECT_EQ(entries(links), wanted);

    // Nothing to do the next time.
    const auto before = fs::last_write_time(links);
    EXPECT_EQ(media::keepPluginLinks(links.string(), system.string(), needs), "");
    EXPECT_EQ(fs::last_write_time(links), before);
}

TEST(GamePluginFolder, SaysWhyWhenItCannotBeKept) {
    const testing::FreshFolder folder;
    const fs::path system = folder.path() / "system";
    fs::create_directories(system);
    std::ofstream(system / "libgstplayback.so") << "elf";
    std::ofstream(folder.path() / "file") << "in the way";
    const std::vector<media::PluginNeed> needs{{{"playback"}}};
    const struct {
        const char* what;
        fs::path links, system;
        const char* said;
    } cases[] = {
        {"a file where the folder goes", folder.path() / "file" / "links", system, "cannot make "},
        {"no plugins on the system", folder.path() / "links", folder.path() / "none",
         "no GStreamer plugins in "},
    };
    for (const auto& c : cases) {
        const std::string why = media::keepPluginLinks(c.links.string(), c.system.string(), needs);
        EXPECT_TRUE(why.starts_with(c.said)) << c.what << ": " << why;
    }
}

TEST(GamePluginFolder, IsInTheUsersCacheUnlessTheUserChoseGStreamersPlugins) {
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* what;
        Env env;
        const char* folder;  // nullptr: none
    } cases[] = {
        {"XDG_CACHE_HOME", {{"XDG_CACHE_HOME", "/c"}, {"HOME", "/h"}}, "/c/kyrvo/"},
        {"~/.cache", {{"HOME", "/h"}}, "/h/.cache/kyrvo/"},
        {"an empty XDG_CACHE_HOME", {{"XDG_CACHE_HOME", ""}, {"HOME", "/h"}}, "/h/.cache/kyrvo/"},
        {"neither", {}, nullptr},
        {"GST_PLUGIN_PATH", {{"HOME", "/h"}, {"GST_PLUGIN_PATH", "/p"}}, nullptr},
        {"GST_PLUGIN_PATH_1_0", {{"HOME", "/h"}, {"GST_PLUGIN_PATH_1_0", "/p"}}, nullptr},
        {"GST_PLUGIN_SYSTEM_PATH", {{"HOME", "/h"}, {"GST_PLUGIN_SYSTEM_PATH", "/p"}}, nullptr},
        {"GST_PLUGIN_SYSTEM_PATH_1_0",
         {{"HOME", "/h"}, {"GST_PLUGIN_SYSTEM_PATH_1_0", "/p"}},
         nullptr},
        {"GST_REGISTRY", {{"HOME", "/h"}, {"GST_REGISTRY", "/r.bin"}}, nullptr},
        {"GST_REGISTRY_1_0", {{"HOME", "/h"}, {"GST_REGISTRY_1_0", "/r.bin"}}, nullptr},
        {"set but empty is not chosen", {{"HOME", "/h"}, {"GST_PLUGIN_PATH", ""}}, "/h/.cache/kyrvo/"},
    };
    for (const auto& c : cases) {
        const auto place = media::gamePluginPlace([&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        if (!c.folder) {
            EXPECT_FALSE(place) << c.what;
            continue;
        }
        ASSERT_TRUE(place) << c.what;
        EXPECT_TRUE(place->links.starts_with(c.folder)) << c.what << ": " << place->links;
        EXPECT_EQ(fs::path(place->registry).parent_path(), fs::path(place->links).parent_path())
            << c.what;
    }
}

}  // namespace
}  // namespace kyrvo
