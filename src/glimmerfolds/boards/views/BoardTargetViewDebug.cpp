/*
 * Builds a panel of goal rows as plain child groups and keeps their text and bars in step with the
 * goals. Attaching to a Target picks symbol and bar pictures by goal kind and makes the rows; a
 * later notification rewrites text and fill width from the goal's own progress. The rows vector is
 * the shared state: it holds raw Goal pointers, so the goals have to outlive the rows. Call
 * resetGroups() after attaching, as it spaces only the rows that exist at that moment.
 */
#include "glimmerfolds/boards/views/BoardTargetViewDebug.hpp"

#include <algorithm>

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/views/BoardTargetView.hpp"
#include "glimmerfolds/boards/views/CroppedFill.hpp"

namespace glimmerfolds::boards::views {

using KORVEL2::actors::widgets::QEVGroup;
using KORVEL2::actors::widgets::QEVLabel;

BoardTargetViewDebug::BoardTargetViewDebug(const BoardTargetViewConfiguration& configuration) : config(configuration) {}

// A null callback is replaced by NONE(), so resetGroups() can run it without a check.
void BoardTargetViewDebug::setAfterResetCallback(tarvox::extra::SimpleCallbackPtr callback) {
    afterResetCallback = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

void BoardTargetViewDebug::onAttach(modelview::ObjectModel& model) {
    clearActions();
    clearListeners();
    // Attaching again starts from nothing; otherwise the old rows would stay on the panel beside
    // the new ones.
    clearChildren();
    rows.clear();
    // A model that is not a Target leaves the panel empty and target null.
    target = dynamic_cast<Target*>(&model);
    if (!target) return;
    for (const auto& goal : target->getGoals()) {
        if (!goal) continue;
        // ANY stands unless one of the casts finds a goal with a scale kind of its own; the result
        // is the key for both the symbol and the bar.
        ScaleKind kind = ScaleKind::ANY;
        if (auto* c = dynamic_cast<const GoalCollect*>(goal.get())) kind = c->getScaleKind();
        if (auto* c = dynamic_cast<const GoalCapture*>(goal.get())) kind = c->getScaleKind();
        const auto& symbols = goal->getKind() == Goal::Kind::CAPTURE ? config.baseForGoalCapture : config.baseForGoalCollect;
        if (goal->getKind() == Goal::Kind::COVER) {
            createActorForGoal(goal, config.baseForGoalCover, config.shaderForegroundGoalCoverTextureRegion);
        } else {
            // A kind without an entry passes null, which createActorForGoal() answers with a log
            // line and no row.
            createActorForGoal(goal, symbols.count(kind) ? symbols.at(kind) : nullptr,
                               config.actorMapForGoalCoverForeground.count(kind) ? config.actorMapForGoalCoverForeground.at(kind)
                                                                                 : nullptr);
        }
    }
}

void BoardTargetViewDebug::createActorForGoal(const std::shared_ptr<Goal>& goal,
                                              const std::shared_ptr<BoardTargetViewConfiguration::Image>& symbolPrototype,
                                              const BoardTargetViewConfiguration::Region& fill) {
    if (!symbolPrototype || !fill || !config.shaderFillBackgroundTextureRegion || !config.baseForLabelValue) {
        gdx::Log::error("BoardTargetViewDebug", "A prototype or bar region of the goal panel is missing; the goal gets no row");
        return;
    }
    const float f = config.scale;
    // At scale 1.75 the bar is 48 * 1.75 = 84 long and starts at x -101 - 42 = -143; a 36 x 36
    // symbol becomes 63 x 63 with its y at 33 - 31.5 = 1.5.
    const float barWidth = BoardTargetViewConfiguration::BAR_BASE_WIDTH * f;
    Row row;
    row.goal = goal.get();
    row.group = std::make_shared<QEVGroup>();
    row.group->setTouchable(gdx::Touchable::childrenOnly);
    addActor(row.group);
    row.background = std::make_shared<CroppedFill>(*config.shaderFillBackgroundTextureRegion, barWidth);
    row.foreground = std::make_shared<CroppedFill>(*fill, barWidth);
    row.group->addActor(row.background);
    row.group->addActor(row.foreground);
    row.symbol = symbolPrototype->cloneWidget(*row.group);
    row.symbol->setSize(symbolPrototype->getWidth() * f, symbolPrototype->getHeight() * f);
    row.symbol->setPosition(BoardTargetView::SYMBOL_CENTRE_X, BoardTargetView::SYMBOL_CENTRE_Y, gdx::Align::center);
    const float barX = BoardTargetView::SYMBOL_CENTRE_X - barWidth / 2;
    row.background->setPosition(barX, row.symbol->getY() - row.background->getHeight() - 2);
    row.foreground->setPosition(row.background->getX(), row.background->getY());
    row.label = std::dynamic_pointer_cast<QEVLabel>(config.baseForLabelValue->cloneWidget(*row.group));
    // Children are drawn in order, so the symbol, added before the label, is moved last to stay
    // over both bar and label.
    row.symbol->toFront();
    // rows.size() is still this row's index, because the push comes afterwards: the first row
    // stands at 530, the second at 800. A skipped goal leaves no gap.
    positionActor(row, BoardTargetView::startX + static_cast<float>(rows.size()) * BoardTargetView::nextActorXOffset,
                  BoardTargetView::startY);
    rows.push_back(row);
    // Needs the row stored already, since updateActorForGoal() finds it by searching rows.
    updateActorForGoal(*goal);
}

void BoardTargetViewDebug::positionActor(Row& row, float x, float y) { row.group->setPosition(x, y); }

void BoardTargetViewDebug::centerQEVLabelOnBackground(Row& row) {
    if (!row.label) return;
    row.label->setAlign(1);
    row.label->setBounds(row.background->getX(), row.background->getY(), row.background->getWidth(),
                         row.background->getHeight());
}

void BoardTargetViewDebug::update(Target::Operation) {
    for (const Row& row : rows) updateActorForGoal(*row.goal);
}

void BoardTargetViewDebug::updateActorForGoal(const Goal& goal) {
    for (Row& row : rows) {
        if (row.goal != &goal) continue;
        if (row.label) row.label->setText(goal.getFormatedProgress());
        centerQEVLabelOnBackground(row);
        // The clamp keeps the fill inside the bar: on a bar of 84, progress 0.5 gives 42 and 1.3
        // still gives 84.
        row.foreground->setWidth(std::clamp(goal.getProgress(), 0.0f, 1.0f) * row.background->getWidth());
    }
}

void BoardTargetViewDebug::resetGroups() {
    const int n = static_cast<int>(rows.size());
    // Rows move closer as their number grows: two stand 500 apart (660 capped), three 410, four
    // 285. The test on n avoids dividing by zero.
    const float spacing = n > 0 ? std::min(1500.0f / static_cast<float>(n) - 90.0f, 500.0f) : 0.0f;
    for (int i = 0; i < n; ++i)
        positionActor(rows[static_cast<std::size_t>(i)], BoardTargetView::startX + static_cast<float>(i) * spacing,
                      BoardTargetView::startY);
    // update() ignores the operation; the call refreshes text and fill before the callback runs.
    update(Target::Operation::COPY);
    afterResetCallback->run({});
}

// The pointer goes into the vector, so it is good only until rows changes. A goal without a row
// gives null, which the getters pass on.
const BoardTargetViewDebug::Row* BoardTargetViewDebug::rowOf(const Goal* goal) const {
    for (const Row& row : rows)
        if (row.goal == goal) return &row;
    return nullptr;
}

gdx::Group* BoardTargetViewDebug::getBaseActor(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->group.get() : nullptr;
}

gdx::Label* BoardTargetViewDebug::getLabel(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->label.get() : nullptr;
}

gdx::Actor* BoardTargetViewDebug::getFill(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->foreground.get() : nullptr;
}

}  // namespace glimmerfolds::boards::views
