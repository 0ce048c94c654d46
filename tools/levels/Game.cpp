/*
 * Plays a level without a screen by standing in for the views and scene the board and trigger
 * machine expect. The constructor builds the board, wires its callbacks to this object and
 * attaches a watcher to the net cells. A click that closes a play loads the machine through a
 * board callback, and settle() then runs it to a halt and sets off waiting bombs. Callbacks raised
 * meanwhile only queue work in pendingResumes_ and pendingBombs_, which settle() drains. The gold
 * callback and the lock table are reached through static calls, so building another Game replaces
 * the callback and clears the table.
 */
#include "Game.hpp"

#include <any>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/LocatorGame.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/modelview/ObjectView.hpp"
#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace levels {

using namespace glimmerfolds::boards;
using tarvox::extra::SimpleCallback;

// Stands in for a cell view: it only hears the trigger machine's request to be resumed.
class Game::CellWatcher : public Hexagon::View {
public:
    explicit CellWatcher(Game& game) : game(game) {}
    void onAttach(glimmerfolds::modelview::ObjectModel&) override {}
    void onDetach(glimmerfolds::modelview::ObjectModel&) override {}
    // The pid is queued, not resumed here, because this call can arrive while the machine is still
    // inside run(); settle() resumes it between passes.
    void update(Hexagon::Operation operation, const services::HexagonNotice& notice) override {
        if (operation != Hexagon::Operation::RESUME_PROGRAM) return;
        game.pendingResumes_.push_back(notice.resumption.pid);
    }

private:
    Game& game;
};

// The board scene's side of the trigger machine: touch switching and arrows have nothing to show.
class Game::Hooks : public triggers::TriggerSceneHooks {
public:
    explicit Hooks(Game& game) : game(game) {}
    void disableBoardTouch() override {}
    void enableBoardTouch() override {}
    void showArrowUp(Hexagon&) override { ++game.columnMoves_; }
    void showArrowDown(Hexagon&) override { ++game.columnMoves_; }
    void afterColumnMoved() override {
        if (game.onAfterColumnMoved) game.onAfterColumnMoved();
    }

private:
    Game& game;
};

Game::Game(const builder::BoardConfiguration& configuration) {
    lock::LockTable::clear();
    board_ = builder::BoardBuilder::build(configuration);
    // With a null board nothing is wired; valid() reports it, and click(), plays() and the
    // destructor test for it.
    if (!board_) return;
    hooks_ = std::make_shared<Hooks>(*this);
    vm_ = triggers::TriggerVM::create(board_, hooks_);
    glimmerfolds::LocatorGame::provideAwardGoldCallback(
        glimmerfolds::LocatorGame::AwardGoldCallback::of([this](Hexagon* const&) { ++gold_; }));

    // The pointer form of any_cast yields null on a foreign payload instead of throwing, so the
    // machine still starts but no cells are evaluated.
    auto startOn = [this](const std::any& data) {
        auto* results = std::any_cast<FindChainResults*>(&data);
        vm_->start();
        if (!results || !*results) return;
        for (Hexagon* cell : (*results)->getAllHexagons()) vm_->evaluate(cell);
    };
    // The machine is loaded with the captured cells before onClosePlay is called; it runs later,
    // in settle().
    board_->setClosePlayCallback(SimpleCallback::of([this, startOn](const std::any& data) {
        startOn(data);
        if (onClosePlay) onClosePlay(board_->getStats().playCount);
    }));
    board_->setChainFoundAfterPlayCallback(SimpleCallback::of(startOn));
    board_->setVictoryReachedCallback(SimpleCallback::of([this]() {
        vm_->halt();
        state_ = State::WON;
    }));
    board_->setStalledCallback(SimpleCallback::of([this]() {
        vm_->halt();
        state_ = State::STALLED;
    }));
    board_->setItemUsedCallback(tarvox::extra::TypedCallback<Hexagon*>::of([this](Hexagon* const& cell) { pendingBombs_.push_back(cell); }));
    board_->setHexagonDestroyedByItemCallback(tarvox::extra::TypedCallback<Hexagon*>::NONE());
    board_->setRestoreFromHistoryCallback(SimpleCallback::of([]() {}));
    for (Hexagon* cell : board_->getNetHexagons()) {
        watchers_.push_back(std::make_unique<CellWatcher>(*this));
        cell->attachView(watchers_.back().get());
    }
}

// The board is shared and could outlive this object, so the raw watcher pointers are detached
// before watchers_ frees them. The gold callback captures this and has to be dropped too.
Game::~Game() {
    if (board_)
        for (Hexagon* cell : board_->getNetHexagons()) cell->detachAllViews();
    glimmerfolds::LocatorGame::provideAwardGoldCallback(nullptr);
}

// The play count tells whether the click closed a play. A click that leaves it unchanged skips
// settle(), yet still returns true because the cell was accepted.
bool Game::click(Hexagon* cell) {
    if (!board_ || state_ != State::PLAYING || !cell || !board_->isHexagonAvailable(cell)) return false;
    const int before = board_->getStats().playCount;
    board_->play(cell);
    if (board_->getStats().playCount != before) settle();
    return true;
}

bool Game::play(const std::vector<Hexagon*>& path) {
    for (Hexagon* cell : path)
        if (!click(cell)) return false;
    return true;
}

void Game::settle() {
    // A pass per frame; a column move halts the machine until the moved cells' views resume it.
    for (int pass = 0; pass < 100000; ++pass) {
        vm_->run();
        if (!pendingResumes_.empty()) {
            std::vector<int> resumes;
            // Swapping empties the queue first, so a resume requested while these pids are handled
            // waits for the next pass instead of changing the list being walked.
            resumes.swap(pendingResumes_);
            for (int pid : resumes) {
                vm_->enableBoardTouch();
                vm_->resumeProgram(pid);
                vm_->afterColumnMoved();
            }
            // A resumed program needs another run() before isActive() can say whether the machine
            // is done.
            continue;
        }
        if (!vm_->isActive()) break;
    }
    // Bombs go off once their effect has been shown, after the machine has run dry.
    while (!pendingBombs_.empty() && state_ != State::WON) {
        Hexagon* cell = pendingBombs_.front();
        pendingBombs_.erase(pendingBombs_.begin());
        ++bombs_;
        // A stall found before the bomb went off no longer counts; the stalled callback sets the
        // state again if it fires during useItem().
        state_ = State::PLAYING;
        board_->useItem(cell, ItemType::BOMB);
    }
    pendingBombs_.clear();
}

}  // namespace levels
