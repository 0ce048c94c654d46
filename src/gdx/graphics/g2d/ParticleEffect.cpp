/*
 * Groups particle emitters so that they can be loaded, moved, scaled, updated and drawn as one
 * effect. Emitters are read first and their images second, because the image step walks the paths
 * of the emitters already held. Three image sources share one loader that takes a resolver
 * function. Most other calls pass straight on to the emitters, while the effect itself remembers
 * the accumulated scale so that reset can undo it.
 */
#include "gdx/graphics/g2d/ParticleEffect.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/graphics/g2d/ParticleReader.hpp"

namespace gdx {

void ParticleEffect::load(const std::string& effectFile, const std::string& imagesDir) {
    loadEmitters(effectFile);
    loadEmitterImages(imagesDir);
}

void ParticleEffect::loadEmitters(const std::string& effectFile) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(effectFile, std::ios::binary);
    if (!in) throw ParticleLoadError("Error loading effect: " + effectFile + ": the file cannot be read", 0);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A read that breaks off part way would otherwise pass a shortened text to the parser.
    if (in.bad()) throw ParticleLoadError("Error loading effect: " + effectFile + ": the file cannot be read", 0);
    loadEmitters(text, effectFile);
}

// Parses into a local list and swaps it in at the end, so an exception leaves the current emitters
// and scale as they were.
void ParticleEffect::loadEmitters(std::string_view text, const std::string& sourceName) {
    ParticleReader reader(text, sourceName);
    std::vector<ParticleEmitter> emitters;
    reader.skipBlankLines();
    while (!reader.atEnd()) {
        ParticleEmitter emitter;
        emitter.load(reader);
        emitters.push_back(std::move(emitter));
        // Blank lines are skipped before the end test; otherwise trailing ones would be taken for
        // the start of another emitter.
        reader.skipBlankLines();
    }
    if (emitters.empty()) throw ParticleLoadError("Error loading effect: " + sourceName + ": no emitter found", 0);
    // Replaces the old emitters, so pointers obtained from findEmitter before this are no longer
    // valid.
    emitters_ = std::move(emitters);
    // A freshly read effect is at its file's scale.
    xSizeScale_ = ySizeScale_ = motionScale_ = 1;
}

// Cuts at the last slash of either kind, whatever the platform: "images/fire.png" gives
// "fire.png". A path that ends in a slash gives an empty name, which the callers skip.
std::string ParticleEffect::imageFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return std::string(path);
}

// Lists each name once, in order of first use, even when several emitters share an image.
std::vector<std::string> ParticleEffect::imageFileNames() const {
    std::vector<std::string> names;
    for (const auto& emitter : emitters_) {
        for (const auto& path : emitter.getImagePaths()) {
            std::string name = imageFileName(path);
            if (name.empty()) continue;
            bool seen = false;
            for (const auto& n : names) seen = seen || n == name;
            if (!seen) names.push_back(std::move(name));
        }
    }
    return names;
}

// Works in two passes: every image is resolved before any emitter is changed, so a missing one
// throws and leaves the earlier sprites in place. An empty resolver counts as finding nothing.
void ParticleEffect::loadEmitterImages(const ImageResolver& resolve) {
    std::vector<std::vector<TextureRegion>> all;
    all.reserve(emitters_.size());
    for (const auto& emitter : emitters_) {
        std::vector<TextureRegion> sprites;
        for (const auto& path : emitter.getImagePaths()) {
            const std::string name = imageFileName(path);
            if (name.empty()) continue;
            std::optional<TextureRegion> region = resolve ? resolve(name) : std::nullopt;
            if (!region) {
                throw ParticleLoadError("Error loading effect: image '" + name + "' of emitter '" +
                                            emitter.getName() + "' not found",
                                        0);
            }
            sprites.push_back(std::move(*region));
        }
        all.push_back(std::move(sprites));
    }
    // all has one entry per emitter in the same order, even for an emitter without images, so the
    // indices match.
    for (std::size_t i = 0; i < emitters_.size(); ++i) emitters_[i].setSprites(std::move(all[i]));
}

void ParticleEffect::loadEmitterImages(const std::string& imagesDir) {
    loadEmitterImages([&imagesDir](const std::string& name) -> std::optional<TextureRegion> {
        const std::filesystem::path file = std::filesystem::path(imagesDir) / name;
        std::error_code ec;
        // The error_code overload returns false instead of throwing, so a path that cannot be
        // examined is reported as a missing image like the rest.
        if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
        auto texture = Texture::load(file.string());
        if (!texture) return std::nullopt;
        return TextureRegion(texture);
    });
}

