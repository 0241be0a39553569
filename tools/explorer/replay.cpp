#include "replay.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <unordered_map>

#include "core/game.h"
#include "core/text.h"
#include "explore_platform.h"
#include "support/script.h"

namespace kyrvo::explore {

struct Replayer::Run {
    explicit Run(const std::filesystem::path& folder) : platform(folder) {}
    ExplorePlatform platform;  // declared first: it outlives the game
    std::unique_ptr<Game> game;
    const std::vector<const Action*>* way = nullptr;
    std::size_t next = 0;
    Policy* policy = nullptr;
    std::vector<const Action*> played;  // by the policy, after the way
    std::vector<std::string> waits;     // what the game waits for, innermost last
    // What the player typed and answered yes or no to, with the depth of the handler that asked
    // (the number of waits around it): that handler, still running, may act on it later (the
    // telephone on the number dialled). Forgotten once that handler is done.
    std::vector<std::pair<std::size_t, std::string>> told;
    // The actions of this game after which the search does not go on (they changed the slot
    // files); part of the situation, so that it never merges with one that did not.
    std::string beyond;
    std::map<std::string, int> uses;  // of the controls the rules allow only so often
    unsigned long long acted = 0;     // actions executed so far
    std::string lastBox;
    bool writeWalk = false;
    bool pastEnd = false;  // the way may go on after an ending (a walkthrough's closing steps)
    std::vector<std::string> walk;
    Observation seen;
};

namespace {

// The way is used up and the situation at its end has been looked at.
struct Reached {};
// The policy wants no more of this game.
struct Stopped {};
// The way cannot be played: an action that is not possible where the game stands.
struct WayBroken {
    std::string message;
};

Replayer::Run* g_run = nullptr;

const char* answerWord(Answer a) {
    switch (a) {
        case Answer::Ok:
            return "ok";
        case Answer::Yes:
            return "yes";
        case Answer::No:
            return "no";
    }
    return "?";
}

bool isTool(const Scene& s) {
    return s.design().kind == WindowKind::Tool;
}

// Whether some point of the target lies inside the window and outside every one of the
// rectangles above it.
bool uncovered(Rect target, int width, int height, const std::vector<Rect>& above) {
    const int l = std::max(target.left, 0), t = std::max(target.top, 0);
    const int r = std::min(target.left + target.width, width);
    const int b = std::min(target.top + target.height, height);
    if (l >= r || t >= b) return false;
    std::vector<int> xs{l, r}, ys{t, b};
    std::vector<Rect> over;
    for (const Rect& a : above) {
        if (a.left >= r || a.left + a.width <= l || a.top >= b || a.top + a.height <= t) continue;
        over.push_back(a);
        xs.push_back(std::clamp(a.left, l, r));
        xs.push_back(std::clamp(a.left + a.width, l, r));
        ys.push_back(std::clamp(a.top, t, b));
        ys.push_back(std::clamp(a.top + a.height, t, b));
    }
    if (over.empty()) return true;
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const int x = xs[i], y = ys[j];
            bool inside = false;
            for (const Rect& a : over) {
                if (a.contains(x, y)) {
                    inside = true;
                    break;
                }
            }
            if (!inside) return true;
        }
    }
    return false;
}

// Which controls of a window a mouse click can reach (the first control of the design is on
// top), and whether some of its own background is left to click. Windows rarely change their
// layout, so the answers are kept by the layout.
struct Reach {
    std::vector<bool> control;
    bool background = false;
};

const Reach& reach(const Scene& s) {
    static std::unordered_map<std::string, Reach> cache;
    static std::string sig;
    sig.assign(s.form());
    for (const Control& c : s.controls()) {
        const bool on = c.visible && c.enabled && c.isClickable();
        sig += on ? '1' : '0';
        if (on) sig.append(reinterpret_cast<const char*>(&c.rect), sizeof c.rect);
    }
    auto [it, added] = cache.try_emplace(sig);
    if (!added) return it->second;
    Reach& out = it->second;
    const int w = px(s.design().width), h = px(s.design().height);
    std::vector<Rect> above;
    for (const Control& c : s.controls()) {
        const bool on = c.visible && c.enabled && c.isClickable();
        out.control.push_back(on && uncovered(c.rect, w, h, above));
        if (on) above.push_back(c.rect);
    }
    out.background = uncovered(Rect{0, 0, w, h}, w, h, above);
    return out;
}

}  // namespace

