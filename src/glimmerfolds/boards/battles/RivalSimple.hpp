#pragma once

#include <memory>

#include "glimmerfolds/boards/battles/Rival.hpp"

namespace glimmerfolds::boards::battles {

// The rival of every battle: attacks when its countdown reaches 0, then restarts it.
class RivalSimple : public Rival {
public:
    RivalSimple(int maxEnergy, int maxAttackLimiter, Attacks attacks)
        : Rival(maxEnergy, std::move(attacks)), maxAttackLimiter(maxAttackLimiter) {}

    // A rival built from a battle table row (Battle or BattleColosseum): its energy, attack
    // rhythm, weighted attacks (cumulative probabilities) and texts.
    template <typename BattleRow>
    static std::shared_ptr<RivalSimple> create(const BattleRow& battle) {
        Attacks attacks;
        for (const auto& entry : battle.getAttacks()) {
            Attack* a = Attack::valueOf(entry.attack);
            attacks.push_back(RivalAttack::create(a ? *a : Attack::NONE(), entry.count, entry.probability));
        }
        auto rival = std::make_shared<RivalSimple>(battle.getMaxRivalEnergy(), battle.getMaxAttackLimiter(), std::move(attacks));
        battle.setupMessages(*rival);
        return rival;
    }

    void attack() override;
    void getReadyToAttack() override;
    void loseTurn(int turns) override;

    // The entry a draw 0..99 selects: the first whose cumulative probability exceeds it (null
    // when the list breaks that rule).
    const RivalAttack* chooseAttack(int draw) const;
    int getAttackLimiter() const { return attackLimiter; }
    int getMaxAttackLimiter() const { return maxAttackLimiter; }

private:
    int attackLimiter = 1;
    int maxAttackLimiter;
};

}  // namespace glimmerfolds::boards::battles
