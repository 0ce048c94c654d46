/*
 * Checks a user profile object through its public accessors: the values a fresh one starts with,
 * that setters store their argument unchanged, and when a saved scene name counts as resumable.
 * The last depends on state outside the profile, a scene name validator set on the class itself,
 * so the test that installs one has to clear it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "tarvox/app/users/BaseUser.hpp"

using tarvox::app::users::BaseUser;

namespace {

// The destructor clears the validator when the test body ends, even if a fatal assertion leaves it
// early, so later tests in the same process do not inherit the rule.
struct ValidatorReset {
    ~ValidatorReset() { BaseUser::setSceneNameValidator({}); }
};

}  // namespace

TEST(BaseUser, FreshProfileDefaultsAndPlainAccessors) {
    BaseUser u;
    EXPECT_FALSE(u.hasName());
    EXPECT_EQ(u.getName(), "");
    EXPECT_FALSE(u.isActive());
    EXPECT_FLOAT_EQ(u.getSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(u.getMusicVolume(), 1.0f);
    EXPECT_FALSE(u.isFullscreen());
    EXPECT_EQ(u.getSavedWhere(), "");
    ASSERT_TRUE(u.getBestTime(0, 0).has_value());
    EXPECT_EQ(u.getBestTime(3, 4)->time, 0);
    EXPECT_EQ(u.getBestColosseumTime(2)->time, 0);

    u.setName("");
    // Having a name means one was set, not that it has text: the empty string already counts.
    EXPECT_TRUE(u.hasName());
    u.setName("Ann");
    u.setActive(true);
    u.setSoundVolume(1.5f);  // the setters keep what they are given
    u.setMusicVolume(0.0f);
    u.setFullscreen(true);
    u.setSavedWhere("SceneMap");
    EXPECT_EQ(u.getName(), "Ann");
    EXPECT_TRUE(u.isActive());
    EXPECT_FLOAT_EQ(u.getSoundVolume(), 1.5f);
    EXPECT_FLOAT_EQ(u.getMusicVolume(), 0.0f);
    EXPECT_TRUE(u.isFullscreen());
    EXPECT_EQ(u.getSavedWhere(), "SceneMap");
}

TEST(BaseUser, SavedSceneMustBeNonBlankAndAccepted) {
    ValidatorReset reset;
    BaseUser u;
    struct Case {
        const char* saved;
        bool withoutValidator;
        bool withValidator;
    };
    const Case cases[] = {
        {"", false, false},
        {"   \t\n", false, false},
        {"SceneMap", true, true},
        {" SceneMap", true, false},  // kept as read, so not a registered name
        {"SceneNoSuchThing", true, false},
        {"../../etc", true, false},
    };
    for (const Case& c : cases) {
        u.setSavedWhere(c.saved);
        // The validator left by the previous case must go first. Without one, any non-blank text
        // passes, even "../../etc"; with one, only exact matches do.
        BaseUser::setSceneNameValidator({});
        EXPECT_EQ(u.hasResumableSavedWhere(), c.withoutValidator) << c.saved;
        BaseUser::setSceneNameValidator([](std::string_view s) { return s == "SceneMap" || s == "SceneModeSelect"; });
        EXPECT_EQ(u.hasResumableSavedWhere(), c.withValidator) << c.saved;
        EXPECT_EQ(u.getSavedWhere(), c.saved);
    }
    EXPECT_TRUE(BaseUser::isAcceptedSceneName("SceneModeSelect"));
}
