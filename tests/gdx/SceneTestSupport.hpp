#pragma once

// Shared helpers of the headless scene-graph tests.

#include <memory>
#include <string>
#include <vector>

#include "gdx/core/Color.hpp"
#include "gdx/core/Matrix4.hpp"
#include "common/StateBatch.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/Stage.hpp"
#include "gdx/utils/viewport/ScreenViewport.hpp"

namespace scenetest {

inline void noGlViewport(int, int, int, int) {}

// A stage over an 800 x 600 window with stage units = pixels (y up), and no batch.
struct StageFixture {
    static constexpr int W = 800, H = 600;
    std::shared_ptr<gdx::ScreenViewport> viewport;
    std::unique_ptr<gdx::Stage> stage;

    StageFixture() {
        gdx::Viewport::setGlViewportFunction(&noGlViewport);
        viewport = std::make_shared<gdx::ScreenViewport>();
        stage = std::make_unique<gdx::Stage>(viewport);
        viewport->update(W, H, true);
    }
    ~StageFixture() {
        stage.reset();
        gdx::Viewport::setGlViewportFunction(nullptr);
    }

    // Input in stage coordinates (converted to window pixels, y down).
    bool down(int x, int y, int pointer = 0, int button = 0) { return stage->touchDown(x, H - y, pointer, button); }
    bool drag(int x, int y, int pointer = 0) { return stage->touchDragged(x, H - y, pointer); }
    bool up(int x, int y, int pointer = 0, int button = 0) { return stage->touchUp(x, H - y, pointer, button); }
    bool move(int x, int y) { return stage->mouseMoved(x, H - y); }
};

inline std::shared_ptr<gdx::Actor> makeActor(const std::string& name, float x, float y, float w, float h) {
    auto a = std::make_shared<gdx::Actor>();
    a->setName(name);
    a->setBounds(x, y, w, h);
    return a;
}

inline std::shared_ptr<gdx::Group> makeGroup(const std::string& name, float x, float y, float w, float h) {
    auto g = std::make_shared<gdx::Group>();
    g->setName(name);
    g->setBounds(x, y, w, h);
    return g;
}

// A batch that draws nothing and remembers its matrices and colour.
class NullBatch : public StateBatch {
public:
    int transformChanges = 0;

    void setTransformMatrix(const gdx::Matrix4& m) override {
        StateBatch::setTransformMatrix(m);
        transformChanges++;
    }
};

// What a probe actor saw when it was drawn: its bottom left corner and its top right corner after
// the batch's transform, and the alpha it was given.
struct DrawRecord {
    std::string name;
    float x0, y0, x1, y1;
    float parentAlpha;
};

class ProbeActor : public gdx::Actor {
public:
    explicit ProbeActor(std::vector<DrawRecord>* log) : log_(log) {}
    void draw(gdx::Batch& batch, float parentAlpha) override {
        float ax = getX(), ay = getY(), az = 0;
        float bx = getX() + getWidth(), by = getY() + getHeight(), bz = 0;
        batch.getTransformMatrix().mulVec(ax, ay, az);
        batch.getTransformMatrix().mulVec(bx, by, bz);
        log_->push_back({getName(), ax, ay, bx, by, parentAlpha});
    }

private:
    std::vector<DrawRecord>* log_;
};

}  // namespace scenetest
