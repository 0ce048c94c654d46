#pragma once

#include "gdx/Gdx.hpp"
#include "gdx/backend/DesktopApplication.hpp"
#include "gdx/core/Log.hpp"
#include "tarvox/app/GameHub.hpp"

namespace tarvox::app::desktop {

// The desktop form of a game's application object (Game derives from QEVApplicationListener; the
// program uses QEVDesktopGame<glimmerfolds::QEVGame>). It renders only while the window has the
// input focus, and mutes and pauses the audio while it has not.
template <class Game>
class QEVDesktopGame : public Game {
public:
    using Game::Game;

    // The game's start-up; then the focus is noted, and a missing window ends the program.
    void create() override {
        Game::create();
        wasFocused = isFocused();
        if (!isDisplayCreated()) {
            gdx::Log::info("QEVDesktopGame", "Display creation error. Aborting execution.");
            gdx::Gdx::app().exit();
        }
    }

    // Renders the current screen only while the window is active; the audio follows the focus.
    void render() override {
        if (isFocused() && this->getScreen()) this->renderScreen(gdx::Gdx::graphics().getDeltaTime());
        if (!isFocused() && wasFocused) {
            if (this->gameHub) this->gameHub->pauseAudio();
            wasFocused = false;
            gdx::Log::info("IriselGameDesktop", "Focus lost, pausing sound");
        }
        if (isFocused() && !wasFocused) {
            if (this->gameHub) this->gameHub->resumeAudio();
            wasFocused = true;
            gdx::Log::info("IriselGameDesktop", "Focus gained, resuming audio");
        }
    }

    // Whether the window is active (has the input focus).
    virtual bool isFocused() const { return gdx::Gdx::app().isActive(); }
    bool getWasFocused() const { return wasFocused; }

protected:
    virtual bool isDisplayCreated() const {
        if (auto* desktop = dynamic_cast<gdx::DesktopApplication*>(&gdx::Gdx::app()))
            return desktop->getWindow() != nullptr;
        return gdx::Gdx::graphics().getWidth() > 0;
    }

    bool wasFocused = false;
};

}  // namespace tarvox::app::desktop
