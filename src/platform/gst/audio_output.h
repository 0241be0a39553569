#pragma once
// Where the sound goes, chosen once per process without trying every output there is.

#include <gst/gst.h>

namespace kyrvo::media {

// A new sink element for one stream's sound: the desktop's sound server when one answers
// (PulseAudio, or PipeWire speaking its protocol), else ALSA when the machine has a playback
// device, else silence kept in time with the clock, so that a video still plays at its pace.
// KYRVO_AUDIO_SINK, when set, is a GStreamer pipeline description used instead (for example
// "wavenc ! filesink location=/tmp/out.wav" to record what the game plays).
GstElement* makeAudioSink();

// What makeAudioSink() makes: "pulsesink", "alsasink", "fakesink" or "custom".
const char* audioOutputName();

}  // namespace kyrvo::media