std::string Action::id() const {
    switch (kind) {
        case Kind::Click: {
            std::string s = "click " + form + " " + control;
            if (!holding.empty()) {
                s += " holding";
                for (const auto& h : holding) s += " " + h;
            }
            return s;
        }
        case Kind::DoubleClick:
            return "dblclick " + form + " " + control;
        case Kind::ClickWindow:
            return "click-window " + form;
        case Kind::Escape:
            return "key " + form + " Escape";
        case Kind::Answer:
            return std::string("answer ") + answerWord(answer);
        case Kind::Type:
            return "type " + testing::quoteText(text);
        case Kind::Cancel:
            return "cancel";
        case Kind::Wait:
            return "wait";
    }
    return "?";
}

Action click(std::string form, std::string control) {
    Action a;
    a.kind = Action::Kind::Click;
    a.form = std::move(form);
    a.control = std::move(control);
    return a;
}

const char* statusName(Status s) {
    switch (s) {
        case Status::Playing:
            return "playing";
        case Status::Victory:
            return "victory";
        case Status::Death:
            return "death";
        case Status::Ended:
            return "quit";
        case Status::Stuck:
            return "stuck";
        case Status::Beyond:
            return "beyond";
    }
    return "?";
}

Replayer::Replayer(const Rules& rules, std::filesystem::path folder)
    : rules_(rules), folder_(std::move(folder)) {}

Replayer::~Replayer() = default;

std::string Replayer::currentWay() {
    if (!g_run) return {};
    std::string out;
    for (std::size_t i = 0; i < std::min(g_run->next, g_run->way->size()); ++i) {
        out += (*g_run->way)[i]->id() + "\n";
    }
    for (const Action* a : g_run->played) out += a->id() + "\n";
    return out;
}

void Replayer::prepareFolder() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Whatever the last run wrote goes; the sound and video files stay.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().filename() != "Files") std::filesystem::remove_all(entry.path(), ec);
    }
}

void Replayer::log(std::string line) {
    if (run_->writeWalk) run_->walk.push_back(std::move(line));
}

Outcome Replayer::run(const std::vector<const Action*>& way, Policy* policy, bool writeWalk,
                      bool pastEnd) {
    // The files are laid out again only after a game that may have written some (saved,
    // erased, quit, or failed on the way).
    if (folderDirty_) prepareFolder();
    run_ = std::make_unique<Run>(folder_);
    Run& r = *run_;
    r.way = &way;
    r.policy = policy;
    r.writeWalk = writeWalk;
    r.pastEnd = pastEnd;
    g_run = &r;
    for (const Preparation& p : rules_.preparation) {
        if (folderDirty_ || !p.writesFiles) p.apply(folder_, r.platform);
        log(p.line);
    }
    folderDirty_ = false;
    r.platform.setDriver(this);
    r.platform.setChangeFilter(
        [this](const Scene& s, const Control& c) { return unimportant(s, c); });
    r.game = std::make_unique<Game>(r.platform);

    Outcome out;
    try {
        rules_.start(*r.game);
        for (const Action& a : rules_.prologue) execute(a);
        for (;;) decide([] { return false; });
    } catch (const Reached&) {
        out.seen = std::move(r.seen);
    } catch (const Stopped&) {
        out.kind = Outcome::Kind::Stopped;
    } catch (const testing::ProgramEnded&) {
        // The program is gone with whatever it had open: one situation, the end.
        out.seen.status = Status::Ended;
        out.seen.key = "the program has ended";
        out.seen.lastBox = r.lastBox;
        if (r.next < way.size()) {
            out.kind = Outcome::Kind::RunnerError;
            out.message = "the way goes on after the program has ended";
        } else if (policy) {
            policy->next(out.seen);
            out.kind = Outcome::Kind::Stopped;
        }
    } catch (const WayBroken& e) {
        out.kind = Outcome::Kind::RunnerError;
        out.message = e.message;
    } catch (const std::exception& e) {
        out.kind = Outcome::Kind::Crash;
        out.message = std::string("the game failed: ") + e.what();
    }
    folderDirty_ = !r.beyond.empty() || r.platform.ended() || out.kind == Outcome::Kind::Crash ||
                   out.kind == Outcome::Kind::RunnerError;
    out.walk = std::move(r.walk);
    g_run = nullptr;
    r.game.reset();
    run_.reset();
    return out;
}

