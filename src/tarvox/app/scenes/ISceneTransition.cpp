/*
 * Compiles fade shaders and puts one on a batch with its darkening level. The failure handler is
 * shared by all transitions, so setFailureExit() has to come before the compilation it should
 * affect.
 */
#include "tarvox/app/scenes/ISceneTransition.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "gdx/graphics/ShaderProgram.hpp"
#include "gdx/graphics/SpriteBatch.hpp"

namespace tarvox::app::scenes {

namespace {
ISceneTransition::FailureExit& failureExit() {
    static ISceneTransition::FailureExit exit;
    return exit;
}
}  // namespace

void ISceneTransition::setFailureExit(FailureExit exit) { failureExit() = std::move(exit); }

std::shared_ptr<gdx::ShaderProgram> ISceneTransition::compileShader(const char* vertex, const char* fragment) {
    auto shader = std::make_shared<gdx::ShaderProgram>(vertex, fragment);
    if (!shader->isCompiled()) {
        std::cout << shader->getLog() << std::endl;
        std::cout.flush();
        if (failureExit()) {
            failureExit()(1);
        } else {
            std::exit(1);
        }
        // Reached only when a replaced exit returns; the shader handed back is then not compiled.
        return shader;
    }
    if (!shader->getLog().empty()) std::cerr << shader->getLog() << std::endl;
    return shader;
}

// With the FRAG shader, a level of 0 leaves colours as they are, 0.25 keeps three quarters of them
// and 1 gives black.
void ISceneTransition::applyShader(gdx::SpriteBatch* batch, gdx::ShaderProgram* shader, float level) {
    if (batch != nullptr) batch->setShader(shader);
    if (shader != nullptr) shader->setUniformf("mixLevel", level);
}

}  // namespace tarvox::app::scenes
