/*
 * Builds the text a situation is told apart by: counted state variables, the waits and told
 * messages, each loaded window neither covered nor in the background with only what differs from
 * its design, then the uses, the beyond text and the rules' private values. quickLook is a cheaper
 * fingerprint over flags, numbers and the platform's change count. unimportant keeps the last look
 * of each control to judge whether a change touched only ignored parts.
 */
#include "situation.h"

#include "core/text.h"

namespace kyrvo::explore {

std::string SituationText::key(GameRun& r, const Screen& screen) {
    std::string k;
    k.reserve(2048);
    GameState& st = r.game->state();
    const auto& vars = stateVariables();
    // The ignored-variable test runs once, and again only if the number of state variables
    // changes.
    if (counted_.size() != vars.size()) {
        counted_.clear();
        for (const StateVariable& v : vars)
            counted_.push_back(!rules_.ignoredVariables.count(std::string(v.member)));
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
                // Numbers and texts end with ';' so neighbours cannot run together: 1 then 23
                // gives "1;23;", unlike 12 then 3 giving "12;3;".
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
        if (screen.covered(*s) || screen.inBackground(*s)) continue;
        k += '\n';
        k += s->form();
        // M for a shown modal window, S for shown, L for loaded but not shown.
        k += s->isShown() ? (s->isModal() ? 'M' : 'S') : 'L';
        for (const Control& c : s->controls()) {
            const ControlDesign& d = *c.design;
            // An unchanged control leaves nothing: the text is cut back to mark. A hidden key adds
            // " Keyh"; an untouched one adds nothing.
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
                // Text and position are each left out only for the form and control pairs the
                // rules list.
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

bool SituationText::unimportant(const Scene& s, const Control& c) {
    const std::pair<std::string, std::string> id{s.form(), c.name()};
    const bool text = rules_.ignoredTexts.count(id), place = rules_.ignoredPositions.count(id);
    // A control with neither text nor position ignored is never unimportant.
    if (!text && !place) return false;
    // The clock, the title, the spinner, the wall: what they show is left out of the
    // situation, but anything else about them still counts.
    std::string look = std::to_string(c.visible) + std::to_string(c.enabled) +
                       std::to_string(c.value) + std::to_string(c.interval) + c.picture + c.tooltip;
    if (!text) look += c.text;
    if (!place) look += std::to_string(c.rect.left) + "," + std::to_string(c.rect.top);
    // Keyed by the control's address. A first sighting only stores the look and counts as a
    // change; afterwards an equal look means only ignored parts changed, and a different look is
    // stored and reported.
    auto [it, added] = looks_.try_emplace(&c, look);
    if (added) return false;
    if (it->second == look) return true;
    it->second = std::move(look);
    return false;
}

std::string SituationText::quickLook(GameRun& r) {
    std::string q;
    GameState& st = r.game->state();
    for (const StateVariable& v : stateVariables()) {
        if (v.type == StateVariable::Type::Flag) {
            q += v.flag(st) ? '1' : '0';
        } else if (v.type == StateVariable::Type::Number) {
            q += numberText(v.number(st));
        }
    }
    // Texts and windows are left out of the quick look; the platform's change count stands in for
    // them.
    q += std::to_string(r.platform.changes());
    if (rules_.privateValues) rules_.privateValues(*r.game, r.platform, q);
    return q;
}

}  // namespace kyrvo::explore
