#pragma once

// PlayChainView: the row of scales offered for the current play. It observes the board's
// PlayChain: highlights the scale that goes next, slides a new chain in, hides the scales already
// placed and flies a cancelled scale back from its cell into the row.
//
// What a board scene supplies: the regions of HexagonPlayChainView and HexagonView first; then
// the view, added to the stage root, attached to the board's play chain (that builds the row) and
// placed centred on the "imgScalesBase" bar with getVisualWidth(). The controller's cancel
// callback (setCancelSFXDoneCallback) runs when the last scale of a fly-back has arrived.

#include <map>
#include <memory>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"
#include "glimmerfolds/boards/PlayChain.hpp"
#include "glimmerfolds/boards/views/HexagonPlayChainView.hpp"
#include "tarvox/extra/SimpleCallback.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace gdx {
class Action;
class EventListener;
}  // namespace gdx

namespace glimmerfolds::boards::views {

class PlayChainView : public KORVEL2::actors::widgets::QEVGroup, public PlayChain::View {
public:
    using ClickCallback = tarvox::extra::TypedCallback<services::IHexagonView*>;
    static constexpr float interHexagonGap = 22.0f;
    static constexpr float FLY_BACK_TIME = 0.3f;
    static constexpr float HIGHLIGHT_SCALE = 1.4f;

    PlayChainView();
    ~PlayChainView() override;

    // ---- ObjectView -----------------------------------------------------------------------------
    void onAttach(modelview::ObjectModel& model) override;
    void onDetach(modelview::ObjectModel& model) override;
    void update(PlayChain::Operation operation) override;

    void allowSlideAppear(bool flag) { allowingSlideAppear = flag; }
    bool isSlideAppearAllowed() const { return allowingSlideAppear; }
    // The scale of `kind` flies from the board cell `hexagon` back into the slot of the chain's
    // next scale: it starts index x duration late and takes duration; the done callback runs when
    // the last of count has landed.
    virtual void flyCancel(Hexagon* hexagon, ScaleKind kind, float duration, int index, int count);
    // Position of cell i within the row.
    virtual float getHexagonX(int i) const;
    virtual float getHexagonY() const { return getHexagonY(0); }
    virtual float getHexagonY(int i) const;
    virtual float getLastHexagonRightX() const;
    virtual float getVisualWidth() const;
    virtual void hideScale(int i);
    virtual void positionAccordingTo(const gdx::Actor& actor);
    virtual void restore() { updateGenerate(); }
    virtual void revealHexagonsAfterHistoryRestore(float interval);
    virtual void scaleAllToSize(float scale);
    void setCancelSFXDoneCallback(tarvox::extra::SimpleCallbackPtr callback);
    void setClickCallback(ClickCallback::Ptr callback);
    // The cells slide in from the right one after another.
    virtual void slideAppear();
    virtual void updateGenerate();
    // The next scale grows to 1.4 (every other back to 1).
    virtual void updateHighlighter();

    const std::vector<std::shared_ptr<HexagonView>>& getHexagons() const { return hexagons; }
    PlayChain* getPlayChain() const { return playChain; }
    // The fly-back copies of a kind made so far.
    const std::vector<std::shared_ptr<HexagonView>>& getFlyBackCopies(ScaleKind kind) const;

protected:
    // Builds the row for the chain (the cells and the fly-back copies).
    virtual void createHexagons();
    // A cell of the row with its own hidden model.
    virtual std::shared_ptr<HexagonView> newRowCell(Hexagon& model) const;
    virtual std::shared_ptr<HexagonView> newFlyBackCopy(Hexagon& model) const;
    // Each cell i visible exactly when i >= next.
    void updateVisibleScales();
    // False (logged) when the chain's size differs from the row's.
    bool setScales(const std::vector<ScaleKind>& scales, const char* message);
    // A fly-back copy of the kind that is not flying (a new one when all are).
    HexagonView& flyBackCopy(ScaleKind kind);

    PlayChain* playChain = nullptr;
    std::vector<std::shared_ptr<HexagonView>> hexagons;
    std::vector<std::unique_ptr<Hexagon>> ownModels;
    std::map<ScaleKind, std::vector<std::shared_ptr<HexagonView>>> scalesFlyingCancel;
    tarvox::extra::SimpleCallbackPtr cancelSFXDoneCallback;
    ClickCallback::Ptr clickCallback;
    std::shared_ptr<gdx::EventListener> hexagonListener;
    bool allowingSlideAppear = true;
    std::shared_ptr<gdx::Action> highlight;  // the next scale's growth, while it runs
};

}  // namespace glimmerfolds::boards::views
