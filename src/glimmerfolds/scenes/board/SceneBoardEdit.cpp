/*
 * Lets level files be edited inside the game. The current level and sub-level give a file name;
 * readBoard parses that file into `configuration`, and buildBoard turns it into a live board with
 * debug views. Clicks with a key held then change the cells and the trigger list, while Shift with
 * a key gives the commands. Cell edits live on the board until updateConfiguration folds them into
 * `configuration`, so that call has to come before a write. `editable` gates saving: each read
 * clears it first and sets it again only at its very end.
 */
#include "glimmerfolds/scenes/board/SceneBoardEdit.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/Gdx.hpp"
#include "gdx/Input.hpp"
#include "gdx/Keys.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/InputListener.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/scenes/scene2d/ui/SelectBox.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/ui/TextField.hpp"
#include "gdx/scenes/scene2d/ui/Window.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/Hexagon.hpp"
#include "glimmerfolds/boards/builder/BoardBuilder.hpp"
#include "glimmerfolds/boards/builder/BoardConfiguration.hpp"
#include "glimmerfolds/boards/builder/LevelEdit.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgram.hpp"
#include "glimmerfolds/boards/triggers/TriggerProgramTable.hpp"
#include "glimmerfolds/boards/triggers/TriggerVM.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewConfiguration.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewDebug.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/PlayChainViewDebug.hpp"
#include "glimmerfolds/scenes/board/BoardTargetPrototypes.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::board {

using boards::ScaleKind;
using boards::builder::BoardConfiguration;
using boards::builder::LevelEdit;
using boards::triggers::Trigger;
using boards::triggers::TriggerProgram;
using boards::triggers::TriggerProgramTable;
using gdx::Keys;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;

namespace {

// A function-local static is constructed on first use, so the folder can be set before a scene
// exists.
std::string& folderSetting() {
    static std::string folder;
    return folder;
}

// Hands Shift + key on to the scene.
class EditKeys : public gdx::InputListener {
public:
    explicit EditKeys(SceneBoardEdit& scene) : scene(scene) {}
    bool keyDown(gdx::InputEvent&, int keycode) override { return scene.keyDown(keycode); }

private:
    // Not owned; the listener may be called only while the scene lives.
    SceneBoardEdit& scene;
};

// The skin carries no select-box style; the editor's choices are made of its text field, list and
// scroll pane.
gdx::SelectBox::SelectBoxStyle choiceStyle(const gdx::Skin& skin) {
    gdx::SelectBox::SelectBoxStyle style;
    style.font = skin.getFont("default-font");
    style.fontColor = gdx::Color(0.22f, 0.13f, 0.06f, 1);
    style.background = skin.getDrawable("textfield");
    style.backgroundOver = skin.getDrawable("textfield-focused");
    // Both "default" entries must be in the skin, since they are dereferenced and copied into the
    // new style.
    style.listStyle = *skin.get<gdx::List::ListStyle>("default");
    style.scrollStyle = *skin.get<gdx::ScrollPane::ScrollPaneStyle>("default");
    return style;
}

// Wraps an action that needs neither the event nor the click position.
std::shared_ptr<gdx::ClickListener> onClick(std::function<void()> f) {
    return gdx::ClickListener::onClicked([f = std::move(f)](gdx::InputEvent&, float, float) { f(); });
}

}  // namespace

