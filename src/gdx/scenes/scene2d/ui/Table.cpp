/*
 * Arranges child actors in a grid of rows and columns. add and row build up a flat list of cells,
 * and computeSize turns that list into grid positions, paddings and minimum and preferred sizes.
 * layout then shares the real size among columns and rows and sets the actors' bounds from the
 * measurements computeSize left in the cells. sizeInvalid_ links the steps: invalidate raises it,
 * and the size getters and layout recompute when they find it set.
 */
#include "gdx/scenes/scene2d/ui/Table.hpp"

#include <algorithm>
#include <cmath>

#include "gdx/graphics/Batch.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

// Without a transform, draw works in the parent's coordinates and passes the table's own position
// to the background.
Table::Table() { setTransform(false); }

Table::~Table() = default;

// The cell copies the defaults as they are now, so later changes to them leave it alone. Cells
// live behind unique_ptr, so the returned reference survives growth of the vector and ends when
// the cells are cleared. A null actor gives an empty cell that still takes its place in the grid.
Cell& Table::add(std::shared_ptr<Actor> actor) {
    auto cell = std::make_unique<Cell>();
    cell->copySettings(defaults_);
    cell->table_ = this;
    cell->actor_ = actor;
    Cell& ref = *cell;
    cells_.push_back(std::move(cell));
    if (actor) addActor(std::move(actor));
    invalidateHierarchy();
    return ref;
}

// Marks the last cell as the end of its row, so calling it on an empty table or twice running adds
// no empty row. The result is the table's defaults, so settings chained onto it apply to cells
// added from then on.
Cell& Table::row() {
    if (!cells_.empty() && !cells_.back()->endRow_) {
        cells_.back()->endRow_ = true;
        invalidateHierarchy();
    }
    return defaults_;
}

Cell* Table::getCell(const Actor* actor) const {
    // Without this test, null would match the first cell that has no actor.
    if (actor == nullptr) return nullptr;
    for (const auto& c : cells_)
        if (c->actor_.get() == actor) return c.get();
    return nullptr;
}

int Table::getRows() const {
    if (cells_.empty()) return 0;
    int rows = 1;
    // Skips the last cell: a row end there has no cells after it and opens no new row.
    for (std::size_t i = 0; i + 1 < cells_.size(); i++)
        if (cells_[i]->endRow_) rows++;
    return rows;
}

int Table::getColumns() {
    if (sizeInvalid_) computeSize();
    return columns_;
}

bool Table::removeActor(Actor* actor, bool unfocus) {
    if (Cell* cell = getCell(actor)) {
        // The cell stays in the list without its actor, so the other cells keep their columns and
        // rows.
        cell->actor_.reset();
        invalidateHierarchy();
    }
    return Group::removeActor(actor, unfocus);
}

std::shared_ptr<Actor> Table::removeActorAt(int index, bool unfocus) {
    if (Cell* cell = getCell(getChild(index))) cell->actor_.reset();
    return Group::removeActorAt(index, unfocus);
}

void Table::clearChildren(bool unfocus) {
    // Destroys the cells, so references returned earlier by add become invalid.
    cells_.clear();
    columns_ = rows_ = 0;
    Group::clearChildren(unfocus);
    invalidateHierarchy();
}

// Drops the cells, explicit paddings, alignment and defaults. The background is left in place, so
// the padding getters fall back to its borders.
void Table::reset() {
    clearChildren();
    padTop_.reset();
    padLeft_.reset();
    padBottom_.reset();
    padRight_.reset();
    align_ = Align::center;
    defaults_ = Cell();
}

Table& Table::pad(float top, float left, float bottom, float right) {
    padTop_ = top;
    padLeft_ = left;
    padBottom_ = bottom;
    padRight_ = right;
    return padChanged();
}

// An explicit padding wins over the background's border, even when it is 0; the border is used
// only while no padding is set.
float Table::getPadTop() const { return padTop_ ? *padTop_ : background_ ? background_->getTopHeight() : 0; }
float Table::getPadLeft() const { return padLeft_ ? *padLeft_ : background_ ? background_->getLeftWidth() : 0; }
float Table::getPadBottom() const {
    return padBottom_ ? *padBottom_ : background_ ? background_->getBottomHeight() : 0;
}
float Table::getPadRight() const {
    return padRight_ ? *padRight_ : background_ ? background_->getRightWidth() : 0;
}

