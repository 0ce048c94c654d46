/*
 * Maps each effect type to one effect object and forwards show calls to it. registerSFX fills
 * sfxTable through construct, and the show methods fetch their object through effect<K>, which
 * checks that it has the kind they need. When there is none, the drawing is skipped and a caller's
 * callback is run on the spot. reportedMissing remembers which types were already logged, and a
 * successful registration clears that mark. Types must be registered before their shows can draw,
 * and again after dispose.
 */
#include "glimmerfolds/boards/views/sfx/SFXManager.hpp"

#include <exception>
#include <string>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimation.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimationHexagonShards.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicImage.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicParticles.hpp"

namespace glimmerfolds::boards::views::sfx {

namespace {

constexpr const char* TAG = "SFXManager";

// Builds the object for a kind or throws; it never returns null. The effect constructors throw as
// well when the prototype has the wrong widget class, so registerSFX has a single failure path.
std::shared_ptr<SFXBase> construct(SFXKind kind, const std::shared_ptr<gdx::Actor>& prototype,
                                   const std::shared_ptr<gdx::Group>& layer) {
    if (!layer) throw std::invalid_argument("no layer group");
    switch (kind) {
        case SFXKind::BasicAnimation: return std::make_shared<SFXBasicAnimation>(prototype, layer);
        case SFXKind::BasicImage: return std::make_shared<SFXBasicImage>(prototype, layer);
        case SFXKind::BasicParticles: return std::make_shared<SFXBasicParticles>(prototype, layer);
        case SFXKind::BasicAnimationHexagonShards:
            return std::make_shared<SFXBasicAnimationHexagonShards>(prototype, layer);
    }
    // Reached only when kind holds a value outside the cases above.
    throw std::invalid_argument("unknown effect kind");
}

// Callers may pass an empty callback, which is skipped here rather than called.
void run(const SFXBase::Runnable& callback) {
    if (callback) callback();
}

}  // namespace

// Failures stay inside this method: they are logged and the type ends up without an object, so one
// bad prototype does not stop the registration of the types that follow.
void SFXManager::registerSFX(const std::shared_ptr<gdx::Actor>& prototype, const std::shared_ptr<gdx::Group>& layer,
                             SFXType type) {
    try {
        // construct finishes before the table changes, so when it throws an earlier object is
        // still stored and the catch block has to remove it.
        sfxTable.put(type, construct(SFXTypes::sfxClass(type), prototype, layer));
        // Lets the type be logged again should its object go missing later.
        reportedMissing.erase(type);
    } catch (const std::exception& e) {
        gdx::Log::error(TAG, "Cannot build the effect " + std::string(SFXTypes::name(type)) + " (" +
                                 std::string(SFXTypes::kindName(SFXTypes::sfxClass(type))) + "): " + e.what());
        // Drops an object from an earlier registration too; otherwise shows would go on using the
        // old prototype and layer.
        sfxTable.remove(type);
    }
}

// A null effect means removal, so the table holds no null pointers and dispose can call through
// each entry unchecked.
void SFXManager::registerSFX(SFXType type, std::shared_ptr<SFXBase> effect) {
    if (!effect) {
        sfxTable.remove(type);
        return;
    }
    sfxTable.put(type, std::move(effect));
    reportedMissing.erase(type);
}

// The table keeps ownership. The raw pointer is good only until the type is replaced, removed or
// disposed, unless the caller shares ownership elsewhere, so fetch it afresh for each use.
SFXBase* SFXManager::get(SFXType type) const {
    const auto* entry = sfxTable.get(type);
    return entry ? entry->get() : nullptr;
}

void SFXManager::dispose() {
    // Disposal comes before clear, which drops the table's references and may destroy the objects.
    // reportedMissing is left alone, so a type logged earlier stays silent until it is registered
    // again.
    for (auto& [type, effect] : sfxTable) effect->dispose();
    sfxTable.clear();
}

template <class K>
K* SFXManager::effect(SFXType type) {
    // Casting null gives null, so a missing object and one of another kind look the same to the
    // callers. The second case can arise when a ready object is stored under a type whose shows
    // expect a different K.
    K* kind = dynamic_cast<K*>(get(type));
    // insert runs only when the object is missing, and its second is true only the first time. Ten
    // shows of an unregistered type therefore write one log line.
    if (!kind && reportedMissing.insert(type).second) {
        gdx::Log::error(TAG, "No effect registered for " + std::string(SFXTypes::name(type)) +
                                 "; its shows draw nothing and only run their callbacks");
    }
    return kind;
}

void SFXManager::showTinyExplosion(const Hexagon& cell, float duration) {
    if (auto* fx = effect<SFXBasicAnimation>(SFXType::TinyExplosion)) fx->show(cell, duration);
}

void SFXManager::showTinyExplosion(const Hexagon& cell, float duration, float delay) {
    if (auto* fx = effect<SFXBasicAnimation>(SFXType::TinyExplosion)) fx->show(cell, duration, delay);
}

// Exactly one side takes onEnd: the effect object when there is one, otherwise run. Adding a call
// after the if would run it twice. The other shows with a callback follow the same pattern.
void SFXManager::showTinyExplosion(const Hexagon& cell, float duration, const Runnable& onEnd) {
    if (auto* fx = effect<SFXBasicAnimation>(SFXType::TinyExplosion))
        fx->show(cell, duration, onEnd);
    else
        run(onEnd);
}

void SFXManager::showBlockReadyToExplode(const Hexagon& cell, float duration, float delay) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::BlockReadyToExplode)) fx->showBlockReadyToExplode(cell, duration, delay);
}

void SFXManager::showItemSlashHorizontal(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::ItemSlashHorizontal)) fx->slashHorizontal(cell);
}

