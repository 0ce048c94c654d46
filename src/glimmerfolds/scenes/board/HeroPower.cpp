/*
 * Drives one power button through listeners that point back at this object. A press goes from
 * Click to clicked, which plays the click effect and then runs the action; Hover starts and stops
 * the hover effect. The scene's widgets and the stage can hold listeners and actions longer than a
 * power lives, so listeners have their owner cleared and delayed actions capture widgets instead
 * of this object. clickAllowed starts false, so presses are ignored until allowClick(true).
 */
#include "glimmerfolds/scenes/board/HeroPower.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

using gdx::Actions;

// The owner is a plain pointer that is set to null when the power goes or is replaced, after which
// a late event does nothing.
class HeroPower::Click : public HeroPower::HeroClickListener {
public:
    explicit Click(HeroPower* owner) : owner(owner) {}
    void clicked(gdx::InputEvent&, float, float) override {
        if (owner) owner->clicked();
    }
    HeroPower* owner;
};

class HeroPower::Hover : public HeroPower::HeroInputListener {
public:
    explicit Hover(HeroPower* owner) : owner(owner) {}
    void enter(gdx::InputEvent&, float, float, int, gdx::Actor*) override {
        if (owner && owner->clickAllowed) owner->enterFX();
    }
    void exit(gdx::InputEvent&, float, float, int, gdx::Actor*) override {
        if (owner && owner->clickAllowed) owner->exitFX();
    }
    HeroPower* owner;
};

// One scratch list shared by all powers, empty again after each construction; the room for two
// fits one click and one hover listener.
std::vector<std::shared_ptr<gdx::EventListener>>& HeroPower::toDelete() {
    static std::vector<std::shared_ptr<gdx::EventListener>> list = [] {
        std::vector<std::shared_ptr<gdx::EventListener>> v;
        v.reserve(2);
        return v;
    }();
    return list;
}

// A missing callback is replaced by NONE, so clicked can run it without a null test.
HeroPower::HeroPower(std::shared_ptr<Button> btn_, std::shared_ptr<Particles> particlesAssigned_,
                     std::shared_ptr<Particles> particlesHover_, std::shared_ptr<Particles> particlesClick_,
                     std::shared_ptr<Image> inactive_, std::shared_ptr<Label> cost_, std::shared_ptr<Image> infoIcon_,
                     int costValue_, tarvox::extra::SimpleCallbackPtr actionCallback_)
    : btn(std::move(btn_)),
      actionCallback(actionCallback_ ? std::move(actionCallback_) : tarvox::extra::SimpleCallback::NONE()),
      particlesAssigned(std::move(particlesAssigned_)),
      particlesHover(std::move(particlesHover_)),
      particlesClick(std::move(particlesClick_)),
      inactive(std::move(inactive_)),
      infoIcon(std::move(infoIcon_)),
      cost(std::move(cost_)),
      costValue(costValue_) {
    if (cost) cost->setText(gdx::format(extra::MessageBase::get(TEXT_COST), costValue));

    if (btn) {
        // Listeners an earlier power left on this button go first.
        auto& old = toDelete();
        old.clear();
        // Matches are collected first and removed afterwards, because removing them here would
        // change the list being walked.
        for (const auto& listener : btn->getListeners())
            if (dynamic_cast<HeroClickListener*>(listener.get()) || dynamic_cast<HeroInputListener*>(listener.get()))
                old.push_back(listener);
        for (const auto& listener : old) {
            // Cuts the link to the earlier power, which may still exist or be gone, before its
            // listener leaves the button.
            if (auto* click = dynamic_cast<Click*>(listener.get())) click->owner = nullptr;
            if (auto* hover = dynamic_cast<Hover*>(listener.get())) hover->owner = nullptr;
            btn->removeListener(listener);
        }
        old.clear();

        clickListener = std::make_shared<Click>(this);
        hoverListener = std::make_shared<Hover>(this);
        btn->addListener(clickListener);
        btn->addListener(hoverListener);
        btn->setTouchable(gdx::Touchable::enabled);
        // Only x is taken from the button; y is the fixed REST_Y, wherever the button stands at
        // this moment.
        btnX = btn->getX();
    }

    for (Particles* fx : {particlesAssigned.get(), particlesHover.get(), particlesClick.get()}) {
        if (!fx) continue;
        fx->setLoop(false);
        fx->setVisible(false);
        fx->setTouchable(gdx::Touchable::disabled);
    }

    btnY = REST_Y;
    if (inactive) {
        inactive->setTouchable(gdx::Touchable::disabled);
        inactive->setPosition(btnX, btnY);
    }
}

