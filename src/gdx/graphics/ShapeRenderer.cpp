/*
 * Collects coloured vertices for points, lines and triangles in a CPU array and draws them in
 * batches through one shader, vertex array and buffer. begin() opens a batch, the shape methods
 * append through reserve() and vertex(), flush() uploads the queued part and issues one draw call,
 * and end() flushes the rest. Type, projection and transform apply to a whole draw call, so
 * changing one of them mid-batch flushes first, while the colour is stored in each vertex and may
 * change freely.
 */
#include "gdx/graphics/ShapeRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/GLProfiler.hpp"
#include "gdx/graphics/ShaderProgram.hpp"

namespace gdx {

namespace {
constexpr const char* TAG = "ShapeRenderer";
constexpr int FLOATS = 3;  // x, y, packed colour

// The alpha scale makes a colour byte of 254 fully opaque: 254/255 * 255/254 = 1.
const char* const VERTEX = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projModelView;
varying vec4 v_col;
void main() {
    gl_Position = u_projModelView * a_position;
    v_col = a_color;
    v_col.a *= 255.0 / 254.0;
    gl_PointSize = 1.0;
}
)";

const char* const FRAGMENT = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_col;
void main() {
    gl_FragColor = v_col;
}
)";
}  // namespace

ShapeRenderer::ShapeRenderer(int maxVertices) {
    // At least 6 vertices, enough for one filled rectangle or one thick line.
    capacity_ = std::max(6, maxVertices);
    vertices_.assign(static_cast<std::size_t>(capacity_) * FLOATS, 0.0f);
    packed_ = color_.toFloatBits();
    // A window without a size would give a degenerate projection, so the default-constructed
    // matrix is kept then.
    if (Gdx::graphics().getWidth() > 0 && Gdx::graphics().getHeight() > 0)
        projection_.setToOrtho2D(0, 0, static_cast<float>(Gdx::graphics().getWidth()),
                                 static_cast<float>(Gdx::graphics().getHeight()));
    shader_ = std::make_unique<ShaderProgram>(VERTEX, FRAGMENT);
    if (!shader_->isCompiled()) Log::error(TAG, "Shader did not compile: " + shader_->getLog());
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    vao_ = vao;
    vbo_ = vbo;
    if (vao_ == 0 || vbo_ == 0) {
        Log::error(TAG, "Cannot create the vertex buffer (no GL context?)");
        return;
    }
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so both must
    // be bound before the layout is set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), nullptr, GL_STREAM_DRAW);
    const GLsizei stride = FLOATS * sizeof(float);
    glEnableVertexAttribArray(ShaderProgram::POSITION_LOCATION);
    // Only x and y are stored; GL fills in z = 0 and w = 1 for the vec4 attribute.
    glVertexAttribPointer(ShaderProgram::POSITION_LOCATION, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(ShaderProgram::COLOR_LOCATION);
    // The third float is read as four colour bytes at offset 8, scaled from 0..255 to 0..1.
    glVertexAttribPointer(ShaderProgram::COLOR_LOCATION, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

ShapeRenderer::~ShapeRenderer() {
    if (vao_ != 0) {
        GLuint vao = vao_;
        glDeleteVertexArrays(1, &vao);
    }
    if (vbo_ != 0) {
        GLuint vbo = vbo_;
        glDeleteBuffers(1, &vbo);
    }
}

bool ShapeRenderer::ready() const {
    if (!drawing_) Log::error(TAG, "begin() must be called before drawing");
    return drawing_;
}

void ShapeRenderer::begin(ShapeType type) {
    if (drawing_) {
        Log::error(TAG, "end() must be called before begin()");
        return;
    }
    type_ = type;
    count_ = 0;
    drawing_ = true;
}

void ShapeRenderer::set(ShapeType type) {
    if (type == type_) return;
    // Queued vertices must be drawn as the old type, since flush() picks the GL mode from type_.
    if (drawing_) flush();
    type_ = type;
}

void ShapeRenderer::end() {
    if (!drawing_) {
        Log::error(TAG, "begin() must be called before end()");
        return;
    }
    flush();
    drawing_ = false;
}

// Can be called mid-batch: drawing_ is kept and new vertices start again at index 0. Without a
// compiled shader or a vertex array the queued vertices are dropped, so the array still empties.
void ShapeRenderer::flush() {
    if (count_ == 0) return;
    if (shader_ && shader_->isCompiled() && vao_ != 0) {
        ++renderCalls;
        shader_->bind();
        Matrix4 combined = projection_;
        combined.mul(transform_);
        const int loc = shader_->getUniformLocation("u_projModelView");
        if (loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, combined.val.data());
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Fresh storage on each flush lets the driver keep the old data for draws still pending
        // instead of waiting for them.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count_ * FLOATS * sizeof(float)),
                        vertices_.data());
        const GLenum mode = type_ == ShapeType::Point ? GL_POINTS : type_ == ShapeType::Line ? GL_LINES : GL_TRIANGLES;
        glDrawArrays(mode, 0, count_);
        GLProfiler::countDrawCall();
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    count_ = 0;
}

void ShapeRenderer::setColor(const Color& color) {
    color_ = color;
    packed_ = color.toFloatBits();
}

void ShapeRenderer::setProjectionMatrix(const Matrix4& matrix) {
    if (drawing_) flush();
    projection_ = matrix;
}

void ShapeRenderer::setTransformMatrix(const Matrix4& matrix) {
    if (drawing_) flush();
    transform_ = matrix;
}

void ShapeRenderer::identity() { setTransformMatrix(Matrix4()); }

void ShapeRenderer::translate(float x, float y, float z) {
    if (drawing_) flush();
    transform_.translate(x, y, z);
}

void ShapeRenderer::rotate(float degrees) {
    if (drawing_) flush();
    transform_.rotateZ(degrees);
}

void ShapeRenderer::scale(float x, float y, float z) {
    if (drawing_) flush();
    transform_.scale(x, y, z);
}

// Makes room before a shape is added, because a flush between the vertices of one triangle would
// tear it apart. With 4998 of 5000 used, reserve(6) flushes first.
void ShapeRenderer::reserve(int vertices) {
    if (count_ + vertices > capacity_) flush();
}

void ShapeRenderer::vertex(float x, float y) {
    // Keeps the write inside the array even when more vertices arrive than were reserved.
    if (count_ >= capacity_) flush();
    float* v = vertices_.data() + static_cast<std::size_t>(count_) * FLOATS;
    v[0] = x;
    v[1] = y;
    v[2] = packed_;
    ++count_;
}

void ShapeRenderer::point(float x, float y) {
    if (!ready()) return;
    if (type_ != ShapeType::Point) {
        // A point in line or filled mode is a tiny line or square.
        if (type_ == ShapeType::Line) {
            line(x, y, x + 1, y);
        } else {
            rect(x, y, 1, 1);
        }
        return;
    }
    reserve(1);
    vertex(x, y);
}

void ShapeRenderer::line(float x, float y, float x2, float y2) {
    if (!ready()) return;
    if (type_ == ShapeType::Filled) {
        // One pixel wide quad along the line.
        const float dx = x2 - x, dy = y2 - y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // A line without length has no direction, and the division below would give NaN.
        if (len == 0) return;
        // Half a unit along the normal: from (0, 0) to (10, 0) it is (0, 0.5), so the quad spans y
        // from -0.5 to 0.5.
        const float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
        reserve(6);
        vertex(x + nx, y + ny);
        vertex(x - nx, y - ny);
        vertex(x2 - nx, y2 - ny);
        vertex(x2 - nx, y2 - ny);
        vertex(x2 + nx, y2 + ny);
        vertex(x + nx, y + ny);
        return;
    }
    reserve(2);
    vertex(x, y);
    vertex(x2, y2);
}

void ShapeRenderer::rect(float x, float y, float width, float height) {
    if (!ready()) return;
    const float x2 = x + width, y2 = y + height;
    if (type_ == ShapeType::Filled) {
        // Two triangles that share the diagonal from (x, y) to (x2, y2).
        reserve(6);
        vertex(x, y);
        vertex(x2, y);
        vertex(x2, y2);
        vertex(x2, y2);
        vertex(x, y2);
        vertex(x, y);
    } else if (type_ == ShapeType::Line) {
        reserve(8);
        vertex(x, y), vertex(x2, y);
        vertex(x2, y), vertex(x2, y2);
        vertex(x2, y2), vertex(x, y2);
        vertex(x, y2), vertex(x, y);
    } else {
        reserve(4);
        vertex(x, y), vertex(x2, y), vertex(x2, y2), vertex(x, y2);
    }
}

void ShapeRenderer::triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    if (!ready()) return;
    if (type_ == ShapeType::Filled) {
        reserve(3);
        vertex(x1, y1), vertex(x2, y2), vertex(x3, y3);
    } else if (type_ == ShapeType::Line) {
        reserve(6);
        vertex(x1, y1), vertex(x2, y2);
        vertex(x2, y2), vertex(x3, y3);
        vertex(x3, y3), vertex(x1, y1);
    } else {
        reserve(3);
        vertex(x1, y1), vertex(x2, y2), vertex(x3, y3);
    }
}

void ShapeRenderer::circle(float x, float y, float radius, int segments) {
    if (!ready()) return;
    // The count grows with the cube root of the radius: 30 gives 6 * 3.107 = 18.6, cut to 18. Tiny
    // radii are raised to 1 segment, which keeps the division for step from hitting zero.
    if (segments <= 0) segments = std::max(1, static_cast<int>(6 * std::cbrt(std::fabs(radius))));
    // A filled circle takes three vertices per segment, so this cap fits it into one batch: at
    // most 1666 segments for 5000 vertices.
    segments = std::min(segments, capacity_ / 3);
    const float step = 2 * 3.14159265358979323846f / static_cast<float>(segments);
    // Sine and cosine are computed once, and the loop turns the offset (cx, cy) by this fixed
    // angle. With 12 segments that is 30 degrees, so (10, 0) moves to about (8.66, 5).
    const float cs = std::cos(step), sn = std::sin(step);
    float cx = radius, cy = 0;
    reserve(type_ == ShapeType::Point ? segments : segments * (type_ == ShapeType::Filled ? 3 : 2));
    for (int i = 0; i < segments; ++i) {
        const float nx = cs * cx - sn * cy, ny = sn * cx + cs * cy;
        if (type_ == ShapeType::Filled) {
            vertex(x, y);
            vertex(x + cx, y + cy);
            vertex(x + nx, y + ny);
        } else if (type_ == ShapeType::Line) {
            vertex(x + cx, y + cy);
            vertex(x + nx, y + ny);
        } else {
            vertex(x + cx, y + cy);
        }
        // The end of this segment is the start of the next, so neighbours share the same
        // coordinates and leave no gap.
        cx = nx;
        cy = ny;
    }
}

}  // namespace gdx
