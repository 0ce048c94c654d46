// A stage read from an actor list holding every widget kind, drawn for real and driven through
// SDL events fed to the backend's input translation.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVScrollPane.hpp"
#include "KORVEL2/actors/widgets/QEVSliderHorizontal.hpp"
#include "KORVEL2/actors/widgets/QEVStringList.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/scenes/StageActorReader.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/backend/SdlInput.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"
#include "korvel/TextButtonKit.hpp"

using namespace KORVEL2::actors::widgets;

namespace {

// ScreenViewport maps one stage unit to one window pixel, so the coordinates in the tests serve
// both for placing the pointer and for reading pixels back. H is also what turns stage y, which
// runs up, into the y of SDL and of the screenshots, which runs down.
constexpr int W = 800, H = 600;

struct Rgb {
    int r, g, b;
};

// The GL window is shared by the whole suite, while the textures, the stage and its actors are
// built anew for every test, so no widget state carries over. SetUp must have the pictures, skin
// styles and particle effects in place before the actor list is read, because the widgets are
// created from them.
class EveryKindSceneGl : public korvel_test::KorvelTest {
protected:
    static void SetUpTestSuite() { window = std::make_unique<gdx::HeadlessWindow>(W, H); }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        // The window is created once for the suite, where a failure would belong to no test, so it
        // is checked here. A fatal failure in SetUp makes gtest skip the test body but still run
        // TearDown.
        ASSERT_TRUE(window && window->ok()) << "no GL window: " << (window ? window->error() : "");
        KorvelTest::SetUp();
        // Frame times of our own; the window's size for the scroll pane's clipping.
        graphics.setSize(W, H);
        graphics.setBackBufferSize(W, H);
        graphics.setDeltaTime(1 / 60.0f);
        // The global now points at a member of this fixture, so TearDown has to clear it before
        // the fixture object is destroyed.
        gdx::Gdx::setGraphics(&graphics);

        // One page of plain colours: blue "up", red "down", green "panel", grey "bar", yellow
        // "knob", a white particle dot and two magenta animation frames.
        gdx::Pixmap p(128, 64);
        // Rectangles are in pixmap coordinates, and their offsets must agree with the region sizes
        // handed to the atlases below: moving one swatch here changes which colour a region shows.
        auto fill = [&](float r, float g, float b, int x, int y, int w, int h) {
            p.setColor(r, g, b, 1);
            p.fillRectangle(x, y, w, h);
        };
        fill(0, 0, 1, 0, 0, 16, 16);
        fill(1, 0, 0, 16, 0, 16, 16);
        fill(0, 0.6f, 0, 32, 0, 16, 16);
        fill(0.5f, 0.5f, 0.5f, 48, 0, 16, 16);
        fill(1, 1, 0, 64, 0, 16, 16);
        fill(1, 1, 1, 80, 0, 8, 8);
        fill(1, 0, 1, 96, 0, 32, 32);
        // Nearest filtering keeps neighbouring swatches from blending at their edges, so a
        // stretched picture stays one flat colour and the pixel checks can use simple thresholds.
        page = std::make_shared<gdx::Texture>(p, gdx::Texture::Filter::Nearest, gdx::Texture::Filter::Nearest);
        auto ui = korvel_test::makeSizedAtlas(
            {{"up", 16, 16}, {"down", 16, 16}, {"panel", 16, 16}, {"bar", 16, 16}, {"knob", 16, 16}}, page);
        atlases->put("ui", ui);
        // The "pad" region is 96 wide, which is the x where the magenta begins; the two 16 x 16
        // "anim" frames then fill the 32 pixels up to the page's right edge.
        atlases->put("board", korvel_test::makeSizedAtlas({{"pad", 96, 1}, {"anim", 16, 16, 0}, {"anim", 16, 16, 1}}, page));
        particles = std::make_shared<korvel_test::HandParticleManager>();
        // The locator gets the same object under its base type, while the fixture keeps the
        // derived pointer because put() is called through it.
        KORVEL2::patterns::Locator::provide(
            std::static_pointer_cast<tarvox::resources::managers::ParticleEffectManager>(particles));
        particles->put("glow", withDot("glow.fx"));
        particles->put("spark", withDot("spark.fx"));

