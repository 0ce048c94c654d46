#pragma once

// Shared pieces of the effect and goal panel tests: a goal panel configuration over stand-in
// atlas regions, the sounds it asks for written down.

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "glimmerfolds/boards/ScaleKind.hpp"
#include "glimmerfolds/boards/views/BoardTargetViewConfiguration.hpp"
#include "korvel/KorvelFixture.hpp"

namespace effectsrig {

// Puts the atlas "board" (a checkmark of 8 frames, a 72 px symbol) into the hand atlas manager
// and returns a goal panel configuration over it; sounds asked for go to `sounds`.
inline glimmerfolds::boards::views::BoardTargetViewConfiguration goalPanelConfiguration(
    korvel_test::HandAtlasManager& atlases, std::vector<std::string>& sounds) {
    using namespace glimmerfolds::boards;
    using KORVEL2::actors::widgets::QEVAnimation;
    using KORVEL2::actors::widgets::QEVImage;
    using KORVEL2::actors::widgets::QEVLabel;
    using KORVEL2::actors::widgets::QEVParticles;
    auto atlas = std::make_shared<gdx::TextureAtlas>();
    auto page = std::make_shared<gdx::Texture>(1024, 256);
    for (int i = 0; i < 8; ++i) atlas->addRegion("check", page, i * 48, 0, 48, 48).index = i;
    atlas->addRegion("symbol", page, 400, 0, 72, 72);
    atlases.put("board", atlas);
    auto symbol = [] {
        auto image = std::make_shared<QEVImage>();
        image->setGlyph("board/symbol");
        image->setSize(36, 36);
        return image;
    };
    views::BoardTargetViewConfiguration config;
    auto label = std::make_shared<QEVLabel>("uiskin", "default");
    auto check = std::make_shared<QEVAnimation>();
    check->setFrames("board/check");
    config.setBaseActorForDescription(label);
    config.setBaseActorForValue(label);
    config.setBaseActorForCheckmarkAnimation(check);
    config.setBaseActorForCheckmarkParticles(std::make_shared<QEVParticles>());
    config.setBaseActorForBackground(symbol());
    std::map<ScaleKind, std::shared_ptr<QEVImage>> symbols;
    std::map<ScaleKind, std::shared_ptr<gdx::TextureRegion>> fills;
    for (ScaleKind k : ScaleKinds::VALUES()) {
        symbols[k] = symbol();
        fills[k] = std::make_shared<gdx::TextureRegion>(page, 0, 100, 96, 16);
    }
    config.setBaseActorMapForGoalCapture(symbols);
    config.setBaseActorMapForGoalCollect(symbols);
    config.setBaseActorForGoalCover(symbol());
    config.setBaseActorBackgroundTextureRegion(std::make_shared<gdx::TextureRegion>(page, 0, 120, 96, 16));
    config.setBaseActorForegroundGoalCoverTextureRegion(std::make_shared<gdx::TextureRegion>(page, 0, 140, 96, 16));
    config.setBaseActorMapForegroundTextureRegion(fills);
    config.setSoundManager(tarvox::extra::TypedCallback<std::string>::of(
        [&sounds](const std::string& name) { sounds.push_back(name); }));
    config.setScale(1.75f);
    return config;
}

}  // namespace effectsrig
