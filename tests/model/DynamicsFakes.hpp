/*
 * Wires a real board and trigger machine to recording fakes and lets a test step through a play by
 * hand. Rig::click() presses through the board view, the controller answers with fly(), land()
 * runs the landing callback, and settle() turns the machine afterwards. Nothing here runs on a
 * timer, so flights and arrivals end only when a test says so. The fakes write to the Rig's event
 * list through plain pointers, so the Rig has to outlive their use.
 */
#pragma once

// Stand-ins for the board scene and its views, for driving the board controllers without a
// screen. Every fake writes what it is asked into one shared event list ("touch-", "fly 2,0",
// "land", "hl 2,0", ...), so tests can check the order across collaborators.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamics.hpp"
#include "glimmerfolds/boards/services/IBoardFlyView.hpp"
#include "glimmerfolds/boards/services/IBoardView.hpp"
#include "glimmerfolds/boards/services/ICapturedChainHL.hpp"
#include "glimmerfolds/boards/services/IChainHighlightView.hpp"
#include "glimmerfolds/boards/services/IChainRewards.hpp"
#include "glimmerfolds/boards/services/ICompletionRewards.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/services/IPlacedScaleEffect.hpp"
#include "glimmerfolds/boards/services/ISceneBoardTutorial.hpp"
#include "glimmerfolds/boards/triggers/TriggerSceneHooks.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/modelview/ObjectView.hpp"

namespace dynfakes {

using namespace glimmerfolds::boards;
using Events = std::vector<std::string>;

// Gives cells the "row,col" form used inside event names, such as "4,0" in "fly 4,0"; a null cell
// becomes "null" instead of being dereferenced.
inline std::string at(const Hexagon* h) {
    return h ? std::to_string(h->getRow()) + "," + std::to_string(h->getCol()) : std::string("null");
}

inline bool has(const Events& events, const std::string& e) {
    // Whole strings are compared, so a search for "hl 6,2" does not match "hlcancel 6,2".
    for (const auto& x : events)
        if (x == e) return true;
    return false;
}

inline int countOf(const Events& events, const std::string& e) {
    int n = 0;
    for (const auto& x : events)
        if (x == e) ++n;
    return n;
}

// Index of the first event equal to e, or -1.
inline int indexOf(const Events& events, const std::string& e) {
    // The -1 for a missing event is smaller than any real index, so a test that compares two
    // positions must know by other means that the earlier event happened.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i] == e) return static_cast<int>(i);
    return -1;
}

// The actor of one cell: placed on a simple grid, it keeps its origin and its pulses.
class FakeCellView : public Hexagon::View, public services::IHexagonView {
public:
    FakeCellView(Events* events) : events_(events) {}
    void onAttach(glimmerfolds::modelview::ObjectModel& model) override {
        // Null when the model is not a Hexagon; the position then stays at 0,0.
        cell = dynamic_cast<Hexagon*>(&model);
        if (cell) {
            // Gives every cell its own predictable position: (4,0) lands at x 100, y 220 and (6,2)
            // at x 200, y 280.
            x = 100.0f + cell->getCol() * 50.0f;
            y = 100.0f + cell->getRow() * 30.0f;
        }
    }
    void onDetach(glimmerfolds::modelview::ObjectModel&) override {}
    // Board changes are not recorded here; tests read them from the Hexagon itself.
    void update(Hexagon::Operation, const services::HexagonNotice&) override {}
    float getX() const override { return x; }
    float getY() const override { return y; }
    void setOrigin(float ox, float oy) override { originX = ox; originY = oy; }
    void pulse(float scale, float duration) override {
        // Every scale is kept, so repeated pulses show up, while the duration is only that of the
        // last pulse.
        pulses.push_back(scale);
        pulseDuration = duration;
        events_->push_back("pulse " + at(cell));
    }

    Hexagon* cell = nullptr;
    float x = 0, y = 0, originX = 0, originY = 0, pulseDuration = 0;
    std::vector<float> pulses;

private:
    Events* events_;
};

// The board view: presses reach the controller only while touch is on, as on screen.
class FakeBoardView : public services::IBoardView {
public:
    explicit FakeBoardView(Events* events, float cellWidth = 62.0f, float cellHeight = 54.0f)
        : events_(events), width(cellWidth), height(cellHeight) {}
    void setHexagonClickedCallback(CallbackPtr callback) override { clicked = std::move(callback); }
    void disableTouch() override { touch = false; events_->push_back("touch-"); }
    void enableTouch() override { touch = true; events_->push_back("touch+"); }
    float getCellWidth() const override { return width; }
    float getCellHeight() const override { return height; }

