#pragma once

// The board effect catalogue: 28 named effect types, each served by one effect kind.
//
// For the board scene: register every type with SFXManager::register(prototype, layer, type),
// the prototype being the actor of the scene's actor list that SFXTypes::prototypeActor names
// (the same layer for all 28). Two pairs share one prototype actor but keep separate effect
// objects and pools: TriggerActivated / GoldLight ("particles_trigger_activated") and
// ItemSlashHorizontal / ItemSlashVertical ("imgItemSlash").

#include <string_view>
#include <vector>

namespace glimmerfolds::boards::views::sfx {

enum class SFXType {
    TinyExplosion,
    BlockReadyToExplode,
    ItemSlashHorizontal,
    ItemSlashVertical,
    Potion,
    PotionFall,
    PotionLanding,
    RivalAttack,
    RivalAttackInvisible,
    BigExplosion,
    ItemBombExplosion,
    ScaleStorm,
    Ray1,
    Ray2,
    BattleRay,
    ArrowUp,
    ArrowDown,
    ArrowUpImage,
    ArrowDownImage,
    TriggerActivated,
    AnimationRay,
    AnimationBerserk,
    AnimationHexagonShards,
    CircleHighlight,
    GoldLight,
    GoldBag,
    GoldBagCoins,
    GoldBagCoinsTrail,
};

// The effect kind (class of effect object) that serves a type.
enum class SFXKind { BasicAnimation, BasicImage, BasicParticles, BasicAnimationHexagonShards };

class SFXTypes {
public:
    static constexpr int SIZE = 28;
    // Every type in declaration order (the ordinal is the position).
    static const std::vector<SFXType>& VALUES();
    static std::string_view name(SFXType type);
    static SFXKind sfxClass(SFXType type);
    // The actor of the board scene's actor list registered as the type's prototype.
    static std::string_view prototypeActor(SFXType type);
    static std::string_view kindName(SFXKind kind);
};

}  // namespace glimmerfolds::boards::views::sfx
