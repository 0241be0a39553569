// The words of the hints around the steps' own: the fight's, the end of a game's, and the box
// F1 shows them in.

#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "core/platform.h"
#include "core/text.h"
#include "core/translate.h"
#include "story/game_lines.h"
#include "story/hint_steps.h"
#include "story/hints.h"
#include "story/numbers.h"
#include "story/phone.h"

namespace kyrvo::hints {

namespace {

using Texts = std::array<const char*, kLevels>;

// In the fight every level speaks of the fight, not of the way to it.
constexpr Texts kFightTexts{
    N_("Útoč, dokud ti zbejvá dost života. Pivo a cígo si nech na chvíli, kdy ti bude zle."),
    N_("Každej útok vezme bossovi %1 % a tobě %2 %. Pivo ti vrátí %3 %, cígo %4 %, ale víc než "
       "%5 % života mít nejde."),
    N_("Klikej na Útok. Když ti zbyde %2 % života nebo míň, klikni na Vychlastat pivo nebo "
       "Vykouřit cígo a pak zase útoč.")};

// Fills %1 to %5 in order: the boss's loss per attack, the player's loss, the beer and cigarette
// heals, and the life cap. Each number goes through numberText with a comma.
std::string fightText(int level) {
    using namespace numbers;
    auto n = [](float v) { return numberText(v, ","); };
    return fill(tr(kFightTexts[static_cast<std::size_t>(level)]),
                {n(kBossHit), n(kPlayerHit), n(kBeerHeals), n(kCigaretteHeals), n(kFullLife)});
}

// One and two get their own words. Every other count, zero included, goes through the %1 form with
// the digits.
std::string beers(int n) {
    switch (n) {
        case 1:
            return tr(N_("ještě jedno"));
        case 2:
            return tr(N_("ještě dvě"));
        default:
            return fill(tr(N_("ještě %1")), {std::to_string(n)});
    }
}

}  // namespace

std::string hintText(const Advice& advice, int level) {
    if (advice.verdict == Advice::Verdict::Won) return tr(N_("Boss je vyřízenej. Vyhrál jsi!"));
    if (advice.verdict == Advice::Verdict::Lost) {
        const std::string why =
            advice.lost.empty() ? tr(N_("Tahle hra skončila."))
                                : fill(tr(N_("Tuhle hru už nevyhraješ: %1.")), {tr(advice.lost)});
        return why + tr(N_("\r\n\r\nNahraj si uloženou hru (na mapě MENU, pak Načíst) nebo "
                           "začni novou hru (Nová hra)."));
    }
    // Out-of-range levels are clamped and then made zero-based: level 5 with three levels gives
    // index 2, the exact action.
    const int i = std::clamp(level, 1, kLevels) - 1;
    std::string text = advice.inFight ? fightText(i)
                                      : tr(hintSteps()[static_cast<std::size_t>(advice.step)]
                                               .texts[static_cast<std::size_t>(i)]);
    // The last CallTheNumber text stops before the number, so the notepad's number is appended
    // here with a full stop.
    if (advice.step == Step::CallTheNumber && i + 1 == kLevels) {
        text = fill(tr(N_("%1 %2.")), {text, phone::kNotepadNumber});
    }
    // Only the middle level of BuyBeer also says how many more beers the fight needs, using the
    // count from advise.
    if (advice.step == Step::BuyBeer && i == 1) {
        text = fill(tr(N_("%1 Na bosse potřebuješ %2.")), {text, beers(advice.beersToBuy)});
    }
    // Every level below the last invites another press of F1.
    if (i + 1 < kLevels) text += tr(N_("\r\n\r\n(Stiskni F1 znovu a řeknu ti víc.)"));
    return text;
}

// Pressing again on the same winnable step raises the level, up to kLevels. A different step, or a
// game that is won or lost, starts over at level 1. lastStep_ is cleared whenever the game is not
// winnable, so the next winnable press also starts at 1.
void HintBook::show(Game& game, const Situation& where, Scene* near, bool wayBack) {
    const Advice advice = advise(where);
    const bool winnable = advice.verdict == Advice::Verdict::Winnable;
    if (winnable && lastStep_ == advice.step) {
        level_ = std::min(level_ + 1, kLevels);
    } else {
        level_ = 1;
    }
    lastStep_ = winnable ? std::optional<Step>(advice.step) : std::nullopt;
    // Beside the box, in the band: the trap in reach before the step, or the way back.
    if (advice.verdict == Advice::Verdict::Lost && wayBack) {
        lines::show(game, near, N_("F9 (Zpět) tě vrátí před krok, kterým jsi hru prohrál."),
                    lines::kLongMs);
    } else if (winnable && level_ == 1) {
        // The trap warning appears only with the first level, in the band beside the box, and
        // lasts kLongMs.
        if (auto warn = warning(where)) {
            lines::show(game, near, fill(tr(N_("Pozor! %1")), {*warn}), lines::kLongMs);
        }
    }
    game.platform().messageBox(
        {hintText(advice, level_), tr(N_("Nápověda")), Buttons::Ok, Icon::Information, Answer::Ok});
}

}  // namespace kyrvo::hints
