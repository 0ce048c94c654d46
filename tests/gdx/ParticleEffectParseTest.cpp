/*
 * Checks how particle effect files are read into emitters, and how their images are then attached.
 * Whole files from the test data cover the newer, older and partial formats, while a table of
 * short broken texts checks the line and wording of each error. Loading has two steps:
 * loadEmitters parses the text and records image names, then loadEmitterImages asks a callback for
 * a region for each name. The last tests cover what remains after a failed load and after one of
 * two copies is disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gdx/graphics/g2d/ParticleEffect.hpp"

using gdx::ParticleEffect;
using gdx::ParticleEmitter;
using gdx::ParticleLoadError;

namespace {

// Ends in a slash so that a bare file name can be appended.
const std::string kDir = std::string(GLIMMER_TEST_DATA) + "/fx/particles/";

// Uses the one-argument overload, which takes a path; the malformed cases use the two-argument
// one, which takes the text itself and a name for messages. A parse error escapes as an exception
// and fails the calling test.
ParticleEffect loadFile(const std::string& name) {
    ParticleEffect effect;
    effect.loadEmitters(kDir + name);
    return effect;
}

}  // namespace

TEST(ParticleEffectParse, NewerFormatReadsEveryValueKind) {
    ParticleEffect effect = loadFile("newer_format.fx");
    // Stops the test on a wrong count, because emitters 0 and 1 are taken by index below.
    ASSERT_EQ(effect.getEmitters().size(), 2u);
    ParticleEmitter& e = effect.getEmitters()[0];
    EXPECT_EQ(e.getName(), "Sparks");

    EXPECT_TRUE(e.getDelay().isActive());
    EXPECT_FLOAT_EQ(e.getDelay().getLowMin(), 100.0f);
    EXPECT_FLOAT_EQ(e.getDuration().getLowMax(), 1500.0f);
    EXPECT_EQ(e.getMinParticleCount(), 2);
    EXPECT_EQ(e.getMaxParticleCount(), 120);

    EXPECT_FLOAT_EQ(e.getEmission().getHighMin(), 40.0f);
    EXPECT_FLOAT_EQ(e.getEmission().getHighMax(), 60.0f);
    // Scaling and timeline are parallel lists: the emission is at its full high value at time 0
    // and at half of it at time 1.
    EXPECT_EQ(e.getEmission().getScaling(), (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(e.getEmission().getTimeline(), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(e.getLife().isIndependent());
    EXPECT_FALSE(e.getLifeOffset().isActive());
    EXPECT_TRUE(e.getXOffsetValue().isActive());
    EXPECT_FLOAT_EQ(e.getXOffsetValue().getLowMin(), -5.0f);
    EXPECT_FALSE(e.getYOffsetValue().isActive());

    EXPECT_EQ(e.getSpawnShape().getShape(), ParticleEmitter::SpawnShape::Ellipse);
    EXPECT_TRUE(e.getSpawnShape().isEdges());
    EXPECT_EQ(e.getSpawnShape().getSide(), ParticleEmitter::SpawnEllipseSide::Top);
    EXPECT_FLOAT_EQ(e.getSpawnWidth().getHighMin(), 64.0f);
    EXPECT_FLOAT_EQ(e.getSpawnHeight().getHighMax(), 32.0f);

    EXPECT_EQ(e.getXScale().getScaling(), (std::vector<float>{0.2f, 1.0f, 0.0f}));
    EXPECT_NEAR(e.getXScale().getScale(0.125f), 0.6f, 1e-5);  // halfway between 0.2 and 1.0
    // Halfway on the falling stretch from 1.0 to 0.0; between stops the curve is a straight line.
    EXPECT_NEAR(e.getXScale().getScale(0.625f), 0.5f, 1e-5);
    // A time beyond the last stop holds the last value instead of extending the line.
    EXPECT_FLOAT_EQ(e.getXScale().getScale(2.0f), 0.0f);
    EXPECT_TRUE(e.getYScale().isActive());
    EXPECT_TRUE(e.getYScale().isRelative());

    EXPECT_TRUE(e.getVelocity().isActive());
    EXPECT_FLOAT_EQ(e.getAngle().getHighMin(), 45.0f);
    EXPECT_FLOAT_EQ(e.getAngle().getHighMax(), 135.0f);
    EXPECT_TRUE(e.getRotation().isRelative());
    EXPECT_FLOAT_EQ(e.getWind().getHighMin(), -10.0f);
    EXPECT_FLOAT_EQ(e.getGravity().getHighMax(), -50.0f);

    // The tint is interpolated for each channel by itself, so three different stops can meet in
    // one colour.
    auto mid = e.getTint().getColor(0.5f);
    EXPECT_NEAR(mid[0], 0.5f, 1e-5);
    EXPECT_NEAR(mid[1], 0.375f, 1e-5);
    EXPECT_NEAR(mid[2], 0.5f, 1e-5);
    EXPECT_NEAR(e.getTransparency().getScale(0.1f), 0.5f, 1e-5);

    EXPECT_TRUE(e.isAttached());
    EXPECT_TRUE(e.isContinuous());
    EXPECT_TRUE(e.isAligned());
    EXPECT_FALSE(e.isAdditive());
    EXPECT_TRUE(e.isBehind());
    EXPECT_TRUE(e.isPremultipliedAlpha());
    EXPECT_EQ(e.getSpriteMode(), ParticleEmitter::SpriteMode::Animated);
    ASSERT_EQ(e.getImagePaths().size(), 3u);
    // The names run on across emitters in file order: three from Sparks, then the one from Glow.
    EXPECT_EQ(effect.imageFileNames(), (std::vector<std::string>{"spark1.png", "spark2.png", "spark3.png", "glow.png"}));

    ParticleEmitter& g = effect.getEmitters()[1];
    EXPECT_EQ(g.getName(), "Glow");
    EXPECT_FALSE(g.getDelay().isActive());
    EXPECT_EQ(g.getSpawnShape().getShape(), ParticleEmitter::SpawnShape::Line);
    EXPECT_FALSE(g.getYScale().isActive());
    EXPECT_FALSE(g.getVelocity().isActive());
    EXPECT_FALSE(g.isContinuous());
    EXPECT_TRUE(g.isAdditive());
    EXPECT_EQ(g.getSpriteMode(), ParticleEmitter::SpriteMode::Random);
}

TEST(ParticleEffectParse, OlderFormatWithSingleScaleAndImagePath) {
    ParticleEffect effect = loadFile("older_format.fx");
    ASSERT_EQ(effect.getEmitters().size(), 1u);
    ParticleEmitter& e = effect.getEmitters()[0];
    EXPECT_EQ(e.getName(), "Smoke");
    // The single scale of this format is read as the X scale, and the Y scale stays switched off.
    EXPECT_FLOAT_EQ(e.getXScale().getHighMin(), 24.0f);
    EXPECT_FALSE(e.getYScale().isActive());
    EXPECT_EQ(e.getSpawnShape().getShape(), ParticleEmitter::SpawnShape::Square);
    EXPECT_FALSE(e.isPremultipliedAlpha());
    EXPECT_EQ(e.getSpriteMode(), ParticleEmitter::SpriteMode::Single);
    EXPECT_EQ(effect.imageFileNames(), (std::vector<std::string>{"smoke.png"}));
}

TEST(ParticleEffectParse, PartialFileWithWindowsLineEndsKeepsDefaults) {
    ParticleEffect effect = loadFile("crlf_partial.fx");
    ASSERT_EQ(effect.getEmitters().size(), 1u);
    ParticleEmitter& e = effect.getEmitters()[0];
    // With Windows line ends a carriage return left on the line would make this "Dust\r" and fail;
    // the same holds for the image name below.
    EXPECT_EQ(e.getName(), "Dust");
    EXPECT_FLOAT_EQ(e.getDuration().getLowMin(), 200.0f);
    EXPECT_EQ(e.getMaxParticleCount(), 5);
    EXPECT_EQ(effect.imageFileNames(), (std::vector<std::string>{"dust.png"}));
}

// One broken text with the error it must give. Lines count from 1, and 0 stands for an error that
// belongs to no single line, such as a file without emitters.
struct MalformedCase {
    const char* label;
    std::string text;
    int line;
    // Only a part of the message, so the rest of the wording may change freely.
    const char* fragment;
};

class ParticleEffectMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ParticleEffectMalformed, ReportsTheLine) {
    const MalformedCase& c = GetParam();
    ParticleEffect effect;
    try {
        // The second argument is only the name that the message must repeat; no such file is read.
        effect.loadEmitters(c.text, "broken.fx");
        FAIL() << c.label << ": no error";
    } catch (const ParticleLoadError& e) {
        EXPECT_EQ(e.line(), c.line) << c.label << ": " << e.what();
        const std::string what = e.what();
        EXPECT_NE(what.find("Error loading effect: broken.fx"), std::string::npos) << what;
        EXPECT_NE(what.find(c.fragment), std::string::npos) << c.label << ": " << what;
        if (c.line > 0) {
            EXPECT_NE(what.find("line " + std::to_string(c.line)), std::string::npos) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParticleEffectMalformed,
    ::testing::Values(
        MalformedCase{"empty file", "\n\n", 0, "no emitter"},
        MalformedCase{"unknown section", "A\n- Delay -\nactive: false\n- Sparkle -\n", 4, "unknown section"},
        MalformedCase{"bad number", "A\n- Duration -\nlowMin: 1O0\n", 3, "'lowMin' expects a number"},
        MalformedCase{"bad bool", "A\n- Delay -\nactive: yes\n", 3, "true or false"},
        MalformedCase{"unknown key", "A\n- Velocity -\nactive: true\nspeed: 3\n", 4, "unknown key 'speed'"},
        MalformedCase{"high key in ranged value", "A\n- Delay -\nactive: true\nhighMin: 3\n", 4, "unknown key"},
        MalformedCase{"missing curve point",
                      "A\n- Emission -\nscalingCount: 2\nscaling0: 1\ntimelineCount: 2\ntimeline0: 0\ntimeline1: 1\n",
                      3, "declares 2 scaling entries but gives 1"},
        MalformedCase{"curve out of order", "A\n- Emission -\nscalingCount: 2\nscaling1: 1\n", 4, "out of order"},
        MalformedCase{"curve lengths differ",
                      "A\n- Emission -\nscalingCount: 1\nscaling0: 1\ntimelineCount: 2\ntimeline0: 0\ntimeline1: 1\n",
                      5, "as many scaling as timeline"},
        MalformedCase{"unknown shape", "A\n- Spawn Shape -\nshape: star\n", 3, "unknown spawn shape 'star'"},
        MalformedCase{"unknown side", "A\n- Spawn Shape -\nshape: ellipse\nedges: true\nside: left\n", 5,
                      "unknown ellipse side"},
        MalformedCase{"unknown sprite mode", "A\n- Options -\nspriteMode: looping\n", 3, "unknown sprite mode"},
        MalformedCase{"too many particles", "A\n- Count -\nmin: 0\nmax: 2000000000\n", 4, "must lie in 0.."},
        MalformedCase{"negative count", "A\n- Count -\nmin: -1\n", 3, "must lie in 0.."},
        MalformedCase{"tint not in threes", "A\n- Tint -\ncolorsCount: 2\ncolors0: 1\ncolors1: 1\ntimelineCount: 1\ntimeline0: 0\n",
                      3, "three colours per timeline entry"},
        MalformedCase{"stray line", "A\n- Delay -\nactive: false\nwhat is this\n", 4, "unexpected line 'what is this'"},
        MalformedCase{"header for a name", "- Delay -\nactive: false\n", 1, "expected an emitter name"},
        MalformedCase{"second emitter broken",
                      "A\n- Delay -\nactive: false\n\nB\n- Count -\nmax: many\n", 7, "'max' expects a whole number"},
        MalformedCase{"path in place of a header", "A\n- Image Paths -\na.png\n- Options -\n", 4, "expected an image path"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "bad
        // number" becomes "bad_number". Labels must still differ after this replacement, as test
        // names have to be unique.
        std::string name = info.param.label;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(ParticleEffectParse, FailedLoadLeavesTheEffectAsItWas) {
    ParticleEffect effect = loadFile("older_format.fx");
    // The text fails on its third line, after emitter A has been started; nothing of A may reach
    // the effect, which still holds only Smoke.
    EXPECT_THROW(effect.loadEmitters("A\n- Count -\nmax: x\n", "bad.fx"), ParticleLoadError);
    ASSERT_EQ(effect.getEmitters().size(), 1u);
    EXPECT_EQ(effect.getEmitters()[0].getName(), "Smoke");
}

TEST(ParticleEffectParse, MissingFileAndMissingImageAreLoadErrors) {
    ParticleEffect effect;
    EXPECT_THROW(effect.loadEmitters(kDir + "no_such.fx"), ParticleLoadError);

    effect = loadFile("older_format.fx");
    try {
        // An empty optional is the callback's way of saying that it has no such image; the load
        // must then fail and name it.
        effect.loadEmitterImages([](const std::string&) { return std::optional<gdx::TextureRegion>(); });
        FAIL() << "no error";
    } catch (const ParticleLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("smoke.png"), std::string::npos) << e.what();
    }
}

TEST(ParticleEffectParse, ImagesResolvedByFileNameAndSharedByCopies) {
    ParticleEffect effect = loadFile("newer_format.fx");
    auto texture = std::make_shared<gdx::Texture>(64, 32);
    std::vector<std::string> asked;
    effect.loadEmitterImages([&](const std::string& name) -> std::optional<gdx::TextureRegion> {
        asked.push_back(name);
        return gdx::TextureRegion(texture, 0, 0, 16, 16);
    });
    // The callback is asked once for each name, in the order of imageFileNames.
    EXPECT_EQ(asked, (std::vector<std::string>{"spark1.png", "spark2.png", "spark3.png", "glow.png"}));
    ASSERT_EQ(effect.getEmitters()[0].getSprites().size(), 3u);

    ParticleEffect copy(effect);
    // Comparing the pointers shows that the copy shares the texture and doesn't make its own.
    EXPECT_EQ(copy.getEmitters()[0].getSprites()[0].getTexture(), texture);
    // Disposing one effect empties its own sprite list only; the copy keeps its three sprites and
    // their texture.
    effect.dispose();
    EXPECT_TRUE(effect.getEmitters()[0].getSprites().empty());
    ASSERT_EQ(copy.getEmitters()[0].getSprites().size(), 3u);
    EXPECT_EQ(copy.getEmitters()[0].getSprites()[2].getTexture(), texture);
}
