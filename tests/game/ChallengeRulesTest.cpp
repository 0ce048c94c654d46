// The challenges' rules that run without a window: the jackpot's payout table, the coins game's
// thrower and its coins' flight, and the reel sound's loop handling.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/core/GameClock.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"
#include "glimmerfolds/scenes/challenges/Coin.hpp"
#include "glimmerfolds/scenes/challenges/CoinFactory.hpp"
#include "glimmerfolds/scenes/challenges/JackpotPayout.hpp"
#include "glimmerfolds/scenes/challenges/LoopSound.hpp"
#include "glimmerfolds/scenes/challenges/PoolCoin.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"

namespace {

using namespace glimmerfolds::scenes;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using SV = SlotValue;
using glimmerfolds::boards::views::sfx::PoolParticles;

// Checks three sets of challenge rules by calling them directly, with time and sound replaced by
// test doubles. The payout is a pure calculation on three symbols. For the coins, a factory takes
// coins from a pool, steps them against a pointer position on each render and hands them back when
// they are caught or removed, while the test supplies the clock and a fixed random seed. The loop
// sound is judged by the calls it makes on a recording player, where the instance ids matter.
TEST(JackpotPayout, PairsAndTriplesPayTheBananaFiguresStarAndRainbowAddTheirBonusNoMatchPaysTen) {
    struct Case {
        SV a, b, c;
        int matches, gotCoins, bonus;
        std::array<bool, 3> fade;
    };
    // Any two equal symbols count as a pair, adjacent or not, and fade marks the positions that
    // matched. The bonus depends on the matched symbol: three stars win 90 + 40 = 130 and two
    // rainbows 40 + 70 = 110. In the last row a star and a rainbow appear without a match, so they
    // add no bonus and only the compensation is paid.
    const Case cases[] = {
        {SV::CHERRY, SV::CHERRY, SV::CHERRY, 3, 90, 0, {true, true, true}},
        {SV::STAR, SV::STAR, SV::STAR, 3, 90, 40, {true, true, true}},
        {SV::RAINBOW, SV::RAINBOW, SV::RAINBOW, 3, 90, 70, {true, true, true}},
        {SV::BANANA, SV::BANANA, SV::PINEAPPLE, 2, 40, 0, {true, true, false}},
        {SV::STAR, SV::WATERMELON, SV::STAR, 2, 40, 40, {true, false, true}},
        {SV::STRAWBERRY, SV::RAINBOW, SV::RAINBOW, 2, 40, 70, {false, true, true}},
        {SV::BANANA, SV::STAR, SV::RAINBOW, 0, 0, JackpotPayout::BONUS_COMPENSATION, {false, false, false}},
    };
    for (const Case& c : cases) {
        const JackpotPayout p = JackpotPayout::of(c.a, c.b, c.c);
        const std::string what = std::string(slotData(c.a).name) + " " + slotData(c.b).name + " " + slotData(c.c).name;
        EXPECT_EQ(p.matches, c.matches) << what;
        EXPECT_EQ(p.gotCoins, c.gotCoins) << what;
        EXPECT_EQ(p.gotCoinsBonus, c.bonus) << what;
        EXPECT_EQ(p.won(), c.gotCoins + c.bonus) << what;
        EXPECT_EQ(p.fade, c.fade) << what;
    }
    // The symbols' prototype images, in the actor list's order.
    EXPECT_STREQ(slotData(SV::BANANA).imageName, "imgSlot1");
    EXPECT_STREQ(slotData(SV::RAINBOW).imageName, "imgSlot7");
}

// A coin's parts without a window: prototypes, a group, the two particle pools.
class CoinRig : public ::testing::Test {
protected:
    // Order matters here: the locator is emptied first, and the skin with its font and default
    // style must be provided before the label is made, because the label looks it up by the name
    // "uiskin". The particle pools come before the coin pool that uses them.
    void SetUp() override {
        KORVEL2::patterns::Locator::reset();
        KORVEL2::types::WidgetType::init();
        auto font = std::shared_ptr<gdx::BitmapFont>(gdx::BitmapFont::createDefault());
        auto skin = std::make_shared<gdx::Skin>();
        skin->add<gdx::BitmapFont>("default-font", font);
        skin->add<gdx::Label::LabelStyle>("default", std::make_shared<gdx::Label::LabelStyle>(font, gdx::Color::WHITE));
        KORVEL2::patterns::Locator::provide("uiskin", skin);
        // The coin's size is known to the tests: half of 56 is the 28 used to place the pointer
        // over a coin's middle.
        baseCoin.setSize(56, 56);
        label = std::make_shared<QEVLabel>("uiskin", "default");
        trails = std::make_unique<PoolParticles>(std::make_shared<QEVParticles>(), root);
        bursts = std::make_unique<PoolParticles>(std::make_shared<QEVParticles>(), root);
        pool = std::make_unique<PoolCoin>(Coin::Parts{baseCoin, *label, coinsGroup, *trails, *bursts}, catcher);
        // Throws draw on the shared random generator, so a fixed seed makes each test start from
        // the same state.
        gdx::MathUtils::setSeed(31);
    }
    void TearDown() override { KORVEL2::patterns::Locator::reset(); }

