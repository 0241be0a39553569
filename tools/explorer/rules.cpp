// How Kyrvo is explored: the program folder, the first click, the endings, and the few values
// that change with time but tell nothing about the story.

#include <algorithm>
#include <fstream>

#include "core/game.h"
#include "core/text.h"
#include "core/translate.h"
#include "explore_platform.h"
#include "extras/credits.h"
#include "extras/making_of.h"
#include "model.h"
#include "persistence/save_record.h"
#include "shell/start.h"
#include "story/hints.h"
#include "support/runner.h"
#include "support/step_line.h"
#include "underground/ambush_floor.h"

namespace kyrvo::explore {

namespace {

// How long each video plays in the search.
constexpr int kVideoSeconds = 20;

// Slot 1 holds the game as it stands on the map with only the key taken, a state every player
// passes through: loading it joins the story the search already knows. Slot 2 holds a record
// one digit short, which the game must refuse.
std::string keyTakenRecord() {
    GameState s;
    s.menu.introReached = true;
    s.menu.introFilePresent = s.menu.mineArrivalFilePresent = s.menu.revelationFilePresent = true;
    s.menu.outroFilePresent = s.menu.defeatFilePresent = s.menu.creditsFilePresent = true;
    s.menu.gameInProgress = true;
    s.house.keyTaken = true;
    s.inventory.life = 100;
    return buildRecord(s);
}

Preparation file(std::string name, std::string content) {
    return {testing::line::file(name, content), true,
            [name, content](const std::filesystem::path& folder, ExplorePlatform&) {
                std::ofstream(folder / name, std::ios::binary) << content;
            }};
}

// The bits of flags named "Form3.obj_klic", in the order of Observation::flags.
std::uint64_t flagBits(const std::vector<std::string>& names) {
    std::uint64_t bits = 0;
    int bit = 0;
    for (const StateVariable& v : stateVariables()) {
        if (v.type != StateVariable::Type::Flag) continue;
        const std::string name = std::string(v.owner) + "." + std::string(v.name);
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            bits |= std::uint64_t{1} << bit;
        }
        ++bit;
    }
    return bits;
}

HintSeen hintAt(Game& game) {
    const hints::Situation where = hints::situationOf(game);
    const hints::Advice a = hints::advise(where);
    HintSeen seen;
    switch (a.verdict) {
        case hints::Advice::Verdict::Won:
            seen.verdict = HintSeen::Verdict::Won;
            break;
        case hints::Advice::Verdict::Lost:
            seen.verdict = HintSeen::Verdict::Lost;
            break;
        case hints::Advice::Verdict::Winnable:
            seen.verdict = HintSeen::Verdict::Winnable;
            seen.step = flagBits(hints::flagsOf(a.step, game.state()));
            seen.warns = hints::warning(where).has_value();
            break;
    }
    return seen;
}

}  // namespace

