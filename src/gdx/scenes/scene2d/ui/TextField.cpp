/*
 * Edits one line of text, stored as code points, with a cursor, a selection, clipboard access and
 * an optional filter and mask. TextFieldInput passes presses and keys on to the field; typed and
 * pasted edits go through changeText, which fires a ChangeEvent and reverts them when it is
 * cancelled. cursor_ and selectionStart_ are indexes into text_, and the selection is the range
 * between them in either order, valid only while hasSelection_ is set. updateDisplayText turns the
 * text into displayText_ and glyphPositions_, which scrolling, hit testing and drawing read. It
 * therefore has to run after a change of text, font or mask.
 */
#include "gdx/scenes/scene2d/ui/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/Gdx.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/Utf8.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/SdlClipboard.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

namespace {

bool ctrlDown() {
    return Gdx::input().isKeyPressed(Keys::CONTROL_LEFT) || Gdx::input().isKeyPressed(Keys::CONTROL_RIGHT);
}
bool shiftDown() {
    return Gdx::input().isKeyPressed(Keys::SHIFT_LEFT) || Gdx::input().isKeyPressed(Keys::SHIFT_RIGHT);
}

// Backspace and delete are handled as typed characters in handleKeyTyped, not as key codes in
// handleKeyDown.
constexpr char32_t BACKSPACE = 8, TAB = 9, NEWLINE = 10, CARRIAGE_RETURN = 13, DELETE = 127;

// One element per character lets cursor arithmetic work on plain indexes without splitting a UTF-8
// sequence. The loop ends because decodeUtf8 moves pos forward.
std::u32string toCodePoints(std::string_view text) {
    std::u32string out;
    std::size_t pos = 0;
    char32_t cp;
    while (pos < text.size()) {
        decodeUtf8(text, pos, cp);
        out.push_back(cp);
    }
    return out;
}

// Adapts a function to the filter interface. Calling an empty std::function throws, so fn must
// hold a target.
class FnFilter : public TextField::TextFieldFilter {
public:
    explicit FnFilter(std::function<bool(TextField&, char32_t)> fn) : fn_(std::move(fn)) {}
    bool acceptChar(TextField& f, char32_t c) override { return fn_(f, c); }

private:
    std::function<bool(TextField&, char32_t)> fn_;
};

// The same adapter for key listeners; fn must hold a target here too.
class FnListener : public TextField::TextFieldListener {
public:
    explicit FnListener(std::function<void(TextField&, char32_t)> fn) : fn_(std::move(fn)) {}
    void keyTyped(TextField& f, char32_t c) override { fn_(f, c); }

private:
    std::function<void(TextField&, char32_t)> fn_;
};

// Walks the actor tree depth first and collects hidden and disabled fields as well; next sorts
// those out. The pointers do not own their fields, so the list is for immediate use.
void collectFields(Actor& actor, std::vector<TextField*>& out) {
    if (auto* f = dynamic_cast<TextField*>(&actor)) out.push_back(f);
    if (auto* g = dynamic_cast<Group*>(&actor))
        for (const auto& child : g->getChildren()) collectFields(*child, out);
}

}  // namespace

// Accepts the ASCII digits only; digits of other scripts are refused.
std::shared_ptr<TextField::TextFieldFilter> TextField::TextFieldFilter::digitsOnly() {
    return of([](TextField&, char32_t c) { return c >= U'0' && c <= U'9'; });
}
std::shared_ptr<TextField::TextFieldFilter> TextField::TextFieldFilter::of(std::function<bool(TextField&, char32_t)> fn) {
    return std::make_shared<FnFilter>(std::move(fn));
}
std::shared_ptr<TextField::TextFieldListener> TextField::TextFieldListener::of(
    std::function<void(TextField&, char32_t)> fn) {
    return std::make_shared<FnListener>(std::move(fn));
}

// Presses, drags, clicks and keys of a text field.
class TextFieldInput : public ClickListener {
public:
    // Keeps a plain reference: the field holds this listener, and a shared pointer back would form
    // an ownership cycle.
    explicit TextFieldInput(TextField& f) : field_(f) {}

