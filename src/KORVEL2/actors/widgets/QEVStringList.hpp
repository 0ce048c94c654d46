#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::widgets {

// A selectable list of texts from a private copy of a skin's list style, with a named background,
// selection drawable and font and the selected and unselected font colours. An actor list gives it
// one item (the Item property); game code sets the items itself. Kind STRINGLIST: Name, X, Y,
// Width, Height, Skin, Style, Background, Selection, Font, FontColorSelected, FontColorUnselected,
// Item, SelectionLeftWidth, SelectionBottomHeight, SelectionTopHeight.
class QEVStringList : public gdx::List, public QEVDisposableActor {
public:
    QEVStringList(const std::string& skinName, const std::string& styleName);
    ~QEVStringList() override;

    static void registerKind();

    // Does nothing.
    void autosize() override {}
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    // Releases the background, selection and font setters, in that order.
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override { return editLayer; }

    std::string getBackground() const;
    std::string getSelectionDrawable() const;
    // "" changes nothing; a name without "/" is refused (logged).
    void setBackground(const std::string& name);
    void setSelectionDrawable(const std::string& name);

    std::string getFont() const;
    void setFont(const std::string& name);
    // "rrggbbaa" or "" without a colour; "" changes nothing, a text that is not up to eight
    // hexadecimal digits is refused (logged).
    std::string getFontColorSelected() const;
    std::string getFontColorUnselected() const;
    void setFontColorSelected(const std::string& hex);
    void setFontColorUnselected(const std::string& hex);

    // The first item, or "".
    std::string getItemAsString() const;
    // The items become exactly this one.
    void setItemAsString(const std::string& item);

    // The selection drawable's paddings (0 without one). Setting one needs a selection drawable;
    // the widget's own drawable is changed, never the skin's (a skin drawable is copied first).
    float getSelectionLeftWidth() const;
    float getSelectionBottomHeight() const;
    float getSelectionTopHeight() const;
    void setSelectionLeftWidth(float value);
    void setSelectionBottomHeight(float value);
    void setSelectionTopHeight(float value);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVStringList(std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyBackground();
    void applySelection();
    void applyFont();
    // The selection drawable to change in place: the setter's own, or a private copy of the
    // skin's; nullptr without one.
    gdx::Drawable* ownSelection();

    std::shared_ptr<editors::layers::QEVWidgetEditLayer> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    std::unique_ptr<resources::DrawableSetter> selectionSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
    std::shared_ptr<gdx::Drawable> installedSelection;
    std::shared_ptr<gdx::Drawable> selectionCopy;
};

}  // namespace KORVEL2::actors::widgets
