/*
 * Runs a three-reel slot game. init() looks up the widgets, buildSlots() clones the symbol images
 * and starts the repeating step, and startJackpot() orders each reel for the round. The reels
 * share one currentSlot, advanced by nextSlot(); a press stores it in selected for that reel, and
 * the third press leads through endJackpot() to the payout and the winning or losing presentation.
 * The loop sound is tracked twice: reelSoundWanted says that the round calls for it, reelSound
 * whether it is playing now, which lets hide() and show() pause and resume it.
 */
#include "glimmerfolds/scenes/challenges/SceneJackpotChallenge.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/scenes/challenges/SlotImage.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneScaling.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"

namespace glimmerfolds::scenes {

using gdx::Actions;
using extra::MessageBase;
using extra::SceneScaling;

namespace {
constexpr const char* TAG = "JACKPOT";

ChallengeFrame::Style jackpotStyle() {
    ChallengeFrame::Style s;
    s.overlayOnStage = true;
    s.countdownToFront = true;
    s.winPresentation = true;
    s.coinsWindowDelay = 5;
    s.coinsAtEnd = true;
    s.bonusWinInFill = false;
    s.closeOffAtEnd = true;
    s.overlayToFrontAtEnd = false;
    return s;
}

// The strip of every reel, in order: each fruit twice, then STAR and RAINBOW.
constexpr SlotValue STRIP[SceneJackpotChallenge::REEL_LENGTH] = {
    SlotValue::BANANA,     SlotValue::BANANA,     SlotValue::STRAWBERRY, SlotValue::STRAWBERRY,
    SlotValue::PINEAPPLE,  SlotValue::PINEAPPLE,  SlotValue::WATERMELON, SlotValue::WATERMELON,
    SlotValue::CHERRY,     SlotValue::CHERRY,     SlotValue::STAR,       SlotValue::RAINBOW,
};

// One flash down and up lasts twice half, so blink(0.07f) takes 0.14 s.
std::shared_ptr<gdx::Action> blink(float half) {
    return Actions::sequence(Actions::alpha(0, half), Actions::alpha(1, half));
}
}  // namespace

std::string SceneJackpotChallenge::nextScene;

SceneJackpotChallenge::SceneJackpotChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneJackpotChallenge(name, app, name) {}

// Without a game hub the reel sound gets a null player, and LoopSound then stays silent.
SceneJackpotChallenge::SceneJackpotChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                             const std::string& folder)
    : SceneSuper(name, app, folder),
      frame(*this, gameHub, TAG, jackpotStyle(), nextScene),
      reelSound(gameHub ? gameHub->soundPlayer.get() : nullptr, REEL_SOUND) {
    // Created once; init() registers these same three listeners on each visit. k is captured by
    // value, so each listener keeps its own reel number.
    for (int k = 0; k < 3; ++k) {
        imgSlotSelectListeners[k] = gdx::ClickListener::onClicked([this, k](gdx::InputEvent&, float, float) {
            if (imgSlotSelect[k]) imgSlotSelect[k]->setTouchable(gdx::Touchable::disabled);
            selectSlot(k);
        });
    }
}

SceneJackpotChallenge::~SceneJackpotChallenge() = default;

void SceneJackpotChallenge::reset() {
    SceneSuper::reset();
    init();
}

void SceneJackpotChallenge::show() {
    SceneSuper::show();
    // Back from the quit scene (or any scene shown over this one) while the reels still run.
    if (reelSoundWanted && !reelSound.isRunning()) reelSound.start();
}

void SceneJackpotChallenge::hide() {
    // reelSoundWanted is left alone here, so show() can start the loop again.
    reelSound.stop();
    SceneSuper::hide();
}

void SceneJackpotChallenge::dispose() {
    stopReelSound();
    SceneSuper::dispose();
}

// Ends the loop for the round: with reelSoundWanted cleared, show() does not bring it back.
void SceneJackpotChallenge::stopReelSound() {
    reelSoundWanted = false;
    reelSound.stop();
}