    void clicked(InputEvent&, float, float) override {
        // Taps run in cycles of four: one only places the cursor, two select a word, three select
        // everything, four clear the selection, and a fifth starts over.
        const int count = getTapCount() % 4;
        if (count == 0) field_.clearSelection();
        if (count == 2) {
            // A word: the run of word characters (or of others) around the cursor.
            const auto& t = field_.text_;
            int start = field_.cursor_, end = field_.cursor_;
            const int n = static_cast<int>(t.size());
            if (n == 0) return;
            // The character after the cursor decides which kind of run is taken; at the end of the
            // text it is the last character. In "foo  bar" a cursor at 1 selects 0..3, and one at
            // 4 selects the two spaces, 3..5.
            const bool word = field_.isWordCharacter(t[static_cast<std::size_t>(std::min(start, n - 1))]);
            while (start > 0 && field_.isWordCharacter(t[static_cast<std::size_t>(start - 1)]) == word) start--;
            while (end < n && field_.isWordCharacter(t[static_cast<std::size_t>(end)]) == word) end++;
            field_.setSelection(start, end);
        }
        if (count == 3) field_.selectAll();
    }
    bool touchDown(InputEvent& event, float x, float y, int pointer, int button) override {
        if (!ClickListener::touchDown(event, x, y, pointer, button)) return false;
        if (pointer == 0 && button != 0) return false;
        // A disabled field still claims the press but moves neither the cursor nor the focus.
        if (field_.disabled_) return true;
        field_.cursor_ = field_.letterUnderCursor(x, y);
        // The press fixes one end of the selection. Dragging then only has to move cursor_, and
        // the range follows in either direction.
        field_.selectionStart_ = field_.cursor_;
        if (Stage* stage = field_.getStage()) stage->setKeyboardFocus(&field_);
        field_.hasSelection_ = true;
        return true;
    }
    void touchDragged(InputEvent& event, float x, float y, int pointer) override {
        ClickListener::touchDragged(event, x, y, pointer);
        if (field_.disabled_) return;
        field_.cursor_ = field_.letterUnderCursor(x, y);
    }
    void touchUp(InputEvent& event, float x, float y, int pointer, int button) override {
        // A press without a drag leaves both ends equal. Without this reset the empty range would
        // still count as a selection, and a copy would replace the clipboard's contents with an
        // empty string.
        if (field_.selectionStart_ == field_.cursor_) field_.hasSelection_ = false;
        ClickListener::touchUp(event, x, y, pointer, button);
    }
    bool keyDown(InputEvent&, int keycode) override { return field_.handleKeyDown(keycode); }
    bool keyUp(InputEvent&, int) override { return !field_.disabled_ && field_.hasKeyboardFocus(); }
    bool keyTyped(InputEvent&, char32_t c) override { return field_.handleKeyTyped(c); }

private:
    TextField& field_;
};

// The style has to be set before the text, since paste reads the font's data and the glyph
// positions are measured with it.
TextField::TextField(std::string text, const TextFieldStyle& style) {
    clipboard_ = SdlClipboard::shared();
    setStyle(style);
    addListener(std::make_shared<TextFieldInput>(*this));
    setText(std::move(text));
    setSize(getPrefWidth(), getPrefHeight());
}

TextField::TextField(std::string text, const Skin& skin, std::string_view styleName)
    : TextField(std::move(text), *skin.get<TextFieldStyle>(styleName)) {}

TextField::~TextField() = default;

// A style without a font is refused and the old one kept, as most methods use style_.font without
// checking it. A new font changes both the glyph positions and the preferred size, hence the
// remeasuring and the invalidated parents.
void TextField::setStyle(const TextFieldStyle& style) {
    if (!style.font) {
        Log::error("TextField", "a text field style needs a font; the style is not changed");
        return;
    }
    style_ = style;
    // The descent is taken off twice, so a negative one adds room above and below the capitals: a
    // cap height of 10 and a descent of -3 give 16.
    textHeight_ = style_.font->getCapHeight() - style_.font->getDescent() * 2;
    updateDisplayText();
    invalidateHierarchy();
}

std::string TextField::toUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::string TextField::getText() const { return toUtf8(text_); }

