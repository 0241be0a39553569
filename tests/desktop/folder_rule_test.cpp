// Where the desktop game reads its Files/ and writes its saves: an installed game in the player's
// data folder whoever plays, root included; a copy that is not installed beside itself when it
// may.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/qt/data_folder.h"
#include "support/fresh_folder.h"

namespace kyrvo::qt {
namespace {

namespace fs = std::filesystem;
using testing::FreshFolder;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A program folder and a player's home for one test; the probe says what the test wants and
// counts how often it was asked. The program folder is a copy that is not installed unless the
// test says so.
struct Folders {
    FreshFolder root;
    fs::path program = root.path() / "usr/share/kyrvo";
    fs::path player = root.path() / "home/.local/share/kyrvo";
    int probes = 0;
    Folders() { fs::create_directories(program); }
    DataFolder rule(bool writable, bool installed = false) {
        return DataFolder({program, installed}, player, [this, writable](const fs::path& folder) {
            ++probes;
            EXPECT_EQ(folder, program);
            return writable;
        });
    }
};

TEST(DataFolder, AnInstalledGameWritesIntoThePlayerFolderEvenWhereItsPrefixTakesFiles) {
    // Root may write anywhere: a prefix that takes files is still no place for saves, and it
    // is not even asked (the question would leave a file there at every start).
    for (const bool writable : {true, false}) {
        Folders f;
        DataFolder rule = f.rule(writable, true);
        EXPECT_EQ(rule.get(), f.player) << "writable " << writable;
        EXPECT_TRUE(fs::is_directory(f.player));
        EXPECT_EQ(f.probes, 0);
        EXPECT_TRUE(fs::is_empty(f.program));
    }
}

TEST(DataFolder, AWritableProgramFolderKeepsTheSavesAndMakesNoPlayerFolder) {
    Folders f;
    DataFolder rule = f.rule(true);
    EXPECT_EQ(rule.get(), f.program);
    EXPECT_FALSE(fs::exists(f.root.path() / "home"));
}

TEST(DataFolder, AReadOnlyProgramFolderSendsSavesToANewPrivatePlayerFolder) {
    Folders f;
    DataFolder rule = f.rule(false);
    EXPECT_EQ(rule.get(), f.player);
    ASSERT_TRUE(fs::is_directory(f.player));
    // Missing parents are made too, and none of them is open to other users.
    for (const fs::path& made : {f.player, f.player.parent_path(), f.root.path() / "home"}) {
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
    EXPECT_TRUE(fs::is_empty(f.program));
}

TEST(DataFolder, AnExistingPlayerFolderIsUsedAsItIsWithItsFilesUntouched) {
    Folders f;
    fs::create_directories(f.player);
    fs::permissions(f.player, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const std::string slot(56, '7');
    write(f.player / "save2.saw", slot);
    write(f.player / "save0.saw", "3");
    DataFolder rule = f.rule(false);
    EXPECT_EQ(rule.get(), f.player);
    EXPECT_EQ(contentOf(f.player / "save2.saw"), slot);
    EXPECT_EQ(contentOf(f.player / "save0.saw"), "3");
    // The player's own choice of permissions stays.
    EXPECT_NE(fs::status(f.player).permissions() & fs::perms::group_read, fs::perms::none);
}

TEST(DataFolder, TheFolderIsDecidedOnceForTheWholeRun) {
    for (const bool writable : {true, false}) {
        Folders f;
        DataFolder rule = f.rule(writable);
        const fs::path first = rule.get();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(rule.get(), first);
        EXPECT_EQ(f.probes, 1) << "writable " << writable;
    }
}

TEST(DataFolder, ThePlayerFolderIsMadeOnlyWhenTheGameFirstAsks) {
    Folders f;
    DataFolder rule = f.rule(false);
    EXPECT_FALSE(fs::exists(f.player));
    EXPECT_EQ(f.probes, 0);
    rule.get();
    EXPECT_TRUE(fs::exists(f.player));
}

TEST(ProgramFolder, FilesBesideTheExecutableWinElseTheInstalledPlaceElseTheExecutableFolder) {
    FreshFolder root;
    const fs::path bin = root.path() / "usr/games";
    const fs::path share = root.path() / "usr/share/kyrvo";
    fs::create_directories(bin);
    fs::create_directories(share);
    auto found = [&](const fs::path& installed) {
        const ProgramPlace place = findProgramFolder(bin, installed);
        return std::pair(place.folder, place.installed);
    };
    EXPECT_EQ(found("../share/kyrvo"), std::pair(bin, false)) << "no Files anywhere";
    fs::create_directories(share / "Files");
    EXPECT_EQ(found("../share/kyrvo"), std::pair(share, true)) << "installed";
    EXPECT_EQ(found(""), std::pair(bin, false)) << "no installed place known";
    fs::create_directories(bin / "Files");
    EXPECT_EQ(found("../share/kyrvo"), std::pair(bin, false)) << "a copy of its own";
}

// The variables a test sets; every other one is unset.
std::map<std::string, std::string>* variables = nullptr;
const char* variable(const char* name) {
    const auto it = variables->find(name);
    return it == variables->end() ? nullptr : it->second.c_str();
}

TEST(PlayersDataFolder, FollowsXdgDataHomeThenHomeThenTheAccountAndNamesTheFolderCleanly) {
    struct Case {
        std::map<std::string, std::string> set;
        std::string account;
        fs::path expected;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/acct", "/data/kyrvo"},
        {{{"XDG_DATA_HOME", "/data/"}}, "", "/data/kyrvo"},
        // A relative XDG_DATA_HOME counts as unset, as the desktop's rules say.
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/acct", "/home/p/.local/share/kyrvo"},
        {{{"HOME", "/home/p"}}, "/acct", "/home/p/.local/share/kyrvo"},
        // No HOME (a service, `env -i`): the account's home, not "//.local/share".
        {{}, "/root", "/root/.local/share/kyrvo"},
        {{{"HOME", ""}}, "/root", "/root/.local/share/kyrvo"},
        {{{"HOME", "/"}}, "/acct", "/.local/share/kyrvo"},
        {{}, "/", "/.local/share/kyrvo"},
        {{{"HOME", "relative"}}, "/acct", "/acct/.local/share/kyrvo"},
        // Never a relative path, which would land in the program folder, the game's working one.
        {{}, "", "/.local/share/kyrvo"},
        {{{"HOME", "relative"}}, "relative", "/.local/share/kyrvo"},
    };
    for (Case& c : cases) {
        variables = &c.set;
        const std::string account = c.account;
        EXPECT_EQ(playersDataFolder(variable, [&] { return account; }), c.expected)
            << "account " << account;
    }
    variables = nullptr;
}

TEST(PlayersDataFolder, TheSettingsFollowTheSameRuleUnderTheirOwnBaseFolder) {
    std::map<std::string, std::string> set = {{"XDG_CONFIG_HOME", "/conf"},
                                              {"XDG_DATA_HOME", "/data"}};
    variables = &set;
    const auto account = [] { return std::string("/root"); };
    EXPECT_EQ(playersConfigFolder(variable, account), "/conf/kyrvo");
    set = {{"XDG_DATA_HOME", "/data"}};
    EXPECT_EQ(playersConfigFolder(variable, account), "/root/.config/kyrvo");
    set = {{"HOME", "/home/p"}};
    EXPECT_EQ(playersConfigFolder(variable, account), "/home/p/.config/kyrvo");
    variables = nullptr;
}

TEST(PlayersDataFolder, TheAccountHomeIsTheOneOfTheUserRunningTheGame) {
    const std::string home = accountHome();
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home[0], '/');
}

// The real probe, asked as someone who may not write into the folder. Tests run as root, for
// whom permission bits mean nothing, so then the question is asked by a child process that has
// become the unprivileged "nobody".
class WriteProbe : public ::testing::Test {
  protected:
    // Whether canCreateFilesIn(folder) says yes for an unprivileged user.
    static bool unprivilegedCanWrite(const fs::path& folder) {
        if (::geteuid() != 0) return canCreateFilesIn(folder);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            ::_exit(canCreateFilesIn(folder) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
            ADD_FAILURE() << "the unprivileged probe did not run";
            return false;
        }
        return WEXITSTATUS(status) == 0;
    }

    void SetUp() override {
        fs::permissions(root.path(), fs::perms::all);  // so "nobody" can reach inside
        fs::create_directories(folder);
        write(folder / "save1.saw", "slot");
    }

    FreshFolder root;
    fs::path folder = root.path() / "kyrvo";
};

TEST_F(WriteProbe, SaysNoForAFolderThePlayerCannotWriteAndYesOnceTheyCan) {
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    EXPECT_FALSE(unprivilegedCanWrite(folder));
    fs::permissions(folder, fs::perms::all);
    EXPECT_TRUE(unprivilegedCanWrite(folder));
    // The probe cleans up after itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(contentOf(folder / "save1.saw"), "slot");
}

TEST_F(WriteProbe, SaysNoForAMissingFolderOrAFile) {
    EXPECT_FALSE(canCreateFilesIn(root.path() / "missing"));
    EXPECT_FALSE(canCreateFilesIn(folder / "save1.saw"));
}

}  // namespace
}  // namespace kyrvo::qt
