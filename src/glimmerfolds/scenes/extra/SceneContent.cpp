#include "glimmerfolds/scenes/extra/SceneContent.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "glimmerfolds/User.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/QEVApplicationListener.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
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

void SceneContent::leaveForMainMenu(KORVEL2::scenes::SceneSuper& scene, const std::string& reason) {
    gdx::Log::error(scene.getName(), "Leaving for " + std::string(MAIN_MENU) + ": " + reason);
    if (tarvox::app::scenes::ISceneManager* scenes = scene.getScenes()) scenes->gotoScene(MAIN_MENU);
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
