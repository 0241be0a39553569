#include "town/map.h"

#include "core/game.h"
#include "inventory/inventory.h"
#include "shell/main_menu.h"
#include "town/house.h"
#include "town/mine_entrance.h"
#include "town/police_station.h"
#include "town/pub_front.h"
#include "underground/guarded_street.h"
#include "underground/sewer.h"
#include "underground/street.h"
#include "story/location_art.h"

namespace kyrvo {

namespace {

// The destinations are white bold words over the skyline; each one leads somewhere.
ControlDesign destination(std::string name, Rect rect, std::string text, bool revealed = true) {
    return {.name = std::move(name), .kind = ControlKind::Label, .rect = rect,
            .text = std::move(text), .cursor = CursorKind::Go,
            .font = {.pointSize = 12, .bold = true}, .color = {255, 255, 255},
            .visible = revealed};
}

}  // namespace

const SceneDesign& Map::designTable() {
    static const LocationArt art("Form5");
    static const SceneDesign design = art.design({
        destination(kHouse, pxRect(320, 64, 98, 24), "Tvůj barák"),
        destination(kPub, pxRect(136, 208, 85, 24), "Hospoda"),
        // The rest of the town appears as the story reveals it.
        destination(kMine, pxRect(64, 256, 32, 24), "Důl", false),
        destination(kPolice, pxRect(56, 96, 75, 24), "Fízlárna", false),
        destination(kStreet, pxRect(376, 224, 184, 24), "Západní ulice č.259", false),
        destination(kSewer, pxRect(304, 352, 53, 24), "Kanál", false),
        {.name = kMenu, .kind = ControlKind::Label, .rect = pxRect(552, 448, 76, 29),
         .text = "MENU", .tooltip = "Jít do menu", .cursor = CursorKind::Go,
         .font = {.pointSize = 18, .bold = true}, .color = {255, 255, 255}},
    });
    return design;
}

void Map::onLoad() {
    const MapState& m = state().map;
    if (m.vid_dul) setVisible(kMine, true);
    if (m.vid_policie) setVisible(kPolice, true);
    if (m.vid_unknown) setVisible(kStreet, true);
    if (m.vid_kan) setVisible(kSewer, true);
}

void Map::onClick(std::string_view c) {
    if (c == kHouse) {
        goTo(game().scene<House>());
    } else if (c == kPub) {
        goTo(game().scene<PubFront>());
    } else if (c == kMine) {
        goTo(game().scene<MineEntrance>());
    } else if (c == kPolice) {
        goTo(game().scene<PoliceStation>());
    } else if (c == kStreet) {
        goToStreet();
    } else if (c == kSewer) {
        goTo(game().scene<Sewer>());
    } else if (c == kMenu) {
        backToMenu();
    }
}

void Map::goToStreet() {
    // The door stands open, with a guard in it, once the cop knows and the call has been made;
    // decided now, at the click.
    const bool guarded = state().police.AktivFizl && state().house.AktivVolano;
    close();
    if (guarded) {
        game().scene<GuardedStreet>().show();
    } else {
        game().scene<Street>().show();
    }
}

void Map::backToMenu() {
    close();
    game().scene<Inventory>().close();
    // Shown again when it was closed; brought to the front when it waited behind the map.
    game().scene<MainMenu>().show();
}

}  // namespace kyrvo
