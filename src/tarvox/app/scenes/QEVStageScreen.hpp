#pragma once

#include <memory>

#include "tarvox/app/scenes/QEVScreen.hpp"

namespace gdx {
class Actor;
class InputProcessor;
class Stage;
}  // namespace gdx

namespace tarvox::app::scenes {

// A ready-made screen with a stage of its own: its own sprite batch, on a fit viewport whose world
// size is the window size at construction.
class QEVStageScreen : public QEVScreen {
public:
    explicit QEVStageScreen(QEVApplicationListener& game);
    ~QEVStageScreen() override;

    void dispose() override;
    gdx::Stage& getStage() { return *stage; }
    // Drop every keyboard and scroll focus and clear hover states.
    void hide() override;
    void pause() override;
    void reset() override { QEVScreen::reset(); }
    // Updates the viewport to the window size without centring the camera.
    void resize(int width, int height) override;
    // Positions that centre an actor on a 1024 x 768 stage.
    float stageCenterX(const gdx::Actor& actor) const;
    float stageCenterY(const gdx::Actor& actor) const;

protected:
    std::unique_ptr<gdx::Stage> stage;
    gdx::InputProcessor* inputProcessor = nullptr;

private:
    void dropFocus();
};

}  // namespace tarvox::app::scenes
