/*
 * Lays a scripted lesson over an ordinary board scene. The constructor finds the script by scene
 * name, and each build copies its numbered cells and prepares its pictures and the shelf clicker.
 * gotoStep1 then starts the lesson behind a message, messageClosed hands the controls to the
 * player, and advanceScript and afterColumnMoved move the offered scales on. These four do nothing
 * unless scripted() holds, so a board whose script is absent or refused plays without the lesson.
 */
#include "glimmerfolds/scenes/board/SceneBoardTutorial.hpp"

#include "KORVEL2/actors/QEVDisposableActor.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/core/Vector2.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/PlayChain.hpp"
#include "glimmerfolds/boards/dynamics/BoardDynamicsTutorial.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/MessageBox.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::board {

using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using KORVEL2::actors::widgets::QEVWindow;
using A = gdx::Actions;
using Dim = boards::views::HexagonViewDimensions;

namespace {

std::string cellText(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

}  // namespace

SceneBoardTutorial::SceneBoardTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoardTutorial(name, app, name) {}

SceneBoardTutorial::SceneBoardTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                       const std::string& folder)
    : SceneBoard(name, app, folder), script(TutorialBoard::forScene(name)) {
    // Both callbacks capture this scene by raw pointer, so neither may be run after the scene is
    // gone.
    boardViewClickerListener =
        gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { playChainClickTried(); });
    callbackAfterMessage = tarvox::extra::SimpleCallback::of([this] { messageClosed(); });
    if (!script) gdx::Log::error(TAG, "No tutorial script for the scene " + name + "; it plays as an ordinary board");
}

std::shared_ptr<boards::services::ISceneBoardTutorial> SceneBoardTutorial::tutorialHandle() {
    // The controller holds the scene weakly; the scene owns this handle, which owns nothing.
    static const auto noDelete = [](boards::services::ISceneBoardTutorial*) {};
    // The handle is made once and kept in the scene, because a handle held only weakly elsewhere
    // would expire at once. The empty deleter matters: an ordinary shared_ptr made from this would
    // delete the scene when released.
    if (!selfHandle) selfHandle = std::shared_ptr<boards::services::ISceneBoardTutorial>(this, noDelete);
    return selfHandle;
}

// ---- building ---------------------------------------------------------------------------------

bool SceneBoardTutorial::lookUpActors() {
    if (!SceneBoard::lookUpActors()) return false;
    flechaTut = require<QEVImage>("imgFlechaTut");
    // Label names count from 1 while the array counts from 0, so index 0 holds
    // "lblTutorialCellIndex1".
    for (int i = 0; i < MAX_HELPER_INDEX_LABELS; ++i)
        lblHelperIndex[static_cast<std::size_t>(i)] = require<QEVLabel>("lblTutorialCellIndex" + std::to_string(i + 1));
    // The results are dropped on purpose: these calls only make sure that the actors buildPictures
    // will copy are present. The missing list is read after all the lookups, so one check covers
    // them together.
    if (script)
        for (const TutorialBoard::Picture& p : script->pictures) require<gdx::Actor>(p.actor);
    if (!content->getMissing().empty()) {
        leave("its folder misses the tutorial's actors");
        return false;
    }
    // The arrow and the numbers lie over the cells and would otherwise take the presses meant for
    // them.
    flechaTut->setTouchable(gdx::Touchable::disabled);
    for (const auto& label : lblHelperIndex) label->setTouchable(gdx::Touchable::disabled);
    return true;
}

