/*
 * Renders scene2d widgets in an off-screen window and judges them by the pixels and state they
 * leave behind. One window serves the whole suite, while each test gets its own skin, viewport and
 * stage from SetUp. The first test shows the widgets one at a time and counts coloured pixels
 * inside and outside their bounds. The second queues SDL events and pumps them through the backend
 * into the stage, which must first be set as the window's input processor. The window has to exist
 * before the skin, because the skin's texture needs its GL context.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/backend/SdlInput.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"
#include "gdx/scenes/scene2d/ui/Image.hpp"
#include "gdx/scenes/scene2d/ui/ImageButton.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"
#include "gdx/scenes/scene2d/ui/ProgressBar.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"
#include "gdx/scenes/scene2d/ui/TextArea.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"

using namespace gdx;

namespace {

// Size of the window, the viewport and the read-back. A ScreenViewport has one stage unit per
// pixel by default, so stage coordinates serve as pixel coordinates here.
constexpr int W = 800, H = 600;

// A skin over a small atlas made here: "white", a nine-patch "frame" (green border, blue inside),
// "titled" (the frame with a 30 high top padding), a red "knob" and a yellow "cursor", with the built-in font as "default-font".
std::unique_ptr<Skin> makeSkin() {
    Pixmap p(64, 64);
    p.setColor(1, 1, 1, 1);
    p.fillRectangle(0, 0, 8, 8);
    p.setColor(0, 1, 0, 1);
    p.fillRectangle(8, 0, 16, 16);
    p.setColor(0, 0, 1, 1);
    // The blue square starts 4 in from the green one at (8, 0) and ends 4 before its far edge (12
    // + 8 = 20 against 24), which leaves the 4-pixel border that the splits below describe.
    p.fillRectangle(12, 4, 8, 8);
    p.setColor(1, 0, 0, 1);
    p.fillRectangle(24, 0, 8, 8);
    p.setColor(1, 1, 0, 1);
    p.fillRectangle(32, 0, 2, 8);
    // The first regions lie edge to edge, so nearest filtering keeps neighbouring colours from
    // bleeding in when one is stretched.
    auto texture = std::make_shared<Texture>(p, Texture::Filter::Nearest, Texture::Filter::Nearest);
    auto atlas = std::make_shared<TextureAtlas>();
    atlas->addRegion("white", texture, 0, 0, 8, 8);
    AtlasRegion& frame = atlas->addRegion("frame", texture, 8, 0, 16, 16);
    frame.splits = {4, 4, 4, 4};
    frame.pads = {4, 4, 4, 4};
    // The same picture with room for a window title in its top padding.
    AtlasRegion& titled = atlas->addRegion("titled", texture, 8, 0, 16, 16);
    titled.splits = {4, 4, 4, 4};
    titled.pads = {4, 4, 30, 4};
    atlas->addRegion("knob", texture, 24, 0, 8, 8);
    atlas->addRegion("cursor", texture, 32, 0, 2, 8);
    auto skin = std::make_unique<Skin>(atlas);
    skin->add<BitmapFont>("default-font", std::shared_ptr<BitmapFont>(BitmapFont::createDefault()));
    std::string error;
    // ASSERT_TRUE does not compile in a function that returns a value, so a failed load is
    // recorded here and the skin is returned all the same.
    EXPECT_TRUE(skin->load(std::string(GLIMMER_TEST_DATA) + "/widgets/glskin.json", &error)) << error;
    return skin;
}

class WidgetStageGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_ = std::make_unique<HeadlessWindow>(W, H); }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        // A failure here skips the test body, but TearDown still runs, which is why it checks
        // window_ before using it.
        ASSERT_TRUE(window_ && window_->ok()) << "no GL window: " << (window_ ? window_->error() : "");
        skin_ = makeSkin();
        viewport_ = std::make_shared<ScreenViewport>();
        stage_ = std::make_unique<Stage>(viewport_, std::make_unique<SpriteBatch>());
        viewport_->update(W, H, true);
    }
    void TearDown() override {
        // The window outlives the test, so it must let go of the stage before the stage is
        // destroyed, or it would be left with a dangling processor.
        if (window_) window_->input().setInputProcessor(nullptr);
        stage_.reset();
        skin_.reset();
    }

    // Pixels that are not the black background inside and outside a stage rectangle.
    struct Coverage {
        int inside = 0, outside = 0;
    };
    // Reads the whole window and sorts its pixels by whether they fall in the rectangle, given
    // with y from the bottom. Black counts as background even where a widget painted it.
    static Coverage coverage(float x, float y, float w, float h) {
        auto shot = ScreenUtils::getFrameBufferPixmap(0, 0, W, H);
        Coverage c;
        const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
        const int x1 = static_cast<int>(x + w), y1 = static_cast<int>(y + h);
        for (int py = 0; py < H; py++) {
            for (int px = 0; px < W; px++) {
                const std::uint32_t v = shot->getPixel(px, H - 1 - py);  // top row first
                // The low byte is alpha; masking it off makes opaque black count as background.
                if ((v & 0xffffff00u) == 0) continue;
                // One pixel of slack on each side allows for edges rounded to whole pixels: with x
                // = 10 and w = 20, columns 9 to 30 count as inside.
                const bool in = px >= x0 - 1 && px <= x1 && py >= y0 - 1 && py <= y1;
                (in ? c.inside : c.outside)++;
            }
        }
        return c;
    }

    // Pushes SDL events and feeds them through the backend's translation to the stage.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) SdlInput::dispatch(e, window_->input());
    }
    // Queues a move, a press and a release at one stage position; nothing reaches the stage until
    // pump is called. SDL counts y from the top, so stage y 50 is sent as 550.
    void pushClick(int stageX, int stageY) {
        const Uint32 id = SDL_GetWindowID(window_->window());
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = id;
        e.motion.x = stageX;
        e.motion.y = H - stageY;
        SDL_PushEvent(&e);
        // SDL_Event is a union, so it is cleared before reuse; bytes of the motion event would
        // otherwise show up in the button fields.
        e = SDL_Event{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = stageX;
        e.button.y = H - stageY;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    static inline std::unique_ptr<HeadlessWindow> window_;
    std::unique_ptr<Skin> skin_;
    std::shared_ptr<ScreenViewport> viewport_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace

TEST_F(WidgetStageGl, EveryWidgetDrawsInsideItsBounds) {
    std::vector<std::shared_ptr<Actor>> widgets;
    widgets.push_back(std::make_shared<Label>("Label", *skin_));
    widgets.push_back(std::make_shared<TextButton>("Button", *skin_));
    widgets.push_back(std::make_shared<ImageButton>(*skin_));
    widgets.push_back(std::make_shared<CheckBox>("Check", *skin_));
    widgets.push_back(std::make_shared<Image>(*skin_, "knob"));
    auto window = std::make_shared<Window>("Title", *skin_);
    window->add(std::make_shared<Label>("inside", *skin_));
    widgets.push_back(window);
    auto bar = std::make_shared<ProgressBar>(0, 10, 1, false, *skin_);
    bar->setValue(6);
    widgets.push_back(bar);
    widgets.push_back(std::make_shared<Slider>(0, 10, 1, false, *skin_));
    auto list = std::make_shared<List>(*skin_);
    list->setItems({"one", "two", "three"});
    widgets.push_back(list);
    auto select = std::make_shared<SelectBox>(*skin_);
    select->setItems({"first", "second"});
    widgets.push_back(select);
    widgets.push_back(std::make_shared<TextField>("field", *skin_));
    widgets.push_back(std::make_shared<TextArea>("two\nlines", *skin_));
    auto content = std::make_shared<List>(*skin_);
    content->setItems({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    auto pane = std::make_shared<ScrollPane>(content, *skin_);
    widgets.push_back(pane);

    // A grid of 200 x 150 cells; each widget at its preferred size (at most the cell).
    for (std::size_t i = 0; i < widgets.size(); i++) {
        Actor& a = *widgets[i];
        if (auto* layout = dynamic_cast<Layout*>(&a)) layout->pack();
        // The cap leaves a gap of at least 10 around a widget in its cell: 10 + 180 = 190 of 200
        // across and 10 + 130 = 140 of 150 up. The thirteenth widget starts the fourth row at (10,
        // 460) and still fits the window.
        a.setSize(std::min(a.getWidth(), 180.0f), std::min(a.getHeight(), 130.0f));
        a.setPosition(10 + static_cast<float>(i % 4) * 200, 10 + static_cast<float>(i / 4) * 150);
        stage_->addActor(widgets[i]);
    }
    for (std::size_t i = 0; i < widgets.size(); i++) {
        // Only one widget shows at a time, so a pixel outside its bounds cannot come from a
        // neighbour.
        for (std::size_t k = 0; k < widgets.size(); k++) widgets[k]->setVisible(k == i);
        const Actor& a = *widgets[i];
        glViewport(0, 0, W, H);
        ScreenUtils::clear(0, 0, 0, 1);
        stage_->act(0);
        stage_->draw();
        const Coverage c = coverage(a.getX(), a.getY(), a.getWidth(), a.getHeight());
        EXPECT_GT(c.inside, 20) << a.toString() << " drew nothing in its bounds";
        EXPECT_EQ(c.outside, 0) << a.toString() << " drew outside its bounds";
    }
}

TEST_F(WidgetStageGl, ClicksAndTypingArriveThroughSdlEvents) {
    // A quick click shows the pressed picture for a moment; look at the checked one at once.
    const float pressedDuration = ClickListener::visualPressedDuration;
    ClickListener::visualPressedDuration = 0;
    window_->input().setInputProcessor(stage_.get());
    auto button = std::make_shared<TextButton>("Press", *skin_);
    button->setPosition(100, 100);
    stage_->addActor(button);
    int changes = 0;
    button->addListener(ChangeListener::onChanged([&](ChangeListener::ChangeEvent&, Actor*) { changes++; }));
    auto field = std::make_shared<TextField>("", *skin_);
    field->setPosition(400, 100);
    stage_->addActor(field);

    pushClick(static_cast<int>(button->getX() + button->getWidth() / 2),
              static_cast<int>(button->getY() + button->getHeight() / 2));
    pump();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(button->isChecked());

    // A click outside the button changes nothing.
    pushClick(50, 50);
    pump();
    EXPECT_EQ(changes, 1);

    // Clicking the field focuses it; text input and Backspace edit it.
    pushClick(static_cast<int>(field->getX() + 10), static_cast<int>(field->getY() + field->getHeight() / 2));
    pump();
    EXPECT_EQ(stage_->getKeyboardFocus(), field.get());
    SDL_Event e{};
    // SDL reports typed text apart from key presses, so "hey" is one event and Backspace another;
    // both wait in the queue for the pump below.
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_->window());
    SDL_strlcpy(e.text.text, "hey", sizeof(e.text.text));
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window_->window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
    pump();
    EXPECT_EQ(field->getText(), "he");

    // And the checked button now draws its checked picture (the red knob) in its bounds.
    glViewport(0, 0, W, H);
    ScreenUtils::clear(0, 0, 0, 1);
    stage_->draw();
    // Sampled 3 in from the button's lower left corner, with y from the bottom as on the stage.
    // The check masks off alpha, which leaves pure red.
    const std::uint32_t centre = ScreenUtils::getFrameBufferPixel(static_cast<int>(button->getX() + 3),
                                                                  static_cast<int>(button->getY() + 3));
    EXPECT_EQ(centre & 0xffffff00u, 0xff000000u);
    // The duration is static and outlives this test, so it is put back. The checks above are
    // EXPECTs, which carry on after a failure; an ASSERT would leave early and skip this line.
    ClickListener::visualPressedDuration = pressedDuration;
}
