/*
 * Implements cell copying and the trigger rules behind the goal and block checks. These checks
 * compare program pointers, not contents, so setTrigger replaces default and goal triggers that
 * are merely equal with the shared ones. Code that stores a trigger in another way has to keep to
 * this.
 */
#include "glimmerfolds/boards/Hexagon.hpp"

namespace glimmerfolds::boards {

using triggers::Trigger;
using triggers::TriggerProgram;

Hexagon::Hexagon() : trigger(Trigger::DEFAULT()) {}

Hexagon::Hexagon(int i, int r, int c) : index(i), row(r), col(c), visible(true), trigger(Trigger::DEFAULT()) {}

// One mutable object shared by all callers, so a change made through it shows up everywhere.
Hexagon& Hexagon::NONE() {
    static Hexagon none;
    return none;
}

std::unique_ptr<Hexagon> Hexagon::createCopy(const Hexagon& cell) {
    auto copy = std::make_unique<Hexagon>(cell.index, cell.row, cell.col);
    copy->copy(cell);
    return copy;
}

void Hexagon::copy(const Hexagon& other) {
    kind = other.kind;
    adjacent = other.adjacent;
    restriction = other.restriction;
    // The clone keeps later trigger changes on one cell from reaching the other; a missing trigger
    // becomes the default one.
    trigger = other.trigger ? other.trigger->getClone() : Trigger::DEFAULT();
}

bool Hexagon::isCaptureGoal() const { return trigger && trigger->getProgram() == TriggerProgram::CAPTURE_GOAL(); }
bool Hexagon::isCoverGoal() const { return trigger && trigger->getProgram() == TriggerProgram::COVER_GOAL(); }
bool Hexagon::isOccupiedByTrigger() const { return trigger && trigger->getProgram() == TriggerProgram::BLOCK(); }

void Hexagon::removeTrigger() { trigger = Trigger::DEFAULT(); }
void Hexagon::setAsCaptureGoal() { trigger = Trigger::CAPTURE_GOAL(); }
void Hexagon::setAsCoverGoal() { trigger = Trigger::COVER_GOAL(); }

void Hexagon::setTrigger(std::shared_ptr<Trigger> t) {
    // Null stands for the default trigger, so the field is never left null here.
    trigger = t ? std::move(t) : Trigger::DEFAULT();
    const auto& program = trigger->getProgram();
    if (!program) return;
    if (program->equals(*TriggerProgram::DEFAULT())) trigger = Trigger::DEFAULT();
    // Fetched again because the line above may have replaced the trigger, and the earlier
    // reference may have belonged to the old one.
    const auto& stored = trigger->getProgram();
    if (stored->equals(*TriggerProgram::COVER_GOAL()))
        setAsCoverGoal();
    else if (stored->equals(*TriggerProgram::CAPTURE_GOAL()))
        setAsCaptureGoal();
}

}  // namespace glimmerfolds::boards
