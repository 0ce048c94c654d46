/*
 * Keeps a row of hexagon cells in step with the scales of a PlayChain. Attaching to a chain builds
 * one cell per scale plus spare copies for the fly-back, fills the cells and, if allowed, slides
 * them in. From then on update() turns the chain's operations into changes of contents, visibility
 * and highlight, with getNext() deciding which slot is current. The cell count is fixed when the
 * row is built, so later refills need a chain of the same length.
 */
#include "glimmerfolds/boards/views/PlayChainView.hpp"

#include "gdx/core/Format.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using gdx::Interpolation;
using Dim = HexagonViewDimensions;

namespace {
constexpr const char* TAG = "PlayChainView";
constexpr float SLIDE_DISTANCE = 90.0f;
constexpr float SLIDE_TIME = 0.4f;
constexpr float SLIDE_STAGGER = 0.1f;
constexpr float HIGHLIGHT_TIME = 0.2f;
constexpr float FLY_BACK_SCALE = 0.78f;

// A press on a row cell runs the click callback with that cell and is consumed. Nothing attaches
// it: the row's cells are not touchable.
class RowListener final : public gdx::InputListener {
public:
    explicit RowListener(const PlayChainView::ClickCallback::Ptr* callback) : callback(callback) {}
    bool touchDown(gdx::InputEvent& event, float, float, int, int) override {
        if (auto* view = dynamic_cast<HexagonView*>(event.getListenerActor())) (*callback)->run(view);
        return true;
    }

private:
    const PlayChainView::ClickCallback::Ptr* callback;
};
}  // namespace

PlayChainView::PlayChainView()
    : cancelSFXDoneCallback(tarvox::extra::SimpleCallback::NONE()),
      clickCallback(ClickCallback::NONE()),
      hexagonListener(std::make_shared<RowListener>(&clickCallback)) {}

PlayChainView::~PlayChainView() = default;

void PlayChainView::setCancelSFXDoneCallback(tarvox::extra::SimpleCallbackPtr callback) {
    cancelSFXDoneCallback = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

void PlayChainView::setClickCallback(ClickCallback::Ptr callback) { clickCallback = ClickCallback::orNone(std::move(callback)); }

// Another kind of model is logged and leaves the view as it was. For a play chain the order
// matters: createHexagons() takes the cell count from playChain, and setScales() needs those cells
// to exist.
void PlayChainView::onAttach(modelview::ObjectModel& model) {
    auto* chain = dynamic_cast<PlayChain*>(&model);
    if (!chain) {
        gdx::Log::error(TAG, "A play-chain view can only watch a play chain.");
        return;
    }
    playChain = chain;
    createHexagons();
    if (allowingSlideAppear) {
        setVisible(false);
        setScales(playChain->getScales(), "Cannot set scales for an hexagons array of different size.");
        slideAppear();
    } else {
        setScales(playChain->getScales(), "Cannot set scales for an hexagons array of different size.");
    }
}

void PlayChainView::onDetach(modelview::ObjectModel&) {}

std::shared_ptr<HexagonView> PlayChainView::newRowCell(Hexagon& model) const {
    auto cell = std::make_shared<HexagonPlayChainView>();
    model.attachView(cell.get());
    cell->setSize(HexagonPlayChainView::imageWidth, HexagonPlayChainView::imageHeight);
    return cell;
}

std::shared_ptr<HexagonView> PlayChainView::newFlyBackCopy(Hexagon& model) const {
    auto copy = std::make_shared<HexagonView>();
    model.attachView(copy.get());
    copy->setSize(Dim::iconWidth, Dim::iconHeight);
    return copy;
}

void PlayChainView::createHexagons() {
    for (auto& cell : hexagons) cell->remove();
    hexagons.clear();
    ownModels.clear();
    for (auto& [kind, copies] : scalesFlyingCancel)
        for (auto& copy : copies) copy->remove();
    scalesFlyingCancel.clear();

    const int n = playChain ? playChain->getChainSize() : 0;
    for (int i = 0; i < n; ++i) {
        // The cell works on a model that the row owns, not on one of the chain's. Each model has
        // its own allocation, so its address holds when the vector grows.
        ownModels.push_back(std::make_unique<Hexagon>());
        auto cell = newRowCell(*ownModels.back());
        cell->setPosition(static_cast<float>(i) * (HexagonPlayChainView::imageWidth + interHexagonGap), 0);
        cell->setName(gdx::format("playChainViewHex%d", i + 1));
        cell->setTouchable(gdx::Touchable::disabled);
        addActor(cell);
        hexagons.push_back(cell);
    }
    // Called for its side effect: the map is empty here, so each real kind gets one hidden copy in
    // advance.
    for (ScaleKind kind : ScaleKinds::VALUES()) {
        if (kind == ScaleKind::NONE || kind == ScaleKind::ANY) continue;
        flyBackCopy(kind);
    }
    setSize(static_cast<float>(n) * (Dim::iconWidth + interHexagonGap) + 10, Dim::iconHeight + 10);
}

const std::vector<std::shared_ptr<HexagonView>>& PlayChainView::getFlyBackCopies(ScaleKind kind) const {
    static const std::vector<std::shared_ptr<HexagonView>> none;
    auto it = scalesFlyingCancel.find(kind);
    return it == scalesFlyingCancel.end() ? none : it->second;
}

HexagonView& PlayChainView::flyBackCopy(ScaleKind kind) {
    auto& copies = scalesFlyingCancel[kind];
    // A copy is free only if it is hidden and has no actions left. Hiding is not the flight's last
    // step, so visibility alone could hand out a copy whose sequence has still to finish.
    for (auto& copy : copies)
        if (!copy->isVisible() && !copy->hasActions()) return *copy;
    // Two scales of one colour may fly back in one cancel: each gets its own copy.
    ownModels.push_back(std::make_unique<Hexagon>());
    Hexagon& model = *ownModels.back();
    model.take(kind);
    auto copy = newFlyBackCopy(model);
    int number = 0;
    // Numbers run across all kinds. The new copy is not in its list yet, hence the + 1: with five
    // copies made, the next is hexScalesForCancelFlyback6.
    for (const auto& [k, list] : scalesFlyingCancel) number += static_cast<int>(list.size());
    copy->setName(gdx::format("hexScalesForCancelFlyback%d", number + 1));
    copy->setPosition(0, 0);
    copy->setTouchable(gdx::Touchable::disabled);
    copy->setVisible(false);
    addActor(copy);
    copies.push_back(copy);
    return *copy;
}

// An index outside the row gives 0 instead of failing. If getNext() lies past the last cell,
// flyCancel() therefore aims at x = 0 - 14 = -14.
float PlayChainView::getHexagonX(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= hexagons.size()) return 0;
    return hexagons[static_cast<std::size_t>(i)]->getX();
}

