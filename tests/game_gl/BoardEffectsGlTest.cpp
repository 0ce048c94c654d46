// The board effects drawn for real: the staged archive's effect files, atlas and fonts in a
// fixture scene of our own, frames read back while the effects play. The frames are also written
// to <build>/effects-shots/ for looking at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneRig.hpp"
#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "tarvox/resources/managers/AtlasManager.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/views/BoardTargetView.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/CapturedChainHL.hpp"
#include "glimmerfolds/boards/views/ChainHighlightView.hpp"
#include "glimmerfolds/boards/views/ChainRewards.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/sfx/SFXBasicAnimationHexagonShards.hpp"
#include "glimmerfolds/boards/views/sfx/RippleImage.hpp"
#include "glimmerfolds/boards/views/sfx/SFXManager.hpp"
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"
#include "model/fixtures/BoardFixture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::views;
using namespace glimmerfolds::boards::views::sfx;
using KORVEL2::actors::widgets::QEVAnimation;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using K = ScaleKind;

// Stage and frame have the same size, so one stage unit is one pixel and an actor's position can
// be used directly to choose which pixels to read.
constexpr int W = 1920, H = 1200;

// The inherited constructors let the rig build it like any other scene, and init adds nothing, so
// the actors are just those that the fixture's scene folder describes.
class FixtureScene : public KORVEL2::scenes::SceneSuper {
public:
    using SceneSuper::SceneSuper;
    void init() override {}
};

// An archive of links to the staged one, with the fixture scene beside them.
fs::path fixtureArchive() {
    // The static local runs the lambda once per process; later tests get the same folder back.
    static const fs::path root = [] {
        // The process id keeps test programs that run at the same time apart. What an earlier
        // process with the same id left behind is removed first, since creating a link fails when
        // its name is taken.
        fs::path dir = fs::temp_directory_path() / ("glimmer-effects-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        for (const auto& entry : fs::directory_iterator(GLIMMER_ASSETS_DIR)) {
            // "scenes" must be a real folder here. If it were linked like the others, copying the
            // fixture scene into it would write through the link into the staged archive.
            if (entry.path().filename() == "scenes") continue;
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        }
        // Without the recursive option fs::copy takes the files directly in the folder but not its
        // subfolders, so a fixture that gains a subfolder needs that option.
        fs::copy(fs::path(GLIMMER_TEST_DATA) / "effects" / "SceneEffectsFixture", dir / "scenes" / "SceneEffectsFixture");
        return dir;
    }();
    return root;
}

