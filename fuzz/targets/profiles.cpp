// The profiles file, read through the profile store exactly as the game reads it at start-up.
// Whatever the file holds, the store must not crash, and the player's data must survive:
//  - a file the store cannot read is kept aside byte for byte before a fresh one is started;
//  - a file it can read saves back to a file that reads as the same profiles.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "gdx/core/Log.hpp"
#include "glimmerfolds/User.hpp"
#include "tarvox/app/audio/MusicPlayer.hpp"
#include "tarvox/app/audio/SoundPlayer.hpp"
#include "tarvox/app/users/UserManager.hpp"
#include "tarvox/app/users/UserManagerHost.hpp"

namespace fs = std::filesystem;
using tarvox::app::users::UserManager;

namespace {

struct Host : tarvox::app::users::UserManagerHost {
    std::string dir;
    tarvox::app::audio::SoundPlayer sound;
    tarvox::app::audio::MusicPlayer music{"theme"};
    std::string getUserDataDirectory() override { return dir; }
    std::string getProfileFileName() override { return "Fuzz.qev"; }
    tarvox::app::audio::ISoundPlayer& getSoundPlayer() override { return sound; }
    tarvox::app::audio::IMusicPlayer& getMusicPlayer() override { return music; }
    bool isWindowedMode() override { return true; }
    void setMusicVolume(float) override {}
    void setSoundVolume(float) override {}
    void enterFullscreenMode() override {}
    void enterWindowedMode() override {}
};

Host* host = nullptr;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

UserManager::UserFactory factory() {
    return [] { return std::make_shared<glimmerfolds::User>(); };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gdx::Log::setLevel(gdx::LogLevel::None);
    host = new Host;
    char pattern[] = "/tmp/fuzz-profiles-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) std::abort();
    host->dir = std::string(made) + "/";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const fs::path dir(host->dir);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove(entry.path(), ec);
    const fs::path file = dir / host->getProfileFileName();
    {
        std::ofstream out(file, std::ios::binary);
        out << input;
    }

    UserManager first(*host, factory());
    first.readAll();
    if (!first.getBackupFile().empty()) {
        // Unreadable: the original bytes must be kept aside untouched.
        if (slurp(first.getBackupFile()) != input) std::abort();
        if (first.getSize() != 0) std::abort();
        return 0;
    }
    // Readable: saving and reading back must keep every profile.
    if (!first.saveAll()) std::abort();
    const std::string saved = slurp(file);
    UserManager second(*host, factory());
    second.readAll();
    if (!second.getBackupFile().empty()) std::abort();
    if (second.getSize() != first.getSize()) std::abort();
    if (!second.saveAll()) std::abort();
    if (slurp(file) != saved) std::abort();
    return 0;
}
