// glimmer-artgen: draws the loose images of one atlas from manifests of recipes.
//   glimmer-artgen <manifest>... <output folder> [--stamp <file>]
// Several manifests draw into one folder (an atlas whose regions are kept in several files); a
// region may be defined only once among them.
//   glimmer-artgen --list
// Manifest lines: "<region> <recipe> key=value ...". "#" after a blank starts a comment. A line
// "@set key=value ..." gives defaults for every later line (a line's own values win);
// "@clear" forgets them. Nine-patch recipes are written as "<region>.9.png".
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Recipes.hpp"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

struct Entry {
    std::string manifest;
    int line = 0;
    std::string region;
    std::string recipe;
    Params params;
};

bool parseManifest(const std::string& path, std::vector<Entry>& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "glimmer-artgen: cannot read %s\n", path.c_str());
        return false;
    }
    std::map<std::string, std::string> defaults;
    std::string text;
    int lineNo = 0;
    bool ok = true;
    while (std::getline(in, text)) {
        ++lineNo;
        // "#" begins a comment at the start of a line or after a blank ("color=#ff8800" is a value).
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
                text.resize(i);
                break;
            }
        }
        std::istringstream words(text);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        auto keyValues = [&](std::size_t from, std::map<std::string, std::string>& into) {
            for (std::size_t i = from; i < w.size(); ++i) {
                auto eq = w[i].find('=');
                if (eq == std::string::npos || eq == 0) {
                    std::fprintf(stderr, "%s:%d: expected key=value, got '%s'\n", path.c_str(), lineNo, w[i].c_str());
                    ok = false;
                    continue;
                }
                into[w[i].substr(0, eq)] = w[i].substr(eq + 1);
            }
        };
        if (w[0] == "@set") {
            keyValues(1, defaults);
            continue;
        }
        if (w[0] == "@clear") {
            defaults.clear();
            continue;
        }
        if (w.size() < 2) {
            std::fprintf(stderr, "%s:%d: expected '<region> <recipe> key=value ...'\n", path.c_str(), lineNo);
            ok = false;
            continue;
        }
        Entry e;
        e.manifest = path;
        e.line = lineNo;
        e.region = w[0];
        e.recipe = w[1];
        e.params.values = defaults;
        keyValues(2, e.params.values);
        if (!recipes().count(e.recipe)) {
            std::fprintf(stderr, "%s:%d: unknown recipe '%s'\n", path.c_str(), lineNo, e.recipe.c_str());
            ok = false;
            continue;
        }
        for (const Entry& other : out) {
            if (other.region == e.region) {
                std::fprintf(stderr, "%s:%d: region '%s' already defined at %s:%d\n", path.c_str(), lineNo,
                             e.region.c_str(), other.manifest.c_str(), other.line);
                ok = false;
            }
        }
        out.push_back(std::move(e));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const auto& [name, recipe] : recipes()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <manifest>... <output folder> [--stamp <file>]\n       %s --list\n", argv[0],
                     argv[0]);
        return 2;
    }
    std::vector<std::string> positional;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else positional.emplace_back(argv[i]);
    }
    if (positional.size() < 2) {
        std::fprintf(stderr, "glimmer-artgen: give at least one manifest and the output folder\n");
        return 2;
    }
    const std::string outDir = positional.back();
    positional.pop_back();
    std::vector<Entry> entries;
    bool parsed = true;
    for (const std::string& manifest : positional) parsed = parseManifest(manifest, entries) && parsed;
    if (!parsed) return 1;

    std::error_code ec;
    fs::create_directories(outDir, ec);
    // Images of regions no longer in the manifest must not linger in the folder.
    for (auto& f : fs::directory_iterator(outDir, ec)) {
        if (f.path().extension() == ".png") fs::remove(f.path(), ec);
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logLock;
    auto work = [&] {
        for (std::size_t i; (i = next++) < entries.size();) {
            const Entry& e = entries[i];
            Picture pic = recipes().at(e.recipe)(e.params);
            fs::path file = fs::path(outDir) / (e.region + (pic.split ? ".9.png" : ".png"));
            fs::create_directories(file.parent_path(), ec);
            bool ok = cairo_surface_status(pic.surface) == CAIRO_STATUS_SUCCESS && writePicture(pic, file.string());
            cairo_surface_destroy(pic.surface);
            if (!ok) {
                std::lock_guard<std::mutex> g(logLock);
                std::fprintf(stderr, "%s:%d: cannot draw or write %s\n", e.manifest.c_str(), e.line,
                             file.string().c_str());
                failed = true;
            }
        }
    };
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    if (failed) return 1;
    if (!stamp.empty()) {
        std::ofstream s(stamp, std::ios::trunc);
        s << entries.size() << " images\n";
    }
    return 0;
}
