#include "story/self_uses.h"

#include "core/translate.h"

namespace kyrvo {

using GS = GameState;

const std::array<SelfUse, 8> kSelfUses{{
    {Item::Cigarettes, [](GS& s) { s.pub.ctrl_ciga = false; }, -10, N_("Sežral jsi krabičku cigaret")},
    {Item::LitCigarette, [](GS& s) { s.inventory.ctrl_FireCigo = false; }, 15,
     N_("Vykouřil jsi cigaretu")},
    {Item::Match, [](GS& s) { s.street.ctrl_sirky = false; }, -5, N_("Sežral jsi krabičku sirek")},
    {Item::Medicine, [](GS& s) { s.house.ctrl_leky = false; }, -50,
     N_("Sežral jsi krabičku nějakejch léků")},
    {Item::PoisonedCake, [](GS& s) { s.inventory.ctrl_OtravKolac = false; }, -95,
     N_("Sežral jsi otrávenej koláč")},
    {Item::Cake, [](GS& s) { s.police.ctrl_kolac = false; }, 12, N_("Sežral jsi koláč")},
    // The knife stays: the player can go on stabbing himself.
    {Item::Knife, [](GS&) {}, -25, N_("Bodnul jses nožem")},
    {Item::Beer, [](GS& s) { s.pub.ctrl_pivo -= 1; }, 30, N_("Vypil jsi pivo")},
}};

const char* itemName(Item item) {
    switch (item) {
        case Item::Match: return N_("Sirka");
        case Item::Bandage: return N_("Obvaz");
        case Item::Medicine: return N_("Nějaký léky");
        case Item::Cigarettes: return N_("Krabička cigaret");
        case Item::Pen: return N_("Propiska");
        case Item::Paper: return N_("Vohořelej papír");
        case Item::Cake: return N_("Koláč");
        case Item::Knife: return N_("Kudla");
        case Item::Beer: return N_("Pivko");
        case Item::PoisonedCake: return N_("Otrávenej koláč");
        case Item::LitCigarette: return N_("Zapálená cigareta");
    }
    return "";
}

bool carries(const GameState& s, Item item) {
    switch (item) {
        case Item::Match: return s.street.ctrl_sirky;
        case Item::Bandage: return s.house.ctrl_obvaz;
        case Item::Medicine: return s.house.ctrl_leky;
        case Item::Cigarettes: return s.pub.ctrl_ciga;
        case Item::Pen: return s.pub.ctrl_tuzka;
        case Item::Paper: return s.mine.ctrl_papir;
        case Item::Cake: return s.police.ctrl_kolac;
        case Item::Knife: return s.police.ctrl_nuz;
        case Item::Beer: return s.pub.ctrl_pivo >= 1;
        case Item::PoisonedCake: return s.inventory.ctrl_OtravKolac;
        case Item::LitCigarette: return s.inventory.ctrl_FireCigo;
    }
    return false;
}

}  // namespace kyrvo
