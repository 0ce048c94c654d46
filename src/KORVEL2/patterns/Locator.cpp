/*
 * Keeps one process-wide set of services and hands them out as shared pointers. The methods here
 * all work on a single State, built on first use with the NONE services and no skins. provide
 * swaps a service for later getter calls only: code that already took a pointer keeps the old
 * object alive and is not switched over.
 */
#include "KORVEL2/patterns/Locator.hpp"

#include "gdx/core/OrderedMap.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "tarvox/resources/managers/FontManager.hpp"
#include "tarvox/resources/managers/MusicManager.hpp"
#include "tarvox/resources/managers/ParticleEffectManager.hpp"
#include "tarvox/resources/managers/SoundManager.hpp"

namespace KORVEL2::patterns {

using namespace tarvox::resources::managers;

namespace {
// These defaults define both the start state and what reset() restores, so a new member needs its
// own here.
struct State {
    std::shared_ptr<WidgetPropertyInspector> propertyInspector = WidgetPropertyInspector::NONE();
    std::shared_ptr<WidgetModifier> widgetModifier = WidgetModifier::NONE();
    gdx::OrderedMap<std::string, std::shared_ptr<gdx::Skin>> skins;
    Locator::AtlasManagerPtr atlasManager = AtlasManager::NONE();
    Locator::FontManagerPtr fontManager = FontManager::NONE();
    Locator::ParticleEffectManagerPtr particleEffectManager = ParticleEffectManager::NONE();
    Locator::SoundManagerPtr soundManager = SoundManager::NONE();
    Locator::MusicManagerPtr musicManager = MusicManager::NONE();
};

// The local static is built on the first call, so it is ready even for callers that run during
// static initialisation.
State& state() {
    static State s;
    return s;
}
}  // namespace

Locator::AtlasManagerPtr Locator::getAtlasManager() { return state().atlasManager; }
Locator::FontManagerPtr Locator::getFontManager() { return state().fontManager; }
Locator::ParticleEffectManagerPtr Locator::getParticleEffectManager() { return state().particleEffectManager; }
Locator::SoundManagerPtr Locator::getSoundManager() { return state().soundManager; }
Locator::MusicManagerPtr Locator::getMusicManager() { return state().musicManager; }
std::shared_ptr<WidgetPropertyInspector> Locator::getPropertyInspector() { return state().propertyInspector; }
std::shared_ptr<WidgetModifier> Locator::getWidgetModifier() { return state().widgetModifier; }

std::shared_ptr<gdx::Skin> Locator::getSkin(const std::string& name) {
    const std::shared_ptr<gdx::Skin>* skin = state().skins.get(name);
    // The returned copy shares ownership, so the skin outlives its removal from the map.
    return skin ? *skin : nullptr;
}

std::vector<std::string> Locator::getSkinNames() {
    std::vector<std::string> names;
    for (const auto& entry : state().skins) names.push_back(entry.first);
    return names;
}

void Locator::provide(std::shared_ptr<WidgetModifier> modifier) {
    // Null is replaced before storing, so the getter gives a do-nothing modifier.
    state().widgetModifier = modifier ? std::move(modifier) : WidgetModifier::NONE();
}
void Locator::provide(std::shared_ptr<WidgetPropertyInspector> inspector) {
    state().propertyInspector = inspector ? std::move(inspector) : WidgetPropertyInspector::NONE();
}
// The overload is picked by pointer type. A bare nullptr fits all seven one-argument overloads and
// does not compile, so pass a typed empty pointer.
void Locator::provide(AtlasManagerPtr manager) {
    state().atlasManager = manager ? std::move(manager) : AtlasManager::NONE();
}
void Locator::provide(FontManagerPtr manager) {
    state().fontManager = manager ? std::move(manager) : FontManager::NONE();
}
void Locator::provide(MusicManagerPtr manager) {
    state().musicManager = manager ? std::move(manager) : MusicManager::NONE();
}
void Locator::provide(ParticleEffectManagerPtr manager) {
    state().particleEffectManager = manager ? std::move(manager) : ParticleEffectManager::NONE();
}
void Locator::provide(SoundManagerPtr manager) {
    state().soundManager = manager ? std::move(manager) : SoundManager::NONE();
}

void Locator::provide(const std::string& name, std::shared_ptr<gdx::Skin> skin) {
    // Null skins are never stored, so a nullptr from getSkin means the name is not registered.
    if (skin)
        state().skins.put(name, std::move(skin));
    else
        state().skins.remove(name);
}

void Locator::reset() { state() = State(); }

}  // namespace KORVEL2::patterns
