// The fade shader: the darkening it gives, and a failed compilation ending the process with an
// error status.
#include <gtest/gtest.h>

#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "tarvox/app/scenes/ISceneTransition.hpp"

using tarvox::app::scenes::ISceneTransition;

TEST(TransitionShader, CompilesFromTheGivenSources) {
    gdx::HeadlessWindow gl(64, 64);
    ASSERT_TRUE(gl.ok()) << gl.error();
    auto shader = ISceneTransition::compileShader(ISceneTransition::VERT, ISceneTransition::FRAG);
    ASSERT_TRUE(shader->isCompiled()) << shader->getLog();
    // GLSL compilers may drop a uniform that is never used, so finding it shows that the shader
    // really reads it.
    EXPECT_TRUE(shader->hasUniform("mixLevel"));
}

TEST(TransitionShaderDeathTest, AShaderThatDoesNotCompileEndsTheProcessWithAnError) {
    // This style runs the test binary afresh for the child process, so no GL state is inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only status 1 passes: 3 means there was no context, 0 that compileShader returned.
    EXPECT_EXIT(
        {
            gdx::HeadlessWindow gl(64, 64);
            if (!gl.ok()) std::_Exit(3);
            ISceneTransition::compileShader(ISceneTransition::VERT, "void main() { this is not glsl }");
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "");
}
