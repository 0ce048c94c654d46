/*
 * Checks how viewports turn a window size into screen bounds and a world size, and how points
 * travel between window pixels and world units. The fixture swaps the GL viewport call for a
 * recorder, so the bounds handed to GL can be compared with those the viewport reports. Most cases
 * use a 1920 x 1200 world whose expected numbers follow from one scale factor. The scaling rules
 * and the camera are also tested on their own, without the recorder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "gdx/graphics/OrthographicCamera.hpp"
#include "gdx/utils/Scaling.hpp"
#include "gdx/utils/viewport/ExtendViewport.hpp"
#include "gdx/utils/viewport/FillViewport.hpp"
#include "gdx/utils/viewport/FitViewport.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "gdx/utils/viewport/StretchViewport.hpp"

using namespace gdx;

namespace {

// The -1 defaults tell a viewport that was never applied from one applied with zero bounds.
struct GlViewportCall {
    int x = -1, y = -1, w = -1, h = -1, calls = 0;
};
// The hook is a plain function pointer and can carry no object, so the recorded call lives in one
// static shared by the tests.
GlViewportCall& lastCall() {
    static GlViewportCall call;
    return call;
}
void recordGlViewport(int x, int y, int w, int h) {
    auto& c = lastCall();
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    ++c.calls;
}

class ViewportMaths : public ::testing::Test {
protected:
    // The static record outlives each test, so it is reset here; otherwise bounds from an earlier
    // test could satisfy a later one.
    void SetUp() override {
        Viewport::setGlViewportFunction(&recordGlViewport);
        lastCall() = {};
    }
    // The hook is static as well, so it has to be taken out or it would stay in place after the
    // fixture is gone.
    void TearDown() override { Viewport::setGlViewportFunction(nullptr); }
};

// "screen" takes no world size, as its world follows the window. An unknown kind gives null, which
// the caller dereferences unchecked, so the kinds in the case table must be spelled as here.
std::unique_ptr<Viewport> makeViewport(const std::string& kind, float w, float h) {
    if (kind == "fit") return std::make_unique<FitViewport>(w, h);
    if (kind == "fill") return std::make_unique<FillViewport>(w, h);
    if (kind == "stretch") return std::make_unique<StretchViewport>(w, h);
    if (kind == "screen") return std::make_unique<ScreenViewport>();
    if (kind == "extend") return std::make_unique<ExtendViewport>(w, h);
    if (kind == "extendMax") return std::make_unique<ExtendViewport>(w, h, 2000.0f, 1300.0f);
    return nullptr;
}

}  // namespace

TEST_F(ViewportMaths, ScreenBoundsAndWorldSizeForWindowSizes) {
    struct Case {
        const char* kind;
        int windowW, windowH;
        int x, y, w, h;
        float worldW, worldH;
    };
    // Fit uses the smaller of the two ratios, fill the larger. For 1280 x 720 these are 720 / 1200
    // = 0.6 and 1280 / 1920 = 0.667: fit gives 1152 x 720 with (1280 - 1152) / 2 = 64 at the left,
    // fill gives 1280 x 800 with y = (720 - 800) / 2 = -40. Odd remainders are cut to whole
    // pixels: 1000 x 625 in a square window leaves 375, so y is 187.
    const Case cases[] = {
        {"fit", 1280, 720, 64, 0, 1152, 720, 1920, 1200},
        {"fit", 1000, 1000, 0, 187, 1000, 625, 1920, 1200},
        {"fit", 1920, 1200, 0, 0, 1920, 1200, 1920, 1200},
        {"fit", 3840, 2400, 0, 0, 3840, 2400, 1920, 1200},
        {"fit", 800, 1200, 0, 350, 800, 500, 1920, 1200},
        {"stretch", 1280, 720, 0, 0, 1280, 720, 1920, 1200},
        {"fill", 1280, 720, 0, -40, 1280, 800, 1920, 1200},
        {"fill", 1000, 1000, -300, 0, 1600, 1000, 1920, 1200},
        {"screen", 800, 600, 0, 0, 800, 600, 800, 600},
        {"extend", 1280, 720, 0, 0, 1280, 720, 1920 + 128 / 0.6f, 1200},
        {"extend", 1000, 1000, 0, 0, 1000, 1000, 1920, 1920},
        {"extendMax", 1280, 720, 40, 0, 1200, 720, 2000, 1200},
        {"extendMax", 1000, 1000, 0, 161, 1000, 677, 1920, 1300},  // capped: bars remain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        auto viewport = makeViewport(c.kind, 1920, 1200);
        // The last argument asks for a centred camera; the position checks below depend on it.
        viewport->update(c.windowW, c.windowH, true);
        EXPECT_EQ(viewport->getScreenX(), c.x);
        EXPECT_EQ(viewport->getScreenY(), c.y);
        EXPECT_EQ(viewport->getScreenWidth(), c.w);
        EXPECT_EQ(viewport->getScreenHeight(), c.h);
        // Extend fits first and then turns the left-over pixels into world: at scale 0.6 the
        // picture is 1152 wide, and the other 128 pixels add 128 / 0.6 = 213.33 units. With the
        // width capped at 2000 the picture stops at 2000 * 0.6 = 1200 pixels, leaving bars of 40.
        EXPECT_NEAR(viewport->getWorldWidth(), c.worldW, 0.01f);
        EXPECT_NEAR(viewport->getWorldHeight(), c.worldH, 0.01f);
        // apply() handed the bounds to GL and centred the camera.
        EXPECT_EQ(lastCall().x, viewport->getScreenX());
        EXPECT_EQ(lastCall().y, viewport->getScreenY());
        EXPECT_EQ(lastCall().w, viewport->getScreenWidth());
        EXPECT_EQ(lastCall().h, viewport->getScreenHeight());
        EXPECT_FLOAT_EQ(viewport->getCamera().position.x, viewport->getWorldWidth() / 2);
        EXPECT_FLOAT_EQ(viewport->getCamera().position.y, viewport->getWorldHeight() / 2);
    }
}

TEST_F(ViewportMaths, LetterboxedUnprojectAndProject) {
    FitViewport viewport(1920, 1200);
    // The scale is 0.6 and the picture spans x 64 to 1216. Window x 0 is therefore 64 / 0.6 =
    // 106.67 units left of the world, and x 640 is 576 / 0.6 = 960.
    viewport.update(1280, 720, true);
    struct Case {
        float sx, sy, wx, wy;
    };
    // Window pixels have their origin at the top left; world units at the bottom left.
    const Case cases[] = {
        {64, 0, 0, 1200},      // top left of the picture, right of the left bar
        {1216, 720, 1920, 0},  // bottom right corner of the picture
        {640, 360, 960, 600},  // window centre is world centre
        {0, 360, -64 / 0.6f, 600},  // inside the left bar: outside the world
        {64 + 576, 720, 960, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy));
        Vector2 world = viewport.unproject({c.sx, c.sy});
        EXPECT_NEAR(world.x, c.wx, 0.01f);
        EXPECT_NEAR(world.y, c.wy, 0.01f);
        // Projecting the result must give the starting pixel again, also for the point in the bar,
        // so neither direction may clamp to the world.
        Vector2 back = viewport.project(world);
        EXPECT_NEAR(back.x, c.sx, 0.01f);
        EXPECT_NEAR(back.y, c.sy, 0.01f);
    }
    EXPECT_EQ(viewport.getLeftGutterWidth(), 64);
    EXPECT_EQ(viewport.getRightGutterX(), 1216);
    EXPECT_EQ(viewport.getRightGutterWidth(), 64);
    EXPECT_EQ(viewport.getTopGutterHeight(), 0);
}

TEST_F(ViewportMaths, SquareWindowBarsAboveAndBelow) {
    FitViewport viewport(1920, 1200);
    viewport.update(1000, 1000, true);
    // The bounds count y from the bottom of the window while unproject counts from the top, so the
    // picture starts at 1000 - 187 - 625 = 188.
    Vector2 topLeft = viewport.unproject({0, 1000 - 187 - 625});
    EXPECT_NEAR(topLeft.x, 0, 0.01f);
    EXPECT_NEAR(topLeft.y, 1200, 0.01f);
    Vector2 bottomRight = viewport.unproject({1000, 1000 - 187});
    EXPECT_NEAR(bottomRight.x, 1920, 0.01f);
    EXPECT_NEAR(bottomRight.y, 0, 0.01f);
    // The 375 spare rows cannot be halved evenly; the odd one goes to the top bar.
    EXPECT_EQ(viewport.getBottomGutterHeight(), 187);
    EXPECT_EQ(viewport.getTopGutterHeight(), 188);
}

TEST_F(ViewportMaths, UncentredCameraKeepsItsPosition) {
    StretchViewport viewport(200, 100);
    viewport.getCamera().position.set(500, 300);
    viewport.update(400, 200, false);
    // Each window pixel is half a world unit here, so the camera at (500, 300) sees x 400 to 600
    // and y 250 to 350. The window centre is the camera position, and the top left corner is (400,
    // 350).
    Vector2 centre = viewport.unproject({200, 100});
    EXPECT_NEAR(centre.x, 500, 0.01f);
    EXPECT_NEAR(centre.y, 300, 0.01f);
    Vector2 corner = viewport.unproject({0, 0});
    EXPECT_NEAR(corner.x, 400, 0.01f);
    EXPECT_NEAR(corner.y, 350, 0.01f);
}

TEST_F(ViewportMaths, ScreenViewportUnitsPerPixel) {
    ScreenViewport viewport;
    viewport.setUnitsPerPixel(0.5f);
    viewport.update(640, 480, true);
    EXPECT_FLOAT_EQ(viewport.getWorldWidth(), 320);
    EXPECT_FLOAT_EQ(viewport.getWorldHeight(), 240);
    Vector2 w = viewport.unproject({640, 0});
    EXPECT_NEAR(w.x, 320, 0.01f);
    EXPECT_NEAR(w.y, 240, 0.01f);
}

TEST_F(ViewportMaths, DegenerateWindowDoesNotProduceNaN) {
    FitViewport viewport(1920, 1200);
    // A window without pixels makes the fit scale 0, which a plain division in unproject would
    // turn into NaN or infinity.
    viewport.update(0, 0, true);
    EXPECT_EQ(viewport.getScreenWidth(), 0);
    EXPECT_EQ(viewport.getScreenHeight(), 0);
    Vector2 w = viewport.unproject({10, 10});
    EXPECT_FALSE(std::isnan(w.x));
    EXPECT_FALSE(std::isnan(w.y));
}

TEST(Scaling, ApplyForEveryKind) {
    struct Case {
        Scaling scaling;
        float sw, sh, tw, th, x, y;
    };
    // Fit of 100 x 50 into 200 x 200 takes the smaller ratio, 2; fill takes the larger, 4. Contain
    // shrinks like fit but does not enlarge, so 100 x 50 stays as it is and 400 x 200 is halved. A
    // source with a zero side gives 0 x 0 instead of dividing by zero.
    const Case cases[] = {
        {Scaling::fit, 100, 50, 200, 200, 200, 100},
        {Scaling::fit, 50, 100, 200, 200, 100, 200},
        {Scaling::contain, 100, 50, 200, 200, 100, 50},
        {Scaling::contain, 400, 200, 200, 200, 200, 100},
        {Scaling::fill, 100, 50, 200, 200, 400, 200},
        {Scaling::fillX, 100, 50, 200, 300, 200, 100},
        {Scaling::fillY, 100, 50, 200, 300, 600, 300},
        {Scaling::stretch, 100, 50, 200, 300, 200, 300},
        {Scaling::stretchX, 100, 50, 200, 300, 200, 50},
        {Scaling::stretchY, 100, 50, 200, 300, 100, 300},
        {Scaling::none, 100, 50, 200, 300, 100, 50},
        {Scaling::fit, 0, 0, 200, 300, 0, 0},
        {Scaling::fill, 0, 50, 200, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(scalingName(c.scaling)) + " " + std::to_string(c.sw) + "x" + std::to_string(c.sh));
        Vector2 v = applyScaling(c.scaling, c.sw, c.sh, c.tw, c.th);
        EXPECT_FLOAT_EQ(v.x, c.x);
        EXPECT_FLOAT_EQ(v.y, c.y);
        // Each kind in the table must survive the trip through its name; the lookup returns an
        // optional that is empty for unknown names, and upper and lower case count as different.
        EXPECT_EQ(scalingFromName(scalingName(c.scaling)), c.scaling);
    }
    EXPECT_FALSE(scalingFromName("Fit").has_value());
}

TEST(Camera, ZoomAndPositionInUnproject) {
    OrthographicCamera camera(100, 50);
    camera.position.set(50, 25);
    camera.zoom = 2;
    camera.update();
    // A zoom of 2 shows 200 x 100 world units around (50, 25).
    Vector2 topLeft = camera.unproject({0, 0}, 0, 0, 100, 50, 50);
    EXPECT_NEAR(topLeft.x, -50, 1e-3f);
    EXPECT_NEAR(topLeft.y, 75, 1e-3f);
    // The view spans x -50 to 150 and y -25 to 75, so this is its bottom right corner. The
    // expected y of 0 shows that the camera's project counts from the bottom, whereas its
    // unproject above took y 0 as the top.
    Vector2 window = camera.project({150, -25}, 0, 0, 100, 50);
    EXPECT_NEAR(window.x, 100, 1e-3f);
    EXPECT_NEAR(window.y, 0, 1e-3f);
}

TEST(Camera, YDownOrthoFlipsTheVerticalAxis) {
    OrthographicCamera camera;
    camera.setToOrtho(true, 100, 50);
    // Window top left (screen y 0) is world y 0 when the y axis points down.
    Vector2 topLeft = camera.unproject({0, 0}, 0, 0, 100, 50, 50);
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    // The same window point must now give the top of the world, 50, so switching back has to undo
    // the flip.
    camera.setToOrtho(false, 100, 50);
    topLeft = camera.unproject({0, 0}, 0, 0, 100, 50, 50);
    EXPECT_NEAR(topLeft.y, 50, 1e-3f);
}
