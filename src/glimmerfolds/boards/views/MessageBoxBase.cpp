/*
 * Prepares a window for typed-out messages and holds what the message boxes share. findBaseLabel
 * is meant to run first, since the constructor uses both the window and the label without checking
 * them. The constructor then builds a typewriter label from the found one, and later text, colour
 * and placement calls go to that new label.
 */
#include "glimmerfolds/boards/views/MessageBoxBase.hpp"

#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::boards::views {

namespace {

// The first label of that name in the group's tree; a typewriter label of an earlier message box
// (same name, another kind) is passed over.
gdx::Label* findLabel(const gdx::Group& group, std::string_view name) {
    // Searches depth first, so a match nested inside an earlier child wins over a later direct
    // child.
    for (const auto& child : group.getChildren()) {
        if (auto* label = dynamic_cast<gdx::Label*>(child.get()); label && label->getName() == name) return label;
        if (auto* inner = dynamic_cast<const gdx::Group*>(child.get()))
            if (gdx::Label* found = findLabel(*inner, name)) return found;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<gdx::Label> MessageBoxBase::findBaseLabel(
    const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& window, const char* owner) {
    if (!window) {
        gdx::Log::error(owner, "No window for the message box");
        return nullptr;
    }
    gdx::Label* label = findLabel(*window, LABEL_NAME);
    if (!label) {
        gdx::Log::error(owner, "Window " + window->getName() + " has no label " + LABEL_NAME);
        return nullptr;
    }
    // The search yields a bare pointer; the shared handle lets the message box own the label
    // jointly with the window's tree.
    return std::static_pointer_cast<gdx::Label>(label->sharedHandle());
}

// The parameters are moved from in the initialiser list, so the body works on the members window
// and baseLabel.
MessageBoxBase::MessageBoxBase(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> w, std::shared_ptr<gdx::Label> base)
    : window(std::move(w)), baseLabel(std::move(base)) {
    window->setTitleAsString("");
    label = std::make_shared<tarvox::external::TypewriterLabel>(*baseLabel);
    label->setName(LABEL_NAME);
    label->setPosition(baseLabel->getX(), baseLabel->getY());
    label->setWidth(baseLabel->getWidth());
    window->addActor(label);
    // The base label stays in the window's tree, so it must be hidden or its text would show
    // beneath the typed one.
    baseLabel->setVisible(false);
    window->setVisible(false);
}

MessageBoxBase::~MessageBoxBase() {
    // The window is shared and can outlive this object, and its queued actions may hold a pointer
    // to it.
    if (window) window->clearActions();
}

void MessageBoxBase::setText(const std::string& text) { label->setText(text); }
void MessageBoxBase::setLabelColor(const gdx::Color& color) { label->setColor(color); }
void MessageBoxBase::setLabelPosition(float x, float y) { label->setPosition(x, y); }
void MessageBoxBase::setLabelWidth(float width) { label->setWidth(width); }
bool MessageBoxBase::isVisible() const { return window->isVisible(); }

void MessageBoxBase::dispose() {
    window->clearActions();
    if (label) {
        label->remove();
        label->dispose();
    }
}

}  // namespace glimmerfolds::boards::views
