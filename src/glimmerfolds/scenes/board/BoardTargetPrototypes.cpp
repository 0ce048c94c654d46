/*
 * Copies a scene's named widgets and texture regions into the configuration that the goal panel is
 * built from. Widgets go through lookUp, whose handling of a wrong kind depends on the options,
 * while regions are asked of the scene directly and ignore the options. The actor names are fixed
 * text here, so a scene that uses this must name its actors the same way.
 */
#include "glimmerfolds/scenes/board/BoardTargetPrototypes.hpp"

#include <memory>
#include <string>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewConfiguration.hpp"

namespace glimmerfolds::scenes::board {

namespace {

// Both ways look the actor up by name and differ in who checks its kind. The typed getActor does
// so itself and logs a mismatch; the dynamic cast gives null without a word, so an actor of
// another kind then looks the same as a missing one.
template <class T>
std::shared_ptr<T> lookUp(KORVEL2::scenes::SceneSuper& scene, const std::string& name, bool logWrongKind) {
    if (logWrongKind) return scene.getActor<T>(name);
    return std::dynamic_pointer_cast<T>(scene.getActor(name));
}

}  // namespace

void BoardTargetPrototypes::fill(boards::views::BoardTargetViewConfiguration& c, KORVEL2::scenes::SceneSuper& scene,
                                 Options options) {
    using boards::ScaleKind;
    using KORVEL2::actors::widgets::QEVAnimation;
    using KORVEL2::actors::widgets::QEVImage;
    using KORVEL2::actors::widgets::QEVLabel;
    using KORVEL2::actors::widgets::QEVParticles;
    const bool log = options.logWrongKind;
    auto image = [&scene, log](const char* name) { return lookUp<QEVImage>(scene, name, log); };
    auto region = [&scene](const char* name) { return scene.getImageRegion(name); };
    c.setBaseActorForDescription(lookUp<QEVLabel>(scene, "lblTargetCount", log));
    c.setBaseActorForValue(lookUp<QEVLabel>(scene, "lblValue", log));
    // Without the option neither setter is called, so a configuration that is filled again keeps
    // the checkmark prototypes it already had.
    if (options.checkmark) {
        c.setBaseActorForCheckmarkAnimation(lookUp<QEVAnimation>(scene, "animGoalCheck", log));
        c.setBaseActorForCheckmarkParticles(lookUp<QEVParticles>(scene, "particlesGoalCheck", log));
    }
    c.setBaseActorForBackground(image("imgTargetBar"));
    // The keys are the board's colour names and the actors follow the artwork's, so MAGENTA goes
    // with the violet pictures here and in the maps below.
    c.setBaseActorMapForGoalCapture({{ScaleKind::RED, image("imgRedGoal")},
                                     {ScaleKind::BLUE, image("imgBlueGoal")},
                                     {ScaleKind::GREEN, image("imgGreenGoal")},
                                     {ScaleKind::MAGENTA, image("imgVioletGoal")},
                                     {ScaleKind::ORANGE, image("imgOrangeGoal")},
                                     {ScaleKind::PINK, image("imgPinkGoal")},
                                     {ScaleKind::ANY, image("imgAnygoal")}});
    // ANY asks for "imgAnygoal" as the capture map does, so one picture serves both kinds of goal.
    c.setBaseActorMapForGoalCollect({{ScaleKind::RED, image("imgRedTarget")},
                                     {ScaleKind::BLUE, image("imgBlueTarget")},
                                     {ScaleKind::GREEN, image("imgGreenTarget")},
                                     {ScaleKind::MAGENTA, image("imgVioletTarget")},
                                     {ScaleKind::ORANGE, image("imgOrangeTarget")},
                                     {ScaleKind::PINK, image("imgPinkTarget")},
                                     {ScaleKind::ANY, image("imgAnygoal")}});
    c.setBaseActorForGoalCover(image("imgCoverTarget"));
    c.setBaseActorBackgroundTextureRegion(region("goalbasebar"));
    c.setBaseActorForegroundGoalCoverTextureRegion(region("goalbrownbar"));
    // ANY has no colour of its own and takes the gray bar.
    c.setBaseActorMapForegroundTextureRegion({{ScaleKind::RED, region("goalredbar")},
                                              {ScaleKind::BLUE, region("goalbluebar")},
                                              {ScaleKind::GREEN, region("goalgreenbar")},
                                              {ScaleKind::MAGENTA, region("goalvioletbar")},
                                              {ScaleKind::ORANGE, region("goalorangebar")},
                                              {ScaleKind::PINK, region("goalpinkbar")},
                                              {ScaleKind::ANY, region("goalgraybar")}});
}

}  // namespace glimmerfolds::scenes::board
