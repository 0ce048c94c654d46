#pragma once

#include <string>
#include <vector>

#include "tarvox/app/scenes/ViewportType.hpp"

namespace tarvox::app::scenes {

// The scene manager as the rest of the program sees it (GameHub::scenes). Scenes are reached by
// name only; scenes change scene through gotoScene().
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    // Scene authoring (development only): create, list and delete scene folders.
    virtual void add(const std::string& name, ViewportType viewportType, float viewportWidth,
                     float viewportHeight) = 0;
    // Shows the quit scene over the current one.
    virtual void callQuitScene() = 0;
    // Pushes a loaded scene and makes it current, without fades.
    virtual void callScene(const std::string& name) = 0;
    virtual bool contains(const std::string& name) const = 0;
    virtual void del(const std::string& name) = 0;
    // Ends the scene on top of the stack (its end callback decides what comes next).
    virtual void endScene() = 0;
    virtual std::string getFirstSceneForNewPlayer() const = 0;
    virtual const std::vector<std::string>& getList() const = 0;
    virtual void gotoScene(const std::string& name) = 0;
    // Whether gotoScene() would be taken now; a scene change asked for while the fade-out of the
    // previous one still runs is ignored.
    virtual bool isGotoAllowed() const { return true; }
    // Whether a fade is running; scenes keep still meanwhile.
    virtual bool inTransition() const = 0;
    virtual void printStack() const = 0;
    // Pops the top and makes the new top current, without fades.
    virtual void returnFromCall() = 0;
    virtual void setAlias(const std::string& alias, const std::string& className, const std::string& folder) = 0;
    virtual void setAsPersistent(const std::string& name) = 0;
    virtual void setAsUnloader(const std::string& name) = 0;
    virtual void setFirstSceneForNewPlayer(const std::string& name) = 0;
    virtual void setLoaderScene(const std::string& name) = 0;
    virtual void setQuitScene(const std::string& name) = 0;
    // Refills the list of scene folders from the file system.
    virtual void update() = 0;

    // Releases the screens and contexts that left the stack during this frame. The application
    // object calls it after the current screen's render, so a screen that ends itself while it
    // renders is destroyed only after it returns.
    virtual void releaseRetired() {}
};

}  // namespace tarvox::app::scenes
