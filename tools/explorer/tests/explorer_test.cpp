// The explorer on a toy game of four windows, small enough that every situation is known by
// heart: a room with a key, a door, a rug over a trap; a hall with a lever that breaks the game
// at its second pull, a pit and the way out; a victory window and a death window.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "analysis.h"
#include "core/game.h"
#include "core/hotspots.h"
#include "report.h"
#include "search.h"
#include "support/fresh_folder.h"

namespace kyrvo::explore {
namespace {

ControlDesign spot(std::string name, int left, CursorKind cursor = CursorKind::Take) {
    return area(std::move(name), pxRect(left, 0, 20, 20), cursor);
}

class Room : public Scene {
  public:
    explicit Room(Game& g) : Scene(g, design()) {}
    static const SceneDesign& design() {
        static const SceneDesign d{
            .form = "Toy1",
            .caption = "Toy",
            .width = 200,
            .height = 100,
            .controls = {
                picture("toy", "Key", pxRect(0, 0, 20, 20), CursorKind::Take),
                spot("Door", 30, CursorKind::Go),
                spot("Throw", 60),
                spot("Lamp", 90, CursorKind::Look),
                // The rug lies over the trap: no click ever reaches the trap.
                picture("toy", "Rug", pxRect(120, 0, 40, 40)),
                spot("Trap", 130),
            }};
        return d;
    }

  protected:
    void onLoad() override {
        if (state().house.keyTaken) setVisible("Key", false);
    }
    void onClick(std::string_view c) override {
        GameState& s = state();
        if (c == "Key") {
            s.house.keyTaken = true;
            setVisible("Key", false);
        } else if (c == "Door") {
            if (!s.house.keyTaken) {
                message("Zamčeno");
                return;
            }
            goTo(*game().findScene("Toy2"));
        } else if (c == "Throw" && s.house.keyTaken) {
            // The key thrown into the well: the door stays shut for ever.
            s.house.keyTaken = false;
            s.house.cabinetOpened = true;
        } else if (c == "Lamp") {
            s.house.paperCopied = !s.house.paperCopied;
        } else if (c == "Trap") {
            throw std::logic_error("the trap under the rug was clicked");
        }
    }
};

class Hall : public Scene {
  public:
    explicit Hall(Game& g) : Scene(g, design()) {}
    static const SceneDesign& design() {
        static const SceneDesign d{
            .form = "Toy2",
            .caption = "Toy",
            .width = 200,
            .height = 100,
            .controls = {spot("Lever", 0), spot("Pit", 30), spot("Exit", 60, CursorKind::Go),
                         spot("Back", 90, CursorKind::Go),
                         hidden(picture("toy", "Crack", pxRect(0, 50, 20, 20)))}};
        return d;
    }

  protected:
    void onClick(std::string_view c) override {
        if (c == "Lever") {
            // The first pull cracks it, for all to see; the second breaks the game.
            if (visible("Crack")) throw std::logic_error("the lever broke");
            setVisible("Crack", true);
        }
        if (c == "Pit") {
            close();
            game().findScene("Toy4")->showModal();
        } else if (c == "Exit") {
            if (message("Opravdu?", "Ven", Buttons::YesNo) == Answer::Yes) {
                close();
                game().findScene("Toy3")->show();
            }
        } else if (c == "Back") {
            goTo(*game().findScene("Toy1"));
        }
    }
};

class Card : public Scene {
  public:
    Card(Game& g, const char* form) : Scene(g, design(form)) {}
    static const SceneDesign& design(const char* form) {
        static std::map<std::string, SceneDesign> designs;
        auto [it, added] = designs.try_emplace(form);
        if (added)
            it->second = SceneDesign{.form = form, .caption = "Toy", .width = 50, .height = 50};
        return it->second;
    }
};
class Win : public Card {
  public:
    explicit Win(Game& g) : Card(g, "Toy3") {}
};
class Dead : public Card {
  public:
    explicit Dead(Game& g) : Card(g, "Toy4") {}
};

Rules toyRules() {
    Rules r;
    r.name = "toy";
    r.start = [](Game& g) {
        g.scene<Hall>();
        g.scene<Win>();
        g.scene<Dead>();
        g.scene<Room>().show();
    };
    r.typedTexts = [](Game&, const std::string&) { return std::vector<std::string>{""}; };
    r.ending = [](Game& g) {
        if (g.findScene("Toy3")->isShown()) return Status::Victory;
        if (g.findScene("Toy4")->isShown()) return Status::Death;
        return Status::Playing;
    };
    r.notSteps = {"houseLoaded", "paperCopied"};
    r.stepNames = {{"keyTaken", "take the key"}};
    return r;
}

class ToyExploration : public ::testing::Test {
  protected:
    void SetUp() override {
        rules = toyRules();
        stats = search(rules, folder.path(), g, Limits{});
        analysis = analyse(g, rules);
        ways = namedWays(g, analysis);
    }
    std::vector<std::string> wayOf(const std::string& name) {
        for (const NamedWay& w : ways) {
            if (w.name != name) continue;
            std::vector<std::string> out;
            for (std::uint32_t id : w.actions) out.push_back(g.strings[id]);
            return out;
        }
        return {};
    }

