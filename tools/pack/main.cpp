// Packs a folder of loose images into a texture atlas.
//   glimmer-pack <input folder> <output folder> <pack name> [options]
// Options: --padding N, --max N (page width and height), --no-bleed, --no-duplicate-padding,
//          --no-pot, --fast, --indexes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gdx/core/TexturePacker.hpp"

// All options are read before packing starts, so a bad one ends the program with status 2 before
// process() is called. A failure in packing gives status 1.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <input folder> <output folder> <pack name> [options]\n", argv[0]);
        return 2;
    }
    // Options that are not given keep the defaults of Settings.
    gdx::TexturePacker::Settings settings;
    for (int i = 4; i < argc; ++i) {
        std::string a = argv[i];
        // Reads the option's value from the next argument and moves i past it, so the loop does
        // not take it for an option. A missing value, trailing characters as in 12px, or a number
        // outside 0 to 16384 gives false and leaves out unchanged.
        auto number = [&](int& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            long v = std::strtol(argv[++i], &end, 10);
            if (!end || *end || v < 0 || v > 16384) return false;
            out = static_cast<int>(v);
            return true;
        };
        bool ok = true;
        if (a == "--padding") {
            int p = 0;
            ok = number(p);
            settings.paddingX = settings.paddingY = p;
        } else if (a == "--max") {
            int m = 0;
            // Zero passes number() but is no usable page size, so it is refused here.
            ok = number(m) && m > 0;
            settings.maxWidth = settings.maxHeight = m;
        } else if (a == "--no-bleed") {
            settings.bleed = false;
        } else if (a == "--no-duplicate-padding") {
            settings.duplicatePadding = false;
        } else if (a == "--no-pot") {
            settings.powerOfTwo = false;
        } else if (a == "--fast") {
            settings.fast = true;
        } else if (a == "--indexes") {
            settings.useIndexes = true;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "glimmer-pack: bad option %s\n", a.c_str());
            return 2;
        }
    }
    std::string error;
    if (!gdx::TexturePacker::process(argv[1], argv[2], argv[3], settings, &error)) {
        std::fprintf(stderr, "glimmer-pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
