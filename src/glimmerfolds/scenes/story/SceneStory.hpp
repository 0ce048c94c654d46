#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/Color.hpp"

namespace gdx {
class Actor;
class ClickListener;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
class QEVParticles;
class QEVTextButton;
}  // namespace KORVEL2::actors::widgets
namespace tarvox::external {
class TypewriterLabel;
}

namespace glimmerfolds::scenes::story {

// The introductory story, told in ten steps over four backgrounds: the cinder-veiled sky, the
// Dark Mentor, the sorceress and her aura, the moon, her minions, the burning village, Princess
// Claudine, and the player's deity. The first step runs by itself for 13 seconds; every later step
// waits for a click after its prompt. Skip ends the story at any time; the end marks the profile's
// storySeen, saves the profiles and opens the tutorial question.
class SceneStory : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr int STEPS = 10;
    static constexpr float FIRST_STEP_LENGTH = 13.0f;
    static constexpr const char* NEXT_SCENE = "SceneAskTutorial";
    static constexpr const char* TIMELINE_ACTOR = "storyTimeline";

    SceneStory(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneStory(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneStory() override;

    void init() override;
    // The base's steps, then init(): the story starts again at step 1.
    void reset() override;
    // Everything on the stage hidden but Skip.
    void hideAll() override;

    int getCurrentStep() const { return curScene; }
    bool isClickAllowed() const { return clickAllowed; }

private:
    void gotoNextScene();
    void gotoAskTutorial();
    void showMessage1();
    void showMessage2();
    void showMessage3();
    void showMessage4();
    void showMessage5();
    void showMessage6();
    void showMessage7();
    void showMessage8();
    void showMessage9();
    void showMessage10();

    void showTypewritterText(tarvox::external::TypewriterLabel& label, int textId, float y = 230);
    void showClickToContinue(float delay, const gdx::Color& color);
    void showFireParticles();
    // Runs the function t seconds into the current step (on the scene's timeline actor).
    void at(float t, std::function<void()> what);
    void playSound(const std::string& name);

    std::shared_ptr<tarvox::external::TypewriterLabel> lblText;
    std::shared_ptr<tarvox::external::TypewriterLabel> lblTextBig;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblMessage;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblMessageBig;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgBg1, imgBg2, imgBg3, imgBg4;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgDarkMentor, imgLilith, imgClaudine;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> barBot;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesLilith, particlesMoon;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnSkip;
    // Carries the timed parts of a step that belong to no actor (text changes, sounds, the end of
    // step 1); cleared when a step starts and when the story ends.
    std::shared_ptr<gdx::Actor> timeline;
    int curScene = 0;
    std::shared_ptr<gdx::ClickListener> imgBgListener;
    std::shared_ptr<gdx::ClickListener> btnSkipListener;
    bool clickAllowed = false;
    bool burning = false;
    std::int64_t burningId = 0;
    std::string playerName;
};

}  // namespace glimmerfolds::scenes::story
