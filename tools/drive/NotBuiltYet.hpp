#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

// The scene names the game can reach whose scenes are not built yet. The list lives in
// NotBuiltYet.cpp, one name a line; whoever lands a scene removes its names there (the scene smoke
// test says which names have become openable). A run with --fail-on-error forgives error lines
// that name one of them, or that are logged while one of them is on screen.
class NotBuiltYet {
public:
    static const std::vector<std::string>& names();
    static bool contains(std::string_view sceneName);
    // Whether the text names one of them as a whole word ("SceneBoard1" is not "SceneBoard10").
    static bool mentioned(std::string_view text) { return mentions(text, names()); }
    static bool mentions(std::string_view text, const std::vector<std::string>& sceneNames);
};

}  // namespace drive
