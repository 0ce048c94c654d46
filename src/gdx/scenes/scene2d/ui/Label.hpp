#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gdx/core/Color.hpp"
#include "gdx/graphics/g2d/BitmapFontCache.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"
#include "gdx/scenes/scene2d/ui/Widget.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class BitmapFont;
class Drawable;
class Skin;

// A line or block of text in one font. The preferred size is the text's size (plus the
// background's paddings); with wrap on, lines break to the label's width and the preferred width
// is 0 (the parent decides). The label alignment places the text block within the label, the
// line alignment each line within the block. Colour mark-up works when the font has it on.
class Label : public Widget {
public:
    struct LabelStyle {
        std::shared_ptr<BitmapFont> font;
        std::optional<Color> fontColor;  // none: white
        std::shared_ptr<Drawable> background;

        LabelStyle() = default;
        LabelStyle(std::shared_ptr<BitmapFont> f, std::optional<Color> color)
            : font(std::move(f)), fontColor(color) {}
        LabelStyle(const LabelStyle&) = default;
        LabelStyle& operator=(const LabelStyle&) = default;
    };

    Label(std::string text, const LabelStyle& style);
    Label(std::string text, const Skin& skin, std::string_view styleName = "default");

    // A style without a font is refused (logged) and the label keeps its style.
    virtual void setStyle(const LabelStyle& style);
    const LabelStyle& getStyle() const { return style_; }
    // Only the colour (no new layout): buttons recolour their label while drawing.
    void setFontColor(std::optional<Color> color) { style_.fontColor = color; }

    // Returns whether the text changed.
    virtual bool setText(std::string text);
    const std::string& getText() const { return text_; }
    bool textEquals(std::string_view other) const { return text_ == other; }

    void setWrap(bool wrap);
    bool getWrap() const { return wrap_; }
    // labelAlign: the text block in the label; lineAlign: each line in the block.
    void setAlignment(int align) { setAlignment(align, align); }
    void setAlignment(int labelAlign, int lineAlign);
    int getLabelAlign() const { return labelAlign_; }
    int getLineAlign() const { return lineAlign_; }

    void setFontScale(float scale) { setFontScale(scale, scale); }
    void setFontScale(float scaleX, float scaleY);
    float getFontScaleX() const { return fontScaleX_; }
    float getFontScaleY() const { return fontScaleY_; }
    // Text that does not fit the width is cut and ends with this ("..."); empty: off.
    void setEllipsis(std::string ellipsis);

    const GlyphLayout& getGlyphLayout() const { return layout_; }
    BitmapFontCache* getFontCache() const { return cache_.get(); }

    void invalidate() override;
    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;
    float getPrefWidth() override;
    float getPrefHeight() override;

    std::string toString() const override;

private:
    void computePrefSize();
    // Sets the label's font scale on the shared font for the duration of a layout or draw.
    struct FontScaleScope {
        FontScaleScope(BitmapFont& font, float sx, float sy, bool active);
        ~FontScaleScope();
        BitmapFont& font;
        float oldX, oldY;
        bool active;
    };
    bool fontScaleChanged() const { return fontScaleX_ != 1 || fontScaleY_ != 1; }

    LabelStyle style_;
    std::string text_;
    GlyphLayout layout_;
    std::unique_ptr<BitmapFontCache> cache_;
    float prefWidth_ = 0, prefHeight_ = 0;
    bool prefSizeInvalid_ = true;
    bool wrap_ = false;
    int labelAlign_ = Align::left;
    int lineAlign_ = Align::left;
    float fontScaleX_ = 1, fontScaleY_ = 1;
    std::string ellipsis_;
    float lastPrefHeightWidth_ = -1;
};

}  // namespace gdx
