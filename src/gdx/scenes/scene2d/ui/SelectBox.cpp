/*
 * Draws a closed box showing the selected item and opens a scrolling list of the items on the
 * stage when pressed. A press goes from SelectBoxInput to showList or hideList; a release on a row
 * goes from PopupListListener through setSelectedIndex to changeSelection, where a listener can
 * cancel it. The popup is a child of the stage, not of the box, so hideList, setStage and the
 * destructor have to take it down. Preferred sizes come from layout, which the size getters
 * trigger through validate.
 */
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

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

class SelectBoxInput : public InputListener {
public:
    explicit SelectBoxInput(SelectBox& b) : box_(b) {}
    bool touchDown(InputEvent&, float, float, int pointer, int button) override {
        // The first pointer must use button 0, the left one; presses of further pointers pass with
        // whatever button they report.
        if (pointer == 0 && button != 0) return false;
        if (box_.disabled_) return false;
        if (box_.isListShown())
            box_.hideList();
        else
            box_.showList();
        return true;
    }
    void enter(InputEvent&, float, float, int pointer, Actor*) override {
        // Pointer -1 means the mouse moves with nothing pressed, so dragging a touch across the
        // box does not switch on the hover background.
        if (pointer == -1) box_.over_ = true;
    }
    void exit(InputEvent&, float, float, int pointer, Actor*) override {
        if (pointer == -1) box_.over_ = false;
    }

private:
    SelectBox& box_;
};

namespace {

// Chooses the list item under a release inside the popup.
class PopupListListener : public InputListener {
public:
    explicit PopupListListener(SelectBox& b) : box_(b) {}
    // Accepting the press is what gets the matching touchUp delivered here.
    bool touchDown(InputEvent&, float, float, int, int) override { return true; }
    void touchUp(InputEvent& event, float x, float y, int, int) override {
        List* list = box_.getPopupList();
        // A cancelled touch focus also arrives as a touchUp, for instance when the scroll pane
        // takes over the drag; it must not count as choosing a row.
        if (list == nullptr || event.isTouchFocusCancel()) return;
        if (x < 0 || y < 0 || x > list->getWidth() || y > list->getHeight()) return;
        const int index = list->getItemIndexAt(y);
        // With no row at this height the selection stays as it is, but the popup still closes.
        if (index != -1) box_.setSelectedIndex(index);
        box_.hideList();
    }

private:
    SelectBox& box_;
};

// Closes the popup when the stage is pressed outside it and outside the box.
class OutsideListener : public InputListener {
public:
    OutsideListener(SelectBox& b, Actor& popup) : box_(b), popup_(popup) {}
    bool touchDown(InputEvent& event, float, float, int, int) override {
        Actor* target = event.getTarget();
        // Presses on the box are left to SelectBoxInput. Hiding the list here as well would make
        // that listener find it closed and open it again.
        if (target != nullptr && (target->isDescendantOf(&popup_) || target->isDescendantOf(&box_))) return false;
        box_.hideList();
        // Not handling the press lets it go on to the actor that was hit.
        return false;
    }

private:
    SelectBox& box_;
    Actor& popup_;
};

}  // namespace

SelectBox::SelectBox(const SelectBoxStyle& style) {
    setStyle(style);
    setSize(getPrefWidth(), getPrefHeight());
    addListener(std::make_shared<SelectBoxInput>(*this));
}

SelectBox::SelectBox(const Skin& skin, std::string_view styleName) : SelectBox(*skin.get<SelectBoxStyle>(styleName)) {}

SelectBox::~SelectBox() {
    // The outside listener and the popup's list listener hold plain references to this box, so
    // both must leave the stage before it is gone.
    if (popupStage_ != nullptr && outsideListener_) popupStage_->removeCaptureListener(outsideListener_.get());
    if (popup_) popup_->remove();
}

void SelectBox::setStyle(const SelectBoxStyle& style) {
    if (!style.font) {
        Log::error("SelectBox", "a select box style needs a font; the style is not changed");
        return;
    }
    style_ = style;
    // Only the box's own copy gets the fallback font; the caller's style is not altered.
    if (!style_.listStyle.font) style_.listStyle.font = style_.font;
    invalidateHierarchy();
}