        // The skin's own styles are bare: the actor list names every picture.
        auto text = std::make_shared<gdx::TextButton::TextButtonStyle>();
        text->font = skinFont;
        skin->add<gdx::TextButton::TextButtonStyle>("default", text);
        skin->add<gdx::Button::ButtonStyle>("default", std::make_shared<gdx::Button::ButtonStyle>());
        auto check = std::make_shared<gdx::CheckBox::CheckBoxStyle>();
        check->font = skinFont;
        skin->add<gdx::CheckBox::CheckBoxStyle>("default", check);
        // scene2d sliders look up their default style by orientation, so a plain "default" entry
        // would not be found.
        for (const char* name : {"default-horizontal", "default-vertical"})
            skin->add<gdx::Slider::SliderStyle>(name, std::make_shared<gdx::Slider::SliderStyle>());
        skin->add<gdx::Window::WindowStyle>("default",
                                            std::make_shared<gdx::Window::WindowStyle>(skinFont, gdx::Color::WHITE, nullptr));
        skin->add<gdx::ScrollPane::ScrollPaneStyle>("default", std::make_shared<gdx::ScrollPane::ScrollPaneStyle>());
        auto field = std::make_shared<gdx::TextField::TextFieldStyle>();
        field->font = skinFont;
        field->fontColor = gdx::Color::WHITE;
        skin->add<gdx::TextField::TextFieldStyle>("default", field);
        skin->add<gdx::List::ListStyle>("default", std::make_shared<gdx::List::ListStyle>(
                                                       skinFont, gdx::Color::WHITE, gdx::Color::BLACK, nullptr));

        viewport = std::make_shared<gdx::ScreenViewport>();
        stage = std::make_unique<gdx::Stage>(viewport, std::make_unique<gdx::SpriteBatch>());
        // Passing true centres the camera, which puts stage (0, 0) at the window's lower left
        // corner; every coordinate in the tests counts from there.
        viewport->update(W, H, true);
        KORVEL2::scenes::StageActorReader reader(
            *stage, gdx::FileHandle(korvel_test::kWidgets2Data + "/every-kind.actors", gdx::FileType::Absolute));
        const auto result = reader.read(false);
        ASSERT_TRUE(result.ok) << result.error;
        // The count is tied to the contents of every-kind.actors: adding or removing a widget
        // there means changing this number too.
        ASSERT_EQ(result.widgets, 21);
        window->input().setInputProcessor(stage.get());
    }
    void TearDown() override {
        // The input holds a raw pointer to the stage, so it is detached before the stage is
        // destroyed. The window may be null here if SetUp stopped at its first check.
        if (window) window->input().setInputProcessor(nullptr);
        stage.reset();
        gdx::Gdx::setGraphics(nullptr);
        KorvelTest::TearDown();
    }

    std::shared_ptr<gdx::ParticleEffect> withDot(const std::string& file) {
        auto effect = std::make_shared<gdx::ParticleEffect>();
        effect->loadEmitters(korvel_test::kWidgets2Data + "/" + file);
        auto texture = page;
        // Whatever image name the emitter asks for, it gets the white 8 x 8 dot at (80, 0) of the
        // page. The texture is captured by value, so the callback does not depend on the fixture.
        effect->loadEmitterImages([texture](const std::string&) -> std::optional<gdx::TextureRegion> {
            return gdx::TextureRegion(texture, 80, 0, 8, 8);
        });
        return effect;
    }

    template <class T>
    T& find(const char* name) {
        T* actor = stage->getRoot()->findActor<T>(name);
        EXPECT_TRUE(actor) << name;
        return *actor;
    }

