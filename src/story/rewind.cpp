/*
 * Keeps one way back (F9) to the moment just before the game was lost. Keeper::before records a
 * Moment (state, shown windows, fight standing) before each restorable action while the hints
 * judge the game winnable. check and fix freeze that moment as the point once advise says Lost and
 * write it through the platform store as text. back and restore close the game, put the state
 * back, reopen the windows and resume a fight from its standing. toText and fromText define the
 * file's line format, and recall reads it back.
 */
#include "story/rewind.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "core/store.h"
#include "core/text.h"
#include "core/translate.h"
#include "story/answers.h"
#include "story/game_lines.h"
#include "story/items.h"
#include "story/progress.h"
#include "story/windows.h"

namespace kyrvo::rewind {

namespace {

// The first line of every point file; fromText refuses any text whose first line is not exactly
// this.
constexpr std::string_view kHeader = "kyrvo rewind 1";
// A point holds some sixty short lines; anything longer is not one of ours.
constexpr std::size_t kFileLimit = 8192;

// Only windows listed in kGameWindows can be recorded as shown, read back from a file, or closed
// by closeTheGame.
bool isGameWindow(std::string_view form) {
    return std::find(windows::kGameWindows.begin(), windows::kGameWindows.end(), form) !=
           windows::kGameWindows.end();
}

// The windows up, in the order that puts each where it stood: the menu waiting behind the
// game first, the inventory over the location last. A fight goes apart: it is opened anew.
std::vector<std::string> shownWindows(Game& game) {
    std::vector<std::string> shown;
    for (const Scene* scene : game.scenes()) {
        const std::string& form = scene->form();
        // The fight window is left out: its standing travels in Moment::fight, and restore opens
        // it anew.
        if (scene->isShown() && isGameWindow(form) && form != windows::kBossFight) {
            shown.push_back(form);
        }
    }
    // The menu ranks 0, locations and other windows 1, the inventory 2; stable_sort keeps the
    // scene order within a rank, so a menu, a location and the inventory always come out in that
    // order.
    auto rank = [](const std::string& form) {
        if (form == windows::kMenu) return 0;
        if (form == windows::kInventory) return 2;
        return 1;
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return shown;
}

Moment momentOf(Game& game) {
    Moment m;
    m.state = game.state();
    m.shown = shownWindows(game);
    const Scene* fight = game.findScene(windows::kBossFight);
    // The standing is asked only while the fight window is shown; otherwise fight stays empty and
    // restore opens no fight.
    if (fight && fight->isShown()) m.fight = hints::fightStanding(game);
    return m;
}

// The player is where he may be put back: not inside a handler that waits for a box or a
// window, except in the fight, which can be opened anew.
bool restorable(const PlayerAction& action, bool nested) {
    // A top-level action is always restorable; a nested one only when its scene is the boss fight.
    return !nested || (action.scene && action.scene->form() == windows::kBossFight);
}

void closeTheGame(Game& game) {
    for (std::string_view form : windows::kGameWindows) game.closeIfOpen(form);
    game.closeIfOpen(windows::kGameOverCard);
}

std::string number(float value) {
    return numberText(value, ".");
}

// Accepts only a whole, finite number within 1e6 either way: "12.5" gives 12.5, while "12x", "inf"
// or "2e7" give nothing, so a file cannot set an absurd life or money.
std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > 1e6f) {
        return std::nullopt;
    }
    return value;
}

// Splits on single spaces and drops empty pieces, so "a  b" gives "a" and "b"; at = end + 1 past
// the string's end stops the loop.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

}  // namespace

std::string toText(const Moment& m) {
    std::ostringstream out;
    out << kHeader << "\n";
    out << "shown";
    for (const std::string& form : m.shown) out << " " << form;
    out << "\n";
    if (m.fight) {
        out << "fight " << number(m.fight->playerLife) << " " << number(m.fight->bossLife) << " "
            << number(m.fight->beersLeft) << " " << (m.fight->cigaretteLeft ? 1 : 0) << "\n";
    }
    out << "hand ";
    // One digit per hand place, eleven in all, e.g. "00100000000" when only the third item is
    // held.
    for (bool held : m.state.hand.items) out << (held ? '1' : '0');
    out << "\n";
    // A mutable copy is handed to the accessors, which take the state by non-const reference, as
    // fromText's assignments through them show.
    GameState copy = m.state;
    for (const StateVariable& v : stateVariables()) {
        out << v.owner << "." << v.name << "=";
        switch (v.type) {
            case StateVariable::Type::Flag:
                out << (v.flag(copy) ? 1 : 0);
                break;
            case StateVariable::Type::Number:
                out << number(v.number(copy));
                break;
            case StateVariable::Type::Text:
                out << v.text(copy);
                break;
        }
        out << "\n";
    }
    return out.str();
}

