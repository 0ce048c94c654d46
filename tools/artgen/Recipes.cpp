/*
 * Gathers the recipes of all families into one table, which callers share read-only.
 */
#include "Recipes.hpp"

namespace artgen {

const RecipeTable& recipes() {
    // Built on the first call only; C++ makes other threads wait until this initialisation has
    // finished, so no lock is needed.
    static const RecipeTable table = [] {
        RecipeTable t;
        addUiRecipes(t);
        addBoardRecipes(t);
        addSceneRecipes(t);
        addFxRecipes(t);
        addMenuRecipes(t);
        addEffectRecipes(t);
        addBoardSceneRecipes(t);
        addMapRecipes(t);
        addCellRecipes(t);
        addPeopleRecipes(t);
        addStoryRecipes(t);
        addChallengeRecipes(t);
        addPowerRecipes(t);
        addBattleRecipes(t);
        addTutorialRecipes(t);
        addColosseumRecipes(t);
        addEndingRecipes(t);
        return t;
    }();
    return table;
}

}  // namespace artgen
