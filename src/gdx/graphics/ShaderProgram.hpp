#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "gdx/core/Color.hpp"
#include "gdx/core/Matrix4.hpp"

namespace gdx {

// A linked GLSL program. Sources may be written in the old style (attribute, varying, texture2D,
// gl_FragColor, no #version line, precision blocks under #ifdef GL_ES); they are rewritten for
// "#version 330 core" before compiling. A source with its own #version line is compiled unchanged.
// Setting a uniform the program does not have (or that the compiler removed) does nothing.
// Needs a current GL context; without one the program is simply not compiled.
class ShaderProgram {
public:
    static constexpr const char* POSITION_ATTRIBUTE = "a_position";
    static constexpr const char* COLOR_ATTRIBUTE = "a_color";
    static constexpr const char* TEXCOORD_ATTRIBUTE = "a_texCoord";  // followed by the unit: a_texCoord0
    static constexpr const char* NORMAL_ATTRIBUTE = "a_normal";
    // Fixed attribute locations, the same in every program, so one vertex layout fits all of them.
    static constexpr int POSITION_LOCATION = 0;
    static constexpr int COLOR_LOCATION = 1;
    static constexpr int TEXCOORD0_LOCATION = 2;
    static constexpr int TEXCOORD1_LOCATION = 3;
    static constexpr int NORMAL_LOCATION = 4;

    enum class Stage { Vertex, Fragment };

    ShaderProgram(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool isCompiled() const { return compiled_; }
    // Compiler and linker messages (may be non-empty for a compiled program: warnings).
    const std::string& getLog() const { return log_; }
    const std::string& getVertexShaderSource() const { return vertexSource_; }
    const std::string& getFragmentShaderSource() const { return fragmentSource_; }
    unsigned getHandle() const { return program_; }

    // Makes this the current program.
    void bind() const;
    // Leaves no program current.
    static void unbind();

    bool hasUniform(const std::string& name) const { return getUniformLocation(name) >= 0; }
    int getUniformLocation(const std::string& name) const;
    bool hasAttribute(const std::string& name) const { return getAttributeLocation(name) >= 0; }
    int getAttributeLocation(const std::string& name) const;

    // Each setter works whether or not this program is current (the current one is kept).
    void setUniformi(const std::string& name, int value);
    void setUniformi(const std::string& name, int v1, int v2);
    void setUniformf(const std::string& name, float value);
    void setUniformf(const std::string& name, float v1, float v2);
    void setUniformf(const std::string& name, float v1, float v2, float v3);
    void setUniformf(const std::string& name, float v1, float v2, float v3, float v4);
    void setUniformf(const std::string& name, const Color& color);
    void setUniformMatrix(const std::string& name, const Matrix4& matrix, bool transpose = false);

    void dispose();

    // The old-style to 330-core rewrite, on its own (no GL needed).
    static std::string toCoreProfile(std::string_view source, Stage stage);

private:
    template <typename F>
    void withProgram(F&& f);

    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned program_ = 0;
    bool compiled_ = false;
    std::string log_;
    mutable std::unordered_map<std::string, int> uniforms_;
};

}  // namespace gdx
