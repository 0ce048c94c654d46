#pragma once

#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::board {

// The router through which the campaign reaches its next board. It shows nothing of its own. It
// holds the campaign position the board scenes read (level and sublevel, 1-based), and each time
// it is shown it opens, by the first rule that applies: the realm's presentation card (first
// board of a realm not presented yet), the final battle (last board of the campaign), the
// cut-scene due before the board, or the board's own scene. Without an active profile, or with a
// position outside the campaign table, it logs and opens the main menu.
//
// Callers set the position (setLevel/setSubLevel or the profile's position + 1) and open
// "SceneBoardReset" by name. Nothing here saves the profile or changes the position.
class SceneBoardReset : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* NAME = "SceneBoardReset";
    static constexpr const char* MAIN_MENU = "SceneMainMenu";
    static constexpr const char* PRESENTATION = "SceneLevelPresentation";
    static constexpr const char* FINAL_BATTLE = "SceneBoardBattleFinal";
    static constexpr const char* FINAL_BATTLE_FIRST = "SceneBoardBattleTutorial10";

    // Where the router goes from a position, and what it hands over.
    struct Route {
        enum class Kind { MAIN_MENU, PRESENTATION, FINAL_BATTLE, CUT_SCENE, BOARD };
        Kind kind = Kind::MAIN_MENU;
        std::string scene;      // the scene to open
        std::string nextScene;  // presentation card and cut-scene: the board scene after them
        std::string reason;     // MAIN_MENU: why
    };

    // Reads the active profile's position into level and sublevel; without one they stay.
    SceneBoardReset(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneBoardReset(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    // Built at once: the router never needs the loader.
    bool load() override;
    void init() override {}
    // Draws the (empty) stages; on the first frame of a visit outside a fade, routes.
    void render(float delta) override;
    void show() override;
    void reset() override;
    std::string toString() const override { return "SceneBoardReset[" + sceneName + "]"; }

    // The routing rules for a profile (may be null) at a 1-based position.
    static Route route(const User* user, int level, int sublevel);

    // The campaign position the board scenes read: 1-based realm and board (initially 1 and 1).
    static inline int level = 1;
    static inline int sublevel = 1;

    static int getLevel() { return level; }
    static int getSubLevel() { return sublevel; }
    // Stored as given; callers keep them inside the campaign table.
    static void setLevel(int n) { level = n; }
    static void setSubLevel(int n) { sublevel = n; }
    // One realm on (at most the last), the board clamped to the new realm.
    static void nextLevel();
    // One realm back (at least the first), the board clamped to the new realm.
    static void previousLevel();
    // One board on, at most the realm's last.
    static void nextSubLevel();
    // One board back, at least the first.
    static void previousSubLevel();

protected:
    // The board: 1 when it is 0 or less, otherwise at most the realm's number of boards.
    static void adjustSubLevel();

private:
    void readProfilePosition();
    // Hands over what the route names and opens its scene.
    void gotoScene(const Route& route);

    bool routed = false;
};

}  // namespace glimmerfolds::scenes::board
