#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"
#include "gdx/scenes/scene2d/ui/Widget.hpp"

namespace gdx {

class EventListener;

// A box showing the selected text; pressing it opens a list of all items in a scroll pane below
// (or above, when there is no room below) it on the stage. Choosing an item selects it and closes
// the list; pressing anywhere else closes it too. A change of selection fires a ChangeEvent.
// Like the list, a selection is required while there are items.
class SelectBox : public Widget {
public:
    struct SelectBoxStyle {
        std::shared_ptr<BitmapFont> font;
        std::optional<Color> fontColor, disabledFontColor;
        std::shared_ptr<Drawable> background;
        ScrollPane::ScrollPaneStyle scrollStyle;
        List::ListStyle listStyle;
        std::shared_ptr<Drawable> backgroundOver, backgroundOpen, backgroundDisabled;

        SelectBoxStyle() = default;
        SelectBoxStyle(const SelectBoxStyle&) = default;
        SelectBoxStyle& operator=(const SelectBoxStyle&) = default;
    };

    explicit SelectBox(const SelectBoxStyle& style);
    SelectBox(const Skin& skin, std::string_view styleName = "default");
    ~SelectBox() override;

    // A style without a font is refused (logged).
    virtual void setStyle(const SelectBoxStyle& style);
    const SelectBoxStyle& getStyle() const { return style_; }

    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& getItems() const { return items_; }
    const std::string* getSelected() const;
    void setSelected(const std::string& item);
    int getSelectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    void setDisabled(bool disabled);
    bool isDisabled() const { return disabled_; }
    // Most items the open list shows without scrolling (0: as many as fit the stage).
    void setMaxListCount(int count) { maxListCount_ = count; }

    void showList();
    void hideList();
    bool isListShown() const { return popup_ != nullptr && popup_->getStage() != nullptr; }
    // The list of the open popup (null when closed).
    List* getPopupList() const { return popupList_.get(); }

    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;
    float getPrefWidth() override;
    float getPrefHeight() override;
    void setStage(Stage* stage) override;

private:
    friend class SelectBoxInput;
    bool changeSelection(int index);

    SelectBoxStyle style_;
    std::vector<std::string> items_;
    int selectedIndex_ = -1;
    bool disabled_ = false, over_ = false;
    int maxListCount_ = 0;
    float prefWidth_ = 0, prefHeight_ = 0;
    std::shared_ptr<ScrollPane> popup_;
    std::shared_ptr<List> popupList_;
    std::shared_ptr<EventListener> outsideListener_;
    // The last closed popup, kept until the next one opens: it may be closed by its own listener.
    std::shared_ptr<ScrollPane> retiredPopup_;
    std::shared_ptr<List> retiredList_;
    std::shared_ptr<EventListener> retiredOutside_;
    Stage* popupStage_ = nullptr;
};

}  // namespace gdx
