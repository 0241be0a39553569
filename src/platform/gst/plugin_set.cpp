#include "platform/gst/plugin_set.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace kyrvo::media {

namespace {

namespace fs = std::filesystem;

bool set(const char* value) {
    return value && *value;
}

std::string fileOf(const std::string& plugin) {
    return "libgst" + plugin + ".so";
}

std::set<std::string> choose(const fs::path& systemDir, const std::vector<PluginNeed>& needs) {
    std::set<std::string> chosen;
    for (const PluginNeed& need : needs) {
        for (const std::string& name : need.names) {
            std::error_code error;
            if (!fs::is_regular_file(systemDir / fileOf(name), error)) continue;
            chosen.insert(fileOf(name));
            if (!need.every) break;
        }
    }
    return chosen;
}

std::string said(const std::string& what, const fs::path& where, const std::error_code& error) {
    return what + " " + where.string() + ": " + error.message();
}

}  // namespace

const std::vector<PluginNeed>& gamePluginNeeds() {
    // FFmpeg's decoders stand in only where the system lacks the usual one: its libraries
    // would bring some thirty MB of others with them.
    static const std::vector<PluginNeed> needs{
        {{"coreelements"}},
        {{"playback"}},
        {{"typefindfunctions"}},
        {{"app"}},  // the video's frames, where the sink cannot draw into the window
        {{"volume"}},
        {{"audioconvert"}},
        {{"audioresample"}},
        // One plugin since GStreamer 1.22, two before.
        {{"videoconvertscale", "videoconvert", "videoscale"}, true},
        // The sinks the sound and the picture may go to.
        {{"pulseaudio", "alsa", "ximagesink"}, true},
        // The story videos: WebM, with VP8 or VP9 pictures and Vorbis or Opus sound.
        {{"matroska"}},
        {{"vpx", "libav"}},
        {{"vorbis", "libav"}},
        {{"opus", "libav"}},
        // Speech and effects: MP3, some with ID3 tags in front.
        {{"audioparsers"}},
        {{"id3demux"}},
        {{"mpg123", "libav"}},
        // The music: MIDI, played by whichever synthesizer the system has.
        {{"midi"}},
        {{"fluidsynthmidi", "wildmidi"}, true},
        // Sounds without compression.
        {{"wavparse"}},
    };
    return needs;
}

std::string keepPluginLinks(const std::string& linksDir, const std::string& systemDir,
                            const std::vector<PluginNeed>& needs) {
    const fs::path links(linksDir), system(systemDir);
    const std::set<std::string> chosen = choose(system, needs);
    if (chosen.empty()) return "no GStreamer plugins in " + systemDir;
    std::error_code error;
    fs::create_directories(links, error);
    if (error) return said("cannot make", links, error);

    for (fs::directory_iterator it(links, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A link another start of the game is putting in place.
        if (name.starts_with(".")) continue;
        if (chosen.contains(name)) continue;
        std::error_code gone;
        fs::remove_all(it->path(), gone);
        if (gone && gone != std::errc::no_such_file_or_directory) {
            return said("cannot take out", it->path(), gone);
        }
    }
    if (error) return said("cannot read", links, error);

    for (const std::string& file : chosen) {
        const fs::path link = links / file, target = system / file;
        std::error_code unread;
        if (fs::read_symlink(link, unread) == target && !unread) continue;
        // Made beside it and renamed over it: a start that reads the folder meanwhile sees the
        // old link or the new one, never none.
        const fs::path fresh = links / ("." + file + ".new." + std::to_string(::getpid()));
        fs::remove(fresh, error);
        fs::create_symlink(target, fresh, error);
        if (error) return said("cannot link", fresh, error);
        fs::rename(fresh, link, error);
        if (error) {
            fs::remove(fresh, unread);
            return said("cannot put in place", link, error);
        }
    }
    return {};
}

std::optional<std::string> userCacheFolder(const Environment& environment) {
    if (const char* xdg = environment("XDG_CACHE_HOME"); set(xdg)) return xdg;
    if (const char* home = environment("HOME"); set(home)) {
        return (fs::path(home) / ".cache").string();
    }
    return std::nullopt;
}

std::optional<PluginPlace> gamePluginPlace(const Environment& environment) {
    for (const char* name : {"GST_PLUGIN_PATH", "GST_PLUGIN_PATH_1_0", "GST_PLUGIN_SYSTEM_PATH",
                             "GST_PLUGIN_SYSTEM_PATH_1_0", "GST_REGISTRY", "GST_REGISTRY_1_0"}) {
        if (set(environment(name))) return std::nullopt;
    }
    const std::optional<std::string> cache = userCacheFolder(environment);
    if (!cache) return std::nullopt;
    utsname machine{};
    const std::string kind = ::uname(&machine) == 0 ? machine.machine : "any";
    const fs::path folder = fs::path(*cache) / "kyrvo" / ("gstreamer-1.0-" + kind);
    return PluginPlace{(folder / "plugins").string(), (folder / "registry.bin").string()};
}

void useGamePlugins(const char* systemDir) {
    const std::optional<PluginPlace> place =
        gamePluginPlace([](const char* name) { return std::getenv(name); });
    if (!place) return;
    if (const std::string why = keepPluginLinks(place->links, systemDir, gamePluginNeeds());
        !why.empty()) {
        std::fprintf(stderr, "kyrvo: media: %s; GStreamer reads all of its plugins instead\n",
                     why.c_str());
        std::fflush(stderr);
        return;
    }
    ::setenv("GST_PLUGIN_SYSTEM_PATH_1_0", place->links.c_str(), 1);
    ::setenv("GST_REGISTRY_1_0", place->registry.c_str(), 1);
}

}  // namespace kyrvo::media
