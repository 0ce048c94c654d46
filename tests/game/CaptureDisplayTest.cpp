// What a capture shows: the marks of the open play, the captured chain's blink, cover and cross
// effects, trails to the goal rows (or the rival) with the goal symbol's jump, and the chain
// rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "common/LogCapture.hpp"
#include "game/BoardViewsRig.hpp"
#include "game/EffectsRig.hpp"
#include "gdx/Gdx.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/battles/RivalSimple.hpp"
#include "glimmerfolds/boards/views/BoardTargetView.hpp"
#include "glimmerfolds/boards/views/CapturedChainHL.hpp"
#include "glimmerfolds/boards/views/ChainHighlightView.hpp"
#include "glimmerfolds/boards/views/ChainRewards.hpp"
#include "glimmerfolds/boards/views/FlyingHexagon.hpp"
#include "glimmerfolds/boards/views/TrailSFXPool.hpp"
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"
#include "korvel/KorvelFixture.hpp"

namespace {

using namespace boardviews;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using Dim = HexagonViewDimensions;

// Builds a small board with its goal panel, board view and captured chain view under one root
// group, then plays captures through them without a window. A test calls build() first, marks
// cells with take(), hands them to highlight() and advances time with frames(). The view answers
// through its callbacks, which append to one shared event list, so a test can check what happened
// and in which order. Timing counts in whole frames of 1/60 s, and the checks sit between the
// known moments of the blink, the goal symbol's jump and the trails' arrival.
class CaptureDisplay : public korvel_test::KorvelTest {
protected:
    // The base set-up runs first because the panel configuration below reads the inherited
    // atlases; TearDown mirrors this and calls the base last.
    void SetUp() override {
        KorvelTest::SetUp();
        gdx::Viewport::setGlViewportFunction(&noGlViewport);
        // This has to equal the step that frames() passes to act(), so that code reading the frame
        // time from Gdx and code reading the act() argument agree.
        graphics.setDeltaTime(1 / 60.0f);
        gdx::Gdx::setGraphics(&graphics);
        HexagonViewDimensions::reset();
        HexagonView::useRegions(regions.lookup());
        LockTable::clear();
        panelConfig = effectsrig::goalPanelConfiguration(*atlases, sounds);
        root = std::make_shared<gdx::Group>();
    }
    void TearDown() override {
        // One test installs a rival. Left in place, it would still be there for the next test,
        // whose first check may depend on having none.
        glimmerfolds::LocatorGame::provide(nullptr);
        // The installed lookup captures the address of this fixture's regions, so the static must
        // be emptied before the fixture is destroyed. The graphics pointer below is cleared for
        // the same reason.
        HexagonView::regions() = {};
        HexagonViewDimensions::reset();
        gdx::Gdx::setGraphics(nullptr);
        gdx::Viewport::setGlViewportFunction(nullptr);
        KorvelTest::TearDown();
    }

