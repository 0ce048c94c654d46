// The application object's screen switching and the desktop game's focus watch.
#include <gtest/gtest.h>

#include "SceneTestSupport.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/desktop/QEVDesktopGame.hpp"

using namespace scenetest;

namespace {

class RecordingScreen : public QEVScreen {
public:
    RecordingScreen(const std::string& n, QEVApplicationListener& app, std::vector<std::string>& log)
        : QEVScreen(app), name(n), calls(log) {}
    void show() override { calls.push_back(name + ".show"); }
    void hide() override { calls.push_back(name + ".hide"); }
    void resize(int w, int h) override { calls.push_back(name + ".resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void localize() override { calls.push_back(name + ".localize"); }
    void pause() override { calls.push_back(name + ".pause"); }
    void resume() override { calls.push_back(name + ".resume"); }
    void render(float) override { calls.push_back(name + ".render"); }
    std::string name;
    // A reference to the test's list: the list must outlive the screen, which may still be called
    // while the rig is taken down.
    std::vector<std::string>& calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(AppScreen, NewScreenIsShownBeforeTheOldOneIsHidden) {
    Calls calls;  // outlives the rig, whose end hides the current screen
    GameRig rig;
    auto a = std::make_shared<RecordingScreen>("a", *rig.game, calls);
    auto b = std::make_shared<RecordingScreen>("b", *rig.game, calls);
    rig.game->setScreen(a);
    // Drops the calls made when a became current, so the list holds the switch alone.
    calls.clear();
    rig.game->setScreen(b);
    // The new screen is sized before it is shown, using the rig's 320x200 window.
    EXPECT_EQ(calls, (Calls{"b.resize 320x200", "b.show", "a.hide"}));
    EXPECT_EQ(rig.game->getScreen(), b);
}

TEST(AppScreen, SettingTheCurrentScreenAgainShowsThenHidesIt) {
    Calls calls;  // outlives the rig, whose end hides the current screen
    GameRig rig;
    auto a = std::make_shared<RecordingScreen>("a", *rig.game, calls);
    rig.game->setScreen(a);
    calls.clear();
    rig.game->setScreen(a);
    // There is no shortcut for the same screen: it takes the usual path as both new and old one.
    // Its last call is therefore hide, although it stays current.
    EXPECT_EQ(calls, (Calls{"a.resize 320x200", "a.show", "a.hide"}));
    EXPECT_EQ(rig.game->getScreen(), a);
}

TEST(AppScreen, NoScreenHidesTheCurrentOneAndTheLifeCycleThenDoesNothing) {
    Calls calls;  // outlives the rig, whose end hides the current screen
    GameRig rig;
    auto a = std::make_shared<RecordingScreen>("a", *rig.game, calls);
    rig.game->setScreen(a);
    calls.clear();
    rig.game->setScreen(nullptr);
    EXPECT_EQ(calls, (Calls{"a.hide"}));
    EXPECT_EQ(rig.game->getScreen(), nullptr);
    // With no screen set, each of these calls must cope with a null pointer, and the hidden screen
    // must no longer be reached.
    rig.game->render();
    rig.game->pause();
    rig.game->resume();
    rig.game->resize(10, 10);
    EXPECT_EQ(calls, (Calls{"a.hide"}));
}

TEST(AppScreen, LifeCycleReachesTheCurrentScreen) {
    Calls calls;  // outlives the rig, whose end hides the current screen
    GameRig rig;
    auto a = std::make_shared<RecordingScreen>("a", *rig.game, calls);
    rig.game->setScreen(a);
    calls.clear();
    rig.game->render();
    rig.game->pause();
    rig.game->resume();  // a screen's resume lays it out for the window again
    rig.game->resize(64, 48);
    EXPECT_EQ(calls, (Calls{"a.render", "a.pause", "a.resume", "a.resize 64x48"}));
}

TEST(AppScreen, ResetResizesToTheWindowThenLocalizes) {
    Calls calls;  // outlives the rig, whose end hides the current screen
    GameRig rig;
    RecordingScreen a("a", *rig.game, calls);
    // The qualified name skips virtual dispatch and runs the base version. The calls it makes
    // inside are still virtual, so they land in the recorder.
    a.QEVScreen::reset();
    EXPECT_EQ(calls, (Calls{"a.resize 320x200", "a.localize"}));
    calls.clear();
    // Unlike reset, resume only lays the screen out again and does not localize.
    a.QEVScreen::resume();
    EXPECT_EQ(calls, (Calls{"a.resize 320x200"}));
}

TEST(AppScreen, DesktopGameRendersOnlyWithTheFocusAndMutesTheAudioWithout) {
    using DesktopTestGame = desktop::QEVDesktopGame<TestGame>;
    BasicRig<DesktopTestGame> rig;
    // Waits until the start scene is settled, because a transition still running would disturb the
    // render counts below.
    ASSERT_GT(rig.runUntil([&] { return rig.currentIs("SceneStart") && !rig.scenes().inTransition(); }), 0);
    EXPECT_TRUE(rig.game->getWasFocused());
    auto* start = dynamic_cast<TestScene*>(rig.current().get());
    ASSERT_NE(start, nullptr);
    // A volume other than full or silent, so the later check can tell a restored value from a
    // default.
    rig.hub().soundPlayer->setVolume(0.5f);

    rig.app.active = false;
    // The count so far is the baseline; two frames without focus must leave it unchanged.
    const int renders = start->renders;
    rig.frame();
    rig.frame();
    EXPECT_EQ(start->renders, renders);  // nothing drawn or advanced
    EXPECT_TRUE(rig.hub().pausedAudio);
    EXPECT_EQ(rig.hub().soundPlayer->getVolume(), 0.0f);

    rig.app.active = true;
    rig.frame();
    // The frame that notices the regained focus also renders, so no frame is lost in between.
    EXPECT_EQ(start->renders, renders + 1);
    EXPECT_FALSE(rig.hub().pausedAudio);
    // The volume from before the focus was lost comes back, which means it was remembered when the
    // sound was muted.
    EXPECT_FLOAT_EQ(rig.hub().soundPlayer->getVolume(), 0.5f);
    EXPECT_TRUE(rig.logged("Focus lost, pausing sound"));
    EXPECT_TRUE(rig.logged("Focus gained, resuming audio"));
}
