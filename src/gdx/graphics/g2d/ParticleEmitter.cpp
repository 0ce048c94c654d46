/*
 * Loads particle emitters from text and simulates and draws their particles. load reads one
 * emitter's settings through a ParticleReader; start or reset then draws the random values of a
 * run through restart, and each update moves the timers on, emits into free slots and ages the
 * live particles, which draw hands to a Batch. All running state sits in live_, whose particle and
 * active arrays have one slot per maxParticleCount_. A particle copies its numbers from the
 * settings when it is activated, so later changes to ranges reach only new particles, while curves
 * are read afresh on each step.
 */
#include "gdx/graphics/g2d/ParticleEmitter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "gdx/core/MathUtils.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/ParticleReader.hpp"

namespace gdx {
namespace {

// More curve points than this in one value is not a hand-made or editor-made file.
constexpr int MAX_CURVE_POINTS = 10000;

// Strips every byte up to 32 from both ends, so tabs and carriage returns go along with spaces.
// The unsigned cast matters where char is signed: bytes of non-ASCII text would otherwise count as
// negative and be cut off.
std::string_view trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    return s;
}

// Whole milliseconds or counts from file values, kept where sums of two still fit an int.
int toWhole(float v) {
    // NaN is the one value unequal to itself. It has to go first, because clamp would pass it on
    // and converting NaN to int is undefined.
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f));
}

// substr shortens the length when s is shorter than the prefix, so a short key compares unequal
// instead of reading past its end.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Index after a key prefix: "scaling12" with prefix "scaling" gives 12; -1 when not of that form.
int indexedKey(std::string_view key, std::string_view prefix) {
    if (!startsWith(key, prefix) || key.size() == prefix.size()) return -1;
    int index = 0;
    for (char c : key.substr(prefix.size())) {
        // This also turns away "scalingCount" for the prefix "scaling", which lets accept test for
        // the count key and the indexed keys separately.
        if (c < '0' || c > '9') return -1;
        index = index * 10 + (c - '0');
        // Stopping inside the loop keeps index small, so a long run of digits cannot overflow the
        // int. The bound is three times the point limit because a tint has three colour numbers
        // per point.
        if (index > MAX_CURVE_POINTS * 3) return -1;
    }
    return index;
}

// Collects "<name>Count: n" followed by "<name>0:" .. "<name>{n-1}:" in order.
struct IndexedList {
    const char* name;
    // -1 means that no count line was seen, which differs from a declared count of 0: readRanged
    // and load treat a list as present once this is 0 or more.
    int count = -1;
    // Kept so that a fault found only at the end of the section can still be reported at the line
    // that declared the count.
    int countLine = 0;
    std::vector<float> values;

    explicit IndexedList(const char* n) : name(n) {}

    // True when the key belonged to this list.
    bool accept(ParticleReader& r, std::string_view key, std::string_view value, int limit) {
        const std::string countKey = std::string(name) + "Count";
        if (key == countKey) {
            count = r.toInt(key, value);
            countLine = r.lastLineNumber();
            // The limit is checked before the reserve below, so a huge or negative count in a file
            // never becomes an allocation. The code here, as in the rest of the loading, relies on
            // fail not returning.
            if (count < 0 || count > limit) {
                r.fail("'" + countKey + "' must lie in 0.." + std::to_string(limit) + ", found " +
                       std::string(value));
            }
            // A repeated count line starts the list again from entry 0.
            values.clear();
            values.reserve(static_cast<std::size_t>(count));
            return true;
        }
        const int index = indexedKey(key, name);
        if (index < 0) return false;
        if (count < 0) r.fail("'" + std::string(key) + "' comes before '" + countKey + "'");
        // An entry must carry the index of the next free place. With a count of 2, "scaling0" and
        // "scaling1" are taken in that order; "scaling1" first, a second "scaling0" or a
        // "scaling2" fails.
        if (index != static_cast<int>(values.size()) || index >= count) {
            r.fail("'" + std::string(key) + "' is out of order (expected " +
                   (static_cast<int>(values.size()) < count ? std::string(name) + std::to_string(values.size())
                                                            : "no more " + std::string(name) + " entries") +
                   ")");
        }
        values.push_back(r.toFloat(key, value));
        return true;
    }

    // Catches lists that end too early; surplus entries were already refused by accept. A list
    // without a count line passes, as it is simply absent.
    void checkComplete(ParticleReader& r, std::string_view section) const {
        if (count >= 0 && static_cast<int>(values.size()) != count) {
            r.fail(countLine, "section '- " + std::string(section) + " -' declares " + std::to_string(count) + " " +
                                  name + " entries but gives " + std::to_string(values.size()));
        }
    }
};

// Reads the key lines of one section into value. Sections with a high range and a curve pass the
// same object again as scaled; with nullptr, keys such as "highMin" or "scaling0" fall through to
// the unknown key fault. Reading ends at the first line that is not a key and value, which is only
// peeked at and so stays for load.
void readRanged(ParticleReader& r, std::string_view section, ParticleEmitter::RangedNumericValue& value,
                ParticleEmitter::ScaledNumericValue* scaled) {
    IndexedList scaling("scaling"), timeline("timeline");
    bool sawActive = false, sawKey = false;
    while (auto line = r.peek()) {
        auto kv = ParticleReader::keyValue(*line);
        if (!kv) break;
        r.next();
        sawKey = true;
        const auto [key, text] = *kv;
        if (key == "active") {
            value.setActive(r.toBool(key, text));
            sawActive = true;
        } else if (key == "lowMin") {
            value.setLowMin(r.toFloat(key, text));
        } else if (key == "lowMax") {
            value.setLowMax(r.toFloat(key, text));
        } else if (scaled && key == "highMin") {
            scaled->setHighMin(r.toFloat(key, text));
        } else if (scaled && key == "highMax") {
            scaled->setHighMax(r.toFloat(key, text));
        } else if (scaled && key == "relative") {
            scaled->setRelative(r.toBool(key, text));
        } else if (scaled && key == "independent") {
            scaled->setIndependent(r.toBool(key, text));
        } else if (scaled && scaling.accept(r, key, text, MAX_CURVE_POINTS)) {
        } else if (scaled && timeline.accept(r, key, text, MAX_CURVE_POINTS)) {
        } else {
            r.fail("unknown key '" + std::string(key) + "' in section '- " + std::string(section) + " -'");
        }
    }
    // A value written with settings but without an "active" line is on.
    if (sawKey && !sawActive && !value.isAlwaysActive()) value.setActive(true);
    if (!scaled) return;
    scaling.checkComplete(r, section);
    timeline.checkComplete(r, section);
    // A curve is optional, but once either list is declared both must be there with equal,
    // non-zero length. Without any curve lines the value keeps the curve it had.
    if (scaling.count >= 0 || timeline.count >= 0) {
        if (scaling.values.size() != timeline.values.size() || scaling.values.empty()) {
            r.fail(std::max(scaling.countLine, timeline.countLine),
                   "section '- " + std::string(section) + " -' needs as many scaling as timeline entries (at least one)");
        }
        scaled->setCurve(scaling.values, timeline.values);
    }
}

}  // namespace

