/*
 * Runs the boss duel. The design lays out a half for each side, with a picture, an attack label, a
 * life readout and buttons, plus a 25 ms timer that acts as referee. Clicks change only member
 * copies of the lives and the beer count, and each attack hurts both sides at once. The referee's
 * tick writes those copies into the readouts and decides the fight. Both endings go through one
 * path: it stops the referee, reports the verdict, closes the fight with its office and inventory,
 * plays a video and shows the final card.
 */
#include "boss_fight.h"

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/text.h"
#include "core/translate.h"
#include "story/game_lines.h"
#include "story/progress.h"
#include "story/videos.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kDarkRed{192, 0, 0};
constexpr Color kWhite{255, 255, 255};

// Whether a label ends in the whole number given and a percent sign ("Útok : 10%").
constexpr bool showsPercent(std::string_view text, float value) {
    // The value must be whole and not negative; its digits are then matched from the last one
    // backwards. For "Útok : 10%" and 10, the '%' is dropped, '0' matches 10 % 10, '1' matches 1,
    // n reaches 0, and the space left in front is no digit, so the result is true. For 1.5 the
    // cast gives 1, which differs, so the result is false at once.
    int n = static_cast<int>(value);
    if (static_cast<float>(n) != value || n < 0 || !text.ends_with('%')) return false;
    text.remove_suffix(1);
    do {
        if (!text.ends_with(static_cast<char>('0' + n % 10))) return false;
        text.remove_suffix(1);
        n /= 10;
    } while (n > 0);
    // This stops a shorter number from matching the end of a longer one: for "10%" and 0 the '0'
    // matches, but the '1' in front of it makes the result false.
    return text.empty() || text.back() < '0' || text.back() > '9';
}

// Each side's attack as the labels show it: what one blow of it takes, as the fight reckons.
constexpr std::string_view kPlayerAttack = N_("Útok : 10%");
constexpr std::string_view kBossAttack = N_("Útok : 15%");
// Each label shows the hit the other side takes. If a hit in numbers changes but its label text
// does not, the build stops here.
static_assert(showsPercent(kPlayerAttack, numbers::kBossHit));
static_assert(showsPercent(kBossAttack, numbers::kPlayerHit));

const Font kText{.pointSize = 9.75, .bold = true};
const Font kName{.pointSize = 12, .bold = true};

ControlDesign label(std::string name, Rect rect, std::string text, Color color, Font font = kText,
                    Align align = Align::Left) {
    return {.name = std::move(name),
            .kind = ControlKind::Label,
            .rect = rect,
            .text = std::move(text),
            .font = std::move(font),
            .color = color,
            .align = align};
}

// Names are red, bold, 12 point and centred in their box.
ControlDesign name(std::string control, Rect rect, std::string text) {
    return label(std::move(control), rect, std::move(text), kRed, kName, Align::Center);
}

ControlDesign button(std::string name, Rect rect, std::string text, bool enabled) {
    return {.name = std::move(name),
            .kind = ControlKind::Button,
            .rect = rect,
            .text = std::move(text),
            .font = kText,
            .enabled = enabled};
}

}  // namespace

const SceneDesign& BossFight::designTable() {
    static const SceneDesign design{
        .form = "Form19",
        .caption = std::string(kGameTitle),
        .width = 199,
        .height = 288,
        .background = "form19/background",
        .backColor = {0, 0, 0},
        .controls = {
            // The player's half.
            picture("form19", "Image1", Rect{120, 120, 1095, 1470}),
            // As wide as the boss's name, about the same middle: room for a longer word.
            name("Label1", Rect{1755, 120, 675, 300}, N_("Ty")),
            label("Label3", Rect{1440, 720, 1215, 255}, std::string(kPlayerAttack), kWhite),
            label("Label6", Rect{1440, 1200, 735, 255}, N_("Život :"), kDarkRed),
            label(kPlayerLife, Rect{2160, 1200, 630, 240}, N_("100 %"), kDarkRed),
            button(kAttack, Rect{480, 1680, 2055, 375}, N_("Útok"), true),
            {.name = "Line1",
             .kind = ControlKind::Line,
             .rect = Rect{120, 1860, 2760, 0},
             .color = kWhite,
             .lineWidth = 3},
            // The boss's half.
            picture("form19", "Image2", Rect{120, 2160, 1095, 1470}),
            name("Label2", Rect{1800, 2160, 675, 300}, N_("Boss")),
            label("Label4", Rect{1440, 2760, 1215, 255}, std::string(kBossAttack), kWhite),
            label("Label5", Rect{1440, 3240, 735, 255}, N_("Život :"), kDarkRed),
            // Without the space of the player's readout; the first tick rewrites it anyway.
            label(kBossLife, Rect{2160, 3240, 570, 240}, "100%", kDarkRed),
            // Healing is offered by the load handler only when there is something to heal with.
            button(kDrink, Rect{120, 3840, 1335, 375}, N_("Vychlastat pivo"), false),
            button(kSmoke, Rect{1560, 3840, 1335, 375}, N_("Vykouřit cígo"), false),
            {.name = kReferee, .kind = ControlKind::Timer, .interval = 25},
        }};
    return design;
}