    // True when the press was delivered.
    bool press(Hexagon* cell) {
        // Either condition drops the press without recording an event, and the false result is the
        // only trace of it.
        if (!touch || !clicked) return false;
        // Runs the controller's answer before returning, so a flight it starts is already counted
        // when press() comes back.
        clicked->run(cell);
        return true;
    }

    CallbackPtr clicked;
    // On from the start, so the first press works without any enableTouch() call.
    bool touch = true;

private:
    Events* events_;

public:
    // Declared after events_ to keep the order of the constructor's initialiser list; public so
    // that a test can change the cell size.
    float width, height;
};

// The scale flight: fly() starts it, land() ends it as the actor's last step would.
class FakeFlyView : public services::IBoardFlyView {
public:
    explicit FakeFlyView(Events* events) : events_(events) {}
    void fly(Hexagon& cell) override {
        target = &cell;
        flying = true;
        ++flights;
        events_->push_back("fly " + at(&cell));
    }
    void cancel() override {
        // Only the target is dropped. The flying flag and the count stay, so a test can still call
        // land() and see how the controller copes with a landing that has lost its cell.
        target = nullptr;
        events_->push_back("flycancel");
    }
    // The landing callback learns its cell from here, as the flight passed to it carries none;
    // null means the flight was cancelled.
    Hexagon* getHexagonAfterFly() const override { return target; }
    void setAfterFlyCallback(CallbackPtr callback) override { afterFly = std::move(callback); }
    void land() {
        flying = false;
        events_->push_back("land");
        // The target is left in place during this call because the callback needs it. Clearing it
        // is up to the controller, through cancel().
        if (afterFly) afterFly->run(services::ScaleFlight{});
    }

    Hexagon* target = nullptr;
    bool flying = false;
    // Counts starts and is never reset; Rig::click() compares it before and after a press.
    int flights = 0;
    CallbackPtr afterFly;

private:
    Events* events_;
};

class FakeChainHighlight : public services::IChainHighlightView {
public:
    explicit FakeChainHighlight(Events* events) : events_(events) {}
    void highlight(services::IHexagonView& v) override {
        // A cast to a reference throws std::bad_cast for a view of another type, so a wrong view
        // cannot pass unnoticed.
        auto& cv = dynamic_cast<FakeCellView&>(v);
        marked.push_back(cv.cell);
        events_->push_back("hl " + at(cv.cell));
    }
    void cancelUpTo(services::IHexagonView& v) override {
        auto& cv = dynamic_cast<FakeCellView&>(v);
        events_->push_back("hlcancel " + at(cv.cell));
        // Takes marks off from the newest back to the given cell, that one included. With (6,2)
        // and (5,1) marked, cancelling up to (6,2) removes both, and up to (5,1) only the last. A
        // cell that was never marked empties the list.
        while (!marked.empty()) {
            Hexagon* last = marked.back();
            marked.pop_back();
            if (last == cv.cell) break;
        }
    }
    void cancelAll() override {
        marked.clear();
        events_->push_back("hlclear");
    }
    // Oldest mark first, an order cancelUpTo() depends on. The cells belong to the board.
    std::vector<Hexagon*> marked;

private:
    Events* events_;
};

// The captured-chain display: flights start at highlight() and all arrive at arriveAll().
class FakeCapturedChains : public services::ICapturedChainHL {
public:
    explicit FakeCapturedChains(Events* events) : events_(events) {}
    void highlight(const std::vector<Hexagon*>& cells) override {
        calls.push_back(cells);
        // Adds up over several calls until arriveAll(). An empty capture is still recorded in
        // calls but adds no flight.
        inFlight += static_cast<int>(cells.size());
        events_->push_back("captured " + std::to_string(cells.size()));
    }
    void toFront() override { events_->push_back("capturedFront"); }
    void setFlyDoneCallback(ArrivalCallback::Ptr cb) override { flyDone = std::move(cb); }
    void setFlyAllDoneCallback(CallbackPtr cb) override { flyAllDone = std::move(cb); }
    // Every running flight arrives; true when there was one.
    bool arriveAll() {
        if (inFlight == 0) return false;
        // One arrival for each captured cell, so three cells run the callback three times before
        // the final one runs once.
        for (int i = 0; i < inFlight; ++i)
            if (flyDone) flyDone->run(nullptr);
        // Reset before the final callback, so that a capture started from within it counts as new
        // flights and is not wiped out.
        inFlight = 0;
        events_->push_back("arrived");
        if (flyAllDone) flyAllDone->run();
        return true;
    }

