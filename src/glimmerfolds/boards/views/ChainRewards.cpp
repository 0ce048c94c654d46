/*
 * Turns the chains found after a play into a reward: a table entry picked by chain and cell count
 * gives the points, the picture and the voice. The splash and the score label are centred over the
 * cells that won, and the score callback runs last with the same number the label shows. Picture,
 * sparkles and label are each optional, and the points are reported without them.
 */
#include "glimmerfolds/boards/views/ChainRewards.hpp"

#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Label.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/boards/FindChainResults.hpp"
#include "glimmerfolds/boards/services/IHexagonView.hpp"
#include "glimmerfolds/boards/views/ActorActions.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/sfx/SparkleLights.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;

ChainRewards::ChainRewards(Rewards table, tarvox::extra::TypedCallback<int>::Ptr score, tarvox::extra::TypedCallback<std::string>::Ptr sound,
                           std::shared_ptr<gdx::Label> label, std::shared_ptr<sfx::SparkleLights> sparkles)
    : rewards(std::move(table)),
      scoreWonCallback(tarvox::extra::TypedCallback<int>::orNone(std::move(score))),
      soundPlayCallback(tarvox::extra::TypedCallback<std::string>::orNone(std::move(sound))),
      lblAfterPlayScore(std::move(label)),
      sparkleLightsForAwesome(std::move(sparkles)) {}

// Key 2 is the entry for more than two chains; keys 3 to 7 are cell counts. An image that is not
// found leaves its entry without an actor, which costs the splash and the voice but not the
// points.
ChainRewards::Rewards ChainRewards::chainRewardTable(const ImageLookup& images) {
    Rewards table;
    auto image = [&](const char* name) { return images ? images(name) : nullptr; };
    table[2] = ChainRewardsEntry(image("imgCongratsSuperCombo"), 200, "voiceSuperCombo", true);
    table[3] = ChainRewardsEntry(image("imgCongratsGreat"), 100, "voiceGreat");
    table[4] = ChainRewardsEntry(image("imgCongratsGreat"), 250, "voiceGreat");
    table[5] = ChainRewardsEntry(image("imgCongratsDivine"), 350, "voiceDivine");
    table[6] = ChainRewardsEntry(image("imgCongratsSupreme"), 500, "voiceSupreme");
    table[7] = ChainRewardsEntry(image("imgCongratsAwesome"), 700, "voiceAwesome");
    return table;
}

const ChainRewardsEntry* ChainRewards::getReward(const FindChainResults& results) const {
    const std::size_t chains = results.getAllChains().size();
    const int cells = static_cast<int>(results.getAllHexagons().size());
    if (chains == 0) return nullptr;
    auto find = [this](int key) -> const ChainRewardsEntry* {
        auto it = rewards.find(key);
        return it == rewards.end() ? nullptr : &it->second;
    };
    // Three or more chains take the combo entry whatever their cell count. One or two chains go by
    // cells: 5 cells give 350, and 9 cells, having no entry, fall back to key 7 and 700.
    if (chains > 2) return find(2);
    if (const ChainRewardsEntry* entry = find(cells)) return entry;
    return find(7);
}

void ChainRewards::showClosePlayReward(const FindChainResults& results) {
    const services::IHexagonView* left = nullptr;
    const services::IHexagonView* right = nullptr;
    for (const Hexagon* cell : results.getAllHexagons()) {
        const auto* view = services::IHexagonView::of(cell);
        if (!view) continue;
        // Finds the outermost views by x; cells without a view are passed over.
        if (!left || view->getX() < left->getX()) left = view;
        if (!right || view->getX() > right->getX()) right = view;
    }
    const ChainRewardsEntry* entry = getReward(results);
    if (!entry) return;
    const int chains = static_cast<int>(results.getAllChains().size());
    const int cells = static_cast<int>(results.getAllHexagons().size());
    // Only the combo entry is multiplied: three chains give 3 * 200 = 600.
    const int score = entry->comboChain ? entry->score * chains : entry->score;
    float rightWidth = HexagonViewDimensions::cellWidth;
    if (const auto* actor = dynamic_cast<const gdx::Actor*>(right)) rightWidth = actor->getWidth();
    // The middle between the left edge of the leftmost cell and the right edge of the rightmost;
    // 960 stands in when no cell has a view.
    const float cx = left && right ? (left->getX() + right->getX() + rightWidth) / 2 : 960.0f;

    // Three cells earn their 100 points with the label alone, without picture or voice.
    if (entry->actor && cells > 3) {
        gdx::Actor& image = *entry->actor;
        const float w = image.getWidth(), h = image.getHeight();
        soundPlayCallback->run(entry->audio);
        if (sparkleLightsForAwesome) {
            sparkleLightsForAwesome->toFront();
            sparkleLightsForAwesome->blink(cx, 500 + h / 2, w, h, 550, 550);
        }
        ActorActions::showSplashActor(image, cx - w / 2, 500);
    }
    if (lblAfterPlayScore) {
        gdx::Label& label = *lblAfterPlayScore;
        label.setText(std::to_string(score));
        // The size follows the new text and must be set before the position and origin, which are
        // both computed from it.
        label.setSize(label.getPrefWidth(), label.getPrefHeight());
        label.setPosition(cx - label.getWidth() / 2, 410);
        // Drops a run still going from an earlier play, which would otherwise move and fade the
        // label along with the new one.
        label.clearActions();
        label.setOrigin(gdx::Align::center);
        // Made transparent before it is shown, so it fades in without a flash. It rises from 410
        // to 465 in one second, then fades out in 0.2.
        label.addAction(Actions::sequence(Actions::hide(), Actions::alpha(0), Actions::show(),
                                          Actions::parallel(Actions::alpha(1, 0.2f), Actions::moveBy(0, 55, 1.0f)),
                                          Actions::alpha(0, 0.2f)));
        label.toFront();
    }
    scoreWonCallback->run(score);
}

}  // namespace glimmerfolds::boards::views
