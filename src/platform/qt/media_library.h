#pragma once
// The media module (platform/gst/media_module.h), opened at the first sound or video: until
// then the program holds nothing of GStreamer.

#include <QObject>
#include <functional>

#include "platform/gst/media_module.h"

namespace kyrvo::qt {

// The module's entry points with GStreamer started, or nullptr when it or GStreamer cannot be
// loaded (then the game plays silently and skips its videos). Opened once per process, from any
// thread; the first call waits for the module, GStreamer's start and a warm-up process that is
// building GStreamer's registry (media_warm_up.h), which may take seconds on a first start.
const media::Api* mediaApi();

// Whether mediaApi() has been answered: it then returns at once.
bool mediaSettled();

// Has mediaApi() answered on a thread of its own and calls `ready` with its answer on the
// program's main thread, unless `context` is gone by then. Never calls it before returning.
// Main thread only.
void whenMediaSettled(QObject* context, std::function<void(const media::Api*)> ready);

}  // namespace kyrvo::qt
