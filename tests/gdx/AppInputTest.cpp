/*
 * Feeds hand-built SDL events through SdlInput and checks both outcomes: the callbacks a processor
 * receives and the state that Input keeps for polling. Small builders fill in the event fields,
 * Fixture joins an Input to a recorder, and the recorded lines are compared in order. The later
 * tests leave SDL out and call Input and InputMultiplexer directly, including changes to the
 * processor list during an event.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "AppInputRecorder.hpp"
#include "gdx/Input.hpp"
#include "gdx/InputMultiplexer.hpp"
#include "gdx/Keys.hpp"
#include "gdx/backend/SdlInput.hpp"

namespace {

using gdx::Keys;
using gdx::SdlInput;
using Strings = std::vector<std::string>;

// A nonzero repeat marks auto-repeat. The scancode defaults to unknown, so most events here are
// identified by their symbol alone.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, SDL_Scancode sc = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat;
    return e;
}

SDL_Event text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so the text stays terminated
    // even when a longer string is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event button(Uint32 type, Uint8 b, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = b;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    // The whole-number fields carry the same movement as the precise ones, cut towards zero, so
    // both forms agree for the whole steps used below.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    return e;
}

struct Fixture {
    gdx::Input input;
    AppInputRecorder rec;
    // Input holds the address of the recorder next to it, so a Fixture is used where it was
    // created and not copied.
    Fixture() { input.setInputProcessor(&rec); }
    // The recorder answers false, yet dispatch must return true: its result says that the event
    // was an input event, not that a processor handled it.
    void feed(const SDL_Event& e) { EXPECT_TRUE(SdlInput::dispatch(e, input)); }
};

TEST(AppSdlInput, KeyCodesFollowTheFrameworkNumbering) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        int expected;
    };
    // The symbol decides where it is known: SDLK_PLUS needs no scancode. For 0x431, a Cyrillic
    // letter, the scancode steps in and gives Q, and without one the result is UNKNOWN.
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, Keys::A},
        {SDLK_z, SDL_SCANCODE_Z, Keys::Z},
        {SDLK_0, SDL_SCANCODE_0, Keys::NUM_0},
        {SDLK_9, SDL_SCANCODE_9, Keys::NUM_9},
        {SDLK_F1, SDL_SCANCODE_F1, Keys::F1},
        {SDLK_F12, SDL_SCANCODE_F12, Keys::F12},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Keys::ESCAPE},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, Keys::ENTER},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Keys::NUMPAD_ENTER},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, Keys::BACKSPACE},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, Keys::FORWARD_DEL},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, Keys::SPACE},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, Keys::LEFT},
        {SDLK_UP, SDL_SCANCODE_UP, Keys::UP},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, Keys::SHIFT_LEFT},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, Keys::CONTROL_RIGHT},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, Keys::NUMPAD_0},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, Keys::NUMPAD_1},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, Keys::NUMPAD_9},
        {SDLK_PLUS, SDL_SCANCODE_UNKNOWN, Keys::PLUS},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, Keys::PAGE_DOWN},
        // A letter key that types a non-Latin symbol still reports its position.
        {0x431, SDL_SCANCODE_Q, Keys::Q},
        {0x431, SDL_SCANCODE_UNKNOWN, Keys::UNKNOWN},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInput::toKeycode(c.sym, c.sc), c.expected) << "sym " << c.sym;
    // The numbers data files and code rely on.
    EXPECT_EQ(Keys::A, 29);
    // Fixed numbers catch a renumbering that the symbolic comparisons above would not notice.
    EXPECT_EQ(Keys::ENTER, 66);
    EXPECT_EQ(Keys::ESCAPE, 111);
    EXPECT_EQ(Keys::NUM_0, 7);
    EXPECT_EQ(Keys::F1, 131);
}

TEST(AppSdlInput, KeysReachTheProcessorAndThePolledState) {
    Fixture f;
    f.feed(key(SDL_KEYDOWN, SDLK_a));
    EXPECT_TRUE(f.input.isKeyPressed(Keys::A));
    EXPECT_TRUE(f.input.isKeyPressed(Keys::ANY_KEY));
    EXPECT_TRUE(f.input.isKeyJustPressed(Keys::A));
    f.feed(key(SDL_KEYDOWN, SDLK_a, 1));  // auto-repeat: no second keyDown
    // Starting a frame forgets which keys were just pressed but keeps those held down, so it
    // belongs before the events of the new frame.
    f.input.beginFrame();
    EXPECT_FALSE(f.input.isKeyJustPressed(Keys::A));
    EXPECT_TRUE(f.input.isKeyPressed(Keys::A));
    f.feed(key(SDL_KEYUP, SDLK_a));
    EXPECT_FALSE(f.input.isKeyPressed(Keys::A));
    EXPECT_FALSE(f.input.isKeyPressed(Keys::ANY_KEY));
    // A letter key yields no "typed" line here, since its character comes with a separate text
    // event.
    EXPECT_EQ(f.rec.events, (Strings{"down 29", "up 29"}));
}

TEST(AppSdlInput, ControlKeysTypeTheirCharactersAndRepeat) {
    Fixture f;
    f.feed(key(SDL_KEYDOWN, SDLK_RETURN));
    f.feed(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    // The repeat produces another typed 8 but no second "down 67", so holding the key keeps
    // deleting while key handlers see one press.
    f.feed(key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    f.feed(key(SDL_KEYDOWN, SDLK_TAB));
    f.feed(key(SDL_KEYDOWN, SDLK_DELETE));
    f.feed(key(SDL_KEYDOWN, SDLK_KP_ENTER));
    // Each press is reported first and its character second. SDL sends no text event for these
    // keys, so the characters 13, 8, 9 and 127 are derived from the key itself; both Enter keys
    // type 13.
    EXPECT_EQ(f.rec.events, (Strings{"down 66", "typed 13", "down 67", "typed 8", "typed 8", "down 61", "typed 9",
                                     "down 112", "typed 127", "down 160", "typed 13"}));
}

TEST(AppSdlInput, TextInputIsDecodedToCodePoints) {
    struct Case {
        const char* utf8;
        std::vector<char32_t> expected;
    };
    // Two bytes such as c3 a9 join as (3 << 6) + 0x29 = 0xe9. A malformed sequence becomes a
    // single U+FFFD however many bytes it spans, and decoding resumes at the first byte that does
    // not belong to it, which is why the z survives.
    const Case cases[] = {
        {"a", {U'a'}},
        {"\xc3\xa9", {0xe9}},                         // é
        {"\xe2\x82\xac", {0x20ac}},                   // €
        {"\xf0\x9f\x98\x80", {0x1f600}},              // emoji, four bytes
        {"a\xc3\xa9z", {U'a', 0xe9, U'z'}},
        {"\xff", {0xfffd}},                           // never valid
        {"\xc3", {0xfffd}},                           // cut short
        {"\xc0\xaf", {0xfffd}},                       // overlong '/'
        {"\xed\xa0\x80", {0xfffd}},                   // a surrogate
        {"\xe2\x82z", {0xfffd, U'z'}},                // broken sequence, the rest kept
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInput::decodeUtf8(c.utf8), c.expected) << c.utf8;

    Fixture f;
    f.feed(text("h\xc3\xa9"));
    // One text event can hold several characters; each arrives as its own keyTyped, in order.
    EXPECT_EQ(f.rec.events, (Strings{"typed 104", "typed 233"}));
}

TEST(AppSdlInput, MouseBecomesTouchesWithPointerZero) {
    Fixture f;
    f.feed(motion(5, 6));
    f.feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    EXPECT_TRUE(f.input.isTouched());
    EXPECT_TRUE(f.input.isButtonPressed(gdx::Input::Buttons::LEFT));
    // The same motion event is a drag while a button is held and a plain move otherwise, as the
    // first and last lines of the history show.
    f.feed(motion(12, 22));
    f.feed(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 13, 23));
    EXPECT_FALSE(f.input.isTouched());
    f.feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2));
    f.feed(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 2));
    f.feed(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 3, 4));
    f.feed(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 3, 4));
    f.feed(motion(30, 40));
    EXPECT_EQ(f.input.getX(), 30);
    EXPECT_EQ(f.input.getY(), 40);
    // The last number is the button: left 0, right 1, middle 2. SDL counts left 1, middle 2, right
    // 3, so the codes are mapped and not just shifted by one.
    EXPECT_EQ(f.rec.events, (Strings{"moved 5 6", "touchDown 10 20 0 0", "dragged 12 22 0", "touchUp 13 23 0 0",
                                     "touchDown 1 2 0 1", "touchUp 1 2 0 1", "touchDown 3 4 0 2", "touchUp 3 4 0 2",
                                     "moved 30 40"}));
}

TEST(AppSdlInput, WheelScrollsDownAsPositive) {
    Fixture f;
    f.feed(wheel(0, 1));                           // wheel away from the user: scroll up
    f.feed(wheel(0, -2));
    f.feed(wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED));   // natural scrolling reports the other sign
    // The horizontal axis is negated as well, so 3 becomes -3.
    f.feed(wheel(3, 0));
    EXPECT_EQ(f.rec.events, (Strings{"scrolled 0 -1", "scrolled 0 2", "scrolled 0 1", "scrolled -3 0"}));
}

// A false result tells the caller that window and quit events are still its own to deal with.
TEST(AppSdlInput, NonInputEventsAreLeftToTheCaller) {
    gdx::Input input;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(SdlInput::dispatch(e, input));
    e.type = SDL_QUIT;
    EXPECT_FALSE(SdlInput::dispatch(e, input));
}

TEST(AppInput, ReleaseAllForgetsHeldKeysAndButtons) {
    gdx::Input input;  // no processor: state is still kept
    // False because no processor is there to handle the key, although the press is recorded.
    EXPECT_FALSE(input.onKeyDown(Keys::SHIFT_LEFT));
    input.onTouchDown(1, 1, 0);
    input.releaseAll();
    EXPECT_FALSE(input.isKeyPressed(Keys::ANY_KEY));
    EXPECT_FALSE(input.isTouched());
    // Out-of-range codes are delivered but not tracked.
    EXPECT_FALSE(input.isKeyPressed(-5));
    EXPECT_FALSE(input.isKeyPressed(4000));
    input.onKeyDown(4000);
    // A code outside the tracked range must not count towards ANY_KEY either, or that would stay
    // pressed with no key to show for it.
    EXPECT_FALSE(input.isKeyPressed(Keys::ANY_KEY));
}

TEST(AppInputMultiplexer, StopsAtTheFirstProcessorThatHandles) {
    // Just b claims events, so its place in the order decides who sees them.
    AppInputRecorder a(false, "a"), b(true, "b"), c(false, "c");
    gdx::InputMultiplexer mux{&a, &b, &c};
    EXPECT_TRUE(mux.keyDown(Keys::A));
    EXPECT_TRUE(mux.touchDown(1, 2, 0, 0));
    // With b out of the way the scroll passes a and reaches c, and as neither claims it the result
    // is false.
    mux.removeProcessor(&b);
    EXPECT_FALSE(mux.scrolled(0, 1));
    // Index 0 puts b at the front, so the typed character stops there and a never records it.
    mux.addProcessor(0, &b);
    EXPECT_TRUE(mux.keyTyped(U'x'));
    EXPECT_EQ(a.events, (Strings{"a:down 29", "a:touchDown 1 2 0 0", "a:scrolled 0 1"}));
    EXPECT_EQ(b.events, (Strings{"b:down 29", "b:touchDown 1 2 0 0", "b:typed 120"}));
    EXPECT_EQ(c.events, (Strings{"c:scrolled 0 1"}));
}

// A processor that removes itself (a closing dialog) must not make the multiplexer skip or crash.
class SelfRemover : public AppInputRecorder {
public:
    SelfRemover(gdx::InputMultiplexer& mux) : AppInputRecorder(false, "self"), mux_(mux) {}
    bool keyDown(int k) override {
        // Both calls alter the list while the multiplexer is delivering from it.
        mux_.removeProcessor(this);
        mux_.clear();
        // Answers false, so delivery goes on to the next processor.
        return AppInputRecorder::keyDown(k);
    }

private:
    gdx::InputMultiplexer& mux_;
};

TEST(AppInputMultiplexer, ChangesDuringAnEventApplyFromTheNextEvent) {
    gdx::InputMultiplexer mux;
    SelfRemover self(mux);
    AppInputRecorder after(false, "after");
    mux.addProcessor(&self);
    mux.addProcessor(&after);
    mux.addProcessor(nullptr);  // ignored
    EXPECT_EQ(mux.size(), 2);
    mux.keyDown(Keys::B);
    // The event in flight still reaches the processors that were listed when it began, even though
    // the list is already empty.
    EXPECT_EQ(after.events, (Strings{"after:down 30"}));
    EXPECT_EQ(mux.size(), 0);
    mux.keyDown(Keys::C);
    // The second key finds an empty list, so the count stays at one.
    EXPECT_EQ(after.events.size(), 1u);
}

}  // namespace
