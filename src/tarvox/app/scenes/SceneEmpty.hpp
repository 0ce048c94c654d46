#pragma once

#include <string>

#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"

namespace tarvox::app::scenes {

// Stands in for a scene whose class is not registered: an empty black screen without input,
// assets or properties. Its load() is false, so it is always reached through the loader scene.
class SceneEmpty : public QEVScreen, public ISceneSuper {
public:
    SceneEmpty(std::string sceneName, QEVApplicationListener& game);

    void render(float delta) override;
    tarvox::extra::SimpleCallbackPtr getAfterLoadingCallback() override;
    SceneMeta* getMeta() override { return nullptr; }
    std::string getName() const override { return sceneName; }
    SceneProperties* getProperties() override { return nullptr; }
    void init() override {}
    bool load() override { return false; }
    void loadScene() override {}
    void reset() override { QEVScreen::reset(); }
    std::string toString() const override { return "SceneEmpty[" + sceneName + "]"; }

private:
    const std::string sceneName;
};

}  // namespace tarvox::app::scenes
