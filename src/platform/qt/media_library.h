#pragma once
// The media module (platform/gst/media_module.h), opened at the first sound or video: until
// then the program holds nothing of GStreamer.

#include "platform/gst/media_module.h"

namespace kyrvo::qt {

// The module's entry points, or nullptr when it or GStreamer cannot be loaded (then the game
// plays silently and skips its videos). Opened once per process, from any thread.
const media::Api* mediaApi();

}  // namespace kyrvo::qt
