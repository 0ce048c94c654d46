#pragma once

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "gdx/core/OrderedMap.hpp"
#include "tarvox/app/assets/IAssets.hpp"
#include "tarvox/filesystemmonitor/SimpleMonitor.hpp"
#include "tarvox/resources/QEVObserver.hpp"

namespace tarvox::resources {

// A registry of named resources of one kind with observers per name. A name is registered by
// request() (with the monitor of its file), loaded by reloadResource(), and forgotten when its
// file disappears. update() is the change pass: every monitored file that changed is loaded
// again, every one that disappeared is removed, and the observers of that name are told.
//
// The asset facade is not owned and must outlive the manager (the service hub keeps it for the
// whole run). Observers are not owned either: an observer must stopObserving() before it is
// destroyed.
template <typename T>
class ResourceManager {
public:
    using Resource = std::shared_ptr<T>;
    using Monitor = std::shared_ptr<filesystemmonitor::SimpleMonitor>;

    explicit ResourceManager(app::assets::IAssets* loader) : loader(loader) {}
    virtual ~ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // "ResourceManager: diagnostics" and then every registered name, one line each.
    virtual void diagnostics() {
        std::cout << "ResourceManager: diagnostics" << std::endl;
        for (const auto& entry : resources) std::cout << entry.first << std::endl;
    }

    // The resource under the name; nullptr when it is not registered or not loaded.
    virtual Resource get(const std::string& name) {
        const Resource* r = resources.get(name);
        return r ? *r : nullptr;
    }

    virtual gdx::OrderedMap<std::string, Resource>& getAll() { return resources; }

    // Only for a registered name (loaded or not); the same object is added once.
    virtual void observe(const std::string& name, QEVObserver* observer) {
        if (!observer || !resources.containsKey(name)) return;
        std::vector<QEVObserver*>& list = observers[name];
        if (std::find(list.begin(), list.end(), observer) == list.end()) list.push_back(observer);
    }

    virtual void onLoadingCompleted() = 0;

    // Registers a name with the monitor of its file (a folder for atlases).
    virtual void request(const std::string& name, Monitor monitor) = 0;

    // Appends every monitored name that has at least one observer.
    virtual void setDependencies(std::vector<std::string>& names) {
        for (const auto& entry : monitors) {
            const std::vector<QEVObserver*>* list = observers.get(entry.first);
            if (list && !list->empty()) names.push_back(entry.first);
        }
    }

    virtual void stopObserving(const std::string& name, QEVObserver* observer) {
        std::vector<QEVObserver*>* list = observers.get(name);
        if (!list) return;
        auto it = std::find(list->begin(), list->end(), observer);
        if (it != list->end()) list->erase(it);
    }

    // The change pass over every monitored name, in registration order.
    virtual void update() {
        // Removal edits the maps, so walk a copy of the entries.
        std::vector<std::pair<std::string, Monitor>> entries(monitors.begin(), monitors.end());
        for (auto& [name, monitor] : entries) {
            if (!monitor) continue;
            monitor->check();
            if (monitor->getModification() == filesystemmonitor::SimpleMonitor::Modification::REMOVED) {
                removeResource(name);
            } else {
                reloadResource(name, monitor);
                monitor->update();
            }
        }
    }

    app::assets::IAssets* getLoader() const { return loader; }
    const gdx::OrderedMap<std::string, Monitor>& getMonitors() const { return monitors; }
    int observerCount(const std::string& name) const {
        const std::vector<QEVObserver*>* list = observers.get(name);
        return list ? static_cast<int>(list->size()) : 0;
    }

protected:
    // Tells every observer of the name, in the order they were added.
    virtual void notifyObservers(const std::string& name) {
        const std::vector<QEVObserver*>* list = observers.get(name);
        if (!list) return;
        const std::vector<QEVObserver*> copy = *list;  // an observer may stop observing while told
        for (QEVObserver* o : copy) o->receive();
    }

    virtual void reloadResource(const std::string& name, const Monitor& monitor) = 0;

    // Stores nothing under the name, tells its observers, then forgets the name.
    virtual void removeResource(const std::string& name) {
        if (Resource* r = resources.get(name)) *r = nullptr;
        notifyObservers(name);
        resources.remove(name);
        monitors.remove(name);
        observers.remove(name);
    }

    // Stores none under a new name with its monitor; a repeated request keeps the first monitor.
    void registerName(const std::string& name, const Monitor& monitor) {
        if (!monitor || !monitor->hasHandle() || resources.containsKey(name)) return;
        resources.put(name, nullptr);
        monitors.put(name, monitor);
    }

    app::assets::IAssets* loader;
    gdx::OrderedMap<std::string, Resource> resources;
    gdx::OrderedMap<std::string, Monitor> monitors;
    gdx::OrderedMap<std::string, std::vector<QEVObserver*>> observers;
};

}  // namespace tarvox::resources
