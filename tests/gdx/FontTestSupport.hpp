#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "gdx/graphics/g2d/BitmapFont.hpp"

// The small test font of tests/data/g2d/tiny.fnt on a blank page (no GL needed): line height 10,
// capitals 7 high, 'A' 6 wide advancing 7, 'B' 5 wide advancing 6, space advancing 4, kerning
// A-V -2, 'g' 2 below the baseline, 'é' 2 above the capitals.
inline std::unique_ptr<gdx::BitmapFont> loadTinyFont() {
    std::string error;
    auto data = gdx::BitmapFontData::read(std::string(GLIMMER_TEST_DATA) + "/g2d/tiny.fnt", &error);
    EXPECT_TRUE(data.has_value()) << error;
    if (!data) return nullptr;
    const int w = data->scaleW, h = data->scaleH;
    return gdx::BitmapFont::load(std::move(*data),
                                 [w, h](const std::string&) { return std::make_shared<gdx::Texture>(w, h); });
}
