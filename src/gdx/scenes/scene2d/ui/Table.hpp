#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gdx/scenes/scene2d/ui/Cell.hpp"
#include "gdx/scenes/scene2d/ui/WidgetGroup.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class Drawable;

// Lays its cell actors out in rows and columns (see Cell). Columns are as wide as their widest
// cell wants, rows as high as their highest cell; when the table is larger than its preferred
// size the extra room goes to expanding columns and rows, and without any the cells are placed
// together by the table's alignment. When smaller, columns and rows shrink from their preferred
// towards their minimum sizes.
//
// The table's padding (unset: the background's paddings) insets the cells; the background is
// drawn behind them. Children added with addActor (not add) are left where they are put.
class Table : public WidgetGroup {
public:
    Table();
    ~Table() override;

    // A new cell holding the actor (null: an empty cell), in the current row.
    Cell& add(std::shared_ptr<Actor> actor = nullptr);
    // Ends the current row; the next cell starts a new one. Returns the defaults of the new row's
    // cells (the table's defaults).
    Cell& row();
    // Settings every new cell starts with.
    Cell& defaults() { return defaults_; }

    const std::vector<std::unique_ptr<Cell>>& getCells() const { return cells_; }
    // The cell holding the actor, or null.
    Cell* getCell(const Actor* actor) const;
    int getRows() const;
    int getColumns();

    // Removing a cell actor removes its cell too.
    bool removeActor(Actor* actor, bool unfocus = true) override;
    using Group::removeActor;
    std::shared_ptr<Actor> removeActorAt(int index, bool unfocus = true) override;
    void clearChildren(bool unfocus = true) override;
    // Removes all cells and children and resets the table's settings.
    void reset();

    Table& pad(float p) { return pad(p, p, p, p); }
    Table& pad(float top, float left, float bottom, float right);
    Table& padTop(float p) { padTop_ = p; return padChanged(); }
    Table& padLeft(float p) { padLeft_ = p; return padChanged(); }
    Table& padBottom(float p) { padBottom_ = p; return padChanged(); }
    Table& padRight(float p) { padRight_ = p; return padChanged(); }
    // Resolved paddings (unset: the background's).
    float getPadTop() const;
    float getPadLeft() const;
    float getPadBottom() const;
    float getPadRight() const;
    float getPadX() const { return getPadLeft() + getPadRight(); }
    float getPadY() const { return getPadTop() + getPadBottom(); }

    // Where the cells sit when they do not fill the table.
    Table& align(int align) { align_ = align; invalidate(); return *this; }
    int getAlign() const { return align_; }
    Table& center() { return align(Align::center); }
    Table& top() { return align((align_ | Align::top) & ~Align::bottom); }
    Table& bottom() { return align((align_ | Align::bottom) & ~Align::top); }
    Table& left() { return align((align_ | Align::left) & ~Align::right); }
    Table& right() { return align((align_ | Align::right) & ~Align::left); }

    virtual void setBackground(std::shared_ptr<Drawable> background);
    const std::shared_ptr<Drawable>& getBackground() const { return background_; }

    void layout() override;
    void invalidate() override;
    float getMinWidth() override;
    float getMinHeight() override;
    float getPrefWidth() override;
    float getPrefHeight() override;

    void draw(Batch& batch, float parentAlpha) override;

    // Widths of the columns and heights of the rows after the last layout.
    const std::vector<float>& getColumnWidths() const { return columnWidth_; }
    const std::vector<float>& getRowHeights() const { return rowHeight_; }

protected:
    // Draws the background at (x, y) with the table's size, in the table's colour.
    virtual void drawBackground(Batch& batch, float parentAlpha, float x, float y);

private:
    Table& padChanged() {
        invalidateHierarchy();
        return *this;
    }
    void computeSize();
    void endRow();

    std::vector<std::unique_ptr<Cell>> cells_;
    Cell defaults_;
    bool implicitEndRow_ = false;
    int columns_ = 0, rows_ = 0;
    std::optional<float> padTop_, padLeft_, padBottom_, padRight_;
    int align_ = Align::center;
    std::shared_ptr<Drawable> background_;

    bool sizeInvalid_ = true;
    std::vector<float> columnMinWidth_, rowMinHeight_, columnPrefWidth_, rowPrefHeight_;
    std::vector<float> columnWidth_, rowHeight_;
    std::vector<int> expandWidth_, expandHeight_;
    float tableMinWidth_ = 0, tableMinHeight_ = 0, tablePrefWidth_ = 0, tablePrefHeight_ = 0;
};

}  // namespace gdx
