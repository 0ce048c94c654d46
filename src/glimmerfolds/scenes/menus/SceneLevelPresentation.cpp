/*
 * Shows a realm's title card as a timed run of actions, then hands control back. setSceneName
 * leaves the realm and the next scene in static fields, so it has to run before the card is
 * opened. init clears what an earlier showing left, fetches the actors and lets buildCard start
 * separate timelines for the exit, the subtitle and the progress label. The exit timer ends in
 * gotoLevelScene, which records the card and opens the router.
 */
#include "glimmerfolds/scenes/menus/SceneLevelPresentation.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "gdx/core/Format.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/Group.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "glimmerfolds/User.hpp"
#include "glimmerfolds/scenes/board/SceneBoardReset.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/audio/IMusicPlayer.hpp"
#include "tarvox/app/audio/ISoundPlayer.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::menus {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;

namespace {

// One drifting copy: its opacity at the start and how far it moves in ECHO_SECONDS. {0.5f, 80,
// -15} starts half opaque and ends invisible, 80 to the right of the subtitle and 15 below it.
struct Echo {
    float startAlpha, dx, dy;
};
// Where the three copies of the subtitle drift while they fade out.
constexpr Echo ECHOES[] = {{0.5f, 80, -15}, {0.1f, 180, 155}, {0.3f, -80, -75}};

// The size has to be set first, because x is taken from the new width: a label 400 wide lands at
// 960 - 200 = 760.
void fitAndCentre(QEVLabel& label) {
    label.setSize(label.getPrefWidth(), label.getPrefHeight());
    label.setX(SceneLevelPresentation::CENTER_X - label.getWidth() / 2);
}

}  // namespace

const MapLevelGroups& SceneLevelPresentation::levelGroups() {
    static const MapLevelGroups groups;
    return groups;
}

void SceneLevelPresentation::setSceneName(int number, const std::string& next) {
    sceneNumber = number;
    sceneName = levelGroups().nameOf(number);
    nextScene = next;
    gdx::Log::info(TAG, "Presentation of:" + sceneName + ", then go to:" + nextScene);
}

std::string SceneLevelPresentation::numberText(int number) {
    return gdx::format("%s %d", extra::MessageBase::get(TEXT_PART), number);
}

std::string SceneLevelPresentation::progressText(int percent) {
    return gdx::format("%s %d%%", extra::MessageBase::get(TEXT_PROGRESS), percent);
}

// The conversion cuts the fraction off: a progress of 0.429 gives 42.
int SceneLevelPresentation::progressPercent(const glimmerfolds::User& user) {
    return gdx::javaFloatToInt(user.getProgress() * 100.0f);
}

