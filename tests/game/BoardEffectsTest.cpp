// The board effect catalogue and manager: every type's show runs to its end (copies hidden, back
// in their pool, callbacks in time order), types without an effect object still run callbacks,
// pools never grow beyond the peak in use, and the placement and colour rules of the kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "common/LogCapture.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimation.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimationHexagonShards.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicImage.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicParticles.hpp"
#include "glimmerfolds/boards/views/sfx/SFXManager.hpp"
#include "glimmerfolds/modelview/ObjectView.hpp"
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"
#include "gdx/core/MathUtils.hpp"
#include "korvel/KorvelFixture.hpp"

namespace {

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::views::sfx;
using glimmerfolds::boards::views::HexagonViewDimensions;
using KORVEL2::actors::widgets::QEVAnimation;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVParticles;

// A cell's first view as the effects see it: a corner position.
class CellView : public Hexagon::View, public services::IHexagonView {
public:
    // The position is fixed here and the other overrides are empty, so a test can predict where an
    // effect appears from these two numbers alone.
    CellView(float x, float y) : x(x), y(y) {}
    void onAttach(glimmerfolds::modelview::ObjectModel&) override {}
    void onDetach(glimmerfolds::modelview::ObjectModel&) override {}
    void update(Hexagon::Operation, const services::HexagonNotice&) override {}
    float getX() const override { return x; }
    float getY() const override { return y; }
    void setOrigin(float, float) override {}
    void pulse(float, float) override {}
    float x, y;
};

// Gives each test its own layer, cell and clock. Effects add their copies to the layer, run()
// moves the time on, and the tests read the results from the layer's children and the effects'
// pools.
class BoardEffects : public korvel_test::KorvelTest {
protected:
    void SetUp() override {
        KorvelTest::SetUp();
        // The view dimensions are static and one test changes the width, so they are reset both
        // before and after a test.
        HexagonViewDimensions::reset();
        auto atlas = std::make_shared<gdx::TextureAtlas>();
        auto page = std::make_shared<gdx::Texture>(1024, 512);
        // Six regions share one name and are told apart by index, which makes them the frames of
        // one animation. Their widths grow from 90 to 100, so at a spacing of 100 they do not
        // overlap on the page.
        for (int i = 0; i < 6; ++i) atlas->addRegion("anim", page, i * 100, 0, 90 + 2 * i, 80).index = i;
        // The width of 442 matters to the slash test, whose start and end positions are computed
        // from it.
        atlas->addRegion("image", page, 0, 100, 442, 60);
        atlases->put("board", atlas);
        layer = std::make_shared<gdx::Group>();
        cell = std::make_unique<Hexagon>(7, 3, 1);
        cell->take(ScaleKind::GREEN);
        // The cell is handed a plain pointer to the view. cellView is declared before cell, so it
        // is destroyed after it and the pointer stays valid for the cell's whole life.
        cell->attachView(&cellView);
    }
    void TearDown() override {
        HexagonViewDimensions::reset();
        KorvelTest::TearDown();
    }

    // Builds the actor that an effect of the given kind copies. Kinds other than image and
    // particles fall to the default and get an animation, whose six frames of 0.05 s make 0.3 s
    // per pass.
    std::shared_ptr<gdx::Actor> prototype(SFXKind kind) {
        switch (kind) {
            case SFXKind::BasicImage: {
                auto image = std::make_shared<QEVImage>();
                image->setGlyph("board/image");
                image->setSize(442, 60);
                return image;
            }
            case SFXKind::BasicParticles: return std::make_shared<QEVParticles>();
            default: {
                auto anim = std::make_shared<QEVAnimation>();
                anim->setFrames("board/anim");
                anim->setFrameDuration(0.05f);
                return anim;
            }
        }
    }
    // Gives every type a prototype of its own and of the kind it asks for, so the tests start from
    // a fully filled registry.
    void registerAll(SFXManager& manager) {
        for (SFXType type : SFXTypes::VALUES()) manager.registerSFX(prototype(SFXTypes::sfxClass(type)), layer, type);
    }
    // Lets the layer act for that many seconds in 1/60 s frames, noting the time.
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count: 0.1 s gives 6.5, cut to 6. Without it a
        // product slightly below 6 would lose a frame.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            // The time moves before the actors act, so a callback fired in this frame records the
            // time at the frame's end.
            now += 1 / 60.0f;
            layer->act(1 / 60.0f);
        }
    }
    // Copies stay children of the layer after they finish and are only hidden, so counting
    // children alone would include the pooled ones.
    int visibleCopies() const {
        int n = 0;
        for (const auto& child : layer->getChildren())
            if (child->isVisible()) ++n;
        return n;
    }
    // Equal counts mean that no copy is still out. A pool that never made a copy passes as well,
    // with 0 and 0.
    template <class Pool>
    static void expectAllHome(const Pool& pool, const std::string& what) {
        EXPECT_EQ(pool.getFree(), pool.getCreated()) << what;
    }

    std::shared_ptr<gdx::Group> layer;
    CellView cellView{300, 400};
    std::unique_ptr<Hexagon> cell;
    float now = 0;
};

