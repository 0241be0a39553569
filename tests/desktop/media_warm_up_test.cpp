// When the menu starts GStreamer's warm-up process: only where GStreamer will find no registry,
// looked for where GStreamer itself looks.

#include "platform/qt/media_warm_up.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/fresh_folder.h"

namespace kyrvo {
namespace {

namespace fs = std::filesystem;

TEST(MediaWarmUp, StartsOnlyWhereGStreamerWillFindNoRegistry) {
    const testing::FreshFolder folder;
    const fs::path& root = folder.path();
    auto file = [&](const std::string& relative) {
        const fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        return p.string();
    };
    const std::string built = file("built/gstreamer-1.0/registry.x86_64.bin");
    const std::string other = file("other-arch/gstreamer-1.0/registry.aarch64.bin");
    // GStreamer writes a new registry under a temporary name, then renames it.
    file("half/gstreamer-1.0/registry.x86_64.bin.tmpQ3x9Za");
    file("home/.cache/gstreamer-1.0/registry.x86_64.bin");
    fs::create_directories(root / "empty/gstreamer-1.0");
    fs::create_directories(root / "homeless");
    const std::string r = root.string();

    using Env = std::map<std::string, std::string>;
    const struct {
        const char* what;
        Env env;
        bool exists;
    } cases[] = {
        {"a registry in XDG_CACHE_HOME", {{"XDG_CACHE_HOME", r + "/built"}}, true},
        {"another machine's name", {{"XDG_CACHE_HOME", r + "/other-arch"}}, true},
        {"only a registry being written", {{"XDG_CACHE_HOME", r + "/half"}}, false},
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
        const qt::Environment environment = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(qt::mediaRegistryExists(environment), c.exists) << c.what;
    }
}

}  // namespace
}  // namespace kyrvo
