/*
 * Plays the opening story as a numbered chain of steps made of pictures, texts, sounds and
 * prompts. curScene holds the step on screen; gotoNextScene raises it, drops cues still waiting
 * and calls the step's method. A background click drives the chain once clickAllowed is set,
 * except in the first step, which moves on by a timed cue. Several steps build on the picture left
 * by an earlier one, so they cannot be reordered freely. The click after the last step and the
 * Skip button both end in gotoAskTutorial, which stops the burning loop, marks the story seen,
 * saves and changes scene.
 */
#include "glimmerfolds/scenes/story/SceneStory.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/story/Cinematics.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::scenes::story {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVTextButton;
using tarvox::external::TypewriterLabel;

namespace {
constexpr const char* TAG = "SceneStory";
constexpr float TEXT_Y = 230;
constexpr float TEXT_Y_VILLAGE = 150;
constexpr float BIG_TEXT_Y_OPENING = 635;
constexpr float BIG_TEXT_Y_DEITY = 513.5f;
constexpr float PROMPT_DELAY = 5;
constexpr float PROMPT_DELAY_MOON = 7;
constexpr float MOON_PAN = -640;
constexpr float DARK_MENTOR_X = 489, DARK_MENTOR_Y = 80;

class Clicks : public gdx::ClickListener {
public:
    explicit Clicks(std::function<void()> onClick) : onClick(std::move(onClick)) {}
    void clicked(gdx::InputEvent&, float, float) override { onClick(); }

private:
    std::function<void()> onClick;
};
}  // namespace

