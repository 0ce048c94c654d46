// The hero powers without a board: the rules that decide a use, the refusal texts, and the power
// button widget (its listeners, its inactive cover, the fly-in of a newly awarded power).
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/SceneTestSupport.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "glimmerfolds/scenes/board/HeroPower.hpp"
#include "glimmerfolds/scenes/board/HeroPowerRules.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "korvel/TextButtonKit.hpp"

namespace {

using glimmerfolds::scenes::board::HeroPower;
using glimmerfolds::scenes::board::HeroPowerRules;
using glimmerfolds::scenes::board::HeroPowerTable;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using Outcome = HeroPowerRules::Outcome;

// The table's constant says SILENCE, but the name players read is Chains, so the tests use that
// one.
constexpr int PRESCIENCE = HeroPowerTable::PRESCIENCE, RAY = HeroPowerTable::RAY, CHAINS = HeroPowerTable::SILENCE,
              BERSERK = HeroPowerTable::BERSERK, FURY = HeroPowerTable::FURY_STORM;

// The order the cases pin down: a temporary ban first, then Prescience on a stalled board, then
// the coins, and last whether anything can be destroyed. Cases that fail two checks at once fix
// the order, such as Ray with neither coins nor breakable cells, which must report the coins.
TEST(HeroPowerRules, AUseIsDecidedInOneOrderForEveryPower) {
    struct Case {
        const char* what;
        HeroPowerRules::Situation s;
        Outcome expected;
    };
    // Situation: power, temporarily forbidden, board stalled, affordable, any breakable cell.
    const std::vector<Case> cases = {
        {"a free Prescience", {PRESCIENCE, false, false, true, true}, Outcome::Use},
        {"during the introduction or zoom, or inactive", {RAY, true, false, false, false}, Outcome::Ignored},
        {"Prescience on a stalled board", {PRESCIENCE, false, true, true, true}, Outcome::Ignored},
        {"Prescience on a stalled board without coins", {PRESCIENCE, false, true, false, true}, Outcome::Ignored},
        {"Ray on a stalled board is not held back by it", {RAY, false, true, true, true}, Outcome::Use},
        {"too few coins", {BERSERK, false, false, false, true}, Outcome::NotEnoughCoins},
        {"too few coins comes before nothing to destroy", {RAY, false, false, false, false}, Outcome::NotEnoughCoins},
        {"Ray with nothing to destroy", {RAY, false, false, true, false}, Outcome::NoEffect},
        {"Berserk with nothing to destroy", {BERSERK, false, false, true, false}, Outcome::NoEffect},
        {"Prescience needs nothing to destroy", {PRESCIENCE, false, false, true, false}, Outcome::Use},
        {"Chains needs nothing to destroy", {CHAINS, false, false, true, false}, Outcome::Use},
        {"Fury Storm needs nothing to destroy", {FURY, false, false, true, false}, Outcome::Use},
    };
    // The case's description is printed on failure, since the loop would otherwise not tell which
    // row broke.
    for (const Case& c : cases) EXPECT_EQ(HeroPowerRules::decide(c.s), c.expected) << c.what;
}

TEST(HeroPowerRules, CoinsOwnershipAndTheLevelDecideWhatThePlayerSees) {
    // The banked coins and this board's coins (negative once powers were paid) cover the cost.
    EXPECT_TRUE(HeroPowerRules::affordable(700, 700, 0)) << "exactly the cost is enough";
    // 500 banked plus 200 from this board is exactly 700.
    EXPECT_TRUE(HeroPowerRules::affordable(700, 500, 200));
    EXPECT_FALSE(HeroPowerRules::affordable(700, 699, 0));
    // 1000 - 900 leaves 100, less than the cost of 200, even though the bank alone would cover it.
    EXPECT_FALSE(HeroPowerRules::affordable(200, 1000, -900)) << "what this board spent counts";
    EXPECT_TRUE(HeroPowerRules::affordable(2000, INT_MAX, INT_MAX)) << "no wrap-around near the coin cap";
    // The same guard at the lower end: added as plain ints, these two would overflow too.
    EXPECT_FALSE(HeroPowerRules::affordable(2000, INT_MIN, -1));

    // Profile state (0 not owned, 1 owned, 2 just awarded) x whether the level takes the power.
    struct Shown {
        int state;
        bool levelAccepts, active;
    };
    // Ownership alone is not enough: a level that refuses the power switches the button off for
    // states 1 and 2 as well. A power just awarded counts as owned.
    for (const Shown& s : std::vector<Shown>{{0, true, false},
                                             {1, true, true},
                                             {2, true, true},
                                             {0, false, false},
                                             {1, false, false},
                                             {2, false, false}})
        EXPECT_EQ(HeroPowerRules::buttonActive(s.state, s.levelAccepts), s.active)
            << "state " << s.state << ", level accepts " << s.levelAccepts;

    // Plain boards take the three powers that act on the board; a rival is needed for the others.
    EXPECT_EQ((std::vector<bool>{HeroPowerRules::plainBoardAccepts(PRESCIENCE), HeroPowerRules::plainBoardAccepts(RAY),
                                 HeroPowerRules::plainBoardAccepts(CHAINS), HeroPowerRules::plainBoardAccepts(BERSERK),
                                 HeroPowerRules::plainBoardAccepts(FURY)}),
              (std::vector<bool>{true, true, false, true, false}));

    // zoom set up, zoom running, button active -> forbidden for now
    EXPECT_TRUE(HeroPowerRules::temporarilyForbidden(false, false, true)) << "the introduction runs";
    // Each of the first three cases has one reason to forbid; the last has none, so all three
    // conditions must be right before a click is let through.
    EXPECT_TRUE(HeroPowerRules::temporarilyForbidden(true, true, true)) << "the board zooms in";
    EXPECT_TRUE(HeroPowerRules::temporarilyForbidden(true, false, false)) << "the button is inactive";
    EXPECT_FALSE(HeroPowerRules::temporarilyForbidden(true, false, true));
}

TEST(HeroPowerRules, RefusalsNameTheReasonAndThePower) {
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::NotEnoughCoins, RAY), "Not enough coins to use power Ray");
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::NotEnoughCoins, FURY), "Not enough coins to use power Fury Storm");
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::NoEffect, BERSERK),
              "The board has no scales that could be destroyed by power Berserk");
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::NotEnoughCoins, CHAINS), "Not enough coins to use power Chains");
    // Valid indexes run from 0 to 4. The message falls back to the first entry, whereas
    // HeroPowerTable::find returns null for an index outside the table.
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::NotEnoughCoins, 7), "Not enough coins to use power Prescience")
        << "an unknown power takes the first power's name";
    // Outcomes that are not refusals to explain give an empty text, so a caller can tell that
    // there is nothing to show.
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::Use, RAY), "");
    EXPECT_EQ(HeroPowerRules::refusalMessage(Outcome::Ignored, RAY), "");
}

