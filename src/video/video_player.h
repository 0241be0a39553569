#pragma once
// Form2: the window every story video plays in, from the story and from the main menu.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/scene.h"
#include "story/videos.h"

namespace kyrvo {

class VideoPlayback;

class VideoPlayer : public Scene, public videos::Screen {
  public:
    explicit VideoPlayer(Game& game);
    ~VideoPlayer() override;
    static const SceneDesign& designTable();

    // The video the next load plays; the story tells it before it shows the player.
    void choose(Video video) override { chosen_ = video; }
    // Opens the video and puts its picture into this window; whatever played before stops. A
    // step that fails is skipped: a missing or damaged file leaves the waiting text up, and the
    // help explains. No video: only the waiting text.
    void loadVideo(std::optional<Video> video);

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
    void closePlayer();
    void releasePlayback();

    std::optional<Video> chosen_;
    std::unique_ptr<VideoPlayback> playback_;
    float phase_ = 0;
    std::uint8_t cycles_ = 0;
    bool cannotPlay_ = false;
};

}  // namespace kyrvo
