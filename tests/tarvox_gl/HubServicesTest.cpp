// The service hub: audio pausing, volumes, playing as a profile, the data folder and termination.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/users/IUserManager.hpp"

using namespace scenetest;

namespace {
// Waits until the start scene is current and its fades are over. A failed assertion here leaves
// only this helper, so the calling test goes on.
void reachStart(GameRig& rig) {
    ASSERT_GT(rig.runUntil([&] { return rig.currentIs("SceneStart") && !rig.scenes().inTransition(); }), 0);
}
}  // namespace

TEST(HubServices, PausedAudioComesBackWithTheVolumesBeforeTheFirstPause) {
    GameRig rig;
    GameHub& hub = rig.hub();
    hub.soundPlayer->setVolume(0.4f);
    hub.musicPlayer->setVolume(0.6f);

    hub.resumeAudio();  // without a pause: nothing
    EXPECT_FLOAT_EQ(hub.soundPlayer->getVolume(), 0.4f);
    EXPECT_FALSE(hub.pausedAudio);

    hub.pauseAudio();
    // The second pause finds both volumes at 0 already. If it stored them again, resuming would
    // bring back silence instead of 0.4 and 0.6.
    hub.pauseAudio();
    EXPECT_TRUE(hub.pausedAudio);
    EXPECT_EQ(hub.soundPlayer->getVolume(), 0.0f);
    EXPECT_EQ(hub.musicPlayer->getVolume(), 0.0f);
    hub.resumeAudio();
    EXPECT_FALSE(hub.pausedAudio);
    EXPECT_FLOAT_EQ(hub.soundPlayer->getVolume(), 0.4f);
    EXPECT_FLOAT_EQ(hub.musicPlayer->getVolume(), 0.6f);
}

