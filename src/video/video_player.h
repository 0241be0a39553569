#pragma once
// Form2: the window every story video plays in, from the story and from the main menu.

#include <cstdint>
#include <memory>
#include <string>

#include "core/scene.h"

namespace kyrvo {

class VideoGraph;

class VideoPlayer : public Scene {
public:
    explicit VideoPlayer(Game& game);
    ~VideoPlayer() override;
    static const SceneDesign& designTable();

    static constexpr const char* kClose = "Command1";
    static constexpr const char* kTimeLeft = "Label1";
    static constexpr const char* kSite = "Label4";
    static constexpr const char* kHelp = "Label7";

    // Builds a graph for the file and puts its picture into this window. A step that fails is
    // skipped: a missing or damaged file leaves the waiting text up, and the help explains.
    void Nacti(const std::string& Cesta);
    // Closes the window and tears the graph down, ignoring whatever fails on the way.
    void OdstranDirectShow();

protected:
    void onLoad() override;
    void onUnload() override;
    void onTick(std::string_view timer) override;
    void onClick(std::string_view control) override;
    void onWindowClick() override;
    void onKey(Key key) override;

private:
    void animate();
    void showRemainingTime();
    void showCannotPlay();
    void showLength();
    void showHelp();
    void openSite();
    void releaseGraph();

    std::unique_ptr<VideoGraph> graph_;
    float phase_ = 0;
    std::uint8_t cycles_ = 0;
    bool cannotPlay_ = false;
};

}  // namespace kyrvo
