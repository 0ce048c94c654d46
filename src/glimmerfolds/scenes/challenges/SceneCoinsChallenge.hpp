#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/Vector2.hpp"
#include "glimmerfolds/scenes/challenges/ChallengeFrame.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class Group;
}

namespace glimmerfolds::boards::views::sfx {
class PoolParticles;
}

namespace glimmerfolds::scenes {

class CoinFactory;
class PoolCoin;

// The coin-catching challenge: for 30 seconds coins are thrown up from below the screen; every
// coin the pointer touches is caught (no click needed) and counts 1. Once a game, between 15 and
// 25 s after the start, a bonus flyer crosses on a curve and counts 10 when touched. When the
// time is up the caught coins go to the profile through the coins window.
//
// The pointer is read in stage coordinates through the stage's viewport (letterbox bars
// included); the throwing rules and the clock run on the game's own clock, so fixed steps give
// the same game every time.
class SceneCoinsChallenge : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr int MAX_TIME = 30;
    static constexpr float GAME_DESC_DELAY = 9;
    static constexpr int OVNI_COINS = 10;

    static std::string nextScene;
    static void setNextScene(const std::string& name) { nextScene = name; }

    SceneCoinsChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneCoinsChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneCoinsChallenge() override;

    void dispose() override;
    void render(float delta) override;
    // A new 30 s game on every visit.
    void reset() override;
    void init() override;

    // The pointer in stage coordinates, through the default stage's viewport.
    gdx::Vector2 pointerInStage() const;
    // Whether the pointer is over the flyer (and it is visible).
    bool verifyOvniTouch() const;

    // State, for tests and tools.
    int getCollectedCoins() const { return collectedCoins; }
    int getCurTime() const { return curTime; }
    float getOvniDelay() const { return ovniDelay; }
    bool isTimeUp() const { return timeUp; }
    CoinFactory* getCoinFactory() const { return coinFactory.get(); }
    const tarvox::extra::SimpleCallbackPtr& getCoinClickCallback() const { return activeCoinCallback; }
    ChallengeFrame& getFrame() { return frame; }

private:
    void buildCoins();
    void startOvni();
    void gotOvni();
    void updateUI();
    void secondTick();
    void endCoins();
    void caught(class Coin& coin);

    ChallengeFrame frame;
    std::shared_ptr<gdx::Group> coinsGroup;
    std::unique_ptr<boards::views::sfx::PoolParticles> poolCoinsClicked, poolCoinsTrail;
    std::unique_ptr<PoolCoin> poolCoins;
    std::unique_ptr<CoinFactory> coinFactory;
    tarvox::extra::SimpleCallbackPtr basicCoinCallback, activeCoinCallback;
    int collectedCoins = 0;
    int curTime = MAX_TIME;
    float ovniDelay = 0;
    bool timeUp = false;
    bool ready = false;

    using QEVImage = ChallengeFrame::QEVImage;
    using QEVLabel = ChallengeFrame::QEVLabel;
    using QEVParticles = ChallengeFrame::QEVParticles;
    std::shared_ptr<QEVImage> baseCoin, imgOvni, imgStats;
    std::shared_ptr<QEVLabel> baseCoinBonusLabel, lblCounter, lblCounterDesc, lblTime;
    std::shared_ptr<QEVParticles> particlesCoinClicked, particlesCoinTrail, particlesCoinOvni, particlesBg;
};

}  // namespace glimmerfolds::scenes
