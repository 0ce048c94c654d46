/*
 * Runs a small message window that slides in from the right and leaves on a press or after a
 * delay. The public show variants differ only in modality and starting delay, and lead to showNow
 * directly or through showLater. Showing, waiting and closing are all actions on the one window,
 * and each new request clears the queue first, so the latest request wins. The modality chosen at
 * showing decides later which presses the listener accepts.
 */
#include "glimmerfolds/boards/views/MessageBoxSmall.hpp"

#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::boards::views {

namespace {

constexpr const char* TAG = "MessageBoxSmall";

// Passes the position of a press on to a callback. Returning true marks the touch as handled.
class PressListener : public gdx::InputListener {
public:
    explicit PressListener(std::function<void(float, float)> onPress) : onPress(std::move(onPress)) {}
    bool touchDown(gdx::InputEvent&, float x, float y, int, int) override {
        onPress(x, y);
        return true;
    }

private:
    std::function<void(float, float)> onPress;
};

}  // namespace

std::unique_ptr<MessageBoxSmall> MessageBoxSmall::create(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window) {
    std::shared_ptr<gdx::Label> base = findBaseLabel(window, TAG);
    if (!base) return nullptr;
    return std::unique_ptr<MessageBoxSmall>(new MessageBoxSmall(std::move(window), std::move(base)));
}

MessageBoxSmall::MessageBoxSmall(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> w, std::shared_ptr<gdx::Label> base)
    : MessageBoxBase(std::move(w), std::move(base)) {
    // The lambda keeps a bare pointer to this object, so the listener must leave the shared window
    // before the object goes.
    windowListener = std::make_shared<PressListener>([this](float x, float y) { pressed(x, y); });
    window->addListener(windowListener);
}

MessageBoxSmall::~MessageBoxSmall() {
    if (window && windowListener) window->removeListener(windowListener);
}

void MessageBoxSmall::showNow(const std::string& message, float x, float y, float autoCloseDelay, bool modal) {
    setText(message);
    baseLabel->setVisible(false);
    // The slide starts and ends at x = 1970, beyond the 1920-wide stage, which a window held
    // inside the stage could not reach.
    window->stayWithinStage(false);
    window->setModal(modal);
    inBoundsClickOnly = !modal;
    window->toFront();
    window->setVisible(true);
    // Without this, the automatic close of an earlier message could slide the new one away and
    // hide it.
    window->clearActions();
    // A window still on screen, say at x = 600, jumps out to 1970 and slides in anew. One at 1910
    // or beyond starts from where it is.
    if (window->getX() < ON_SCREEN_LIMIT_X) window->setPosition(OFF_SCREEN_X, y);
    auto slideIn = gdx::Actions::moveTo(x, y, SLIDE_IN_SECONDS, gdx::Interpolation::exp5Out);
    if (autoCloseDelay > 0) {
        // Hiding comes last so that the slide out is seen. An autoCloseDelay of 3 hides the window
        // after 0.7 + 3 + 0.7 = 4.4 seconds.
        window->addAction(gdx::Actions::sequence(
            slideIn, gdx::Actions::delay(autoCloseDelay),
            gdx::Actions::moveTo(OFF_SCREEN_X, y, AUTO_CLOSE_SECONDS, gdx::Interpolation::exp5In),
            gdx::Actions::hide()));
    } else {
        window->addAction(slideIn);
    }
}

void MessageBoxSmall::showLater(float delay, const std::string& message, float x, float y, float autoCloseDelay,
                                bool modal) {
    // Also drops the automatic close of a message now on screen, which then stays until the delay
    // ends or it is pressed away.
    window->clearActions();
    // The capture copies message, since the caller's string may be gone when the action runs.
    window->addAction(gdx::Actions::sequence(gdx::Actions::delay(delay), gdx::Actions::run([=, this] {
                                                 showNow(message, x, y, autoCloseDelay, modal);
                                             })));
}

void MessageBoxSmall::show(const std::string& message, float x, float y, float autoCloseDelay) {
    showNow(message, x, y, autoCloseDelay, true);
}
void MessageBoxSmall::show(float delay, const std::string& message, float x, float y, float autoCloseDelay) {
    showLater(delay, message, x, y, autoCloseDelay, true);
}
void MessageBoxSmall::showNonModal(const std::string& message, float x, float y, float autoCloseDelay) {
    showNow(message, x, y, autoCloseDelay, false);
}
void MessageBoxSmall::showNonModal(float delay, const std::string& message, float x, float y, float autoCloseDelay) {
    showLater(delay, message, x, y, autoCloseDelay, false);
}

void MessageBoxSmall::hide() {
    // Cancels a delayed show that is still waiting, too. The window remains visible during the 0.5
    // second slide, so isVisible stays true until the last step.
    window->clearActions();
    window->addAction(gdx::Actions::sequence(gdx::Actions::moveTo(OFF_SCREEN_X, window->getY(), PRESS_CLOSE_SECONDS),
                                             gdx::Actions::hide()));
}

void MessageBoxSmall::pressed(float x, float y) {
    // The range is half open: in a window 400 wide, x = 0 counts as inside and x = 400 as outside.
    // A modal window skips the test.
    if (inBoundsClickOnly && !(x >= 0 && x < window->getWidth() && y >= 0 && y < window->getHeight())) return;
    hide();
}

bool MessageBoxSmall::showingText(const std::string& message) const { return label->getText() == message; }

void MessageBoxSmall::dispose() {
    if (windowListener) window->removeListener(windowListener);
    // The destructor tests this pointer, so clearing it prevents a second removal.
    windowListener.reset();
    MessageBoxBase::dispose();
}

}  // namespace glimmerfolds::boards::views
