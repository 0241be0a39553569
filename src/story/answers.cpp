/*
 * Picks the short reply to a click that changed nothing. expectsAnswer decides whether a click
 * deserves a reply. answerTo chooses the words from the window, the button pressed and how many
 * inventory items are held. Replies are translation keys returned untranslated, and turn rotates
 * through small lists of equivalent wordings.
 */
#include "story/answers.h"

#include <array>
#include <span>

#include "core/translate.h"
#include "story/items.h"
#include "story/windows.h"

namespace kyrvo::answers {

namespace {

// Each list holds interchangeable wordings of one reply. Any non-empty length works, since pick
// wraps turn around the list's size.
constexpr std::array<const char*, 3> kCannotMix{N_("Tohle dohromady nejde."),
                                                N_("Z tohohle nic nevznikne."),
                                                N_("Tyhle dvě věci k sobě nepasujou.")};
constexpr std::array<const char*, 2> kNotOnYourself{N_("Tohle na sebe použít nejde."),
                                                    N_("S tímhle na sobě nic nesvedeš.")};
constexpr std::array<const char*, 3> kDoesNotHelp{
    N_("Tady to nepomůže."), N_("S tímhle tady nic nesvedeš."), N_("Tohle sem nepatří.")};
constexpr std::array<const char*, 2> kNothing{N_("Nic se nestalo."), N_("Tady se nic neděje.")};

std::string pick(std::span<const char* const> words, int turn) {
    // Turn 4 on a three-entry list gives entry 1.
    return words[static_cast<std::size_t>(turn) % words.size()];
}

// Counts the items pressed in the inventory at once; the mixing and self-use branches decide on
// it.
int heldCount(const HandState& hand) {
    int n = 0;
    for (bool held : hand.items) n += held ? 1 : 0;
    return n;
}

bool held(const HandState& hand, Item item) {
    return hand.items[index(item)];
}

}  // namespace

bool expectsAnswer(const PlayerAction& action) {
    if (action.kind != PlayerAction::Kind::Click || !action.scene) return false;
    const Control* c = action.scene->find(action.control);
    if (!c) return false;
    // A button always expects a reply; any other control does only when it sets a pointer other
    // than the normal one.
    return c->kind() == ControlKind::Button || c->cursor != CursorKind::Normal;
}

std::string answerTo(const PlayerAction& action, const HandState& s, int turn) {
    const bool inventory = action.scene && action.scene->form() == windows::kInventory;
    if (inventory && action.control == kCombineButton) {
        const int n = heldCount(s);
        if (n < 2) return N_("Na míchání vyber v inventáři dvě věci.");
        if (n > 2) return N_("Víc než dvě věci naráz smíchat nejde.");
        // The paper and pen pair gets its own reply; every other pair of two falls through to the
        // generic mixing reply.
        if (held(s, Item::Paper) && held(s, Item::Pen)) {
            return N_("Tady není do čeho to opsat.");
        }
        return pick(kCannotMix, turn);
    }
    if (inventory && action.control == kUseOnYourselfButton) {
        const int n = heldCount(s);
        if (n == 0) return N_("Nejdřív vyber v inventáři věc, kterou chceš použít na sebe.");
        if (n > 1) return N_("Na sebe jde použít jen jedna věc naráz.");
        return pick(kNotOnYourself, turn);
    }
    if (heldCount(s) > 0) return pick(kDoesNotHelp, turn);
    return pick(kNothing, turn);
}

}  // namespace kyrvo::answers
