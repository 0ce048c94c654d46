/*
 * Plays the campaign's ending as twelve steps that the player clicks through. init() finds the
 * actors, puts the profile back to the start of the campaign and saves it, then calls
 * gotoNextScene(), which raises curScene and runs the matching showMessage method. A step sets up
 * its pictures and types its text, and steps 1 to 11 ask for a click through
 * showClickToContinue(). The three backgrounds share one listener, which moves on when
 * clickAllowed is true. Steps build on each other: the characters, the background and the bars
 * stay as the last step left them unless the new one changes them.
 */
#include "glimmerfolds/scenes/ending/SceneEnding.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Button.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "glimmerfolds/scenes/story/Cinematics.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::scenes::ending {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using story::Cinematics;
using tarvox::external::TypewriterLabel;

namespace {
constexpr float CENTRE_X = 960;
constexpr float TEXT_Y = 160;
constexpr int END_TEXT = 623, THANKS_TEXT = 624, COPYRIGHT_TEXT = 626;
// Functions rather than constants: the colour is read when a step asks for it, so nothing here
// depends on the order in which static objects of different source files are initialised.
const gdx::Color& salmon() { return gdx::Color::SALMON; }
const gdx::Color& black() { return gdx::Color::BLACK; }
}  // namespace

SceneEnding::SceneEnding(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneEnding(name, app, name) {}

SceneEnding::SceneEnding(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder)
    : SceneSuper(name, app, folder) {
    // The flag is read at the moment of the click, so one listener serves all the steps, whether
    // or not they accept clicks yet.
    imgBgListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) {
        if (clickAllowed) gotoNextScene();
    });
    btnMenuListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoMainMenu(); });
}

SceneEnding::~SceneEnding() = default;

void SceneEnding::init() {
    curScene = 0;
    clickAllowed = false;
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);

    extra::SceneContent content(*this);
    lblMessage = content.require<QEVLabel>("lblMessage");
    lblMessageBig = content.require<QEVLabel>("lblMessageBig");
    lblThanks = content.require<QEVLabel>("lblThanks");
    lblCopyright = content.require<QEVLabel>("lblCopyright");
    lblEnd = content.require<QEVLabel>("lblEnd");
    imgLogo = content.require<QEVImage>("imgLogo");
    imgBg1 = content.require<QEVImage>("imgBg1");
    imgBg2 = content.require<QEVImage>("imgBg2");
    imgBg3 = content.require<QEVImage>("imgBg3");
    imgDarkMentor = content.require<QEVImage>("imgDarkMentor");
    imgElf = content.require<QEVImage>("imgElf");
    imgClaudine = content.require<QEVImage>("imgClaudine");
    imgBarBot = content.require<QEVImage>("barBot");
    imgBarTop = content.require<QEVImage>("barTop");
    particlesMentor = content.require<QEVParticles>("particles_mentor");
    particlesConfetti1 = content.require<QEVParticles>("particles_confetti_1");
    particlesConfetti2 = content.require<QEVParticles>("particles_confetti_2");
    particlesConfetti3 = content.require<QEVParticles>("particles_confetti_3");
    overlay = content.require<gdx::Actor>("overlay");
    btnMenu = content.require<gdx::Button>("btnMenu");
    // Everything below uses the looked-up actors without testing them again, so the check has to
    // stay between the lookups and their first use.
    if (content.leaveIfIncomplete()) return;
    // The ending writes to the profile: without an active one there is nothing to end.
    User* user = extra::SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    // Kept as a copy because the steps insert the name into their texts long after init() has
    // returned.
    playerName = user->getName();

    gdx::Group* root = getDefaultRoot();
    // A second visit starts from a clean timeline: nothing of the last one may still be running.
    for (const auto& child : root->getChildren()) child->clearActions();

    // Whichever background is showing, a click on it reaches the same handler. The old listeners
    // go first, so that a second visit does not add to them.
    for (const auto& bg : {imgBg1, imgBg2, imgBg3}) {
        bg->setTouchable(gdx::Touchable::enabled);
        bg->clearListeners();
        registerListener(*bg, imgBgListener);
    }
    // The characters and the bars are drawn over the background; with touch disabled, a click on
    // them falls through to it and still moves the story on.
    for (gdx::Actor* a : {static_cast<gdx::Actor*>(imgDarkMentor.get()), static_cast<gdx::Actor*>(imgElf.get()),
                          static_cast<gdx::Actor*>(imgClaudine.get()), static_cast<gdx::Actor*>(imgBarBot.get()),
                          static_cast<gdx::Actor*>(imgBarTop.get())})
        a->setTouchable(gdx::Touchable::disabled);
    // Texts, the logo and the effects never stand between a click and the background under them.
    for (gdx::Actor* a : {static_cast<gdx::Actor*>(lblMessage.get()), static_cast<gdx::Actor*>(lblMessageBig.get()),
                          static_cast<gdx::Actor*>(lblThanks.get()), static_cast<gdx::Actor*>(lblCopyright.get()),
                          static_cast<gdx::Actor*>(lblEnd.get()), static_cast<gdx::Actor*>(imgLogo.get()),
                          static_cast<gdx::Actor*>(particlesMentor.get()), overlay.get()})
        a->setTouchable(gdx::Touchable::disabled);
    // The confetti is raised to the front in step 10, so it must not take clicks either. It plays
    // once, from above the picture.
    for (const auto& confetti : {particlesConfetti1, particlesConfetti2, particlesConfetti3}) {
        confetti->setLoop(false);
        confetti->setVisible(false);
        confetti->setPosition(0, 1200);
        confetti->setTouchable(gdx::Touchable::disabled);
    }
    registerListener(*btnMenu, btnMenuListener);

    // Looks for a label left by an earlier init() before making one, so a replay does not pile up
    // copies. A new label takes its font and its place, 130 higher, from the label passed in.
    auto typewriter = [&](const char* name, const std::shared_ptr<QEVLabel>& fontOf, float width) {
        if (auto existing = content.optional<TypewriterLabel>(name)) return existing;
        auto label = std::make_shared<TypewriterLabel>(fontOf->getStyle().font);
        label->setName(name);
        label->setPosition(fontOf->getX(), fontOf->getY() + 130);
        label->setWidth(width);
        label->setTouchable(gdx::Touchable::disabled);
        root->addActor(label);
        return label;
    };
    lblText = typewriter("lblMessageTypewritter", lblMessage, 1100);
    lblTextBig = typewriter("lblMessageTypewritterBig", lblMessageBig, 1200);

    // The adventure can be played again from its first board; the player resumes at the mode
    // selection. Saved now, before any step, so that leaving early keeps it.
    user->setLevel(0);
    user->setSubLevel(0);
    user->setSavedWhere(RESUME_SCENE);
    // Without a user manager the scene still plays, but the reset profile is not saved here.
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    gdx::Log::info(TAG, "The profile starts the campaign again; it resumes at " + std::string(RESUME_SCENE));

    // Comes after the save and after all the actors are set up, since step 1 starts at once.
    gotoNextScene();
}

