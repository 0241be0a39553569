#pragma once
// The state of a fresh game, set variable by variable in the order the game does it, owner by
// owner (every owner's scene object comes into being on the way, none of them shown).

namespace kyrvo {

class Game;

void newGameReset(Game& game);

}  // namespace kyrvo
