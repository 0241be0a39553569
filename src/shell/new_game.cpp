/*
 * Returns every room's state to the start of a new game. Each room's scene is fetched before its
 * flags are cleared. Life is then set to 100 and the two counters to 0, and the game is told that
 * its story was replaced.
 */
#include "shell/new_game.h"

#include "core/game.h"
#include "inventory/inventory.h"
#include "town/house.h"
#include "town/map.h"
#include "town/mine_entrance.h"
#include "town/police_station.h"
#include "town/pub_bar.h"
#include "underground/cellar.h"
#include "underground/guarded_street.h"
#include "underground/street.h"

namespace kyrvo {

void newGameReset(Game& game) {
    GameState& s = game.state();

    // game.scene<S>() is the same call sceneByForm uses, which creates a scene on first use. As a
    // result, every room exists before its fields in GameState are reset.
    game.scene<House>();
    s.house.obj_leky = s.house.obj_klic = s.house.obj_obvaz = s.house.obj_penize = false;
    s.house.obj_skrinka = s.house.ctrl_leky = s.house.ctrl_obvaz = false;
    s.house.CopyText = s.house.AktivVolano = false;

    game.scene<Inventory>();
    s.inventory.ctrl_FireCigo = s.inventory.ctrl_OtravKolac = false;

    game.scene<Map>();
    s.map.vid_dul = s.map.vid_kan = s.map.vid_policie = s.map.vid_unknown = false;

    game.scene<PubBar>();
    s.pub.obj_ciga = s.pub.obj_pivo1 = s.pub.obj_pivo2 = s.pub.obj_pivo3 = false;
    s.pub.obj_tuzka = s.pub.ctrl_ciga = s.pub.ctrl_tuzka = false;

    game.scene<MineEntrance>();
    s.mine.UzdravHum = s.mine.obj_papir = s.mine.ctrl_papir = s.mine.SpecPap = false;

    game.scene<PoliceStation>();
    s.police.obj_nuz = s.police.ctrl_nuz = s.police.ctrl_kolac = false;
    s.police.AktivFizl = s.police.FizlKec = false;

    game.scene<Street>();
    s.street.obj_sirky = s.street.ctrl_sirky = false;
    game.scene<Cellar>();
    s.cellar.trubky = false;
    game.scene<GuardedStreet>();
    s.guardStreet.MrtvejChlap = false;

    // These values are set after every flag is cleared and before storyReplaced() is called.
    s.inventory.Zivot = 100;
    s.inventory.penize = 0;
    s.pub.ctrl_pivo = 0;
    game.storyReplaced();
}

}  // namespace kyrvo
