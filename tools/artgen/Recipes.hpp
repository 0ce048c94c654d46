#pragma once
// The recipe library: a recipe name and its parameters give one picture.

#include <functional>
#include <map>
#include <string>

#include "Canvas.hpp"
#include "Ornaments.hpp"

namespace artgen {

using Recipe = std::function<Picture(const Params&)>;
using RecipeTable = std::map<std::string, Recipe>;

const RecipeTable& recipes();

void addUiRecipes(RecipeTable& table);     // solid, gradient, panel, window, button, checkbox, ...
void addBoardRecipes(RecipeTable& table);  // scale, emblem, cell, icon
void addSceneRecipes(RecipeTable& table);  // background, bust
void addFxRecipes(RecipeTable& table);     // glow, particle
void addMenuRecipes(RecipeTable& table);   // menus: title vista, logos, plaques, backdrops, cards, credits, keys
void addEffectRecipes(RecipeTable& table); // board effects: fxslash, fxburst, ..., goal panel art
void addBoardSceneRecipes(RecipeTable& table);  // realm backdrops, dragon heads, titles, runes, medallions
void addMapRecipes(RecipeTable& table);    // worldmap, realmplaque, medallion, seal, levelstone, ...
void addCellRecipes(RecipeTable& table);   // the board's cells, scales and trigger icons in its own hexagon
void addPeopleRecipes(RecipeTable& table); // figure, dragon: the campaign's characters
void addStoryRecipes(RecipeTable& table);  // storybg, framebar: the story's and cut-scenes' scenery
void addChallengeRecipes(RecipeTable& table);  // the mini-games: fruit, cards, coins, lettering, ...
void addPowerRecipes(RecipeTable& table);  // heropower, powerchain, awardbackdrop, choice: hero powers and their screens
void addBattleRecipes(RecipeTable& table);  // battleportrait, emptycircle, nameplate, energybar, vsletter, ...
void addTutorialRecipes(RecipeTable& table);  // tutorialarrow, blossomgarden, petal: tutorial and practice boards
void addColosseumRecipes(RecipeTable& table);  // rivaltile, rivalcard, versus, colosseumarena: the colosseum's ladder
void addEndingRecipes(RecipeTable& table);     // endingbg: the endings' scenery

// Shared pieces the recipe families use.
Rgba scaleColor(const std::string& kind);
void emblemPath(cairo_t* cr, const std::string& kind, double cx, double cy, double size);

}  // namespace artgen