float PlayChainView::getHexagonY(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= hexagons.size()) return 0;
    return hexagons[static_cast<std::size_t>(i)]->getY();
}

float PlayChainView::getLastHexagonRightX() const {
    if (hexagons.empty()) return 0;
    return hexagons.back()->getX() + hexagons.back()->getWidth();
}

float PlayChainView::getVisualWidth() const {
    if (hexagons.empty()) return 0;
    const float n = static_cast<float>(hexagons.size());
    return n * hexagons.front()->getWidth() + n * interHexagonGap;
}

void PlayChainView::hideScale(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < hexagons.size()) hexagons[static_cast<std::size_t>(i)]->setVisible(false);
}

// The start lies 45 per cell left of the actor's centre and the cells follow at steps of 100. With
// an actor at x 200, width 600 and 4 cells, the centre is 500 and the cells go to 320, 420, 520
// and 620.
void PlayChainView::positionAccordingTo(const gdx::Actor& actor) {
    const float n = static_cast<float>(hexagons.size());
    const float centre = actor.getX() + actor.getWidth() / 2;
    for (std::size_t i = 0; i < hexagons.size(); ++i)
        hexagons[i]->setPosition(static_cast<float>(i) * 100.0f + centre - n * 90.0f / 2, actor.getY() + 22);
    updateHighlighter();
}

void PlayChainView::revealHexagonsAfterHistoryRestore(float interval) {
    for (std::size_t i = 0; i < hexagons.size(); ++i) {
        auto& cell = hexagons[i];
        cell->clearActions();
        cell->addAction(Actions::sequence(Actions::hide(), Actions::delay(static_cast<float>(i) * interval + 0.25f),
                                          Actions::show()));
    }
}

// Actions go first, because a highlight still growing would overwrite the new scale on its next
// step.
void PlayChainView::scaleAllToSize(float scale) {
    for (auto& cell : hexagons) {
        cell->clearActions();
        cell->setScale(scale);
    }
}

// The sizes are compared before a cell is changed, so a mismatch leaves the whole row as it was.
// Cells are never added or removed here.
bool PlayChainView::setScales(const std::vector<ScaleKind>& scales, const char* message) {
    if (scales.size() != hexagons.size()) {
        gdx::Log::info(TAG, message);
        return false;
    }
    for (std::size_t i = 0; i < scales.size(); ++i) hexagons[i]->getModel()->take(scales[i]);
    return true;
}

void PlayChainView::updateGenerate() {
    if (playChain) setScales(playChain->getScales(), "Cannot update scales for an hexagons array of different size.");
}

// With next = 2 in a row of 4, cells 0 and 1 are hidden and 2 and 3 shown. Without a chain next
// counts as 0 and the whole row shows.
void PlayChainView::updateVisibleScales() {
    const int next = playChain ? playChain->getNext() : 0;
    for (std::size_t i = 0; i < hexagons.size(); ++i) hexagons[i]->setVisible(static_cast<int>(i) >= next);
}

