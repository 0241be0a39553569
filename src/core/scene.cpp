/*
 * Runs one window of the game: it builds the window's controls from the design when they are first
 * needed, and answers the player's clicks, keys and timer ticks by calling the scene's handlers.
 * Handlers read and change controls by name. Loading happens lazily through ensureLoaded, which
 * every lookup through loadedControl calls, and close tears it down again; loaded_ gates
 * everything else. Each change to a control goes through changed, which tells the platform's
 * window and, unless told otherwise, counts an answer with the game. Player input runs inside a
 * Game::ActionScope.
 */
#include "core/scene.h"

#include <stdexcept>

#include "core/game.h"
#include "core/platform.h"
#include "core/translate.h"

namespace kyrvo {

// Keeps references to the game and the design, so both must outlive the scene.
Scene::Scene(Game& game, const SceneDesign& design) : game_(game), design_(design) {}

Scene::~Scene() = default;

GameState& Scene::state() {
    return game_.state();
}
Platform& Scene::platform() {
    return game_.platform();
}
SoundPlayer& Scene::sound() {
    return game_.sound();
}

void Scene::ensureLoaded() {
    if (loaded_) return;
    controls_.clear();
    // With capacity reserved, the emplacements never reallocate, so pointers into controls_ stay
    // valid until the next close or reload.
    controls_.reserve(design_.controls.size());
    for (const auto& d : design_.controls) controls_.emplace_back(d);
    // The scene is marked loaded before the window and onLoad exist, so that handler calls through
    // loadedControl do not start the load again and setWaitingForClick is not ignored.
    loaded_ = true;
    shown_ = false;
    modal_ = false;
    // A reload forgets the hotspot guide, leaving no outline and no focus.
    guide_ = {};
    window_ = game_.platform().createWindow(*this);
    game_.windowChanged();
    if (design_.waitsForClick) setWaitingForClick(true);
    // onLoad runs last, with the controls and window in place; it may close the scene again, which
    // show and showModal check.
    onLoad();
}

void Scene::setWaitingForClick(bool waiting) {
    // Nothing happens before load or when the state is unchanged, so the platform hears only real
    // transitions.
    if (!loaded_ || waitingForClick_ == waiting) return;
    waitingForClick_ = waiting;
    game_.platform().waitForClick(*this, waiting);
}

void Scene::show() {
    ensureLoaded();
    if (!loaded_) return;  // the load handler closed the scene again
    shown_ = true;
    game_.windowChanged();
    // A scene already shown modally stays modal when it is shown again.
    if (window_) window_->show(modal_);
}

void Scene::showModal() {
    ensureLoaded();
    if (!loaded_) return;
    modal_ = true;
    shown_ = true;
    game_.windowChanged();
    if (window_) window_->show(true);
    game_.platform().runModal(*this);
}

void Scene::close() {
    if (!loaded_) return;
    game_.windowChanged();
    onUnload();
    // This call must come while loaded_ is still true; afterwards its guard would ignore it and
    // the platform would keep waiting for a click.
    setWaitingForClick(false);
    loaded_ = false;
    shown_ = false;
    modal_ = false;
    // The window goes before the controls it shows.
    window_.reset();
    controls_.clear();
}

void Scene::click(std::string_view name) {
    Control& c = loadedControl(name);
    Game::ActionScope action(game_, {PlayerAction::Kind::Click, this, name});
    // An item button toggles between 0 and 1 before the handler sees the click. changed gets false
    // so that the toggle is not counted as an answer, as in setValue.
    if (c.kind() == ControlKind::ItemButton) {
        c.value = c.value ? 0 : 1;
        changed(c, false);
    }
    onClick(name);
    action.done();
}

void Scene::doubleClick(std::string_view name) {
    // Called only for its check: an unknown name throws before any action starts.
    loadedControl(name);
    Game::ActionScope action(game_, {PlayerAction::Kind::DoubleClick, this, name});
    onDoubleClick(name);
    action.done();
}

void Scene::clickWindow() {
    if (!loaded_) return;
    Game::ActionScope action(game_, {PlayerAction::Kind::WindowClick, this, {}});
    onWindowClick();
    action.done();
}

void Scene::keyPress(Key key) {
    if (!loaded_) return;
    // Help, rewind, mute and settings are handled by the game or the platform, without calling
    // onKey and without an ActionScope.
    if (key == Key::Help) {
        game_.help(*this);
        return;
    }
    if (key == Key::Rewind) {
        game_.rewind(*this);
        return;
    }
    if (key == Key::Mute) {
        game_.mute(*this);
        return;
    }
    // The player's settings are no part of the game: no action of the player's to follow.
    if (key == Key::Settings) {
        game_.platform().showSettings(*this);
        return;
    }
    Game::ActionScope action(game_, {PlayerAction::Kind::Key, this, {}});
    onKey(key);
    action.done();
}

void Scene::tick(std::string_view timer) {
    if (!loaded_) return;
    const Control* t = find(timer);
    // A tick is dropped when it comes for an unknown timer, a disabled one, or one with no
    // positive interval; otherwise it runs as a handler, not as a player action.
    if (!t || !t->enabled || t->interval <= 0) return;
    Game::HandlerScope handler(game_);
    onTick(timer);
}

Control& Scene::loadedControl(std::string_view name) {
    ensureLoaded();
    for (auto& c : controls_) {
        if (c.name() == name) return c;
    }
    // The error message names both the form and the missing control.
    throw std::logic_error(design_.form + " has no control " + std::string(name));
}

// Unlike loadedControl, find never loads, so before load or after close it finds nothing.
const Control* Scene::find(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c.name() == name) return &c;
    }
    return nullptr;
}