Rules kyrvoRules() {
    Rules r;
    r.name = "story";
    // Every sound and video present (empty files do: the scripted platform only asks whether
    // they exist), the videos twenty seconds long (kVideoSeconds).
    r.preparation.push_back({testing::line::assetsAll(), true,
                             [](const std::filesystem::path& folder, ExplorePlatform&) {
                                 testing::Runner::writeAssetFiles(folder);
                             }});
    r.preparation.push_back({testing::line::videoLength(kVideoSeconds), false,
                             [](const std::filesystem::path&, ExplorePlatform& p) {
                                 p.setVideoLength(kVideoSeconds);
                             }});
    r.preparation.push_back(file("save1.saw", keyTakenRecord()));
    r.preparation.push_back(file("save2.saw", keyTakenRecord().substr(1)));

    r.start = [](Game& game) { startGame(game); };
    r.prologue = {click("Form1", "Command1")};  // Nová hra

    // The video to play is named just before each video plays.
    r.ignoredVariables = {"videoToPlay"};
    // The menu's clock and its wandering title, the video's spinner and its count-down, the
    // sewer's endless wall and the credits' scroll (whose end is kept below).
    r.ignoredTexts = {{"Form1", "Label1"}, {"Form1", "Label2"}, {"Form1", "Label3"},
                      {"Form1", "Label5"}, {"Form2", "Label1"}, {"Form2", "Label6"}};
    r.ignoredPositions = {{"Form1", "Label3"}, {"Form1", "Label5"}, {"Form18", "Image1"}};
    for (const auto& c : Credits::designTable().controls) {
        if (c.kind == ControlKind::Label) r.ignoredPositions.insert({"Form0", c.name});
    }

    r.privateValues = [](Game& game, ExplorePlatform& platform, std::string& key) {
        if (auto* credits = dynamic_cast<Credits*>(game.findScene("Form0"));
            credits && credits->isLoaded()) {
            key += credits->scrollFinished() ? "credits over;" : "credits rolling;";
        }
        if (auto* show = dynamic_cast<MakingOf*>(game.findScene("Form23"));
            show && show->isLoaded()) {
            key += "slide " + std::to_string(show->slideCounter()) + ";";
        }
        // The gunman shoots at his tenth tick; the ticks after it change nothing.
        if (Scene* ambush = game.findScene("Form15"); ambush && ambush->isLoaded()) {
            const Control* timer = ambush->find(AmbushFloor::kShotTimer);
            const long long interval = timer && timer->interval > 0 ? timer->interval : 1;
            const long long ticks = std::min<long long>(platform.msSinceLoad(*ambush) / interval,
                                                        AmbushFloor::kTicksToLive);
            key += "ambush tick " + std::to_string(ticks) + ";";
        }
        // The fight shows both lives at each tick, but not the beers left: those are the beers
        // held when it began less the drinks since.
        if (Scene* fight = game.findScene("Form19"); fight && fight->isLoaded()) {
            const auto standing = hints::fightStanding(game);
            const float drinks = game.state().pub.beersHeld - (standing ? standing->beersLeft : 0);
            key += "drinks " + std::to_string(static_cast<int>(drinks)) + ";";
        }
    };

    // The notepad's number only once the notepad shows it: the player has no other way to know
    // it. The hidden number is told by the credits, which anyone may watch.
    r.typedTexts = [](Game& game, const std::string& prompt) {
        std::vector<std::string> texts;
        if (prompt == tr("Vložte telefonní číslo") && game.state().house.paperCopied) {
            texts.push_back("555 753 159");
        }
        texts.push_back("468920175");
        texts.push_back("123");
        texts.push_back("");
        return texts;
    };

    r.ending = [](Game& game) {
        const Scene* victory = game.findScene("Form21");
        if (victory && victory->isShown()) return Status::Victory;
        const Scene* over = game.findScene("Form20");
        if (over && over->isShown()) return Status::Death;
        return Status::Playing;
    };

    r.stopsAfter = [](const std::string& action, const std::string& waiting) {
        // The boxes speak the language the game is played in.
        auto box = [&](const char* title) {
            return waiting.find("\"" + tr(title) + "\"") != std::string::npos;
        };
        static const std::set<std::string> slotButtons{
            "click Form22 Command1", "click Form22 Command2", "click Form22 Command3",
            "click Form22 Command4", "click Form22 Command5", "click Form22 Command6"};
        return slotButtons.count(action) ||
               (action == "answer yes" && (box("Nová hra") || box("Potvrzení odstranění")));
    };
    r.backgroundForms = {"Form1"};
    // The main menu's extras (videos, credits, making-of, boxes, the web page, quitting) read
    // nothing of the story and change nothing of it: they have a search of their own, as have
    // erasing and loading the other slots. During a game the menu offers what touches it: going
    // on, a new game, and saving (to slot 3) or loading (slot 1) in the save window.
    r.offered = [](const std::string& form, const std::string& control) {
        if (form == "Form1") {
            return control == "Command1" || control == "Command19" || control == "Command10";
        }
        if (form == "Form22")
            return control == "Command3" || control == "Command4" || control == "Command7";
        return true;
    };
    // The video player shows its help after some eight seconds; the credits roll for some
    // thirteen, the making-of changes its slide every five.
    r.longWaits = {{"Form2", 10000}, {"Form0", 15000}, {"Form23", 6000}};
    // The windows with handlers for double clicks (the menu's labels, the save window's slot
    // pictures) and for the Escape key (the video player).
    r.doubleClickForms = {"Form1"};
    r.escapeForms = {"Form2"};
    r.holdingCursors = {CursorKind::Take, CursorKind::Talk};
    // Using an item on oneself changes life or takes an item away for good; every further use
    // multiplies the situations that follow (a dozen life values times every item eaten or
    // kept). One use per game finds every item whose loss alone ends the hope of a victory; the
    // whole of it is `--self-uses -1`, some twenty minutes without the menu and the sewer.
    r.usesPerGame = {{"Form4 Command1", 1}};
    // Mixing takes two items. Using on oneself takes one: two or more at once it refuses all
    // alike, as it does with everything in hand.
    r.pairControls = {"Form4 Command2"};
    r.itemWindow = "Form4";
    r.asideForms = {"Form2"};

    r.hint = hintAt;
    for (int step = 0; step < hints::kStepCount; ++step) {
        r.hintFlags |= flagBits(hints::flagsOf(static_cast<hints::Step>(step), GameState{}));
    }

    r.notSteps = {"houseLoaded", "outroReached", "creditsReached"};
    r.stepNames = {
        {"mineArrivalReached", "arrive at the mine (video)"},
        {"revelationReached", "see what happened upstairs (video)"},
        {"cabinetOpened", "open the cabinet"},
        {"walletTaken", "take the wallet"},
        {"bandageTaken", "take the bandage"},
        {"medicineTaken", "take the medicine"},
        {"keyTaken", "take the key"},
        {"paperCopied", "copy the paper into the notepad"},
        {"numberCalled", "call the number"},
        {"holdsPoisonedCake", "mix the poisoned cake"},
        {"holdsLitCigarette", "light a cigarette"},
        {"sewerOnMap", "dial the hidden number: the sewer"},
        {"cigarettesBought", "buy the cigarettes: the mine"},
        {"pencilTaken", "take the pencil"},
        {"beer1Bought", "buy the first glass of beer"},
        {"beer2Bought", "buy the second glass of beer"},
        {"beer3Bought", "buy the third glass of beer"},
        {"manTreated", "bandage the dying man: the police and the street"},
        {"paperTaken", "take the burnt paper"},
        {"knifeTaken", "take the knife"},
        {"copTold", "tell the cop: he keeps the paper, gives a cake"},
        {"matchesTaken", "take the matches"},
        {"pipeCut", "cut the pipe in the cellar"},
        {"guardDead", "give the guard the poisoned cake"},
    };
    return r;
}

