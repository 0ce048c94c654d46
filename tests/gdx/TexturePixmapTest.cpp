/*
 * Checks an in-memory image through its public calls: pixels written and read back, PNG encoding
 * to memory and to disk, clipping of fills and copies, and the answers to bad input. One fixed 3 x
 * 2 picture feeds the round trip and the overwrite test. Files go to the test temp directory with
 * the process id in their names, so runs side by side do not collide, and are removed at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "AppLogCapture.hpp"
#include "gdx/graphics/Pixmap.hpp"

namespace {

using gdx::Pixmap;

Pixmap sample() {
    // Pixel (1, 1) stays unset, so the round trip also covers a fully transparent pixel.
    // 0x12345678 has four different bytes, which would show swapped channels.
    Pixmap p(3, 2);
    p.setPixel(0, 0, 0xff000080u);
    p.setPixel(1, 0, 0x00ff00ffu);
    p.setPixel(2, 0, 0x0000ffffu);
    p.setPixel(0, 1, 0x12345678u);
    p.setPixel(2, 1, 0xffffffffu);
    return p;
}

void expectSame(const Pixmap& a, const Pixmap& b) {
    // A failed ASSERT leaves this helper but not the calling test; it keeps the loop from
    // comparing images of different sizes.
    ASSERT_EQ(a.getWidth(), b.getWidth());
    ASSERT_EQ(a.getHeight(), b.getHeight());
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x) EXPECT_EQ(a.getPixel(x, y), b.getPixel(x, y)) << x << "," << y;
}

TEST(TexturePixmap, PngRoundTripKeepsEveryPixelIncludingAlpha) {
    const Pixmap p = sample();
    const auto png = p.encodePng();
    ASSERT_FALSE(png.empty());
    auto back = Pixmap::fromMemory(png.data(), png.size());
    ASSERT_NE(back, nullptr);
    expectSame(p, *back);

    const std::string path = ::testing::TempDir() + "pixmap-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(p.writePng(path));
    auto fromFile = Pixmap::fromFile(path);
    ASSERT_NE(fromFile, nullptr);
    expectSame(p, *fromFile);
    std::remove(path.c_str());
}

TEST(TexturePixmap, PixelAccessOutsideTheImageIsHarmless) {
    Pixmap p(2, 2);
    EXPECT_EQ(p.getPixel(0, 0), 0u);  // starts transparent
    p.setPixel(-1, 0, 0xffffffffu);
    p.setPixel(2, 0, 0xffffffffu);
    p.setPixel(0, 5, 0xffffffffu);
    EXPECT_EQ(p.getPixel(-1, 0), 0u);
    EXPECT_EQ(p.getPixel(2, 2), 0u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(p.getPixel(x, y), 0u);
    // A negative width is taken as 0, and an image without pixels encodes to an empty buffer.
    Pixmap empty(-3, 4);
    EXPECT_EQ(empty.getWidth(), 0);
    EXPECT_TRUE(empty.encodePng().empty());
}

TEST(TexturePixmap, FillsAndCopiesAreClipped) {
    Pixmap p(4, 3);
    p.setColor(gdx::Color(1, 0, 0, 1));
    // Clipped to the 4 x 3 image, this fills x 2-3 and y 1-2.
    p.fillRectangle(2, 1, 10, 10);
    EXPECT_EQ(p.getPixel(1, 1), 0u);
    EXPECT_EQ(p.getPixel(3, 2), 0xff0000ffu);
    Pixmap dot(2, 2);
    dot.setPixel(1, 1, 0x00ff00ffu);
    // Shifted by -1, source pixel (1, 1) lands at (0, 0) and the other three fall outside.
    p.drawPixmap(dot, -1, -1);
    EXPECT_EQ(p.getPixel(0, 0), 0x00ff00ffu);
    // Row y becomes row 2 - y: the green pixel moves from (0, 0) to (0, 2), the red one from (3,
    // 2) to (3, 0).
    p.flipY();
    EXPECT_EQ(p.getPixel(0, 2), 0x00ff00ffu);
    EXPECT_EQ(p.getPixel(3, 0), 0xff0000ffu);
    EXPECT_EQ(p.getPixel(3, 2), 0u);
}

TEST(TexturePixmap, UnreadableImagesGiveNothingAndALoggedError) {
    AppLogCapture log;
    EXPECT_EQ(Pixmap::fromFile("/no/such/image.png"), nullptr);
    const unsigned char junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(Pixmap::fromMemory(junk, sizeof junk), nullptr);
    EXPECT_EQ(Pixmap::fromMemory(nullptr, 0), nullptr);
    EXPECT_TRUE(log.hasError());
}

TEST(TexturePixmap, AFailedWriteLeavesTheOldFileAlone) {
    AppLogCapture log;
    const std::string path = ::testing::TempDir() + "pixmap-keep-" + std::to_string(getpid()) + ".png";
    // The good file is 3 wide, so reading back a width of 3 shows that the failed write left it in
    // place.
    ASSERT_TRUE(sample().writePng(path));
    // Writing a zero-size image fails before touching the file.
    EXPECT_FALSE(Pixmap(0, 0).writePng(path));
    auto kept = Pixmap::fromFile(path);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getWidth(), 3);
    EXPECT_FALSE(Pixmap(1, 1).writePng("/no/such/dir/out.png"));
    std::remove(path.c_str());
}

}  // namespace
