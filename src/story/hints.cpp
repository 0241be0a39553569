/*
 * Judges a running game for the hints. situationOf collects the state, the loaded and shown forms
 * and any fight's standing into a Situation. advise turns that into a verdict: won, lost with a
 * reason, or winnable with the next step. whyLost checks the dead ends in a fixed order, and the
 * next step is the first row of hintSteps that is both needed and doable. warning runs advise
 * again on copies of the state to foresee a use on oneself that would lose the game.
 */
#include "story/hints.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/game_state.h"
#include "core/text.h"
#include "core/translate.h"
#include "story/hint_steps.h"
#include "story/numbers.h"
#include "story/self_uses.h"
#include "story/videos.h"
#include "story/windows.h"

namespace kyrvo::hints {

namespace {

using namespace numbers;

// A video counts only while the player window is shown and the menu's queued file is that video's.
bool playing(const Situation& where, Video video) {
    return where.shown(windows::kVideoPlayer) &&
           where.state->menu.videoToPlay == videos::file(video);
}

std::optional<std::string> whyLost(const Situation& where, const Means& m) {
    const GameState& s = *where.state;
    if (where.shown(windows::kGameOverCard) || where.loaded(windows::kAmbushFloor) ||
        !(s.inventory.life > 0) || playing(where, Video::Defeat)) {
        // An empty reason still means lost; hintText then gives only its general game-over words.
        return "";
    }
    // During a fight only the fight's own numbers count, since nothing outside it can change the
    // outcome.
    if (where.fight) {
        const FightStanding& f = *where.fight;
        if (!outlasts(f.playerLife, f.beersLeft, f.cigaretteLeft, f.bossLife)) {
            return N_("na bosse ti nezbývá dost života, piva ani cíga");
        }
        return std::nullopt;
    }
    // The office has no way back: the boss is fought with what the player carried in.
    if (where.shown(windows::kBossOffice)) {
        // In the office only a cigarette already lit, or a held pack with held matches, can still
        // help; nothing can be bought or picked up any more.
        const bool cigarette =
            s.inventory.holdsLitCigarette || (s.pub.holdsCigarettes && s.street.holdsMatches);
        if (!s.police.holdsKnife || !outlasts(m.life, m.beersHeld, cigarette, kFullLife)) {
            return N_("z kanceláře už cesta zpátky nevede a s tím, co máš, bosse neporazíš");
        }
    }
    // The checks run in order, and the first dead end that matches names the loss.
    if (!m.moneyForPack) return N_("nezbylo ti dost peněz na cíga, a bez nich se o dole nedozvíš");
    // If the paper was taken but is neither held nor copied, the cop kept it.
    if (!s.house.paperCopied && s.mine.paperTaken && !s.mine.holdsPaper) {
        return N_("fízl si nechal papír dřív, než sis ho opsal, a to číslo už nikde nezjistíš");
    }
    // These checks apply only while the guard lives and no poisoned cake is held. Medicine that
    // was taken but is no longer held was used up, and so was a cake the cop gave (copTold) that
    // is gone.
    if (!s.guardStreet.guardDead && !s.inventory.holdsPoisonedCake) {
        const bool medicineGone = s.house.medicineTaken && !s.house.holdsMedicine;
        const bool cakeGone = s.police.copTold && !s.police.holdsCake;
        if (medicineGone && cakeGone)
            return N_("snědl jsi otrávenej koláč, kterej patřil hlídačovi");
        if (medicineGone) return N_("snědl jsi léky a bez nich otrávenej koláč neuděláš");
        if (cakeGone) return N_("snědl jsi koláč od fízla a jinej nikde není");
    }
    // This is the final check: even with every beer still affordable plus the cigarette, the boss
    // would win.
    if (!m.winsWith(m.beersHeld + m.beersToGet, m.cigarette)) {
        return N_("na bosse ti už nezbyde dost života, piva ani cíga");
    }
    return std::nullopt;
}

bool isWon(const Situation& where) {
    if (where.shown(windows::kVictoryCard) || playing(where, Video::Outro)) return true;
    // A fight counts as won once the boss is at zero or below while the player still has life.
    return where.fight && where.fight->bossLife <= 0 && where.fight->playerLife > 0;
}

}  // namespace

bool Situation::shown(std::string_view form) const {
    return std::find(shownForms.begin(), shownForms.end(), form) != shownForms.end();
}

bool Situation::loaded(std::string_view form) const {
    return std::find(loadedForms.begin(), loadedForms.end(), form) != loadedForms.end();
}

Advice advise(const Situation& where) {
    const GameState& s = *where.state;
    const Means m(s);
    Advice a;
    if (isWon(where)) {
        a.verdict = Advice::Verdict::Won;
        return a;
    }
    // The first new game of a run sets the state up only once the intro is over.
    if (playing(where, Video::Intro)) return a;
    if (auto why = whyLost(where, m)) {
        a.verdict = Advice::Verdict::Lost;
        a.lost = *why;
        return a;
    }
    if (where.fight || where.loaded(windows::kBossFight)) {
        a.step = Step::FightTheBoss;
        a.inFight = where.fight.has_value();
        return a;
    }
    // Rows are tried in Step order, so an earlier doable step always wins over a later one.
    for (const HintStep& rule : hintSteps()) {
        if (rule.needed(s, m) && rule.doable(s, m)) {
            a.step = rule.step;
            break;
        }
    }
    if (a.step == Step::BuyBeer) {
        // Adds one beer at a time until the held beers plus the purchases win. If one beer is held
        // and three would be enough, beersToBuy ends at 2.
        while (!m.winsWith(m.beersHeld + static_cast<float>(a.beersToBuy), m.cigarette)) {
            ++a.beersToBuy;
        }
    }
    return a;
}

std::optional<std::string> warning(const Situation& where) {
    const Advice advice = advise(where);
    // Warnings are given only for a winnable game outside a fight, and the first one that applies
    // is returned.
    if (advice.verdict != Advice::Verdict::Winnable || advice.inFight) return std::nullopt;
    const GameState& s = *where.state;
    if (where.shown(windows::kPoliceStation) && s.mine.holdsPaper && !s.house.paperCopied &&
        !s.police.copTold) {
        return tr(N_("Papír fízlovi neukazuj, dokud si ho doma neopíšeš: nechá si ho."));
    }
    if (where.shown(windows::kHallway) && !s.cellar.pipeCut) {
        return tr(N_("Nahoru zatím nechoď: někdo tam čeká s bouchačkou."));
    }
    if (where.shown(windows::kInventory)) {
        // One use on oneself ahead: an item whose use kills or leaves the boss out of reach.
        std::string items;
        for (const SelfUse& use : kSelfUses) {
            if (!carries(s, use.item)) continue;
            // Each carried item is tried on a copy of the state, so the real game is untouched.
            // The copy's life is capped at full life, like a real heal.
            GameState after = s;
            use.useUp(after);
            after.inventory.life = std::min(after.inventory.life + use.life, kFullLife);
            Situation then = where;
            then.state = &after;
            // An item is listed when its use would bring life to zero or make advise call the game
            // lost.
            if (after.inventory.life > 0 && advise(then).verdict != Advice::Verdict::Lost) {
                continue;
            }
            items += (items.empty() ? "" : ", ") + tr(itemName(use.item));
        }
        if (!items.empty()) {
            return fill(tr(N_("Tohle na sebe nepoužívej, jinak už hru nevyhraješ: %1.")), {items});
        }
    }
    if (advice.step == Step::FightTheBoss && s.pub.holdsCigarettes &&
        !s.inventory.holdsLitCigarette) {
        return tr(
            N_("Cígo v boji vykouříš, jen když ho předtím zapálíš: sirku a krabičku "
               "cigaret smíchej přes => - <=."));
    }
    return std::nullopt;
}

std::optional<FightStanding> fightStanding(const Game& game) {
    for (const Scene* scene : game.scenes()) {
        // The first loaded scene that is a FightReferee gives the standing; the dynamic_cast skips
        // every other scene.
        const auto* referee = dynamic_cast<const FightReferee*>(scene);
        if (referee && scene->isLoaded()) return referee->standing();
    }
    return std::nullopt;
}

Situation situationOf(Game& game) {
    Situation where;
    where.state = &game.state();
    for (const Scene* scene : game.scenes()) {
        if (scene->isLoaded()) where.loadedForms.push_back(scene->form());
        if (scene->isShown()) where.shownForms.push_back(scene->form());
    }
    where.fight = fightStanding(game);
    return where;
}

std::vector<std::string> flagsOf(Step step, const GameState& s) {
    const HintStep& rule = hintSteps()[static_cast<std::size_t>(step)];
    // FlagOf takes a mutable GameState, so the flags are read on a copy of the const state.
    GameState state = s;
    std::vector<std::string> names;
    for (const FlagOf flag : rule.flags) {
        // For anyLeft steps, flags that are already set are skipped, so BuyBeer names only the
        // glasses not yet bought.
        if (rule.anyLeft && flag(state)) continue;
        const StateVariable* v = findStateVariable(flag);
        names.push_back(std::string(v->owner) + "." + std::string(v->name));
    }
    return names;
}

}  // namespace kyrvo::hints