    // A board of 5 x 3 slots: a cover goal at (0, 0), a blue capture goal at (2, 0), blue scales
    // to collect; the goal panel is the target's first view, the cell views come from the board
    // view.
    void build(int goalRows = 3) {
        auto target = std::make_shared<Target>();
        cover = std::make_shared<GoalCover>();
        cover->at(0, 0);
        capture = std::make_shared<GoalCapture>(K::BLUE);
        capture->at(2, 0);
        collect = std::make_shared<GoalCollect>(K::BLUE, 10);
        // Goals are added in a fixed order, cover, capture, collect, and goalRows cuts that list
        // short: 2 gives cover and capture. The order decides the panel's rows, so collect sits at
        // index 2 when tests compute its position.
        if (goalRows > 0) target->addGoal(cover);
        if (goalRows > 1) target->addGoal(capture);
        if (goalRows > 2) target->addGoal(collect);
        // A dot is a cell and a dash a gap, so cells exist only where row + column is even. That
        // gives eight cells: (0,0), (0,2), (1,1), (2,0), (2,2), (3,1), (4,0) and (4,2).
        board = fixtures::makeBoard({". - .", "- . -", ". - .", "- . -", ". - ."}, fixtures::fixedChain({K::BLUE}), target);
        // The goal's position and the cell's mark are set separately. These coordinates must match
        // the at() calls above, or a goal would point at an unmarked cell.
        board->getHexagon(0, 0)->setAsCoverGoal();
        board->getHexagon(2, 0)->setAsCaptureGoal();
        panel = std::make_shared<BoardTargetView>(panelConfig);
        // The target receives a raw pointer; the panel member is what keeps the panel alive.
        board->getTarget().attachView(panel.get());
        boardView = std::make_shared<BoardView>(board);
        boardView->autocenter();
        root->addActor(boardView);
        root->addActor(panel);
        CapturedChainHLViewConfiguration config;
        config.baseSparkle = std::make_shared<QEVImage>();
        config.baseParticlesTrail = std::make_shared<QEVParticles>();
        config.baseParticlesSymbol = std::make_shared<QEVParticles>();
        config.baseImageSymbol = std::make_shared<QEVImage>();
        config.baseParticlesCross = std::make_shared<QEVParticles>();
        // The panel is attached and in the scene before this view is made, because tests read the
        // goal rows' places from the view straight after build(), with no
        // readTargetViewCoordinates() call of their own.
        view = std::make_shared<CapturedChainHL>(*board, config);
        root->addActor(view);
        // An arrival is logged by its row alone, so cells captured in one test should lie in
        // different rows if their arrivals are to be told apart.
        view->setFlyDoneCallback(services::ICapturedChainHL::ArrivalCallback::of([this](services::IHexagonView* const& f) {
            events.push_back("arrived " + std::to_string(dynamic_cast<FlyingHexagon*>(f)->getModel()->getRow()));
        }));
        view->setFlyAllDoneCallback(tarvox::extra::VoidCallback::of([this] { events.push_back("all done"); }));
        view->setSoundPlayCallback(tarvox::extra::TypedCallback<std::string>::of(
            [this](const std::string& name) { events.push_back("sound " + name); }));
    }
    // One frame as the scene renders it: the stage acts, then draws.
    void frames(float seconds, bool draw = true) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a float product just under a
        // whole number loses no frame: 0.75 s gives 45 frames and 1/60 s gives one.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
            root->act(1 / 60.0f);
            // Drawing does more than fill the log. A flight whose trail has ended stays in the
            // view's list while nothing is drawn, so draw = false lets a test separate the end of
            // a trail from the end of its flight.
            if (draw) root->draw(drawn, 1);
            now += 1 / 60.0f;
        }
    }
    Hexagon* cell(int r, int c) { return board->getHexagon(r, c); }

    NamedRegions regions;
    // The log keeps a reference to the regions, so regions must stay declared before it: members
    // are built in this order and destroyed in reverse.
    DrawLog drawn{regions};
    gdx::Graphics graphics;
    BoardTargetViewConfiguration panelConfig;
    std::vector<std::string> sounds;
    std::vector<std::string> events;
    std::shared_ptr<gdx::Group> root;
    std::shared_ptr<Board> board;
    std::shared_ptr<GoalCover> cover;
    std::shared_ptr<GoalCapture> capture;
    std::shared_ptr<GoalCollect> collect;
    std::shared_ptr<BoardTargetView> panel;
    std::shared_ptr<BoardView> boardView;
    std::shared_ptr<CapturedChainHL> view;
    float now = 0;
};

