#pragma once
// The media module (platform/gst/media_module.h), reached at the first sound or video: until
// then the program holds nothing of GStreamer.

#include <QObject>
#include <functional>
#include <string>

#include "platform/gst/media_module.h"

namespace kyrvo::qt {

// Says on stderr, once per file in a run, that a sound or video cannot be played and why:
// "kyrvo: /usr/share/kyrvo/Files/h2.mp3: cannot be played: <GStreamer's words>". From any thread.
void sayCannotPlay(const std::string& file, const std::string& cause);
// The module's entry points with GStreamer started, or nullptr when it or GStreamer cannot be
// loaded (then the game plays silently and its videos say they cannot be played). They play in
// the game's media player process (remote_media.h) where kyrvo-media-player lies beside the
// module, else in this process. Settled once per process, from any thread; a module that cannot
// be opened is said once on stderr, with the file and the cause. The first call waits for the
// module, GStreamer's start and a warm-up process that is building GStreamer's registry
// (media_warm_up.h), which may take seconds on a first start.
const media::Api* mediaApi();

// The module opened in this very process, GStreamer started: what the warm-up process uses.
// mediaApi() plays in a media player process of the game's own instead (remote_media.h)
// wherever that program lies beside the module. Said on stderr when it cannot be opened.
const media::Api* mediaApiInThisProcess();

// Whether mediaApi() has been answered: it then returns at once.
bool mediaSettled();

// Has mediaApi() answered on a thread of its own and calls `ready` with its answer on the
// program's main thread, unless `context` is gone by then. Never calls it before returning.
// Main thread only.
void whenMediaSettled(QObject* context, std::function<void(const media::Api*)> ready);

}  // namespace kyrvo::qt
