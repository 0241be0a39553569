#pragma once
// Every window of the game by its form name: the one place that knows every room's class. The
// start of the program hands it to the game (startGame), which opens its windows through it
// (game.show("Form5")); a game made without the start gets it when made
// (Game game{platform, sceneByForm}). Tools that name windows the way the game does (the
// screenshot tool, the contact sheet) list them.

#include <string>
#include <string_view>
#include <vector>

namespace kyrvo {

class Game;
class Scene;

// The form names of every window the game has so far, in number order.
const std::vector<std::string>& allForms();

// The scene object of a form, created on first use; nullptr for an unknown name.
Scene* sceneByForm(Game& game, std::string_view form);

}  // namespace kyrvo
