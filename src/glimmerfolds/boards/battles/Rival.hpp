#pragma once

#include <memory>
#include <string>
#include <vector>

#include "glimmerfolds/boards/battles/RivalAttack.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards {
class Board;
}

namespace glimmerfolds::boards::battles {

// A battle's opponent: energy, the damage captures deal, attack rhythm and its texts. The board
// it attacks is held weakly (the battle board owns its rival).
class Rival {
public:
    // Run with nothing: a new attack starts, the rival has recovered its turn.
    using CallbackPtr = tarvox::extra::VoidCallbackPtr;
    using Attacks = std::vector<std::shared_ptr<RivalAttack>>;

    // Run with an empty argument when an attack starts.
    CallbackPtr callbackStartAttack = tarvox::extra::VoidCallback::NONE();
    // Run with the damage of every hit.
    tarvox::extra::TypedCallback<int>::Ptr callbackHitReceived = tarvox::extra::TypedCallback<int>::NONE();

    Rival(int maxEnergy, Attacks attacks) : maxEnergy(maxEnergy), energy(maxEnergy), attacks(std::move(attacks)) {}
    virtual ~Rival() = default;

    virtual void attack() = 0;
    virtual int getEnergy() const { return energy; }
    virtual void getReadyToAttack() = 0;
    virtual bool isDefeated() const { return energy <= 0; }
    virtual void loseTurn(int turns);
    // damage = weight x (cells + max(0, cells - 3)); energy never below 0.
    virtual void receiveHit(int capturedCells);
    // Energy held between 0 and its maximum.
    virtual void restoreEnergy(int amount);
    virtual void setBoard(const std::shared_ptr<Board>& board) { this->board = board; }
    virtual void setTurnRecoveredCallback(CallbackPtr cb) {
        turnRecoveredCallback = cb ? std::move(cb) : tarvox::extra::VoidCallback::NONE();
    }
    virtual void setupMessages(std::vector<std::string> attack, std::vector<std::string> welcome,
                               std::vector<std::string> hit, std::vector<std::string> defeated,
                               std::vector<std::string> stalled, std::vector<std::string> energyRecovered);

    // One text of each list, uniformly at random ("" for an empty list).
    std::string getAttackMessage() const { return pick(attackMessages); }
    std::string getWelcomeMessage() const { return pick(welcomeMessages); }
    std::string getHitMessage() const { return pick(hitMessages); }
    std::string getDefeatedMessage() const { return pick(defeatedMessages); }
    std::string getStalledMessage() const { return pick(stalledMessages); }
    std::string getEnergyRecoveredMessage() const { return pick(energyRecoveredMessages); }

    int getMaxEnergy() const { return maxEnergy; }
    int getSkipTurns() const { return skipTurns; }
    const Attacks& getAttacks() const { return attacks; }
    std::shared_ptr<Board> getBoard() const { return board.lock(); }

protected:
    static std::string pick(const std::vector<std::string>& list);

    int maxEnergy;
    CallbackPtr turnRecoveredCallback = tarvox::extra::VoidCallback::NONE();
    int energy;
    int attackWeight = 10;
    std::weak_ptr<Board> board;
    Attacks attacks;
    int skipTurns = 0;
    std::vector<std::string> attackMessages, welcomeMessages, hitMessages, defeatedMessages, stalledMessages,
        energyRecoveredMessages;
};

}  // namespace glimmerfolds::boards::battles
