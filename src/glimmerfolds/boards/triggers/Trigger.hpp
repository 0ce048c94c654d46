#pragma once

#include <memory>
#include <string>

#include "glimmerfolds/boards/triggers/TriggerDefinition.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"

namespace glimmerfolds::boards::triggers {

// The program reference a cell carries. The default, capture-goal and cover-goal triggers are
// single shared objects whose clone is themselves.
class Trigger {
public:
    explicit Trigger(std::shared_ptr<TriggerProgram> program) : program_(std::move(program)) {}
    // Looks the program up by name (a name no shared program carries leaves no program).
    explicit Trigger(const TriggerDefinition& definition);
    virtual ~Trigger() = default;

    // Operation names, skipping NONE slots, each followed by a blank.
    virtual std::string debugActions() const;
    virtual std::shared_ptr<Trigger> getClone() const;
    virtual const std::shared_ptr<TriggerProgram>& getProgram() const { return program_; }

    // The shared trigger for the three shared goal/default programs, otherwise a trigger of its
    // own. A name that no program carries logs and yields the default trigger.
    static std::shared_ptr<Trigger> create(const TriggerDefinition& definition);
    // The same selection for a program object.
    static std::shared_ptr<Trigger> forProgram(const std::shared_ptr<TriggerProgram>& program);

    static const std::shared_ptr<Trigger>& DEFAULT();
    static const std::shared_ptr<Trigger>& CAPTURE_GOAL();
    static const std::shared_ptr<Trigger>& COVER_GOAL();

private:
    std::shared_ptr<TriggerProgram> program_;
};

}  // namespace glimmerfolds::boards::triggers
