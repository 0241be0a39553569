#pragma once
// The platform as the game reaches it: every call goes on to the real one, and whatever the
// player can see or hear (a window, a box, a sound, a line, a page) is counted, so that the
// game can tell an action that answered from one that did nothing.

#include <cstdint>
#include <cstdlib>

#include "core/platform.h"
#include "core/video_playback.h"

namespace kyrvo {

class WatchedPlatform final : public Platform {
  public:
    explicit WatchedPlatform(Platform& inner) : inner_(inner) {}

    // How many things the player was shown or played so far.
    std::uint64_t answers() const { return answers_; }
    void countAnswer() { ++answers_; }

    std::unique_ptr<Window> createWindow(Scene& scene) override {
        ++answers_;
        return inner_.createWindow(scene);
    }
    void runModal(Scene& scene) override { inner_.runModal(scene); }
    Answer messageBox(const MessageBox& box) override {
        ++answers_;
        return inner_.messageBox(box);
    }
    std::string inputBox(const std::string& prompt, const std::string& title) override {
        ++answers_;
        return inner_.inputBox(prompt, title);
    }
    void play(Sound sound) override {
        ++answers_;
        inner_.play(sound);
    }
    void stop(Sound sound) override {
        ++answers_;
        inner_.stop(sound);
    }
    std::unique_ptr<VideoPlayback> createVideoPlayback(Video video) override {
        return inner_.createVideoPlayback(video);
    }
    // The real platform plays, so it keeps the table of files.
    void setMediaFiles(const MediaFiles& files) override { inner_.setMediaFiles(files); }
    const MediaFiles& mediaFiles() const override { return inner_.mediaFiles(); }
    void openUrl(const std::string& address) override {
        ++answers_;
        inner_.openUrl(address);
    }
    [[noreturn]] void quit() override {
        inner_.quit();
        std::abort();  // the real quit never returns
    }
    DateTime now() override { return inner_.now(); }
    std::string shortDate(const DateTime& when) override { return inner_.shortDate(when); }
    std::string decimalSeparator() override { return inner_.decimalSeparator(); }
    std::filesystem::path programFolder() override { return inner_.programFolder(); }
    bool programFileExists(std::string_view gamePath) override {
        return inner_.programFileExists(gamePath);
    }
    std::filesystem::path dataFolder() override { return inner_.dataFolder(); }
    void subtitle(Scene& scene, const std::string& words, int ms) override {
        if (!words.empty()) ++answers_;
        inner_.subtitle(scene, words, ms);
    }
    void line(Scene& scene, const std::string& words, int ms) override {
        if (!words.empty()) ++answers_;
        inner_.line(scene, words, ms);
    }
    void waitForClick(Scene& scene, bool waiting) override {
        ++answers_;
        inner_.waitForClick(scene, waiting);
    }
    Store& store() override { return inner_.store(); }
    // The player's sound is the real platform's: it keeps and applies it.
    void setSoundLevels(const SoundLevels& levels) override { inner_.setSoundLevels(levels); }
    const SoundLevels& soundLevels() const override { return inner_.soundLevels(); }
    void showSettings(Scene& scene) override { inner_.showSettings(scene); }

  private:
    Platform& inner_;
    std::uint64_t answers_ = 0;
};

}  // namespace kyrvo
