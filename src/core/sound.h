#pragma once
// Speech, effects and music: text commands to the platform's media interpreter. A command for a
// file that is not in the Files folder is skipped silently, so the game plays on without sound.

#include <functional>
#include <string>
#include <string_view>

namespace kyrvo {

class Game;

class Sound {
public:
    explicit Sound(Game& game) : game_(game) {}
    // "Play Files\<file>": starts the file from the beginning and returns at once.
    int play(std::string_view file) { return command("Play", file); }
    // "Stop Files\<file>": silences that file only.
    int stop(std::string_view file) { return command("Stop", file); }
    // The files that speak (a recorded line): another edition than the Czech plays them from
    // Files\<language>\ and, where its recording is missing, not at all.
    void setSpoken(std::function<bool(std::string_view file)> spoken) {
        spoken_ = std::move(spoken);
    }

private:
    int command(std::string_view verb, std::string_view file);
    Game& game_;
    std::function<bool(std::string_view)> spoken_;
};

}  // namespace kyrvo
