/*
 * Plays a closing sequence of steps driven by timers. init() looks up the actors, copies the
 * figures to show from the active profile and calls gotoNextScene(), which raises curScene and
 * runs the showMessage method of that number. Steps 1 to 9 each end by scheduling the next one
 * through nextAfter(), directly or through showSimpleMessage(). Step 10 schedules nothing and
 * leaves the menu button as the way on. The steps share the label lblMessageBig and the
 * backgrounds, so each one starts from what the step before left on screen.
 */
#include "glimmerfolds/scenes/colosseum/SceneColosseumEnding.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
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
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/external/TypewriterLabel.hpp"

namespace glimmerfolds::scenes::colosseum {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using story::Cinematics;
using tarvox::external::TypewriterLabel;

namespace {
constexpr float CENTRE_X = 960;
constexpr float MESSAGE_Y = 620, MESSAGE_Y_HIGH = 890;
constexpr float STATISTICS_Y = 460;
// Both are format strings, so the arguments passed in playTimeText() and statisticsText() must
// keep the order and number of their placeholders.
constexpr int STATISTICS_TEXT = 635, PLAY_TIME_TEXT = 636;
constexpr int END_TEXT = 623, THANKS_TEXT = 624, COPYRIGHT_TEXT = 626;
}  // namespace

SceneColosseumEnding::SceneColosseumEnding(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneColosseumEnding(name, app, name) {}

SceneColosseumEnding::SceneColosseumEnding(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                           const std::string& folder)
    : SceneSuper(name, app, folder) {
    // No step lets the background advance the sequence: clickAllowed stays false in this scene.
    imgBgListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) {
        if (clickAllowed) gotoNextScene();
    });
    // Both listeners are built once here and kept as members, so each init() registers the same
    // objects again instead of new ones.
    btnMenuListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoMainMenu(); });
}

SceneColosseumEnding::~SceneColosseumEnding() = default;

// Hours are not wrapped into days, while minutes and seconds stay below 60: 3725 s gives 1, 2 and
// 5, and 90000 s gives 25, 0 and 0. A negative time counts as zero.
std::string SceneColosseumEnding::playTimeText(std::int64_t t) {
    if (t < 0) t = 0;
    return gdx::format(extra::MessageBase::get(PLAY_TIME_TEXT), t / 3600, (t / 60) % 60, t % 60);
}

// The play time goes in as a finished text, not as a number, so its placeholder in the statistics
// text has to take a string.
std::string SceneColosseumEnding::statisticsText(int score_, int coins, int plays, int chains, std::int64_t seconds) {
    return gdx::format(extra::MessageBase::get(STATISTICS_TEXT), score_, coins, plays, chains, playTimeText(seconds));
}

void SceneColosseumEnding::init() {
    curScene = 0;
    clickAllowed = false;
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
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
    imgBg4 = content.require<QEVImage>("imgBg4");
    particlesConfetti1 = content.require<QEVParticles>("particles_confetti_1");
    particlesConfetti2 = content.require<QEVParticles>("particles_confetti_2");
    particlesConfetti3 = content.require<QEVParticles>("particles_confetti_3");
    overlay = content.require<gdx::Actor>("overlay");
    btnMenu = content.require<gdx::Button>("btnMenu");
    // The lookups all come before this check and the first use of their results after it; an actor
    // used above this line would escape the check.
    if (content.leaveIfIncomplete()) return;
    const User* user = extra::SceneContent::activeUserOrLeave(*this);
    if (!user) return;
    // The steps run later from timers, so they read these copies and never go back to the User
    // object. The figures shown are those of the moment the scene was entered.
    playerName = user->getName();
    score = user->getScore();
    totalCoins = user->getTotalCoins();
    totalPlays = user->getTotalPlays();
    totalChains = user->getTotalChains();
    totalTime = user->getTotalTime();

    gdx::Group* root = getDefaultRoot();
    // A second visit starts from a clean timeline: nothing of the last one may still be running.
    for (const auto& child : root->getChildren()) child->clearActions();

    // Confetti plays once instead of looping, and stays hidden above the picture until step 10
    // starts it.
    for (const auto& confetti : {particlesConfetti1, particlesConfetti2, particlesConfetti3}) {
        confetti->setLoop(false);
        confetti->setVisible(false);
        confetti->setPosition(0, 1200);
    }
    for (gdx::Actor* a : {static_cast<gdx::Actor*>(lblMessage.get()), static_cast<gdx::Actor*>(lblMessageBig.get()),
                          static_cast<gdx::Actor*>(lblThanks.get()), static_cast<gdx::Actor*>(lblCopyright.get()),
                          static_cast<gdx::Actor*>(lblEnd.get()), static_cast<gdx::Actor*>(imgLogo.get())})
        a->setTouchable(gdx::Touchable::disabled);
    imgBg4->setTouchable(gdx::Touchable::enabled);
    // init() runs again on each visit; clearing first keeps the background from collecting one
    // more registration each time.
    imgBg4->clearListeners();
    registerListener(*imgBg4, imgBgListener);
    registerListener(*btnMenu, btnMenuListener);

    // Reuses the label of that name if an earlier init() already added it, so repeated visits do
    // not stack up copies. A new one borrows the font of the given label and sits 130 above it.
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

    // Must come last: step 1 already uses the actors and the player's name. curScene goes from 0
    // to 1 here.
    gotoNextScene();
}