// One show per manager operation that takes a cell or a point; those with a callback report it.
std::vector<std::pair<SFXType, std::function<void(SFXManager&, const Hexagon&, std::function<void()>)>>> shows() {
    using Show = std::function<void(SFXManager&, const Hexagon&, std::function<void()>)>;
    // The order of this list matters: the test without effect objects expects the callbacks in
    // exactly the order in which the shows appear here.
    std::vector<std::pair<SFXType, Show>> s;
    auto add = [&s](SFXType t, Show f) { s.emplace_back(t, std::move(f)); };
    // The five shows that pass cb on are the only ones that report back. The others leave the
    // parameter unnamed, so the callback they are given is dropped.
    add(SFXType::TinyExplosion, [](SFXManager& m, const Hexagon& c, auto cb) { m.showTinyExplosion(c, 0.8f, cb); });
    add(SFXType::BlockReadyToExplode, [](SFXManager& m, const Hexagon& c, auto) { m.showBlockReadyToExplode(c, 0.4f, 0.1f); });
    add(SFXType::ItemSlashHorizontal, [](SFXManager& m, const Hexagon& c, auto) { m.showItemSlashHorizontal(c); });
    add(SFXType::ItemSlashVertical, [](SFXManager& m, const Hexagon& c, auto) { m.showItemSlashVertical(c); });
    add(SFXType::Potion, [](SFXManager& m, const Hexagon& c, auto) { m.showPotion(c, 0.5f, 0.2f); });
    add(SFXType::PotionFall, [](SFXManager& m, const Hexagon& c, auto) { m.showPotionFall(c, 0.2f); });
    add(SFXType::PotionLanding, [](SFXManager& m, const Hexagon& c, auto) { m.showPotionLanding(c, 0.2f); });
    add(SFXType::RivalAttack, [](SFXManager& m, const Hexagon& c, auto) { m.showRivalAttack(c); });
    add(SFXType::RivalAttackInvisible, [](SFXManager& m, const Hexagon& c, auto) { m.showRivalAttackInvisible(c); });
    add(SFXType::BigExplosion, [](SFXManager& m, const Hexagon&, auto cb) { m.showBigExplosion(500, 500, 0.3f, cb); });
    add(SFXType::ItemBombExplosion, [](SFXManager& m, const Hexagon& c, auto cb) { m.showItemBombExplosion(c, cb); });
    add(SFXType::ScaleStorm, [](SFXManager& m, const Hexagon&, auto) { m.showScaleStorm(0, 0, 900, 600, 1.2f); });
    add(SFXType::Ray1, [](SFXManager& m, const Hexagon&, auto) { m.showRay1(400, 300); });
    add(SFXType::Ray2, [](SFXManager& m, const Hexagon&, auto) { m.showRay2(400, 300); });
    add(SFXType::BattleRay, [](SFXManager& m, const Hexagon& c, auto) { m.showBattleRay(c); });
    add(SFXType::ArrowUp, [](SFXManager& m, const Hexagon& c, auto) { m.showArrowUp(c); });
    add(SFXType::ArrowDown, [](SFXManager& m, const Hexagon& c, auto) { m.showArrowDown(c); });
    add(SFXType::ArrowUpImage, [](SFXManager& m, const Hexagon& c, auto) { m.showArrowUpImage(c, 1.5f, 0); });
    add(SFXType::ArrowDownImage, [](SFXManager& m, const Hexagon& c, auto) { m.showArrowDownImage(c, 1.5f, 0); });
    add(SFXType::TriggerActivated, [](SFXManager& m, const Hexagon& c, auto) { m.showTriggerActivated(c); });
    add(SFXType::AnimationRay, [](SFXManager& m, const Hexagon&, auto cb) { m.showAnimationRay(1.0f, cb); });
    add(SFXType::AnimationBerserk, [](SFXManager& m, const Hexagon&, auto cb) { m.showAnimationBerserk(600, 600, cb); });
    add(SFXType::AnimationHexagonShards, [](SFXManager& m, const Hexagon& c, auto) { m.showAnimationHexagonShards(c, 0.1f); });
    add(SFXType::CircleHighlight, [](SFXManager& m, const Hexagon& c, auto) { m.showCircleHighlight(c); });
    add(SFXType::GoldLight, [](SFXManager& m, const Hexagon& c, auto) { m.showGoldLight(c); });
    add(SFXType::GoldBag, [](SFXManager& m, const Hexagon& c, auto) { m.showGoldBag(c); });
    add(SFXType::GoldBagCoins, [](SFXManager& m, const Hexagon& c, auto) { m.showGoldBagCoins(c); });
    add(SFXType::GoldBagCoinsTrail, [](SFXManager& m, const Hexagon& c, auto) { m.showGoldBagCoinsTrail(c, 1700, 1100); });
    return s;
}

