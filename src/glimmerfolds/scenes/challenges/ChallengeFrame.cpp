/*
 * Supplies what surrounds a challenge's own play: actor look-up, music, exits, overlay, countdown,
 * win presentation and the window that pays the coins. begin must return true before the rest is
 * used, because the later methods mostly use the looked-up actors without a null check. The timed
 * parts are action sequences on those actors, so showReadyGo and showCoinsWindow return at once
 * and their later steps run as the scene acts. Style flags choose between the variants, and both
 * exits end in leave, which is told whether to save.
 */
#include "glimmerfolds/scenes/challenges/ChallengeFrame.hpp"

#include <utility>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"
#include "glimmerfolds/scenes/extra/SceneScaling.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes {

using gdx::Actions;
using extra::SceneScaling;

namespace {

// Takes every press on the overlay, so nothing behind it reacts.
class SwallowPresses : public gdx::InputListener {
public:
    bool touchDown(gdx::InputEvent&, float, float, int, int) override { return true; }
};

// One blink of an actor: alpha to 0 and back to 1.
std::shared_ptr<gdx::Action> blink(float half) {
    // Lasts twice half: blink(0.2f) takes 0.4 s, and three of them 1.2 s.
    return Actions::sequence(Actions::alpha(0, half), Actions::alpha(1, half));
}

}  // namespace

ChallengeFrame::ChallengeFrame(KORVEL2::scenes::SceneSuper& s, tarvox::app::GameHub* h, std::string t, Style st,
                               const std::string& next)
    : scene(s), hub(h), tag(std::move(t)), style(st), nextScene(next) {
    // Both listeners are made once and capture this, so the frame must outlive the presses that
    // reach them. The next button leaves without saving, the coins window's button saves.
    btnNextListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoNextScene(); });
    btnOKYourCoinsListener =
        gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { minigameFinished(); });
    windowBackgroundActorListener = std::make_shared<SwallowPresses>();
}

ChallengeFrame::~ChallengeFrame() = default;

User* ChallengeFrame::activeUser() const { return extra::SceneContent::activeUser(scene); }

// Looks up the actors the frame needs and returns whether the scene can go on; on false the scene
// is already being left, for want of a profile or of an actor, and the caller must stop setting
// up. The look-up helper lives only during this call.
bool ChallengeFrame::begin(const std::function<void()>& ownLookUps) {
    leaving = false;
    content.reset();
    if (!extra::SceneContent::activeUserOrLeave(scene)) return false;
    content = std::make_unique<extra::SceneContent>(scene);
    require(imgBg, "imgBg");
    require(btnNext, "btnNext");
    require(winYourCoins, "winYourCoins");
    require(btnCloseYourCoins, "btnCloseYourCoins");
    require(lblOldCoins, "lblOldCoins");
    require(lblWonCoins, "lblWonCoins");
    require(lblNewCoins, "lblNewCoins");
    require(lblGameDesc, "lblGameDesc");
    // The fields follow the order of showing and the actors the opposite one: imgReady1 holds the
    // actor "imgReady3", which showReadyGo shows first.
    require(imgReady1, "imgReady3");
    require(imgReady2, "imgReady2");
    require(imgReady3, "imgReady1");
    require(imgReadyGo, "imgReadyGo");
    // Looked up only for this style, so prepareWinEffects and showWinPresentation may be called
    // only when winPresentation is set.
    if (style.winPresentation) {
        require(imgWinResult, "imgWinResult");
        require(lblGeneralResultSub, "lblGeneralResultSub");
        require(particlesVictory, "particles_victory");
        for (int i = 0; i < 3; ++i) require(particlesConfetti[i], "particles_confetti_" + std::to_string(i + 1));
    }
    // Runs before the check below, so actors the scene itself requires through the frame count
    // towards the same verdict.
    if (ownLookUps) ownLookUps();
    const bool complete = !content->leaveIfIncomplete();
    content.reset();
    return complete;
}

void ChallengeFrame::startMusic() {
    if (!hub) return;
    if (hub->soundPlayer) hub->soundPlayer->stopAll();
    if (hub->musicPlayer) hub->musicPlayer->stopAndPlay(MUSIC, 3.0f);
}

void ChallengeFrame::stopMusic() {
    if (hub && hub->musicPlayer) hub->musicPlayer->stop();
}

void ChallengeFrame::playSound(const std::string& name) {
    if (hub && hub->soundPlayer) hub->soundPlayer->play(name);
}

// The given function is kept and run by leave as its first step, whichever exit is taken. The
// buttons are used unchecked, so begin must have succeeded.
void ChallengeFrame::setUpExits(std::function<void()> before) {
    beforeLeaving = std::move(before);
    imgBg->setVisible(true);
    btnNext->setVisible(true);
    scene.registerListener(*btnNext, btnNextListener);
    scene.registerListener(*btnCloseYourCoins, btnOKYourCoinsListener);
}

