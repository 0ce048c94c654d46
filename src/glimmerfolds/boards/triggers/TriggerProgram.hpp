#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "glimmerfolds/boards/triggers/TriggerOperation.hpp"

namespace glimmerfolds::boards::triggers {

// A tagged list of up to 32 operations and 32 integer data values that the operations consume in
// order. The read pointers live in the program; the shared programs are single instances, so the
// interpreter saves and restores them per running copy.
class TriggerProgram {
public:
    static constexpr int MAX_OPERATIONS = 32;
    static constexpr int MAX_PARAMETERS = 32;

    TriggerProgram() { operations.fill(TriggerOperation::NONE); parameters.fill(0); }
    virtual ~TriggerProgram() = default;

    // Appends a data value (refused and logged beyond 32).
    virtual TriggerProgram& data(std::int32_t value);
    // Same data slots and same operation slots.
    virtual bool equals(const TriggerProgram& other) const;
    // The next data value; 0 and a log line past the last one.
    virtual std::int32_t getData();
    virtual int getDataSize() const { return parameterCounter; }
    // The next operation; NONE past the last one.
    virtual TriggerOperation getOp();
    // All 32 data slots copied into one shared array (overwritten by every call).
    virtual const std::array<std::int32_t, MAX_PARAMETERS>& getPackedData() const;
    virtual const std::string& getTag() const { return name; }
    // Appends an operation (refused and logged beyond 32). An empty optional logs as "null".
    virtual TriggerProgram& op(std::optional<TriggerOperation> operation);
    virtual void start() { curOp = 0; curParameter = 0; }
    virtual void start(int opPointer, int dataPointer) { curOp = opPointer; curParameter = dataPointer; }
    virtual TriggerProgram& tag(std::string tagName) { name = std::move(tagName); return *this; }

    int getCurOp() const { return curOp; }
    int getCurParameter() const { return curParameter; }
    int getOpCount() const { return opCounter; }
    TriggerOperation getOperationAt(int slot) const { return operations[static_cast<std::size_t>(slot)]; }

    // The shared program with that tag, or null.
    static std::shared_ptr<TriggerProgram> getProgram(const std::string& tag);

    // The eleven shared programs.
    static const std::shared_ptr<TriggerProgram>& DEFAULT();
    static const std::shared_ptr<TriggerProgram>& CAPTURE_GOAL();
    static const std::shared_ptr<TriggerProgram>& COVER_GOAL();
    static const std::shared_ptr<TriggerProgram>& CHEST();
    static const std::shared_ptr<TriggerProgram>& BLOCK();
    static const std::shared_ptr<TriggerProgram>& POTION();
    static const std::shared_ptr<TriggerProgram>& POTION_RIVAL();
    static const std::shared_ptr<TriggerProgram>& BOMB();
    static const std::shared_ptr<TriggerProgram>& COLUMN_UP();
    static const std::shared_ptr<TriggerProgram>& COLUMN_DOWN();
    static const std::shared_ptr<TriggerProgram>& SWITCH_VISIBLE();

private:
    std::array<TriggerOperation, MAX_OPERATIONS> operations{};
    std::array<std::int32_t, MAX_PARAMETERS> parameters{};
    int opCounter = 0;
    int parameterCounter = 0;
    int curOp = 0;
    int curParameter = 0;
    std::string name;
};

}  // namespace glimmerfolds::boards::triggers