    // Runs one complete frame. The same delta goes to the graphics object and to the stage, so
    // code that reads either sees the same time; a delta of 0 draws the current state without
    // advancing it. The black clear is what lets lit() count only what the stage drew.
    void frame(float delta = 1 / 60.0f) {
        graphics.setDeltaTime(delta);
        glViewport(0, 0, W, H);
        gdx::ScreenUtils::clear(0, 0, 0, 1);
        stage->act(delta);
        stage->draw();
    }
    static Rgb pixel(int x, int y) {
        const std::uint32_t v = gdx::ScreenUtils::getFrameBufferPixel(x, y);
        // The value is packed as RGBA with red in the top byte, so 0x0000FFFF gives (0, 0, 255);
        // alpha is dropped.
        return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255)};
    }
    // Lit pixels (any channel above 40) in a stage rectangle.
    static int lit(int x, int y, int w, int h) {
        auto shot = gdx::ScreenUtils::getFrameBufferPixmap(0, 0, W, H);
        int n = 0;
        for (int py = y; py < y + h; py++)
            for (int px = x; px < x + w; px++) {
                // Rows of the screenshot run from the top while stage y runs from the bottom:
                // stage row 0 is read at 599 and row 599 at 0. Without the -1, row 0 would fall
                // outside the image.
                const std::uint32_t v = shot->getPixel(px, H - 1 - py);
                if ((v >> 24) > 40 || ((v >> 16) & 255) > 40 || ((v >> 8) & 255) > 40) n++;
            }
        return n;
    }
    // The lowest-left corner of the white (label) pixels in a stage rectangle.
    static std::pair<int, int> whiteCorner(int x, int y, int w, int h) {
        auto shot = gdx::ScreenUtils::getFrameBufferPixmap(0, 0, W, H);
        // Both start above any possible pixel coordinate. If the rectangle holds no white pixel,
        // the result stays (1048576, 1048576). The two minima are taken separately, so the corner
        // itself need not be a white pixel.
        int minX = 1 << 20, minY = 1 << 20;
        for (int py = y; py < y + h; py++)
            for (int px = x; px < x + w; px++) {
                const std::uint32_t v = shot->getPixel(px, H - 1 - py);
                // All three channels must be bright, which rules out the blue, red, green, grey
                // and yellow swatches: each has at least one channel at 128 or lower.
                if ((v >> 24) > 200 && ((v >> 16) & 255) > 200 && ((v >> 8) & 255) > 200) {
                    minX = std::min(minX, px);
                    minY = std::min(minY, py);
                }
            }
        return {minX, minY};
    }
    // The pictures are for looking at by eye; no check reads them back.
    void shoot(const std::string& name) {
        auto shot = gdx::ScreenUtils::getFrameBufferPixmap(0, 0, W, H);
        shot->writePng(std::string(GLIMMER_BINARY_DIR) + "/korvel-widgets-" + name + ".png");
    }

    // SDL events, in stage coordinates, through the backend's translation.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    // Queues one left-button or motion event, which has no effect until pump() runs. The y is
    // flipped for SDL: stage y 435 becomes 165.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        const Uint32 id = SDL_GetWindowID(window->window());
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = id;
            e.motion.x = x;
            e.motion.y = H - y;
            // A motion event carries the button state itself, so a drag needs the button-down to
            // be built before the motion.
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = H - y;
            // Updated when the event is built, not when it is dispatched, so several events queued
            // ahead of one pump() still carry the right state.
            held = type == SDL_MOUSEBUTTONDOWN;
        }
        push(e);
    }
    void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window->window());
        // The event holds the text in a fixed array; a longer string is cut to fit and still ends
        // in a zero.
        SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
        push(e);
    }
    // Drains the whole SDL queue in the order of pushing, so events queued together reach the
    // stage as one sequence.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) gdx::SdlInput::dispatch(e, window->input());
    }

    static inline std::unique_ptr<gdx::HeadlessWindow> window;
    gdx::Graphics graphics;
    std::shared_ptr<gdx::Texture> page;
    std::shared_ptr<korvel_test::HandParticleManager> particles;
    std::shared_ptr<gdx::ScreenViewport> viewport;
    std::unique_ptr<gdx::Stage> stage;
    bool held = false;
};

