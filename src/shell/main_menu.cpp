/*
 * Runs the start-up window. onLoad unlocks video buttons from the count kept in kVideosFile and
 * from the video files found. The timer then redraws the clock, moves the title, and enables video
 * buttons for videos reached during play. Clicks start a new game, continue one, or open the save,
 * credits and making-of windows. On quit, the enabled video buttons are counted back into
 * kVideosFile for the next start.
 */
#include "shell/main_menu.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "core/files.h"
#include "core/game.h"
#include "core/hotspots.h"
#include "core/maker.h"
#include "core/text.h"
#include "core/version.h"
#include "extras/credits.h"
#include "inventory/inventory.h"
#include "extras/making_of.h"
#include "persistence/save_load.h"
#include "shell/new_game.h"
#include "shell/story_card.h"
#include "story/videos.h"
#include "town/house.h"
#include "town/map.h"
#include "video/video_player.h"

namespace kyrvo {

namespace {

using K = ControlKind;

ControlDesign button(std::string name, Rect rect, std::string text, std::string tooltip,
                     bool enabled) {
    return {.name = std::move(name), .kind = K::Button, .rect = rect, .text = std::move(text),
            .tooltip = std::move(tooltip), .enabled = enabled};
}

// Each slot picture sits 116 from the top and starts hidden. Each left position is shared by a
// pair, one picture for an occupied slot and one for an empty slot, and showSlotPictures shows
// exactly one of each pair.
ControlDesign slot(std::string name, int left, std::string tooltip) {
    return hidden(picture("form1", std::move(name), pxRect(left, 116, 24, 24), CursorKind::Normal,
                          std::move(tooltip)));
}

ControlDesign titleLabel(std::string name, Rect rect, Color color) {
    return {.name = std::move(name), .kind = K::Label, .rect = rect, .text = "Kyrvo",
            .font = {.family = "Courier New", .pointSize = 24, .bold = true}, .color = color};
}

ControlDesign textLabel(std::string name, Rect rect, std::string text) {
    return {.name = std::move(name), .kind = K::Label, .rect = rect, .text = std::move(text),
            .color = {255, 255, 255}};
}

// The five video buttons in menu order, with the video each plays.
struct VideoButton {
    const char* control;
    int video;
};
// Command18 plays video 5, so video 4 has no button in the menu.
constexpr std::array<VideoButton, 5> kVideoButtons{{
    {"Command8", 0}, {"Command9", 1}, {"Command12", 2}, {"Command13", 3}, {"Command18", 5}}};

// There are 21 words, but animateTitle draws an index from 0 to 21, so an index of 21 leaves the
// title text unchanged.
constexpr std::array<const char*, 21> kTitleWords{
    "Dolly", "Marky", "Bunny", "Micha", "Qwery", "Abnrx", "Frqzi", "Drzid", "Roqlr", "Moghy", "Troly",
    "Dolly", "Marky", "Pwqrs", "Tfrsa", "Prfgs", "Marky", "Qnrfk", "Rrbfg", "Qcfsa", "Drwsz"};

// Slots count from 1 because slotFile(0) would name kVideosFile, which holds the video count
// rather than a saved game.
std::string slotFile(int slot) { return "save" + std::to_string(slot) + ".saw"; }

}  // namespace

const SceneDesign& MainMenu::designTable() {
    // Built once, on the first call. Command19, Command10 and the five video buttons start
    // disabled; onLoad, onTick or newGame enable them later.
    static const SceneDesign design{
        .form = "Form1",
        .caption = "Kyrvo",
        .width = 362,
        .height = 412,
        .background = "form1/background",
        .backColor = {27, 36, 64},
        .controls = {
            button("Command1", pxRect(8, 56, 97, 25), "Nová hra", "Spustí novou hru", true),
            button("Command19", pxRect(136, 56, 97, 25), "Pokračovat",
                   "Budeš pokračovat v rozehranej hře", false),
            button("Command4", pxRect(8, 96, 97, 25), "Načíst", "Načte uloženou hru", true),
            button("Command10", pxRect(8, 136, 97, 25), "Uložit", "Uloží rozehranou hru", false),
            button("Command3", pxRect(8, 176, 97, 25), "Videa", "Seznam videí", true),
            button("Command8", pxRect(136, 176, 209, 25), "Video 1 - Intro", "Intro", false),
            button("Command9", pxRect(136, 208, 209, 25), "Video 2 - Příchod do dolu",
                   "Co se ve skutečnosti stalo v dole", false),
            button("Command12", pxRect(136, 240, 209, 25), "Video 3 - Odhalení",
                   "Odhalení vraždy", false),
            button("Command13", pxRect(136, 272, 209, 25), "Video 4 - Outro", "Konec?!", false),
            button("Command18", pxRect(136, 304, 209, 25), "Titulky", "Autoři...", false),
            button("Command5", pxRect(8, 216, 97, 25), "Nemačkat !!!", "!!!!!!!", true),
            button("Command11", pxRect(8, 248, 97, 25), "Tvorba hry !!!",
                   "Pár obrázku z tvorby hry", true),
            button("Command6", pxRect(8, 280, 97, 25), "Autoři", "Seznam autoru atd.", true),
            button("Command7", pxRect(8, 312, 97, 25), "KONEC", "Quit (kvit)", true),
            slot("Image4", 144, "Na pozici 1 je uložena rozehraná hra"),
            slot("Image5", 228, "Na pozici 2 je uložena rozehraná hra"),
            slot("Image6", 312, "Na pozici 3 je uložena rozehraná hra"),
            slot("Image1", 144, "Na pozici 1 není uložena rozehraná hra"),
            slot("Image2", 228, "Na pozici 2 není uložena rozehraná hra"),
            slot("Image3", 312, "Na pozici 3 není uložena rozehraná hra"),
            titleLabel("Label3", pxRect(120, 9, 95, 36), {192, 64, 0}),
            titleLabel("Label5", pxRect(121, 7, 95, 36), {255, 128, 0}),
            textLabel("Label4", pxRect(261, 72, 96, 13), "Verze : 0.0 (000)"),
            textLabel("Label1", pxRect(8, 376, 345, 17), "Čekej..."),
            textLabel("Label2", pxRect(8, 392, 345, 17), "Čekej..."),
            {.name = "Timer1", .kind = K::Timer, .interval = 100},
        }};
    return design;
}

MainMenu::MainMenu(Game& game) : Scene(game, designTable()) {}

std::string MainMenu::versionText() const {
    return "Verze: " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
           " (" + std::to_string(kVersionRevision) + ")";
}

void MainMenu::onLoad() {
    game().randomize();
    setText("Label4", versionText());

    {
        // The menu waits for this read, so it never waits on a FIFO or a device, nor reads more
        // than a count can take; anything else unlocks nothing, like a missing file.
        const BoundedRead file = readBoundedFile(game().dataPath(kVideosFile), kVideosFileLimit);
        // Anything other than a successful read counts as 0.
        const double n =
            file.outcome == BoundedRead::Outcome::Read ? numericValue(file.bytes) : 0.0;
        // The count unlocks buttons in menu order. For example, 3 enables Command8, Command9 and
        // Command12. Command18 needs exactly 5, so a value of 6 or 4.5 leaves it disabled.
        if (n >= 1) setEnabled("Command8", true);
        if (n >= 2) setEnabled("Command9", true);
        if (n >= 3) setEnabled("Command12", true);
        if (n >= 4) setEnabled("Command13", true);
        if (n == 5) setEnabled("Command18", true);
    }
    for (const auto& b : kVideoButtons) {
        // Runs after the count, so a button whose video file is missing stays disabled whatever
        // the count says.
        if (!game().programFileExists(videos::file(b.video))) setEnabled(b.control, false);
    }
    quitCount_ = 0;
    if (state().menu.Tl19) setEnabled("Command19", true);
    writeClock();

    // Ends as the number of the six video files, 0 to 5, that exist. videosHelp and quit treat 6
    // as meaning all are present.
    videoFileCount_ = 6;
    for (int n = 0; n <= 5; ++n) {
        videos::present(state().menu, n) = true;
        if (!game().programFileExists(videos::file(n))) {
            videos::present(state().menu, n) = false;
            videoFileCount_ -= 1;
        }
    }
    showSlotPictures();
}

void MainMenu::onTick(std::string_view) {
    writeClock();
    animateTitle();
    followVideoFlags();
    // Saving is offered exactly while Continue is.
    setEnabled("Command10", enabled("Command19"));
    showSlotPictures();
}

void MainMenu::writeClock() {
    const DateTime t = platform().now();
    setText("Label1", "Teď je : " + platform().shortDate(t) + "; " + std::to_string(t.hour) +
                          " Hodin a " + std::to_string(t.minute) + " minut.");
    setText("Label2",
            "Jo, a ješte " + std::to_string(t.second) + " vteřin, ale to není podstatný.");
}

void MainMenu::animateTitle() {
    const int x = left("Label3");
    // The check reads the position set on the previous tick, before this tick moves the label.
    // Between 1440 and 2640 the title reads "Kyrvo"; outside that range a random word is shown
    // instead.
    if (x > 1440 && x < 2640) {
        setText("Label3", "Kyrvo");
    } else {
        game().randomize();
        wordIndex_ = static_cast<std::uint8_t>(std::floor(game().rnd() * 22.0f));
        if (wordIndex_ < kTitleWords.size()) setText("Label3", kTitleWords[wordIndex_]);
    }
    setText("Label5", text("Label3"));

    titlePhase_ += 0.02f;
    // The phase grows by 0.02 per tick. Example: at 0.02 the edge is about 1805, so the title
    // reads "Kyrvo". Past a phase of about 1.28 the edge exceeds 2640, and a random word shows
    // until the tangent wraps and the edge climbs back above 1440, near a phase of 2.18.
    const float edge = 1800.0f + 250.0f * std::tan(titlePhase_);
    // Near the poles of the tangent the title is far outside the window anyway.
    const float clamped = std::fmax(-1e8f, std::fmin(1e8f, edge));
    setLeft("Label3", static_cast<int>(std::lround(clamped)));
    // Label5 follows 20 to the right of Label3 and copies its text.
    setLeft("Label5", left("Label3") + 20);
}

void MainMenu::followVideoFlags() {
    for (const auto& b : kVideoButtons) {
        // This only ever enables buttons; disabling happens in onLoad alone.
        if (*videos::reached(state().menu, b.video)) setEnabled(b.control, true);
    }
}

void MainMenu::showSlotPictures() {
    static constexpr std::array<const char*, 3> kOccupied{"Image4", "Image5", "Image6"};
    static constexpr std::array<const char*, 3> kEmpty{"Image1", "Image2", "Image3"};
    for (int slot = 1; slot <= 3; ++slot) {
        // save1.saw to save3.saw are looked up on every tick, so slots saved or deleted elsewhere
        // show up within one tick.
        const bool occupied = game().dataFileExists(slotFile(slot));
        setVisible(kOccupied[slot - 1], occupied);
        setVisible(kEmpty[slot - 1], !occupied);
    }
}

void MainMenu::onClick(std::string_view c) {
    for (const auto& b : kVideoButtons) {
        if (c != b.control) continue;
        // A button the tick enabled for a reached video may still lack its file.
        if (videos::present(state().menu, b.video)) playVideo(game(), videos::file(b.video));
        // The click is consumed even when the video file is missing, in which case nothing plays.
        return;
    }
    if (c == "Command1") {
        newGame();
    } else if (c == "Command19") {
        continueGame();
    } else if (c == "Command3") {
        videosHelp();
    } else if (c == "Command5") {
        platform().openUrl(std::string(kMakerWebSite));
    } else if (c == "Command4" || c == "Command10") {
        // Load and Save open the same window.
        game().scene<SaveLoad>().showModal();
    } else if (c == "Command6") {
        game().scene<Credits>().showModal();
    } else if (c == "Command11") {
        game().scene<MakingOf>().showModal();
    } else if (c == "Command7") {
        quit();
    } else if (c == "Label4") {
        message("beta 2 - " + text("Label4"), "Informace o verzi");
    }
}

void MainMenu::onDoubleClick(std::string_view c) {
    if (c == "Label1") {
        const std::string title = "ČERNÁ kniha";
        message("Ňáká učitelce ze Žamberka (ze základny) - podcenila grafika postav!", title);
        message("Ilja Trnov - nakreslil postavy tak, že se jich lekl i betatester!", title);
        message("Eda Mrkvan - betatestoval tři minuty a pak hlásil, že je všechno OK!", title);
    } else if (c == "Label2") {
        message("Tohleto všechno je důležitý, a pak jsou jiný věci, který jsou důležitý a to je "
                "podstatný",
                "Jestli mi rozumíš?");
    }
}

bool MainMenu::gameInProgress() { return enabled("Command19"); }

void MainMenu::newGame() {
    MenuState& menu = state().menu;
    // A game is treated as in progress while Continue is enabled.
    if (gameInProgress()) {
        message("Spuštěním nové hry ztratíte veškerý neuložený postup ve hře", "Varování",
                Buttons::Ok, Icon::Exclamation);
        // The default answer is Yes; answering No returns with nothing reset.
        if (message("Chcete spustit novou hru?", "Nová hra", Buttons::YesNo, Icon::None,
                    Answer::Yes) == Answer::No) {
            return;
        }
        setEnabled("Command19", true);
        menu.Tl19 = true;
        // Clearing these flags before the reset and the intro means no video button is re-enabled
        // from an earlier playthrough.
        menu.PlayVideo0 = menu.PlayVideo1 = menu.PlayVideo2 = menu.PlayVideo3 =
            menu.PlayVideo4 = false;
        newGameReset(game());
        videos::play(game(), videos::kIntro);
    } else {
        // Videos reached earlier in this run keep their menu buttons.
        setEnabled("Command19", true);
        menu.Tl19 = true;
        videos::play(game(), videos::kIntro);
        newGameReset(game());
    }
    // The menu closes first. StoryCard opens modally last, over House and Inventory.
    close();
    game().scene<House>().show();
    game().scene<Inventory>().show();
    game().scene<StoryCard>().showModal();
}

void MainMenu::continueGame() {
    // The menu stays open behind the map.
    game().scene<Map>().show();
    game().scene<Inventory>().show();
}

void MainMenu::videosHelp() {
    // All six video files were found in onLoad.
    if (videoFileCount_ >= 6) {
        message("Kliknutím na aktivní tlačítko ze skupiny spustíte přehrávání videa", "Videa");
        return;
    }
    message("Některé videosoubory nebyli nalezeny, potíže pravděpodobně odstraníte opětovnou "
            "instalací aplikace. Stáhněte si ji z oficiální strany " +
                std::string(kMakerWebSite),
            "Chyba", Buttons::Ok, Icon::Critical);
    platform().openUrl(std::string(kMakerWebSite));
}

void MainMenu::quit() {
    // The count is written only when all six video files exist. Because the count is of enabled
    // buttons while onLoad unlocks buttons in order, enabled Command8 and Command12 write 2, which
    // unlocks Command8 and Command9 at the next start.
    if (videoFileCount_ == 6) {
        quitCount_ = 0;
        for (const auto& b : kVideoButtons) {
            if (enabled(b.control)) ++quitCount_;
        }
        // The count replaces the old file in one step, so a failed write keeps the old count.
        platform().replaceFile(game().dataPath(kVideosFile), std::to_string(quitCount_));
    }
    // The default answer is No. Answering No falls through to the closing message.
    if (message("Opravdu to chceš skončit ?", "Jo, nebo ne?", Buttons::YesNo, Icon::None,
                Answer::No) == Answer::Yes) {
        platform().quit();
    }
    message("Tos udělal(a) dobře :-)", "Správná odpověď");
}

}  // namespace kyrvo