void Table::setBackground(std::shared_ptr<Drawable> background) {
    if (background_ == background) return;
    // Read before the swap, because the padding getters depend on the current background.
    // Exchanging two drawables with equal borders and minimum sizes then changes the picture
    // without a new layout.
    const float oldTop = getPadTop(), oldLeft = getPadLeft(), oldBottom = getPadBottom(), oldRight = getPadRight();
    const float oldMinW = background_ ? background_->getMinWidth() : 0, oldMinH = background_ ? background_->getMinHeight() : 0;
    background_ = std::move(background);
    const float minW = background_ ? background_->getMinWidth() : 0, minH = background_ ? background_->getMinHeight() : 0;
    // Only the paddings and the minimum size take part in the layout.
    if (getPadTop() != oldTop || getPadLeft() != oldLeft || getPadBottom() != oldBottom || getPadRight() != oldRight ||
        minW != oldMinW || minH != oldMinH)
        invalidateHierarchy();
}

void Table::invalidate() {
    sizeInvalid_ = true;
    WidgetGroup::invalidate();
}

// Works in an order that matters: grid positions first, then sizes of single-column cells, then
// uniform sizes, then spanning cells, which need finished column widths to know what is lacking,
// and last the totals.
void Table::computeSize() {
    sizeInvalid_ = false;
    // Rows and columns from the cells' spans.
    int column = 0, row = 0, maxColumns = 0;
    // For cells A and B ending a row, then C with a colspan of 2, A gets column 0 and B column 1
    // of row 0, and C gets column 0 of row 1. That makes 2 columns and 2 rows.
    for (auto& c : cells_) {
        c->column_ = column;
        c->row_ = row;
        column += c->colspan_;
        maxColumns = std::max(maxColumns, column);
        if (c->endRow_) {
            column = 0;
            row++;
        }
    }
    columns_ = maxColumns;
    // A closing row end has already advanced the counter, so 1 is added only when the last row was
    // left open.
    rows_ = cells_.empty() ? 0 : (cells_.back()->endRow_ ? row : row + 1);

    columnMinWidth_.assign(columns_, 0);
    columnPrefWidth_.assign(columns_, 0);
    rowMinHeight_.assign(rows_, 0);
    rowPrefHeight_.assign(rows_, 0);
    expandWidth_.assign(columns_, 0);
    expandHeight_.assign(rows_, 0);
    // Holds, for each column, the bottom space of the nearest cell above, so that the next cell
    // down can deduct it.
    std::vector<float> spaceBelow(columns_, 0);

    float previousSpaceRight = 0;
    for (std::size_t i = 0; i < cells_.size(); i++) {
        Cell& c = *cells_[i];
        const int col = c.column_, r = c.row_, span = c.colspan_;
        const bool lastInRow = c.endRow_ || i + 1 == cells_.size();
        const bool lastRow = r == rows_ - 1;
        if (col == 0) previousSpaceRight = 0;

        float aboveSpace = 0;
        for (int k = col; k < col + span && k < columns_; k++) aboveSpace = std::max(aboveSpace, spaceBelow[k]);
        // The gap between neighbours is the larger of their two spaces, not the sum. If the left
        // cell has a right space of 10 and this one a left space of 15, the left cell adds its 10
        // and this one just the missing 5. Outer edges of the grid get no space, only padding.
        c.cPadLeft_ = c.padLeft_ + (col == 0 ? 0 : std::max(0.0f, c.spaceLeft_ - previousSpaceRight));
        c.cPadRight_ = c.padRight_ + (lastInRow ? 0 : c.spaceRight_);
        c.cPadTop_ = c.padTop_ + (r == 0 ? 0 : std::max(0.0f, c.spaceTop_ - aboveSpace));
        c.cPadBottom_ = c.padBottom_ + (lastRow ? 0 : c.spaceBottom_);
        previousSpaceRight = lastInRow ? 0 : c.spaceRight_;
        for (int k = col; k < col + span && k < columns_; k++) spaceBelow[k] = lastRow ? 0 : c.spaceBottom_;

        c.cMinW_ = c.actorMinWidth();
        c.cMinH_ = c.actorMinHeight();
        c.cPrefW_ = std::max(c.actorPrefWidth(), c.cMinW_);
        c.cPrefH_ = std::max(c.actorPrefHeight(), c.cMinH_);
        c.cMaxW_ = c.actorMaxWidth();
        c.cMaxH_ = c.actorMaxHeight();
        // A maximum of 0 means no limit. Where the maximum is below the minimum, the minimum wins.
        if (c.cMaxW_ > 0 && c.cPrefW_ > c.cMaxW_) c.cPrefW_ = std::max(c.cMaxW_, c.cMinW_);
        if (c.cMaxH_ > 0 && c.cPrefH_ > c.cMaxH_) c.cPrefH_ = std::max(c.cMaxH_, c.cMinH_);

        const float hpad = c.cPadLeft_ + c.cPadRight_, vpad = c.cPadTop_ + c.cPadBottom_;
        rowMinHeight_[r] = std::max(rowMinHeight_[r], c.cMinH_ + vpad);
        rowPrefHeight_[r] = std::max(rowPrefHeight_[r], c.cPrefH_ + vpad);
        if (c.expandY_ > 0) expandHeight_[r] = std::max(expandHeight_[r], c.expandY_);
        // Spanning cells are left for later, since their width cannot be assigned to one column
        // yet.
        if (span == 1) {
            columnMinWidth_[col] = std::max(columnMinWidth_[col], c.cMinW_ + hpad);
            columnPrefWidth_[col] = std::max(columnPrefWidth_[col], c.cPrefW_ + hpad);
            if (c.expandX_ > 0) expandWidth_[col] = std::max(expandWidth_[col], c.expandX_);
        }
    }

    // Uniform cells share the largest size of their kind.
    float uniformMinW = 0, uniformPrefW = 0, uniformMinH = 0, uniformPrefH = 0;
    // The maxima are gathered in a pass of their own; writing them back in the same pass would
    // give early cells a maximum that is not final. Uniform columns and rows are compared with
    // their padding included.
    for (auto& cp : cells_) {
        Cell& c = *cp;
        if (c.uniformX_ && c.colspan_ == 1) {
            uniformMinW = std::max(uniformMinW, columnMinWidth_[c.column_]);
            uniformPrefW = std::max(uniformPrefW, columnPrefWidth_[c.column_]);
        }
        if (c.uniformY_) {
            uniformMinH = std::max(uniformMinH, rowMinHeight_[c.row_]);
            uniformPrefH = std::max(uniformPrefH, rowPrefHeight_[c.row_]);
        }
    }
    for (auto& cp : cells_) {
        Cell& c = *cp;
        if (c.uniformX_ && c.colspan_ == 1) {
            columnMinWidth_[c.column_] = uniformMinW;
            columnPrefWidth_[c.column_] = uniformPrefW;
        }
        if (c.uniformY_) {
            rowMinHeight_[c.row_] = uniformMinH;
            rowPrefHeight_[c.row_] = uniformPrefH;
        }
    }

    // Cells spanning several columns: their columns grow to hold them, the expanding ones first.
    for (auto& cp : cells_) {
        Cell& c = *cp;
        if (c.colspan_ == 1) continue;
        const int col = c.column_, end = std::min(columns_, col + c.colspan_);
        // If none of the spanned columns expands by itself, all of them take on the cell's expand
        // weight.
        if (c.expandX_ > 0) {
            bool any = false;
            for (int k = col; k < end; k++) any = any || expandWidth_[k] > 0;
            if (!any)
                for (int k = col; k < end; k++) expandWidth_[k] = c.expandX_;
        }
        int totalExpand = 0;
        for (int k = col; k < end; k++) totalExpand += expandWidth_[k];
        const float hpad = c.cPadLeft_ + c.cPadRight_;
        // Widens the spanned columns until they hold the cell, by expand weight or else equally.
        // Columns of 30 and 50 that need 100 lack 20: with no weights they become 40 and 60, with
        // weights 1 and 0 they become 50 and 50.
        auto spread = [&](std::vector<float>& widths, float needed) {
            float have = 0;
            for (int k = col; k < end; k++) have += widths[k];
            const float extra = needed - have;
            if (extra <= 0) return;
            for (int k = col; k < end; k++) {
                const float share = totalExpand > 0 ? static_cast<float>(expandWidth_[k]) / totalExpand
                                                    : 1.0f / static_cast<float>(end - col);
                widths[k] += extra * share;
            }
        };
        spread(columnMinWidth_, c.cMinW_ + hpad);
        spread(columnPrefWidth_, c.cPrefW_ + hpad);
    }

    tableMinWidth_ = tablePrefWidth_ = tableMinHeight_ = tablePrefHeight_ = 0;
    for (int k = 0; k < columns_; k++) {
        tableMinWidth_ += columnMinWidth_[k];
        tablePrefWidth_ += std::max(columnPrefWidth_[k], columnMinWidth_[k]);
    }
    for (int k = 0; k < rows_; k++) {
        tableMinHeight_ += rowMinHeight_[k];
        tablePrefHeight_ += std::max(rowPrefHeight_[k], rowMinHeight_[k]);
    }
    const float hpadding = getPadLeft() + getPadRight(), vpadding = getPadTop() + getPadBottom();
    tableMinWidth_ += hpadding;
    tableMinHeight_ += vpadding;
    tablePrefWidth_ = std::max(tablePrefWidth_ + hpadding, tableMinWidth_);
    tablePrefHeight_ = std::max(tablePrefHeight_ + vpadding, tableMinHeight_);
}