void SceneBoardTutorial::buildBoard(const boards::builder::BoardConfiguration& configuration) {
    touchTakenWhileOpen = false;
    // Filled before the base builds the board, because createBoard empties this list again when it
    // refuses the script. Filling it afterwards would bring back cells the board lacks.
    specialCells.clear();
    if (script)
        for (const auto& [row, col] : script->cells) specialCells.emplace_back(row, col);
    buildPictures();
    SceneBoard::buildBoard(configuration);
    if (!built) return;
    // The clicker over the shelf of the offered scales: it draws nothing and catches the presses
    // there once a script makes it touchable.
    gdx::Group& root = *getDefaultRoot();
    // A rebuild finds the clicker of the earlier build by name and reuses it, so that clickers do
    // not pile up on the root.
    gdx::Actor* earlier = root.findActor("boardViewClicker");
    boardViewClicker = earlier ? earlier->sharedHandle() : nullptr;
    if (!boardViewClicker) {
        boardViewClicker = std::make_shared<gdx::Actor>();
        boardViewClicker->setName("boardViewClicker");
        boardViewClicker->setColor(gdx::Color(1, 1, 1, 1));
        root.addActor(boardViewClicker);
    }
    boardViewClicker->setBounds(playChainViewBaseBar->getX(), playChainViewBaseBar->getY(),
                                playChainViewBaseBar->getWidth(), playChainViewBaseBar->getHeight());
    // Cleared before registering, or a reused clicker would carry the listener twice and report
    // one click as two.
    boardViewClicker->clearListeners();
    registerListener(*boardViewClicker, boardViewClickerListener);
    boardViewClicker->toFront();
    // It now lies in front of the shelf, so it must let presses through until messageClosed turns
    // it on for a guided script.
    boardViewClicker->setTouchable(gdx::Touchable::disabled);
    // The board's build hid it with every other actor; it draws nothing, so it may stay shown.
    boardViewClicker->setVisible(true);
}

std::shared_ptr<boards::Board> SceneBoardTutorial::createBoard(const boards::builder::BoardConfiguration& configuration) {
    std::shared_ptr<boards::Board> made = SceneBoard::createBoard(configuration);
    // Cleared on each build, so a refusal for one board does not carry over to the next.
    scriptRefused = false;
    if (!made || !script) return made;
    // One absent cell is enough to refuse the whole script. The board itself is still returned and
    // played, and the log lists the cells in the form "(1,2) (3,4)".
    const std::vector<TutorialBoard::Cell> missing = TutorialBoard::missingCells(*made, script->cells);
    if (!missing.empty()) {
        std::string cells;
        for (const auto& [row, col] : missing) cells += (cells.empty() ? "" : " ") + cellText(row, col);
        gdx::Log::error(TAG, "The script of " + sceneName + " numbers cells its board lacks: " + cells +
                                 "; the board plays without its script");
        scriptRefused = true;
        specialCells.clear();
    }
    return made;
}

void SceneBoardTutorial::setupBoardDynamics() {
    setBoardDynamics(std::make_shared<boards::dynamics::BoardDynamicsTutorial>(board, boardView, vm, tutorialHandle()));
}

// Keeps the pictures parallel to the script's list: entry i here belongs to entry i there, and
// schedulePictures pairs them by index. That is why a null is stored for a picture that could not
// be made instead of leaving it out.
void SceneBoardTutorial::buildPictures() {
    pictures.clear();
    if (!script) return;
    auto window = getActor<QEVWindow>("winAvatarTalk");
    if (!window) return;  // the board's build reports the missing window
    for (const TutorialBoard::Picture& p : script->pictures) {
        std::shared_ptr<gdx::Actor> picture;
        // A copy from an earlier build is found under the picture's own name and used again; only
        // the first build clones the source actor.
        if (gdx::Actor* earlier = window->findActor(p.name)) {
            picture = earlier->sharedHandle();
        } else if (auto* source = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(getActor(p.actor).get())) {
            picture = source->cloneWidget(*window);
            picture->setName(p.name);
        }
        pictures.push_back(picture);  // null: its actor is missing, which the build reports
    }
}