void SceneColosseumEnding::reset() {
    SceneSuper::reset();
    init();
}

// The counter rises before the switch, so curScene is the number of the step on screen. Any value
// past 10 leads to the main menu.
void SceneColosseumEnding::gotoNextScene() {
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
        default: gotoMainMenu(); break;
    }
}

void SceneColosseumEnding::gotoMainMenu() {
    gdx::Log::info(TAG, std::string("Colosseum ending finished. Now go to: ") + NEXT_SCENE);
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(NEXT_SCENE);
}

// The timer is an action on imgBg1, which keeps running after step 7 hides that image, as actions
// also run on invisible actors. Clearing the actions of imgBg1 in the middle of the sequence would
// leave the scene stuck on its current step.
void SceneColosseumEnding::nextAfter(float seconds) {
    imgBg1->addAction(Actions::sequence(Actions::delay(seconds), Actions::run([this] { gotoNextScene(); })));
}

// The wait counts from the start of the step, not from when the text can be read: with 5 s, the
// message appears after 1 s, is fully opaque at 1.3 s and gives way at 5 s.
void SceneColosseumEnding::showSimpleMessage(int id, float wait, float y) {
    lblMessageBig->setVisible(false);
    lblMessageBig->setY(y);
    lblMessageBig->setText(Cinematics::playerText(id, playerName));
    lblMessageBig->autosize();
    // Needs the width that autosize() has just set for this text: a label 700 wide starts at 960 -
    // 350 = 610.
    lblMessageBig->setX(CENTRE_X - lblMessageBig->getWidth() / 2);
    // Alpha drops to 0 before show(), otherwise the text would flash at full strength before
    // fading in.
    lblMessageBig->addAction(Actions::sequence(Actions::delay(1), Actions::alpha(0), Actions::show(),
                                               Actions::alpha(1, 0.3f)));
    nextAfter(wait);
}

void SceneColosseumEnding::showMessage1() {
    hideAll();
    // This black backdrop stays up until step 7 hides it.
    imgBg1->setColor(gdx::Color::BLACK);
    imgBg1->setVisible(true);
    showSimpleMessage(627);
}

void SceneColosseumEnding::showMessage2() { showSimpleMessage(628); }

void SceneColosseumEnding::showMessage3() {
    // The message below waits 5 s, so this 6 s delay outlives the step: the applause starts about
    // 1 s into step 4, while the statistics are being shown.
    imgBg1->addAction(Actions::sequence(Actions::delay(6), Actions::run([this] {
                                            if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->play(APPLAUSE);
                                        })));
    showSimpleMessage(629);
}

