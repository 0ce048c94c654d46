#pragma once

#include <memory>
#include <optional>

#include "gdx/utils/Align.hpp"

namespace gdx {

class Actor;
class Table;

// One cell of a table: the actor it holds and how it is sized and placed. Setters return the cell
// so that calls chain: table.add(label).pad(4).expandX().fillX().left();
//  - min/pref/max sizes: unset means the actor's own (a layout's sizes, else its current size);
//    a max of 0 means unlimited;
//  - pad: room around the actor inside the cell; space: room to the neighbouring cells (not at
//    the table's edges);
//  - expand: the column / row takes a share of the table's extra room (weights);
//  - fill: the actor stretches to that fraction of its cell (1 = all of it);
//  - align: where the actor sits in its cell when it does not fill it;
//  - colspan: the number of columns the cell covers.
class Cell {
public:
    Cell() = default;

    Actor* getActor() const { return actor_.get(); }
    const std::shared_ptr<Actor>& getActorPtr() const { return actor_; }
    bool hasActor() const { return actor_ != nullptr; }
    // Replaces the actor (the old one is removed from the table).
    Cell& setActor(std::shared_ptr<Actor> actor);
    Table* getTable() const { return table_; }

    Cell& size(float size) { return this->size(size, size); }
    Cell& size(float width, float height) {
        minWidth(width).prefWidth(width).maxWidth(width);
        return minHeight(height).prefHeight(height).maxHeight(height);
    }
    Cell& width(float w) { return minWidth(w).prefWidth(w).maxWidth(w); }
    Cell& height(float h) { return minHeight(h).prefHeight(h).maxHeight(h); }
    Cell& minSize(float w, float h) { return minWidth(w).minHeight(h); }
    Cell& minWidth(float w) { minWidth_ = w; return changed(); }
    Cell& minHeight(float h) { minHeight_ = h; return changed(); }
    Cell& prefSize(float w, float h) { return prefWidth(w).prefHeight(h); }
    Cell& prefWidth(float w) { prefWidth_ = w; return changed(); }
    Cell& prefHeight(float h) { prefHeight_ = h; return changed(); }
    Cell& maxSize(float w, float h) { return maxWidth(w).maxHeight(h); }
    Cell& maxWidth(float w) { maxWidth_ = w; return changed(); }
    Cell& maxHeight(float h) { maxHeight_ = h; return changed(); }

    Cell& pad(float p) { return pad(p, p, p, p); }
    Cell& pad(float top, float left, float bottom, float right) {
        padTop_ = top;
        padLeft_ = left;
        padBottom_ = bottom;
        padRight_ = right;
        return changed();
    }
    Cell& padTop(float p) { padTop_ = p; return changed(); }
    Cell& padLeft(float p) { padLeft_ = p; return changed(); }
    Cell& padBottom(float p) { padBottom_ = p; return changed(); }
    Cell& padRight(float p) { padRight_ = p; return changed(); }

    Cell& space(float s) { return space(s, s, s, s); }
    Cell& space(float top, float left, float bottom, float right) {
        spaceTop_ = top;
        spaceLeft_ = left;
        spaceBottom_ = bottom;
        spaceRight_ = right;
        return changed();
    }
    Cell& spaceTop(float s) { spaceTop_ = s; return changed(); }
    Cell& spaceLeft(float s) { spaceLeft_ = s; return changed(); }
    Cell& spaceBottom(float s) { spaceBottom_ = s; return changed(); }
    Cell& spaceRight(float s) { spaceRight_ = s; return changed(); }

    Cell& expand() { return expand(1, 1); }
    Cell& expand(int x, int y) { expandX_ = x; expandY_ = y; return changed(); }
    Cell& expandX() { expandX_ = 1; return changed(); }
    Cell& expandY() { expandY_ = 1; return changed(); }
    Cell& fill() { return fill(1.0f, 1.0f); }
    Cell& fill(float x, float y) { fillX_ = x; fillY_ = y; return changed(); }
    Cell& fill(bool x, bool y) { return fill(x ? 1.0f : 0.0f, y ? 1.0f : 0.0f); }
    Cell& fillX() { fillX_ = 1; return changed(); }
    Cell& fillY() { fillY_ = 1; return changed(); }
    Cell& grow() { return expand().fill(); }
    Cell& growX() { return expandX().fillX(); }
    Cell& growY() { return expandY().fillY(); }