void SceneBoardTutorial::schedulePictures() {
    if (!script) return;
    const auto& list = script->pictures;
    using From = TutorialBoard::Picture::From;
    // Each picture is placed once the one it refers to is.
    std::vector<bool> placed(list.size(), false);
    // A picture may refer to one later in the list, so the list is walked as many times as it has
    // entries. If 0 refers to 1, 1 to 2, and 2 to the message point, the passes place 2, then 1,
    // then 0. Pictures that refer to each other in a circle are never placed, but the loop still
    // ends.
    for (std::size_t pass = 0; pass < list.size(); ++pass) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const TutorialBoard::Picture& p = list[i];
            gdx::Actor* actor = pictures.size() > i ? pictures[i].get() : nullptr;
            if (placed[i] || !actor) continue;
            // The size is set before the position, since centring uses the picture's own width and
            // height. It changes only when both numbers are positive.
            if (p.width > 0 && p.height > 0) actor->setSize(p.width, p.height);
            if (p.from == From::MESSAGE_POINT) {
                actor->setPosition(messageBoxImageX + p.dx, messageBoxImageY + p.dy);
                placed[i] = true;
                continue;
            }
            const auto of = static_cast<std::size_t>(p.of);
            if (p.of < 0 || of >= list.size() || !placed[of] || !pictures[of]) continue;
            const gdx::Actor& ref = *pictures[of];
            // With a reference at x 100 and 80 wide, a picture 40 wide is centred at 100 + (80 -
            // 40) / 2 = 120, and RIGHT_OF with dx 5 gives 185.
            switch (p.from) {
                case From::CENTRED_ON:
                    actor->setPosition(ref.getX() + (ref.getWidth() - actor->getWidth()) / 2,
                                       ref.getY() + (ref.getHeight() - actor->getHeight()) / 2);
                    break;
                case From::POSITION_OF: actor->setPosition(ref.getX() + p.dx, ref.getY() + p.dy); break;
                case From::RIGHT_OF: actor->setPosition(ref.getX() + ref.getWidth() + p.dx, ref.getY() + p.dy); break;
                case From::MESSAGE_POINT: break;
            }
            placed[i] = true;
        }
    }
    for (std::size_t i = 0; i < list.size() && i < pictures.size(); ++i) {
        const TutorialBoard::Picture& p = list[i];
        const std::shared_ptr<gdx::Actor>& actor = pictures[i];
        if (!actor) continue;
        // Drops an appearance still waiting from an earlier run, which would otherwise show the
        // picture at the wrong time.
        actor->clearActions();
        actor->setScale(p.scale);
        actor->setVisible(false);
        actor->setTouchable(gdx::Touchable::disabled);
        // Done in list order, so later pictures are drawn over earlier ones.
        actor->toFront();
        std::shared_ptr<gdx::Action> appear = A::show();
        if (auto particles = std::dynamic_pointer_cast<QEVParticles>(actor)) {
            particles->setActive(false);
            if (p.tint != boards::ScaleKind::NONE) particles->colorize(boards::ScaleKinds::getColor(p.tint));
            // Particles were switched off above, so making them visible is not enough; they have
            // to be activated at the same moment.
            appear = A::run([particles] {
                particles->setActive(true);
                particles->setVisible(true);
            });
        }
        // Only the first picture brings the numbers with it. showHelperIndexLabels also places the
        // arrow, so it is hidden again at once; messageClosed puts it back on the first cell.
        if (i == 0 && script->numbers == TutorialBoard::Numbers::WITH_PICTURE)
            actor->addAction(A::sequence(A::delay(p.delay), appear, A::run([this] {
                                             showHelperIndexLabels(0, 1, 2);
                                             hideArrowTutorial();
                                         })));
        else
            actor->addAction(A::sequence(A::delay(p.delay), appear));
    }
}

// ---- the script -------------------------------------------------------------------------------

void SceneBoardTutorial::gotoStep1() {
    // Opens the lesson: the first fixed play is set before the message appears, and the buttons
    // stay disabled until messageClosed, the message's callback, enables them. A guided script
    // does without the arrow.
    if (!scripted()) return;
    const TutorialBoard& t = *script;
    if (t.guided) disableArrowTutorial();
    if (!t.fixedPlays.empty()) playFixed(0);
    schedulePictures();
    if (t.numbers == TutorialBoard::Numbers::AFTER_DELAY && boardView)
        boardView->addAction(A::sequence(A::delay(3.0f), A::run([this] { showHelperIndexLabels(0, 1, 2); })));
    disableUIButtons();
    if (messageBox) messageBox->show(t.messageDelay, extra::MessageBase::get(t.textId), callbackAfterMessage);
}

void SceneBoardTutorial::messageClosed() {
    if (!scripted()) return;
    if (script->numbers == TutorialBoard::Numbers::AT_OK) showHelperIndexLabels(0, 1, 2);
    else if (script->numbers == TutorialBoard::Numbers::WITH_PICTURE) setArrowTutorialPosition(0);
    // Opens the view directly. enableBoardTouch would not do here, since under a script it passes
    // the call on only when touch had been taken from an open board.
    if (boardView) boardView->enableTouch();
    enableUIButtons();
    if (script->guided && boardViewClicker) boardViewClicker->setTouchable(gdx::Touchable::enabled);
}