TEST_F(CaptureDisplay, ACaptureBlinksShowsItsGoalEffectsFliesToTheRowsAndEndsOnce) {
    build();
    // Each cell serves a different goal: (0, 0) the cover goal, (2, 0) the blue capture goal, and
    // (4, 0) has no mark but counts as a blue scale for the collect goal.
    for (auto [r, c] : {std::pair{0, 0}, {2, 0}, {4, 0}}) cell(r, c)->take(K::BLUE);
    view->highlight({cell(0, 0), cell(2, 0), cell(4, 0)});
    // The cover goal's symbol and the capture goal's cross start at once (copies, never entry 0).
    ASSERT_EQ(view->getCoverSFXPool().size(), 2u);
    EXPECT_FALSE(view->getCoverSFXPool()[0]->isVisible());
    EXPECT_TRUE(view->getCoverSFXPool()[1]->isVisible());
    EXPECT_TRUE(view->obtainCoverSFXImage(view->getCoverSFXPool()[1]) != nullptr);
    ASSERT_EQ(view->getCrossSFXPool().size(), 2u);
    EXPECT_TRUE(view->getCrossSFXPool()[1]->isVisible());
    // Each captured cell's copy blinks over its board cell, then hides.
    HexagonView* copy = view->getHexagon(4, 0);
    EXPECT_FLOAT_EQ(copy->getX(), boardView->viewOf(cell(4, 0))->getX());
    EXPECT_EQ(copy->getModel()->getScaleKind(), K::BLUE);
    // The alpha is sampled after every frame, since one look at the end could land on a bright
    // phase. Twenty frames are 0.33 s, still inside the blinking, so the copy must be visible
    // after the loop.
    bool blinkedOut = false;
    for (int i = 0; i < 20; ++i) {
        frames(1 / 60.0f);
        if (copy->getColor().a < 0.5f) blinkedOut = true;
    }
    EXPECT_TRUE(blinkedOut);
    EXPECT_TRUE(copy->isVisible());
    frames(0.5f);  // three blinks of 0.18 s, a few frames longer at 60 frames a second
    EXPECT_FALSE(copy->isVisible());
    // Three flights, one per captured cell with a goal; each goal symbol jumps after 1.7 s.
    ASSERT_EQ(view->getFlights().size(), 3u);
    const gdx::Vector2 row = panel->getTargetCoordinates(cover.get());
    // Flights are listed in the order the cells were passed to highlight(), so entry 0 belongs to
    // the cover cell. Its end is the row's x shifted left by 126, at the fixed height 231.
    EXPECT_FLOAT_EQ(view->getFlights()[0].end.x, row.x - 126);
    EXPECT_FLOAT_EQ(view->getFlights()[0].end.y, 231);
    EXPECT_EQ(view->getFlights()[0].cover, view->getCoverSFXPool()[1]);
    EXPECT_EQ(view->getFlights()[1].cross, view->getCrossSFXPool()[1]);
    EXPECT_EQ(view->getFlights()[2].cover, nullptr) << "a cell without a goal mark records no cover copy";
    frames(0.75f);  // 1.6 s
    // At 1.58 s the jump has not begun, so the symbol still has its plain scale.
    EXPECT_FLOAT_EQ(panel->getBaseScale(cover.get())->getScaleX(), 1);
    EXPECT_TRUE(events.empty());
    frames(0.25f);
    // At 1.83 s the symbol is already enlarged while the trails have about 0.07 s to go, so the
    // jump starts before any arrival is reported.
    EXPECT_GT(panel->getBaseScale(cover.get())->getScaleX(), 1.2f);
    EXPECT_TRUE(events.empty());
    // The trails arrive at 1.9 s: three arrivals, one sound, one all-done.
    frames(0.3f);
    // The whole list is compared, which fixes the order as well: arrivals in capture order, then
    // the sound once for all three, and all-done last.
    EXPECT_EQ(events, (std::vector<std::string>{"arrived 0", "arrived 2", "arrived 4",
                                                "sound boardCapturedScales", "all done"}));
    EXPECT_TRUE(view->getFlights().empty());
    EXPECT_FALSE(view->getFlyingHexagon(0, 0)->isVisible());
    // Only what is visible is drawn: once it all ended the view draws nothing of its cells.
    frames(0.5f);
    // The log also holds what frames() drew on the way here, so it is emptied to leave only the
    // single draw that follows.
    drawn.draws.clear();
    view->draw(drawn, 1);
    EXPECT_TRUE(drawn.draws.empty()) << drawn.draws.size() << " regions drawn";
    EXPECT_FALSE(view->getTrailPool().showingSomething());
}

// The same cell is highlighted twice, first without a rival and then with one, so only the rival's
// presence can explain the difference in flights.
TEST_F(CaptureDisplay, FlightsToTheRivalEndWithoutTheSoundAndNeedARival) {
    build();
    cell(4, 0)->take(K::BLUE);
    view->setFlyToRival(true, 1500, 900);
    view->highlight({cell(4, 0)});
    EXPECT_TRUE(view->getFlights().empty()) << "no rival, no flight";
    // One second is longer than the three blinks of 0.54 s together, so the copy has finished and
    // hidden itself even though no flight was started.
    frames(1);
    EXPECT_FALSE(view->getHexagon(4, 0)->isVisible()) << "the cell still blinked";

    glimmerfolds::LocatorGame::provide(std::make_shared<battles::RivalSimple>(10, 3, battles::RivalSimple::Attacks{}));
    view->highlight({cell(4, 0)});
    ASSERT_EQ(view->getFlights().size(), 1u);
    // The rival's point is shifted left by 34, not by the 126 used for goal rows, and its y is
    // taken unchanged.
    EXPECT_FLOAT_EQ(view->getFlights()[0].end.x, 1500 - 34);
    EXPECT_FLOAT_EQ(view->getFlights()[0].end.y, 900);
    frames(2.1f);
    // The arrival and all-done are reported as for the goal rows; the sound is the one entry
    // missing. The 2.1 s run reaches past the arrival at 1.9 s.
    EXPECT_EQ(events, (std::vector<std::string>{"arrived 4", "all done"}));
}

