// glimmer-sfx: synthesizes one sound or music loop from a manifest line and writes it as Ogg Vorbis.
//   glimmer-sfx <manifest> <name> <output.ogg>
//   glimmer-sfx --list <manifest>           (prints the names the manifest defines)
// Manifest lines: "<name> <recipe> key=value ..."; "#" after a blank starts a comment. The recipe
// "music" composes a seamless loop (stereo); every other recipe is a sound (mono), a one-shot or,
// for the recipes whose name ends in "-loop" (reel-loop, fire-loop), a seamless loop.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Encoder.hpp"
#include "Recipes.hpp"

using namespace sfx;

namespace {

struct Line {
    std::string name, recipe;
    Params params;
};

bool readManifest(const std::string& path, std::vector<Line>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "glimmer-sfx: cannot read %s\n", path.c_str());
        return false;
    }
    std::string text;
    int lineNo = 0;
    bool ok = true;
    while (std::getline(in, text)) {
        ++lineNo;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
                text.resize(i);
                break;
            }
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        if (w.size() < 2) {
            std::fprintf(stderr, "%s:%d: expected '<name> <recipe> key=value ...'\n", path.c_str(), lineNo);
            ok = false;
            continue;
        }
        Line l{w[0], w[1], {}};
        for (std::size_t i = 2; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "%s:%d: expected key=value, got '%s'\n", path.c_str(), lineNo, w[i].c_str());
                ok = false;
                continue;
            }
            l.params.values[w[i].substr(0, eq)] = w[i].substr(eq + 1);
        }
        if (l.recipe != "music" && !soundRecipes().count(l.recipe)) {
            std::fprintf(stderr, "%s:%d: unknown recipe '%s'\n", path.c_str(), lineNo, l.recipe.c_str());
            ok = false;
        }
        out.push_back(std::move(l));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--list") {
        std::vector<Line> lines;
        if (!readManifest(argv[2], lines)) return 1;
        for (const Line& l : lines) std::printf("%s\n", l.name.c_str());
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <manifest> <name> <output.ogg>\n       %s --list <manifest>\n", argv[0], argv[0]);
        return 2;
    }
    std::vector<Line> lines;
    if (!readManifest(argv[1], lines)) return 1;
    for (const Line& l : lines) {
        if (l.name != argv[2]) continue;
        std::string error;
        bool ok;
        if (l.recipe == "music") {
            Buffer b = composeMusic(l.params);
            ok = writeOgg(b, 2, l.params.num("quality", 0.4), argv[3], &error);
        } else {
            Buffer b = soundRecipes().at(l.recipe)(l.params);
            // Fold to mono first, so the level is set on what is written.
            for (std::size_t i = 0; i < b.size(); ++i) b.left[i] = b.right[i] = (b.left[i] + b.right[i]) * 0.70710678f;
            // A sound made to loop (its buffer circular) keeps its edges: they meet at the seam.
            if (!b.circular) fadeEdges(b, 0.001, 0.02);
            normalise(b, l.params.num("peak", 0.85));
            ok = writeOgg(b, 1, l.params.num("quality", 0.5), argv[3], &error);
        }
        if (!ok) {
            std::fprintf(stderr, "glimmer-sfx: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "glimmer-sfx: %s defines no '%s'\n", argv[1], argv[2]);
    return 1;
}