void ChallengeFrame::buildOverlay() {
    gdx::Group* root = scene.getDefaultRoot();
    std::shared_ptr<gdx::TextureRegion> white;
    if (auto skin = KORVEL2::patterns::Locator::getDefaultSkin()) white = skin->getRegion("white");
    // A missing region is only logged; the overlay is still made, with a null region.
    if (!white) gdx::Log::error(tag, "Scene " + scene.getName() + ": the skin uiskin has no region white");
    windowBackgroundActor = std::make_shared<extra::OverlayActor>(white);
    windowBackgroundActor->setName(OVERLAY_NAME);
    if (!style.overlayOnStage) {
        // In this style the window carries the overlay as its background, so nothing goes on the
        // root and showOverlay has no effect.
        winYourCoins->setBackgroundActor(windowBackgroundActor);
        return;
    }
    // A visit before this one left its overlay on the root.
    for (const auto& child : root->getChildren())
        if (child->getName() == OVERLAY_NAME) {
            // Removing the child changes the list being walked, so the loop must end right here.
            child->remove();
            break;
        }
    root->addActor(windowBackgroundActor);
    windowBackgroundActor->setVisible(true);
    windowBackgroundActor->toFront();
    windowBackgroundActor->setBounds(0, 0, SceneScaling::MAX_WIDTH, SceneScaling::MAX_HEIGHT);
    windowBackgroundActor->setTouchable(gdx::Touchable::enabled);
    scene.registerListener(*windowBackgroundActor, windowBackgroundActorListener);
}

void ChallengeFrame::showOverlay(bool visible) {
    if (style.overlayOnStage && windowBackgroundActor) windowBackgroundActor->setVisible(visible);
}

void ChallengeFrame::showGameDesc() {
    QEVLabel& desc = *lblGameDesc;
    desc.setX(SceneScaling::CENTER_X - desc.getPrefWidth() / 2);
    desc.clearActions();
    desc.toFront();
    desc.setVisible(false);
    desc.getColor().a = 1;
    // Runs for 8.2 s: 1.2 s of blinking, 6 s at rest and 1 s of fading. That is also the length of
    // the opening in showReadyGo, so the text goes as the play begins.
    desc.addAction(Actions::sequence(Actions::show(), Actions::repeat(3, blink(0.2f)), Actions::delay(6),
                                     Actions::alpha(0, 1), Actions::hide()));
}

// Queues the three countdown images, then the go image, and calls endOfOpening once the last has
// been hidden. An empty function is allowed.
void ChallengeFrame::showReadyGo(std::function<void()> endOfOpening) {
    if (style.overlayOnStage && windowBackgroundActor) {
        windowBackgroundActor->toFront();
        windowBackgroundActor->setVisible(true);
    }
    if (style.overlayOnStage) showGameDesc();
    QEVImage* images[] = {imgReady1.get(), imgReady2.get(), imgReady3.get(), imgReadyGo.get()};
    for (QEVImage* image : images) {
        if (style.countdownToFront) image->toFront();
        // Clears what an earlier opening may have left running, which would otherwise mix with the
        // new timing and could call its own end function.
        image->clearActions();
        image->getColor().a = 1;
        image->setVisible(false);
        image->setX(SceneScaling::CENTER_X - image->getWidth() / 2);
    }
    // Each image takes 0.3 + 0.9 + 0.3 = 1.5 s, the distance between two starts, so one is gone as
    // the next comes. The third ends at 4.3 + 1.5 = 5.8 s, when the go image starts. A change to
    // one of these times needs the others changed too.
    const float starts[] = {1.3f, 2.8f, 4.3f};
    for (int i = 0; i < 3; ++i) {
        images[i]->addAction(Actions::sequence(Actions::delay(starts[i]), Actions::alpha(0), Actions::show(),
                                               Actions::alpha(1, 0.3f), Actions::delay(0.9f), Actions::alpha(0, 0.3f),
                                               Actions::hide()));
    }
    // Five fades of 0.3 s and a rest of 0.9 s follow the delay, so the end function runs after
    // about 8.2 s.
    imgReadyGo->addAction(Actions::sequence(
        Actions::delay(5.8f), Actions::alpha(0), Actions::show(), Actions::alpha(1, 0.3f), Actions::alpha(0, 0.3f),
        Actions::alpha(1, 0.3f), Actions::alpha(0, 0.3f), Actions::alpha(1, 0.3f), Actions::delay(0.9f),
        Actions::hide(), Actions::run([end = std::move(endOfOpening)] {
            if (end) end();
        })));
}

void ChallengeFrame::prepareWinEffects() {
    particlesVictory->setLoop(false);
    particlesVictory->setVisible(false);
    for (const auto& confetti : particlesConfetti) {
        confetti->setLoop(false);
        confetti->setVisible(false);
        // The top left corner, as y grows upwards.
        confetti->setPosition(0, SceneScaling::MAX_HEIGHT);
    }
}

