/*
 * Plays a particle effect at the widget's position. A name given to setParticles is resolved by
 * the setter, and installEffect makes a private copy, scales it, places it and starts it; the
 * setter's callback takes the same route. draw both paints the effect and advances its time, so an
 * effect that is not drawn stands still. Effects are swapped through replaceEffect, which tracks
 * whether the widget must dispose of the old one.
 */
#include "KORVEL2/actors/widgets/QEVParticles.hpp"

#include "KORVEL2/actors/editors/layers/QEVWidgetEditLayerParticles.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "KORVEL2/types/PropertyTable.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace KORVEL2::actors::widgets {

namespace {
constexpr const char* TAG = "QEVParticles";
}

// One shared empty effect stands in for "none", so particleEffect is not null and the other
// methods can call it unchecked. It is recognised by pointer, and it must not be scaled or
// disposed, since other widgets hold it too.
const std::shared_ptr<gdx::ParticleEffect>& QEVParticles::EMPTY_EFFECT() {
    static const std::shared_ptr<gdx::ParticleEffect> empty = std::make_shared<gdx::ParticleEffect>();
    return empty;
}

QEVParticles::QEVParticles() : particleEffect(EMPTY_EFFECT()) {
    setName("");
    editLayer =
        editors::layers::QEVWidgetEditLayerParticles::create(this, patterns::Locator::getDefaultSkin().get());
    editLayer->setVisible(true);
    particleEffectSetter = std::make_unique<resources::ParticleEffectSetter>(
        tarvox::extra::SimpleCallback::of([this] { installEffect(); }));
    setSize(50, 50);
}

QEVParticles::~QEVParticles() = default;

void QEVParticles::registerKind() {
    types::registerWidgetClass<QEVParticles>(types::WidgetType::PARTICLES(),
                                             &types::PropertyTable<QEVParticles>::particleEffect);
}

std::shared_ptr<editors::layers::QEVWidgetEditLayer> QEVParticles::getEditLayer() const { return editLayer; }

void QEVParticles::autosize() { setSize(50, 50); }

std::shared_ptr<gdx::Actor> QEVParticles::cloneWidget(gdx::Group& parent) {
    return finishClone(*this, std::make_shared<QEVParticles>(), parent);
}

void QEVParticles::disableEditMode() { disableEditLayer(*this, *editLayer); }

void QEVParticles::dispose() {
    particleEffectSetter->remove();
    // Leaves the widget on the empty effect, so later calls still have an object to work on.
    replaceEffect(EMPTY_EFFECT(), false);
}

// Disposes of the old effect only when this widget owns it and it is really being replaced;
// passing the current effect again keeps it alive. A null effect becomes the empty one, which is
// never marked as owned.
void QEVParticles::replaceEffect(std::shared_ptr<gdx::ParticleEffect> effect, bool owned) {
    if (particleEffect && particleEffect != EMPTY_EFFECT() && ownsEffect && particleEffect != effect)
        particleEffect->dispose();
    particleEffect = effect ? std::move(effect) : EMPTY_EFFECT();
    ownsEffect = owned && particleEffect != EMPTY_EFFECT();
}

// Installs the caller's object itself, not a copy, so disposing of it stays with the caller.
void QEVParticles::setParticleEffect(std::shared_ptr<gdx::ParticleEffect> effect) {
    replaceEffect(std::move(effect), false);
}

std::string QEVParticles::getParticles() const { return particleEffectSetter->toString(); }

void QEVParticles::setParticles(const std::string& name) {
    particleEffectSetter->setResource(name);
    installEffect();
}

void QEVParticles::installEffect() {
    std::shared_ptr<gdx::ParticleEffect> source = particleEffectSetter->get();
    if (!source) {
        replaceEffect(EMPTY_EFFECT(), false);
        return;
    }
    // Our own copy of every emitter: the manager's effect is shared by every widget showing it.
    auto effect = std::make_shared<gdx::ParticleEffect>(*source);
    replaceEffect(effect, true);
    // The widget's scale factor stays in force across a new effect.
    if (scaleFactor != 1) effect->scaleEffect(scaleFactor);
    effect->setPosition(getX(), getY());
    effect->start();
}

void QEVParticles::colorize(const gdx::Color& color) {
    tmpColors = {color.r, color.g, color.b};
    colorize(tmpColors);
}

// Tints the first emitter alone; any others keep their colours. The overload above passes red,
// green and blue and drops alpha.
void QEVParticles::colorize(const std::vector<float>& colors) {
    gdx::ParticleEmitter* emitter = particleEffect->firstEmitter();
    if (!emitter) {
        gdx::Log::debug(TAG, "No emitter to colour in " + getName());
        return;
    }
    emitter->getTint().setColors(colors);
}

void QEVParticles::rotateTo(float angle, float spread) {
    gdx::ParticleEmitter* emitter = particleEffect->firstEmitter();
    if (!emitter) {
        gdx::Log::debug(TAG, "No emitter to rotate in " + getName());
        return;
    }
    emitter->getAngle().setHigh(angle);
    // An angle of 90 with a spread of 15 sets the high value to 90 and the low range to 75 to 105.
    emitter->getAngle().setLow(angle - spread, angle + spread);
}

void QEVParticles::setActive(bool active_) {
    active = active_;
    // The reset comes first in both cases, so switching on an effect that is already active
    // restarts it from the beginning.
    particleEffect->reset();
    if (active) particleEffect->start();
}

// Rewinds the effect without changing active, so a widget switched off becomes visible but draws
// no particles.
void QEVParticles::show() {
    setVisible(false);
    particleEffect->reset();
    setVisible(true);
}

void QEVParticles::scaleEffect(float factor) {
    if (particleEffect != EMPTY_EFFECT()) particleEffect->scaleEffect(factor);
    // Remembered even while there is no effect, so that installEffect can apply it to the next
    // one.
    scaleFactor = factor;
}

void QEVParticles::undoScaleEffect() {
    // Scaling by the inverse restores the size. A factor of 0 has no inverse, so then the effect
    // is left as it is and just the stored factor goes back to 1.
    if (particleEffect != EMPTY_EFFECT() && scaleFactor != 0) particleEffect->scaleEffect(1 / scaleFactor);
    scaleFactor = 1;
}

// Undoing first makes the factor absolute: going from 2 to 3 scales by 0.5 and then by 3, which
// leaves 3 times the original size, not 6.
void QEVParticles::setScaleEffect(float factor) {
    undoScaleEffect();
    scaleEffect(factor);
}

void QEVParticles::setPosition(float x, float y) {
    gdx::Actor::setPosition(x, y);
    particleEffect->setPosition(x, y);
}

void QEVParticles::setPosition(float x, float y, int alignment) {
    gdx::Actor::setPosition(x, y, alignment);
    particleEffect->setPosition(x, y);
}

void QEVParticles::draw(gdx::Batch& batch, float parentAlpha) {
    editLayer->draw(batch, parentAlpha);
    if (!active) return;
    particleEffect->draw(batch);
    particleEffect->update(gdx::Gdx::graphics().getDeltaTime());
    // A finished effect restarts when loop is set; otherwise this clears active, and later frames
    // draw just the edit layer.
    if (particleEffect->isComplete()) setActive(loop);
}

}  // namespace KORVEL2::actors::widgets