// Sends the text through paste, so the filter, the length limit and the line break rules apply to
// it too. paste stays silent, and one event then covers the whole step from the old text to the
// new. The cursor ends at the start.
void TextField::setText(std::string text) {
    const std::u32string incoming = toCodePoints(text);
    // Setting the text it already has leaves the cursor and selection alone and fires nothing.
    if (incoming == text_) return;
    clearSelection();
    const std::u32string oldText = text_;
    text_.clear();
    paste(text, false);
    if (programmaticChangeEvents_) changeText(oldText, text_);
    cursor_ = 0;
}

// The cursor is moved to the end first because paste inserts there; it ends up behind the added
// text.
void TextField::appendText(std::string text) {
    clearSelection();
    cursor_ = length();
    paste(text, programmaticChangeEvents_);
}

// Filters the content into a buffer, removes the selection and inserts the buffer at the cursor.
// Returns whether the text changed, which is false when a listener cancels the event.
bool TextField::paste(const std::string& content, bool fireChangeEvent) {
    std::u32string buffer;
    int textLength = length();
    // Selected characters are about to go, so they do not count against the limit: 8 characters
    // with 3 selected count as 5.
    if (hasSelection_) textLength -= std::abs(cursor_ - selectionStart_);
    const BitmapFontData& data = style_.font->getData();
    for (char32_t c : toCodePoints(content)) {
        // Content that is too long is cut off here rather than refused as a whole.
        if (!withinMaxLength(textLength + static_cast<int>(buffer.size()))) break;
        // Where line breaks are allowed they bypass the font and filter tests; elsewhere they are
        // dropped and the lines run together.
        if (!(writeEnters_ && (c == NEWLINE || c == CARRIAGE_RETURN))) {
            if (c == CARRIAGE_RETURN || c == NEWLINE) continue;
            if (onlyFontChars_ && !data.hasGlyph(c)) continue;
            if (filter_ && !filter_->acceptChar(*this, c)) continue;
        }
        // Breaks are stored in one form, the one TextArea looks for when it splits lines.
        buffer.push_back(c == CARRIAGE_RETURN ? NEWLINE : c);
    }
    const std::u32string oldText = text_;
    // Done without an event, because the deletion and the insertion are reported together below.
    if (hasSelection_) cursor_ = deleteSelection(false);
    cursor_ = std::clamp(cursor_, 0, length());
    std::u32string newText = text_;
    newText.insert(static_cast<std::size_t>(cursor_), buffer);
    bool changed;
    if (fireChangeEvent) {
        // The deletion above has already altered text_. Putting the old text back makes changeText
        // compare and, if cancelled, restore the text as it was before the paste.
        text_ = oldText;
        changed = changeText(oldText, newText);
        if (changed) cursor_ += static_cast<int>(buffer.size());
    } else {
        text_ = newText;
        changed = text_ != oldText;
        cursor_ += static_cast<int>(buffer.size());
    }
    // A change listener may have set a shorter text in the meantime.
    cursor_ = std::clamp(cursor_, 0, length());
    updateDisplayText();
    return changed;
}

// Returns where the removed range began and leaves it to the caller to store that in cursor_. The
// ends are ordered here, since the cursor can lie on either side of selectionStart_.
int TextField::deleteSelection(bool fireChangeEvent) {
    const int from = std::clamp(std::min(selectionStart_, cursor_), 0, length());
    const int to = std::clamp(std::max(selectionStart_, cursor_), 0, length());
    std::u32string newText = text_.substr(0, static_cast<std::size_t>(from)) + text_.substr(static_cast<std::size_t>(to));
    if (fireChangeEvent)
        changeText(text_, newText);
    else
        text_ = newText;
    clearSelection();
    updateDisplayText();
    return from;
}

// The new text is in place before the event is fired, so a listener that asks for the text gets
// the new one. The result is false both for an unchanged text and for a cancelled change; callers
// use it to decide where the cursor goes.
bool TextField::changeText(const std::u32string& oldText, const std::u32string& newText) {
    if (oldText == newText) return false;
    text_ = newText;
    ChangeListener::ChangeEvent event;
    const bool cancelled = fire(event);
    if (cancelled) text_ = oldText;
    updateDisplayText();
    return !cancelled;
}

