/*
 * Builds one realm's board-selection window by cloning template widgets, and starts the board that
 * is clicked. The constructor makes the buttons for each board and lays them out in a grid; which
 * of them show and take touches is decided later, from the player's progress, each time the window
 * is opened. A click stores the realm and board in the parameters, hides the window and runs the
 * callback. Board numbers are 1-based on buttons and in click handlers, while list positions and
 * the parameters are 0-based.
 */
#include "glimmerfolds/scenes/menus/MapLevelSelection.hpp"

#include <algorithm>
#include <limits>

#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/Levels.hpp"
#include "glimmerfolds/SubLevelBasic.hpp"
#include "glimmerfolds/SubLevelBossBattle.hpp"
#include "glimmerfolds/SubLevelMiniBossBattle.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::menus {

using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;

namespace {
constexpr const char* TAG = "MapLevelSelection";
// Battles the player has not reached yet are shown faded, as well as refusing the touch.
constexpr float LOCKED_BATTLE_ALPHA = 0.45f;

// Files a button under its 1-based number, so number 4 lands at index 3. A number outside the list
// is ignored.
template <class T>
void setSlot(std::vector<std::shared_ptr<T>>& list, int number, std::shared_ptr<T> button) {
    if (number >= 1 && number <= static_cast<int>(list.size())) list[static_cast<std::size_t>(number - 1)] = std::move(button);
}
}  // namespace

// Progress is the 1-based number of the next board to play. With progress 3, indices 0 and 1 are
// cleared, 2 is next and 3 onwards are locked; with progress 0 every board is locked.
MapLevelSelection::BoardState MapLevelSelection::stateOf(int index, int progress) {
    if (index < progress - 1) return BoardState::CLEARED;
    if (index == progress - 1) return BoardState::NEXT;
    return BoardState::LOCKED;
}

// Clones a template into the window. A missing template or window is logged with the 1-based realm
// number and gives nullptr, so callers must check the result before using it.
template <class T>
std::shared_ptr<T> MapLevelSelection::cloneInto(const std::shared_ptr<T>& base, const char* what) {
    if (!base || !window) {
        gdx::Log::error(TAG, std::string("No template for ") + what + " of realm " + std::to_string(level + 1));
        return nullptr;
    }
    return std::dynamic_pointer_cast<T>(base->cloneWidget(*window));
}

MapLevelSelection::MapLevelSelection(const MapLevelSelectionConfig& config_, int level_,
                                     std::shared_ptr<glimmerfolds::User> user_,
                                     tarvox::extra::SimpleCallbackPtr callback)
    : level(level_), config(config_), user(std::move(user_)), gotoSceneCallback(std::move(callback)) {
    // Replacing an empty callback here is what lets gotoSubLevel run it without a check.
    if (!gotoSceneCallback) gotoSceneCallback = tarvox::extra::SimpleCallback::NONE();
    if (config.baseWindow && config.parent)
        window = std::dynamic_pointer_cast<QEVWindow>(config.baseWindow->cloneWidget(*config.parent));
    // Without a window nothing else is built, and setVisible and setBackgroundActor then do
    // nothing.
    if (!window) {
        gdx::Log::error(TAG, "No level window for realm " + std::to_string(level + 1));
        return;
    }
    lblRealmName = cloneInto(config.baseLblRealmName, "the realm name");
    if (lblRealmName) lblRealmName->setAlign(1);
    btnCloseWindowLevelSelection = cloneInto(config.baseBtnCloseWindowLevelSelection, "the close button");
    // The listener keeps a bare `this`, as the board buttons' listeners do, so this object must
    // outlive any click on the window.
    if (btnCloseWindowLevelSelection)
        btnCloseWindowLevelSelection->addListener(
            gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { setVisible(false); }));

    // The window exists by now but the button lists stay empty, so updateButtons has nothing to go
    // through.
    if (level < 0 || level >= Levels::SIZE) {
        gdx::Log::error(TAG, "No realm with index " + std::to_string(level));
        return;
    }
    const std::vector<const SubLevel*>& boards = Levels::VALUES()[static_cast<std::size_t>(level)]->sublevels();
    const std::size_t n = boards.size();
    // All six lists get one slot per board, so one index means the same board in each. Slots that
    // don't match the board's kind stay null.
    btnMiniBoss.assign(n, nullptr);
    btnBoss.assign(n, nullptr);
    btnFinalBoss.assign(n, nullptr);
    btnNonClearedSelectable.assign(n, nullptr);
    btnNonClearedNonSelectable.assign(n, nullptr);
    btnCleared.assign(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const SubLevel* board = boards[i];
        const int number = static_cast<int>(i) + 1;
        if (dynamic_cast<const SubLevelBasic*>(board) != nullptr)
            addBasicButton(number);
        else if (dynamic_cast<const SubLevelMiniBossBattle*>(board) != nullptr)
            addMiniBossButton(number);
        else if (dynamic_cast<const SubLevelBossBattle*>(board) != nullptr) {
            // The final boss passes the same cast as the other bosses, so it is told apart by its
            // address.
            if (board == &Levels::finalBoss())
                addFinalBossButton(number);
            else
                addBossButton(number);
        }
        // A board of any other kind gets no button and takes no place in the grid.
    }
}

