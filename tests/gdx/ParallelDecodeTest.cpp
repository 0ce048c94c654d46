// Pictures and sounds decode on several loader threads at once: the game's Ogg sounds through
// our own decoder (the mixer's loader keeps state between calls and fails when called from two
// threads at once), each as long as the mixer makes it alone.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/PrefixFileHandleResolver.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"
#include "gdx/audio/Audio.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/audio/VorbisDecoder.hpp"
#include "gdx/graphics/Texture.hpp"

namespace fs = std::filesystem;
using namespace gdx;

namespace {

// A file that can't be opened gives an empty vector, not an error.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The staged archive's files under a folder with that ending, in name order.
std::vector<fs::path> archiveFiles(const std::string& folder, const std::string& ending) {
    std::vector<fs::path> out;
    const fs::path dir = fs::path(GLIMMER_ASSETS_DIR) / folder;
    // With an error code the iterator doesn't throw when the folder is missing; the result is then
    // an empty list, which SetUp turns into a skip.
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.path().string().size() > ending.size() && e.path().string().ends_with(ending)) out.push_back(e.path());
    // Directory order is unspecified, so sorting keeps the choice of sounds.front() and the thread
    // offsets the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

class ParallelDecode : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the audio opens, because SDL reads the driver name at that point; the
        // dummy driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::open()) << Audio::lastError();
        sounds = archiveFiles("sound", ".ogg");
        // Skipping here also keeps the test bodies from running, so they may rely on at least ten
        // sounds, for sounds.front() and for the modulo by the file count.
        if (sounds.size() < 10) GTEST_SKIP() << "no staged archive with sounds at " << GLIMMER_ASSETS_DIR;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // Asks for the format the device really opened with. The mixer converts loaded chunks to
        // it, so our decoder has to aim for the same one for byte counts to be comparable.
        ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
        output = {format, channels, rate};
    }
    std::vector<fs::path> sounds;
    VorbisDecoder::Output output;
};

}  // namespace

TEST_F(ParallelDecode, EachGameSoundDecodesAsLongAsTheMixerMakesIt) {
    for (const fs::path& file : sounds) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> bytes = bytesOf(file);
        ASSERT_TRUE(VorbisDecoder::isOgg(bytes));
        std::string why;
        const auto pcm = VorbisDecoder::decode(bytes, output, &why);
        ASSERT_TRUE(pcm) << why;
        // The stream only points into bytes, which must outlive the load. The 1 in the next call
        // makes the mixer close the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        ASSERT_TRUE(chunk) << Mix_GetError();
        const double ours = static_cast<double>(pcm->size()), mixers = static_cast<double>(chunk->alen);
        Mix_FreeChunk(chunk);
        // One percent plus 64 bytes: a chunk of 100000 bytes may differ by 1064. The fixed part
        // leaves some room for very short sounds, where one percent is almost nothing.
        EXPECT_NEAR(ours, mixers, mixers * 0.01 + 64) << "bytes of samples";
    }
}

TEST_F(ParallelDecode, ManyThreadsLoadTheGameSoundsAtOnce) {
    std::vector<std::vector<std::uint8_t>> files;
    // Reads the files up front, so the threads share unchanging bytes and spend their time
    // decoding.
    for (const fs::path& file : sounds) files.push_back(bytesOf(file));
    constexpr int THREADS = 8;
    std::atomic<int> failed{0}, silent{0};
    // One slot per thread, sized before any thread starts, so writing an error needs no lock.
    std::vector<std::string> errors(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        // The thread number is captured by value because the loop changes it; the rest is by
        // reference and lives until after the joins.
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < files.size(); ++i) {
                // Each thread goes through all the files once from its own offset. With 20 files,
                // thread 2 starts at 14 and wraps to 0 at i = 6.
                const std::size_t n = (i + static_cast<std::size_t>(t) * 7) % files.size();
                std::string why;
                auto sound = Sound::fromMemory(files[n], sounds[n].filename().string(), &why);
                if (!sound) {
                    ++failed;
                    errors[t] = why;
                } else if (sound->isSilent()) {
                    ++silent;
                }
            }
        });
    }
    // The error strings are not atomic, so they may be read only after the joins.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failed.load(), 0) << errors[0] << errors[1];
    EXPECT_EQ(silent.load(), 0);
}

