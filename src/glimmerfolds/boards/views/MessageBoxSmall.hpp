#pragma once

#include <memory>
#include <string>

#include "glimmerfolds/boards/views/MessageBoxBase.hpp"

namespace gdx {
class EventListener;
}

namespace glimmerfolds::boards::views {

// The board scenes' small message window: it slides in from beyond the right edge to where it is
// asked to stand, types its text out, and slides away on a press (anywhere when it is modal; only
// inside it when it is not) or after an optional delay.
class MessageBoxSmall : public MessageBoxBase {
public:
    static constexpr float OFF_SCREEN_X = 1970;
    static constexpr float ON_SCREEN_LIMIT_X = 1910;
    static constexpr float SLIDE_IN_SECONDS = 0.7f;
    static constexpr float AUTO_CLOSE_SECONDS = 0.7f;
    static constexpr float PRESS_CLOSE_SECONDS = 0.5f;

    // nullptr (logged) when the window or its label is missing.
    static std::unique_ptr<MessageBoxSmall> create(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window);
    ~MessageBoxSmall() override;

    // Modal: a press anywhere that reaches the window closes it. autoCloseDelay <= 0: never by itself.
    void show(const std::string& message, float x, float y, float autoCloseDelay = 0);
    void show(float delay, const std::string& message, float x, float y, float autoCloseDelay);
    // Not modal: only a press inside the window closes it.
    void showNonModal(const std::string& message, float x, float y, float autoCloseDelay = 0);
    void showNonModal(float delay, const std::string& message, float x, float y, float autoCloseDelay);
    // Slides out beyond the right edge and hides.
    void hide();
    // Whether the typewriter label holds exactly that text.
    bool showingText(const std::string& message) const;
    void dispose() override;

    bool isInBoundsClickOnly() const { return inBoundsClickOnly; }

private:
    MessageBoxSmall(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window, std::shared_ptr<gdx::Label> baseLabel);
    void showNow(const std::string& message, float x, float y, float autoCloseDelay, bool modal);
    void showLater(float delay, const std::string& message, float x, float y, float autoCloseDelay, bool modal);
    // A press in the window's coordinates.
    void pressed(float x, float y);

    std::shared_ptr<gdx::EventListener> windowListener;
    bool inBoundsClickOnly = false;
};

}  // namespace glimmerfolds::boards::views
