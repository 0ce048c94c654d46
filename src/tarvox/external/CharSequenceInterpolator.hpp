#pragma once

#include <string>
#include <string_view>

namespace gdx {
class Interpolation;
}

namespace tarvox::external {

// How much of a text is visible after some time when it is revealed at a steady rate: the
// interpolation curve runs from 0 characters to the text's length over length / charsPerSecond
// seconds. Characters are code points of the UTF-8 text, so a prefix never splits one.
class CharSequenceInterpolator {
public:
    explicit CharSequenceInterpolator(float charsPerSecond);
    virtual ~CharSequenceInterpolator() = default;

    virtual float getCharsPerSecond() const { return charsPerSecond; }
    // Never null: linear unless another curve was set.
    virtual const gdx::Interpolation& getInterpolation() const { return *interpolation; }
    virtual float getTime() const { return time; }
    // The visible prefix of text at the current time.
    virtual std::string interpolate(std::string_view text) const;
    virtual void setCharsPerSecond(float cps) { charsPerSecond = cps; }
    virtual void setInterpolation(const gdx::Interpolation& curve) { interpolation = &curve; }
    virtual void setTime(float t) { time = t; }
    virtual void update(float delta) { time += delta; }
    virtual std::string updateAndInterpolate(std::string_view text, float delta);

    static float charsPerSecondFor(int length, float duration) { return static_cast<float>(length) / duration; }
    static float duration(int length, float charsPerSecond) { return static_cast<float>(length) * (1.0f / charsPerSecond); }
    static float linear(int length, float charsPerSecond, float time) { return time / duration(length, charsPerSecond); }

    // The number of characters visible out of length (0..length; a result that is not a number
    // gives 0, so a zero rate or a zero-length text is safe).
    static int visibleCount(int length, float charsPerSecond, float time, const gdx::Interpolation& curve);
    static std::string interpolate(std::string_view text, float charsPerSecond, float time,
                                   const gdx::Interpolation& curve);
    // The same rule over the characters start..end of text (code point positions, clamped); the
    // result is that span's visible prefix.
    static std::string interpolate(std::string_view text, int start, int end, float charsPerSecond, float time,
                                   const gdx::Interpolation& curve);

    // Code points in a UTF-8 text, and the byte offset where code point n starts (the text's size
    // when n is at or past the end).
    static int length(std::string_view text);
    static std::size_t byteOffset(std::string_view text, int n);

private:
    const gdx::Interpolation* interpolation;
    float charsPerSecond;
    float time = 0.0f;
};

}  // namespace tarvox::external
