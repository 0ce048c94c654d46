/*
 * Keeps one process-wide table from full class name to factory and builds scenes from it. Each
 * operation on the table holds its mutex, so registration, lookup and creation may come from
 * different threads. Creation looks the factory up, lets go of the lock and only then runs it,
 * turning an exception into a logged null result.
 */
#include "tarvox/app/scenes/SceneRegistry.hpp"

#include <exception>
#include <mutex>

#include "gdx/core/Log.hpp"
#include "gdx/core/OrderedMap.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"

namespace tarvox::app::scenes {

namespace {
constexpr const char* TAG = "SceneRegistry";

struct Table {
    std::mutex mutex;
    gdx::OrderedMap<std::string, SceneRegistry::Factory> factories;
};

// The table is built on the first call, so a registration made during static initialisation
// elsewhere still finds it ready.
Table& table() {
    static Table t;
    return t;
}
}  // namespace

void SceneRegistry::add(std::string fullClassName, Factory factory) {
    // An empty factory is never stored, which lets create() read an empty local copy as "not
    // registered".
    if (!factory) return;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.factories.put(fullClassName, std::move(factory));
}

bool SceneRegistry::contains(const std::string& fullClassName) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.factories.containsKey(fullClassName);
}

bool SceneRegistry::remove(const std::string& fullClassName) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.factories.remove(fullClassName);
}

std::vector<std::string> SceneRegistry::names() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    return t.factories.keys();
}

void SceneRegistry::clear() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.factories.clear();
}

std::shared_ptr<QEVScreen> SceneRegistry::create(const std::string& fullClassName, const std::string& name,
                                                 QEVApplicationListener& app,
                                                 const std::optional<std::string>& folder, bool* registered) {
    // The factory is copied under the lock and called after it is released. A scene constructor
    // that used the registry would otherwise lock the same non-recursive mutex twice, and the copy
    // stays valid if another thread removes the entry meanwhile.
    Factory factory;
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        if (const Factory* f = t.factories.get(fullClassName)) factory = *f;
    }
    if (registered) *registered = static_cast<bool>(factory);
    if (!factory) return nullptr;
    try {
        std::shared_ptr<QEVScreen> screen = factory(name, app, folder);
        if (!screen)
            gdx::Log::error(TAG, "The scene class " + fullClassName + " has no constructor " +
                                     (folder ? "(name, application, folder)" : "(name, application)") +
                                     " for scene " + name);
        return screen;
    } catch (const std::exception& e) {
        gdx::Log::error(TAG, "Creating scene " + name + " of class " + fullClassName + " failed: " + e.what());
    } catch (...) {
        gdx::Log::error(TAG, "Creating scene " + name + " of class " + fullClassName + " failed");
    }
    return nullptr;
}

}  // namespace tarvox::app::scenes