// ---- values ----------------------------------------------------------------------------------

float ParticleEmitter::RangedNumericValue::newLowValue() const {
    // Picks a point between the two ends: with lowMin 10 and lowMax 20, a draw of 0.25 gives 12.5.
    // The ends may be in either order, which flipY relies on when it negates them.
    return lowMin_ + (lowMax_ - lowMin_) * MathUtils::random();
}

void ParticleEmitter::RangedNumericValue::scale(float factor) {
    lowMin_ *= factor;
    lowMax_ *= factor;
}

float ParticleEmitter::ScaledNumericValue::newHighValue() const {
    return highMin_ + (highMax_ - highMin_) * MathUtils::random();
}

// Scales the low and high ranges but not the curve, which only says how much of the high part to
// mix in. Since a result is low plus a share of high, scaling both ends scales it by the same
// factor.
void ParticleEmitter::ScaledNumericValue::scale(float factor) {
    RangedNumericValue::scale(factor);
    highMin_ *= factor;
    highMax_ *= factor;
}

// Returns false and keeps the old curve when the lists are empty or differ in length, so the two
// vectors stay in step for getScale.
bool ParticleEmitter::ScaledNumericValue::setCurve(std::vector<float> scaling, std::vector<float> timeline) {
    if (scaling.empty() || scaling.size() != timeline.size()) return false;
    scaling_ = std::move(scaling);
    timeline_ = std::move(timeline);
    return true;
}

// Reads the curve by linear interpolation. With times 0, 0.5, 1 and scalings 0, 1, 0, a percent of
// 0.75 lies between the last two points and gives 1 + (0 - 1) * (0.25 / 0.5) = 0.5. Outside the
// timeline the nearest end value holds, and an empty curve gives 1, the full high value.
float ParticleEmitter::ScaledNumericValue::getScale(float percent) const {
    const std::size_t n = timeline_.size();
    if (n == 0 || scaling_.size() != n) return 1.0f;
    // Written as a negated test so that a NaN percent also ends here, on the first point.
    if (!(percent > timeline_[0])) return scaling_[0];
    std::size_t end = n;
    for (std::size_t i = 1; i < n; ++i) {
        if (timeline_[i] > percent) {
            end = i;
            break;
        }
    }
    if (end == n) return scaling_[n - 1];
    const std::size_t start = end - 1;
    const float span = timeline_[end] - timeline_[start];
    // Guards the division below; a NaN time in the timeline makes the span NaN, which fails this
    // test too.
    if (!(span > 0)) return scaling_[start];
    return scaling_[start] + (scaling_[end] - scaling_[start]) * ((percent - timeline_[start]) / span);
}

// Interpolates between colour stops, each three consecutive floats in colors_ and one time in
// timeline_. With red (1, 0, 0) at 0 and blue (0, 0, 1) at 1, a percent of 0.25 gives (0.75, 0,
// 0.25). Before the first stop and after the last one that stop's colour holds; without stops the
// result is white.
std::array<float, 3> ParticleEmitter::GradientColorValue::getColor(float percent) const {
    const std::size_t n = timeline_.size();
    if (n == 0 || colors_.size() < n * 3) return {1, 1, 1};
    std::size_t start = 0, end = n;
    for (std::size_t i = 1; i < n; ++i) {
        if (timeline_[i] > percent) {
            end = i;
            break;
        }
        start = i;
    }
    std::array<float, 3> c{colors_[start * 3], colors_[start * 3 + 1], colors_[start * 3 + 2]};
    if (end == n || !(percent > timeline_[start])) return c;
    const float span = timeline_[end] - timeline_[start];
    if (!(span > 0)) return c;
    const float f = (percent - timeline_[start]) / span;
    for (int k = 0; k < 3; ++k) c[k] += (colors_[end * 3 + k] - c[k]) * f;
    return c;
}

// Replaces the colours and keeps the present timeline if the number of stops is unchanged. The
// list must hold whole triples; otherwise nothing changes and false is returned.
bool ParticleEmitter::GradientColorValue::setColors(std::vector<float> colors) {
    if (colors.empty() || colors.size() % 3 != 0) return false;
    const std::size_t stops = colors.size() / 3;
    if (stops != timeline_.size()) {
        // Spread the stops evenly so every colour has its place on the timeline.
        std::vector<float> timeline(stops);
        for (std::size_t i = 0; i < stops; ++i) {
            // Three stops land at 0, 0.5 and 1. A single stop is handled apart because stops - 1
            // would be a division by zero.
            timeline[i] = stops == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(stops - 1);
        }
        timeline_ = std::move(timeline);
    }
    colors_ = std::move(colors);
    return true;
}

// Sets both lists or neither: six colour numbers need exactly two times. getColor depends on this
// match when it indexes colors_ by stop.
bool ParticleEmitter::GradientColorValue::setGradient(std::vector<float> colors, std::vector<float> timeline) {
    if (colors.empty() || colors.size() % 3 != 0 || colors.size() / 3 != timeline.size()) return false;
    colors_ = std::move(colors);
    timeline_ = std::move(timeline);
    return true;
}