void PlayChainView::updateHighlighter() {
    if (!playChain) return;
    const int next = playChain->getNext();
    if (next < 0 || static_cast<std::size_t>(next) >= hexagons.size()) return;
    // A highlight still growing on an earlier cell stops there.
    if (highlight) {
        if (gdx::Actor* grown = highlight->getActor()) grown->removeAction(highlight);
        highlight.reset();
    }
    // Comes after the old growth is removed, which would otherwise go on scaling its cell.
    for (auto& cell : hexagons) cell->setScale(1);
    auto& cell = hexagons[static_cast<std::size_t>(next)];
    cell->toFront();
    // Scaling works around the origin: from the centre the cell grows evenly and stays in its
    // place.
    cell->setOrigin(gdx::Align::center);
    highlight = Actions::scaleTo(HIGHLIGHT_SCALE, HIGHLIGHT_SCALE, HIGHLIGHT_TIME);
    cell->addAction(highlight);
}

// Each cell is put at its final place, pushed 90 to the right and brought back by a relative move.
// Earlier actions are cleared because a second relative move would carry the cell too far. Cell 2
// waits 0.2 seconds and arrives 0.4 later, at 0.6.
void PlayChainView::slideAppear() {
    for (std::size_t i = 0; i < hexagons.size(); ++i) {
        auto& cell = hexagons[i];
        cell->clearActions();
        cell->setPosition(static_cast<float>(i) * (cell->getWidth() + interHexagonGap), 0);
        cell->moveBy(SLIDE_DISTANCE, 0);
        cell->addAction(Actions::sequence(
            Actions::alpha(0), Actions::delay(static_cast<float>(i) * SLIDE_STAGGER), Actions::show(),
            Actions::parallel(Actions::alpha(1, SLIDE_TIME), Actions::moveBy(-SLIDE_DISTANCE, 0, SLIDE_TIME))));
    }
    setVisible(true);
    // Has to follow the loop, whose clearActions() would drop the growth again.
    updateHighlighter();
}

void PlayChainView::update(PlayChain::Operation operation) {
    if (!playChain) return;
    const int next = playChain->getNext();
    switch (operation) {
        case PlayChain::Operation::PLAY:
        case PlayChain::Operation::CANCEL_ALL:
            updateVisibleScales();
            updateHighlighter();
            break;
        case PlayChain::Operation::CANCEL:
            for (auto& cell : hexagons) cell->setScale(1);
            // The fly-back reveals the slot when its scale arrives.
            hideScale(next);
            break;
        case PlayChain::Operation::GENERATE:
        case PlayChain::Operation::GENERATE_FIXED:
            updateGenerate();
            updateVisibleScales();
            updateHighlighter();
            if (allowingSlideAppear) {
                setVisible(false);
                slideAppear();
            }
            break;
        case PlayChain::Operation::FLY_BACK_SFX: {
            Hexagon* cell = playChain->getLastFlyBackSFX();
            if (cell)
                flyCancel(cell, cell->getScaleKind(), FLY_BACK_TIME, playChain->getLastFlyBackSFXindex(),
                          playChain->getLastFlyBackSFXcount());
            break;
        }
        case PlayChain::Operation::RESTORE:
            break;
    }
}

void PlayChainView::flyCancel(Hexagon* hexagon, ScaleKind kind, float duration, int index, int count) {
    auto* source = dynamic_cast<gdx::Actor*>(services::IHexagonView::of(hexagon));
    if (!source || !playChain) return;
    // The copy is a child of the row, so the start is the cell's position less the row's: a cell
    // at (700, 500) and a row at (600, 100) give (100, 400). Both positions must be in the same
    // coordinates.
    const float sx = source->getX() - getX(), sy = source->getY() - getY();
    const int next = playChain->getNext();
    const float tx = getHexagonX(next) - 14, ty = getHexagonY(next);

    HexagonView& copy = flyBackCopy(kind);
    copy.getModel()->take(kind);
    copy.toFront();
    copy.getColor().a = 1;
    copy.setPosition(sx, sy);
    copy.setScale(1);
    copy.setVisible(true);
    copy.getModel()->setVisible(true);
    copy.clearActions();
    Hexagon* copyModel = copy.getModel();
    const bool last = index == count - 1;
    // Flights of one batch run one after another: at 0.3 seconds each, index 2 waits 0.6 and lands
    // at 0.9. The copy already shows at its start while it waits.
    copy.addAction(Actions::sequence(
        Actions::delay(static_cast<float>(index) * duration), Actions::run([] {}),
        Actions::parallel(Actions::moveTo(tx, ty, duration, Interpolation::circleOut),
                          Actions::scaleTo(FLY_BACK_SCALE, FLY_BACK_SCALE, duration)),
        Actions::run([this, next, last] {
            // On landing the highlight is set at once to 1.4 rather than grown. The slot's index
            // was fixed when the flight began and is checked because getNext() may have been
            // outside the row.
            for (auto& cell : hexagons) cell->setScale(1);
            if (next >= 0 && static_cast<std::size_t>(next) < hexagons.size()) {
                hexagons[static_cast<std::size_t>(next)]->setScale(HIGHLIGHT_SCALE);
                hexagons[static_cast<std::size_t>(next)]->setVisible(true);
            }
            if (last) cancelSFXDoneCallback->run(std::any());
        }),
        Actions::hide(), Actions::run([copyModel] { copyModel->setVisible(false); })));
}

}  // namespace glimmerfolds::boards::views