// Sweeps across the scene at height y instead of marking a cell. It uses the same effect object as
// the cell form, and so the same pool of copies.
void SFXManager::showItemSlashHorizontal(float y, float duration) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::ItemSlashHorizontal)) fx->move(y, duration);
}

void SFXManager::showItemSlashVertical(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::ItemSlashVertical)) fx->slashVertical(cell);
}

void SFXManager::showPotion(const Hexagon& cell, float duration, float delay) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::Potion)) fx->showPotion(cell, duration, delay);
}

void SFXManager::showPotionFall(const Hexagon& cell, float delay) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::PotionFall)) fx->showPotionFall(cell, delay);
}

void SFXManager::showPotionLanding(const Hexagon& cell, float delay) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::PotionLanding)) fx->showPotionLanding(cell, delay);
}

void SFXManager::showRivalAttack(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::RivalAttack)) fx->showRivalAttack(cell);
}

// The particle class plays this exactly like showRivalAttack; the separate type exists in the
// table so that it can have its own prototype and pool.
void SFXManager::showRivalAttackInvisible(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::RivalAttackInvisible)) fx->showRivalAttackInvisible(cell);
}

void SFXManager::showBigExplosion(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::BigExplosion)) fx->showBigExplosion(cell);
}

// The delay is honoured only when the effect object exists. With a delay of 0.5 and no object,
// onStart runs at once rather than half a second later.
void SFXManager::showBigExplosion(float x, float y, float delay, const Runnable& onStart) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::BigExplosion))
        fx->showBigExplosion(x, y, delay, onStart);
    else
        run(onStart);
}

void SFXManager::showItemBombExplosion(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::ItemBombExplosion)) fx->showItemBombExplosion(cell);
}

// onStart still runs when the object exists but the cell has no view, because the particle class
// handles that case itself.
void SFXManager::showItemBombExplosion(const Hexagon& cell, const Runnable& onStart) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::ItemBombExplosion))
        fx->showItemBombExplosion(cell, onStart);
    else
        run(onStart);
}

void SFXManager::showScaleStorm(float x1, float y1, float x2, float y2, float duration) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::ScaleStorm)) fx->showScaleStorm(x1, y1, x2, y2, duration);
}

void SFXManager::showRay1(float x, float y) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::Ray1)) fx->showRay1(x, y);
}

void SFXManager::showRay2(float x, float y) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::Ray2)) fx->showRay2(x, y);
}

void SFXManager::showBattleRay(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::BattleRay)) fx->showBattleRay(cell);
}

// Looks up a particle effect; showArrowUpImage below uses another type and the image kind.
// Registering one does not make the other available.
void SFXManager::showArrowUp(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::ArrowUp)) fx->showArrowUp(cell);
}

void SFXManager::showArrowDown(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::ArrowDown)) fx->showArrowDown(cell);
}

void SFXManager::showArrowUpImage(const Hexagon& cell, float duration, float delay) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::ArrowUpImage)) fx->showArrowUpImage(cell, duration, delay);
}

void SFXManager::showArrowDownImage(const Hexagon& cell, float duration, float delay) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::ArrowDownImage)) fx->showArrowDownImage(cell, duration, delay);
}

void SFXManager::showTriggerActivated(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::TriggerActivated)) fx->showTriggerActivated(cell);
}

// Without an object the duration is ignored and onEnd runs before this method returns, so callers
// must be ready for a callback during the call.
void SFXManager::showAnimationRay(float duration, const Runnable& onEnd) {
    if (auto* fx = effect<SFXBasicAnimation>(SFXType::AnimationRay))
        fx->showAnimationRay(duration, onEnd);
    else
        run(onEnd);
}

void SFXManager::showAnimationBerserk(float x, float y, const Runnable& onEnd) {
    if (auto* fx = effect<SFXBasicAnimation>(SFXType::AnimationBerserk))
        fx->showAnimationBerserk(x, y, onEnd);
    else
        run(onEnd);
}

void SFXManager::showAnimationHexagonShards(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicAnimationHexagonShards>(SFXType::AnimationHexagonShards))
        fx->showAnimationHexagonShards(cell);
}

void SFXManager::showAnimationHexagonShards(const Hexagon& cell, float delay) {
    if (auto* fx = effect<SFXBasicAnimationHexagonShards>(SFXType::AnimationHexagonShards))
        fx->showAnimationHexagonShards(cell, delay);
}

// The colour form has no delay parameter here and passes 0.
void SFXManager::showAnimationHexagonShards(const Hexagon& cell, const gdx::Color& color) {
    if (auto* fx = effect<SFXBasicAnimationHexagonShards>(SFXType::AnimationHexagonShards))
        fx->showAnimationHexagonShards(cell, color, 0);
}

void SFXManager::showCircleHighlight(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::CircleHighlight)) fx->showCircleHighlight(cell);
}

// Reaches the same particle code as showTriggerActivated, so a change to that method's timing or
// placement alters this effect too.
void SFXManager::showGoldLight(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::GoldLight)) fx->showGoldLight(cell);
}

void SFXManager::showGoldBag(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicImage>(SFXType::GoldBag)) fx->showGoldBag(cell, 1.0f, 0.0f);
}

void SFXManager::showGoldBagCoins(const Hexagon& cell) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::GoldBagCoins)) fx->showGoldBagCoins(cell);
}

// x and y are the target of the flight, not its start, which comes from the cell. The coins stop
// 40 left of and 18 above it.
void SFXManager::showGoldBagCoinsTrail(const Hexagon& cell, float x, float y) {
    if (auto* fx = effect<SFXBasicParticles>(SFXType::GoldBagCoinsTrail)) fx->showGoldBagCoinsTrail(cell, x, y);
}

}  // namespace glimmerfolds::boards::views::sfx
