#pragma once
// What the explorer works with: the player's actions, what it sees at a decision point, and the
// rules that tie it to one game (how it starts, what is an ending, which values matter).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/design.h"
#include "core/game_state.h"
#include "core/platform.h"

namespace kyrvo {
class Game;
class Scene;
}  // namespace kyrvo

namespace kyrvo::explore {

class ExplorePlatform;

// The key the player presses in the windows with an Escape handler.
inline constexpr std::string_view kEscapeKey = "Escape";

// One thing the player does where the game waits for him.
struct Action {
    enum class Kind : std::uint8_t {
        Click,        // a control
        DoubleClick,  // a control
        ClickWindow,  // the window's own background
        Escape,       // the Escape key in a window
        Answer,       // a button of the open message box
        Type,         // a text into the open input box, confirmed
        Cancel,       // the input box cancelled
        Wait,         // time passes until the next timer tick that changes something
        Rewind,       // F9 in the window in front: back before the step that lost the game
    };
    Kind kind = Kind::Wait;
    std::string form;
    std::string control;  // Click, DoubleClick
    // The items in hand for this click: their buttons are selected just before it, and every
    // other one let go.
    std::vector<std::string> holding;
    bool setsHolding = false;
    Answer answer = Answer::Ok;
    std::string text;  // Type

    // The canonical text: what ways are made of, and what the reports print. A click, double
    // click, click on the window or Escape is its walkthrough line (a click's items in hand
    // follow as " holding ITEM ..."); the answers to boxes are written out in full only in a
    // walkthrough, which names the box.
    std::string id() const;
};

Action click(std::string form, std::string control);

enum class Status : std::uint8_t {
    Playing,  // the game waits for the player
    Victory,  // an ending: the game was won
    Death,    // an ending: the player died
    Ended,    // the program was quit
    Stuck,    // the game waits, but the player can do nothing at all
    Beyond,   // the game goes on, but the search does not (see Rules::stopsAfter)
};

const char* statusName(Status s);

// What the game's hints say at a situation: whether the game can still be won, and the flags
// whose setting does the step they name (bits in the order of Observation::flags); none for the
// fight, which ends in the victory itself.
struct HintSeen {
    enum class Verdict : std::uint8_t { None, Winnable, Won, Lost };
    Verdict verdict = Verdict::None;
    std::uint64_t step = 0;
    bool warns = false;  // the first level warns of a trap within one action
};

// What the explorer sees where the game waits for the player.
struct Observation {
    std::string key;  // the canonical text of the situation
    std::vector<Action> actions;
    std::function<std::vector<Action>()> listActions;  // while the game waits: lists them
    Status status = Status::Playing;
    std::string held;                // the selected item buttons, "Check3 Check8"
    std::string waiting;             // the box, input box or modal window in front, as text
    std::string windows;             // the shown windows, the front one last
    std::string lastBox;             // "title: text" of the last box the player answered
    std::uint64_t flags = 0;         // every flag of the game state, in stateVariables() order
    std::vector<float> numbers;      // every number of the game state, in order
    std::function<HintSeen()> hint;  // while the game waits: what the hints say
    std::string lastLine;            // the game's own line put up last in this game
};

// A prepared file or setting of the program folder, written as a walkthrough line too.
struct Preparation {
    std::string line;          // the walkthrough line
    bool writesFiles = false;  // only needed again after the game wrote some
    std::function<void(const std::filesystem::path&, ExplorePlatform&)> apply;
};

// How one game is explored. The game's own rules live in rules.cpp; tests build small ones.
struct Rules {
    std::string name;  // of the search, for its report
    // Whether the search is after a victory (the story), or only after failures (the menu).
    bool seeksVictory = true;
    std::vector<Preparation> preparation;
    std::function<void(Game&)> start;
    // The player's first steps; the situation they lead to is the root of the search.
    std::vector<Action> prologue;
    // State variables that are always written before they are read, left out of the situation;
    // by their names in the code ("videoToPlay"), as notSteps and stepNames below.
    std::set<std::string> ignoredVariables;
    // Properties that change with time but matter to no story: {form, control} with what ("text",
    // "left", "top"), left out of the situation.
    std::set<std::pair<std::string, std::string>> ignoredTexts, ignoredPositions;
    // Private values of scenes that matter, appended to the situation's text.
    std::function<void(Game&, ExplorePlatform&, std::string&)> privateValues;
    // The texts the player types into an input box; empty means cancel.
    std::function<std::vector<std::string>(Game&, const std::string& prompt)> typedTexts;
    // Victory or death from the windows that are up; Playing otherwise.
    std::function<Status(Game&)> ending;
    // A name for an ending: the last box answered before it, else the action that led there.
    // Actions after which the search does not go on: a new game or a loaded one starts the
    // story anew (the search's own start, or a state it already knows), and saving or erasing a
    // slot changes files the main menu shows for the rest of the game, which would double every
    // situation that follows for a story that is the same.
    std::function<bool(const std::string& actionId, const std::string& waiting)> stopsAfter;
    // Windows that stay open behind the game and show nothing of their own while they take no
    // input: they are left out of the situation then (the main menu after Continue).
    std::set<std::string> backgroundForms;
    // Whether a control is offered to the player in this search (the menu's extras are explored
    // by a search of their own).
    std::function<bool(const std::string& form, const std::string& control)> offered;
    // Controls the player may use only so often in one game ("Form4 Command1": using an item
    // on oneself). Each use is part of the situation.
    std::map<std::string, int> usesPerGame;
    // Windows whose boxes tell nothing about the story (the video player's length and help):
    // an ending is named after the last box answered elsewhere.
    std::set<std::string> asideForms;
    // Forms whose windows react to double clicks and to Escape.
    std::set<std::string> doubleClickForms, escapeForms;
    // The window with the item buttons. What the player holds is chosen with each click.
    std::string itemWindow;
    // Items are held for clicks on hotspots whose pointer promises that something can be used
    // on them (the open hand, the mouth) and on the item window's buttons: each item alone, and
    // everything at once. Controls that act on two items (mixing) get every pair as well.
    std::set<CursorKind> holdingCursors;
    std::set<std::string> pairControls;
    // Which pairs those controls are offered; every pair where unset.
    std::function<bool(const std::string&, const std::string&)> pairOffered;
    // Flags that are no story step (whether the house window is loaded), and what each story
    // step is called in the puzzle map.
    std::set<std::string> notSteps;
    std::map<std::string, std::string> stepNames;
    // The game's hints, asked at every situation, and the flags of every step they can name:
    // a way does a step next when it sets none of these flags before that step's.
    std::function<HintSeen(Game&)> hint;
    std::uint64_t hintFlags = 0;
    int paceMs = 100;
    // How long the player waits for something to change: a second, or longer where the window
    // in front changes at its own slow pace (the video player's help, the credits, the slides).
    int waitLimitMs = 1000;
    std::map<std::string, int> longWaits;
};

// The rules of Kyrvo: the story from a new game; the main menu's own search (its extras, save
// and load); and the bounded story search of the test suite.
Rules kyrvoRules();
Rules kyrvoMenuRules();
Rules kyrvoQuickRules();

}  // namespace kyrvo::explore