TEST(HeroPowerTable, CostsAndNamesFollowTheIndex) {
    std::vector<int> costs;
    std::vector<std::string> names;
    // Reads costs in table order but names through each entry's index, so an entry whose index
    // does not match its place makes the name list come out wrong.
    for (const auto& e : HeroPowerTable::all()) {
        costs.push_back(e.cost);
        names.push_back(HeroPowerTable::name(e.index));
    }
    EXPECT_EQ(costs, (std::vector<int>{HeroPower::COST_PRESCIENCE, HeroPower::COST_RAY, HeroPower::COST_SILENCE,
                                       HeroPower::COST_BERSERK, HeroPower::COST_FURY_STORM}));
    // Checked against literal numbers as well as the constants: comparing with the constants alone
    // would still pass if a price were changed by mistake.
    EXPECT_EQ(costs, (std::vector<int>{200, 700, 500, 1500, 2000}));
    EXPECT_EQ(names, (std::vector<std::string>{"Prescience", "Ray", "Chains", "Berserk", "Fury Storm"}));
    EXPECT_EQ(HeroPowerTable::find(-1), nullptr);
    EXPECT_EQ(HeroPowerTable::find(5), nullptr);
}

// ---- the widget

class HeroPowerWidget : public korvel_test::WidgetKit {
protected:
    // Lays out the widgets a HeroPower works on, once per test, the way a scene would hand them
    // over. The power itself is left to make(), so a test can build several on the same button.
    HeroPowerWidget() {
        // Has to be in place before the viewport update below, which would otherwise call into GL.
        gdx::Viewport::setGlViewportFunction(&scenetest::noGlViewport);
        viewport = std::make_shared<gdx::ScreenViewport>();
        stage = std::make_unique<gdx::Stage>(viewport);
        // The screen size equals the stage size and the camera is centred, so one pixel is one
        // stage unit and only the y axis is flipped between them.
        viewport->update(1920, 1200, true);
        group = std::make_shared<gdx::Group>();
        stage->addActor(group);
        btn = std::make_shared<QEVImageButton>("uiskin", "default");
        btn->setBounds(786, 60, 90, 90);
        inactive = std::make_shared<QEVImage>();
        inactive->setSize(90, 90);
        cost = std::make_shared<QEVLabel>("uiskin", "default");
        info = std::make_shared<QEVImage>();
        for (auto& fx : {&assigned, &hover, &click}) *fx = std::make_shared<QEVParticles>();
        // Children are drawn in the order they are added, so the cover lies beneath the button and
        // the light and sparkles lie above it.
        for (const std::shared_ptr<gdx::Actor>& a : std::vector<std::shared_ptr<gdx::Actor>>{
                 inactive, btn, info, cost, hover, click})
            group->addActor(a);
        // Added to the stage, not the group: the group's offset does not reach it and has to be
        // added to its position.
        stage->addActor(assigned);
    }
    ~HeroPowerWidget() override {
        stage.reset();
        gdx::Viewport::setGlViewportFunction(nullptr);
    }

