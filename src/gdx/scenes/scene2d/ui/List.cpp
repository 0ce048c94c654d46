/*
 * Shows strings as rows of equal height and lets the user pick one by pointer or keys. Input and
 * the selection setters go through changeSelection(), which can fire a change event and undo the
 * choice; setItems() sets the index directly. layout() positions nothing: it measures the row
 * height and preferred size, which the getters, hit testing and drawing read after validate(). An
 * index of -1 means that nothing is selected.
 */
#include "gdx/scenes/scene2d/ui/List.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "gdx/Keys.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/GlyphLayout.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/ItemSelection.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/Drawable.hpp"

namespace gdx {

class ListInputListener : public InputListener {
public:
    explicit ListInputListener(List& list) : list_(list) {}
    bool touchDown(InputEvent&, float, float y, int pointer, int button) override {
        if (pointer != 0 || button != 0) return true;
        if (list_.selectionDisabled_) return true;
        if (Stage* stage = list_.getStage()) stage->setKeyboardFocus(&list_);
        const int index = list_.getItemIndexAt(y);
        // A press outside the rows keeps the selection, though the list has asked for the keyboard
        // focus by then.
        if (index != -1) list_.changeSelection(index, true);
        return true;
    }
    bool keyDown(InputEvent&, int keycode) override {
        if (list_.items_.empty() || list_.selectionDisabled_) return false;
        const int last = static_cast<int>(list_.items_.size()) - 1;
        int index = list_.selectedIndex_;
        // With no selection (-1), down gives 0 and so does up, as max(0, -2) is 0. At either end
        // the index stays put and no event is fired, yet the key counts as handled.
        switch (keycode) {
            case Keys::HOME: index = 0; break;
            case Keys::END: index = last; break;
            case Keys::DOWN: index = std::min(last, index + 1); break;
            case Keys::UP: index = std::max(0, index - 1); break;
            default: return false;
        }
        list_.changeSelection(index, true);
        return true;
    }

private:
    List& list_;
};

List::List(const ListStyle& style) {
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
    addListener(std::make_shared<ListInputListener>(*this));
}

List::List(const Skin& skin, std::string_view styleName) : List(*skin.get<ListStyle>(styleName)) {}

void List::setStyle(const ListStyle& style) {
    // layout() and draw() use the font without a check, so a style lacking one must not replace
    // the current style.
    if (!style.font) {
        Log::error("List", "a list style needs a font; the style is not changed");
        return;
    }
    style_ = style;
    invalidateHierarchy();
}

void List::setItems(std::vector<std::string> items) {
    const std::string* selected = getSelected();
    // getSelected() points into items_, so the text is copied before the vector is replaced. With
    // "b" selected, the new items a, c, b give index 2, the items x, y give 0 and an empty list
    // gives -1. Among equal strings the first one is selected.
    const std::optional<std::string> old = selected ? std::optional<std::string>(*selected) : std::nullopt;
    items_ = std::move(items);
    const int index = ItemSelection::indexAfterChange(items_, old ? &*old : nullptr);
    // A new item list is not a user's choice: no event.
    selectedIndex_ = index;
    invalidateHierarchy();
}

const std::string* List::getSelected() const { return ItemSelection::itemAt(items_, selectedIndex_); }

// An item that is not in the list gives -1 and so clears the selection.
void List::setSelected(const std::string& item) {
    changeSelection(ItemSelection::indexOf(items_, item), programmaticChangeEvents_);
}

void List::setSelectedIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        Log::error("List", "selected index " + std::to_string(index) + " is out of range; ignored");
        return;
    }
    changeSelection(index, programmaticChangeEvents_);
}

bool List::changeSelection(int index, bool fireEvent) {
    if (index == selectedIndex_) return false;
    const int old = selectedIndex_;
    // The new index is in place before the event, so listeners read the new selection. fire()
    // returns true when the event was cancelled, and the old index is then restored.
    selectedIndex_ = index;
    if (fireEvent) {
        ChangeListener::ChangeEvent event;
        if (fire(event)) {
            selectedIndex_ = old;
            return false;
        }
    }
    return true;
}