SceneLevelPresentation::SceneLevelPresentation(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneLevelPresentation(name, app, name) {}

SceneLevelPresentation::SceneLevelPresentation(const std::string& name, tarvox::app::QEVApplicationListener& app,
                                               const std::string& folder)
    : SceneSuper(name, app, folder) {}

void SceneLevelPresentation::removeClones() {
    for (const std::shared_ptr<gdx::Actor>& clone : clones) {
        clone->clearActions();
        clone->remove();
    }
    clones.clear();
}

void SceneLevelPresentation::init() {
    removeClones();
    // A timer left from an earlier showing would otherwise still fire and end the new card early.
    if (gdx::Group* root = getDefaultRoot(); root && leaveAction) root->removeAction(leaveAction);
    leaveAction.reset();
    hideAll();

    extra::SceneContent content(*this);
    imgBg = content.require<QEVImage>("imgBg");
    lblSceneNumber = content.require<QEVLabel>("lblLevelNumber");
    lblSceneName = content.require<QEVLabel>("lblLevelName");
    lblProgress = content.require<QEVLabel>("lblProgress");
    subtitles.clear();
    for (int i = 1; i <= 10; ++i) subtitles.push_back(content.require<QEVImage>("imgS" + std::to_string(i)));
    // The profile is asked for only once the check for missing actors has passed, and buildCard
    // relies on both: it uses the actors without testing them.
    if (!content.leaveIfIncomplete() && extra::SceneContent::activeUserOrLeave(*this)) {
        for (QEVLabel* label : {lblSceneNumber.get(), lblSceneName.get(), lblProgress.get()})
            label->setTouchable(gdx::Touchable::disabled);
        buildCard();
    }
    // This comes last but does not cut the card's own sound, which plays from an action about 2.2
    // s later.
    if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->stopAll();
    if (gameHub && gameHub->musicPlayer) gameHub->musicPlayer->stop();
}

void SceneLevelPresentation::buildCard() {
    imgBg->setVisible(true);

    lblSceneNumber->setText(numberText(sceneNumber));
    fitAndCentre(*lblSceneNumber);
    lblSceneNumber->setVisible(true);

    lblSceneName->setText(sceneName);
    fitAndCentre(*lblSceneName);
    lblSceneName->setVisible(true);

    leaveAction = Actions::sequence(Actions::delay(SHOW_SECONDS), Actions::run([this] { gotoLevelScene(); }));
    getDefaultRoot()->addAction(leaveAction);

    // Realm 1 uses imgS1 at index 0 and realm 10 uses index 9. Any other number logs an error, and
    // the card still leaves on time, since the timer hangs on the root.
    if (sceneNumber >= 1 && sceneNumber <= static_cast<int>(subtitles.size())) {
        const std::shared_ptr<QEVImage> subtitle = subtitles[static_cast<std::size_t>(sceneNumber - 1)];
        subtitle->clearActions();
        // Waits 1.2 s, is shown at alpha 0 so that it does not flash, and fades in for 1 s. The
        // sound and the echoes follow at 2.2 s; the echoes have faded by 3.7 s, before the exit at
        // 6 s.
        subtitle->addAction(Actions::sequence(Actions::delay(SUBTITLE_DELAY), Actions::alpha(0), Actions::show(),
                                              Actions::alpha(1, SUBTITLE_FADE), Actions::run([this, subtitle] {
                                                  if (gameHub && gameHub->soundPlayer) gameHub->soundPlayer->play(SOUND);
                                                  showClones(subtitle);
                                              })));
    } else {
        gdx::Log::error(TAG, "No subtitle for realm number " + std::to_string(sceneNumber));
    }

    const glimmerfolds::User* user = extra::SceneContent::activeUser(*this);
    lblProgress->setText(progressText(user ? progressPercent(*user) : 0));
    lblProgress->setAlign(8);
    fitAndCentre(*lblProgress);
    lblProgress->setVisible(false);
    lblProgress->clearActions();
    lblProgress->addAction(Actions::sequence(Actions::alpha(0), Actions::delay(PROGRESS_DELAY), Actions::show(),
                                             Actions::alpha(1, PROGRESS_FADE)));
}

void SceneLevelPresentation::showClones(const std::shared_ptr<QEVImage>& subtitle) {
    gdx::Group* root = getDefaultRoot();
    if (!subtitle || !root) return;
    for (const Echo& echo : ECHOES) {
        std::shared_ptr<gdx::Actor> copy = subtitle->cloneWidget(*root);
        if (!copy) continue;
        copy->setPosition(subtitle->getX(), subtitle->getY());
        copy->setVisible(true);
        copy->getColor().a = echo.startAlpha;
        copy->setTouchable(gdx::Touchable::disabled);
        copy->addAction(Actions::parallel(Actions::alpha(0, ECHO_SECONDS), Actions::moveBy(echo.dx, echo.dy, ECHO_SECONDS)));
        // Kept so that the next init can take the copies off the stage.
        clones.push_back(copy);
    }
}

void SceneLevelPresentation::gotoLevelScene() {
    // nextScene serves only as a check that the card was set up; the scene opened below is ROUTER.
    if (nextScene.empty()) {
        // Only the router opens the card, and it always names what follows.
        if (!nextSceneMissingLogged) gdx::Log::error(TAG, "No scene to go on to after the card; it stays");
        nextSceneMissingLogged = true;
        return;
    }
    glimmerfolds::User* user = extra::SceneContent::activeUser(*this);
    if (!user) {
        gdx::Log::error(TAG, "No profile is active: the card cannot be recorded");
        return;
    }
    // The level comes from the router's static field, not from sceneNumber. It is recorded before
    // the router opens, so the router finds the card already marked as seen.
    user->setLastPresentationShown(board::SceneBoardReset::level);
    if (gameHub && gameHub->users) gameHub->users->saveAll();
    if (getScenes()) getScenes()->gotoScene(ROUTER);
}

void SceneLevelPresentation::reset() {
    SceneSuper::reset();
    init();
}

}  // namespace glimmerfolds::scenes::menus
