/*
 * Runs particle effects step by step without a window and checks counts, positions, colours and
 * completion. Each test fills an EmitterSettings, text() writes it in the effect file format,
 * make() parses that, attaches images and starts the effect, and run() advances it in fixed steps.
 * Going through the text means the parser is exercised too. The random seed is global and set in
 * make(), so the order in which effects are made and run affects their random values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "ParticleRecordingBatch.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"

using gdx::ParticleEffect;
using gdx::ParticleEmitter;

namespace {

// The settings a test varies, written out in the editor's text format.
struct EmitterSettings {
    std::string name = "E";
    float delay = 0;
    // Times are in milliseconds while emission is in particles per second, so the defaults give
    // 100 particles over one second.
    float duration = 1000;
    int minCount = 0, maxCount = 1000;
    float emission = 100;
    float life = 500;
    // Shape, side and sprite mode are spelled as in the file, since they are written out
    // unchanged.
    std::string shape = "point";
    bool edges = false;
    std::string side = "both";
    float spawnWidth = 0, spawnHeight = 0;
    float size = 10;
    bool velocityOn = false;
    float velocity = 0;
    bool angleOn = false;
    float angle = 0;
    bool gravityOn = false;
    float gravity = 0;
    bool continuous = false, attached = false, additive = true, premultiplied = false;
    std::string spriteMode = "single";
    // Number of image names to write; make() hands out a region for each.
    int images = 1;
};

// Writes a value that stays at high for the whole time: both ends of the high range are equal and
// the curve is a single 1.0. Sections without an active line pass hasActive as false, and a
// switched-off one ends after its flag.
void scaled(std::ostringstream& o, const char* section, bool hasActive, bool active, float high) {
    o << "- " << section << " -\n";
    if (hasActive) {
        o << "active: " << (active ? "true" : "false") << "\n";
        if (!active) return;
    }
    o << "lowMin: 0.0\nlowMax: 0.0\nhighMin: " << high << "\nhighMax: " << high
      << "\nrelative: false\nscalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n";
}

// Each range is written with equal ends, so delay, duration, life and the rest are exact;
// randomness is left to the spawn position and the like. This is what lets the tests work out
// counts and times by hand.
std::string text(const EmitterSettings& s) {
    std::ostringstream o;
    o << s.name << "\n- Delay -\n";
    if (s.delay > 0) o << "active: true\nlowMin: " << s.delay << "\nlowMax: " << s.delay << "\n";
    else o << "active: false\n";
    o << "- Duration -\nlowMin: " << s.duration << "\nlowMax: " << s.duration << "\n";
    o << "- Count -\nmin: " << s.minCount << "\nmax: " << s.maxCount << "\n";
    scaled(o, "Emission", false, true, s.emission);
    scaled(o, "Life", false, true, s.life);
    o << "- Life Offset -\nactive: false\n- X Offset -\nactive: false\n- Y Offset -\nactive: false\n";
    o << "- Spawn Shape -\nshape: " << s.shape << "\n";
    // Only an ellipse has edges and side, so the other shapes leave these keys out.
    if (s.shape == "ellipse") o << "edges: " << (s.edges ? "true" : "false") << "\nside: " << s.side << "\n";
    scaled(o, "Spawn Width", false, true, s.spawnWidth);
    scaled(o, "Spawn Height", false, true, s.spawnHeight);
    scaled(o, "X Scale", false, true, s.size);
    o << "- Y Scale -\nactive: false\n";
    scaled(o, "Velocity", true, s.velocityOn, s.velocity);
    if (s.angleOn) {
        // Unlike scaled(), the low end equals the high end too, so the direction is the same
        // whichever end is used.
        o << "- Angle -\nactive: true\nlowMin: " << s.angle << "\nlowMax: " << s.angle << "\nhighMin: " << s.angle
          << "\nhighMax: " << s.angle << "\nrelative: false\nscalingCount: 1\nscaling0: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n";
    } else {
        o << "- Angle -\nactive: false\n";
    }
    o << "- Rotation -\nactive: false\n- Wind -\nactive: false\n";
    scaled(o, "Gravity", true, s.gravityOn, s.gravity);
    // Three colour numbers for one timeline entry: red, green and blue at full strength, which is
    // white.
    o << "- Tint -\ncolorsCount: 3\ncolors0: 1.0\ncolors1: 1.0\ncolors2: 1.0\ntimelineCount: 1\ntimeline0: 0.0\n";
    scaled(o, "Transparency", false, true, 1.0f);
    o << "- Options -\nattached: " << (s.attached ? "true" : "false") << "\ncontinuous: "
      << (s.continuous ? "true" : "false") << "\naligned: false\nadditive: " << (s.additive ? "true" : "false")
      << "\nbehind: false\npremultipliedAlpha: " << (s.premultiplied ? "true" : "false")
      << "\nspriteMode: " << s.spriteMode << "\n- Image Paths -\n";
    for (int i = 0; i < s.images; ++i) o << "img" << i << ".png\n";
    // The blank line closes the emitter's text after its image names.
    o << "\n";
    return o.str();
}

// An effect with 10 x 10 images on a headless texture, seeded and started at (x, y).
ParticleEffect make(const EmitterSettings& s, float x = 0, float y = 0, std::uint64_t seed = 7) {
    // Seeds before the effect starts, so that the same settings and seed give the same particles.
    gdx::MathUtils::setSeed(seed);
    ParticleEffect effect;
    effect.loadEmitters(text(s), "test.fx");
    // Room for four images side by side; the offset goes 0, 10, 20, 30 and then back to 0 for a
    // fifth.
    auto texture = std::make_shared<gdx::Texture>(40, 10);
    int next = 0;
    effect.loadEmitterImages([&](const std::string&) -> std::optional<gdx::TextureRegion> {
        return gdx::TextureRegion(texture, 10 * (next++ % 4), 0, 10, 10);
    });
    // The position is set before the start so that the first particles are already born at (x, y).
    effect.setPosition(x, y);
    effect.start();
    return effect;
}

// Runs the effect in 10 ms steps for the given milliseconds.
void run(ParticleEffect& effect, int millis) {
    // A time that isn't a multiple of 10 is rounded up: 25 would run three steps, or 30 ms.
    for (int t = 0; t < millis; t += 10) effect.update(0.01f);
}

}  // namespace

TEST(ParticleEffectSimulation, OneShotCountFollowsEmissionAndLifeThenCompletes) {
    EmitterSettings s;  // 100 per second for 1 s, each living 0.5 s
    ParticleEffect effect = make(s);
    EXPECT_FALSE(effect.isComplete());
    run(effect, 250);
    // 25 particles in 250 ms and one at the start; the tolerance allows for how the steps round.
    EXPECT_NEAR(effect.getActiveCount(), 26, 2);
    run(effect, 500);  // t = 750 ms: the oldest are dying as new ones come
    // The balance is rate times life: 100 per second * 0.5 s = 50.
    EXPECT_NEAR(effect.getActiveCount(), 50, 2);
    run(effect, 300);  // t = 1050 ms: emission has stopped
    // Those born after about 550 ms are still alive, roughly 45.
    EXPECT_GT(effect.getActiveCount(), 30);
    EXPECT_FALSE(effect.isComplete());
    run(effect, 400);  // t = 1450 ms
    // Only those born in the last 50 ms of emission remain, about five.
    EXPECT_GT(effect.getActiveCount(), 0);
    EXPECT_FALSE(effect.isComplete());
    run(effect, 100);  // t = 1550 ms: the last particle (born ~1000 ms) is gone
    EXPECT_EQ(effect.getActiveCount(), 0);
    EXPECT_TRUE(effect.isComplete());
    // A finished effect must stay finished and not begin another cycle.
    run(effect, 1000);
    EXPECT_EQ(effect.getActiveCount(), 0);
}

TEST(ParticleEffectSimulation, ContinuousNeverCompletesUntilAllowed) {
    EmitterSettings s;
    s.continuous = true;
    ParticleEffect effect = make(s);
    for (int second = 0; second < 5; ++second) {
        run(effect, 1000);
        // The same 50 after each one-second cycle shows that a new cycle starts without a gap.
        EXPECT_NEAR(effect.getActiveCount(), 50, 3) << "second " << second;
        EXPECT_FALSE(effect.isComplete());
    }
    effect.allowCompletion();
    // Nothing new may be born after the call: the youngest particle lives 500 ms, so the effect is
    // still running at 470 and over at 500.
    run(effect, 470);
    EXPECT_FALSE(effect.isComplete());
    run(effect, 30);
    EXPECT_TRUE(effect.isComplete());

    // Looping switched off on a running effect ends it after its cycle.
    ParticleEffect looping = make(s);
    // Stops in the middle of the third cycle. That cycle ends at 3000 ms and its last particles
    // die near 3500, well before the 4100 ms reached below.
    run(looping, 2500);
    looping.setContinuous(false);
    run(looping, 1600);
    EXPECT_TRUE(looping.isComplete());
}

TEST(ParticleEffectSimulation, DelayHoldsTheFirstParticleBack) {
    EmitterSettings s;
    s.delay = 300;
    ParticleEffect effect = make(s);
    run(effect, 290);
    EXPECT_EQ(effect.getActiveCount(), 0);
    // No particle is alive during the delay, yet the effect must not count as complete, or an
    // owner could drop it before it begins.
    EXPECT_FALSE(effect.isComplete());
    run(effect, 100);
    EXPECT_GT(effect.getActiveCount(), 0);
}

TEST(ParticleEffectSimulation, CountLimitsAndMinimumAreKept) {
    EmitterSettings s;
    s.emission = 1000;
    s.maxCount = 20;
    s.life = 2000;
    ParticleEffect effect = make(s);
    run(effect, 500);
    // Emission alone would give about 500 by now, and with a life of 2000 ms none has died, so
    // only the limit explains 20.
    EXPECT_EQ(effect.getActiveCount(), 20);

    EmitterSettings m;
    // With no emission, all seven particles must come from the minimum.
    m.emission = 0;
    m.minCount = 7;
    ParticleEffect minimum = make(m);
    run(minimum, 20);
    EXPECT_EQ(minimum.getActiveCount(), 7);
}

TEST(ParticleEffectSimulation, SquareSpawnFillsItsAreaAndNoMore) {
    EmitterSettings s;
    s.shape = "square";
    s.spawnWidth = 100;
    s.spawnHeight = 40;
    // A life longer than the run keeps every particle for the bounding box to cover.
    s.life = 5000;
    ParticleEffect effect = make(s, 200, 300);
    run(effect, 1000);
    auto b = effect.getBoundingBox();
    ASSERT_FALSE(b.empty);
    // Centres within 150..250 x 280..320, each particle 10 units across.
    EXPECT_GE(b.minX, 145.0f);
    EXPECT_LE(b.maxX, 255.0f);
    EXPECT_GE(b.minY, 275.0f);
    EXPECT_LE(b.maxY, 325.0f);
    // A box this wide means the centres span more than 90 of the 100 units, so they are really
    // spread and not bunched in the middle.
    EXPECT_GT(b.width(), 100.0f);
    EXPECT_GT(b.height(), 40.0f);
}

TEST(ParticleEffectSimulation, EllipseEdgesAndLineSpawnStayOnTheirShape) {
    struct Case {
        const char* side;
        bool above, below;
    };
    for (const Case& c : {Case{"top", true, false}, Case{"bottom", false, true}, Case{"both", true, true}}) {
        EmitterSettings s;
        s.shape = "ellipse";
        s.edges = true;
        s.side = c.side;
        s.spawnWidth = 80;
        s.spawnHeight = 40;
        s.life = 5000;
        ParticleEffect effect = make(s);
        run(effect, 500);
        bool sawAbove = false, sawBelow = false;
        for (const auto* p : effect.getEmitters()[0].activeParticles()) {
            // The ellipse equation with half the spawn size as radii, 40 and 20: it gives 1 on the
            // edge and less inside.
            const float r = (p->x * p->x) / (40.0f * 40.0f) + (p->y * p->y) / (20.0f * 20.0f);
            EXPECT_NEAR(r, 1.0f, 1e-3) << c.side;
            // The margin of 0.5 leaves out points so near the horizontal axis that they show
            // nothing about the side.
            sawAbove = sawAbove || p->y > 0.5f;
            sawBelow = sawBelow || p->y < -0.5f;
        }
        EXPECT_EQ(sawAbove, c.above) << c.side;
        EXPECT_EQ(sawBelow, c.below) << c.side;
    }

    EmitterSettings line;
    line.shape = "line";
    line.spawnWidth = 50;
    line.spawnHeight = 25;
    line.life = 5000;
    ParticleEffect effect = make(line, 10, 10);
    run(effect, 300);
    for (const auto* p : effect.getEmitters()[0].activeParticles()) {
        EXPECT_GE(p->x, 10.0f);
        EXPECT_LE(p->x, 60.0f);
        // The line runs from the emitter to (60, 35), rising half a unit for each unit across: x =
        // 40 gives y = 25.
        EXPECT_NEAR(p->y - 10.0f, (p->x - 10.0f) * 0.5f, 1e-3);
    }
}

TEST(ParticleEffectSimulation, VelocityAngleAndGravityMoveParticles) {
    EmitterSettings s;
    s.velocityOn = true;
    s.velocity = 100;
    s.angleOn = true;
    s.angle = 90;
    s.life = 2000;
    // Emission lasts only 100 ms, so after a second all particles have flown for 0.9 to 1 s and
    // lie close together.
    s.duration = 100;
    ParticleEffect up = make(s);
    run(up, 1000);
    auto b = up.getBoundingBox();
    // The first particle has flown about 100 units up in one second; x stays put.
    EXPECT_NEAR(b.maxY, 100.0f + 5.0f, 3.0f);
    // The youngest has risen about 90 units and reaches 5 below its centre; the bound leaves 5
    // more as a margin.
    EXPECT_GE(b.minY, 85.0f - 5.0f);
    EXPECT_NEAR(b.minX, -5.0f, 0.01f);
    EXPECT_NEAR(b.maxX, 5.0f, 0.01f);

    // Flipped vertically, the same effect goes down.
    ParticleEffect down = make(s);
    down.flipY();
    // Restarts the effect so that all its particles are born with the flipped values.
    down.reset();
    run(down, 1000);
    EXPECT_NEAR(down.getBoundingBox().minY, -105.0f, 3.0f);

    EmitterSettings g;
    g.gravityOn = true;
    g.gravity = -50;
    g.life = 2000;
    g.duration = 100;
    ParticleEffect falling = make(g);
    run(falling, 1000);
    // Gravity acts as a steady speed here: 50 units in one second plus half a particle is 55. As
    // an acceleration it would give only 25 + 5 = 30.
    EXPECT_NEAR(falling.getBoundingBox().minY, -55.0f, 3.0f);
}

TEST(ParticleEffectSimulation, ScaleSurvivesResetUnlessAskedToUndo) {
    EmitterSettings s;
    s.shape = "square";
    s.spawnWidth = 100;
    s.spawnHeight = 100;
    s.life = 5000;
    ParticleEffect effect = make(s);
    effect.scaleEffect(2.0f);
    effect.reset();
    run(effect, 1000);
    auto b = effect.getBoundingBox();
    EXPECT_GT(b.width(), 200.0f);  // spawn area 200 wide, particles 20 across
    EXPECT_LE(b.width(), 220.0f);
    EXPECT_FLOAT_EQ(effect.getXSizeScale(), 2.0f);
    const auto* p = effect.getEmitters()[0].activeParticles().front();
    // The drawn width is the sprite's width times its scale: 10 doubled to 20.
    EXPECT_NEAR(p->width * p->scaleX, 20.0f, 1e-4);

    // Undoing the scale by its inverse and by reset(true) both give the file's sizes.
    ParticleEffect undone = make(s);
    undone.scaleEffect(0.9f);
    undone.scaleEffect(1.0f / 0.9f);
    undone.reset();
    run(undone, 100);
    const auto* q = undone.getEmitters()[0].activeParticles().front();
    EXPECT_NEAR(q->width * q->scaleX, 10.0f, 1e-4);

    effect.reset(true);
    EXPECT_FLOAT_EQ(effect.getXSizeScale(), 1.0f);
    run(effect, 1000);
    // Back at the file's sizes the box is at most 100 for the spawn area and 10 for a particle.
    EXPECT_LE(effect.getBoundingBox().width(), 110.0f);

    // A zero factor could not be undone: it is ignored.
    effect.scaleEffect(0.0f);
    EXPECT_FLOAT_EQ(effect.getXSizeScale(), 1.0f);
}

TEST(ParticleEffectSimulation, AttachedParticlesFollowTheEmitter) {
    for (bool attached : {true, false}) {
        EmitterSettings s;
        s.attached = attached;
        s.life = 5000;
        s.duration = 50;
        ParticleEffect effect = make(s);
        run(effect, 100);
        // There is no update between the move and the measurement, so setPosition itself has to
        // shift the attached particles, and must leave the others where they were born.
        effect.setPosition(100, 50);
        auto b = effect.getBoundingBox();
        EXPECT_NEAR(b.minX, attached ? 95.0f : -5.0f, 0.01f);
        EXPECT_NEAR(b.minY, attached ? 45.0f : -5.0f, 0.01f);
    }
}

TEST(ParticleEffectSimulation, SetDurationEndsALoopingEffect) {
    EmitterSettings s;
    s.continuous = true;
    s.life = 300;
    ParticleEffect effect = make(s);
    run(effect, 2000);
    // Also ends the looping: 200 ms of emission and a life of 300 ms end near 500 ms, between the
    // two checks at 480 and 540.
    effect.setDuration(200);
    run(effect, 480);
    EXPECT_FALSE(effect.isComplete());
    run(effect, 60);
    EXPECT_TRUE(effect.isComplete());
    // The duration holds for the next start too.
    effect.reset();
    run(effect, 540);
    EXPECT_TRUE(effect.isComplete());

    // A duration of zero must still finish; any particle born at the start is gone after its 300
    // ms.
    effect.setDuration(0);
    effect.reset();
    run(effect, 400);
    EXPECT_TRUE(effect.isComplete());
}

TEST(ParticleEffectSimulation, SeededRunsRepeatAndCopiesRunOnTheirOwn) {
    EmitterSettings s;
    s.shape = "square";
    s.spawnWidth = 300;
    s.spawnHeight = 300;
    // The first effect is made and run to the end before the second is seeded. Run in turns, they
    // would draw from one shared random sequence and differ.
    ParticleEffect a = make(s, 0, 0, 42);
    run(a, 400);
    ParticleEffect b = make(s, 0, 0, 42);
    run(b, 400);
    EXPECT_EQ(a.getActiveCount(), b.getActiveCount());
    EXPECT_FLOAT_EQ(a.getBoundingBox().minX, b.getBoundingBox().minX);
    EXPECT_FLOAT_EQ(a.getBoundingBox().maxY, b.getBoundingBox().maxY);

    ParticleEffect copy(a);
    EXPECT_EQ(copy.getActiveCount(), 0);  // own particles, none yet
    copy.start();
    run(copy, 100);
    EXPECT_GT(copy.getActiveCount(), 0);
    // b was not touched, so it serves as the record of what a looked like before its copy ran.
    EXPECT_EQ(a.getActiveCount(), b.getActiveCount());
}

TEST(ParticleEffectSimulation, TintAndAngleChangesOnTheFirstEmitter) {
    EmitterSettings s;
    s.velocityOn = true;
    s.velocity = 100;
    s.angleOn = true;
    s.angle = 0;
    s.life = 2000;
    s.duration = 50;
    ParticleEffect effect = make(s);
    ParticleEmitter* first = effect.firstEmitter();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->getTint().setColors({0.25f, 0.5f, 0.75f}));
    // The refused call must leave the earlier tint in place, which the particle colour below
    // confirms.
    EXPECT_FALSE(first->getTint().setColors({1.0f, 0.0f}));  // not whole colours: refused
    first->getAngle().setHigh(180.0f);
    // Both ends of the range are set to 180, so no trace of the file's angle of 0 is left.
    first->getAngle().setLow(180.0f, 180.0f);
    effect.reset();
    run(effect, 500);
    auto b = effect.getBoundingBox();
    // Half a second at 100 units per second takes the oldest particle about 50 units to the left.
    EXPECT_LT(b.minX, -40.0f);
    EXPECT_LE(b.maxX, 5.01f);
    const auto* p = first->activeParticles().front();
    EXPECT_FLOAT_EQ(p->color.r, 0.25f);
    EXPECT_FLOAT_EQ(p->color.b, 0.75f);

    // A gradient of three stops put on a one-stop timeline gets an even timeline.
    EXPECT_TRUE(first->getTint().setColors({1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(first->getTint().getTimeline(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    // 0.75 is halfway from the green stop at 0.5 to the blue stop at 1, so blue is at 0.5.
    EXPECT_NEAR(first->getTint().getColor(0.75f)[2], 0.5f, 1e-5);
}

TEST(ParticleEffectSimulation, EffectWithoutEmittersIsHarmless) {
    ParticleEffect empty;
    // With nothing to play an effect counts as complete at once, so code waiting for its end
    // doesn't wait forever.
    EXPECT_TRUE(empty.isComplete());
    EXPECT_EQ(empty.firstEmitter(), nullptr);
    EXPECT_EQ(empty.findEmitter("x"), nullptr);
    empty.start();
    empty.update(0.5f);
    empty.scaleEffect(2.0f);
    empty.setDuration(100);
    empty.flipY();
    empty.reset();
    ParticleRecordingBatch batch;
    empty.draw(batch);
    EXPECT_TRUE(batch.quads.empty());
    EXPECT_TRUE(empty.getBoundingBox().empty);
}

TEST(ParticleEffectSimulation, DrawUsesParticleColourAndBlendThenRestoresTheBatch) {
    struct Case {
        bool additive, premultiplied;
        int src, dst;
    };
    // The source factor follows premultiplied and the destination factor follows additive, so the
    // four rows cover each pairing.
    for (const Case& c : {Case{true, false, gdx::Batch::GL_SRC_ALPHA_, gdx::Batch::GL_ONE_},
                          Case{false, false, gdx::Batch::GL_SRC_ALPHA_, gdx::Batch::GL_ONE_MINUS_SRC_ALPHA_},
                          Case{true, true, gdx::Batch::GL_ONE_, gdx::Batch::GL_ONE_},
                          Case{false, true, gdx::Batch::GL_ONE_, gdx::Batch::GL_ONE_MINUS_SRC_ALPHA_}}) {
        EmitterSettings s;
        s.additive = c.additive;
        s.premultiplied = c.premultiplied;
        ParticleEffect effect = make(s, 50, 60);
        run(effect, 100);
        ParticleRecordingBatch batch;
        // An unusual colour, so that the check at the end can tell a restored batch from one reset
        // to white.
        batch.setColor(0.1f, 0.2f, 0.3f, 0.4f);
        effect.draw(batch);
        ASSERT_EQ(static_cast<int>(batch.quads.size()), effect.getActiveCount());
        for (const auto& q : batch.quads) {
            EXPECT_EQ(q.srcFunc, c.src);
            EXPECT_EQ(q.dstFunc, c.dst);
            // The quad's x is its left edge: 50 less half the width of 10.
            EXPECT_FLOAT_EQ(q.x, 45.0f);  // centred on the emitter, 10 x 10
            EXPECT_FLOAT_EQ(q.originX, 5.0f);
            // Only the additive premultiplied case passes zero alpha; the others keep the
            // transparency value of 1.
            EXPECT_FLOAT_EQ(q.color.a, c.premultiplied && c.additive ? 0.0f : 1.0f);
        }
        EXPECT_EQ(batch.getBlendSrcFunc(), gdx::Batch::GL_SRC_ALPHA_);
        EXPECT_EQ(batch.getBlendDstFunc(), gdx::Batch::GL_ONE_MINUS_SRC_ALPHA_);
        EXPECT_EQ(batch.getColor(), gdx::Color(0.1f, 0.2f, 0.3f, 0.4f));
    }
}

TEST(ParticleEffectSimulation, AnimatedSpritesStepThroughTheImagesOverALife) {
    EmitterSettings s;
    s.spriteMode = "animated";
    s.images = 4;
    s.life = 1000;
    s.duration = 10;
    ParticleEffect effect = make(s);
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        run(effect, 100);
        const auto particles = effect.getEmitters()[0].activeParticles();
        ASSERT_FALSE(particles.empty());
        frames.push_back(particles.front()->frame);
    }
    // The frame is the elapsed share of the life times the four images, rounded down: 200 ms gives
    // 0.8 and frame 0, 500 ms gives 2.0 and frame 2, 900 ms gives 3.6 and frame 3. Sampling stops
    // before 1000 ms, when the particle dies.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 3, 3}));
}

TEST(ParticleEffectSimulation, ExtremeFileValuesStayWithinTheCount) {
    struct Case {
        float emission, life, duration;
    };
    // These values don't fit an int, and converting such a float is undefined in C++, so they have
    // to be limited before they become counts or times. Negative and zero lives and durations are
    // covered as well.
    for (const Case& c : {Case{1e30f, 1e30f, 1e30f}, Case{-1e30f, -1e30f, 100}, Case{1e30f, 0, 0}}) {
        EmitterSettings s;
        s.emission = c.emission;
        s.life = c.life;
        s.duration = c.duration;
        s.maxCount = 50;
        ParticleEffect effect = make(s);
        run(effect, 200);
        EXPECT_LE(effect.getActiveCount(), 50);
        EXPECT_GE(effect.getActiveCount(), 0);
        // A single step far longer than a life or a cycle must not push the count past its limit.
        effect.update(1e9f);  // a stall of any length
        EXPECT_LE(effect.getActiveCount(), 50);
    }
}