TEST_F(BoardEffects, EveryTypeRunsToItsEndAndItsCallbacksInTimeOrder) {
    // A type added to the enumeration without a show here makes the counts differ and stops the
    // test at once.
    ASSERT_EQ(shows().size(), static_cast<std::size_t>(SFXTypes::SIZE));
    SFXManager manager;
    registerAll(manager);
    std::vector<std::pair<std::string, float>> calls;
    for (auto& [type, show] : shows()) {
        const std::string name(SFXTypes::name(type));
        // The name is captured by value because it ends with the loop pass, whereas the callback
        // may run seconds later. Through this it reads the clock at that later moment.
        show(manager, *cell, [&calls, name, this] { calls.emplace_back(name, now); });
    }
    run(0.1f);
    EXPECT_GT(visibleCopies(), 10);
    // The last callback is due about 2.5 s in, so eight more seconds leave time for the longest
    // sequences to finish and return their copies.
    run(8);
    // Onset after the start delay (bomb 0, explosion 0.3), the berserk's rise and pause (0.5),
    // the tiny explosion's 0.8 s, the ray's half-second wait plus twice its duration.
    const std::vector<std::string> order = {"ItemBombExplosion", "BigExplosion", "AnimationBerserk", "TinyExplosion",
                                            "AnimationRay"};
    // The sizes have to match before the loop below uses order's index on calls.
    ASSERT_EQ(calls.size(), order.size());
    const std::vector<float> at = {0.0f, 0.3f, 0.5f, 0.8f, 2.5f};
    // The accepted window runs from 0.01 s before the planned time to 0.13 s after it, or nearly
    // eight frames. For the big explosion that is 0.29 to 0.43 s.
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(calls[i].first, order[i]);
        // Each step of a sequence takes at least one frame: a few frames late at most.
        EXPECT_NEAR(calls[i].second, at[i] + 0.06f, 0.07f) << order[i];
    }
    EXPECT_EQ(visibleCopies(), 0);
    for (SFXType type : SFXTypes::VALUES()) {
        const std::string name(SFXTypes::name(type));
        SFXBase* fx = manager.get(type);
        // A missing effect stops the test here, because a dynamic_cast of null gives null and the
        // pool checks below would be skipped silently.
        ASSERT_NE(fx, nullptr) << name;
        if (auto* p = dynamic_cast<SFXBasicParticles*>(fx)) expectAllHome(p->getPool(), name);
        if (auto* i = dynamic_cast<SFXBasicImage*>(fx)) expectAllHome(i->getPool(), name);
        if (auto* a = dynamic_cast<SFXBasicAnimation*>(fx)) expectAllHome(a->getPool(), name);
    }
}

