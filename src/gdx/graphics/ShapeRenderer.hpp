#pragma once

#include <memory>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/core/Matrix4.hpp"

namespace gdx {

class ShaderProgram;

// Untextured shapes for debug views and plain fills: points, lines and filled shapes in one colour
// per vertex. Blending is left to the caller. The projection starts as the window's pixels (y up).
class ShapeRenderer {
public:
    enum class ShapeType { Point, Line, Filled };

    explicit ShapeRenderer(int maxVertices = 5000);
    ~ShapeRenderer();
    ShapeRenderer(const ShapeRenderer&) = delete;
    ShapeRenderer& operator=(const ShapeRenderer&) = delete;

    void begin(ShapeType type = ShapeType::Line);
    // Switches the shape type inside begin/end (flushing what was drawn).
    void set(ShapeType type);
    void end();
    void flush();
    bool isDrawing() const { return drawing_; }
    ShapeType getCurrentType() const { return type_; }

    void setColor(const Color& color);
    void setColor(float r, float g, float b, float a) { setColor(Color(r, g, b, a)); }
    const Color& getColor() const { return color_; }

    void setProjectionMatrix(const Matrix4& matrix);
    void setTransformMatrix(const Matrix4& matrix);
    const Matrix4& getProjectionMatrix() const { return projection_; }
    const Matrix4& getTransformMatrix() const { return transform_; }
    void identity();
    void translate(float x, float y, float z);
    void rotate(float degrees);
    void scale(float x, float y, float z);

    void point(float x, float y);
    void line(float x, float y, float x2, float y2);
    void rect(float x, float y, float width, float height);
    void triangle(float x1, float y1, float x2, float y2, float x3, float y3);
    // segments <= 0 picks a count from the radius.
    void circle(float x, float y, float radius, int segments = 0);

    // Draw calls since construction.
    int renderCalls = 0;

private:
    bool ready() const;
    void reserve(int vertices);
    void vertex(float x, float y);

    int capacity_ = 0;
    std::vector<float> vertices_;
    int count_ = 0;
    bool drawing_ = false;
    ShapeType type_ = ShapeType::Line;
    Color color_ = Color(1, 1, 1, 1);
    float packed_ = 0;
    Matrix4 projection_;
    Matrix4 transform_;
    std::unique_ptr<ShaderProgram> shader_;
    unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace gdx
