/*
 * Tracks a collecting goal as one running count measured against a required amount. The play and
 * conquest methods raise the count, while progress, text and completion are derived from it on
 * each call, so nothing else has to be kept in step.
 */
#pragma once

#include "glimmerfolds/boards/Goal.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"

namespace glimmerfolds::boards {

// Collect a number of captured scales of one kind (ANY counts every kind). Goal cells never count.
class GoalCollect : public Goal {
public:
    ScaleKind scaleKind = ScaleKind::NONE;
    int requiredCount = 0;
    // May pass requiredCount: 12 of 10 reads "12/10", while getProgress stays at 1.
    int count = 0;

    GoalCollect() = default;
    GoalCollect(ScaleKind kind, int required, int done = 0) : scaleKind(kind), requiredCount(required), count(done) {}

    void copy(const Goal& goal) override;
    int getCollectedScales() const override { return count; }
    int getRequiredScaleCount() const { return requiredCount; }
    ScaleKind getScaleKind() const { return scaleKind; }
    std::string getFormatedProgress() const override { return formatProgress(count, requiredCount); }
    Kind getKind() const override { return Kind::COLLECT; }
    float getProgress() const override { return progressOf(count, requiredCount); }
    void hexagonConquered(const Hexagon& cell) override;
    bool isCompatibleTarget(const Hexagon& cell) const override;
    void play(const FindChainResults& results) override;
    void play(const Hexagon& cell) override;
    bool reached() const override { return count >= requiredCount; }
    // Progress here is a bare number tied to no position, so a moved target changes nothing.
    void targetChanged(int, int, int, int) override {}
    std::shared_ptr<Goal> clone() const override { return std::make_shared<GoalCollect>(*this); }
};

}  // namespace glimmerfolds::boards