// The owners are cleared before the removal, so a listener still held elsewhere cannot reach the
// destroyed power.
HeroPower::~HeroPower() {
    if (auto* click = dynamic_cast<Click*>(clickListener.get())) click->owner = nullptr;
    if (auto* hover = dynamic_cast<Hover*>(hoverListener.get())) hover->owner = nullptr;
    if (btn) {
        btn->removeListener(clickListener);
        btn->removeListener(hoverListener);
    }
}

void HeroPower::allowClick(bool allow) {
    clickAllowed = allow;
    if (btn) btn->setTouchable(allow ? gdx::Touchable::enabled : gdx::Touchable::disabled);
}

// The inactive picture's visibility is the only record of this state, so a power without that
// picture is never active.
bool HeroPower::isActive() const { return inactive && !inactive->isVisible(); }

void HeroPower::setActive(bool active) {
    if (btn) btn->setVisible(active);
    if (cost) cost->setVisible(active);
    if (infoIcon) infoIcon->setVisible(active);
    if (inactive) inactive->setVisible(!active);
}

// The local shared pointer keeps the callback alive while it runs, even if it destroys this power
// and the member with it.
void HeroPower::clicked() {
    if (!clickAllowed) return;
    clickFX();
    // The callback may rebuild the board and with it this power: nothing of this runs after it.
    tarvox::extra::SimpleCallbackPtr callback = actionCallback;
    callback->run(std::any());
}

void HeroPower::clickFX() {
    if (!particlesClick) return;
    Particles& fx = *particlesClick;
    // Drops the hide still waiting from an earlier click. Without this, a second click 2 s after
    // the first would have its effect hidden after 1 s instead of 3.
    fx.clearActions();
    fx.toFront();
    fx.setPosition(btnX + FX_OFFSET, btnY + FX_OFFSET);
    fx.setVisible(true);
    fx.setActive(true);
    fx.addAction(Actions::sequence(Actions::delay(CLICK_FX_SECONDS), Actions::hide()));
}

void HeroPower::enterFX() {
    if (!particlesHover) return;
    particlesHover->toFront();
    particlesHover->setPosition(btnX + FX_OFFSET, btnY + FX_OFFSET);
    particlesHover->setVisible(true);
    particlesHover->setActive(true);
}

void HeroPower::exitFX() {
    if (!particlesHover) return;
    particlesHover->setActive(false);
    particlesHover->setVisible(false);
}

void HeroPower::showAssigned(float delay) {
    if (!btn) return;
    if (inactive) {
        inactive->toFront();
        inactive->setVisible(true);
    }
    btn->toFront();
    // Presses are blocked for the whole flight; the last step of the sequence allows them again.
    // That step changes only the button, not clickAllowed.
    btn->setTouchable(gdx::Touchable::disabled);
    btn->clearActions();
    // The parent's offset is read now and added to the award effect's position, so a parent that
    // moves during the delay is not followed.
    const float parentX = btn->getParent() ? btn->getParent()->getX() : 0;
    const float parentY = btn->getParent() ? btn->getParent()->getY() : 0;
    // The steps run later from the button, perhaps after this power is gone, so they hold their
    // own copies and never touch this object.
    std::shared_ptr<Particles> assigned = particlesAssigned;
    std::shared_ptr<Image> cover = inactive;
    const float x = btnX, y = btnY;
    // Times add up in order: with a delay of 2 s, the flight from y -200 to 60 ends at 4 s, four
    // blinks of 0.15 s take 0.6 s, and the button can be touched at about 4.6 s. The cover goes
    // only after the landing, so the place looks unavailable until then.
    btn->addAction(Actions::sequence(
        Actions::moveTo(x, FLY_IN_START_Y), Actions::alpha(1), Actions::delay(delay),
        Actions::run([assigned, x, y, parentX, parentY] {
            if (!assigned) return;
            assigned->setPosition(x + parentX + FX_OFFSET, y + parentY + FX_OFFSET);
            assigned->setVisible(true);
            assigned->setActive(true);
        }),
        Actions::moveTo(x, y, FLY_IN_SECONDS, gdx::Interpolation::elasticOut), Actions::run([cover] {
            if (cover) cover->setVisible(false);
        }),
        Actions::alpha(0, BLINK_SECONDS), Actions::alpha(1, BLINK_SECONDS), Actions::alpha(0, BLINK_SECONDS),
        Actions::alpha(1, BLINK_SECONDS), Actions::touchable(gdx::Touchable::enabled)));
}

}  // namespace glimmerfolds::scenes::board
