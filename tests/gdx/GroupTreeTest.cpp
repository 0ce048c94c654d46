/*
 * Pins down the scene tree's rules for ownership, child order, change notices and drawing. Groups
 * own their children through shared pointers, while parent and stage links are plain pointers that
 * must be cleared when either end goes away. Several tests therefore drop an owner on purpose and
 * watch through weak pointers. The drawing tests record where a probe actor lands and compare that
 * with the coordinate conversion, so both paths must apply position, origin, rotation and scale
 * alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"

using namespace gdx;
using scenetest::makeActor;
using scenetest::makeGroup;

namespace {

// Joins the child names from first to last, so a whole child order can be compared as one string
// such as "BCDA". One-letter names keep the result unambiguous.
std::string order(const Group& g) {
    std::string s;
    for (const auto& c : g.getChildren()) s += c->getName();
    return s;
}

// Counts calls to the protected hook, which a test cannot observe from outside.
class CountingGroup : public Group {
public:
    int changes = 0;

protected:
    void childrenChanged() override { changes++; }
};

// An actor that runs a function when acted.
class Hook : public Actor {
public:
    std::function<void()> onAct;
    int acts = 0;
    void act(float delta) override {
        // The base class goes first so that the actor's own actions still run. The count rises
        // before the callback, so it is already right if the callback alters the tree.
        Actor::act(delta);
        acts++;
        if (onAct) onAct();
    }
};

}  // namespace

TEST(GroupTree, RemovedActorsLiveWhileSomeoneHoldsThem) {
    auto g = makeGroup("g", 0, 0, 10, 10);
    std::weak_ptr<Actor> dropped;
    auto kept = makeActor("kept", 0, 0, 1, 1);
    {
        auto temp = makeActor("temp", 0, 0, 1, 1);
        // Once this block ends, the group holds the last strong reference to temp, and the weak
        // pointer shows whether it lives.
        dropped = temp;
        g->addActor(temp);
    }
    g->addActor(kept);
    EXPECT_FALSE(dropped.expired()) << "the group holds its child";

    EXPECT_TRUE(kept->remove());
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_FALSE(kept->remove()) << "no parent any more";
    EXPECT_EQ(kept->getName(), "kept");

    // Child 0 is temp, because kept has already left the group. Removing it drops the last owner,
    // so the pointer passed in must not be used afterwards.
    g->removeActor(g->getChild(0));
    EXPECT_TRUE(dropped.expired()) << "nobody else held it";
}

TEST(GroupTree, ChildrenOutliveTheirGroupWithoutADanglingParent) {
    auto child = makeActor("child", 0, 0, 1, 1);
    {
        auto g = makeGroup("g", 0, 0, 10, 10);
        g->addActor(child);
        // The parent link does not own the group. When the group dies at the end of this block, it
        // has to clear the link in a child that is still held elsewhere.
        EXPECT_EQ(child->getParent(), g.get());
    }
    EXPECT_EQ(child->getParent(), nullptr);
    // An actor without a parent has no place in any child list, which is reported as -1.
    EXPECT_EQ(child->getZIndex(), -1);
}

TEST(GroupTree, ActorsThatTheirOwnActionsAndListenersHoldGoWithTheirStage) {
    std::weak_ptr<Actor> looped, listened, outside;
    auto kept = makeActor("kept", 0, 0, 1, 1);
    {
        gdx::Stage stage(nullptr);
        auto group = makeGroup("g", 0, 0, 10, 10);
        auto self = makeActor("self", 0, 0, 1, 1);
        auto heard = makeActor("heard", 0, 0, 1, 1);
        // A sequence that ends by working on its own actor, and a listener that holds its actor.
        self->addAction(gdx::Actions::sequence(gdx::Actions::delay(1), gdx::Actions::run([self] { self->setVisible(false); })));
        // The same kind of loop, this time through a listener instead of an action.
        heard->addListener(gdx::ClickListener::onClicked([heard](gdx::InputEvent&, float, float) { heard->toFront(); }));
        group->addActor(self);
        group->addActor(heard);
        stage.addActor(group);
        stage.addActor(kept);
        looped = self;
        listened = heard;
        outside = group;
    }
    EXPECT_TRUE(looped.expired());
    EXPECT_TRUE(listened.expired());
    EXPECT_TRUE(outside.expired());
    EXPECT_EQ(kept->getStage(), nullptr) << "an actor held elsewhere stays, off the stage";
}

TEST(GroupTree, InsertionPositions) {
    struct Case {
        const char* name;
        std::function<void(Group&, const std::shared_ptr<Actor>&)> insert;
        const char* expected;
    };
    // An index outside the list is clamped: 99 appends to the three children and -3 inserts at the
    // front. A sibling that is not in the group, here null, makes the new actor go to the end
    // instead of being dropped.
    const Case cases[] = {
        {"at 0", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorAt(0, x); }, "XABC"},
        {"at 2", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorAt(2, x); }, "ABXC"},
        {"at past the end", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorAt(99, x); }, "ABCX"},
        {"at negative", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorAt(-3, x); }, "XABC"},
        {"before B", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorBefore(g.getChild(1), x); }, "AXBC"},
        {"after B", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorAfter(g.getChild(1), x); }, "ABXC"},
        {"after last", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorAfter(g.getChild(2), x); }, "ABCX"},
        {"before a stranger", [](Group& g, const std::shared_ptr<Actor>& x) { g.addActorBefore(nullptr, x); }, "ABCX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeGroup("g", 0, 0, 10, 10);
        for (const char* n : {"A", "B", "C"}) g->addActor(makeActor(n, 0, 0, 1, 1));
        auto x = makeActor("X", 0, 0, 1, 1);
        c.insert(*g, x);
        EXPECT_EQ(order(*g), c.expected);
        EXPECT_EQ(x->getParent(), g.get());
    }
}

TEST(GroupTree, MovingAnActorBetweenGroupsDetachesItFromTheOldOne) {
    auto a = makeGroup("a", 0, 0, 10, 10);
    auto b = makeGroup("b", 0, 0, 10, 10);
    auto x = makeActor("X", 0, 0, 1, 1);
    a->addActor(x);
    // Adding to a new group takes the actor out of its old one first, so it never sits in two
    // child lists with a single parent link.
    b->addActorAt(0, x);
    EXPECT_EQ(a->getNumChildren(), 0);
    EXPECT_EQ(x->getParent(), b.get());
    b->addActor(x);  // already there: nothing changes
    EXPECT_EQ(b->getNumChildren(), 1);
}

TEST(GroupTree, AGroupCannotContainItselfOrAnAscendant) {
    auto outer = makeGroup("outer", 0, 0, 10, 10);
    auto inner = makeGroup("inner", 0, 0, 10, 10);
    outer->addActor(inner);
    // Both calls must leave the tree unchanged. A group below itself would make walks over the
    // tree endless and form an ownership loop.
    outer->addActor(outer);
    inner->addActor(outer);
    EXPECT_EQ(outer->getParent(), nullptr);
    EXPECT_EQ(inner->getNumChildren(), 0);
}

TEST(GroupTree, ZOrder) {
    auto g = makeGroup("g", 0, 0, 10, 10);
    for (const char* n : {"A", "B", "C", "D"}) g->addActor(makeActor(n, 0, 0, 1, 1));
    Actor* a = g->getChild(0);
    // The last child is the front one, so toFront moves A to the end of the string.
    a->toFront();
    EXPECT_EQ(order(*g), "BCDA");
    a->toBack();
    EXPECT_EQ(order(*g), "ABCD");
    // The index applies to the list with A already taken out: BCD with A inserted at 2 gives BCAD.
    EXPECT_TRUE(a->setZIndex(2));
    EXPECT_EQ(order(*g), "BCAD");
    EXPECT_EQ(a->getZIndex(), 2);
    EXPECT_FALSE(a->setZIndex(2)) << "already there";
    // An index past the end is clamped to the last place, and the call still reports a change
    // because A moves from 2 to 3.
    EXPECT_TRUE(a->setZIndex(100));
    EXPECT_EQ(order(*g), "BCDA");
    // Swapping exchanges just the two ends of BCDA; C and D keep their places.
    EXPECT_TRUE(g->swapActor(0, 3));
    EXPECT_EQ(order(*g), "ACDB");
}

TEST(GroupTree, FindActorSearchesChildrenBeforeDescendants) {
    auto root = makeGroup("root", 0, 0, 10, 10);
    auto sub = makeGroup("sub", 0, 0, 10, 10);
    auto deep = makeActor("twin", 0, 0, 1, 1);
    sub->addActor(deep);
    sub->addActor(makeActor("only-deep", 0, 0, 1, 1));
    // The order matters: sub comes first and contains a twin, so a depth-first search would return
    // the deep one. The direct child must win.
    root->addActor(sub);
    auto shallow = makeActor("twin", 0, 0, 1, 1);
    root->addActor(shallow);
    EXPECT_EQ(root->findActor("twin"), shallow.get());
    EXPECT_NE(root->findActor("only-deep"), nullptr);
    EXPECT_EQ(root->findActor("missing"), nullptr);
    EXPECT_EQ(root->findActor<Group>("sub"), sub.get());
    // The type is part of the match. Actors named twin exist, but none is a Group.
    EXPECT_EQ(root->findActor<Group>("twin"), nullptr);
}

TEST(GroupTree, ChildrenChangedIsCalledForEveryAdditionAndRemoval) {
    auto g = std::make_shared<CountingGroup>();
    auto x = makeActor("x", 0, 0, 1, 1);
    g->addActor(x);
    g->addActorAt(0, makeActor("y", 0, 0, 1, 1));
    g->removeActor(x.get());
    g->removeActor(x.get());  // not a child: no call
    // One child, y, is left, and clearing it brings the fourth call after two additions and one
    // successful removal.
    g->clearChildren();
    EXPECT_EQ(g->changes, 4);
}

TEST(GroupTree, ChildrenMayChangeTheListWhileTheyAct) {
    // Every child present when the pass began acts exactly once, even when an earlier child removes
    // its siblings (their only owner) or adds new ones.
    auto g = makeGroup("g", 0, 0, 10, 10);
    auto first = std::make_shared<Hook>();
    auto second = std::make_shared<Hook>();
    auto third = std::make_shared<Hook>();
    auto added = std::make_shared<Hook>();
    // A raw pointer keeps the hook from owning the group that owns it.
    Group* raw = g.get();
    first->onAct = [raw, added] {
        raw->clearChildren();
        raw->addActor(added);
    };
    g->addActor(first);
    g->addActor(second);
    g->addActor(third);
    std::weak_ptr<Hook> watchSecond = second;
    // With the local pointer gone, the group is the only owner of second. When first clears the
    // children, the running pass itself must keep second alive until it has had its turn.
    second.reset();
    g->act(0.1f);
    EXPECT_EQ(first->acts, 1);
    EXPECT_EQ(third->acts, 1);
    EXPECT_EQ(added->acts, 0) << "added during the pass: acts next frame";
    EXPECT_TRUE(watchSecond.expired()) << "released once the pass ended";
    EXPECT_EQ(g->getNumChildren(), 1);
    // The first pass left added as the sole child, so it acts now while the removed hooks stay at
    // one.
    g->act(0.1f);
    EXPECT_EQ(added->acts, 1);
}

TEST(GroupTree, RemovingWithUnfocusDropsTheStageFocus) {
    scenetest::StageFixture f;
    auto g = makeGroup("g", 0, 0, 100, 100);
    auto field = makeActor("field", 0, 0, 10, 10);
    g->addActor(field);
    f.stage->addActor(g);
    f.stage->setKeyboardFocus(field.get());
    f.stage->setScrollFocus(field.get());
    EXPECT_TRUE(field->hasKeyboardFocus());
    // Just the group is removed, yet the focused actor sits below it, so the focus check has to
    // cover the whole subtree.
    g->remove();
    EXPECT_EQ(f.stage->getKeyboardFocus(), nullptr) << "focus on a descendant goes too";
    EXPECT_EQ(f.stage->getScrollFocus(), nullptr);
    EXPECT_EQ(field->getStage(), nullptr);

    // Without unfocus the focus stays (and keeps the actor alive).
    f.stage->addActor(field);
    f.stage->setKeyboardFocus(field.get());
    // The false argument turns unfocus off. The call goes to the root because adding field to the
    // stage moved it out of g and made the root its parent.
    f.stage->getRoot()->removeActor(field.get(), false);
    EXPECT_EQ(f.stage->getKeyboardFocus(), field.get());
}

TEST(GroupTree, StageIsPassedDownAndCleared) {
    scenetest::StageFixture f;
    auto g = makeGroup("g", 0, 0, 100, 100);
    auto leaf = makeActor("leaf", 0, 0, 10, 10);
    g->addActor(leaf);
    EXPECT_EQ(leaf->getStage(), nullptr);
    f.stage->addActor(g);
    EXPECT_EQ(leaf->getStage(), f.stage.get());
    // The local pointers keep g and leaf alive past the stage, so its destruction must clear the
    // stage link at both depths and also g's parent link to the root.
    f.stage.reset();
    EXPECT_EQ(leaf->getStage(), nullptr) << "a destroyed stage leaves no dangling pointers";
    EXPECT_EQ(g->getParent(), nullptr);
}

TEST(GroupTree, PositionAlignmentAndOrigin) {
    auto a = makeActor("a", 0, 0, 40, 20);
    struct Case {
        int align;
        float x, y;  // bottom left after setPosition(100, 100, align)
    };
    // The alignment names the point of the 40 x 20 box that lands on (100, 100). Center gives 100
    // - 20 = 80 and 100 - 10 = 90. An axis without a bit is centred, so top alone gives x = 80 and
    // y = 100 - 20 = 80.
    const Case cases[] = {
        {Align::bottomLeft, 100, 100}, {Align::center, 80, 90},  {Align::topRight, 60, 80},
        {Align::top, 80, 80},          {Align::right, 60, 90},   {Align::bottom | Align::right, 60, 100},
    };
    for (const Case& c : cases) {
        a->setPosition(100, 100, c.align);
        EXPECT_FLOAT_EQ(a->getX(), c.x) << c.align;
        EXPECT_FLOAT_EQ(a->getY(), c.y) << c.align;
        // Reading back with the same alignment must undo the offset and return the point that was
        // set.
        EXPECT_FLOAT_EQ(a->getX(c.align), 100);
        EXPECT_FLOAT_EQ(a->getY(c.align), 100);
    }
    // The origin is measured from the actor's own bottom left corner, so the position left by the
    // loop plays no part.
    a->setOrigin(Align::center);
    EXPECT_FLOAT_EQ(a->getOriginX(), 20);
    EXPECT_FLOAT_EQ(a->getOriginY(), 10);
    a->setOrigin(Align::topRight);
    EXPECT_FLOAT_EQ(a->getOriginX(), 40);
    EXPECT_FLOAT_EQ(a->getOriginY(), 20);
}

namespace {
// Counts each hook separately, so a call that sets several properties shows which of them were
// reported.
class ChangeCounter : public Actor {
public:
    int moved = 0, sized = 0, rotated = 0;

protected:
    void positionChanged() override { moved++; }
    void sizeChanged() override { sized++; }
    void rotationChanged() override { rotated++; }
};
}  // namespace

TEST(GroupTree, ChangeHooksFireOnlyOnRealChanges) {
    ChangeCounter c;
    c.setPosition(0, 0);
    c.setPosition(1, 0);
    c.moveBy(0, 0);
    // Both coordinates change, to (2, 1), but the move is reported once. Setting x to 2 afterwards
    // changes nothing and stays silent.
    c.moveBy(1, 1);
    c.setX(2);
    // The position is already (2, 1), so only the size hook may fire here.
    c.setBounds(2, 1, 5, 5);
    c.setSize(5, 5);
    c.sizeBy(1);
    c.setRotation(0);
    c.rotateBy(10);
    c.setRotation(10);
    EXPECT_EQ(c.moved, 2);
    EXPECT_EQ(c.sized, 2);
    EXPECT_EQ(c.rotated, 1);
}

TEST(GroupTree, AscendantsVisibleAndDescendantQueries) {
    auto outer = makeGroup("outer", 0, 0, 10, 10);
    auto inner = makeGroup("inner", 0, 0, 10, 10);
    auto leaf = makeActor("leaf", 0, 0, 1, 1);
    inner->addActor(leaf);
    outer->addActor(inner);
    EXPECT_TRUE(leaf->ascendantsVisible());
    outer->setVisible(false);
    // The leaf's own flag is still true; the answer comes from walking up through the parents to
    // outer.
    EXPECT_FALSE(leaf->ascendantsVisible());
    EXPECT_TRUE(leaf->isDescendantOf(outer.get()));
    EXPECT_TRUE(outer->isAscendantOf(leaf.get()));
    EXPECT_FALSE(inner->isDescendantOf(leaf.get()));
    // The nearest match wins, so inner is returned although outer is a Group too.
    EXPECT_EQ(leaf->firstAscendant<Group>(), inner.get());
}

TEST(GroupTree, DrawingPassesTransformsOffsetsAndAlphaDown) {
    std::vector<scenetest::DrawRecord> log;
    scenetest::NullBatch batch;
    auto root = makeGroup("root", 0, 0, 800, 600);
    root->setTransform(false);

    // A plain group at (100, 50) with alpha 0.5: children are offset, the matrix is untouched.
    auto plain = makeGroup("plain", 100, 50, 100, 100);
    // Without a transform the group shifts its children's positions while drawing and leaves the
    // batch matrix alone. That puts p1 at 100 + 10 and 50 + 10.
    plain->setTransform(false);
    plain->getColor().a = 0.5f;
    auto p1 = std::make_shared<scenetest::ProbeActor>(&log);
    p1->setName("p1");
    p1->setBounds(10, 10, 20, 20);
    plain->addActor(p1);
    auto hidden = std::make_shared<scenetest::ProbeActor>(&log);
    hidden->setName("hidden");
    hidden->setVisible(false);
    plain->addActor(hidden);

    // A transform group rotated 90 degrees about its origin, inside the plain group.
    auto turned = makeGroup("turned", 40, 0, 50, 50);
    turned->setOrigin(25, 25);
    turned->setRotation(90);
    turned->getColor().a = 0.5f;
    auto p2 = std::make_shared<scenetest::ProbeActor>(&log);
    p2->setName("p2");
    // Placed at the group's corner, p2 has local coordinates equal to those of turned, which keeps
    // the sums below short.
    p2->setBounds(0, 0, 10, 5);
    turned->addActor(p2);
    plain->addActor(turned);
    root->addActor(plain);

    root->draw(batch, 1);
    ASSERT_EQ(log.size(), 2u) << "hidden children are not drawn";

    EXPECT_EQ(log[0].name, "p1");
    EXPECT_FLOAT_EQ(log[0].x0, 110);
    EXPECT_FLOAT_EQ(log[0].y0, 60);
    EXPECT_FLOAT_EQ(log[0].parentAlpha, 0.5f);
    EXPECT_FLOAT_EQ(p1->getX(), 10) << "the offset is undone after drawing";
    EXPECT_FLOAT_EQ(plain->getX(), 100);

    // The batch matrix maps p2's corners where the coordinate conversion says they are.
    EXPECT_EQ(log[1].name, "p2");
    Vector2 c0(0, 0), c1(10, 5);
    p2->localToStageCoordinates(c0);
    p2->localToStageCoordinates(c1);
    EXPECT_NEAR(log[1].x0, c0.x, 1e-3f);
    EXPECT_NEAR(log[1].y0, c0.y, 1e-3f);
    EXPECT_NEAR(log[1].x1, c1.x, 1e-3f);
    EXPECT_NEAR(log[1].y1, c1.y, 1e-3f);
    // The corner lies (-25, -25) from the pivot. A quarter turn counterclockwise makes that (25,
    // -25), so it lands at (165 + 25, 75 - 25).
    EXPECT_NEAR(c0.x, 190, 1e-3f);  // (140, 50) + rotation about (165, 75)
    EXPECT_NEAR(c0.y, 50, 1e-3f);
    // The alphas of plain and turned multiply on the way down: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(log[1].parentAlpha, 0.25f);

    EXPECT_EQ(batch.getTransformMatrix(), Matrix4()) << "the group restores the batch matrix";
    // One change installs the matrix of turned and one puts the old matrix back; root and plain
    // cause none.
    EXPECT_EQ(batch.transformChanges, 2);
}

TEST(GroupTree, NestedTransformGroupsCompose) {
    std::vector<scenetest::DrawRecord> log;
    scenetest::NullBatch batch;
    auto outer = makeGroup("outer", 100, 100, 100, 100);
    outer->setScale(2);
    auto inner = makeGroup("inner", 10, 10, 50, 50);
    inner->setRotation(45);
    inner->setOrigin(Align::center);
    auto probe = std::make_shared<scenetest::ProbeActor>(&log);
    probe->setBounds(5, 5, 10, 10);
    inner->addActor(probe);
    outer->addActor(inner);
    outer->draw(batch, 1);
    ASSERT_EQ(log.size(), 1u);
    Vector2 c1(10, 10);  // the probe's top right corner, in its own coordinates
    probe->localToStageCoordinates(c1);
    EXPECT_NEAR(log[0].x1, c1.x, 1e-3f);
    EXPECT_NEAR(log[0].y1, c1.y, 1e-3f);
    // From the pivot, (-10, -10) turns into (0, -14.142), giving (25, 10.858) in inner. Adding
    // inner's position gives (35, 20.858), and doubling and adding 100 gives (170, 141.716).
    // Scaling before inner's offset was added would give a different point.
    EXPECT_NEAR(c1.x, 170, 1e-3f);  // (15, 15) turned 45 degrees about (25, 25), moved, then doubled
    EXPECT_NEAR(c1.y, 141.7157f, 1e-3f);
}

TEST(GroupTree, ToStringGivesTheNameOrTheClass) {
    auto named = makeActor("hero", 0, 0, 1, 1);
    EXPECT_EQ(named->toString(), "hero");
    Group plain;
    // An actor without a name falls back to its class name, so log output is never blank.
    EXPECT_EQ(plain.toString(), "Group");
}
