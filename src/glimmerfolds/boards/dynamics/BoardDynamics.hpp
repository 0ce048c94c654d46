#pragma once

// BoardDynamics: the controller of one board. It turns a press on a cell into a scale flight and
// a play, takes scales of the open play back, starts the trigger machine on every captured cell,
// drives the capture displays and reports victory and a stalled board to the scene.
//
// How a board scene wires it
//   1. Build the model and the machine first: LockTable::clear(), the Board (BoardBuilder),
//      TriggerVM::create(board, sceneHooks), then the views. Every cell's first attached view is
//      its cell actor and implements services::IHexagonView (the controller pulses it and places
//      effects from its position).
//   2. Create the controller: BoardDynamics(board, boardView, vm), or a variant:
//        BoardDynamicsPractice(board, boardView, vm)
//        BoardDynamicsTutorial(board, boardView, vm, tutorialScene)
//        BoardDynamicsTutorialIndependent(board, boardView, vm, tutorialScene)
//        BoardDynamicsBattle(board, boardView, vm, rival)          (board: a BoardBattle)
//        BoardDynamicsBattleColosseum(board, boardView, vm, rival)
//      The constructor installs its own callbacks on the board (close play, victory reached,
//      stalled, chain found after play) and the hexagon-clicked callback on the board view.
//   3. Install, in this order:
//        setChainHighlightView(view)        services::IChainHighlightView
//        setBoardFlyView(view)              services::IBoardFlyView (its after-fly callback is set here)
//        setAllowPlayCancel(true)
//        setHexPlaced(effect)               services::IPlacedScaleEffect (the "hexPlaced" particles)
//        setCompletionRewards(rewards)      services::ICompletionRewards
//        setChainRewards(rewards)           services::IChainRewards
//        setCompletionCallback(cb)          run on victory with the computed
//                                           std::shared_ptr<services::ICompletionRewards>
//        setBoardStalledCallback(cb)        run with nothing (a VoidCallback)
//        setCapturedChainHLView(view)       services::ICapturedChainHL
//        setPlaySoundCallback(cb)           run with a std::string sound name
//      Tutorials also set setCorrectHexagonClickedCallback / setIncorrectHexagonClickedCallback.
//      Battles set setRivalHitCallback and setRivalPotionUsedCallback, then replace the stalled
//      callback with their own; their captured-chain display's fly-all-done callback enables
//      board touch and releases RIVAL_HIT_VIEW_TERMINATED, then RIVAL_POTION_VIEW_ALLOWED.
//   4. Every frame: let the stage deliver input and act (presses reach hexagonClicked through the
//      board view's callback, landings reach hexagonClickedAfterFly through the fly view), then
//      call vm->run() (twice on battle boards). When the machine runs dry it asks the board to
//      check its state, which ends in the victory or stalled callback or a new play chain.
//   Keep the controller alive as long as the board and views can call it; when it is destroyed
//   the callbacks it handed out turn into no-ops.
//
// Services that were never installed are skipped with a "... not set!" log line under the tag
// "BoardDynamics", as unset callbacks are.

#include <memory>
#include <string>
#include <vector>

#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/FindChainResults.hpp"
#include "glimmerfolds/boards/dynamics/DynamicsCallback.hpp"
#include "glimmerfolds/boards/services/IBoardFlyView.hpp"
#include "glimmerfolds/boards/services/IBoardView.hpp"
#include "glimmerfolds/boards/services/ICapturedChainHL.hpp"
#include "glimmerfolds/boards/services/IChainHighlightView.hpp"
#include "glimmerfolds/boards/services/IChainRewards.hpp"
#include "glimmerfolds/boards/services/ICompletionRewards.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/services/IPlacedScaleEffect.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace glimmerfolds::boards::dynamics {

class BoardDynamics {
public:
    using CallbackPtr = std::shared_ptr<tarvox::extra::SimpleCallback>;
    // Run on victory with the board's completion rewards.
    // Run with nothing: the stalled board, and the battle's and tutorial's notices.
    using VoidCallbackPtr = tarvox::extra::VoidCallbackPtr;
    // Run with the name of the sound to play.
    using SoundCallbackPtr = tarvox::extra::TypedCallback<std::string>::Ptr;
    using CompletionCallbackPtr = tarvox::extra::TypedCallback<std::shared_ptr<services::ICompletionRewards>>::Ptr;

    static constexpr float PLACED_EFFECT_BASE_WIDTH = 62.0f;

    BoardDynamics(std::shared_ptr<Board> board, std::shared_ptr<services::IBoardView> boardView,
                  std::shared_ptr<triggers::TriggerVM> vm);
    virtual ~BoardDynamics();
    BoardDynamics(const BoardDynamics&) = delete;
    BoardDynamics& operator=(const BoardDynamics&) = delete;

