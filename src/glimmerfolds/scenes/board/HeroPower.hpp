#pragma once

#include <memory>
#include <vector>

#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVImageButton;
class QEVLabel;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::board {

// One hero-power button of the board scene with what goes with it: the inactive picture that
// covers its place while the power cannot be used, the price label, the information icon and
// the award, hover and click effects. Not an actor: it works on the scene's own widgets.
//
// A click runs the action callback while clicks are allowed (allowClick); the pointer entering
// and leaving the button lights and dims the hover effect. Building a HeroPower on a button takes
// the listeners an earlier HeroPower left on it off first, so a button reused by the next board
// answers once; destroying a HeroPower takes its own listeners off.
class HeroPower {
public:
    using Button = KORVEL2::actors::widgets::QEVImageButton;
    using Particles = KORVEL2::actors::widgets::QEVParticles;
    using Image = KORVEL2::actors::widgets::QEVImage;
    using Label = KORVEL2::actors::widgets::QEVLabel;

    static constexpr int COST_PRESCIENCE = 200;
    static constexpr int COST_RAY = 700;
    static constexpr int COST_SILENCE = 500;
    static constexpr int COST_BERSERK = 1500;
    static constexpr int COST_FURY_STORM = 2000;
    // The height every power button rests at.
    static constexpr float REST_Y = 60;
    // Where the effects are centred, from the button's corner.
    static constexpr float FX_OFFSET = 50;
    static constexpr float CLICK_FX_SECONDS = 3;
    static constexpr float FLY_IN_SECONDS = 2;
    static constexpr float BLINK_SECONDS = 0.15f;
    static constexpr float FLY_IN_START_Y = -200;
    static constexpr int TEXT_COST = 12;  // "x %s"

    // The listeners a HeroPower puts on its button, told apart from every other listener.
    class HeroClickListener : public gdx::ClickListener {};
    class HeroInputListener : public gdx::InputListener {};

    // Every widget must be given (the scene checks its actor list before building).
    HeroPower(std::shared_ptr<Button> btn, std::shared_ptr<Particles> particlesAssigned,
              std::shared_ptr<Particles> particlesHover, std::shared_ptr<Particles> particlesClick,
              std::shared_ptr<Image> inactive, std::shared_ptr<Label> cost, std::shared_ptr<Image> infoIcon,
              int costValue, tarvox::extra::SimpleCallbackPtr actionCallback);
    virtual ~HeroPower();
    HeroPower(const HeroPower&) = delete;
    HeroPower& operator=(const HeroPower&) = delete;

    // Clicks and hovers are answered (true) or ignored; the button is touchable accordingly.
    virtual void allowClick(bool allow);
    // Whether the power can be used: its inactive picture is not showing.
    virtual bool isActive() const;
    // Shows the button, price and icon (true) or the inactive picture in their place.
    virtual void setActive(bool active);
    // The newly awarded power flies in from below the screen after `delay` seconds, lands with a
    // spring, uncovers and blinks; it can be pressed once it has landed.
    virtual void showAssigned(float delay);

    int getCostValue() const { return costValue; }
    bool isClickAllowed() const { return clickAllowed; }
    float getBtnX() const { return btnX; }
    float getBtnY() const { return btnY; }
    const std::shared_ptr<Button>& getButton() const { return btn; }
    const std::shared_ptr<Image>& getInactive() const { return inactive; }
    const std::shared_ptr<Label>& getCost() const { return cost; }
    const std::shared_ptr<Image>& getInfoIcon() const { return infoIcon; }
    const std::shared_ptr<Particles>& getParticlesAssigned() const { return particlesAssigned; }
    const std::shared_ptr<Particles>& getParticlesHover() const { return particlesHover; }
    const std::shared_ptr<Particles>& getParticlesClick() const { return particlesClick; }

private:
    class Click;
    class Hover;

    void clickFX();
    void enterFX();
    void exitFX();
    void clicked();

    std::shared_ptr<Button> btn;
    tarvox::extra::SimpleCallbackPtr actionCallback;
    std::shared_ptr<Particles> particlesAssigned, particlesHover, particlesClick;
    std::shared_ptr<Image> inactive;
    std::shared_ptr<Image> infoIcon;
    std::shared_ptr<Label> cost;
    const int costValue;
    float btnX = 0;
    float btnY = REST_Y;
    bool clickAllowed = false;

    // This power's own listeners on the button (taken off again by the destructor).
    std::shared_ptr<gdx::EventListener> clickListener, hoverListener;
    // The listeners of earlier powers found on a button while it is built.
    static std::vector<std::shared_ptr<gdx::EventListener>>& toDelete();
};

}  // namespace glimmerfolds::scenes::board
