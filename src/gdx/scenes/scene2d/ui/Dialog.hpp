#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdx/scenes/scene2d/ui/Window.hpp"

namespace gdx {

class Action;
class Button;
class Stage;

// A modal window with a content table above a button table. Buttons added with button() carry a
// result value: clicking one calls result(value) (and the result function), then hides the dialog
// unless cancel() was called meanwhile. key() does the same for a key. show() packs the dialog,
// centres it on the stage, gives it the keyboard and scroll focus and fades it in; hide() fades it
// out, removes it and gives the focus back.
class Dialog : public Window {
public:
    Dialog(std::string title, const WindowStyle& style);
    // The skin also provides the label and text-button styles of text() and button(text).
    Dialog(std::string title, const Skin& skin, std::string_view windowStyleName = "default");

    Table& getContentTable() const { return *contentTable_; }
    Table& getButtonTable() const { return *buttonTable_; }

    // A label with the skin's "default" label style in the content table (needs a skin).
    Dialog& text(std::string text);
    Dialog& text(std::string text, const Label::LabelStyle& style);
    // A text button with the skin's "default" text-button style (needs a skin).
    Dialog& button(std::string text, std::any value = {});
    Dialog& button(std::shared_ptr<Button> button, std::any value = {});
    Dialog& key(int keycode, std::any value = {});

    Dialog& show(Stage& stage);
    Dialog& show(Stage& stage, std::shared_ptr<Action> action);
    void hide();
    void hide(std::shared_ptr<Action> action);

    // Called with the value of the clicked button or pressed key.
    virtual void result(const std::any& value);
    void setResultFunction(std::function<void(const std::any&)> fn) { resultFunction_ = std::move(fn); }
    // Keeps the dialog open after the current result.
    void cancel() { cancelHide_ = true; }

    static float fadeDuration;

private:
    void initialize();
    void choose(const std::any& value);

    const Skin* skin_ = nullptr;
    std::shared_ptr<Table> contentTable_, buttonTable_;
    std::vector<std::pair<const Button*, std::any>> values_;
    std::vector<std::pair<int, std::any>> keys_;
    std::function<void(const std::any&)> resultFunction_;
    std::weak_ptr<Actor> previousKeyboardFocus_, previousScrollFocus_;
    bool cancelHide_ = false;
};

}  // namespace gdx