Rules kyrvoMenuRules() {
    Rules r = kyrvoRules();
    r.name = "menu";
    r.seeksVictory = false;
    // Every video reached, as a player who has finished the game once sees the menu.
    r.preparation.push_back(file("save0.saw", "5"));
    // The program's start: the main menu before any game. A new game is the story's search.
    r.prologue.clear();
    r.offered = [](const std::string& form, const std::string& control) {
        return form != "Form1" || control != "Command1";
    };
    r.doubleClickForms = {"Form1", "Form22"};
    r.notSteps.clear();
    r.stepNames.clear();
    return r;
}

}  // namespace kyrvo::explore

namespace kyrvo::explore {

Rules kyrvoQuickRules() {
    Rules r = kyrvoRules();
    r.name = "quick";
    // The story alone: no main menu, no sewer (the hidden number is not dialled), and nothing
    // used on oneself.
    r.usesPerGame = {{"Form4 Command1", 0}};
    const auto story = r.offered;
    r.offered = [story](const std::string& form, const std::string& control) {
        return !(form == "Form5" && control == "Label7") && story(form, control);
    };
    // Of the pairs mixed, the three the game makes something of: any other pair is let go
    // without a word, which the story search and the walkthroughs cover.
    r.pairOffered = [](const std::string& a, const std::string& b) {
        static const std::set<std::pair<std::string, std::string>> made{
            {"Check5", "Check6"}, {"Check3", "Check7"}, {"Check1", "Check4"}};
        return made.count({a, b}) || made.count({b, a});
    };
    const auto texts = r.typedTexts;
    r.typedTexts = [texts](Game& game, const std::string& prompt) {
        auto t = texts(game, prompt);
        std::erase(t, "468920175");
        return t;
    };
    return r;
}

}  // namespace kyrvo::explore
