#pragma once
// Owns the game state, the platform and the scene objects. Everything reaches the game through
// the Game& it was given; there are no globals.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/menu_model.h"
#include "core/platform.h"
#include "core/scene.h"
#include "core/sound.h"
#include "core/watched_platform.h"

namespace kyrvo {

// Makes the scene object of a form ("Form5") on its first use, or nullptr for a name the game
// has no window for. The scene directory is the one maker of the game's windows; core knows none.
using SceneMaker = Scene* (*)(Game&, std::string_view form);

// Something the player does in a window: a click on a control or on the window's background, a
// double click, a key the window answers.
struct PlayerAction {
    enum class Kind { Click, DoubleClick, WindowClick, Key };
    Kind kind = Kind::Click;
    Scene* scene = nullptr;
    std::string_view control;  // empty for a click on the background and for keys
};

// Follows the player's actions and the game's handlers, for what the game adds beyond its
// windows (telling a mistake, taking it back, answering an action that does nothing). Core
// knows no story: it only says when things happen.
class ActionWatcher {
  public:
    virtual ~ActionWatcher() = default;
    // Before the action is handled. `nested`: a handler of another action or a timer is still
    // running, waiting for a box or a modal window this action happens in.
    virtual void before(Game& game, const PlayerAction& action, bool nested) = 0;
    // After the action's handler has returned. `answered`: the game showed, played or changed
    // something on the way, the state included (what is in hand aside).
    virtual void after(Game& game, const PlayerAction& action, bool nested, bool answered) = 0;
    // No handler runs any more, and something may have changed since the game last rested.
    virtual void resting(Game& game) = 0;
    // A new game or a loaded one has replaced the state.
    virtual void storyReplaced(Game& /*game*/) {}
};

class Game {
  public:
    // A game whose windows come from the given maker (nullptr: only those created by type). The
    // program's wiring hands the scene directory over at the start (setSceneMaker).
    explicit Game(Platform& platform, SceneMaker maker = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& state() { return state_; }
    // What the menu shows beyond the state: a game in progress, saving offered.
    MenuModel& menuModel() { return menuModel_; }
    Platform& platform() { return platform_; }
    // How many things the player has been shown or played so far, changes of controls included.
    std::uint64_t answers() const { return platform_.answers(); }
    void countAnswer() { platform_.countAnswer(); }
    // A window was shown, raised or closed: an answer, and a change the watcher hears of.
    void windowChanged() {
        countAnswer();
        ++windowChanges_;
    }
    SoundPlayer& sound() { return sound_; }

    // The scene object of type S, created on first use (without loading or showing it) and
    // kept until the program ends.
    template <class S>
    S& scene() {
        auto it = byType_.find(typeid(S));
        if (it != byType_.end()) return static_cast<S&>(*it->second);
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        byForm_[ref.form()] = &ref;
        byType_.emplace(typeid(S), std::move(owned));
        return ref;
    }

    // Where the windows opened by name come from from now on.
    void setSceneMaker(SceneMaker maker) { maker_ = maker; }
    // The scene object of a form ("Form7"), created on first use like scene<S>(): windows open,
    // show and close each other by name, so that no room needs another room's class.
    Scene& scene(std::string_view form);
    void show(std::string_view form);
    void showModal(std::string_view form);
    // An existing scene object by form name, or nullptr when it was never created.
    Scene* findScene(std::string_view form) const;
    // Closes a scene by form name; nothing happens when it does not exist or is not loaded.
    void closeIfOpen(std::string_view form);
    // Every scene object created so far.
    std::vector<Scene*> scenes() const;
    // A new game or a loaded one has replaced the state: tells every scene (Scene::storyReplaced).
    void storyReplaced();

    // Whether a file of the game ("Files\call.mp3") is there in the program folder.
    bool programFileExists(std::string_view gamePath);

    // What F1 does in a window: the game's hints, installed by the program's wiring, so that
    // core knows nothing of the story. Nothing happens while none is installed.
    using HelpHandler = std::function<void(Game&, Scene&)>;
    void setHelpHandler(HelpHandler handler) { help_ = std::move(handler); }
    void help(Scene& where) {
        if (help_) help_(*this, where);
    }

    // F9: takes back the last mistake, installed by the program's wiring like the hints.
    void setRewindHandler(HelpHandler handler) { rewind_ = std::move(handler); }
    void rewind(Scene& where) {
        if (rewind_) rewind_(*this, where);
    }

    // M: silences the game's sound or gives it back, and says which; installed by the wiring
    // like the hints. It changes nothing of the game.
    void setMuteHandler(HelpHandler handler) { mute_ = std::move(handler); }
    void mute(Scene& where) {
        if (mute_) mute_(*this, where);
    }

    // The one who follows the player's actions; nullptr for none. Not owned.
    void setActionWatcher(ActionWatcher* watcher) { watcher_ = watcher; }
    ActionWatcher* actionWatcher() const { return watcher_; }
    // Scenes report the player's actions and their handlers through these scopes.
    class HandlerScope {
      public:
        explicit HandlerScope(Game& game);
        ~HandlerScope() noexcept(false);
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

      protected:
        Game& game_;
    };
    class ActionScope : public HandlerScope {
      public:
        ActionScope(Game& game, PlayerAction action);
        // The handler has returned: the watcher hears how it went.
        void done();

      private:
        PlayerAction action_;
        bool nested_;
        std::uint64_t answersBefore_ = 0;
        GameState stateBefore_;
    };
    // Whether a handler (of an action or a timer) is running now.
    bool handling() const { return depth_ > 0; }

    // The random generator: reseeded from the clock, then drawn from, uniform in [0, 1).
    void reseedFromClock();
    float randomFraction();

  private:
    WatchedPlatform platform_;
    SceneMaker maker_;
    GameState state_;
    MenuModel menuModel_;
    SoundPlayer sound_;
    std::map<std::type_index, std::unique_ptr<Scene>> byType_;
    std::map<std::string, Scene*, std::less<>> byForm_;
    std::uint32_t seed_ = 0x50000;
    HelpHandler help_;
    HelpHandler rewind_;
    HelpHandler mute_;
    ActionWatcher* watcher_ = nullptr;
    int depth_ = 0;
    std::uint64_t windowChanges_ = 0;
    std::uint64_t windowChangesAtRest_ = 0;
    GameState stateAtRest_;
};

}  // namespace kyrvo