// Covers two flights holding the same trail object: the pool counts a trail as free once it has
// run out, while the flight that used it is only closed later. The older flight must be closed
// exactly once and the newer one must keep running.
TEST_F(CaptureDisplay, ATrailTakenAgainBeforeItsEndWasSeenEndsItsEarlierFlight) {
    build();
    cell(4, 0)->take(K::BLUE);
    cell(2, 2)->take(K::BLUE);
    view->highlight({cell(4, 0)});
    TrailSFX* first = view->getFlights()[0].trail;
    // The stage runs the trail to its end, but nothing draws the view meanwhile.
    frames(2.1f, false);
    // The trail is free again although its flight is still listed, which is the state the next
    // highlight() meets.
    EXPECT_EQ(view->getTrailPool().getFree(), 1u);
    view->highlight({cell(2, 2)});
    ASSERT_EQ(view->getFlights().size(), 2u);
    EXPECT_EQ(view->getFlights()[1].trail, first) << "the pool hands the same trail out again";
    frames(1 / 60.0f);
    // The first flight ended (not the second, which runs on with the trail).
    EXPECT_EQ(events, std::vector<std::string>{"arrived 4"});
    // No all-done was logged with the first arrival, because the second flight was still under
    // way.
    ASSERT_EQ(view->getFlights().size(), 1u);
    EXPECT_EQ(view->getFlights()[0].carrier, view->getFlyingHexagon(2, 2));
    // With the single frame above this makes 2.02 s since the second highlight(), past the arrival
    // at 1.9 s.
    frames(2.0f);
    // The sound and all-done come once, after the last open flight, and not once for each
    // highlight() call.
    EXPECT_EQ(events, (std::vector<std::string>{"arrived 4", "arrived 2", "sound boardCapturedScales", "all done"}));
}

// The collect goal is the third row, at index 2. Before the entrance its x is 530 + 2 * 270 =
// 1070, afterwards 530 + 2 * 410 = 1350, and a flight must end at 1350 - 126 = 1224.
TEST_F(CaptureDisplay, TheFlightsAimAtTheRowsWhereTheEntranceLeftThem) {
    build();
    const float before = view->getTargetViewCoordinates().at(collect.get()).x;
    EXPECT_FLOAT_EQ(before, 530 + 2 * 270);
    // The callback makes the view read the rows again after the entrance, so it has to be set
    // before resetGroups() starts it.
    panel->setAfterResetCallback(tarvox::extra::SimpleCallback::of([this] { view->readTargetViewCoordinates(); }));
    panel->resetGroups();
    frames(1.7f);
    // Three goals are 410 apart after the entrance.
    EXPECT_FLOAT_EQ(view->getTargetViewCoordinates().at(collect.get()).x, 530 + 2 * 410);
    cell(4, 0)->take(K::BLUE);
    view->highlight({cell(4, 0)});
    ASSERT_EQ(view->getFlights().size(), 1u);
    EXPECT_FLOAT_EQ(view->getFlights()[0].end.x, 530 + 2 * 410 - 126);
}

TEST_F(CaptureDisplay, CopiesExistOnlyForCellsOfTheBoardAndPoolsReuseIdleCopies) {
    build();
    EXPECT_NE(view->getHexagon(0, 0), nullptr);
    EXPECT_EQ(view->getHexagon(0, 1), nullptr) << "no cell where row + column is odd";
    EXPECT_EQ(view->getHexagon(-1, 0), nullptr);
    EXPECT_EQ(view->getHexagon(5, 0), nullptr);
    // Column 3 lies outside the three columns and 0 + 3 is odd as well; the flying copies follow
    // the same rule as the blinking ones.
    EXPECT_EQ(view->getFlyingHexagon(0, 3), nullptr);
    // A fresh view makes a second copy and keeps the template.
    auto first = view->obtainCoverSFX();
    EXPECT_EQ(view->getCoverSFXPool().size(), 2u);
    EXPECT_EQ(first, view->getCoverSFXPool()[1]);
    // Being active is what marks a copy as taken. While the first is active a second must be made,
    // and once it is idle the same object is handed out again, so the pool stays at three: the
    // template and two copies.
    first->setActive(true);
    auto second = view->obtainCoverSFX();
    EXPECT_NE(first, second);
    first->setActive(false);
    EXPECT_EQ(view->obtainCoverSFX(), first);
    EXPECT_EQ(view->getCoverSFXPool().size(), 3u);
}