void SceneEnding::reset() {
    SceneSuper::reset();
    init();
}

// Raises the counter first, so curScene names the step on screen. A click during step 12 makes it
// 13, which falls to the default and opens the main menu.
void SceneEnding::gotoNextScene() {
    ++curScene;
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
        case 10: showMessage10(); break;
        case 11: showMessage11(); break;
        case 12: showMessage12(); break;
        default: gotoMainMenu(); break;
    }
}

void SceneEnding::gotoMainMenu() {
    // A further click on the background while the scenes change would otherwise call
    // gotoNextScene() again and ask for the menu a second time.
    clickAllowed = false;
    gdx::Log::info(TAG, std::string("The ending is over. Now go to: ") + NEXT_SCENE);
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(NEXT_SCENE);
}

void SceneEnding::showTypewritterText(TypewriterLabel& label, int id, float y) {
    Cinematics::showTypewriterText(label, Cinematics::playerText(id, playerName), {.y = y, .clearActions = false});
}

// clickAllowed is handed over together with the prompt and its delay; the code here only ever
// assigns it false. The steps choose the delay to suit their text, from 2 to 5 s.
void SceneEnding::showClickToContinue(float delay, const gdx::Color& color) {
    Cinematics::showClickToContinue(*lblMessage, clickAllowed,
                                    {.delay = delay,
                                     .text = extra::MessageBase::get(Cinematics::PROMPT_TEXT_ID),
                                     .y = Cinematics::PROMPT_Y,
                                     .color = color});
}

// The first argument must be the character now on screen: it is hidden at once, and nothing else
// takes it away between steps 3 and 7.
void SceneEnding::swapCharacter(gdx::Actor& leaving, gdx::Actor& entering) {
    leaving.setVisible(false);
    Cinematics::showCharacter(&entering);
}

