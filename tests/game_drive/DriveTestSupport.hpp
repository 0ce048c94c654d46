#pragma once
// What the drive tests share: a small hidden game window, what the game has shown, and scripts
// run as glimmer-drive runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameDriver.hpp"
#include "Script.hpp"
#include "ScriptRunner.hpp"

namespace drive_test {

// A hidden 480 x 300 window (the scenes keep their own layout), with the profile, first scene and
// profile fields given.
inline drive::DriveOptions options(const std::string& profile = "", const std::string& scene = "",
                                   std::vector<std::pair<std::string, std::string>> sets = {}) {
    drive::DriveOptions o;
    o.profile = profile;
    o.scene = scene;
    o.sets = std::move(sets);
    o.hidden = true;
    o.width = 480;
    o.height = 300;
    return o;
}

inline bool seen(const drive::GameDriver& game, const std::string& scene) {
    const auto& s = game.scenesSeen();
    return std::find(s.begin(), s.end(), scene) != s.end();
}

// Whether the game opened the scene, or asked for it while it cannot show it (the scene manager
// then has no folder for it). Any other error line fails the test.
inline bool reached(drive::GameDriver& game, const std::string& scene) {
    bool asked = false;
    for (const std::string& e : game.takeErrors()) {
        if (e.find("for scene " + scene) != std::string::npos || e.find("Scene " + scene + " cannot be shown") != std::string::npos)
            asked = true;
        else
            ADD_FAILURE() << e;
    }
    return asked || seen(game, scene);
}

inline bool shown(drive::GameDriver& game, const std::string& actor) {
    gdx::Actor* a = game.findActor(actor);
    return a && drive::GameDriver::isShown(*a);
}

// A script run as glimmer-drive runs it under --fail-on-error: its status, and what failed.
inline int runScript(drive::GameDriver& game, const std::string& text, std::string* failure) {
    std::string error;
    auto commands = drive::Script::parse(text, &error);
    if (!commands) {
        *failure = error;
        return drive::ScriptRunner::USAGE;
    }
    drive::ScriptRunner::Settings settings;
    settings.failOnError = true;
    drive::ScriptRunner runner(game, settings);
    const int status = runner.run(*commands);
    *failure = runner.failure();
    return status;
}

}  // namespace drive_test