void ChallengeFrame::showWinPresentation(const std::string& resultText, float y) {
    QEVImage& title = *imgWinResult;
    // A negative y asks for the title to be centred vertically; zero or more is taken as its
    // bottom edge.
    const float titleY = y >= 0 ? y : SceneScaling::CENTER_Y - title.getHeight() / 2;
    title.setPosition(SceneScaling::CENTER_X - title.getWidth() / 2, titleY);
    title.toFront();
    title.setVisible(false);
    // Without a centred origin the title would grow from its lower left corner instead of its
    // middle.
    title.setOrigin(gdx::Align::center);
    title.getColor().a = 1;
    title.clearActions();
    title.addAction(Actions::sequence(Actions::scaleTo(0.8f, 0.8f), Actions::show(), Actions::scaleTo(1, 1, 0.3f),
                                      Actions::repeat(3, blink(0.07f))));

    QEVLabel& sub = *lblGeneralResultSub;
    sub.setText(resultText);
    // The size must follow the new text before the preferred width is used to centre it.
    sub.autosize();
    sub.setAlignment(gdx::Align::left);
    sub.setPosition(SceneScaling::CENTER_X - sub.getPrefWidth() / 2, title.getY() - 40);
    sub.getColor().a = 1;
    sub.clearActions();
    sub.toFront();  // over the reels' frames and the cards, readable on its plate
    // Comes 1.5 s after the title has begun. The label isn't hidden here, so one that is already
    // visible shows its new text at once.
    sub.addAction(Actions::sequence(Actions::delay(1.5f), Actions::alpha(1), Actions::show(),
                                    Actions::repeat(3, blink(0.07f))));

    particlesVictory->setVisible(false);
    particlesVictory->setPosition(SceneScaling::CENTER_X, title.getY() + 94);
    particlesVictory->setActive(true);
    particlesVictory->show();
    for (const auto& confetti : particlesConfetti) {
        confetti->setActive(true);
        confetti->show();
    }
}

void ChallengeFrame::fillCoins(int won, bool add) {
    User* user = activeUser();
    // Read before the coins are added, or the old amount would already contain the win. Without a
    // profile it counts as 0.
    const int old = user ? user->getCoins() : 0;
    if (add && user) user->addCoins(won);
    QEVLabel* labels[] = {lblOldCoins.get(), lblWonCoins.get(), lblNewCoins.get()};
    // The sum as the profile keeps it (capped there), so the window never disagrees with it.
    const int total = user && add ? user->getCoins() : old + won;
    const int values[] = {old, won, total};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setWidth(300);
        labels[i]->setAlignment(gdx::Align::right);
        labels[i]->setText(gdx::format("%d", values[i]));
    }
}

// Pays the coins and opens the window after the style's delay. won is called once for each
// payment, either right now (coinsAtEnd) or when the delay has passed, so in the second case it
// may still depend on what happens meanwhile. It must not be empty.
void ChallengeFrame::showCoinsWindow(std::function<int()> won) {
    if (style.closeOffAtEnd) btnNext->setTouchable(gdx::Touchable::disabled);
    if (style.coinsAtEnd) fillCoins(won(), true);

    QEVWindow& window = *winYourCoins;
    // Drops an opening still waiting from an earlier call, and with it a payment not yet made.
    window.clearActions();
    // Hidden while it waits: leave takes an invisible window as the sign that the sequence may
    // still have to be cancelled.
    window.setVisible(false);
    if (style.overlayOnStage && windowBackgroundActor) {
        windowBackgroundActor->setVisible(false);
        if (style.overlayToFrontAtEnd) windowBackgroundActor->toFront();
    }
    // After the overlay has been moved, so the window stands above it.
    window.toFront();
    window.setPosition(SceneScaling::CENTER_X - window.getWidth() / 2, SceneScaling::CENTER_Y - window.getHeight() / 2);
    window.setOrigin(gdx::Align::center);
    window.setModal(true);
    // won is captured by copy, because this step runs long after the caller's function object may
    // be gone. The window shrinks to 0.3 before it is shown, then grows to full size in 0.2 s.
    window.addAction(Actions::sequence(Actions::delay(style.coinsWindowDelay), Actions::scaleTo(0.3f, 0.3f),
                                       Actions::run([this, won] {
                                           if (!style.coinsAtEnd) fillCoins(won(), true);
                                           if (style.bonusWinInFill) playSound("BonusWin");
                                           showOverlay(true);
                                       }),
                                       Actions::show(), Actions::scaleTo(1, 1, 0.2f)));
}

// The common end of both exits. The scene's own clean-up comes first, so whatever it still changes
// in the profile is included in the save, and saving comes before the change of scene.
void ChallengeFrame::leave(bool save) {
    if (beforeLeaving) beforeLeaving();
    // Leaving without saving forfeits the coins: a window still waiting to count them never does
    // (the scene goes on acting under the fade-out).
    if (!save && winYourCoins && !winYourCoins->isVisible()) winYourCoins->clearActions();
    if (save && hub && hub->users) hub->users->saveAll();
    leaving = true;
    // With no next scene the frame falls back to the main menu instead of asking for a scene with
    // an empty name.
    if (nextScene.empty()) {
        extra::SceneContent::leaveForMainMenu(scene, "it was opened without a next scene");
        return;
    }
    if (hub && hub->scenes) hub->scenes->gotoScene(nextScene);
}

void ChallengeFrame::gotoNextScene() { leave(false); }

void ChallengeFrame::minigameFinished() { leave(true); }

}  // namespace glimmerfolds::scenes
