/*
 * Draws textures and regions through a SpriteBatch onto the canvas of the GL fixture and compares
 * single pixels read back from it, so loading, uploading and reading are judged by what reaches
 * the frame buffer. Draw positions count y from the bottom, while pixmap rows count from the top;
 * the last test pins that flip for the whole screen, for a part of it and for a PNG file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "BatchTestSupport.hpp"
#include "gdx/AppLogCapture.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace {

using gdx::Texture;
using TextureGl = GlCanvas;

TEST_F(TextureGl, AMissingFileGivesAOnePixelMagentaTexture) {
    // The capture has to exist before the load, or it would miss the message that names the path.
    AppLogCapture log;
    auto t = Texture::load("/no/such/file.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getWidth(), 1);
    EXPECT_EQ(t->getHeight(), 1);
    EXPECT_NE(t->glHandle(), 0u);
    EXPECT_TRUE(log.contains("/no/such/file.png"));
    gdx::SpriteBatch batch;
    batch.begin();
    batch.draw(*t, 0, 0, 16, 16);
    batch.end();
    EXPECT_TRUE(near(px(8, 8), 0xff00ffffu));
}

TEST_F(TextureGl, LoadsAFileAndReplacesItsPixels) {
    const std::string path = ::testing::TempDir() + "texture-" + std::to_string(getpid()) + ".png";
    gdx::Pixmap p(4, 2);
    p.setColor(gdx::Color::GREEN);
    p.fill();
    ASSERT_TRUE(p.writePng(path));
    auto t = Texture::load(path, Texture::Filter::Nearest, Texture::Filter::Nearest);
    // The file can go at once: the checks below need only the pixels already in the texture.
    std::remove(path.c_str());
    EXPECT_EQ(t->getWidth(), 4);
    EXPECT_EQ(t->getHeight(), 2);
    EXPECT_EQ(t->getMinFilter(), Texture::Filter::Nearest);

    gdx::SpriteBatch batch;
    batch.begin();
    batch.draw(*t, 0, 0, 16, 16);
    batch.end();
    EXPECT_TRUE(near(px(8, 8), GREEN));

    gdx::Pixmap red(8, 8);
    red.setColor(gdx::Color::RED);
    red.fill();
    // An upload may change the size: the same texture goes from 4 x 2 to 8 x 8.
    t->upload(red);
    EXPECT_EQ(t->getWidth(), 8);
    t->setFilter(Texture::Filter::MipMapLinearLinear, Texture::Filter::Linear);
    t->setWrap(Texture::Wrap::Repeat, Texture::Wrap::MirroredRepeat);
    batch.begin();
    batch.draw(*t, 32, 0, 16, 16);
    batch.end();
    EXPECT_TRUE(near(px(40, 8), RED));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureGl, ReadBackAndScreenshotsAreUpright) {
    gdx::SpriteBatch batch;
    gdx::TextureRegion red(quad_, 0, 0, 1, 1), blue(quad_, 0, 1, 1, 1);
    batch.begin();
    batch.draw(red, 0, 64, 128, 64);  // upper half
    batch.draw(blue, 0, 0, 128, 64);
    batch.end();
    auto shot = gdx::ScreenUtils::getFrameBufferPixmap();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), 128);
    EXPECT_EQ(shot->getHeight(), 128);
    EXPECT_TRUE(near(shot->getPixel(0, 0), RED));
    EXPECT_TRUE(near(shot->getPixel(127, 127), BLUE));

    const std::string path = ::testing::TempDir() + "shot-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(gdx::ScreenUtils::writeFrameBufferPng(path));
    auto back = gdx::Pixmap::fromFile(path);
    std::remove(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(near(back->getPixel(5, 5), RED));
    EXPECT_TRUE(near(back->getPixel(5, 120), BLUE));
    // Rows 60 to 67 from the bottom cross the seam at 64, so row 0 of the part (67) is red and row
    // 7 (60) is blue.
    auto part = gdx::ScreenUtils::getFrameBufferPixmap(0, 60, 2, 8);  // straddles the seam
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(near(part->getPixel(0, 0), RED));
    EXPECT_TRUE(near(part->getPixel(0, 7), BLUE));
    // A rectangle with no width gives null, not an empty pixmap.
    EXPECT_EQ(gdx::ScreenUtils::getFrameBufferPixmap(0, 0, 0, 5), nullptr);
}

}  // namespace
