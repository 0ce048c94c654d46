/*
 * Gives GL tests a hidden window, a black background and a ready SpriteBatch whose units are
 * window pixels. The window is made once per suite and shared by its tests, while the batch is
 * rebuilt for each test and released before the window goes. Tests draw between the batch's
 * begin() and end(), then compare pixels read back with px() through near().
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "common/PixelNear.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/Texture.hpp"

// A hidden 200 x 100 window cleared to black for every test, with a sprite batch projecting
// window pixels (y up).
class SpriteGlCanvas : public ::testing::Test {
protected:
    static constexpr int W = 200, H = 100;
    static constexpr std::uint32_t RED = 0xff0000ffu, GREEN = 0x00ff00ffu, BLUE = 0x0000ffffu,
                                   WHITE = 0xffffffffu, BLACK = 0x000000ffu;

    static void SetUpTestSuite() { window_ = std::make_unique<gdx::HeadlessWindow>(W, H); }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(window_ && window_->ok()) << "no GL window: " << (window_ ? window_->error() : "");
        // GL calls go to whichever context is current, so this one is selected before any of them.
        window_->makeCurrent();
        glViewport(0, 0, W, H);
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        batch_ = std::make_unique<gdx::SpriteBatch>();
        ASSERT_TRUE(batch_->isCompiled());
        gdx::Matrix4 pixels;
        pixels.setToOrtho2D(0, 0, W, H);
        batch_->setProjectionMatrix(pixels);
    }
    void TearDown() override {
        batch_.reset();
        // The window outlives the test, so a viewport changed by the test would otherwise carry
        // over.
        glViewport(0, 0, W, H);
    }

    // With a single texel and nearest filtering, any texture coordinate gives exactly this colour.
    static std::shared_ptr<gdx::Texture> solid(std::uint32_t rgba) {
        gdx::Pixmap p(1, 1);
        p.setPixel(0, 0, rgba);
        return std::make_shared<gdx::Texture>(p, gdx::Texture::Filter::Nearest, gdx::Texture::Filter::Nearest);
    }

    // Pixel in GL coordinates (from the bottom-left corner).
    static std::uint32_t px(int x, int y) { return gdx::ScreenUtils::getFrameBufferPixel(x, y); }

    static ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
        return pixelNear(got, want, tolerance);
    }

    // Being inline, the static can be defined in this header even when several test sources
    // include it.
    static inline std::unique_ptr<gdx::HeadlessWindow> window_;
    std::unique_ptr<gdx::SpriteBatch> batch_;
};
