#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/scenes/SceneSuper.hpp"
#include "glimmerfolds/scenes/challenges/ChallengeFrame.hpp"
#include "glimmerfolds/scenes/challenges/JackpotPayout.hpp"
#include "glimmerfolds/scenes/challenges/LoopSound.hpp"

namespace gdx {
class EventListener;
class Group;
}  // namespace gdx

namespace glimmerfolds::scenes {

class SlotImage;

// The slot-machine challenge: three reels run side by side, one symbol at a time, a step every
// 0.07 s; each click on a reel's frame stops that reel. When all three stand still the symbols
// are compared (JackpotPayout): two or three equal win coins, STAR and RAINBOW add a bonus, no
// match pays a consolation. The coins reach the profile at once; the coins window follows 5 s
// later. Log tag "JACKPOT".
//
// The reels' looping sound runs from the end of the opening to the third stop; it stops on every
// way out of the scene (either button, a scene change, the quit scene over it, disposal).
class SceneJackpotChallenge : public KORVEL2::scenes::SceneSuper {
public:
    static constexpr int REEL_LENGTH = 12;
    static constexpr float STEP_SECONDS = 0.07f;
    static constexpr const char* REEL_SOUND = "jackpotRoll";

    static std::string nextScene;
    static void setNextScene(const std::string& name) { nextScene = name; }

    SceneJackpotChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app);
    SceneJackpotChallenge(const std::string& name, tarvox::app::QEVApplicationListener& app, const std::string& folder);
    ~SceneJackpotChallenge() override;

    // New reels on every visit.
    void reset() override;
    void init() override;
    void show() override;
    void hide() override;
    void dispose() override;

    virtual void playerLoses();
    virtual void playerWins(int matches);

    // State, for tests and tools.
    // The symbol reel n (0 to 2) shows now.
    SlotValue shownValue(int reel) const;
    // -1 while the reel runs, else the index it stopped at.
    int stopIndex(int reel) const { return selected[reel]; }
    int getCurrentSlot() const { return currentSlot; }
    const std::vector<std::shared_ptr<SlotImage>>& getReel(int reel) const { return slots[reel]; }
    const JackpotPayout& getPayout() const { return payout; }
    bool isEvaluated() const { return evaluated; }
    const LoopSound& getReelSound() const { return reelSound; }
    ChallengeFrame& getFrame() { return frame; }

private:
    void buildSlots();
    void startJackpot();
    void nextSlot();
    void selectSlot(int reel);
    void endJackpot();
    void endOfOpening();
    void stopReelSound();

    ChallengeFrame frame;
    LoopSound reelSound;
    // The reel sound should be running (from the end of the opening to the third stop).
    bool reelSoundWanted = false;
    bool evaluated = false;
    JackpotPayout payout;

    std::shared_ptr<gdx::Group> slotGroup;
    std::array<std::vector<std::shared_ptr<SlotImage>>, 3> slots, unshuffled;
    std::array<int, 3> selected{-1, -1, -1};
    int currentSlot = 0;

    static constexpr std::array<float, 3> slotPositionX{342, 862, 1377};
    static constexpr std::array<float, 3> slotPositionY{473, 473, 473};

    using QEVImage = ChallengeFrame::QEVImage;
    using QEVLabel = ChallengeFrame::QEVLabel;
    using QEVParticles = ChallengeFrame::QEVParticles;
    std::array<std::shared_ptr<QEVImage>, 3> imgSlotSelect, imgSlotSelectBg, imgShadow;
    std::array<std::shared_ptr<QEVParticles>, 3> particleBubble, particlesStar;
    std::array<std::shared_ptr<QEVParticles>, 2> particlesCandle;
    std::array<std::shared_ptr<QEVImage>, 7> imgSlotPrototypes;
    std::shared_ptr<QEVImage> imgInfoBonus1, imgInfoBonus2, imgBonus1, imgBonus2, imgBonusCompensation, imgLostResult;
    std::array<std::shared_ptr<QEVLabel>, 5> lblInfo;
    std::shared_ptr<QEVLabel> lblBonusCompensation;
    std::array<std::shared_ptr<gdx::EventListener>, 3> imgSlotSelectListeners;
};

}  // namespace glimmerfolds::scenes