void TextField::setCursorPosition(int position) {
    clearSelection();
    cursor_ = std::clamp(position, 0, length());
}

// Takes the ends in any order and clamps them: (5, 2) in a text of 4 characters selects 2..4. The
// cursor ends at the right end, and equal ends mean no selection.
void TextField::setSelection(int start, int end) {
    start = std::clamp(start, 0, length());
    end = std::clamp(end, 0, length());
    if (start == end) {
        clearSelection();
        return;
    }
    if (end < start) std::swap(start, end);
    hasSelection_ = true;
    selectionStart_ = start;
    cursor_ = end;
}

std::string TextField::getSelection() const {
    if (!hasSelection_) return {};
    // Ordered because a selection made leftwards has the cursor in front, and clamped because
    // substr throws for a start beyond the text.
    const int from = std::clamp(std::min(selectionStart_, cursor_), 0, length());
    const int to = std::clamp(std::max(selectionStart_, cursor_), 0, length());
    return toUtf8(std::u32string_view(text_).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

// Masked text stays out of the clipboard.
void TextField::copy() {
    if (hasSelection_ && !passwordMode_ && clipboard_) clipboard_->setContents(getSelection());
}

void TextField::cut() {
    // In password mode nothing is deleted either, since the text could not be pasted back.
    if (hasSelection_ && !passwordMode_) {
        copy();
        cursor_ = deleteSelection(true);
    }
}

// The mask has its own glyph widths, so the positions are measured again.
void TextField::setPasswordMode(bool on) {
    passwordMode_ = on;
    updateDisplayText();
}

void TextField::setPasswordCharacter(char32_t c) {
    passwordCharacter_ = c;
    if (passwordMode_) updateDisplayText();
}

// Keeps displayText_ exactly as long as text_, so one index serves both. glyphPositions_ has one
// entry more: entry i is the x where character i starts and the last is the total width. Advances
// of 10 and 12 without kerning give 0, 10, 22.
void TextField::updateDisplayText() {
    if (!style_.font) return;
    const BitmapFont& font = *style_.font;
    if (passwordMode_) {
        // Falls back to an asterisk when the font has no glyph for the chosen mask.
        const char32_t c = font.hasGlyph(passwordCharacter_) ? passwordCharacter_ : U'*';
        displayText_.assign(text_.size(), c);
    } else {
        displayText_ = text_;
    }
    const BitmapFontData& data = font.getData();
    glyphPositions_.assign(displayText_.size() + 1, 0);
    float x = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < displayText_.size(); i++) {
        glyphPositions_[i] = x;
        const char32_t c = displayText_[i];
        // A character without a glyph adds no width, and kerning is then taken between the glyphs
        // on either side of it.
        if (const auto* g = data.getGlyph(c)) {
            if (previous != 0) x += static_cast<float>(data.getKerning(previous, c)) * data.scaleX;
            x += static_cast<float>(g->xadvance) * data.scaleX;
            previous = c;
        }
    }
    glyphPositions_[displayText_.size()] = x;
    invalidate();
}

// Every code point above 127 counts as part of a word. Accented letters therefore do not split
// words, but non-ASCII punctuation does not either.
bool TextField::isWordCharacter(char32_t c) const {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' || c > 127;
}

// Steps one character, then with jump goes on while word characters follow. In "foo bar" jumping
// forward from 0 stops at 3 and then at 7; jumping back from 7 stops at 4 and then at 0.
void TextField::moveCursor(bool forward, bool jump) {
    const int limit = forward ? length() : 0;
    // Going forward looks at the character after the cursor, going back at the one before it.
    const int charOffset = forward ? 0 : -1;
    if ((forward && cursor_ >= limit) || (!forward && cursor_ <= limit)) return;
    cursor_ += forward ? 1 : -1;
    if (jump) {
        while ((forward ? cursor_ < limit : cursor_ > limit) &&
               isWordCharacter(text_[static_cast<std::size_t>(cursor_ + charOffset)]))
            cursor_ += forward ? 1 : -1;
    }
}

// With a single line, jump makes no difference; TextArea overrides both methods to tell the line
// from the text.
void TextField::goHome(bool /*jump*/) { cursor_ = 0; }
void TextField::goEnd(bool /*jump*/) { cursor_ = length(); }

// Tries the Ctrl shortcuts first, then Shift, which extends the selection, then plain movement,
// which clears it. Keys that none of these use return false.
bool TextField::handleKeyDown(int keycode) {
    if (disabled_ || !hasKeyboardFocus()) return false;
    const bool ctrl = ctrlDown(), shift = shiftDown();
    // Jumping by words would show where the words of a masked text end, so the cursor moves one
    // character at a time there.
    const bool jump = ctrl && !passwordMode_;
    bool handled = true;
    if (ctrl) {
        switch (keycode) {
            case Keys::V: paste(clipboard_ ? clipboard_->getContents() : std::string(), true); return true;
            case Keys::C:
            case Keys::INSERT: copy(); return true;
            case Keys::X: cut(); return true;
            case Keys::A: selectAll(); return true;
            default: handled = false;
        }
    } else {
        handled = false;
    }
    if (shift) {
        if (keycode == Keys::INSERT) {
            paste(clipboard_ ? clipboard_->getContents() : std::string(), true);
            return true;
        }
        if (keycode == Keys::FORWARD_DEL) {
            cut();
            return true;
        }
        const int before = cursor_;
        switch (keycode) {
            case Keys::LEFT: moveCursor(false, jump); break;
            case Keys::RIGHT: moveCursor(true, jump); break;
            case Keys::HOME: goHome(jump); break;
            case Keys::END: goEnd(jump); break;
            default: return handled;
        }
        // Only the first Shift move sets the fixed end; later ones move the cursor alone.
        // Shift+Left twice from 4 selects 2..4, and a Shift+Right then shrinks it to 3..4.
        if (!hasSelection_) {
            selectionStart_ = before;
            hasSelection_ = true;
        }
        cursor_ = std::clamp(cursor_, 0, length());
        return true;
    }
    switch (keycode) {
        case Keys::LEFT: moveCursor(false, jump); break;
        case Keys::RIGHT: moveCursor(true, jump); break;
        case Keys::HOME: goHome(jump); break;
        case Keys::END: goEnd(jump); break;
        default: return handled;
    }
    clearSelection();
    cursor_ = std::clamp(cursor_, 0, length());
    // Restarts the blinking with the cursor shown, so it stays visible while it moves.
    cursorOn_ = true;
    blinkAccum_ = 0;
    return true;
}

// Works the edit out on copies, newText and newCursor, and commits it through changeText at the
// end, so a refused or cancelled character leaves the text as it was.
bool TextField::handleKeyTyped(char32_t character) {
    if (disabled_ || !hasKeyboardFocus()) return false;
    // Without focus traversal a tab falls through to the code below and, being under 32, is not
    // inserted.
    if (character == TAB && focusTraversal_) {
        next(shiftDown());
    } else {
        const bool enter = character == CARRIAGE_RETURN || character == NEWLINE;
        const bool del = character == DELETE;
        const bool backspace = character == BACKSPACE;
        const bool add = enter ? writeEnters_ : (character >= 32 && (!onlyFontChars_ || style_.font->hasGlyph(character)));
        const bool remove = backspace || del;
        if (add || remove) {
            const std::u32string oldText = text_;
            const int oldCursor = cursor_;
            std::u32string newText = text_;
            int newCursor = cursor_;
            bool keep = true;
            // With a selection, backspace and delete remove just that range, and a typed character
            // takes its place.
            if (hasSelection_) {
                const int from = std::clamp(std::min(selectionStart_, cursor_), 0, length());
                const int to = std::clamp(std::max(selectionStart_, cursor_), 0, length());
                newText.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
                newCursor = from;
            } else {
                if (backspace && newCursor > 0) {
                    newText.erase(static_cast<std::size_t>(newCursor - 1), 1);
                    newCursor--;
                }
                if (del && newCursor < static_cast<int>(newText.size())) newText.erase(static_cast<std::size_t>(newCursor), 1);
            }
            if (add && !remove) {
                // Line breaks skip the filter but still count towards the length limit, which is
                // tested after the selection has been taken out.
                if (!enter && filter_ && !filter_->acceptChar(*this, character)) keep = false;
                if (keep && !withinMaxLength(static_cast<int>(newText.size()))) keep = false;
                if (keep) {
                    newText.insert(static_cast<std::size_t>(newCursor), 1, enter ? NEWLINE : character);
                    newCursor++;
                }
            }
            if (keep || hasSelection_) {
                // A refused character still replaces nothing: the selection stays.
                if (!keep) {
                    newText = text_;
                    newCursor = cursor_;
                } else {
                    clearSelection();
                }
                cursor_ = newCursor;
                // changeText also returns false when nothing changed, such as for backspace at the
                // start of the text.
                if (!changeText(oldText, newText)) cursor_ = oldCursor;
            }
            cursor_ = std::clamp(cursor_, 0, length());
            cursorOn_ = true;
            blinkAccum_ = 0;
        }
    }
    // Told about each character that reaches an enabled, focused field, including refused ones and
    // tabs, and after the text has been updated.
    if (listener_) listener_->keyTyped(*this, character);
    return true;
}

// Moves the keyboard focus to the next or previous field on the stage in reading order, wrapping
// around at the ends.
void TextField::next(bool up) {
    Stage* stage = getStage();
    if (stage == nullptr) return;
    std::vector<TextField*> fields;
    collectFields(*stage->getRoot(), fields);
    struct Entry {
        TextField* field;
        float x, y;
    };
    std::vector<Entry> entries;
    for (TextField* f : fields) {
        // This field stays in the list whatever its state, as its own place is where the step
        // starts.
        if (f != this && (!f->focusTraversal_ || f->disabled_ || !f->ascendantsVisible())) continue;
        Vector2 p(0, 0);
        // Fields can have different parents, so only stage coordinates make their positions
        // comparable.
        f->localToStageCoordinates(p);
        entries.push_back({f, p.x, p.y});
    }
    if (entries.size() < 2) return;
    // Reading order: top to bottom, then left to right.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Stage y grows upwards, so the larger y comes first.
        if (a.y != b.y) return a.y > b.y;
        return a.x < b.x;
    });
    std::size_t me = 0;
    for (std::size_t i = 0; i < entries.size(); i++)
        if (entries[i].field == this) me = i;
    const std::size_t n = entries.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: from 0 of 3,
    // going up gives (0 + 3 - 1) % 3 = 2.
    TextField* target = entries[up ? (me + n - 1) % n : (me + 1) % n].field;
    stage->setKeyboardFocus(target);
    // With everything selected, typing replaces the target's text.
    target->selectAll();
}

