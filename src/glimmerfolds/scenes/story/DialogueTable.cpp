/*
 * Holds the cut-scene script as two ordered maps, one from cut-scene name to its lines and one
 * from cut-scene name to a hero power index. Each map is built inside its getter on the first
 * call, and lookups by name or position go through that getter, so they cannot meet an unbuilt
 * table. The lines carry text ids instead of text, and the portrait and particle names in them are
 * resolved to actors by the scene that plays them. The order of the add calls gives each cut-scene
 * its position, which profiles store.
 */
#include "glimmerfolds/scenes/story/DialogueTable.hpp"

namespace glimmerfolds::scenes::story {

namespace {

// Text ids of the speakers' names.
enum Speaker : int {
    CLAUDINE = 135,
    DEREK = 400,
    GREENIE = 401,
    REBECCA = 402,
    DON_JUAN = 403,
    BURK = 404,
    YELA = 405,
    CORALIA = 406,
    IRIS = 407,
    ISHMMADUR = 408,
    SIEGFRIEED = 410,
    BALTAZAR = 411,
    SHENMMIR = 412,
    LILITH = 416,
    KREUSS = 417,
};

// A line of the main speaker, of the second speaker, and of the main speaker with the particles.
MultiCharacterDialog main(int speaker, int text) { return {speaker, text, DialogueTable::MAIN_PORTRAIT}; }
MultiCharacterDialog second(int speaker, int text) { return {speaker, text, DialogueTable::SECOND_PORTRAIT}; }
// The particle name makes the scene start that widget with the portrait; main and second leave it
// empty through the three-argument constructor.
MultiCharacterDialog glowing(int speaker, int text) {
    return {speaker, text, DialogueTable::MAIN_PORTRAIT, DialogueTable::PARTICLES};
}

// Positions count from 0 in the order of the add calls, across realm boundaries: SceneCidi1a is 0,
// SceneCidi1e is 4, SceneCidi2e is 5 and SceneCidi2a is 6. An entry inserted before others shifts
// their positions and changes what stored profiles mean.
gdx::OrderedMap<std::string, DialogueTable::Lines> build() {
    gdx::OrderedMap<std::string, DialogueTable::Lines> t;
    auto add = [&t](const char* name, DialogueTable::Lines lines) { t.put(name, std::move(lines)); };
    // Realm 1
    add("SceneCidi1a", {main(DEREK, 74), second(CLAUDINE, 506), main(DEREK, 507), second(CLAUDINE, 508),
                        main(DEREK, 509)});
    add("SceneCidi1b", {main(DEREK, 504)});
    add("SceneCidi1c", {main(DEREK, 90)});
    add("SceneCidi1d", {main(DEREK, 505)});
    add("SceneCidi1e", {main(DEREK, 91)});
    // Realm 2 ("2e" stands first)
    add("SceneCidi2e", {main(DEREK, 515)});
    add("SceneCidi2a", {main(GREENIE, 75)});
    add("SceneCidi2b", {main(DEREK, 76)});
    add("SceneCidi2c", {main(REBECCA, 93)});
    add("SceneCidi2d", {main(REBECCA, 513)});
    // Realm 3
    add("SceneCidi3d", {main(DEREK, 518)});
    add("SceneCidi3e", {main(DON_JUAN, 521)});
    add("SceneCidi3a", {main(DEREK, 77)});
    add("SceneCidi3b", {main(DON_JUAN, 94)});
    add("SceneCidi3g", {main(DON_JUAN, 519)});
    add("SceneCidi3f", {main(DON_JUAN, 520)});
    add("SceneCidi3c", {main(DON_JUAN, 502)});
    // Realm 4
    add("SceneCidi4a", {main(DEREK, 78)});
    add("SceneCidi4b", {glowing(SIEGFRIEED, 79)});
    add("SceneCidi4c", {glowing(SIEGFRIEED, 95)});
    add("SceneCidi4d", {main(CORALIA, 96)});
    add("SceneCidi4f", {main(CORALIA, 522)});
    add("SceneCidi4e", {main(CORALIA, 503)});
    add("SceneCidi4g", {main(CORALIA, 523)});
    // Realm 5
    add("SceneCidi5a", {main(DEREK, 80)});
    add("SceneCidi5b", {glowing(BALTAZAR, 81)});
    add("SceneCidi5c", {glowing(BALTAZAR, 97)});
    add("SceneCidi5d", {glowing(SHENMMIR, 98)});
    // Realm 6
    add("SceneCidi6a", {glowing(SHENMMIR, 82)});
    add("SceneCidi6b", {main(DEREK, 99)});
    add("SceneCidi6c", {glowing(ISHMMADUR, 511)});
    add("SceneCidi6d", {glowing(ISHMMADUR, 100)});
    // Realm 7 ("7h" stands first)
    add("SceneCidi7h", {glowing(ISHMMADUR, 528)});
    add("SceneCidi7a", {glowing(KREUSS, 514)});
    add("SceneCidi7b", {main(YELA, 83), second(IRIS, 84), main(YELA, 85)});
    add("SceneCidi7g", {main(YELA, 524)});
    add("SceneCidi7c", {main(YELA, 86)});
    add("SceneCidi7d", {main(YELA, 87)});
    add("SceneCidi7e", {glowing(ISHMMADUR, 88)});
    add("SceneCidi7f", {glowing(YELA, 525)});
    // Realm 8 ("8e" stands first)
    add("SceneCidi8e", {main(DEREK, 526)});
    add("SceneCidi8a", {main(IRIS, 101)});
    add("SceneCidi8b", {main(IRIS, 102)});
    add("SceneCidi8c", {main(IRIS, 103)});
    add("SceneCidi8d", {main(IRIS, 104)});
    // Realm 9
    add("SceneCidi9a", {glowing(LILITH, 105), second(BURK, 106), glowing(LILITH, 107)});
    add("SceneCidi9b", {main(DEREK, 108)});
    add("SceneCidi9c", {main(GREENIE, 109)});
    add("SceneCidi9d", {main(BURK, 110)});
    // Realm 10
    add("SceneCidi10a", {main(DEREK, 111)});
    add("SceneCidi10b", {glowing(LILITH, 112)});
    add("SceneCidi10c", {glowing(LILITH, 113)});
    add("SceneCidi10d", {glowing(LILITH, 114)});
    // The special cut-scenes: the final one, after the tutorials, before the first challenge.
    add("SceneCidiFinal", {glowing(DEREK, 136)});
    add("SceneCidiTutorial", {second(CLAUDINE, 516)});
    add("SceneCidiMinigames", {second(CLAUDINE, 517)});
    return t;
}

}  // namespace

const gdx::OrderedMap<std::string, DialogueTable::Lines>& DialogueTable::multiCharacterScenes() {
    // A local static is initialised once, even with concurrent first callers, and lives until the
    // program exits. That keeps the pointers handed out by linesOf valid while a scene is playing.
    static const gdx::OrderedMap<std::string, Lines> table = build();
    return table;
}

int DialogueTable::indexOf(const std::string& name) { return multiCharacterScenes().indexOf(name); }

const DialogueTable::Lines* DialogueTable::linesOf(const std::string& name) {
    return multiCharacterScenes().get(name);
}

const gdx::OrderedMap<std::string, int>& DialogueTable::powerAwardScenes() {
    // The keys must match names in the line table, since a scene looks up its own name in both.
    // The value goes to the profile and to the award scene as the power index.
    static const gdx::OrderedMap<std::string, int> table = [] {
        gdx::OrderedMap<std::string, int> t;
        t.put("SceneCidi3a", 0);  // Prescience
        t.put("SceneCidi4c", 1);  // Ray
        t.put("SceneCidi5c", 2);  // Chains
        t.put("SceneCidi6a", 3);  // Berserk
        t.put("SceneCidi7e", 4);  // Fury Storm
        return t;
    }();
    return table;
}

}  // namespace glimmerfolds::scenes::story
