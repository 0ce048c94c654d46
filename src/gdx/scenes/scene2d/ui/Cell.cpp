/*
 * Resolves the sizes of a table cell and keeps the table's layout current when the cell changes.
 * An explicit setting on the cell wins over the actor's own Layout sizes, which win over a plain
 * fallback. Changes are reported to the owning table through invalidateHierarchy; a cell without a
 * table just stores its values.
 */
#include "gdx/scenes/scene2d/ui/Cell.hpp"

#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/ui/Table.hpp"
#include "gdx/scenes/scene2d/utils/Layout.hpp"

namespace gdx {

Cell& Cell::changed() {
    if (table_ != nullptr) table_->invalidateHierarchy();
    return *this;
}

Cell& Cell::row() {
    if (table_ != nullptr) table_->row();
    return *this;
}

Cell& Cell::setActor(std::shared_ptr<Actor> actor) {
    // Setting the same actor again must not remove and re-add it, nor invalidate the layout.
    if (actor_ == actor) return *this;
    if (table_ != nullptr) {
        // The parent check skips an actor that has since left this table. The qualified call goes
        // straight to Group's removal, bypassing any override in Table.
        if (actor_ && actor_->getParent() == table_) table_->Group::removeActor(actor_.get());
        actor_ = std::move(actor);
        if (actor_) table_->addActor(actor_);
        table_->invalidateHierarchy();
    } else {
        actor_ = std::move(actor);
    }
    return *this;
}

static Layout* layoutOf(Actor* a) { return dynamic_cast<Layout*>(a); }

// With minWidth set to 30, an actor whose layout minimum is 50 still yields 30. A plain actor has
// no minimum of its own, so its current width is used.
float Cell::actorMinWidth() const {
    if (minWidth_) return *minWidth_;
    if (!actor_) return 0;
    if (Layout* l = layoutOf(actor_.get())) return l->getMinWidth();
    return actor_->getWidth();
}
float Cell::actorMinHeight() const {
    if (minHeight_) return *minHeight_;
    if (!actor_) return 0;
    if (Layout* l = layoutOf(actor_.get())) return l->getMinHeight();
    return actor_->getHeight();
}
float Cell::actorPrefWidth() const {
    if (prefWidth_) return *prefWidth_;
    if (!actor_) return 0;
    if (Layout* l = layoutOf(actor_.get())) return l->getPrefWidth();
    return actor_->getWidth();
}
float Cell::actorPrefHeight() const {
    if (prefHeight_) return *prefHeight_;
    if (!actor_) return 0;
    if (Layout* l = layoutOf(actor_.get())) return l->getPrefHeight();
    return actor_->getHeight();
}
float Cell::actorMaxWidth() const {
    if (maxWidth_) return *maxWidth_;
    if (!actor_) return 0;
    if (Layout* l = layoutOf(actor_.get())) return l->getMaxWidth();
    // A plain actor's current width is no limit, so this returns 0, which means unlimited.
    return 0;
}
float Cell::actorMaxHeight() const {
    if (maxHeight_) return *maxHeight_;
    if (!actor_) return 0;
    if (Layout* l = layoutOf(actor_.get())) return l->getMaxHeight();
    return 0;
}

// Unset sizes are copied as unset, so they still follow the receiving cell's own actor. The table,
// row, column and end-of-row mark stay as they are, and the table is not invalidated here.
void Cell::copySettings(const Cell& o) {
    minWidth_ = o.minWidth_;
    minHeight_ = o.minHeight_;
    prefWidth_ = o.prefWidth_;
    prefHeight_ = o.prefHeight_;
    maxWidth_ = o.maxWidth_;
    maxHeight_ = o.maxHeight_;
    padTop_ = o.padTop_;
    padLeft_ = o.padLeft_;
    padBottom_ = o.padBottom_;
    padRight_ = o.padRight_;
    spaceTop_ = o.spaceTop_;
    spaceLeft_ = o.spaceLeft_;
    spaceBottom_ = o.spaceBottom_;
    spaceRight_ = o.spaceRight_;
    expandX_ = o.expandX_;
    expandY_ = o.expandY_;
    fillX_ = o.fillX_;
    fillY_ = o.fillY_;
    align_ = o.align_;
    colspan_ = o.colspan_;
    uniformX_ = o.uniformX_;
    uniformY_ = o.uniformY_;
}

}  // namespace gdx