void ParticleEffect::loadEmitterImages(const TextureAtlas& atlas, std::string_view prefix) {
    loadEmitterImages([&atlas, prefix](const std::string& name) -> std::optional<TextureRegion> {
        std::string regionName(prefix);
        const std::size_t dot = name.find_last_of('.');
        // Atlas regions are looked up without the file extension: prefix "fx/" and "fire.png" give
        // "fx/fire". The cut is at the last dot, so "smoke.v2.png" keeps "smoke.v2".
        regionName += dot == std::string::npos ? name : name.substr(0, dot);
        const AtlasRegion* region = atlas.findRegion(regionName);
        if (!region) return std::nullopt;
        return TextureRegion(*region);
    });
}

void ParticleEffect::start() {
    for (auto& e : emitters_) e.start();
}

void ParticleEffect::reset(bool resetScaling) {
    if (resetScaling && (xSizeScale_ != 1 || ySizeScale_ != 1 || motionScale_ != 1)) {
        // Undoes the accumulated scale with its inverse: after factors 2 and 1.5 the size scale is
        // 3, so 1/3 is applied.
        scaleEffect(1.0f / xSizeScale_, 1.0f / ySizeScale_, 1.0f / motionScale_);
        // scaleEffect has already multiplied the factors back to about 1; setting them removes the
        // rounding error, which the exact comparison above would otherwise see next time.
        xSizeScale_ = ySizeScale_ = motionScale_ = 1;
    }
    for (auto& e : emitters_) e.reset();
}

void ParticleEffect::update(float delta) {
    for (auto& e : emitters_) e.update(delta);
}

void ParticleEffect::draw(Batch& batch) const {
    for (const auto& e : emitters_) e.draw(batch);
}

// Updates first, so the frame drawn already includes delta.
void ParticleEffect::draw(Batch& batch, float delta) {
    update(delta);
    draw(batch);
}

void ParticleEffect::allowCompletion() {
    for (auto& e : emitters_) e.allowCompletion();
}

// True once no emitter is still running, and also for an effect without emitters.
bool ParticleEffect::isComplete() const {
    for (const auto& e : emitters_) {
        if (!e.isComplete()) return false;
    }
    return true;
}

// Makes the effect finite: continuous mode goes off, a negative time becomes 0, and the timer
// returns to 0 so that the new duration counts from now.
void ParticleEffect::setDuration(int milliseconds) {
    const float duration = static_cast<float>(std::max(milliseconds, 0));
    for (auto& e : emitters_) {
        e.setContinuous(false);
        e.getDuration().setLow(duration);
        e.setDurationMillis(duration);
        e.setDurationTimer(0);
    }
}

void ParticleEffect::setContinuous(bool continuous) {
    for (auto& e : emitters_) e.setContinuous(continuous);
}

void ParticleEffect::setPosition(float x, float y) {
    for (auto& e : emitters_) e.setPosition(x, y);
}

void ParticleEffect::setFlip(bool flipX, bool flipY) {
    for (auto& e : emitters_) e.setFlip(flipX, flipY);
}

void ParticleEffect::flipY() {
    for (auto& e : emitters_) e.flipY();
}

void ParticleEffect::scaleEffect(float scale) { scaleEffect(scale, scale, scale); }

void ParticleEffect::scaleEffect(float scale, float motionScale) { scaleEffect(scale, scale, motionScale); }

// Factors are relative to the current scale and multiply up: calling this twice with 2 gives 4.
// The products are kept for reset.
void ParticleEffect::scaleEffect(float xSizeScale, float ySizeScale, float motionScale) {
    // A zero or broken factor could never be undone; it is ignored.
    if (!(xSizeScale != 0 && ySizeScale != 0 && motionScale != 0) || !std::isfinite(xSizeScale) ||
        !std::isfinite(ySizeScale) || !std::isfinite(motionScale)) {
        return;
    }
    xSizeScale_ *= xSizeScale;
    ySizeScale_ *= ySizeScale;
    motionScale_ *= motionScale;
    for (auto& e : emitters_) {
        e.scaleSize(xSizeScale, ySizeScale);
        e.scaleMotion(motionScale);
    }
}

// Returns the first match or nullptr. The pointer leads into the effect's own list and lasts until
// the emitters are loaded again.
ParticleEmitter* ParticleEffect::findEmitter(std::string_view name) {
    for (auto& e : emitters_) {
        if (e.getName() == name) return &e;
    }
    return nullptr;
}

// The union of the emitters' boxes; without emitters it is a default Bounds.
ParticleEmitter::Bounds ParticleEffect::getBoundingBox() const {
    ParticleEmitter::Bounds b;
    for (const auto& e : emitters_) b.extend(e.getBoundingBox());
    return b;
}

int ParticleEffect::getActiveCount() const {
    int n = 0;
    for (const auto& e : emitters_) n += e.getActiveCount();
    return n;
}

// Drops the sprites but keeps the emitters and their settings, so loadEmitterImages can supply
// images again.
void ParticleEffect::dispose() {
    for (auto& e : emitters_) e.setSprites({});
}

}  // namespace gdx
