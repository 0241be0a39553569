/*
 * Runs the start-up window: a static design table lays out buttons, save-slot pictures, labels and
 * a 100 ms timer, and onLoad fills in the version, the video buttons, Continue/Save and the slot
 * pictures. Each tick redraws the clock, swings the title, enables buttons for videos reached in
 * the story and re-checks the slot files. Video buttons are unlocked from two sources: a count in
 * the videos file, read at load, and the reached flags in the menu state. The count is written
 * back at Quit as the number of enabled video buttons, provided every video file is present.
 * Clicks dispatch by control name through a table; double-clicks on the clock labels show jokes.
 */
#include "main_menu.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/game.h"
#include "core/hotspots.h"
#include "core/maker.h"
#include "core/text.h"
#include "core/translate.h"
#include "core/version.h"
#include "story/new_game.h"
#include "story/progress.h"
#include "story/save_files.h"
#include "story/videos.h"
#include "story/windows.h"

namespace kyrvo {

namespace {

using K = ControlKind;

// Fields not named here keep their defaults, so fonts and colours come from the
// designated-initializer defaults of ControlDesign.
ControlDesign button(std::string name, Rect rect, std::string text, std::string tooltip,
                     bool enabled) {
    return {.name = std::move(name),
            .kind = K::Button,
            .rect = rect,
            .text = std::move(text),
            .tooltip = std::move(tooltip),
            .enabled = enabled};
}

// Every slot picture sits on the row at top 1740 as a 360-twip square; a slot's taken and empty
// pictures get the same left, so only the visibility choice tells them apart.
ControlDesign slot(std::string name, int left, std::string tooltip) {
    return hidden(picture("form1", std::move(name), Rect{left, 1740, 360, 360}, CursorKind::Normal,
                          std::move(tooltip)));
}

ControlDesign titleLabel(std::string name, Rect rect, Color color) {
    return {.name = std::move(name),
            .kind = K::Label,
            .rect = rect,
            .text = std::string(kGameTitle),
            .font = {.family = "Courier New", .pointSize = 24, .bold = true},
            .color = color};
}

ControlDesign textLabel(std::string name, Rect rect, std::string text) {
    return {.name = std::move(name),
            .kind = K::Label,
            .rect = rect,
            .text = std::move(text),
            .color = {255, 255, 255}};
}

// The five video buttons in menu order, with the video each plays.
struct VideoButton {
    const char* control;
    Video video;
};
// Order matters: readVideosFile unlocks by index, so a stored count n enables the first n entries
// of this list.
constexpr std::array<VideoButton, 5> kVideoButtons{{{MainMenu::kIntroVideo, Video::Intro},
                                                    {MainMenu::kMineVideo, Video::MineArrival},
                                                    {MainMenu::kRevelationVideo, Video::Revelation},
                                                    {MainMenu::kOutroVideo, Video::Outro},
                                                    {MainMenu::kCreditsVideo, Video::Credits}}};

// The title swings on a tangent curve about its home; inside the band around home it reads
// "Kyrvo", outside it shows a word drawn at random, its shadow a little to the right.
constexpr int kTitleHome = 1800;      // twips
constexpr float kTitleSwing = 250;    // twips
// With both bounds exclusive, a title whose left is 1441 to 2639 shows the game title; one at
// exactly 1440 or 2640 draws a random word.
constexpr int kTitleBandLeft = 1440;  // exclusive, twips
constexpr int kTitleBandRight = 2640;
constexpr float kTitleStep = 0.02f;  // radians per tick
constexpr int kShadowOffset = 20;    // twips
// One draw more than there are words: the last one keeps the word shown.
constexpr float kTitleDraws = 22;

// Repeated entries are drawn more often; an index of 21, one past the end, leaves the previous
// word in place.
constexpr std::array<const char*, 21> kTitleWords{
    "Dolly", "Marky", "Bunny", "Micha", "Qwery", "Abnrx", "Frqzi",
    "Drzid", "Roqlr", "Moghy", "Troly", "Dolly", "Marky", "Pwqrs",
    "Tfrsa", "Prfgs", "Marky", "Qnrfk", "Rrbfg", "Qcfsa", "Drwsz"};

}  // namespace

const SceneDesign& MainMenu::designTable() {
    static const SceneDesign design{
        .form = "Form1",
        .caption = std::string(kGameTitle),
        .width = 362,
        .height = 412,
        .background = "form1/background",
        .backColor = {27, 36, 64},
        .controls = {
            button(kNewGame, Rect{120, 840, 1455, 375}, N_("Nová hra"), N_("Spustí novou hru"),
                   true),
            button(kContinue, Rect{2040, 840, 1455, 375}, N_("Pokračovat"),
                   N_("Budeš pokračovat v rozehranej hře"), false),
            button(kLoad, Rect{120, 1440, 1455, 375}, N_("Načíst"), N_("Načte uloženou hru"), true),
            button(kSave, Rect{120, 2040, 1455, 375}, N_("Uložit"), N_("Uloží rozehranou hru"),
                   false),
            button(kVideos, Rect{120, 2640, 1455, 375}, N_("Videa"), N_("Seznam videí"), true),
            button(kIntroVideo, Rect{2040, 2640, 3135, 375}, N_("Video 1 - Intro"), N_("Intro"),
                   false),
            button(kMineVideo, Rect{2040, 3120, 3135, 375}, N_("Video 2 - Příchod do dolu"),
                   N_("Co se ve skutečnosti stalo v dole"), false),
            button(kRevelationVideo, Rect{2040, 3600, 3135, 375}, N_("Video 3 - Odhalení"),
                   N_("Odhalení vraždy"), false),
            button(kOutroVideo, Rect{2040, 4080, 3135, 375}, N_("Video 4 - Outro"), N_("Konec?!"),
                   false),
            button(kCreditsVideo, Rect{2040, 4560, 3135, 375}, N_("Titulky"), N_("Autoři..."),
                   false),
            button(kDoNotPress, Rect{120, 3240, 1455, 375}, N_("Nemačkat !!!"), "!!!!!!!", true),
            button(kMakingOf, Rect{120, 3720, 1455, 375}, N_("Tvorba hry !!!"),
                   N_("Pár obrázku z tvorby hry"), true),
            button(kAuthors, Rect{120, 4200, 1455, 375}, N_("Autoři"), N_("Seznam autoru atd."),
                   true),
            button(kQuit, Rect{120, 4680, 1455, 375}, N_("KONEC"), N_("Quit (kvit)"), true),
            slot(kTakenSlots[0], 2160, N_("Na pozici 1 je uložena rozehraná hra")),
            slot(kTakenSlots[1], 3420, N_("Na pozici 2 je uložena rozehraná hra")),
            slot(kTakenSlots[2], 4680, N_("Na pozici 3 je uložena rozehraná hra")),
            slot(kEmptySlots[0], 2160, N_("Na pozici 1 není uložena rozehraná hra")),
            slot(kEmptySlots[1], 3420, N_("Na pozici 2 není uložena rozehraná hra")),
            slot(kEmptySlots[2], 4680, N_("Na pozici 3 není uložena rozehraná hra")),
            // A few pixels wider than the five letters need, so the last is never clipped.
            titleLabel(kTitle, Rect{1800, 135, 1500, 540}, {192, 64, 0}),
            titleLabel(kTitleShadow, Rect{1815, 105, 1500, 540}, {255, 128, 0}),
            textLabel(kVersion, Rect{3915, 1080, 1440, 195}, "Verze : 0.0 (000)"),
            textLabel(kClock, Rect{120, 5640, 5175, 255}, N_("Čekej...")),
            textLabel(kSeconds, Rect{120, 5880, 5175, 255}, N_("Čekej...")),
            {.name = kTimer, .kind = K::Timer, .interval = 100},
        }};
    // Built once on the first call and shared by every MainMenu, so the controls list must not
    // depend on per-instance state.
    return design;
}

MainMenu::MainMenu(Game& game) : Scene(game, designTable()) {
    // A closed menu shows nothing; its load shows the facts as they are then.
    game.menuModel().listen([this] {
        if (isLoaded()) showProgress();
    });
}

std::string MainMenu::versionText() const {
    return fill(tr(N_("Verze: %1.%2 (%3)")),
                {std::to_string(kVersionMajor), std::to_string(kVersionMinor),
                 std::to_string(kVersionRevision)});
}

void MainMenu::onLoad() {
    game().reseedFromClock();
    setText(kVersion, versionText());

    readVideosFile();
    // This runs after readVideosFile, so a stored count can never leave a button enabled whose
    // video file is missing.
    for (const auto& b : kVideoButtons) {
        if (!game().programFileExists(videos::file(b.video))) setEnabled(b.control, false);
    }
    quitCount_ = 0;
    progress::menuBuilt(game());
    showProgress();
    writeClock();

    // Starts from the full count and subtracts one per missing file; with one of five missing it
    // becomes 4, so videosHelp shows the error and quit leaves the videos file alone.
    videoFileCount_ = videos::kCount;
    for (Video video : videos::kAll) {
        videos::present(state().menu, video) = true;
        if (!game().programFileExists(videos::file(video))) {
            videos::present(state().menu, video) = false;
            videoFileCount_ -= 1;
        }
    }
    showSlotPictures();
}

void MainMenu::readVideosFile() {
    // The menu waits for this read, so it never waits on a FIFO or a device, nor reads more than
    // a count can take; anything else unlocks nothing, like a missing file.
    const BoundedRead file = platform().store().read(saves::kVideosFile, kVideosFileLimit);
    // A failed, refused or oversized read counts as 0, which unlocks nothing.
    const double n = file.outcome == BoundedRead::Outcome::Read ? numericValue(file.bytes) : 0.0;
    // The first n buttons; the last one only for exactly all of them.
    for (std::size_t i = 0; i < kVideoButtons.size(); ++i) {
        const double needed = static_cast<double>(i + 1);
        // Worked cases: n=3 enables the first three; n=4.5 enables four; n=5 enables all five; n=7
        // enables four, because only the last button needs an exact match.
        const bool unlocked = i + 1 < kVideoButtons.size() ? n >= needed : n == needed;
        if (unlocked) setEnabled(kVideoButtons[i].control, true);
    }
}

// The title moves after the clock is written, and Continue/Save follow the model's listener rather
// than this tick.
void MainMenu::onTick(std::string_view) {
    writeClock();
    animateTitle();
    followVideoFlags();
    progress::menuTicked(game());
    showSlotPictures();
}

void MainMenu::showProgress() {
    const MenuModel& model = game().menuModel();
    setEnabled(kContinue, model.gameInProgress());
    setEnabled(kSave, model.saveOffered());
}

void MainMenu::writeClock() {
    const DateTime t = platform().now();
    // The Czech words are the same whatever the count ("1 Hodin a 1 minut"); English counts.
    setText(kClock, fill(tr(N_("Teď je : %1; %2 a %3.")),
                         {platform().shortDate(t), counted("%1 Hodin", t.hour),
                          counted("%1 minut", t.minute)}));
    setText(kSeconds, counted("Jo, a ješte %1 vteřin, ale to není podstatný.", t.second));
}

void MainMenu::animateTitle() {
    // The band test uses the position set on the previous tick, before this tick's move.
    const int x = left(kTitle);
    if (x > kTitleBandLeft && x < kTitleBandRight) {
        setText(kTitle, std::string(kGameTitle));
    } else {
        // Reseeding right before the draw makes the word depend on the clock at this tick.
        game().reseedFromClock();
        wordIndex_ = static_cast<std::uint8_t>(std::floor(game().randomFraction() * kTitleDraws));
        if (wordIndex_ < kTitleWords.size()) setText(kTitle, kTitleWords[wordIndex_]);
    }
    // The shadow copies the title's text each tick, whichever branch set it.
    setText(kTitleShadow, text(kTitle));

    titlePhase_ += kTitleStep;
    // After the first tick the phase is 0.02, and tan(0.02) is about 0.02, giving 1800+5=1805. The
    // title leaves the band at 250·tan = 840, near phase 1.28, about 64 ticks. Past π/2 the
    // tangent jumps negative, so the title reappears far to the left and sweeps back.
    const float edge = static_cast<float>(kTitleHome) + kTitleSwing * std::tan(titlePhase_);
    // Near the poles of the tangent the title is far outside the window anyway.
    const float clamped = std::fmax(-1e8f, std::fmin(1e8f, edge));
    setLeft(kTitle, static_cast<int>(std::lround(clamped)));
    // The shadow is placed from the rounded left just stored, keeping it exactly 20 twips right.
    setLeft(kTitleShadow, left(kTitle) + kShadowOffset);
}

void MainMenu::followVideoFlags() {
    for (const auto& b : kVideoButtons) {
        // This only ever enables buttons; a cleared reached flag does not disable a button already
        // on.
        if (*videos::reached(state().menu, b.video)) setEnabled(b.control, true);
    }
}

void MainMenu::showSlotPictures() {
    // A slot file made or removed outside the game is seen here too, within a tick.
    for (int slot = 1; slot <= saves::kSlots; ++slot) {
        // The store is asked for each of the three slot files on every tick and at load.
        const bool taken = platform().store().exists(saves::slotFile(slot));
        setVisible(kTakenSlots[slot - 1], taken);
        setVisible(kEmptySlots[slot - 1], !taken);
    }
}

void MainMenu::onClick(std::string_view c) {
    for (const auto& b : kVideoButtons) {
        // A video button returns here even when its file is absent, so the click does nothing
        // rather than falling through to the table.
        if (c != b.control) continue;
        // A button the tick enabled for a reached video may still lack its file.
        if (videos::present(state().menu, b.video)) videos::showInPlayer(game(), b.video);
        return;
    }
    // Load and Save both open the same modal save/load window.
    handle<MainMenu>(c, {{kNewGame, &MainMenu::newGame},
                         {kContinue, &MainMenu::continueGame},
                         {kVideos, &MainMenu::videosHelp},
                         {kDoNotPress, &MainMenu::openMakerSite},
                         {kLoad, &MainMenu::openSaveWindow},
                         {kSave, &MainMenu::openSaveWindow},
                         {kAuthors, &MainMenu::showCredits},
                         {kMakingOf, &MainMenu::showMakingOf},
                         {kQuit, &MainMenu::quit},
                         {kVersion, &MainMenu::showVersion}});
}

void MainMenu::onDoubleClick(std::string_view c) {
    handle<MainMenu>(c, {{kClock, &MainMenu::readBlackBook}, {kSeconds, &MainMenu::whatMatters}});
}

void MainMenu::openMakerSite() {
    platform().openUrl(std::string(kMakerWebSite));
}
void MainMenu::openSaveWindow() {
    game().showModal(windows::kSaveLoad);
}
void MainMenu::showCredits() {
    game().showModal(windows::kCredits);
}
void MainMenu::showMakingOf() {
    game().showModal(windows::kMakingOf);
}

void MainMenu::showVersion() {
    message(fill(tr(N_("beta 2 - %1")), {text(kVersion)}), N_("Informace o verzi"));
}

void MainMenu::readBlackBook() {
    const std::string title = N_("ČERNÁ kniha");
    message(N_("Ňáká učitelce ze Žamberka (ze základny) - podcenila grafika postav!"), title);
    message(N_("Ilja Trnov - nakreslil postavy tak, že se jich lekl i betatester!"), title);
    message(N_("Eda Mrkvan - betatestoval tři minuty a pak hlásil, že je všechno OK!"), title);
}

void MainMenu::whatMatters() {
    message(N_("Tohleto všechno je důležitý, a pak jsou jiný věci, který jsou důležitý a to je "
               "podstatný"),
            N_("Jestli mi rozumíš?"));
}

void MainMenu::newGame() {
    MenuState& menu = state().menu;
    // With a game in progress, the player is warned, then asked with Yes as the default; No leaves
    // everything untouched.
    if (progress::inProgress(game())) {
        message(N_("Spuštěním nové hry ztratíte veškerý neuložený postup ve hře"), N_("Varování"),
                Buttons::Ok, Icon::Exclamation);
        if (message(N_("Chcete spustit novou hru?"), N_("Nová hra"), Buttons::YesNo, Icon::None,
                    Answer::Yes) == Answer::No) {
            return;
        }
        progress::begin(game());
        // Restarting a running game clears every reached flag, so the video buttons enabled by
        // those flags are no longer re-enabled on later ticks.
        menu.introReached = menu.mineArrivalReached = menu.revelationReached = menu.outroReached =
            menu.creditsReached = false;
        newGameReset(game());
        // This branch resets before the intro plays; the other plays the intro first and resets
        // afterwards.
        videos::play(game(), Video::Intro);
    } else {
        // Videos reached earlier in this run keep their menu buttons.
        progress::begin(game());
        videos::play(game(), Video::Intro);
        newGameReset(game());
    }
    // The menu closes first, then the house and inventory open, with the story card shown modally
    // over them.
    close();
    game().show(windows::kHouse);
    game().show(windows::kInventory);
    game().showModal(windows::kStoryCard);
}

void MainMenu::continueGame() {
    // The menu stays open behind the map.
    game().show(windows::kMap);
    game().show(windows::kInventory);
}

void MainMenu::videosHelp() {
    // videoFileCount_ never exceeds kCount, so this test holds only when every video file is
    // present.
    if (videoFileCount_ >= videos::kCount) {
        message(N_("Kliknutím na aktivní tlačítko ze skupiny spustíte přehrávání videa"),
                N_("Videa"));
        return;
    }
    message(fill(tr(N_("Některé videosoubory nebyli nalezeny, potíže pravděpodobně odstraníte "
                       "opětovnou instalací aplikace. Stáhněte si ji z oficiální strany %1")),
                 {kMakerWebSite}),
            N_("Chyba"), Buttons::Ok, Icon::Critical);
    platform().openUrl(std::string(kMakerWebSite));
}

void MainMenu::quit() {
    // The count is written only when every video file exists; otherwise the stored count is left
    // as it was.
    if (videoFileCount_ == videos::kCount) {
        quitCount_ = 0;
        // Counts buttons enabled by either source; for example, with Intro and Mine enabled, "2"
        // is stored, and the next load unlocks those two.
        for (const auto& b : kVideoButtons) {
            if (enabled(b.control)) ++quitCount_;
        }
        // The count replaces the old file in one step, so a failed write keeps the old count.
        platform().store().replace(saves::kVideosFile, std::to_string(quitCount_));
    }
    // The question defaults to No; only Yes calls platform().quit().
    if (message(N_("Opravdu to chceš skončit ?"), N_("Jo, nebo ne?"), Buttons::YesNo, Icon::None,
                Answer::No) == Answer::Yes) {
        platform().quit();
    }
    message(N_("Tos udělal(a) dobře :-)"), N_("Správná odpověď"));
}

}  // namespace kyrvo