TEST_F(ParallelDecode, DamagedOggFilesFailWithAReason) {
    const std::vector<std::uint8_t> good = bytesOf(sounds.front());
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + 300);
    std::vector<std::uint8_t> scrambled = good;
    // Leaves the first 200 bytes alone and changes every third byte after them. The new value
    // always differs from the old, as 30 * x + 7 is odd and so never a multiple of 256; 10 becomes
    // 61.
    for (std::size_t i = 200; i < scrambled.size(); i += 3) scrambled[i] = static_cast<std::uint8_t>(scrambled[i] * 31 + 7);
    const std::vector<std::uint8_t> onlyMagic = {'O', 'g', 'g', 'S'};
    for (const std::vector<std::uint8_t>* bytes : std::vector<const std::vector<std::uint8_t>*>{&cut, &scrambled, &onlyMagic}) {
        std::string why;
        // A damaged stream either fails with a reason or decodes what is left of it; it never
        // takes the program down.
        const auto pcm = VorbisDecoder::decode(*bytes, output, &why);
        if (!pcm) {
            EXPECT_FALSE(why.empty());
        }
        std::string error;
        auto sound = Sound::fromMemory(*bytes, "damaged.ogg", &error);
        if (!sound) {
            // The error must name the sound, so a failed load can be traced to its file.
            EXPECT_NE(error.find("damaged.ogg"), std::string::npos) << error;
        }
    }
    std::string why;
    // The four magic bytes with no stream behind them can't decode to anything, so here failure is
    // required.
    EXPECT_FALSE(VorbisDecoder::decode(onlyMagic, output, &why));
    EXPECT_FALSE(VorbisDecoder::isOgg({'R', 'I', 'F', 'F'}));
}

TEST_F(ParallelDecode, TheBoardsPicturesAndTheSoundsLoadTogetherOnSeveralLoaderThreads) {
    AssetManager manager(std::make_shared<PrefixFileHandleResolver>(std::string(GLIMMER_ASSETS_DIR)), true, 6);
    manager.setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
    const std::string root = std::string(GLIMMER_ASSETS_DIR) + "/";
    // This local list of names hides the fixture's list of paths.
    std::vector<std::string> pictures, sounds;
    // Cuts off the root and its slash, since the resolver puts the prefix back: a path ending in
    // /sound/a.ogg is loaded as sound/a.ogg.
    for (const fs::path& p : archiveFiles("textures/board", ".png")) pictures.push_back(p.string().substr(root.size()));
    for (const fs::path& p : archiveFiles("textures/bg1", ".png")) pictures.push_back(p.string().substr(root.size()));
    for (const fs::path& p : archiveFiles("sound", ".ogg")) sounds.push_back(p.string().substr(root.size()));
    // SetUp only makes sure of the sounds, so the pictures need their own check.
    ASSERT_FALSE(pictures.empty());
    for (const std::string& p : pictures) manager.load<Texture>(p);
    for (const std::string& s : sounds) manager.load<Sound>(s);
    manager.finishLoading();
    // The message is evaluated only when the check fails, so front() isn't called on an empty
    // list.
    EXPECT_TRUE(manager.getFailures().empty()) << manager.getFailures().front().first << ": "
                                               << manager.getFailures().front().second;
    EXPECT_EQ(manager.getAll<Texture>().size(), pictures.size());
    EXPECT_EQ(manager.getAll<Sound>().size(), sounds.size());
    for (const auto& t : manager.getAll<Texture>()) EXPECT_GT(t->getWidth(), 0);
}
