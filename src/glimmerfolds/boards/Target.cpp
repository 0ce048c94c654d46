/*
 * Passes each board event on to all the goals and then notifies the views once, so a view that
 * reads the goals when told sees them all updated. The queries combine the goals' own answers: a
 * sum, the first match, or a condition that all must meet.
 */
#include "glimmerfolds/boards/Target.hpp"

#include "gdx/core/Log.hpp"

namespace glimmerfolds::boards {

void Target::copy(const Target& other) {
    // Goals are paired by index. The sizes are compared before anything changes, so a refused copy
    // leaves this target as it was and sends no notification.
    if (other.goals.size() != goals.size()) {
        gdx::Log::info("BoardTarget", "copy/1 failed: goals size mismatch.");
        return;
    }
    for (std::size_t i = 0; i < goals.size(); ++i) goals[i]->copy(*other.goals[i]);
    notifyView(Operation::COPY);
}

int Target::getCollectedScales() const {
    int sum = 0;
    for (const auto& g : goals) sum += g->getCollectedScales();
    return sum;
}

Goal* Target::getCompatibleTarget(const Hexagon& cell) const {
    for (const auto& g : goals)
        if (g->isCompatibleTarget(cell)) return g.get();
    return nullptr;
}

void Target::hexagonConquered(const Hexagon& cell) {
    for (const auto& g : goals) g->hexagonConquered(cell);
    notifyView(Operation::HEXAGON_CONQUERED);
}

void Target::play(const FindChainResults& results) {
    for (const auto& g : goals) g->play(results);
    notifyView(Operation::PLAY);
}

void Target::play(const Hexagon& cell) {
    for (const auto& g : goals) g->play(cell);
    notifyView(Operation::PLAY);
}

// Stops at the first goal not yet reached; a target without goals counts as reached.
bool Target::reached() const {
    for (const auto& g : goals)
        if (!g->reached()) return false;
    return true;
}

std::shared_ptr<Target> Target::createCopy(const Target& target) {
    auto copy = std::make_shared<Target>();
    for (const auto& g : target.goals) copy->goals.push_back(g->clone());
    return copy;
}

}  // namespace glimmerfolds::boards
