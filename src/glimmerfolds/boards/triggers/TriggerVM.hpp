#pragma once

// TriggerVM: the cooperative interpreter of the captured cells' trigger programs.
//
// For the board scene
//   - Create it with TriggerVM::create(board, hooks) when the board is built (after
//     LockTable::clear()), and call run() once per frame. The machine holds the board
//     (shared) and the hooks weakly: once the scene's hooks object is gone, scene calls are
//     skipped, so a late view callback cannot reach a dropped scene.
// For the board controller
//   - At the close of a play (and when chains are found after a board change): start(), then
//     evaluate(cell) for every captured cell in capture order. When a pass finds nothing left to
//     run, the machine halts and calls board.checkState(). halt() stops it (victory, stall).
// For the cell view
//   - A column mover pauses on its cell with Hexagon::Operation::RESUME_PROGRAM, the notice's
//     resumption holding this machine and the program number. Queue the resume with
//     LockTable::callSingle(..., COLUMN_MOVE_TERMINATED); when it runs call, in this order,
//     enableBoardTouch(), resumeProgram(pid), afterColumnMoved(), then drop the machine. The
//     machine notifies first and pauses the program afterwards, so resuming from inside the
//     notification would be undone.

#include <memory>
#include <optional>
#include <vector>

#include "glimmerfolds/boards/triggers/TriggerOperation.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"
#include "glimmerfolds/boards/triggers/TriggerSceneHooks.hpp"

namespace glimmerfolds::boards {
class Board;
class Hexagon;
}  // namespace glimmerfolds::boards

namespace glimmerfolds::boards::triggers {

class TriggerVM : public std::enable_shared_from_this<TriggerVM> {
public:
    enum class ProgramState { ACTIVE, PAUSED, ENDED };

    struct ProgramContext {
        int PID = 0;
        std::shared_ptr<TriggerProgram> program;
        int opPointer = 0;
        int dataPointer = 0;
        Hexagon* hexagon = nullptr;
        ProgramState state = ProgramState::ACTIVE;
        std::optional<std::vector<Hexagon*>> buffer1;
    };

    static constexpr int MAX_PID = 5000;

    static std::shared_ptr<TriggerVM> create(std::shared_ptr<Board> board, const std::shared_ptr<TriggerSceneHooks>& hooks);
    TriggerVM(std::shared_ptr<Board> board, const std::shared_ptr<TriggerSceneHooks>& hooks);
    virtual ~TriggerVM() = default;

    virtual void afterColumnMoved();
    virtual void enableBoardTouch();
    // Loads the program of the cell's trigger for that cell (only while active).
    virtual void evaluate(Hexagon* cell);
    virtual void halt() { active = false; }
    // The paused context with that number becomes active and the machine runs again.
    virtual void resumeProgram(int pid);
    // One pass (once per frame).
    virtual void run();
    virtual void start() { active = true; }

    bool isActive() const { return active; }
    const std::vector<std::unique_ptr<ProgramContext>>& getProgramTable() const { return programTable; }
    const std::vector<ProgramContext*>& getPausedUntilVMFinished() const { return pausedUntilVMFinished; }
    Board& getBoard() const { return *board; }

protected:
    virtual void evaluate(TriggerOperation operation, ProgramContext& context);
    virtual void loadProgram(const std::shared_ptr<TriggerProgram>& program, Hexagon* cell);
    virtual int newPID();
    virtual void pauseProgram(ProgramContext& context);
    virtual void runProgram(ProgramContext& context);

private:
    ProgramContext* find(int pid) const;
    std::shared_ptr<TriggerSceneHooks> scene() const { return sceneBoard.lock(); }

    std::shared_ptr<Board> board;
    std::weak_ptr<TriggerSceneHooks> sceneBoard;
    std::shared_ptr<TriggerProgram> program;
    std::vector<std::unique_ptr<ProgramContext>> programTable;
    std::vector<ProgramContext*> pausedUntilVMFinished;
    int nextPID = 0;
    bool active = false;
};

}  // namespace glimmerfolds::boards::triggers