// The player's lifetime statistics, typed under the message of the step before.
void SceneColosseumEnding::showMessage4() {
    // lblMessageBig is left alone here, so the message of step 3 stays at 620 with the statistics
    // below it at 460. They remain through steps 5 and 6, until step 7 hides them.
    Cinematics::showTypewriterText(*lblTextBig, statisticsText(score, totalCoins, totalPlays, totalChains, totalTime),
                                   {.y = STATISTICS_Y, .clearActions = false});
    nextAfter(10);
}

void SceneColosseumEnding::showMessage5() { showSimpleMessage(630); }

void SceneColosseumEnding::showMessage6() { showSimpleMessage(631); }

// Leaves the black backdrop for a picture, and moves the message up from 620 to 890.
void SceneColosseumEnding::showMessage7() {
    lblTextBig->setVisible(false);
    imgBg1->setVisible(false);
    Cinematics::fadeInBackground(*imgBg2);
    showSimpleMessage(632, 5, MESSAGE_Y_HIGH);
}

void SceneColosseumEnding::showMessage8() {
    imgBg2->setVisible(false);
    Cinematics::fadeInBackground(*imgBg3);
    showSimpleMessage(633, 9, MESSAGE_Y_HIGH);
}

// No new background comes in here, so the message stands alone until step 10 fades in imgBg4.
void SceneColosseumEnding::showMessage9() {
    imgBg3->setVisible(false);
    showSimpleMessage(634, 5, MESSAGE_Y);
}

void SceneColosseumEnding::showMessage10() {
    for (const auto& confetti : {particlesConfetti1, particlesConfetti2, particlesConfetti3})
        Cinematics::startParticles(*confetti);
    Cinematics::fadeInBackground(*imgBg4);
    // Each toFront() puts its actor above those raised before it, so the order of these calls is
    // the stacking order: the overlay lies under the texts, and the button, raised last, is
    // covered by nothing.
    overlay->toFront();
    lblTextBig->toFront();
    btnMenu->addAction(Actions::sequence(Actions::hide(), Actions::delay(8), Actions::show()));
    lblMessageBig->setVisible(false);
    lblMessage->setVisible(false);

    for (const auto& label : {lblEnd, lblThanks, lblCopyright}) label->setColor(gdx::Color::BLACK);
    lblEnd->toFront();
    lblThanks->toFront();
    lblCopyright->toFront();
    imgLogo->toFront();
    btnMenu->toFront();
    // Each row pairs a label with its message id and its y. The x is worked out below from the
    // width of the text.
    const std::pair<QEVLabel*, std::pair<int, float>> texts[] = {
        {lblEnd.get(), {END_TEXT, 900}}, {lblThanks.get(), {THANKS_TEXT, 800}}, {lblCopyright.get(), {COPYRIGHT_TEXT, 480}}};
    for (const auto& [label, place] : texts) {
        label->setText(extra::MessageBase::get(place.first));
        label->autosize();
        label->setPosition(CENTRE_X - label->getWidth() / 2, place.second);
    }
    // This chain has no hide() of its own, so the label has to be hidden already when the step
    // begins.
    lblCopyright->addAction(Actions::sequence(Actions::delay(6), Actions::show()));
    overlay->addAction(Actions::sequence(Actions::alpha(0), Actions::show(), Actions::delay(2), Actions::alpha(0.7f, 2)));
    // The label is lifted by 80 while hidden and sinks by the same 80 as it fades in, from 980
    // back to the 900 given in the table. The two moves must stay equal and opposite for it to
    // land there.
    lblEnd->addAction(Actions::sequence(Actions::hide(), Actions::alpha(0), Actions::moveBy(0, 80), Actions::delay(4),
                                        Actions::show(),
                                        Actions::parallel(Actions::alpha(1, 0.7f), Actions::moveBy(0, -80, 0.7f))));
    lblThanks->addAction(Actions::sequence(Actions::hide(), Actions::alpha(0), Actions::delay(4), Actions::show(),
                                           Actions::alpha(1, 0.7f)));
    imgLogo->setScale(0.5f);
    imgLogo->setPosition(820, 520);
    imgLogo->addAction(Actions::sequence(Actions::delay(6), Actions::alpha(0), Actions::show(), Actions::alpha(1, 0.8f)));
}

}  // namespace glimmerfolds::scenes::colosseum
