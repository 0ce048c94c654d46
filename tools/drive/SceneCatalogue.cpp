/*
 * Collects scene names from the launch settings, a fixed list, the scene registry, the aliases and
 * the campaign table, then resolves each to a class and a folder. The result says whether the
 * class is registered and the folder exists, so a name that cannot open is still listed. Registry
 * contents are read at the time of the call, so `registerGameScenes` has to run before
 * `reachable`.
 */
#include "SceneCatalogue.hpp"

#include <filesystem>
#include <set>

#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/QEVGame.hpp"
#include "glimmerfolds/SubLevel.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/scenes/SceneRegistry.hpp"

namespace drive {

namespace {

using tarvox::app::scenes::SceneRegistry;

// The game's registration step, run without starting the game.
class Registration : public glimmerfolds::QEVGame {
public:
    using QEVGame::QEVGame;
    // Gives outside code a way to call the inherited registration step on its own.
    void run() { registerScenes(); }
};

}  // namespace

const std::vector<std::string>& SceneCatalogue::namedTargets() {
    static const std::vector<std::string> names = {
        "SceneSplash", "ScenePresentation", "SceneLoader", "SceneQuit", "SceneMainMenu", "ScenePlayers",
        "SceneOptions", "SceneModeSelect", "SceneMap", "SceneLevelPresentation", "SceneStory", "SceneAskTutorial",
        "SceneBoardReset", "SceneAwardPower", "SceneBoardPractice", "SceneBoardEdit", "SceneBoardBattleFinal",
        "SceneCidiFinal", "SceneCidiTutorial", "SceneCidiMinigames", "SceneJackpotChallenge",
        "SceneMemoryChallenge", "SceneCoinsChallenge", "SceneColosseum", "SceneColosseumEnding", "SceneEnding",
    };
    return names;
}

void SceneCatalogue::registerGameScenes(tarvox::app::desktop::BuildDesktopConfig& config) {
    Registration(config).run();
}

std::vector<SceneCatalogue::Entry> SceneCatalogue::reachable(const tarvox::app::desktop::BuildDesktopConfig& config,
                                                             const std::string& scenesRoot) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    // The set drops repeats and the vector keeps the order of first appearance; empty names, such
    // as an unset scene, are skipped.
    const auto add = [&](const std::string& name) {
        if (!name.empty() && seen.insert(name).second) names.push_back(name);
    };
    add(config.getStartScene());
    add(config.getLoaderScene());
    add(config.getQuitScene());
    for (const std::string& n : config.getUnloaderScenes()) add(n);
    add(config.getFirstSceneForNewPlayer());
    for (const std::string& n : namedTargets()) add(n);
    // A class the aliases name is reached through them (as "SceneBoard" through "SceneBoard1").
    std::set<std::string> aliasClasses;
    for (const auto& [alias, definition] : config.getAlias()) aliasClasses.insert(definition.getClassName());
    // With no scene package the prefix is empty, so the test below lets every registered name
    // through and the whole name is the class name.
    const std::string prefix = config.getScenePackage().empty() ? "" : config.getScenePackage() + ".";
    for (const std::string& full : SceneRegistry::names()) {
        if (full.rfind(prefix, 0) != 0) continue;
        const std::string className = full.substr(prefix.size());
        // A class that aliases point to is left out unless its own name is also an alias key.
        if (!aliasClasses.contains(className) || config.getAlias().containsKey(className)) add(className);
    }
    for (const std::string& alias : config.getAlias().keys()) add(alias);
    for (int level = 1; level <= glimmerfolds::Levels::SIZE; ++level) {
        for (int board = 1; board <= glimmerfolds::Levels::maxSubLevels(level); ++board) {
            const glimmerfolds::SubLevel* s = glimmerfolds::Levels::getSubLevel(level, board);
            if (s == nullptr) continue;
            // The cut-scene is added before the board it belongs to. A name already added from an
            // earlier source keeps its earlier place.
            add(s->getCidiName());
            add(s->getSceneName());
        }
    }
    // The router's own targets besides the campaign table's names.
    for (const char* n : {"SceneLevelPresentation", "SceneBoardBattleFinal", "SceneBoardBattleTutorial10"}) add(n);

    std::vector<Entry> out;
    out.reserve(names.size());
    for (const std::string& name : names) {
        Entry e;
        e.name = name;
        e.className = name;
        e.folder = name;
        // Without an alias, the class and folder both stay equal to the name, as set above.
        if (const auto* alias = config.getAlias().get(name)) {
            e.className = alias->getClassName();
            e.folder = alias->getSceneDefinitionFile();
        }
        e.registered = SceneRegistry::contains(config.getScenePackage(), e.className);
        std::error_code ec;
        // The `error_code` overload makes a missing or unreadable path count as no folder instead
        // of throwing.
        e.hasFolder = std::filesystem::is_directory(std::filesystem::path(scenesRoot) / e.folder, ec);
        out.push_back(std::move(e));
    }
    return out;
}

// Aliases that share both class and folder collapse into the first one, while the same class with
// two folders stays as two entries. Input order is kept.
std::vector<SceneCatalogue::Entry> SceneCatalogue::distinctPairs(const std::vector<Entry>& entries) {
    std::vector<Entry> out;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Entry& e : entries)
        if (seen.insert({e.className, e.folder}).second) out.push_back(e);
    return out;
}

}  // namespace drive
