#pragma once

namespace kyrvo::qt {

// On a machine with no sound device at all, GStreamer finds no audio sink and stops a video's
// whole stream, picture included. Offering a silent sink as the very last choice lets the story
// videos play without sound there, while any real device still wins. Call before the first
// media object exists.
void allowSilentPlayback();

// Has GStreamer decode MP3 with mpg123 rather than FFmpeg, which costs the game some thirty MB
// of libraries for its speech. Call before the first media object exists.
void preferLightDecoders();

}  // namespace kyrvo::qt
