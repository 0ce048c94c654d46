#pragma once

#include <array>
#include <string>

namespace glimmerfolds::scenes {

// The symbols of the jackpot's reels: five fruits and the two special symbols. Each names the
// prototype image of its symbol and carries its pair and triple figures; only BANANA's figures
// pay every match, STAR's and RAINBOW's pair figures are their bonuses.
enum class SlotValue { BANANA, STRAWBERRY, PINEAPPLE, WATERMELON, CHERRY, STAR, RAINBOW };

struct SlotValueData {
    const char* name;
    const char* imageName;
    int coins2;
    int coins3;
};

inline constexpr std::array<SlotValueData, 7> SLOT_VALUES = {{
    {"BANANA", "imgSlot1", 20, 30},
    {"STRAWBERRY", "imgSlot2", 20, 30},
    {"PINEAPPLE", "imgSlot3", 20, 30},
    {"WATERMELON", "imgSlot4", 20, 30},
    {"CHERRY", "imgSlot5", 20, 30},
    {"STAR", "imgSlot6", 40, 60},
    {"RAINBOW", "imgSlot7", 70, 100},
}};

constexpr const SlotValueData& slotData(SlotValue value) { return SLOT_VALUES[static_cast<std::size_t>(value)]; }

}  // namespace glimmerfolds::scenes