void SelectBox::setItems(std::vector<std::string> items) {
    const std::string* selected = getSelected();
    // getSelected points into items_, so the text is copied before the vector is replaced. No
    // change event is fired from here.
    const std::optional<std::string> old = selected ? std::optional<std::string>(*selected) : std::nullopt;
    items_ = std::move(items);
    const int index = ItemSelection::indexAfterChange(items_, old ? &*old : nullptr);
    selectedIndex_ = index;
    invalidateHierarchy();
}

const std::string* SelectBox::getSelected() const { return ItemSelection::itemAt(items_, selectedIndex_); }

void SelectBox::setSelected(const std::string& item) {
    changeSelection(ItemSelection::indexOf(items_, item));
}

void SelectBox::setSelectedIndex(int index) {
    // -1 is accepted and stands for no selection.
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        Log::error("SelectBox", "selected index " + std::to_string(index) + " is out of range; ignored");
        return;
    }
    changeSelection(index);
}

// Sets the index before firing, so listeners already read the new item through getSelected. If
// fire reports a cancel, the old index returns: going from 2 to 4 and being cancelled leaves 2.
// The result tells whether the change held.
bool SelectBox::changeSelection(int index) {
    if (index == selectedIndex_) return false;
    const int old = selectedIndex_;
    selectedIndex_ = index;
    ChangeListener::ChangeEvent event;
    if (fire(event)) {
        selectedIndex_ = old;
        return false;
    }
    return true;
}

void SelectBox::setDisabled(bool disabled) {
    if (disabled && !disabled_) hideList();
    disabled_ = disabled;
}

void SelectBox::layout() {
    BitmapFont& font = *style_.font;
    const auto& bg = style_.background;
    float textWidth = 0;
    GlyphLayout layout;
    for (const auto& item : items_) {
        layout.setText(font, item);
        textWidth = std::max(textWidth, layout.width);
    }
    // Descent is normally negative, so subtracting it twice adds room below and above the
    // capitals: cap height 10 and descent -3 give 16.
    prefHeight_ = font.getCapHeight() - font.getDescent() * 2;
    prefWidth_ = textWidth;
    if (bg) {
        prefWidth_ = std::max(prefWidth_ + bg->getLeftWidth() + bg->getRightWidth(), bg->getMinWidth());
        prefHeight_ = std::max(prefHeight_ + bg->getTopHeight() + bg->getBottomHeight(), bg->getMinHeight());
    }
    // Wide enough for the open list too.
    float listWidth = textWidth;
    if (const auto& sel = style_.listStyle.selection) listWidth += sel->getLeftWidth() + sel->getRightWidth();
    if (const auto& pbg = style_.scrollStyle.background) listWidth += pbg->getLeftWidth() + pbg->getRightWidth();
    // With text 80 wide, a box background padding of 5 + 5, selection padding 4 + 4 and scroll
    // background padding 6 + 6, the box needs 90 and the list 100, so 100 wins.
    prefWidth_ = std::max(prefWidth_, listWidth);
}

float SelectBox::getPrefWidth() {
    validate();
    return prefWidth_;
}

float SelectBox::getPrefHeight() {
    validate();
    return prefHeight_;
}

void SelectBox::draw(Batch& batch, float parentAlpha) {
    validate();
    std::shared_ptr<Drawable> bg;
    // Disabled comes before open, and open before hover; a state without its own drawable falls
    // through to the next.
    if (disabled_ && style_.backgroundDisabled)
        bg = style_.backgroundDisabled;
    else if (isListShown() && style_.backgroundOpen)
        bg = style_.backgroundOpen;
    else if (over_ && style_.backgroundOver)
        bg = style_.backgroundOver;
    else
        bg = style_.background;
    const Color old = batch.getColor();
    const Color& c = getColor();
    float x = getX(), y = getY(), width = getWidth(), height = getHeight();
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    if (bg) {
        bg->draw(batch, x, y, width, height);
        x += bg->getLeftWidth();
        width -= bg->getLeftWidth() + bg->getRightWidth();
        y += bg->getBottomHeight();
        height -= bg->getBottomHeight() + bg->getTopHeight();
    }
    batch.setColor(old);
    if (const std::string* selected = getSelected()) {
        BitmapFont& font = *style_.font;
        Color fc = (disabled_ && style_.disabledFontColor ? style_.disabledFontColor : style_.fontColor)
                       .value_or(Color(1, 1, 1, 1));
        fc.mul(c);
        fc.a *= parentAlpha;
        const Color fontOld = font.getColor();
        font.setColor(fc);
        // Text is placed by the top of its capitals, hence half the cap height above the middle,
        // floored to a whole coordinate: y 10, height 30 and cap height 11 give 30.5, so 30.
        const float textY = std::floor(y + height / 2 + font.getCapHeight() / 2);
        font.draw(batch, *selected, x, textY, width, Align::left, false);
        // The font object can be shared with other widgets, so its colour is put back.
        font.setColor(fontOld);
    }
}

