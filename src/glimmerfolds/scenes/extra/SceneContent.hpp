#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "gdx/scenes/scene2d/Actor.hpp"
#include "gdx/scenes/scene2d/Group.hpp"

namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::extra {

// What every scene checks on entry, decided in one place:
//
//   SceneContent content(*this);
//   bg = content.require<QEVImage>("imgBg");          // nullptr and noted when missing
//   name = content.optional<QEVLabel>("lblName");      // nullptr when missing, not an error
//   if (content.leaveIfIncomplete()) return;           // logged content error, main menu opened
//
//   User* user = SceneContent::activeUserOrLeave(*this);
//   if (!user) return;                                 // logged, main menu opened
//
// A missing required actor is a content error of the scene's folder: it is logged under the tag
// CONTENT_ERROR_TAG (the scene smoke test fails on that tag) with the scene, every missing actor
// and the kind expected, and the scene leaves for the main menu instead of failing later.
class SceneContent {
public:
    static constexpr const char* CONTENT_ERROR_TAG = "ContentError";
    static constexpr const char* MAIN_MENU = "SceneMainMenu";

    explicit SceneContent(KORVEL2::scenes::SceneSuper& scene) : scene(scene) {}

    // The actor of that name and kind; when it is missing or of another kind, nullptr, and the
    // actor is noted as missing.
    template <class T>
    std::shared_ptr<T> require(const std::string& name) {
        std::shared_ptr<T> actor = find<T>(name);
        if (!actor) missing.push_back(name + " (" + kindName(typeid(T)) + ")");
        return actor;
    }
    // The same for actors a scene can do without: nullptr, nothing noted.
    template <class T>
    std::shared_ptr<T> optional(const std::string& name) {
        return find<T>(name);
    }

    // True when a required actor was missing: the content error is logged and the main menu
    // opened (once per SceneContent).
    bool leaveIfIncomplete();
    const std::vector<std::string>& getMissing() const { return missing; }

    // The active profile as the game's profile; without one, logs it (the scene's name and what
    // it needed it for), opens the main menu and answers nullptr.
    static User* activeUserOrLeave(KORVEL2::scenes::SceneSuper& scene);
    // The active profile, or nullptr; nothing logged.
    static User* activeUser(KORVEL2::scenes::SceneSuper& scene);
    // Opens the main menu from the scene (logged with the reason). Asked while the scene manager
    // takes no scene change (the scene was set up during a change that reached it), the main menu
    // is asked for again at the start of each frame until the manager takes it.
    static void leaveForMainMenu(KORVEL2::scenes::SceneSuper& scene, const std::string& reason);

    // "QEVImage" for the widget classes (namespace and compiler decoration dropped).
    static std::string kindName(const std::type_info& type);

private:
    template <class T>
    std::shared_ptr<T> find(const std::string& name) {
        gdx::Group* root = scene.getDefaultRoot();
        if (!root) return nullptr;
        gdx::Actor* actor = root->findActor(name);
        return actor ? std::dynamic_pointer_cast<T>(actor->sharedHandle()) : nullptr;
    }

    KORVEL2::scenes::SceneSuper& scene;
    std::vector<std::string> missing;
    bool left = false;
};

}  // namespace glimmerfolds::scenes::extra