void Replayer::pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) {
    Run& r = *run_;
    r.waits.push_back(waitingFor);
    struct Pop {
        std::vector<std::string>& w;
        ~Pop() { w.pop_back(); }
    } pop{r.waits};
    while (!done()) decide(done);
}

void Replayer::decide(const std::function<bool()>& done) {
    Run& r = *run_;
    // The player's reaction time: the timers run before he acts.
    if (rules_.paceMs > 0) {
        log("advance " + std::to_string(rules_.paceMs));
        r.platform.advance(rules_.paceMs);
    }
    if (done()) return;
    // A box with only OK leaves the player no choice but when to press it, and nothing of the
    // story runs on a timer while a box is up, but for the ambush, whose gunman counts the
    // player's reaction time anyway: such a box is answered at once and is no situation.
    if (auto* box = r.platform.topBox();
        box && box->box.buttons == Buttons::Ok &&
        r.platform.topWait() == testing::ScriptedPlatform::WaitKind::Box) {
        noteBox(box->box);
        log("box " + testing::quoteText(box->box.title) + " " + testing::quoteText(box->box.text) + " ok");
        box->answer = Answer::Ok;
        return;
    }
    // Handlers deeper than this decision have returned.
    std::erase_if(r.told, [&](const auto& t) { return t.first >= r.waits.size(); });
    letGo();
    if (r.next < r.way->size()) {
        if (!r.pastEnd && rules_.ending(*r.game) != Status::Playing) {
            throw WayBroken{"the way goes on after the game has ended"};
        }
        const Action& a = *(*r.way)[r.next++];
        if (r.waits.empty()) r.lastBox.clear();
        noteBeyond(a);
        execute(a);
        return;
    }
    Observation seen = observe();
    if (!r.beyond.empty() && seen.status == Status::Playing) seen.status = Status::Beyond;
    if (!r.policy) {
        seen.actions = seen.listActions();
        if (seen.status == Status::Playing && seen.actions.empty()) seen.status = Status::Stuck;
        r.seen = std::move(seen);
        throw Reached{};
    }
    const Action* a = r.policy->next(seen);
    if (!a) throw Stopped{};
    r.played.push_back(a);
    // An ending is named after the boxes of the last action taken at the top, not older ones.
    if (r.waits.empty()) r.lastBox.clear();
    noteBeyond(*a);
    execute(*a);
}

void Replayer::noteBox(const MessageBox& box) {
    Run& r = *run_;
    // The box's own wait is the last; the one around it tells who asked.
    if (r.waits.size() >= 2) {
        for (const std::string& form : rules_.asideForms) {
            if (r.waits[r.waits.size() - 2] == "the modal window " + form) return;
        }
    }
    r.lastBox = box.title + ": " + box.text;
}

void Replayer::noteBeyond(const Action& a) {
    Run& r = *run_;
    if (rules_.stopsAfter && rules_.stopsAfter(a.id(), r.waits.empty() ? "" : r.waits.back())) {
        r.beyond += a.id() + ";";
    }
}

// What the player holds is chosen with each click, so between two actions he holds nothing.
void Replayer::letGo() {
    Run& r = *run_;
    if (!r.waits.empty()) return;
    Scene* items = r.game->findScene(rules_.itemWindow);
    if (!items || !takesInput(*items)) return;
    for (const Control& c : items->controls()) {
        if (c.kind() == ControlKind::ItemButton && c.value == 1 && c.visible && c.enabled) {
            const std::string name = c.name();
            log("click " + items->form() + " " + name);
            items->click(name);
        }
    }
}