// The villain, still in the elf's body, swears revenge: he shakes and flickers.
void SceneEnding::showMessage1() {
    hideAll();
    imgBg1->setVisible(true);
    imgBarBot->setVisible(true);
    imgBarTop->setVisible(true);
    showTypewritterText(*lblText, 611);
    showClickToContinue(5, salmon());
    // Each toBack() goes beneath everything else, so the last call ends lowest: the background at
    // the bottom, the elf above it and the villain above both, with the bars and texts over them
    // all.
    imgDarkMentor->toBack();
    imgElf->toBack();
    imgBg1->toBack();
    imgDarkMentor->setVisible(true);
    // The four moves add up to zero (-10 + 12 + 8 - 10), so he ends each 6.4 s round where he
    // began and does not drift, however long the player waits. Changing one move means balancing
    // another.
    imgDarkMentor->addAction(Actions::forever(Actions::sequence(
        Actions::delay(3), Actions::moveBy(-10, 0, 0.1f), Actions::moveBy(12, 0, 0.1f), Actions::delay(3),
        Actions::moveBy(8, 0, 0.1f), Actions::moveBy(-10, 0, 0.1f))));
    // Runs beside the shaking as a separate loop of 1.72 s, so the flicker falls at a different
    // point of each shake.
    imgDarkMentor->addAction(Actions::forever(
        Actions::sequence(Actions::delay(1.7f), Actions::alpha(0, 0.01f), Actions::alpha(1, 0.01f))));
}

// He leaves the elf: the villain sinks away in his smoke, and the elf is there again.
void SceneEnding::showMessage2() {
    lblText->setVisible(false);
    lblMessage->setVisible(false);
    // This step is reached by a click, so the flag is still true. Left so, a click in the first 4
    // s would open step 3 while the elf's chain below is still running, and that chain would later
    // type this step's text over the next one.
    clickAllowed = false;
    // Ends the two endless loops of step 1, which would otherwise fight with the fade and the move
    // below.
    imgDarkMentor->clearActions();
    // alpha(1) comes first because the flicker may have been cut off while he was transparent. The
    // sinking takes 25 s but the fade only 3 s: as pow4Out starts fast, he has moved about 40 of
    // the 100 units when he vanishes. hide() waits for the longest part of the parallel, so it
    // comes after some 25 s.
    imgDarkMentor->addAction(Actions::sequence(
        Actions::alpha(1), Actions::run([this] {
            // The smoke is raised above the villain and the elf, and plays once.
            particlesMentor->toFront();
            particlesMentor->setPosition(960, 310);
            particlesMentor->setLoop(false);
            Cinematics::startParticles(*particlesMentor);
        }),
        Actions::delay(0.1f),
        Actions::parallel(Actions::moveBy(0, -100, 25, gdx::Interpolation::pow4Out), Actions::alpha(0, 3),
                          Actions::scaleTo(1, 1, 3)),
        Actions::hide()));
    // The text and the prompt wait until the elf is fully back, 2 s of delay plus 2 s of fading.
    // The prompt's own 5 s begin only then.
    imgElf->addAction(Actions::sequence(Actions::delay(2), Actions::alpha(0), Actions::show(), Actions::alpha(1, 2),
                                        Actions::run([this] {
                                            showTypewritterText(*lblText, 612);
                                            showClickToContinue(5, salmon());
                                        })));
}

// Steps 3 to 7 are a dialogue in which the two characters take turns. Adding or removing a step in
// between means swapping the arguments of all the later ones.
void SceneEnding::showMessage3() {
    swapCharacter(*imgElf, *imgClaudine);
    showTypewritterText(*lblText, 613);
    showClickToContinue(5, salmon());
}

void SceneEnding::showMessage4() {
    swapCharacter(*imgClaudine, *imgElf);
    showTypewritterText(*lblText, 614);
    showClickToContinue(2, salmon());
}

void SceneEnding::showMessage5() {
    swapCharacter(*imgElf, *imgClaudine);
    showTypewritterText(*lblText, 615);
    showClickToContinue(4, salmon());
}

void SceneEnding::showMessage6() {
    swapCharacter(*imgClaudine, *imgElf);
    showTypewritterText(*lblText, 616);
    showClickToContinue(3, salmon());
}

// The last line of the dialogue; no swap follows, and step 8 starts with hideAll() instead.
void SceneEnding::showMessage7() {
    swapCharacter(*imgElf, *imgClaudine);
    showTypewritterText(*lblText, 617);
    showClickToContinue(3, salmon());
}

// The kingdom at peace: the view drifts slowly to the right.
void SceneEnding::showMessage8() {
    hideAll();
    imgBg2->clearActions();
    // Starts 80 to the left and ends exactly at 0, after 0.3 s of fading and 5 s of drifting. The
    // picture must therefore reach at least 80 beyond the right edge, or the start would show a
    // gap there.
    imgBg2->addAction(Actions::sequence(Actions::alpha(0), Actions::moveTo(-80, 0), Actions::show(),
                                        Actions::alpha(1, 0.3f), Actions::moveBy(80, 0, 5)));
    imgBarBot->setVisible(true);
    showTypewritterText(*lblText, 618);
    // The prompt is black over this background, in steps 8 and 9, and salmon in the others.
    showClickToContinue(5, black());
}

