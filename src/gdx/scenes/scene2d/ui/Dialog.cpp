/*
 * Builds a modal window with a content table above a button table, and reports the value tied to a
 * chosen button or key. Listeners on the button table and on the dialog look the source up in
 * values_ or keys_ and pass its value to choose, which calls result, then resultFunction_, then
 * hide unless cancelHide_ is set. show remembers the stage's keyboard and scroll focus and takes
 * both; hide gives them back before the closing action runs.
 */
#include "gdx/scenes/scene2d/ui/Dialog.hpp"

#include <cmath>

#include "gdx/core/Log.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"

namespace gdx {

// Shared by all dialogs and read on each default show or hide, so a change affects later fades
// only.
float Dialog::fadeDuration = 0.4f;

namespace {

class DialogKeyListener : public InputListener {
public:
    explicit DialogKeyListener(std::function<bool(int)> onKey) : onKey_(std::move(onKey)) {}
    bool keyDown(InputEvent&, int keycode) override { return onKey_(keycode); }

private:
    std::function<bool(int)> onKey_;
};

class DialogButtonListener : public ChangeListener {
public:
    explicit DialogButtonListener(std::function<void(Actor*)> fn) : fn_(std::move(fn)) {}
    void changed(ChangeEvent&, Actor* actor) override { fn_(actor); }

private:
    std::function<void(Actor*)> fn_;
};

}  // namespace

Dialog::Dialog(std::string title, const WindowStyle& style) : Window(std::move(title), style) { initialize(); }

Dialog::Dialog(std::string title, const Skin& skin, std::string_view windowStyleName)
    : Window(std::move(title), skin, windowStyleName), skin_(&skin) {
    initialize();
}

void Dialog::initialize() {
    setModal(true);
    defaults().space(6);
    contentTable_ = std::make_shared<Table>();
    buttonTable_ = std::make_shared<Table>();
    add(contentTable_).expand().fill();
    row();
    add(buttonTable_).fillX();
    contentTable_->defaults().space(6);
    buttonTable_->defaults().space(6);

    buttonTable_->addListener(std::make_shared<DialogButtonListener>([this](Actor* target) {
        // The change of a button of the table (or of something inside one).
        for (Actor* a = target; a != nullptr && a != buttonTable_.get(); a = a->parentActor()) {
            // The stored button pointers are only compared here, not dereferenced.
            for (const auto& [button, value] : values_) {
                if (button == a) {
                    choose(value);
                    return;
                }
            }
        }
    }));
    addListener(std::make_shared<DialogKeyListener>([this](int keycode) {
        // The first binding wins: a second value added for the same key is not reached.
        for (const auto& [k, value] : keys_) {
            if (k == keycode) {
                choose(value);
                return true;
            }
        }
        return false;
    }));
}

void Dialog::choose(const std::any& value) {
    // Off the stage there is nothing to answer or hide, so the choice is ignored.
    if (getStage() == nullptr) return;
    // The argument refers into values_ or keys_, and a handler that adds a button or key may
    // reallocate them; the copy stays valid for both calls.
    const std::any copy = value;
    result(copy);
    if (resultFunction_) resultFunction_(copy);
    if (!cancelHide_) hide();
    // Holds for one choice only, so the next one hides the dialog again.
    cancelHide_ = false;
}

void Dialog::result(const std::any& /*value*/) {}

Dialog& Dialog::text(std::string text) {
    if (skin_ == nullptr) {
        Log::error("Dialog", "text() needs a dialog made with a skin");
        return *this;
    }
    return this->text(std::move(text), *skin_->get<Label::LabelStyle>("default"));
}

Dialog& Dialog::text(std::string text, const Label::LabelStyle& style) {
    contentTable_->add(std::make_shared<Label>(std::move(text), style));
    return *this;
}

Dialog& Dialog::button(std::string text, std::any value) {
    if (skin_ == nullptr) {
        Log::error("Dialog", "button(text) needs a dialog made with a skin");
        return *this;
    }
    return button(std::make_shared<TextButton>(std::move(text), *skin_), std::move(value));
}

Dialog& Dialog::button(std::shared_ptr<Button> button, std::any value) {
    if (!button) return *this;
    // The pointer is taken before the button is moved into the table, which shares its ownership
    // from then on.
    values_.emplace_back(button.get(), std::move(value));
    buttonTable_->add(std::move(button));
    return *this;
}

Dialog& Dialog::key(int keycode, std::any value) {
    keys_.emplace_back(keycode, std::move(value));
    return *this;
}

Dialog& Dialog::show(Stage& stage) {
    // Alpha is set to 0 first so that the fade starts from invisible, whatever alpha the dialog
    // had.
    return show(stage, Actions::sequence(Actions::alpha(0), Actions::fadeIn(fadeDuration, Interpolation::fade)));
}

Dialog& Dialog::show(Stage& stage, std::shared_ptr<Action> action) {
    // Drops what an earlier hide left running; its pending removal would otherwise take the
    // reopened dialog off the stage.
    clearActions();
    Actor* keyboard = stage.getKeyboardFocus();
    // Focus already inside the dialog is not remembered, since hide would hand it back to an actor
    // that is going away.
    previousKeyboardFocus_ = keyboard && !keyboard->isDescendantOf(this) ? keyboard->sharedHandle() : nullptr;
    Actor* scroll = stage.getScrollFocus();
    previousScrollFocus_ = scroll && !scroll->isDescendantOf(this) ? scroll->sharedHandle() : nullptr;
    // Sizes the dialog before the centring below reads its width and height.
    pack();
    auto self = sharedHandle();
    if (!self) {
        Log::error("Dialog", "show() needs a dialog made with std::make_shared");
        return *this;
    }
    stage.addActor(self);
    stage.setKeyboardFocus(this);
    stage.setScrollFocus(this);
    // Rounds to whole coordinates: a dialog 301 wide on a stage 800 wide gives 249.5, so x becomes
    // 250.
    setPosition(std::round((stage.getWidth() - getWidth()) / 2), std::round((stage.getHeight() - getHeight()) / 2));
    if (action) addAction(std::move(action));
    return *this;
}

void Dialog::hide() { hide(Actions::sequence(Actions::fadeOut(fadeDuration, Interpolation::fade), Actions::removeActor())); }

void Dialog::hide(std::shared_ptr<Action> action) {
    if (Stage* stage = getStage()) {
        auto keyboard = previousKeyboardFocus_.lock();
        // An actor that has left this stage cannot take the focus back, so the focus is cleared
        // instead.
        if (keyboard && keyboard->getStage() != stage) keyboard.reset();
        Actor* current = stage->getKeyboardFocus();
        // Focus that has moved to an actor outside the dialog in the meantime is left alone.
        if (current == nullptr || current->isDescendantOf(this)) stage->setKeyboardFocus(keyboard.get());
        auto scroll = previousScrollFocus_.lock();
        if (scroll && scroll->getStage() != stage) scroll.reset();
        current = stage->getScrollFocus();
        if (current == nullptr || current->isDescendantOf(this)) stage->setScrollFocus(scroll.get());
    }
    // Without an action the dialog goes at once; a given action has to remove it itself, as the
    // default one does after fading.
    if (action)
        addAction(std::move(action));
    else
        remove();
}

}  // namespace gdx
