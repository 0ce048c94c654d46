/*
 * Provides do-nothing versions of the fly view and the chain highlight, so callers can use them
 * without a null check. Each NONE() builds its object on the first call and returns a reference to
 * the same static pointer afterwards.
 */
#include "glimmerfolds/boards/services/IBoardFlyView.hpp"
#include "glimmerfolds/boards/services/IChainHighlightView.hpp"

namespace glimmerfolds::boards::services {

namespace {

class NoFlyView final : public IBoardFlyView {
public:
    void fly(Hexagon&) override {}
    void cancel() override {}
    Hexagon* getHexagonAfterFly() const override { return nullptr; }
    // The callback is dropped, so a fly() on this view is never followed by a landing.
    void setAfterFlyCallback(CallbackPtr) override {}
};

class NoChainHighlightView final : public IChainHighlightView {
public:
    void highlight(IHexagonView&) override {}
    void cancelUpTo(IHexagonView&) override {}
    void cancelAll() override {}
};

}  // namespace

const std::shared_ptr<IBoardFlyView>& IBoardFlyView::NONE() {
    static const std::shared_ptr<IBoardFlyView> none = std::make_shared<NoFlyView>();
    return none;
}

const std::shared_ptr<IChainHighlightView>& IChainHighlightView::NONE() {
    static const std::shared_ptr<IChainHighlightView> none = std::make_shared<NoChainHighlightView>();
    return none;
}

}  // namespace glimmerfolds::boards::services