float Table::getMinWidth() {
    if (sizeInvalid_) computeSize();
    // The background's minimum width is a floor for the minimum width and, in getPrefWidth, for
    // the preferred one as well.
    return background_ ? std::max(tableMinWidth_, background_->getMinWidth()) : tableMinWidth_;
}
float Table::getMinHeight() {
    if (sizeInvalid_) computeSize();
    return background_ ? std::max(tableMinHeight_, background_->getMinHeight()) : tableMinHeight_;
}
float Table::getPrefWidth() {
    if (sizeInvalid_) computeSize();
    return background_ ? std::max(tablePrefWidth_, background_->getMinWidth()) : tablePrefWidth_;
}
float Table::getPrefHeight() {
    if (sizeInvalid_) computeSize();
    return background_ ? std::max(tablePrefHeight_, background_->getMinHeight()) : tablePrefHeight_;
}

// Sizes between the minimum and preferred ones that fit the room, then the extra room for the
// expanding entries.
static void distribute(std::vector<float>& out, const std::vector<float>& minSizes, const std::vector<float>& pref,
                       const std::vector<int>& expand, float available) {
    const std::size_t n = minSizes.size();
    out.assign(n, 0);
    float totalMin = 0, totalPref = 0;
    for (std::size_t i = 0; i < n; i++) {
        totalMin += minSizes[i];
        totalPref += std::max(pref[i], minSizes[i]);
    }
    // Preferred sizes are used if they fit, minimum sizes if even those fill the room, and a blend
    // otherwise. Minimums of 20 and 40 with preferred sizes of 60 and 80 total 60 and 140; a room
    // of 100 is halfway, giving 40 and 60. Too little room leaves the minimums, so the result may
    // exceed what is available.
    for (std::size_t i = 0; i < n; i++) {
        const float p = std::max(pref[i], minSizes[i]);
        if (totalPref <= available)
            out[i] = p;
        else if (totalMin >= available || totalPref <= totalMin)
            out[i] = minSizes[i];
        else
            out[i] = minSizes[i] + (p - minSizes[i]) * (available - totalMin) / (totalPref - totalMin);
    }
    float used = 0;
    int totalExpand = 0;
    for (std::size_t i = 0; i < n; i++) {
        used += out[i];
        totalExpand += expand[i];
    }
    // Room is left over when the preferred sizes fit. Sizes of 60 and 80 in a room of 200 with
    // weights 1 and 0 become 120 and 80; with no weights the rest stays empty and layout aligns
    // the block inside it.
    const float extra = available - used;
    if (extra > 0 && totalExpand > 0)
        for (std::size_t i = 0; i < n; i++) out[i] += extra * static_cast<float>(expand[i]) / totalExpand;
}