    std::vector<std::vector<Hexagon*>> calls;
    int inFlight = 0;
    ArrivalCallback::Ptr flyDone;
    CallbackPtr flyAllDone;

private:
    Events* events_;
};

class FakeChainRewards : public services::IChainRewards {
public:
    struct Shown {
        std::size_t chains;
        std::size_t cells;
    };
    explicit FakeChainRewards(Events* events) : events_(events) {}
    void showClosePlayReward(const FindChainResults& results) override {
        // Copies the two counts, since the results are only lent for the call. One chain of three
        // cells gives the event "reward 1/3", and an empty result gives "reward 0/0".
        shown.push_back({results.getAllChains().size(), results.getAllHexagons().size()});
        events_->push_back("reward " + std::to_string(results.getAllChains().size()) + "/" +
                           std::to_string(results.getAllHexagons().size()));
    }
    std::vector<Shown> shown;

private:
    Events* events_;
};

class FakeCompletionRewards : public services::ICompletionRewards {
public:
    // Only counts the calls, so a test can see which computation a variant chose and that it ran
    // once.
    void compute() override { ++campaign; }
    void computePractice() override { ++practice; }
    void computeColosseum() override { ++colosseum; }
    int campaign = 0, practice = 0, colosseum = 0;
};

class FakePlacedEffect : public services::IPlacedScaleEffect {
public:
    void setEffectScale(float s) override { scale = s; }
    void setPosition(float px, float py) override { x = px; y = py; }
    void setVisible(bool v) override { visible = v; }
    void setLooping(bool l) override { looping = l; }
    void setActive(bool a) override {
        active = a;
        // Counts every activation, also one that comes while the effect is already active.
        if (a) ++starts;
    }
    float scale = 0, x = 0, y = 0;
    // Looping starts as true, the opposite of what the tests expect, so a false value proves that
    // the controller set it.
    bool visible = false, looping = true, active = false;
    int starts = 0;
};

struct FakeHooks : triggers::TriggerSceneHooks {
    explicit FakeHooks(FakeBoardView* view) : view(view) {}
    // Goes to the same view the controller uses, so trigger programs and the controller switch one
    // shared touch flag and their events appear in one order.
    void disableBoardTouch() override { view->disableTouch(); }
    void enableBoardTouch() override { view->enableTouch(); }
    void showArrowUp(Hexagon&) override {}
    void showArrowDown(Hexagon&) override {}
    void afterColumnMoved() override {}
    FakeBoardView* view;
};

class FakeTutorialScene : public services::ISceneBoardTutorial {
public:
    explicit FakeTutorialScene(Events* events) : events_(events) {}
    const std::vector<Cell>& getSpecialCells() const override { return special; }
    void hideHelperIndexLabel(int index) override { events_->push_back("label " + std::to_string(index)); }
    void gotoStep2() override { events_->push_back("step2"); }
    void gotoStep3() override { events_->push_back("step3"); }
    void gotoStep4() override { events_->push_back("step4"); }
    // Empty unless a test fills it before the controller asks.
    std::vector<Cell> special;

private:
    Events* events_;
};

// One board with its machine, its fake views and the scene's callbacks. Build the controller
// with make<...>(), which also installs everything in the board scene's order.
struct Rig {
    // Declared first and therefore destroyed last, so the list outlives the fakes that point to
    // it.
    Events events;
    std::shared_ptr<Board> board;
    // Held by unique_ptr so that a view keeps its address while the vector grows; the cells are
    // given plain pointers.
    std::vector<std::unique_ptr<FakeCellView>> cellViews;
    std::shared_ptr<FakeBoardView> boardView = std::make_shared<FakeBoardView>(&events);
    // Has to follow boardView, because members are initialised in declaration order and this one
    // needs the finished view.
    std::shared_ptr<FakeHooks> hooks = std::make_shared<FakeHooks>(boardView.get());
    std::shared_ptr<triggers::TriggerVM> vm;
    std::shared_ptr<FakeFlyView> fly = std::make_shared<FakeFlyView>(&events);
    std::shared_ptr<FakeChainHighlight> highlight = std::make_shared<FakeChainHighlight>(&events);
    std::shared_ptr<FakeCapturedChains> captured = std::make_shared<FakeCapturedChains>(&events);
    std::shared_ptr<FakeChainRewards> rewards = std::make_shared<FakeChainRewards>(&events);
    std::shared_ptr<FakeCompletionRewards> completion = std::make_shared<FakeCompletionRewards>();
    std::shared_ptr<FakePlacedEffect> placed = std::make_shared<FakePlacedEffect>();
    // Bare names, for checks on sounds alone; events holds the same ones with a "sound " prefix,
    // for checks on order.
    std::vector<std::string> sounds;
    int victories = 0, stalls = 0;
    // Stays empty until a victory, then holds a shared_ptr to ICompletionRewards.
    std::any victoryArgument;

