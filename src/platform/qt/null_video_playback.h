#pragma once
// The playback of a video where nothing can play one: every step reports failure, so the
// video player skips its video and the story goes on.

#include "core/video_playback.h"

namespace kyrvo::qt {

class NullVideoPlayback : public VideoPlayback {
  public:
    bool showIn(Window&) override { return false; }
    bool play() override { return false; }
    bool stop() override { return false; }
    std::optional<double> length() override { return std::nullopt; }
    std::optional<double> position() override { return std::nullopt; }
};

}  // namespace kyrvo::qt
