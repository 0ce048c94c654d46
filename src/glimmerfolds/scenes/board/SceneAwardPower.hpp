#pragma once

#include <map>
#include <memory>
#include <string>

#include "KORVEL2/scenes/SceneSuper.hpp"

namespace gdx {
class EventListener;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVLabel;
class QEVParticles;
class QEVTextButton;
class QEVWindow;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::board {

// The announcement of a newly awarded hero power, between a cut-scene and the board it leads to:
// under a blinking "You've got a new Magical Power!" a window pops up with the power's picture,
// name, description, remark and cost; the Done button opens the scene that comes next.
//
// Callers hand it the power (0 Prescience .. 4 Fury Storm) and the next scene through the statics,
// then open "SceneAwardPower" by name. Both keep their values afterwards. With an index outside 0
// to 4 only the backdrop and the button show; with no next scene the button does nothing.
class SceneAwardPower : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr const char* NAME = "SceneAwardPower";
    static constexpr const char* TAG = "SceneAwardPower";
    static constexpr const char* SOUND = "AwardPower";
    static constexpr int TEXT_GOT_POWER = 501;
    static constexpr int TEXT_COST = 130;
    static constexpr float BLINK_SECONDS = 0.3f;
    static constexpr float POP_SECONDS = 0.3f;
    static constexpr float DESCRIPTION_WIDTH = 700;

    static inline int powerToRelease = -1;
    static inline std::string nextScene;
    static void setPowerToRelease(int index) { powerToRelease = index; }
    static void setNextScene(const std::string& name) { nextScene = name; }

    // One announced power: its picture in the window, its cost and its three texts.
    struct Power {
        std::shared_ptr<KORVEL2::actors::widgets::QEVImage> image;
        int cost = 0;
        std::string title, desc, misc;
    };

    SceneAwardPower(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneAwardPower(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);

    void init() override;
    void reset() override;
    std::string toString() const override { return "SceneAwardPower[" + getName() + "]"; }

    const std::map<int, Power>& getPowerTable() const { return powerTable; }
    // "x 500".
    static std::string costText(int cost);

private:
    void activatePower();
    void gotoNextScene();

    std::shared_ptr<KORVEL2::actors::widgets::QEVWindow> winPower;
    std::shared_ptr<KORVEL2::actors::widgets::QEVImage> imgRay, imgChain, imgPrescience, imgBerserk, imgFuryStorm,
        imgCoin;
    std::shared_ptr<KORVEL2::actors::widgets::QEVLabel> lblPowerTitle, lblPowerDesc, lblPowerMisc, lblCost, lblCost2,
        lblGotPower;
    std::shared_ptr<KORVEL2::actors::widgets::QEVParticles> particlesPower;
    std::shared_ptr<KORVEL2::actors::widgets::QEVTextButton> btnDone;
    std::map<int, Power> powerTable;
    std::shared_ptr<gdx::EventListener> btnDoneListener;
};

}  // namespace glimmerfolds::scenes::board
