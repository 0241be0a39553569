#pragma once
// Form1: the start-up window and the hub outside the game.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/scene.h"

namespace kyrvo {

class MainMenu : public Scene {
public:
    explicit MainMenu(Game& game);
    static const SceneDesign& designTable();

    static constexpr const char* kVideosFile = "save0.saw";
    // The game writes one digit there; the rest leaves room for a line break and spaces that a
    // hand-edited file may carry.
    static constexpr std::size_t kVideosFileLimit = 16;

    // The title's private values, visible for tests of the animation.
    float titlePhase() const { return titlePhase_; }

protected:
    void onLoad() override;
    void onTick(std::string_view timer) override;
    void onClick(std::string_view control) override;
    void onDoubleClick(std::string_view control) override;

private:
    bool gameInProgress();
    void newGame();
    void continueGame();
    void writeClock();
    void animateTitle();
    void followVideoFlags();
    void showSlotPictures();
    void videosHelp();
    void quit();
    std::string versionText() const;

    float videoFileCount_ = 0;
    float titlePhase_ = 0;
    std::uint8_t wordIndex_ = 0;
    std::uint8_t quitCount_ = 0;
};

}  // namespace kyrvo
