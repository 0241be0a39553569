/*
 * Holds the eight items a player can use on himself, each with the function that takes it out of
 * the game state, a life amount and the message shown, along with the inventory name and the
 * carried test for every item. The self-use table and carries read the same state fields, so a use
 * changes what carries reports for that item. The knife is the exception: its use leaves it held.
 */
#include "story/self_uses.h"

#include "core/translate.h"

namespace kyrvo {

using GS = GameState;

// Beer counts down instead of clearing a flag. With two held, one use leaves beersHeld at 1, and
// carries still reports the beer. The bandage, pen and paper have names and carried tests but no
// entry here.
const std::array<SelfUse, 8> kSelfUses{{
    {Item::Cigarettes, [](GS& s) { s.pub.holdsCigarettes = false; }, -10,
     N_("Sežral jsi krabičku cigaret")},
    {Item::LitCigarette, [](GS& s) { s.inventory.holdsLitCigarette = false; }, 15,
     N_("Vykouřil jsi cigaretu")},
    {Item::Match, [](GS& s) { s.street.holdsMatches = false; }, -5,
     N_("Sežral jsi krabičku sirek")},
    {Item::Medicine, [](GS& s) { s.house.holdsMedicine = false; }, -50,
     N_("Sežral jsi krabičku nějakejch léků")},
    {Item::PoisonedCake, [](GS& s) { s.inventory.holdsPoisonedCake = false; }, -95,
     N_("Sežral jsi otrávenej koláč")},
    {Item::Cake, [](GS& s) { s.police.holdsCake = false; }, 12, N_("Sežral jsi koláč")},
    // The knife stays: the player can go on stabbing himself.
    {Item::Knife, [](GS&) {}, -25, N_("Bodnul jses nožem")},
    {Item::Beer, [](GS& s) { s.pub.beersHeld -= 1; }, 30, N_("Vypil jsi pivo")},
}};

const char* itemName(Item item) {
    switch (item) {
        case Item::Match:
            return N_("Sirka");
        case Item::Bandage:
            return N_("Obvaz");
        case Item::Medicine:
            return N_("Nějaký léky");
        case Item::Cigarettes:
            return N_("Krabička cigaret");
        case Item::Pen:
            return N_("Propiska");
        case Item::Paper:
            return N_("Vohořelej papír");
        case Item::Cake:
            return N_("Koláč");
        case Item::Knife:
            return N_("Kudla");
        case Item::Beer:
            return N_("Pivko");
        case Item::PoisonedCake:
            return N_("Otrávenej koláč");
        case Item::LitCigarette:
            return N_("Zapálená cigareta");
    }
    // Reached only for a value outside the listed enumerators, since the switch names every item.
    return "";
}

bool carries(const GameState& s, Item item) {
    switch (item) {
        case Item::Match:
            return s.street.holdsMatches;
        case Item::Bandage:
            return s.house.holdsBandage;
        case Item::Medicine:
            return s.house.holdsMedicine;
        case Item::Cigarettes:
            return s.pub.holdsCigarettes;
        case Item::Pen:
            return s.pub.holdsPencil;
        case Item::Paper:
            return s.mine.holdsPaper;
        case Item::Cake:
            return s.police.holdsCake;
        case Item::Knife:
            return s.police.holdsKnife;
        case Item::Beer:
            return s.pub.beersHeld >= 1;
        case Item::PoisonedCake:
            return s.inventory.holdsPoisonedCake;
        case Item::LitCigarette:
            return s.inventory.holdsLitCigarette;
    }
    // As in itemName, only a value outside the listed items falls through to here.
    return false;
}

}  // namespace kyrvo