SceneBoardEdit::SceneBoardEdit(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneBoardEdit(name, app, name) {}

// keyState asks the live input which keys are down at that moment. The key listener is made here
// but takes no keys until editSetup adds it to the root.
SceneBoardEdit::SceneBoardEdit(const std::string& name, tarvox::app::QEVApplicationListener& app,
                               const std::string& folder)
    : SceneSuper(name, app, folder),
      keyState([](int keycode) { return gdx::Gdx::input().isKeyPressed(keycode); }),
      keyListener(std::make_shared<EditKeys>(*this)) {}

// The board's target and play chain were given raw pointers to these views, so the views are
// detached before the members that own them are destroyed.
SceneBoardEdit::~SceneBoardEdit() {
    if (board) {
        if (boardTargetView) board->getTarget().detachView(boardTargetView.get());
        if (playChainView) board->getPlayChain().detachView(playChainView.get());
    }
}

void SceneBoardEdit::setLevelFolder(std::string folder) { folderSetting() = std::move(folder); }

// A folder given to setLevelFolder wins over the environment variable. An empty result means that
// neither is set, which readBoard reports instead of opening a file.
std::string SceneBoardEdit::levelFolder() {
    if (!folderSetting().empty()) return folderSetting();
    const char* env = std::getenv(FOLDER_VARIABLE);
    return env ? std::string(env) : std::string();
}

// The index is the item's place in the dialog's select box, which is filled in this order. Index 0
// and every value outside 1 to 3, such as -1, give PLAYCHAIN_3_FROM_4.
const char* SceneBoardEdit::index2PlayChainConfiguration(int index) {
    switch (index) {
        case 1: return "PLAYCHAIN_4_FROM_5";
        case 2: return "PLAYCHAIN_4_FROM_6";
        case 3: return "PLAYCHAIN_5_FROM_6";
        default: return "PLAYCHAIN_3_FROM_4";
    }
}

// Searches the four names of index2PlayChainConfiguration, so the two directions cannot drift
// apart. An unknown name gives 0.
int SceneBoardEdit::playChainConfiguration2Index(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == index2PlayChainConfiguration(i)) return i;
    return 0;
}

void SceneBoardEdit::init() { editSetup(); }

// The file is read again, so edits that were not saved are gone after a reset.
void SceneBoardEdit::reset() {
    SceneSuper::reset();
    readBoard();
}

void SceneBoardEdit::editSetup() {
    helperLabel = std::dynamic_pointer_cast<QEVLabel>(getActor("lblEditStatus"));
    // The editor reports through this label, so without it the scene leaves for the main menu
    // before setUp is set and before the key listener is added.
    if (!helperLabel) {
        gdx::Log::error(TAG, "The editor's folder lacks its status line lblEditStatus");
        if (getScenes()) getScenes()->gotoScene("SceneMainMenu");
        return;
    }
    // The goal panel's prototypes stay off screen: only the backdrop and the status line show.
    if (gdx::Group* root = getDefaultRoot())
        for (const auto& child : root->getChildren())
            child->setVisible(child->getName() == "imgBackground" || child->getName() == "lblEditStatus");
    // Comes before readBoard, because buildBoard raises the dialogs above the views it adds.
    makeDialogs();
    helperLabel->setPosition(100, 150);
    helperLabel->toFront();
    if (gdx::Group* root = getDefaultRoot()) root->addListener(keyListener);
    // keyDown refuses every key until this is set.
    setUp = true;
    readBoard();
}

