/*
 * Checks how setters turn atlas, region and font names into drawables, frames and fonts through
 * the managers held by the Locator. A setter observes the name it was given and runs its callback
 * when a resource is put in under that name; the resource itself is looked up when a test asks for
 * it. The tests follow that path by filling the fixture's managers by hand, then reading results,
 * observer counts and the number of callbacks. The Locator's own defaults are checked first,
 * without the fixture, because they must hold before anything is provided.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/resources/DrawableAnimationSetter.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "korvel/KorvelFixture.hpp"

using KORVEL2::patterns::Locator;
using KORVEL2::resources::DrawableAnimationSetter;
using KORVEL2::resources::DrawableSetter;
using KORVEL2::resources::FontSetter;
using tarvox::extra::SimpleCallback;

namespace {

class ResourceSetters : public korvel_test::KorvelTest {
protected:
    int calls = 0;
    // The callback captures the fixture, so it may run only while the fixture lives. Setters made
    // inside a test body are gone before that ends.
    tarvox::extra::SimpleCallbackPtr counter = SimpleCallback::of([this] { ++calls; });
};

TEST(LocatorState, SkinsAndManagersBeforeAnySceneAndAfterProvide) {
    // This test has no fixture to reset the static Locator, so it does so itself at both ends.
    Locator::reset();
    EXPECT_EQ(Locator::getDefaultSkin(), nullptr);
    EXPECT_EQ(Locator::getSkin("never"), nullptr);
    EXPECT_EQ(Locator::getDefaultSkinName(), "uiskin");
    // Before a scene provides them, managers and the inspector are shared NONE() objects instead
    // of null, so callers can use them without a check. Skins differ: an absent one is null.
    EXPECT_EQ(Locator::getAtlasManager(), tarvox::resources::managers::AtlasManager::NONE());
    EXPECT_EQ(Locator::getFontManager(), tarvox::resources::managers::FontManager::NONE());
    EXPECT_EQ(Locator::getPropertyInspector(), KORVEL2::patterns::WidgetPropertyInspector::NONE());
    EXPECT_EQ(Locator::getPropertyInspector()->getInspectedActor(), nullptr);

    auto first = std::make_shared<gdx::Skin>();
    auto second = std::make_shared<gdx::Skin>();
    Locator::provide("uiskin", first);
    Locator::provide("other", first);
    // Providing a known name again replaces the skin but keeps its place in the list, so "uiskin"
    // stays ahead of "other".
    Locator::provide("uiskin", second);
    EXPECT_EQ(Locator::getDefaultSkin(), second);
    EXPECT_EQ(Locator::getSkinNames(), (std::vector<std::string>{"uiskin", "other"}));
    // Providing a null manager brings NONE() back instead of storing the null.
    Locator::provide(std::shared_ptr<tarvox::resources::managers::AtlasManager>());
    EXPECT_EQ(Locator::getAtlasManager(), tarvox::resources::managers::AtlasManager::NONE());
    Locator::reset();
}

TEST_F(ResourceSetters, DrawableSetterResolvesIntoOneDrawableAndNamesTheRegionItHolds) {
    atlases->put("mainmenu", korvel_test::makeAtlas({{"background", 40}, {"logo", 20}}));
    DrawableSetter setter(counter);
    EXPECT_EQ(setter.toString(), "");
    setter.setResource("mainmenu", "missing");
    EXPECT_EQ(setter.get(), nullptr) << "an atlas without the region gives nothing";
    EXPECT_EQ(setter.toString(), "");

    setter.setResource("mainmenu", "background");
    auto first = setter.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getMinWidth(), 40.0f);
    EXPECT_EQ(setter.toString(), "mainmenu/background");

    // A new region name alone does not change the text until it is resolved.
    setter.setResource("mainmenu", "logo");
    EXPECT_EQ(setter.toString(), "mainmenu/background");
    auto second = setter.get();
    // The setter points its one drawable at the new region, so whoever already holds the pointer
    // sees the change too: its width goes from 40 to 20.
    EXPECT_EQ(second, first) << "the same drawable object each time";
    EXPECT_EQ(second->getMinWidth(), 20.0f);
    EXPECT_EQ(setter.toString(), "mainmenu/logo");

    setter.setResource("nothere", "logo");
    // An earlier success does not linger: once the atlas cannot be found, the drawable resolved
    // before is not handed out.
    EXPECT_EQ(setter.get(), nullptr) << "no such atlas";
}

TEST_F(ResourceSetters, ObservingFollowsTheAtlasNameAndEndsWithTheSetter) {
    atlases->put("board", korvel_test::makeAtlas({{"cell", 10}}));
    atlases->put("menu", korvel_test::makeAtlas({{"cell", 10}}));
    {
        DrawableSetter setter(counter);
        setter.setResource("board", "cell");
        // Observation goes by atlas name, so changing only the region must not add a second
        // observer, which would run the callback twice for one reload.
        setter.setResource("board", "gem");
        EXPECT_EQ(atlases->observerCount("board"), 1) << "the same atlas is observed once";
        atlases->put("board", korvel_test::makeAtlas({{"cell", 12}}));
        EXPECT_EQ(calls, 1) << "a reloaded atlas runs the callback";
        // Moving to another atlas drops the old observation as well as adding the new one.
        setter.setResource("menu", "cell");
        EXPECT_EQ(atlases->observerCount("board"), 0);
        EXPECT_EQ(atlases->observerCount("menu"), 1);
        setter.remove();
        EXPECT_EQ(atlases->observerCount("menu"), 0);
        // Observation is taken up again after remove(), so that the end of this scope has
        // something to release.
        setter.setResource("board", "cell");
    }
    EXPECT_EQ(atlases->observerCount("board"), 0) << "a destroyed setter is no longer told";
    atlases->put("board", korvel_test::makeAtlas({{"cell", 12}}));
    EXPECT_EQ(calls, 1);
}

TEST_F(ResourceSetters, SettersKeepTheManagersInstalledWhenTheyWereMade) {
    atlases->put("a", korvel_test::makeAtlas({{"r", 8}}));
    // This setter is made while the fixture's manager is installed, the other after the
    // replacement. Only the fixture's manager holds atlas "a", so the results below tell which
    // manager each one asks.
    DrawableSetter early(nullptr);
    auto later = std::make_shared<korvel_test::HandAtlasManager>();
    Locator::provide(std::static_pointer_cast<tarvox::resources::managers::AtlasManager>(later));
    DrawableSetter late(nullptr);
    early.setResource("a", "r");
    late.setResource("a", "r");
    EXPECT_TRUE(early.get());
    EXPECT_FALSE(late.get());
}

TEST_F(ResourceSetters, AnimationSetterNamesItsFramesBeforeTheyExist) {
    DrawableAnimationSetter setter(nullptr);
    EXPECT_EQ(setter.toString(), "");
    setter.setResource("board", "animGoalCheck");
    // The text comes straight from the names asked for, unlike DrawableSetter, whose text waits
    // until a region has been resolved.
    EXPECT_EQ(setter.toString(), "board/animGoalCheck");
    // No value means the atlas is absent. An atlas that is there but has no region of that name
    // gives an empty list instead, as the last check shows.
    EXPECT_FALSE(setter.getFrames().has_value());
    // Frames are the regions sharing one name, in the order they were added: widths 8 and 16 here,
    // with "other" between them left out.
    auto atlas = korvel_test::makeAtlas({{"animGoalCheck", 8}, {"other", 8}, {"animGoalCheck", 16}});
    atlases->put("board", atlas);
    auto frames = setter.getFrames();
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->size(), 2u);
    EXPECT_EQ((*frames)[1]->getRegionWidth(), 16);
    setter.setResource("board", "none");
    EXPECT_TRUE(setter.getFrames()->empty());
}

TEST_F(ResourceSetters, FontSetterObservesOnceAndReportsReloads) {
    auto font = korvel_test::makeFont();
    fonts->put("title", font);
    FontSetter setter(counter);
    EXPECT_EQ(setter.get(), nullptr);
    setter.setResource("title");
    // The repeated name must leave one observer, so that the reload below counts as one call and
    // not two.
    setter.setResource("title");
    EXPECT_EQ(fonts->observerCount("title"), 1);
    EXPECT_EQ(setter.get(), font);
    fonts->put("title", korvel_test::makeFont());
    EXPECT_EQ(calls, 1);
    setter.setResource("missing");
    EXPECT_EQ(setter.get(), nullptr);
    // The old name is let go even though no font exists under the new one.
    EXPECT_EQ(fonts->observerCount("title"), 0);
}

}  // namespace
