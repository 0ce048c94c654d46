#pragma once

#include <memory>
#include <string>

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/resources/DrawableSetter.hpp"
#include "KORVEL2/resources/FontSetter.hpp"
#include "gdx/scenes/scene2d/ui/Dialog.hpp"

namespace gdx {
class Skin;
}

namespace KORVEL2::actors::editors::layers {
class QEVWidgetEditLayerGroup;
}

namespace KORVEL2::actors::widgets {

// The window widget on the platform's dialog (content and button tables under the title), with a
// named background picture and a named title font and colour, from a private copy of a skin's
// window style. No title padding, background actor or bouncing entrance. Kind DIALOG: as the
// window's without TitlePadTop.
class QEVDialog : public gdx::Dialog, public QEVDisposableActor {
public:
    QEVDialog(const std::string& skinName, const std::string& styleName);
    ~QEVDialog() override;

    static void registerKind();

    // 200 by 200 while it holds only its own three rows; otherwise fits around the other children.
    void autosize() override;
    std::shared_ptr<gdx::Actor> cloneWidget(gdx::Group& parent) override;
    void disableEditMode() override;
    void dispose() override;
    std::shared_ptr<editors::layers::QEVWidgetEditLayer> getEditLayer() const override;

    std::string getBackgroundDrawable() const;
    void setBackgroundDrawable(const std::string& name);
    std::string getFont() const;
    void setFont(const std::string& name);
    std::string getFontColor() const;
    void setFontColor(const std::string& hex);

    const std::string& getSkinAsString() const { return skinName; }
    const std::string& getStyleAsString() const { return styleName; }
    void setSkinAsString(const std::string& name) { skinName = name; }
    void setStyleAsString(const std::string& name) { styleName = name; }

    std::string getTitleAsString() const;
    // The title text only; its alignment stays.
    void setTitleAsString(const std::string& title);

    bool isWithinStage() const { return mustStayWithinStage; }
    void stayWithinStage(bool stay);

    void draw(gdx::Batch& batch, float parentAlpha) override;

private:
    QEVDialog(const std::string& title, std::shared_ptr<gdx::Skin> skin, const std::string& styleName);
    void applyBackground();
    void applyFont();

    std::shared_ptr<editors::layers::QEVWidgetEditLayerGroup> editLayer;
    std::string skinName;
    std::string styleName;
    std::shared_ptr<gdx::Skin> skin;
    std::unique_ptr<resources::DrawableSetter> bgSetter;
    std::unique_ptr<resources::FontSetter> fontSetter;
    bool mustStayWithinStage = true;
};

}  // namespace KORVEL2::actors::widgets