// Disabled goes before focused, and a state without its own drawable falls back to the normal
// background. Layout, hit testing and drawing all ask here, so they agree on the paddings in use.
std::shared_ptr<Drawable> TextField::getBackgroundDrawable() const {
    if (disabled_ && style_.disabledBackground) return style_.disabledBackground;
    if (style_.focusedBackground && hasKeyboardFocus()) return style_.focusedBackground;
    return style_.background;
}

// Centres the text between the background's paddings and returns y relative to the field's bottom.
// Height 40, paddings 4 above and 6 below, text height 16 and descent -3 give 5 + 21 = 26.
float TextField::getTextY(const BitmapFont& font, const Drawable* background) const {
    const float height = getHeight();
    float textY = textHeight_ / 2 + font.getDescent();
    if (background != nullptr) {
        const float bottom = background->getBottomHeight();
        textY += (height - background->getTopHeight() - bottom) / 2 + bottom;
    } else {
        textY += height / 2;
    }
    // Keeps a font with integer positions on whole units.
    if (font.usesIntegerPositions()) textY = std::floor(textY);
    return textY;
}

void TextField::layout() { calculateOffsets(); }

// Scrolls by the least amount that keeps the cursor in view, then finds the range of whole
// characters to draw. draw calls it each time, since the cursor can move without a new layout.
void TextField::calculateOffsets() {
    auto bg = getBackgroundDrawable();
    float visibleWidth = getWidth();
    if (bg) visibleWidth -= bg->getLeftWidth() + bg->getRightWidth();
    const int n = static_cast<int>(glyphPositions_.size()) - 1;
    cursor_ = std::clamp(cursor_, 0, std::max(0, n));
    const float total = glyphPositions_.empty() ? 0 : glyphPositions_.back();
    const float cursorX = glyphPositions_.empty() ? 0 : glyphPositions_[static_cast<std::size_t>(cursor_)];
    if (cursorX - scrollX_ < 0) scrollX_ = cursorX;
    // With 100 visible and the cursor at 130, the text scrolls to 30.
    if (cursorX - scrollX_ > visibleWidth) scrollX_ = cursorX - visibleWidth;
    // Scrolls back when the text has become shorter, so no gap is left at its right end.
    scrollX_ = std::clamp(scrollX_, 0.0f, std::max(0.0f, total - visibleWidth));
    visibleStart_ = 0;
    while (visibleStart_ < n && glyphPositions_[static_cast<std::size_t>(visibleStart_)] < scrollX_) visibleStart_++;
    visibleEnd_ = visibleStart_;
    // The half unit keeps rounding from dropping a last character that just fits.
    while (visibleEnd_ < n && glyphPositions_[static_cast<std::size_t>(visibleEnd_ + 1)] - scrollX_ <= visibleWidth + 0.5f)
        visibleEnd_++;
    textOffset_ = 0;
    // Alignment applies only to text that fits. scrollX_ is 0 in that case, so the two shifts do
    // not mix.
    if (total <= visibleWidth) {
        if (Align::isRight(textHAlign_))
            textOffset_ = visibleWidth - total;
        else if (Align::isCenterHorizontal(textHAlign_))
            textOffset_ = (visibleWidth - total) / 2;
    }
}