bool Replayer::covered(const Scene& scene) const {
    Run& r = *run_;
    if (!scene.isShown() || isTool(scene)) return false;
    // Every window but the inventory is centred: one wholly behind a later, larger one can be
    // neither seen nor clicked.
    const auto& order = r.platform.raiseOrder();
    auto at = std::find(order.begin(), order.end(), &scene);
    if (at == order.end()) return false;
    for (auto it = at + 1; it != order.end(); ++it) {
        const Scene& above = **it;
        if (above.isShown() && !isTool(above) && above.design().width >= scene.design().width &&
            above.design().height >= scene.design().height) {
            return true;
        }
    }
    return false;
}

bool Replayer::inBackground(const Scene& scene) const {
    return rules_.backgroundForms.count(scene.form()) && !takesInput(scene);
}

bool Replayer::takesInput(const Scene& scene) const {
    Run& r = *run_;
    if (!scene.isShown()) return false;
    using WK = testing::ScriptedPlatform::WaitKind;
    const auto top = r.platform.topWait();
    if (top == WK::Box || top == WK::Input) return false;
    if (top == WK::Modal) return r.platform.topModal() == &scene;
    return !covered(scene);
}

std::vector<Action> Replayer::actionsHere() {
    Run& r = *run_;
    std::vector<Action> acts;
    using WK = testing::ScriptedPlatform::WaitKind;
    const auto top = r.platform.topWait();
    if (top == WK::Box) {
        Action a;
        a.kind = Action::Kind::Answer;
        if (r.platform.topBox()->box.buttons == Buttons::Ok) {
            a.answer = Answer::Ok;
            acts.push_back(a);
        } else {
            a.answer = Answer::Yes;
            acts.push_back(a);
            a.answer = Answer::No;
            acts.push_back(a);
        }
    } else if (top == WK::Input) {
        for (const std::string& t : rules_.typedTexts(*r.game, r.platform.topInput()->prompt)) {
            Action a;
            a.kind = t.empty() ? Action::Kind::Cancel : Action::Kind::Type;
            a.text = t;
            acts.push_back(a);
        }
    } else {
        // What can be held for a click: nothing, each item alone, and everything at once;
        // every pair as well where the rules say a control acts on two items.
        std::vector<std::string> items;
        Scene* itemScene = r.game->findScene(rules_.itemWindow);
        if (!top && itemScene && takesInput(*itemScene)) {
            const Reach& rc = reach(*itemScene);
            const auto& cs = itemScene->controls();
            for (std::size_t i = 0; i < cs.size(); ++i) {
                if (cs[i].kind() == ControlKind::ItemButton && rc.control[i])
                    items.push_back(cs[i].name());
            }
        }
        std::vector<std::vector<std::string>> single{{}}, paired{{}};
        for (const auto& i : items) {
            single.push_back({i});
            paired.push_back({i});
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                if (!rules_.pairOffered || rules_.pairOffered(items[i], items[j]))
                    paired.push_back({items[i], items[j]});
            }
        }
        if (items.size() >= 2) single.push_back(items);
        if (items.size() >= 3) paired.push_back(items);

        for (Scene* s : r.game->scenes()) {
            if (!takesInput(*s)) continue;
            const std::string& form = s->form();
            const bool itemWindow = form == rules_.itemWindow;
            const bool dbl =
                rules_.doubleClickForms.count(form) || rules_.doubleClickForms.count("*");
            const Reach& rc = reach(*s);
            const auto& cs = s->controls();
            for (std::size_t i = 0; i < cs.size(); ++i) {
                const Control& c = cs[i];
                if (!rc.control[i] || c.kind() == ControlKind::ItemButton) continue;
                if (rules_.offered && !rules_.offered(form, c.name())) continue;
                if (auto lim = rules_.usesPerGame.find(form + " " + c.name());
                    lim != rules_.usesPerGame.end()) {
                    const auto used = r.uses.find(lim->first);
                    if ((used == r.uses.end() ? 0 : used->second) >= lim->second) continue;
                }
                static const std::vector<std::vector<std::string>> none{{}};
                const auto& choices = rules_.pairControls.count(form + " " + c.name()) ? paired
                                      : itemWindow
                                          ? (c.kind() == ControlKind::Button ? single : none)
                                      : rules_.holdingCursors.count(c.cursor) ? single
                                                                              : none;
                for (const auto& held : choices) {
                    Action a = click(form, c.name());
                    a.holding = held;
                    acts.push_back(a);
                }
                // Buttons take a double click as two clicks; only painted controls have a
                // double-click handler of their own.
                if (dbl && c.kind() != ControlKind::Button && c.kind() != ControlKind::TextField) {
                    Action d = click(form, c.name());
                    d.kind = Action::Kind::DoubleClick;
                    acts.push_back(d);
                }
            }
            if (rc.background) {
                Action w;
                w.kind = Action::Kind::ClickWindow;
                w.form = form;
                acts.push_back(w);
            }
            if (rules_.escapeForms.count(form) || rules_.escapeForms.count("*")) {
                Action e;
                e.kind = Action::Kind::Escape;
                e.form = form;
                acts.push_back(e);
            }
        }
    }
    if (r.platform.msToNextTick()) {
        Action w;
        w.kind = Action::Kind::Wait;
        acts.push_back(w);
    }
    return acts;
}

