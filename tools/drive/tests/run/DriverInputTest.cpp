// The driver library on the real game: input reaches actors the way the mouse and the keyboard
// do, presses that would land elsewhere are refused, and game time steps exactly.
#include <gtest/gtest.h>

#include "GameDriver.hpp"
#include "Monkey.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/MathUtils.hpp"
#include "run/Fixture.hpp"

namespace {

using drive::GameDriver;
using drivetest::FixtureScene;

class DriverInput : public ::testing::Test {
protected:
    // The fixture scene first, on a small hidden window, from seed 7.
    drive::DriveOptions options() const {
        drive::DriveOptions o;
        o.resources = root.path();
        o.scene = "SceneDriveFixture";
        o.hidden = true;
        o.width = 480;
        o.height = 300;
        o.seed = 7;
        return o;
    }
    void SetUp() override {
        game = std::make_unique<GameDriver>(options());
        ASSERT_TRUE(game->start()) << game->error();
        ASSERT_TRUE(game->until([&] { return game->sceneName() == "SceneDriveFixture" && !game->inTransition(); }, 10))
            << "last scene " << game->sceneName();
        scene = dynamic_cast<FixtureScene*>(game->scene());
        ASSERT_NE(scene, nullptr);
    }
    std::string state() const { return scene->state->getText(); }

    drivetest::FixtureRoot root;
    std::unique_ptr<GameDriver> game;
    FixtureScene* scene = nullptr;
};

TEST_F(DriverInput, ClicksReachTheActorAndPressesThatWouldLandElsewhereAreRefused) {
    EXPECT_TRUE(game->click("btnOk").ok);
    EXPECT_EQ(state(), "ok clicked");

    struct Refusal {
        const char* actor;
        const char* says;
    };
    for (const Refusal& r : {Refusal{"btnCovered", "would land on grpCover"}, Refusal{"btnHidden", "not shown"},
                             Refusal{"btnNowhere", "no actor btnNowhere"}}) {
        scene->state->setText("idle");
        const GameDriver::Outcome o = game->click(r.actor);
        EXPECT_FALSE(o.ok) << r.actor;
        EXPECT_NE(o.message.find(r.says), std::string::npos) << o.message;
        EXPECT_EQ(state(), "idle") << r.actor << " was pressed all the same";
    }
    // A press at a logical point goes where the mouse would: onto the cover, not the button.
    game->clickAt(900, 200);
    EXPECT_EQ(state(), "idle");
    game->clickAt(300, 200);
    EXPECT_EQ(state(), "ok clicked");
    EXPECT_TRUE(game->lastFrameIsFlat() == false);
}

TEST_F(DriverInput, HoverKeysAndTextArriveAsTheWindowWouldSendThem) {
    EXPECT_TRUE(game->hover("btnQuit").ok);
    EXPECT_EQ(state(), "over quit");
    EXPECT_TRUE(game->key("Escape").ok);
    EXPECT_EQ(state(), "key " + std::to_string(gdx::Keys::ESCAPE));
    EXPECT_TRUE(game->key("ENTER").ok);
    EXPECT_EQ(state(), "key " + std::to_string(gdx::Keys::ENTER));
    EXPECT_FALSE(game->key("NoSuchKey").ok);
    game->type("Hi there");
    EXPECT_EQ(scene->typed, "Hi there");
    // The quit button ends the game; the press still counts and the driver reports the end.
    EXPECT_TRUE(game->click("btnQuit").ok);
    EXPECT_FALSE(game->running());
    EXPECT_FALSE(game->step());
    EXPECT_FALSE(game->click("btnOk").ok);
}

TEST_F(DriverInput, GameTimeStepsExactlyAndRandomDrawsFollowTheSeed) {
    const std::int64_t frames = game->frames();
    const std::int64_t clock = gdx::GameClock::nanos();
    ASSERT_TRUE(game->wait(1.5));
    EXPECT_EQ(game->frames() - frames, 90);
    EXPECT_EQ(gdx::GameClock::nanos() - clock, 90 * 16666667LL);
    EXPECT_NEAR(game->gameTime(), static_cast<double>(game->frames()) / 60.0, 1e-9);
    // The same seed, the same steps: the same draws of the shared generator.
    const int first = gdx::MathUtils::random(1 << 30);
    game.reset();
    GameDriver again(options());
    ASSERT_TRUE(again.start());
    again.until([&] { return again.sceneName() == "SceneDriveFixture" && !again.inTransition(); }, 10);
    again.wait(1.5);
    EXPECT_EQ(gdx::MathUtils::random(1 << 30), first);
}

TEST_F(DriverInput, TheMonkeyPressesWhatAPlayerCouldButNeverTheWebButtonsAndRepeatsFromItsSeed) {
    game->findActor("btnQuit")->setVisible(false);
    drive::Monkey monkey(*game, 5);
    ASSERT_TRUE(monkey.run(30));
    EXPECT_GT(monkey.actions(), 20);
    EXPECT_GT(scene->okPresses, 0);
    EXPECT_EQ(scene->webPresses, 0);
    const int okPresses = scene->okPresses;
    const std::string typed = scene->typed;

    game.reset();
    GameDriver again(options());
    ASSERT_TRUE(again.start());
    again.until([&] { return again.sceneName() == "SceneDriveFixture" && !again.inTransition(); }, 10);
    auto* second = dynamic_cast<FixtureScene*>(again.scene());
    ASSERT_NE(second, nullptr);
    again.findActor("btnQuit")->setVisible(false);
    drive::Monkey same(again, 5);
    ASSERT_TRUE(same.run(30));
    EXPECT_EQ(second->okPresses, okPresses);
    EXPECT_EQ(second->typed, typed);
}

}  // namespace