// Changes nothing but the text and the prompt, so the background of step 8 stays, and its drift
// runs on if the click came before it had ended.
void SceneEnding::showMessage9() {
    showTypewritterText(*lblText, 619);
    showClickToContinue(3, black());
}

// The celebration.
void SceneEnding::showMessage10() {
    hideAll();
    imgBg3->addAction(Actions::sequence(Actions::alpha(0), Actions::show(), Actions::alpha(1, 0.3f)));
    // Set again after hideAll(), as this step needs the lower bar behind its text; the upper bar
    // is not brought back.
    imgBarBot->setVisible(true);
    showTypewritterText(*lblText, 620);
    showClickToContinue(3, salmon());
    for (const auto& confetti : {particlesConfetti1, particlesConfetti2, particlesConfetti3}) {
        confetti->toFront();
        Cinematics::startParticles(*confetti);
    }
}

// The background and the confetti of step 10 carry on behind this text.
void SceneEnding::showMessage11() {
    showTypewritterText(*lblText, 621);
    showClickToContinue(4, salmon());
}

// The final screen. No prompt: a click on the background now leads to the main menu, as does the
// button that shows 8 s in.
void SceneEnding::showMessage12() {
    // The calls to toFront() in this step set its stacking: the veil first, then the texts and the
    // logo, and the button last so that nothing covers it.
    overlay->toFront();
    lblTextBig->toFront();
    lblText->setVisible(false);
    // Black on the light veil, through a colour tag rather than a black tint of the label: a tint
    // would darken the text's own red "you." to black as well.
    Cinematics::showTypewriterText(*lblTextBig, "[BLACK]" + Cinematics::playerText(622, playerName) + "[]",
                                   {.y = TEXT_Y, .clearActions = false});
    // White leaves the colours of a text as they are, so the black from the tag and the red inside
    // the text both come through.
    lblTextBig->setColor(gdx::Color::WHITE);
    // clickAllowed is not touched in this step: it is still true from the click that led here,
    // which is why the background answers before this button appears.
    btnMenu->addAction(Actions::sequence(Actions::delay(8), Actions::show()));
    lblMessage->setVisible(false);

    for (const auto& label : {lblEnd, lblThanks, lblCopyright}) label->setColor(gdx::Color::BLACK);
    lblEnd->toFront();
    lblThanks->toFront();
    lblCopyright->toFront();
    imgLogo->toFront();
    btnMenu->toFront();
    const std::pair<QEVLabel*, std::pair<int, float>> texts[] = {
        {lblEnd.get(), {END_TEXT, 900}}, {lblThanks.get(), {THANKS_TEXT, 800}}, {lblCopyright.get(), {COPYRIGHT_TEXT, 480}}};
    // The width is known only after autosize(), so the label is placed last: one 300 wide starts
    // at 960 - 150 = 810.
    for (const auto& [label, place] : texts) {
        label->setText(extra::MessageBase::get(place.first));
        label->autosize();
        label->setPosition(CENTRE_X - label->getWidth() / 2, place.second);
    }
    // Appears without a fade and has no hide() before the delay, so it relies on being hidden when
    // the step begins.
    lblCopyright->addAction(Actions::sequence(Actions::delay(6), Actions::show()));
    // The veil stops at 0.7, so the celebration still shows through. It is complete after 2 s,
    // well before the first text at 4 s.
    overlay->addAction(Actions::sequence(Actions::alpha(0), Actions::show(), Actions::alpha(0.7f, 2)));
    // Raised by 80 while unseen, then lowered by 80 during the fade: it travels from 980 to the
    // 900 set above. Both moves have to match for it to end in place.
    lblEnd->addAction(Actions::sequence(Actions::hide(), Actions::alpha(0), Actions::moveBy(0, 80), Actions::delay(4),
                                        Actions::show(),
                                        Actions::parallel(Actions::alpha(1, 0.7f), Actions::moveBy(0, -80, 0.7f))));
    lblThanks->addAction(Actions::sequence(Actions::hide(), Actions::alpha(0), Actions::delay(4), Actions::show(),
                                           Actions::alpha(1, 0.7f)));
    imgLogo->setScale(0.5f);
    imgLogo->setPosition(820, 520);
    imgLogo->addAction(Actions::sequence(Actions::delay(6), Actions::alpha(0), Actions::show(), Actions::alpha(1, 0.8f)));
}

}  // namespace glimmerfolds::scenes::ending
