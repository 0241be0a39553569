#pragma once
// Opens the media module (platform/gst/media_module.h) from the first of a few places where it
// can lie. Plain C++: the game and its media player process both use it.

#include <string>
#include <vector>

#include "platform/gst/media_module.h"

namespace kyrvo::player {

// The module's entry points from the first place that holds a module of this version, or
// nullptr with `fault` saying why in the loader's words: what went wrong with the first file
// that is there, else with the last place looked at. The module stays open for the rest of the
// process (GStreamer registers types and threads for good).
const media::Api* loadMediaModule(const std::vector<std::string>& places, std::string& fault);

// The folder this process's executable lies in, its links followed; empty when it cannot be
// told.
std::string ownFolder();

}  // namespace kyrvo::player
