/*
 * Picks which of a list of short strings follows a text, either by stepping a stored index through
 * update() or by looking up a time directly. Stepping keeps the index and the time spent on the
 * current entry, while the lookup leaves both alone. The two lists can be replaced separately, so
 * the code here copes with unequal lengths and a stale index.
 */
#include "tarvox/external/Appender.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvox::external {

Appender::Appender(std::string appendix, float duration) {
    set(std::vector<std::string>{std::move(appendix)}, duration);
}

Appender::Appender(std::vector<std::string> list, float duration) { set(std::move(list), duration); }

Appender::Appender(std::vector<std::string> list, std::vector<float> times) { set(std::move(list), std::move(times)); }

std::string Appender::append(std::string_view text) const {
    if (appendices.empty()) return std::string(text);
    const int i = std::clamp(index, 0, static_cast<int>(appendices.size()) - 1);
    return append(text, appendices[static_cast<std::size_t>(i)]);
}

std::string Appender::append(std::string_view text, float t) const { return append(text, appendixAt(t)); }

std::string Appender::appendixAt(float t) const { return appendixAt(t, appendices, durations); }

void Appender::set(std::vector<std::string> list, float duration) {
    std::vector<float> times(list.size(), duration);
    set(std::move(list), std::move(times));
}

// The index and the accumulated time carry over from the previous lists; append() clamps a stale
// index and update() restarts it at 0.
void Appender::set(std::vector<std::string> list, std::vector<float> times) {
    if (list.size() != times.size())
        throw std::invalid_argument("appendices[] and durations[] must have the same length: " +
                                    std::to_string(list.size()) + ", " + std::to_string(times.size()));
    appendices = std::move(list);
    durations = std::move(times);
}

int Appender::update(float delta) {
    time += delta;
    const int count = static_cast<int>(std::min(appendices.size(), durations.size()));
    if (count == 0) return index;
    if (index < 0 || index >= count) index = 0;
    const float current = durations[static_cast<std::size_t>(index)];
    // One call advances at most one entry, then drops whole multiples of the next duration from
    // what is left. With three entries of 0.5, index 0 and time 1.75, the time becomes 1.25, the
    // index 1, and the time finally 0.25.
    if (current < time) {
        time -= current;
        index = (index + 1) % count;
        const float next = durations[static_cast<std::size_t>(index)];
        // A zero duration cannot wrap the time; the next update moves on from it.
        if (next < time && next > 0.0f) time -= std::trunc(time / next) * next;
    }
    return index;
}

std::string Appender::updateAndAppend(std::string_view text, float delta) {
    update(delta);
    return append(text);
}

std::string Appender::append(std::string_view text, std::string_view appendix) {
    std::string out(text);
    out.append(appendix);
    return out;
}

std::string Appender::appendixAt(float t, const std::vector<std::string>& appendices,
                                 const std::vector<float>& durations) {
    if (appendices.empty()) return {};
    const std::size_t count = std::min(appendices.size(), durations.size());
    if (count == 0) return appendices.front();
    float sum = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        sum += durations[i];
        // A boundary belongs to the earlier entry: with durations 0.5 and 0.5, time 0.5 gives the
        // first and 0.6 the second. Time 1.2 stays on the last, since nothing wraps here.
        if (sum >= t) return appendices[i];
    }
    return sum > 0.0f ? appendices[count - 1] : appendices.front();
}

}  // namespace tarvox::external
