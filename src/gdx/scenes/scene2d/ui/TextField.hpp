#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/ui/Widget.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class BitmapFont;
class Clipboard;
class Drawable;
class Skin;

// A one-line text entry. While it has the keyboard focus it takes typed characters (only those
// the font has, those the filter accepts, up to the maximum length), Backspace and Delete (both
// also remove a selection), the arrows (with Ctrl by words, with Shift selecting), Home and End,
// Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V (copy and paste of the selection through the clipboard; never in
// password mode), and Tab to move the focus to the next text field (Shift+Tab: the previous one).
// Pressing it places the cursor, dragging selects, a double click selects a word.
// Every typed character, Enter included, is passed to the listener afterwards. A user's change
// fires a ChangeEvent (a cancel restores the old text); setText does only when programmatic change
// events are on. Empty and unfocused, it shows the message text.
class TextField : public Widget {
public:
    struct TextFieldStyle {
        std::shared_ptr<BitmapFont> font;
        std::optional<Color> fontColor, focusedFontColor, disabledFontColor;
        std::shared_ptr<Drawable> background, focusedBackground, disabledBackground, cursor, selection;
        std::shared_ptr<BitmapFont> messageFont;
        std::optional<Color> messageFontColor;

        TextFieldStyle() = default;
        TextFieldStyle(std::shared_ptr<BitmapFont> f, std::optional<Color> color, std::shared_ptr<Drawable> cur,
                       std::shared_ptr<Drawable> sel, std::shared_ptr<Drawable> bg)
            : font(std::move(f)), fontColor(color), background(std::move(bg)), cursor(std::move(cur)),
              selection(std::move(sel)) {}
        TextFieldStyle(const TextFieldStyle&) = default;
        TextFieldStyle& operator=(const TextFieldStyle&) = default;
    };

    // Decides which typed or pasted characters go in.
    class TextFieldFilter {
    public:
        virtual ~TextFieldFilter() = default;
        virtual bool acceptChar(TextField& field, char32_t c) = 0;
        static std::shared_ptr<TextFieldFilter> digitsOnly();
        static std::shared_ptr<TextFieldFilter> of(std::function<bool(TextField&, char32_t)> fn);
    };
    // Hears every character typed into the field (after the field handled it).
    class TextFieldListener {
    public:
        virtual ~TextFieldListener() = default;
        virtual void keyTyped(TextField& field, char32_t c) = 0;
        static std::shared_ptr<TextFieldListener> of(std::function<void(TextField&, char32_t)> fn);
    };

    TextField(std::string text, const TextFieldStyle& style);
    TextField(std::string text, const Skin& skin, std::string_view styleName = "default");
    ~TextField() override;

    // A style without a font is refused (logged).
    virtual void setStyle(const TextFieldStyle& style);
    const TextFieldStyle& getStyle() const { return style_; }

    // UTF-8. Characters the field would not take when typed are dropped; the cursor goes to 0.
    virtual void setText(std::string text);
    std::string getText() const;
    void appendText(std::string text);
    int length() const { return static_cast<int>(text_.size()); }
    const std::u32string& getCodePoints() const { return text_; }

    void setMessageText(std::string text) { messageText_ = std::move(text); }
    const std::string& getMessageText() const { return messageText_; }
    // 0: no limit.
    void setMaxLength(int maxLength) { maxLength_ = maxLength < 0 ? 0 : maxLength; }
    int getMaxLength() const { return maxLength_; }
    void setTextFieldFilter(std::shared_ptr<TextFieldFilter> filter) { filter_ = std::move(filter); }
    const std::shared_ptr<TextFieldFilter>& getTextFieldFilter() const { return filter_; }
    void setTextFieldListener(std::shared_ptr<TextFieldListener> listener) { listener_ = std::move(listener); }
    const std::shared_ptr<TextFieldListener>& getTextFieldListener() const { return listener_; }

