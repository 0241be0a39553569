#pragma once
// The media module (platform/gst/media_module.h), opened at the first sound or video: until
// then the program holds nothing of GStreamer.

#include <string>

#include "platform/gst/media_module.h"

namespace kyrvo::qt {

// The module's entry points, or nullptr when it or GStreamer cannot be loaded (then the game
// plays silently and its videos say they cannot be played). Opened once per process, from any
// thread; a module that cannot be opened is said once on stderr, with the file and the cause.
const media::Api* mediaApi();

// Says on stderr, once per file in a run, that a sound or video cannot be played and why:
// "kyrvo: /usr/share/kyrvo/Files/h2.mp3: cannot be played: <GStreamer's words>". From any thread.
void sayCannotPlay(const std::string& file, const std::string& cause);

}  // namespace kyrvo::qt
