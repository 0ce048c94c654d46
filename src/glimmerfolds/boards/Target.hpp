#pragma once

#include <memory>
#include <vector>

#include "glimmerfolds/boards/Goal.hpp"
#include "glimmerfolds/modelview/ObjectModel.hpp"

namespace glimmerfolds::boards {

class FindChainResults;
class Hexagon;

// The goals of a board; the goal panel observes it (every notification has an empty payload).
class Target : public modelview::ObjectModel {
public:
    enum class Operation { PLAY, HEXAGON_CONQUERED, COPY };
    // What a view of the goals implements (no payload: the view reads the goals when told).
    using View = modelview::ObjectView<Operation>;

    std::vector<std::shared_ptr<Goal>> goals;

    Target() = default;
    Target& addGoal(std::shared_ptr<Goal> goal) { if (goal) goals.push_back(std::move(goal)); return *this; }
    // Takes the other target's progress goal by goal (refused when the goal counts differ).
    virtual void copy(const Target& other);
    virtual int getCollectedScales() const;
    // The first goal for which the cell is a compatible target, or null.
    virtual Goal* getCompatibleTarget(const Hexagon& cell) const;
    const std::vector<std::shared_ptr<Goal>>& getGoals() const { return goals; }
    virtual void hexagonConquered(const Hexagon& cell);
    virtual void play(const FindChainResults& results);
    virtual void play(const Hexagon& cell);
    virtual bool reached() const;
    // A new target without views holding independent copies of the goals.
    static std::shared_ptr<Target> createCopy(const Target& target);
};

}  // namespace glimmerfolds::boards
