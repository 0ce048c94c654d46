/*
 * Announces one hero power and then hands over to the scene named by the caller. init silences
 * what was playing, looks up the actors, fills a table with picture, cost and texts for each
 * power, and calls activatePower. That method reads the static index, shows the matching entry and
 * starts the blinking headline and the growing window. The Done button runs gotoNextScene, which
 * reads the static scene name at the moment of the click, so both statics must be set before they
 * are needed.
 */
#include "glimmerfolds/scenes/board/SceneAwardPower.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/scenes/board/HeroPowerTable.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::board {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;
using extra::MessageBase;

namespace {

// Call this after the text is set: the preferred size follows the current text, and the centring
// below relies on it.
void fitToText(QEVLabel& label) { label.setSize(label.getPrefWidth(), label.getPrefHeight()); }

}  // namespace

std::string SceneAwardPower::costText(int cost) { return gdx::format("x %d", cost); }

SceneAwardPower::SceneAwardPower(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneAwardPower(name, app, name) {}

SceneAwardPower::SceneAwardPower(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                 const std::string& folder)
    : SceneSuper(name, app, folder),
      btnDoneListener(gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoNextScene(); })) {}

void SceneAwardPower::init() {
    // The order matters here: stopping all sounds after the award sound had started would cut that
    // sound off as well.
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->stop();
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->play(SOUND);

    hideAll();
    extra::SceneContent content(*this);
    btnDone = content.require<QEVTextButton>("btnDone");
    std::shared_ptr<QEVImage> imgBg = content.require<QEVImage>("imgBg");
    winPower = content.require<QEVWindow>("winPower");
    imgRay = content.require<QEVImage>("imgRay");
    imgChain = content.require<QEVImage>("imgChain");
    imgPrescience = content.require<QEVImage>("imgPrescience");
    imgBerserk = content.require<QEVImage>("imgBerserk");
    imgFuryStorm = content.require<QEVImage>("imgFuryStorm");
    imgCoin = content.require<QEVImage>("imgCoin");
    lblPowerTitle = content.require<QEVLabel>("lblPowerTitle");
    lblPowerDesc = content.require<QEVLabel>("lblPowerDesc");
    lblPowerMisc = content.require<QEVLabel>("lblPowerMisc");
    lblCost = content.require<QEVLabel>("lblCost");
    lblCost2 = content.require<QEVLabel>("lblCost2");
    lblGotPower = content.require<QEVLabel>("lblGotPower");
    particlesPower = content.require<QEVParticles>("particlesPower");
    // When an actor is missing the method ends here, before the power table is filled and before
    // any of the pointers above is used.
    if (content.leaveIfIncomplete()) return;

    btnDone->setVisible(true);
    registerListener(*btnDone, btnDoneListener);
    imgBg->setVisible(true);

    // The table is filled anew at each showing, so it holds the pictures that were just looked up.
    powerTable.clear();
    const auto add = [this](int index, const std::shared_ptr<QEVImage>& image) {
        // find returns null for an unknown index, so the direct dereference needs the table's own
        // constants, which are what the calls below pass.
        const HeroPowerTable::Entry& e = *HeroPowerTable::find(index);
        powerTable[index] = Power{image, e.cost, MessageBase::get(e.nameText), MessageBase::get(e.descriptionText),
                                  MessageBase::get(e.remarkText)};
    };
    add(HeroPowerTable::RAY, imgRay);
    add(HeroPowerTable::SILENCE, imgChain);
    add(HeroPowerTable::PRESCIENCE, imgPrescience);
    add(HeroPowerTable::BERSERK, imgBerserk);
    add(HeroPowerTable::FURY_STORM, imgFuryStorm);

    activatePower();
}

