/*
 * Draws a scene2d Stage into a hidden window and checks by pixel where actors land after group
 * offsets, rotation, scale, inherited alpha, actions and clipping. Actors are plain coloured
 * rectangles made by stretching one white texel, so their colour and edges are known exactly.
 * Control runs from the stage's draw() through the groups to SolidActor, which hands its own
 * transform to the batch. Each test has its own window, batch and stage, built and released in a
 * fixed order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "common/PixelNear.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"

using namespace gdx;

namespace {

// A rectangle of its colour (times the parent alpha), drawn with its origin, scale and rotation.
class SolidActor : public Actor {
public:
    explicit SolidActor(std::shared_ptr<TextureRegion> region) : region_(std::move(region)) {}
    // The parent's alpha scales alpha alone; red, green and blue stay as set, and the fading comes
    // from blending with the background.
    void draw(Batch& batch, float parentAlpha) override {
        const Color& c = getColor();
        batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
        batch.draw(*region_, getX(), getY(), getOriginX(), getOriginY(), getWidth(), getHeight(), getScaleX(),
                   getScaleY(), getRotation());
    }

private:
    std::shared_ptr<TextureRegion> region_;
};

// A group that clips its children to its own bounds.
class ClipGroup : public Group {
public:
    // A false result from clipBegin() means that no clip was set up, so neither the children nor
    // the matching clipEnd() may follow.
    void draw(Batch& batch, float parentAlpha) override {
        if (!clipBegin()) return;
        Group::draw(batch, parentAlpha);
        clipEnd();
    }
};

class StageDrawGl : public ::testing::Test {
protected:
    static constexpr int SIZE = 200;

    void SetUp() override {
        // The texture and the batch need a GL context, so the window comes first.
        window_ = std::make_unique<HeadlessWindow>(SIZE, SIZE);
        ASSERT_TRUE(window_->ok()) << window_->error();
        Pixmap white(1, 1);
        white.setPixel(0, 0, 0xffffffffu);
        region_ = std::make_shared<TextureRegion>(std::make_shared<Texture>(white));
        batch_ = std::make_unique<SpriteBatch>();
        // The stage is given the batch by reference and does not own it, so batch_ must outlive
        // stage_.
        stage_ = std::make_unique<Stage>(std::make_shared<ScreenViewport>(), *batch_);
        ScreenUtils::clear(0, 0, 0, 1);
    }
    void TearDown() override {
        // Released from the top down: the stage and its actors, then the batch the stage refers
        // to, then the texture region, and last the window whose context they all needed.
        stage_.reset();
        batch_.reset();
        region_.reset();
        window_.reset();
    }

    // The actor is returned unattached; x and y are relative to whatever group or stage it is
    // added to.
    std::shared_ptr<SolidActor> solid(float x, float y, float w, float h, const Color& c) {
        auto a = std::make_shared<SolidActor>(region_);
        a->setBounds(x, y, w, h);
        a->setColor(c);
        return a;
    }

    static std::uint32_t px(int x, int y) { return ScreenUtils::getFrameBufferPixel(x, y); }

    static ::testing::AssertionResult near(std::uint32_t got, std::uint32_t want, int tolerance = 4) {
        return pixelNear(got, want, tolerance);
    }

    static constexpr std::uint32_t RED = 0xff0000ffu, GREEN = 0x00ff00ffu, BLUE = 0x0000ffffu, BLACK = 0x000000ffu,
                                   WHITE = 0xffffffffu;

    std::unique_ptr<HeadlessWindow> window_;
    std::shared_ptr<TextureRegion> region_;
    std::unique_ptr<SpriteBatch> batch_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace

TEST_F(StageDrawGl, NestedRotatedAndFadedGroupsDrawWhereExpected) {
    // One stage unit must equal one pixel, or none of the sample positions below would hold.
    ASSERT_FLOAT_EQ(stage_->getWidth(), SIZE) << "the stage fitted its viewport to the window";

    stage_->addActor(solid(10, 10, 30, 30, Color(1, 0, 0, 1)));

    // 80 x 40 group at (100, 20) turned 90 degrees about its centre (140, 40): its left half (green)
    // ends up below its right half (blue), both in the column x 120..160.
    auto turned = std::make_shared<Group>();
    turned->setBounds(100, 20, 80, 40);
    // The centre is worked out from the size, so the bounds have to be set first. It gives (40,
    // 20) within the group.
    turned->setOrigin(Align::center);
    turned->setRotation(90);
    // The green square's centre is (-20, 0) from the origin. A left turn makes that (0, -20), so
    // it lands at (140, 20); blue goes to (140, 60) in the same way.
    turned->addActor(solid(0, 0, 40, 40, Color(0, 1, 0, 1)));
    turned->addActor(solid(40, 0, 40, 40, Color(0, 0, 1, 1)));
    stage_->addActor(turned);

    // Plain (non-transform) groups at half alpha each, one inside the other.
    auto faded = std::make_shared<Group>();
    faded->setTransform(false);
    faded->setPosition(20, 120);
    faded->getColor().a = 0.5f;
    faded->addActor(solid(0, 0, 30, 30, Color(1, 1, 1, 1)));
    auto fainter = std::make_shared<Group>();
    fainter->setTransform(false);
    // Relative to the outer group, so this square starts at (20 + 40, 120) and its centre is (75,
    // 135).
    fainter->setPosition(40, 0);
    // Alphas multiply down the tree: 0.5 x 0.5 = 0.25, and white over black then reads about 0x40.
    fainter->getColor().a = 0.5f;
    fainter->addActor(solid(0, 0, 30, 30, Color(1, 1, 1, 1)));
    faded->addActor(fainter);
    stage_->addActor(faded);

    // A doubled group with a 10 x 10 square, and a hidden square.
    auto doubled = std::make_shared<Group>();
    doubled->setPosition(150, 150);
    // The origin is left at the group's lower-left corner, so that corner stays put and the 10 x
    // 10 square covers 150..170. The samples at 168 and 172 sit on either side of its edge.
    doubled->setScale(2);
    doubled->addActor(solid(0, 0, 10, 10, Color(1, 1, 1, 1)));
    stage_->addActor(doubled);
    auto hidden = solid(150, 100, 20, 20, Color(1, 1, 1, 1));
    hidden->setVisible(false);
    stage_->addActor(hidden);

    stage_->draw();

    EXPECT_TRUE(near(px(25, 25), RED));
    EXPECT_TRUE(near(px(140, 20), GREEN));
    EXPECT_TRUE(near(px(140, 60), BLUE));
    EXPECT_TRUE(near(px(110, 30), BLACK)) << "where the group would be without its rotation";
    EXPECT_TRUE(near(px(35, 135), 0x808080ffu, 6)) << "half alpha";
    EXPECT_TRUE(near(px(75, 135), 0x404040ffu, 6)) << "quarter alpha";
    EXPECT_TRUE(near(px(168, 168), WHITE)) << "scaled by 2";
    EXPECT_TRUE(near(px(172, 172), BLACK));
    EXPECT_TRUE(near(px(160, 110), BLACK)) << "hidden actors are not drawn";
    EXPECT_EQ(batch_->getTransformMatrix(), Matrix4()) << "groups restore the batch matrix";
}

TEST_F(StageDrawGl, ActionsMoveAndFadeWhatIsDrawn) {
    auto square = solid(0, 0, 20, 20, Color(1, 1, 1, 1));
    stage_->addActor(square);
    square->addAction(Actions::parallel(Actions::moveTo(100, 100, 1), Actions::fadeOut(1)));
    // Halfway through the one-second actions the square is at (50, 50) with alpha 0.5, so its
    // centre (60, 60) reads mid grey and its starting place is empty.
    stage_->act(0.5f);
    stage_->draw();
    EXPECT_TRUE(near(px(60, 60), 0x808080ffu, 6));
    EXPECT_TRUE(near(px(10, 10), BLACK));
    // Wipes the first frame, so that what is read next comes from the second draw.
    ScreenUtils::clear(0, 0, 0, 1);
    stage_->act(0.5f);
    stage_->draw();
    // The centre of the square's final place, 100..120: it has arrived there but is fully
    // transparent.
    EXPECT_TRUE(near(px(110, 110), BLACK)) << "fully faded out";
}

TEST_F(StageDrawGl, ClippingGroupsCutTheirChildrenOff) {
    auto clip = std::make_shared<ClipGroup>();
    clip->setTransform(false);
    clip->setBounds(10, 150, 30, 30);
    // Twice the size of its group: unclipped it would cover x 10..70 and y from 150 past the
    // window's top, while the clip leaves 10..40 and 150..180. Both black samples lie inside the
    // square but outside the clip.
    clip->addActor(solid(0, 0, 60, 60, Color(1, 1, 1, 1)));
    stage_->addActor(clip);
    stage_->addActor(solid(100, 150, 20, 20, Color(1, 0, 0, 1)));  // drawn after the clip ended
    stage_->draw();
    EXPECT_TRUE(near(px(20, 160), WHITE));
    EXPECT_TRUE(near(px(50, 160), BLACK)) << "right of the clip";
    EXPECT_TRUE(near(px(20, 190), BLACK)) << "above the clip";
    EXPECT_TRUE(near(px(110, 160), RED)) << "the clip is gone for later actors";
}
