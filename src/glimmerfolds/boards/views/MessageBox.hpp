#pragma once

#include <memory>
#include <string>

#include "glimmerfolds/boards/views/MessageBoxBase.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class Button;
class EventListener;
}  // namespace gdx

namespace glimmerfolds::boards::views {

// The board scenes' large message window: it slides up from below the bottom edge, types its
// text out, and runs a callback when its OK button is pressed (also while the text is still
// being typed).
class MessageBox : public MessageBoxBase {
public:
    static constexpr float X = 260;
    static constexpr float SLIDE_SECONDS = 0.75f;

    // nullptr (logged) when the window, its OK button or its label is missing.
    static std::unique_ptr<MessageBox> create(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window,
                                              std::shared_ptr<gdx::Button> btnOK);
    ~MessageBox() override;

    void show(const std::string& message, tarvox::extra::SimpleCallbackPtr okCallback);
    void show(float delay, const std::string& message, tarvox::extra::SimpleCallbackPtr okCallback);
    void dispose() override;

    const std::shared_ptr<gdx::Button>& getOkButton() const { return btnOK; }

private:
    MessageBox(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window, std::shared_ptr<gdx::Label> baseLabel,
               std::shared_ptr<gdx::Button> btnOK);
    void okPressed();

    std::shared_ptr<gdx::Button> btnOK;
    tarvox::extra::SimpleCallbackPtr okCallback = tarvox::extra::SimpleCallback::NONE();
    std::shared_ptr<gdx::EventListener> btnOKListener;
};

}  // namespace glimmerfolds::boards::views