TEST_F(EveryKindSceneGl, TheButtonShowsItsRestHoverAndPressedPictures) {
    auto& button = find<QEVTextButton>("btnPlay");
    // The button's lower left corner is (20, 500) and its size 160 x 70, so this is its centre,
    // (100, 535).
    const int cx = 20 + 80, cy = 500 + 35;
    const float pressedDuration = gdx::ClickListener::visualPressedDuration;
    // ClickListener normally keeps the pressed look for a short time after the press, which would
    // blur the states compared here. The setting is static, so it is put back at the end; the
    // checks in between are EXPECTs, which do not leave the test early.
    gdx::ClickListener::visualPressedDuration = 0;

    frame();
    shoot("rest");
    // Four pixels in from the corner lies on the background picture, clear of the centred label.
    const Rgb rest = pixel(24, 504);
    EXPECT_GT(rest.b, 200);
    EXPECT_LT(rest.r, 50);
    const auto restLabel = whiteCorner(20, 500, 160, 70);

    mouse(SDL_MOUSEMOTION, cx, cy);
    pump();
    frame();
    shoot("hover");
    EXPECT_TRUE(button.isOver());
    // Red is the "down" swatch, so the hover picture is told from the blue rest picture by colour,
    // while the label must not have moved.
    const Rgb hover = pixel(24, 504);
    EXPECT_GT(hover.r, 200);
    EXPECT_LT(hover.b, 50);
    EXPECT_EQ(whiteCorner(20, 500, 160, 70), restLabel);

    int clicks = 0;
    button.addListener(gdx::ChangeListener::onChanged([&](gdx::ChangeListener::ChangeEvent&, gdx::Actor*) { clicks++; }));
    mouse(SDL_MOUSEBUTTONDOWN, cx, cy);
    pump();
    frame();
    shoot("pressed");
    EXPECT_TRUE(button.isPressed());
    EXPECT_GT(pixel(24, 504).r, 200);
    // The label moves 3 right and 3 down while pressed.
    const auto pressedLabel = whiteCorner(20, 500, 160, 70);
    EXPECT_EQ(pressedLabel.first, restLabel.first + 3);
    EXPECT_EQ(pressedLabel.second, restLabel.second - 3);
    // The release falls inside the button, so it completes a click and fires the one change event.
    mouse(SDL_MOUSEBUTTONUP, cx, cy);
    pump();
    EXPECT_EQ(clicks, 1);
    gdx::ClickListener::visualPressedDuration = pressedDuration;
}

TEST_F(EveryKindSceneGl, TheWindowBouncesIn) {
    auto& message = find<QEVWindow>("winMessage");
    EXPECT_EQ(find<gdx::Actor>("lblInside").getParent(), &message);
    // Hidden first, so the pixel counts below hold only if showBouncing makes the window visible
    // again.
    message.setVisible(false);
    message.showBouncing(0.5f);
    // A zero delta draws the opening state before the animation has moved.
    frame(0);
    shoot("bounce-start");
    // At a third of its size about its centre (600, 250): 100 x 67 of green.
    const int small = lit(450, 150, 300, 200);
    EXPECT_GT(small, 80 * 50);
    EXPECT_LT(small, 120 * 80);
    // This patch lies inside the full-size window but outside the small one, which reaches only
    // from about x 550 to 650.
    EXPECT_EQ(lit(460, 160, 40, 30), 0);
    // Thirty steps of 1/60 add up to the 0.5 seconds only within float rounding, so the extra 0.1
    // makes sure the animation has finished and the scale has settled at 1.
    for (int i = 0; i < 30; i++) frame(1 / 60.0f);
    frame(0.1f);
    shoot("bounce-end");
    EXPECT_FLOAT_EQ(message.getScaleX(), 1.0f);
    // At full size the window covers 300 x 200, and at least 54000 of those 60000 pixels must be
    // lit.
    EXPECT_GT(lit(450, 150, 300, 200), 300 * 200 * 9 / 10);
    EXPECT_GT(pixel(455, 155).g, 100);
}

TEST_F(EveryKindSceneGl, AParticlePrototypeAndItsClonePlayAndANonLoopingOneStops) {
    auto& glow = find<QEVParticles>("fxGlow");
    auto clone = std::dynamic_pointer_cast<QEVParticles>(glow.cloneWidget(*stage->getRoot()));
    ASSERT_TRUE(clone);
    // Moved below the prototype so that the rectangles counted for the two, y 160 to 260 and y 290
    // to 390, do not overlap.
    clone->setPosition(100, 200);
    auto& spark = find<QEVParticles>("fxSpark");
    spark.setLoop(false);
    for (int i = 0; i < 10; i++) frame();
    shoot("particles");
    EXPECT_GT(lit(60, 290, 90, 100), 20);
    EXPECT_GT(lit(60, 160, 90, 100), 20);
    EXPECT_GT(lit(210, 290, 90, 100), 0);
    // With the ten frames before, about 1.17 seconds have now passed: long enough for the
    // non-looping effect to end and its last particles to vanish, while the looping ones must
    // still run.
    for (int i = 0; i < 60; i++) frame();
    EXPECT_FALSE(spark.isActive());
    EXPECT_TRUE(glow.isActive());
    EXPECT_TRUE(clone->isActive());
    EXPECT_EQ(lit(210, 290, 90, 100), 0);
}

