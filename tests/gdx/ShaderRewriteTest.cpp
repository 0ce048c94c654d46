/*
 * Checks the rewriting of old-style GLSL into core profile source, purely as text, so no graphics
 * context is needed. One test compares the rewritten body for small snippets of each stage; the
 * other looks at what is put around the body and at sources that must pass through untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "gdx/graphics/ShaderProgram.hpp"

namespace {

using gdx::ShaderProgram;
using Stage = ShaderProgram::Stage;

// Drops everything up to and including the first line marker, so that the table need not repeat
// the added header. Text without the marker comes back whole.
std::string body(const std::string& rewritten) {
    const std::string mark = "#line 1\n";
    const auto at = rewritten.find(mark);
    return at == std::string::npos ? rewritten : rewritten.substr(at + mark.size());
}

TEST(ShaderRewrite, OldKeywordsBecomeCoreOnesAsWholeWordsOnly) {
    struct Case {
        Stage stage;
        const char* in;
        const char* out;
    };
    // The same word can depend on the stage: varying becomes out in a vertex shader and in in a
    // fragment shader. Rows with equal input and output guard against replacing parts of longer
    // names.
    const Case cases[] = {
        {Stage::Vertex, "attribute vec4 a_position;", "in vec4 a_position;"},
        {Stage::Vertex, "varying vec2 v_uv;", "out vec2 v_uv;"},
        {Stage::Fragment, "varying vec2 v_uv;", "in vec2 v_uv;"},
        {Stage::Fragment, "c = texture2D(t, uv);", "c = texture(t, uv);"},
        {Stage::Fragment, "gl_FragColor = c;", "gdx_FragColor = c;"},
        {Stage::Fragment, "float my_varying = 1.0; vec4 texture2Dx;", "float my_varying = 1.0; vec4 texture2Dx;"},
        {Stage::Vertex, "float attributes = 2e5;", "float attributes = 2e5;"},
        {Stage::Fragment, "#define LOWP \nLOWP vec4 c;", "#define LOWP \nLOWP vec4 c;"},
    };
    for (const Case& c : cases) EXPECT_EQ(body(ShaderProgram::toCoreProfile(c.in, c.stage)), c.out) << c.in;
}

TEST(ShaderRewrite, AddsTheVersionAndDeclaresTheColourOutput) {
    const std::string frag = ShaderProgram::toCoreProfile("void main() { gl_FragColor = vec4(1.0); }", Stage::Fragment);
    // Searching backwards from position 0 can match only at the very start, so nothing may precede
    // the version line.
    EXPECT_EQ(frag.rfind("#version 330 core\n", 0), 0u);
    EXPECT_NE(frag.find("out vec4 gdx_FragColor;"), std::string::npos);
    const std::string vert = ShaderProgram::toCoreProfile("void main() { gl_Position = vec4(0.0); }", Stage::Vertex);
    EXPECT_EQ(vert.find("gdx_FragColor"), std::string::npos);
    // A source that names its own version is left exactly as written.
    const std::string modern = "  #version 330 core\nout vec4 c; void main() { c = vec4(1.0); }";
    EXPECT_EQ(ShaderProgram::toCoreProfile(modern, Stage::Fragment), modern);
}

}  // namespace
