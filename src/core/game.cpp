#include "core/game.h"

#include <stdexcept>
#include <system_error>

#include "core/text.h"

namespace kyrvo {

Game::Game(Platform& platform, SceneMaker maker)
    : platform_(platform), maker_(maker), sound_(*this) {}

Game::~Game() = default;

Game::HandlerScope::HandlerScope(Game& game) : game_(game) {
    ++game_.depth_;
}

Game::HandlerScope::~HandlerScope() noexcept(false) {
    if (--game_.depth_ > 0 || !game_.watcher_ || std::uncaught_exceptions() > 0) return;
    // Resting is told only when the state or the windows up may have changed: timers tick a
    // thousand times a second in some windows and change no more than a picture's place.
    if (game_.windowChanges_ == game_.windowChangesAtRest_ && game_.state_ == game_.stateAtRest_) {
        return;
    }
    game_.windowChangesAtRest_ = game_.windowChanges_;
    game_.stateAtRest_ = game_.state_;
    game_.watcher_->resting(game_);
}

Game::ActionScope::ActionScope(Game& game, PlayerAction action)
    : HandlerScope(game), action_(action), nested_(game.depth_ > 1) {
    if (game_.watcher_) game_.watcher_->before(game_, action_, nested_);
    // Taken after the watcher: what it did before the action is not the action's answer.
    answersBefore_ = game_.answers();
    stateBefore_ = game_.state_;
}

void Game::ActionScope::done() {
    if (!game_.watcher_) return;
    GameState now = game_.state_;
    now.hand = stateBefore_.hand;
    const bool answered = game_.answers() != answersBefore_ || !(now == stateBefore_);
    game_.watcher_->after(game_, action_, nested_, answered);
}

Scene* Game::findScene(std::string_view form) const {
    auto it = byForm_.find(form);
    return it == byForm_.end() ? nullptr : it->second;
}

Scene& Game::scene(std::string_view form) {
    if (Scene* s = findScene(form)) return *s;
    if (Scene* made = maker_ ? maker_(*this, form) : nullptr) return *made;
    throw std::logic_error("the game has no window " + std::string(form));
}

void Game::show(std::string_view form) {
    scene(form).show();
}

void Game::showModal(std::string_view form) {
    scene(form).showModal();
}

void Game::closeIfOpen(std::string_view form) {
    if (Scene* s = findScene(form)) s->close();
}

std::vector<Scene*> Game::scenes() const {
    std::vector<Scene*> out;
    for (const auto& [form, scene] : byForm_) out.push_back(scene);
    return out;
}

void Game::storyReplaced() {
    for (const auto& [type, scene] : byType_) scene->storyReplaced();
    if (watcher_) watcher_->storyReplaced(*this);
}

bool Game::programFileExists(std::string_view gamePath) {
    return platform_.programFileExists(gamePath);
}

void Game::reseedFromClock() {
    // Seeded from the time of day, so two runs rarely draw the same words.
    const DateTime t = platform_.now();
    const std::uint32_t ms = static_cast<std::uint32_t>(
        ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond);
    // Mix the bits well: reseeding every 100 ms must not give neighbouring draws.
    std::uint32_t x = ms;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    seed_ = x & 0xFFFFFFu;
}

float Game::randomFraction() {
    // A 24-bit linear congruential generator: cheap, and good enough for flickering words.
    seed_ = (seed_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(seed_) / 16777216.0f;
}

}  // namespace kyrvo
