/*
 * Wires the options screen to the hub. The constructor makes the click listeners, which need no
 * widget yet. init then looks up the widgets, gives up if the set is incomplete, fills the sliders
 * from the hub's volumes and attaches the listeners. A slider change goes straight to the hub as a
 * fraction of the slider's maximum, and gotoPreviousScene saves the profiles before it changes
 * scene. The credits window stays hidden until its button is clicked.
 */
#include "glimmerfolds/scenes/menus/SceneOptions.hpp"

#include "KORVEL2/actors/widgets/QEVCheckBox.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVSliderHorizontal.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "KORVEL2/patterns/Locator.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"
#include "gdx/scenes/scene2d/utils/ChangeListener.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/scenes/extra/OverlayActor.hpp"
#include "glimmerfolds/scenes/extra/SceneContent.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/scenes/ISceneManager.hpp"
#include "tarvox/app/users/IUserManager.hpp"

namespace glimmerfolds::scenes::menus {

namespace {
constexpr const char* TAG = "SceneOptions";

// Wraps an action without arguments as a click listener and drops the event and the coordinates.
std::shared_ptr<gdx::EventListener> onClick(std::function<void()> what) {
    return gdx::ClickListener::onClicked([what = std::move(what)](gdx::InputEvent&, float, float) { what(); });
}

// The event and the actor are not passed on, so the action reads the new value from the slider
// itself.
class OnChange : public gdx::ChangeListener {
public:
    explicit OnChange(std::function<void()> what) : what(std::move(what)) {}
    void changed(ChangeEvent&, gdx::Actor*) override { what(); }

private:
    std::function<void()> what;
};
}  // namespace

using namespace KORVEL2::actors::widgets;

SceneOptions::SceneOptions(const std::string& name, tarvox::app::QEVApplicationListener& app)
    : SceneOptions(name, app, name) {}

SceneOptions::SceneOptions(const std::string& name, tarvox::app::QEVApplicationListener& app,
                           const std::string& folder)
    : SceneSuper(name, app, folder) {
    // Neither winCredits nor the widgets exist yet. The handlers look at members only when a click
    // arrives, and the listeners are attached in init.
    btnWinCreditsCloseListener = onClick([this] { hideWindowCredits(); });
    backListener = onClick([this] { gotoPreviousScene(); });
    testListener = onClick([this] {
        if (gameHub) gameHub->soundTest();
    });
    creditsListener = onClick([this] { showWindowCredits(); });
}

void SceneOptions::init() {
    extra::SceneContent content(*this);
    content.require<QEVImage>("QEVImage1");
    content.require<QEVImage>("QEVImage2");
    content.require<QEVImage>("QEVImage3");
    content.require<QEVImage>("QEVImage4");
    content.require<QEVLabel>("QEVLabel3");
    content.require<QEVLabel>("QEVLabel4");
    content.require<QEVLabel>("QEVLabel5");
    auto btnBack = content.require<QEVTextButton>("btnBack");
    auto btnTest = content.require<QEVTextButton>("btnTest");
    auto btnCredits = content.require<QEVTextButton>("btnCredits");
    auto chkWindow = content.require<QEVCheckBox>("chkWindow");
    auto chkFullScreen = content.require<QEVCheckBox>("chkFullScreen");
    auto sliderMusic = content.require<QEVSliderHorizontal>("sliderMusic");
    auto sliderSound = content.require<QEVSliderHorizontal>("sliderSound");
    winCredits = content.require<QEVWindow>("winCredits");
    auto winCreditsClose = content.require<QEVTextButton>("winCreditsClose");
    std::shared_ptr<QEVLabel> displayCaptions[] = {content.require<QEVLabel>("QEVLabel1"),
                                                   content.require<QEVLabel>("QEVLabel2"),
                                                   content.require<QEVLabel>("QEVLabel7")};
    // All lookups come before this check and the widgets are used without null tests after it.
    // Clearing winCredits turns showWindowCredits and hideWindowCredits into no-ops on a scene
    // that was not set up.
    if (content.leaveIfIncomplete()) {
        winCredits.reset();
        return;
    }

    std::shared_ptr<gdx::TextureRegion> white;
    if (std::shared_ptr<gdx::Skin> skin = KORVEL2::patterns::Locator::getDefaultSkin()) white = skin->getRegion("white");
    if (!white) gdx::Log::error(TAG, "The skin uiskin has no region white: the credits dim nothing");
    // The overlay is made even when white is null, so the credits window still gets a background
    // actor.
    overlay = std::make_shared<extra::OverlayActor>(white);
    winCredits->setBackgroundActor(overlay);
    winCredits->setVisible(false);

    registerListener(*btnBack, backListener);

    // The game always runs in a window.
    chkWindow->setVisible(false);
    chkFullScreen->setVisible(false);
    for (const auto& caption : displayCaptions) caption->setVisible(false);

    // A raw pointer is captured below, so the listener does not keep the slider alive.
    QEVSliderHorizontal* music = sliderMusic.get();
    maxMusicVolume = music->getMaxValue();
    // The value is set before the listener is registered, so this first fill does not write back
    // to the hub. With a maximum of 100, a volume of 0.5 puts the slider at 50, and moving it to
    // 80 sends 0.8.
    music->setValue(gameHub->getMusicVolume() * maxMusicVolume);
    musicListener = std::make_shared<OnChange>([this, music] {
        if (maxMusicVolume > 0) gameHub->setMusicVolume(music->getValue() / maxMusicVolume);
    });
    registerListener(*music, musicListener);

    // Same order as for the music: read the maximum, set the value, attach the listener last.
    QEVSliderHorizontal* sound = sliderSound.get();
    maxSoundVolume = sound->getMaxValue();
    sound->setValue(gameHub->getSoundVolume() * maxSoundVolume);
    soundListener = std::make_shared<OnChange>([this, sound] {
        // Prevents a division by zero; with a maximum of 0 the hub keeps its volume.
        if (maxSoundVolume > 0) gameHub->setSoundVolume(sound->getValue() / maxSoundVolume);
    });
    registerListener(*sound, soundListener);

    registerListener(*btnTest, testListener);
    registerListener(*btnCredits, creditsListener);
    registerListener(*winCreditsClose, btnWinCreditsCloseListener);
    checkIfInEditionMode();
}

// Without a hub, user manager or active user the save is skipped, but the scene still changes.
void SceneOptions::gotoPreviousScene() {
    // The volumes live in the active profile; the profiles are not saved at exit, so they are
    // written now.
    if (gameHub && gameHub->users && gameHub->users->getActiveUser()) gameHub->users->saveAll();
    if (tarvox::app::scenes::ISceneManager* scenes = getScenes()) scenes->gotoScene(PREVIOUS_SCENE);
}

// While modal, a scene2d window takes the touches outside its bounds, so the controls behind it
// cannot be used until it is closed.
void SceneOptions::showWindowCredits() {
    if (!winCredits) return;
    winCredits->toFront();
    winCredits->setModal(true);
    winCredits->setVisible(true);
    winCredits->showBouncing();
}

// The modal flag stays set, which does no harm because a hidden window receives no touches.
void SceneOptions::hideWindowCredits() {
    if (winCredits) winCredits->setVisible(false);
}

}  // namespace glimmerfolds::scenes::menus
