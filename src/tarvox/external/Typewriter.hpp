#pragma once

#include <string>
#include <string_view>

#include "tarvox/external/Appender.hpp"
#include "tarvox/external/CharSequenceInterpolator.hpp"

namespace tarvox::external {

// The clock of typed text: a character interpolator (40 characters per second, linear) and an
// appender (a cursor "|" blinking every 0.5 s). The cursor flags tell a caller whether to append
// the cursor while typing and after it; type() itself returns the typed prefix only.
class Typewriter {
public:
    Typewriter();
    // The cursor replaces "|" as the first appendix.
    explicit Typewriter(std::string cursor);
    Typewriter(bool cursorWhileTyping, bool cursorAfterTyping);
    Typewriter(std::string cursor, bool cursorWhileTyping, bool cursorAfterTyping);
    virtual ~Typewriter() = default;

    virtual Appender& getAppender() { return appender; }
    virtual float getCharsPerSecond() const { return interpolator.getCharsPerSecond(); }
    virtual CharSequenceInterpolator& getInterpolator() { return interpolator; }
    virtual float getTime() const { return interpolator.getTime(); }
    virtual bool isCursorAfterTyping() const { return cursorAfterTyping; }
    virtual bool isCursorWhileTyping() const { return cursorWhileTyping; }
    virtual void setAppender(const Appender& a) { appender = a; }
    virtual void setCharsPerSecond(float cps) { interpolator.setCharsPerSecond(cps); }
    virtual void setCursorAfterTyping(bool on) { cursorAfterTyping = on; }
    virtual void setCursorWhileTyping(bool on) { cursorWhileTyping = on; }
    virtual void setInterpolator(const CharSequenceInterpolator& i) { interpolator = i; }
    virtual void setTime(float t) { interpolator.setTime(t); }
    // The visible prefix of text.
    virtual std::string type(std::string_view text) const { return interpolator.interpolate(text); }
    virtual void update(float delta);
    virtual std::string updateAndType(std::string_view text, float delta);

    const Appender& getAppender() const { return appender; }
    const CharSequenceInterpolator& getInterpolator() const { return interpolator; }

private:
    CharSequenceInterpolator interpolator{40.0f};
    Appender appender{std::vector<std::string>{"|", ""}, 0.5f};
    bool cursorWhileTyping = false;
    bool cursorAfterTyping = true;
};

}  // namespace tarvox::external
