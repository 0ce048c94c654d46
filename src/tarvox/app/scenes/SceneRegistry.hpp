#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarvox::app {
class QEVApplicationListener;
}

namespace tarvox::app::scenes {

class QEVScreen;

// The scene classes that can be created by name. Each scene class registers itself under its
// full class name (scene namespace + "." + class), usually from a registration function the game
// calls at start:
//
//     SceneRegistry::add<SceneMap>("com.mossgate.glimmerfolds.scenes", "SceneMap");
//
// A class offers the constructor (name, application object) and, when it is reached through an
// alias, (name, application object, folder); add<T>() registers whichever of the two T has.
// The scene manager creates scenes through create(); a name without a registered class gives the
// empty placeholder scene there.
class SceneRegistry {
public:
    // folder is empty for the two-argument form. Returns nullptr when the class cannot be built in
    // that form.
    using Factory = std::function<std::shared_ptr<QEVScreen>(const std::string& name, QEVApplicationListener& app,
                                                             const std::optional<std::string>& folder)>;

    static void add(std::string fullClassName, Factory factory);
    static void add(std::string_view scenePackage, std::string_view className, Factory factory) {
        add(fullName(scenePackage, className), std::move(factory));
    }
    template <typename T>
    static void add(std::string_view scenePackage, std::string_view className) {
        add(scenePackage, className, factoryOf<T>());
    }

    static bool contains(const std::string& fullClassName);
    static bool contains(std::string_view scenePackage, std::string_view className) {
        return contains(fullName(scenePackage, className));
    }
    static bool remove(const std::string& fullClassName);
    // Every registered full class name, in registration order.
    static std::vector<std::string> names();
    // Forgets every class (tests).
    static void clear();

    // The scene, or nullptr when the class is not registered (*registered false) or cannot be built
    // in the asked form or its constructor failed (*registered true; the failure is logged).
    static std::shared_ptr<QEVScreen> create(const std::string& fullClassName, const std::string& name,
                                             QEVApplicationListener& app, const std::optional<std::string>& folder,
                                             bool* registered = nullptr);

    static std::string fullName(std::string_view scenePackage, std::string_view className) {
        if (scenePackage.empty()) return std::string(className);
        return std::string(scenePackage) + "." + std::string(className);
    }

    template <typename T>
    static Factory factoryOf() {
        return [](const std::string& name, QEVApplicationListener& app,
                  const std::optional<std::string>& folder) -> std::shared_ptr<QEVScreen> {
            if (folder) {
                if constexpr (std::is_constructible_v<T, std::string, QEVApplicationListener&, std::string>) {
                    return std::make_shared<T>(name, app, *folder);
                } else {
                    return nullptr;
                }
            }
            if constexpr (std::is_constructible_v<T, std::string, QEVApplicationListener&>) {
                return std::make_shared<T>(name, app);
            } else {
                return nullptr;
            }
        };
    }
};

}  // namespace tarvox::app::scenes
