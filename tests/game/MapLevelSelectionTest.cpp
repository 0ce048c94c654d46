// A realm's level window on the map: the boards' buttons in their states from the profile, the
// grid, the texts and the choice of a board; and the presentation card's texts and percentage.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "common/LogCapture.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/InputEvent.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/menus/MapLevelGroups.hpp"
#include "glimmerfolds/scenes/menus/MapLevelSelection.hpp"
#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"
#include "korvel/TextButtonKit.hpp"

namespace {

using glimmerfolds::User;
using glimmerfolds::scenes::menus::MapLevelGroups;
using glimmerfolds::scenes::menus::MapLevelSelection;
using glimmerfolds::scenes::menus::MapLevelSelectionConfig;
using glimmerfolds::scenes::menus::SceneLevelPresentation;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;

// The map's templates, as its actor list has them, on a parent group.
class MapLevelSelectionTest : public korvel_test::WidgetKit {
protected:
    // The window's label and close button are children of the base window, while the board button
    // templates hang directly on the parent. The config keeps the parent as a raw pointer, so the
    // fixture's own shared pointer must outlive the windows built from it.
    void SetUp() override {
        WidgetKit::SetUp();
        parent = std::make_shared<gdx::Group>();
        config.parent = parent.get();
        config.baseWindow = add<QEVWindow>(*parent, 927, 964);
        config.baseLblRealmName = add<QEVLabel>(*config.baseWindow, 700, 44);
        config.baseBtnCloseWindowLevelSelection = add<QEVTextButton>(*config.baseWindow, 260, 96);
        config.baseBtnMiniBoss = add<QEVImageButton>(*parent, 110, 114);
        config.baseBtnBoss = add<QEVTextButton>(*parent, 110, 125);
        config.baseBtnFinalBoss = add<QEVTextButton>(*parent, 110, 125);
        config.baseBtnNonClearedSelectable = add<QEVTextButton>(*parent, 104, 105);
        config.baseBtnNonClearedNonSelectable = add<QEVTextButton>(*parent, 104, 105);
        config.baseBtnCleared = add<QEVTextButton>(*parent, 104, 105);
    }

    // Makes a template with the common skin and style, sizes it and adds it to the group. The
    // caller gets the shared pointer for the config.
    template <class T>
    std::shared_ptr<T> add(gdx::Group& group, float w, float h) {
        auto widget = std::make_shared<T>("uiskin", "default");
        widget->setSize(w, h);
        group.addActor(widget);
        return widget;
    }

    // One letter per board of the realm, as the opened window shows it: C cleared, N next,
    // L locked (plain boards); t reached and u not reached (battles).
    static std::string states(const MapLevelSelection& window) {
        // The button vectors run in parallel, one slot per board. A plain board fills its three
        // plain slots, and a battle fills one battle slot and leaves btnCleared empty, which is
        // how the two are told apart.
        std::string out;
        for (std::size_t i = 0; i < window.btnCleared.size(); ++i) {
            if (window.btnCleared[i]) {
                // Visibility adds up as 0 or 1. The three buttons of a board share one place, so
                // any sum other than 1 means a stacked or an absent button and is returned as text
                // that fails the comparison.
                const int shown = window.btnCleared[i]->isVisible() + window.btnNonClearedSelectable[i]->isVisible() +
                                  window.btnNonClearedNonSelectable[i]->isVisible();
                if (shown != 1) return "several buttons shown at board " + std::to_string(i + 1);
                out += window.btnCleared[i]->isVisible() ? 'C' : window.btnNonClearedSelectable[i]->isVisible() ? 'N' : 'L';
                continue;
            }
            // The three battle vectors hold different widget types, so the first branch is cast to
            // Actor to give the whole expression one type. The result is null if no slot is
            // filled.
            const gdx::Actor* battle = window.btnMiniBoss[i] ? static_cast<const gdx::Actor*>(window.btnMiniBoss[i].get())
                                       : window.btnBoss[i]   ? window.btnBoss[i].get()
                                                             : window.btnFinalBoss[i].get();
            if (!battle || !battle->isVisible()) return "no battle button at board " + std::to_string(i + 1);
            // A battle button is visible in both states, so whether it was reached shows only in
            // its being touchable.
            out += battle->getTouchable() == gdx::Touchable::enabled ? 't' : 'u';
        }
        return out;
    }