int TextField::letterUnderCursor(float x, float /*y*/) {
    auto bg = getBackgroundDrawable();
    const float left = bg ? bg->getLeftWidth() : 0;
    // Undoes the shifts used in drawing, so the pointer and glyphPositions_ share one origin.
    const float px = x - left - textOffset_ + scrollX_;
    const int n = static_cast<int>(glyphPositions_.size()) - 1;
    for (int i = 0; i < n; i++) {
        const float a = glyphPositions_[static_cast<std::size_t>(i)], b = glyphPositions_[static_cast<std::size_t>(i + 1)];
        // Past the middle of a character the cursor goes behind it; past the last one it goes to
        // the end of the text.
        if (px < (a + b) / 2) return i;
    }
    return std::max(0, n);
}

void TextField::act(float delta) {
    Widget::act(delta);
    // A blink time of zero or less means a steady cursor, and the test also keeps the loop below
    // from running forever.
    if (blinkTime_ > 0 && hasKeyboardFocus()) {
        blinkAccum_ += delta;
        // A long frame can flip the cursor several times: with a blink time of 0.32 and a delta of
        // 0.7 it flips twice and carries 0.06 over.
        while (blinkAccum_ >= blinkTime_) {
            blinkAccum_ -= blinkTime_;
            cursorOn_ = !cursorOn_;
        }
    } else {
        cursorOn_ = true;
    }
}