TEST_F(BoardEffects, ATypeWithoutAnEffectObjectLogsOnceAndStillRunsTheCallbacks) {
    struct Case {
        const char* what;
        std::function<void(SFXManager&)> setUp;
    };
    const std::vector<Case> cases = {
        {"never registered", [](SFXManager&) {}},
        {"prototype missing", [this](SFXManager& m) { for (SFXType t : SFXTypes::VALUES()) m.registerSFX(nullptr, layer, t); }},
        {"prototype of the wrong kind",
         [this](SFXManager& m) {
             // Image types get particles and all the others get an image, so no prototype matches
             // its type and every registration has to fail.
             for (SFXType t : SFXTypes::VALUES())
                 m.registerSFX(prototype(SFXTypes::sfxClass(t) == SFXKind::BasicImage ? SFXKind::BasicParticles
                                                                                      : SFXKind::BasicImage),
                               layer, t);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tarvox_test::LogCapture log;
        // Each case uses a new manager, so what an earlier case has already logged cannot hide a
        // line expected here.
        SFXManager manager;
        c.setUp(manager);
        for (SFXType t : SFXTypes::VALUES()) EXPECT_EQ(manager.get(t), nullptr) << SFXTypes::name(t);
        std::vector<std::string> calls;
        // The second round shows that the log line is written once per type while the callbacks
        // run every time.
        for (int round = 0; round < 2; ++round)
            for (auto& [type, show] : shows()) {
                const std::string name(SFXTypes::name(type));
                show(manager, *cell, [&calls, name] { calls.push_back(name); });
            }
        // At once, in the order the shows were asked for, both rounds.
        const std::vector<std::string> once = {"TinyExplosion", "BigExplosion", "ItemBombExplosion", "AnimationRay",
                                               "AnimationBerserk"};
        // run() is not called in this test, so the callbacks can only have come from inside the
        // show calls themselves.
        std::vector<std::string> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(calls, twice);
        // Only this message is counted, since failed registrations may write lines of their own to
        // the same log.
        int missingLines = 0;
        for (const auto& line : log.lines)
            if (line.message.find("No effect registered for") != std::string::npos) ++missingLines;
        EXPECT_EQ(missingLines, SFXTypes::SIZE);
        EXPECT_EQ(layer->getChildren().size(), 0u);
    }
}

TEST_F(BoardEffects, PoolsStayAtThePeakNumberInUse) {
    SFXManager manager;
    registerAll(manager);
    auto* trigger = dynamic_cast<SFXBasicParticles*>(manager.get(SFXType::TriggerActivated));
    auto* gold = dynamic_cast<SFXBasicParticles*>(manager.get(SFXType::GoldLight));
    auto* tiny = dynamic_cast<SFXBasicAnimation*>(manager.get(SFXType::TinyExplosion));
    auto* slash = dynamic_cast<SFXBasicImage*>(manager.get(SFXType::ItemSlashHorizontal));
    auto* slashV = dynamic_cast<SFXBasicImage*>(manager.get(SFXType::ItemSlashVertical));
    // All five pointers are used without further checks below, so a failed cast has to end the
    // test here.
    ASSERT_TRUE(trigger && gold && tiny && slash && slashV);
    // The shared prototypes still have their own objects and pools.
    EXPECT_NE(static_cast<SFXBase*>(trigger), static_cast<SFXBase*>(gold));
    EXPECT_NE(&slash->getPool(), &slashV->getPool());
    for (int round = 0; round < 40; ++round) {
        // The burst goes 1, 2, 3, 4 and starts again, so 40 rounds make 100 shows of each type.
        // The pools should nevertheless hold four copies each, as many as were ever out together.
        const int burst = 1 + round % 4;  // 1..4 at once, never more
        for (int i = 0; i < burst; ++i) {
            manager.showTriggerActivated(*cell);
            manager.showTinyExplosion(*cell, 0.3f);
            manager.showItemSlashHorizontal(*cell);
        }
        // The pause has to outlast all three effects. A copy still in use when the next burst
        // starts would force the pool to create another and spoil the counts below.
        run(0.6f);
    }
    EXPECT_EQ(trigger->getPool().getCreated(), 4);
    EXPECT_EQ(tiny->getPool().getCreated(), 4);
    EXPECT_EQ(slash->getPool().getCreated(), 4);
    // Types that were never shown have created nothing: copies are made on demand, not at
    // registration.
    EXPECT_EQ(gold->getPool().getCreated(), 0);
    EXPECT_EQ(slashV->getPool().getCreated(), 0);
    // 12 copies in all, each a child of the layer and back in its pool.
    EXPECT_EQ(layer->getChildren().size(), 12u);
    EXPECT_EQ(visibleCopies(), 0);
    // Two in one frame: two copies, each with its own sequence.
    manager.showGoldLight(*cell);
    manager.showGoldLight(*cell);
    run(0.1f);
    // Neither copy was back when the second show asked for one, so the pool had to create two.
    EXPECT_EQ(gold->getPool().getCreated(), 2);
    EXPECT_EQ(visibleCopies(), 2);
    run(0.4f);
    EXPECT_EQ(visibleCopies(), 0);
    EXPECT_EQ(gold->getPool().getFree(), 2);
}

TEST_F(BoardEffects, ACopyTakenAgainAsItsSequenceEndsIsNotHiddenByThatSequence) {
    SFXManager manager;
    registerAll(manager);
    auto* tiny = dynamic_cast<SFXBasicAnimation*>(manager.get(SFXType::TinyExplosion));
    // The callback runs after the copy went back: the next explosion gets the same copy.
    manager.showTinyExplosion(*cell, 0.2f, [&] { manager.showTinyExplosion(*cell, 0.5f); });
    // The first explosion ends at about 0.2 s and its callback starts one of 0.5 s, which runs to
    // a little after 0.7 s. At 0.45 s the single copy is therefore in its second use and has to be
    // visible.
    run(0.45f);
    EXPECT_EQ(tiny->getPool().getCreated(), 1);
    ASSERT_EQ(layer->getChildren().size(), 1u);
    EXPECT_TRUE(layer->getChildren()[0]->isVisible());
    // By now 1.05 s have passed, so the second sequence has ended too and has hidden and returned
    // the copy itself.
    run(0.6f);
    EXPECT_FALSE(layer->getChildren()[0]->isVisible());
    EXPECT_EQ(tiny->getPool().getFree(), 1);
}

TEST_F(BoardEffects, ParticleEffectsScaleWithTheCellUpToOne) {
    SFXManager manager;
    registerAll(manager);
    // The scale is the width divided by 62 and stops at 1: 31 gives 0.5, 62 gives 1, and 90 still
    // gives 1.
    for (auto [width, scale] : std::vector<std::pair<float, float>>{{31, 0.5f}, {62, 1}, {90, 1}}) {
        HexagonViewDimensions::setWidth(width);
        manager.showTriggerActivated(*cell);
        manager.showRivalAttack(*cell);
        run(0.05f);
        for (const auto& child : layer->getChildren()) {
            auto* p = dynamic_cast<QEVParticles*>(child.get());
            // The layer also holds hidden copies waiting in their pools, and only the ones now
            // showing have to carry the current scale.
            if (p && p->isVisible()) {
                EXPECT_FLOAT_EQ(p->getScaleFactor(), scale) << width;
            }
        }
        // The rival attack's copy sits 70 s and 60 s from the cell's corner.
        bool found = false;
        // Exact comparison works because these values have no rounding error as floats: scale 0.5
        // puts the copy at (335, 430) and scale 1 at (370, 460).
        for (const auto& child : layer->getChildren())
            if (child->isVisible() && child->getX() == 300 + 70 * scale && child->getY() == 400 + 60 * scale) found = true;
        EXPECT_TRUE(found) << width;
        // The copies have to be hidden again before the next width, or the loop above would find
        // visible ones that still have the old scale.
        run(2.5f);
    }
}

TEST_F(BoardEffects, ImageEffectsFollowTheirPaths) {
    SFXManager manager;
    registerAll(manager);
    // The horizontal slash crosses the whole scene: from 1930 + w to -10 - w. (Every step of
    // a sequence takes at least one frame.)
    manager.showItemSlashHorizontal(700, 0.5f);
    run(1 / 60.0f);
    // This refers to the entry in the layer's child list rather than to a copy of the pointer, so
    // it is used only until the next show adds a child.
    const auto& slash = layer->getChildren().back();
    // With the image 442 wide the path starts at 1930 + 442 = 2372 and ends at -10 - 442 = -452.
    EXPECT_FLOAT_EQ(slash->getX(), 2372);
    EXPECT_FLOAT_EQ(slash->getY(), 700);
    run(0.3f);
    EXPECT_LT(slash->getX(), 2372);
    EXPECT_GT(slash->getX(), -452);
    // Together with the earlier steps this makes about 0.62 s, past the 0.5 s flight, so the slash
    // rests at its end point and is hidden.
    run(0.3f);
    EXPECT_FLOAT_EQ(slash->getX(), -452);
    EXPECT_FALSE(slash->isVisible());

    // The gold bag rises over 1 s, drops back and fades.
    manager.showGoldBag(*cell);
    run(4 / 60.0f);
    const auto& bag = layer->getChildren().back();
    // The image is 60 high and centred in the icon box above the cell's corner at y = 400. A
    // negative difference would simply move it below the corner.
    const float restY = 400 + (HexagonViewDimensions::iconHeight - 60) / 2;
    // The bag has already begun to rise after four frames, so the tolerance is the full height of
    // the rise, 20.
    EXPECT_NEAR(bag->getY(), restY, 20);
    EXPECT_TRUE(bag->isVisible());
    run(0.95f);
    // About one second in, the bag is at its highest point, 20 above the rest position. The next
    // 0.2 s bring it back down before it fades.
    EXPECT_NEAR(bag->getY(), restY + 20, 1);
    run(0.2f);
    EXPECT_NEAR(bag->getY(), restY, 0.01f);
    run(0.3f);
    EXPECT_FALSE(bag->isVisible());

    // The circle highlight turns once whenever it shows, also from the pool.
    for (int showing = 0; showing < 2; ++showing) {
        manager.showCircleHighlight(*cell);
        run(0.5f);
        const auto& circle = layer->getChildren().back();
        // The turn covers 6 degrees a frame. Of the 30 frames, three go to set-up, which leaves 27
        // * 6 = 162, with one frame of tolerance. The second showing reuses the copy, so a
        // rotation left over from the first would fail here.
        EXPECT_NEAR(circle->getRotation(), 162, 6) << showing;  // three frames of set-up steps
        run(1.0f);
        EXPECT_FALSE(circle->isVisible());
    }
    auto* circle = dynamic_cast<SFXBasicImage*>(manager.get(SFXType::CircleHighlight));
    EXPECT_EQ(circle->getPool().getCreated(), 1);
}

TEST_F(BoardEffects, ShardsTakeTheColourOfTheScaleAndWhiteWithoutOne) {
    SFXManager manager;
    registerAll(manager);
    auto* shards = dynamic_cast<SFXBasicAnimationHexagonShards*>(manager.get(SFXType::AnimationHexagonShards));
    ASSERT_NE(shards, nullptr);
    struct Case {
        ScaleKind kind;
        int r, g, b;
    };
    const std::vector<Case> cases = {{ScaleKind::BLUE, 181, 240, 255},   {ScaleKind::GREEN, 166, 232, 100},
                                     {ScaleKind::MAGENTA, 165, 51, 220}, {ScaleKind::ORANGE, 237, 114, 0},
                                     {ScaleKind::PINK, 241, 36, 195},    {ScaleKind::RED, 248, 94, 87},
                                     {ScaleKind::NONE, 255, 255, 255},   {ScaleKind::ANY, 255, 255, 255}};
    for (const Case& c : cases) {
        // Changing the cell's kind is enough to change the colour, since the show call below is
        // given only the cell.
        cell->take(c.kind);
        manager.showAnimationHexagonShards(*cell);
        run(0.05f);
        // Each showing ends before the next begins, so the pool hands out the same copy and the
        // last child is always the one just shown.
        const auto& copy = layer->getChildren().back();
        const gdx::Color& got = copy->getColor();
        EXPECT_NEAR(got.r * 255, c.r, 0.01) << ScaleKinds::name(c.kind);
        EXPECT_NEAR(got.g * 255, c.g, 0.01) << ScaleKinds::name(c.kind);
        EXPECT_NEAR(got.b * 255, c.b, 0.01) << ScaleKinds::name(c.kind);
        EXPECT_FLOAT_EQ(copy->getScaleX(), 1.2f);
        // The copy has to finish within this time, otherwise the next kind would get a second
        // copy.
        run(1.6f);
        EXPECT_FALSE(copy->isVisible());
    }
    // Placed by the offset the board scene sets, 0.5 and 0.7 of the cell box further down-left.
    shards->setOffset(10, 20);
    // This overload takes the colour from the caller instead of from the cell's kind.
    manager.showAnimationHexagonShards(*cell, gdx::Color(1, 0, 0, 1));
    const auto& copy = layer->getChildren().back();
    // No frame has run since the show, so the position has to be set by the call itself. The
    // offset is subtracted, which moves the shards left and down for positive values.
    EXPECT_FLOAT_EQ(copy->getX(), 300 - 10 - HexagonViewDimensions::iconWidth * 0.5f);
    EXPECT_FLOAT_EQ(copy->getY(), 400 - 20 - HexagonViewDimensions::iconHeight * 0.7f);
}

TEST_F(BoardEffects, RegistryReplacesDisposesAndForgets) {
    SFXManager empty;
    // Disposing a manager that never had anything registered has to be harmless, and lookups
    // afterwards still return null.
    empty.dispose();
    for (SFXType t : SFXTypes::VALUES()) EXPECT_EQ(empty.get(t), nullptr);

    SFXManager manager;
    registerAll(manager);
    manager.showTriggerActivated(*cell);
    run(0.05f);
    // Kept only to compare addresses. After the next registration the manager no longer hands this
    // object out, so it is not dereferenced again.
    SFXBase* first = manager.get(SFXType::TriggerActivated);
    manager.registerSFX(prototype(SFXKind::BasicParticles), layer, SFXType::TriggerActivated);
    EXPECT_NE(manager.get(SFXType::TriggerActivated), first);
    // The first object's copy stays in the layer.
    EXPECT_EQ(layer->getChildren().size(), 1u);
    // A failed registration leaves the type without an effect object.
    tarvox_test::LogCapture log;
    // The type wants particles, so an image prototype fails. The effect registered just before is
    // removed as well rather than kept as a fallback.
    manager.registerSFX(prototype(SFXKind::BasicImage), layer, SFXType::TriggerActivated);
    EXPECT_EQ(manager.get(SFXType::TriggerActivated), nullptr);
    EXPECT_TRUE(log.containsText("Cannot build the effect TriggerActivated"));
    manager.dispose();
    for (SFXType t : SFXTypes::VALUES()) EXPECT_EQ(manager.get(t), nullptr);
}

TEST_F(BoardEffects, ACellWithoutAViewShowsNothingButKeepsTheFlow) {
    SFXManager manager;
    registerAll(manager);
    // No view is attached to this cell, so the effects have no position to show themselves at.
    Hexagon bare(0, 0, 0);
    tarvox_test::LogCapture log;
    int ran = 0;
    manager.showItemBombExplosion(bare, [&] { ++ran; });
    manager.showTinyExplosion(bare, 0.5f, [&] { ++ran; });
    manager.showGoldBag(bare);
    // Both callbacks have run although no frame has passed, so even the explosion asked to last
    // 0.5 s does not wait. Game logic that continues in a callback is thus not held up by a cell
    // that cannot be drawn.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(layer->getChildren().size(), 0u);
    EXPECT_TRUE(log.containsText("has no cell view"));
}

}  // namespace

namespace {

using glimmerfolds::boards::views::sfx::SparkleLights;

class Sparkles : public korvel_test::KorvelTest {};

TEST_F(Sparkles, LightsBlinkInsideTheirBoxAndSpreadEvenlyOnARing) {
    // The lights are placed at random, and a fixed seed makes every run of the test use the same
    // positions.
    gdx::MathUtils::setSeed(11);
    auto prototype = std::make_shared<QEVImage>();
    prototype->setSize(10, 10);
    SparkleLights lights(prototype, 8, 0.0f);
    ASSERT_EQ(lights.getLights().size(), 8u);
    EXPECT_EQ(lights.getChildren().size(), 8u);
    for (const auto& light : lights.getLights()) EXPECT_FALSE(light->isVisible());
    lights.blink(500, 400, 200, 100);
    for (const auto& light : lights.getLights()) {
        EXPECT_TRUE(light->isVisible());
        // The lights are 10 by 10 and positioned by their corner, so adding 5 gives the centre.
        // The box is centred on (500, 400) and measures 200 by 100, hence the limits 400 to 600
        // and 350 to 450.
        const float cx = light->getX() + 5, cy = light->getY() + 5;
        EXPECT_GE(cx, 400);
        EXPECT_LE(cx, 600);
        EXPECT_GE(cy, 350);
        EXPECT_LE(cy, 450);
    }
    // Up over 0.2 s, held 0.1 s, out over 0.2 s, hidden after the 1 s drift.
    for (int i = 0; i < 15; ++i) lights.act(1 / 60.0f);
    // Fifteen frames are 0.25 s, in the middle of the hold between 0.2 and 0.3 s, where the light
    // is fully opaque.
    EXPECT_NEAR(lights.getLights()[0]->getColor().a, 1, 0.1f);
    // Sixty more frames bring the total to 1.25 s, past the end of the drift.
    for (int i = 0; i < 60; ++i) lights.act(1 / 60.0f);
    for (const auto& light : lights.getLights()) EXPECT_FALSE(light->isVisible());

    // The ring: light i goes out along i * 45 degrees by the radius.
    lights.blinkRadial(300, 300, 100, 0.5f);
    // Forty frames are about 0.67 s, enough for the 0.5 s movement to end, so the lights are
    // measured at their final places. Light 2, for example, goes out at 90 degrees and stops at
    // (300, 400).
    for (int i = 0; i < 40; ++i) lights.act(1 / 60.0f);
    for (std::size_t i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 45 * gdx::MathUtils::degreesToRadians;
        const auto& light = lights.getLights()[i];
        EXPECT_NEAR(light->getX() + 5, 300 + 100 * std::cos(angle), 0.5f) << i;
        EXPECT_NEAR(light->getY() + 5, 300 + 100 * std::sin(angle), 0.5f) << i;
    }
    // A radius below 0.1 still moves the lights that little; the jittered ring stays near it.
    lights.blinkRadial(300, 300, 0, 0.5f);
    for (int i = 0; i < 40; ++i) lights.act(1 / 60.0f);
    // Light 0 goes out at angle 0, so the whole minimum radius of 0.1 shows up in x.
    EXPECT_NEAR(lights.getLights()[0]->getX() + 5, 300.1f, 0.01f);
    // The extra argument 15 is the jitter: each light may end between 50 - 15 = 35 and 50 + 15 =
    // 65 from the centre.
    lights.blinkRadial(300, 300, 50, 15, 0.5f);
    for (int i = 0; i < 40; ++i) lights.act(1 / 60.0f);
    for (const auto& light : lights.getLights()) {
        const float d = std::hypot(light->getX() + 5 - 300, light->getY() + 5 - 300);
        EXPECT_GE(d, 35 - 0.5f);
        EXPECT_LE(d, 65 + 0.5f);
    }
    lights.color(gdx::Color(1, 0, 0, 1));
    lights.scale(2);
    // Colour and scale take effect at once, without a frame in between, and light 3 stands in for
    // the rest.
    EXPECT_FLOAT_EQ(lights.getLights()[3]->getColor().g, 0);
    EXPECT_FLOAT_EQ(lights.getLights()[3]->getScaleX(), 2);
    lights.blink(0, 0, 10, 10);
    // Hiding straight after a blink catches the lights with their sequences still pending. These
    // have to be removed too, or they would go on acting on lights that are meant to be off.
    lights.hide();
    for (const auto& light : lights.getLights()) {
        EXPECT_FALSE(light->isVisible());
        EXPECT_TRUE(light->getActions().empty());
    }
}

}  // namespace
