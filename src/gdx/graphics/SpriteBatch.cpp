/*
 * Queues textured quads as vertex data in memory and sends them to GL in batches. Each draw()
 * checks that the batch is open, passes its texture to useTexture(), works out four corners and
 * appends them; flush() then uploads what has gathered and issues one indexed draw. State that
 * applies to a whole draw call (texture, blending, matrices, shader) is changed after flushing, so
 * quads already queued keep the state they were drawn with. Colour travels in each vertex and
 * needs no flush. Calls must run begin(), draws, end().
 */
#include "gdx/graphics/SpriteBatch.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/GLProfiler.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace gdx {

namespace {
constexpr const char* TAG = "SpriteBatch";

// The attribute names match the locations the constructor sets up, and flush() looks up
// u_projTrans by name.
const char* const DEFAULT_VERTEX = R"(attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
varying vec4 v_color;
varying vec2 v_texCoords;
void main() {
    v_color = a_color;
    // Packed colours carry alpha in 254 steps so they never form a NaN; 254 means opaque.
    v_color.a = v_color.a * (255.0 / 254.0);
    v_texCoords = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";

// GLES has no default float precision in fragment shaders, hence the guarded precision line.
const char* const DEFAULT_FRAGMENT = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoords;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoords);
}
)";
}  // namespace

// A shader that failed to compile is still returned, with the failure logged; isCompiled() is how
// a caller finds out.
std::unique_ptr<ShaderProgram> SpriteBatch::createDefaultShader() {
    auto shader = std::make_unique<ShaderProgram>(DEFAULT_VERTEX, DEFAULT_FRAGMENT);
    if (!shader->isCompiled()) Log::error(TAG, "Default shader did not compile: " + shader->getLog());
    return shader;
}

