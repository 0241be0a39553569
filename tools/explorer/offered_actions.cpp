/*
 * Lists every action the explorer may try where the game now waits. A message box on top offers
 * its answers, and an input box offers the texts the rules give for its prompt, with an empty text
 * meaning Cancel. Otherwise heldChoices works out once which items may be held, and windowActions
 * adds clicks, double clicks, background clicks and Escape for each window that takes input. A
 * Wait is added after any of these whenever a timer tick is pending.
 */
#include "offered_actions.h"

#include "core/game.h"

namespace kyrvo::explore {

namespace {

using Holdings = std::vector<std::vector<std::string>>;

// What can be held for a click: nothing, each item alone, and everything at once (single);
// every pair as well where the rules say a control acts on two items (paired).
struct Held {
    // Both lists start with one empty holding, so every control is also offered as a click that
    // holds nothing.
    Holdings single{{}}, paired{{}};
};

Held heldChoices(GameRun& r, const Screen& screen, const Rules& rules, bool modalInFront) {
    std::vector<std::string> items;
    Scene* itemScene = r.game->findScene(rules.itemWindow);
    // Items can be held only when the item window itself takes input and no wait is in front;
    // otherwise both lists keep just the empty holding.
    if (!modalInFront && itemScene && screen.takesInput(*itemScene)) {
        const Reach& rc = screen.reach(*itemScene);
        const auto& cs = itemScene->controls();
        for (std::size_t i = 0; i < cs.size(); ++i) {
            if (cs[i].kind() == ControlKind::ItemButton && rc.control[i])
                items.push_back(cs[i].name());
        }
    }
    Held held;
    for (const auto& i : items) {
        held.single.push_back({i});
        held.paired.push_back({i});
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            // Without a pairOffered rule every pair is offered: items a, b and c give ab, ac and
            // bc.
            if (!rules.pairOffered || rules.pairOffered(items[i], items[j]))
                held.paired.push_back({items[i], items[j]});
        }
    }
    // With items a and b, single is {}, {a}, {b}, {a,b}; the whole set is added to paired only
    // from three items, since with two it is already there as the one pair.
    if (items.size() >= 2) held.single.push_back(items);
    if (items.size() >= 3) held.paired.push_back(items);
    return held;
}

// The clicks, double clicks and Escape of one window that takes input.
void windowActions(GameRun& r, const Screen& screen, const Rules& rules, Scene& s, const Held& held,
                   std::vector<Action>& acts) {
    const std::string& form = s.form();
    const bool itemWindow = form == rules.itemWindow;
    const bool dbl = rules.doubleClickForms.count(form) || rules.doubleClickForms.count("*");
    const Reach& rc = screen.reach(s);
    const auto& cs = s.controls();
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const Control& c = cs[i];
        // Item buttons are not offered as clicks of their own; they are chosen through the holding
        // of another click.
        if (!rc.control[i] || c.kind() == ControlKind::ItemButton) continue;
        if (rules.offered && !rules.offered(form, c.name())) continue;
        // Limits are keyed by form, a space and the control name; a control not yet used counts
        // zero, and once its count reaches the limit it is no longer offered.
        if (auto lim = rules.usesPerGame.find(form + " " + c.name());
            lim != rules.usesPerGame.end()) {
            const auto used = r.uses.find(lim->first);
            if ((used == r.uses.end() ? 0 : used->second) >= lim->second) continue;
        }
        static const Holdings none{{}};
        // Pair controls take every holding; in the item window only plain buttons take the single
        // holdings; elsewhere a control whose cursor is in holdingCursors takes them; any other
        // control gets the one empty holding.
        const auto& choices = rules.pairControls.count(form + " " + c.name()) ? held.paired
                              : itemWindow ? (c.kind() == ControlKind::Button ? held.single : none)
                              : rules.holdingCursors.count(c.cursor) ? held.single
                                                                     : none;
        for (const auto& h : choices) {
            Action a = click(form, c.name());
            a.holding = h;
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
    // As with double clicks, "*" in the set applies to every form.
    if (rules.escapeForms.count(form) || rules.escapeForms.count("*")) {
        Action e;
        e.kind = Action::Kind::Escape;
        e.form = form;
        acts.push_back(e);
    }
}

}  // namespace

std::vector<Action> offeredActions(GameRun& r, const Screen& screen, const Rules& rules) {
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
        for (const std::string& t : rules.typedTexts(*r.game, r.platform.topInput()->prompt)) {
            Action a;
            a.kind = t.empty() ? Action::Kind::Cancel : Action::Kind::Type;
            a.text = t;
            acts.push_back(a);
        }
    } else {
        // Any wait on top other than a box or an input counts as a window in front, so nothing is
        // held.
        const Held held = heldChoices(r, screen, rules, top.has_value());
        for (Scene* s : r.game->scenes()) {
            if (screen.takesInput(*s)) windowActions(r, screen, rules, *s, held, acts);
        }
    }
    // Wait is offered only while a timer has a tick to come.
    if (r.platform.msToNextTick()) {
        Action w;
        w.kind = Action::Kind::Wait;
        acts.push_back(w);
    }
    return acts;
}

}  // namespace kyrvo::explore