std::string Replayer::situationKey() {
    Run& r = *run_;
    std::string k;
    k.reserve(2048);
    GameState& st = r.game->state();
    const auto& vars = stateVariables();
    if (counted_.size() != vars.size()) {
        counted_.clear();
        for (const StateVariable& v : vars)
            counted_.push_back(!rules_.ignoredVariables.count(std::string(v.name)));
    }
    for (std::size_t i = 0; i < vars.size(); ++i) {
        const StateVariable& v = vars[i];
        if (!counted_[i]) continue;
        switch (v.type) {
            case StateVariable::Type::Flag:
                k += v.flag(st) ? '1' : '0';
                break;
            case StateVariable::Type::Number:
                k += numberText(v.number(st));
                k += ';';
                break;
            case StateVariable::Type::Text:
                k += v.text(st);
                k += ';';
                break;
        }
    }
    k += "\nW";
    for (const std::string& w : r.waits) {
        k += w;
        k += '|';
    }
    for (const auto& [depth, what] : r.told) k += std::to_string(depth) + what;
    for (Scene* s : r.game->scenes()) {
        if (!s->isLoaded()) continue;
        // A window wholly behind another shows nothing and takes no click; when it comes to the
        // front again its next tick shows the game state anew. That it is there still counts:
        // it shows between two locations.
        if (covered(*s) || inBackground(*s)) continue;
        k += '\n';
        k += s->form();
        k += s->isShown() ? (s->isModal() ? 'M' : 'S') : 'L';
        for (const Control& c : s->controls()) {
            const ControlDesign& d = *c.design;
            const std::size_t mark = k.size();
            k += ' ';
            k += c.name();
            const std::size_t bare = k.size();
            if (c.visible != d.visible) k += c.visible ? 'v' : 'h';
            if (c.enabled != d.enabled) k += c.enabled ? 'e' : 'd';
            if (c.value != d.value) k += "=" + std::to_string(c.value);
            if (c.interval != d.interval) k += "i" + std::to_string(c.interval);
            if (c.picture != d.picture) k += "p" + c.picture;
            if (c.tooltip != d.tooltip) k += "t" + c.tooltip;
            if (c.text != d.text || c.rect.left != d.rect.left || c.rect.top != d.rect.top) {
                const std::pair<std::string, std::string> id{s->form(), c.name()};
                if (c.text != d.text && !rules_.ignoredTexts.count(id)) k += "\"" + c.text + "\"";
                if ((c.rect.left != d.rect.left || c.rect.top != d.rect.top) &&
                    !rules_.ignoredPositions.count(id)) {
                    k += "@" + std::to_string(c.rect.left) + "," + std::to_string(c.rect.top);
                }
            }
            if (k.size() == bare) k.resize(mark);
        }
    }
    k += "\nP";
    k += r.beyond;
    for (const auto& [control, n] : r.uses) k += control + "#" + std::to_string(n) + ";";
    if (rules_.privateValues) rules_.privateValues(*r.game, r.platform, k);
    return k;
}