TEST_F(EveryKindSceneGl, DraggingTheSliderChangesItsValueAndFiresAChange) {
    auto& slider = find<QEVSliderHorizontal>("sldMusic");
    std::vector<float> values;
    slider.addListener(gdx::ChangeListener::onChanged(
        [&](gdx::ChangeListener::ChangeEvent&, gdx::Actor*) { values.push_back(slider.getValue()); }));
    // A first frame lays the widgets out, so that the pointer events meet them at their final
    // places.
    frame();
    mouse(SDL_MOUSEMOTION, 25, 435);
    mouse(SDL_MOUSEBUTTONDOWN, 25, 435);
    pump();
    EXPECT_EQ(slider.getValue(), 0.0f);
    mouse(SDL_MOUSEMOTION, 170, 435);
    pump();
    // The exact value depends on the knob's width, so only a band around the middle of 0 to 100 is
    // required.
    const float middle = slider.getValue();
    EXPECT_GT(middle, 35.0f);
    EXPECT_LT(middle, 65.0f);
    // The pointer ends far to the right of the slider: the drag goes on outside its bounds and the
    // value is clamped to the maximum. The motion is queued before the release, so it still counts
    // as a drag.
    mouse(SDL_MOUSEMOTION, 400, 435);
    mouse(SDL_MOUSEBUTTONUP, 400, 435);
    pump();
    EXPECT_EQ(slider.getValue(), 100.0f);
    // One change for the middle and one for the maximum; the press may add another, hence a lower
    // bound.
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values.back(), 100.0f);
    frame();
    shoot("slider");
}

TEST_F(EveryKindSceneGl, TypingIntoTheFieldAndSelectingInTheListInsideTheScrollPane) {
    auto& field = find<QEVTextField>("txtPlayerName");
    auto& list = find<QEVStringList>("listPlayers");
    auto& pane = find<QEVScrollPane>("scrPlayers");
    EXPECT_EQ(pane.getActor(), &list);
    list.setItems({"Ada", "Grace", "Edsger", "Barbara", "Donald", "Frances", "John", "Ken", "Niklaus", "Tony"});
    frame();

    mouse(SDL_MOUSEBUTTONDOWN, 310, 80);
    mouse(SDL_MOUSEBUTTONUP, 310, 80);
    pump();
    // Typed text goes to the actor with keyboard focus, so the rest of the test makes sense only
    // if the click gave it to the field.
    ASSERT_EQ(stage->getKeyboardFocus(), &field);
    text("L\u00e9a");  // the built-in font has no "é"
    text(" Z");
    // Backspace is sent as a key press, not as text. The field goes from "La" to "La Z", and the
    // key removes the Z, leaving the trailing space.
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.windowID = SDL_GetWindowID(window->window());
    back.key.state = SDL_PRESSED;
    back.key.keysym.sym = SDLK_BACKSPACE;
    back.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    push(back);
    pump();
    EXPECT_EQ(field.getTextAsString(), "La ");

    // The list is taller than the pane: the pane scrolls it; the third item lies near the top.
    frame();
    EXPECT_TRUE(pane.isScrollY());
    int changes = 0;
    list.addListener(gdx::ChangeListener::onChanged([&](gdx::ChangeListener::ChangeEvent&, gdx::Actor*) { changes++; }));
    const float item = list.getItemHeight();
    // The pane spans y 20 to 170, and 2.5 item heights below its top is the middle of the third
    // item: with items 20 high, y is 120.
    const int y = static_cast<int>(20 + 150 - item * 2.5f);
    mouse(SDL_MOUSEMOTION, 60, y);
    mouse(SDL_MOUSEBUTTONDOWN, 60, y);
    mouse(SDL_MOUSEBUTTONUP, 60, y);
    pump();
    EXPECT_EQ(list.getSelectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    // The selected item shows its red selection inside the pane, under the pointer.
    frame();
    // At x 220 the row is right of the short name, so the pixel shows the selection and not a
    // letter.
    EXPECT_GT(pixel(220, y).r, 200);
    EXPECT_LT(pixel(220, y).g, 50);
    // Scrolled to the bottom, the same place holds a later item.
    pane.setScrollPercentY(1);
    // Jumps the drawn position straight to the scroll target; otherwise smooth scrolling would
    // take several frames and the click could land on a row still on its way.
    pane.updateVisualScroll();
    frame();
    mouse(SDL_MOUSEBUTTONDOWN, 60, y);
    mouse(SDL_MOUSEBUTTONUP, 60, y);
    pump();
    EXPECT_GT(list.getSelectedIndex(), 2);
    frame();
    shoot("text-and-list");
}

}  // namespace
