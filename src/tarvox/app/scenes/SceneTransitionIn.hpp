#pragma once

#include <memory>
#include <string>

#include "tarvox/app/scenes/ISceneTransition.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"

namespace gdx {
class ShaderProgram;
}

namespace tarvox::app::scenes {

// The fade that brightens the screen being entered: the level falls from 0.2 by the frame time, down to 0, and the fade ends once it is below 0.001. While it is current no input reaches any scene.
class SceneTransitionIn : public QEVScreen, public ISceneTransition {
public:
    SceneTransitionIn(std::string sceneName, QEVApplicationListener& game);

    // Releases the shared fade shader; the next fade compiles it again.
    void dispose() override;
    // Gives the sprite batch its default shader back.
    void hide() override;
    void render(float delta) override;
    void show() override;
    void start(std::shared_ptr<QEVScreen> scene) override;

    const std::string& getSceneName() const { return sceneName; }
    float getFadeLevel() const { return fadeLevel; }
    const std::shared_ptr<QEVScreen>& getScene() const { return scene; }
    std::string toString() const override { return sceneName; }

    // The shader shared by every fade of this kind (compiled on first use; needs a GL context).
    static std::shared_ptr<gdx::ShaderProgram> getShader();
    // Drops the shared shader while its GL context still exists.
    static void releaseShader();

private:
    void end();

    std::shared_ptr<QEVScreen> scene;
    const std::string sceneName;
    float fadeLevel;
};

}  // namespace tarvox::app::scenes
