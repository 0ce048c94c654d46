#pragma once

// The goal panel: one row per goal of the board's Target, side by side from (530, 260) of the
// panel: the goal's symbol, a bar that fills with the goal's progress, the progress text on the
// bar, and a checkmark stamped on the row when the goal is reached.
//
// For the board scene: build it from a BoardTargetViewConfiguration (see there for the actors;
// set the scale 1.75), set the after-reset callback, attach it to the board's target (it must be
// the target's first view), call resetGroups() for the entrance, and place the panel at
// (0, y of "imgTargetBar" - 202). With "imgTargetBar" (the 1500 x 130 band) at (210, 160) every
// symbol stands on the band where the captured-chain flights end (y 251). Give the captured-chain view the rows' positions again once
// the entrance has ended (CapturedChainHL::readTargetViewCoordinates from the after-reset
// callback): the entrance spaces the rows anew.
//
// Row layout (row coordinates, f the configuration's scale): the symbol is centred on
// (SYMBOL_CENTRE_X, SYMBOL_CENTRE_Y); the bar, BAR_BASE_WIDTH * f long, is centred under it with
// the progress text on it; the checkmark sits at the bar's right end (bar x + width - 25,
// bar y - 16) and the stamp's particles burst from the checkmark's middle.

#include <map>
#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "gdx/core/Vector2.hpp"
#include "glimmerfolds/boards/Target.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewConfiguration.hpp"
#include "glimmerfolds/modelview/ObjectView.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class ShaderProgram;
class Label;
}

namespace glimmerfolds::boards::views {

namespace sfx {
class PoolParticles;
}

class BoardTargetView : public KORVEL2::actors::widgets::QEVGroup, public modelview::ObjectView<Target::Operation> {
public:
    static constexpr float startX = 530;
    static constexpr float startY = 260;
    static constexpr float nextActorXOffset = 270;
    static constexpr float checkMarkAnimationFPS = 0.07f;
    // Where a row's symbol is centred, in row coordinates: flights to a goal end 101 units left
    // of the row's position.
    static constexpr float SYMBOL_CENTRE_X = -101;
    static constexpr float SYMBOL_CENTRE_Y = 33;
    static constexpr const char* STAMP_SOUND = "boardCheckmarkStamp";

    explicit BoardTargetView(const BoardTargetViewConfiguration& configuration);
    ~BoardTargetView() override;

    // Clears the panel and makes one row per goal, in the target's order.
    void onAttach(modelview::ObjectModel& model) override;
    void onDetach(modelview::ObjectModel&) override {}
    // PLAY, HEXAGON_CONQUERED and COPY bring every row up to date after 1.5 s, except during the
    // entrance (and PLAY while plays are ignored).
    void update(Target::Operation operation) override;

    void updateActor(const Goal* goal) { updateActor(goal, 1.5f); }
    void updateActor(const Goal* goal, float delay);
    void updateActors();
    // The entrance: rows fly in from the right and are spaced for their number; afterwards the
    // rows show the progress of that moment and the after-reset callback runs.
    void resetGroups();
    void setAfterResetCallback(tarvox::extra::SimpleCallbackPtr callback);
    void ignorePlayCompleted(bool flag) { ignorePlay = flag; }
    // After delay, the goal's symbol grows to 1.9 about its middle over 0.35 s and back over 0.1 s.
    void jumpHighlight(const Goal* goal, float delay);

    // The position of the goal's row, where its flights are aimed.
    gdx::Vector2 getTargetCoordinates(const Goal* goal) const;
    void getTargetCoordinates(const Goal* goal, gdx::Vector2& point) const;
    // Every goal's row position.
    void getTargetCoordinates(std::map<const Goal*, gdx::Vector2>& into) const;
    gdx::Group* getBaseActor(const Goal* goal) const;
    gdx::Actor* getBaseScale(const Goal* goal) const;

    bool isInReset() const { return inReset; }
    bool isShaderCompiled() const;
    Target* getTarget() const { return target; }
    // The parts of a goal's row, for the tests and the level editor.
    gdx::Label* getLabel(const Goal* goal) const;
    gdx::Actor* getFill(const Goal* goal) const;
    gdx::Actor* getBackground(const Goal* goal) const;
    gdx::Actor* getCheckmark(const Goal* goal) const;
    sfx::PoolParticles& getStampPool() { return *particleCheckmarkPool; }

    // The shader, every copy the panel made and the stamp particles.
    void dispose() override;

private:
    struct Row {
        std::shared_ptr<KORVEL2::actors::widgets::QEVGroup> group;
        std::shared_ptr<BoardTargetViewConfiguration::Label> label;
        std::shared_ptr<gdx::Actor> symbol;
        std::shared_ptr<BoardTargetViewConfiguration::Animation> checkmark;
        std::shared_ptr<gdx::Actor> background;
        std::shared_ptr<gdx::Actor> foreground;
        bool stamped = false;
    };

    void createActorForGoalCover(const std::shared_ptr<Goal>& goal);
    void createActorForGoalCollect(const std::shared_ptr<Goal>& goal);
    void createActorForGoalCapture(const std::shared_ptr<Goal>& goal);
    void createRow(const std::shared_ptr<Goal>& goal, const std::shared_ptr<BoardTargetViewConfiguration::Image>& symbol,
                   const BoardTargetViewConfiguration::Region& fillRegion);
    std::shared_ptr<gdx::Actor> makeFill(const BoardTargetViewConfiguration::Region& region, float width);
    void updateActorForGoal(const Goal& goal, float delay);
    void stamp(Row& row, float delay);
    void centreLabelOnBar(Row& row) const;
    const Row* rowOf(const Goal* goal) const;
    Row* rowOf(const Goal* goal);

    BoardTargetViewConfiguration config;
    Target* target = nullptr;
    std::vector<std::pair<const Goal*, Row>> rows;
    float nextActorX = startX;
    float nextActorY = startY;
    std::shared_ptr<gdx::ShaderProgram> shader;
    tarvox::extra::SimpleCallbackPtr afterResetCallback = tarvox::extra::SimpleCallback::NONE();
    std::vector<std::shared_ptr<gdx::Actor>> disposableActors;
    std::shared_ptr<sfx::PoolParticles> particleCheckmarkPool;
    std::shared_ptr<gdx::Group> self;
    bool inReset = false;
    bool ignorePlay = false;
    inline static int glyphCounter = 0;
};

}  // namespace glimmerfolds::boards::views
