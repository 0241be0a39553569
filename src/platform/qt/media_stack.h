#pragma once

namespace kyrvo::qt {

// Trims the media stack to what the game uses, once per process; call before each first media
// object of a thread (it waits for a call already under way on another thread). With GStreamer
// under Qt Multimedia: no device is listed, so cameras, capture cards and GPU device plugins stay
// unloaded (sound goes to the automatic sink, which picks the system's own device), and the video
// output keeps a few decoded frames ahead of the picture rather than a whole second of them.
// Needs the environment set up by allowSilentPlayback() and preferLightDecoders() first.
void prepareMediaStack();

}  // namespace kyrvo::qt