    Cell& align(int align) { align_ = align; return changed(); }
    Cell& center() { return align(Align::center); }
    Cell& top() { align_ = (align_ | Align::top) & ~Align::bottom; return changed(); }
    Cell& bottom() { align_ = (align_ | Align::bottom) & ~Align::top; return changed(); }
    Cell& left() { align_ = (align_ | Align::left) & ~Align::right; return changed(); }
    Cell& right() { align_ = (align_ | Align::right) & ~Align::left; return changed(); }

    Cell& colspan(int span) { colspan_ = span < 1 ? 1 : span; return changed(); }
    Cell& uniform() { return uniform(true, true); }
    Cell& uniform(bool x, bool y) { uniformX_ = x; uniformY_ = y; return changed(); }
    Cell& uniformX() { uniformX_ = true; return changed(); }
    Cell& uniformY() { uniformY_ = true; return changed(); }

    // Starts a new row after this cell (same as Table::row()).
    Cell& row();

    float getPadTop() const { return padTop_; }
    float getPadLeft() const { return padLeft_; }
    float getPadBottom() const { return padBottom_; }
    float getPadRight() const { return padRight_; }
    float getSpaceTop() const { return spaceTop_; }
    float getSpaceLeft() const { return spaceLeft_; }
    float getSpaceBottom() const { return spaceBottom_; }
    float getSpaceRight() const { return spaceRight_; }
    int getExpandX() const { return expandX_; }
    int getExpandY() const { return expandY_; }
    float getFillX() const { return fillX_; }
    float getFillY() const { return fillY_; }
    int getAlign() const { return align_; }
    int getColspan() const { return colspan_; }
    int getColumn() const { return column_; }
    int getRow() const { return row_; }
    bool isEndRow() const { return endRow_; }

    // The actor's sizes as this cell sees them.
    float actorMinWidth() const;
    float actorMinHeight() const;
    float actorPrefWidth() const;
    float actorPrefHeight() const;
    float actorMaxWidth() const;
    float actorMaxHeight() const;

    // Where the last layout put the actor's box (table coordinates, y up).
    float getActorX() const { return actorX_; }
    float getActorY() const { return actorY_; }
    float getActorWidth() const { return actorWidth_; }
    float getActorHeight() const { return actorHeight_; }

    // Copies every setting except the actor (used for a table's defaults).
    void copySettings(const Cell& other);

private:
    friend class Table;
    Cell& changed();

    Table* table_ = nullptr;
    std::shared_ptr<Actor> actor_;
    std::optional<float> minWidth_, minHeight_, prefWidth_, prefHeight_, maxWidth_, maxHeight_;
    float padTop_ = 0, padLeft_ = 0, padBottom_ = 0, padRight_ = 0;
    float spaceTop_ = 0, spaceLeft_ = 0, spaceBottom_ = 0, spaceRight_ = 0;
    int expandX_ = 0, expandY_ = 0;
    float fillX_ = 0, fillY_ = 0;
    int align_ = Align::center;
    int colspan_ = 1;
    bool uniformX_ = false, uniformY_ = false;
    bool endRow_ = false;
    int column_ = 0, row_ = 0;
    float actorX_ = 0, actorY_ = 0, actorWidth_ = 0, actorHeight_ = 0;
    // Filled by the table's size computation.
    float cPadTop_ = 0, cPadLeft_ = 0, cPadBottom_ = 0, cPadRight_ = 0;
    float cMinW_ = 0, cMinH_ = 0, cPrefW_ = 0, cPrefH_ = 0, cMaxW_ = 0, cMaxH_ = 0;
};

}  // namespace gdx
