/*
 * Draws small quads through SpriteBatch into a hidden window and checks the result in two ways: by
 * reading single pixels back, and by comparing counts of draw calls. The fixture builds on
 * GlCanvas, which supplies the window, the black background and the four-coloured 2 x 2 texture,
 * and adds a fresh batch for each test. Pixels are read after end(), once the batch has sent its
 * quads to GL. Colours are written as RGBA, and y counts up from the bottom edge, so the texture's
 * top row appears at the larger y.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <functional>

#include "BatchTestSupport.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/GLProfiler.hpp"
#include "gdx/AppLogCapture.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace {

using gdx::Batch;
using gdx::SpriteBatch;
using gdx::TextureRegion;

// Holds a batch that lives for one test, while the window beneath it is shared by the whole suite.
class BatchDraw : public GlCanvas {
protected:
    void SetUp() override {
        GlCanvas::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // checked here before a batch is built without a GL context.
        if (HasFatalFailure()) return;
        batch_ = std::make_unique<SpriteBatch>();
        ASSERT_TRUE(batch_->isCompiled());
    }
    // The batch goes while the suite's window, and with it the GL context that owns its shader and
    // buffers, still exists.
    void TearDown() override { batch_.reset(); }

    std::unique_ptr<SpriteBatch> batch_;
};

// Each texel covers 32 x 32 pixels, so the four samples sit at the texel centres: red, the
// top-left texel, fills x 0..32 and y 32..64 and is read at (16, 48). The two black samples lie
// outside the quad, one of them just 6 pixels to its right.
TEST_F(BatchDraw, RegionLandsUprightWhereItWasDrawn) {
    TextureRegion region(quad_);
    batch_->begin();
    batch_->draw(region, 0, 0, 64, 64);
    batch_->end();
    EXPECT_TRUE(near(px(16, 48), RED));
    EXPECT_TRUE(near(px(48, 48), GREEN));
    EXPECT_TRUE(near(px(16, 16), BLUE));
    EXPECT_TRUE(near(px(48, 16), WHITE));
    EXPECT_TRUE(near(px(100, 100), BLACK));
    EXPECT_TRUE(near(px(70, 10), BLACK));
}

TEST_F(BatchDraw, TheProfilerCountsOneDrawCallAndBindPerTextureChange) {
    gdx::Pixmap p(1, 1);
    p.setPixel(0, 0, WHITE);
    auto other = std::make_shared<gdx::Texture>(p);
    // The counters restart once both textures exist, leaving the batch's own work to be counted.
    gdx::GLProfiler::reset();
    batch_->begin();
    batch_->draw(TextureRegion(quad_), 0, 0, 8, 8);
    batch_->draw(TextureRegion(quad_), 10, 0, 8, 8);  // same texture: same call
    batch_->draw(TextureRegion(other), 20, 0, 8, 8);
    // Going back to the first texture costs another call, because quads are kept in drawing order:
    // two quads, then one, then one make three calls and three bindings.
    batch_->draw(TextureRegion(quad_), 30, 0, 8, 8);
    batch_->end();
    EXPECT_EQ(gdx::GLProfiler::drawCalls(), 3);
    EXPECT_EQ(gdx::GLProfiler::textureBindings(), 3);
    gdx::GLProfiler::reset();
    EXPECT_EQ(gdx::GLProfiler::drawCalls(), 0);
}

TEST_F(BatchDraw, TintMultipliesTheTexture) {
    // The white texel passes the tint through unchanged: 0.5 x 255 = 127.5 reads as 0x80, and 0.25
    // x 255 = 63.75 as 0x40.
    TextureRegion white(quad_, 1, 1, 1, 1);
    batch_->setColor(0.5f, 1.0f, 0.25f, 1.0f);
    batch_->begin();
    batch_->draw(white, 0, 0, 32, 32);
    // The tint applies to quads drawn from here on; the first one keeps its colour although both
    // belong to the same begin() and end().
    batch_->setColor(gdx::Color::WHITE);
    batch_->draw(white, 32, 0, 32, 32);
    batch_->end();
    EXPECT_TRUE(near(px(10, 10), 0x80ff40ffu));
    EXPECT_TRUE(near(px(40, 10), WHITE));
    // Packed and unpacked tints describe the same colour.
    batch_->setPackedColor(gdx::Color(0.2f, 0.4f, 0.6f, 1.0f).toFloatBits());
    // Four channels share one 32-bit float, so they come back rounded. A step of 1/255 is about
    // 0.004, well within the 0.01 allowed.
    const gdx::Color c = batch_->getColor();
    EXPECT_NEAR(c.r, 0.2f, 0.01f);
    EXPECT_NEAR(c.g, 0.4f, 0.01f);
    EXPECT_NEAR(c.b, 0.6f, 0.01f);
    EXPECT_NEAR(c.a, 1.0f, 0.01f);
}

TEST_F(BatchDraw, RotationTurnsCounterClockwiseAboutTheOrigin) {
    TextureRegion region(quad_);
    batch_->begin();
    // The origin is relative to the quad's corner, which puts the pivot at (64, 64), the quad's
    // centre, so it covers 32..96 both before and after the turn. Red's centre starts at (48, 80),
    // an offset of (-16, 16); a left turn maps (x, y) to (-y, x), giving (-16, -16) and so (48,
    // 48).
    batch_->draw(region, 32, 32, 32, 32, 64, 64, 1, 1, 90);
    batch_->end();
    // A quarter turn left: the top-left red ends bottom-left, green top-left, white top-right.
    EXPECT_TRUE(near(px(48, 48), RED));
    EXPECT_TRUE(near(px(48, 80), GREEN));
    EXPECT_TRUE(near(px(80, 80), WHITE));
    EXPECT_TRUE(near(px(80, 48), BLUE));
}

TEST_F(BatchDraw, ScaleShrinksAboutTheOrigin) {
    TextureRegion region(quad_);
    batch_->begin();
    // Halving about the pivot (64, 64) shrinks the span 32..96 to 48..80. The samples at (40, 40)
    // and (85, 85) would be covered at full size, so they tell the two apart.
    batch_->draw(region, 32, 32, 32, 32, 64, 64, 0.5f, 0.5f, 0);
    batch_->end();
    EXPECT_TRUE(near(px(40, 40), BLACK));
    EXPECT_TRUE(near(px(56, 72), RED));
    EXPECT_TRUE(near(px(72, 56), WHITE));
    EXPECT_TRUE(near(px(85, 85), BLACK));
}

// Source rectangles count texels from the texture's top-left corner, so srcY 1 selects the blue
// and white row. Two opposite corners are enough to tell the flips apart: the whole texture shows
// red and white unflipped, green and blue with flipX, blue and green with flipY, white and red
// with both.
TEST_F(BatchDraw, SourceRectanglesAndFlipsPickTheRightTexels) {
    struct Case {
        int srcX, srcY, srcW, srcH;
        bool flipX, flipY;
        std::uint32_t topLeft, bottomRight;
    };
    const Case cases[] = {
        {0, 0, 1, 1, false, false, RED, RED},
        {1, 0, 1, 1, false, false, GREEN, GREEN},
        {0, 1, 1, 1, false, false, BLUE, BLUE},
        {1, 1, 1, 1, false, false, WHITE, WHITE},
        {0, 0, 2, 2, false, false, RED, WHITE},
        {0, 0, 2, 2, true, false, GREEN, BLUE},
        {0, 0, 2, 2, false, true, BLUE, GREEN},
        {0, 0, 2, 2, true, true, WHITE, RED},
        {0, 0, 2, 1, false, false, RED, GREEN},
    };
    for (const Case& c : cases) {
        // Without a fresh background, a case that drew nothing would be judged on the pixels of
        // the case before it.
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        batch_->begin();
        batch_->draw(*quad_, 0, 0, 64, 64, c.srcX, c.srcY, c.srcW, c.srcH, c.flipX, c.flipY);
        batch_->end();
        EXPECT_TRUE(near(px(8, 56), c.topLeft)) << c.srcX << "," << c.srcY << " flips " << c.flipX << c.flipY;
        EXPECT_TRUE(near(px(56, 8), c.bottomRight)) << c.srcX << "," << c.srcY << " flips " << c.flipX << c.flipY;
    }
}

// Changes the blend state between draws of one begin() and end(), so quads already queued must be
// sent under the old state before the new one takes hold. The strip at x 96 and beyond is never
// drawn on and keeps the blue background.
TEST_F(BatchDraw, BlendingModes) {
    TextureRegion white(quad_, 1, 1, 1, 1);
    gdx::ScreenUtils::clear(0, 0, 1, 1);
    EXPECT_TRUE(batch_->isBlendingEnabled());
    EXPECT_EQ(batch_->getBlendSrcFunc(), Batch::GL_SRC_ALPHA_);
    EXPECT_EQ(batch_->getBlendDstFunc(), Batch::GL_ONE_MINUS_SRC_ALPHA_);
    batch_->begin();
    batch_->setColor(1, 0, 0, 0.5f);
    // Source alpha 0.5 gives 0.5 x red + 0.5 x blue, so both channels read about 0x80.
    batch_->draw(white, 0, 0, 32, 32);  // half red over blue
    batch_->disableBlending();
    // The tint still has alpha 0.5, but with blending off it no longer weighs the colour, and full
    // red is written.
    batch_->draw(white, 32, 0, 32, 32);  // replaces
    batch_->enableBlending();
    batch_->setBlendFunction(Batch::GL_ONE_, Batch::GL_ONE_);
    batch_->setColor(1, 0, 0, 1);
    // With both factors at one, red is added to the blue background and gives magenta.
    batch_->draw(white, 64, 0, 32, 32);  // adds
    batch_->end();
    EXPECT_TRUE(near(px(10, 10), 0x800080ffu, 4));
    EXPECT_TRUE(near(px(40, 10), RED));
    EXPECT_TRUE(near(px(70, 10), 0xff00ffffu));
    EXPECT_TRUE(near(px(100, 10), BLUE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND)) << "end() leaves blending off for whoever draws next";
}

TEST_F(BatchDraw, TenThousandQuadsOfOneTextureTakeFewDrawCalls) {
    TextureRegion region(quad_);
    auto big = std::make_unique<SpriteBatch>(SpriteBatch::MAX_SPRITES);
    big->begin();
    // Unit quads are laid out 128 to a row; 10000 of them reach row 78, which still fits the
    // canvas.
    for (int i = 0; i < 10000; ++i) big->draw(region, static_cast<float>(i % 128), static_cast<float>(i / 128), 1, 1);
    big->end();
    EXPECT_EQ(big->renderCalls, 2);
    // The first call is filled to the limit and the second carries the remainder.
    EXPECT_EQ(big->maxSpritesInBatch, SpriteBatch::MAX_SPRITES);

    batch_->begin();
    for (int i = 0; i < 10000; ++i) batch_->draw(region, 0, 0, 1, 1);
    batch_->end();
    // The fixture's batch has the default size, so 10000 / 1000 = 10 full calls.
    EXPECT_EQ(batch_->renderCalls, 10);  // 1000 per call
}

// Puts one change between two draws that would otherwise share a call, then counts the calls. The
// baseline is 1, and extraCalls says how many flushes the change should add.
TEST_F(BatchDraw, StateChangesFlushButRepeatsDoNot) {
    gdx::Pixmap p(1, 1);
    auto other = std::make_shared<gdx::Texture>(p);
    // Regions a and a2 show different texels of one texture, so moving between them needs no
    // flush; b belongs to another texture and does. The pixels of b don't matter, as only calls
    // are counted.
    TextureRegion a(quad_, 0, 0, 1, 1), a2(quad_, 1, 1, 1, 1), b(other);
    // The batches below are handed a plain pointer to this shader, so it has to outlive them.
    auto custom = SpriteBatch::createDefaultShader();
    struct Step {
        const char* name;
        std::function<void(SpriteBatch&)> change;
        int extraCalls;
        // Runs before begin() to bring the batch into the state that change then sets again. This
        // is how the "same ... again" steps test a repeat; other steps leave it as a no-op.
        std::function<void(SpriteBatch&)> prepare = [](SpriteBatch&) {};
    };
    // Switching texture and back adds two calls, since a, b and a2 each need their own. A tint
    // adds none because the colour travels with the vertices, whereas matrices, shaders and blend
    // state hold for a whole call and force the queued quads out first.
    const Step steps[] = {
        {"same texture, other region", [&](SpriteBatch&) {}, 0},
        {"texture switch and back", [&](SpriteBatch& s) { s.draw(b, 0, 0, 1, 1); }, 2},
        {"tint change", [&](SpriteBatch& s) { s.setColor(gdx::Color::RED); }, 0},
        {"same projection again", [&](SpriteBatch& s) { s.setProjectionMatrix(s.getProjectionMatrix()); }, 0},
        {"new projection", [&](SpriteBatch& s) { gdx::Matrix4 m; m.setToOrtho2D(0, 0, 64, 64); s.setProjectionMatrix(m); }, 1},
        {"new transform", [&](SpriteBatch& s) { gdx::Matrix4 m; m.translate(1, 0, 0); s.setTransformMatrix(m); }, 1},
        {"custom shader", [&](SpriteBatch& s) { s.setShader(custom.get()); }, 1},
        {"same shader again", [&](SpriteBatch& s) { s.setShader(custom.get()); }, 0,
         [&](SpriteBatch& s) { s.setShader(custom.get()); }},
        {"blending off", [&](SpriteBatch& s) { s.disableBlending(); }, 1},
        {"blend function", [&](SpriteBatch& s) { s.setBlendFunction(Batch::GL_ONE_, Batch::GL_ONE_); }, 1},
        {"same blend function", [&](SpriteBatch& s) { s.setBlendFunction(Batch::GL_ONE_, Batch::GL_ONE_); }, 0,
         [&](SpriteBatch& s) { s.setBlendFunction(Batch::GL_ONE_, Batch::GL_ONE_); }},
        {"explicit flush", [&](SpriteBatch& s) { s.flush(); }, 1},
    };
    for (const Step& step : steps) {
        // A new batch for each step keeps the matrix, shader or blend function of one step from
        // leaking into the next.
        SpriteBatch s;
        step.prepare(s);
        s.begin();
        s.draw(a, 0, 0, 1, 1);
        step.change(s);
        s.draw(a2, 1, 1, 1, 1);
        s.end();
        EXPECT_EQ(s.renderCalls, 1 + step.extraCalls) << step.name;
    }
    // renderCalls counts per begin(); the total keeps going.
    batch_->begin();
    batch_->draw(a, 0, 0, 1, 1);
    batch_->end();
    batch_->begin();
    batch_->draw(a, 0, 0, 1, 1);
    batch_->draw(b, 0, 0, 1, 1);
    batch_->end();
    // The first round made one call and the second two, one per texture: 2 for the latest begin(),
    // 3 in total.
    EXPECT_EQ(batch_->renderCalls, 2);
    EXPECT_EQ(batch_->totalRenderCalls, 3);
}

TEST_F(BatchDraw, CustomShaderDrawsUntilTheDefaultIsRestored) {
    const char* vert =
        "attribute vec4 a_position;\nattribute vec2 a_texCoord0;\nuniform mat4 u_projTrans;\n"
        "varying vec2 v_uv;\nvoid main() { v_uv = a_texCoord0; gl_Position = u_projTrans * a_position; }\n";
    // Takes just the alpha from the texture, so an opaque texel of any colour comes out as u_fill.
    const char* frag =
        "#ifdef GL_ES\nprecision mediump float;\n#endif\nuniform sampler2D u_texture;\nuniform vec4 u_fill;\n"
        "varying vec2 v_uv;\nvoid main() { gl_FragColor = u_fill * texture2D(u_texture, v_uv).a; }\n";
    gdx::ShaderProgram fill(vert, frag);
    ASSERT_TRUE(fill.isCompiled()) << fill.getLog();
    // A uniform's value is kept by the program itself, so it can be set before the batch starts
    // using the shader.
    fill.setUniformf("u_fill", 0.0f, 1.0f, 1.0f, 1.0f);
    TextureRegion region(quad_);
    batch_->begin();
    batch_->setShader(&fill);
    EXPECT_EQ(batch_->getShader(), &fill);
    batch_->draw(region, 0, 0, 32, 32);
    // Null brings back the batch's default shader. The quad queued before this must still be drawn
    // with the custom one, which the cyan pixel confirms.
    batch_->setShader(nullptr);
    EXPECT_NE(batch_->getShader(), &fill);
    batch_->draw(region, 64, 0, 32, 32);
    batch_->end();
    EXPECT_TRUE(near(px(8, 24), 0x00ffffffu));  // red texel, drawn cyan
    EXPECT_TRUE(near(px(72, 24), RED));
}

// The fade screens' shader, exactly as the transitions use it.
const char* const FADE_VERT =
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
// The dot product with a zero vector is always 0, so the mix pulls the colour towards black: rgb
// is multiplied by 1 - mixLevel and alpha is left as it was.
const char* const FADE_FRAG =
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

TEST_F(BatchDraw, FadeShaderDarkensByItsMixLevel) {
    gdx::ShaderProgram fade(FADE_VERT, FADE_FRAG);
    ASSERT_TRUE(fade.isCompiled()) << fade.getLog();
    TextureRegion white(quad_, 1, 1, 1, 1);
    batch_->setShader(&fade);
    // Set the way the fades do it: bind, set, unbind, and only then draw.
    for (float level : {0.0f, 0.2f}) {
        // The level survives the unbind because it is stored in the program, and the batch binds
        // the same program again when it draws.
        fade.bind();
        fade.setUniformf("mixLevel", level);
        gdx::ShaderProgram::unbind();
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        batch_->begin();
        batch_->draw(white, 0, 0, 32, 32);
        batch_->end();
        // A white texel should read 255 x (1 - level), rounded: 255 for level 0 and 204 for level
        // 0.2. The same value goes into red, green and blue, with alpha full.
        const auto v = static_cast<std::uint32_t>(255 * (1 - level) + 0.5f);
        EXPECT_TRUE(near(px(10, 10), (v << 24) | (v << 16) | (v << 8) | 0xff)) << "level " << level;
    }
    // The shader is local to this test while the batch lives until TearDown, so the batch must let
    // go of the pointer first.
    batch_->setShader(nullptr);
}

// Raw vertices hold five floats each: x, y, packed colour, u, v. The corners run bottom-left,
// top-left, top-right, bottom-right, and v grows downwards in the texture, so the bottom corners
// have v = 1.
TEST_F(BatchDraw, RawVerticesAndConveniences) {
    const float green = gdx::Color::GREEN.toFloatBits();
    // Whole texture as raw vertices, tinted green: the white texel turns green.
    const float quad[Batch::SPRITE_SIZE] = {0, 0, green, 0, 1, 0, 32, green, 0, 0, 32, 32, green, 1, 0,
                                            32, 0, green, 1, 1};
    batch_->begin();
    // The last argument counts floats, not vertices or quads.
    batch_->draw(*quad_, quad, Batch::SPRITE_SIZE);
    // Drawn at its own size, each texel covers one pixel: blue at (64, 64), green diagonally above
    // it at (65, 65), and nothing at (66, 66).
    batch_->draw(*quad_, 64.0f, 64.0f);                 // its own 2 x 2 pixels
    batch_->draw(TextureRegion(quad_, 1, 0, 1, 1), 100.0f, 100.0f);  // one green pixel
    batch_->setColor(gdx::Color::WHITE);
    batch_->draw(*quad_, 0, 64, 32, 32, 0, 1, 1, 0);  // (u, v) at the bottom-left corner: upright
    // With v = 0 at the bottom the rows swap, so blue shows at the top left and green at the
    // bottom right.
    batch_->draw(*quad_, 32, 64, 32, 32, 0, 0, 1, 1);  // the other way up
    batch_->end();
    EXPECT_TRUE(near(px(8, 88), RED));
    EXPECT_TRUE(near(px(24, 72), WHITE));
    EXPECT_TRUE(near(px(40, 88), BLUE));
    EXPECT_TRUE(near(px(56, 72), GREEN));
    EXPECT_TRUE(near(px(24, 8), GREEN));   // white texel x green
    EXPECT_TRUE(near(px(8, 24), BLACK));   // red texel x green
    EXPECT_TRUE(near(px(64, 64), BLUE));
    EXPECT_TRUE(near(px(65, 65), GREEN));
    EXPECT_TRUE(near(px(66, 66), BLACK));
    EXPECT_TRUE(near(px(100, 100), GREEN));
    EXPECT_TRUE(near(px(101, 100), BLACK));
}

// Feeds the batch calls that are out of order or malformed. They must leave a log entry, draw
// nothing and not crash.
TEST_F(BatchDraw, MisuseIsLoggedAndIgnored) {
    // Capturing starts before the first wrong call so that its message is included.
    AppLogCapture log;
    TextureRegion region(quad_);
    batch_->draw(region, 0, 0, 64, 64);  // before begin
    batch_->end();
    batch_->begin();
    batch_->begin();
    const float partial[7] = {};
    batch_->draw(*quad_, partial, 7);  // not a whole quad
    batch_->draw(TextureRegion(), 0, 0, 10, 10);  // no texture
    batch_->end();
    // No valid quad was ever queued, so even the properly paired end() has nothing to send.
    EXPECT_EQ(batch_->renderCalls, 0);
    EXPECT_TRUE(near(px(16, 16), BLACK));
    // A lower bound, so extra messages do not break the test.
    EXPECT_GE(log.lines().size(), 4u);
    EXPECT_TRUE(log.hasError());
}

}  // namespace
