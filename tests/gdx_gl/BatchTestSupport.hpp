#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "common/PixelNear.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/Texture.hpp"

// A 128 x 128 hidden window (one per test suite, as windows are slow to make) cleared to black for
// every test, and a 2 x 2 texture drawn with nearest filtering:
//   red   green     (top row)
//   blue  white     (bottom row)
class GlCanvas : public ::testing::Test {
protected:
    static constexpr std::uint32_t RED = 0xff0000ffu, GREEN = 0x00ff00ffu, BLUE = 0x0000ffffu,
                                   WHITE = 0xffffffffu, BLACK = 0x000000ffu;

    static void SetUpTestSuite() { window_ = std::make_unique<gdx::HeadlessWindow>(128, 128); }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(window_ && window_->ok()) << "no GL window: " << (window_ ? window_->error() : "");
        glViewport(0, 0, 128, 128);
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        gdx::Pixmap p(2, 2);
        p.setPixel(0, 0, RED);
        p.setPixel(1, 0, GREEN);
        p.setPixel(0, 1, BLUE);
        p.setPixel(1, 1, WHITE);
        quad_ = std::make_shared<gdx::Texture>(p, gdx::Texture::Filter::Nearest, gdx::Texture::Filter::Nearest);
    }

    // Pixel in GL coordinates (from the bottom-left corner).
    static std::uint32_t px(int x, int y) { return gdx::ScreenUtils::getFrameBufferPixel(x, y); }

    static ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
        return pixelNear(got, want, tolerance);
    }

    static inline std::unique_ptr<gdx::HeadlessWindow> window_;
    std::shared_ptr<gdx::Texture> quad_;
};
