/*
 * Measures, places and draws text through a glyph layout and a glyph cache. The preferred size is
 * computed when it is asked for; layout() fills the cache in label coordinates, and draw() tints,
 * moves and draws that cache. The font may be shared with other labels, so a label's own scale is
 * on it just while measuring or laying out. Without a font there is no cache, and nothing is laid
 * out or drawn.
 */
#include "gdx/scenes/scene2d/ui/Label.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// The given scale replaces the font's current one and does not multiply it: a label scale of 2 on
// a font at 0.5 gives 2. When inactive, the font's own scale stays in force.
Label::FontScaleScope::FontScaleScope(BitmapFont& f, float sx, float sy, bool on)
    : font(f), oldX(f.getScaleX()), oldY(f.getScaleY()), active(on) {
    if (active) font.setScale(sx, sy);
}

Label::FontScaleScope::~FontScaleScope() {
    if (active) font.setScale(oldX, oldY);
}

Label::Label(std::string text, const LabelStyle& style) : text_(std::move(text)) {
    setStyle(style);
    if (style_.font) setSize(getPrefWidth(), getPrefHeight());
}

Label::Label(std::string text, const Skin& skin, std::string_view styleName)
    : Label(std::move(text), *skin.get<LabelStyle>(styleName)) {}

void Label::setStyle(const LabelStyle& style) {
    if (!style.font) {
        Log::error("Label", "a label style needs a font; the style is not changed");
        return;
    }
    style_ = style;
    // The cache belongs to one font, so a new style needs a new cache, which the next layout
    // fills.
    cache_ = std::make_unique<BitmapFontCache>(style_.font->newFontCache());
    invalidateHierarchy();
}

bool Label::setText(std::string text) {
    if (text == text_) return false;
    text_ = std::move(text);
    invalidateHierarchy();
    return true;
}

void Label::setWrap(bool wrap) {
    wrap_ = wrap;
    invalidateHierarchy();
}

void Label::setAlignment(int labelAlign, int lineAlign) {
    labelAlign_ = labelAlign;
    if (lineAlign & Align::left)
        lineAlign_ = Align::left;
    else if (lineAlign & Align::right)
        lineAlign_ = Align::right;
    else
        lineAlign_ = Align::center;
    invalidate();
}

void Label::setFontScale(float scaleX, float scaleY) {
    fontScaleX_ = scaleX;
    fontScaleY_ = scaleY;
    invalidateHierarchy();
}

void Label::setEllipsis(std::string ellipsis) {
    ellipsis_ = std::move(ellipsis);
    invalidateHierarchy();
}

// Each invalidation also marks the preferred size stale, so the next getPrefHeight() measures
// again.
void Label::invalidate() {
    Widget::invalidate();
    prefSizeInvalid_ = true;
}

void Label::computePrefSize() {
    prefSizeInvalid_ = false;
    if (!style_.font) return;
    BitmapFont& font = *style_.font;
    FontScaleScope scope(font, fontScaleX_, fontScaleY_, fontScaleChanged());
    GlyphLayout pref;
    // The height of wrapped text depends on the label's current width less the background's
    // paddings, so set the width before asking for the height. An ellipsis turns wrapping off here
    // as it does in layout().
    if (wrap_ && ellipsis_.empty()) {
        float width = getWidth();
        if (style_.background)
            width = std::max(width, style_.background->getMinWidth()) - style_.background->getLeftWidth() -
                    style_.background->getRightWidth();
        pref.setText(font, text_, Color(1, 1, 1, 1), width, Align::left, true);
    } else {
        pref.setText(font, text_);
    }
    prefWidth_ = pref.width;
    // The text's height plus the room for descenders below the last line and above the first.
    prefHeight_ = pref.height - font.getDescent() * 2;
}

float Label::getPrefWidth() {
    if (wrap_) return 0;
    if (prefSizeInvalid_) computePrefSize();
    float width = prefWidth_;
    if (style_.background)
        width = std::max(width + style_.background->getLeftWidth() + style_.background->getRightWidth(),
                         style_.background->getMinWidth());
    return width;
}

float Label::getPrefHeight() {
    if (prefSizeInvalid_) computePrefSize();
    float height = prefHeight_;
    if (style_.background)
        height = std::max(height + style_.background->getTopHeight() + style_.background->getBottomHeight(),
                          style_.background->getMinHeight());
    return height;
}

void Label::layout() {
    if (!style_.font || !cache_) return;
    BitmapFont& font = *style_.font;
    FontScaleScope scope(font, fontScaleX_, fontScaleY_, fontScaleChanged());

    float width = getWidth(), height = getHeight();
    float x = 0, y = 0;
    if (const auto& bg = style_.background) {
        x = bg->getLeftWidth();
        y = bg->getBottomHeight();
        width -= bg->getLeftWidth() + bg->getRightWidth();
        height -= bg->getBottomHeight() + bg->getTopHeight();
    }

    const bool multiLine = wrap_ || text_.find('\n') != std::string::npos;
    std::optional<std::string_view> truncate;
    if (!ellipsis_.empty()) truncate = std::string_view(ellipsis_);
    float textWidth, textHeight;
    // This first pass finds the size of the text block for the label alignment: a block 120 wide
    // in a space of 200 moves right by 80, or by 40 when centred. A single line takes the whole
    // width instead, so the line alignment alone moves it sideways.
    if (multiLine) {
        layout_.setText(font, text_, Color(1, 1, 1, 1), width, lineAlign_, wrap_ && !truncate, truncate);
        textWidth = std::max(layout_.width, 0.0f);
        textHeight = layout_.height;
        if (!(labelAlign_ & Align::left)) {
            if (labelAlign_ & Align::right)
                x += width - textWidth;
            else
                x += (width - textWidth) / 2;
        }
    } else {
        textWidth = width;
        textHeight = font.getCapHeight();
    }

    // The cache takes the top of the text as y, and the font's descent is negative. With a height
    // of 40, a text height of 10 and a descent of -3, y ends at 30 - 3 + 10 = 37 for top, 3 + 10 =
    // 13 for bottom and 15 + 10 = 25 for centre.
    if (labelAlign_ & Align::top) {
        y += height - textHeight;
        y += font.getDescent();
    } else if (labelAlign_ & Align::bottom) {
        y -= font.getDescent();
    } else {
        y += (height - textHeight) / 2;
    }
    y += textHeight;

    // The second pass aligns each line within the width of the block found above.
    layout_.setText(font, text_, Color(1, 1, 1, 1), textWidth, lineAlign_, wrap_ && !truncate, truncate);
    cache_->setText(layout_, x, y);
}

void Label::draw(Batch& batch, float parentAlpha) {
    validate();
    if (!cache_) return;
    Color color = style_.fontColor.value_or(Color(1, 1, 1, 1));
    color.mul(getColor());
    color.a *= parentAlpha;
    // The background takes the label's colour but not the font colour.
    if (style_.background) {
        const Color old = batch.getColor();
        const Color& c = getColor();
        batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
        style_.background->draw(batch, getX(), getY(), getWidth(), getHeight());
        batch.setColor(old);
    }
    // Glyph positions in the cache are relative to the label, so moving or recolouring it needs no
    // new layout.
    cache_->tint(color);
    cache_->setPosition(getX(), getY());
    cache_->draw(batch);
}

std::string Label::toString() const {
    if (!getName().empty()) return getName();
    return "Label: " + text_;
}

}  // namespace gdx