    // The factory never touches the pool directly; it takes and returns coins through these two
    // functions. An empty clock is allowed and makes it use the game clock.
    CoinFactory factory(CoinFactory::Clock clock) {
        return CoinFactory(
            CoinFactory::MIN_COINS, CoinFactory::MAX_COINS, CoinFactory::INTER_COINS_DELAY,
            [this] { return pool->obtain(); }, [this](const std::shared_ptr<Coin>& c) { pool->free(c); },
            std::move(clock));
    }

    // Flies a coin thrown from the bottom at vy for up to 6 s at 60 frames a second; the highest
    // point and the time it left the screen.
    static void fly(Coin& coin, float vy, float& peak, float& gone) {
        coin.startMovement(500, -10, vy);
        peak = -10;
        // Stays at -1 if the coin has not left within the 360 frames, which then fails the
        // caller's time check.
        gone = -1;
        for (int frame = 1; frame <= 360; ++frame) {
            coin.update(1.0f / 60, far);
            peak = std::max(peak, coin.getY());
            if (coin.isOutOfBounds()) {
                gone = frame / 60.0f;
                return;
            }
        }
    }

    // A pointer position far outside the screen, for tests in which no coin may be caught.
    static constexpr gdx::Vector2 far{-500, -500};
    std::shared_ptr<gdx::Group> root = std::make_shared<gdx::Group>();
    gdx::Group coinsGroup;
    QEVImage baseCoin;
    std::shared_ptr<QEVLabel> label;
    std::unique_ptr<PoolParticles> trails, bursts;
    std::vector<Coin*> caught;
    tarvox::extra::SimpleCallbackPtr catcher = tarvox::extra::SimpleCallback::of([this](const std::any& data) {
        // The cast needs exactly a Coin*; any other type inside the std::any throws
        // std::bad_any_cast.
        Coin* coin = std::any_cast<Coin*>(data);
        caught.push_back(coin);
        coin->hide();
    });
    // Declared last, so it is destroyed first, while the group, the particle pools and the catcher
    // it was built with still exist.
    std::unique_ptr<PoolCoin> pool;
};

// Two rules add coins: below two in flight a coin comes on each frame without waiting, and from
// two on only when more than 700 ms have passed since the last throw, up to five. Steps of 0 s
// keep coins from falling out, so only the clock and the counts decide.
TEST_F(CoinRig, TheThrowerKeepsTwoInFlightAddsOneWhenMoreThan700msPassedAndNeverFlightsMoreThanFive) {
    std::int64_t now = 5000;
    CoinFactory f = factory([&now] { return now; });
    f.render(0, far);
    EXPECT_TRUE(f.getCoins().empty()) << "nothing before start";

    f.start();
    EXPECT_EQ(f.getStartTime(), 5000);
    f.render(0, far);  // a step of 0 s keeps the coins where they are
    EXPECT_EQ(f.getCoins().size(), 1u) << "one coin per frame while fewer than two fly";
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 2u);
    now += 16;
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 2u);
    // Measured from the last throw, not from the start, because that is the moment the delay
    // counts from.
    now = f.getLastEmissionTime() + 700;
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 2u) << "700 ms is not more than 700 ms";
    now += 1;
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 3u);
    // Six waits of 701 ms would bring three coins to nine; the limit stops the count at five after
    // two of them.
    for (int i = 0; i < 6; ++i) {
        now += 701;
        f.render(0, far);
    }
    EXPECT_EQ(f.getCoins().size(), 5u) << "never more than five in flight";

    f.stop();
    // Each removal shortens the list, so the front is a different coin each time: five in flight
    // minus four leaves one and puts four in the pool.
    f.removeCoin(f.getCoins().front());
    f.removeCoin(f.getCoins().front());
    f.removeCoin(f.getCoins().front());
    f.removeCoin(f.getCoins().front());
    // One coin is fewer than two and 5000 ms is far more than 700 ms, so both rules would ask for
    // a coin; stop() has to override both.
    now += 5000;
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 1u) << "a stopped thrower throws nothing";
    EXPECT_EQ(pool->getFree(), 4) << "removed coins go back to the pool";
}