    // Takes the whole open play back.
    virtual void cancelAll();
    // Takes back that cell's scale and every later scale of the open play.
    virtual void cancelPlayUpTo(Hexagon* cell);
    // The board closed a play (also when no chain formed).
    virtual void closePlay(const FindChainResults& results);
    virtual void computeVictoryStats();
    // A press on a cell: a flight to an available cell, or taking back a scale of the open play.
    virtual void hexagonClicked(Hexagon* cell);
    // The scale of the last flight has landed: the play is applied.
    virtual void hexagonClickedAfterFly();
    virtual void playSound(const std::string& name);
    virtual void setAllowPlayCancel(bool flag) { allowPlayCancel = flag; }
    virtual void setBoardFlyView(std::shared_ptr<services::IBoardFlyView> view);
    virtual void setBoardStalledCallback(VoidCallbackPtr cb);
    virtual void setCapturedChainHLView(std::shared_ptr<services::ICapturedChainHL> view) { capturedChainHLView = std::move(view); }
    virtual void setChainHighlightView(std::shared_ptr<services::IChainHighlightView> view);
    virtual void setChainRewards(std::shared_ptr<services::IChainRewards> rewards) { chainRewards = std::move(rewards); }
    virtual void setCompletionCallback(CompletionCallbackPtr cb);
    virtual void setCompletionRewards(std::shared_ptr<services::ICompletionRewards> rewards) { completionRewards = std::move(rewards); }
    virtual void setHexPlaced(std::shared_ptr<services::IPlacedScaleEffect> effect) { hexPlaced = std::move(effect); }
    virtual void setModelCallbacks();
    virtual void setPlaySoundCallback(SoundCallbackPtr cb);
    virtual void setViewCallbacks();
    virtual bool stillPlacingScales() const;

    Board& getBoard() const { return *board; }
    const std::shared_ptr<Board>& getBoardPtr() const { return board; }
    const std::shared_ptr<services::IBoardView>& getBoardView() const { return boardView; }
    const std::shared_ptr<triggers::TriggerVM>& getVM() const { return vm; }
    const std::shared_ptr<services::IChainHighlightView>& getChainHighlightView() const { return chainHighlightView; }
    const std::shared_ptr<services::IBoardFlyView>& getBoardFlyView() const { return boardFlyView; }
    const std::shared_ptr<services::ICompletionRewards>& getCompletionRewards() const { return completionRewards; }
    bool isAllowPlayCancel() const { return allowPlayCancel; }
    const CompletionCallbackPtr& getCompletionCallback() const { return completionCallback; }
    const VoidCallbackPtr& getBoardStalledCallback() const { return boardStalledCallback; }
    const SoundCallbackPtr& getPlaySoundCallback() const { return playSoundCallback; }
    services::IBoardView::CallbackPtr getHexagonClickedCallback() const { return hexagonClickedCallback; }
    CallbackPtr getClosePlayCallback() const { return closePlayCallback; }

protected:
    // A callback into this controller, disarmed when the controller goes.
    std::shared_ptr<DynamicsCallback> hook(std::function<void(const std::any&)> fn);
    template <class T>
    std::shared_ptr<TypedDynamicsCallback<T>> typedHook(std::function<void(const T&)> fn) {
        auto h = std::make_shared<TypedDynamicsCallback<T>>(std::move(fn));
        hooks.push_back(h);
        return h;
    }
    // The same for a hand-over without a value.
    std::shared_ptr<TypedDynamicsCallback<void>> voidHook(std::function<void()> fn) {
        auto h = std::make_shared<TypedDynamicsCallback<void>>(std::move(fn));
        hooks.push_back(h);
        return h;
    }
    static const FindChainResults* resultsOf(const std::any& data);
    // The landing's placed-scale effect and the close's clean-up.
    void showPlacedEffect(const services::IHexagonView* view);
    void hidePlacedEffect();
    void highlightCaptured(const std::vector<Hexagon*>& cells);
    void showChainReward(const FindChainResults& results);
    static void logUnset(const char* name);

    std::shared_ptr<Board> board;
    std::shared_ptr<services::IBoardView> boardView;
    std::shared_ptr<triggers::TriggerVM> vm;

    CompletionCallbackPtr completionCallback;
    VoidCallbackPtr boardStalledCallback;
    SoundCallbackPtr playSoundCallback;

    std::shared_ptr<TypedDynamicsCallback<Hexagon*>> hexagonClickedCallback;
    std::shared_ptr<DynamicsCallback> closePlayCallback;
    std::shared_ptr<DynamicsCallback> chainFoundAfterPlayCallback;
    std::shared_ptr<DynamicsCallback> victoryReachedCallback;
    std::shared_ptr<DynamicsCallback> stalledCallback;
    std::shared_ptr<TypedDynamicsCallback<services::ScaleFlight>> afterFlyCallback;

    std::shared_ptr<services::IChainHighlightView> chainHighlightView;
    std::shared_ptr<services::IBoardFlyView> boardFlyView;
    std::shared_ptr<services::IPlacedScaleEffect> hexPlaced;
    std::shared_ptr<services::ICompletionRewards> completionRewards;
    std::shared_ptr<services::IChainRewards> chainRewards;
    std::shared_ptr<services::ICapturedChainHL> capturedChainHLView;
    bool allowPlayCancel = true;

private:
    void chainFoundAfterPlay(const FindChainResults& results);
    void victoryReached();
    void stalled();

    std::vector<std::shared_ptr<DynamicsHook>> hooks;
};

}  // namespace glimmerfolds::boards::dynamics
