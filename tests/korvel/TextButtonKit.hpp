/*
 * Prepares the skin styles and scene resources that widgets look up by name, and gives tests short
 * ways to read a widget from its line and write it back. WidgetKit runs the base fixture's setup,
 * adds named drawables to the skin, builds the styles from them and then fills the managers. That
 * order matters, because the styles find their drawables in the skin. Region sizes are fixed
 * numbers that tests compare with widget sizes, so changing one can break a test elsewhere. Log
 * messages are collected for the fixture's whole life, and drawing can be recorded as plain
 * rectangles.
 */
#pragma once

// The toolkit state the button, window, slider, scroll pane, text, particle, animation, progress
// and drag widget tests share: a default skin with every widget style those widgets are built
// from, and a scene's atlases, fonts and particle effects put in by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/types/WidgetBuilder.hpp"
#include "KORVEL2/types/WidgetType.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/Batch.hpp"
#include "gdx/graphics/TextureRegion.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/scenes/scene2d/ui/CheckBox.hpp"
#include "gdx/scenes/scene2d/ui/List.hpp"
#include "gdx/scenes/scene2d/ui/ScrollPane.hpp"
#include "gdx/scenes/scene2d/ui/Slider.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/TextureRegionDrawable.hpp"
#include "korvel/KorvelFixture.hpp"
#include "tarvox/resources/managers/ParticleEffectManager.hpp"

