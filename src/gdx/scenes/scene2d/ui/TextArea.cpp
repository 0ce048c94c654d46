/*
 * Splits the text into lines at line breaks and at the area's width, and bases drawing, cursor
 * movement and hit testing on those lines. computeLines fills lineStarts_ and lineEnds_ from the
 * inherited glyphPositions_; an x within a line is a glyph position minus the position of the
 * line's start. calculateOffsets, which the base class runs from layout and draw, rebuilds the
 * lines and scrolls by whole rows through firstLineShowing_. Cursor movement and hit testing
 * rebuild the lines themselves, because the text can change between two layouts.
 */
#include "gdx/scenes/scene2d/ui/TextArea.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/Gdx.hpp"
#include "gdx/Keys.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// The base gets an empty text because writeEnters_ has to be set before the real one goes in;
// otherwise paste would drop its line breaks. The size is set again here since the base
// constructor cannot reach this class's getPrefHeight.
TextArea::TextArea(std::string text, const TextFieldStyle& style) : TextField(std::string(), style) {
    writeEnters_ = true;
    setText(std::move(text));
    setSize(getPrefWidth(), getPrefHeight());
}

TextArea::TextArea(std::string text, const Skin& skin, std::string_view styleName)
    : TextArea(std::move(text), *skin.get<TextFieldStyle>(styleName)) {}

// Rows times line height plus the background's paddings, with the background's minimum height as a
// floor: 4 rows of 20 with paddings of 5 and 5 give 90, or 100 if the background asks for at least
// 100.
float TextArea::getPrefHeight() {
    const auto& style = getStyle();
    float height = prefRows_ * style.font->getLineHeight();
    if (style.background)
        height = std::max(height + style.background->getBottomHeight() + style.background->getTopHeight(),
                          style.background->getMinHeight());
    return height;
}