Observation Replayer::observe() {
    Run& r = *run_;
    Observation o;
    o.status = rules_.ending(*r.game);
    o.key = situationKey();
    // Endings that look alike are told apart by how the player got there.
    if (o.status != Status::Playing) o.key += "\nE" + r.lastBox;
    // The actions are listed only for a situation the policy has not seen.
    o.listActions = [this] { return actionsHere(); };
    if (rules_.hint) o.hint = [this] { return rules_.hint(*run_->game); };
    if (Scene* items = r.game->findScene(rules_.itemWindow); items && items->isLoaded()) {
        for (const Control& c : items->controls()) {
            if (c.kind() == ControlKind::ItemButton && c.value == 1) {
                if (!o.held.empty()) o.held += ' ';
                o.held += c.name();
            }
        }
    }
    if (!r.waits.empty()) o.waiting = r.waits.back();
    o.lastBox = r.lastBox;
    for (const Scene* s : r.platform.raiseOrder()) {
        if (!s->isShown()) continue;
        if (!o.windows.empty()) o.windows += ' ';
        o.windows += s->form();
    }
    GameState& st = r.game->state();
    int bit = 0;
    for (const StateVariable& v : stateVariables()) {
        if (v.type == StateVariable::Type::Flag) {
            if (v.flag(st)) o.flags |= std::uint64_t{1} << bit;
            ++bit;
        } else if (v.type == StateVariable::Type::Number) {
            o.numbers.push_back(v.number(st));
        }
    }
    return o;
}

void Replayer::execute(const Action& a) {
    Run& r = *run_;
    ++r.acted;
    using K = Action::Kind;
    auto scene = [&]() -> Scene& {
        Scene* s = r.game->findScene(a.form);
        if (!s || !s->isShown()) throw WayBroken{a.id() + ": " + a.form + " is not open"};
        if (!takesInput(*s)) throw WayBroken{a.id() + ": " + a.form + " takes no input now"};
        return *s;
    };
    auto reachable = [&](Scene& s, const std::string& name) {
        const auto& cs = s.controls();
        const Reach& rc = reach(s);
        for (std::size_t i = 0; i < cs.size(); ++i) {
            if (cs[i].name() == name && rc.control[i]) return;
        }
        throw WayBroken{a.id() + ": " + a.form + " " + name + " cannot be clicked"};
    };
    switch (a.kind) {
        case K::Click:
        case K::DoubleClick: {
            Scene& s = scene();
            if (!a.holding.empty()) {
                Scene* items = r.game->findScene(rules_.itemWindow);
                if (!items || !takesInput(*items))
                    throw WayBroken{a.id() + ": nothing can be held now"};
                for (const Control& c : items->controls()) {
                    if (c.kind() != ControlKind::ItemButton) continue;
                    const bool want =
                        std::find(a.holding.begin(), a.holding.end(), c.name()) != a.holding.end();
                    if ((c.value == 1) == want) continue;
                    const std::string name = c.name();
                    reachable(*items, name);
                    log("click " + items->form() + " " + name);
                    items->click(name);
                }
            }
            reachable(s, a.control);
            log(std::string(a.kind == K::Click ? "click " : "dblclick ") + a.form + " " +
                a.control);
            r.platform.noteClick(s, a.control);
            if (rules_.usesPerGame.count(a.form + " " + a.control))
                ++r.uses[a.form + " " + a.control];
            if (a.kind == K::Click) {
                s.click(a.control);
            } else {
                s.doubleClick(a.control);
            }
            return;
        }
        case K::ClickWindow: {
            Scene& s = scene();
            if (!reach(s).background) throw WayBroken{a.id() + ": no background is left to click"};
            log("click-window " + a.form);
            s.clickWindow();
            return;
        }
        case K::Escape:
            log("key " + a.form + " Escape");
            scene().keyPress(Key::Escape);
            return;
        case K::Answer: {
            auto* box = r.platform.topBox();
            if (!box || r.platform.topWait() != testing::ScriptedPlatform::WaitKind::Box) {
                throw WayBroken{a.id() + ": no message box waits for an answer"};
            }
            const bool yesNo = box->box.buttons == Buttons::YesNo;
            if (yesNo == (a.answer == Answer::Ok)) {
                throw WayBroken{a.id() + ": the box has no such button"};
            }
            noteBox(box->box);
            log("box " + testing::quoteText(box->box.title) + " " + testing::quoteText(box->box.text) + " " +
                answerWord(a.answer));
            if (yesNo)
                r.told.push_back({r.waits.size() - 1, std::string(answerWord(a.answer)) + ";"});
            box->answer = a.answer;
            return;
        }
        case K::Type:
        case K::Cancel: {
            auto* in = r.platform.topInput();
            if (!in || r.platform.topWait() != testing::ScriptedPlatform::WaitKind::Input) {
                throw WayBroken{a.id() + ": no input box is open"};
            }
            log("input " + testing::quoteText(in->prompt) + " " + testing::quoteText(in->title) + " " +
                (a.kind == K::Cancel ? std::string("cancel") : testing::quoteText(a.text)));
            in->typed = a.kind == K::Cancel ? std::string() : a.text;
            r.told.push_back({r.waits.size() - 1, testing::quoteText(*in->typed) + ";"});
            return;
        }
        case K::Wait:
            waitForChange();
            return;
    }
}

