#include "replay.h"

#include <algorithm>
#include <system_error>

#include "core/game.h"
#include "offered_actions.h"
#include "support/step_line.h"

namespace kyrvo::explore {

namespace line = testing::line;

namespace {

// The way is used up and the situation at its end has been looked at.
struct Reached {};
// The policy wants no more of this game.
struct Stopped {};
// The way cannot be played: an action that is not possible where the game stands.
struct WayBroken {
    std::string message;
};

}  // namespace

Replayer::Replayer(const Rules& rules, std::filesystem::path folder)
    : rules_(rules), folder_(std::move(folder)) {}

Replayer::~Replayer() = default;

std::string_view Replayer::wayPlayed() const {
    return run_ ? std::string_view(run_->wayText) : std::string_view();
}

Screen Replayer::screen() {
    return Screen(run_->platform, rules_, reach_);
}

void Replayer::prepareFolder() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Whatever the last run wrote goes; the sound and video files stay.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().filename() != "Files") std::filesystem::remove_all(entry.path(), ec);
    }
}

void Replayer::log(std::string step) {
    if (run_->writeWalk) run_->walk.push_back(std::move(step));
}

Outcome Replayer::run(const std::vector<const Action*>& way, Policy* policy, bool writeWalk,
                      bool pastEnd) {
    // The files are laid out again only after a game that may have written some (saved,
    // erased, quit, or failed on the way).
    if (folderDirty_) prepareFolder();
    run_ = std::make_unique<GameRun>(folder_);
    GameRun& r = *run_;
    r.way = &way;
    r.policy = policy;
    r.writeWalk = writeWalk;
    r.pastEnd = pastEnd;
    for (const Preparation& p : rules_.preparation) {
        if (folderDirty_ || !p.writesFiles) p.apply(folder_, r.platform);
        log(p.line);
    }
    folderDirty_ = false;
    r.platform.setDriver(this);
    r.platform.setChangeFilter(
        [this](const Scene& s, const Control& c) { return situation_.unimportant(s, c); });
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
    r.game.reset();
    run_.reset();
    return out;
}

void Replayer::pumpUntil(const std::function<bool()>& done, const std::string& waitingFor) {
    GameRun& r = *run_;
    r.waits.push_back(waitingFor);
    struct Pop {
        std::vector<std::string>& w;
        ~Pop() { w.pop_back(); }
    } pop{r.waits};
    while (!done()) decide(done);
}

void Replayer::decide(const std::function<bool()>& done) {
    GameRun& r = *run_;
    // The player's reaction time: the timers run before he acts.
    if (rules_.paceMs > 0) {
        log(line::advance(rules_.paceMs));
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
        ++r.boxes;
        log(line::box(box->box.title, box->box.text, Answer::Ok));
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
        play(a);
        return;
    }
    // F9 may bring the game back while a timer's handler unwinds, part way through the player's
    // reaction time: the windows it showed get the whole of it, as after any other action.
    if (std::exchange(r.rewound, false) && rules_.paceMs > 0) {
        long long youngest = rules_.paceMs;
        for (const Scene* s : r.platform.raiseOrder()) {
            if (s->isShown()) youngest = std::min(youngest, r.platform.msSinceLoad(*s));
        }
        if (youngest < rules_.paceMs) {
            log(line::advance(static_cast<int>(rules_.paceMs - youngest)));
            r.platform.advance(static_cast<int>(rules_.paceMs - youngest));
            if (done() || r.platform.topWait() == testing::ScriptedPlatform::WaitKind::Box) return;
            // The item buttons have come up meanwhile: what they hold is let go, as always.
            letGo();
        }
    }
    Observation seen = observe();
    if (!r.beyond.empty() && seen.status == Status::Playing) seen.status = Status::Beyond;
    if (!r.policy) {
        seen.actions = seen.listActions();
        if (seen.status == Status::Playing && seen.actions.empty()) seen.status = Status::Stuck;
        r.seen = std::move(seen);
        throw Reached{};
    }
    if (r.lastTopClick && seen.key == r.keyBefore && issued() == r.issuedBefore) {
        const Scene* s = r.game->findScene(r.lastTopClick->form);
        const Control* c = s ? s->find(r.lastTopClick->control) : nullptr;
        if (c && (c->kind() == ControlKind::Button || c->cursor != CursorKind::Normal)) {
            silent_.push_back(r.lastTopClick->id());
        }
    }
    const Action* a = r.policy->next(seen);
    if (!a) throw Stopped{};
    r.lastTopClick = r.waits.empty() && a->kind == Action::Kind::Click ? a : nullptr;
    r.keyBefore = seen.key;
    r.issuedBefore = issued();
    // An ending is named after the boxes of the last action taken at the top, not older ones.
    if (r.waits.empty()) r.lastBox.clear();
    play(*a);
}

void Replayer::play(const Action& a) {
    GameRun& r = *run_;
    if (r.waits.empty() && a.kind != Action::Kind::Rewind) r.usesBeforeTop = r.uses;
    const std::string id = a.id();
    r.wayText += id;
    r.wayText += '\n';
    if (rules_.stopsAfter && rules_.stopsAfter(id, r.waits.empty() ? "" : r.waits.back())) {
        r.beyond += id + ";";
    }
    execute(a);
}

