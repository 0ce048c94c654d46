/*
 * Draws the entered scene through a fade shader whose level sinks frame by frame, then hands
 * control back by ending itself as the current scene. The shader is one object shared by all fades
 * of this kind and is compiled again on demand after a release. Both show() and start() put it on
 * the sprite batch, and hide() and end() take it off, so later drawing is not faded.
 */
#include "tarvox/app/scenes/SceneTransitionIn.hpp"

#include <algorithm>

#include "gdx/Gdx.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace tarvox::app::scenes {

namespace {
std::shared_ptr<gdx::ShaderProgram>& sharedShader() {
    static std::shared_ptr<gdx::ShaderProgram> shader;
    return shader;
}
}  // namespace

std::shared_ptr<gdx::ShaderProgram> SceneTransitionIn::getShader() {
    if (!sharedShader()) sharedShader() = compileShader(VERT, FRAG);
    return sharedShader();
}

void SceneTransitionIn::releaseShader() { sharedShader().reset(); }

SceneTransitionIn::SceneTransitionIn(std::string name, QEVApplicationListener& app)
    : QEVScreen(app), sceneName(std::move(name)), fadeLevel(FadeInLimit) {
    // Compiling here means that a GL context must already exist when the fade is constructed.
    getShader();
}

void SceneTransitionIn::show() {
    gdx::Gdx::input().setInputProcessor(nullptr);
    applyShader(gameHub->batch.get(), getShader().get(), fadeLevel);
}

void SceneTransitionIn::start(std::shared_ptr<QEVScreen> screen) {
    scene = std::move(screen);
    fadeLevel = FadeInLimit;
    applyShader(gameHub->batch.get(), getShader().get(), fadeLevel);
}

void SceneTransitionIn::hide() {
    if (gameHub->batch) gameHub->batch->setShader(nullptr);
}

void SceneTransitionIn::dispose() { releaseShader(); }

void SceneTransitionIn::render(float delta) {
    // Ending the fade pops this screen from the stack; it must outlive this call.
    const std::shared_ptr<QEVScreen> keepAlive = weak_from_this().lock();
    gdx::ScreenUtils::clear(0, 0, 0, 1);
    if (scene) scene->render(delta);
    // Holding the level at 0 keeps a long frame from making it negative. With frames of 0.05 the
    // level goes 0.2, 0.15, 0.1, 0.05, 0, and the fourth frame ends the fade.
    fadeLevel = std::max(fadeLevel - delta, 0.0f);
    getShader()->setUniformf("mixLevel", fadeLevel);
    if (fadeLevel < 0.001f) end();
}

void SceneTransitionIn::end() {
    if (gameHub->batch) gameHub->batch->setShader(nullptr);
    gameHub->scenes->endScene();
}

}  // namespace tarvox::app::scenes
