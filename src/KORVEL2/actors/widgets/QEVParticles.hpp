#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/ParticleEffectSetter.hpp"
#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"

namespace gdx {
class ParticleEffect;
}

namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayerParticles;
}

namespace KORVEL2::actors::widgets {

// Plays a named particle effect at the widget's position (its lower-left corner, in the parent's
// coordinates). The widget plays its own copy of the scene's effect (the manager's effect is never
// played or changed), started as soon as it is installed. While active it is drawn and advanced
// once per frame; a finished effect starts over when looping, otherwise the widget becomes
// inactive. Without an effect it plays the shared EMPTY_EFFECT, which draws nothing and counts as
// finished. Kind PARTICLES: Active, Name, X, Y, Particles, Width, Height.
class QEVParticles : public gdx::Actor, public QEVDisposableActor {
public:
    QEVParticles();
    ~QEVParticles() override;

    static void registerKind();
    // The shared effect without emitters; never disposed.
    static const std::shared_ptr<gdx::ParticleEffect>& EMPTY_EFFECT();

    // 50 by 50.
    void autosize() override;
    // A copy with the same effect name (its own effect, started), size and active flag; loop, scale
    // factor, colours and angles start at their defaults.
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases the effect setter and disposes the widget's own effect.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override;

    // The first emitter's tint takes the colour's red, green and blue. Harmless on an effect
    // without emitters (logged once per call).
    void colorize(const gdx::Color& color);
    void colorize(const std::vector<float>& colors);
    // The first emitter's angle: high = angle, low = angle - spread .. angle + spread. Harmless on
    // an effect without emitters.
    void rotateTo(float angle, float spread);

    const std::shared_ptr<gdx::ParticleEffect>& getParticleEffect() const { return particleEffect; }
    // Plays the given effect object itself (not copied, positioned or started). The widget does not
    // own it: replacing it or disposing the widget leaves it to its owner.
    void setParticleEffect(std::shared_ptr<gdx::ParticleEffect> effect);

    // The effect name.
    std::string getParticles() const;
    // Points the setter at the name and installs a copy of the scene's effect of that name.
    void setParticles(const std::string& name);

    bool isActive() const { return active; }
    // Stores the flag and resets the effect (particles cleared, emitters restarted); true starts it.
    void setActive(bool active);
    bool isLooping() const { return loop; }
    void setLoop(bool loop) { this->loop = loop; }
    // Hides the widget, resets the effect and shows the widget again (the flag stays).
    void show();

    // Scales the effect to the factor (undoing the previous factor first).
    void setScaleEffect(float factor);
    float getScaleFactor() const { return scaleFactor; }

    // The actor's position, then the effect's at (x, y).
    void setPosition(float x, float y) override;
    // The actor's position for the alignment; the effect goes to (x, y) as given.
    void setPosition(float x, float y, int alignment);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    void installEffect();
    void scaleEffect(float factor);
    void undoScaleEffect();
    void replaceEffect(std::shared_ptr<gdx::ParticleEffect> effect, bool owned);

    std::shared_ptr<gdx::ParticleEffect> particleEffect;
    bool ownsEffect = false;
    std::shared_ptr<editors::layers::QEVWidgetEditLayerParticles> editLayer;
    std::unique_ptr<resources::ParticleEffectSetter> particleEffectSetter;
    bool active = true;
    bool loop = true;
    std::vector<float> tmpColors = std::vector<float>(3, 0.0f);
    float scaleFactor = 1;
};

}  // namespace KORVEL2::actors::widgets
