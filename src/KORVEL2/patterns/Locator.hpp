#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/patterns/WidgetModifier.hpp"
#include "KORVEL2/patterns/WidgetPropertyInspector.hpp"

namespace gdx {
class Skin;
}
namespace tarvox::resources::managers {
class AtlasManager;
class FontManager;
class MusicManager;
class ParticleEffectManager;
class SoundManager;
}  // namespace tarvox::resources::managers

namespace KORVEL2::patterns {

// The toolkit's service point: the skins by name and the resource managers of the scene that was
// installed last (the scene base installs its own when a scene is constructed, built, shown or
// reset). Widgets take the managers installed at the moment they are created and keep them.
// Before any scene installs its own, each manager is its type's NONE (holds nothing).
class Locator {
public:
    using AtlasManagerPtr = std::shared_ptr<tarvox::resources::managers::AtlasManager>;
    using FontManagerPtr = std::shared_ptr<tarvox::resources::managers::FontManager>;
    using ParticleEffectManagerPtr = std::shared_ptr<tarvox::resources::managers::ParticleEffectManager>;
    using SoundManagerPtr = std::shared_ptr<tarvox::resources::managers::SoundManager>;
    using MusicManagerPtr = std::shared_ptr<tarvox::resources::managers::MusicManager>;

    static constexpr const char* DEFAULT_SKIN_NAME = "uiskin";

    static AtlasManagerPtr getAtlasManager();
    static FontManagerPtr getFontManager();
    static ParticleEffectManagerPtr getParticleEffectManager();
    static SoundManagerPtr getSoundManager();
    static MusicManagerPtr getMusicManager();
    static std::shared_ptr<WidgetPropertyInspector> getPropertyInspector();
    static std::shared_ptr<WidgetModifier> getWidgetModifier();

    // The skin registered under the name, or nullptr.
    static std::shared_ptr<gdx::Skin> getSkin(const std::string& name);
    static std::shared_ptr<gdx::Skin> getDefaultSkin() { return getSkin(DEFAULT_SKIN_NAME); }
    static std::string getDefaultSkinName() { return DEFAULT_SKIN_NAME; }
    // Registered names in registration order.
    static std::vector<std::string> getSkinNames();

    // Each replaces what was installed; a null pointer installs the type's NONE.
    static void provide(std::shared_ptr<WidgetModifier> modifier);
    static void provide(std::shared_ptr<WidgetPropertyInspector> inspector);
    static void provide(AtlasManagerPtr manager);
    static void provide(FontManagerPtr manager);
    static void provide(MusicManagerPtr manager);
    static void provide(ParticleEffectManagerPtr manager);
    static void provide(SoundManagerPtr manager);
    // Registers the skin under the name, replacing an earlier one (a null skin unregisters it).
    static void provide(const std::string& name, std::shared_ptr<gdx::Skin> skin);

    // Back to the state at start: no skins, every manager and hook NONE (tests).
    static void reset();
};

}  // namespace KORVEL2::patterns
