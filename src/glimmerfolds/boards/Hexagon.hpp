#pragma once

#include <memory>

#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/services/HexagonNotice.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"
#include "glimmerfolds/modelview/ObjectModel.hpp"

namespace glimmerfolds::boards {

// One board cell. Cells are compared by identity and live at stable addresses for the life of
// their board. The setters notify nothing; board operations send the notifications below.
class Hexagon : public modelview::ObjectModel {
public:
    // Notifications to the cell's views, with their services::HexagonNotice:
    //   MOVED           (nothing)        column move placed the cell at its new position
    //   ROTATED         rotationTarget   line rotation, before the cell takes target's place
    //   VISIBILITY_SET  (nothing)        visibility flag changed
    //   RESUME_PROGRAM  resumption       a program paused until the column move has ended
    //   BLOCK_BROKEN    (nothing)        a bomb removed the cell's block
    enum class Operation { MOVED, ROTATED, VISIBILITY_SET, RESUME_PROGRAM, BLOCK_BROKEN };
    // What a view of a cell implements.
    using View = modelview::ObjectView<Operation, services::HexagonNotice>;

    // The placeholder cell: position -1, invisible.
    Hexagon();
    // A visible cell at a grid slot.
    Hexagon(int index, int row, int col);
    Hexagon(const Hexagon&) = delete;
    Hexagon& operator=(const Hexagon&) = delete;

    // The shared placeholder, returned for slot indexes beyond the grid.
    static Hexagon& NONE();
    // A new visible cell at the other's position holding its kind, mark, restriction and a
    // clone of its trigger.
    static std::unique_ptr<Hexagon> createCopy(const Hexagon& cell);

    // Takes kind, adjacent mark, restriction and a trigger clone; position, visibility and
    // the fixed flag stay.
    virtual void copy(const Hexagon& other);
    virtual void dispose() {}

    // Tells every attached Hexagon::View.
    void notifyView(Operation operation, const services::HexagonNotice& notice = {}) { notifyViews(operation, notice); }

    int getIndex() const { return index; }
    int getRow() const { return row; }
    int getCol() const { return col; }
    ScaleKind getScaleKind() const { return kind; }
    ScaleKind getRestriction() const { return restriction; }
    const std::shared_ptr<triggers::Trigger>& getTrigger() const { return trigger; }
    bool isAdjacent() const { return adjacent; }
    bool isCaptureGoal() const;
    bool isCoverGoal() const;
    bool isOccupiedByTrigger() const;
    // Other exists and holds the same kind.
    bool isCompatibleWith(const Hexagon* other) const { return other && other->kind == kind; }
    bool isFixed() const { return fixed; }
    bool isReleased() const { return !isTaken(); }
    bool isRestricted() const { return restriction != ScaleKind::NONE; }
    bool isTaken() const { return kind != ScaleKind::NONE; }
    bool isVisible() const { return visible; }

    void release() { kind = ScaleKind::NONE; }
    void relocate(int newIndex, int newRow, int newCol) { index = newIndex; row = newRow; col = newCol; }
    void removeTrigger();
    void setAdjacent() { adjacent = true; }
    void setAdjacent(bool flag) { adjacent = flag; }
    void setAsCaptureGoal();
    void setAsCoverGoal();
    void setRestricted(ScaleKind k) { restriction = k; }
    // Stores the trigger; the shared programs always end up as their shared triggers.
    void setTrigger(std::shared_ptr<triggers::Trigger> t);
    void setVisible(bool flag) { visible = flag; }
    void take(ScaleKind k) { kind = k; }

private:
    int index = -1;
    int row = -1;
    int col = -1;
    ScaleKind kind = ScaleKind::NONE;
    bool visible = false;
    bool adjacent = false;
    ScaleKind restriction = ScaleKind::NONE;
    std::shared_ptr<triggers::Trigger> trigger;
    bool fixed = false;
};

}  // namespace glimmerfolds::boards