void SceneBoardTutorial::playFixed(std::size_t step) {
    // step counts from 0, and one past the script's list is ignored. Fixed mode stays on
    // afterwards, until advanceScript or afterColumnMoved ends it.
    if (!script || !board || step >= script->fixedPlays.size()) return;
    fixedScaleKinds = script->fixedPlays[step];
    boards::PlayChain& chain = board->getPlayChain();
    chain.setGenerateFixedMode(true);
    chain.generateFixed(fixedScaleKinds);
}

void SceneBoardTutorial::advanceScript(int step) {
    if (!scripted() || !board || step < 2) return;
    const TutorialBoard& t = *script;
    // Steps count from 1 and plays from 0. Step 2 takes fixedPlays[1] and numbers cells 3, 4 and
    // 5; step 3 takes fixedPlays[2] and cells 6, 7 and 8. If the script lists too few cells, the
    // numbers stay where they are.
    const auto index = static_cast<std::size_t>(step - 1);
    if (index < t.fixedPlays.size()) {
        playFixed(index);
        const int first = 3 * (step - 1);
        if (static_cast<int>(specialCells.size()) >= first + 3) showHelperIndexLabels(first, first + 1, first + 2);
        return;
    }
    // Reached when the step has no fixed play. Only step 2 goes on, so the release to random
    // scales and the blinking belong to scripts with at most one fixed play.
    if (step != 2) return;
    if (t.after == TutorialBoard::After::RANDOM) board->getPlayChain().setGenerateFixedMode(false);
    blinkCells(t.blinkCells);
}

void SceneBoardTutorial::afterColumnMoved() {
    if (!scripted() || !board || script->after != TutorialBoard::After::RANDOM_AFTER_COLUMN_MOVE) return;
    boards::PlayChain& chain = board->getPlayChain();
    // Fixed mode goes off first, so that the scales generated next are no longer the script's.
    chain.setGenerateFixedMode(false);
    chain.generate();
}

void SceneBoardTutorial::blinkCells(const std::vector<TutorialBoard::Cell>& cells) {
    if (!board || !boardView) return;
    for (const auto& [row, col] : cells) {
        boards::views::HexagonView* view = boardView->viewOf(board->getHexagon(row, col));
        if (!view) continue;
        // Waits 1.5 seconds, then fades out and in five times at 0.4 seconds each, 3.5 seconds in
        // all. The last step is alpha 1, so the cell ends fully visible.
        auto blinks = A::sequence(A::delay(1.5f), A::alpha(1));
        for (int i = 0; i < 5; ++i) {
            blinks->addAction(A::alpha(0, 0.2f));
            blinks->addAction(A::alpha(1, 0.2f));
        }
        view->addAction(blinks);
    }
}

void SceneBoardTutorial::enableBoardTouch() {
    // Only the script opens a tutorial board to presses; without one it is an ordinary board. Touch
    // the scene took from the open board (a column move) comes back, or the board would stay shut.
    if (!scripted() || touchTakenWhileOpen) SceneBoard::enableBoardTouch();
    touchTakenWhileOpen = false;
}

void SceneBoardTutorial::disableBoardTouch() {
    // The state is read before the base call closes the board. A second call on a closed board
    // leaves the flag as it was, so the first one is still remembered.
    if (boardView && boardView->isTouchable()) touchTakenWhileOpen = true;
    SceneBoard::disableBoardTouch();
}

// ---- numbers and arrow ------------------------------------------------------------------------

bool SceneBoardTutorial::cellViewPosition(int row, int col, float& x, float& y) const {
    // A negative row is the script's "any cell" and has no position. On false, x and y are left
    // unwritten, so callers must test the result.
    if (!board || !boardView || row <= -1) return false;
    boards::views::HexagonView* view = boardView->viewOf(board->getHexagon(row, col));
    if (!view) return false;
    gdx::Vector2 at(0, 0);
    view->localToStageCoordinates(at);
    x = at.x;
    y = at.y;
    return true;
}