    // The callback keeps the pointer, so the counter must live as long as the returned power can
    // be clicked.
    std::unique_ptr<HeroPower> make(int costValue, int* runs) {
        return std::make_unique<HeroPower>(btn, assigned, hover, click, inactive, cost, info, costValue,
                                           tarvox::extra::SimpleCallback::of([runs] { ++*runs; }));
    }
    void press() {
        // Aims at the button's middle, (831, 105) in the stage, which is y 1095 on screen because
        // screen y grows downwards. The group's offset is not added, but a shift of 10 still
        // leaves the point within the 90-high button.
        const float x = btn->getX() + 45, y = btn->getY() + 45;
        stage->touchDown(int(x), 1200 - int(y), 0, 0);
        stage->touchUp(int(x), 1200 - int(y), 0, 0);
    }
    void act(float seconds) {
        // Advances in steps of 0.05 s. The small slack stops float error from adding a step: 0.1 s
        // gives two steps, not three.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) stage->act(0.05f);
    }

    std::shared_ptr<gdx::ScreenViewport> viewport;
    std::unique_ptr<gdx::Stage> stage;
    std::shared_ptr<gdx::Group> group;
    std::shared_ptr<QEVImageButton> btn;
    std::shared_ptr<QEVImage> inactive, info;
    std::shared_ptr<QEVLabel> cost;
    std::shared_ptr<QEVParticles> assigned, hover, click;
};

TEST_F(HeroPowerWidget, ClicksRunTheActionOnlyWhileAllowedAndAReusedButtonAnswersOnce) {
    int first = 0, second = 0;
    auto power = make(700, &first);
    EXPECT_EQ(std::string(cost->getText()), "x 700");
    EXPECT_FLOAT_EQ(power->getBtnX(), 786);
    // The cover was created without a position, so building the power is what moves it onto the
    // button.
    EXPECT_FLOAT_EQ(inactive->getX(), 786);
    EXPECT_FLOAT_EQ(inactive->getY(), 60);
    EXPECT_EQ(inactive->getTouchable(), gdx::Touchable::disabled);

    // Being active is not the same as being allowed: the first press fails although the button is
    // shown.
    power->setActive(true);
    press();
    EXPECT_EQ(first, 0) << "clicks are refused until the board allows them";
    power->allowClick(true);
    press();
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(click->isVisible()) << "the click sparkles";
    act(3.1f);
    EXPECT_FALSE(click->isVisible()) << "and goes out after 3 s";
    power->allowClick(false);
    EXPECT_EQ(btn->getTouchable(), gdx::Touchable::disabled);

    // The next board builds its power on the same button: the old one's listeners go.
    const std::size_t listeners = btn->getListeners().size();
    // The old power is still alive here. An unchanged listener count shows that the new one
    // replaced its listeners instead of adding to them, without which one press would run both
    // actions.
    auto next = make(700, &second);
    EXPECT_EQ(btn->getListeners().size(), listeners);
    // Also undoes the disabled touch state the old power left on the shared button.
    next->allowClick(true);
    press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Destroying the old power after its successor was built is the risky order: its clean-up must
    // remove nothing that belongs to the new one.
    power.reset();  // the old power going leaves the new one's listeners alone
    press();
    EXPECT_EQ(second, 2);
    next.reset();
    press();
    EXPECT_EQ(second, 2) << "a destroyed power's listeners are gone from the button";
}

