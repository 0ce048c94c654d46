#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayerGroup;
}

namespace KORVEL2::actors::widgets {

// A scroll pane whose content is the last actor added to it: adding another moves the previous
// content to the pane's parent (or, while the pane has none, just out of the pane). It works from
// a private copy of a skin's scroll-pane style and starts without overscroll, flinging, fading
// scroll bars or variable-size knobs. Kind SCROLLPANE: Name, X, Y, Width, Height, Skin, Style,
// Corner, Background, ScrollBar, ScrollKnob, HorizontalScroll, VerticalScroll.
class QEVScrollPane : public gdx::ScrollPane, public QEVDisposableActor {
public:
    QEVScrollPane(const std::string& skinName, const std::string& styleName);
    ~QEVScrollPane() override;

    static void registerKind();

    // Fits the pane around its children, as a group does (200 by 200 without children).
    void autosize() override;
    // A new pane of the same skin and style with a copy of the content widget.
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases the four setters; the content is not disposed.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override;

    // Each makes the actor the content (the index or neighbour is ignored).
    void addActor(std::shared_ptr<gdx::Actor> actor) override;
    void addActorAt(int index, std::shared_ptr<gdx::Actor> actor) override;
    void addActorBefore(const gdx::Actor* actorBefore, std::shared_ptr<gdx::Actor> actor) override;
    void addActorAfter(const gdx::Actor* actorAfter, std::shared_ptr<gdx::Actor> actor) override;

    // "atlas/region" when the style slot (corner, background, hScroll, hScrollKnob) is present.
    std::string getCorner() const;
    std::string getBackground() const;
    std::string getScrollBar() const;
    std::string getScrollKnob() const;
    // "" changes nothing; a name without "/" is refused (logged). The bar fills hScroll and
    // vScroll, the knob hScrollKnob and vScrollKnob.
    void setCorner(const std::string& name);
    void setBackground(const std::string& name);
    void setScrollBar(const std::string& name);
    void setScrollKnob(const std::string& name);

    bool hasHorizontalScroll() const { return !disabledX; }
    bool hasVerticalScroll() const { return !disabledY; }
    void setHorizontalScroll(bool scroll);
    void setVerticalScroll(bool scroll);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVScrollPane(std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyCorner();
    void applyBackground();
    void applyScrollBar();
    void applyScrollKnob();
    void replaceContent(std::shared_ptr<gdx::Actor> actor);
    // Moves the content to the pane's parent (unused, kept for editors).
    void releaseCurrentWidget();

    std::shared_ptr<editors::layers::QEVWidgetEditLayerGroup> editLayer;
    bool disabledX = false;
    bool disabledY = false;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgCornerSetter;
    std::unique_ptr<resources::DrawableSetter> bgBackgroundSetter;
    std::unique_ptr<resources::DrawableSetter> bgScrollBarSetter;
    std::unique_ptr<resources::DrawableSetter> bgScrollKnobSetter;
};

}  // namespace KORVEL2::actors::widgets
