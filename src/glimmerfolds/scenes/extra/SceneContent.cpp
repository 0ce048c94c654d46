#include "glimmerfolds/scenes/extra/SceneContent.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "glimmerfolds/User.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::extra {

bool SceneContent::leaveIfIncomplete() {
    if (missing.empty()) return false;
    if (left) return true;
    left = true;
    std::string list;
    for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
    gdx::Log::error(CONTENT_ERROR_TAG, "Scene " + scene.getName() + " misses required actors: " + list);
    leaveForMainMenu(scene, "its folder is incomplete");
    return true;
}

User* SceneContent::activeUser(KORVEL2::scenes::SceneSuper& scene) {
    tarvox::app::GameHub* hub = scene.getApplicationListener().gameHub;
    if (!hub || !hub->users) return nullptr;
    return dynamic_cast<User*>(hub->users->getActiveUser().get());
}

User* SceneContent::activeUserOrLeave(KORVEL2::scenes::SceneSuper& scene) {
    User* user = activeUser(scene);
    if (!user) leaveForMainMenu(scene, "no profile is active");
    return user;
}

namespace {

// Scenes whose way out waits for the scene manager to take scene changes again.
std::vector<std::weak_ptr<tarvox::app::scenes::QEVScreen>>& waitingToLeave() {
    static std::vector<std::weak_ptr<tarvox::app::scenes::QEVScreen>> scenes;
    return scenes;
}

bool isWaiting(const tarvox::app::scenes::QEVScreen* scene) {
    auto& list = waitingToLeave();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }), list.end());
    return std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.lock().get() == scene; });
}

void stopWaiting(const tarvox::app::scenes::QEVScreen* scene) {
    auto& list = waitingToLeave();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& w) {
                                  const auto locked = w.lock();
                                  return !locked || locked.get() == scene;
                              }),
               list.end());
}

// Asks for the main menu on the first frame at which the scene manager takes the change; gives up
// when the scene is gone meanwhile.
void leaveWhenAllowed(tarvox::app::QEVApplicationListener& app, std::weak_ptr<tarvox::app::scenes::QEVScreen> weak) {
    app.postRunnable([&app, weak] {
        const auto screen = weak.lock();
        auto* scene = dynamic_cast<KORVEL2::scenes::SceneSuper*>(screen.get());
        tarvox::app::scenes::ISceneManager* scenes = scene ? scene->getScenes() : nullptr;
        if (!scenes) {
            stopWaiting(screen.get());
            return;
        }
        if (!scenes->isGotoAllowed()) {
            leaveWhenAllowed(app, weak);
            return;
        }
        stopWaiting(screen.get());
        scenes->gotoScene(SceneContent::MAIN_MENU);
    });
}

}  // namespace

void SceneContent::leaveForMainMenu(KORVEL2::scenes::SceneSuper& scene, const std::string& reason) {
    gdx::Log::error(scene.getName(), "Leaving for " + std::string(MAIN_MENU) + ": " + reason);
    tarvox::app::scenes::ISceneManager* scenes = scene.getScenes();
    if (!scenes || isWaiting(&scene)) return;
    if (scenes->isGotoAllowed()) {
        scenes->gotoScene(MAIN_MENU);
        return;
    }
    // The scene set itself up while the scene manager was changing scenes (it was reached with
    // its assets loaded already), and a change asked for now would be ignored: ask again once the
    // manager takes it, at the latest when this scene's fade-in starts.
    std::weak_ptr<tarvox::app::scenes::QEVScreen> weak = scene.weak_from_this();
    if (weak.expired()) {
        gdx::Log::error(scene.getName(), "Cannot leave for " + std::string(MAIN_MENU) + " during a scene change");
        return;
    }
    waitingToLeave().push_back(weak);
    leaveWhenAllowed(scene.getApplicationListener(), std::move(weak));
}

std::string SceneContent::kindName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace glimmerfolds::scenes::extra
