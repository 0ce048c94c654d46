#pragma once

#include <memory>

#include "gdx/core/Rectangle.hpp"
#include "gdx/core/Vector2.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class Group;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::boards::views::sfx {
class PoolParticles;
}

namespace glimmerfolds::scenes {


// One coin of the coins challenge: thrown up from below the screen, it rises, slows under its
// gravity and falls back, with a trail while rising and another while falling. The pointer only
// has to touch it: the coin's catch area for a frame is the band it moved through.
class Coin {
public:
    using QEVImage = KORVEL2::actors::widgets::QEVImage;
    using QEVLabel = KORVEL2::actors::widgets::QEVLabel;
    using QEVParticles = KORVEL2::actors::widgets::QEVParticles;

    static constexpr float GRAVITY = 0.2f;

    // What every coin is made from: the prototypes, the group its image and "+1" live in, and the
    // pools of the trail and catch effects (on the stage's root).
    struct Parts {
        QEVImage& baseCoin;
        QEVLabel& baseCoinBonusLabel;
        gdx::Group& coinsGroup;
        boards::views::sfx::PoolParticles& trails;
        boards::views::sfx::PoolParticles& bursts;
    };

    explicit Coin(const Parts& parts);
    ~Coin();
    Coin(const Coin&) = delete;
    Coin& operator=(const Coin&) = delete;

    // Throws the coin from (100 + 1720 r1, -10) upwards at 15 + 5 r2 (r1, r2 drawn in this order
    // from the shared generator).
    void startMovement();
    // Throws from (x, y) at vy; the rising trail starts, the falling one waits for the fall.
    void startMovement(float x, float y, float vy);
    // One frame of flight (delta in seconds) and the catch test against the pointer (stage
    // coordinates): inside the frame's catch area the click callback runs with this coin.
    void update(float delta, const gdx::Vector2& pointer);
    // Below y = -50 or right of x = 1970.
    bool isOutOfBounds() const { return positionY < -50 || positionX > 1970; }
    bool isVisible() const;
    void hide();
    // The catch: the coin and its trails vanish, a burst plays and "+1" floats up in gold.
    void explode();
    void setClickCallback(tarvox::extra::SimpleCallbackPtr callback) { clickCallback = std::move(callback); }

    float getX() const { return positionX; }
    float getY() const { return positionY; }
    float getVelocityY() const { return velocityY; }
    const gdx::Rectangle& getMoveRect() const { return moveRect; }
    const std::shared_ptr<QEVImage>& getImage() const { return coin; }
    const std::shared_ptr<QEVParticles>& getTrailUp() const { return trailUp; }
    const std::shared_ptr<QEVParticles>& getTrailDown() const { return trailDown; }
    const std::shared_ptr<QEVParticles>& getClicked() const { return clicked; }
    const std::shared_ptr<QEVLabel>& getBonusText() const { return bonusText; }

private:
    std::shared_ptr<QEVImage> coin;
    std::shared_ptr<QEVParticles> trailUp, trailDown, clicked;
    std::shared_ptr<QEVLabel> bonusText;
    tarvox::extra::SimpleCallbackPtr clickCallback;
    float startX = 0, startY = 0, endX = 0, endY = 0;
    float acum = 0;
    float positionX = 0, positionY = 0;
    float velocityX = 0, velocityY = 0;
    gdx::Rectangle moveRect;
};

}  // namespace glimmerfolds::scenes