// Builds both windows once and leaves them hidden. Without a skin or a root neither is made, and
// the code that opens them tests for that.
void SceneBoardEdit::makeDialogs() {
    std::shared_ptr<gdx::Skin> skin = KORVEL2::patterns::Locator::getSkin("uiskin");
    gdx::Group* root = getDefaultRoot();
    if (!skin || !root) {
        gdx::Log::error(TAG, "The editor has no skin uiskin: no dialogs");
        return;
    }
    goalDialog = std::make_shared<gdx::Window>("Options", *skin);
    collectGoalsField = std::make_shared<gdx::TextField>("", *skin);
    playChainTypeSelect = std::make_shared<gdx::SelectBox>(choiceStyle(*skin));
    playChainTypeSelect->setItems({index2PlayChainConfiguration(0), index2PlayChainConfiguration(1),
                                   index2PlayChainConfiguration(2), index2PlayChainConfiguration(3)});
    combinationTypeSelect = std::make_shared<gdx::SelectBox>(choiceStyle(*skin));
    // The selected index goes through index2CombinationLength and combinationLength2Index, so the
    // order of these items has to agree with both.
    combinationTypeSelect->setItems({"3", "4"});
    auto apply = std::make_shared<gdx::TextButton>("Apply & Save", *skin);
    auto cancel = std::make_shared<gdx::TextButton>("Cancel", *skin);
    auto message = std::make_shared<gdx::Label>("", *skin);
    // Kept so that a refusal can be written into the window itself, next to the input that caused
    // it.
    dialogMessage = message;
    apply->setName("btnEditApply");
    cancel->setName("btnEditCancel");
    apply->addListener(onClick([this] { applyGoalDialogOptions(); }));
    cancel->addListener(onClick([this] { goalDialog->setVisible(false); }));
    goalDialog->add(std::make_shared<gdx::Label>("Collect Goals", *skin)).width(100);
    goalDialog->add(collectGoalsField).width(450);
    goalDialog->row();
    goalDialog->add(std::make_shared<gdx::Label>("PlayChain", *skin)).width(100);
    goalDialog->add(playChainTypeSelect).width(450);
    goalDialog->row();
    goalDialog->add(std::make_shared<gdx::Label>("Combination", *skin)).width(100);
    goalDialog->add(combinationTypeSelect).width(450);
    goalDialog->row();
    goalDialog->add(message).colspan(2);
    goalDialog->row();
    goalDialog->add(apply).width(140);
    goalDialog->add(cancel).width(140);
    goalDialog->setSize(600, 230);
    // Centred on a width of 1920: (1920 - 600) * 0.5 puts the left edge at 660.
    goalDialog->setPosition((1920 - 600) * 0.5f, 150);
    goalDialog->setVisible(false);
    root->addActor(goalDialog);

    triggerDialog = std::make_shared<gdx::Window>("Triggers", *skin);
    triggerSelect = std::make_shared<gdx::SelectBox>(choiceStyle(*skin));
    std::vector<std::string> names;
    // The items are the table's own keys, so applyTrigger can look the chosen text up directly.
    for (const auto& entry : TriggerProgramTable::entries()) names.push_back(entry.first);
    triggerSelect->setItems(names);
    auto applyTriggerButton = std::make_shared<gdx::TextButton>("Apply", *skin);
    auto close = std::make_shared<gdx::TextButton>("Close", *skin);
    applyTriggerButton->setName("btnEditApplyTrigger");
    applyTriggerButton->addListener(onClick([this] { applyTrigger(); }));
    close->addListener(onClick([this] { triggerDialog->setVisible(false); }));
    triggerDialog->add(triggerSelect).width(450).colspan(2);
    triggerDialog->row();
    triggerDialog->add(applyTriggerButton).width(140);
    triggerDialog->add(close).width(140);
    triggerDialog->setSize(520, 150);
    triggerDialog->setPosition((1920 - 520) * 0.5f, 450);
    triggerDialog->setVisible(false);
    root->addActor(triggerDialog);
}

// The text is kept in `status` as well as shown, because saveBoard and applyGoalDialogOptions
// quote it as the reason when the board cannot be edited.
void SceneBoardEdit::setStatus(const std::string& text, bool error) {
    status = text;
    if (error) gdx::Log::error(TAG, text);
    else gdx::Log::info(TAG, text);
    if (helperLabel) {
        helperLabel->setText(text);
        helperLabel->setColor(error ? gdx::Color(1, 0.55f, 0.45f, 1) : gdx::Color::WHITE);
        helperLabel->toFront();
    }
}

std::string SceneBoardEdit::filePath() const {
    return (std::filesystem::path(levelFolder()) / fileName).string();
}

