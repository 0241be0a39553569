// When the menu starts GStreamer's warm-up process: only where GStreamer will find no registry,
// looked for where GStreamer will look: the game's own plugin folder, unless the user chose.

#include "platform/qt/media_warm_up.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/fresh_folder.h"

namespace kyrvo {
namespace {

namespace fs = std::filesystem;

// Checks qt::mediaRegistryExists against a fake cache tree built in a fresh folder. The tree holds
// the game's own registry named after the running machine, GStreamer-style registries,
// half-written files with temporary names, an empty gstreamer-1.0 folder and a home with no cache.
// Each case hands the function an environment holding only its own variables and compares the
// answer with the expected one. The answer true is where the warm-up is not started.
TEST(MediaWarmUp, StartsOnlyWhereGStreamerWillFindNoRegistry) {
    const testing::FreshFolder folder;
    const fs::path& root = folder.path();
    // Makes any missing parent folders and writes one byte, so the file exists. Returns the full
    // path as text, ready to go into a variable's value.
    auto file = [&](const std::string& relative) {
        const fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        return p.string();
    };
    // uname's machine field goes into the game's registry name, so this path matches the one the
    // code looks for on whatever machine runs the test.
    utsname machine{};
    ASSERT_EQ(uname(&machine), 0);
    // The game's own registry, beside the links to the plugins it uses.
    const std::string ours = std::string("kyrvo/gstreamer-1.0-") + machine.machine + "/registry.bin";
    // The same registry appears under built and under home/.cache, so XDG_CACHE_HOME=built and
    // HOME=home both find it.
    file("built/" + ours);
    file("home/.cache/" + ours);
    // GStreamer's own registry, which the game reads only where the user chose the plugins.
    const std::string built = file("gst-built/gstreamer-1.0/registry.x86_64.bin");
    // A registry named for another architecture; with the user's plugins it still counts.
    const std::string other = file("other-arch/gstreamer-1.0/registry.aarch64.bin");
    // GStreamer writes a new registry under a temporary name, then renames it.
    file("half/gstreamer-1.0/registry.x86_64.bin.tmpQ3x9Za");
    // Both kinds of registry are left half-written here, so "half" holds only temporary names.
    file("half/" + ours + ".tmpQ3x9Za");
    fs::create_directories(root / "empty/gstreamer-1.0");
    fs::create_directories(root / "homeless");
    const std::string r = root.string();

    using Env = std::map<std::string, std::string>;
    // Setting GST_PLUGIN_PATH_1_0 marks the user's own plugin choice, and then GStreamer's
    // registry counts instead of the game's.
    const Env ownPlugins{{"GST_PLUGIN_PATH_1_0", r + "/my-plugins"}};
    // Takes env by value and inserts the extra variables. insert keeps an existing key, so on a
    // clash the first map would win.
    auto with = [](Env env, const Env& more) {
        env.insert(more.begin(), more.end());
        return env;
    };
    const struct {
        const char* what;
        Env env;
        bool exists;
    } cases[] = {
        {"the game's registry in XDG_CACHE_HOME", {{"XDG_CACHE_HOME", r + "/built"}}, true},
        {"only GStreamer's own registry", {{"XDG_CACHE_HOME", r + "/gst-built"}}, false},
        {"only registries being written", {{"XDG_CACHE_HOME", r + "/half"}}, false},
        {"an empty gstreamer-1.0", {{"XDG_CACHE_HOME", r + "/empty"}}, false},
        {"a cache folder that does not exist", {{"XDG_CACHE_HOME", r + "/nowhere"}}, false},
        {"XDG_CACHE_HOME wins over HOME",
         {{"XDG_CACHE_HOME", r + "/empty"}, {"HOME", r + "/home"}},
         false},
        {"an empty XDG_CACHE_HOME is not set",
         {{"XDG_CACHE_HOME", ""}, {"HOME", r + "/home"}},
         true},
        {"~/.cache without XDG_CACHE_HOME", {{"HOME", r + "/home"}}, true},
        {"a home without one", {{"HOME", r + "/homeless"}}, false},
        {"the user's plugins: GStreamer's registry",
         with(ownPlugins, {{"XDG_CACHE_HOME", r + "/gst-built"}}),
         true},
        {"the user's plugins: another machine's name",
         with(ownPlugins, {{"XDG_CACHE_HOME", r + "/other-arch"}}),
         true},
        {"the user's plugins: only one being written",
         with(ownPlugins, {{"XDG_CACHE_HOME", r + "/half"}}),
         false},
        {"the user's plugins: the game's registry does not count",
         with(ownPlugins, {{"XDG_CACHE_HOME", r + "/built"}}),
         false},
        {"the user's system plugins",
         {{"GST_PLUGIN_SYSTEM_PATH", r + "/my-plugins"}, {"XDG_CACHE_HOME", r + "/gst-built"}},
         true},
        {"GST_REGISTRY_1_0 names the file",
         {{"GST_REGISTRY_1_0", built}, {"XDG_CACHE_HOME", r + "/empty"}},
         true},
        {"GST_REGISTRY_1_0 names a missing file",
         {{"GST_REGISTRY_1_0", r + "/nowhere.bin"}, {"XDG_CACHE_HOME", r + "/built"}},
         false},
        {"the older GST_REGISTRY", {{"GST_REGISTRY", other}}, true},
        {"GST_REGISTRY_1_0 before GST_REGISTRY",
         {{"GST_REGISTRY_1_0", r + "/nowhere.bin"}, {"GST_REGISTRY", built}},
         false},
        {"no cache and no home: nothing to tell", {}, true},
    };
    for (const auto& c : cases) {
        // A name the case does not set gives nullptr, which reads as unset. The pointers stay
        // valid because c lives through the call.
        const qt::Environment environment = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        // Each case's description names the one that fails.
        EXPECT_EQ(qt::mediaRegistryExists(environment), c.exists) << c.what;
    }
}

}  // namespace
}  // namespace kyrvo
