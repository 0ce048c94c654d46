#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayerGroup;
}

namespace KORVEL2::actors::widgets {

// The toolkit's window: a window with a centred title, a named background picture, a named title
// font and colour, a top padding of the title row, an optional actor drawn behind it (not a
// child) and a bouncing entrance. It works from a private copy of a skin's window style. The
// widgets an actor list places in it are its children. Kind WINDOW: Name, X, Y, Width, Height,
// Title, TitleFont, TitleFontColor, TitlePadTop, Skin, Style, Background, Movable, Modal,
// WithinStage.
class QEVWindow : public gdx::Window, public QEVDisposableActor {
public:
    QEVWindow(const std::string& skinName, const std::string& styleName);
    ~QEVWindow() override;

    static void registerKind();

    // Fits the window around its children (not the title row), which keep their places on the
    // parent; without children the background's minimum size, or 200 by 200.
    void autosize() override;
    // A copy of the window's own properties (not its children, background actor or actions).
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases the background and font setters.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override;

    // "atlas/region" when the style has a background, else "".
    std::string getBackgroundDrawable() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setBackgroundDrawable(const std::string& name);
    // The title font, by name (an unknown one falls back to the default skin's "default-font").
    std::string getFont() const;
    void setFont(const std::string& name);
    // The title font colour as "rrggbbaa" ("" without one); "" changes nothing.
    std::string getFontColor() const;
    void setFontColor(const std::string& hex);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    std::string getTitleAsString() const;
    // Sets the title and centres it.
    void setTitleAsString(const std::string& title);
    float getTitlePadTop() const { return titlePadTop; }
    // The title row's top padding; the row is packed again.
    void setTitlePadTop(float pad);

    // Drawn behind the window, in the coordinates of the window's parent; nullptr removes it.
    void setBackgroundActor(std::shared_ptr<gdx::Actor> actor) { backgroundActor = std::move(actor); }
    const std::shared_ptr<gdx::Actor>& getBackgroundActor() const { return backgroundActor; }

    bool isWithinStage() const { return mustStayWithinStage; }
    void stayWithinStage(bool stay);

    // Shows the window, drops its actions and scales it from 0.3 to 1 about its centre over the
    // duration with a bounce at the end.
    void showBouncing() { showBouncing(1.0f); }
    void showBouncing(float duration);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVWindow(const std::string& title, std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyBackground();
    void applyFont();

    std::shared_ptr<editors::layers::QEVWidgetEditLayerGroup> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
    float titlePadTop = 0;
    std::shared_ptr<gdx::Actor> backgroundActor;
    bool mustStayWithinStage = true;
};

// The window fit shared with the dialog: the children other than the skipped ones give the box;
// every child moves by (-minX, -minY) and the window by (+minX, +minY). False when no child counts.
bool fitWindowToChildren(gdx::Window& window, const std::vector<const gdx::Actor*>& skipped);

}  // namespace KORVEL2::actors::widgets