    int getCursorPosition() const { return cursor_; }
    void setCursorPosition(int position);
    // Selection between two positions (any order); equal positions clear it.
    void setSelection(int start, int end);
    void selectAll() { setSelection(0, length()); }
    void clearSelection() { hasSelection_ = false; }
    bool hasSelection() const { return hasSelection_; }
    int getSelectionStart() const { return selectionStart_; }
    std::string getSelection() const;

    void copy();
    void cut();
    // Inserts the text at the cursor (replacing a selection) as if typed; true when it changed.
    bool paste(const std::string& content, bool fireChangeEvent);
    void setClipboard(std::shared_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }

    void setPasswordMode(bool on);
    bool isPasswordMode() const { return passwordMode_; }
    void setPasswordCharacter(char32_t c);
    void setFocusTraversal(bool on) { focusTraversal_ = on; }
    void setOnlyFontChars(bool on) { onlyFontChars_ = on; }
    void setDisabled(bool disabled) { disabled_ = disabled; }
    bool isDisabled() const { return disabled_; }
    void setAlignment(int align) { textHAlign_ = align; }
    int getAlignment() const { return textHAlign_; }
    void setProgrammaticChangeEvents(bool on) { programmaticChangeEvents_ = on; }
    void setBlinkTime(float seconds) { blinkTime_ = seconds; }

    // Moves the keyboard focus to the next (or, with up, the previous) text field of the stage in
    // reading order, wrapping around, and selects its text.
    void next(bool up);

    void act(float delta) override;
    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;
    float getPrefWidth() override { return 150; }
    float getPrefHeight() override;

    // Key handling as the field's listener does it (public for key bindings and tests).
    virtual bool handleKeyDown(int keycode);
    virtual bool handleKeyTyped(char32_t character);
    // Position under a point of the field.
    virtual int letterUnderCursor(float x, float y);

protected:
    bool writeEnters_ = false;
    std::u32string text_;
    std::u32string displayText_;
    int cursor_ = 0, selectionStart_ = 0;
    bool hasSelection_ = false;
    std::vector<float> glyphPositions_;  // x of each position, 0 .. length
    float scrollX_ = 0, textOffset_ = 0;
    int visibleStart_ = 0, visibleEnd_ = 0;
    float textHeight_ = 0;

    void updateDisplayText();
    virtual void calculateOffsets();
    virtual void drawText(Batch& batch, BitmapFont& font, float x, float y);
    virtual void drawSelection(Batch& batch, Drawable& selection, BitmapFont& font, float x, float y);
    virtual void drawCursor(Batch& batch, Drawable& cursor, BitmapFont& font, float x, float y);
    virtual void moveCursor(bool forward, bool jump);
    virtual void goHome(bool jump);
    virtual void goEnd(bool jump);
    // Deletes the selection; returns the new cursor.
    int deleteSelection(bool fireChangeEvent);
    bool changeText(const std::u32string& oldText, const std::u32string& newText);
    bool withinMaxLength(int size) const { return maxLength_ <= 0 || size < maxLength_; }
    float getTextY(const BitmapFont& font, const Drawable* background) const;
    std::shared_ptr<Drawable> getBackgroundDrawable() const;
    bool isWordCharacter(char32_t c) const;
    std::shared_ptr<BitmapFont> fontPtr() const { return style_.font; }
    static std::string toUtf8(std::u32string_view text);

private:
    friend class TextFieldInput;

    TextFieldStyle style_;
    std::string messageText_;
    int maxLength_ = 0;
    std::shared_ptr<TextFieldFilter> filter_;
    std::shared_ptr<TextFieldListener> listener_;
    std::shared_ptr<Clipboard> clipboard_;
    bool passwordMode_ = false, focusTraversal_ = true, onlyFontChars_ = true, disabled_ = false;
    bool programmaticChangeEvents_ = false;
    char32_t passwordCharacter_ = U'\u2022';
    int textHAlign_ = Align::left;
    float blinkTime_ = 0.32f, blinkAccum_ = 0;
    bool cursorOn_ = true;
    float lastWidth_ = -1;
};

}  // namespace gdx
