#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace glimmerfolds::boards::triggers {

// One operation of a trigger program. NONE ends a program and fills empty slots.
enum class TriggerOperation {
    NONE,
    RELEASE_HEXAGON,
    SELF_REMOVE,
    PAUSE_ON_VIEW,
    RESTORE_HEALTH,
    RESTORE_RIVAL_HEALTH,
    AWARD_GOLD,
    COLUMN_MOVE,
    ROW_MOVE,
    ROTATE,
    SHOW_CELLS,
    SWITCH_VISIBLE,
    CHECK_IF_NEW_CHAINS_ON_BOARD,
    UPDATE_TARGET,
    PAUSE_UNTIL_VM_FINISHED,
    CAPTURE_CONQUERED,
    COVER_CONQUERED,
    EXPLODE_BOMB
};

class TriggerOperations {
public:
    static constexpr int SIZE = 18;
    static const std::vector<TriggerOperation>& values();
    static std::string_view name(TriggerOperation op);
    static std::optional<TriggerOperation> valueOf(std::string_view name);
};

}  // namespace glimmerfolds::boards::triggers
