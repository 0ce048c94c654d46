#pragma once

// The level editor's goal panel: the same rows as the game's (symbol, bar, progress text), drawn
// with plain images and labels and updated at once: no shader, checkmark, particles or sound.
// Built from the same configuration as BoardTargetView (the checkmark and stamp prototypes are
// not needed) and attached to the edited board's target.

#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewConfiguration.hpp"
#include "glimmerfolds/modelview/ObjectView.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class Label;
}

namespace glimmerfolds::boards::views {

class BoardTargetViewDebug : public KORVEL2::actors::widgets::QEVGroup, public modelview::ObjectView<Target::Operation> {
public:
    explicit BoardTargetViewDebug(const BoardTargetViewConfiguration& configuration);

    void onAttach(modelview::ObjectModel& model) override;
    void onDetach(modelview::ObjectModel&) override {}
    // Every notification brings every row up to date at once.
    void update(Target::Operation operation) override;
    void updateActorForGoal(const Goal& goal);
    // Spaces the rows for their number (as the game's entrance does, without the flight) and runs
    // the after-reset callback.
    void resetGroups();
    void setAfterResetCallback(tarvox::extra::SimpleCallbackPtr callback);

    gdx::Group* getBaseActor(const Goal* goal) const;
    gdx::Label* getLabel(const Goal* goal) const;
    gdx::Actor* getFill(const Goal* goal) const;

private:
    struct Row {
        const Goal* goal = nullptr;
        std::shared_ptr<KORVEL2::actors::widgets::QEVGroup> group;
        std::shared_ptr<BoardTargetViewConfiguration::Label> label;
        std::shared_ptr<gdx::Actor> symbol;
        std::shared_ptr<gdx::Actor> background;
        std::shared_ptr<gdx::Actor> foreground;
    };

    void createActorForGoal(const std::shared_ptr<Goal>& goal, const std::shared_ptr<BoardTargetViewConfiguration::Image>& symbol,
                            const BoardTargetViewConfiguration::Region& fill);
    void positionActor(Row& row, float x, float y);
    void centerQEVLabelOnBackground(Row& row);
    const Row* rowOf(const Goal* goal) const;

    BoardTargetViewConfiguration config;
    Target* target = nullptr;
    std::vector<Row> rows;
    tarvox::extra::SimpleCallbackPtr afterResetCallback = tarvox::extra::SimpleCallback::NONE();
};

}  // namespace glimmerfolds::boards::views