bool Replayer::unimportant(const Scene& s, const Control& c) {
    const std::pair<std::string, std::string> id{s.form(), c.name()};
    const bool text = rules_.ignoredTexts.count(id), place = rules_.ignoredPositions.count(id);
    if (!text && !place) return false;
    // The clock, the title, the spinner, the wall: what they show is left out of the
    // situation, but anything else about them still counts.
    std::string look = std::to_string(c.visible) + std::to_string(c.enabled) +
                       std::to_string(c.value) + std::to_string(c.interval) + c.picture + c.tooltip;
    if (!text) look += c.text;
    if (!place) look += std::to_string(c.rect.left) + "," + std::to_string(c.rect.top);
    auto [it, added] = looks_.try_emplace(&c, look);
    if (added) return false;
    if (it->second == look) return true;
    it->second = std::move(look);
    return false;
}

std::string Replayer::quickLook() {
    Run& r = *run_;
    std::string q;
    GameState& st = r.game->state();
    for (const StateVariable& v : stateVariables()) {
        if (v.type == StateVariable::Type::Flag) {
            q += v.flag(st) ? '1' : '0';
        } else if (v.type == StateVariable::Type::Number) {
            q += numberText(v.number(st));
        }
    }
    q += std::to_string(r.platform.changes());
    if (rules_.privateValues) rules_.privateValues(*r.game, r.platform, q);
    return q;
}

void Replayer::waitForChange() {
    Run& r = *run_;
    const std::string before = situationKey();
    std::string look = quickLook();
    const unsigned long long acted = r.acted;
    const std::size_t line = r.walk.size();
    log("advance 0");
    long long limit = rules_.waitLimitMs;
    for (Scene* s : r.game->scenes()) {
        if (auto it = rules_.longWaits.find(s->form());
            it != rules_.longWaits.end() && s->isShown()) {
            limit = std::max<long long>(limit, it->second);
        }
    }
    long long waited = 0;
    for (;;) {
        const auto next = r.platform.msToNextTick();
        if (!next || waited + *next > limit) break;
        r.platform.advance(*next);
        waited += *next;
        if (r.acted != acted) break;  // a timer made the game wait for the player, who acted
        // The whole situation is looked at only when something may have changed.
        std::string now = quickLook();
        if (now == look) continue;
        look = std::move(now);
        if (situationKey() != before) break;
    }
    if (r.writeWalk) r.walk[line] = "advance " + std::to_string(waited);
}

}  // namespace kyrvo::explore
