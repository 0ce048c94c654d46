#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gdx/core/Color.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/Table.hpp"

namespace gdx {

class BitmapFont;
class Drawable;
class Skin;

// A table with a title row drawn in its top padding (the title table, a child of the window that
// is not a cell). A movable window is dragged by its title area; a modal window takes every touch
// and key while it is shown (nothing behind it reacts); a window kept within the stage is pushed
// back inside the stage when drawn. The style's stage background is drawn over the whole stage
// behind the window. The window takes the keyboard focus when the stage has none. Windows draw
// with their transform, so they can be scaled and rotated.
class Window : public Table {
public:
    struct WindowStyle {
        std::shared_ptr<Drawable> background;
        std::shared_ptr<BitmapFont> titleFont;
        std::optional<Color> titleFontColor;  // none: white
        std::shared_ptr<Drawable> stageBackground;

        WindowStyle() = default;
        WindowStyle(std::shared_ptr<BitmapFont> font, std::optional<Color> color, std::shared_ptr<Drawable> bg)
            : background(std::move(bg)), titleFont(std::move(font)), titleFontColor(color) {}
        WindowStyle(const WindowStyle&) = default;
        WindowStyle& operator=(const WindowStyle&) = default;
    };

    Window(std::string title, const WindowStyle& style);
    Window(std::string title, const Skin& skin, std::string_view styleName = "default");
    ~Window() override;

    // A style without a title font keeps the title label's font.
    virtual void setStyle(const WindowStyle& style);
    const WindowStyle& getStyle() const { return style_; }

    Label& getTitleLabel() const { return *titleLabel_; }
    Table& getTitleTable() const { return *titleTable_; }
    const std::shared_ptr<Table>& getTitleTablePtr() const { return titleTable_; }

    bool isMovable() const { return movable_; }
    void setMovable(bool movable) { movable_ = movable; }
    bool isModal() const { return modal_; }
    void setModal(bool modal) { modal_ = modal; }
    bool isKeepWithinStage() const { return keepWithinStage_; }
    void setKeepWithinStage(bool keep) { keepWithinStage_ = keep; }
    // Resizing by the edges is not supported; the flag is only kept.
    bool isResizable() const { return resizable_; }
    void setResizable(bool resizable) { resizable_ = resizable; }
    bool isDragging() const { return dragging_; }

    // Moves the window back inside its stage (when it sits on the stage's root).
    void keepWithinStage();

    void layout() override;
    void draw(Batch& batch, float parentAlpha) override;
    Actor* hit(float x, float y, bool touchable) override;
    float getPrefWidth() override;

protected:
    virtual void drawStageBackground(Batch& batch, float parentAlpha, float x, float y, float width, float height);

private:
    friend class WindowMoveListener;

    WindowStyle style_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Table> titleTable_;
    bool movable_ = true, modal_ = false, keepWithinStage_ = true, resizable_ = false;
    bool dragging_ = false;
    float startX_ = 0, startY_ = 0;
};

}  // namespace gdx
