/*
 * Draws filled and outlined shapes with ShapeRenderer and reads back pixels just inside and just
 * outside their edges. It also counts draw calls, which depend on shape type and vertex capacity,
 * and checks that calls out of order are logged without spoiling the drawing that follows.
 */
#include <gtest/gtest.h>

#include "BatchTestSupport.hpp"
#include "gdx/AppLogCapture.hpp"
#include "gdx/graphics/ShapeRenderer.hpp"

namespace {

using gdx::ShapeRenderer;
using Type = ShapeRenderer::ShapeType;
using ShapeRendererGl = GlCanvas;

TEST_F(ShapeRendererGl, FilledShapesCoverTheirInsideOnly) {
    ShapeRenderer shapes;
    shapes.begin(Type::Filled);
    shapes.setColor(gdx::Color::RED);
    shapes.rect(10, 10, 20, 20);
    shapes.setColor(gdx::Color::GREEN);
    // The hypotenuse follows x + y = 110, so (65, 15) is inside and (95, 45) outside.
    shapes.triangle(60, 10, 100, 10, 60, 50);
    shapes.setColor(gdx::Color::BLUE);
    // The sample at (52, 102) is 12 off in both directions, about 17 from the centre and so beyond
    // the radius of 15.
    shapes.circle(40, 90, 15);
    shapes.end();
    EXPECT_TRUE(near(px(20, 20), RED));
    EXPECT_TRUE(near(px(35, 20), BLACK));
    EXPECT_TRUE(near(px(65, 15), GREEN));
    EXPECT_TRUE(near(px(95, 45), BLACK));  // beyond the hypotenuse
    EXPECT_TRUE(near(px(40, 90), BLUE));
    EXPECT_TRUE(near(px(40, 103), BLUE));
    EXPECT_TRUE(near(px(40, 108), BLACK));
    EXPECT_TRUE(near(px(52, 102), BLACK));  // outside the circle, inside its box
}

TEST_F(ShapeRendererGl, LinesAndTransformsAndTypeSwitches) {
    ShapeRenderer shapes;
    shapes.begin(Type::Line);
    shapes.setColor(gdx::Color::WHITE);
    // Row 64 has its pixel centres at y = 64.5, so half coordinates settle which row the line
    // lights up.
    shapes.line(0.5f, 64.5f, 127.5f, 64.5f);
    shapes.rect(10.5f, 10.5f, 20, 20);
    // Lines and triangles cannot share a draw call, so the outlines are sent here and the fill
    // goes in a second call.
    shapes.set(Type::Filled);
    shapes.translate(80, 80, 0);
    shapes.rect(0, 0, 10, 10);
    shapes.end();
    EXPECT_EQ(shapes.renderCalls, 2);
    EXPECT_TRUE(near(px(50, 64), WHITE));
    EXPECT_TRUE(near(px(50, 66), BLACK));
    EXPECT_TRUE(near(px(20, 10), WHITE));   // bottom edge of the outline
    EXPECT_TRUE(near(px(20, 20), BLACK));   // its inside stays empty
    EXPECT_TRUE(near(px(85, 85), WHITE));   // the moved fill
    EXPECT_TRUE(near(px(5, 5), BLACK));
}

TEST_F(ShapeRendererGl, ManyShapesFlushWhenFullAndMisuseIsLogged) {
    AppLogCapture log;
    // The capacity is counted in vertices, not shapes.
    ShapeRenderer shapes(60);
    shapes.rect(0, 0, 5, 5);  // not begun
    shapes.begin(Type::Filled);
    shapes.begin(Type::Filled);
    shapes.setColor(gdx::Color::RED);
    // The last rectangle starts at x = 29 x 4 = 116, which is why (117, 1) is read below. Had the
    // rectangle before begin() been kept, 31 of them would need a fourth call.
    for (int i = 0; i < 30; ++i) shapes.rect(static_cast<float>(i * 4), 0, 3, 3);
    shapes.end();
    EXPECT_EQ(shapes.renderCalls, 3);  // 10 rectangles of 6 vertices fit at a time
    EXPECT_TRUE(near(px(1, 1), RED));
    EXPECT_TRUE(near(px(117, 1), RED));
    EXPECT_TRUE(log.hasError());
}

}  // namespace
