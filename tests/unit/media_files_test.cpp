// The story's one table of what the game plays: every sound and every video has a file of its
// own, and each is a file the asset build makes and checks, of the kind the table says
// (tools/check_assets.sh lists what a built Files folder must hold).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "story/sounds.h"
#include "story/videos.h"

namespace kyrvo {
namespace {

// File name to kind ("speech", "effect", "music", "video"), as the asset check expects them.
std::map<std::string, std::string> builtFiles() {
    std::ifstream in(std::filesystem::path(KYRVO_SOURCE_DIR) / "tools" / "check_assets.sh");
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    const std::regex entry("\"([^\"|/]+)\\|(speech|effect|music|video)");
    std::map<std::string, std::string> files;
    for (std::sregex_iterator it(script.begin(), script.end(), entry), end; it != end; ++it) {
        files[(*it)[1]] = (*it)[2];
    }
    return files;
}

std::string kindWord(SoundKind kind) {
    switch (kind) {
        case SoundKind::Music:
            return "music";
        case SoundKind::Speech:
            return "speech";
        case SoundKind::Effects:
            return "effect";
    }
    return "?";
}

TEST(MediaFiles, EverySoundAndVideoIsAFileOfItsOwnThatTheAssetBuildMakes) {
    const std::map<std::string, std::string> built = builtFiles();
    ASSERT_FALSE(built.empty()) << "tools/check_assets.sh lists no files";
    std::set<std::string> played;
    for (const sounds::File& f : sounds::kFiles) {
        const std::string name(f.name);
        EXPECT_TRUE(played.insert(name).second) << name << " is the file of two sounds";
        const auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name << " is not made by the asset build";
        EXPECT_EQ(it->second, kindWord(f.kind)) << name;
    }
    for (const videos::File& f : videos::kFiles) {
        const std::string name(f.name);
        EXPECT_TRUE(played.insert(name).second) << name << " is the file of two names";
        const auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name << " is not made by the asset build";
        EXPECT_EQ(it->second, "video") << name;
    }
    // And the build makes nothing the game never plays.
    for (const auto& [name, kind] : built) EXPECT_TRUE(played.count(name)) << name;
}

TEST(MediaFiles, AVideoIsFoundByItsFileInAnyEditionsFolder) {
    struct Case {
        const char* path;
        std::optional<Video> video;
    };
    const Case cases[] = {
        {"Files\\32210_0.orxv", Video::Intro},   {"Files\\en\\32210_3.orxv", Video::Outro},
        {"Files\\32210_5.orxv", Video::Credits}, {"", std::nullopt},
        {"Files\\32210_9.orxv", std::nullopt},   {"Files\\h1.mp3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(videos::named(c.path), c.video) << c.path;
}

}  // namespace
}  // namespace kyrvo
