#pragma once
// The media module's entry points (platform/gst/media_module.h) for the game, with the playing
// done by a player process of its own (player_main.cpp) instead of inside the game. The player
// starts with the first stream and ends once no stream has been held for a while, so the game
// itself never holds anything of GStreamer, and a player that crashes or hangs leaves the game
// running: its streams report Failed, saying why, and the next stream starts a new player.
//
// A stream keeps the meaning it has in the module: what it is asked in order, a question
// answered after everything asked before it, callbacks on a thread of the player's link (where
// the module has GStreamer's), none for a stream once it is deleted.

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/gst/media_module.h"

namespace kyrvo::player {

// How long the player stays after its last stream has gone.
inline constexpr std::chrono::milliseconds kPlayerIdle{3000};

// The entry points, played by `program`, started now to see that it can play. nullptr when it
// cannot: `fault` then says why (the loader's words when the player cannot open the module).
// Once per process; later calls return the first answer.
const media::Api* remoteMediaApi(const std::string& program, std::string& fault);

// The player process running now, 0 when none does (for tests and the benchmark).
int playerProcess();

// How many times this process has asked a player how a stream stands (for tests).
std::uint64_t questionsAsked();

}  // namespace kyrvo::player
