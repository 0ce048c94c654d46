#pragma once

#include <string>
#include <vector>

#include "gdx/core/OrderedMap.hpp"
#include "glimmerfolds/scenes/story/MultiCharacterDialog.hpp"

namespace glimmerfolds::scenes::story {

// The lines of every dialogue cut-scene, by cut-scene name, and the cut-scenes that award a hero
// power. Both tables are built on first use and never change.
//
// The order of the cut-scenes is part of the profile format: a profile's lastCidiShown is the
// position of the last cut-scene seen in multiCharacterScenes(), and the router compares it with
// the position of the next one. Append new cut-scenes at the end; never reorder.
class DialogueTable {
public:
    using Lines = std::vector<MultiCharacterDialog>;

    static constexpr float CLICK_TO_CONTINUE_DELAY = MultiCharacterDialog::DEFAULT_CLICK_DELAY;
    // Portrait actors of the cut-scene folders: the scene's main speaker and a second one.
    static constexpr const char* MAIN_PORTRAIT = "imgChar";
    static constexpr const char* SECOND_PORTRAIT = "imgChar2";
    static constexpr const char* PARTICLES = "particles_cidi";

    DialogueTable() = delete;

    // Cut-scene name -> its lines, in table order.
    static const gdx::OrderedMap<std::string, Lines>& multiCharacterScenes();
    // The position of that cut-scene in multiCharacterScenes(), -1 when it is not a key.
    static int indexOf(const std::string& name);
    // The lines of that cut-scene, nullptr when it is not a key.
    static const Lines* linesOf(const std::string& name);
    // Cut-scene name -> index of the hero power it awards (0 Prescience .. 4 Fury Storm).
    static const gdx::OrderedMap<std::string, int>& powerAwardScenes();
};

}  // namespace glimmerfolds::scenes::story
