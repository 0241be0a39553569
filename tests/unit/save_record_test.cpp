// The save record: what a state is written as, what a record loads as, and the records the game
// refuses. Slot files must stay exchangeable with every other version of the game, so the
// expected records are spelled out here digit by digit rather than rebuilt from the layout.

#include "persistence/save_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace kyrvo {
namespace {

// The base for record() below: a full-length record of '0' characters that parts are written over.
const std::string kAllZero(kRecordLength, '0');

// Throws logic_error with the name when the owner and name find no variable or find one that is
// not a flag, so a misspelled entry fails loudly instead of writing through a null pointer;
// otherwise returns a reference into s.
bool& flag(GameState& s, std::string_view owner, std::string_view name) {
    const StateVariable* v = findStateVariable(owner, name);
    if (!v || v->type != StateVariable::Type::Flag) throw std::logic_error(std::string(name));
    return v->flag(s);
}

// The record with the given characters put in at 1-based positions.
std::string record(std::initializer_list<std::pair<int, std::string_view>> parts,
                   std::string base = kAllZero) {
    // Positions are 1-based, hence position - 1. Each replacement overwrites exactly text.size()
    // characters, so the record keeps its length: {48, "005"} puts '0', '0', '5' at indexes 47 to
    // 49.
    for (const auto& [position, text] : parts) base.replace(position - 1, text.size(), text);
    return base;
}

// Every flag of the record by its position, as the game lays it out.
struct FlagPosition {
    // 1-based, as record() expects.
    int position;
    const char* owner;
    const char* name;
};
// The 47 flags fill positions 1 to 47 in order; the three numbers take the nine positions after
// them.
const std::vector<FlagPosition> kFlagPositions{
    {1, "Form1", "PlayVideo0"},       {2, "Form1", "PlayVideo1"},     {3, "Form1", "PlayVideo2"},
    {4, "Form1", "PlayVideo3"},       {5, "Form1", "PlayVideo4"},     {6, "Form1", "activeTL0"},
    {7, "Form1", "activeTL1"},        {8, "Form1", "activeTL2"},      {9, "Form1", "activeTL3"},
    {10, "Form1", "activeTL4"},       {11, "Form1", "activeTL5"},     {12, "Form1", "Tl19"},
    {13, "Form3", "obj_leky"},        {14, "Form3", "obj_klic"},      {15, "Form3", "obj_skrinka"},
    {16, "Form3", "obj_obvaz"},       {17, "Form3", "obj_penize"},    {18, "Form3", "ctrl_leky"},
    {19, "Form3", "ctrl_obvaz"},      {20, "Form3", "CopyText"},      {21, "Form3", "AktivVolano"},
    {22, "Form4", "ctrl_OtravKolac"}, {23, "Form4", "ctrl_FireCigo"}, {24, "Form5", "vid_dul"},
    {25, "Form5", "vid_policie"},     {26, "Form5", "vid_unknown"},   {27, "Form5", "vid_kan"},
    {28, "Form7", "obj_ciga"},        {29, "Form7", "obj_tuzka"},     {30, "Form7", "obj_pivo1"},
    {31, "Form7", "obj_pivo2"},       {32, "Form7", "obj_pivo3"},     {33, "Form7", "ctrl_ciga"},
    {34, "Form7", "ctrl_tuzka"},      {35, "Form8", "UzdravHum"},     {36, "Form8", "obj_papir"},
    {37, "Form8", "ctrl_papir"},      {38, "Form8", "SpecPap"},       {39, "Form10", "obj_nuz"},
    {40, "Form10", "ctrl_nuz"},       {41, "Form10", "ctrl_kolac"},   {42, "Form10", "AktivFizl"},
    {43, "Form10", "FizlKec"},        {44, "Form11", "obj_sirky"},    {45, "Form11", "ctrl_sirky"},
    {46, "Form13", "trubky"},         {47, "Form14", "MrtvejChlap"},
};

// --- writing

TEST(SaveRecordWriting, EachFlagIsWrittenAtItsOwnPosition) {
    // Keeps the table in step with the 47 flag positions of the record.
    ASSERT_EQ(kFlagPositions.size(), 47u);
    for (const auto& f : kFlagPositions) {
        // A fresh state for each flag, so the expected record has a '1' only at that flag's
        // position.
        GameState s;
        flag(s, f.owner, f.name) = true;
        EXPECT_EQ(buildRecord(s), record({{f.position, "1"}})) << f.name;
    }
}

// One expected writing of the three numbers: money, life and beers.
struct WrittenCase {
    const char* what;
    float money, life, beersHeld;
    const char* numbers;  // positions 48 to 56
};

TEST(SaveRecordWriting, NumbersAreThreeDigitsAndThoseOutsideThreeDigitsAreClamped) {
    // Each number is written as three digits in the order money, life, beers ("005007003" for 5,
    // 7, 3). Only the whole part is kept (12.75 gives 012, 0.25 gives 000). Values above 999
    // become 999 and values below 0 become 000. NaN and minus infinity become 000, and plus
    // infinity becomes 999.
    const WrittenCase cases[] = {
        {"nothing yet", 0, 0, 0, "000000000"},
        {"money 5, life 7, three beers", 5, 7, 3, "005007003"},
        {"money 50", 50, 100, 1, "050100001"},
        {"money 300", 300, 100, 0, "300100000"},
        {"the largest that fits", 999, 999, 999, "999999999"},
        {"a fraction keeps its whole part", 12.75f, 99.5f, 0.25f, "012099000"},
        {"above 999", 1000, 123456, 1e30f, "999999999"},
        {"below 0: the life of a dead player", -1, -100, -0.5f, "000000000"},
        {"not a number at all", std::nanf(""), std::numeric_limits<float>::infinity(),
         -std::numeric_limits<float>::infinity(), "000999000"},
    };
    for (const auto& c : cases) {
        GameState s;
        s.inventory.money = c.money;
        s.inventory.life = c.life;
        s.pub.beersHeld = c.beersHeld;
        const std::string r = buildRecord(s);
        EXPECT_EQ(r.size(), kRecordLength) << c.what;
        EXPECT_EQ(r.substr(47), c.numbers) << c.what;
        // However odd the numbers, none of them reaches into the flag positions.
        EXPECT_EQ(r.substr(0, 47), std::string(47, '0')) << c.what;
    }
}

TEST(SaveRecordWriting, TheGameStartedWithTheWalletTakenGivesTheKnownRecord) {
    GameState s;
    s.menu.introReached = true;
    s.menu.introFilePresent = s.menu.mineArrivalFilePresent = s.menu.revelationFilePresent = true;
    s.menu.outroFilePresent = s.menu.defeatFilePresent = s.menu.creditsFilePresent = true;
    s.menu.gameInProgress = true;
    s.house.walletTaken = true;
    s.inventory.money = 300;
    s.inventory.life = 100;
    // Neither part of a record: the video to play next and whether the house is loaded.
    s.menu.videoToPlay = "Files\\32210_0.orxv";
    // The expected record is the same whether these two are set or not, since neither is written.
    s.house.houseLoaded = true;
    EXPECT_EQ(buildRecord(s), "10000111111100001000000000000000000000000000000300100000");
}

// The 13 groups are 12, 9, 2, 4, 7, 4, 5, 2, 1, 1, 3, 3 and 3 characters long: 47 flag characters
// and then 9 number characters, 56 in all. Each flag set here shows up as the last digit of its
// group.
TEST(SaveRecordWriting, TheThirteenPiecesFollowTheOwnersAndMakeUpTheRecord) {
    GameState s;
    s.menu.gameInProgress = true;
    s.house.numberCalled = true;
    s.inventory.holdsLitCigarette = true;
    s.map.sewerOnMap = true;
    s.pub.holdsPencil = true;
    s.mine.paperOnGround = true;
    s.police.copTalked = true;
    s.street.holdsMatches = true;
    s.cellar.pipeCut = true;
    s.guardStreet.guardDead = true;
    s.inventory.money = 45;
    s.inventory.life = 80;
    s.pub.beersHeld = 2;
    const auto groups = recordGroups(s);
    const std::array<std::string, 13> expected{"000000000001", "000000001", "01", "0001", "0000001",
                                               "0001",         "00001",     "01", "1",    "1",
                                               "045",          "080",       "002"};
    EXPECT_EQ(groups, expected);
    std::string joined;
    for (const auto& g : groups) joined += g;
    // The groups joined in order must be exactly the record buildRecord writes.
    EXPECT_EQ(joined, buildRecord(s));
}

// --- reading

TEST(SaveRecordReading, TheKnownRecordLoadsAsTheGameThatWroteIt) {
    GameState s;
    // The same record the writing test expects; applyRecord reports true when it accepts the
    // record.
    ASSERT_TRUE(applyRecord("10000111111100001000000000000000000000000000000300100000", s));
    EXPECT_TRUE(s.menu.introReached);
    EXPECT_FALSE(s.menu.mineArrivalReached);
    EXPECT_TRUE(s.menu.introFilePresent && s.menu.mineArrivalFilePresent &&
                s.menu.revelationFilePresent && s.menu.outroFilePresent &&
                s.menu.defeatFilePresent && s.menu.creditsFilePresent);
    EXPECT_TRUE(s.menu.gameInProgress);
    EXPECT_TRUE(s.house.walletTaken);
    EXPECT_FALSE(s.house.keyTaken);
    EXPECT_EQ(s.inventory.money, 300.0f);
    EXPECT_EQ(s.inventory.life, 100.0f);
    EXPECT_EQ(s.pub.beersHeld, 0.0f);
}

// before sets up the state that the record is loaded over, and holds checks the result.
struct ReadCase {
    const char* what;
    std::string record;
    std::function<void(GameState&)> before;  // the state the record is loaded over
    std::function<bool(const GameState&)> holds;
};

TEST(SaveRecordReading, RecordsLoadByTheGamesRules) {
    const auto nothing = [](GameState&) {};
    const std::vector<ReadCase> cases{
        {"money 5", record({{48, "005"}}), nothing,
         [](const GameState& s) { return s.inventory.money == 5; }},
        {"money 50, life 7, three beers", record({{48, "050007003"}}), nothing,
         [](const GameState& s) {
             return s.inventory.money == 50 && s.inventory.life == 7 && s.pub.beersHeld == 3;
         }},
        {"money 300 over money 40", record({{48, "300"}}),
         [](GameState& s) { s.inventory.money = 40; },
         [](const GameState& s) { return s.inventory.money == 300; }},
        {"a true flag cleared by 0", record({{14, "0"}}),
         [](GameState& s) {
             // The record is all zeros, so loading it must clear every flag that was true
             // beforehand, not only the one at position 14.
             s.house.keyTaken = true;
             s.police.copTold = true;
         },
         [](const GameState& s) { return !s.house.keyTaken && !s.police.copTold; }},
        {"0 at position 12 still loads a game in progress", record({{12, "0"}}), nothing,
         [](const GameState& s) { return s.menu.gameInProgress; }},
        {"digits 2 to 9 at flag positions load as false",
         record({{13, "23456789"}, {47, "9"}}, std::string(kRecordLength, '1')), nothing,
         [](const GameState& s) {
             // The base is all '1's, and positions 13 to 20 and 47 get the digits 2 to 9. Only a
             // '1' reads as true, so those flags come out false, while the flags at untouched
             // positions stay true.
             return !s.house.medicineTaken && !s.house.keyTaken && !s.house.cabinetOpened &&
                    !s.house.bandageTaken && !s.house.walletTaken && !s.house.holdsMedicine &&
                    !s.house.holdsBandage && !s.house.paperCopied && !s.guardStreet.guardDead &&
                    s.house.numberCalled && s.menu.introReached && s.cellar.pipeCut;
         }},
        {"the video to play next and the house's loaded flag keep their values", kAllZero,
         [](GameState& s) {
             // Neither value is part of a record, so loading any record must leave both as they
             // were.
             s.menu.videoToPlay = "Files\\32210_2.orxv";
             s.house.houseLoaded = true;
         },
         [](const GameState& s) {
             return s.menu.videoToPlay == "Files\\32210_2.orxv" && s.house.houseLoaded;
         }},
        {"video presence comes from the record, not from the files", record({{6, "010101"}}),
         [](GameState& s) { s.menu.introFilePresent = s.menu.revelationFilePresent = true; },
         [](const GameState& s) {
             // Positions 6 to 11 carry "010101", so the six presence flags alternate false and
             // true, whatever was set before.
             return !s.menu.introFilePresent && s.menu.mineArrivalFilePresent &&
                    !s.menu.revelationFilePresent && s.menu.outroFilePresent &&
                    !s.menu.defeatFilePresent && s.menu.creditsFilePresent;
         }},
        {"life 0 is restored as 0, not as a new game's 100", record({{51, "000"}}),
         [](GameState& s) { s.inventory.life = 55; },
         [](const GameState& s) { return s.inventory.life == 0; }},
    };
    for (const auto& c : cases) {
        // Catches a case whose parts made its record longer than a record.
        ASSERT_EQ(c.record.size(), kRecordLength) << c.what;
        GameState s;
        c.before(s);
        ASSERT_TRUE(applyRecord(c.record, s)) << c.what;
        EXPECT_TRUE(c.holds(s)) << c.what << ": " << c.record;
    }
}

// Fills every variable of the state from the generator.
void randomize(GameState& s, std::mt19937& rng) {
    // Numbers are whole values from 0 to 999, so they fit three digits without clamping or
    // truncation and must read back exactly.
    for (const auto& v : stateVariables()) {
        switch (v.type) {
            case StateVariable::Type::Flag:
                v.flag(s) = rng() % 2 == 0;
                break;
            case StateVariable::Type::Number:
                v.number(s) = static_cast<float>(rng() % 1000);
                break;
            case StateVariable::Type::Text:
                v.text(s) = "Files\\" + std::to_string(rng());
                break;
        }
    }
}

TEST(SaveRecordReading, EveryVariableSurvivesAWriteAndARead) {
    // A fixed seed, so any failure repeats on every run.
    std::mt19937 rng(2026);
    for (int round = 0; round < 500; ++round) {
        GameState saved, loaded;
        randomize(saved, rng);
        // The loaded state is randomized too, so a variable the read leaves untouched would most
        // likely differ from the saved one and be caught.
        randomize(loaded, rng);
        GameState before = loaded;
        ASSERT_TRUE(applyRecord(buildRecord(saved), loaded));
        for (const auto& v : stateVariables()) {
            const std::string name = std::string(v.owner) + "." + std::string(v.name);
            // Playvideo and I3Aktiv are not in the record and keep their earlier values; Tl19 is
            // always true after any accepted load; every other variable takes the saved value.
            if (v.name == "Playvideo") {
                EXPECT_EQ(v.text(loaded), v.text(before));
            } else if (v.name == "I3Aktiv") {
                EXPECT_EQ(v.flag(loaded), v.flag(before));
            } else if (v.name == "Tl19") {
                EXPECT_TRUE(v.flag(loaded));
            } else if (v.type == StateVariable::Type::Flag) {
                EXPECT_EQ(v.flag(loaded), v.flag(saved)) << name;
            } else {
                EXPECT_EQ(v.number(loaded), v.number(saved)) << name;
            }
        }
    }
}

// --- refused records

TEST(SaveRecordRefusing, OnlyExactlyFiftySixDigitsAreARecordAndARefusedOneChangesNothing) {
    const std::string good = "10000111111100001000000000000000000000000000000300100000";
    const struct {
        const char* what;
        std::string content;
        RecordProblem problem;
    } cases[] = {
        {"a record", good, RecordProblem::None},
        {"an empty file", "", RecordProblem::TooShort},
        {"one digit missing", good.substr(1), RecordProblem::TooShort},
        {"one digit too many", good + "0", RecordProblem::TooLong},
        {"a line break after the record", good + "\n", RecordProblem::TooLong},
        {"a line break of another system", good + "\r\n", RecordProblem::TooLong},
        {"letters", record({{20, "ab"}}), RecordProblem::NotDigits},
        {"a blank in a number", record({{48, " 50"}}), RecordProblem::NotDigits},
        {"a sign in a number", record({{48, "-50"}}), RecordProblem::NotDigits},
        {"a zero byte", record({{30, std::string_view("\0", 1)}}), RecordProblem::NotDigits},
        {"a byte above ASCII", record({{56, "\xC3"}}), RecordProblem::NotDigits},
    };
    // checkRecord names the problem. For every refused content, applyRecord must return false and
    // leave all four values as they were. gameInProgress starts false because any accepted record
    // loads as a game in progress, so false shows that nothing was applied.
    for (const auto& c : cases) {
        EXPECT_EQ(checkRecord(c.content), c.problem) << c.what;
        if (c.problem == RecordProblem::None) continue;
        GameState s;
        s.house.keyTaken = true;
        s.inventory.money = 120;
        s.inventory.life = 64;
        s.menu.gameInProgress = false;
        EXPECT_FALSE(applyRecord(c.content, s)) << c.what;
        EXPECT_TRUE(s.house.keyTaken) << c.what;
        EXPECT_EQ(s.inventory.money, 120.0f) << c.what;
        EXPECT_EQ(s.inventory.life, 64.0f) << c.what;
        EXPECT_FALSE(s.menu.gameInProgress) << c.what;
    }
}

}  // namespace
}  // namespace kyrvo
