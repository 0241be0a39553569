#pragma once
// The GStreamer plugins the game's media need, and nothing more. A system has some two hundred
// and fifty; GStreamer reads what every one of them offers at each start and keeps it in memory,
// and builds that list anew, plugin by plugin, on a player's first start. The game keeps links
// to the few it plays its files with in a folder of its own in the user's cache, with a registry
// of their own beside them, and points GStreamer there before it starts.
//
// Plain C++ with POSIX: no GStreamer here, so that the folder's upkeep is tested without it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kyrvo::media {

// One thing the media need: the first of `names` (plugin names, as in libgst<name>.so) that the
// system has. `every` takes all of them that it has instead.
struct PluginNeed {
    std::vector<std::string> names;
    bool every = false;
};

// What the game plays with: playbin and its helpers, the sinks, the decoders of the game's own
// files (the story videos, MP3 speech and effects, the MIDI music), WAV for sounds without
// compression.
const std::vector<PluginNeed>& gamePluginNeeds();

// Makes `linksDir` hold exactly one link per plugin `needs` chose among those in `systemDir`,
// each pointing at its file there: missing links are made, wrong ones replaced, any other entry
// taken out. Returns what went wrong, in words; empty when the folder is as it should be.
std::string keepPluginLinks(const std::string& linksDir, const std::string& systemDir,
                            const std::vector<PluginNeed>& needs);

// Reads a variable of the environment: nullptr when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The user's cache folder: XDG_CACHE_HOME, else ~/.cache; nothing when neither can be told.
std::optional<std::string> userCacheFolder(const Environment& environment);

// Where the game keeps its plugin links and GStreamer's registry of them: in kyrvo/ of the
// user's cache folder (XDG_CACHE_HOME, else ~/.cache), one folder per kind of machine, as
// GStreamer's own registry is. Nothing when the user has chosen GStreamer's plugins or registry
// through its environment (GST_PLUGIN_PATH, GST_PLUGIN_SYSTEM_PATH, GST_REGISTRY, with or
// without _1_0), or when there is no cache folder to tell.
struct PluginPlace {
    std::string links;
    std::string registry;
};
std::optional<PluginPlace> gamePluginPlace(const Environment& environment);

// Before GStreamer starts: points it at the game's plugin folder in the user's cache (made or
// mended first) and at a registry of its own there. Does nothing when the user has chosen
// GStreamer's plugins or registry through its environment. When the folder cannot be kept,
// says so once on stderr and leaves GStreamer with all of the system's plugins.
void useGamePlugins(const char* systemDir);

}  // namespace kyrvo::media
