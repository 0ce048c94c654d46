/*
 * Builds the shared trigger programs and implements how a program is filled and read. Operations
 * and data values have separate write counters and separate read pointers, so an operation must
 * take its values in the order they were appended. A shared program is built on the first call of
 * its accessor and the same object is returned from then on, which makes its read pointers common
 * to everyone who holds it.
 */
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"

namespace glimmerfolds::boards::triggers {
namespace {

using Op = TriggerOperation;

// The tag has to equal the program's key in the table, because trigger definitions store the tag
// and the program is later looked up by it.
std::shared_ptr<TriggerProgram> build(const char* tagName, std::initializer_list<Op> ops,
                                      std::initializer_list<std::int32_t> values = {}) {
    auto p = std::make_shared<TriggerProgram>();
    for (Op o : ops) p->op(o);
    for (std::int32_t v : values) p->data(v);
    p->tag(tagName);
    return p;
}

}  // namespace

TriggerProgram& TriggerProgram::data(std::int32_t value) {
    // A full program stays unchanged, and returning *this keeps a call chain going.
    if (parameterCounter >= MAX_PARAMETERS) {
        gdx::Log::info("TriggerProgram", "Parameter overflow when adding " + std::to_string(value));
        return *this;
    }
    parameters[static_cast<std::size_t>(parameterCounter++)] = value;
    return *this;
}

bool TriggerProgram::equals(const TriggerProgram& other) const {
    // Compares the slots but neither tag nor counters: a program whose only data value is 0
    // matches one without data, since unused slots hold 0 too.
    return parameters == other.parameters && operations == other.operations;
}

std::int32_t TriggerProgram::getData() {
    // The limit is the number of values appended, not the array size. On underflow the pointer
    // stays put, so further reads keep giving 0.
    if (curParameter >= 0 && curParameter < parameterCounter) return parameters[static_cast<std::size_t>(curParameter++)];
    gdx::Log::info("TriggerProgram", "Parameter underflow");
    return 0;
}

TriggerOperation TriggerProgram::getOp() {
    // A NONE stored between operations looks the same as the end, so a loop that stops on NONE
    // does not reach what follows it.
    if (curOp >= 0 && curOp < opCounter) return operations[static_cast<std::size_t>(curOp++)];
    return TriggerOperation::NONE;
}

const std::array<std::int32_t, TriggerProgram::MAX_PARAMETERS>& TriggerProgram::getPackedData() const {
    static std::array<std::int32_t, MAX_PARAMETERS> parametersCopy{};
    parametersCopy = parameters;
    return parametersCopy;
}

TriggerProgram& TriggerProgram::op(std::optional<TriggerOperation> operation) {
    if (opCounter >= MAX_OPERATIONS) {
        gdx::Log::info("TriggerProgram", std::string("Operation overflow when adding ") +
                                             std::string(operation ? TriggerOperations::name(*operation) : "null"));
        return *this;
    }
    // An empty optional still uses up a slot, as NONE.
    operations[static_cast<std::size_t>(opCounter++)] = operation.value_or(TriggerOperation::NONE);
    return *this;
}

std::shared_ptr<TriggerProgram> TriggerProgram::getProgram(const std::string& tag) { return TriggerProgramTable::get(tag); }

const std::shared_ptr<TriggerProgram>& TriggerProgram::DEFAULT() {
    // There is no SELF_REMOVE here, so running this program leaves the cell's trigger in place.
    static const auto p = build("DEFAULT", {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::CAPTURE_GOAL() {
    static const auto p =
        build("CAPTURE_GOAL", {Op::CAPTURE_CONQUERED, Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::COVER_GOAL() {
    static const auto p =
        build("COVER_GOAL", {Op::COVER_CONQUERED, Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::CHEST() {
    static const auto p = build(
        "CHEST", {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::RESTORE_HEALTH, Op::AWARD_GOLD, Op::SELF_REMOVE});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::BLOCK() {
    // Without RELEASE_HEXAGON, a run takes the trigger off but does not release the cell.
    static const auto p = build("BLOCK", {Op::SELF_REMOVE});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::POTION() {
    static const auto p = build("POTION", {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::POTION_RIVAL() {
    static const auto p = build(
        "POTION_RIVAL", {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE, Op::RESTORE_RIVAL_HEALTH}, {100});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::BOMB() {
    static const auto p = build("BOMB", {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE, Op::EXPLODE_BOMB});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::COLUMN_UP() {
    // The order matters: the first pause lets other active programs go first, PAUSE_ON_VIEW waits
    // for the cell's view, and the chain check comes last because it needs the cells COLUMN_MOVE
    // stored. Data -1 selects the cell's own column and 1 is the direction.
    static const auto p = build("COLUMN_UP",
                                {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE, Op::PAUSE_UNTIL_VM_FINISHED,
                                 Op::COLUMN_MOVE, Op::PAUSE_ON_VIEW, Op::CHECK_IF_NEW_CHAINS_ON_BOARD},
                                {-1, 1});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::COLUMN_DOWN() {
    // Same steps as COLUMN_UP; the direction -1 makes the machine show the down arrow.
    static const auto p = build("COLUMN_DOWN",
                                {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SELF_REMOVE, Op::PAUSE_UNTIL_VM_FINISHED,
                                 Op::COLUMN_MOVE, Op::PAUSE_ON_VIEW, Op::CHECK_IF_NEW_CHAINS_ON_BOARD},
                                {-1, -1});
    return p;
}
const std::shared_ptr<TriggerProgram>& TriggerProgram::SWITCH_VISIBLE() {
    static const auto p = build(
        "SWITCH_VISIBLE", {Op::UPDATE_TARGET, Op::RELEASE_HEXAGON, Op::SWITCH_VISIBLE, Op::CHECK_IF_NEW_CHAINS_ON_BOARD},
        {-1, 1});
    return p;
}

}  // namespace glimmerfolds::boards::triggers
