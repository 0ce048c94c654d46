#pragma once

#include <vector>

#include "gdx/scenes/scene2d/ui/TextField.hpp"

namespace gdx {

// A multi-line text field: Enter inserts a line break, lines also wrap at spaces to the width,
// Up and Down move between lines (keeping the cursor's x as well as they can), Home and End go to
// the start and end of the cursor's line (with Ctrl: of the text). The area scrolls by lines to
// keep the cursor's line in view. Its preferred height is prefRows lines.
class TextArea : public TextField {
public:
    TextArea(std::string text, const TextFieldStyle& style);
    TextArea(std::string text, const Skin& skin, std::string_view styleName = "default");

    int getLines() const { return static_cast<int>(lineStarts_.size()); }
    int getCursorLine() const { return cursorLine_; }
    int getFirstLineShowing() const { return firstLineShowing_; }
    int getLinesShowing() const { return linesShowing_; }
    void setPrefRows(float rows) { prefRows_ = rows; invalidateHierarchy(); }
    // Moves the cursor to that line (clamped), near its current x.
    void moveCursorLine(int line);

    float getPrefHeight() override;
    bool handleKeyDown(int keycode) override;
    int letterUnderCursor(float x, float y) override;

    // Start of each line (the positions where lines begin; a line ends where the next begins,
    // minus its break).
    const std::vector<int>& getLineStarts() const { return lineStarts_; }
    const std::vector<int>& getLineEnds() const { return lineEnds_; }

protected:
    void calculateOffsets() override;
    void drawText(Batch& batch, BitmapFont& font, float x, float y) override;
    void drawSelection(Batch& batch, Drawable& selection, BitmapFont& font, float x, float y) override;
    void drawCursor(Batch& batch, Drawable& cursor, BitmapFont& font, float x, float y) override;
    void goHome(bool jump) override;
    void goEnd(bool jump) override;

private:
    void computeLines();
    int lineOf(int position) const;
    float topOffset() const;

    std::vector<int> lineStarts_, lineEnds_;
    int cursorLine_ = 0, firstLineShowing_ = 0, linesShowing_ = 0;
    float prefRows_ = 4;
    float moveOffset_ = -1;
};

}  // namespace gdx
