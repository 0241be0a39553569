#pragma once
// The six story videos, numbered as the menu's video variables number them, and the one way the
// story plays them.

#include <string>

namespace kyrvo {
class Game;
struct MenuState;
}  // namespace kyrvo

namespace kyrvo::videos {

inline constexpr int kIntro = 0;
inline constexpr int kMineArrival = 1;
inline constexpr int kRevelation = 2;
inline constexpr int kOutro = 3;
inline constexpr int kDefeat = 4;
inline constexpr int kCredits = 5;
inline constexpr int kCount = 6;

// "Files\32210_3.orxv": the path the game names a video by, relative to the program folder;
// another edition than the Czech has its own narrated videos in Files\<language>\.
std::string file(int n);

// Whether the video's file was there when the menu last loaded (introFilePresent to creditsFilePresent).
bool& present(MenuState& menu, int video);
// The flag that unlocks the video's menu button once reached (introReached to creditsReached), or
// nullptr for the defeat video, which has no button.
bool* reached(MenuState& menu, int video);

// Plays a video the way every caller does: names the file in videoToPlay and waits in the
// player window until it is closed. Callers check the file's presence flag first.
void playFile(Game& game, const std::string& path);
// Plays a story video in the player window and waits until it is closed: only when its file is
// present, and marking it reached first. Returns whether it played.
bool play(Game& game, int video);
// The same, only the first time in a game: a video already reached is not shown again.
bool playOnce(Game& game, int video);

}  // namespace kyrvo::videos