float TextField::getPrefHeight() {
    float height = textHeight_;
    // The background's minimum height is a floor: 16 plus paddings of 10 is 26, but a minimum of
    // 30 gives 30. Only the normal background counts, so the size does not change with focus.
    if (style_.background)
        height = std::max(height + style_.background->getBottomHeight() + style_.background->getTopHeight(),
                          style_.background->getMinHeight());
    return height;
}

void TextField::drawText(Batch& batch, BitmapFont& font, float x, float y) {
    // Also protects the subtraction below, which must not go negative before the cast to an
    // unsigned size.
    if (visibleEnd_ <= visibleStart_) return;
    const std::u32string_view visible =
        std::u32string_view(displayText_).substr(static_cast<std::size_t>(visibleStart_),
                                                 static_cast<std::size_t>(visibleEnd_ - visibleStart_));
    const bool markup = font.isMarkupEnabled();
    // Text the user types must not be read as colour markup; the font's setting is restored
    // afterwards.
    font.setMarkupEnabled(false);
    font.draw(batch, toUtf8(visible), x + glyphPositions_[static_cast<std::size_t>(visibleStart_)] - scrollX_, y);
    font.setMarkupEnabled(markup);
}

void TextField::drawSelection(Batch& batch, Drawable& selection, BitmapFont& font, float x, float y) {
    // Cut to the visible characters, as the rest is scrolled out of the field.
    const int from = std::max(std::min(selectionStart_, cursor_), visibleStart_);
    const int to = std::min(std::max(selectionStart_, cursor_), visibleEnd_);
    if (to <= from) return;
    const float x0 = glyphPositions_[static_cast<std::size_t>(from)] - scrollX_;
    const float x1 = glyphPositions_[static_cast<std::size_t>(to)] - scrollX_;
    // With the numbers given at getTextY the rectangle starts at 26 - 16 + 3 = 13 and ends at 29,
    // centred on the same 21.
    selection.draw(batch, x + x0, y - textHeight_ - font.getDescent(), x1 - x0, textHeight_);
}

