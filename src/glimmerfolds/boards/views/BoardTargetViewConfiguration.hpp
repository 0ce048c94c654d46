#pragma once

// The prototypes the goal panel is built from, taken by the board scene from its actor list:
//   setBaseActorForDescription       label "lblTargetCount"
//   setBaseActorForValue             label "lblValue" (the progress text, centred on each bar)
//   setBaseActorForCheckmarkAnimation  frame animation "animGoalCheck" ("board/animGoalCheck")
//   setBaseActorForCheckmarkParticles  particles "particlesGoalCheck" (effect "goal_check")
//   setBaseActorForBackground        image "imgTargetBar" (the band behind the goals)
//   setBaseActorMapForGoalCapture    RED "imgRedGoal", BLUE "imgBlueGoal", GREEN "imgGreenGoal",
//                                    MAGENTA "imgVioletGoal", ORANGE "imgOrangeGoal",
//                                    PINK "imgPinkGoal", ANY "imgAnygoal"
//   setBaseActorMapForGoalCollect    RED "imgRedTarget" ... PINK "imgPinkTarget", ANY "imgAnygoal"
//   setBaseActorForGoalCover         image "imgCoverTarget"
//   setBaseActorBackgroundTextureRegion          region of "goalbasebar"
//   setBaseActorForegroundGoalCoverTextureRegion region of "goalbrownbar"
//   setBaseActorMapForegroundTextureRegion       RED "goalredbar", BLUE "goalbluebar", GREEN
//                                    "goalgreenbar", MAGENTA "goalvioletbar", ORANGE
//                                    "goalorangebar", PINK "goalpinkbar", ANY "goalgraybar"
//   setSoundManager                  the scene's sound callback (run with a sound name)
//   setScale                         1.75 on the board scenes (see below)
//
// The scale factor sizes the pictures of every goal row: each symbol is drawn at its
// prototype's size times the factor, the bars are BAR_BASE_WIDTH times the factor long and the
// checkmark is drawn at the factor. Row positions, their spacing and the texts are scene units
// and do not change with it. The symbol actors of the board scenes are 36 x 36, drawn at 63.

#include <map>
#include <memory>

#include "glimmerfolds/boards/ScaleKind.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace gdx {
class TextureRegion;
}
namespace KORVEL2::actors::widgets {
class QEVAnimation;
class QEVImage;
class QEVLabel;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::boards::views {

class BoardTargetViewConfiguration {
public:
    using Label = KORVEL2::actors::widgets::QEVLabel;
    using Image = KORVEL2::actors::widgets::QEVImage;
    using Animation = KORVEL2::actors::widgets::QEVAnimation;
    using Particles = KORVEL2::actors::widgets::QEVParticles;
    using Region = std::shared_ptr<gdx::TextureRegion>;

    // The bar length at scale 1.
    static constexpr float BAR_BASE_WIDTH = 48.0f;

    std::shared_ptr<Label> baseForLabelDescription;
    std::shared_ptr<Label> baseForLabelValue;
    std::shared_ptr<Animation> baseForCheckmarkAnimation;
    std::shared_ptr<Particles> baseForCheckmarkParticles;
    std::shared_ptr<Image> baseForBackground;
    std::map<ScaleKind, std::shared_ptr<Image>> baseForGoalCapture;
    std::map<ScaleKind, std::shared_ptr<Image>> baseForGoalCollect;
    std::shared_ptr<Image> baseForGoalCover;
    Region shaderFillBackgroundTextureRegion;
    Region shaderForegroundGoalCoverTextureRegion;
    std::map<ScaleKind, Region> actorMapForGoalCoverForeground;
    tarvox::extra::TypedCallback<std::string>::Ptr sound = tarvox::extra::TypedCallback<std::string>::NONE();
    float scale = 1.0f;

    void setBaseActorForDescription(std::shared_ptr<Label> a) { baseForLabelDescription = std::move(a); }
    void setBaseActorForValue(std::shared_ptr<Label> a) { baseForLabelValue = std::move(a); }
    void setBaseActorForCheckmarkAnimation(std::shared_ptr<Animation> a) { baseForCheckmarkAnimation = std::move(a); }
    void setBaseActorForCheckmarkParticles(std::shared_ptr<Particles> a) { baseForCheckmarkParticles = std::move(a); }
    void setBaseActorForBackground(std::shared_ptr<Image> a) { baseForBackground = std::move(a); }
    void setBaseActorMapForGoalCapture(std::map<ScaleKind, std::shared_ptr<Image>> m) { baseForGoalCapture = std::move(m); }
    void setBaseActorMapForGoalCollect(std::map<ScaleKind, std::shared_ptr<Image>> m) { baseForGoalCollect = std::move(m); }
    void setBaseActorForGoalCover(std::shared_ptr<Image> a) { baseForGoalCover = std::move(a); }
    void setBaseActorBackgroundTextureRegion(Region r) { shaderFillBackgroundTextureRegion = std::move(r); }
    void setBaseActorForegroundGoalCoverTextureRegion(Region r) { shaderForegroundGoalCoverTextureRegion = std::move(r); }
    void setBaseActorMapForegroundTextureRegion(std::map<ScaleKind, Region> m) { actorMapForGoalCoverForeground = std::move(m); }
    void setSoundManager(tarvox::extra::TypedCallback<std::string>::Ptr s) { sound = tarvox::extra::TypedCallback<std::string>::orNone(std::move(s)); }
    void setScale(float factor) { scale = factor > 0 ? factor : 1.0f; }
};

}  // namespace glimmerfolds::boards::views