    std::shared_ptr<gdx::Group> parent;
    MapLevelSelectionConfig config;
};

TEST_F(MapLevelSelectionTest, TheBoardsShowTheProfilesPlaceInTheRealm) {
    // Realm 1: 14 boards and a boss; realm 2: a mini-boss at board 8 and a boss at 16; realm 10
    // ends with the final battle.
    struct Case {
        const char* what;
        int realm;  // 0-based
        // The 1-based number of the next board to play. One more than the number of boards means
        // the realm is won, and 0 means it is not open.
        int progress;
        const char* expected;
        const char* line;
    };
    // A plain board is C below the progress, N at it and L above it; a battle is t once the
    // progress has reached its number. With progress 9 in the 16-board realm, boards 1 to 7 are C,
    // board 8 is t, board 9 is N, boards 10 to 15 are L and board 16 is u.
    const Case cases[] = {
        {"a new profile's first realm", 0, 1, "NLLLLLLLLLLLLLu", "Select a level to play"},
        {"a realm not open yet", 1, 0, "LLLLLLLuLLLLLLLu", "Locked. You have to finish the previous level."},
        {"past the mini-boss", 1, 9, "CCCCCCCtNLLLLLLu", "Select a level to play"},
        {"the mini-boss is next", 1, 8, "CCCCCCCtLLLLLLLu", "Select a level to play"},
        {"the boss is next", 0, 15, "CCCCCCCCCCCCCCt", "Select a level to play"},
        {"the realm won", 1, 17, "CCCCCCCtCCCCCCCt", "Select a level to play"},
        {"the final battle is next", 9, 15, "CCCCCCCCCCCCCCt", "Select a level to play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto user = std::make_shared<User>();
        // setProgress takes the number of boards won and getLevelProgress answers one more, hence
        // the minus 1. For the closed realm this passes -1 and reads back 0.
        user->setProgress(c.realm, c.progress - 1);
        ASSERT_EQ(user->getLevelProgress(c.realm), c.progress);
        MapLevelSelection window(config, c.realm, user, nullptr);
        window.setVisible(true);
        EXPECT_EQ(states(window), c.expected);
        // The realm's name goes into the window's title, and the label named after it carries the
        // line about what the player can do.
        EXPECT_EQ(window.getLblRealmName()->getText(), c.line);
        EXPECT_EQ(window.getWindow()->getTitleAsString(), MapLevelGroups().captions[static_cast<std::size_t>(c.realm)]);
    }
}

TEST_F(MapLevelSelectionTest, TheWindowHoldsItsProfileAndIsBroughtUpToDateEachTimeItOpens) {
    auto user = std::make_shared<User>();
    MapLevelSelection window(config, 0, user, nullptr);
    window.setVisible(true);
    EXPECT_EQ(states(window).substr(0, 3), "NLL");
    EXPECT_TRUE(window.getWindow()->isVisible());
    EXPECT_TRUE(window.getWindow()->isModal());
    // Children are drawn in list order, so the last index puts the window above the templates and
    // everything else on the parent.
    EXPECT_EQ(window.getWindow()->getZIndex(), static_cast<int>(parent->getChildren().size()) - 1) << "in front";

    // Changes the profile object the window already holds. The buttons are brought up to date only
    // by the next setVisible(true), so the window is closed and opened again before they are read.
    user->setProgress(0, 2);  // two boards won since
    window.setVisible(false);
    EXPECT_FALSE(window.getWindow()->isVisible());
    window.setVisible(true);
    EXPECT_EQ(states(window).substr(0, 4), "CCNL");
}

TEST_F(MapLevelSelectionTest, TheButtonsFillRowsOfFourDownwardsAndOnlyThePlainBoardsCarryThreeButtons) {
    MapLevelSelection window(config, 1, std::make_shared<User>(), nullptr);  // 16 boards
    ASSERT_EQ(window.btnCleared.size(), 16u);
    // Reads a position as a pair, so that one comparison checks both coordinates.
    auto at = [](const gdx::Actor* a) { return std::make_pair(a->getX(), a->getY()); };
    using P = std::pair<float, float>;
    // Columns are 150 apart from x = 180 and rows 130 apart downwards from y = 570. Index 15 is
    // column 3 of row 3: 180 + 450 = 630 and 570 - 390 = 180.
    EXPECT_EQ(at(window.btnNonClearedSelectable[0].get()), P(180, 570));
    EXPECT_EQ(at(window.btnNonClearedSelectable[3].get()), P(630, 570));
    EXPECT_EQ(at(window.btnNonClearedSelectable[4].get()), P(180, 440)) << "the fifth starts the second row";
    EXPECT_EQ(at(window.btnMiniBoss[7].get()), P(630, 440));
    EXPECT_EQ(at(window.btnBoss[15].get()), P(630, 180));
    // The buttons of one plain board lie on top of each other, which is why no more than one may
    // be visible.
    EXPECT_EQ(at(window.btnCleared[8].get()), at(window.btnNonClearedNonSelectable[8].get()));
    EXPECT_EQ(window.btnCleared[8]->getText(), "9");
    EXPECT_EQ(window.btnNonClearedNonSelectable[8]->getTouchable(), gdx::Touchable::disabled);
    EXPECT_EQ(window.btnBoss[15]->getText(), "16");
    // Battle slots stay empty in the plain vectors and plain slots in the battle vectors, so code
    // that walks them has to test each pointer first.
    EXPECT_FALSE(window.btnCleared[7]) << "the mini-boss has no plain buttons";
    EXPECT_FALSE(window.btnBoss[7]);
    EXPECT_FALSE(window.btnFinalBoss[15]) << "only the campaign's last board is the final battle";
    EXPECT_EQ(window.getWindow()->getParent(), parent.get());
    EXPECT_EQ(window.btnCleared[0]->getParent(), window.getWindow().get());

    // Realm index 9 is the tenth and last realm. Its board 15, index 14, takes the final battle's
    // button in place of the ordinary boss button.
    MapLevelSelection last(config, 9, std::make_shared<User>(), nullptr);
    EXPECT_TRUE(last.btnFinalBoss[14]);
    EXPECT_FALSE(last.btnBoss[14]);
}

TEST_F(MapLevelSelectionTest, ChoosingABoardHidesTheWindowAndHandsOverRealmAndBoard) {
    std::vector<std::pair<int, int>> chosen;
    // The choice arrives as a Pair of ints inside the std::any, and the cast throws if the window
    // sends any other type.
    auto callback = tarvox::extra::SimpleCallback::of([&](const std::any& a) {
        const auto& p = std::any_cast<const tarvox::extra::Pair<int, int>&>(a);
        chosen.emplace_back(p.first, p.second);
    });
    auto user = std::make_shared<User>();
    // Five boards won, so board 3 is cleared and its btnCleared button is the one to press.
    user->setProgress(1, 5);
    MapLevelSelection window(config, 1, user, callback);
    window.setVisible(true);
    // A click on the cleared board 3.
    gdx::InputEvent event;
    // Calls the click handlers directly, so no stage or touch input is needed. Listeners of other
    // kinds are skipped by the cast.
    for (const auto& listener : window.btnCleared[2]->getListeners())
        if (auto* click = dynamic_cast<gdx::ClickListener*>(listener.get())) click->clicked(event, 1, 1);
    // Both numbers are 0-based: realm index 1 and board index 2, although the button shows 3.
    EXPECT_EQ(chosen, (std::vector<std::pair<int, int>>{{1, 2}}));
    // The choice is also left in the static params, where it can be read without the callback.
    EXPECT_EQ(MapLevelSelection::params.first, 1);
    EXPECT_EQ(MapLevelSelection::params.second, 2);
    EXPECT_FALSE(window.getWindow()->isVisible());
    EXPECT_EQ(user->getLevelProgress(1), 6) << "choosing changes no progress";

    // The close button only hides the window.
    window.setVisible(true);
    for (const auto& listener : window.getBtnClose()->getListeners())
        if (auto* click = dynamic_cast<gdx::ClickListener*>(listener.get())) click->clicked(event, 1, 1);
    EXPECT_FALSE(window.getWindow()->isVisible());
    // Still the one entry from the board click, so closing did not report a choice.
    EXPECT_EQ(chosen.size(), 1u);
}

TEST(LevelPresentationCard, TextsAndTheProgressInWholePercent) {
    EXPECT_EQ(SceneLevelPresentation::numberText(3), "Part 3");
    EXPECT_EQ(SceneLevelPresentation::progressText(42), "Your Progress: 42%");

    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> opened;  // setProgress(realm, board) calls, 0-based
        int percent;
    };
    // The expected values fit ten realms worth 10 % each, with the fraction cut off: 3 of 15
    // boards give 2 %, 1 of 15 gives 0.67 and so 0. Counting boards alone would put three of all
    // 155 at 1.9 %.
    const Case cases[] = {
        {"a new profile", {}, 0},
        {"nothing won in the first realm counts as nothing at all", {{3, 16}, {4, 16}}, 0},
        {"five realms won", {{0, 15}, {1, 16}, {2, 15}, {3, 16}, {4, 16}}, 50},
        {"one board of fifteen", {{0, 1}}, 0},
        {"three boards of fifteen (2 %)", {{0, 3}}, 2},
        {"everything", {{0, 15}, {1, 16}, {2, 15}, {3, 16}, {4, 16}, {5, 15}, {6, 16}, {7, 15}, {8, 16}, {9, 15}}, 100},
    };
    for (const Case& c : cases) {
        User user;
        for (const auto& [realm, board] : c.opened) user.setProgress(realm, board);
        EXPECT_EQ(SceneLevelPresentation::progressPercent(user), c.percent) << c.what;
    }
}

TEST(LevelPresentationCard, TheRouterHandsOverTheRealmByNumber) {
    // Has to exist before setSceneName runs, since it collects only what is logged during its
    // lifetime.
    tarvox_test::LogCapture logs;
    // The realm is given by its 1-based number, unlike the 0-based realms of the level window. The
    // results land in static fields.
    SceneLevelPresentation::setSceneName(3, "SceneBoard3");
    EXPECT_EQ(SceneLevelPresentation::sceneNumber, 3);
    EXPECT_EQ(SceneLevelPresentation::sceneName, "Downfall Land");
    EXPECT_EQ(SceneLevelPresentation::nextScene, "SceneBoard3");
    EXPECT_EQ(logs.count("SceneLevelPresentation", "Presentation of:Downfall Land, then go to:SceneBoard3"), 1);
    SceneLevelPresentation::setSceneName(10, "SceneBoardTutorial10_1");
    EXPECT_EQ(SceneLevelPresentation::sceneName, "Dark Mountain");
    // The fields are static and outlive the test, so they are left on the first realm with no next
    // scene and not on the tenth.
    SceneLevelPresentation::setSceneName(1, "");
}

}  // namespace