void SceneAwardPower::activatePower() {
    // The static index starts at -1 and callers may set any number. This test keeps the at() below
    // from throwing, since the table holds an entry for each index in range.
    if (!HeroPowerTable::inRange(powerToRelease)) {
        gdx::Log::info(TAG, "No power to announce (index " + std::to_string(powerToRelease) + ")");
        return;
    }
    // All five pictures share the window, so the one shown last time has to go before the new one
    // appears.
    for (const auto& image : {imgRay, imgChain, imgPrescience, imgBerserk, imgFuryStorm}) image->setVisible(false);
    const Power& p = powerTable.at(powerToRelease);
    p.image->setVisible(true);

    const float windowWidth = winPower->getWidth();
    // A showing that was left early may still have its blinking running; without this the old and
    // the new sequence would both change the label's alpha.
    lblGotPower->clearActions();
    lblGotPower->setText(MessageBase::get(TEXT_GOT_POWER));
    fitToText(*lblGotPower);
    lblGotPower->setX((windowWidth - lblGotPower->getPrefWidth()) * 0.5f);
    // Seven fades of 0.3 seconds follow the instant start at alpha 0, so the blinking lasts 2.1
    // seconds. The number of fades is odd and the last one goes to 1, which leaves the headline
    // visible.
    lblGotPower->addAction(Actions::sequence(
        Actions::alpha(0), Actions::show(), Actions::alpha(1, BLINK_SECONDS), Actions::alpha(0, BLINK_SECONDS),
        Actions::alpha(1, BLINK_SECONDS), Actions::alpha(0, BLINK_SECONDS), Actions::alpha(1, BLINK_SECONDS),
        Actions::alpha(0, BLINK_SECONDS), Actions::alpha(1, BLINK_SECONDS)));

    lblPowerTitle->setText(p.title);
    fitToText(*lblPowerTitle);
    lblPowerTitle->setX((windowWidth - lblPowerTitle->getPrefWidth()) * 0.5f);

    lblPowerDesc->setText(p.desc);
    lblPowerDesc->setColor(gdx::Color::BLACK);
    lblPowerDesc->setAlignment(gdx::Align::topLeft, gdx::Align::left);
    lblPowerDesc->setWidth(DESCRIPTION_WIDTH);
    lblPowerDesc->setWrap(true);

    lblPowerMisc->setText(p.misc);
    lblPowerMisc->setColor(gdx::Color::RED);

    lblCost->setText(MessageBase::get(TEXT_COST));
    lblCost2->setText(costText(p.cost));
    fitToText(*lblCost);
    fitToText(*lblCost2);
    lblCost->setColor(gdx::Color::BLACK);
    lblCost2->setColor(gdx::Color::BLACK);
    // The row is laid out from left to right. With the cost label at x 100 and 60 wide, the coin
    // stands at 170; a coin 40 wide puts the number at 170 + 40 + 10 = 220. The coin also sits a
    // tenth of its height lower than the label.
    imgCoin->setPosition(lblCost->getX() + lblCost->getPrefWidth() + 10, lblCost->getY() - 0.1f * imgCoin->getHeight());
    lblCost2->setX(imgCoin->getX() + imgCoin->getWidth() + 10);

    for (gdx::Actor* a : std::initializer_list<gdx::Actor*>{lblPowerTitle.get(), lblPowerDesc.get(), lblPowerMisc.get(),
                                                            lblCost.get(), lblCost2.get(), imgCoin.get()})
        a->setVisible(true);
    particlesPower->setActive(true);
    particlesPower->setVisible(true);

    winPower->clearActions();
    // A scene2d group scales its children only while its transform is on, so the growing needs
    // this line.
    winPower->setTransform(true);
    // The window grows out of its own centre.
    winPower->setOrigin(winPower->getWidth() * 0.5f, winPower->getHeight() * 0.5f);
    winPower->addAction(Actions::sequence(Actions::scaleTo(0.5f, 0.5f), Actions::show(),
                                          Actions::scaleTo(1, 1, POP_SECONDS, gdx::Interpolation::pow2)));
}

void SceneAwardPower::gotoNextScene() {
    // An empty name means that no caller has set the next scene; the click is then logged and the
    // announcement stays open.
    if (nextScene.empty()) {
        gdx::Log::info(TAG, "No next scene was handed over: Done stays here");
        return;
    }
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(nextScene);
}

void SceneAwardPower::reset() {
    SceneSuper::reset();
    init();
}

}  // namespace glimmerfolds::scenes::board