namespace korvel_test {

// Ends in a dot, so adding a simple class name gives the class value of an actor-list line.
inline const std::string kWidgets = "com.mossgate.KORVEL2.actors.widgets.";
// GLIMMER_TEST_DATA has to be defined by the build as a string. This path has no slash at its end,
// so users add one, as loadEffect does.
inline const std::string kWidgets2Data = std::string(GLIMMER_TEST_DATA) + "/korvel/widgets2";

// Keeps every log message while it lives.
class LogLines {
public:
    // The old level is stored in the initialiser, before the body changes it, so the destructor
    // can put it back.
    LogLines() : previous(gdx::Log::level()) {
        gdx::Log::setLevel(gdx::LogLevel::Debug);
        // The sink captures this object's address. The message arrives as a view and is copied
        // into a string, because the viewed text need not outlive the call.
        gdx::Log::setSink([this](gdx::LogLevel, std::string_view, std::string_view message) {
            messages.emplace_back(message);
        });
    }
    // The sink goes first, since it points into this object. It is cleared, not set back to an
    // earlier one, so keep just one LogLines alive at a time.
    ~LogLines() {
        gdx::Log::setSink({});
        gdx::Log::setLevel(previous);
    }
    // A copy would not be the object the sink writes to. Declaring these also leaves the class
    // without a move.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    // Looks for a case-sensitive substring in each message kept so far. The sink drops the level
    // and its second argument, so neither can be searched for.
    bool containsText(const std::string& part) const {
        for (const std::string& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> messages;

private:
    gdx::LogLevel previous;
};

// Holds effects that a test puts in ready made. The loading overrides do nothing, so asking for a
// name that was not put starts no loading.
class HandParticleManager : public tarvox::resources::managers::ParticleEffectManager {
public:
    HandParticleManager() : ParticleEffectManager(nullptr) {}
    void put(const std::string& name, std::shared_ptr<gdx::ParticleEffect> effect) {
        // The effect is stored before observers are told, so an observer that looks the name up at
        // once finds the new effect.
        resources.put(name, std::move(effect));
        notifyObservers(name);
    }
    void onLoadingCompleted() override {}
    void request(const std::string&, Monitor) override {}

protected:
    void reloadResource(const std::string&, const Monitor&) override {}
};

// An effect file of the test data with its one image ("dot.png") on the given page.
inline std::shared_ptr<gdx::ParticleEffect> loadEffect(const std::string& file, std::shared_ptr<gdx::Texture> page) {
    auto effect = std::make_shared<gdx::ParticleEffect>();
    effect->loadEmitters(kWidgets2Data + "/" + file);
    // Whatever image name an emitter asks for, it gets the 4 by 4 corner of the page. The lambda
    // holds the page by value and so shares its ownership. The emitters are loaded first, because
    // the images are for them.
    effect->loadEmitterImages([page](const std::string&) -> std::optional<gdx::TextureRegion> {
        return gdx::TextureRegion(page, 0, 0, 4, 4);
    });
    return effect;
}

// A batch without GL that records the rectangles drawn through it.
class NullBatch : public gdx::Batch {
public:
    // One recorded rectangle with the batch tint at the time of the call. The source fields stay 0
    // for vertex draws, and texture does not own the page, so compare it only while the page
    // lives.
    struct Call {
        float x, y, width, height;
        int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
        const gdx::Texture* texture = nullptr;
        gdx::Color color;
    };
    // Draws add to this list and begin() does not clear it, so a test that reuses the batch must
    // empty it between frames.
    std::vector<Call> calls;

    void begin() override { drawing = true; }
    void end() override { drawing = false; }
    bool isDrawing() const override { return drawing; }
    void flush() override {}
    void setColor(const gdx::Color& tint) override { color = tint; }
    void setColor(float r, float g, float b, float a) override { color = gdx::Color(r, g, b, a); }
    gdx::Color getColor() const override { return color; }
    void setPackedColor(float packed) override { color = gdx::Color::fromFloatBits(packed); }
    float getPackedColor() const override { return color.toFloatBits(); }
    void draw(const gdx::TextureRegion& region, float x, float y, float width, float height) override {
        calls.push_back({x, y, width, height, region.getRegionX(), region.getRegionY(), region.getRegionWidth(),
                         region.getRegionHeight(), region.getTexture().get(), color});
    }
    // The origin and rotation are ignored and only the scale is applied: width 10 with scaleX 2 at
    // x 5 is recorded as x 5, width 20.
    void draw(const gdx::TextureRegion& region, float x, float y, float, float, float width, float height,
              float scaleX, float scaleY, float) override {
        calls.push_back({x, y, width * scaleX, height * scaleY, region.getRegionX(), region.getRegionY(),
                         region.getRegionWidth(), region.getRegionHeight(), region.getTexture().get(), color});
    }
    void draw(const gdx::Texture& texture, float x, float y, float width, float height, int srcX, int srcY,
              int srcWidth, int srcHeight, bool, bool) override {
        calls.push_back({x, y, width, height, srcX, srcY, srcWidth, srcHeight, &texture, color});
    }
    void draw(const gdx::Texture& texture, const float* vertices, int count) override {
        // A quad takes 20 floats, four vertices of five each. An incomplete quad at the end is
        // skipped: a count of 45 records two rectangles.
        for (int i = 0; i + 20 <= count; i += 20) {
            // Offsets 0 and 10 are the first and third vertices, which are opposite corners, so
            // their difference gives the size. The colours inside the vertices are not read; the
            // batch tint is recorded instead.
            const float x0 = vertices[i], y0 = vertices[i + 1], x1 = vertices[i + 10], y1 = vertices[i + 11];
            calls.push_back({x0, y0, x1 - x0, y1 - y0, 0, 0, 0, 0, &texture, color});
        }
    }
    void disableBlending() override {}
    void enableBlending() override {}
    bool isBlendingEnabled() const override { return true; }
    void setBlendFunction(int, int) override {}
    int getBlendSrcFunc() const override { return 0; }
    int getBlendDstFunc() const override { return 0; }
    // The matrices are kept only to be handed back. Recorded rectangles stay in the coordinates
    // the caller passed.
    const gdx::Matrix4& getProjectionMatrix() const override { return matrix; }
    const gdx::Matrix4& getTransformMatrix() const override { return transform; }
    void setProjectionMatrix(const gdx::Matrix4& m) override { matrix = m; }
    void setTransformMatrix(const gdx::Matrix4& m) override { transform = m; }
    void setShader(gdx::ShaderProgram*) override {}
    gdx::ShaderProgram* getShader() const override { return nullptr; }

private:
    bool drawing = false;
    gdx::Color color{1, 1, 1, 1};
    gdx::Matrix4 matrix, transform;
};

// Regions of exact sizes on one page, laid out in a row.
struct RegionSpec {
    std::string name;
    int width, height;
    // Stays -1 for a single picture. Frames of an animation share one name and are told apart by
    // 0, 1, 2.
    int index = -1;
};
inline std::shared_ptr<gdx::TextureAtlas> makeSizedAtlas(const std::vector<RegionSpec>& regions,
                                                         std::shared_ptr<gdx::Texture> page = nullptr) {
    auto atlas = std::make_shared<gdx::TextureAtlas>();
    if (!page) page = std::make_shared<gdx::Texture>(512, 256);
    int x = 0;
    for (const RegionSpec& r : regions) {
        // Each region starts where the one before it ended. In the skin atlas below, button-up is
        // at x 0, button-down at 60 and check-on at 122.
        gdx::AtlasRegion& region = atlas->addRegion(r.name, page, x, 0, r.width, r.height);
        region.index = r.index;
        x += r.width;
    }
    return atlas;
}

// The skin's styles take drawables of these names and sizes.
class WidgetKit : public KorvelTest {
protected:
    void SetUp() override {
        // The skin, its font and the managers used below come from the base fixture, so its setup
        // has to run first.
        KorvelTest::SetUp();
        // The up and down pictures differ in size from each other and from the scene's ui/up and
        // ui/down, so a width alone shows which picture a widget has.
        skinAtlas = makeSizedAtlas({{"button-up", 60, 30},
                                    {"button-down", 62, 32},
                                    {"check-on", 16, 16},
                                    {"check-off", 14, 14},
                                    {"pane", 40, 40},
                                    {"knob", 12, 20},
                                    {"track", 100, 8},
                                    {"textfield", 30, 24},
                                    {"cursor", 2, 20},
                                    {"selection", 10, 10},
                                    {"window", 120, 90}});
        // These drawables must be in the skin before the styles are built. Tests compare pointers
        // with skinDrawable(), so each name has one shared object.
        for (const char* name : {"button-up", "button-down", "check-on", "check-off", "pane", "knob", "track",
                                 "textfield", "cursor", "selection", "window"})
            skin->add<gdx::Drawable>(name, withName(drawable(name), name));

        auto button = std::make_shared<gdx::Button::ButtonStyle>(skinDrawable("button-up"), skinDrawable("button-down"),
                                                                 nullptr);
        skin->add<gdx::Button::ButtonStyle>("default", button);
        auto text = std::make_shared<gdx::TextButton::TextButtonStyle>(
            skinDrawable("button-up"), skinDrawable("button-down"), nullptr, skinFont);
        // With white set here, a new text button reports its colour as ffffffff. The check box
        // style below sets no colour, and a new check box reports an empty string.
        text->fontColor = gdx::Color::WHITE;
        skin->add<gdx::TextButton::TextButtonStyle>("default", text);
        auto check = std::make_shared<gdx::CheckBox::CheckBoxStyle>();
        check->font = skinFont;
        check->checkboxOn = skinDrawable("check-on");
        check->checkboxOff = skinDrawable("check-off");
        skin->add<gdx::CheckBox::CheckBoxStyle>("default", check);
        auto window = std::make_shared<gdx::Window::WindowStyle>(skinFont, gdx::Color::WHITE, skinDrawable("window"));
        skin->add<gdx::Window::WindowStyle>("default", window);
        // The same track and knob pictures serve both the horizontal and the vertical bar.
        auto pane = std::make_shared<gdx::ScrollPane::ScrollPaneStyle>(skinDrawable("pane"), skinDrawable("track"),
                                                                       skinDrawable("knob"), skinDrawable("track"),
                                                                       skinDrawable("knob"));
        skin->add<gdx::ScrollPane::ScrollPaneStyle>("default", pane);
        // Sliders use a style name for each direction, matching the Style values in their lines.
        // Each name gets its own style object, so changing one leaves the other alone.
        for (const char* name : {"default-horizontal", "default-vertical"}) {
            auto slider = std::make_shared<gdx::Slider::SliderStyle>();
            slider->background = skinDrawable("track");
            slider->knob = skinDrawable("knob");
            skin->add<gdx::Slider::SliderStyle>(name, slider);
        }
        auto field = std::make_shared<gdx::TextField::TextFieldStyle>(
            skinFont, gdx::Color::BLACK, skinDrawable("cursor"), skinDrawable("selection"), skinDrawable("textfield"));
        skin->add<gdx::TextField::TextFieldStyle>("default", field);
        auto list = std::make_shared<gdx::List::ListStyle>(skinFont, gdx::Color::WHITE, gdx::Color::BLACK,
                                                           skinDrawable("selection"));
        // The background is not among the constructor's arguments used above, so it is set
        // separately.
        list->background = skinDrawable("pane");
        skin->add<gdx::List::ListStyle>("default", list);

        // The scene's own pictures, fonts and effects.
        atlases->put("ui", makeSizedAtlas({{"up", 80, 40},
                                           {"down", 84, 44},
                                           {"on", 20, 20},
                                           {"off", 18, 18},
                                           {"panel", 300, 200},
                                           {"bar", 200, 20},
                                           {"knob", 24, 24},
                                           {"corner", 8, 8},
                                           {"caret", 3, 30},
                                           {"mark", 50, 12},
                                           {"frame", 40, 30}}));
        atlases->put("players", makeSizedAtlas({{"BarraNombre", 400, 60}, {"RectanguloResaltador", 380, 50}}));
        // Three frames share the name animGoal and differ in index and size, so a test can tell
        // which frame is showing. The region "still" has no index.
        atlases->put("board", makeSizedAtlas({{"animGoal", 30, 40, 0},
                                              {"animGoal", 32, 44, 1},
                                              {"animGoal", 28, 36, 2},
                                              {"still", 10, 10}}));
        fonts->put("arial-30", makeFont());
        particles = std::make_shared<HandParticleManager>();
        // The locator is given the base manager type, while the member keeps the subclass so that
        // tests can still call put().
        KORVEL2::patterns::Locator::provide(
            std::static_pointer_cast<tarvox::resources::managers::ParticleEffectManager>(particles));
        auto page = std::make_shared<gdx::Texture>(8, 8);
        particles->put("spark", loadEffect("spark.fx", page));
        particles->put("glow", loadEffect("glow.fx", page));
    }

    // The name must be one of the skinAtlas regions. Each call makes a new drawable, so use
    // skinDrawable() where a test compares pointers.
    std::shared_ptr<gdx::Drawable> drawable(const std::string& region) {
        const gdx::AtlasRegion* r = skinAtlas->findRegion(region);
        EXPECT_TRUE(r) << region;
        return std::make_shared<gdx::TextureRegionDrawable>(*r);
    }
    static std::shared_ptr<gdx::Drawable> withName(std::shared_ptr<gdx::Drawable> d, const std::string& name) {
        d->setName(name);
        return d;
    }
    std::shared_ptr<gdx::Drawable> skinDrawable(const std::string& name) { return skin->find<gdx::Drawable>(name); }

    template <class T>
    std::shared_ptr<T> read(const std::string& line) {
        // Gives null both when the line is refused and when it yields a widget of another type
        // than T.
        return std::dynamic_pointer_cast<T>(KORVEL2::types::WidgetBuilder::deserialize(line));
    }
    static std::string write(gdx::Actor& widget) {
        // The builder is chosen by the widget's runtime kind, so a plain Actor reference is
        // enough.
        return KORVEL2::types::WidgetType::getType(widget).getBuilder().serialize(widget);
    }

    std::shared_ptr<gdx::TextureAtlas> skinAtlas;
    std::shared_ptr<HandParticleManager> particles;
    // As a member it starts collecting before SetUp runs, so containsText() can also match
    // messages logged during setup.
    LogLines log;
};

}  // namespace korvel_test
