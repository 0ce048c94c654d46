#pragma once

#include <string>

#include "tarvox/extra/SimpleCallback.hpp"

namespace tarvox::app::scenes {

class SceneMeta;
class SceneProperties;

// What a scene offers the scene manager. Scenes are QEVScreens that also implement this; the
// manager finds out with dynamic_cast.
class ISceneSuper {
public:
    virtual ~ISceneSuper() = default;

    // Completes the scene once its assets are loaded (the scene base builds its stages and runs
    // init()). The manager runs it once, when the scene first reaches the top of the scene stack or
    // lies under a fade at the top, unless load() already reported everything loaded.
    virtual tarvox::extra::SimpleCallbackPtr getAfterLoadingCallback() = 0;
    // The scene's folder layout; nullptr for a scene without files.
    virtual SceneMeta* getMeta() = 0;
    // The name the scene was requested under (an alias or a class name).
    virtual std::string getName() const = 0;
    // The scene's properties, from which the manager lists its assets; nullptr for none.
    virtual SceneProperties* getProperties() = 0;
    // The scene's own set-up; the manager calls it directly only for the loader scene.
    virtual void init() = 0;
    // True when the asset facade has nothing left to load: the scene is then built at once and
    // needs no loader.
    virtual bool load() = 0;
    // Builds the scene's stages from its actor lists.
    virtual void loadScene() = 0;
    // Re-enters a scene that is loaded and ready (window size and texts applied again).
    virtual void reset() = 0;
};

}  // namespace tarvox::app::scenes
