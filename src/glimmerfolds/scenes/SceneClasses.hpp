#pragma once

#include <string_view>

// Every family of scenes registers its classes under the game's scene namespace, one line per
// class (SceneRegistry::add<SceneX>(package, "SceneX")). The game calls them all at start-up.
namespace glimmerfolds::scenes {

void registerBoardScenes(std::string_view package);      // board/: board kinds, router, award, ask-tutorial, editor
void registerMenuScenes(std::string_view package);       // menus/: splash to options, map, presentation card
void registerStoryScenes(std::string_view package);      // story/: story scene and cut-scenes
void registerChallengeScenes(std::string_view package);  // challenges/: jackpot, memory, coins
void registerColosseumScenes(std::string_view package);  // colosseum/: ladder, battles, ending
void registerEndingScenes(std::string_view package);     // ending/: the game ending

inline void registerAllScenes(std::string_view package) {
    registerBoardScenes(package);
    registerMenuScenes(package);
    registerStoryScenes(package);
    registerChallengeScenes(package);
    registerColosseumScenes(package);
    registerEndingScenes(package);
}

}  // namespace glimmerfolds::scenes
