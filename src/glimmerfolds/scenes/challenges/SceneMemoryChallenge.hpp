#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "glimmerfolds/scenes/challenges/ChallengeFrame.hpp"

namespace gdx {
class Action;
class Group;
}  // namespace gdx

namespace glimmerfolds::boards::views::sfx {
class PoolParticles;
}

namespace glimmerfolds::scenes {

class MemoryCard;

// The card-pairs challenge: fourteen cards face down in two rows of seven, seven pairs of seven
// of the nine faces. The player turns two at a time; a pair flashes, leaves the table and pays 8
// coins, two different faces turn back after a second. The seventh pair wins the game; the coins
// go to the profile in the coins window. No timer, no way to lose; the close button forfeits.
//
// A third card is refused while two are face up and not yet judged, so quick clicks can never
// leave a pair face up for good.
class SceneMemoryChallenge : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr int COINS_PER_PAIR = 8;
    static constexpr int COINS_PER_PAIR_DIV2 = 4;
    static constexpr int CARDS = 14;
    static constexpr int FACES = 9;

    // The scene opened when the challenge is left; the board scene sets it before opening this one.
    static std::string nextScene;
    static void setNextScene(const std::string& name) { nextScene = name; }

    SceneMemoryChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneMemoryChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneMemoryChallenge() override;

    void dispose() override;
    // A new deal on every visit.
    void reset() override;
    void init() override;

    virtual void playerWins();

    // State, for tests and tools.
    const std::vector<std::shared_ptr<MemoryCard>>& getCards() const { return cards; }
    int getCollectedCoins() const { return collectedCoins; }
    bool allPairsFound() const;
    bool isGameOver() const { return gameOver; }
    ChallengeFrame& getFrame() { return frame; }

private:
    void buildCards();
    bool acceptTurn(MemoryCard& card);
    void cardTurned(MemoryCard& card);
    void matchFound(MemoryCard& a, MemoryCard& b);
    void matchFailed(MemoryCard& a, MemoryCard& b);
    void updateUI();
    void endMemory();
    void blockTable(float seconds, std::shared_ptr<gdx::Action> meanwhile);

    ChallengeFrame frame;
    std::shared_ptr<gdx::Group> cardGroup;
    std::vector<std::shared_ptr<MemoryCard>> cards;
    MemoryCard* currentlySelectedCard = nullptr;
    // Cards accepted for turning whose pair has not been judged yet (0, 1 or 2).
    int unjudged = 0;
    int collectedCoins = 0;
    bool gameOver = false;
    std::unique_ptr<boards::views::sfx::PoolParticles> poolPairFound;

    std::shared_ptr<ChallengeFrame::QEVLabel> lblCounterDesc, lblCounter, baseCoinBonusLabel;
    std::shared_ptr<ChallengeFrame::QEVImage> imgStats, imgCoin, imgCardBack;
    std::shared_ptr<ChallengeFrame::QEVImage> imgCards[FACES];
    std::shared_ptr<ChallengeFrame::QEVParticles> particlesBg, particlesMemoryGot;
};

}  // namespace glimmerfolds::scenes