// From the start at -10 the two throws rise by 555 and 988. The time tolerance of 0.1 s equals six
// frames.
TEST_F(CoinRig, CoinsThrownUpwardsPeakAndFallOutAtTheFrameRatesPace) {
    struct Case {
        float vy, peak, gone;
    };
    for (const Case c : {Case{15, 545, 2.3f}, Case{20, 978, 2.6f}}) {
        auto coin = pool->obtain();
        float peak = 0, gone = 0;
        fly(*coin, c.vy, peak, gone);
        EXPECT_NEAR(peak, c.peak, 10) << "thrown at " << c.vy;
        EXPECT_NEAR(gone, c.gone, 0.1) << "thrown at " << c.vy;
        EXPECT_EQ(coin->getX(), 500) << "no coin ever moves sideways";
        EXPECT_TRUE(coin->getTrailDown()->isVisible()) << "the falling trail took over";
        EXPECT_FALSE(coin->getTrailUp()->isVisible());
        // Freeing the coin before the next round is what lets the second obtain() return the same
        // object.
        pool->free(coin);
    }
    EXPECT_EQ(pool->made(), 1) << "the second throw reused the first coin";
}

TEST_F(CoinRig, APointerRestingWhereACoinPassesCatchesItOnceAndTheCoinGoesBackToThePool) {
    std::int64_t now = 0;
    CoinFactory f = factory([&now] { return now; });
    f.start();
    f.render(0, far);
    ASSERT_EQ(f.getCoins().size(), 1u);
    Coin* first = f.getCoins().front().get();
    // The point is the coin's middle in x and lies at height 300 on its way up, so the coin must
    // come to the pointer.
    const gdx::Vector2 resting(first->getX() + 28, 300);
    f.stop();  // only this coin flies
    // The loop stops at the catch, or after one second if there is none. A stopped thrower still
    // moves the coins already in flight.
    for (int frame = 0; frame < 60 && caught.empty(); ++frame) f.render(1.0f / 60, resting);
    ASSERT_EQ(caught.size(), 1u) << "no press needed, the pointer only rests there";
    EXPECT_EQ(caught[0], first);
    EXPECT_LE(first->getMoveRect().y, 300);
    EXPECT_GE(first->getMoveRect().y + first->getMoveRect().height, 300);
    // The pointer still rests at the same place, so this frame also shows that the coin is not
    // caught a second time.
    f.render(1.0f / 60, resting);
    EXPECT_TRUE(f.getCoins().empty()) << "a caught coin leaves the flight in the next frame";
    EXPECT_EQ(pool->getFree(), 1);
    EXPECT_EQ(caught.size(), 1u);
}

