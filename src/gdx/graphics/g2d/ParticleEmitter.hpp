#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/TextureRegion.hpp"

namespace gdx {

class Batch;
class ParticleReader;

// One emitter of a particle effect: its settings as the particle editor writes them, and the live
// particles it spawns. Times in the settings are milliseconds; update() takes seconds.
class ParticleEmitter {
public:
    // A value picked once between lowMin and lowMax (delay, duration, offsets).
    class RangedNumericValue {
    public:
        virtual ~RangedNumericValue() = default;
        float newLowValue() const;
        void setLow(float value) { lowMin_ = lowMax_ = value; }
        void setLow(float min, float max) { lowMin_ = min; lowMax_ = max; }
        float getLowMin() const { return lowMin_; }
        float getLowMax() const { return lowMax_; }
        void setLowMin(float v) { lowMin_ = v; }
        void setLowMax(float v) { lowMax_ = v; }
        // Multiplies both ends of every range.
        virtual void scale(float factor);
        bool isActive() const { return alwaysActive_ || active_; }
        void setActive(bool active) { active_ = active; }
        bool isAlwaysActive() const { return alwaysActive_; }
        void setAlwaysActive(bool always) { alwaysActive_ = always; }

    protected:
        friend class ParticleEmitter;
        bool active_ = false;
        bool alwaysActive_ = false;
        float lowMin_ = 0, lowMax_ = 0;
    };

    // A start value (low range) and an end value (high range) with a scaling curve over a timeline
    // in 0..1. "relative" makes the high value an offset from the low one.
    class ScaledNumericValue : public RangedNumericValue {
    public:
        ScaledNumericValue() : scaling_{1.0f}, timeline_{0.0f} {}
        float newHighValue() const;
        void setHigh(float value) { highMin_ = highMax_ = value; }
        void setHigh(float min, float max) { highMin_ = min; highMax_ = max; }
        float getHighMin() const { return highMin_; }
        float getHighMax() const { return highMax_; }
        void setHighMin(float v) { highMin_ = v; }
        void setHighMax(float v) { highMax_ = v; }
        void scale(float factor) override;
        // The curve's value at percent (0..1), linear between timeline points.
        float getScale(float percent) const;
        const std::vector<float>& getScaling() const { return scaling_; }
        const std::vector<float>& getTimeline() const { return timeline_; }
        // Both lists must have the same, non-zero length; otherwise nothing changes.
        bool setCurve(std::vector<float> scaling, std::vector<float> timeline);
        bool isRelative() const { return relative_; }
        void setRelative(bool relative) { relative_ = relative; }
        // Independent values are picked again for every particle instead of once per emitter cycle.
        bool isIndependent() const { return independent_; }
        void setIndependent(bool independent) { independent_ = independent; }

    private:
        friend class ParticleEmitter;
        float highMin_ = 0, highMax_ = 0;
        std::vector<float> scaling_;
        std::vector<float> timeline_;
        bool relative_ = false;
        bool independent_ = false;
    };

    // A colour gradient: three floats (r, g, b) per timeline point.
    class GradientColorValue {
    public:
        GradientColorValue() : colors_{1.0f, 1.0f, 1.0f}, timeline_{0.0f} {}
        std::array<float, 3> getColor(float percent) const;
        const std::vector<float>& getColors() const { return colors_; }
        const std::vector<float>& getTimeline() const { return timeline_; }
        // Takes the colours (a multiple of 3); with a single colour the timeline becomes {0}.
        // A list that is not a non-empty multiple of 3 is refused and changes nothing.
        bool setColors(std::vector<float> colors);
        bool setGradient(std::vector<float> colors, std::vector<float> timeline);

    private:
        friend class ParticleEmitter;
        std::vector<float> colors_;
        std::vector<float> timeline_;
    };

    enum class SpawnShape { Point, Line, Square, Ellipse };
    enum class SpawnEllipseSide { Both, Top, Bottom };
    enum class SpriteMode { Single, Random, Animated };

    class SpawnShapeValue {
    public:
        SpawnShape getShape() const { return shape_; }
        void setShape(SpawnShape shape) { shape_ = shape; }
        bool isEdges() const { return edges_; }
        void setEdges(bool edges) { edges_ = edges; }
        SpawnEllipseSide getSide() const { return side_; }
        void setSide(SpawnEllipseSide side) { side_ = side; }

