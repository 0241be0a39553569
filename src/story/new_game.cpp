/*
 * Puts every story variable back to its fresh-game value, owner by owner: each owner's scene is
 * fetched through game.scene just before its variables are written. Flags all go false, life goes
 * to full, and money and held beers go to zero. The game is told of the replaced story only after
 * every value is in place.
 */
#include "story/new_game.h"

#include "core/game.h"
#include "story/numbers.h"
#include "story/windows.h"

namespace kyrvo {

void newGameReset(Game& game) {
    GameState& s = game.state();

    // The returned reference is not needed; the call only makes the owner's scene exist before its
    // variables are written.
    game.scene(windows::kHouse);
    s.house.medicineTaken = s.house.keyTaken = s.house.bandageTaken = s.house.walletTaken = false;
    s.house.cabinetOpened = s.house.holdsMedicine = s.house.holdsBandage = false;
    s.house.paperCopied = s.house.numberCalled = false;

    game.scene(windows::kInventory);
    s.inventory.holdsLitCigarette = s.inventory.holdsPoisonedCake = false;

    game.scene(windows::kMap);
    s.map.mineOnMap = s.map.sewerOnMap = s.map.policeOnMap = s.map.street259OnMap = false;

    game.scene(windows::kPubBar);
    s.pub.cigarettesBought = s.pub.beer1Bought = s.pub.beer2Bought = s.pub.beer3Bought = false;
    s.pub.pencilTaken = s.pub.holdsCigarettes = s.pub.holdsPencil = false;

    game.scene(windows::kMineEntrance);
    s.mine.manTreated = s.mine.paperTaken = s.mine.holdsPaper = s.mine.paperOnGround = false;

    game.scene(windows::kPoliceStation);
    s.police.knifeTaken = s.police.holdsKnife = s.police.holdsCake = false;
    s.police.copTold = s.police.copTalked = false;

    game.scene(windows::kStreet);
    s.street.matchesTaken = s.street.holdsMatches = false;
    game.scene(windows::kCellar);
    s.cellar.pipeCut = false;
    game.scene(windows::kGuardedStreet);
    s.guardStreet.guardDead = false;

    s.inventory.life = numbers::kFullLife;
    s.inventory.money = 0;
    s.pub.beersHeld = 0;
    // Comes last, so whatever it notifies reads a complete fresh state and not a half-reset one.
    game.storyReplaced();
}

}  // namespace kyrvo
