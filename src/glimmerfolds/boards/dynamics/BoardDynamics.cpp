#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"

#include <algorithm>

#include "gdx/core/Log.hpp"

namespace glimmerfolds::boards::dynamics {

using services::IHexagonView;

namespace {
constexpr const char* TAG = "BoardDynamics";
}

BoardDynamics::BoardDynamics(std::shared_ptr<Board> b, std::shared_ptr<services::IBoardView> view,
                             std::shared_ptr<triggers::TriggerVM> machine)
    : board(std::move(b)),
      boardView(std::move(view)),
      vm(std::move(machine)),
      completionCallback(tarvox::extra::TypedCallback<std::shared_ptr<services::ICompletionRewards>>::unset(TAG, "victoryCallback")),
      boardStalledCallback(tarvox::extra::VoidCallback::unset(TAG, "boardStalledCallback")),
      playSoundCallback(tarvox::extra::TypedCallback<std::string>::unset(TAG, "playSoundCallback")),
      chainHighlightView(services::IChainHighlightView::NONE()),
      boardFlyView(services::IBoardFlyView::NONE()) {
    // The hooks capture this and are also recorded in the hooks list, through which the destructor
    // disarms them.
    hexagonClickedCallback = typedHook<Hexagon*>([this](Hexagon* const& cell) { hexagonClicked(cell); });
    closePlayCallback = hook([this](const std::any& a) {
        if (const FindChainResults* r = resultsOf(a)) closePlay(*r);
    });
    chainFoundAfterPlayCallback = hook([this](const std::any& a) {
        if (const FindChainResults* r = resultsOf(a)) chainFoundAfterPlay(*r);
    });
    victoryReachedCallback = hook([this](const std::any&) { victoryReached(); });
    stalledCallback = hook([this](const std::any&) { stalled(); });
    afterFlyCallback = typedHook<services::ScaleFlight>([this](const services::ScaleFlight&) { hexagonClickedAfterFly(); });
    if (!board) gdx::Log::error(TAG, "A controller without a board does nothing.");
    // Named with the class because virtual calls do not reach a derived class during base
    // construction; a subclass has to install its own callbacks in its own constructor.
    BoardDynamics::setModelCallbacks();
    BoardDynamics::setViewCallbacks();
}

BoardDynamics::~BoardDynamics() {
    // The board and the views share ownership of these callbacks and may outlive the controller.
    // Without disarming, a late call would use a destroyed object.
    for (auto& h : hooks) h->disarm();
}

std::shared_ptr<DynamicsCallback> BoardDynamics::hook(std::function<void(const std::any&)> fn) {
    auto h = DynamicsCallback::make(std::move(fn));
    hooks.push_back(h);
    return h;
}

const FindChainResults* BoardDynamics::resultsOf(const std::any& data) {
    // any_cast matches the exact type, so a pointer to const and one to non-const need separate
    // attempts. The pointer form yields null on a mismatch instead of throwing.
    if (auto p = std::any_cast<FindChainResults*>(&data)) return *p;
    if (auto p = std::any_cast<const FindChainResults*>(&data)) return *p;
    gdx::Log::error(TAG, "A chain callback ran without its capture result.");
    return nullptr;
}

void BoardDynamics::logUnset(const char* name) { gdx::Log::info(TAG, std::string(name) + " not set!"); }

// ---- set-up ---------------------------------------------------------------------------------

void BoardDynamics::setModelCallbacks() {
    if (!board) return;
    board->setClosePlayCallback(closePlayCallback);
    board->setVictoryReachedCallback(victoryReachedCallback);
    board->setStalledCallback(stalledCallback);
    board->setChainFoundAfterPlayCallback(chainFoundAfterPlayCallback);
}

void BoardDynamics::setViewCallbacks() {
    if (boardView) boardView->setHexagonClickedCallback(hexagonClickedCallback);
}

void BoardDynamics::setBoardFlyView(std::shared_ptr<services::IBoardFlyView> view) {
    // Null is turned into the NONE object, which the rest of the class relies on when it calls
    // boardFlyView unchecked. The landing callback is installed with each new view, as landings
    // would otherwise not reach this controller.
    boardFlyView = view ? std::move(view) : services::IBoardFlyView::NONE();
    boardFlyView->setAfterFlyCallback(afterFlyCallback);
}

void BoardDynamics::setChainHighlightView(std::shared_ptr<services::IChainHighlightView> view) {
    chainHighlightView = view ? std::move(view) : services::IChainHighlightView::NONE();
}

void BoardDynamics::setBoardStalledCallback(VoidCallbackPtr cb) {
    boardStalledCallback = cb ? std::move(cb) : tarvox::extra::VoidCallback::unset(TAG, "boardStalledCallback");
}

void BoardDynamics::setCompletionCallback(CompletionCallbackPtr cb) {
    completionCallback = cb ? std::move(cb)
                            : tarvox::extra::TypedCallback<std::shared_ptr<services::ICompletionRewards>>::unset(TAG, "victoryCallback");
}

void BoardDynamics::setPlaySoundCallback(SoundCallbackPtr cb) {
    playSoundCallback = cb ? std::move(cb) : tarvox::extra::TypedCallback<std::string>::unset(TAG, "playSoundCallback");
}

// ---- small operations -----------------------------------------------------------------------

void BoardDynamics::playSound(const std::string& name) { playSoundCallback->run(name); }

bool BoardDynamics::stillPlacingScales() const {
    if (!board) return false;
    const PlayChain& chain = board->getPlayChain();
    // True while the open play lacks scales: with a chain size of 3, a next index of 2 means one
    // more is to come, and 3 means the chain is full.
    return chain.getNext() < chain.getChainSize();
}

void BoardDynamics::computeVictoryStats() {
    if (completionRewards)
        completionRewards->compute();
    else
        logUnset("completionRewards");
}

void BoardDynamics::hidePlacedEffect() {
    if (!hexPlaced) return;
    hexPlaced->setActive(false);
    hexPlaced->setVisible(false);
}

void BoardDynamics::showPlacedEffect(const IHexagonView* view) {
    if (!hexPlaced || !view) return;
    const float width = boardView ? boardView->getCellWidth() : PLACED_EFFECT_BASE_WIDTH;
    // The effect shrinks with small cells but never grows past its own size. A cell width of 31
    // gives 0.5 and offsets of 35 and 30; a width of 80 gives 1 and offsets of 70 and 60.
    const float s = std::min(width / PLACED_EFFECT_BASE_WIDTH, 1.0f);
    hexPlaced->setEffectScale(s);
    hexPlaced->setPosition(view->getX() + 70.0f * s, view->getY() + 60.0f * s);
    hexPlaced->setVisible(true);
    hexPlaced->setLooping(false);
    hexPlaced->setActive(true);
}

void BoardDynamics::highlightCaptured(const std::vector<Hexagon*>& cells) {
    if (capturedChainHLView)
        capturedChainHLView->highlight(cells);
    else
        logUnset("capturedChainHLView");
}

void BoardDynamics::showChainReward(const FindChainResults& results) {
    if (chainRewards)
        chainRewards->showClosePlayReward(results);
    else
        logUnset("chainRewards");
}

void BoardDynamics::cancelAll() {
    if (board) board->cancelPlay();
    boardFlyView->cancel();
    hidePlacedEffect();
    chainHighlightView->cancelAll();
}

// Chain highlights are left alone here; hexagonClicked trims them itself, as it has the pressed
// cell's view.
void BoardDynamics::cancelPlayUpTo(Hexagon* cell) {
    if (board) board->cancelPlayUpTo(cell);
    boardFlyView->cancel();
    hidePlacedEffect();
}

// ---- a press and a landing ------------------------------------------------------------------

void BoardDynamics::hexagonClicked(Hexagon* cell) {
    if (!board || !cell) return;
    IHexagonView* view = IHexagonView::of(cell);
    if (board->isHexagonAvailable(cell)) {
        // Touch stays off during the flight so that a second press cannot start another one. The
        // exits of hexagonClickedAfterFly turn it on again, including those that place nothing.
        if (boardView) boardView->disableTouch();
        if (view) {
            const float w2 = boardView ? boardView->getCellWidthDiv2() : PLACED_EFFECT_BASE_WIDTH * 0.5f;
            const float h2 = boardView ? boardView->getCellHeightDiv2() : 0.0f;
            view->setOrigin(w2 + 30.0f, h2);
            view->pulse(0.8f, 0.2f);
        }
        playSound("boardPlaceScale");
        boardFlyView->fly(*cell);
    } else if (allowPlayCancel && board->inCurrentPlayChain(cell)) {
        playSound("boardCancelScale");
        cancelPlayUpTo(cell);
        if (view) chainHighlightView->cancelUpTo(*view);
    }
}

void BoardDynamics::hexagonClickedAfterFly() {
    Hexagon* cell = boardFlyView->getHexagonAfterFly();
    if (!board || !cell) {
        // The flight was cancelled while the scale was on its way: nothing to place.
        if (boardView) boardView->enableTouch();
        return;
    }
    if (!board->isHexagonAvailable(cell)) {
        // The board changed under the flight; placing now would overwrite a cell.
        gdx::Log::info(TAG, "The target cell is no longer available; the scale is not placed.");
        boardFlyView->cancel();
        if (boardView) boardView->enableTouch();
        return;
    }
    IHexagonView* view = IHexagonView::of(cell);
    // Shown before the play is applied, because closePlay hides the effect and would otherwise run
    // too early if this play closes the chain.
    showPlacedEffect(view);
    board->play(cell);
    // A chain that still needs scales gets its new cell highlighted and its finished flight
    // cleared. For a closed play, closePlay does the clearing.
    if (stillPlacingScales()) {
        if (view) chainHighlightView->highlight(*view);
        boardFlyView->cancel();
    }
    if (boardView) boardView->enableTouch();
}

// ---- the board's reports --------------------------------------------------------------------

void BoardDynamics::closePlay(const FindChainResults& results) {
    chainHighlightView->cancelAll();
    if (vm) {
        // The machine is started before cells are handed to it, and also when nothing was
        // captured: its running dry is what makes the board check its state.
        vm->start();
        for (Hexagon* cell : results.getAllHexagons()) vm->evaluate(cell);
    }
    if (!results.isEmpty()) playSound("boardFormedChain");
    highlightCaptured(results.getAllHexagons());
    showChainReward(results);
    boardFlyView->cancel();
    hidePlacedEffect();
}

// Handles chains found after a play has closed. Captures are treated as in closePlay, but the
// highlights, the flight and the placed effect are not touched.
void BoardDynamics::chainFoundAfterPlay(const FindChainResults& results) {
    if (vm) {
        vm->start();
        for (Hexagon* cell : results.getAllHexagons()) vm->evaluate(cell);
    }
    highlightCaptured(results.getAllHexagons());
    showChainReward(results);
    if (!results.isEmpty()) playSound("boardFormedChain");
}

void BoardDynamics::victoryReached() {
    // Halted first so that the machine does no further work on a finished board while the scene
    // reacts.
    if (vm) vm->halt();
    gdx::Log::info(TAG, ">>>>> Victory reached!");
    computeVictoryStats();
    // Last: the scene may drop this controller from inside its callback.
    CompletionCallbackPtr cb = completionCallback;
    // The rewards pointer is null if none were installed, in which case computeVictoryStats has
    // merely logged it; the callback must accept that.
    cb->run(completionRewards);
}

void BoardDynamics::stalled() {
    if (vm) vm->halt();
    gdx::Log::info(TAG, ">>>>> Stalled!");
    // The local copy keeps the callback object alive even if the scene replaces it or drops the
    // controller while it runs.
    VoidCallbackPtr cb = boardStalledCallback;
    cb->run();
}

}  // namespace glimmerfolds::boards::dynamics
