/*
 * Checks two small scene helpers without a screen: an actor that dims the whole stage and a pair
 * whose halves may be empty. The actor draws into a batch that records rectangles, so its output
 * can be compared with the colour and transform the batch had before and after. The pair is tried
 * through its comparison, equality, hash and text, and then through an ordered set that relies on
 * that comparison.
 */
#include <gtest/gtest.h>

#include <set>
#include <memory>
#include <vector>

#include "common/StateBatch.hpp"
#include "gdx/core/Matrix4.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"
#include "glimmerfolds/scenes/extra/PairExt.hpp"

namespace {

using glimmerfolds::scenes::extra::OverlayActor;
using glimmerfolds::scenes::extra::PairExt;

// Records each drawn rectangle with the batch colour and the transform at that moment.
class RectBatch : public StateBatch {
public:
    // Colour and transform are copied by value, because the overlay puts the batch's own back
    // after drawing.
    struct Rect {
        float x, y, w, h;
        gdx::Color color;
        gdx::Matrix4 transform;
    };
    std::vector<Rect> rects;
    void draw(const gdx::TextureRegion&, float x, float y, float w, float h) override {
        rects.push_back({x, y, w, h, color, getTransformMatrix()});
    }
};

TEST(OverlayActor, DimsTheWholeScreenWhereverItsWindowIsAndLeavesTheBatchAsItWas) {
    auto region = std::make_shared<gdx::TextureRegion>(std::make_shared<gdx::Texture>(4, 4));
    auto overlay = std::make_shared<OverlayActor>(region);
    overlay->setBounds(300, 200, 50, 40);
    overlay->setColor(1, 0, 0, 0.1f);

    RectBatch batch;
    // Differs from the overlay's colour in every channel, so a colour left behind in the batch
    // would show.
    batch.setColor(0.2f, 0.4f, 0.6f, 0.8f);
    gdx::Matrix4 moved;
    moved.val[12] = 250;  // a window inside a group moved 250 units to the right
    batch.setTransformMatrix(moved);
    overlay->draw(batch, 0.25f);

    ASSERT_EQ(batch.rects.size(), 1u);
    const RectBatch::Rect& r = batch.rects[0];
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.w, 1920);
    EXPECT_EQ(r.h, 1200);
    EXPECT_TRUE(r.transform == gdx::Matrix4()) << "drawn in stage units";
    EXPECT_FLOAT_EQ(r.color.r, 0);
    // If the actor's own alpha and the parent's counted, they would bring in 0.1 and 0.25 and the
    // result would be far below 0.7.
    EXPECT_FLOAT_EQ(r.color.a, 0.7f) << "neither its own colour nor the parent's alpha counts";
    EXPECT_FLOAT_EQ(batch.getColor().r, 0.2f);
    EXPECT_FLOAT_EQ(batch.getColor().a, 0.8f);
    EXPECT_TRUE(batch.getTransformMatrix() == moved);

    OverlayActor none(nullptr);
    none.draw(batch, 1);
    EXPECT_EQ(batch.rects.size(), 1u) << "no region, nothing drawn";
}

TEST(PairExt, EmptyValuesSortFirstAndCompareEqual) {
    using P = PairExt<int, int>;
    // The first halves decide before the second ones are looked at: empty sorts below 0 although 1
    // is greater than 0.
    EXPECT_LT(P::of(std::nullopt, 1).compareTo(P::of(0, 0)), 0);
    EXPECT_LT(P::of(1, std::nullopt).compareTo(P::of(1, 2)), 0);
    EXPECT_GT(P::of(2, 0).compareTo(P::of(1, 9)), 0);
    EXPECT_EQ(P::of(3, 4).compareTo(P::of(3, 4)), 0);
    EXPECT_TRUE(P::of(std::nullopt, std::nullopt).equals(P::of(std::nullopt, std::nullopt)));
    EXPECT_EQ(P::of(std::nullopt, std::nullopt).hashCode(), 0u);
    // An empty half is not the same as 0, even where the two hash alike.
    EXPECT_FALSE(P::of(1, std::nullopt).equals(P::of(1, 0)));
    EXPECT_EQ(P::of(1, 2).hashCode(), 31u * std::hash<int>{}(1) + std::hash<int>{}(2));
    EXPECT_EQ(P::of(1, std::nullopt).toString(), "(1, null)");

    // The fields are final: an ordered set (copies only, no assignment) shows the order.
    const std::set<P> sorted{P::of(2, 1), P::of(1, 2), P::of(std::nullopt, 5), P::of(1, std::nullopt)};
    const std::vector<P> pairs(sorted.begin(), sorted.end());
    EXPECT_EQ(pairs[0].toString(), "(null, 5)");
    EXPECT_EQ(pairs[1].toString(), "(1, null)");
    EXPECT_EQ(pairs[2].toString(), "(1, 2)");
    EXPECT_EQ(pairs[3].toString(), "(2, 1)");
}

}  // namespace