const Control* Scene::controlAt(int xPixels, int yPixels) const {
    const int x = px(xPixels);
    const int y = px(yPixels);
    // The first match in list order wins, so earlier controls lie above later ones;
    // hotspot_guide's reach uses the same order.
    for (const auto& c : controls_) {
        if (!c.visible || !c.enabled || !c.isClickable()) continue;
        if (c.rect.contains(x, y) || c.design->alsoAt.contains(x, y)) return &c;
    }
    return nullptr;
}

void Scene::changed(Control& control, bool answers) {
    // When answers is false, the change is left out of the game's answer count; the window is told
    // either way.
    if (answers) game_.countAnswer();
    if (window_) window_->controlChanged(control);
}

bool Scene::visible(std::string_view n) {
    return loadedControl(n).visible;
}
bool Scene::enabled(std::string_view n) {
    return loadedControl(n).enabled;
}
std::string Scene::text(std::string_view n) {
    return loadedControl(n).text;
}
int Scene::value(std::string_view n) {
    return loadedControl(n).value;
}
int Scene::left(std::string_view n) {
    return loadedControl(n).rect.left;
}
int Scene::top(std::string_view n) {
    return loadedControl(n).rect.top;
}

namespace {
template <class T>
bool assign(T& field, T value) {
    // Equal values return false, so the setters below tell the window only of real changes.
    if (field == value) return false;
    field = std::move(value);
    return true;
}
}  // namespace

void Scene::setVisible(std::string_view n, bool v) {
    Control& c = loadedControl(n);
    if (assign(c.visible, v)) changed(c);
}
void Scene::setEnabled(std::string_view n, bool v) {
    Control& c = loadedControl(n);
    if (assign(c.enabled, v)) changed(c);
}
void Scene::setText(std::string_view n, std::string v) {
    Control& c = loadedControl(n);
    // The text is translated before the comparison, so an unchanged translation causes no update.
    if (assign(c.text, tr(v))) changed(c);
}
void Scene::setValue(std::string_view n, int v) {
    Control& c = loadedControl(n);
    // Only an item button's value change is left out of the answer count.
    if (assign(c.value, v)) changed(c, c.kind() != ControlKind::ItemButton);
}
void Scene::setLeft(std::string_view n, int v) {
    Control& c = loadedControl(n);
    if (assign(c.rect.left, v)) changed(c);
}
void Scene::setTop(std::string_view n, int v) {
    Control& c = loadedControl(n);
    if (assign(c.rect.top, v)) changed(c);
}
void Scene::setPicture(std::string_view n, std::string v) {
    Control& c = loadedControl(n);
    if (assign(c.picture, std::move(v))) changed(c);
}
void Scene::setTooltip(std::string_view n, std::string v) {
    Control& c = loadedControl(n);
    if (assign(c.tooltip, tr(v))) changed(c);
}
void Scene::setInterval(std::string_view n, int v) {
    Control& c = loadedControl(n);
    if (assign(c.interval, v)) changed(c);
}

Answer Scene::message(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
                      Answer defaultButton) {
    // An empty title becomes the game's title, untranslated; any other title is translated.
    MessageBox box{tr(text), title.empty() ? std::string(kGameTitle) : tr(title), buttons, icon,
                   defaultButton};
    return game_.platform().messageBox(box);
}

std::string Scene::input(const std::string& prompt, const std::string& title) {
    return game_.platform().inputBox(tr(prompt),
                                     title.empty() ? std::string(kGameTitle) : tr(title));
}

std::string Scene::caption() const {
    return tr(design_.caption);
}

void Scene::goTo(Scene& next) {
    // The current scene is closed, running its unload handler, before the next scene is shown and
    // loaded.
    close();
    next.show();
}

void Scene::goTo(std::string_view form) {
    goTo(game_.scene(form));
}

}  // namespace kyrvo
