/*
 * Runs a profile manager against real files in a temporary folder: profiles are created or read,
 * changed and saved, and the file text is then compared character by character. The fixture gives
 * the manager a fake host, which supplies the folder, file name, volumes and window mode and
 * records the option calls it gets back. Saves are made to fail at named steps through an
 * injector, or cut short for real by killing a forked child. The path and scene tests work on
 * static settings and the HOME variable, so they put these back at their end.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/LogCapture.hpp"
#include "TempTree.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/JsonWriter.hpp"
#include "tarvox/app/audio/MusicPlayer.hpp"
#include "tarvox/app/audio/SoundPlayer.hpp"
#include "tarvox/app/users/UserManager.hpp"

using tarvox::app::users::BaseUser;
using tarvox::app::users::ProfileError;
using tarvox::app::users::TimeRecord;
using tarvox::app::users::UserManager;

namespace {

// A profile class of an application: one field of its own and best times.
class TestUser : public BaseUser {
public:
    // 50 serves as the value for profiles whose text has no coins key, and a profile holding 50 is
    // saved without that key.
    int coins = 50;
    // Not part of writeFields or readFields, so a best time lives in memory only and is lost by a
    // save and reload.
    std::optional<TimeRecord> best;

    std::optional<TimeRecord> getBestTime(int, int) const override { return best; }

protected:
    // The base class writes first, which is why coins comes last in each expected file text.
    void writeFields(gdx::JsonObjectWriter& out) const override {
        BaseUser::writeFields(out);
        // The default comes from a freshly built TestUser, so changing the initializer of coins
        // changes what is left out without a second edit here.
        out.field("coins", coins, TestUser().coins);
    }
    // Passing the current value as the fallback leaves coins at 50 when the key is absent.
    void readFields(gdx::JsonFields& in) override {
        BaseUser::readFields(in);
        coins = in.get("coins", coins);
    }
};

// Stands in for the application. Volume calls are logged and also passed on to real player
// objects, so a test can check both the order of the calls and the volume that results.
struct FakeHost : tarvox::app::users::UserManagerHost {
    std::string dir;
    tarvox::app::audio::SoundPlayer sound;
    tarvox::app::audio::MusicPlayer music{"theme"};
    bool windowed = true;
    // Calls in the order they arrive. Tests clear it before the step they look at, since setup
    // steps may add entries too.
    std::vector<std::string> calls;

    std::string getUserDataDirectory() override { return dir; }
    std::string getProfileFileName() override { return "Glimmer.qev"; }
    tarvox::app::audio::ISoundPlayer& getSoundPlayer() override { return sound; }
    tarvox::app::audio::IMusicPlayer& getMusicPlayer() override { return music; }
    bool isWindowedMode() override { return windowed; }
    void setMusicVolume(float v) override {
        // to_string prints six decimals, so 0.5 becomes "0.500000" and the first four characters
        // give "0.50". This works for volumes below 10.
        calls.push_back("music " + std::to_string(v).substr(0, 4));
        music.setVolume(v);
    }
    void setSoundVolume(float v) override {
        calls.push_back("sound " + std::to_string(v).substr(0, 4));
        sound.setVolume(v);
    }
    void enterFullscreenMode() override { calls.push_back("fullscreen"); }
    void enterWindowedMode() override { calls.push_back("windowed"); }
};

class UserManagerTest : public ::testing::Test {
protected:
    // The closing slash is required: file() and backups() use this text as it is, and file()
    // appends the file name directly.
    void SetUp() override { host.dir = tree.path("home/.config/Glimmer/10") + "/"; }
    // The injector is static and outlives the test. Clearing it here also covers a test that stops
    // early at a failed ASSERT, which would otherwise make saves fail in the tests that follow.
    void TearDown() override { gdx::Files::setFaultInjector({}); }

    std::string file() const { return host.dir + "Glimmer.qev"; }
    void writeFile(const std::string& text) const { tree.text("home/.config/Glimmer/10/Glimmer.qev", text); }
    std::string fileText() const { return tree.read("home/.config/Glimmer/10/Glimmer.qev"); }
    UserManager make() {
        // Profiles built by the manager come from this factory, which is what makes the
        // static_pointer_cast to TestUser in the tests valid.
        return UserManager(host, [] { return std::make_shared<TestUser>(); });
    }
    std::vector<std::string> backups() const {
        std::vector<std::string> out;
        // Iterating over a missing folder would throw, so a folder not yet created counts as one
        // without backups.
        if (!std::filesystem::exists(host.dir)) return out;
        for (const auto& e : std::filesystem::directory_iterator(host.dir))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos) out.push_back(e.path().string());
        return out;
    }

    tarvox_test::TempTree tree;
    FakeHost host;
};

}  // namespace

TEST_F(UserManagerTest, NoFileStartsEmptyAndTheFirstSaveCreatesFoldersAndFile) {
    tarvox_test::LogCapture log;
    UserManager users = make();
    EXPECT_EQ(users.getUsersFile(), file());
    // This tag is written with a hyphen, whereas the messages checked after the save use a space.
    EXPECT_EQ(log.count("USER-PROFILES", "User file expected at " + file()), 1);
    users.readAll();
    EXPECT_EQ(users.getSize(), 0);
    EXPECT_EQ(users.getActiveUser(), nullptr);
    EXPECT_FALSE(log.containsText("Failed read"));

    ASSERT_EQ(users.createPlayer("Ann"), ProfileError::NONE);
    ASSERT_TRUE(users.saveAll());
    // Just the name is written because everything else is at its default: a created player is not
    // active, has 50 coins, and took over the windowed mode of the host.
    EXPECT_EQ(fileText(), "[{name:Ann}]");
    EXPECT_EQ(log.count("USER PROFILES", "User file does not exist. We'll create the directory structure first."), 1);
    EXPECT_EQ(log.count("USER PROFILES", "Now create the user file."), 1);
    EXPECT_EQ(log.count("USER PROFILES", "Writing to disk"), 1);
}

TEST_F(UserManagerTest, TwoActiveProfilesLoadWithTheFirstActiveOnly) {
    writeFile("[{name:A,active:true},{name:B,active:true,coins:7}]");
    UserManager users = make();
    users.readAll();
    ASSERT_EQ(users.getSize(), 2);
    ASSERT_NE(users.getActiveUser(), nullptr);
    EXPECT_EQ(users.getActiveUser()->getName(), "A");
    EXPECT_FALSE(users.getUser(1)->isActive());
    EXPECT_EQ(std::static_pointer_cast<TestUser>(users.getUser(1))->coins, 7);
    ASSERT_TRUE(users.saveAll());
    // The flag B lost on loading is gone from the file too, so the next start finds a single
    // active profile.
    EXPECT_EQ(fileText(), "[{name:A,active:true},{name:B,coins:7}]");
}

TEST_F(UserManagerTest, EmptyFileIsAnEmptyListWithoutMessage) {
    for (const char* text : {"", "  \n", "[]"}) {
        writeFile(text);
        tarvox_test::LogCapture log;
        UserManager users = make();
        users.readAll();
        EXPECT_EQ(users.getSize(), 0) << text;
        // Checks the level and not a certain text, so an error message of whatever wording fails
        // the test.
        for (const auto& l : log.lines) EXPECT_NE(l.level, gdx::LogLevel::Error) << l.message;
        EXPECT_TRUE(backups().empty());
    }
}

TEST_F(UserManagerTest, UnreadableFileIsKeptAsideBeforeAFreshOneStarts) {
    // Reading is all or nothing: the second text holds a complete profile for Ann before the cut,
    // yet she is not loaded. The last one is well formed, but 99999999999 is beyond the 2147483647
    // that a 32-bit int can hold.
    const char* broken[] = {
        "[{name:A,colour:red}]",     // a key the profile class lacks
        "[{name:Ann,coins:12},{nam", // cut off mid-write
        "{name:A}",                  // not a list
        "[null]",                    // an element that is no profile
        "[{name:A,active:maybe}]",   // a value of the wrong kind
        "[{name:A,coins:99999999999}]",
    };
    for (const char* text : broken) {
        // Drops the copy kept in the previous round, so that exactly one is found further down.
        for (const auto& b : backups()) std::filesystem::remove(b);
        writeFile(text);
        tarvox_test::LogCapture log;
        UserManager users = make();
        users.add(std::make_shared<TestUser>());  // what the store held before the read stays
        users.readAll();
        EXPECT_EQ(users.getSize(), 1) << text;
        EXPECT_EQ(log.count("USER PROFILES", "Failed read of users file. Create a new one."), 1) << text;
        const auto kept = backups();
        ASSERT_EQ(kept.size(), 1u) << text;
        EXPECT_EQ(kept[0], users.getBackupFile());
        // read() takes a path relative to the tree, so the root and the slash after it are cut
        // off, hence the + 1.
        EXPECT_EQ(tree.read(kept[0].substr(tree.root().size() + 1)), text);
        EXPECT_TRUE(log.containsText(kept[0]));
        EXPECT_EQ(fileText(), "") << "a fresh, empty file replaces it";

        // Later saves write the new file and never touch the kept one.
        users.getAllProfiles().clear();
        // The list cleared just above is the manager's own, not a copy. That removes the nameless
        // profile added earlier, so Zed is saved alone.
        ASSERT_EQ(users.createPlayer("Zed"), ProfileError::NONE);
        ASSERT_TRUE(users.saveAll());
        EXPECT_EQ(fileText(), "[{name:Zed}]");
        EXPECT_EQ(tree.read(kept[0].substr(tree.root().size() + 1)), text);
    }
}

TEST_F(UserManagerTest, SaveInterruptedMidwayLeavesTheOldFileWhole) {
    writeFile("[{name:Ann,coins:12}]");
    UserManager users = make();
    users.readAll();
    ASSERT_EQ(users.createPlayer("Bob"), ProfileError::NONE);
    for (const char* step : {"write", "sync", "rename"}) {
        // The injector is asked by step name, and true makes that step fail. Comparing a
        // string_view with a char pointer compares the text, not the address.
        gdx::Files::setFaultInjector([step](std::string_view s) { return s == step; });
        tarvox_test::LogCapture log;
        EXPECT_FALSE(users.saveAll()) << step;
        EXPECT_EQ(log.count("USER PROFILES", "CRITICAL!!!!!!!!!!!! FAILED USER FILE CREATION!!"), 1);
        EXPECT_EQ(fileText(), "[{name:Ann,coins:12}]") << step;
        // A failed save leaves the list in memory as it was, so Bob is still there for the retry
        // after the loop.
        EXPECT_EQ(users.getSize(), 2);
    }
    gdx::Files::setFaultInjector({});
    ASSERT_TRUE(users.saveAll());
    EXPECT_EQ(fileText(), "[{name:Ann,coins:12},{name:Bob}]");
    for (const auto& e : std::filesystem::directory_iterator(host.dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "temporary left behind";
}

TEST_F(UserManagerTest, RoundTripLeavesDefaultsOut) {
    UserManager users = make();
    auto plain = std::make_shared<TestUser>();
    plain->setName("Ann");
    auto rich = std::make_shared<TestUser>();
    rich->setName("Bo b");
    rich->setSoundVolume(0.25f);
    // Zero has to be written out: a missing volume is read as full volume, so leaving it out would
    // turn a muted profile loud.
    rich->setMusicVolume(0.0f);
    rich->setFullscreen(true);
    rich->setSavedWhere("SceneMap");
    rich->coins = 60;
    users.add(plain);
    users.add(rich);
    ASSERT_TRUE(users.saveAll());
    EXPECT_EQ(fileText(),
              "[{name:Ann},{name:Bo b,soundVolume:0.25,musicVolume:0,fullscreen:true,savedWhere:SceneMap,coins:60}]");

    // A second manager starts without profiles, so the values checked from here on can come from
    // the file alone.
    UserManager again = make();
    again.readAll();
    ASSERT_EQ(again.getSize(), 2);
    auto r = std::static_pointer_cast<TestUser>(again.getUser(1));
    EXPECT_EQ(r->getName(), "Bo b");
    EXPECT_FLOAT_EQ(r->getSoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(r->getMusicVolume(), 0.0f);
    EXPECT_TRUE(r->isFullscreen());
    EXPECT_EQ(r->getSavedWhere(), "SceneMap");
    EXPECT_EQ(r->coins, 60);
    // Ann has no coins key in the file and gets the 50 of a new TestUser.
    EXPECT_EQ(std::static_pointer_cast<TestUser>(again.getUser(0))->coins, 50);
    ASSERT_TRUE(again.saveAll());
    EXPECT_EQ(fileText(),
              "[{name:Ann},{name:Bo b,soundVolume:0.25,musicVolume:0,fullscreen:true,savedWhere:SceneMap,coins:60}]");

    // Plain JSON and keys in any order read the same.
    writeFile(R"([{"coins": 60, "name": "Bo b", "savedWhere": "SceneMap"}])");
    UserManager json = make();
    json.readAll();
    ASSERT_EQ(json.getSize(), 1);
    EXPECT_EQ(std::static_pointer_cast<TestUser>(json.getUser(0))->coins, 60);
}

TEST_F(UserManagerTest, NamesCompareWithoutLetterCase) {
    UserManager users = make();
    ASSERT_EQ(users.createPlayer("ANN"), ProfileError::NONE);
    EXPECT_EQ(users.createPlayer("Ann"), ProfileError::DUPLICATED_USER);
    EXPECT_EQ(users.findUser("ann"), 0);
    EXPECT_EQ(users.findUser("Anna"), -1);
    // Even a change of letter case alone is refused, because the new name matches the profile that
    // is being renamed.
    EXPECT_EQ(users.renameUser("Ann", "ann"), ProfileError::DUPLICATED_USER);
    EXPECT_EQ(users.renameUser("Nobody", "X"), ProfileError::USER_NOT_FOUND);
    EXPECT_EQ(users.renameUser("ann", "Bea"), ProfileError::NONE);
    EXPECT_EQ(users.getUser(0)->getName(), "Bea");
    // With one profile, index 0 is the only valid one; an index past the end or below zero gives
    // null.
    EXPECT_EQ(users.getUser(1), nullptr);
    EXPECT_EQ(users.getUser(-1), nullptr);
}

TEST_F(UserManagerTest, RemovingActivatesTheFollowingProfileOrNone) {
    UserManager users = make();
    for (const char* n : {"A", "B", "C"}) ASSERT_EQ(users.createPlayer(n), ProfileError::NONE);
    users.getUser(2)->setMusicVolume(0.5f);
    users.setActiveUser("A");
    // Activating A has already made host calls; they are dropped so that the list compared below
    // holds those of the removal.
    host.calls.clear();
    // Taking B out of A, B, C moves C to index 1, the place of the removed one, and that profile
    // is activated. This happens although A was active and was not removed.
    users.remove("b");
    ASSERT_EQ(users.getSize(), 2);
    ASSERT_NE(users.getActiveUser(), nullptr);
    EXPECT_EQ(users.getActiveUser()->getName(), "C");
    EXPECT_TRUE(users.getUser(1)->isActive());
    EXPECT_FALSE(users.getUser(0)->isActive());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"music 0.50", "sound 1.00", "windowed"}));
    // C was last, so no profile moves into its place and none is active, though A is still in the
    // list.
    users.remove("C");
    EXPECT_EQ(users.getActiveUser(), nullptr);
    users.remove("nobody");
    EXPECT_EQ(users.getSize(), 1);
}

TEST_F(UserManagerTest, ActivationAppliesOptionsAndFailureChangesNothing) {
    tarvox_test::LogCapture log;
    UserManager users = make();
    users.applyActiveUserOptions();
    // Without an active profile the volumes are left alone and the game simply goes to full
    // screen.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fullscreen"}));
    ASSERT_EQ(users.createPlayer("Ann"), ProfileError::NONE);
    users.getUser(0)->setFullscreen(true);
    users.getUser(0)->setSoundVolume(0.3f);
    host.calls.clear();
    users.setActiveUser("ann");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"music 1.00", "sound 0.30", "fullscreen"}));
    EXPECT_FLOAT_EQ(host.sound.getVolume(), 0.3f);
    // The name is looked up before anything is changed, so an unknown one is logged and Ann stays
    // active.
    users.setActiveUser("Nobody");
    EXPECT_EQ(log.count("USERS", "Failed activation of Nobody"), 1);
    EXPECT_EQ(users.getActiveUser()->getName(), "Ann");
    // Clears both the manager's active profile and the flag in the profile itself; a flag left set
    // would be saved and make Ann active again on the next read.
    users.setNoActiveUser();
    EXPECT_EQ(users.getActiveUser(), nullptr);
    EXPECT_FALSE(users.getUser(0)->isActive());
}

TEST_F(UserManagerTest, NewProfileCopiesThePlayersAndTheWindowMode) {
    UserManager users = make();
    host.sound.setVolume(0.4f);
    host.music.setVolume(0.7f);
    // The profile stores the opposite sense: windowed false becomes fullscreen true.
    host.windowed = false;
    ASSERT_EQ(users.createPlayer("Ann"), ProfileError::NONE);
    EXPECT_FLOAT_EQ(users.getUser(0)->getSoundVolume(), 0.4f);
    EXPECT_FLOAT_EQ(users.getUser(0)->getMusicVolume(), 0.7f);
    EXPECT_TRUE(users.getUser(0)->isFullscreen());
    EXPECT_FALSE(users.getUser(0)->isActive());
    // With a profile active, a new profile starts at full volume.
    users.setActiveUser("Ann");
    // Activating Ann set the host's players to 0.7 and 0.4, so the 1.0 expected for Bob cannot
    // have come from them.
    ASSERT_EQ(users.createPlayer("Bob"), ProfileError::NONE);
    EXPECT_FLOAT_EQ(users.getUser(1)->getSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(users.getUser(1)->getMusicVolume(), 1.0f);

    // A factory that returns null is reported by an error code, and no null entry gets into the
    // list.
    UserManager broken(host, [] { return std::shared_ptr<BaseUser>(); });
    EXPECT_EQ(broken.createPlayer("X"), ProfileError::INVALID_USER_CLASS);
    EXPECT_EQ(broken.getSize(), 0);
}

TEST_F(UserManagerTest, BestTimeIsTheSmallestOverAllProfiles) {
    UserManager users = make();
    EXPECT_FALSE(users.getBestTime(0, 0).has_value());
    // The value 20 appears twice to cover a tie, and 30 comes first so that taking the first
    // record would fail.
    for (long v : {30L, 20L, 20L}) {
        auto u = std::make_shared<TestUser>();
        u->best = TimeRecord(v);
        users.add(u);
    }
    users.add(std::make_shared<TestUser>());  // no record: skipped
    ASSERT_TRUE(users.getBestTime(1, 2).has_value());
    EXPECT_EQ(users.getBestTime(1, 2)->time, 20);
}

TEST_F(UserManagerTest, DisposeForgetsWithoutSaving) {
    writeFile("[{name:Ann}]");
    UserManager users = make();
    users.readAll();
    users.dispose();
    EXPECT_EQ(users.getSize(), 0);
    EXPECT_EQ(users.getActiveUser(), nullptr);
    // Had this save gone through, it would have replaced Ann by an empty list. After dispose,
    // saving is refused and the file stays.
    EXPECT_FALSE(users.saveAll());
    EXPECT_EQ(fileText(), "[{name:Ann}]");
}

TEST(UserManagerPaths, LinuxDataFolderIsUnderDotConfig) {
    const char* old = std::getenv("HOME");
    // Copied at once, because setenv may invalidate the pointer getenv returned. Afterwards old
    // serves just to tell whether HOME was set.
    const std::string saved = old ? old : "";
    setenv("HOME", "/home/player/", 1);
    // The slash at the end of HOME is not doubled in the result.
    EXPECT_EQ(UserManager::userDataDirectory("GlimmerFolds2"), "/home/player/.config/GlimmerFolds2/10/");
    EXPECT_EQ(UserManager::profileFileName("GlimmerFolds2"), "GlimmerFolds2.qev");
    unsetenv("HOME");
    const std::string fallback = UserManager::userDataDirectory("G");
    EXPECT_NE(fallback.find("/.config/G/10/"), std::string::npos) << fallback;  // the password database's home
    if (old) setenv("HOME", saved.c_str(), 1);
}

TEST(UserManagerPaths, ASetDataFolderWinsOverHomeUntilCleared) {
    // The set folder is used without the application's name, and its two closing slashes are
    // reduced to one.
    UserManager::setDataDirectory("/tmp/drive-run//");
    EXPECT_EQ(UserManager::userDataDirectory("GlimmerFolds2"), "/tmp/drive-run/");
    // The folder is a static setting, so clearing it also keeps it away from later tests.
    UserManager::setDataDirectory("");
    EXPECT_NE(UserManager::userDataDirectory("GlimmerFolds2").find("/.config/GlimmerFolds2/10/"), std::string::npos);
}

TEST(UserManagerPaths, OnlyAcceptedSceneNamesAreResumed) {
    BaseUser::setSceneNameValidator([](std::string_view s) { return s == "SceneMap"; });
    tarvox_test::LogCapture log;
    struct Case {
        const char* saved;
        const char* scene;
    };
    // A name the validator rejects, or a blank one, leads to the scene passed as the second
    // argument.
    for (const Case& c : {Case{"SceneMap", "SceneMap"}, Case{"../../etc/passwd", "SceneAskTutorial"},
                          Case{"   ", "SceneAskTutorial"}, Case{"", "SceneAskTutorial"}}) {
        BaseUser u;
        u.setSavedWhere(c.saved);
        EXPECT_EQ(UserManager::resumeScene(u, "SceneAskTutorial"), c.scene) << c.saved;
    }
    EXPECT_TRUE(log.containsText("../../etc/passwd"));
    // The validator is shared by all profiles in the process and would stay in force for later
    // tests; no fixture resets it here.
    BaseUser::setSceneNameValidator({});
}

// The program killed while it writes the profiles file (a power cut, a kill from the task
// manager): the file holds the last complete save, and the next start reads it and removes what
// the cut-short save left behind.
TEST_F(UserManagerTest, KilledDuringASaveTheFileHoldsTheLastCompleteSaveAndTheNextStartReadsIt) {
    // Each name has over 1000 characters, so the file exceeds 600 KB and a save lasts long enough
    // for a kill to hit it. The number in the name keeps the names distinct.
    constexpr int PROFILES = 600;
    {
        UserManager users = make();
        for (int i = 0; i < PROFILES; ++i)
            ASSERT_EQ(users.createPlayer("Player " + std::to_string(i) + " " + std::string(1000, 'x')), ProfileError::NONE);
        // This complete save comes before the first child starts, so even the earliest kill finds
        // a whole file.
        ASSERT_TRUE(users.saveAll());
    }
    const auto tempFiles = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(host.dir))
            n += e.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
        return n;
    };
    int killedMidSave = 0;
    // Where a kill lands is a matter of timing, so up to 40 are tried, stopping once four have
    // left a temporary file.
    for (int attempt = 0; attempt < 40 && killedMidSave < 4; ++attempt) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The game: every save gives each profile the save's number as its coins, then says so.
            ::close(pipeFds[0]);
            UserManager users = make();
            users.readAll();
            for (int save = 1;; ++save) {
                for (int i = 0; i < users.getSize(); ++i) std::static_pointer_cast<TestUser>(users.getUser(i))->coins = save;
                // _exit skips the exit handlers and the buffered output that the child inherited
                // from the test process. The codes 3 and 4 show up in the status printed by the
                // parent.
                if (!users.saveAll()) ::_exit(3);
                if (::write(pipeFds[1], &save, sizeof save) != sizeof save) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        // Let it complete a save or two, then kill it somewhere inside a later one.
        int last = 0;
        // These reads block until the child reports: one save on even attempts, two on odd ones.
        // The parent closed its own write end first; otherwise the draining loop after the kill
        // would never see the end of the pipe.
        for (int i = 0; i < 1 + attempt % 2; ++i)
            ASSERT_EQ(::read(pipeFds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        if (attempt % 2 == 0) {
            // As soon as a save's temporary file shows up: inside its write, whatever the speed.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (tempFiles() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        } else {
            // Spreads the kills over time: attempt 1 waits 700 microseconds, attempt 7 waits 4900,
            // and attempt 9 starts over at 0.
            std::this_thread::sleep_for(std::chrono::microseconds(700 * (attempt % 9)));
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that left through _exit was not killed by a signal, so a save or report that
        // failed in the child is caught here.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself: " << status;
        // Reports sent before the kill are still in the pipe after the child's death. Reading
        // until it is empty makes last the newest save reported.
        int more = 0;
        while (::read(pipeFds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) last = more;
        ::close(pipeFds[0]);
        // Must be counted before readAll below, which removes the leftovers.
        if (tempFiles() > 0) ++killedMidSave;

        tarvox_test::LogCapture log;
        UserManager users = make();
        users.readAll();
        ASSERT_EQ(users.getSize(), PROFILES) << "attempt " << attempt;
        EXPECT_EQ(log.count("USER PROFILES", "Failed read of users file. Create a new one."), 0);
        EXPECT_TRUE(backups().empty());
        // The save reported last, or the one after it when the kill came between its rename and
        // its report; every profile from the same save.
        const int coins = std::static_pointer_cast<TestUser>(users.getUser(0))->coins;
        // With last at 2, a value of 3 means that the third save was renamed into place but not
        // yet reported.
        EXPECT_TRUE(coins == last || coins == last + 1) << coins << " after save " << last;
        EXPECT_EQ(std::static_pointer_cast<TestUser>(users.getUser(PROFILES - 1))->coins, coins);
        EXPECT_EQ(tempFiles(), 0) << "the cut-short save's temporary file is removed";
    }
    // Without this check the test could pass with each kill falling between two saves, having
    // proved nothing about an interrupted one.
    EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
}