void SceneJackpotChallenge::init() {
    stopReelSound();
    evaluated = false;
    payout = JackpotPayout{};
    // The step action of an earlier round runs on the root. Clearing it before the lookup keeps
    // the old reels from turning on if init() returns early.
    if (gdx::Group* root = getDefaultRoot()) root->clearActions();
    const bool ok = frame.begin([this] {
        for (int k = 0; k < 3; ++k) {
            // Widget names count from 1, the arrays from 0.
            const std::string n = std::to_string(k + 1);
            frame.require(imgSlotSelect[k], "imgSlotSelect" + n);
            frame.require(imgSlotSelectBg[k], "imgSlotSelectBg" + n);
            frame.require(imgShadow[k], "imgShadow" + n);
            frame.require(particleBubble[k], "particlesBubble" + n);
            frame.require(particlesStar[k], "QEVParticles" + n);
        }
        frame.require(particlesCandle[0], "particles_candle1");
        frame.require(particlesCandle[1], "particles_candle2");
        // buildSlots() picks a prototype by the number of its SlotValue, so SLOT_VALUES must list
        // the symbols in the order of the enum.
        for (int i = 0; i < 7; ++i) frame.require(imgSlotPrototypes[i], SLOT_VALUES[i].imageName);
        frame.require(imgInfoBonus1, "imgInfoBonus1");
        frame.require(imgInfoBonus2, "imgInfoBonus2");
        for (int i = 0; i < 5; ++i) frame.require(lblInfo[i], "lblInfo" + std::to_string(i + 1));
        frame.require(imgBonus1, "imgBonus1");
        frame.require(imgBonus2, "imgBonus2");
        frame.require(imgBonusCompensation, "imgBonusCompensation");
        frame.require(lblBonusCompensation, "lblBonusCompensation");
        frame.require(imgLostResult, "imgLostResult");
    });
    if (!ok) return;

    hideAll();
    for (int k = 0; k < 3; ++k) {
        imgShadow[k]->setVisible(true);
        imgSlotSelect[k]->setVisible(true);
        imgSlotSelectBg[k]->setVisible(true);
        particlesStar[k]->setVisible(true);
        registerListener(*imgSlotSelect[k], imgSlotSelectListeners[k]);
    }
    for (const auto& candle : particlesCandle) candle->setVisible(true);
    frame.prepareWinEffects();
    frame.setUpExits([this] { stopReelSound(); });
    imgInfoBonus1->setVisible(true);
    imgInfoBonus2->setVisible(true);
    // The banana's figures stand for every symbol, as in JackpotPayout: 2 x 20 = 40 here and 3 x
    // 30 = 90 on the next label.
    lblInfo[0]->setText(gdx::format(MessageBase::get(67), 2 * slotData(SlotValue::BANANA).coins2));
    lblInfo[1]->setText(gdx::format(MessageBase::get(68), 3 * slotData(SlotValue::BANANA).coins3));
    lblInfo[2]->setVisible(true);
    lblInfo[3]->setText(gdx::format("+%d", slotData(SlotValue::STAR).coins2));
    lblInfo[4]->setText(gdx::format("+%d", slotData(SlotValue::RAINBOW).coins2));
    frame.buildOverlay();
    // Must come before startJackpot(), which fills the reels from the strips cloned here.
    buildSlots();
    startJackpot();
    // The reels already turn behind the opening; their sound waits for this callback.
    frame.showReadyGo([this] { endOfOpening(); });
    frame.startMusic();
}

void SceneJackpotChallenge::buildSlots() {
    // -1 marks a reel that is still turning; otherwise the entry is the index at which it stopped.
    selected = {-1, -1, -1};
    gdx::Group* root = getDefaultRoot();
    slotGroup.reset();
    // Reuses the group of an earlier visit, emptied below, instead of adding a second one.
    for (const auto& child : root->getChildren())
        if (child->getName() == "slotGroup") slotGroup = std::dynamic_pointer_cast<gdx::Group>(child);
    if (!slotGroup) {
        slotGroup = std::make_shared<gdx::Group>();
        slotGroup->setName("slotGroup");
        root->addActor(slotGroup);
    }
    slotGroup->clearChildren();
    slotGroup->setVisible(true);
    for (int k = 0; k < 3; ++k) {
        // Both lists share the same images: unshuffled keeps the order of STRIP, from which
        // startJackpot() picks by index, and slots takes the order of the round.
        slots[k].clear();
        unshuffled[k].clear();
        for (SlotValue value : STRIP) {
            auto image = std::make_shared<SlotImage>(value, *imgSlotPrototypes[static_cast<int>(value)], *slotGroup);
            // The images of a reel lie on top of each other, so a turn is only a change of which
            // one is visible.
            image->setPosition(slotPositionX[k], slotPositionY[k]);
            image->setVisible(false);
            slots[k].push_back(image);
            unshuffled[k].push_back(image);
        }
        QEVImage& selectFrame = *imgSlotSelect[k];
        particleBubble[k]->setPosition(slotPositionX[k] + selectFrame.getWidth() / 2 - 120,
                                       slotPositionY[k] + selectFrame.getHeight() / 2 - 130);
        particleBubble[k]->setLoop(false);
    }
    // A newly added group is drawn over its siblings, so the frames are raised above it to stay in
    // view and receive the presses.
    for (const auto& selectFrame : imgSlotSelect) selectFrame->toFront();
    // Two step actions at once would move the reels at double speed.
    root->clearActions();
    root->addAction(Actions::forever(Actions::sequence(Actions::run([this] { nextSlot(); }), Actions::delay(STEP_SECONDS))));
}

