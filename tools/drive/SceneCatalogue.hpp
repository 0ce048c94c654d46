#pragma once

// Every scene name the game can reach, and what each resolves to.

#include <string>
#include <vector>

namespace tarvox::app::desktop {
class BuildDesktopConfig;
}

namespace drive {

class SceneCatalogue {
public:
    struct Entry {
        std::string name;         // what the game asks the scene manager for
        std::string className;    // the alias's class, else the name itself
        std::string folder;       // the alias's folder, else the name itself
        bool registered = false;  // a scene class of that name is registered
        bool hasFolder = false;   // the staged archive holds scenes/<folder>
        bool resolves() const { return registered && hasFolder; }
    };

    // The names, each once, in this order: the launch settings' own scenes (start, loader, quit,
    // unloader, first scene of a new player), the names scenes open by name, every registered
    // scene class (but a class reached only through aliases, as "SceneBoard"), every alias, every name the campaign table gives its boards and cut-scenes, and
    // the names the router opens. `config` holds the game's launch settings (aliases included);
    // `scenesRoot` is the archive's "scenes" folder. The game's scene classes must be registered
    // (see registerGameScenes).
    static std::vector<Entry> reachable(const tarvox::app::desktop::BuildDesktopConfig& config,
                                        const std::string& scenesRoot);

    // Registers the game's scene classes as the game does at start-up (fallbacks included).
    static void registerGameScenes(tarvox::app::desktop::BuildDesktopConfig& config);

    // One entry per distinct pair of class and folder (the first name that gives it).
    static std::vector<Entry> distinctPairs(const std::vector<Entry>& entries);

    // The names the game's scenes open by name (menus, map, modes, cut-scenes, challenges,
    // colosseum, endings): names that are reached even before any class of theirs is registered.
    static const std::vector<std::string>& namedTargets();
};

}  // namespace drive
