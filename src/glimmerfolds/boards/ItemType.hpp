/*
 * Declares the items and a static front to their data table. Callers pass an item to get its texts
 * and cost, or a name to get the item back.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerfolds::boards {

// Board items; the shop texts and prices are table data (ItemTypes).
enum class ItemType { NONE, SLAYER, SUPER_SLAYER, HORIZONTAL_SLASH, VERTICAL_SLASH, CROSS_SLASH, RAY, BERSERK, HAMMER, MOON_RISE, BOMB };

class ItemTypes {
public:
    struct Info {
        // The views point at string literals in the table, so they can be kept without copying.
        std::string_view name;
        std::string_view infoName;
        std::string_view buyName;
        int cost;
        std::string_view info;
        std::string_view infoAward;
    };
    static const std::vector<ItemType>& values();
    static const Info& info(ItemType item);
    static std::string_view name(ItemType item) { return info(item).name; }
    static std::optional<ItemType> valueOf(std::string_view name);
    // Only SLAYER earns something per cell; the other items give 0.
    static int getAwardPerHexagon(ItemType item) { return item == ItemType::SLAYER ? 10 : 0; }
    static int getPurchaseCount(ItemType) { return 1; }
};

}  // namespace glimmerfolds::boards