TEST_F(HeroPowerWidget, InactiveCoversTheButtonAndTheHoverLightFollowsThePointerOnlyWhileAllowed) {
    int runs = 0;
    auto power = make(200, &runs);
    // The cover and the button group are opposites: inactive hides button, cost and info and shows
    // the cover, and active reverses all four.
    power->setActive(false);
    EXPECT_FALSE(power->isActive());
    EXPECT_FALSE(btn->isVisible());
    EXPECT_FALSE(cost->isVisible());
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(inactive->isVisible());
    power->setActive(true);
    EXPECT_TRUE(power->isActive());
    EXPECT_TRUE(btn->isVisible() && cost->isVisible() && info->isVisible());
    EXPECT_FALSE(inactive->isVisible());

    // The stage tells enter and exit as it acts.
    const auto pointTo = [this](int x, int y) {
        // Takes stage coordinates and flips y for the screen, as press() does, then acts one step.
        stage->mouseMoved(x, 1200 - y);
        act(0.05f);
    };
    // The point lies inside the button, which spans 786 to 876 across and 60 to 150 up.
    pointTo(830, 100);
    EXPECT_FALSE(hover->isVisible()) << "no hover light before clicks are allowed";
    // Moves off first, so that the next move onto the button counts as a fresh enter once clicks
    // are allowed.
    pointTo(10, 10);
    power->allowClick(true);
    pointTo(830, 100);
    EXPECT_TRUE(hover->isVisible());
    EXPECT_FLOAT_EQ(hover->getX(), 786 + 50);
    EXPECT_FLOAT_EQ(hover->getY(), 60 + 50);
    pointTo(10, 10);
    EXPECT_FALSE(hover->isVisible());
}

TEST_F(HeroPowerWidget, ANewPowerFliesInAfterItsDelayAndCanBePressedOnceLanded) {
    int runs = 0;
    // A nonzero offset is needed for the sparkle position check below: with the group at 0, stage
    // and group coordinates would be equal and a forgotten offset would go unnoticed.
    group->setPosition(0, 10);
    auto power = make(1500, &runs);
    power->setActive(true);
    power->allowClick(true);
    // Called on a power that is already active and allowed. It brings the cover back and blocks
    // touches for the wait and the flight, and landing undoes both.
    power->showAssigned(3.0f);
    EXPECT_TRUE(inactive->isVisible());
    act(0.1f);
    EXPECT_FLOAT_EQ(btn->getY(), HeroPower::FLY_IN_START_Y) << "waits below the screen";
    EXPECT_EQ(btn->getTouchable(), gdx::Touchable::disabled);
    // Brings the total to 2.9 s, just short of the 3 s delay; the next 0.3 s passes it.
    act(2.8f);
    EXPECT_FALSE(assigned->isVisible()) << "not before its delay";
    act(0.3f);
    EXPECT_TRUE(assigned->isVisible()) << "the award sparkles start when it flies";
    EXPECT_FLOAT_EQ(assigned->getX(), 786 + 0 + 50);
    // Button y 60, group offset 10 and 50 more give 120 in the stage.
    EXPECT_FLOAT_EQ(assigned->getY(), 60 + 10 + 50) << "placed in the stage, beside the group";
    press();
    EXPECT_EQ(runs, 0) << "still flying";
    // Another 2.9 s, 6.1 s in all, by which time the button must be back at its own place, fully
    // opaque and open to touches.
    act(2.0f + 0.6f + 0.3f);
    EXPECT_FLOAT_EQ(btn->getY(), 60);
    EXPECT_FLOAT_EQ(btn->getColor().a, 1);
    EXPECT_FALSE(inactive->isVisible());
    EXPECT_EQ(btn->getTouchable(), gdx::Touchable::enabled);
    press();
    EXPECT_EQ(runs, 1);
}

}  // namespace