// ---- chain highlight

class ChainMarks : public CaptureDisplay {};

// Marks behave like a stack: the n-th marked hexagon uses the n-th particle, and cancelling
// removes marks from the newest backwards, which keeps both lists in step.
TEST_F(ChainMarks, MarksUseTheirParticleInOrderAndCancelFromTheLast) {
    build();
    auto region = std::make_shared<gdx::TextureRegion>(std::make_shared<gdx::Texture>(64, 64));
    ChainHighlightView marks(3, region, std::make_shared<QEVParticles>());
    ASSERT_EQ(marks.getHexUnder().size(), 3u);
    EXPECT_EQ(marks.getHexUnder()[0]->getName(), "hexUnder0");
    HexagonView* a = boardView->viewOf(cell(0, 0));
    HexagonView* b = boardView->viewOf(cell(2, 0));
    HexagonView* c = boardView->viewOf(cell(1, 1));
    cell(0, 0)->take(K::RED);
    marks.highlight(*a);
    EXPECT_TRUE(marks.getHexUnder()[0]->isVisible());
    // These offsets hold at the default cell width; the particle moves in proportion when the
    // width changes.
    EXPECT_FLOAT_EQ(marks.getHexUnder()[0]->getX(), a->getX() + 70);
    EXPECT_FLOAT_EQ(marks.getHexUnder()[0]->getY(), a->getY() + 60);
    marks.highlight(*b);
    marks.highlight(*c);
    EXPECT_EQ(marks.getHexagons().size(), 3u);
    // Back to b: c's and b's marks go.
    marks.cancelUpTo(*b);
    // The hexagon passed to cancelUpTo() loses its own mark too, so of a, b and c only a remains.
    EXPECT_EQ(marks.getHexagons(), std::vector<HexagonView*>{a});
    EXPECT_TRUE(marks.getHexUnder()[0]->isVisible());
    EXPECT_FALSE(marks.getHexUnder()[1]->isVisible());
    EXPECT_FALSE(marks.getHexUnder()[2]->isVisible());
    // A cell that is not marked takes every mark away.
    marks.cancelUpTo(*c);
    EXPECT_TRUE(marks.getHexagons().empty());
    EXPECT_FALSE(marks.getHexUnder()[0]->isVisible());
}

// Four marks meet two particles. The third and fourth must still be kept and drawn, just without a
// particle.
TEST_F(ChainMarks, MoreMarksThanParticlesStillDrawTheirGlow) {
    build();
    tarvox_test::LogCapture log;
    auto region = regions.get("basehexagonselected");
    ChainHighlightView marks(2, region, std::make_shared<QEVParticles>());
    for (auto [r, c] : {std::pair{0, 0}, {2, 0}, {1, 1}, {4, 0}}) marks.highlight(*boardView->viewOf(cell(r, c)));
    EXPECT_EQ(marks.getHexagons().size(), 4u);
    // Two marks exceed the limit but the message is expected once, so it must not repeat for each
    // extra mark.
    EXPECT_EQ(log.count("ChainHighlightView", "More marks than the 2 the view was made for; the extra ones get no particles"), 1);
    drawn.draws.clear();
    // These marks were never added to the root group, so they are drawn directly.
    marks.draw(drawn, 1);
    const auto names = drawn.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "basehexagonselected"), 4);
    // At half the cell width the particle sits half as far in and at half scale.
    marks.cancelAll();
    // The width is shared static state, so it is set before highlight() places the particle; the
    // fixture's TearDown resets it. Cancelling first makes particle 0 available again.
    Dim::setWidth(31);
    HexagonView* a = boardView->viewOf(cell(0, 0));
    marks.highlight(*a);
    EXPECT_FLOAT_EQ(marks.getHexUnder()[0]->getX(), a->getX() + 35);
    EXPECT_FLOAT_EQ(marks.getHexUnder()[0]->getScaleFactor(), 0.5f);
}

// ---- chain rewards

