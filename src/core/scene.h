#pragma once
// The base of every window of the game. A scene object lives from its first use to the end of
// the program; its window (and the runtime copies of its controls) exists only while it is
// loaded. Handlers are straight-line code: boxes and modal windows return when answered/closed.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/control.h"
#include "core/design.h"
#include "core/hotspot_guide.h"
#include "core/platform.h"

namespace kyrvo {

class Game;
class SoundPlayer;
struct GameState;

// Escape goes to the window; Help (F1) asks the game for a hint wherever the player is, and
// Rewind (F9) takes back the last mistake.
enum class Key { Escape, Help, Rewind, Mute, Settings };

class Scene {
  public:
    Scene(Game& game, const SceneDesign& design);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const SceneDesign& design() const { return design_; }
    const std::string& form() const { return design_.form; }
    // The window's caption in the player's language.
    std::string caption() const;
    bool isLoaded() const { return loaded_; }
    bool isShown() const { return shown_; }
    bool isModal() const { return modal_; }

    // Builds the window from the design and runs the load handler, leaving it hidden; nothing
    // when already loaded.
    void ensureLoaded();
    // Shows the scene modeless; loads it first when needed. Showing a loaded scene only makes it
    // visible and raises it.
    void show();
    // Shows the scene modally and returns once it has been closed.
    void showModal();
    // Runs the unload handler and destroys the window; the object and its values remain.
    // Nothing happens when the scene is not loaded.
    void close();

    // Events from the player (through the view or a script) and from the timers.
    void click(std::string_view control);
    void doubleClick(std::string_view control);
    void clickWindow();
    void keyPress(Key key);
    void tick(std::string_view timer);

    // Control properties; texts and tooltips are kept in the player's language. Reading or writing
    // one while the scene is not loaded loads it hidden first, running its load handler.
    bool visible(std::string_view control);
    void setVisible(std::string_view control, bool visible);
    bool enabled(std::string_view control);
    void setEnabled(std::string_view control, bool enabled);
    std::string text(std::string_view control);
    void setText(std::string_view control, std::string text);
    int value(std::string_view control);
    void setValue(std::string_view control, int value);
    int left(std::string_view control);  // twips
    void setLeft(std::string_view control, int twips);
    int top(std::string_view control);  // twips
    void setTop(std::string_view control, int twips);
    void setPicture(std::string_view control, std::string picture);
    void setTooltip(std::string_view control, std::string tooltip);
    void setInterval(std::string_view timer, int ms);

    // For views and scripts: the current controls, without loading anything.
    const std::vector<Control>& controls() const { return controls_; }
    const Control* find(std::string_view control) const;
    // The topmost visible, enabled, clickable control under a point given in pixels of the
    // client area (on its own place or on the second place it answers at), or nullptr for the
    // window's own background.
    const Control* controlAt(int xPixels, int yPixels) const;
    Window* window() const { return window_.get(); }

    // Where the keyboard's way through the hotspots stands in this window (hotspot_guide.h).
    HotspotGuide& guide() { return guide_; }
    const HotspotGuide& guide() const { return guide_; }
    // Controls the scene marks as new to the player; the view draws the mark beside them.
    virtual std::vector<std::string> newMarks() const { return {}; }
    // The game state was replaced as a whole (a new game, a loaded one): what a scene remembers
    // of the story so far starts again from it.
    virtual void storyReplaced() {}
    // Whether the window waits for a click anywhere to go on; the platform tells the player so
    // after a while. Cards wait from their design on; the video player once its video has ended.
    bool waitingForClick() const { return waitingForClick_; }
    void setWaitingForClick(bool waiting);

  protected:
    virtual void onLoad() {}
    virtual void onUnload() {}
    virtual void onClick(std::string_view /*control*/) {}
    virtual void onDoubleClick(std::string_view /*control*/) {}
    virtual void onWindowClick() {}
    virtual void onKey(Key /*key*/) {}
    virtual void onTick(std::string_view /*timer*/) {}

    Game& game() { return game_; }
    GameState& state();
    Platform& platform();
    SoundPlayer& sound();

    // The handlers of a window, one per control, so that its file lists what the player can do
    // there. Returns whether the control has a handler.
    template <class S>
    using Handlers = std::initializer_list<std::pair<std::string_view, void (S::*)()>>;
    template <class S>
    bool handle(std::string_view control, Handlers<S> handlers) {
        for (const auto& [name, handler] : handlers) {
            if (name == control) {
                (static_cast<S*>(this)->*handler)();
                return true;
            }
        }
        return false;
    }

    // A message box; an empty title shows the game's own title.
    Answer message(const std::string& text, const std::string& title = "",
                   Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   Answer defaultButton = Answer::Ok);
    std::string input(const std::string& prompt, const std::string& title);
    // The standard move between locations: close this scene, then show the next modeless.
    void goTo(Scene& next);
    void goTo(std::string_view form);

  private:
    Control& loadedControl(std::string_view name);
    // `answers`: whether the player sees it as the game's answer; a button of an item going
    // up or down only follows the hand.
    void changed(Control& control, bool answers = true);

    Game& game_;
    const SceneDesign& design_;
    std::vector<Control> controls_;
    std::unique_ptr<Window> window_;
    bool loaded_ = false;
    bool shown_ = false;
    bool modal_ = false;
    HotspotGuide guide_;
    bool waitingForClick_ = false;
};

// The title of every window and of message boxes that give none.
inline constexpr std::string_view kGameTitle = "Kyrvo";

}  // namespace kyrvo