void SceneBoardTutorial::hideHelperIndexLabel(int index) {
    // Once number 0 is hidden the arrow moves to cell 1, and after the last number it disappears.
    // An index of -1 hides no number but puts the arrow on cell 0.
    if (index >= 0 && index < MAX_HELPER_INDEX_LABELS)
        if (const auto& label = lblHelperIndex[static_cast<std::size_t>(index)]) label->setVisible(false);
    if (index + 1 < MAX_HELPER_INDEX_LABELS) setArrowTutorialPosition(index + 1);
    else hideArrowTutorial();
}

void SceneBoardTutorial::hideArrowTutorial() {
    if (!flechaTut) return;
    // The blinking repeats forever, so it has to be removed as well as hidden.
    flechaTut->clearActions();
    flechaTut->setVisible(false);
}

void SceneBoardTutorial::setArrowTutorialPosition(int cellIndex) {
    if (!allowArrowTutorial || !flechaTut) return;
    if (cellIndex < 0 || cellIndex >= static_cast<int>(specialCells.size())) return;
    const Cell& cell = specialCells[static_cast<std::size_t>(cellIndex)];
    float x = 0, y = 0;
    if (!cellViewPosition(cell.first, cell.second, x, y)) return;
    // getWidth and getHeight do not include the scale, so both are multiplied by s. At s = 0.5 an
    // arrow 40 wide is drawn 20 wide and is moved left by 10 to centre it on the icon.
    const float s = Dim::cellWidth / 62.0f;
    flechaTut->setPosition(x + 0.5f * Dim::iconWidth - 0.5f * flechaTut->getWidth() * s,
                           y + 0.15f * Dim::iconHeight - flechaTut->getHeight() * s);
    // The blinking may have been cut off while the arrow was faded, so full alpha is restored
    // first.
    gdx::Color color = flechaTut->getColor();
    color.a = 1;
    flechaTut->setColor(color);
    flechaTut->setScale(s);
    flechaTut->clearActions();
    flechaTut->toFront();
    flechaTut->setVisible(true);
    flechaTut->addAction(A::forever(A::sequence(A::alpha(0, 0.2f), A::alpha(1, 0.2f), A::alpha(0, 0.2f),
                                                A::alpha(1, 0.2f), A::alpha(0, 0.2f), A::alpha(1, 0.2f),
                                                A::delay(3.0f))));
}

void SceneBoardTutorial::setHelperIndexLabelPosition(QEVLabel& label, int row, int col) {
    float x = 0, y = 0;
    if (!cellViewPosition(row, col, x, y)) return;
    // With an icon 60 wide and a label preferring 20, x moves by 30 - 10 + 1 = 21.
    label.setPosition(x + 0.5f * Dim::iconWidth - 0.5f * label.getPrefWidth() + 1,
                      y + 0.5f * Dim::iconHeight - 0.25f * label.getPrefHeight());
}

void SceneBoardTutorial::showHelperIndexLabels(int labelIndex, int cellIndex) {
    if (labelIndex < 0 || labelIndex >= MAX_HELPER_INDEX_LABELS) return;
    const auto& label = lblHelperIndex[static_cast<std::size_t>(labelIndex)];
    // Label and cell indices are separate: label 0 numbers cell 3 in the second step. A cell index
    // outside the list leaves the label untouched, while a listed cell without a view hides it.
    if (!label || cellIndex < 0 || cellIndex >= static_cast<int>(specialCells.size())) return;
    const Cell& cell = specialCells[static_cast<std::size_t>(cellIndex)];
    float x = 0, y = 0;
    if (!cellViewPosition(cell.first, cell.second, x, y)) {
        // "Any cell" has no place for a number.
        label->setVisible(false);
        return;
    }
    setHelperIndexLabelPosition(*label, cell.first, cell.second);
    label->toFront();
    label->setVisible(true);
}

void SceneBoardTutorial::showHelperIndexLabels(int cellIndexA, int cellIndexB, int cellIndexC) {
    showHelperIndexLabels(0, cellIndexA);
    showHelperIndexLabels(1, cellIndexB);
    showHelperIndexLabels(2, cellIndexC);
    // The arrow starts on the first of the three cells, and hideHelperIndexLabel moves it on from
    // there.
    setArrowTutorialPosition(cellIndexA);
}

}  // namespace glimmerfolds::scenes::board
