/*
 * Compiles small GLSL programs in a real GL context and checks what ShaderProgram reports about
 * them: attribute locations, uniforms, logs and handles. It also checks the effect on GL itself,
 * asking GL directly for the current program, the stored uniform values and pending errors. The
 * fixture is GlCanvas under another name, used here for its context rather than its pixels.
 */
#include <gtest/gtest.h>

#include <string>

#include "BatchTestSupport.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/ShaderProgram.hpp"

namespace {

using gdx::ShaderProgram;

// Written in the old attribute/varying style, with the three attribute names whose locations the
// first test checks.
const char* const VERT =
    "attribute vec4 a_position;\nattribute vec4 a_color;\nattribute vec2 a_texCoord0;\n"
    "uniform mat4 u_projTrans;\nvarying vec4 v_color;\nvarying vec2 v_uv;\n"
    "void main() { v_color = a_color; v_uv = a_texCoord0; gl_Position = u_projTrans * a_position; }\n";
// Each declared uniform takes part in the result, because a GLSL compiler may drop unused ones and
// lookups by name would then fail.
const char* const FRAG =
    "#ifdef GL_ES\nprecision mediump float;\n#endif\nuniform sampler2D u_texture;\nuniform float u_level;\n"
    "varying vec4 v_color;\nvarying vec2 v_uv;\n"
    "void main() { gl_FragColor = v_color * texture2D(u_texture, v_uv) * u_level; }\n";

using ShaderProgramGl = GlCanvas;

TEST_F(ShaderProgramGl, OldStyleSourcesCompileWithFixedAttributeLocations) {
    ShaderProgram p(VERT, FRAG);
    ASSERT_TRUE(p.isCompiled()) << p.getLog();
    EXPECT_NE(p.getHandle(), 0u);
    EXPECT_EQ(p.getAttributeLocation("a_position"), ShaderProgram::POSITION_LOCATION);
    EXPECT_EQ(p.getAttributeLocation("a_color"), ShaderProgram::COLOR_LOCATION);
    EXPECT_EQ(p.getAttributeLocation("a_texCoord0"), ShaderProgram::TEXCOORD0_LOCATION);
    EXPECT_TRUE(p.hasUniform("u_level"));
    EXPECT_TRUE(p.hasUniform("u_projTrans"));
    EXPECT_FALSE(p.hasAttribute("a_normal"));
}

// Covers failures at different stages: a missing semicolon in the fragment source, an undeclared
// name in the vertex source, and two sources that disagree on the type of v_color, vec4 against
// vec3, which shows only when they are linked.
TEST_F(ShaderProgramGl, ErrorsReportNotCompiledWithALog) {
    struct Case {
        const char* name;
        const char* vert;
        const char* frag;
    };
    const Case cases[] = {
        {"fragment syntax", VERT, "void main() { gl_FragColor = vec4(1.0) }\n"},
        {"vertex unknown name", "void main() { gl_Position = nowhere; }\n", FRAG},
        {"varying types disagree", VERT,
         "varying vec3 v_color;\nvoid main() { gl_FragColor = vec4(v_color, 1.0); }\n"},
    };
    for (const Case& c : cases) {
        ShaderProgram p(c.vert, c.frag);
        EXPECT_FALSE(p.isCompiled()) << c.name;
        EXPECT_FALSE(p.getLog().empty()) << c.name;
        EXPECT_EQ(p.getHandle(), 0u) << c.name;
        p.setUniformf("u_level", 1.0f);  // harmless on a failed program
    }
    // Failed builds, and the uniform set on them, must not leave a GL error behind for later code
    // to trip over.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ShaderProgramGl, MissingUniformsAreToleratedAndTheCurrentProgramIsKept) {
    ShaderProgram a(VERT, FRAG);
    ShaderProgram b(VERT, FRAG);
    ASSERT_TRUE(a.isCompiled() && b.isCompiled());
    // With b current, setting a uniform on a must reach a's own storage and still leave b as the
    // current program.
    b.bind();
    a.setUniformf("u_level", 0.25f);
    a.setUniformf("no_such_uniform", 1, 2, 3, 4);
    a.setUniformi("no_such_uniform", 3);
    a.setUniformMatrix("no_such_matrix", gdx::Matrix4());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<unsigned>(current), b.getHandle());
    GLfloat value = 0;
    glGetUniformfv(a.getHandle(), a.getUniformLocation("u_level"), &value);
    EXPECT_FLOAT_EQ(value, 0.25f);
    glGetUniformfv(b.getHandle(), b.getUniformLocation("u_level"), &value);
    // Uniforms start at zero after linking, so b still reading 0 shows that a's 0.25 did not land
    // in the wrong program.
    EXPECT_FLOAT_EQ(value, 0.0f);
    // GL puts off deleting a program while it is current, so b is released before it goes out of
    // scope.
    ShaderProgram::unbind();
}

// These sources use in and out, which belong to the newer GLSL style they name in their first
// line. The position attribute must still get the fixed location.
TEST_F(ShaderProgramGl, SourcesWithTheirOwnVersionCompileUnchanged) {
    ShaderProgram p("#version 330 core\nin vec4 a_position;\nvoid main() { gl_Position = a_position; }\n",
                    "#version 330 core\nout vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    EXPECT_TRUE(p.isCompiled()) << p.getLog();
    EXPECT_EQ(p.getAttributeLocation("a_position"), ShaderProgram::POSITION_LOCATION);
}

}  // namespace
