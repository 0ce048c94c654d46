#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/graphics/g2d/ParticleEmitter.hpp"
#include "gdx/graphics/g2d/ParticleLoadError.hpp"

namespace gdx {

class Batch;
class TextureAtlas;

// A particle effect: the emitters of one effect file, run and drawn together. Reading the file and
// finding its images are separate steps, so an effect can be parsed and simulated without GL.
class ParticleEffect {
public:
    // Finds the image for an image file name (the path's last part, e.g. "spark.png"); nullopt when
    // there is none.
    using ImageResolver = std::function<std::optional<TextureRegion>(const std::string& imageName)>;

    ParticleEffect() = default;
    // Copies every emitter (same settings, own particles); the images are shared, not reloaded.
    ParticleEffect(const ParticleEffect& other) = default;
    ParticleEffect& operator=(const ParticleEffect& other) = default;
    ParticleEffect(ParticleEffect&&) noexcept = default;
    ParticleEffect& operator=(ParticleEffect&&) noexcept = default;
    ~ParticleEffect() = default;

    // Reads the effect file and loads its images from imagesDir (needs GL). Throws ParticleLoadError.
    void load(const std::string& effectFile, const std::string& imagesDir);
    // Reads the emitters from a file / from text, replacing the current ones. Throws ParticleLoadError
    // naming the source and the line of the first fault; on a fault the effect is left unchanged.
    void loadEmitters(const std::string& effectFile);
    void loadEmitters(std::string_view text, const std::string& sourceName);
    // Gives every emitter its images. Throws ParticleLoadError when an image is not found.
    void loadEmitterImages(const ImageResolver& resolve);
    // Images as textures from files in a folder (needs GL).
    void loadEmitterImages(const std::string& imagesDir);
    // Images as atlas regions named prefix + the image file name without its extension.
    void loadEmitterImages(const TextureAtlas& atlas, std::string_view prefix = "");

    // The file name part of an image path as the editor writes it ("C:\a\b\spark.png" -> "spark.png").
    static std::string imageFileName(std::string_view path);
    // Every image file name the emitters need, each once, in order.
    std::vector<std::string> imageFileNames() const;

    void start();
    // Clears the particles and starts again. The effect keeps its scale unless resetScaling is set, which
    // undoes every scaleEffect first.
    void reset(bool resetScaling = false);
    void update(float delta);
    void draw(Batch& batch) const;
    void draw(Batch& batch, float delta);
    void allowCompletion();
    // True when every emitter is done (an effect without emitters always is).
    bool isComplete() const;

    // Every emitter stops looping and runs for the given milliseconds from now, and on each later start.
    void setDuration(int milliseconds);
    // Looping on or off for every emitter.
    void setContinuous(bool continuous);
    void setPosition(float x, float y);
    void setFlip(bool flipX, bool flipY);
    void flipY();

    // Scales sizes and motion; scaleEffect(1 / f) undoes scaleEffect(f).
    void scaleEffect(float scale);
    void scaleEffect(float scale, float motionScale);
    void scaleEffect(float xSizeScale, float ySizeScale, float motionScale);
    float getXSizeScale() const { return xSizeScale_; }
    float getYSizeScale() const { return ySizeScale_; }
    float getMotionScale() const { return motionScale_; }

    std::vector<ParticleEmitter>& getEmitters() { return emitters_; }
    const std::vector<ParticleEmitter>& getEmitters() const { return emitters_; }
    // The first emitter, or nullptr for an effect without emitters.
    ParticleEmitter* firstEmitter() { return emitters_.empty() ? nullptr : &emitters_.front(); }
    ParticleEmitter* findEmitter(std::string_view name);
    ParticleEmitter::Bounds getBoundingBox() const;
    int getActiveCount() const;

    // Lets go of the images; the emitters stay but draw nothing. Copies keep the images they share.
    void dispose();

private:
    std::vector<ParticleEmitter> emitters_;
    float xSizeScale_ = 1, ySizeScale_ = 1, motionScale_ = 1;
};

}  // namespace gdx