void ParticleEmitter::Bounds::extend(float x, float y) {
    // The first point becomes both corners. Without this the box would stretch to whatever the
    // corners held before, such as the origin.
    if (empty) {
        minX = maxX = x;
        minY = maxY = y;
        empty = false;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

void ParticleEmitter::Bounds::extend(const Bounds& other) {
    // An empty box has no real corners, so merging it would pull in a point that nothing occupies.
    if (other.empty) return;
    extend(other.minX, other.minY);
    extend(other.maxX, other.maxY);
}

// ---- emitter ---------------------------------------------------------------------------------

ParticleEmitter::ParticleEmitter() {
    // These seven are the values that restart and activateParticle read without asking isActive,
    // so they count as on from the start. readRanged also leaves their active state alone when a
    // section has no "active" line.
    durationValue_.setAlwaysActive(true);
    emissionValue_.setAlwaysActive(true);
    lifeValue_.setAlwaysActive(true);
    xScaleValue_.setAlwaysActive(true);
    transparencyValue_.setAlwaysActive(true);
    spawnWidthValue_.setAlwaysActive(true);
    spawnHeightValue_.setAlwaysActive(true);
}

// Reads one emitter: a name line, then sections in any order until a blank line or the end of the
// text. Settings are written as they are read, so a fault partway leaves the earlier ones changed;
// a caller that must keep its old emitters should load into a new one.
void ParticleEmitter::load(ParticleReader& r) {
    r.skipBlankLines();
    auto nameLine = r.next();
    if (!nameLine) r.fail(r.lineNumber(), "expected an emitter name");
    if (ParticleReader::sectionName(*nameLine)) {
        r.fail("expected an emitter name, found the section header '" + std::string(trim(*nameLine)) + "'");
    }
    name_ = std::string(trim(*nameLine));
    // Values a file leaves out keep their defaults; the y scale is off unless a file names it.
    yScaleValue_.setActive(false);
    // A copy of the last section's name, kept for the fault message about a stray line.
    std::string last = "(emitter name)";

    while (auto peeked = r.peek()) {
        if (trim(*peeked).empty()) break;  // a blank line ends the emitter
        const std::string_view line = *r.next();
        auto section = ParticleReader::sectionName(line);
        if (!section) {
            r.fail("unexpected line '" + std::string(trim(line)) + "' after section '- " + last + " -'");
        }
        const std::string_view s = *section;
        if (s == "Delay") {
            readRanged(r, s, delayValue_, nullptr);
        } else if (s == "Duration") {
            readRanged(r, s, durationValue_, nullptr);
        } else if (s == "Count") {
            while (auto l = r.peek()) {
                auto kv = ParticleReader::keyValue(*l);
                if (!kv) break;
                r.next();
                const auto [key, text] = *kv;
                int* target = key == "min" ? &minParticleCount_ : key == "max" ? &maxParticleCount_ : nullptr;
                // The line is accepted but its value is not looked at, since the particle counts
                // have no on or off state.
                if (key == "active") continue;
                if (!target) r.fail("unknown key '" + std::string(key) + "' in section '- Count -'");
                *target = r.toInt(key, text);
                if (*target < 0 || *target > MAX_PARTICLE_COUNT) {
                    r.fail("'" + std::string(key) + "' must lie in 0.." + std::to_string(MAX_PARTICLE_COUNT) +
                           ", found " + std::string(text));
                }
            }
        } else if (s == "Emission") {
            readRanged(r, s, emissionValue_, &emissionValue_);
        } else if (s == "Life") {
            readRanged(r, s, lifeValue_, &lifeValue_);
        } else if (s == "Life Offset") {
            readRanged(r, s, lifeOffsetValue_, &lifeOffsetValue_);
        } else if (s == "X Offset") {
            readRanged(r, s, xOffsetValue_, nullptr);
        } else if (s == "Y Offset") {
            readRanged(r, s, yOffsetValue_, nullptr);
        } else if (s == "Spawn Shape") {
            while (auto l = r.peek()) {
                auto kv = ParticleReader::keyValue(*l);
                if (!kv) break;
                r.next();
                const auto [key, text] = *kv;
                if (key == "active") {
                    // The result is dropped, so a spawn shape applies whatever this line says.
                    r.toBool(key, text);
                } else if (key == "shape") {
                    if (text == "point") spawnShapeValue_.setShape(SpawnShape::Point);
                    else if (text == "line") spawnShapeValue_.setShape(SpawnShape::Line);
                    else if (text == "square") spawnShapeValue_.setShape(SpawnShape::Square);
                    else if (text == "ellipse") spawnShapeValue_.setShape(SpawnShape::Ellipse);
                    else r.fail("unknown spawn shape '" + std::string(text) + "' (point, line, square or ellipse)");
                } else if (key == "edges") {
                    spawnShapeValue_.setEdges(r.toBool(key, text));
                } else if (key == "side") {
                    if (text == "both") spawnShapeValue_.setSide(SpawnEllipseSide::Both);
                    else if (text == "top") spawnShapeValue_.setSide(SpawnEllipseSide::Top);
                    else if (text == "bottom") spawnShapeValue_.setSide(SpawnEllipseSide::Bottom);
                    else r.fail("unknown ellipse side '" + std::string(text) + "' (both, top or bottom)");
                } else {
                    r.fail("unknown key '" + std::string(key) + "' in section '- Spawn Shape -'");
                }
            }
        } else if (s == "Spawn Width") {
            readRanged(r, s, spawnWidthValue_, &spawnWidthValue_);
        } else if (s == "Spawn Height") {
            readRanged(r, s, spawnHeightValue_, &spawnHeightValue_);
        } else if (s == "Scale" || s == "X Scale") {
            // Both names fill the x scale. Without a "Y Scale" section this value drives both
            // axes, which keeps the image's proportions.
            readRanged(r, s, xScaleValue_, &xScaleValue_);
        } else if (s == "Y Scale") {
            readRanged(r, s, yScaleValue_, &yScaleValue_);
        } else if (s == "Velocity") {
            readRanged(r, s, velocityValue_, &velocityValue_);
        } else if (s == "Angle") {
            readRanged(r, s, angleValue_, &angleValue_);
        } else if (s == "Rotation") {
            readRanged(r, s, rotationValue_, &rotationValue_);
        } else if (s == "Wind") {
            readRanged(r, s, windValue_, &windValue_);
        } else if (s == "Gravity") {
            readRanged(r, s, gravityValue_, &gravityValue_);
        } else if (s == "Tint") {
            // Unlike the other curves, the colour list has three numbers per timeline entry, so it
            // gets three times the limit. Two stops need "colorsCount: 6" and "timelineCount: 2".
            IndexedList colors("colors"), timeline("timeline");
            while (auto l = r.peek()) {
                auto kv = ParticleReader::keyValue(*l);
                if (!kv) break;
                r.next();
                const auto [key, text] = *kv;
                if (key == "active") continue;
                if (colors.accept(r, key, text, MAX_CURVE_POINTS * 3)) continue;
                if (timeline.accept(r, key, text, MAX_CURVE_POINTS)) continue;
                r.fail("unknown key '" + std::string(key) + "' in section '- Tint -'");
            }
            colors.checkComplete(r, s);
            timeline.checkComplete(r, s);
            if (colors.count > 0 && colors.count % 3 != 0) {
                r.fail(colors.countLine, "section '- Tint -' needs three colours per timeline entry");
            }
            // A section with neither list leaves the tint as it was; one list without the other is
            // refused by setGradient because the sizes cannot match.
            if (colors.count >= 0 || timeline.count >= 0) {
                if (!tintValue_.setGradient(colors.values, timeline.values)) {
                    r.fail(std::max(colors.countLine, timeline.countLine),
                           "section '- Tint -' needs three colours per timeline entry (at least one)");
                }
            }
        } else if (s == "Transparency") {
            readRanged(r, s, transparencyValue_, &transparencyValue_);
        } else if (s == "Options") {
            while (auto l = r.peek()) {
                auto kv = ParticleReader::keyValue(*l);
                if (!kv) break;
                r.next();
                const auto [key, text] = *kv;
                if (key == "attached") attached_ = r.toBool(key, text);
                else if (key == "continuous") continuous_ = r.toBool(key, text);
                else if (key == "aligned") aligned_ = r.toBool(key, text);
                else if (key == "additive") additive_ = r.toBool(key, text);
                else if (key == "behind") behind_ = r.toBool(key, text);
                else if (key == "premultipliedAlpha") premultipliedAlpha_ = r.toBool(key, text);
                else if (key == "spriteMode") {
                    if (text == "single") spriteMode_ = SpriteMode::Single;
                    else if (text == "random") spriteMode_ = SpriteMode::Random;
                    else if (text == "animated") spriteMode_ = SpriteMode::Animated;
                    else r.fail("unknown sprite mode '" + std::string(text) + "' (single, random or animated)");
                } else {
                    r.fail("unknown key '" + std::string(key) + "' in section '- Options -'");
                }
            }
        } else if (s == "Image Path") {
            imagePaths_.clear();
            // One path at most. A blank line here means that the emitter names no image, and it is
            // left unread so that the outer loop sees it and ends the emitter.
            if (auto l = r.peek(); l && !trim(*l).empty()) {
                r.next();
                imagePaths_.emplace_back(trim(*l));
            }
        } else if (s == "Image Paths") {
            imagePaths_.clear();
            // Every line up to the next blank one is a path, so no other section can follow within
            // this emitter. The header check below reports such a section instead of taking its
            // header for a file name.
            while (auto l = r.peek()) {
                if (trim(*l).empty()) break;
                r.next();
                if (ParticleReader::sectionName(*l)) {
                    r.fail("expected an image path, found the section header '" + std::string(trim(*l)) + "'");
                }
                imagePaths_.emplace_back(trim(*l));
            }
        } else {
            r.fail("unknown section '" + std::string(trim(line)) + "'");
        }
        last = std::string(s);
    }
    // Done after all sections, so the order of "min" and "max" in the file does not matter: min 50
    // with max 10 becomes 10.
    minParticleCount_ = std::min(minParticleCount_, maxParticleCount_);
    // Drops the particles and timers of an earlier run. It has to come before ensureCapacity,
    // which then sizes the fresh arrays to the count just read.
    live_ = Live();
    ensureCapacity();
}

// Keeps one slot per allowed particle in both arrays. Shrinking cuts off the slots at the end
// together with any live particles in them, so activeCount is counted again; growing adds free
// slots. When the size already fits nothing is done, so it is cheap to call before each use.
void ParticleEmitter::ensureCapacity() {
    const auto n = static_cast<std::size_t>(maxParticleCount_);
    if (live_.particles.size() != n) {
        live_.particles.resize(n);
        live_.active.resize(n, false);
        int count = 0;
        for (bool a : live_.active) count += a ? 1 : 0;
        live_.activeCount = count;
    }
}

// The minimum is not held against the maximum here; addParticles stops at the maximum in any case.
void ParticleEmitter::setMinParticleCount(int count) { minParticleCount_ = std::clamp(count, 0, MAX_PARTICLE_COUNT); }

void ParticleEmitter::setMaxParticleCount(int count) {
    maxParticleCount_ = std::clamp(count, 0, MAX_PARTICLE_COUNT);
    ensureCapacity();
}

void ParticleEmitter::setSprites(std::vector<TextureRegion> sprites) {
    sprites_ = std::move(sprites);
    // With no sprites there is no last index to clamp to; draw does nothing while the list is
    // empty.
    if (sprites_.empty()) return;
    // Live particles keep a valid frame when the list shrinks.
    const int last = static_cast<int>(sprites_.size()) - 1;
    for (auto& p : live_.particles) p.frame = std::min(p.frame, last);
}

// The first sprite sets the size for every frame. The fallback of 1 keeps activateParticle from
// dividing by zero, so an emitter without images can still be simulated.
void ParticleEmitter::spriteSize(float& width, float& height) const {
    width = height = 1.0f;
    if (sprites_.empty()) return;
    const TextureRegion& region = sprites_.front();
    if (region.getRegionWidth() > 0) width = static_cast<float>(region.getRegionWidth());
    if (region.getRegionHeight() > 0) height = static_cast<float>(region.getRegionHeight());
}

// Begins a new run but leaves living particles in place; reset is the call that clears them.
void ParticleEmitter::start() {
    ensureCapacity();
    live_.firstUpdate = true;
    live_.allowCompletion = false;
    // restart subtracts the old duration from the timer, so setting them equal first makes the new
    // run begin at exactly 0.
    live_.durationTimer = live_.duration;
    restart();
}

void ParticleEmitter::reset() {
    ensureCapacity();
    live_.emissionDelta = 0;
    live_.accumulator = 0;
    std::fill(live_.active.begin(), live_.active.end(), false);
    live_.activeCount = 0;
    start();
}

// Draws the values that hold for one run. Ranges with a curve are stored as a start and a
// difference, and the value at any time is start + diff * scale. For low 10 and high 50 the
// difference is 40, so a scale of 1 gives 50; if the value is relative, the high part is added
// whole and gives 60.
void ParticleEmitter::restart() {
    Live& s = live_;
    // The delay is drawn again and its timer cleared, so a looping emitter waits before each
    // further run as well.
    s.delay = delayValue_.isActive() ? delayValue_.newLowValue() : 0.0f;
    s.delayTimer = 0;
    // Carries the overshoot into the next run: a timer at 1010 with a duration of 1000 leaves 10.
    // This must happen before the new duration is drawn.
    s.durationTimer -= s.duration;
    s.duration = durationValue_.newLowValue();
    s.emission = toWhole(emissionValue_.newLowValue());
    s.emissionDiff = toWhole(emissionValue_.newHighValue());
    if (!emissionValue_.isRelative()) s.emissionDiff = toWhole(static_cast<float>(s.emissionDiff) - static_cast<float>(s.emission));
    // An independent value is drawn anew for each particle in activateParticle; otherwise all
    // particles of a run share this draw.
    if (!lifeValue_.isIndependent()) generateLifeValues();
    if (!lifeOffsetValue_.isIndependent()) generateLifeOffsetValues();
    s.spawnWidth = spawnWidthValue_.newLowValue();
    s.spawnWidthDiff = spawnWidthValue_.newHighValue();
    if (!spawnWidthValue_.isRelative()) s.spawnWidthDiff -= s.spawnWidth;
    s.spawnHeight = spawnHeightValue_.newLowValue();
    s.spawnHeightDiff = spawnHeightValue_.newHighValue();
    if (!spawnHeightValue_.isRelative()) s.spawnHeightDiff -= s.spawnHeight;
}

void ParticleEmitter::generateLifeValues() {
    live_.life = toWhole(lifeValue_.newLowValue());
    live_.lifeDiff = toWhole(lifeValue_.newHighValue());
    if (!lifeValue_.isRelative()) live_.lifeDiff = toWhole(static_cast<float>(live_.lifeDiff) - static_cast<float>(live_.life));
}

void ParticleEmitter::generateLifeOffsetValues() {
    if (lifeOffsetValue_.isActive()) {
        live_.lifeOffset = toWhole(lifeOffsetValue_.newLowValue());
        live_.lifeOffsetDiff = toWhole(lifeOffsetValue_.newHighValue());
        if (!lifeOffsetValue_.isRelative()) live_.lifeOffsetDiff = toWhole(static_cast<float>(live_.lifeOffsetDiff) - static_cast<float>(live_.lifeOffset));
    } else {
        // Zero offsets make activateParticle skip the head start, and they clear values left by an
        // earlier active setting.
        live_.lifeOffset = live_.lifeOffsetDiff = 0;
    }
}

float ParticleEmitter::getPercentComplete() const {
    if (live_.delayTimer < live_.delay) return 0;
    if (!(live_.duration > 0)) return 1;
    // The timer moves in whole steps and can pass the duration, hence the cap at 1.
    return std::min(1.0f, live_.durationTimer / live_.duration);
}

void ParticleEmitter::addParticle() { addParticles(1); }

// Fills the lowest free slots first and never exceeds the maximum, so callers may ask for more
// than fits. Slot order is also drawing order, so a new particle can appear beneath older ones.
void ParticleEmitter::addParticles(int count) {
    ensureCapacity();
    count = std::min(count, maxParticleCount_ - live_.activeCount);
    if (count <= 0) return;
    for (std::size_t i = 0; i < live_.active.size() && count > 0; ++i) {
        if (live_.active[i]) continue;
        activateParticle(live_.particles[i]);
        live_.active[i] = true;
        ++live_.activeCount;
        --count;
    }
}

void ParticleEmitter::activateParticle(Particle& p) {
    // The slot may hold a dead particle, and inactive settings below are skipped without writing
    // their fields, so everything is reset first.
    p = Particle();
    // This is the emitter's progress through its run, used for life, life offset and spawn size.
    // The particle's own curves are read at 0 instead, as its life is just beginning.
    const float percent = live_.duration > 0 ? live_.durationTimer / live_.duration : 0.0f;
    if (lifeValue_.isIndependent()) generateLifeValues();
    if (lifeOffsetValue_.isIndependent()) generateLifeOffsetValues();
    p.currentLife = p.life = toWhole(static_cast<float>(live_.life) + live_.lifeDiff * lifeValue_.getScale(percent));

    if (velocityValue_.isActive()) {
        p.velocity = velocityValue_.newLowValue();
        p.velocityDiff = velocityValue_.newHighValue();
        if (!velocityValue_.isRelative()) p.velocityDiff -= p.velocity;
    }
    float angle = 0;
    if (angleValue_.isActive()) {
        p.angle = angleValue_.newLowValue();
        p.angleDiff = angleValue_.newHighValue();
        if (!angleValue_.isRelative()) p.angleDiff -= p.angle;
        // The direction at birth, which is also needed further down to turn an aligned particle.
        angle = p.angle + p.angleDiff * angleValue_.getScale(0);
        p.angleCos = MathUtils::cosDeg(angle);
        p.angleSin = MathUtils::sinDeg(angle);
    }

    float spriteWidth, spriteHeight;
    spriteSize(spriteWidth, spriteHeight);
    p.width = spriteWidth;
    p.height = spriteHeight;
    // Scale settings are sizes in world units, while the batch wants a factor: a setting of 32 on
    // a sprite 64 wide gives 0.5.
    p.xScale = xScaleValue_.newLowValue() / spriteWidth;
    p.xScaleDiff = xScaleValue_.newHighValue() / spriteWidth;
    if (!xScaleValue_.isRelative()) p.xScaleDiff -= p.xScale;
    p.scaleX = p.scaleY = p.xScale + p.xScaleDiff * xScaleValue_.getScale(0);
    if (yScaleValue_.isActive()) {
        p.yScale = yScaleValue_.newLowValue() / spriteHeight;
        p.yScaleDiff = yScaleValue_.newHighValue() / spriteHeight;
        if (!yScaleValue_.isRelative()) p.yScaleDiff -= p.yScale;
        p.scaleY = p.yScale + p.yScaleDiff * yScaleValue_.getScale(0);
    }

    if (rotationValue_.isActive()) {
        p.rotationStart = rotationValue_.newLowValue();
        p.rotationDiff = rotationValue_.newHighValue();
        if (!rotationValue_.isRelative()) p.rotationDiff -= p.rotationStart;
        float rotation = p.rotationStart + p.rotationDiff * rotationValue_.getScale(0);
        if (aligned_) rotation += angle;
        p.rotation = rotation;
    } else if (aligned_) {
        p.rotation = angle;
    }
    if (windValue_.isActive()) {
        p.wind = windValue_.newLowValue();
        p.windDiff = windValue_.newHighValue();
        if (!windValue_.isRelative()) p.windDiff -= p.wind;
    }
    if (gravityValue_.isActive()) {
        p.gravity = gravityValue_.newLowValue();
        p.gravityDiff = gravityValue_.newHighValue();
        if (!gravityValue_.isRelative()) p.gravityDiff -= p.gravity;
    }
    p.tint = tintValue_.getColor(0);
    p.transparency = transparencyValue_.newLowValue();
    p.transparencyDiff = transparencyValue_.newHighValue() - (transparencyValue_.isRelative() ? 0.0f : p.transparency);

    float x = x_, y = y_;
    if (xOffsetValue_.isActive()) x += xOffsetValue_.newLowValue();
    if (yOffsetValue_.isActive()) y += yOffsetValue_.newLowValue();
    switch (spawnShapeValue_.getShape()) {
        case SpawnShape::Square: {
            const float w = live_.spawnWidth + live_.spawnWidthDiff * spawnWidthValue_.getScale(percent);
            const float h = live_.spawnHeight + live_.spawnHeightDiff * spawnHeightValue_.getScale(percent);
            // Centres the area on the spawn point: with w = 100, a draw of 30 lands 20 to the
            // left.
            x += MathUtils::random(w) - w / 2;
            y += MathUtils::random(h) - h / 2;
            break;
        }
        case SpawnShape::Ellipse: {
            const float w = live_.spawnWidth + live_.spawnWidthDiff * spawnWidthValue_.getScale(percent);
            const float h = live_.spawnHeight + live_.spawnHeightDiff * spawnHeightValue_.getScale(percent);
            const float rx = w / 2, ry = h / 2;
            // A flat ellipse spawns at its centre; the division by rx and ry in the inside test
            // needs both to be non-zero.
            if (rx == 0 || ry == 0) break;
            if (spawnShapeValue_.isEdges()) {
                float a = 0;
                switch (spawnShapeValue_.getSide()) {
                    case SpawnEllipseSide::Top: a = MathUtils::random(180.0f); break;
                    case SpawnEllipseSide::Bottom: a = 180.0f + MathUtils::random(180.0f); break;
                    case SpawnEllipseSide::Both: a = MathUtils::random(360.0f); break;
                }
                x += MathUtils::cosDeg(a) * rx;
                y += MathUtils::sinDeg(a) * ry;
            } else {
                // Uniform inside the ellipse; the bounded loop falls back to the centre.
                for (int tries = 0; tries < 64; ++tries) {
                    const float px = MathUtils::random(w) - rx;
                    const float py = MathUtils::random(h) - ry;
                    // Points are drawn in the enclosing box and kept if they fall inside. With rx
                    // 50 and ry 20, (30, 10) gives 0.36 + 0.25 and is kept, while (45, 15) gives
                    // about 1.37 and is drawn again. The ellipse covers about 79 percent of the
                    // box, so a few tries are normally enough.
                    if ((px * px) / (rx * rx) + (py * py) / (ry * ry) <= 1.0f) {
                        x += px;
                        y += py;
                        break;
                    }
                }
            }
            break;
        }
        case SpawnShape::Line: {
            const float w = live_.spawnWidth + live_.spawnWidthDiff * spawnWidthValue_.getScale(percent);
            const float h = live_.spawnHeight + live_.spawnHeightDiff * spawnHeightValue_.getScale(percent);
            // The line runs from the spawn point to (w, h) and is not centred. One draw serves
            // both axes: with w = 100 and h = 50, a lineX of 40 gives a y of 20. A vertical line
            // has no slope to compute, so it takes the other branch.
            if (w != 0) {
                const float lineX = w * MathUtils::random();
                x += lineX;
                y += lineX * (h / w);
            } else {
                y += h * MathUtils::random();
            }
            break;
        }
        case SpawnShape::Point: break;
    }
    p.x = x;
    p.y = y;

    if (spriteMode_ == SpriteMode::Random && sprites_.size() > 1) {
        // Chosen once; updateParticle changes the frame only in animated mode, so the particle
        // keeps this image for life.
        p.frame = MathUtils::random(static_cast<int>(sprites_.size()) - 1);
    }
    {
        const auto& c = p.tint;
        const float a = p.transparency + p.transparencyDiff * transparencyValue_.getScale(0);
        // With premultiplied alpha the colour channels already carry the alpha, as draw then
        // blends the source at factor one: a tint of 1 at alpha 0.5 is stored as 0.5.
        p.color = premultipliedAlpha_ ? Color(c[0] * a, c[1] * a, c[2] * a, additive_ ? 0.0f : a)
                                      : Color(c[0], c[1], c[2], a);
    }

    int offsetTime = toWhole(static_cast<float>(live_.lifeOffset) + live_.lifeOffsetDiff * lifeOffsetValue_.getScale(percent));
    if (offsetTime > 0) {
        // The offset ages the particle in one step, as if it had been emitted earlier. It is held
        // one millisecond short of the life, because updateParticle would otherwise refuse the
        // step and its result is ignored here: life 1000 with offset 1200 uses 999.
        if (offsetTime >= p.currentLife) offsetTime = p.currentLife - 1;
        if (offsetTime > 0) updateParticle(p, static_cast<float>(offsetTime) / 1000.0f, offsetTime);
    }
}

// Moves one particle on by delta seconds, with deltaMillis taken off its life. Returns false once
// the life is used up, leaving the particle untouched; the caller must then free the slot and
// lower activeCount.
bool ParticleEmitter::updateParticle(Particle& p, float delta, int deltaMillis) {
    const int life = p.currentLife - deltaMillis;
    if (life <= 0) return false;
    p.currentLife = life;
    // The share of life already spent: with 250 of 1000 milliseconds left it is 0.75.
    const float percent = p.life > 0 ? 1.0f - static_cast<float>(p.currentLife) / static_cast<float>(p.life) : 1.0f;

    p.scaleX = p.xScale + p.xScaleDiff * xScaleValue_.getScale(percent);
    p.scaleY = yScaleValue_.isActive() ? p.yScale + p.yScaleDiff * yScaleValue_.getScale(percent) : p.scaleX;

    float vx = 0, vy = 0;
    float angle = p.angle;
    if (angleValue_.isActive()) angle = p.angle + p.angleDiff * angleValue_.getScale(percent);
    if (velocityValue_.isActive()) {
        const float v = (p.velocity + p.velocityDiff * velocityValue_.getScale(percent)) * delta;
        if (angleValue_.isActive()) {
            vx = v * MathUtils::cosDeg(angle);
            vy = v * MathUtils::sinDeg(angle);
        } else {
            // Without an angle value activateParticle does not write these two, so they still hold
            // Particle's defaults.
            vx = v * p.angleCos;
            vy = v * p.angleSin;
        }
    }
    if (rotationValue_.isActive() || aligned_) {
        float rotation = rotationValue_.isActive()
                             ? p.rotationStart + p.rotationDiff * rotationValue_.getScale(percent)
                             : 0.0f;
        if (aligned_) rotation += angle;
        p.rotation = rotation;
    }
    // Wind and gravity are speeds along x and y, not accelerations. Nothing builds up between
    // steps: a gravity that works out at -10 moves the particle down 10 units per second for as
    // long as the curve holds it there.
    if (windValue_.isActive()) vx += (p.wind + p.windDiff * windValue_.getScale(percent)) * delta;
    if (gravityValue_.isActive()) vy += (p.gravity + p.gravityDiff * gravityValue_.getScale(percent)) * delta;
    p.x += vx;
    p.y += vy;

    // A tint with a single stop is the same at any age, so the colour stored at birth is used
    // without a lookup.
    const std::array<float, 3> c = tintValue_.getTimeline().size() > 1 ? tintValue_.getColor(percent) : p.tint;
    const float a = p.transparency + p.transparencyDiff * transparencyValue_.getScale(percent);
    p.color = premultipliedAlpha_ ? Color(c[0] * a, c[1] * a, c[2] * a, additive_ ? 0.0f : a)
                                  : Color(c[0], c[1], c[2], a);

    if (spriteMode_ == SpriteMode::Animated && !sprites_.empty()) {
        const int frames = static_cast<int>(sprites_.size());
        // Spreads the frames evenly over the life: with 4 frames, a percent of 0.5 shows frame 2.
        // A percent that rounds up to 1 would give 4, which the clamp brings back to 3.
        p.frame = std::clamp(static_cast<int>(std::clamp(percent, 0.0f, 1.0f) * static_cast<float>(frames)), 0, frames - 1);
    }
    return true;
}

void ParticleEmitter::update(float delta) {
    // The negated test refuses NaN as well as zero and negative steps, so the accumulator stays a
    // valid number.
    if (!(delta > 0)) return;
    ensureCapacity();
    Live& s = live_;
    // A stall of more than a minute counts as a minute.
    s.accumulator += std::min(delta, 60.0f) * 1000.0f;
    if (s.accumulator < 1) return;
    // Timers and lives run in whole milliseconds, and the fraction stays in the accumulator for
    // the next call. A step of 16.7 counts as 16 and carries 0.7, so the clock does not drift.
    const int deltaMillis = static_cast<int>(s.accumulator);
    s.accumulator -= static_cast<float>(deltaMillis);

    if (s.delayTimer < s.delay) {
        s.delayTimer += static_cast<float>(deltaMillis);
    } else {
        bool done = false;
        // The first update after the delay emits one particle whatever the emission rate, so that
        // even a very slow emitter shows something at once.
        if (s.firstUpdate) {
            s.firstUpdate = false;
            addParticle();
        }
        if (s.durationTimer < s.duration) {
            s.durationTimer += static_cast<float>(deltaMillis);
        } else if (!continuous_ || s.allowCompletion) {
            // Ends only the emission; particles that are still alive go on ageing in the loop at
            // the end until none is left.
            done = true;
        } else {
            restart();
        }
        if (!done) {
            s.emissionDelta += static_cast<float>(deltaMillis);
            const float percent = s.duration > 0 ? s.durationTimer / s.duration : 1.0f;
            float emissionTime = static_cast<float>(s.emission) +
                                 static_cast<float>(s.emissionDiff) * emissionValue_.getScale(percent);
            if (emissionTime > 0) {
                // Turns particles per second into milliseconds per particle. A rate of 50 gives
                // 20, so 50 milliseconds of saved time emit 2 particles and leave 10 for later.
                emissionTime = 1000.0f / emissionTime;
                if (s.emissionDelta >= emissionTime) {
                    int emitCount = toWhole(s.emissionDelta / emissionTime);
                    emitCount = std::min(emitCount, maxParticleCount_ - s.activeCount);
                    s.emissionDelta -= static_cast<float>(std::max(emitCount, 0)) * emissionTime;
                    // Throws away time for particles that found no free slot. With 200
                    // milliseconds saved at 20 each but only 3 slots free, 140 would remain and
                    // burst out as soon as slots opened; the remainder here is 0.
                    s.emissionDelta = std::fmod(s.emissionDelta, emissionTime);
                    addParticles(emitCount);
                }
            }
            // Tops up to the minimum regardless of the rate, but only while the emitter is
            // emitting, so a finished one can run empty.
            if (s.activeCount < minParticleCount_) addParticles(minParticleCount_ - s.activeCount);
        }
    }

    // Runs during the delay too, so particles of the previous run keep moving. Those added above
    // take part in this step at once, and one whose life is no longer than the step is freed again
    // before it is drawn.
    for (std::size_t i = 0; i < s.active.size(); ++i) {
        if (s.active[i] && !updateParticle(s.particles[i], delta, deltaMillis)) {
            s.active[i] = false;
            --s.activeCount;
        }
    }
}

void ParticleEmitter::draw(Batch& batch) const {
    // Leaves before the batch is touched, so an idle emitter changes no blend state.
    if (live_.activeCount == 0 || sprites_.empty()) return;
    // The caller's blend function and colour are saved here and put back at the end, so emitters
    // do not affect what is drawn after them.
    const int srcFunc = batch.getBlendSrcFunc();
    const int dstFunc = batch.getBlendDstFunc();
    const Color batchColor = batch.getColor();
    if (premultipliedAlpha_) {
        batch.setBlendFunction(Batch::GL_ONE_, additive_ ? Batch::GL_ONE_ : Batch::GL_ONE_MINUS_SRC_ALPHA_);
    } else {
        batch.setBlendFunction(Batch::GL_SRC_ALPHA_, additive_ ? Batch::GL_ONE_ : Batch::GL_ONE_MINUS_SRC_ALPHA_);
    }
    const int last = static_cast<int>(sprites_.size()) - 1;
    for (std::size_t i = 0; i < live_.active.size(); ++i) {
        if (!live_.active[i]) continue;
        const Particle& p = live_.particles[i];
        // The clamp keeps the index valid for whatever sprite list is set now.
        const TextureRegion& region = sprites_[static_cast<std::size_t>(std::clamp(p.frame, 0, last))];
        batch.setColor(p.color);
        // A negative factor mirrors the image about its centre; the particle's path is not
        // changed.
        const float sx = flipX_ ? -p.scaleX : p.scaleX;
        const float sy = flipY_ ? -p.scaleY : p.scaleY;
        // The particle's x and y are its centre. The corner is therefore moved back by half the
        // size, and the same half size is the origin for scaling and turning.
        batch.draw(region, p.x - p.width / 2, p.y - p.height / 2, p.width / 2, p.height / 2, p.width, p.height, sx,
                   sy, p.rotation);
    }
    batch.setColor(batchColor);
    if (batch.getBlendSrcFunc() != srcFunc || batch.getBlendDstFunc() != dstFunc) {
        batch.setBlendFunction(srcFunc, dstFunc);
    }
}

// Sets the timer to the end of the run as well as the flag, so the next update past the delay
// stops emitting instead of looping. Living particles finish their lives, and start clears the
// flag again.
void ParticleEmitter::allowCompletion() {
    live_.allowCompletion = true;
    live_.durationTimer = live_.duration;
}

bool ParticleEmitter::isComplete() const {
    if (continuous_ && !live_.allowCompletion) return false;
    // An emitter still waiting out its delay has particles to come, so having none alive does not
    // make it complete.
    if (live_.delayTimer < live_.delay) return false;
    return live_.durationTimer >= live_.duration && live_.activeCount == 0;
}

void ParticleEmitter::setPosition(float x, float y) {
    if (attached_) {
        // The step is measured from the old position, so x_ and y_ may only be overwritten after
        // the loop. When the emitter is not attached, living particles stay where they are and
        // only new ones start at the new place.
        const float dx = x - x_, dy = y - y_;
        for (std::size_t i = 0; i < live_.active.size(); ++i) {
            if (!live_.active[i]) continue;
            live_.particles[i].x += dx;
            live_.particles[i].y += dy;
        }
    }
    x_ = x;
    y_ = y;
}

void ParticleEmitter::setFlip(bool flipX, bool flipY) {
    flipX_ = flipX;
    flipY_ = flipY;
}

// Mirrors the motion about the horizontal axis, where setFlip only mirrors the image. Negating an
// angle keeps its cosine and reverses its sine, so 30 degrees up becomes 30 degrees down; wind
// acts along x and needs no change. It alters the settings themselves, so a second call restores
// them.
void ParticleEmitter::flipY() {
    angleValue_.setHigh(-angleValue_.getHighMin(), -angleValue_.getHighMax());
    angleValue_.setLow(-angleValue_.getLowMin(), -angleValue_.getLowMax());
    rotationValue_.setHigh(-rotationValue_.getHighMin(), -rotationValue_.getHighMax());
    rotationValue_.setLow(-rotationValue_.getLowMin(), -rotationValue_.getLowMax());
    gravityValue_.setHigh(-gravityValue_.getHighMin(), -gravityValue_.getHighMax());
    gravityValue_.setLow(-gravityValue_.getLowMin(), -gravityValue_.getLowMax());
    yOffsetValue_.setLow(-yOffsetValue_.getLowMin(), -yOffsetValue_.getLowMax());
}

// Multiplies the stored settings, so calls add up: 2 followed by 0.5 is back at the start. While
// the y scale is off, both axes follow the x value, and scaleY shows only once a y scale is
// active.
void ParticleEmitter::scaleSize(float scaleX, float scaleY) {
    if (scaleX == 1.0f && scaleY == 1.0f) return;
    xScaleValue_.scale(scaleX);
    yScaleValue_.scale(scaleY);
}

// Covers every setting that is a distance or a speed, including the spawn area and offsets, so the
// whole pattern grows in proportion; angles and times are left out. The spawn size was drawn by
// restart, so a run in progress keeps its old one until the next restart.
void ParticleEmitter::scaleMotion(float factor) {
    if (factor == 1.0f) return;
    velocityValue_.scale(factor);
    windValue_.scale(factor);
    gravityValue_.scale(factor);
    spawnWidthValue_.scale(factor);
    spawnHeightValue_.scale(factor);
    xOffsetValue_.scale(factor);
    yOffsetValue_.scale(factor);
}

// The pointers lead into live_.particles. They become invalid when the array is resized, and after
// an update a slot may hold a different particle, so use them at once and do not store them.
std::vector<const ParticleEmitter::Particle*> ParticleEmitter::activeParticles() const {
    std::vector<const Particle*> out;
    out.reserve(static_cast<std::size_t>(live_.activeCount));
    for (std::size_t i = 0; i < live_.active.size(); ++i) {
        if (live_.active[i]) out.push_back(&live_.particles[i]);
    }
    return out;
}

ParticleEmitter::Bounds ParticleEmitter::getBoundingBox() const {
    Bounds b;
    for (std::size_t i = 0; i < live_.active.size(); ++i) {
        if (!live_.active[i]) continue;
        const Particle& p = live_.particles[i];
        const float hw = std::fabs(p.width * p.scaleX) / 2, hh = std::fabs(p.height * p.scaleY) / 2;
        const float c = std::fabs(MathUtils::cosDeg(p.rotation)), s = std::fabs(MathUtils::sinDeg(p.rotation));
        // Half extents of the turned rectangle's upright box. With hw 10 and hh 5, a turn of 90
        // degrees gives ex 5 and ey 10. The absolute values make mirrored or negative scales count
        // by their size.
        const float ex = hw * c + hh * s, ey = hw * s + hh * c;
        b.extend(p.x - ex, p.y - ey);
        b.extend(p.x + ex, p.y + ey);
    }
    return b;
}

}  // namespace gdx