void Replayer::noteBox(const MessageBox& box) {
    GameRun& r = *run_;
    // The box's own wait is the last; the one around it tells who asked.
    if (r.waits.size() >= 2) {
        for (const std::string& form : rules_.asideForms) {
            if (r.waits[r.waits.size() - 2] == "the modal window " + form) return;
        }
    }
    r.lastBox = box.title + ": " + box.text;
}

// What the player holds is chosen with each click, so between two actions he holds nothing.
void Replayer::letGo() {
    GameRun& r = *run_;
    if (!r.waits.empty()) return;
    Scene* items = r.game->findScene(rules_.itemWindow);
    if (!items || !screen().takesInput(*items)) return;
    for (const Control& c : items->controls()) {
        if (c.kind() == ControlKind::ItemButton && c.value == 1 && c.visible && c.enabled) {
            const std::string name = c.name();
            log(line::click(items->form(), name));
            items->click(name);
        }
    }
}

std::size_t Replayer::issued() const {
    const GameRun& r = *run_;
    return r.boxes + r.platform.mediaCommands().size() + r.platform.subtitles().size() +
           r.platform.lines().size() + r.platform.openedUrls().size();
}

Observation Replayer::observe() {
    GameRun& r = *run_;
    Observation o;
    if (!r.platform.lines().empty()) o.lastLine = r.platform.lines().back().words;
    o.status = rules_.ending(*r.game);
    o.key = situation_.key(r, screen());
    // Endings that look alike are told apart by how the player got there.
    if (o.status != Status::Playing) o.key += "\nE" + r.lastBox;
    // The actions are listed only for a situation the policy has not seen.
    o.listActions = [this] { return offeredActions(*run_, screen(), rules_); };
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
    GameRun& r = *run_;
    ++r.acted;
    using K = Action::Kind;
    const Screen here = screen();
    auto scene = [&]() -> Scene& {
        Scene* s = r.game->findScene(a.form);
        if (!s || !s->isShown()) throw WayBroken{a.id() + ": " + a.form + " is not open"};
        if (!here.takesInput(*s)) throw WayBroken{a.id() + ": " + a.form + " takes no input now"};
        return *s;
    };
    auto reachable = [&](Scene& s, const std::string& name) {
        const auto& cs = s.controls();
        const Reach& rc = here.reach(s);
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
                if (!items || !here.takesInput(*items))
                    throw WayBroken{a.id() + ": nothing can be held now"};
                for (const Control& c : items->controls()) {
                    if (c.kind() != ControlKind::ItemButton) continue;
                    const bool want =
                        std::find(a.holding.begin(), a.holding.end(), c.name()) != a.holding.end();
                    if ((c.value == 1) == want) continue;
                    const std::string name = c.name();
                    reachable(*items, name);
                    log(line::click(items->form(), name));
                    items->click(name);
                }
            }
            reachable(s, a.control);
            log(a.kind == K::Click ? line::click(a.form, a.control)
                                   : line::doubleClick(a.form, a.control));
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
            if (!here.reach(s).background)
                throw WayBroken{a.id() + ": no background is left to click"};
            log(line::clickWindow(a.form));
            s.clickWindow();
            return;
        }
        case K::Escape:
            log(line::key(a.form, kEscapeKey));
            scene().keyPress(Key::Escape);
            return;
        case K::Rewind: {
            // F9 goes to whichever window is in front and takes input.
            const auto& raised = r.platform.raiseOrder();
            for (auto it = raised.rbegin(); it != raised.rend(); ++it) {
                Scene* front = *it;
                if (!front->isShown() || !here.takesInput(*front)) continue;
                log(line::key(front->form(), "F9"));
                r.uses = r.usesBeforeTop;
                r.rewound = true;
                front->keyPress(Key::Rewind);
                return;
            }
            throw WayBroken{"F9: no window takes input"};
        }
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
            ++r.boxes;
            log(line::box(box->box.title, box->box.text, a.answer));
            if (yesNo)
                r.told.push_back(
                    {r.waits.size() - 1, std::string(testing::answerWord(a.answer)) + ";"});
            box->answer = a.answer;
            return;
        }
        case K::Type:
        case K::Cancel: {
            auto* in = r.platform.topInput();
            if (!in || r.platform.topWait() != testing::ScriptedPlatform::WaitKind::Input) {
                throw WayBroken{a.id() + ": no input box is open"};
            }
            log(line::input(in->prompt, in->title,
                            a.kind == K::Cancel ? std::nullopt : std::optional(a.text)));
            in->typed = a.kind == K::Cancel ? std::string() : a.text;
            r.told.push_back({r.waits.size() - 1, testing::quoteText(*in->typed) + ";"});
            return;
        }
        case K::Wait:
            waitForChange();
            return;
    }
}

void Replayer::waitForChange() {
    GameRun& r = *run_;
    const std::string before = situation_.key(r, screen());
    std::string look = situation_.quickLook(r);
    const unsigned long long acted = r.acted;
    const std::size_t waitLine = r.walk.size();
    log(line::advance(0));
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
        std::string now = situation_.quickLook(r);
        if (now == look) continue;
        look = std::move(now);
        if (situation_.key(r, screen()) != before) break;
    }
    if (r.writeWalk) r.walk[waitLine] = line::advance(waited);
}

}  // namespace kyrvo::explore