    // Every cell gets its view before the machine is created and before any controller exists. A
    // Rig must stay where it was built: the fakes hold the address of its events, and the
    // callbacks from wire() capture this.
    explicit Rig(std::shared_ptr<Board> b) : board(std::move(b)) {
        for (Hexagon* cell : board->getNetHexagons()) {
            cellViews.push_back(std::make_unique<FakeCellView>(&events));
            cell->attachView(cellViews.back().get());
        }
        vm = triggers::TriggerVM::create(board, hooks);
    }

    FakeCellView* viewOf(int row, int col) {
        Hexagon* h = board->getHexagon(row, col);
        // Null when there is no such cell or its view is of another type, so callers should pass
        // cells that are on the board.
        return h ? dynamic_cast<FakeCellView*>(services::IHexagonView::of(h)) : nullptr;
    }

    // Tests that need another setting change it after make(), since this would overwrite an
    // earlier one.
    void wire(dynamics::BoardDynamics& d) {
        d.setChainHighlightView(highlight);
        d.setBoardFlyView(fly);
        d.setAllowPlayCancel(true);
        d.setHexPlaced(placed);
        d.setCompletionRewards(completion);
        d.setChainRewards(rewards);
        d.setCompletionCallback(tarvox::extra::TypedCallback<std::shared_ptr<services::ICompletionRewards>>::of(
            [this](const std::shared_ptr<services::ICompletionRewards>& rewards) {
            ++victories;
            victoryArgument = rewards;
            events.push_back("VICTORY");
        }));
        d.setBoardStalledCallback(tarvox::extra::VoidCallback::of([this] {
            ++stalls;
            events.push_back("STALLED");
        }));
        d.setCapturedChainHLView(captured);
        d.setPlaySoundCallback(tarvox::extra::TypedCallback<std::string>::of([this](const std::string& s) {
            sounds.push_back(s);
            events.push_back("sound " + s);
        }));
    }

    template <typename D, typename... Extra>
    std::unique_ptr<D> make(Extra&&... extra) {
        // The three common arguments come first and whatever a variant needs extra, such as a
        // tutorial scene, follows them.
        auto d = std::make_unique<D>(board, boardView, vm, std::forward<Extra>(extra)...);
        wire(*d);
        return d;
    }

    // A press and, when it started a flight, its landing.
    bool click(int row, int col) {
        Hexagon* h = board->getHexagon(row, col);
        const int before = fly->flights;
        boardView->press(h);
        // A press that was refused, took a scale back or met disabled touch started no flight, so
        // there is nothing to land. The false result covers all three cases.
        if (fly->flights == before) return false;
        fly->land();
        return true;
    }

    // Runs the machine until it has checked the board's state (or gives up).
    void settle(int maxFrames = 50) {
        // The limit keeps a machine that never finishes from hanging the test; such a run returns
        // with the machine still active, which the caller can check.
        for (int i = 0; i < maxFrames && vm->isActive(); ++i) vm->run();
    }

    int soundCount(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds)
            if (s == name) ++n;
        return n;
    }
};

}  // namespace dynfakes
