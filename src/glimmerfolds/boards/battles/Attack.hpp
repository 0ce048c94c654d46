#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/battles/AttackInfo.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards::battles {

// A rival's attack. act() picks cells and announces each through callbackViewAction (run with
// its AttackInfo); the battle scene animates the cell and then calls
// afterViewAction(info), which applies the change if the cell still allows it. Apart from the
// visibility reset of SET_INVISIBLE_NON_ACCUMULATIVE the board changes only there.
class Attack {
public:
    enum class Kind { PLACE_SCALE, SET_INVISIBLE, SET_INVISIBLE_NON_ACCUMULATIVE, POTION, DESTROY, DESTROY_SLAYER, DESTROY_BERSERK, NONE };
    using CallbackPtr = tarvox::extra::TypedCallback<AttackInfo>::Ptr;

    static Attack& PLACE_SCALE();
    static Attack& SET_INVISIBLE();
    static Attack& SET_INVISIBLE_NON_ACCUMULATIVE();
    static Attack& POTION();
    static Attack& DESTROY();
    static Attack& DESTROY_SLAYER();
    static Attack& DESTROY_BERSERK();
    static Attack& NONE();
    static const std::vector<Attack*>& values();
    static Attack& get(Kind kind);
    // The attack with that name, or null.
    static Attack* valueOf(std::string_view name);

    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    Kind kind() const { return kind_; }
    std::string_view name() const;

    // Set by the battle scene; the do-nothing callback until then.
    CallbackPtr callbackViewAction = tarvox::extra::TypedCallback<AttackInfo>::NONE();

    virtual void act(const std::shared_ptr<Board>& board, int count);
    virtual void afterViewAction(const AttackInfo& info);

    void destroyBerserk(const std::shared_ptr<Board>& board);
    void destroyRandomScale(const std::shared_ptr<Board>& board, int count);
    void destroyRandomScaleColumn(const std::shared_ptr<Board>& board, int count);
    void destroyRandomScaleSlayer(const std::shared_ptr<Board>& board, int count);
    void placeRandomHealthRecover(const std::shared_ptr<Board>& board, int count);
    void placeRandomInvisible(const std::shared_ptr<Board>& board, int count);
    void placeRandomInvisibleNonAccumulative(const std::shared_ptr<Board>& board, int count);
    void placeRandomScale(const std::shared_ptr<Board>& board, int count);
    void destroyScaleAfterViewAction(const AttackInfo& info);
    void placeRandomHealthRecoverAfterViewAction(const AttackInfo& info);
    void placeRandomInvisibleAfterViewAction(const AttackInfo& info);
    void placeRandomScaleAfterViewAction(const AttackInfo& info);

    // Uniform among RED, GREEN, BLUE, PINK (a draw 0..3 in that order).
    static ScaleKind getBasicRandomScaleKind();

protected:
    explicit Attack(Kind kind) : kind_(kind) {}
    virtual ~Attack() = default;

private:
    void announce(const std::shared_ptr<Board>& board, Hexagon* cell, std::optional<ScaleKind> colour = std::nullopt,
                  std::shared_ptr<triggers::Trigger> potion = nullptr);
    static bool adjacentHasInvisible(const Board& board, const Hexagon& cell);
    static bool adjacentHasScale(const Board& board, const Hexagon& cell, ScaleKind kind,
                                 const std::vector<std::pair<Hexagon*, ScaleKind>>& marks);
    static std::vector<Hexagon*> shuffledCells(const Board& board);
    // The cell is still where the attack found it on the info's board.
    static bool stillOnBoard(const AttackInfo& info);

    Kind kind_;
    std::array<int, 6> adjacentRow{};
    std::array<int, 6> adjacentCol{};
};

}  // namespace glimmerfolds::boards::battles