void SceneJackpotChallenge::startJackpot() {
    frame.btnNext->setTouchable(gdx::Touchable::enabled);
    frame.winYourCoins->setVisible(false);
    for (const auto& selectFrame : imgSlotSelect) {
        // Undoes what the last round left: winning frames flash without end, and pressed ones no
        // longer take touches.
        selectFrame->clearActions();
        selectFrame->getColor().a = 1;
        selectFrame->setTouchable(gdx::Touchable::enabled);
        selectFrame->setVisible(true);
    }
    imgInfoBonus1->setVisible(true);
    imgInfoBonus2->setVisible(true);
    for (const auto& label : lblInfo) label->setVisible(true);
    for (gdx::Actor* actor : std::initializer_list<gdx::Actor*>{
             frame.imgWinResult.get(), imgLostResult.get(), frame.lblGeneralResultSub.get(), imgBonus1.get(),
             imgBonus2.get(), imgBonusCompensation.get(), lblBonusCompensation.get(), frame.particlesVictory.get()})
        actor->setVisible(false);
    for (const auto& confetti : frame.particlesConfetti) confetti->setVisible(false);

    for (int k = 0; k < 3; ++k) {
        std::vector<std::shared_ptr<SlotImage>>& reel = slots[k];
        const std::vector<std::shared_ptr<SlotImage>>& strip = unshuffled[k];
        reel.clear();
        // The even places of the strip hold one of each fruit. They are shuffled before STAR is
        // added, so only positions 0 to 4 differ between reels.
        for (int i : {0, 2, 4, 6, 8}) reel.push_back(strip[i]);
        ChallengeFrame::shuffle(reel);
        // From here the reels agree: STAR at position 5, the fruits in strip order at 6 to 10,
        // RAINBOW at 11. As the reels share one index, stopping two of them at the same position
        // from 5 on gives a match.
        reel.push_back(strip[10]);
        for (int i : {1, 3, 5, 7, 9}) reel.push_back(strip[i]);
        reel.push_back(strip[11]);
    }
}

// Hides the current symbol, advances and shows the next, leaving stopped reels untouched. The
// length of the first reel sets the wrap for all three, so they must be equally long: after 11
// comes 0.
void SceneJackpotChallenge::nextSlot() {
    for (int k = 0; k < 3; ++k)
        if (selected[k] == -1) slots[k][currentSlot]->setVisible(false);
    currentSlot = currentSlot + 1;
    if (currentSlot >= static_cast<int>(slots[0].size())) currentSlot = 0;
    for (int k = 0; k < 3; ++k)
        if (selected[k] == -1) slots[k][currentSlot]->setVisible(true);
}

SlotValue SceneJackpotChallenge::shownValue(int reel) const {
    // A stopped reel answers with its own index, since currentSlot moves on for the others.
    const int at = selected[reel] >= 0 ? selected[reel] : currentSlot;
    return slots[reel][at]->value;
}

void SceneJackpotChallenge::selectSlot(int reel) {
    // A reel keeps its first stop; later presses change nothing.
    if (evaluated || selected[reel] != -1) return;
    frame.playSound("jackpotBubbles");
    selected[reel] = currentSlot;
    particleBubble[reel]->setActive(true);
    particleBubble[reel]->show();
    if (selected[0] > -1 && selected[1] > -1 && selected[2] > -1) endJackpot();
}

void SceneJackpotChallenge::endJackpot() {
    stopReelSound();
    // Removes the step action, so the stopped symbols stay as they are.
    getDefaultRoot()->clearActions();
    evaluated = true;
    // STAR, STAR, CHERRY gives two matches, 2 x 20 = 40 coins and a bonus of 40, so won() is 80.
    payout = JackpotPayout::of(shownValue(0), shownValue(1), shownValue(2));
    if (payout.matches > 0)
        playerWins(payout.matches);
    else
        playerLoses();
    frame.showCoinsWindow([this] { return payout.won(); });
}

