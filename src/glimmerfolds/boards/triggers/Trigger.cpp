/*
 * Builds triggers around programs that several triggers may share. The three standard programs map
 * to one shared trigger each, and other programs get a new Trigger; create looks the program up by
 * name and then leaves that choice to forProgram. Cloning makes a new trigger on the same program,
 * except for the shared triggers, which hand out themselves.
 */
#include "glimmerfolds/boards/triggers/Trigger.hpp"

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"

namespace glimmerfolds::boards::triggers {
namespace {

// A shared trigger: cloning hands out the same object.
class SharedTrigger final : public Trigger {
public:
    SharedTrigger(std::shared_ptr<TriggerProgram> program, const std::shared_ptr<Trigger>& (*self)())
        : Trigger(std::move(program)), self_(self) {}
    // Goes through the accessor because a shared_ptr member to its own object would form a cycle.
    std::shared_ptr<Trigger> getClone() const override { return self_(); }

private:
    const std::shared_ptr<Trigger>& (*self_)();
};

}  // namespace

// Unlike create, this has no fallback to DEFAULT: it keeps whatever the table returns, and
// debugActions allows for a null program.
Trigger::Trigger(const TriggerDefinition& definition) : program_(TriggerProgramTable::get(definition.program)) {}

std::string Trigger::debugActions() const {
    std::string out;
    if (!program_) return out;
    for (int i = 0; i < TriggerProgram::MAX_OPERATIONS; ++i) {
        TriggerOperation op = program_->getOperationAt(i);
        // Empty slots are skipped rather than ending the scan, so operations after a gap still
        // appear.
        if (op == TriggerOperation::NONE) continue;
        out.append(TriggerOperations::name(op)).push_back(' ');
    }
    return out;
}

std::shared_ptr<Trigger> Trigger::getClone() const { return std::make_shared<Trigger>(program_); }

std::shared_ptr<Trigger> Trigger::forProgram(const std::shared_ptr<TriggerProgram>& program) {
    if (!program) return DEFAULT();
    // Programs are compared by pointer, so a separate program object with the same operations gets
    // its own trigger.
    if (program == TriggerProgram::DEFAULT()) return DEFAULT();
    if (program == TriggerProgram::CAPTURE_GOAL()) return CAPTURE_GOAL();
    if (program == TriggerProgram::COVER_GOAL()) return COVER_GOAL();
    return std::make_shared<Trigger>(program);
}

std::shared_ptr<Trigger> Trigger::create(const TriggerDefinition& definition) {
    auto program = TriggerProgramTable::get(definition.program);
    if (!program) {
        gdx::Log::error("Trigger", "Unknown trigger program \"" + definition.program + "\", using DEFAULT");
        return DEFAULT();
    }
    return forProgram(program);
}

const std::shared_ptr<Trigger>& Trigger::DEFAULT() {
    static const std::shared_ptr<Trigger> t = std::make_shared<SharedTrigger>(TriggerProgram::DEFAULT(), &Trigger::DEFAULT);
    return t;
}
const std::shared_ptr<Trigger>& Trigger::CAPTURE_GOAL() {
    static const std::shared_ptr<Trigger> t =
        std::make_shared<SharedTrigger>(TriggerProgram::CAPTURE_GOAL(), &Trigger::CAPTURE_GOAL);
    return t;
}
const std::shared_ptr<Trigger>& Trigger::COVER_GOAL() {
    static const std::shared_ptr<Trigger> t =
        std::make_shared<SharedTrigger>(TriggerProgram::COVER_GOAL(), &Trigger::COVER_GOAL);
    return t;
}

}  // namespace glimmerfolds::boards::triggers
