#include "story/new_game.h"

#include "core/game.h"
#include "story/numbers.h"
#include "story/windows.h"

namespace kyrvo {

void newGameReset(Game& game) {
    GameState& s = game.state();

    game.scene(windows::kHouse);
    s.house.obj_leky = s.house.obj_klic = s.house.obj_obvaz = s.house.obj_penize = false;
    s.house.obj_skrinka = s.house.ctrl_leky = s.house.ctrl_obvaz = false;
    s.house.CopyText = s.house.AktivVolano = false;

    game.scene(windows::kInventory);
    s.inventory.ctrl_FireCigo = s.inventory.ctrl_OtravKolac = false;

    game.scene(windows::kMap);
    s.map.vid_dul = s.map.vid_kan = s.map.vid_policie = s.map.vid_unknown = false;

    game.scene(windows::kPubBar);
    s.pub.obj_ciga = s.pub.obj_pivo1 = s.pub.obj_pivo2 = s.pub.obj_pivo3 = false;
    s.pub.obj_tuzka = s.pub.ctrl_ciga = s.pub.ctrl_tuzka = false;

    game.scene(windows::kMineEntrance);
    s.mine.UzdravHum = s.mine.obj_papir = s.mine.ctrl_papir = s.mine.SpecPap = false;

    game.scene(windows::kPoliceStation);
    s.police.obj_nuz = s.police.ctrl_nuz = s.police.ctrl_kolac = false;
    s.police.AktivFizl = s.police.FizlKec = false;

    game.scene(windows::kStreet);
    s.street.obj_sirky = s.street.ctrl_sirky = false;
    game.scene(windows::kCellar);
    s.cellar.trubky = false;
    game.scene(windows::kGuardedStreet);
    s.guardStreet.MrtvejChlap = false;

    s.inventory.Zivot = numbers::kFullLife;
    s.inventory.penize = 0;
    s.pub.ctrl_pivo = 0;
    game.storyReplaced();
}

}  // namespace kyrvo
