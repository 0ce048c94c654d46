#pragma once

#include <memory>
#include <string>

namespace gdx {
class Color;
class Label;
}  // namespace gdx
namespace KORVEL2::actors::widgets {
class QEVWindow;
}
namespace tarvox::external {
class TypewriterLabel;
}

namespace glimmerfolds::boards::views {

// What the board scenes' two message windows share: a window of the actor list whose text label
// ("lblAvatarTalkTypewritter") is replaced by a typewriter label of the same look, name, position
// and width, added to the window; the label of the list stays hidden. The window starts hidden.
class MessageBoxBase {
public:
    static constexpr const char* LABEL_NAME = "lblAvatarTalkTypewritter";

    // Drops the window's pending shows and slides, which reach this object.
    virtual ~MessageBoxBase();
    MessageBoxBase(const MessageBoxBase&) = delete;
    MessageBoxBase& operator=(const MessageBoxBase&) = delete;

    // The text is typed out anew.
    void setText(const std::string& text);
    void setLabelColor(const gdx::Color& color);
    void setLabelPosition(float x, float y);
    void setLabelWidth(float width);
    bool isVisible() const;
    // Takes the typewriter label out of the window and drops the window's pending actions.
    virtual void dispose();

    const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& getWindow() const { return window; }
    const std::shared_ptr<tarvox::external::TypewriterLabel>& getLabel() const { return label; }
    const std::shared_ptr<gdx::Label>& getBaseLabel() const { return baseLabel; }

protected:
    // The window's label named LABEL_NAME, or nullptr (logged with the owner's name) when the
    // window or the label is missing.
    static std::shared_ptr<gdx::Label> findBaseLabel(const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& window,
                                                     const char* owner);
    MessageBoxBase(std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window, std::shared_ptr<gdx::Label> baseLabel);

    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window;
    std::shared_ptr<gdx::Label> baseLabel;
    std::shared_ptr<tarvox::external::TypewriterLabel> label;
};

}  // namespace glimmerfolds::boards::views
