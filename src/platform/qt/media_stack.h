#pragma once

namespace kyrvo::qt {

// Trims the media stack to what the game uses, once per process; call before each first media
// object of a thread (it waits for a call already under way on another thread). With GStreamer
// under Qt Multimedia: GStreamer lists no devices, so the plugins for cameras, capture cards and
// GPUs stay unloaded (the game never offers a choice of device: its sound goes to the default
// output), and the video output keeps a few decoded frames ahead of the picture rather than a
// whole second of them.
// Needs the environment set up by allowSilentPlayback() and preferLightDecoders() first.
void prepareMediaStack();

}  // namespace kyrvo::qt