TEST_F(CaptureDisplay, TheRewardOfAPlayFollowsItsChainsAndCells) {
    build();
    std::map<std::string, std::shared_ptr<gdx::Actor>> images;
    auto table = ChainRewards::chainRewardTable([&](const std::string& name) {
        // Each name yields one actor however often the table asks for it, so the map can later
        // check every image by name.
        auto& image = images[name];
        if (!image) {
            image = std::make_shared<QEVImage>();
            image->setName(name);
            image->setSize(400, 120);
            root->addActor(image);
        }
        return image;
    });
    auto label = std::make_shared<QEVLabel>("uiskin", "default");
    root->addActor(label);
    auto sparkles = std::make_shared<glimmerfolds::boards::views::sfx::SparkleLights>(std::make_shared<QEVImage>(), 8, 0.0f);
    root->addActor(sparkles);
    std::vector<int> scores;
    std::vector<std::string> voices;
    ChainRewards rewards(table, tarvox::extra::TypedCallback<int>::of([&](const int& s) { scores.push_back(s); }),
                         tarvox::extra::TypedCallback<std::string>::of([&](const std::string& v) { voices.push_back(v); }),
                         label, sparkles);
    std::vector<Hexagon*> cells = {cell(0, 0), cell(2, 0), cell(1, 1), cell(3, 1), cell(4, 0), cell(0, 2), cell(2, 2), cell(4, 2)};
    struct Case {
        std::vector<int> chains;  // cells per chain
        int score;
        const char* image;  // shown, or ""
        const char* voice;
    };
    const std::vector<Case> cases = {
        {{2}, 200, "", ""},  // key 2, too short for the image
        {{3}, 100, "", ""},
        {{4}, 250, "imgCongratsGreat", "voiceGreat"},
        {{5}, 350, "imgCongratsDivine", "voiceDivine"},
        {{6}, 500, "imgCongratsSupreme", "voiceSupreme"},
        {{7}, 700, "imgCongratsAwesome", "voiceAwesome"},
        {{8}, 700, "imgCongratsAwesome", "voiceAwesome"},      // no key 8: key 7
        {{3, 3}, 500, "imgCongratsSupreme", "voiceSupreme"},   // two chains of six cells: key 6
        {{3, 3, 2}, 600, "imgCongratsSuperCombo", "voiceSuperCombo"},  // three chains: 200 each
    };
    for (const Case& c : cases) {
        FindChainResults results;
        std::size_t next = 0;
        for (int n : c.chains) {
            FindChainResults::Chain chain;
            // The index runs on across chains, so {3, 3} takes six different cells. No case needs
            // more than eight, the number of cells on the board, so no cell repeats within a case.
            for (int i = 0; i < n; ++i) chain.push_back(cells[next++ % cells.size()]);
            results.addChain(chain);
        }
        scores.clear();
        voices.clear();
        // An image shown by the previous case may still be visible, which would spoil the check
        // that only this case's image appears.
        for (auto& [name, image] : images) image->setVisible(false);
        rewards.reward(results);
        SCOPED_TRACE(std::to_string(results.getAllHexagons().size()) + " cells");
        EXPECT_EQ(scores, std::vector<int>{c.score});
        EXPECT_EQ(voices, std::string(c.voice).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.voice});
        frames(0.1f);
        for (auto& [name, image] : images) EXPECT_EQ(image->isVisible(), name == c.image) << name;
        // The score is written to the label even for chains too short to earn an image or a voice.
        EXPECT_EQ(label->getText(), std::to_string(c.score));
    }
    // Centred on the captured cells' span at 410, 55 higher and faded out after about 1.2 s.
    FindChainResults three;
    three.addChain({cell(0, 0), cell(2, 2), cell(4, 0)});
    rewards.reward(three);
    const float left = boardView->viewOf(cell(0, 0))->getX();
    // getX() is a cell's left edge, so the width is added to reach the right end of the span.
    // Column 0 is the leftmost and column 2 the rightmost of the three cells.
    const float right = boardView->viewOf(cell(2, 2))->getX() + Dim::cellWidth;
    EXPECT_FLOAT_EQ(label->getX() + label->getWidth() / 2, (left + right) / 2);
    // This is read before any frame runs: a new reward puts the label back at 410 although the
    // earlier cases already set it moving.
    EXPECT_FLOAT_EQ(label->getY(), 410);
    frames(1.3f);
    EXPECT_NEAR(label->getY(), 465, 0.01f);
    EXPECT_NEAR(label->getColor().a, 0, 0.01f);
    // Nothing without chains or without the key and key 7.
    scores.clear();
    rewards.reward(FindChainResults{});
    // With an empty table neither key 3 nor the fallback key 7 exists, so the score callback must
    // stay silent.
    ChainRewards bare({}, tarvox::extra::TypedCallback<int>::of([&](const int& s) { scores.push_back(s); }),
                      nullptr, label, nullptr);
    bare.reward(three);
    EXPECT_TRUE(scores.empty());
}

}  // namespace