void SelectBox::showList() {
    Stage* stage = getStage();
    if (stage == nullptr || items_.empty() || isListShown()) return;
    // Objects kept by the last hideList are released here, once a new popup is about to replace
    // them.
    retiredPopup_.reset();
    retiredList_.reset();
    retiredOutside_.reset();
    popupList_ = std::make_shared<List>(style_.listStyle);
    popupList_->setItems(items_);
    popupList_->setSelectedIndex(selectedIndex_);
    popupList_->addListener(std::make_shared<PopupListListener>(*this));
    popup_ = std::make_shared<ScrollPane>(popupList_, style_.scrollStyle);
    popup_->setOverscroll(false, false);
    popup_->setFadeScrollBars(false);
    // Without horizontal scrolling the list is given the width of the visible area.
    popup_->setScrollingDisabled(true, false);

    Vector2 corner(0, 0);
    localToStageCoordinates(corner);
    const float itemHeight = popupList_->getItemHeight();
    // A maximum of zero or less means no limit; a maximum of 5 with 12 items gives five rows.
    float height = itemHeight * static_cast<float>(maxListCount_ > 0 ? std::min<int>(maxListCount_, static_cast<int>(items_.size()))
                                                                      : static_cast<int>(items_.size()));
    float chrome = 0;
    if (const auto& bg = style_.scrollStyle.background) chrome += bg->getTopHeight() + bg->getBottomHeight();
    if (const auto& bg = style_.listStyle.background) chrome += bg->getTopHeight() + bg->getBottomHeight();
    height += chrome;
    // Stage y grows upwards, so the corner's y is the room below. On a stage 480 high, a box 30
    // high at y 100 has 100 below and 350 above; a list 200 high then opens upwards at y 130. If
    // neither side fits, the larger one is used and the height cut to it.
    const float below = corner.y, above = stage->getHeight() - corner.y - getHeight();
    bool down = true;
    if (height > below) {
        if (above > below) {
            down = false;
            height = std::min(height, above);
        } else {
            height = std::min(height, below);
        }
    }
    popup_->setSize(std::max(getWidth(), popup_->getPrefWidth()), height);
    popup_->setPosition(corner.x, down ? corner.y - height : corner.y + getHeight());
    stage->addActor(popup_);
    // Layout has to run first, because scrollTo below relies on the list's height and the pane's
    // scroll range.
    popup_->validate();
    if (selectedIndex_ >= 0)
        popup_->scrollTo(0, popupList_->getHeight() - static_cast<float>(selectedIndex_ + 1) * itemHeight, 0, itemHeight,
                         false, true);
    // Skips the easing, so the list opens already at the selected row.
    popup_->updateVisualScroll();
    outsideListener_ = std::make_shared<OutsideListener>(*this, *popup_);
    stage->addCaptureListener(outsideListener_);
    popupStage_ = stage;
}

// Can run inside a listener of the popup being closed, so the popup, list and outside listener are
// moved to the retired members instead of being destroyed under the running call.
void SelectBox::hideList() {
    if (popupStage_ != nullptr && outsideListener_) popupStage_->removeCaptureListener(outsideListener_.get());
    retiredOutside_ = std::move(outsideListener_);
    popupStage_ = nullptr;
    if (popup_) popup_->remove();
    retiredPopup_ = std::move(popup_);
    retiredList_ = std::move(popupList_);
}

void SelectBox::setStage(Stage* stage) {
    // Leaving the stage does not remove the popup by itself, and this must happen before the base
    // class changes the stage.
    if (stage == nullptr) hideList();
    Widget::setStage(stage);
}

}  // namespace gdx
