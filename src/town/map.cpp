#include "map.h"

#include <algorithm>
#include <iterator>

#include "core/game.h"
#include "core/translate.h"
#include "story/location_art.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

// The destinations are white bold words over the skyline; each one leads somewhere. The place
// drawn under a word answers a click as the word does.
ControlDesign destination(std::string name, Rect rect, std::string text, Rect drawnAt,
                          bool revealed = true) {
    return {.name = std::move(name),
            .kind = ControlKind::Label,
            .rect = rect,
            .text = std::move(text),
            .cursor = CursorKind::Go,
            .font = {.pointSize = 12, .bold = true},
            .color = {255, 255, 255},
            .visible = revealed,
            .alsoAt = drawnAt};
}

// The places the story reveals, with the flag that reveals each.
struct Revealed {
    const char* control;
    bool MapState::*flag;
};
constexpr Revealed kRevealed[] = {
    {Map::kMine, &MapState::mineOnMap},
    {Map::kPolice, &MapState::policeOnMap},
    {Map::kStreet, &MapState::street259OnMap},
    {Map::kSewer, &MapState::sewerOnMap},
};

// Where each place on the map leads.
struct Destination {
    const char* control;
    std::string_view window;
};
constexpr Destination kDestinations[] = {
    {Map::kHouse, windows::kHouse},       {Map::kPub, windows::kPubFront},
    {Map::kMine, windows::kMineEntrance}, {Map::kPolice, windows::kPoliceStation},
    {Map::kSewer, windows::kSewer},
};

bool isRevealed(std::string_view control) {
    return std::any_of(std::begin(kRevealed), std::end(kRevealed),
                       [&](const Revealed& r) { return control == r.control; });
}

}  // namespace

// Nothing revealed before the map's first use is news: the story began (or was loaded) with it.
Map::Map(Game& game) : Scene(game, designTable()) {
    Map::storyReplaced();
}

const SceneDesign& Map::designTable() {
    static const LocationArt art("Form5");
    static const SceneDesign design = art.design({
        destination(kHouse, Rect{4800, 960, 1470, 360}, N_("Tvůj barák"), pxRect(336, 94, 70, 56)),
        destination(kPub, Rect{2040, 3120, 1275, 360}, N_("Hospoda"), pxRect(138, 222, 84, 64)),
        // The rest of the town appears as the story reveals it.
        // Wider than the short Czech word needs, for longer names of the mine.
        destination(kMine, Rect{960, 3840, 600, 360}, N_("Důl"), pxRect(52, 272, 60, 74), false),
        destination(kPolice, Rect{840, 1440, 1125, 360}, N_("Fízlárna"), pxRect(58, 128, 76, 54),
                    false),
        destination(kStreet, Rect{5640, 3360, 2760, 360}, N_("Západní ulice č.259"),
                    pxRect(384, 250, 178, 60), false),
        destination(kSewer, Rect{4560, 5280, 795, 360}, N_("Kanál"), pxRect(310, 382, 40, 18),
                    false),
        {.name = kMenu,
         .kind = ControlKind::Label,
         .rect = Rect{8280, 6720, 1140, 435},
         .text = "MENU",
         .tooltip = N_("Jít do menu"),
         .cursor = CursorKind::Go,
         .font = {.pointSize = 18, .bold = true},
         .color = {255, 255, 255}},
    });
    return design;
}

void Map::onLoad() {
    const MapState& m = state().map;
    for (const Revealed& r : kRevealed) {
        if (m.*r.flag) setVisible(r.control, true);
    }
}

std::vector<std::string> Map::newMarks() const {
    std::vector<std::string> marks;
    for (const Revealed& r : kRevealed) {
        const Control* c = find(r.control);
        if (c && c->visible && !known_.contains(r.control)) marks.emplace_back(r.control);
    }
    return marks;
}

void Map::storyReplaced() {
    known_.clear();
    for (const Revealed& r : kRevealed) {
        if (state().map.*r.flag) known_.emplace(r.control);
    }
}

void Map::onClick(std::string_view c) {
    if (isRevealed(c)) known_.emplace(c);
    for (const Destination& d : kDestinations) {
        if (c == d.control) {
            goTo(d.window);
            return;
        }
    }
    handle<Map>(c, {{kStreet, &Map::goToStreet}, {kMenu, &Map::backToMenu}});
}

void Map::goToStreet() {
    // The door stands open, with a guard in it, once the cop knows and the call has been made;
    // decided now, at the click.
    const bool guarded = state().police.copTold && state().house.numberCalled;
    close();
    if (guarded) {
        game().show(windows::kGuardedStreet);
    } else {
        game().show(windows::kStreet);
    }
}

void Map::backToMenu() {
    close();
    game().scene(windows::kInventory).close();
    // Shown again when it was closed; brought to the front when it waited behind the map.
    game().show(windows::kMenu);
}

}  // namespace kyrvo
