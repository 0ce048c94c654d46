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

}  // namespace sfx
