/*
 * Draws text with bracketed tags as if it were being typed. The whole text is laid out once and
 * kept until the text, width or font scale changes, so words do not jump between lines as they
 * appear. Each byte of the source gets the number of typed characters at which it shows; the
 * layout carries these numbers over to glyphs, and each draw advances the clock and paints the
 * glyphs whose number has been reached.
 */
#include "tarvox/external/TypewriterLabel.hpp"

#include <algorithm>

#include "gdx/Gdx.hpp"
#include "gdx/core/Utf8.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/BitmapFontCache.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/utils/Align.hpp"

namespace tarvox::external {

TypewriterLabel::TypewriterLabel(std::shared_ptr<gdx::BitmapFont> f) : font(std::move(f)) {
    initTypewriter();
    extractMarkups();
}

// Takes over the label's font, bounds and colour, but not its text. The colour is the style's font
// colour, or white without one, multiplied by the label's own.
TypewriterLabel::TypewriterLabel(const gdx::Label& label) : font(label.getStyle().font) {
    initTypewriter();
    extractMarkups();
    setBounds(label.getX(), label.getY(), label.getWidth(), label.getHeight());
    gdx::Color c = label.getStyle().fontColor.value_or(gdx::Color(1, 1, 1, 1));
    c.mul(label.getColor());
    setColor(c);
}

TypewriterLabel::~TypewriterLabel() = default;

void TypewriterLabel::initTypewriter() {
    typewriter.getAppender().set({"", ".", "..", "..."}, 0.375f);
}

void TypewriterLabel::dispose() {
    cache.reset();
    font.reset();
    // A cache built later must be filled again even if width and scale are unchanged.
    layoutDirty = true;
}

void TypewriterLabel::setText(std::string newText) {
    markupText = std::move(newText);
    extractMarkups();
    typewriter.getInterpolator().setTime(0.0f);
    // The layout check compares only width and font scale, so a new text has to be flagged here.
    layoutDirty = true;
}

void TypewriterLabel::extractMarkups() {
    markups.clear();
    int open = -1;
    for (int i = 0; i < static_cast<int>(markupText.size()); ++i) {
        const char c = markupText[static_cast<std::size_t>(i)];
        if (c == '[') {
            // A later '[' replaces an unclosed one, so "a[b[c]" yields the single tag "[c]", and a
            // bracket that is never closed stays ordinary text.
            open = i;
        } else if (c == ']' && open >= 0) {
            markups.push_back({open, i, open, markupText.substr(static_cast<std::size_t>(open),
                                                                static_cast<std::size_t>(i - open + 1))});
            open = -1;
        }
    }

    nonMarkupText.clear();
    // For "a[RED]b" the byte of a gets 1, the tag's bytes also 1, and b gets 2. All bytes of a
    // multi-byte character share one number, so it does not matter which of them a glyph refers
    // to.
    revealAt.assign(markupText.size(), 0);
    int typedBefore = 0;  // characters of the text without tags before the current byte
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < markupText.size()) {
        if (next < markups.size() && static_cast<int>(pos) == markups[next].startIndex) {
            const auto end = static_cast<std::size_t>(markups[next].endIndex) + 1;
            for (std::size_t b = pos; b < end; ++b) revealAt[b] = typedBefore;
            pos = end;
            ++next;
            continue;
        }
        const std::size_t start = pos;
        char32_t cp;
        gdx::decodeUtf8(markupText, pos, cp);
        ++typedBefore;
        for (std::size_t b = start; b < pos; ++b) revealAt[b] = typedBefore;
        nonMarkupText.append(markupText, start, pos - start);
    }
    text = nonMarkupText;
}

std::string TypewriterLabel::expandMarkup(std::string_view typed) const {
    std::string out(typed);
    for (const Markup& m : markups) {
        // Insertion positions are offsets in the full marked-up text, so tags must go in from
        // first to last. For "[RED]a[]b" with "a" typed, the first tag makes the string 6 bytes
        // long, which is exactly the position of "[]".
        if (static_cast<int>(out.size()) >= m.insertionIndex)
            out.insert(static_cast<std::size_t>(m.insertionIndex), m.content);
    }
    return out;
}

// Needs a font that is not null and has markup enabled, which draw() arranges before the call.
void TypewriterLabel::relayoutIfNeeded() {
    const float width = getWidth();
    if (!layoutDirty && width == layoutWidth && font->getScaleX() == layoutScaleX &&
        font->getScaleY() == layoutScaleY)
        return;
    layoutDirty = false;
    layoutWidth = width;
    layoutScaleX = font->getScaleX();
    layoutScaleY = font->getScaleY();

    // Without a width there is nothing to wrap to: the text keeps its own line breaks only.
    layout.setText(*font, markupText, gdx::Color(1, 1, 1, 1), width, gdx::Align::left, width > 0);
    if (!cache) cache = std::make_unique<gdx::BitmapFontCache>(*font);
    cache->setUseIntegerPositions(font->usesIntegerPositions());
    // Glyphs are placed relative to the origin and draw() positions the cache, so moving the label
    // needs no new layout.
    cache->setText(layout, 0, 0);
    // Entries must follow the order of the cache's glyphs, because draw() uses one index for both.
    // A glyph without a valid source byte gets 0 and shows from the start.
    glyphReveal.clear();
    for (const auto& run : layout.runs)
        for (int source : run.sourceIndices)
            glyphReveal.push_back(source >= 0 && source < static_cast<int>(revealAt.size())
                                      ? revealAt[static_cast<std::size_t>(source)]
                                      : 0);
}

void TypewriterLabel::draw(gdx::Batch& batch, float parentAlpha) {
    drawnGlyphs = 0;
    // Drawing is what advances the typing, so a second draw in the same frame types further. The
    // clock runs over the text without tags, which therefore take no typing time.
    const std::string typed = typewriter.updateAndType(text, gdx::Gdx::graphics().getDeltaTime());
    typedCount = CharSequenceInterpolator::length(typed);
    displayed = expandMarkup(typed);
    if (!font) return;

    // The font may be used elsewhere too, so its markup setting is changed only for the layout and
    // then put back.
    const bool markupWas = font->isMarkupEnabled();
    font->setMarkupEnabled(true);
    relayoutIfNeeded();
    font->setMarkupEnabled(markupWas);

    gdx::Color tint = getColor();
    // The tint is a copy, so the parent's alpha does not build up in the label's own colour.
    tint.a *= parentAlpha;
    cache->setPosition(getX(), getY());
    cache->tint(tint);
    const int count = std::min(cache->getGlyphCount(), static_cast<int>(glyphReveal.size()));
    int i = 0;
    // Neighbouring visible glyphs go out in one call, and hidden ones are skipped rather than
    // ending the loop, so the numbers need not ascend. With numbers 1, 2, 3, 4 and 2 characters
    // typed, the range 0 to 2 is drawn, its end exclusive.
    while (i < count) {
        if (glyphReveal[static_cast<std::size_t>(i)] > typedCount) {
            ++i;
            continue;
        }
        int j = i;
        while (j < count && glyphReveal[static_cast<std::size_t>(j)] <= typedCount) ++j;
        cache->draw(batch, i, j);
        drawnGlyphs += j - i;
        i = j;
    }
}

}  // namespace tarvox::external
