#pragma once

#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace KORVEL2::actors::widgets {
class QEVLabel;
class QEVProgressBar;
}  // namespace KORVEL2::actors::widgets
namespace tarvox::app::assets {
class IAssets;
}

namespace glimmerfolds::scenes::menus {

// The loader the scene manager shows between its fades while a scene's assets load: a bar that
// fills with the asset facade's progress. While it is the current screen it steps the loading
// once a frame and ends itself on the frame whose step completes it; under a fade it only shows.
// Its own assets are loaded in full when the manager registers it, so it is built at once.
class SceneLoader : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr int LOADING_TEXT = 137;

    SceneLoader(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneLoader(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    bool load() override;
    void init() override;
    // The bar shows the progress (empty when a load starts, full once it is done), then the
    // frame is drawn; outside a fade, one loading step follows, and its completion ends the scene.
    void render(float delta) override;
    void onLoadingComplete();

    // The drawn share of the bar (tests).
    float getFill() const;

private:
    std::shared_ptr<KORVEL2::actors::widgets::QEVProgressBar> progressBar;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblLoading;
    tarvox::app::assets::IAssets* assets = nullptr;
};

}  // namespace glimmerfolds::scenes::menus
