#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/ui/Widget.hpp"
#include "gdx/utils/Align.hpp"

namespace gdx {

class BitmapFont;
class Drawable;
class Skin;

// A vertical list of texts with one selected item, drawn over the selection drawable in the
// selected font colour (the others in the unselected colour). A selection is required: setting
// items keeps the selected item when it is still there and otherwise selects the first item;
// setSelectedIndex(-1) clears it. Clicking an item (or the arrow, Home and End keys while the list
// has the keyboard focus) selects it. A change fires a ChangeEvent; a cancel restores the old
// selection. Each item is the font's cap height plus twice its descent plus the selection
// drawable's top and bottom paddings high.
class List : public Widget {
public:
    struct ListStyle {
        std::shared_ptr<BitmapFont> font;
        std::optional<Color> fontColorSelected;    // none: white
        std::optional<Color> fontColorUnselected;  // none: white
        std::shared_ptr<Drawable> selection;
        std::shared_ptr<Drawable> background;

        ListStyle() = default;
        ListStyle(std::shared_ptr<BitmapFont> f, std::optional<Color> selected, std::optional<Color> unselected,
                  std::shared_ptr<Drawable> sel)
            : font(std::move(f)), fontColorSelected(selected), fontColorUnselected(unselected), selection(std::move(sel)) {}
        ListStyle(const ListStyle&) = default;
        ListStyle& operator=(const ListStyle&) = default;
    };

    explicit List(const ListStyle& style);
    List(const Skin& skin, std::string_view styleName = "default");

    // A style without a font is refused (logged).
    virtual void setStyle(const ListStyle& style);
    const ListStyle& getStyle() const { return style_; }
    // The style to change in place (call setStyle(getStyle()) afterwards to lay out again).
    ListStyle& editStyle() { return style_; }

    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& getItems() const { return items_; }
    void clearItems() { setItems({}); }

    // The selected item, or null.
    const std::string* getSelected() const;
    // Selects the first item equal to the text; a text not in the list clears the selection.
    void setSelected(const std::string& item);
    int getSelectedIndex() const { return selectedIndex_; }
    // -1 clears; an index out of range is refused (logged).
    void setSelectedIndex(int index);
    void setSelectionDisabled(bool disabled) { selectionDisabled_ = disabled; }
    bool isSelectionDisabled() const { return selectionDisabled_; }
    void setProgrammaticChangeEvents(bool on) { programmaticChangeEvents_ = on; }

    // Horizontal alignment of the texts.
    void setAlignment(int align) { alignment_ = align; }

    float getItemHeight();
    // The index of the item at y (list coordinates), or -1.
    int getItemIndexAt(float y);

    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;
    float getPrefWidth() override;
    float getPrefHeight() override;

protected:
    virtual void drawItem(Batch& batch, BitmapFont& font, int index, const std::string& item, float x, float y,
                          float width);
    // Selection change with its event; returns whether it happened.
    bool changeSelection(int index, bool fireEvent);

private:
    friend class ListInputListener;

    ListStyle style_;
    std::vector<std::string> items_;
    int selectedIndex_ = -1;
    bool selectionDisabled_ = false, programmaticChangeEvents_ = true;
    int alignment_ = Align::left;
    float itemHeight_ = 0, prefWidth_ = 0, prefHeight_ = 0;
};

}  // namespace gdx
