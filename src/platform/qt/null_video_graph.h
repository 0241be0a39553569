#pragma once
// A video graph that cannot play anything: every step reports failure, so the video player
// skips its video and the story goes on.

#include "core/video_graph.h"

namespace kyrvo::qt {

class NullVideoGraph : public VideoGraph {
public:
    bool open(const std::string&) override { return false; }
    bool showIn(Window&) override { return false; }
    bool play() override { return false; }
    bool stop() override { return false; }
    std::optional<double> length() override { return std::nullopt; }
    std::optional<double> position() override { return std::nullopt; }
};

}  // namespace kyrvo::qt