void TextField::drawCursor(Batch& batch, Drawable& cursor, BitmapFont& font, float x, float y) {
    // Clamped to the text's length, which is still a valid index because glyphPositions_ has the
    // extra end entry.
    const float cx = glyphPositions_[static_cast<std::size_t>(std::clamp(cursor_, 0, length()))] - scrollX_;
    cursor.draw(batch, x + cx, y - textHeight_ - font.getDescent(), cursor.getMinWidth(), textHeight_);
}

// Draws the background, selection, text and cursor in that order, so the selection lies behind the
// letters and the cursor in front. The colours of batch and font are put back, since others may
// draw with them.
void TextField::draw(Batch& batch, float parentAlpha) {
    // Scrolling and alignment depend on the width, so a new one forces a layout.
    if (getWidth() != lastWidth_) {
        lastWidth_ = getWidth();
        invalidate();
    }
    validate();
    // The cursor may have moved since the last layout.
    calculateOffsets();
    const bool focused = hasKeyboardFocus();
    BitmapFont& font = *style_.font;
    std::optional<Color> fontColor = style_.fontColor;
    if (disabled_ && style_.disabledFontColor)
        fontColor = style_.disabledFontColor;
    else if (focused && style_.focusedFontColor)
        fontColor = style_.focusedFontColor;
    auto bg = getBackgroundDrawable();

    const Color old = batch.getColor();
    const Color& c = getColor();
    const float x = getX(), y = getY(), width = getWidth(), height = getHeight();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    float bgLeft = 0;
    if (bg) {
        bg->draw(batch, x, y, width, height);
        bgLeft = bg->getLeftWidth();
    }
    const float textY = getTextY(font, bg.get());
    const float textX = x + bgLeft + textOffset_;
    if (focused && hasSelection_ && style_.selection) drawSelection(batch, *style_.selection, font, textX, y + textY);

    const Color fontOld = font.getColor();
    if (text_.empty()) {
        // The message stands in for an empty text and disappears once the field has the focus.
        if (!focused && !messageText_.empty()) {
            BitmapFont& messageFont = style_.messageFont ? *style_.messageFont : font;
            Color mc = style_.messageFontColor.value_or(Color(0.7f, 0.7f, 0.7f, 1));
            // Works on a copy, so the fading by the actor's and its parents' alpha does not build
            // up in the style.
            mc.a *= c.a * parentAlpha;
            const Color mOld = messageFont.getColor();
            messageFont.setColor(mc);
            float visibleWidth = width - bgLeft - (bg ? bg->getRightWidth() : 0);
            messageFont.draw(batch, messageText_, x + bgLeft, y + textY, visibleWidth, textHAlign_, false);
            messageFont.setColor(mOld);
        }
    } else {
        Color fc = fontColor.value_or(Color(1, 1, 1, 1));
        fc.a *= c.a * parentAlpha;
        font.setColor(fc);
        drawText(batch, font, textX, y + textY);
        font.setColor(fontOld);
    }
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    if (!disabled_ && focused && cursorOn_ && style_.cursor) drawCursor(batch, *style_.cursor, font, textX, y + textY);
    batch.setColor(old);
}

}  // namespace gdx