TEST_F(CoinRig, WithoutAClockOfItsOwnTheThrowerRunsOnTheGameClock) {
    // In manual mode the clock moves only through advance(). The setting is global, so it is
    // switched back at the end for the tests that follow.
    gdx::GameClock::setManual(true);
    CoinFactory f = factory({});
    f.start();
    f.render(0, far);
    f.render(0, far);
    ASSERT_EQ(f.getCoins().size(), 2u);
    gdx::GameClock::advance(0.7);
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 2u) << "the manual game clock stood still apart from its 700 ms";
    // This brings the total to 702 ms, just past the limit.
    gdx::GameClock::advance(0.002);
    f.render(0, far);
    EXPECT_EQ(f.getCoins().size(), 3u);
    gdx::GameClock::setManual(false);
}

// Both runs set the seed and start their own clock at 0, so the positions must match exactly, with
// no tolerance. The second run reuses coins from the same pool, which must not influence the
// throws.
TEST_F(CoinRig, AFixedSeedThrowsTheSameCoinsEveryTime) {
    auto throws = [this] {
        gdx::MathUtils::setSeed(99);
        std::vector<float> xs;
        std::int64_t now = 0;
        CoinFactory f = factory([&now] { return now; });
        f.start();
        for (int frame = 0; frame < 600; ++frame) {
            // Frames of 17 ms first pass 700 ms after 42 steps, at 714 ms, so 600 frames leave
            // room for more than ten throws.
            now += 17;
            f.render(1.0f / 60, far);
            // A throw in this frame carries the current time, and the new coin is the last in the
            // list. Its x can be read at once because coins do not move sideways.
            if (f.getLastEmissionTime() == now) xs.push_back(f.getCoins().back()->getX());
        }
        return xs;
    };
    const std::vector<float> first = throws();
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(throws(), first);
}

// Records what the loop asks of the sound player.
class LoopPlayer : public tarvox::app::audio::ISoundPlayer {
public:
    float getVolume() const override { return 1; }
    void pauseAll() override {}
    void play(const std::string&) override {}
    void play(const std::string&, float) override {}
    std::int64_t playLoop(const std::string& id) override {
        log.push_back("loop:" + id);
        // Ids count up from 7, so each started loop is distinguishable; a negative nextId imitates
        // a player that could not start anything.
        return nextId < 0 ? -1 : nextId++;
    }
    void resumeAll() override {}
    void setEnabled(bool) override {}
    void setManager(std::shared_ptr<tarvox::resources::managers::SoundManager>) override {}
    void setVolume(float) override {}
    void soundTest() override {}
    void stopAll() override {}
    void stopSound(const std::string& id, std::int64_t instance) override {
        log.push_back("stop:" + id + "#" + std::to_string(instance));
    }
    std::vector<std::string> log;
    std::int64_t nextId = 7;
};

TEST(LoopSound, StopsOnlyTheInstanceItStartedAndNeverHandsOnAStaleId) {
    LoopPlayer player;
    LoopSound reels(&player, "jackpotRoll");
    reels.stop();
    EXPECT_TRUE(player.log.empty()) << "nothing started, nothing to stop";
    reels.start();
    EXPECT_TRUE(reels.isRunning());
    reels.start();  // a second start replaces the first instance
    reels.stop();
    reels.stop();  // the id is forgotten: a later instance of any sound is safe
    EXPECT_FALSE(reels.isRunning());
    // The first start gets id 7. The second start stops 7 before it asks for a new loop, which
    // gets 8, and the first stop() ends 8. The extra stop() leaves no entry.
    EXPECT_EQ(player.log, (std::vector<std::string>{"loop:jackpotRoll", "stop:jackpotRoll#7", "loop:jackpotRoll",
                                                    "stop:jackpotRoll#8"}));

    player.log.clear();
    player.nextId = -1;  // no audio device: nothing started
    reels.start();
    reels.stop();
    EXPECT_EQ(player.log, std::vector<std::string>{"loop:jackpotRoll"}) << "-1 is never handed to stopSound";
}

}  // namespace
