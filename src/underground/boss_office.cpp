/*
 * Runs the boss's office, the final room. The boss speaks on every load. Looking at the picture or
 * the desk shows a description under the office's own title. Clicking the boss with the knife in
 * hand opens the fight as a modal window. Clicking him empty-handed, or clicking the arrow, goes
 * through shotDead, which plays the shot, says how the player died and calls gameOver.
 */
#include "boss_office.h"

#include "core/game.h"
#include "core/hotspots.h"
#include "core/sound.h"
#include "core/translate.h"
#include "story/game_over.h"
#include "story/items.h"
#include "story/location_art.h"
#include "story/sounds.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using C = CursorKind;

}  // namespace

const SceneDesign& BossOffice::designTable() {
    static const LocationArt art("Form17");
    static const SceneDesign design = art.design({
        named(area(kWallPicture, Rect{2760, 600, 1815, 1935}, C::Look), N_("Obraz s čertem")),
        named(area(kDesk, Rect{2160, 3480, 3135, 375}, C::Look), N_("Stůl")),
        named(area(kBoss, Rect{6360, 2520, 1800, 3075}, C::Take), N_("Boss")),
        named(art.arrow(kTurnAway, Rect{0, 6720, 480, 480}), N_("Jít pryč")),
    });
    return design;
}

namespace {
// The boss's office has its own way of asking what a thing is.
constexpr std::string_view kOfficeLookTitle = N_("Co je to?");
}  // namespace

void BossOffice::onLoad() {
    speak(Sound::Boss);
}

void BossOffice::onClick(std::string_view c) {
    handle<BossOffice>(c, {{kWallPicture, &BossOffice::lookAtWallPicture},
                           {kDesk, &BossOffice::lookAtDesk},
                           {kBoss, &BossOffice::attackTheBoss},
                           {kTurnAway, &BossOffice::turnAway}});
}

void BossOffice::lookAtWallPicture() {
    lookAt(N_("Asi už víte koho tenhle týpek uctívá"), kOfficeLookTitle);
}

void BossOffice::lookAtDesk() {
    lookAt(N_("Stůl zabordelenej papírama a hlavně panězma"), kOfficeLookTitle);
}

void BossOffice::attackTheBoss() {
    if (holding(game(), Item::Knife)) {
        // The fight has the screen to itself; it closes this office when it ends.
        game().scene(windows::kInventory).close();
        game().showModal(windows::kBossFight);
        return;
    }
    shotDead(N_("Pokusil jsi se zautočit holejma rukama, boss je silnější"));
}

// The exit arrow is no escape: it ends the game just like an unarmed attack.
void BossOffice::turnAway() {
    shotDead(N_("Jak ses otočil, tak tě boss trefil do hlavy"));
}

// The single ending for both deaths in this room. Only the message text differs between them.
void BossOffice::shotDead(const std::string& how) {
    sound().play(Sound::Shot);
    message(how, N_("Konec hry"));
    gameOver(game(), *this);
}

}  // namespace kyrvo
