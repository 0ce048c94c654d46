/*
 * Ties a widget's drawable to an atlas region by name. setResource stores the names and moves the
 * subscription, receive passes a notice on to the callback, and get looks the region up at call
 * time. A reload therefore shows only once get() has run again.
 */
#include "KORVEL2/resources/DrawableSetter.hpp"

#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"

namespace KORVEL2::resources {

DrawableSetter::DrawableSetter(tarvox::extra::SimpleCallbackPtr callback)
    : atlasManager(patterns::Locator::getAtlasManager()),
      onSet(callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE()),
      textureRegionDrawable(std::make_shared<gdx::TextureRegionDrawable>()) {}

// The qualified call runs this class's remove(); a subclass part is already gone by now.
DrawableSetter::~DrawableSetter() { DrawableSetter::remove(); }

std::string DrawableSetter::toString() const {
    // After setResource("ui", "box") on a new setter this stays "" until get() has found "box".
    if (atlasName.empty() || resolvedRegionName.empty()) return "";
    return atlasName + "/" + resolvedRegionName;
}

std::shared_ptr<gdx::TextureAtlas> DrawableSetter::findAtlas() const {
    if (!atlasManager || atlasName.empty()) return nullptr;
    return atlasManager->get(atlasName);
}

std::shared_ptr<gdx::TextureRegionDrawable> DrawableSetter::get() {
    std::shared_ptr<gdx::TextureAtlas> atlas = findAtlas();
    if (!atlas) return nullptr;
    const gdx::AtlasRegion* region = atlas->findRegion(textureRegionName);
    if (!region) return nullptr;
    // The shared drawable changes in place, so every holder of it sees the new region.
    textureRegionDrawable->setRegion(*region);
    resolvedRegionName = textureRegionName;
    return textureRegionDrawable;
}

void DrawableSetter::receive() { onSet->run({}); }

void DrawableSetter::remove() {
    if (atlasManager && !atlasName.empty()) atlasManager->stopObserving(atlasName, this);
}

void DrawableSetter::setResource(const std::string& newAtlasName, const std::string& regionName) {
    if (newAtlasName != atlasName) {
        // Must run before atlasName changes, because remove() unsubscribes under the stored name.
        remove();
        atlasName = newAtlasName;
        if (atlasManager) atlasManager->observe(atlasName, this);
    }
    textureRegionName = regionName;
}

}  // namespace KORVEL2::resources
