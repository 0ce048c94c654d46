/*
 * Runs a modal message window with an OK button. create checks the parts before constructing; show
 * sets the text, stores the callback and slides the window up, and a press of OK hides the window
 * and runs that callback. The delayed show waits as an action on the window itself, so whatever
 * clears the window's actions also cancels it.
 */
#include "glimmerfolds/boards/views/MessageBox.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"

namespace glimmerfolds::boards::views {

namespace {

constexpr const char* TAG = "MessageBox";

}  // namespace

std::unique_ptr<MessageBox> MessageBox::create(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window,
                                               std::shared_ptr<gdx::Button> btnOK) {
    std::shared_ptr<gdx::Label> base = findBaseLabel(window, TAG);
    // findBaseLabel has already logged the reason, and a label found here also proves that window
    // is not null for the code below.
    if (!base) return nullptr;
    if (!btnOK) {
        gdx::Log::error(TAG, "Window " + window->getName() + " has no OK button");
        return nullptr;
    }
    return std::unique_ptr<MessageBox>(new MessageBox(std::move(window), std::move(base), std::move(btnOK)));
}

MessageBox::MessageBox(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> w, std::shared_ptr<gdx::Label> base,
                       std::shared_ptr<gdx::Button> ok)
    : MessageBoxBase(std::move(w), std::move(base)), btnOK(std::move(ok)) {
    // The listener holds a bare pointer to this object, while the button is shared and may outlive
    // it; hence the removal in the destructor and in dispose.
    btnOKListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { okPressed(); });
    btnOK->addListener(btnOKListener);
}

MessageBox::~MessageBox() {
    if (btnOK && btnOKListener) btnOK->removeListener(btnOKListener);
}

void MessageBox::okPressed() {
    window->setVisible(false);
    // The callback may show the window again with a new one: keep this one alive while it runs.
    const tarvox::extra::SimpleCallbackPtr callback = okCallback;
    callback->run({});
}

void MessageBox::show(const std::string& message, tarvox::extra::SimpleCallbackPtr callback) {
    setText(message);
    // A null callback becomes NONE, so okPressed can run it without a check.
    okCallback = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
    window->setModal(true);
    window->toFront();
    window->setVisible(true);
    // Drops a pending delayed show or an unfinished slide, which would otherwise compete with the
    // new one.
    window->clearActions();
    const float height = std::max(window->getPrefHeight(), window->getHeight());
    // Starts with the top edge at the stage's bottom: a height of 300 puts y at -300, and the
    // slide ends at 0.
    window->setPosition(X, -height);
    window->addAction(gdx::Actions::moveTo(X, 0, SLIDE_SECONDS, gdx::Interpolation::exp5Out));
}

void MessageBox::show(float delay, const std::string& message, tarvox::extra::SimpleCallbackPtr callback) {
    window->clearActions();
    // message and callback are captured by value because the action runs after this call has
    // returned.
    window->addAction(gdx::Actions::sequence(
        gdx::Actions::delay(delay), gdx::Actions::run([this, message, callback] { show(message, callback); })));
}

void MessageBox::dispose() {
    if (btnOK && btnOKListener) btnOK->removeListener(btnOKListener);
    // With the pointer reset, the destructor does not remove the listener a second time.
    btnOKListener.reset();
    MessageBoxBase::dispose();
}

}  // namespace glimmerfolds::boards::views