void MapLevelSelection::onClick(gdx::Actor& actor, int number) {
    actor.addListener(gdx::ClickListener::onClicked([this, number](gdx::InputEvent&, float, float) { gotoSubLevel(number); }));
}

// Stacks three buttons on one grid cell, one for each board state; updateButtons later shows the
// one that applies. The locked one gets no click listener and refuses touches.
void MapLevelSelection::addBasicButton(int number) {
    const std::string text = std::to_string(number);
    auto selectable = cloneInto(config.baseBtnNonClearedSelectable, "a board button");
    auto locked = cloneInto(config.baseBtnNonClearedNonSelectable, "a locked board button");
    auto cleared = cloneInto(config.baseBtnCleared, "a cleared board button");
    if (selectable) {
        selectable->setPosition(xNext, yNext);
        selectable->setText(text);
        onClick(*selectable, number);
    }
    if (locked) {
        locked->setPosition(xNext, yNext);
        locked->setText(text);
        locked->setTouchable(gdx::Touchable::disabled);
    }
    if (cleared) {
        cleared->setPosition(xNext, yNext);
        cleared->setText(text);
        onClick(*cleared, number);
    }
    setSlot(btnNonClearedSelectable, number, selectable);
    setSlot(btnNonClearedNonSelectable, number, locked);
    setSlot(btnCleared, number, cleared);
    // Moves on even when a clone failed, so the remaining boards keep their places in the grid.
    advance();
}

// A battle has a single button for all states, which updateButtons fades and disables while it is
// out of reach. Unlike the other kinds, this one is given no number as text.
void MapLevelSelection::addMiniBossButton(int number) {
    auto button = cloneInto(config.baseBtnMiniBoss, "a mini-boss button");
    if (button) {
        button->setPosition(xNext, yNext);
        onClick(*button, number);
    }
    setSlot(btnMiniBoss, number, button);
    advance();
}

void MapLevelSelection::addBossButton(int number) {
    auto button = cloneInto(config.baseBtnBoss, "a boss button");
    if (button) {
        button->setPosition(xNext, yNext);
        button->setText(std::to_string(number));
        onClick(*button, number);
    }
    setSlot(btnBoss, number, button);
    advance();
}

void MapLevelSelection::addFinalBossButton(int number) {
    auto button = cloneInto(config.baseBtnFinalBoss, "the final-boss button");
    if (button) {
        button->setPosition(xNext, yNext);
        button->setText(std::to_string(number));
        onClick(*button, number);
    }
    setSlot(btnFinalBoss, number, button);
    advance();
}