void SceneJackpotChallenge::playerWins(int matches) {
    gdx::Log::info(TAG, "Victory. Matches: " + std::to_string(matches));
    std::shared_ptr<QEVImage> mark;
    // The mark is chosen by the amount, not the symbol, so the bonuses of STAR (40) and RAINBOW
    // (70) must stay different from each other and from the 0 of a fruit match.
    if (payout.gotCoinsBonus == slotData(SlotValue::STAR).coins2)
        mark = imgBonus1;
    else if (payout.gotCoinsBonus == slotData(SlotValue::RAINBOW).coins2)
        mark = imgBonus2;
    // Both messages are format strings: their placeholders have to follow the order matches,
    // coins, bonus, the last one belonging to the appended message.
    const std::string text =
        mark ? gdx::format(MessageBase::get(72) + MessageBase::get(147), matches, payout.gotCoins, payout.gotCoinsBonus)
             : gdx::format(MessageBase::get(72), matches, payout.gotCoins);
    frame.showWinPresentation(text, 790);

    if (mark) {
        const QEVLabel& label = *frame.lblGeneralResultSub;
        mark->setPosition(label.getX() + label.getWidth() - 170, label.getY() - 25);
        mark->clearActions();
        mark->setVisible(false);
        mark->toFront();
        // Raised by 15 while transparent, then lowered by 15 as it fades in, so the mark lands
        // exactly where it was placed above.
        mark->addAction(Actions::sequence(Actions::delay(1.5f), Actions::alpha(0), Actions::moveBy(0, 15),
                                          Actions::show(),
                                          Actions::parallel(Actions::moveBy(0, -15, 0.3f), Actions::alpha(1, 0.3f))));
    }
    // Only the frames of matching reels flash; startJackpot() ends this when a new round begins.
    for (int k = 0; k < 3; ++k)
        if (payout.fade[k])
            imgSlotSelect[k]->addAction(
                Actions::forever(Actions::sequence(Actions::alpha(1, 0.2f), Actions::alpha(0, 0.2f))));
    frame.stopMusic();
    frame.playSound("BonusWin");
}

void SceneJackpotChallenge::playerLoses() {
    gdx::Log::info(TAG, "Player lost. Zero matches");
    QEVImage& sorry = *imgLostResult;
    sorry.setVisible(false);
    // Sized first, because the centring on the next line uses the width.
    sorry.autosize();
    sorry.setPosition(SceneScaling::CENTER_X - sorry.getWidth() / 2, 980);
    sorry.setVisible(true);
    sorry.clearActions();
    sorry.toFront();
    sorry.addAction(Actions::moveBy(0, -80, 0.7f, gdx::Interpolation::bounceOut));

    QEVLabel& sub = *frame.lblGeneralResultSub;
    sub.clearActions();
    sub.getColor().a = 1;
    sub.setText(MessageBase::get(70));
    sub.autosize();
    sub.setAlignment(gdx::Align::left);
    // The drop has not run yet, so getY() is still 980 and the text goes to 980 - 140 = 840, which
    // is 60 below the 900 where the image settles.
    sub.setPosition(SceneScaling::CENTER_X - sub.getPrefWidth() / 2, sorry.getY() - 140);
    sub.toFront();
    sub.setVisible(true);

    QEVImage& consolation = *imgBonusCompensation;
    consolation.setPosition(560, sub.getY() - consolation.getHeight() + 20);
    consolation.clearActions();
    consolation.getColor().a = 1;
    consolation.setOrigin(gdx::Align::center);
    consolation.toFront();
    // Hidden since startJackpot(), the image appears after 1.5 s, grows for 0.3 s and flashes for
    // 3 x 0.14 = 0.42 s, ending at about 2.2 s.
    consolation.addAction(Actions::sequence(Actions::delay(1.5f), Actions::scaleTo(0.8f, 0.8f), Actions::show(),
                                            Actions::run([this] { frame.playSound("jackpotConsolation"); }),
                                            Actions::scaleTo(1, 1, 0.3f), Actions::repeat(3, blink(0.07f))));

    QEVLabel& plus = *lblBonusCompensation;
    plus.setText(gdx::format("+%d", JackpotPayout::BONUS_COMPENSATION));
    plus.setAlignment(gdx::Align::left);
    plus.autosize();
    plus.setPosition(consolation.getX() + consolation.getWidth() + 10, consolation.getY() + 18);
    plus.clearActions();
    plus.getColor().a = 0;
    plus.toFront();
    // Starts at 2 s, while the image beside it is still flashing, and is fully visible at 3 s.
    plus.addAction(Actions::sequence(Actions::delay(2), Actions::show(), Actions::alpha(1, 1)));

    frame.playSound("jackpotLoss");
}

void SceneJackpotChallenge::endOfOpening() {
    frame.showOverlay(false);
    std::vector<gdx::Actor*> panel{imgInfoBonus1.get(), imgInfoBonus2.get()};
    for (const auto& label : lblInfo) panel.push_back(label.get());
    for (gdx::Actor* actor : panel) {
        // startJackpot() has already shown the panel, so it is hidden and made transparent first,
        // then fades in over 2 s.
        actor->clearActions();
        actor->setVisible(false);
        actor->getColor().a = 0;
        actor->addAction(Actions::sequence(Actions::show(), Actions::alpha(1, 2)));
    }
    // All three reels may have been stopped before the opening ended; starting the loop then would
    // play it over the result.
    if (evaluated) return;
    reelSoundWanted = true;
    reelSound.start();
}

}  // namespace glimmerfolds::scenes
