#pragma once
// Form1: the start-up window and the hub outside the game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/scene.h"
#include "story/save_files.h"

namespace kyrvo {

class MainMenu : public Scene {
  public:
    explicit MainMenu(Game& game);
    static const SceneDesign& designTable();

    static constexpr const char* kNewGame = "Command1";
    // Up while a game is in progress; Save follows it at each tick.
    static constexpr const char* kContinue = "Command19";
    static constexpr const char* kLoad = "Command4";
    static constexpr const char* kSave = "Command10";
    static constexpr const char* kVideos = "Command3";
    static constexpr const char* kDoNotPress = "Command5";
    static constexpr const char* kMakingOf = "Command11";
    static constexpr const char* kAuthors = "Command6";
    static constexpr const char* kQuit = "Command7";
    // The story videos the menu replays, in menu order.
    static constexpr const char* kIntroVideo = "Command8";
    static constexpr const char* kMineVideo = "Command9";
    static constexpr const char* kRevelationVideo = "Command12";
    static constexpr const char* kOutroVideo = "Command13";
    static constexpr const char* kCreditsVideo = "Command18";
    // Each slot's two pictures share one place: taken or empty.
    static constexpr std::array<const char*, saves::kSlots> kTakenSlots{"Image4", "Image5",
                                                                        "Image6"};
    static constexpr std::array<const char*, saves::kSlots> kEmptySlots{"Image1", "Image2",
                                                                        "Image3"};
    static constexpr const char* kTitle = "Label3";
    static constexpr const char* kTitleShadow = "Label5";
    static constexpr const char* kVersion = "Label4";
    static constexpr const char* kClock = "Label1";
    static constexpr const char* kSeconds = "Label2";
    static constexpr const char* kTimer = "Timer1";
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
    void newGame();
    void continueGame();
    void writeClock();
    void animateTitle();
    void followVideoFlags();
    void showSlotPictures();
    void showProgress();
    void readVideosFile();
    void videosHelp();
    void quit();
    void openMakerSite();
    void openSaveWindow();
    void showCredits();
    void showMakingOf();
    void showVersion();
    void readBlackBook();
    void whatMatters();
    std::string versionText() const;

    float videoFileCount_ = 0;
    float titlePhase_ = 0;
    std::uint8_t wordIndex_ = 0;
    std::uint8_t quitCount_ = 0;
};

}  // namespace kyrvo
