/*
 * Ties a widget's font to a manager entry by name: setResource moves the subscription, receive
 * runs the callback, and get asks the manager afresh on each call, keeping no font here.
 */
#include "KORVEL2/resources/FontSetter.hpp"

#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "tarvox/resources/managers/FontManager.hpp"

namespace KORVEL2::resources {

FontSetter::FontSetter(tarvox::extra::SimpleCallbackPtr callback)
    : manager(patterns::Locator::getFontManager()),
      onSet(callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE()) {}

FontSetter::~FontSetter() { FontSetter::remove(); }

std::shared_ptr<gdx::BitmapFont> FontSetter::get() const {
    if (!manager || fontName.empty()) return nullptr;
    return manager->get(fontName);
}

void FontSetter::receive() { onSet->run({}); }

void FontSetter::remove() {
    if (manager && !fontName.empty()) manager->stopObserving(fontName, this);
}

void FontSetter::setResource(const std::string& name) {
    if (name == fontName) return;
    // Unsubscribes under the old name, so it has to precede the assignment.
    remove();
    fontName = name;
    if (manager) manager->observe(fontName, this);
}

}  // namespace KORVEL2::resources