// Opens the current position in stages: file name, folder, new file if needed, parse, build, and a
// test that the file can be written back. A stage that fails leaves its reason in the status line
// and returns. When the name, the folder or the parse fails, the earlier board and its views stay
// on screen.
void SceneBoardEdit::readBoard() {
    const std::string folder = levelFolder();
    gdx::Log::info(TAG, "readBoard/rows:" + std::to_string(rows));
    gdx::Log::info(TAG, "readBoard/boardDir:" + folder);
    // Cleared before anything can fail, so that the early returns below leave saving refused.
    editable = false;
    std::string why;
    fileName = LevelEdit::fileName(curLevel, curSubLevel, &why);
    const std::string position = std::to_string(curLevel) + "-" + std::to_string(curSubLevel);
    if (fileName.empty()) {
        setStatus(position + ": " + why, true);
        return;
    }
    if (folder.empty()) {
        // Not a fault of the game: the editor waits for its setting, and says so on screen.
        setStatus(std::string("No folder of level files: set ") + FOLDER_VARIABLE + " to one");
        if (helperLabel) helperLabel->setColor(gdx::Color(1, 0.55f, 0.45f, 1));
        return;
    }
    std::error_code ec;
    // The error code keeps this from throwing and is not looked at: if the folder could not be
    // made, the write below fails and is reported.
    std::filesystem::create_directories(folder, ec);
    // The default level gets the rows and cols left by the last board built, so after a 7x9 board
    // a new file is asked for as 7x9.
    if (!std::filesystem::exists(filePath())) {
        // A board without a file starts as the default level, written at once.
        if (!BoardConfiguration::write(*LevelEdit::defaultLevel(rows, cols), filePath())) {
            setStatus("Cannot write the new level file " + filePath(), true);
            return;
        }
    }
    // Binary mode leaves the line endings as they stand in the file, since the same text is handed
    // to writesBack for comparison.
    std::ifstream in(filePath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto read = BoardConfiguration::parse(text.str(), fileName);
    if (!read.ok()) {
        setStatus("Not opened: " + read.error, true);
        return;
    }
    configuration = read.configuration;
    buildBoard(*configuration);
    if (!board) return;
    // A file that fails this test is still shown. Only `editable` is withheld, which makes
    // saveBoard, the options dialog and resizing refuse.
    if (!LevelEdit::writesBack(text.str(), fileName, &why)) {
        setStatus(position + " (read only): " + why, true);
        return;
    }
    editable = true;
}

// Replaces the board and its three views. The new board is built first, so a failed build returns
// before the present views are detached or removed. Both readBoard and resizeOutline come through
// here, and neither the file nor `configuration` is written.
void SceneBoardEdit::buildBoard(const BoardConfiguration& c) {
    if (c.shape) {
        rows = c.shape->rows;
        cols = c.shape->cols;
    }
    gdx::Group* root = getDefaultRoot();
    auto built = boards::builder::BoardBuilder::build(c);
    if (!built || !root) {
        setStatus(fileName + ": the level cannot be built", true);
        editable = false;
        return;
    }
    setStatus(std::to_string(curLevel) + "-" + std::to_string(curSubLevel) + " (" + std::to_string(rows) + "x" +
              std::to_string(cols) + ")");
    // Has to run while `board` is still the old one, because the old views are attached to that
    // board's target and play chain.
    if (board) {
        if (boardTargetView) board->getTarget().detachView(boardTargetView.get());
        if (playChainView) board->getPlayChain().detachView(playChainView.get());
    }
    for (const auto& view : {std::static_pointer_cast<gdx::Actor>(boardView),
                             std::static_pointer_cast<gdx::Actor>(playChainView),
                             std::static_pointer_cast<gdx::Actor>(boardTargetView)})
        if (view) view->remove();
    board = built;
    // The cell width and the cover dimensions are class-wide settings, so they are fixed before
    // the new BoardView is constructed.
    boards::views::HexagonViewDimensions::setWidth(boards::views::HexagonViewDimensions::BASE_WIDTH);
    boards::views::HexagonView::setCoverDimensions();
    // debugMode is class-wide too. It is on only while this view is constructed, so board views
    // made later by other scenes do not inherit it.
    boards::views::BoardView::debugMode = true;
    boardView = std::make_shared<boards::views::BoardView>(board);
    boards::views::BoardView::debugMode = false;
    boardView->setName("boardView");
    playChainView = std::make_shared<boards::views::PlayChainViewDebug>();
    playChainView->setName("playChainView");
    board->getPlayChain().attachView(playChainView.get());
    playChainView->setPosition(100, 600);

    boards::views::BoardTargetViewConfiguration tc;
    BoardTargetPrototypes::fill(tc, *this, {.logWrongKind = false, .checkmark = false});
    boardTargetView = std::make_shared<boards::views::BoardTargetViewDebug>(tc);
    boardTargetView->setName("boardTargetView");
    board->getTarget().attachView(boardTargetView.get());
    boardTargetView->resetGroups();
    boardTargetView->setPosition(530, 260);

    root->addActor(boardView);
    root->addActor(playChainView);
    root->addActor(boardTargetView);
    boardView->autocenter();
    boardView->enableTouch();
    // Made anew with each build, since the VM is created for one particular board.
    vm = boards::triggers::TriggerVM::create(board, nullptr);
    boardView->setHexagonClickedCallback(tarvox::extra::TypedCallback<boards::Hexagon*>::of(
        [this](boards::Hexagon* const& cell) { hexagonClicked(cell); }));
    // Actors added later are drawn above earlier ones, so the fresh views would cover the dialogs
    // and the status line without this.
    for (const auto& w : {goalDialog, triggerDialog})
        if (w) w->toFront();
    if (helperLabel) helperLabel->toFront();
}

// Replaces `configuration` with a new object made from the live board and the old configuration.
// References into the old one, like the `triggers` that hexagonClicked takes, must not be held
// across this call.
void SceneBoardEdit::updateConfiguration() {
    if (!board || !configuration) return;
    configuration = LevelEdit::fromBoard(*board, *configuration);
}

// Writes the board as it now stands. When editing is refused, the current status line is quoted as
// the reason, for example the one readBoard left for a read-only file.
bool SceneBoardEdit::saveBoard() {
    if (!editable || !configuration) {
        setStatus("Not saved: " + (status.empty() ? std::string("no board") : status), true);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(levelFolder(), ec);
    // Visibility, scales and restrictions were changed on the cells only, so they have to be
    // gathered before the write.
    updateConfiguration();
    if (!BoardConfiguration::write(*configuration, filePath())) {
        setStatus("Not saved: cannot write " + filePath(), true);
        return false;
    }
    std::printf("SAVED BOARD\n");
    // Flushed so that the line leaves the buffer at once even when standard output is a pipe.
    std::fflush(stdout);
    setStatus("Saved " + filePath());
    return true;
}

// The first held key in table order wins, so R and G together give RED. NONE means that no colour
// key is down, which hexagonClicked takes as a request to empty the cell when Control is held.
ScaleKind SceneBoardEdit::getKeyScaleKind() const {
    const std::pair<int, ScaleKind> keys[] = {{Keys::R, ScaleKind::RED},     {Keys::P, ScaleKind::PINK},
                                              {Keys::O, ScaleKind::ORANGE},  {Keys::M, ScaleKind::MAGENTA},
                                              {Keys::G, ScaleKind::GREEN},   {Keys::B, ScaleKind::BLUE},
                                              {Keys::A, ScaleKind::ANY}};
    for (const auto& [key, kind] : keys)
        if (held(key)) return kind;
    return ScaleKind::NONE;
}

// The held key picks the edit. The keys are tested in the order below, so with V and D both down
// only the visibility changes. A click with none of them held returns without notifying the view.
// A cell's trigger has two homes, the live cell for what is shown and the configuration's trigger
// list for what is written, and an edit has to keep both in mind.
void SceneBoardEdit::hexagonClicked(boards::Hexagon* cell) {
    if (!cell || !configuration || dialogShown()) return;
    auto& triggers = *configuration->triggers;
    const int r = cell->getRow(), c = cell->getCol();
    // Shared by both Control keys for the case where no colour key is held.
    const auto emptyCell = [&] {
        cell->release();
        triggers.clear(r, c);
        cell->setTrigger(Trigger::DEFAULT());
    };
    if (held(Keys::V)) {
        cell->setVisible(!cell->isVisible());
    } else if (held(Keys::D)) {
        triggers.clear(r, c);
        cell->setTrigger(Trigger::DEFAULT());
    } else if (held(Keys::C)) {
        cell->setTrigger(Trigger::COVER_GOAL());
        // Cleared before the add, so that clicking the same cell twice leaves one entry for it and
        // not two.
        triggers.clear(r, c);
        triggers.add(*TriggerProgram::COVER_GOAL(), r, c);
    } else if (held(Keys::CONTROL_LEFT)) {
        // Left Control with G puts a green scale in the cell and makes it a capture goal; Left
        // Control alone empties the cell.
        const ScaleKind kind = getKeyScaleKind();
        if (kind == ScaleKind::NONE) {
            emptyCell();
        } else {
            cell->setTrigger(Trigger::CAPTURE_GOAL());
            triggers.clear(r, c);
            triggers.add(*TriggerProgram::CAPTURE_GOAL(), r, c);
            cell->take(kind);
        }
    } else if (held(Keys::CONTROL_RIGHT)) {
        const ScaleKind kind = getKeyScaleKind();
        if (kind == ScaleKind::NONE) {
            emptyCell();
        } else {
            cell->setTrigger(Trigger::DEFAULT());
            cell->take(kind);
        }
    } else if (held(Keys::ESCAPE)) {
        // Nothing is changed yet; the trigger is replaced only when the dialog's Apply button
        // calls applyTrigger.
        openTriggerDialog(cell);
    } else if (held(Keys::ALT_LEFT)) {
        // Left Alt with R passes RED as the restriction, and Left Alt alone passes NONE.
        cell->setRestricted(getKeyScaleKind());
    } else {
        return;
    }
    // The same operation is sent for all the edits above, not just for a change of visibility.
    cell->notifyView(boards::Hexagon::Operation::VISIBILITY_SET);
}

// Remembers the cell for applyTrigger, which runs later from the Apply button and has no click of
// its own to take it from.
void SceneBoardEdit::openTriggerDialog(boards::Hexagon* cell) {
    if (!triggerDialog || !cell) return;
    hexagonForTriggerDialog = cell;
    const auto& program = cell->getTrigger() ? cell->getTrigger()->getProgram() : nullptr;
    // A cell without a trigger, or whose trigger has no program, is shown as having the default
    // program.
    triggerSelect->setSelected(program ? program->getTag() : TriggerProgram::DEFAULT()->getTag());
    triggerDialog->setVisible(true);
    triggerDialog->toFront();
}

// Gives the remembered cell the chosen program, both on the board and in the trigger list. An
// unknown program is reported before anything is cleared, so the cell then keeps its old trigger.
void SceneBoardEdit::applyTrigger() {
    boards::Hexagon* cell = hexagonForTriggerDialog;
    const std::string* chosen = triggerSelect ? triggerSelect->getSelected() : nullptr;
    if (!cell || !chosen || !configuration || !board) return;
    auto program = TriggerProgramTable::get(*chosen);
    if (!program) {
        setStatus("No trigger program " + *chosen, true);
        return;
    }
    const int r = cell->getRow(), c = cell->getCol();
    auto& triggers = *configuration->triggers;
    triggers.clear(r, c);
    // These tests compare identity, not content: a known program matches only when the table hands
    // out the same object as the TriggerProgram functions. Other programs get a trigger made for
    // them.
    if (program == TriggerProgram::COVER_GOAL()) cell->setTrigger(Trigger::COVER_GOAL());
    else if (program == TriggerProgram::CAPTURE_GOAL()) cell->setTrigger(Trigger::CAPTURE_GOAL());
    else if (program == TriggerProgram::DEFAULT()) cell->setTrigger(Trigger::DEFAULT());
    else cell->setTrigger(Trigger::forProgram(program));
    // The default program is expressed by having no entry in the list.
    if (program != TriggerProgram::DEFAULT()) triggers.add(*program, r, c);
    // Asked after the new trigger is set, so the answer concerns the new one. A cell that is no
    // capture goal gives up its scale.
    if (!cell->isCaptureGoal()) cell->release();
    cell->notifyView(boards::Hexagon::Operation::VISIBILITY_SET);
    triggerDialog->setVisible(false);
}

void SceneBoardEdit::updateDialogOptions() {
    if (!configuration || !collectGoalsField) return;
    collectGoalsField->setText(configuration->target ? LevelEdit::collectGoalsText(*configuration->target) : "");
    playChainTypeSelect->setSelectedIndex(
        configuration->playChainConfiguration ? playChainConfiguration2Index(configuration->playChainConfiguration->name())
                                              : 0);
    combinationTypeSelect->setSelectedIndex(
        combinationLength2Index(configuration->combination ? configuration->combination->length : 3));
    if (auto* message = dynamic_cast<gdx::Label*>(dialogMessage.get())) message->setText("");
}

// Validates the dialog, writes the level and loads it again. Each refusal made through `refuse`
// leaves the dialog open with the reason in it, so the input can be corrected.
bool SceneBoardEdit::applyGoalDialogOptions() {
    const auto refuse = [&](const std::string& why) {
        if (auto* message = dynamic_cast<gdx::Label*>(dialogMessage.get())) message->setText(why);
        setStatus("Not saved: " + why, true);
        return false;
    };
    if (!configuration || !collectGoalsField) return false;
    if (!editable) return refuse(status);
    std::string why;
    auto goals = LevelEdit::parseCollectGoals(collectGoalsField->getText(), &why);
    if (!goals) return refuse("Collect Goals: " + why);
    // Nothing changes until the whole dialog is read: the new level is made aside and written
    // whole, the collect goals replaced, the cells' goals kept.
    updateConfiguration();
    // Parts that the copy may share with `configuration` by pointer must not be altered in place,
    // so the target and the combination below get new objects. If the write fails, `configuration`
    // still holds its old goals.
    auto next = std::make_shared<BoardConfiguration>(*configuration);
    next->target = std::make_shared<boards::Target>();
    for (const auto& g : *goals) next->target->addGoal(g);
    // Typed goals come first, then clones of the old goals that are not COLLECT. An old target of
    // one COLLECT and two other goals, with two goals typed, therefore gives four.
    if (configuration->target)
        for (const auto& g : configuration->target->getGoals())
            if (g->getKind() != boards::Goal::Kind::COLLECT) next->target->addGoal(g->clone());
    // The chosen name is matched against the known configurations; if none matches, the copy keeps
    // the one it had.
    for (const auto* p : boards::builder::PlayChainConfiguration::values())
        if (p->name() == index2PlayChainConfiguration(playChainTypeSelect->getSelectedIndex()))
            next->playChainConfiguration = p;
    next->combination =
        std::make_shared<boards::Combination>(index2CombinationLength(combinationTypeSelect->getSelectedIndex()));
    if (!BoardConfiguration::write(*next, filePath())) return refuse("cannot write " + filePath());
    std::printf("SAVED BOARD\n");
    std::fflush(stdout);
    goalDialog->setVisible(false);
    // The board and `configuration` are taken from the file just written, so `next` needs no
    // further handling.
    readBoard();
    return true;
}

// Positions outside the range go to the nearest valid one, so level 0 opens level 1.
void SceneBoardEdit::showBoard(int level, int sub) {
    curLevel = std::clamp(level, 1, MAX_LEVELS);
    curSubLevel = std::clamp(sub, 1, MAX_SUBLEVELS);
    readBoard();
}

// Stops at the last sub-level and does not run on into the next level. There the same board is
// simply read again, which drops unsaved edits, as the other three steps do at their own ends.
void SceneBoardEdit::nextBoard() {
    curSubLevel = std::min(curSubLevel + 1, MAX_SUBLEVELS);
    readBoard();
}

void SceneBoardEdit::previousBoard() {
    curSubLevel = std::max(curSubLevel - 1, 1);
    readBoard();
}

// The sub-level is kept: below the last level, 1-2 is followed by 2-2.
void SceneBoardEdit::nextLevel() {
    curLevel = std::min(curLevel + 1, MAX_LEVELS);
    readBoard();
}

void SceneBoardEdit::previousLevel() {
    curLevel = std::max(curLevel - 1, 1);
    readBoard();
}

// Does not save first, so edits made since the last save are not in the file when the scene
// changes.
void SceneBoardEdit::playBoard() {
    if (getScenes()) getScenes()->gotoScene("SceneBoardReset");
}

// rows and cols are not changed here; buildBoard takes them from the new shape. From 7x9, a
// rowStep of -1 asks for 6x9. The file keeps its old size until the board is saved.
void SceneBoardEdit::resizeOutline(int rowStep, int colStep) {
    if (!configuration || !configuration->shape || !editable) return;
    if (rowStep < 0 || colStep < 0) updateConfiguration();
    configuration->shape = LevelEdit::resized(*configuration->shape, rows + rowStep, cols + colStep);
    buildBoard(*configuration);
}

// hexagonClicked asks this so that a click while a window is open cannot edit a cell.
bool SceneBoardEdit::dialogShown() const {
    return (goalDialog && goalDialog->isVisible()) || (triggerDialog && triggerDialog->isVisible());
}

// Returns true only for a command it took. Shift is required, and nothing is taken while the
// options window is open: typing a capital S in its text field would otherwise save the board.
bool SceneBoardEdit::keyDown(int keycode) {
    if (!setUp || !(held(Keys::SHIFT_LEFT) || held(Keys::SHIFT_RIGHT))) return false;
    if (goalDialog && goalDialog->isVisible()) return false;
#ifdef __APPLE__
    // On Apple systems the Command key takes the place of Control for these commands.
    const bool ctrl = held(Keys::SYM);
#else
    const bool ctrl = held(Keys::CONTROL_LEFT) || held(Keys::CONTROL_RIGHT);
#endif
    switch (keycode) {
        // Page Down and Page Up move by sub-level, and with `ctrl` by whole levels.
        case Keys::PAGE_DOWN: ctrl ? nextLevel() : nextBoard(); return true;
        case Keys::PAGE_UP: ctrl ? previousLevel() : previousBoard(); return true;
        case Keys::S: saveBoard(); return true;
        case Keys::R: readBoard(); return true;
        case Keys::P:
        case Keys::PLUS: playBoard(); return true;
        case Keys::D:
            if (getScenes()) getScenes()->gotoScene("SceneMainMenu");
            return true;
        case Keys::E:
            if (!goalDialog) return false;
            // Filled before the window is shown, so it opens with the values of the current
            // configuration.
            updateDialogOptions();
            goalDialog->setVisible(true);
            goalDialog->toFront();
            return true;
        case Keys::UP:
            // A plain arrow key is reported as unused; only with `ctrl` does it resize the board.
            if (!ctrl) return false;
            resizeOutline(+1, 0);
            return true;
        case Keys::DOWN:
            if (!ctrl) return false;
            resizeOutline(-1, 0);
            return true;
        case Keys::RIGHT:
            if (!ctrl) return false;
            resizeOutline(0, +1);
            return true;
        case Keys::LEFT:
            if (!ctrl) return false;
            resizeOutline(0, -1);
            return true;
        default: return false;
    }
}

}  // namespace glimmerfolds::scenes::board