TEST(HubServices, VolumesGoToTheActiveProfileAndOutOfRangeOnesAreRefused) {
    GameRig rig;
    GameHub& hub = rig.hub();
    hub.setSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(hub.getSoundVolume(), 0.25f);  // no profile: the player's own

    // Creating a profile does not make it the active one; that takes setActiveUser, and from then
    // on the hub's volumes are kept in Ann's profile as well.
    ASSERT_EQ(hub.users->createPlayer("Ann"), users::ProfileError::NONE);
    hub.users->setActiveUser("Ann");
    auto ann = hub.users->getActiveUser();
    ASSERT_NE(ann, nullptr);
    hub.setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(ann->getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(hub.getMusicVolume(), 0.5f);

    // One value above the range and one below it: both are refused, not clamped, so the profile
    // and the player stay at 0.5.
    for (float bad : {1.5f, -0.1f}) {
        hub.setMusicVolume(bad);
        hub.setSoundVolume(bad);
    }
    EXPECT_FLOAT_EQ(ann->getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(hub.musicPlayer->getVolume(), 0.5f);
    EXPECT_TRUE(rig.logged("The volume must be inside the range: [0,1]"));
}

TEST(HubServices, PlayAsUserGoesToTheSavedSceneOrTheFirstSceneForANewPlayer) {
    struct Case {
        const char* saved;
        const char* expected;
    };
    // A blank, an empty and an unknown scene name all fall back to the start scene; only a known
    // one is followed.
    for (const Case c : {Case{"SceneOther", "SceneOther"}, Case{"   ", "SceneStart"}, Case{"", "SceneStart"},
                         Case{"SceneNotAScene", "SceneStart"}}) {
        GameRig rig;
        reachStart(rig);
        // Playing starts from a third scene, so that going to either expected scene is a real
        // change.
        rig.scenes().gotoScene("SceneBig");
        ASSERT_GT(rig.runUntil([&] { return rig.currentIs("SceneBig") && !rig.scenes().inTransition(); }), 0);
        GameHub& hub = rig.hub();
        ASSERT_EQ(hub.users->createPlayer("Ann"), users::ProfileError::NONE);
        hub.users->getUser(hub.users->findUser("Ann"))->setSavedWhere(c.saved);
        // The flag is set directly, without pauseAudio, to see that playAsUser clears it.
        hub.pausedAudio = true;
        // Scene changes made so far have logged the same kind of line, which could satisfy the
        // checks below.
        rig.logs.clear();
        hub.playAsUser("Ann");
        EXPECT_TRUE(rig.logged("We are going to play as user Ann"));
        EXPECT_TRUE(rig.logged(std::string("Required gotoScene: ") + c.expected)) << "saved '" << c.saved << "'";
        EXPECT_FALSE(hub.pausedAudio);
        EXPECT_EQ(hub.users->getActiveUser()->getName(), "Ann");
    }
}

TEST(HubServices, PlayAsUnknownUserWithoutAnActiveProfileChangesNothing) {
    GameRig rig;
    reachStart(rig);
    // Dropping the earlier log lines makes the check below speak of playAsUser alone.
    rig.logs.clear();
    rig.hub().playAsUser("Nobody");
    EXPECT_FALSE(rig.logged("Required gotoScene"));
    EXPECT_EQ(rig.hub().users->getActiveUser(), nullptr);
}

TEST(HubServices, UserDataFolderAndProfilesFileName) {
    GameRig rig;
    GameHub& hub = rig.hub();
    EXPECT_EQ(hub.PATH_DATA, "qevgame");
    EXPECT_EQ(hub.FILENAME_USER, "qevgame.qev");
    // The folder lies under the rig's own home directory. It ends in a slash, so a file name can
    // be appended to it directly.
    EXPECT_EQ(hub.getUserDataDirectory(), (rig.root.path / "home").string() + "/.config/qevgame/10/");
}

TEST(HubServices, WindowedChoiceIsStoredInTheActiveProfile) {
    GameRig rig;
    GameHub& hub = rig.hub();
    ASSERT_EQ(hub.users->createPlayer("Ann"), users::ProfileError::NONE);
    hub.users->setActiveUser("Ann");
    // The profile starts with the opposite value, so the false read below has to come from the
    // call.
    hub.users->getActiveUser()->setFullscreen(true);
    hub.enterFullscreenMode();
    EXPECT_FALSE(hub.users->getActiveUser()->isFullscreen());
    EXPECT_TRUE(hub.isWindowedMode());
    EXPECT_TRUE(fs::exists(hub.getUserDataDirectory() + hub.FILENAME_USER));
}

TEST(HubServices, TerminateAsksToExitAndTerminateNowStopsTrapping) {
    GameRig rig;
    GameHub& hub = rig.hub();
    EXPECT_TRUE(hub.trappingQuit);
    hub.terminate();
    EXPECT_EQ(rig.app.exits, 1);
    EXPECT_TRUE(hub.trappingQuit);
    EXPECT_TRUE(rig.logged("Request to GameHub to definitively close the game. TrappingQuit: true"));
    // The logs are not cleared in between, but the two messages differ in the flag. The second
    // reads false, so terminateNow clears trappingQuit before the line is logged.
    hub.terminateNow();
    EXPECT_EQ(rig.app.exits, 2);
    EXPECT_FALSE(hub.trappingQuit);
    EXPECT_TRUE(rig.logged("Request to GameHub to definitively close the game. TrappingQuit: false"));
}

TEST(HubServices, DebugBuildsStartWithADebugProfile) {
    // The flag is static and has to be set before the rig is built, because the profile is already
    // there once the hub exists. The inner block destroys the first rig before the second is made.
    GameHub::debug = true;
    {
        GameRig rig;
        auto user = rig.hub().users->getActiveUser();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->getName(), "DEBUG");
    }
    // Put back for the second rig and for later tests in the same process, which expect to start
    // without a profile.
    GameHub::debug = false;
    GameRig rig;
    EXPECT_EQ(rig.hub().users->getActiveUser(), nullptr);
}
