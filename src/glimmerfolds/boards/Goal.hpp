#pragma once

#include <memory>
#include <string>

#include "tarvox/extra/Pair.hpp"

namespace glimmerfolds::boards {

class FindChainResults;
class Hexagon;

// A (row, column) coordinate of a goal.
using Coordinate = tarvox::extra::Pair<int, int>;

// One goal of a board.
class Goal {
public:
    enum class Kind { CAPTURE, COLLECT, COVER };

    virtual ~Goal() = default;
    // Takes the other goal's progress (logged and refused when the goals differ in shape).
    virtual void copy(const Goal& goal) = 0;
    virtual int getCollectedScales() const = 0;
    virtual std::string getFormatedProgress() const = 0;
    virtual Kind getKind() const = 0;
    // 0..1; a goal that asks for nothing is complete (1), never NaN.
    virtual float getProgress() const = 0;
    virtual void hexagonConquered(const Hexagon& cell) = 0;
    virtual bool isCompatibleTarget(const Hexagon& cell) const = 0;
    virtual void play(const FindChainResults& results) = 0;
    virtual void play(const Hexagon& cell) = 0;
    virtual bool reached() const = 0;
    virtual void targetChanged(int fromRow, int fromCol, int toRow, int toCol) = 0;
    // A copy of the goal with all its state, not shared with this one.
    virtual std::shared_ptr<Goal> clone() const = 0;

protected:
    static std::string formatProgress(int done, int required);
    static float progressOf(int done, int required);
};

}  // namespace glimmerfolds::boards
