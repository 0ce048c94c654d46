/*
 * Opens headless windows and checks that GL really draws into them at the requested size, and that
 * each window installs its own graphics and input as the globals and puts the previous ones back
 * when destroyed, innermost first.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "gdx/Gdx.hpp"
#include "gdx/backend/HeadlessWindow.hpp"

namespace {

TEST(AppHeadlessWindow, ClearsAndReadsBackTheRequestedSize) {
    gdx::HeadlessWindow gl(64, 48);
    ASSERT_TRUE(gl.ok()) << gl.error();
    EXPECT_EQ(gdx::Gdx::graphics().getWidth(), 64);
    EXPECT_EQ(gdx::Gdx::graphics().getHeight(), 48);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    // (63, 47) is the last pixel of a 64 x 48 surface, so a smaller one would not give red here.
    glReadPixels(63, 47, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 0);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_GE(version[0], '3');
}

TEST(AppHeadlessWindow, NestedWindowsHandTheGlobalsBack) {
    gdx::Graphics* before = &gdx::Gdx::graphics();
    {
        gdx::HeadlessWindow outer(32, 32);
        ASSERT_TRUE(outer.ok()) << outer.error();
        {
            gdx::HeadlessWindow inner(16, 8);
            ASSERT_TRUE(inner.ok()) << inner.error();
            EXPECT_EQ(&gdx::Gdx::input(), &inner.input());
            EXPECT_EQ(gdx::Gdx::graphics().getWidth(), 16);
        }
        // The inner window is destroyed by now; the globals must be the outer one's, not those
        // from before both.
        EXPECT_EQ(gdx::Gdx::graphics().getWidth(), 32);
        EXPECT_EQ(&gdx::Gdx::input(), &outer.input());
    }
    EXPECT_EQ(&gdx::Gdx::graphics(), before);
}

}  // namespace
