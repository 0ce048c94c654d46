#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gdx/graphics/g2d/GlyphLayout.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "tarvox/external/Typewriter.hpp"

namespace gdx {
class BitmapFont;
class BitmapFontCache;
class Label;
}  // namespace gdx

namespace tarvox::external {

// Text that types itself out, a character at a time (40 per second), keeping its colour tags
// ("[#A52A2A]", "[BLACK]", "[]") working: tags are never typed, they colour what is typed.
//
// The whole text is laid out once (wrapped to the actor's width, left-aligned, drawn from the
// actor's position as the top of the first line) and typing reveals its glyphs in order, so a
// word being typed already sits on the line it will end on and never jumps to the next one.
// Time advances while the label is drawn, by the frame's delta time.
//
// The font belongs to whoever made it (the asset manager); the label only shares it.
class TypewriterLabel : public gdx::Actor {
public:
    // One colour tag of the text: its span in the text as set (byte positions of "[" and "]"),
    // where it goes back in typed text, and the tag itself.
    struct Markup {
        int startIndex = 0;
        int endIndex = 0;
        int insertionIndex = 0;
        std::string content;
        bool operator==(const Markup&) const = default;
    };

    static constexpr const char* UNASSIGNED_TEXT = "Unassigned widget text";

    explicit TypewriterLabel(std::shared_ptr<gdx::BitmapFont> font);
    // The label's font and font colour, position and size.
    explicit TypewriterLabel(const gdx::Label& label);
    ~TypewriterLabel() override;

    // Lets go of the font (it is not destroyed here: it belongs to its owner). Draws nothing after.
    virtual void dispose();
    // The text without its tags.
    virtual const std::string& getText() const { return text; }
    // Replaces the text and starts typing it from its first character (also for the same text).
    virtual void setText(std::string newText);

    void draw(gdx::Batch& batch, float parentAlpha) override;

    Typewriter& getTypewriter() { return typewriter; }
    const Typewriter& getTypewriter() const { return typewriter; }
    const std::shared_ptr<gdx::BitmapFont>& getFont() const { return font; }
    const std::string& getMarkupText() const { return markupText; }
    const std::string& getNonMarkupText() const { return nonMarkupText; }
    const std::vector<Markup>& getMarkups() const { return markups; }

    // typed (a prefix of the text without tags) with every tag put back in its place; a tag right
    // after the last typed character is put back too.
    std::string expandMarkup(std::string_view typed) const;

    // What the last draw showed: the typed text with its tags, the number of typed characters
    // and the number of glyphs revealed (spaces count too).
    const std::string& getDisplayedText() const { return displayed; }
    int getTypedCount() const { return typedCount; }
    int getDrawnGlyphCount() const { return drawnGlyphs; }
    // The layout of the whole text (as of the last draw), relative to the actor's position.
    const gdx::GlyphLayout& getFullLayout() const { return layout; }

private:
    void extractMarkups();
    void relayoutIfNeeded();
    void initTypewriter();

    Typewriter typewriter;
    std::shared_ptr<gdx::BitmapFont> font;
    std::string text = UNASSIGNED_TEXT;
    std::string markupText = UNASSIGNED_TEXT;
    std::string nonMarkupText = UNASSIGNED_TEXT;
    std::vector<Markup> markups;

    // For every byte of markupText: how many typed characters make it show (a tag byte shows once
    // every character before the tag is typed).
    std::vector<int> revealAt;
    gdx::GlyphLayout layout;
    std::unique_ptr<gdx::BitmapFontCache> cache;
    std::vector<int> glyphReveal;  // per cached glyph, from revealAt
    bool layoutDirty = true;
    float layoutWidth = -1, layoutScaleX = 0, layoutScaleY = 0;

    std::string displayed;
    int typedCount = 0;
    int drawnGlyphs = 0;
};

}  // namespace tarvox::external