std::optional<Moment> fromText(std::string_view text) {
    Moment m;
    // Marks each state variable once read; a repeat is refused, and at the end every variable must
    // have been seen.
    std::vector<bool> seen(stateVariables().size(), false);
    bool header = false, shown = false, hand = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The header must be the very first line; an empty first line is a mismatch too.
        if (!header) {
            if (line != kHeader) return std::nullopt;
            header = true;
            continue;
        }
        const auto w = words(line);
        // Each of shown, fight and hand is accepted only once; a second such line, or a fight line
        // without exactly four values, falls through to the name=value branch and is refused there
        // for lacking a dot or an '='.
        if (!w.empty() && w[0] == "shown" && !shown) {
            for (std::size_t i = 1; i < w.size(); ++i) {
                const std::string form(w[i]);
                // Unknown windows, the boss fight and repeated windows are refused, matching what
                // shownWindows can write.
                if (!isGameWindow(form) || form == windows::kBossFight ||
                    std::find(m.shown.begin(), m.shown.end(), form) != m.shown.end()) {
                    return std::nullopt;
                }
                m.shown.push_back(form);
            }
            shown = true;
        } else if (!w.empty() && w[0] == "fight" && !m.fight && w.size() == 5) {
            const auto player = parseNumber(w[1]), boss = parseNumber(w[2]),
                       beers = parseNumber(w[3]);
            if (!player || !boss || !beers || (w[4] != "0" && w[4] != "1")) return std::nullopt;
            m.fight = hints::FightStanding{*player, *boss, *beers, w[4] == "1"};
        } else if (!w.empty() && w[0] == "hand" && !hand && w.size() == 2 &&
                   w[1].size() == m.state.hand.items.size()) {
            for (std::size_t i = 0; i < w[1].size(); ++i) {
                if (w[1][i] != '0' && w[1][i] != '1') return std::nullopt;
                m.state.hand.items[i] = w[1][i] == '1';
            }
            hand = true;
        } else {
            const std::size_t eq = line.find('=');
            const std::size_t dot = line.find('.');
            // Needs owner.name=value with the first dot before the first '='; dots later in the
            // value are kept as part of it.
            if (eq == std::string_view::npos || dot == std::string_view::npos || dot > eq) {
                return std::nullopt;
            }
            const auto& vars = stateVariables();
            const StateVariable* v =
                findStateVariable(line.substr(0, dot), line.substr(dot + 1, eq - dot - 1));
            if (!v) return std::nullopt;
            // The distance from the table's start gives the variable's index into seen.
            const auto i = static_cast<std::size_t>(v - vars.data());
            if (seen[i]) return std::nullopt;
            seen[i] = true;
            const std::string_view value = line.substr(eq + 1);
            switch (v->type) {
                case StateVariable::Type::Flag:
                    if (value != "0" && value != "1") return std::nullopt;
                    v->flag(m.state) = value == "1";
                    break;
                case StateVariable::Type::Number: {
                    const auto n = parseNumber(value);
                    if (!n) return std::nullopt;
                    v->number(m.state) = *n;
                    break;
                }
                case StateVariable::Type::Text:
                    v->text(m.state) = std::string(value);
                    break;
            }
        }
    }
    const bool complete = std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
    // An empty shown list is refused as well, even when every variable is present.
    if (!header || !shown || !hand || !complete || m.shown.empty()) return std::nullopt;
    return m;
}

void Keeper::before(Game& game, const PlayerAction& action, bool nested) {
    // The hand before the action is kept on a stack that after pops, so nested actions pair up and
    // a stock answer reckons with the hand the player had when acting.
    hands_.push_back(game.state().hand);
    const hints::Advice advice = hints::advise(hints::situationOf(game));
    // Time alone may have lost the game since the player last acted.
    if (advice.verdict == hints::Advice::Verdict::Lost && pending_ && !fixed_) {
        fix(game, advice, nullptr);
    }
    // A new pending moment is taken only while the game is still winnable, so the point is always
    // from before the loss.
    if (restorable(action, nested) && advice.verdict == hints::Advice::Verdict::Winnable) {
        pending_ = momentOf(game);
        fixed_ = false;
    }
}

void Keeper::after(Game& game, const PlayerAction& action, bool nested, bool answered) {
    HandState hand;
    if (!hands_.empty()) {
        hand = hands_.back();
        hands_.pop_back();
    }
    // When no handler answered, a stock answer is shown; answerTurn_ is passed along and grows by
    // one with each such answer.
    if (!answered && answers::expectsAnswer(action)) {
        lines::show(game, action.scene, answers::answerTo(action, hand, answerTurn_++));
    }
    // In the fight the verdict comes with the blow; elsewhere once the handlers are done.
    if (restorable(action, nested) && nested) check(game, action.scene);
}

void Keeper::resting(Game& game) {
    // A restore that back had to defer while a handler was waiting is carried out here instead of
    // a check.
    if (restoreAsked_) {
        restore(game);
        return;
    }
    check(game, nullptr);
}

