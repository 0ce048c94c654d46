#pragma once

// The captured-chain display: every captured cell blinks three times over the board, a cover or
// capture goal shows its symbol or cross effect at the cell, and a particle trail in the scale's
// colour flies from the cell to its goal's row in the goal panel (or, in a battle, to the rival's
// portrait) while the goal's symbol jumps; at the goal the trail ends in a burst of sparkles.
// When the last trail has arrived the owner is told, with the sound "boardCapturedScales" for
// flights to goals.
//
// For the board scene: build it after the goal panel is attached to the board's target (the
// panel must be the target's first view) from a CapturedChainHLViewConfiguration (see there),
// add it to the stage after the board's views, set soundPlayCallback (run with a sound name) and
// hand it to the board controller. From the goal panel's after-reset callback call
// readTargetViewCoordinates(): the entrance places the rows anew. Battle boards call
// setFlyToRival(true, x, y) with the rival portrait's centre and install the arrival callbacks.
// The view advances its cell copies and trails from its own draw, with the frame's delta time.

#include <map>
#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "gdx/core/Vector2.hpp"
#include "glimmerfolds/boards/services/ICapturedChainHL.hpp"
#include "glimmerfolds/boards/views/CapturedChainHLViewConfiguration.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVParticles;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::boards {
class Board;
class Goal;
class Hexagon;
class Target;
}  // namespace glimmerfolds::boards

namespace glimmerfolds::boards::views {

class FlyingHexagon;
class HexagonView;
class TrailSFX;
class TrailSFXPool;
namespace sfx {
class SparkleLights;
}

class CapturedChainHL : public KORVEL2::actors::widgets::QEVGroup, public services::ICapturedChainHL {
public:
    using Particles = KORVEL2::actors::widgets::QEVParticles;
    using Image = KORVEL2::actors::widgets::QEVImage;
    static constexpr const char* CAPTURED_SOUND = "boardCapturedScales";
    static constexpr float TRAIL_DURATION = 1.9f;

    CapturedChainHL(const Board& board, const CapturedChainHLViewConfiguration& configuration);
    ~CapturedChainHL() override;

    // ---- ICapturedChainHL
    void highlight(const std::vector<Hexagon*>& cells) override;
    void toFront() override { gdx::Actor::toFront(); }
    void setFlyDoneCallback(ArrivalCallback::Ptr callback) override;
    void setFlyAllDoneCallback(CallbackPtr callback) override;
    void setSoundPlayCallback(tarvox::extra::TypedCallback<std::string>::Ptr callback);

    // Flights go to the rival at (x, y) when the flag is set, to the goals otherwise.
    void setFlyToRival(bool flag, float x, float y);
    bool isFlyingToRival() const { return flyToRival; }
    // Takes the goal rows' positions from the goal panel (the target's first view), and makes
    // each new goal its sparkles.
    void readTargetViewCoordinates();
    const std::map<const Goal*, gdx::Vector2>& getTargetViewCoordinates() const { return targetViewCoordinates; }

    // The copies of the cell at (row, col); null outside the board or where it has no cell.
    HexagonView* getHexagon(int row, int col) const;
    FlyingHexagon* getFlyingHexagon(int row, int col) const;

    // The cover and cross effect pools: the first copy not playing (entry 0, the template, is
    // never handed out), else a new one.
    std::shared_ptr<Particles> obtainCoverSFX();
    std::shared_ptr<Image> obtainCoverSFXImage(const std::shared_ptr<Particles>& particle) const;
    std::shared_ptr<Particles> obtainCrossSFX();
    const std::vector<std::shared_ptr<Particles>>& getCoverSFXPool() const { return coverSFXPool; }
    const std::vector<std::shared_ptr<Particles>>& getCrossSFXPool() const { return crossSFXPool; }

    // The flights running now, in start order.
    struct Flight {
        FlyingHexagon* carrier = nullptr;
        TrailSFX* trail = nullptr;
        bool ended = false;  // its trail was taken again for a newer flight
        std::shared_ptr<Particles> cover;
        std::shared_ptr<Particles> cross;
        gdx::Vector2 end;
        sfx::SparkleLights* sparkles = nullptr;
    };
    const std::vector<Flight>& getFlights() const { return flights; }
    TrailSFXPool& getTrailPool() { return *trailSFXPool; }

    void draw(gdx::Batch& batch, float parentAlpha) override;
    // Advances the trails and follows them; runs the arrival callbacks of the flights that ended.
    void updateTrails(float delta);
    void dispose() override;

private:
    void flyHexagonToGoals(const Hexagon& cell);
    void flyHexagonToRival(const Hexagon& cell);
    void flyHexagon(const Hexagon& cell, gdx::Vector2 end, sfx::SparkleLights* sparkles);
    std::shared_ptr<Particles> obtainFrom(std::vector<std::shared_ptr<Particles>>& pool, bool withImage);
    void adopt(const std::shared_ptr<gdx::Actor>& copy);

    int rows = 0;
    int cols = 0;
    Target* boardTarget = nullptr;
    std::vector<std::unique_ptr<Hexagon>> copyModels;
    std::vector<std::shared_ptr<HexagonView>> boardHexagons;
    std::vector<std::shared_ptr<FlyingHexagon>> flyingHexagons;
    std::map<const Goal*, gdx::Vector2> targetViewCoordinates;
    std::map<const Goal*, std::shared_ptr<sfx::SparkleLights>> targetViewSparkleLights;
    std::unique_ptr<TrailSFXPool> trailSFXPool;
    std::vector<std::shared_ptr<Particles>> coverSFXPool;
    std::map<const Particles*, std::shared_ptr<Image>> coverSFXImagePool;
    std::vector<std::shared_ptr<Particles>> crossSFXPool;
    std::shared_ptr<Particles> lastCoverSFX;
    std::shared_ptr<Particles> lastCrossSFX;
    std::vector<Flight> flights;
    std::shared_ptr<Image> baseSparkle;
    bool flyToRival = false;
    float rivalTargetX = 0;
    float rivalTargetY = 0;
    ArrivalCallback::Ptr flyDoneCallback = ArrivalCallback::NONE();
    CallbackPtr flyAllDoneCallback = tarvox::extra::VoidCallback::NONE();
    tarvox::extra::TypedCallback<std::string>::Ptr soundPlayCallback = tarvox::extra::TypedCallback<std::string>::NONE();
    std::vector<std::shared_ptr<gdx::Actor>> disposableActors;
    bool reportedNoPanel = false;
};

}  // namespace glimmerfolds::boards::views
