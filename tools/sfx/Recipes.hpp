#pragma once
#include <map>
#include <string>
#include <vector>

#include "Synth.hpp"

namespace sfx {

using SoundRecipe = Buffer (*)(const Params&);
const std::map<std::string, SoundRecipe>& soundRecipes();

// A seamless music loop (circular buffer) composed from the parameters.
Buffer composeMusic(const Params& p);

std::vector<double> numberList(const std::string& text);

// Recipes kept in files of their own.
Buffer voice(const Params& p);  // SoundsVoice.cpp
// SoundsStory.cpp
Buffer omen(const Params& p);
Buffer spell(const Params& p);
Buffer shimmer(const Params& p);
Buffer harp(const Params& p);
Buffer menace(const Params& p);
Buffer fireLoop(const Params& p);  // a seamless loop
// SoundsChallenges.cpp: the reels' seamless loop, bubbles, a card flip, a goblin's laugh, a sad horn.
Buffer reelLoop(const Params& p);
Buffer bubbles(const Params& p);
Buffer flip(const Params& p);
Buffer laugh(const Params& p);
Buffer sadHorn(const Params& p);
// SoundsPowers.cpp: the award of a hero power.
Buffer triumph(const Params& p);
// SoundsColosseum.cpp: a crowd's applause.
Buffer applause(const Params& p);

}  // namespace sfx
