/*
 * Builds a card from cloned widgets and turns it by swapping which of its two images is visible. A
 * press on the back runs select(), which asks the table first and reports to it once the pulse has
 * ended; unselect() swaps the images back, and blink() plays the farewell. No separate flag
 * records the turn: the front's visibility is the state, so hiding the front by any means also
 * makes isFaceUp() false.
 */
#include "glimmerfolds/scenes/challenges/MemoryCard.hpp"

#include <utility>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"

namespace glimmerfolds::scenes {

using gdx::Actions;

MemoryCard::MemoryCard(int faceIndex, QEVImage& frontPrototype, QEVImage& backPrototype, QEVLabel& bonusPrototype,
                       gdx::Group& group, std::shared_ptr<QEVParticles> particles, Table t)
    : index(faceIndex), table(std::move(t)), particlesFound(std::move(particles)) {
    front = std::dynamic_pointer_cast<QEVImage>(frontPrototype.cloneWidget(group));
    back = std::dynamic_pointer_cast<QEVImage>(backPrototype.cloneWidget(group));
    bonusText = std::dynamic_pointer_cast<QEVLabel>(bonusPrototype.cloneWidget(group));
    unselect();
    // This listener and the pulse in select() keep a bare this, so the card must live as long as
    // its images can still take presses or run actions.
    clickListener = gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { select(); });
    back->addListener(clickListener);
    if (particlesFound) {
        particlesFound->setLoop(false);
        particlesFound->setActive(false);
        particlesFound->setVisible(false);
    }
    bonusText->setVisible(false);
}

MemoryCard::~MemoryCard() = default;

void MemoryCard::select() {
    if (found || isFaceUp()) return;
    // Asked after the checks above, because the table counts a card when it accepts it. A table
    // without acceptTurn lets the press through.
    if (table.acceptTurn && !table.acceptTurn(*this)) return;
    front->setVisible(true);
    back->setVisible(false);
    front->setOrigin(gdx::Align::center);
    // Drops a pulse still running from an earlier turn, whose last step would also report to the
    // table.
    front->clearActions();
    front->addAction(Actions::sequence(Actions::scaleTo(0.9f, 0.9f, 0.09f), Actions::scaleTo(1, 1, 0.1f),
                                       Actions::run([this] {
                                           if (table.turned) table.turned(*this);
                                       })));
}

void MemoryCard::unselect() {
    front->setVisible(false);
    back->setVisible(true);
}

bool MemoryCard::isFaceUp() const { return front->isVisible(); }

void MemoryCard::setPosition(float x, float y) {
    front->setPosition(x, y);
    back->setPosition(x, y);
}

void MemoryCard::setScale(float scale) {
    front->setScale(scale);
    back->setScale(scale);
}

void MemoryCard::blink(int coins) {
    front->clearActions();
    front->getColor().a = 1;
    // Five flashes of 0.2 s and the 0.2 s fade take 1.2 s; the final hide also turns the card face
    // down.
    front->addAction(Actions::sequence(
        Actions::alpha(1), Actions::repeat(5, Actions::sequence(Actions::alpha(0.2f, 0.1f), Actions::alpha(1, 0.1f))),
        Actions::alpha(0, 0.2f), Actions::hide()));

    if (particlesFound) {
        // The sparkle lives on the stage root: the card's corner in stage coordinates.
        gdx::Vector2 corner(front->getX() + front->getPrefWidth(), front->getY() + 0.8f * front->getPrefHeight());
        if (gdx::Group* group = front->getParent()) group->localToStageCoordinates(corner);
        particlesFound->setPosition(corner.x, corner.y);
        particlesFound->toFront();
        particlesFound->setActive(true);
        particlesFound->show();
    }

    QEVLabel& text = *bonusText;
    text.clearActions();
    text.setVisible(false);
    text.setColor(gdx::Color::SALMON);
    text.toFront();
    // Must follow setColor(), which brings SALMON's own alpha with it.
    text.getColor().a = 0;
    text.setText(gdx::format("+%d", coins));
    text.setPosition(front->getX() + front->getWidth() - 30, front->getY() + front->getHeight() - 50);
    // The fades and the pause add up to 0.3 + 0.3 + 0.2 = 0.8 s, the same time as the rise, so the
    // text vanishes as it stops.
    text.addAction(Actions::sequence(
        Actions::show(),
        Actions::parallel(Actions::sequence(Actions::alpha(1, 0.3f), Actions::delay(0.3f), Actions::alpha(0, 0.2f)),
                          Actions::moveBy(0, 50, 0.8f, gdx::Interpolation::pow3Out)),
        Actions::hide()));
}

}  // namespace glimmerfolds::scenes
