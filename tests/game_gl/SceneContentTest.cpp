// The checks every scene makes on entry: its required actors and the active profile.
#include <gtest/gtest.h>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "game_gl/GameSceneRig.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"

namespace {

using glimmerfolds::scenes::extra::SceneContent;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;

// Places actors by hand in a scene whose init does nothing, then looks them up through
// SceneContent and watches what the scene does about a lack. Failed lookups of required actors
// gather in a list, and leaveIfIncomplete turns that list into one logged error and one change to
// the main menu. The profile check comes in two forms, one that only answers and one that also
// leaves. The rig's record of opened scenes and its log serve as the evidence.
class BareScene : public KORVEL2::scenes::SceneSuper {
public:
    using SceneSuper::SceneSuper;
    void init() override {}
};

TEST(SceneContent, MissingOrMistypedRequiredActorsAreOneContentErrorAndTheSceneLeavesForTheMainMenu) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto scene = rig.open<BareScene>("SceneBare", "SceneQuit");
    ASSERT_TRUE(scene);
    auto image = std::make_shared<QEVImage>();
    image->setName("imgBg");
    scene->getDefaultRoot()->addActor(image);
    auto label = std::make_shared<QEVLabel>("uiskin", "default");
    label->setName("lblName");
    scene->getDefaultRoot()->addActor(label);

    SceneContent complete(*scene);
    EXPECT_EQ(complete.require<QEVImage>("imgBg"), image);
    EXPECT_EQ(complete.require<QEVLabel>("lblName"), label);
    EXPECT_EQ(complete.optional<QEVLabel>("lblAbsent"), nullptr);
    EXPECT_FALSE(complete.leaveIfIncomplete()) << "optional actors are not required";
    EXPECT_TRUE(rig.scenes->opened.empty());

    // A second checker starts with an empty list, so the successful lookups above do not mix with
    // the failures below. The list keeps the order of the requests and names the type asked for:
    // lblName is a label here, yet it is noted as "lblName (QEVImage)".
    SceneContent content(*scene);
    EXPECT_EQ(content.require<QEVImage>("lblName"), nullptr) << "an actor of another kind counts as missing";
    EXPECT_EQ(content.require<QEVLabel>("lblTitle"), nullptr);
    EXPECT_EQ(content.getMissing(), (std::vector<std::string>{"lblName (QEVImage)", "lblTitle (QEVLabel)"}));
    EXPECT_TRUE(content.leaveIfIncomplete());
    // The repeated call must still answer true, so a caller can stop its entry again, but it may
    // not open the main menu a second time.
    EXPECT_TRUE(content.leaveIfIncomplete());
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"}) << "left once";
    EXPECT_TRUE(rig.logged("ContentError: Scene SceneBare misses required actors: lblName (QEVImage), lblTitle (QEVLabel)"));
}

TEST(SceneContent, AScenesNeedOfAnActiveProfileIsDecidedInOnePlace) {
    gamescene::Rig rig;
    ASSERT_TRUE(rig.window.ok()) << rig.window.error();
    auto scene = rig.open<BareScene>("SceneBare", "SceneQuit");
    ASSERT_TRUE(scene);
    EXPECT_EQ(SceneContent::activeUser(*scene), nullptr);
    EXPECT_TRUE(rig.scenes->opened.empty()) << "asking alone changes nothing";
    EXPECT_EQ(SceneContent::activeUserOrLeave(*scene), nullptr);
    EXPECT_EQ(rig.scenes->opened, std::vector<std::string>{"SceneMainMenu"});
    EXPECT_TRUE(rig.logged("SceneBare: Leaving for SceneMainMenu: no profile is active"));

    glimmerfolds::User& ann = rig.activeUser("Ann");
    EXPECT_EQ(SceneContent::activeUserOrLeave(*scene), &ann);
    // The one entry comes from the refused call above. With Ann active the same call returns her
    // and opens nothing more.
    EXPECT_EQ(rig.scenes->opened.size(), 1u);
}

}  // namespace