    private:
        SpawnShape shape_ = SpawnShape::Point;
        bool edges_ = false;
        SpawnEllipseSide side_ = SpawnEllipseSide::Both;
    };

    // One live particle. Position is the centre; size is the sprite's size before scaling.
    struct Particle {
        int life = 0, currentLife = 0;
        float x = 0, y = 0;
        float width = 1, height = 1;
        float scaleX = 1, scaleY = 1, rotation = 0;
        float xScale = 0, xScaleDiff = 0, yScale = 0, yScaleDiff = 0;
        float rotationStart = 0, rotationDiff = 0;
        float velocity = 0, velocityDiff = 0;
        float angle = 0, angleDiff = 0, angleCos = 1, angleSin = 0;
        float transparency = 0, transparencyDiff = 0;
        float wind = 0, windDiff = 0;
        float gravity = 0, gravityDiff = 0;
        std::array<float, 3> tint{1, 1, 1};
        Color color{1, 1, 1, 1};
        int frame = 0;
    };

    struct Bounds {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool empty = true;
        void extend(float x, float y);
        void extend(const Bounds& other);
        float width() const { return empty ? 0.0f : maxX - minX; }
        float height() const { return empty ? 0.0f : maxY - minY; }
    };

    // Emitter limits a file may ask for; more is refused as malformed.
    static constexpr int MAX_PARTICLE_COUNT = 100000;

    ParticleEmitter();
    // Same settings and images, own (empty) particles.
    ParticleEmitter(const ParticleEmitter& other) = default;
    ParticleEmitter& operator=(const ParticleEmitter& other) = default;
    ParticleEmitter(ParticleEmitter&&) noexcept = default;
    ParticleEmitter& operator=(ParticleEmitter&&) noexcept = default;
    ~ParticleEmitter() = default;

    // Reads one emitter starting at the reader's current line; throws ParticleLoadError.
    void load(ParticleReader& reader);

    void start();
    // Clears the particles and starts again.
    void reset();
    void update(float delta);
    void draw(Batch& batch) const;
    // Lets a continuous emitter finish its current cycle.
    void allowCompletion();
    bool isComplete() const;

    void setPosition(float x, float y);
    float getX() const { return x_; }
    float getY() const { return y_; }
    void setFlip(bool flipX, bool flipY);
    // Mirrors the emitter vertically: angles, rotation, gravity and the y offset change sign.
    void flipY();
    // Sizes (x and y scale) times scaleX / scaleY.
    void scaleSize(float scaleX, float scaleY);
    // Speeds, forces, offsets and spawn area times factor.
    void scaleMotion(float factor);

    void addParticle();
    void addParticles(int count);

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getActiveCount() const { return live_.activeCount; }
    int getMinParticleCount() const { return minParticleCount_; }
    int getMaxParticleCount() const { return maxParticleCount_; }
    void setMinParticleCount(int count);
    // Live particles beyond the new limit are dropped.
    void setMaxParticleCount(int count);
    // The live particles (only the first getActiveCount() entries of the active ones matter).
    std::vector<const Particle*> activeParticles() const;
    Bounds getBoundingBox() const;

    RangedNumericValue& getDelay() { return delayValue_; }
    RangedNumericValue& getDuration() { return durationValue_; }
    ScaledNumericValue& getEmission() { return emissionValue_; }
    ScaledNumericValue& getLife() { return lifeValue_; }
    ScaledNumericValue& getLifeOffset() { return lifeOffsetValue_; }
    RangedNumericValue& getXOffsetValue() { return xOffsetValue_; }
    RangedNumericValue& getYOffsetValue() { return yOffsetValue_; }
    SpawnShapeValue& getSpawnShape() { return spawnShapeValue_; }
    ScaledNumericValue& getSpawnWidth() { return spawnWidthValue_; }
    ScaledNumericValue& getSpawnHeight() { return spawnHeightValue_; }
    ScaledNumericValue& getXScale() { return xScaleValue_; }
    ScaledNumericValue& getYScale() { return yScaleValue_; }
    ScaledNumericValue& getVelocity() { return velocityValue_; }
    ScaledNumericValue& getAngle() { return angleValue_; }
    ScaledNumericValue& getRotation() { return rotationValue_; }
    ScaledNumericValue& getWind() { return windValue_; }
    ScaledNumericValue& getGravity() { return gravityValue_; }
    GradientColorValue& getTint() { return tintValue_; }
    ScaledNumericValue& getTransparency() { return transparencyValue_; }