// Fills both lists in one greedy pass. Ends are exclusive, and the character broken at (a line
// break or the wrapping space) belongs to no line's range: "ab\ncd" gives 0..2 and 3..5.
void TextArea::computeLines() {
    lineStarts_.clear();
    lineEnds_.clear();
    auto bg = getBackgroundDrawable();
    float width = getWidth();
    if (bg) width -= bg->getLeftWidth() + bg->getRightWidth();
    const int n = length();
    int start = 0, lastSpace = -1;
    auto pos = [&](int i) { return glyphPositions_[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < n; i++) {
        const char32_t c = text_[static_cast<std::size_t>(i)];
        if (c == U'\n') {
            lineStarts_.push_back(start);
            lineEnds_.push_back(i);
            start = i + 1;
            lastSpace = -1;
            continue;
        }
        if (c == U' ') lastSpace = i;
        // A width of zero or less turns wrapping off. The i > start test leaves at least one
        // character on a line, so the loop advances even when a single glyph is too wide. With
        // glyphs 10 wide and a width of 50, "abc defg" overflows at i = 5 and splits into 0..3 and
        // 4..8.
        if (width > 0 && pos(i + 1) - pos(start) > width && i > start) {
            // Break after the last space of the line, or before this character when there is none.
            const int breakAt = lastSpace >= start ? lastSpace + 1 : i;
            lineStarts_.push_back(start);
            lineEnds_.push_back(lastSpace >= start ? lastSpace : i);
            start = breakAt;
            lastSpace = -1;
            // The loop's i++ then resumes at the new start, so the characters carried over are
            // measured again from there.
            i = breakAt - 1;
        }
    }
    lineStarts_.push_back(start);
    lineEnds_.push_back(n);
}

int TextArea::lineOf(int position) const {
    for (int line = static_cast<int>(lineStarts_.size()) - 1; line >= 0; line--)
        if (position >= lineStarts_[static_cast<std::size_t>(line)]) return line;
    return 0;
}

float TextArea::topOffset() const { return 0; }

// Replaces the base's horizontal scrolling with vertical scrolling by rows.
void TextArea::calculateOffsets() {
    computeLines();
    cursor_ = std::clamp(cursor_, 0, length());
    cursorLine_ = lineOf(cursor_);
    auto bg = getBackgroundDrawable();
    float height = getHeight();
    if (bg) height -= bg->getTopHeight() + bg->getBottomHeight();
    const float lineHeight = getStyle().font->getLineHeight();
    // An area lower than one line still shows one row, which the scrolling below relies on.
    linesShowing_ = lineHeight > 0 ? std::max(1, static_cast<int>(std::floor(height / lineHeight))) : 1;
    if (cursorLine_ < firstLineShowing_) firstLineShowing_ = cursorLine_;
    if (cursorLine_ >= firstLineShowing_ + linesShowing_) firstLineShowing_ = cursorLine_ - linesShowing_ + 1;
    firstLineShowing_ = std::clamp(firstLineShowing_, 0, std::max(0, getLines() - 1));
    // Lines wrap instead of scrolling sideways, so the base's horizontal state is neutral and the
    // whole text counts as visible.
    scrollX_ = 0;
    textOffset_ = 0;
    visibleStart_ = 0;
    visibleEnd_ = length();
}

void TextArea::drawText(Batch& batch, BitmapFont& font, float x, float y) {
    // y: top of the first line's capitals when the area is one line high; start from the top.
    auto bg = getBackgroundDrawable();
    const float top = getY() + getHeight() - (bg ? bg->getTopHeight() : 0) + font.getDescent();
    const float lineHeight = font.getLineHeight();
    const bool markup = font.isMarkupEnabled();
    // Typed markup characters must appear as they are; the font's own setting is put back after
    // the loop.
    font.setMarkupEnabled(false);
    const int last = std::min(getLines(), firstLineShowing_ + linesShowing_);
    for (int line = firstLineShowing_; line < last; line++) {
        const int s = lineStarts_[static_cast<std::size_t>(line)], e = lineEnds_[static_cast<std::size_t>(line)];
        // An empty line draws nothing but keeps its row, since the height is computed from the
        // line's index.
        if (e <= s) continue;
        font.draw(batch, toUtf8(std::u32string_view(displayText_).substr(static_cast<std::size_t>(s),
                                                                         static_cast<std::size_t>(e - s))),
                  x, top - static_cast<float>(line - firstLineShowing_) * lineHeight);
    }
    font.setMarkupEnabled(markup);
    (void)y;
}

void TextArea::drawSelection(Batch& batch, Drawable& selection, BitmapFont& font, float x, float /*y*/) {
    auto bg = getBackgroundDrawable();
    const float top = getY() + getHeight() - (bg ? bg->getTopHeight() : 0);
    const float lineHeight = font.getLineHeight();
    const int from = std::min(selectionStart_, cursor_), to = std::max(selectionStart_, cursor_);
    const int last = std::min(getLines(), firstLineShowing_ + linesShowing_);
    for (int line = firstLineShowing_; line < last; line++) {
        const int s = std::max(from, lineStarts_[static_cast<std::size_t>(line)]);
        const int e = std::min(to, lineEnds_[static_cast<std::size_t>(line)]);
        if (e <= s) continue;
        const float base = glyphPositions_[static_cast<std::size_t>(lineStarts_[static_cast<std::size_t>(line)])];
        const float x0 = glyphPositions_[static_cast<std::size_t>(s)] - base;
        const float x1 = glyphPositions_[static_cast<std::size_t>(e)] - base;
        selection.draw(batch, x + x0, top - static_cast<float>(line - firstLineShowing_ + 1) * lineHeight, x1 - x0,
                       lineHeight);
    }
}

// Uses the cursorLine_ set by calculateOffsets, which draw runs first.
void TextArea::drawCursor(Batch& batch, Drawable& cursor, BitmapFont& font, float x, float /*y*/) {
    if (cursorLine_ < firstLineShowing_ || cursorLine_ >= firstLineShowing_ + linesShowing_) return;
    auto bg = getBackgroundDrawable();
    const float top = getY() + getHeight() - (bg ? bg->getTopHeight() : 0);
    const float lineHeight = font.getLineHeight();
    const int start = lineStarts_[static_cast<std::size_t>(cursorLine_)];
    const float cx = glyphPositions_[static_cast<std::size_t>(cursor_)] -
                     glyphPositions_[static_cast<std::size_t>(start)];
    cursor.draw(batch, x + cx, top - static_cast<float>(cursorLine_ - firstLineShowing_ + 1) * lineHeight,
                cursor.getMinWidth(), lineHeight);
}

void TextArea::moveCursorLine(int line) {
    computeLines();
    cursorLine_ = lineOf(cursor_);
    line = std::clamp(line, 0, getLines() - 1);
    const int curStart = lineStarts_[static_cast<std::size_t>(cursorLine_)];
    // A negative moveOffset_ means that no x is remembered. It is taken at the first vertical move
    // and kept for the following ones, so passing through a short line does not lose the column.
    if (moveOffset_ < 0)
        moveOffset_ = glyphPositions_[static_cast<std::size_t>(cursor_)] - glyphPositions_[static_cast<std::size_t>(curStart)];
    const int s = lineStarts_[static_cast<std::size_t>(line)], e = lineEnds_[static_cast<std::size_t>(line)];
    const float base = glyphPositions_[static_cast<std::size_t>(s)];
    int best = s;
    // Finds the last position not right of the remembered x, up to and including the line's end;
    // the half unit absorbs rounding. With glyphs 10 wide, an x of 25 gives the position at 20.
    for (int i = s; i <= e; i++) {
        if (glyphPositions_[static_cast<std::size_t>(i)] - base <= moveOffset_ + 0.5f)
            best = i;
        else
            break;
    }
    cursor_ = best;
    cursorLine_ = line;
}

void TextArea::goHome(bool jump) {
    computeLines();
    cursor_ = jump ? 0 : lineStarts_[static_cast<std::size_t>(lineOf(cursor_))];
}

// A line's end lies before its break, so the cursor stays on the same row in front of the break
// character.
void TextArea::goEnd(bool jump) {
    computeLines();
    cursor_ = jump ? length() : lineEnds_[static_cast<std::size_t>(lineOf(cursor_))];
}

bool TextArea::handleKeyDown(int keycode) {
    if (keycode != Keys::UP && keycode != Keys::DOWN) {
        // Any other key forgets the remembered x, and the next Up or Down measures it afresh.
        moveOffset_ = -1;
        return TextField::handleKeyDown(keycode);
    }
    if (isDisabled() || !hasKeyboardFocus()) return false;
    const bool shift = Gdx::input().isKeyPressed(Keys::SHIFT_LEFT) || Gdx::input().isKeyPressed(Keys::SHIFT_RIGHT);
    // Kept because moveCursorLine overwrites cursor_; with Shift it becomes the fixed end of a new
    // selection, while an existing one keeps its fixed end.
    const int before = cursor_;
    computeLines();
    const int line = lineOf(cursor_);
    moveCursorLine(keycode == Keys::UP ? line - 1 : line + 1);
    if (shift) {
        if (!hasSelection_) {
            selectionStart_ = before;
            hasSelection_ = true;
        }
    } else {
        clearSelection();
    }
    return true;
}

int TextArea::letterUnderCursor(float x, float y) {
    computeLines();
    auto bg = getBackgroundDrawable();
    const float top = getHeight() - (bg ? bg->getTopHeight() : 0);
    const float lineHeight = getStyle().font->getLineHeight();
    int line = firstLineShowing_ + (lineHeight > 0 ? static_cast<int>(std::floor((top - y) / lineHeight)) : 0);
    line = std::clamp(line, 0, getLines() - 1);
    const float px = x - (bg ? bg->getLeftWidth() : 0);
    const int s = lineStarts_[static_cast<std::size_t>(line)], e = lineEnds_[static_cast<std::size_t>(line)];
    const float base = glyphPositions_[static_cast<std::size_t>(s)];
    for (int i = s; i < e; i++) {
        const float a = glyphPositions_[static_cast<std::size_t>(i)] - base;
        const float b = glyphPositions_[static_cast<std::size_t>(i + 1)] - base;
        // The nearer edge wins: for a glyph from 10 to 20, 14 puts the cursor before it and 16
        // after it.
        if (px < (a + b) / 2) return i;
    }
    return e;
}

}  // namespace gdx
