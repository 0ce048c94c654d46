/*
 * Builds a coin from cloned widgets and pooled effects, then moves it frame by frame until it is
 * caught or leaves the screen. A throw resets the flight state, update() advances it and runs the
 * click callback on a touch, and explode() hides the coin and plays the catch effects. The image's
 * visibility doubles as the in-flight flag: update() does nothing while it is hidden. Trails and
 * burst may be null, so each use is guarded.
 */
#include "glimmerfolds/scenes/challenges/Coin.hpp"

#include <cmath>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"

namespace glimmerfolds::scenes {

using gdx::Actions;

// The callback starts as NONE so that update() has something to run before setClickCallback() is
// called.
Coin::Coin(const Parts& parts) : clickCallback(tarvox::extra::SimpleCallback::NONE()) {
    coin = std::dynamic_pointer_cast<QEVImage>(parts.baseCoin.cloneWidget(parts.coinsGroup));
    coin->setVisible(true);
    trailUp = parts.trails.obtain();
    trailDown = parts.trails.obtain();
    for (QEVParticles* trail : {trailUp.get(), trailDown.get()}) {
        if (!trail) continue;
        trail->setVisible(false);
        trail->setLoop(false);
    }
    // Both trails come from the same pool, so the falling one is mirrored vertically here.
    if (trailDown && trailDown->getParticleEffect()) trailDown->getParticleEffect()->flipY();
    clicked = parts.bursts.obtain();
    if (clicked) {
        clicked->setVisible(false);
        clicked->setLoop(false);
    }
    bonusText = std::dynamic_pointer_cast<QEVLabel>(parts.baseCoinBonusLabel.cloneWidget(parts.coinsGroup));
    // The prototype doubles as the flyer's bonus text: a copy made while that shows starts hidden.
    bonusText->clearActions();
    bonusText->setVisible(false);
}

Coin::~Coin() = default;

void Coin::startMovement() {
    // Two separate statements fix the order of the draws, which C++ would leave open between
    // function arguments. The throw gets x from 100 to 1820 and a speed from 15 to 20; y = -10
    // lies above the -50 limit of isOutOfBounds().
    const float r1 = gdx::MathUtils::random();
    const float r2 = gdx::MathUtils::random();
    startMovement(100 + 1720 * r1, -10, 15 + 5 * r2);
}

void Coin::startMovement(float x, float y, float vy) {
    startX = x;
    startY = y;
    endX = x + 200;
    endY = y + 200;
    // acum is the time since the throw, so a reused coin must start again from zero or it would
    // carry on with its last flight's pull.
    acum = 0;
    velocityX = 0;
    velocityY = vy;
    positionX = x;
    positionY = y;
    coin->setPosition(x, y);
    coin->setVisible(true);
    if (trailUp) {
        if (trailUp->getParticleEffect()) trailUp->getParticleEffect()->reset();
        trailUp->setActive(true);
        trailUp->setVisible(true);
        trailUp->setLoop(false);
    }
    // A coin that left the screen comes back with its falling trail still shown: hide it, so this
    // throw's fall starts its own.
    if (trailDown) trailDown->setVisible(false);
}

bool Coin::isVisible() const { return coin->isVisible(); }

void Coin::update(float delta, const gdx::Vector2& pointer) {
    if (!coin->isVisible()) return;
    acum += delta;
    const float oldX = positionX, oldY = positionY;
    moveRect.x = oldX;
    moveRect.y = oldY;
    // Both the pull and the step scale with acum, not delta: at acum = 0.5 a frame takes 0.1 off
    // velocityY and moves the coin by half of what remains.
    velocityY -= GRAVITY * acum;
    positionX += acum * velocityX;
    positionY += acum * velocityY;
    coin->setPosition(positionX, positionY);
    moveRect.width = coin->getWidth();
    moveRect.height = std::fabs(positionY - oldY) + coin->getHeight();

    // The first frame with a negative speed swaps the trails; the falling trail's visibility then
    // keeps this from running again during the same throw.
    if (velocityY < 0 && trailDown && !trailDown->isVisible()) {
        if (trailUp) trailUp->setVisible(false);
        trailDown->setActive(true);
        trailDown->setVisible(true);
        trailDown->setLoop(false);
    }
    if (trailUp && trailUp->isVisible()) trailUp->setPosition(positionX, positionY + 50);
    if (trailDown && trailDown->isVisible()) trailDown->setPosition(positionX, positionY);

    // Comes last because the callback may hide the coin, and nothing after it touches the flight
    // state.
    if (moveRect.contains(pointer.x, pointer.y)) clickCallback->run(this);
}

void Coin::hide() {
    coin->setVisible(false);
    if (trailUp) trailUp->setVisible(false);
    if (trailDown) trailDown->setVisible(false);
}

void Coin::explode() {
    // Hiding changes visibility only, so the position is still good for placing the burst and the
    // text.
    hide();
    if (clicked) {
        clicked->setPosition(positionX + 24, positionY);
        clicked->setActive(true);
        clicked->show();
        clicked->setLoop(false);
    }
    QEVLabel& text = *bonusText;
    text.clearActions();
    text.setVisible(false);
    text.setColor(gdx::Color::GOLD);
    // Must follow setColor(), which sets alpha along with the colour. The fade then takes 0.3 +
    // 0.3 + 0.2 = 0.8 s, the same as the upward move.
    text.getColor().a = 0;
    text.setText("+1");
    text.setPosition(positionX + 24, positionY);
    text.addAction(Actions::sequence(
        Actions::show(),
        Actions::parallel(Actions::sequence(Actions::alpha(1, 0.3f), Actions::delay(0.3f), Actions::alpha(0, 0.2f)),
                          Actions::moveBy(0, 50, 0.8f, gdx::Interpolation::pow3Out)),
        Actions::hide()));
}

}  // namespace glimmerfolds::scenes
