#pragma once

#include <memory>
#include <string>
#include <vector>

#include "glimmerfolds/scenes/menus/MapLevelSelectionConfig.hpp"
#include "tarvox/extra/Pair.hpp"
#include "tarvox/extra/SimpleCallback.hpp"

namespace gdx {
class Actor;
}
namespace glimmerfolds {
class User;
}

namespace glimmerfolds::scenes::menus {

// The level window of one realm: a button per board of the realm, in a grid of four per row,
// showing the board as cleared, next to play or locked (plain boards) or as a mini-boss, boss or
// final-boss battle that can be chosen once the player has reached it. Choosing a board hides the
// window and runs the map's callback with (realm, board), both 0-based.
//
// The buttons show the profile held since the window was built; they are brought up to date each
// time the window opens.
class MapLevelSelection {
public:
    // A plain board's look, from its 0-based index and the realm's progress entry p (0: the realm
    // is not open; else 1 + the boards won in order).
    enum class BoardState { CLEARED, NEXT, LOCKED };
    static BoardState stateOf(int index, int progress);

    static constexpr float START_X_NEXT = 180;
    static constexpr float START_Y_NEXT = 570;
    static constexpr float OFFSET_X = 150;
    static constexpr float OFFSET_Y = 130;
    static constexpr int COLS = 4;
    static constexpr float MAX_X = 630;
    static constexpr int TEXT_SELECT = 40;
    static constexpr int TEXT_LOCKED = 41;

    // The board last chosen in any window: (realm, board), 0-based.
    static inline tarvox::extra::Pair<int, int> params{0, 0};

    // level: the realm's 0-based index in the campaign table.
    MapLevelSelection(const MapLevelSelectionConfig& config, int level, std::shared_ptr<glimmerfolds::User> user,
                      tarvox::extra::SimpleCallbackPtr gotoSceneCallback);

    // Showing refreshes the buttons and the texts and brings the window in front with its bounce.
    void setVisible(bool visible);
    void setBackgroundActor(std::shared_ptr<gdx::Actor> actor);

    int getLevel() const { return level; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVWindow>& getWindow() const { return window; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVLabel>& getLblRealmName() const { return lblRealmName; }
    const std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>& getBtnClose() const {
        return btnCloseWindowLevelSelection;
    }

    // One slot per board of the realm; a slot is empty where the board is of another kind.
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVImageButton>> btnMiniBoss;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>> btnBoss;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>> btnFinalBoss;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>> btnNonClearedSelectable;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>> btnNonClearedNonSelectable;
    std::vector<std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton>> btnCleared;

private:
    template <class T>
    std::shared_ptr<T> cloneInto(const std::shared_ptr<T>& base, const char* what);
    void addBasicButton(int number);
    void addMiniBossButton(int number);
    void addBossButton(int number);
    void addFinalBossButton(int number);
    void advance();
    void updateButtons();
    void updateRealmName();
    int progress() const;
    bool isCleared(int index) const;
    bool isFreeToPlay(int index) const;
    void gotoSubLevel(int number);
    void onClick(gdx::Actor& actor, int number);

    float startXNext = START_X_NEXT;
    float startYNext = START_Y_NEXT;
    float xNext = START_X_NEXT;
    float yNext = START_Y_NEXT;
    float offsetX = OFFSET_X;
    float offsetY = OFFSET_Y;
    int cols = COLS;
    float maxX = MAX_X;
    int level = 0;
    MapLevelSelectionConfig config;
    std::shared_ptr<glimmerfolds::User> user;
    tarvox::extra::SimpleCallbackPtr gotoSceneCallback;

    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> window;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblRealmName;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnCloseWindowLevelSelection;
};

}  // namespace glimmerfolds::scenes::menus