void Table::layout() {
    if (sizeInvalid_) computeSize();
    const float width = getWidth(), height = getHeight();
    const float padLeft = getPadLeft(), padTop = getPadTop();
    const float availableWidth = width - padLeft - getPadRight();
    const float availableHeight = height - padTop - getPadBottom();

    distribute(columnWidth_, columnMinWidth_, columnPrefWidth_, expandWidth_, availableWidth);
    distribute(rowHeight_, rowMinHeight_, rowPrefHeight_, expandHeight_, availableHeight);

    float tableWidth = 0, tableHeight = 0;
    for (float w : columnWidth_) tableWidth += w;
    for (float h : rowHeight_) tableHeight += h;

    // The block of cells within the padded area (y measured down from the top here).
    float x = padLeft;
    // With neither right nor left set, the block is centred. If it is wider than the room, the
    // difference is negative and it sticks out equally on both sides.
    if (align_ & Align::right)
        x += availableWidth - tableWidth;
    else if (!(align_ & Align::left))
        x += (availableWidth - tableWidth) / 2;
    float y = padTop;
    if (align_ & Align::bottom)
        y += availableHeight - tableHeight;
    else if (!(align_ & Align::top))
        y += (availableHeight - tableHeight) / 2;

    // Running edges with one entry more than there are columns or rows, so the width of a span is
    // its end edge minus its start edge.
    std::vector<float> columnX(columns_ + 1, x), rowY(rows_ + 1, y);
    for (int k = 0; k < columns_; k++) columnX[k + 1] = columnX[k] + columnWidth_[k];
    for (int k = 0; k < rows_; k++) rowY[k + 1] = rowY[k] + rowHeight_[k];

    for (auto& cp : cells_) {
        Cell& c = *cp;
        const int end = std::min(columns_, c.column_ + c.colspan_);
        const float cellX = columnX[c.column_] + c.cPadLeft_;
        const float cellWidth = columnX[end] - columnX[c.column_] - c.cPadLeft_ - c.cPadRight_;
        const float cellTop = rowY[c.row_] + c.cPadTop_;
        const float cellHeight = rowHeight_[c.row_] - c.cPadTop_ - c.cPadBottom_;

        // The limits are applied in order of rising priority: preferred size, fill, maximum, then
        // minimum. A cell 100 wide with a fill of 0.5 and a minimum of 60 starts from 50 and ends
        // at 60. Since the minimum comes last, an actor may be larger than its cell.
        float actorWidth = std::min(c.cPrefW_, cellWidth);
        float actorHeight = std::min(c.cPrefH_, cellHeight);
        if (c.fillX_ > 0) actorWidth = std::max(cellWidth * c.fillX_, c.cMinW_);
        if (c.fillY_ > 0) actorHeight = std::max(cellHeight * c.fillY_, c.cMinH_);
        if (c.cMaxW_ > 0) actorWidth = std::min(actorWidth, c.cMaxW_);
        if (c.cMaxH_ > 0) actorHeight = std::min(actorHeight, c.cMaxH_);
        actorWidth = std::max(actorWidth, c.cMinW_);
        actorHeight = std::max(actorHeight, c.cMinH_);

        float ax = cellX;
        if (c.align_ & Align::right)
            ax += cellWidth - actorWidth;
        else if (!(c.align_ & Align::left))
            ax += (cellWidth - actorWidth) / 2;
        float ayTop = cellTop;
        if (c.align_ & Align::bottom)
            ayTop += cellHeight - actorHeight;
        else if (!(c.align_ & Align::top))
            ayTop += (cellHeight - actorHeight) / 2;

        c.actorX_ = std::round(ax);
        c.actorWidth_ = std::round(actorWidth);
        c.actorHeight_ = std::round(actorHeight);
        // Turns the distance from the top into the y of the actor's bottom edge: in a table 200
        // high, a top offset of 30 and an actor height of 50 give y = 120.
        c.actorY_ = std::round(height - ayTop - actorHeight);
        if (c.actor_) {
            c.actor_->setBounds(c.actorX_, c.actorY_, c.actorWidth_, c.actorHeight_);
            // The new bounds are set first, so a nested layout arranges its own content for its
            // final size.
            if (auto* l = dynamic_cast<Layout*>(c.actor_.get())) l->validate();
        }
    }
}

void Table::drawBackground(Batch& batch, float parentAlpha, float x, float y) {
    if (!background_) return;
    // Copied by value, because the next setColor would change a reference to the batch's colour;
    // the copy is put back so the tint does not carry over to what is drawn next.
    const Color old = batch.getColor();
    const Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    background_->draw(batch, x, y, getWidth(), getHeight());
    batch.setColor(old);
}

void Table::draw(Batch& batch, float parentAlpha) {
    // Brings the layout up to date before drawing, so the children are drawn at current positions.
    validate();
    if (isTransform()) {
        applyTransform(batch, computeTransform());
        // The applied transform already carries the table's position, so the background starts at
        // the origin here and at the table's x and y in the other branch.
        drawBackground(batch, parentAlpha, 0, 0);
        drawChildren(batch, parentAlpha);
        resetTransform(batch);
    } else {
        drawBackground(batch, parentAlpha, getX(), getY());
        drawChildren(batch, parentAlpha);
    }
}

}  // namespace gdx
