// Particle widgets: installing, playing, stopping, looping, scaling, colouring and cloning.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/utils/Align.hpp"
#include "korvel/TextButtonKit.hpp"

using KORVEL2::actors::widgets::QEVParticles;

namespace {

// Adds a clock and a recording batch to the widget kit. The frame time is fixed at 1/60 s, so a
// test can turn an effect's duration into a number of draws.
class ParticleWidgets : public korvel_test::WidgetKit {
protected:
    void SetUp() override {
        WidgetKit::SetUp();
        graphics.setDeltaTime(1 / 60.0f);
        gdx::Gdx::setGraphics(&graphics);
    }
    void TearDown() override {
        // The graphics object is a member of this fixture, so the global pointer to it is cleared
        // before the fixture is destroyed.
        gdx::Gdx::setGraphics(nullptr);
        WidgetKit::TearDown();
    }
    // Draws (and so advances) the widget for that many frames of 1/60 s.
    void frames(QEVParticles& widget, int count) {
        for (int i = 0; i < count; i++) widget.draw(batch, 1);
    }

    gdx::Graphics graphics;
    korvel_test::NullBatch batch;
};

TEST_F(ParticleWidgets, TheWidgetPlaysItsOwnStartedCopyAtItsPosition) {
    QEVParticles widget;
    widget.setPosition(300, 400);
    // The position was set first, so this checks that a newly installed effect is moved to where
    // the widget already stands.
    widget.setParticles("spark");
    EXPECT_EQ(widget.getParticles(), "spark");
    const std::shared_ptr<gdx::ParticleEffect> shared = particles->get("spark");
    ASSERT_NE(widget.getParticleEffect(), shared);
    // EMPTY_EFFECT() is what a widget holds when the name is not found. Ruling it out, and then
    // asserting one emitter, keeps the indexing below within range.
    ASSERT_NE(widget.getParticleEffect(), QEVParticles::EMPTY_EFFECT());
    ASSERT_EQ(widget.getParticleEffect()->getEmitters().size(), 1u);
    EXPECT_EQ(widget.getParticleEffect()->getEmitters()[0].getX(), 300.0f);
    EXPECT_EQ(widget.getParticleEffect()->getEmitters()[0].getY(), 400.0f);
    frames(widget, 6);
    EXPECT_GT(widget.getParticleEffect()->getActiveCount(), 0);
    // The manager's effect neither moved nor ran.
    EXPECT_EQ(shared->getEmitters()[0].getX(), 0.0f);
    EXPECT_EQ(shared->getActiveCount(), 0);
}

TEST_F(ParticleWidgets, SwitchingOffClearsTheParticlesAtOnceAndSwitchingOnStartsOver) {
    QEVParticles widget;
    widget.setParticles("glow");
    frames(widget, 10);
    ASSERT_GT(widget.getParticleEffect()->getActiveCount(), 0);
    widget.setActive(false);
    EXPECT_FALSE(widget.isActive());
    EXPECT_EQ(widget.getParticleEffect()->getActiveCount(), 0);
    // Drawing goes on while the widget is off, to show that an inactive widget does not emit again
    // after the clearing.
    frames(widget, 10);
    EXPECT_EQ(widget.getParticleEffect()->getActiveCount(), 0);
    widget.setActive(true);
    // A zero timer before the next draw shows that the effect starts from its beginning instead of
    // resuming after the ten frames already played.
    EXPECT_EQ(widget.getParticleEffect()->getEmitters()[0].getDurationTimer(), 0.0f);
    frames(widget, 3);
    EXPECT_GT(widget.getParticleEffect()->getActiveCount(), 0);
}

TEST_F(ParticleWidgets, ANonLoopingEffectStopsTheWidgetAndALoopingOneStartsOver) {
    QEVParticles once;
    once.setLoop(false);
    once.setParticles("spark");
    QEVParticles looping;
    looping.setParticles("spark");
    // The burst lasts 0.3 s and its particles live 0.25 s: done well within a second.
    int frame = 0;
    // The cap of 120 frames, two seconds, ends the loop even if the widget never switches itself
    // off; the frame checks below would then fail.
    while (once.isActive() && frame < 120) {
        once.draw(batch, 1);
        frame++;
    }
    EXPECT_FALSE(once.isActive());
    // The bounds are in frames: 18 frames are the 0.3 s of the burst, so the widget must outlast
    // the emission, and 60 frames are one second. Burst and particle life together take about 0.55
    // s, or 33 frames.
    EXPECT_GT(frame, 18);
    EXPECT_LT(frame, 60);
    // Only the non-looping widget has drawn into this batch so far. An unchanged count after 20
    // more frames shows that a stopped widget sends no draw calls.
    const std::size_t drawn = batch.calls.size();
    frames(once, 20);
    EXPECT_EQ(batch.calls.size(), drawn);
    EXPECT_EQ(once.getParticleEffect()->getActiveCount(), 0);

    // The looping one starts over by itself, again and again.
    int restarts = 0;
    float timer = 0;
    for (int i = 0; i < 120; i++) {
        looping.draw(batch, 1);
        const float now = looping.getParticleEffect()->getEmitters()[0].getDurationTimer();
        // The duration timer only falls when the emitter starts over, so each drop counts as one
        // restart. Two seconds leave room for at least two rounds of roughly 0.55 s.
        if (now < timer) restarts++;
        timer = now;
    }
    EXPECT_TRUE(looping.isActive());
    EXPECT_GE(restarts, 2);
    // show() plays the stopped one again once it is switched on.
    once.setActive(true);
    frames(once, 3);
    EXPECT_GT(once.getParticleEffect()->getActiveCount(), 0);
}

TEST_F(ParticleWidgets, WithoutAKnownEffectTheWidgetPlaysNothingHarmlessly) {
    QEVParticles looping;
    looping.setParticles("nosuch");
    EXPECT_EQ(looping.getParticleEffect(), QEVParticles::EMPTY_EFFECT());
    // The requested name is kept although nothing was found for it, so the widget still reports
    // what it was asked to play.
    EXPECT_EQ(looping.getParticles(), "nosuch");
    frames(looping, 3);
    EXPECT_TRUE(looping.isActive());
    QEVParticles once;
    once.setLoop(false);
    once.setParticles("nosuch");
    // An effect without emitters counts as finished at the first draw. With looping off that
    // switches the widget off at once, while the looping widget above stays active.
    frames(once, 1);
    EXPECT_FALSE(once.isActive());
    // Colouring and turning an effect without emitters do nothing.
    once.colorize(gdx::Color::RED);
    once.rotateTo(45, 10);
    once.setScaleEffect(2);
    EXPECT_TRUE(QEVParticles::EMPTY_EFFECT()->getEmitters().empty());
    // The empty effect is one shared object, so a scale written into it would show up in every
    // widget without an effect. The factor 2 set above must not reach it.
    EXPECT_EQ(QEVParticles::EMPTY_EFFECT()->getXSizeScale(), 1.0f);
    EXPECT_TRUE(batch.calls.empty());
}

TEST_F(ParticleWidgets, ScalingReplacesTheEarlierFactorAndSurvivesResetsAndNewEffects) {
    QEVParticles widget;
    widget.setParticles("glow");
    widget.setScaleEffect(0.9f);
    // The same factor is set twice on purpose: factors that multiplied would give 0.81 here
    // instead of 0.9.
    widget.setScaleEffect(0.9f);
    EXPECT_FLOAT_EQ(widget.getParticleEffect()->getXSizeScale(), 0.9f);
    EXPECT_FLOAT_EQ(widget.getScaleFactor(), 0.9f);
    // Switching on and showing both start the effect again, and the factor has to outlast each
    // restart.
    widget.setActive(true);
    widget.show();
    EXPECT_FLOAT_EQ(widget.getParticleEffect()->getXSizeScale(), 0.9f);
    // The scene delivering the effect again installs a new copy at the same factor.
    particles->put("glow", korvel_test::loadEffect("glow.fx", std::make_shared<gdx::Texture>(8, 8)));
    EXPECT_FLOAT_EQ(widget.getParticleEffect()->getXSizeScale(), 0.9f);
    widget.setScaleEffect(1);
    EXPECT_FLOAT_EQ(widget.getParticleEffect()->getXSizeScale(), 1.0f);
}

TEST_F(ParticleWidgets, PositionsMoveTheActorAndTheEffect) {
    QEVParticles widget;
    widget.setParticles("glow");
    // The actor's corner and the effect part ways here. The anchor (100, 200) is the widget's
    // centre, so the corner lands 25 lower on each axis, at (75, 175), while the emitters go to
    // the anchor itself.
    widget.setPosition(100, 200, gdx::Align::center);
    EXPECT_EQ(widget.getX(), 75.0f);
    EXPECT_EQ(widget.getY(), 175.0f);
    for (const auto& e : widget.getParticleEffect()->getEmitters()) {
        EXPECT_EQ(e.getX(), 100.0f);
        EXPECT_EQ(e.getY(), 200.0f);
    }
    // Setting one coordinate moves the effect to the actor's corner on both axes: x becomes 10,
    // and y drops from the anchor's 200 to the corner's 175.
    widget.setX(10);
    EXPECT_EQ(widget.getParticleEffect()->getEmitters()[1].getX(), 10.0f);
    EXPECT_EQ(widget.getParticleEffect()->getEmitters()[1].getY(), 175.0f);
    widget.setY(20);
    EXPECT_EQ(widget.getParticleEffect()->getEmitters()[0].getY(), 20.0f);
}

TEST_F(ParticleWidgets, ColouringAndTurningChangeTheFirstEmitterOnly) {
    QEVParticles widget;
    widget.setParticles("glow");
    // This refers to the emitters inside the widget's current copy, so it holds only while no
    // other effect is installed.
    auto& emitters = widget.getParticleEffect()->getEmitters();
    const std::vector<float> second = emitters[1].getTint().getColors();
    widget.colorize(gdx::Color(0.25f, 0.5f, 0.75f, 1));
    // The tint holds red, green and blue only; the alpha of the given colour does not appear in
    // it.
    EXPECT_EQ(emitters[0].getTint().getColors(), (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(emitters[1].getTint().getColors(), second);
    // The first argument fixes the high range to a single angle, 45 to 45. The second spreads the
    // low range around it: 45 - 10 = 35 up to 45 + 10 = 55.
    widget.rotateTo(45, 10);
    EXPECT_EQ(emitters[0].getAngle().getHighMin(), 45.0f);
    EXPECT_EQ(emitters[0].getAngle().getHighMax(), 45.0f);
    EXPECT_EQ(emitters[0].getAngle().getLowMin(), 35.0f);
    EXPECT_EQ(emitters[0].getAngle().getLowMax(), 55.0f);
    EXPECT_EQ(emitters[1].getAngle().getHighMin(), 270.0f);
    // The scene's effect keeps its colours.
    EXPECT_EQ(particles->get("glow")->getEmitters()[0].getTint().getColors(), (std::vector<float>{0.2f, 0.6f, 1.0f}));
}

TEST_F(ParticleWidgets, ACloneHasItsOwnStartedEffectWithDefaultLoopScaleAndColours) {
    auto parent = std::make_shared<gdx::Group>();
    QEVParticles prototype;
    prototype.setPosition(40, 60);
    prototype.setParticles("glow");
    prototype.setLoop(false);
    prototype.setScaleEffect(0.5f);
    prototype.colorize(gdx::Color::RED);
    // The prototype was given a loop flag, scale and tint that differ from the defaults, so
    // anything wrongly carried over to the clone shows in the checks below.
    auto copy = std::dynamic_pointer_cast<QEVParticles>(prototype.cloneWidget(*parent));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getParticles(), "glow");
    EXPECT_NE(copy->getParticleEffect(), prototype.getParticleEffect());
    EXPECT_TRUE(copy->isLooping());
    EXPECT_EQ(copy->getScaleFactor(), 1.0f);
    EXPECT_EQ(copy->getParticleEffect()->getXSizeScale(), 1.0f);
    EXPECT_EQ(copy->getParticleEffect()->getEmitters()[0].getTint().getColors(),
              (std::vector<float>{0.2f, 0.6f, 1.0f}));
    // The clone stands 20 to the right of and 20 above its prototype: 40 + 20 = 60 and 60 + 20 =
    // 80. Its effect must already be there before the first draw.
    EXPECT_EQ(copy->getParticleEffect()->getEmitters()[0].getX(), 60.0f);
    EXPECT_EQ(copy->getParticleEffect()->getEmitters()[0].getY(), 80.0f);
    frames(*copy, 5);
    EXPECT_GT(copy->getParticleEffect()->getActiveCount(), 0);
}

TEST_F(ParticleWidgets, AHandedInEffectIsPlayedAsItIsAndLeftToItsOwner) {
    QEVParticles widget;
    auto own = korvel_test::loadEffect("spark.fx", std::make_shared<gdx::Texture>(8, 8));
    widget.setParticleEffect(own);
    EXPECT_EQ(widget.getParticleEffect(), own);
    // Installing a named effect replaces the handed-in one. Its sprites must still be there
    // afterwards, because the widget releases only copies it made itself.
    widget.setParticles("glow");
    EXPECT_FALSE(own->getEmitters()[0].getSprites().empty());
    // The widget's own copies are let go when replaced or disposed.
    std::shared_ptr<gdx::ParticleEffect> installed = widget.getParticleEffect();
    widget.dispose();
    EXPECT_TRUE(installed->getEmitters()[0].getSprites().empty());
    EXPECT_FALSE(particles->get("glow")->getEmitters()[0].getSprites().empty());
    // Disposing also ends the observation, so a later delivery under this name no longer reaches
    // the widget.
    EXPECT_EQ(particles->observerCount("glow"), 0);
}

}  // namespace
