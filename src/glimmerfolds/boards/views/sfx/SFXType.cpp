/*
 * Answers questions about an effect type, such as its name, kind and prototype actor, from one
 * compile-time table. The enum value is the index into that table, so a lookup is a plain array
 * access with no search. A compile-time check ties the row order to the enum, and the indexing
 * relies on it. The list of types is built from the same rows and so has the same order.
 */
#include "glimmerfolds/boards/views/sfx/SFXType.hpp"

#include <array>

namespace glimmerfolds::boards::views::sfx {

namespace {

// The string views point at the literals of the table, so the views handed out stay valid for the
// whole run.
struct Row {
    SFXType type;
    std::string_view name;
    SFXKind kind;
    std::string_view prototype;
};

using K = SFXKind;
using T = SFXType;

constexpr std::array<Row, SFXTypes::SIZE> ROWS = {{
    {T::TinyExplosion, "TinyExplosion", K::BasicAnimation, "animSFXExplode"},
    {T::BlockReadyToExplode, "BlockReadyToExplode", K::BasicImage, "block_small"},
    {T::ItemSlashHorizontal, "ItemSlashHorizontal", K::BasicImage, "imgItemSlash"},
    {T::ItemSlashVertical, "ItemSlashVertical", K::BasicImage, "imgItemSlash"},
    {T::Potion, "Potion", K::BasicImage, "potion"},
    {T::PotionFall, "PotionFall", K::BasicParticles, "particles_potion_fall"},
    {T::PotionLanding, "PotionLanding", K::BasicParticles, "particles_potion_landing"},
    {T::RivalAttack, "RivalAttack", K::BasicParticles, "particles_rival_attack"},
    {T::RivalAttackInvisible, "RivalAttackInvisible", K::BasicParticles, "particles_rival_attack_invisible"},
    {T::BigExplosion, "BigExplosion", K::BasicParticles, "particles_explosion"},
    {T::ItemBombExplosion, "ItemBombExplosion", K::BasicParticles, "particles_itembomb"},
    {T::ScaleStorm, "ScaleStorm", K::BasicParticles, "particles_scalestorm"},
    {T::Ray1, "Ray1", K::BasicParticles, "particles_itemRay1"},
    {T::Ray2, "Ray2", K::BasicParticles, "particles_itemRay2"},
    {T::BattleRay, "BattleRay", K::BasicParticles, "particles_battle_ray"},
    {T::ArrowUp, "ArrowUp", K::BasicParticles, "particles_arrow_up"},
    {T::ArrowDown, "ArrowDown", K::BasicParticles, "particles_arrow_down"},
    {T::ArrowUpImage, "ArrowUpImage", K::BasicImage, "arrowup_small"},
    {T::ArrowDownImage, "ArrowDownImage", K::BasicImage, "arrowdown_small"},
    {T::TriggerActivated, "TriggerActivated", K::BasicParticles, "particles_trigger_activated"},
    {T::AnimationRay, "AnimationRay", K::BasicAnimation, "animItemRay1"},
    {T::AnimationBerserk, "AnimationBerserk", K::BasicAnimation, "animItemBerserkBig"},
    {T::AnimationHexagonShards, "AnimationHexagonShards", K::BasicAnimationHexagonShards, "animSFXShards"},
    {T::CircleHighlight, "CircleHighlight", K::BasicImage, "imgCircleHighlight"},
    {T::GoldLight, "GoldLight", K::BasicParticles, "particles_trigger_activated"},
    {T::GoldBag, "GoldBag", K::BasicImage, "treasurechest_small"},
    {T::GoldBagCoins, "GoldBagCoins", K::BasicParticles, "particlesCoinBag"},
    {T::GoldBagCoinsTrail, "GoldBagCoinsTrail", K::BasicParticles, "particlesCoinBagTrail"},
}};

// Too few rows fail as well: unfilled entries are zeroed, so their type reads as TinyExplosion
// (0). With 27 rows, entry 27 would hold 0 and stop the build.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < ROWS.size(); ++i)
        if (static_cast<std::size_t>(ROWS[i].type) != i) return false;
    return true;
}
static_assert(rowsInOrder(), "the table follows the declaration order of SFXType");

// There is no range check, so the type must be a declared enumerator. Potion has the value 4 and
// reads the fifth row.
const Row& row(SFXType type) { return ROWS[static_cast<std::size_t>(type)]; }

}  // namespace

// The vector is built on the first call and shared by reference from then on.
const std::vector<SFXType>& SFXTypes::VALUES() {
    static const std::vector<SFXType> values = [] {
        std::vector<SFXType> v;
        for (const Row& r : ROWS) v.push_back(r.type);
        return v;
    }();
    return values;
}

std::string_view SFXTypes::name(SFXType type) { return row(type).name; }

SFXKind SFXTypes::sfxClass(SFXType type) { return row(type).kind; }

std::string_view SFXTypes::prototypeActor(SFXType type) { return row(type).prototype; }

std::string_view SFXTypes::kindName(SFXKind kind) {
    // Without a default case, a compiler that checks enum switches can point out a kind added
    // without a name.
    switch (kind) {
        case SFXKind::BasicAnimation: return "SFXBasicAnimation";
        case SFXKind::BasicImage: return "SFXBasicImage";
        case SFXKind::BasicParticles: return "SFXBasicParticles";
        case SFXKind::BasicAnimationHexagonShards: return "SFXBasicAnimationHexagonShards";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

}  // namespace glimmerfolds::boards::views::sfx
