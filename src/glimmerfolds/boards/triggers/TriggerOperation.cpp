/*
 * Converts trigger operations to text names and back through one table indexed by the enum value,
 * so both directions agree.
 */
#include "glimmerfolds/boards/triggers/TriggerOperation.hpp"

#include <array>

namespace glimmerfolds::boards::triggers {
namespace {
// Entry i must name the enumerator with value i; reordering either list alone shifts the names
// without a compile error.
constexpr std::array<std::string_view, TriggerOperations::SIZE> kNames = {
    "NONE",         "RELEASE_HEXAGON", "SELF_REMOVE",   "PAUSE_ON_VIEW",
    "RESTORE_HEALTH", "RESTORE_RIVAL_HEALTH", "AWARD_GOLD", "COLUMN_MOVE",
    "ROW_MOVE",     "ROTATE",          "SHOW_CELLS",    "SWITCH_VISIBLE",
    "CHECK_IF_NEW_CHAINS_ON_BOARD", "UPDATE_TARGET", "PAUSE_UNTIL_VM_FINISHED", "CAPTURE_CONQUERED",
    "COVER_CONQUERED", "EXPLODE_BOMB"};
}

const std::vector<TriggerOperation>& TriggerOperations::values() {
    static const std::vector<TriggerOperation> all = [] {
        std::vector<TriggerOperation> v;
        for (int i = 0; i < SIZE; ++i) v.push_back(static_cast<TriggerOperation>(i));
        return v;
    }();
    return all;
}

std::string_view TriggerOperations::name(TriggerOperation op) {
    auto i = static_cast<std::size_t>(op);
    // A value outside the table, negative ones included because the cast makes them huge, gives
    // "null".
    return i < kNames.size() ? kNames[i] : std::string_view("null");
}

std::optional<TriggerOperation> TriggerOperations::valueOf(std::string_view name) {
    // The match is exact and case-sensitive; "null" is not in the table, so it yields an empty
    // optional.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TriggerOperation>(i);
    return std::nullopt;
}

}  // namespace glimmerfolds::boards::triggers