    bool isAttached() const { return attached_; }
    void setAttached(bool attached) { attached_ = attached; }
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }
    bool isAligned() const { return aligned_; }
    void setAligned(bool aligned) { aligned_ = aligned; }
    bool isAdditive() const { return additive_; }
    void setAdditive(bool additive) { additive_ = additive; }
    bool isBehind() const { return behind_; }
    void setBehind(bool behind) { behind_ = behind; }
    bool isPremultipliedAlpha() const { return premultipliedAlpha_; }
    void setPremultipliedAlpha(bool premultiplied) { premultipliedAlpha_ = premultiplied; }
    SpriteMode getSpriteMode() const { return spriteMode_; }
    void setSpriteMode(SpriteMode mode) { spriteMode_ = mode; }

    // Image paths as written in the file (the editor's full paths; only the file name counts).
    const std::vector<std::string>& getImagePaths() const { return imagePaths_; }
    void setImagePaths(std::vector<std::string> paths) { imagePaths_ = std::move(paths); }
    // The images particles are drawn with, one per image path. Regions share their textures.
    const std::vector<TextureRegion>& getSprites() const { return sprites_; }
    void setSprites(std::vector<TextureRegion> sprites);

    // The emitter's duration (ms) and how far into it the current cycle is (ms).
    float getDurationMillis() const { return live_.duration; }
    float getDurationTimer() const { return live_.durationTimer; }
    void setDurationMillis(float duration) { live_.duration = duration; }
    void setDurationTimer(float timer) { live_.durationTimer = timer; }
    // 0..1 through the current cycle (0 during the delay).
    float getPercentComplete() const;

private:
    void restart();
    void activateParticle(Particle& particle);
    bool updateParticle(Particle& particle, float delta, int deltaMillis);
    void generateLifeValues();
    void generateLifeOffsetValues();
    void spriteSize(float& width, float& height) const;

    std::string name_;
    RangedNumericValue delayValue_;
    RangedNumericValue durationValue_;
    ScaledNumericValue emissionValue_;
    ScaledNumericValue lifeValue_;
    ScaledNumericValue lifeOffsetValue_;
    RangedNumericValue xOffsetValue_;
    RangedNumericValue yOffsetValue_;
    SpawnShapeValue spawnShapeValue_;
    ScaledNumericValue spawnWidthValue_;
    ScaledNumericValue spawnHeightValue_;
    ScaledNumericValue xScaleValue_;
    ScaledNumericValue yScaleValue_;
    ScaledNumericValue velocityValue_;
    ScaledNumericValue angleValue_;
    ScaledNumericValue rotationValue_;
    ScaledNumericValue windValue_;
    ScaledNumericValue gravityValue_;
    GradientColorValue tintValue_;
    ScaledNumericValue transparencyValue_;

    int minParticleCount_ = 0;
    int maxParticleCount_ = 4;
    bool attached_ = false, continuous_ = false, aligned_ = false, additive_ = true, behind_ = false;
    bool premultipliedAlpha_ = false;
    SpriteMode spriteMode_ = SpriteMode::Single;
    std::vector<std::string> imagePaths_;
    std::vector<TextureRegion> sprites_;

    // What a running emitter keeps between updates. A copy of an emitter starts with a fresh one.
    struct Live {
        std::vector<Particle> particles;
        std::vector<bool> active;
        int activeCount = 0;
        float accumulator = 0;
        bool firstUpdate = true;
        bool allowCompletion = false;
        float duration = 1, durationTimer = 0;
        float delay = 0, delayTimer = 0;
        int emission = 0, emissionDiff = 0;
        float emissionDelta = 0;
        int lifeOffset = 0, lifeOffsetDiff = 0;
        int life = 0, lifeDiff = 0;
        float spawnWidth = 0, spawnWidthDiff = 0, spawnHeight = 0, spawnHeightDiff = 0;

        Live() = default;
        Live(const Live&) : Live() {}
        Live& operator=(const Live&) {
            *this = Live();
            return *this;
        }
        Live(Live&&) noexcept = default;
        Live& operator=(Live&&) noexcept = default;
    };

    void ensureCapacity();

    Live live_;
    float x_ = 0, y_ = 0;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace gdx
