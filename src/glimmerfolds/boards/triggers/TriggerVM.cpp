/*
 * Runs trigger programs cooperatively, one pass per run() call. Evaluating a cell appends a
 * context to the program table; a pass then runs each active context until it ends or pauses, and
 * ended ones are dropped. Shared program objects hold only one pair of read pointers, so each
 * context keeps its own copy, restored before running and saved on pausing. When a pass finds
 * nothing active, it wakes one waiting program or, with none waiting, halts and lets the board
 * check its state.
 */
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/Board.hpp"

namespace glimmerfolds::boards::triggers {

std::shared_ptr<TriggerVM> TriggerVM::create(std::shared_ptr<Board> b, const std::shared_ptr<TriggerSceneHooks>& hooks) {
    return std::make_shared<TriggerVM>(std::move(b), hooks);
}

TriggerVM::TriggerVM(std::shared_ptr<Board> b, const std::shared_ptr<TriggerSceneHooks>& hooks)
    : board(std::move(b)), sceneBoard(hooks) {}

void TriggerVM::afterColumnMoved() {
    if (auto s = scene()) s->afterColumnMoved();
}

void TriggerVM::enableBoardTouch() {
    if (auto s = scene()) s->enableBoardTouch();
}

void TriggerVM::evaluate(Hexagon* cell) {
    if (!cell || !cell->getTrigger() || !cell->getTrigger()->getProgram()) {
        gdx::Log::error("TriggerVM", "evaluate: the cell carries no trigger program");
        return;
    }
    program = cell->getTrigger()->getProgram();
    loadProgram(program, cell);
}

void TriggerVM::loadProgram(const std::shared_ptr<TriggerProgram>& p, Hexagon* cell) {
    // A halted machine drops the request silently, so start() has to come before evaluate(cell).
    if (!active) return;
    auto context = std::make_unique<ProgramContext>();
    context->PID = newPID();
    context->program = p;
    context->hexagon = cell;
    context->state = ProgramState::ACTIVE;
    // Contexts are held by unique_ptr so that their addresses survive growth of the table; run()
    // and the waiting list rely on this.
    programTable.push_back(std::move(context));
}

int TriggerVM::newPID() {
    nextPID += 1;
    // Numbers go 1, 2, up to 5000, then 0 and 1 again, so a number can repeat.
    if (nextPID > MAX_PID) nextPID = 0;
    return nextPID;
}

void TriggerVM::pauseProgram(ProgramContext& context) {
    context.state = ProgramState::PAUSED;
    // The pointers already stand past the pausing operation, so a resumed program goes on with the
    // next one. This must run while the program object still carries this context's pointers.
    context.opPointer = context.program->getCurOp();
    context.dataPointer = context.program->getCurParameter();
}

TriggerVM::ProgramContext* TriggerVM::find(int pid) const {
    // Since numbers can repeat, a context that has not ended wins over an ended one.
    for (const auto& c : programTable)
        if (c->PID == pid && c->state != ProgramState::ENDED) return c.get();
    for (const auto& c : programTable)
        if (c->PID == pid) return c.get();
    return nullptr;
}

void TriggerVM::resumeProgram(int pid) {
    ProgramContext* context = find(pid);
    if (!context) {
        gdx::Log::error("TriggerVM", "resumeProgram: no program " + std::to_string(pid));
        return;
    }
    // Resuming a context that is not paused changes nothing, not even the active flag.
    if (context->state != ProgramState::PAUSED) return;
    context->state = ProgramState::ACTIVE;
    // COLUMN_MOVE halted the machine, so without this run() would keep returning early.
    active = true;
}

void TriggerVM::run() {
    if (!active) return;
    // Contexts loaded during the walk (a nested capture) are appended and visited too.
    bool foundActive = false;
    // The size is read again at each step, which is why an index is used instead of iterators. A
    // halt during the walk does not cut this pass short.
    for (std::size_t i = 0; i < programTable.size(); ++i) {
        ProgramContext& context = *programTable[i];
        if (context.state != ProgramState::ACTIVE) continue;
        foundActive = true;
        runProgram(context);
    }
    if (!foundActive) {
        if (!pausedUntilVMFinished.empty()) {
            // Waiting programs wake one at a time, first come first served. The woken one runs in
            // the next pass, and the following one waits until nothing is active again.
            ProgramContext* waiting = pausedUntilVMFinished.front();
            pausedUntilVMFinished.erase(pausedUntilVMFinished.begin());
            resumeProgram(waiting->PID);
        } else {
            // Halting comes first so that a start() made during checkState() would not be undone.
            halt();
            board->checkState();
        }
    }
    programTable.erase(std::remove_if(programTable.begin(), programTable.end(),
                                      [this](const std::unique_ptr<ProgramContext>& c) {
                                          if (c->state != ProgramState::ENDED) return false;
                                          // A waiting entry never outlives its context.
                                          auto& w = pausedUntilVMFinished;
                                          w.erase(std::remove(w.begin(), w.end(), c.get()), w.end());
                                          return true;
                                      }),
                       programTable.end());
}

void TriggerVM::runProgram(ProgramContext& context) {
    std::shared_ptr<TriggerProgram> own = context.program;
    program = own;
    // Two contexts may share one program object, so each run begins by putting back its own
    // pointers.
    own->start(context.opPointer, context.dataPointer);
    for (TriggerOperation op = own->getOp(); op != TriggerOperation::NONE; op = own->getOp()) {
        evaluate(op, context);
        // The pausing operation has saved the pointers, so the context must not fall through to
        // ENDED.
        if (context.state != ProgramState::ACTIVE) return;
        // Another program may have run on the same shared program object in between (a
        // nested capture only loads, but keep the pointers honest).
        program = own;
    }
    context.state = ProgramState::ENDED;
}

void TriggerVM::evaluate(TriggerOperation operation, ProgramContext& context) {
    Hexagon* cell = context.hexagon;
    TriggerProgram& p = *context.program;
    switch (operation) {
        case TriggerOperation::NONE:
            break;
        case TriggerOperation::RELEASE_HEXAGON:
            if (cell) cell->release();
            break;
        case TriggerOperation::SELF_REMOVE:
            if (cell) cell->removeTrigger();
            break;
        case TriggerOperation::PAUSE_ON_VIEW:
            // A machine made with create() hands itself out shared; one on the stack hands null.
            if (cell) {
                services::HexagonNotice notice;
                notice.resumption = {weak_from_this().lock(), context.PID};
                cell->notifyView(Hexagon::Operation::RESUME_PROGRAM, notice);
            }
            // In COLUMN_UP this saves operation pointer 6 and data pointer 2, so the resumed
            // program starts at the chain check.
            pauseProgram(context);
            break;
        case TriggerOperation::RESTORE_HEALTH:
        case TriggerOperation::RESTORE_RIVAL_HEALTH:
        case TriggerOperation::CAPTURE_CONQUERED:
        case TriggerOperation::COVER_CONQUERED:
            break;
        case TriggerOperation::AWARD_GOLD:
            LocatorGame::getAwardGoldCallback()->run(cell);
            break;
        case TriggerOperation::COLUMN_MOVE: {
            auto s = scene();
            // Touch stays off until enableBoardTouch() is called once the move has been shown.
            if (s) s->disableBoardTouch();
            int column = p.getData();
            // A negative column means the cell's own: with data -1, 1 and a cell in column 3,
            // column 3 moves in direction 1.
            if (column < 0 && cell) column = cell->getCol();
            const int direction = p.getData();
            context.buffer1 = board->moveColumn(column, direction);
            if (s && cell) {
                if (direction > 0)
                    s->showArrowUp(*cell);
                else
                    s->showArrowDown(*cell);
            }
            // This stops later passes until resumeProgram(). The current program still reaches its
            // PAUSE_ON_VIEW, because runProgram() looks at the context's state and not at the
            // active flag.
            halt();
            break;
        }
        // Unlike COLUMN_MOVE, this neither halts nor touches the scene, so the program runs
        // straight on.
        case TriggerOperation::ROW_MOVE: {
            int row = p.getData();
            if (row < 0 && cell) row = cell->getRow();
            const int direction = p.getData();
            context.buffer1 = board->moveRow(row, direction);
            break;
        }
        case TriggerOperation::ROTATE: {
            // Separate statements fix the reading order of length, line and direction; as call
            // arguments the order would be unspecified.
            const int length = p.getData();
            const int line = p.getData();
            const int direction = p.getData();
            context.buffer1 = board->rotateLine(cell, length, line, direction);
            break;
        }
        case TriggerOperation::SHOW_CELLS: {
            // Reads the data as coordinate pairs without moving the data pointer. A leftover value
            // is ignored: five values give two pairs.
            const auto& packed = p.getPackedData();
            std::vector<Hexagon*> shown;
            for (int i = 0; i + 1 < p.getDataSize(); i += 2) {
                Hexagon* h = board->getHexagon(packed[static_cast<std::size_t>(i)], packed[static_cast<std::size_t>(i + 1)]);
                if (!h) continue;
                h->setVisible(true);
                h->notifyView(Hexagon::Operation::VISIBILITY_SET);
                shown.push_back(h);
            }
            context.buffer1 = std::move(shown);
            break;
        }
        case TriggerOperation::SWITCH_VISIBLE:
            board->switchVisible();
            break;
        case TriggerOperation::CHECK_IF_NEW_CHAINS_ON_BOARD:
            // The buffer is unset until a move, rotate or show operation of this same context has
            // filled it.
            if (context.buffer1) {
                // Copy: the chain-found handler may load programs that replace buffers.
                std::vector<Hexagon*> cells = *context.buffer1;
                board->checkIfNewChainAfterPlay(cells);
            }
            break;
        case TriggerOperation::UPDATE_TARGET:
            board->updateTarget(cell);
            break;
        case TriggerOperation::PAUSE_UNTIL_VM_FINISHED:
            // A context already in the list carries on without pausing, which keeps the list free
            // of duplicates.
            if (std::find(pausedUntilVMFinished.begin(), pausedUntilVMFinished.end(), &context) ==
                pausedUntilVMFinished.end()) {
                pausedUntilVMFinished.push_back(&context);
                pauseProgram(context);
            }
            break;
        case TriggerOperation::EXPLODE_BOMB:
            board->requestUseItem(cell, ItemType::BOMB);
            break;
    }
}

}  // namespace glimmerfolds::boards::triggers
