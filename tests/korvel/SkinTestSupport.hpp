/*
 * Helpers shared by the skin tests: text files, skins loaded without GL, a temporary folder and a
 * recorder for log lines. loadHeadless reads a skin with the loaders from headless, which make
 * blank page textures. TempDir and LogLines work for as long as the object lives, so a test
 * declares one as a local variable and its effect ends with the scope.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gdx/core/Log.hpp"
#include "gdx/graphics/Texture.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "gdx/scenes/scene2d/ui/Skin.hpp"

namespace skin_test {

inline const std::string& dataDir() {
    static const std::string dir = std::string(GLIMMER_TEST_DATA) + "/korvel/skins";
    return dir;
}

// A file that cannot be opened gives an empty string, not an error.
inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Loaders that make page textures without pixels, so skins read without GL.
inline gdx::Skin::LoadOptions headless() {
    gdx::Skin::LoadOptions o;
    o.atlasPages = &gdx::TextureAtlas::headlessPageTexture;
    o.fontPages = [](const std::string&) { return std::make_shared<gdx::Texture>(32, 32); };
    return o;
}

// Reads a skin file (and the atlas of its name beside it) without GL; null on failure.
inline std::shared_ptr<gdx::Skin> loadHeadless(const std::string& jsonPath, std::string* error = nullptr) {
    return std::shared_ptr<gdx::Skin>(gdx::Skin::fromFile(jsonPath, headless(), error));
}

// A fresh folder removed at the end of the test.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        // The process id and the counter together keep apart the folders of parallel test
        // processes and of several objects in one process.
        root_ = std::filesystem::temp_directory_path() /
                ("korvel-skin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a folder left by an earlier run may have this name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempDir() {
        std::error_code ec;
        // The form with an error code does not throw, which matters in a destructor.
        std::filesystem::remove_all(root_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& name = "") const { return name.empty() ? root_.string() : (root_ / name).string(); }
    void copyIn(const std::string& source, const std::string& name) const {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::filesystem::copy_file(source, root_ / name, std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path root_;
};

// Every log line while it lives.
class LogLines {
public:
    LogLines() : previous_(gdx::Log::level()) {
        gdx::Log::setLevel(gdx::LogLevel::Debug);
        gdx::Log::setSink([this](gdx::LogLevel, std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    ~LogLines() {
        // The sink points at this object and has to go before it does. No earlier sink is put
        // back, so do not nest two of these.
        gdx::Log::setSink({});
        gdx::Log::setLevel(previous_);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool contains(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    gdx::LogLevel previous_;
};

}  // namespace skin_test