SceneStory::SceneStory(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneStory(name, app, name) {}

SceneStory::SceneStory(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {
    imgBgListener = std::make_shared<Clicks>([this] {
        if (clickAllowed) gotoNextScene();
    });
    // Skip does not look at clickAllowed, so it works before the prompt and during the first step.
    btnSkipListener = std::make_shared<Clicks>([this] { gotoAskTutorial(); });
}

SceneStory::~SceneStory() = default;

void SceneStory::init() {
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play("Story");

    extra::SceneContent content(*this);
    lblMessage = content.require<QEVLabel>("lblMessage");
    lblMessageBig = content.require<QEVLabel>("lblMessageBig");
    imgBg1 = content.require<QEVImage>("imgBg1");
    imgBg2 = content.require<QEVImage>("imgBg2");
    imgBg3 = content.require<QEVImage>("imgBg3");
    imgBg4 = content.require<QEVImage>("imgBg4");
    imgDarkMentor = content.require<QEVImage>("imgDarkMentor");
    imgLilith = content.require<QEVImage>("imgLilith");
    imgClaudine = content.require<QEVImage>("imgClaudine");
    barBot = content.require<QEVImage>("barBot");
    particlesLilith = content.require<QEVParticles>("particles_lilith");
    particlesMoon = content.require<QEVParticles>("particles_moon");
    btnSkip = content.require<QEVTextButton>("btnSkip");
    for (int n = 1; n <= 12; ++n) content.require<QEVParticles>(gdx::format("part%d", n));
    if (content.leaveIfIncomplete()) return;
    User* user = extra::SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    playerName = user->getName();

    gdx::Group* root = getDefaultRoot();
    // Only the backgrounds and Skip take clicks: a click anywhere else on the screen (on a text,
    // the prompt, a portrait, the frame) reaches the background below it.
    for (const auto& child : root->getChildren()) {
        // Actions left from an earlier run, such as the Dark Mentor's endless bobbing, would
        // otherwise carry on into the replay.
        child->clearActions();
        child->setTouchable(gdx::Touchable::disabled);
    }
    for (const auto& bg : {imgBg1, imgBg2, imgBg3, imgBg4}) {
        bg->setTouchable(gdx::Touchable::enabled);
        bg->clearListeners();
        registerListener(*bg, imgBgListener);
    }
    btnSkip->setTouchable(gdx::Touchable::enabled);
    registerListener(*btnSkip, btnSkipListener);

    auto typewriter = [&](const char* name, const std::shared_ptr<QEVLabel>& fontOf, float width) {
        // A label made by an earlier init is reused; a new one takes the font of the given label
        // and joins the root under the name it is looked up by next time.
        if (auto existing = content.optional<TypewriterLabel>(name)) return existing;
        auto label = std::make_shared<TypewriterLabel>(fontOf->getStyle().font);
        label->setName(name);
        label->setWidth(width);
        label->setTouchable(gdx::Touchable::disabled);
        root->addActor(label);
        return label;
    };
    lblText = typewriter("lblMessageTypewritter", lblMessage, 1100);
    lblTextBig = typewriter("lblMessageTypewritterBig", lblMessageBig, 1200);
    lblText->clearActions();
    lblTextBig->clearActions();

    // This plain actor carries the delayed callbacks of at(). Keeping them apart from the widgets'
    // own actions lets one clearActions cancel the waiting cues without stopping a fade or a
    // portrait's movement.
    timeline = content.optional<gdx::Actor>(TIMELINE_ACTOR);
    if (!timeline) {
        timeline = std::make_shared<gdx::Actor>();
        timeline->setName(TIMELINE_ACTOR);
        timeline->setTouchable(gdx::Touchable::disabled);
        root->addActor(timeline);
    }
    timeline->clearActions();

    // gotoNextScene raises curScene before choosing, so starting from 0 shows step 1. Clicks stay
    // shut until a step's prompt opens them.
    curScene = 0;
    clickAllowed = false;
    gotoNextScene();
}

void SceneStory::reset() {
    SceneSuper::reset();
    init();
}

// Steps call this to clear the picture, and Skip has to survive it. The button is null until init
// has fetched it.
void SceneStory::hideAll() {
    SceneSuper::hideAll();
    if (btnSkip) btnSkip->setVisible(true);
}

void SceneStory::gotoNextScene() {
    const int previous = curScene++;
    if (previous >= STEPS) {
        gotoAskTutorial();
        return;
    }
    // Cues belong to the step that set them; a late one must not play its sound or text over the
    // next step.
    if (timeline) timeline->clearActions();
    switch (curScene) {
        case 1: showMessage1(); break;
        case 2: showMessage2(); break;
        case 3: showMessage3(); break;
        case 4: showMessage4(); break;
        case 5: showMessage5(); break;
        case 6: showMessage6(); break;
        case 7: showMessage7(); break;
        case 8: showMessage8(); break;
        case 9: showMessage9(); break;
        default: showMessage10(); break;
    }
}

// Shared end for the last click and for Skip, so skipping marks the story as seen too. Clearing
// the timeline matters when Skip is pressed in step 1: its waiting cue would otherwise call
// gotoNextScene after the story has ended.
void SceneStory::gotoAskTutorial() {
    if (timeline) timeline->clearActions();
    clickAllowed = false;
    // The burning loop of the village must not follow the player into the next scene.
    if (burning && gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopSound("storyBurning", burningId);
    burning = false;
    if (User* user = extra::SceneContent::activeUser(*this)) user->setStorySeen(true);
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    gdx::Log::info(TAG, std::string("Story finished. Now go to: ") + NEXT_SCENE);
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(NEXT_SCENE);
}

// Each cue is its own sequence on the timeline, so times count from the call and not from the
// previous cue.
void SceneStory::at(float t, std::function<void()> what) {
    timeline->addAction(Actions::sequence(Actions::delay(t), Actions::run(std::move(what))));
}

void SceneStory::playSound(const std::string& name) {
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->play(name);
}

void SceneStory::showTypewritterText(TypewriterLabel& label, int textId, float y) {
    Cinematics::showTypewriterText(label, Cinematics::playerText(textId, playerName),
                                   {.y = y, .clearActions = false});
}

void SceneStory::showClickToContinue(float delay, const gdx::Color& color) {
    Cinematics::showClickToContinue(*lblMessage, clickAllowed,
                                    {.delay = delay,
                                     .text = extra::MessageBase::get(Cinematics::PROMPT_TEXT_ID),
                                     .y = Cinematics::PROMPT_Y,
                                     .color = color});
}

void SceneStory::showFireParticles() {
    for (int n = 1; n <= 12; ++n)
        if (auto part = getActor<QEVParticles>(gdx::format("part%d", n))) Cinematics::startParticles(*part);
}

// The sky under the cinder veil; two lines, then the Dark Mentor's tale begins by itself.
void SceneStory::showMessage1() {
    hideAll();
    // The end of this step fades imgBg2 to alpha 0, so a replay has to make it opaque again.
    imgBg2->getColor().a = 1;
    imgBg2->setVisible(true);
    showTypewritterText(*lblTextBig, 600, BIG_TEXT_Y_OPENING);
    at(6, [this] { showTypewritterText(*lblTextBig, 601, BIG_TEXT_Y_OPENING); });
    // This step shows no prompt, so clickAllowed stays false from init and the way on is this cue
    // or Skip.
    at(FIRST_STEP_LENGTH, [this] {
        imgBg2->addAction(Actions::alpha(0, Cinematics::BACKGROUND_FADE));
        gotoNextScene();
    });
}

void SceneStory::showMessage2() {
    hideAll();
    Cinematics::fadeInBackground(*imgBg1);
    // An earlier run may have cut the bobbing off part way up, so the starting place is set again.
    imgDarkMentor->setPosition(DARK_MENTOR_X, DARK_MENTOR_Y);
    Cinematics::showCharacter(imgDarkMentor.get());
    // After 2 seconds the portrait rises 10 in 2 seconds and sinks 10 in 1.7. The two moves cancel
    // out, so the 3.7-second loop does not drift.
    imgDarkMentor->addAction(Actions::sequence(
        Actions::delay(2), Actions::forever(Actions::sequence(Actions::moveBy(0, 10, 2, gdx::Interpolation::sine),
                                                              Actions::moveBy(0, -10, 1.7f, gdx::Interpolation::sine)))));
    playSound("storyDarkMentor");
    showTypewritterText(*lblText, 602);
    showClickToContinue(PROMPT_DELAY, gdx::Color::SALMON);
}

// No hideAll here: the background and the Dark Mentor stay from the step before, and the text
// changes over them.
void SceneStory::showMessage3() {
    showTypewritterText(*lblText, 603);
    showClickToContinue(PROMPT_DELAY, gdx::Color::SALMON);
}

void SceneStory::showMessage4() {
    // Hiding comes after the one-second fade, so this portrait disappears gradually while Lilith
    // enters. The bobbing is not removed and runs beside the fade.
    imgDarkMentor->addAction(Actions::sequence(Actions::alpha(0, 1), Actions::hide()));
    Cinematics::showCharacter(imgLilith.get());
    Cinematics::startParticles(*particlesLilith);
    playSound("storyLilith");
    showTypewritterText(*lblText, 604);
    showClickToContinue(PROMPT_DELAY, gdx::Color::SALMON);
}

void SceneStory::showMessage5() {
    hideAll();
    // The pan below is a relative move, so its start must be fixed: from a leftover y of -640 it
    // would end at -1280.
    imgBg2->setPosition(0, 0);
    Cinematics::fadeInBackground(*imgBg2);
    imgBg2->addAction(Actions::sequence(Actions::delay(2.3f), Actions::moveBy(0, MOON_PAN, 4)));
    // The pan starts at 2.3 seconds and lasts 4, so 6.3 is the moment it stops. The prompt waits 7
    // seconds, which leaves this cue time to fire before a click can move on.
    at(6.3f, [this] {
        Cinematics::startParticles(*particlesMoon);
        playSound("storyMoonShown");
    });
    showTypewritterText(*lblText, 605);
    showClickToContinue(PROMPT_DELAY_MOON, gdx::Color::SALMON);
}

void SceneStory::showMessage6() {
    hideAll();
    Cinematics::fadeInBackground(*imgBg3);
    at(0.3f, [this] { playSound("storyMinions"); });
    showTypewritterText(*lblText, 606);
    showClickToContinue(PROMPT_DELAY, gdx::Color::SALMON);
}

void SceneStory::showMessage7() {
    hideAll();
    Cinematics::fadeInBackground(*imgBg4);
    showFireParticles();
    if (gameHub && gameHub->soundPlayer) {
        // The id is kept so that leaving the story can stop just this loop; burning tells whether
        // the id is still in use.
        burningId = gameHub->soundPlayer->playLoop("storyBurning");
        burning = true;
    }
    showTypewritterText(*lblText, 607, TEXT_Y_VILLAGE);
    showClickToContinue(PROMPT_DELAY, gdx::Color::WHITE);
}

// Hope: the princess over the burning village, framed by the bottom bar.
void SceneStory::showMessage8() {
    // stopAll ends the burning loop as well, so the flag is cleared and gotoAskTutorial will not
    // stop an id that is no longer playing. The village and its fire stay, as there is no hideAll.
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
    burning = false;
    // Each toFront places its actor above the ones moved before it, so the order gives portrait,
    // then bar, then text on top.
    imgClaudine->toFront();
    Cinematics::showCharacter(imgClaudine.get());
    barBot->toFront();
    barBot->setVisible(true);
    lblText->toFront();
    playSound("storyClaudineShown");
    showTypewritterText(*lblText, 608, TEXT_Y_VILLAGE);
    showClickToContinue(PROMPT_DELAY, gdx::Color::WHITE);
}

void SceneStory::showMessage9() {
    hideAll();
    // No position is set here and the moon particles are not started again: this step relies on
    // the pan and the particles begun in step 5.
    Cinematics::fadeInBackground(*imgBg2);
    particlesMoon->setVisible(true);
    showTypewritterText(*lblTextBig, 609, BIG_TEXT_Y_DEITY);
    showClickToContinue(PROMPT_DELAY, gdx::Color::SALMON);
}

void SceneStory::showMessage10() {
    showTypewritterText(*lblTextBig, 610, BIG_TEXT_Y_DEITY);
    showClickToContinue(PROMPT_DELAY, gdx::Color::SALMON);
}

}  // namespace glimmerfolds::scenes::story
