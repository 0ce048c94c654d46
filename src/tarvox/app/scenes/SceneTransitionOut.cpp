/*
 * Draws the scene being left through a fade shader whose level climbs from 0 with the frame time,
 * then ends itself as the current scene. Its shader is held apart from the one of the opposite
 * fade, so releasing one leaves the other alone. Both show() and start() put the shader on the
 * sprite batch, and hide() and end() restore the default one.
 */
#include "tarvox/app/scenes/SceneTransitionOut.hpp"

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

std::shared_ptr<gdx::ShaderProgram> SceneTransitionOut::getShader() {
    if (!sharedShader()) sharedShader() = compileShader(VERT, FRAG);
    return sharedShader();
}

void SceneTransitionOut::releaseShader() { sharedShader().reset(); }

SceneTransitionOut::SceneTransitionOut(std::string name, QEVApplicationListener& app)
    : QEVScreen(app), sceneName(std::move(name)), fadeLevel(0.0f) {
    getShader();
}

void SceneTransitionOut::show() {
    gdx::Gdx::input().setInputProcessor(nullptr);
    applyShader(gameHub->batch.get(), getShader().get(), fadeLevel);
}

void SceneTransitionOut::start(std::shared_ptr<QEVScreen> screen) {
    scene = std::move(screen);
    // Setting the level back lets one fade object be started again for another scene.
    fadeLevel = 0.0f;
    applyShader(gameHub->batch.get(), getShader().get(), fadeLevel);
}

void SceneTransitionOut::hide() {
    if (gameHub->batch) gameHub->batch->setShader(nullptr);
}

void SceneTransitionOut::dispose() { releaseShader(); }

void SceneTransitionOut::render(float delta) {
    // Ending the fade pops this screen from the stack; it must outlive this call.
    const std::shared_ptr<QEVScreen> keepAlive = weak_from_this().lock();
    gdx::ScreenUtils::clear(0, 0, 0, 1);
    if (scene) scene->render(delta);
    // The level is capped at FadeInLimit but the fade ends only above FadeOutLimit, so
    // FadeOutLimit has to stay the smaller of the two. Were they equal, the capped level could
    // never pass it and the fade would run on without end.
    fadeLevel = std::min(fadeLevel + delta, FadeInLimit);
    getShader()->setUniformf("mixLevel", fadeLevel);
    if (fadeLevel > FadeOutLimit) end();
}

void SceneTransitionOut::end() {
    if (gameHub->batch) gameHub->batch->setShader(nullptr);
    gameHub->scenes->endScene();
}

}  // namespace tarvox::app::scenes