// Starts from the inventory's values and a boss at full life. A standing set by resumeAt then
// overrides both lives, the beers and both buttons. It is dropped afterwards, so a later load
// starts fresh.
void BossFight::onLoad() {
    if (state().pub.beersHeld >= 1) setEnabled(kDrink, true);
    if (state().inventory.holdsLitCigarette) setEnabled(kSmoke, true);
    bossLife_ = kFullLife;
    playerLife_ = state().inventory.life;
    beers_ = state().pub.beersHeld;
    if (resume_) {
        playerLife_ = resume_->playerLife;
        bossLife_ = resume_->bossLife;
        beers_ = resume_->beersLeft;
        setEnabled(kDrink, beers_ >= 1);
        setEnabled(kSmoke, resume_->cigaretteLeft);
        resume_.reset();
    }
}

void BossFight::onClick(std::string_view c) {
    handle<BossFight>(
        c,
        {{kAttack, &BossFight::attack}, {kDrink, &BossFight::drink}, {kSmoke, &BossFight::smoke}});
}

// Blow for blow, at once on every click; the referee judges at his next tick.
void BossFight::attack() {
    // Neither life is clamped or checked here. Several clicks between two ticks can carry either
    // life below zero before the referee sees it.
    bossLife_ -= kBossHit;
    playerLife_ -= kPlayerHit;
    const std::string separator = platform().decimalSeparator();
    lines::show(game(), this,
                fill(tr(N_("Boss −%1 %, ty −%2 %")),
                     {numberText(kBossHit, separator), numberText(kPlayerHit, separator)}));
}

// Caps life at full and reports what was really gained. With life 5 below full and an amount of
// 10, life stops at full and the gain is 5. That is less than the amount, so the line also names
// the cap.
void BossFight::heal(float amount) {
    const float before = playerLife_;
    playerLife_ += amount;
    if (playerLife_ > kFullLife) playerLife_ = kFullLife;
    const std::string separator = platform().decimalSeparator();
    const std::string gained = numberText(playerLife_ - before, separator);
    if (playerLife_ - before < amount) {
        lines::show(game(), this,
                    fill(tr(N_("+%1 %, víc než %2 % mít nejde")),
                         {gained, numberText(kFullLife, separator)}));
    } else {
        lines::show(game(), this, fill(tr(N_("+%1 %")), {gained}));
    }
}

// Uses the fight's own beer count, not the inventory's. The button is disabled once no whole beer
// is left, and written as !(beers_ > 0) the test also catches a NaN count.
void BossFight::drink() {
    if (beers_ >= 1) {
        beers_ -= 1;
        heal(kBeerHeals);
    }
    if (!(beers_ > 0)) setEnabled(kDrink, false);
}

// The smoke button's enabled flag is the only record of the cigarette: standing reads it back to
// tell whether one is left.
void BossFight::smoke() {
    heal(kCigaretteHeals);
    setEnabled(kSmoke, false);  // there is one cigarette
}

// Always returns a standing; a missing smoke control counts as no cigarette left.
std::optional<hints::FightStanding> BossFight::standing() const {
    const Control* smoke = find(kSmoke);
    return hints::FightStanding{playerLife_, bossLife_, beers_, smoke && smoke->enabled};
}

// Runs every 25 ms while the referee is enabled, so the readouts trail the clicks by at most one
// tick.
void BossFight::onTick(std::string_view) {
    const std::string separator = platform().decimalSeparator();
    setText(kPlayerLife, numberText(playerLife_, separator) + " %");
    setText(kBossLife, numberText(bossLife_, separator) + " %");
    // Both down at once is a defeat: winning needs the player still standing.
    if (playerLife_ <= 0) {
        lose();
    } else if (bossLife_ <= 0) {
        win();
    }
}

void BossFight::leaveTheOffice() {
    close();
    game().scene(windows::kBossOffice).close();
    game().scene(windows::kInventory).close();
    progress::ended(game());
}

void BossFight::lose() {
    // Also reached when both sides fell on the same tick. Only in that case does the extra line
    // explain why the boss's fall did not count.
    if (bossLife_ <= 0) {
        lines::show(game(), this, N_("Padli jste oba naráz, a vyhrává jen ten, kdo zůstane stát."),
                    lines::kLongMs);
    }
    end(N_("Mohl jsi to vyhrát, ale... to je život, teda smrt"), Video::Defeat,
        windows::kGameOverCard);
}

void BossFight::win() {
    end(N_("Jseš dobrej zabil jsi Bosse a bereš si domů diamant"), Video::Outro,
        windows::kVictoryCard);
}

// The two endings differ only in the verdict, the video and the card. The office is left before
// the video plays, and the card is shown last.
void BossFight::end(const std::string& verdict, Video video, std::string_view card) {
    // Judged once: no tick may end the fight again while its box or video is up.
    setEnabled(kReferee, false);
    message(verdict, N_("Konec hry"));
    leaveTheOffice();
    videos::play(game(), video);
    game().show(card);
}

}  // namespace kyrvo
