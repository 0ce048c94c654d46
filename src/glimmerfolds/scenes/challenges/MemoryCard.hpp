#pragma once

#include <functional>
#include <memory>

namespace gdx {
class EventListener;
class Group;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes {

// One card of the memory challenge: a face and a back image in the card group (the back takes the
// presses), the sparkle shown when its pair is found and the "+4" that floats off it.
class MemoryCard {
public:
    using QEVImage = KORVEL2::actors::widgets::QEVImage;
    using QEVLabel = KORVEL2::actors::widgets::QEVLabel;
    using QEVParticles = KORVEL2::actors::widgets::QEVParticles;

    // The scene's side of a card: whether it accepts a press turning it now (it counts the card
    // when it does), and what happens once it has turned (its little scale pulse has played).
    struct Table {
        std::function<bool(MemoryCard&)> acceptTurn;
        std::function<void(MemoryCard&)> turned;
    };

    // index: face number 0 to 8. front and back are clones of the prototypes, made in group;
    // bonus a clone of the "+N" prototype in group; particles a copy the card keeps.
    MemoryCard(int index, QEVImage& frontPrototype, QEVImage& backPrototype, QEVLabel& bonusPrototype,
               gdx::Group& group, std::shared_ptr<QEVParticles> particles, Table table);
    ~MemoryCard();
    MemoryCard(const MemoryCard&) = delete;
    MemoryCard& operator=(const MemoryCard&) = delete;

    // Face up (when the table allows it): the face pulses, then the table hears of it.
    void select();
    // Face down again.
    void unselect();
    // The found pair's goodbye: the face flashes and fades out, the sparkle plays at the card's top
    // right corner and "+coins" floats up.
    void blink(int coins);
    void setFound() { found = true; }
    bool isFound() const { return found; }
    bool isFaceUp() const;
    void setPosition(float x, float y);
    void setScale(float scale);
    int getIndex() const { return index; }

    const std::shared_ptr<QEVImage>& getFront() const { return front; }
    const std::shared_ptr<QEVImage>& getBack() const { return back; }
    const std::shared_ptr<QEVParticles>& getParticles() const { return particlesFound; }
    const std::shared_ptr<QEVLabel>& getBonusText() const { return bonusText; }

private:
    const int index;
    Table table;
    std::shared_ptr<QEVImage> front, back;
    std::shared_ptr<QEVParticles> particlesFound;
    std::shared_ptr<QEVLabel> bonusText;
    std::shared_ptr<gdx::EventListener> clickListener;
    bool found = false;
};

}  // namespace glimmerfolds::scenes