void List::layout() {
    BitmapFont& font = *style_.font;
    const auto& sel = style_.selection;
    // The descent is negative, so this adds room above and below the capitals: 10 + 3 * 2 = 16, or
    // 20 with selection paddings of 2 and 2. Every row gets the paddings, so text does not shift
    // when selected.
    itemHeight_ = font.getCapHeight() - font.getDescent() * 2;
    if (sel) itemHeight_ += sel->getTopHeight() + sel->getBottomHeight();
    prefWidth_ = 0;
    GlyphLayout layout;
    for (const auto& item : items_) {
        layout.setText(font, item);
        prefWidth_ = std::max(prefWidth_, layout.width);
    }
    if (sel) prefWidth_ += sel->getLeftWidth() + sel->getRightWidth();
    prefHeight_ = static_cast<float>(items_.size()) * itemHeight_;
    if (const auto& bg = style_.background) {
        prefWidth_ = std::max(prefWidth_ + bg->getLeftWidth() + bg->getRightWidth(), bg->getMinWidth());
        prefHeight_ = std::max(prefHeight_ + bg->getTopHeight() + bg->getBottomHeight(), bg->getMinHeight());
    }
}

float List::getItemHeight() {
    validate();
    return itemHeight_;
}

float List::getPrefWidth() {
    validate();
    return prefWidth_;
}

float List::getPrefHeight() {
    validate();
    return prefHeight_;
}

int List::getItemIndexAt(float y) {
    validate();
    float height = getHeight();
    if (style_.background) {
        height -= style_.background->getTopHeight() + style_.background->getBottomHeight();
        y -= style_.background->getBottomHeight();
    }
    if (itemHeight_ <= 0) return -1;
    // y grows upwards while rows count from the top. With a height of 100 and rows of 20, y = 95
    // gives 5 / 20 and index 0, and y = 30 gives 70 / 20 and index 3. Just above the rows floor()
    // yields -1, where a plain cast would give 0 and hit the first row.
    const int index = static_cast<int>(std::floor((height - y) / itemHeight_));
    if (index < 0 || index >= static_cast<int>(items_.size())) return -1;
    return index;
}

void List::draw(Batch& batch, float parentAlpha) {
    validate();
    const Color old = batch.getColor();
    const Color& c = getColor();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    float x = getX(), y = getY(), width = getWidth(), height = getHeight();
    float itemY = height;
    if (const auto& bg = style_.background) {
        bg->draw(batch, x, y, width, height);
        x += bg->getLeftWidth();
        itemY -= bg->getTopHeight();
        width -= bg->getLeftWidth() + bg->getRightWidth();
    }
    BitmapFont& font = *style_.font;
    // The font may be shared, so its colour is put back after the last row.
    const Color fontOld = font.getColor();
    for (int i = 0; i < static_cast<int>(items_.size()); i++) {
        const bool selected = i == selectedIndex_;
        // itemY is the row's top edge, while a drawable is placed by its lower edge. It is drawn
        // first so that the text lies over it.
        if (selected && style_.selection) style_.selection->draw(batch, x, y + itemY - itemHeight_, width, itemHeight_);
        Color fc = (selected ? style_.fontColorSelected : style_.fontColorUnselected).value_or(Color(1, 1, 1, 1));
        fc.mul(getColor());
        fc.a *= parentAlpha;
        font.setColor(fc);
        drawItem(batch, font, i, items_[static_cast<std::size_t>(i)], x, y + itemY, width);
        itemY -= itemHeight_;
    }
    font.setColor(fontOld);
    batch.setColor(old);
}

void List::drawItem(Batch& batch, BitmapFont& font, int /*index*/, const std::string& item, float x, float top,
                    float width) {
    const auto& sel = style_.selection;
    const float left = sel ? sel->getLeftWidth() : 0, right = sel ? sel->getRightWidth() : 0;
    // With a top of 100, a padding of 2 and a descent of -3 the text starts at 95. Capitals 10
    // high then end at 85, which leaves 3 for descenders and 2 of bottom padding in a row of 20.
    const float textTop = top - (sel ? sel->getTopHeight() : 0) + font.getDescent();
    font.draw(batch, item, x + left, textTop, width - left - right, alignment_, false);
}

}  // namespace gdx
