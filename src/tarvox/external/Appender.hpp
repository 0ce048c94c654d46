#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvox::external {

// A cycle of short appendices (a blinking cursor, growing dots), each shown for its own duration.
class Appender {
public:
    Appender(std::string appendix, float duration);
    Appender(std::vector<std::string> appendices, float duration);
    // Throws std::invalid_argument when the two lists differ in length.
    Appender(std::vector<std::string> appendices, std::vector<float> durations);
    virtual ~Appender() = default;

    // text followed by the current appendix.
    virtual std::string append(std::string_view text) const;
    // text followed by the appendix shown at that time of the cycle.
    virtual std::string append(std::string_view text, float time) const;
    virtual std::string appendixAt(float time) const;
    virtual const std::vector<std::string>& getAppendices() const { return appendices; }
    virtual const std::vector<float>& getDurations() const { return durations; }
    virtual int getIndex() const { return index; }
    virtual float getTime() const { return time; }
    // Every appendix lasting duration.
    virtual void set(std::vector<std::string> appendices, float duration);
    // Throws std::invalid_argument ("appendices[] and durations[] must have the same length: 1, 2")
    // when the lengths differ; nothing changes then.
    virtual void set(std::vector<std::string> appendices, std::vector<float> durations);
    // Keeps the durations.
    virtual void setAppendices(std::vector<std::string> list) { appendices = std::move(list); }
    // Keeps the appendices.
    virtual void setDurations(std::vector<float> list) { durations = std::move(list); }
    virtual void setIndex(int i) { index = i; }
    virtual void setTime(float t) { time = t; }
    // Advances the cycle; returns the new index.
    virtual int update(float delta);
    virtual std::string updateAndAppend(std::string_view text, float delta);

    static std::string append(std::string_view text, std::string_view appendix);
    // The appendix at the first position where the running sum of durations reaches time; past
    // the total, the last one (the first when the total is not positive); with no durations, the
    // first. Empty when there are no appendices.
    static std::string appendixAt(float time, const std::vector<std::string>& appendices,
                                  const std::vector<float>& durations);

private:
    std::vector<std::string> appendices;
    std::vector<float> durations;
    float time = 0.0f;
    int index = 0;
};

}  // namespace tarvox::external
