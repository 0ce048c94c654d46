#include "NotBuiltYet.hpp"

#include <algorithm>
#include <cctype>

namespace drive {

// ---- THE LIST --------------------------------------------------------------------------------
// Scene names the game can reach whose scenes are not built yet. When your scene lands, delete its
// lines here (the scene smoke test fails for a listed name that opens, and for a reachable name
// that neither opens nor is listed). Grouped by who builds them.
const std::vector<std::string>& NotBuiltYet::names() {
    static const std::vector<std::string> list = {
#ifndef GLIMMER_DEVELOPER
        // The level editor exists in developer builds only.
        "SceneBoardEdit",
#endif
    };
    return list;
}
// ----------------------------------------------------------------------------------------------

bool NotBuiltYet::contains(std::string_view sceneName) {
    const auto& list = names();
    return std::find(list.begin(), list.end(), sceneName) != list.end();
}

bool NotBuiltYet::mentions(std::string_view text, const std::vector<std::string>& sceneNames) {
    const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (const std::string& name : sceneNames) {
        for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
            const bool startsWord = at == 0 || !wordChar(text[at - 1]);
            const std::size_t end = at + name.size();
            const bool endsWord = end == text.size() || !wordChar(text[end]);
            if (startsWord && endsWord) return true;
        }
    }
    return false;
}

}  // namespace drive
