#pragma once

#include <functional>
#include <memory>

namespace gdx {
class ShaderProgram;
class SpriteBatch;
}  // namespace gdx

namespace tarvox::app::scenes {

class QEVScreen;

// A fade screen: it renders the screen it fades every frame through a shader that darkens
// everything the shared sprite batch draws, and ends itself through the scene manager.
class ISceneTransition {
public:
    static constexpr float FadeInLimit = 0.2f;
    static constexpr float FadeOutLimit = 0.19f;

    static constexpr const char* VERT =
        "attribute vec4 a_position;\n"
        "attribute vec4 a_color;\n"
        "attribute vec2 a_texCoord0;\n"
        "varying vec4 vColor;\n"
        "varying vec2 vTexCoord;\n"
        "uniform mat4 u_projTrans;\n"
        "void main() {\n"
        "\tvColor = a_color;\n"
        "\tvTexCoord = a_texCoord0;\n"
        "\tgl_Position =  u_projTrans * a_position;\n"
        "}";

    static constexpr const char* FRAG =
        "#ifdef GL_ES\n"
        "#define LOWP lowp\n"
        "precision mediump float;\n"
        "#else\n"
        "#define LOWP \n"
        "#endif\n"
        "uniform sampler2D u_texture;\n"
        "varying vec4 vColor;\n"
        "varying vec2 vTexCoord;\n"
        "uniform float mixLevel;\n"
        "\n"
        "void main() {\n"
        "\t//final colour, multiplied by vertex colour\n"
        "  vec4 texColor = texture2D(u_texture, vTexCoord);\n"
        "  float black = dot(texColor.rgb, vec3(0, 0, 0));\n"
        "  texColor.rgb = mix(texColor.rgb, vec3(black), mixLevel);\n"
        "  gl_FragColor = texColor * vColor;\n"
        "}";

    virtual ~ISceneTransition() = default;

    // The fade begins over the screen.
    virtual void start(std::shared_ptr<QEVScreen> scene) = 0;

    // Compiles a fade shader. A program that does not compile writes its log to the standard
    // output and ends the process with status 1 (the fades cannot be drawn without it); a log
    // that comes with a compiled program goes to the standard error output.
    static std::shared_ptr<gdx::ShaderProgram> compileShader(const char* vertex, const char* fragment);

    // What ends the process after a failed compilation (std::exit by default); tests replace it.
    using FailureExit = std::function<void(int status)>;
    static void setFailureExit(FailureExit exit);

protected:
    // Puts the shader on the batch with its "mixLevel" uniform.
    static void applyShader(gdx::SpriteBatch* batch, gdx::ShaderProgram* shader, float level);
};

}  // namespace tarvox::app::scenes
