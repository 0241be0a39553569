#pragma once
// GStreamer keeps a list of its plugins in a cache file of the user's (its registry). On a
// player's first start there is none, and GStreamer takes seconds to build it at its first
// start, which would be the game's first sound or video. So once the menu is up, the game starts
// a short-lived process of its own executable (kWarmUpOption) that opens the media module,
// starts GStreamer, which writes the registry, and ends. The game's own process holds nothing of
// GStreamer until its first sound or video, which waits for that process to finish rather than
// doing the same work beside it. When the process cannot start or fails, the game goes on as
// without it: the first sound or video builds the registry itself.

#include <chrono>

#include "platform/gst/plugin_set.h"

namespace kyrvo::qt {

// The hidden option that makes the game's executable that process and nothing else.
inline constexpr const char* kWarmUpOption = "--warm-up-media";

using media::Environment;

// Whether GStreamer has a registry for this user where it will look for it: the file named by
// GST_REGISTRY_1_0 or GST_REGISTRY; else the one of the game's own plugin folder (plugin_set.h);
// else, where the user chose GStreamer's plugins, any registry.*.bin in gstreamer-1.0 of the
// user's cache folder (XDG_CACHE_HOME, else ~/.cache). True when that place cannot be told: then
// there is nothing the warm-up could do better than GStreamer itself.
bool mediaRegistryExists(const Environment& environment);

// Starts the warm-up process when GStreamer has no registry yet, at most once per run, with its
// input and output on /dev/null. The program is this process's own executable, never one
// found through the environment. Returns whether it started one.
bool warmUpMediaIfNeeded();

// Returns when the warm-up process has ended, or at once when none runs; gives up after
// `limit`. Any thread.
void waitForMediaWarmUp(std::chrono::milliseconds limit);

// The warm-up process's own work: opens the media module beside the executable and starts
// GStreamer. 0 when it did.
int runMediaWarmUp(int argc, char** argv);

}  // namespace kyrvo::qt
