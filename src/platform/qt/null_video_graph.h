#pragma once
// A video graph that cannot play anything: every step reports failure, so the video player
// skips its video and the story goes on.

#include "core/video_graph.h"

namespace kyrvo::qt {

class NullVideoGraph : public VideoGraph {
public:
    bool renderFile(const std::string&) override { return false; }
    bool setVolume(int) override { return false; }
    bool setBalance(int) override { return false; }
    bool setWindowStyle(int) override { return false; }
    bool setTop(int) override { return false; }
    bool setLeft(int) override { return false; }
    bool setOwner(Window*) override { return false; }
    bool setRate(double) override { return false; }
    bool run() override { return false; }
    bool stop() override { return false; }
    std::optional<double> duration() override { return std::nullopt; }
    std::optional<double> position() override { return std::nullopt; }
};

}  // namespace kyrvo::qt
