/*
 * Turns elapsed time into a prefix of a UTF-8 text. The member calls pass the stored rate, time
 * and curve to static functions, which count the code points, work out how many are visible and
 * convert that number back to a byte offset for the cut.
 */
#include "tarvox/external/CharSequenceInterpolator.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/core/JavaText.hpp"
#include "gdx/core/Utf8.hpp"
#include "gdx/math/Interpolation.hpp"

namespace tarvox::external {

CharSequenceInterpolator::CharSequenceInterpolator(float cps)
    : interpolation(&gdx::Interpolation::linear), charsPerSecond(cps) {}

std::string CharSequenceInterpolator::interpolate(std::string_view text) const {
    return interpolate(text, charsPerSecond, time, *interpolation);
}

std::string CharSequenceInterpolator::updateAndInterpolate(std::string_view text, float delta) {
    update(delta);
    return interpolate(text);
}

int CharSequenceInterpolator::visibleCount(int length, float cps, float time, const gdx::Interpolation& curve) {
    if (length <= 0) return 0;
    const float progress = linear(length, cps, time);
    float v = curve.apply(0.0f, static_cast<float>(length), progress);
    // This test must come before the clamp, because a NaN compares false with both limits and
    // would pass through it.
    if (std::isnan(v)) return 0;
    v = std::clamp(v, 0.0f, static_cast<float>(length));
    // The fraction is dropped, so a character appears only once it is fully due: 10 characters at
    // 40 per second after 0.12 s give 4.8 on the linear curve, hence 4.
    return gdx::javaFloatToInt(v);
}

std::string CharSequenceInterpolator::interpolate(std::string_view text, float cps, float time,
                                                  const gdx::Interpolation& curve) {
    const int n = visibleCount(length(text), cps, time, curve);
    return std::string(text.substr(0, byteOffset(text, n)));
}

std::string CharSequenceInterpolator::interpolate(std::string_view text, int start, int end, float cps, float time,
                                                  const gdx::Interpolation& curve) {
    const int total = length(text);
    start = std::clamp(start, 0, total);
    // Clamping against the already clamped start keeps the limits in order and turns a reversed
    // range into an empty span.
    end = std::clamp(end, start, total);
    const std::size_t from = byteOffset(text, start);
    const std::size_t to = byteOffset(text, end);
    return interpolate(text.substr(from, to - from), cps, time, curve);
}

int CharSequenceInterpolator::length(std::string_view text) {
    int count = 0;
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        gdx::decodeUtf8(text, pos, cp);
        ++count;
    }
    return count;
}

std::size_t CharSequenceInterpolator::byteOffset(std::string_view text, int n) {
    std::size_t pos = 0;
    char32_t cp;
    for (int i = 0; i < n && pos < text.size(); ++i) gdx::decodeUtf8(text, pos, cp);
    return pos;
}

}  // namespace tarvox::external
