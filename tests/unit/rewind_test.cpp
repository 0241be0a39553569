// The rewind point's file: what the game writes it reads back exactly, and whatever else lies
// there (a file the player edited, cut short or filled with junk) is no point at all.

#include "story/rewind.h"

#include <gtest/gtest.h>

#include <string>

namespace kyrvo::rewind {
namespace {

// Each part of the moment is set away from its default (menu, house, inventory, pub, hand, the
// shown list and the fight), so a round trip that dropped any one of them would fail the equality
// check below.
Moment sample() {
    Moment m;
    m.state.menu.gameInProgress = true;
    m.state.menu.videoToPlay = "Files\\32210_2.orxv";
    m.state.house.keyTaken = true;
    m.state.inventory.life = 85;
    m.state.inventory.money = 140;
    m.state.pub.beersHeld = 2;
    m.state.hand.items[2] = true;
    m.shown = {"Form1", "Form17", "Form4"};
    m.fight = hints::FightStanding{55, 40, 1, true};
    return m;
}

TEST(RewindFile, WhatIsWrittenReadsBackExactly) {
    const Moment m = sample();
    // The text written for a moment must read back as an equal moment, not merely as some moment.
    const auto back = fromText(toText(m));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, m);
    // A second round trip with the fight reset covers a moment that has no fight at all, as well
    // as one that has.
    Moment plain = m;
    plain.fight.reset();
    EXPECT_EQ(fromText(toText(plain)), plain);
}

TEST(RewindFile, AnythingElseIsNoPoint) {
    const std::string good = toText(sample());
    // Copies the good text and replaces the first occurrence of from; if from is not in the text,
    // the EXPECT_NE fails the test, so a case cannot pass on a text that was never changed.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another header", replaced("kyrvo rewind 1", "kyrvo rewind 2")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a flag that is no digit", replaced("Form3.obj_klic=1", "Form3.obj_klic=yes")},
        {"an unknown variable", good + "Form3.obj_tajemstvi=1\n"},
        {"a variable twice", good + "Form3.obj_klic=0\n"},
        {"a number that is none", replaced("Form4.Zivot=85", "Form4.Zivot=nan")},
        {"a number out of all measure", replaced("Form4.Zivot=85", "Form4.Zivot=1e30")},
        {"a window of the menu's", replaced("shown Form1", "shown Form22")},
        {"a window twice", replaced("shown Form1 Form17", "shown Form17 Form17")},
        {"no window", replaced("shown Form1 Form17 Form4", "shown")},
        {"a hand too short", replaced("hand 00100000000", "hand 001")},
        {"a fight half written", replaced("fight 55 40 1 1", "fight 55 40")},
    };
    // Every case must be refused, and the case's name is printed with any one that reads back.
    for (const auto& c : cases) EXPECT_FALSE(fromText(c.text).has_value()) << c.what;
}

}  // namespace
}  // namespace kyrvo::rewind
