#pragma once

namespace kyrvo::qt {

// On a machine with no sound device at all, GStreamer finds no audio sink and stops a video's
// whole stream, picture included. Offering a silent sink as the very last choice lets the story
// videos play without sound there, while any real device still wins. Call before the first
// media object exists.
void allowSilentPlayback();

}  // namespace kyrvo::qt