    testing::FreshFolder folder;
    Rules rules;
    Graph g;
    SearchStats stats;
    Analysis analysis;
    std::vector<NamedWay> ways;
};

TEST_F(ToyExploration, FindsTheShortestVictoryAndEveryEnding) {
    ASSERT_TRUE(stats.complete);
    EXPECT_EQ(stats.inconsistent, 0u);
    ASSERT_NE(analysis.victory, kNone);
    EXPECT_EQ(wayOf("victory"), (std::vector<std::string>{"click Toy1 Key", "click Toy1 Door",
                                                          "click Toy2 Exit", "answer yes"}));
    ASSERT_EQ(analysis.endings.size(), 2u);
    EXPECT_EQ(analysis.endings[1].kind, Status::Death);
    EXPECT_EQ(wayOf("ending-1"),
              (std::vector<std::string>{"click Toy1 Key", "click Toy1 Door", "click Toy2 Pit"}));
}

TEST_F(ToyExploration, GroupsDeadEndsByTheActionThatCausedThem) {
    // Throwing the key away is the only way to lose the door; after it the lamp still goes on
    // and off for ever, so the game goes on.
    ASSERT_EQ(deadEndCauses(analysis), std::vector<std::string>{"click Toy1 Throw"});
    EXPECT_EQ(wayOf("dead-end-1"),
              (std::vector<std::string>{"click Toy1 Key", "click Toy1 Throw"}));
    EXPECT_GT(analysis.deadEndSituations, 0u);
}

TEST_F(ToyExploration, ReportsACrashWithTheWayToItAndNeverClicksUnderTheRug) {
    // Seen wherever the lever was pulled twice (the lamp on or off), reported once.
    ASSERT_EQ(analysis.failures.size(), 1u);
    EXPECT_EQ(analysis.failures[0].kind, Failure::Kind::Crash);
    EXPECT_NE(analysis.failures[0].message.find("the lever broke"), std::string::npos);
    const auto way = wayOf("failure-1");
    ASSERT_GE(way.size(), 2u);
    EXPECT_EQ(way[way.size() - 1], "click Toy2 Lever");
    EXPECT_EQ(std::count(way.begin(), way.end(), "click Toy2 Lever"), 2);
}

TEST_F(ToyExploration, DrawsTheStepsThatMustComeBeforeTheVictory) {
    ASSERT_EQ(analysis.steps.size(), 2u);  // the key taken, the key thrown away
    const auto key = std::find_if(analysis.steps.begin(), analysis.steps.end(),
                                  [](const Step& s) { return s.label == "take the key"; });
    ASSERT_NE(key, analysis.steps.end());
    EXPECT_TRUE(key->required);
    const std::size_t k = static_cast<std::size_t>(key - analysis.steps.begin());
    EXPECT_EQ(analysis.victoryAfter, std::vector<std::size_t>{k});
    const std::string dot = puzzleMap(analysis);
    EXPECT_NE(dot.find("s" + std::to_string(k) + " -> victory"), std::string::npos);
}

TEST(Exploration, StopsWhenItsBudgetRunsOut) {
    testing::FreshFolder folder;
    const Rules rules = toyRules();
    Graph g;
    Limits limits;
    limits.maxSituations = 3;
    const SearchStats stats = search(rules, folder.path(), g, limits);
    EXPECT_FALSE(stats.complete);
    EXPECT_LE(g.nodes.size(), 4u);
}

}  // namespace
}  // namespace kyrvo::explore
