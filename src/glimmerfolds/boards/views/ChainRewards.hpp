#pragma once

// The score bonus of one play's chains: a rising score label, and for plays of more than three
// cells a congratulation image with its voice and sparkles.
//
// For the board scene: the table keyed 2 to 7 (chainRewardTable() gives it from the scene's
// images "imgCongratsSuperCombo", "imgCongratsGreat", "imgCongratsDivine", "imgCongratsSupreme"
// and "imgCongratsAwesome"), the score callback (run with the score as an int), the sound
// callback (run with the voice's name), the label "lblAfterPlayScore" and the scene's
// sparkleLightsForAwesome group; the images, label and sparkles must be on the stage.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "glimmerfolds/boards/services/IChainRewards.hpp"
#include "glimmerfolds/boards/views/ChainRewardsEntry.hpp"
#include "tarvox/extra/TypedCallback.hpp"

namespace gdx {
class Label;
}

namespace glimmerfolds::boards::views {

namespace sfx {
class SparkleLights;
}

class ChainRewards : public services::IChainRewards {
public:
    using Rewards = std::map<int, ChainRewardsEntry>;
    using ImageLookup = std::function<std::shared_ptr<gdx::Actor>(const std::string& actorName)>;

    ChainRewards(Rewards rewards, tarvox::extra::TypedCallback<int>::Ptr scoreWonCallback,
                 tarvox::extra::TypedCallback<std::string>::Ptr soundPlayCallback, std::shared_ptr<gdx::Label> lblAfterPlayScore,
                 std::shared_ptr<sfx::SparkleLights> sparkleLightsForAwesome);

    // The board scenes' table: 2 "imgCongratsSuperCombo" 200 "voiceSuperCombo" per chain, 3 and 4
    // "imgCongratsGreat" 100 / 250 "voiceGreat", 5 "imgCongratsDivine" 350, 6 "imgCongratsSupreme"
    // 500, 7 "imgCongratsAwesome" 700, each with its voice.
    static Rewards chainRewardTable(const ImageLookup& images);

    // No chain: none; more than two chains: key 2; else the key of the cell count, or key 7.
    const ChainRewardsEntry* getReward(const FindChainResults& results) const;
    void reward(const FindChainResults& results) { showClosePlayReward(results); }
    void showClosePlayReward(const FindChainResults& results) override;

    const Rewards& getRewards() const { return rewards; }

private:
    Rewards rewards;
    tarvox::extra::TypedCallback<int>::Ptr scoreWonCallback;
    tarvox::extra::TypedCallback<std::string>::Ptr soundPlayCallback;
    std::shared_ptr<gdx::Label> lblAfterPlayScore;
    std::shared_ptr<sfx::SparkleLights> sparkleLightsForAwesome;
};

}  // namespace glimmerfolds::boards::views