// How many pixels of a rectangle (stage units, y up) are clearly lit.
int litPixels(const gdx::Pixmap& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    // The rectangle is cut to the frame, so effects near an edge can be asked for with coordinates
    // outside it. x1 and y1 themselves are not counted.
    for (int y = std::max(0, y0); y < std::min(H, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(W, x1); ++x) {
            // Rows of the pixmap count from the top while y counts from the bottom: y = 0 reads
            // row 1199.
            const std::uint32_t p = frame.getPixel(x, H - 1 - y);
            const int r = (p >> 24) & 0xff, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
            // The sum of the channels decides and alpha is ignored: (30, 30, 30) gives 90 and is
            // not lit, (31, 30, 30) is.
            if (r + g + b > 90) ++n;
        }
    return n;
}

// Every test gets a fresh rig and scene, while the cell regions, the lock table and the view
// dimensions are static and outlive a test. SetUp and TearDown therefore put these back, so that
// no test depends on the one before it.
class BoardEffectsGl : public ::testing::Test {
protected:
    BoardEffectsGl() : rig(W, H, fixtureArchive().string()) {}
    void SetUp() override {
        // A fixed seed makes whatever draws its random numbers from MathUtils repeat from run to
        // run, so the pixel counts can be compared with fixed limits.
        gdx::MathUtils::setSeed(5);
        lock::LockTable::clear();
        HexagonViewDimensions::reset();
        scene = rig.open<FixtureScene>("SceneEffectsFixture");
        ASSERT_NE(scene, nullptr);
        // The fixture's actors serve as prototypes for the effects. Hidden, they add no lit pixels
        // of their own; a test that needs one on the stage shows it again.
        scene->hideAll();
        root = scene->getDefaultRoot();
        // The cells from the staged atlas, as the board scene gives them.
        auto atlas = KORVEL2::patterns::Locator::getAtlasManager()->get("board");
        ASSERT_NE(atlas, nullptr);
        // The atlas is captured by value because the lookup stays in use after SetUp returns. An
        // unknown name gives null instead of a region.
        HexagonView::useRegions([atlas](const std::string& name) -> HexagonView::RegionPtr {
            const gdx::AtlasRegion* region = atlas->findRegion(name);
            return region ? std::make_shared<gdx::TextureRegion>(*region) : nullptr;
        });
        fs::create_directories(shots());
    }
    // Runs before the members are destroyed, so the static region table is emptied while the rig
    // that loaded the textures still exists.
    void TearDown() override {
        glimmerfolds::LocatorGame::provide(nullptr);
        HexagonView::regions() = {};
        HexagonViewDimensions::reset();
    }
    static fs::path shots() { return fs::path(GLIMMER_BINARY_DIR) / "effects-shots"; }
    // An ASSERT cannot be used in a function that returns a value, so a missing actor is reported
    // by name here and null goes back to the caller.
    template <class T>
    std::shared_ptr<T> actor(const std::string& name) {
        auto a = scene->getActor<T>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Renders frames as the game does for that long; returns the last frame.
    std::unique_ptr<gdx::Pixmap> play(float seconds, const std::string& shot = "") {
        // Time is counted in frames of 1/60 s, rounded, with at least one drawn: 0.3 s gives 18
        // frames, 0.05 s gives 3.
        for (int i = 0, n = std::max(1, static_cast<int>(seconds * 60 + 0.5f)); i < n; ++i) rig.draw();
        auto frame = gdx::ScreenUtils::getFrameBufferPixmap(0, 0, W, H);
        if (!shot.empty()) gdx::ScreenUtils::writeFrameBufferPng((shots() / (shot + ".png")).string());
        return frame;
    }
    // A 7 x 7 grid whose cells lie where row + column is even, such as (0, 0), (2, 4) or (3, 3).
    // The tests must choose their cells by that rule.
    std::shared_ptr<Board> board(std::shared_ptr<Target> target) {
        auto b = fixtures::makeBoard({". - . - . - .", "- . - . - . -", ". - . - . - .", "- . - . - . -",
                                      ". - . - . - .", "- . - . - . -", ". - . - . - ."},
                                     fixtures::fixedChain({K::RED, K::BLUE, K::GREEN}), target);
        return b;
    }

    // Members are destroyed in reverse order, so the rig must stay declared before the scene: the
    // scene's pointer is then released while the rig is still there.
    gamescene::Rig rig;
    std::shared_ptr<FixtureScene> scene;
    // Not owned: it belongs to the scene and is valid only as long as the scene is.
    gdx::Group* root = nullptr;
};

// Cell effects are all started together on seven different cells and checked in one frame, each in
// a window around its own cell. The scene-wide effects follow and are checked in fixed strips of
// the stage.
TEST_F(BoardEffectsGl, EveryKindOfEffectDrawsWhereItPlays) {
    auto b = board(std::make_shared<Target>());
    auto boardView = std::make_shared<BoardView>(b);
    boardView->autocenter();
    root->addActor(boardView);
    // Added after the board, so the effects are drawn over the cells.
    auto layer = std::make_shared<gdx::Group>();
    root->addActor(layer);
    // As the board scene's item set-up does: the frame animations first, then all 28 types.
    actor<QEVAnimation>("animItemRay1")->setOffsetX({0, 0, 0, 52, 34, 0});
    actor<QEVAnimation>("animItemRay1")->setOffsetY({35, 12, 0, 41, 16, 5});
    actor<QEVAnimation>("animSFXExplode")->setOffsetX({45, 0, 28, 53, 47, 40, 37});
    actor<QEVAnimation>("animSFXExplode")->setOffsetY({70, 0, 17, 34, 39, 47, 55});
    actor<QEVAnimation>("animSFXShards")->setOffsetX(SFXBasicAnimationHexagonShards::frameOffsetsX());
    actor<QEVAnimation>("animSFXShards")->setOffsetY(SFXBasicAnimationHexagonShards::frameOffsetsY());
    SFXManager manager;
    for (SFXType type : SFXTypes::VALUES())
        manager.registerSFX(scene->getActor(std::string(SFXTypes::prototypeActor(type))), layer, type);
    // Checked for every type before the first effect is shown, so a type without a registered
    // effect is named here; the cast below also relies on its entry.
    for (SFXType type : SFXTypes::VALUES()) ASSERT_NE(manager.get(type), nullptr) << SFXTypes::name(type);
    auto* shards = dynamic_cast<SFXBasicAnimationHexagonShards*>(manager.get(SFXType::AnimationHexagonShards));
    auto proto = actor<QEVAnimation>("animSFXShards");
    const float s = HexagonViewDimensions::imageScale();
    // The offset is a share of how far the scaled frame is larger than the cell's icon, 55% across
    // and 30% up. A frame 40 units wider than the icon would give 22 across.
    shards->setOffset((s * proto->getMaxFrameWidth() - HexagonViewDimensions::iconWidth) * 0.55f,
                      (s * proto->getMaxFrameHeight() - HexagonViewDimensions::iconHeight) * 0.3f);

    struct Shown {
        const char* name;
        Hexagon* cell;
    };
    // Three of the seven cells hold a scale and the other four stay empty, so effects are drawn
    // over both.
    b->getHexagon(0, 0)->take(K::BLUE);
    b->getHexagon(2, 4)->take(K::RED);
    b->getHexagon(6, 6)->take(K::GREEN);
    manager.showBigExplosion(*b->getHexagon(0, 0));
    manager.showAnimationHexagonShards(*b->getHexagon(2, 4));
    manager.showTinyExplosion(*b->getHexagon(4, 2), 0.8f);
    manager.showTriggerActivated(*b->getHexagon(6, 0));
    manager.showRivalAttack(*b->getHexagon(6, 6));
    manager.showGoldBagCoins(*b->getHexagon(0, 6));
    manager.showCircleHighlight(*b->getHexagon(4, 6));
    const Shown shown[] = {{"explosion", b->getHexagon(0, 0)}, {"shards", b->getHexagon(2, 4)},
                           {"tiny explosion", b->getHexagon(4, 2)}, {"trigger", b->getHexagon(6, 0)},
                           {"rival attack", b->getHexagon(6, 6)}, {"coins", b->getHexagon(0, 6)},
                           {"circle", b->getHexagon(4, 6)}};
    auto frame = play(0.3f, "cell-effects");
    for (const Shown& e : shown) {
        // The view is found through the cell's model, after autocenter has placed it. The window
        // reaches 20 units left of and below that position, and 150 right and 140 above it.
        const auto* v = services::IHexagonView::of(e.cell);
        const int x = static_cast<int>(v->getX()), y = static_cast<int>(v->getY());
        EXPECT_GT(litPixels(*frame, x - 20, y - 20, x + 150, y + 140), 200) << e.name;
    }
    play(0.6f, "cell-effects-later");

    // Scene-wide ones: the ray, the slash, the storm, the rays of items and the battle ray.
    manager.showAnimationRay(1.0f, [] {});
    manager.showItemSlashHorizontal(700, 0.6f);
    manager.showRay1(500, 600);
    manager.showBattleRay(*b->getHexagon(2, 6));
    manager.showScaleStorm(200, 200, 1700, 1000, 2.0f);
    manager.showArrowUp(*b->getHexagon(2, 0));
    frame = play(0.75f, "scene-effects");
    // The strip lies around the middle of the stage, x = 960. The one for item ray 1 lies around x
    // = 500, where that ray was started.
    EXPECT_GT(litPixels(*frame, 880, 500, 1100, 1000), 2000) << "the ray";
    EXPECT_GT(litPixels(*frame, 450, 200, 560, 1000), 2000) << "item ray 1";
    play(0.5f, "scene-effects-later");
}

// Follows one capture from start to end: the goal panel settles, the play's marks appear, then the
// cells blink, their trails fly to the panel and arrive at the goal's row. Each stage is read from
// a later frame of the same run, so changing one play time moves all the checks after it.
TEST_F(BoardEffectsGl, ACaptureDrawsItsBlinkTrailsGoalPanelAndReward) {
    auto target = std::make_shared<Target>();
    auto cover = std::make_shared<GoalCover>();
    cover->at(2, 2);
    auto capture = std::make_shared<GoalCapture>(K::BLUE);
    capture->at(4, 2);
    auto collect = std::make_shared<GoalCollect>(K::RED, 12, 3);
    target->addGoal(collect).addGoal(capture).addGoal(cover);
    auto b = board(target);
    // The cells marked on the board must match those given to the goals above: (2, 2) for the
    // cover goal and (4, 2) for the capture goal.
    b->getHexagon(2, 2)->setAsCoverGoal();
    b->getHexagon(4, 2)->setAsCaptureGoal();

    // The goal panel on the band, as the board scene places them.
    auto band = actor<QEVImage>("imgTargetBar");
    band->setPosition(210, 160);
    band->setVisible(true);
    BoardTargetViewConfiguration config;
    config.setBaseActorForDescription(actor<QEVLabel>("lblTargetCount"));
    config.setBaseActorForValue(actor<QEVLabel>("lblValue"));
    config.setBaseActorForCheckmarkAnimation(actor<QEVAnimation>("animGoalCheck"));
    config.setBaseActorForCheckmarkParticles(actor<QEVParticles>("particlesGoalCheck"));
    config.setBaseActorForBackground(band);
    std::map<ScaleKind, std::shared_ptr<QEVImage>> goals, targets;
    std::map<ScaleKind, std::shared_ptr<gdx::TextureRegion>> fills;
    const std::pair<K, const char*> colours[] = {{K::RED, "Red"},       {K::BLUE, "Blue"},     {K::GREEN, "Green"},
                                                 {K::MAGENTA, "Violet"}, {K::ORANGE, "Orange"}, {K::PINK, "Pink"}};
    // The names are part of the asset names, and MAGENTA goes by "Violet" there: it gives
    // imgVioletGoal, imgVioletTarget and, in lower case, goalvioletbar.
    for (auto [kind, name] : colours) {
        goals[kind] = actor<QEVImage>(std::string("img") + name + "Goal");
        targets[kind] = actor<QEVImage>(std::string("img") + name + "Target");
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(c));
        fills[kind] = scene->getImageRegion("goal" + lower + "bar");
    }
    // ANY has a single picture, used for both the capture and the collect goals, and takes the
    // gray bar.
    goals[K::ANY] = targets[K::ANY] = actor<QEVImage>("imgAnygoal");
    fills[K::ANY] = scene->getImageRegion("goalgraybar");
    config.setBaseActorMapForGoalCapture(goals);
    config.setBaseActorMapForGoalCollect(targets);
    config.setBaseActorForGoalCover(actor<QEVImage>("imgCoverTarget"));
    config.setBaseActorBackgroundTextureRegion(scene->getImageRegion("goalbasebar"));
    config.setBaseActorForegroundGoalCoverTextureRegion(scene->getImageRegion("goalbrownbar"));
    config.setBaseActorMapForegroundTextureRegion(fills);
    config.setScale(1.75f);
    auto panel = std::make_shared<BoardTargetView>(config);
    EXPECT_TRUE(panel->isShaderCompiled());
    // The target receives a plain pointer, so the panel must stay alive as long as the target may
    // notify it.
    target->attachView(panel.get());
    // Measured from the band, so the two move together: with the band at y = 160 the panel lies at
    // -42.
    panel->setPosition(0, band->getY() - 202);

    auto boardView = std::make_shared<BoardView>(b);
    boardView->autocenter();
    CapturedChainHLViewConfiguration chainConfig;
    chainConfig.baseSparkle = actor<QEVImage>("imgSparkLight");
    chainConfig.baseParticlesTrail = actor<QEVParticles>("particles_hexTrail");
    chainConfig.baseParticlesSymbol = actor<QEVParticles>("particles_symbol");
    chainConfig.baseImageSymbol = actor<QEVImage>("goalcover");
    chainConfig.baseParticlesCross = actor<QEVParticles>("particles_cross");
    root->addActor(boardView);
    root->addActor(panel);
    auto captured = std::make_shared<CapturedChainHL>(*b, chainConfig);
    // Added after the board and the panel, so the trails are drawn over both on their way.
    root->addActor(captured);
    panel->setAfterResetCallback(tarvox::extra::SimpleCallback::of([&] { captured->readTargetViewCoordinates(); }));
    // The callback has to be set before this call: it makes the captured chain's view read where
    // the goal rows are, and the trails need those places as their ends.
    panel->resetGroups();
    play(1.8f, "goal-panel");

    // The play's marks, then the capture of four cells and its reward.
    auto marks = std::make_shared<ChainHighlightView>(4, scene->getImageRegion("basehexagonselected"),
                                                      actor<QEVParticles>("particlesHexUnder"));
    root->addActor(marks);
    // Each cell lies one row and one column from the one before it, and the chain passes through
    // both the cover cell (2, 2) and the capture cell (4, 2).
    std::vector<Hexagon*> chain = {b->getHexagon(2, 2), b->getHexagon(3, 3), b->getHexagon(4, 2), b->getHexagon(5, 3)};
    for (Hexagon* h : chain) {
        h->take(K::BLUE);
        marks->highlight(*boardView->viewOf(h));
    }
    auto frame = play(0.3f, "marks");
    const auto* first = services::IHexagonView::of(chain[0]);
    EXPECT_GT(litPixels(*frame, static_cast<int>(first->getX()), static_cast<int>(first->getY()),
                        static_cast<int>(first->getX()) + 140, static_cast<int>(first->getY()) + 120), 100);
    // The marks are taken away before the capture, so they do not add to the lit pixels counted on
    // the same cell afterwards.
    marks->cancelAll();

    auto sparkles = std::make_shared<SparkleLights>(actor<QEVImage>("imgSparkLight"), 32, 0.0f);
    root->addActor(sparkles);
    auto score = actor<QEVLabel>("lblAfterPlayScore");
    ChainRewards rewards(ChainRewards::chainRewardTable([&](const std::string& name) { return scene->getActor(name); }),
                         nullptr, nullptr, score, sparkles);
    FindChainResults results;
    results.addChain(chain);
    captured->highlight(chain);
    // The chain is blue and this goal collects red, so its count is set by hand instead of coming
    // from the capture.
    collect->count = 5;
    target->play(*chain[0]);
    rewards.showClosePlayReward(results);
    frame = play(0.2f, "capture-blink");
    EXPECT_GT(litPixels(*frame, static_cast<int>(first->getX()), static_cast<int>(first->getY()),
                        static_cast<int>(first->getX()) + 140, static_cast<int>(first->getY()) + 120), 300)
        << "the captured cell and its cover effect";
    frame = play(0.7f, "capture-trails");
    // The trails are somewhere between the board and the panel: far more lit than the panel alone.
    EXPECT_GT(litPixels(*frame, 0, 300, W, 1200), 3000);
    EXPECT_GT(litPixels(*frame, 600, 480, 1300, 720), 2000) << "the congratulation";
    frame = play(1.0f, "capture-arrival");
    // The row's place is asked from the panel instead of being written down, so the check follows
    // the panel's layout. It comes 1.9 s after the capture began.
    const gdx::Vector2 row = panel->getTargetCoordinates(cover.get());
    EXPECT_GT(litPixels(*frame, static_cast<int>(row.x) - 200, 150, static_cast<int>(row.x) + 20, 350), 800)
        << "the arrival at the goal's row";
    play(1.5f, "capture-after");
}

// The picture stays in place, so a difference between two frames inside its rectangle can come
// only from the moving waves.
TEST_F(BoardEffectsGl, TheRippleImageDrawsItsPictureThroughItsShader) {
    auto region = scene->getImageRegion("imgCongratsAwesome");
    ASSERT_NE(region, nullptr);
    auto ripple = std::make_shared<RippleImage>(*region);
    EXPECT_TRUE(ripple->getShader()->isCompiled()) << ripple->getShader()->getLog();
    ripple->setPosition(660, 500);
    root->addActor(ripple);
    auto first = play(0.05f, "ripple");
    EXPECT_GT(litPixels(*first, 660, 500, 1260, 680), 10000);
    auto later = play(0.4f);
    int changed = 0;
    // Every second pixel in both directions is compared, 300 x 90 = 27000 samples, and more than
    // 200 of them must differ.
    for (int y = 500; y < 680; y += 2)
        for (int x = 660; x < 1260; x += 2)
            if (first->getPixel(x, H - 1 - y) != later->getPixel(x, H - 1 - y)) ++changed;
    EXPECT_GT(changed, 200) << "the waves move";
}

}  // namespace