void Keeper::storyReplaced(Game& game) {
    pending_.reset();
    fixed_ = false;
    point_.reset();
    restoreAsked_ = false;
    if (stored_) {
        // The stored file is emptied, so a later recall reads empty bytes, leaves stored_ false
        // and finds no point.
        game.platform().store().replace(kFile, "");
        stored_ = false;
    }
}

void Keeper::check(Game& game, Scene* near) {
    // Once fixed, the point stays until restore or a new story clears fixed_; later losses do not
    // move it.
    if (!pending_ || fixed_) return;
    const hints::Advice advice = hints::advise(hints::situationOf(game));
    if (advice.verdict == hints::Advice::Verdict::Lost) fix(game, advice, near);
}

void Keeper::fix(Game& game, const hints::Advice& advice, Scene* near) {
    // fix is reached only with pending_ set, through check or the guards in before and gameLost,
    // so point_ gets a real moment.
    point_ = pending_;
    fixed_ = true;
    store(game);
    // A death tells it on its card; a dead end at once, where the player looks.
    if (!advice.lost.empty()) {
        lines::show(game, near,
                    fill(tr(N_("Tohle hru prohrálo: %1. Klávesou F9 (Zpět) se vrátíš před to.")),
                         {tr(advice.lost)}),
                    lines::kLongMs);
    }
}

void Keeper::store(Game& game) {
    if (!point_) return;
    if (!game.platform().store().replace(kFile, toText(*point_))) stored_ = true;
}

void Keeper::recall(Game& game) {
    const BoundedRead read = game.platform().store().read(kFile, kFileLimit);
    if (read.outcome != BoundedRead::Outcome::Read) return;
    // A file that cannot be parsed leaves point_ empty while stored_ still says a file exists, so
    // storyReplaced will empty it.
    stored_ = !read.bytes.empty();
    point_ = fromText(read.bytes);
}

void Keeper::gameLost(Game& game, Scene& card) {
    // The card is up: whatever the state says, this game is lost.
    if (pending_ && !fixed_) {
        hints::Advice death;
        death.verdict = hints::Advice::Verdict::Lost;
        fix(game, death, &card);
    }
    if (!point_) return;
    game.platform().line(card,
                         tr(N_("Klávesou F9 (Zpět) se vrátíš před chybu, která tě stála život.")),
                         lines::kStayingMs);
}

void Keeper::back(Game& game, Scene& where) {
    // The loss may have come by itself since the last action (the fight's referee, the
    // gunman's count): it is fixed now at the latest.
    check(game, &where);
    if (!point_) {
        lines::show(game, &where,
                    N_("F9 (Zpět) vrací jen krok, kterým jsi hru prohrál. Žádný takový nebyl."));
        return;
    }
    if (game.handling()) {
        // A box or a window is still waited for: everything goes, and once the handlers that
        // waited have returned, the moment comes back.
        restoreAsked_ = true;
        closeTheGame(game);
        return;
    }
    restore(game);
}

void Keeper::restore(Game& game) {
    restoreAsked_ = false;
    if (!point_) return;
    const Moment m = *point_;
    closeTheGame(game);
    game.state() = m.state;
    // The hand is emptied and set again only while the inventory is shown, so no item is held
    // without its button pressed.
    game.state().hand = {};
    // Comes after the state is put back, since progress::restore reads gameInProgress from it.
    progress::restore(game);
    for (const std::string& form : m.shown) game.show(form);
    if (Scene* inventory = game.findScene(windows::kInventory); inventory && inventory->isShown()) {
        for (std::size_t i = 0; i < kItemButtons.size(); ++i) {
            if (!m.state.hand.items[i]) continue;
            game.state().hand.items[i] = true;
            inventory->setValue(kItemButtons[i], 1);
        }
    }
    // The restored moment is pending again, so losing the same way once more fixes the same point.
    pending_ = m;
    fixed_ = false;
    const std::string back = N_("Zpátky před chybou. Zkus to jinak.");
    if (!m.fight) {
        lines::show(game, nullptr, back);
        return;
    }
    Scene& fight = game.scene(windows::kBossFight);
    // The referee gets the standing before the window loads, so the fight opens at that standing
    // rather than from the start.
    if (auto* referee = dynamic_cast<hints::FightReferee*>(&fight)) referee->resumeAt(*m.fight);
    fight.ensureLoaded();
    game.platform().line(fight, tr(back), lines::kShortMs);
    fight.showModal();
}

Keeper* keeperOf(Game& game) {
    // Gives nullptr when the action watcher is not a Keeper; offerWayBack then does nothing.
    return dynamic_cast<Keeper*>(game.actionWatcher());
}

void offerWayBack(Game& game, Scene& card) {
    if (Keeper* keeper = keeperOf(game)) keeper->gameLost(game, card);
}

}  // namespace kyrvo::rewind