// Steps to the next cell, left to right. A button may sit exactly at maxX; only a position beyond
// it wraps to startXNext, one row down, as stage Y grows upwards.
void MapLevelSelection::advance() {
    xNext += offsetX;
    if (xNext > maxX) {
        xNext = startXNext;
        yNext -= offsetY;
    }
}

// Without a user the progress is 0, which locks every board.
int MapLevelSelection::progress() const { return user ? user->getLevelProgress(level) : 0; }

bool MapLevelSelection::isCleared(int index) const { return stateOf(index, progress()) == BoardState::CLEARED; }

bool MapLevelSelection::isFreeToPlay(int index) const { return stateOf(index, progress()) == BoardState::NEXT; }

// Brings the buttons in line with the current progress. It changes only visibility, touch and
// alpha, so it can be run again at any time.
void MapLevelSelection::updateButtons() {
    const int p = progress();
    for (std::size_t i = 0; i < btnCleared.size(); ++i) {
        const int index = static_cast<int>(i);
        const auto& cleared = btnCleared[i];
        const auto& selectable = btnNonClearedSelectable[i];
        const auto& locked = btnNonClearedNonSelectable[i];
        if (cleared || selectable || locked) {
            // All three are hidden first, so that at most one button remains visible on the cell.
            for (const auto* b : {&cleared, &selectable, &locked})
                if (*b) (*b)->setVisible(false);
            const std::shared_ptr<QEVTextButton>& shown =
                isCleared(index) ? cleared : (isFreeToPlay(index) ? selectable : locked);
            if (shown) shown->setVisible(true);
        }
        // Covers cleared battles as well as the next one, so beaten bosses can be replayed: with
        // progress 3, indices 0 to 2 are enabled.
        const bool reached = index <= p - 1;
        auto battle = [&](gdx::Actor* button) {
            if (!button) return;
            button->setVisible(true);
            button->setTouchable(reached ? gdx::Touchable::enabled : gdx::Touchable::disabled);
            button->getColor().a = reached ? 1.0f : LOCKED_BATTLE_ALPHA;
        };
        // A slot is null where the board is of another kind, and the lambda skips it.
        battle(btnMiniBoss[i].get());
        battle(btnBoss[i].get());
        battle(btnFinalBoss[i].get());
    }
}

// Uses the window unchecked, so it may only be called when there is one; setVisible makes sure of
// that.
void MapLevelSelection::updateRealmName() {
    window->setTitleAsString(extra::MessageBase::get(16 + level));
    if (!lblRealmName) return;
    // Reads the visibility that updateButtons has just set. The first locked button shows only
    // when progress is below 1, meaning the realm isn't open yet.
    const bool firstLocked = !btnNonClearedNonSelectable.empty() && btnNonClearedNonSelectable[0] &&
                             btnNonClearedNonSelectable[0]->isVisible();
    lblRealmName->setText(extra::MessageBase::get(firstLocked ? TEXT_LOCKED : TEXT_SELECT));
}

void MapLevelSelection::setVisible(bool visible) {
    if (!window) return;
    if (!visible) {
        window->setVisible(false);
        return;
    }
    // Refreshed at each opening, so progress made since the last one is picked up. The buttons
    // come before the realm name, whose text depends on them.
    updateButtons();
    updateRealmName();
    window->setModal(true);
    window->toFront();
    window->showBouncing();
}

void MapLevelSelection::setBackgroundActor(std::shared_ptr<gdx::Actor> actor) {
    if (window) window->setBackgroundActor(std::move(actor));
}

void MapLevelSelection::gotoSubLevel(int number) {
    // Turns the 1-based button number into a board index: button 4 selects index 3.
    params.set(level, number - 1);
    setVisible(false);
    gotoSceneCallback->run(params);
}

}  // namespace glimmerfolds::scenes::menus
