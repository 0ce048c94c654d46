/*
 * Shows two choices as cards and opens the scene that belongs to the chosen one. Each showing runs
 * init, which looks up the actors, gives the three actors of a card the same listener, lays out
 * the texts and starts the music. A click then runs through gotoTutorial or gotoModeSelection into
 * open, where the scene manager takes over.
 */
#include "glimmerfolds/scenes/board/SceneAskTutorial.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"

namespace glimmerfolds::scenes::board {

using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVImageButton;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVTextButton;
using KORVEL2::actors::widgets::QEVWindow;
using extra::MessageBase;

SceneAskTutorial::SceneAskTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneAskTutorial(name, app, name) {}

// The listeners capture this scene by its plain pointer, so they must not be triggered after it is
// gone.
SceneAskTutorial::SceneAskTutorial(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                   const std::string& folder)
    : SceneSuper(name, app, folder),
      tutorialListener(gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoTutorial(); })),
      modeSelectionListener(
          gdx::ClickListener::onClicked([this](gdx::InputEvent&, float, float) { gotoModeSelection(); })) {}

void SceneAskTutorial::init() {
    extra::SceneContent content(*this);
    auto btnQuit = content.require<QEVImageButton>("btnQuit");
    auto btnMode1 = content.require<QEVTextButton>("btnMode1");
    auto btnMode2 = content.require<QEVTextButton>("btnMode2");
    auto imgMode1 = content.require<QEVImage>("imgMode1");
    auto imgMode2 = content.require<QEVImage>("imgMode2");
    auto imgBgMode1 = content.require<QEVImage>("imgBgMode1");
    auto imgBgMode2 = content.require<QEVImage>("imgBgMode2");
    auto winAsk = content.require<QEVWindow>("winAsk");
    auto lblQuestion = content.require<QEVLabel>("lblQuestion");
    auto lblMode1Desc = content.require<QEVLabel>("lblMode1Desc");
    auto lblMode2Desc = content.require<QEVLabel>("lblMode2Desc");
    // The lookups above note what is missing instead of stopping, so this one check covers them
    // all. Below it the actors are used without null tests, and a new lookup therefore belongs
    // above this line.
    if (content.leaveIfIncomplete()) return;

    btnQuit->setVisible(false);

    btnMode1->setVisible(true);
    btnMode2->setVisible(true);
    registerListener(*btnMode1, tutorialListener);
    registerListener(*btnMode2, modeSelectionListener);
    registerListener(*imgMode1, tutorialListener);
    registerListener(*imgBgMode1, tutorialListener);
    registerListener(*imgMode2, modeSelectionListener);
    registerListener(*imgBgMode2, modeSelectionListener);

    lblQuestion->setAlignment(gdx::Align::center, gdx::Align::center);
    lblQuestion->setText(MessageBase::get(TEXT_QUESTION));
    // The preferred size depends on the text, so it is read after setText. In a window 800 wide a
    // question 300 wide gets x = (800 - 300) * 0.5 = 250.
    lblQuestion->setSize(lblQuestion->getPrefWidth(), lblQuestion->getPrefHeight());
    lblQuestion->setX((winAsk->getWidth() - lblQuestion->getPrefWidth()) * 0.5f);

    for (const auto& [label, text] : {std::pair{lblMode1Desc, TEXT_TUTORIAL}, std::pair{lblMode2Desc, TEXT_MODE_SELECTION}}) {
        // A description lies over its card and must not take the press meant for it. The width is
        // set together with wrapping, because a wrapped label breaks its lines at its own width.
        label->setTouchable(gdx::Touchable::disabled);
        label->setWidth(DESCRIPTION_WIDTH);
        label->setWrap(true);
        label->setText(MessageBase::get(text));
    }

    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->play(MUSIC);
}

// Showing the scene again goes through the whole of init, so texts, listeners and music are set up
// as on the first showing.
void SceneAskTutorial::reset() {
    SceneSuper::reset();
    init();
}

void SceneAskTutorial::open(const char* scene) {
    gdx::Log::info(TAG, std::string("Going to ") + scene);
    // Without a scene manager the click is logged and the scene stays as it is.
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(scene);
}

void SceneAskTutorial::gotoTutorial() { open(TUTORIAL); }
void SceneAskTutorial::gotoModeSelection() { open(MODE_SELECTION); }
void SceneAskTutorial::gotoMainMenu() { open(MAIN_MENU); }

}  // namespace glimmerfolds::scenes::board
