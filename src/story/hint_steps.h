#pragma once
// The story's steps for the hints, each written once: whether the victory still needs it, whether
// it can be done now, the flags whose setting does it, and its three hints.

#include <array>
#include <vector>

#include "core/game_state.h"
#include "story/flags.h"
#include "story/hints.h"

namespace kyrvo::hints {

// The player must still stand when the boss falls. Healing only when low loses nothing to the
// cap of full life, so the fight is won exactly when life and healing together outlast the blows.
bool outlasts(float life, float beers, bool cigarette, float bossLife);

// What the player has and can still get, as the fight and the pub see it.
struct Means {
    float life = 0;
    float beersHeld = 0;
    float beersToGet = 0;      // still on the bar, and money for them
    bool cigarette = false;    // lit, or still to be lit
    bool moneyForPack = true;  // the cigarettes, where they are still to be bought

    explicit Means(const GameState& s);
    bool winsWith(float beers, bool cigarette) const;
    // Whether the fight needs a cigarette besides every beer the player can still have.
    bool needsCigarette() const { return !winsWith(beersHeld + beersToGet, false); }
};

struct HintStep {
    Step step;
    // The step is still to be done and the victory needs it.
    bool (*needed)(const GameState&, const Means&);
    // The step can be done now, before any other.
    bool (*doable)(const GameState&, const Means&);
    // The flags whose setting does the step ("Form3.obj_klic" in the explorer's words).
    std::vector<FlagOf> flags;
    // Any one of the flags does it, and only those not yet set are named (the glasses of beer).
    bool anyLeft = false;
    // From a nudge to the exact action.
    std::array<const char*, kLevels> texts;
};

// Every step, in the order of Step: a hint names the first that is needed and doable.
const std::array<HintStep, kStepCount>& hintSteps();

}  // namespace kyrvo::hints