// A passed shader is borrowed and must outlive its use here, while one made here is owned through
// ownShader_. An impossible size is logged and clamped, so 0 becomes 1 and 10000 becomes 8191. At
// that maximum there are 8191 * 4 = 32764 vertices, and the highest index, 32763, fits in 16 bits.
SpriteBatch::SpriteBatch(int size, ShaderProgram* defaultShader) {
    if (size < 1 || size > MAX_SPRITES) {
        Log::error(TAG, "A batch holds 1 to " + std::to_string(MAX_SPRITES) + " sprites, not " + std::to_string(size));
        size = std::clamp(size, 1, MAX_SPRITES);
    }
    capacity_ = size;
    vertices_.assign(static_cast<std::size_t>(size) * SPRITE_SIZE, 0.0f);
    packedColor_ = color_.toFloatBits();
    // With a window size of zero the projection keeps its initial value, since an orthographic
    // matrix would divide by that size.
    if (Gdx::graphics().getWidth() > 0 && Gdx::graphics().getHeight() > 0)
        projection_.setToOrtho2D(0, 0, static_cast<float>(Gdx::graphics().getWidth()),
                                 static_cast<float>(Gdx::graphics().getHeight()));

    if (defaultShader != nullptr) {
        defaultShader_ = defaultShader;
    } else {
        ownShader_ = createDefaultShader();
        defaultShader_ = ownShader_.get();
    }

    // Two triangles per quad share the diagonal from corner 0 to corner 2. The second quad, for
    // example, gets 4, 5, 6, 6, 7, 4. The pattern does not depend on what is drawn, so it is
    // uploaded once.
    std::vector<std::uint16_t> indices(static_cast<std::size_t>(size) * 6);
    for (int i = 0, v = 0; i < size * 6; i += 6, v += 4) {
        indices[i] = static_cast<std::uint16_t>(v);
        indices[i + 1] = static_cast<std::uint16_t>(v + 1);
        indices[i + 2] = static_cast<std::uint16_t>(v + 2);
        indices[i + 3] = static_cast<std::uint16_t>(v + 2);
        indices[i + 4] = static_cast<std::uint16_t>(v + 3);
        indices[i + 5] = static_cast<std::uint16_t>(v);
    }
    GLuint vao = 0, buffers[2] = {0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    vao_ = vao;
    vbo_ = buffers[0];
    ibo_ = buffers[1];
    // With vao_ at 0 the batch still accepts quads, and flush() counts them without drawing.
    if (vao_ == 0 || vbo_ == 0 || ibo_ == 0) {
        Log::error(TAG, "Cannot create the vertex buffers (no GL context?)");
        return;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), nullptr, GL_STREAM_DRAW);
    // The index buffer binding is stored in the bound vertex array, so flush() gets it back by
    // binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = VERTEX_SIZE * sizeof(float);
    glEnableVertexAttribArray(ShaderProgram::POSITION_LOCATION);
    glVertexAttribPointer(ShaderProgram::POSITION_LOCATION, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(ShaderProgram::COLOR_LOCATION);
    // The colour is four bytes packed into one float and normalised to 0..1, so it fills a single
    // float slot: position starts at float 0, colour at 2, texture coordinates at 3.
    glVertexAttribPointer(ShaderProgram::COLOR_LOCATION, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(ShaderProgram::TEXCOORD0_LOCATION);
    glVertexAttribPointer(ShaderProgram::TEXCOORD0_LOCATION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // The vertex array is unbound first, so later buffer calls elsewhere cannot alter what it
    // recorded.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

SpriteBatch::~SpriteBatch() { dispose(); }

// Quads still queued are dropped, not drawn. Handles are zeroed and shader pointers cleared, so a
// second call, such as the destructor's, deletes nothing again. The GL context must be current
// while objects remain. Afterwards getShader() returns null, which begin() and flush() check for.
void SpriteBatch::dispose() {
    if (vao_ != 0) {
        GLuint vao = vao_;
        glDeleteVertexArrays(1, &vao);
        vao_ = 0;
    }
    GLuint buffers[2] = {vbo_, ibo_};
    // GL ignores zero names here, so a pair with one missing buffer can go in as it is.
    if (vbo_ != 0 || ibo_ != 0) glDeleteBuffers(2, buffers);
    vbo_ = ibo_ = 0;
    ownShader_.reset();
    defaultShader_ = nullptr;
    customShader_ = nullptr;
    drawing_ = false;
}

ShaderProgram* SpriteBatch::getShader() const { return customShader_ != nullptr ? customShader_ : defaultShader_; }

// Reports on the default shader even while a custom one is set.
bool SpriteBatch::isCompiled() const { return defaultShader_ != nullptr && defaultShader_->isCompiled(); }

bool SpriteBatch::ready(const char* what) const {
    if (!drawing_) {
        Log::error(TAG, std::string("begin() must be called before ") + what);
        return false;
    }
    return true;
}

// Matrices and texture are set in flush(), so binding the shader is enough here. Depth writes stay
// off until end(), so sprites do not hide later ones through the depth buffer.
void SpriteBatch::begin() {
    if (drawing_) {
        Log::error(TAG, "end() must be called before begin()");
        return;
    }
    renderCalls = 0;
    glDepthMask(GL_FALSE);
    if (ShaderProgram* shader = getShader()) shader->bind();
    drawing_ = true;
}

void SpriteBatch::end() {
    if (!drawing_) {
        Log::error(TAG, "begin() must be called before end()");
        return;
    }
    // The last quads go out before depth writes return and blending is switched off.
    flush();
    drawing_ = false;
    glDepthMask(GL_TRUE);
    // Changes the GL state only; blending_ keeps its value, and the next flush() enables blending
    // again.
    if (blending_) glDisable(GL_BLEND);
}

// The counters advance and the queue empties even without a shader or GL objects, so batching can
// be measured headless. An empty queue returns at once and is not counted as a call.
void SpriteBatch::flush() {
    if (index_ == 0) return;
    const int sprites = index_ / SPRITE_SIZE;
    ++renderCalls;
    ++totalRenderCalls;
    maxSpritesInBatch = std::max(maxSpritesInBatch, sprites);

    ShaderProgram* shader = getShader();
    if (shader != nullptr && vao_ != 0) {
        shader->bind();
        // The product is built in a copy because projection_ is needed unchanged for the next
        // flush and for the comparison in setProjectionMatrix().
        Matrix4 combined = projection_;
        combined.mul(transform_);
        const int projLoc = shader->getUniformLocation("u_projTrans");
        // A location below 0 means the shader has no such active uniform, as when a custom shader
        // leaves it out.
        if (projLoc >= 0) glUniformMatrix4fv(projLoc, 1, GL_FALSE, combined.val.data());
        const int texLoc = shader->getUniformLocation("u_texture");
        if (texLoc >= 0) glUniform1i(texLoc, 0);

        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textureHandle_);
        GLProfiler::countTextureBinding();
        if (blending_) {
            glEnable(GL_BLEND);
            // A source factor of -1 leaves the blend function to whatever the caller has set in
            // GL.
            if (blendSrc_ != -1) glBlendFunc(static_cast<GLenum>(blendSrc_), static_cast<GLenum>(blendDst_));
        } else {
            glDisable(GL_BLEND);
        }
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Orphan the old store so the driver need not wait for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), nullptr,
                     GL_STREAM_DRAW);
        // Uploads just the floats in use; the rest of the store stays undefined and is not
        // indexed, as 3 sprites draw 18 indices.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(index_ * sizeof(float)), vertices_.data());
        glDrawElements(GL_TRIANGLES, sprites * 6, GL_UNSIGNED_SHORT, nullptr);
        GLProfiler::countDrawCall();
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    index_ = 0;
}

// Affects quads drawn from now on, as queued ones already carry their own colour.
void SpriteBatch::setColor(const Color& tint) {
    color_ = tint;
    packedColor_ = tint.toFloatBits();
}

void SpriteBatch::setColor(float r, float g, float b, float a) { setColor(Color(r, g, b, a)); }

// Keeps the given bits exactly as passed for the vertices, and decodes them just for getColor().
void SpriteBatch::setPackedColor(float packedColor) {
    packedColor_ = packedColor;
    color_ = Color::fromFloatBits(packedColor);
}

// Must run before a quad is appended, since its flush sends the queued quads under the old handle.
// Sizes are compared as well as handles: headless textures share handle 0, and upload() can resize
// a texture under the same handle. The batch keeps a bare handle, so a texture must stay alive
// until its quads are flushed.
void SpriteBatch::useTexture(const Texture& texture) {
    if (hasTexture_ && textureHandle_ == texture.glHandle() && texture.getWidth() > 0 && texture.getHeight() > 0 &&
        invTexWidth_ == 1.0f / static_cast<float>(texture.getWidth()) &&
        invTexHeight_ == 1.0f / static_cast<float>(texture.getHeight()))
        return;
    flush();
    hasTexture_ = true;
    textureHandle_ = texture.glHandle();
    // A zero size gives an inverse of 0, which keeps texture coordinates finite.
    invTexWidth_ = texture.getWidth() > 0 ? 1.0f / static_cast<float>(texture.getWidth()) : 0.0f;
    invTexHeight_ = texture.getHeight() > 0 ? 1.0f / static_cast<float>(texture.getHeight()) : 0.0f;
}

void SpriteBatch::putQuad(const float* quad) {
    // The array holds a whole number of quads, so this check leaves room for a complete one.
    if (index_ + SPRITE_SIZE > static_cast<int>(vertices_.size())) flush();
    std::memcpy(vertices_.data() + index_, quad, SPRITE_SIZE * sizeof(float));
    index_ += SPRITE_SIZE;
}

void SpriteBatch::draw(const TextureRegion& region, float x, float y, float width, float height) {
    if (!ready("draw()") || !region.getTexture()) return;
    useTexture(*region.getTexture());
    const float x2 = x + width, y2 = y + height;
    // World y points up while texture v grows downwards, so the bottom corners take the region's
    // V2 and the top corners its V.
    const float u = region.getU(), v = region.getV2(), u2 = region.getU2(), v2 = region.getV();
    const float c = packedColor_;
    const float quad[SPRITE_SIZE] = {x, y, c, u, v, x, y2, c, u, v2, x2, y2, c, u2, v2, x2, y, c, u2, v};
    putQuad(quad);
}

// Corners are placed relative to the origin, scaled, turned counter-clockwise by degrees, then
// moved to x + originX, y + originY. A 10 by 20 quad at (100, 50) with origin (5, 10) has its
// bottom-left at (-5, -10); turned 90 degrees that becomes (10, -5), and in the world (115, 55).
void SpriteBatch::draw(const TextureRegion& region, float x, float y, float originX, float originY, float width,
                       float height, float scaleX, float scaleY, float rotation) {
    if (!ready("draw()") || !region.getTexture()) return;
    useTexture(*region.getTexture());

    const float worldOriginX = x + originX, worldOriginY = y + originY;
    float fx = -originX, fy = -originY, fx2 = width - originX, fy2 = height - originY;
    if (scaleX != 1 || scaleY != 1) {
        fx *= scaleX;
        fy *= scaleY;
        fx2 *= scaleX;
        fy2 *= scaleY;
    }
    // Corners: bottom-left, top-left, top-right, bottom-right (relative to the origin).
    float x1, y1, x2, y2, x3, y3, x4, y4;
    if (rotation != 0) {
        const float rad = rotation * 3.14159265358979323846f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        x1 = cs * fx - sn * fy;
        y1 = sn * fx + cs * fy;
        x2 = cs * fx - sn * fy2;
        y2 = sn * fx + cs * fy2;
        x3 = cs * fx2 - sn * fy2;
        y3 = sn * fx2 + cs * fy2;
        // The quad is still a parallelogram after turning, so the fourth corner follows from the
        // other three without more multiplications.
        x4 = x1 + (x3 - x2);
        y4 = y3 - (y2 - y1);
    } else {
        x1 = fx, y1 = fy, x2 = fx, y2 = fy2, x3 = fx2, y3 = fy2, x4 = fx2, y4 = fy;
    }
    x1 += worldOriginX, y1 += worldOriginY, x2 += worldOriginX, y2 += worldOriginY;
    x3 += worldOriginX, y3 += worldOriginY, x4 += worldOriginX, y4 += worldOriginY;

    const float u = region.getU(), v = region.getV2(), u2 = region.getU2(), v2 = region.getV();
    const float c = packedColor_;
    const float quad[SPRITE_SIZE] = {x1, y1, c, u, v, x2, y2, c, u, v2, x3, y3, c, u2, v2, x4, y4, c, u2, v};
    putQuad(quad);
}

void SpriteBatch::draw(const Texture& texture, float x, float y, float width, float height, int srcX, int srcY,
                       int srcWidth, int srcHeight, bool flipX, bool flipY) {
    if (!ready("draw()")) return;
    useTexture(texture);
    // Relies on useTexture() having just set the inverse sizes for this texture. With a width of
    // 256, srcX 64 and srcWidth 32 give u = 0.25 and u2 = 0.375.
    float u = static_cast<float>(srcX) * invTexWidth_;
    float v = static_cast<float>(srcY + srcHeight) * invTexHeight_;
    float u2 = static_cast<float>(srcX + srcWidth) * invTexWidth_;
    float v2 = static_cast<float>(srcY) * invTexHeight_;
    if (flipX) std::swap(u, u2);
    if (flipY) std::swap(v, v2);
    const float x2 = x + width, y2 = y + height;
    const float c = packedColor_;
    const float quad[SPRITE_SIZE] = {x, y, c, u, v, x, y2, c, u, v2, x2, y2, c, u2, v2, x2, y, c, u2, v};
    putQuad(quad);
}

// Takes ready-made vertices, in the layout the other overloads write, and splits them over several
// flushes when they do not fit. With room for 2 quads and 1 queued, 3 more go in as 1, a flush,
// then 2 that wait for the next flush.
void SpriteBatch::draw(const Texture& texture, const float* vertices, int count) {
    if (!ready("draw()") || vertices == nullptr || count <= 0) return;
    if (count % SPRITE_SIZE != 0) {
        Log::error(TAG, "Vertex count " + std::to_string(count) + " is not a whole number of quads");
        // Drops the incomplete quad at the end, so 45 floats are cut to 40; every copied block is
        // then whole quads and index_ stays a multiple of SPRITE_SIZE.
        count -= count % SPRITE_SIZE;
    }
    useTexture(texture);
    const int room = static_cast<int>(vertices_.size());
    int offset = 0;
    while (offset < count) {
        if (index_ == room) flush();
        const int n = std::min(count - offset, room - index_);
        std::memcpy(vertices_.data() + index_, vertices + offset, static_cast<std::size_t>(n) * sizeof(float));
        index_ += n;
        offset += n;
    }
}

// Flushes before changing the flag because flush() reads it for the whole queue.
void SpriteBatch::disableBlending() {
    if (!blending_) return;
    flush();
    blending_ = false;
}

void SpriteBatch::enableBlending() {
    if (blending_) return;
    flush();
    blending_ = true;
}

void SpriteBatch::setBlendFunction(int srcFunc, int dstFunc) {
    if (blendSrc_ == srcFunc && blendDst_ == dstFunc) return;
    flush();
    blendSrc_ = srcFunc;
    blendDst_ = dstFunc;
}

void SpriteBatch::setProjectionMatrix(const Matrix4& projection) {
    // Setting an equal matrix again costs no draw call.
    if (drawing_ && !(projection == projection_)) flush();
    projection_ = projection;
}

void SpriteBatch::setTransformMatrix(const Matrix4& transform) {
    if (drawing_ && !(transform == transform_)) flush();
    transform_ = transform;
}

// The pointer is borrowed, and null goes back to the default shader. The flush must come before
// the assignment, or queued quads would be drawn with the new shader.
void SpriteBatch::setShader(ShaderProgram* shader) {
    if (shader == customShader_) return;
    if (drawing_) flush();
    customShader_ = shader;
    if (drawing_) {
        if (ShaderProgram* s = getShader()) s->bind();
    }
}

}  // namespace gdx
