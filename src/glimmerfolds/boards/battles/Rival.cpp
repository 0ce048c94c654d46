/*
 * Applies hits, recovered energy and lost turns to a rival's state and picks its spoken texts. The
 * number of turns to skip is only set here; counting it down is left to the subclass that carries
 * out the turns.
 */
#include "glimmerfolds/boards/battles/Rival.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "gdx/core/MathUtils.hpp"

namespace glimmerfolds::boards::battles {

void Rival::loseTurn(int turns) {
    skipTurns = std::max(0, turns);
    gdx::Log::info("RivalSimple", "Skip " + std::to_string(skipTurns) + " turns");
}

void Rival::receiveHit(int capturedCells) {
    // Every cell beyond the third counts twice: with weight 10, three cells cost 30 and five cost
    // 10 x (5 + 2) = 70.
    const int damage = attackWeight * (capturedCells + std::max(0, capturedCells - 3));
    energy -= damage;
    // Runs after the subtraction, so on a fatal hit isDefeated already answers true inside the
    // callback.
    callbackHitReceived->run(damage);
    if (energy < 0) energy = 0;
}

void Rival::restoreEnergy(int amount) { energy = std::clamp(energy + amount, 0, maxEnergy); }

void Rival::setupMessages(std::vector<std::string> attack, std::vector<std::string> welcome, std::vector<std::string> hit,
                          std::vector<std::string> defeated, std::vector<std::string> stalled,
                          std::vector<std::string> energyRecovered) {
    attackMessages = std::move(attack);
    welcomeMessages = std::move(welcome);
    hitMessages = std::move(hit);
    defeatedMessages = std::move(defeated);
    stalledMessages = std::move(stalled);
    energyRecoveredMessages = std::move(energyRecovered);
}

std::string Rival::pick(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    // Both bounds are inclusive, hence the minus one; the check above prevents a range of 0 to -1.
    return list[static_cast<std::size_t>(gdx::MathUtils::random(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace glimmerfolds::boards::battles
