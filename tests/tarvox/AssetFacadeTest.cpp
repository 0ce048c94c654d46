/*
 * Exercises the asset facade, which records requested names by kind and hands them to a manager
 * that loads them over repeated update calls. The usual path is request, then update until it
 * reports completion or finishUpdate, then get or isLoaded. The record outlives a pause, and
 * resume uses it to queue the same assets again, while unload and dispose clear it. The fixture
 * writes a small tree of audio files and points the process-wide internal root at it for the
 * length of one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TempTree.hpp"
#include "gdx/audio/Music.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/core/Files.hpp"
#include "tarvox/app/assets/Assets.hpp"
#include "tarvox/resources/managers/BasicSoundManager.hpp"

using tarvox::app::assets::Assets;
using AssetType = Assets::AssetType;

namespace {

// A small resource archive of sounds and musics, with the archive root pointed at it.
class AssetFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver lets SDL open audio on a machine without a sound device; it has to be
        // chosen before audio is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The root is shared by the whole process, so it is kept here and put back in TearDown for
        // later tests.
        previousRoot = gdx::Files::internalRoot();
        for (const char* n : {"a", "b", "c", "d"}) tree.wav(std::string("sounds/") + n + ".ogg", 60);
        tree.wav("music/theme.wav", 500);
        // Requested below both as a sound and as a music, to show that the kinds are kept apart.
        tree.wav("both/a.wav", 60);
        gdx::Files::setInternalRoot(tree.root());
    }
    void TearDown() override { gdx::Files::setInternalRoot(previousRoot); }

    // Steps until done, checking that the progress only rises from 0 to 1.
    static int stepToEnd(Assets& assets, std::vector<float>* seen = nullptr) {
        int steps = 0;
        float last = 0.0f;
        // update() returns true once nothing is left to do, so the body runs only for unfinished
        // steps.
        while (!assets.update()) {
            const float p = assets.getProgress();
            EXPECT_GE(p, last);
            EXPECT_LE(p, 1.0f);
            last = p;
            if (seen) seen->push_back(p);
            // Gives the loading some time between steps instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A loader that gets stuck fails the test after about five seconds or more, rather
            // than hanging the run.
            if (++steps > 5000) {
                ADD_FAILURE() << "never finished";
                break;
            }
        }
        EXPECT_FLOAT_EQ(assets.getProgress(), 1.0f);
        // The final call, the one that returned true, is not counted.
        return steps;
    }

    tarvox_test::TempTree tree;
    std::string previousRoot;
};

}  // namespace

TEST_F(AssetFacadeTest, RequestsAreRecordedOncePerKindAndEmptyNamesIgnored) {
    Assets assets;
    EXPECT_TRUE(assets.isUpdated()) << "a fresh facade has nothing to do";
    assets.request("", AssetType::SOUND);
    assets.request("", AssetType::MUSIC);
    EXPECT_TRUE(assets.isUpdated());
    assets.request("sounds/a.ogg", AssetType::SOUND);
    assets.request("sounds/a.ogg", AssetType::SOUND);
    assets.request("both/a.wav", AssetType::SOUND);
    assets.request("both/a.wav", AssetType::MUSIC);  // another kind: its own record, its own load
    EXPECT_FALSE(assets.isUpdated());
    // Names come back in the order of their first request, with the repeated one listed once.
    EXPECT_EQ(assets.getRequested(AssetType::SOUND), (std::vector<std::string>{"sounds/a.ogg", "both/a.wav"}));
    EXPECT_EQ(assets.getRequested(AssetType::MUSIC), std::vector<std::string>{"both/a.wav"});
    assets.finishUpdate();
    EXPECT_TRUE(assets.isUpdated());
    EXPECT_TRUE(assets.isLoaded("sounds/a.ogg", AssetType::SOUND));
    EXPECT_TRUE(assets.isLoaded("both/a.wav", AssetType::SOUND));
    EXPECT_TRUE(assets.isLoaded("both/a.wav", AssetType::MUSIC));
    // Each kind needs its own unload, since each had its own load.
    assets.unload("both/a.wav", AssetType::SOUND);
    assets.unload("both/a.wav", AssetType::MUSIC);
    // The second request for the same name and kind added no reference, so a single unload is
    // enough to free it.
    EXPECT_EQ(assets.getManager().getReferenceCount("sounds/a.ogg", typeid(gdx::Sound)), 1) << "queued once";

    assets.unload("sounds/a.ogg", AssetType::SOUND);
    EXPECT_FALSE(assets.isLoaded("sounds/a.ogg", AssetType::SOUND));
    // Unloading also forgets the request; if the name stayed recorded, the next request would be
    // taken for a repeat.
    EXPECT_TRUE(assets.getRequested(AssetType::SOUND).empty());
    assets.request("sounds/a.ogg", AssetType::SOUND);  // queued again after the unload
    assets.finishUpdate();
    EXPECT_TRUE(assets.isLoaded("sounds/a.ogg", AssetType::SOUND));

    // A file handle is requested only when its file exists.
    assets.request(gdx::Files::internal("sounds/b.ogg"), AssetType::SOUND);
    assets.request(gdx::Files::internal("sounds/none.ogg"), AssetType::SOUND);
    EXPECT_EQ(assets.getRequested(AssetType::SOUND), (std::vector<std::string>{"sounds/a.ogg", "sounds/b.ogg"}));
}

TEST_F(AssetFacadeTest, UpdateStepsLoadTheArchiveWithRisingProgress) {
    Assets assets;
    // With no time budget the five requests cannot all finish in the first update, so intermediate
    // progress can be seen.
    assets.getManager().setStepMilliseconds(0);  // one asset per step
    for (const char* n : {"a", "b", "c", "d"}) assets.request(std::string("sounds/") + n + ".ogg", AssetType::SOUND);
    assets.request("music/theme.wav", AssetType::MUSIC);
    EXPECT_FLOAT_EQ(assets.getProgress(), 0.0f);
    std::vector<float> seen;
    const int steps = stepToEnd(assets, &seen);
    // Five assets at one per step leave at least four unfinished updates before the one that
    // completes.
    EXPECT_GE(steps, 4) << "loaded over several frames";
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.front(), 1.0f);
    EXPECT_TRUE(assets.isUpdated());

    // The scene managers find them by folder and name.
    Assets* shared = &assets;
    // The manager is given the folder and then asked for "c" without folder or extension; it is
    // declared after the facade and so destroyed before it.
    tarvox::resources::managers::BasicSoundManager sounds(shared, gdx::Files::internal("sounds"));
    EXPECT_NE(sounds.get("c"), nullptr);
    EXPECT_NE(assets.get<gdx::Music>("music/theme.wav", AssetType::MUSIC), nullptr);
    // The theme is loaded too, but it is a music and lies in another folder, so four remain.
    EXPECT_EQ(sounds.getAllSounds().size(), 4u);
}

TEST_F(AssetFacadeTest, GetAllRefillsTheSameList) {
    Assets assets;
    assets.request("sounds/a.ogg", AssetType::SOUND);
    assets.finishUpdate();
    const auto& first = assets.getAll(AssetType::SOUND);
    ASSERT_EQ(first.size(), 1u);
    assets.request("sounds/b.ogg", AssetType::SOUND);
    assets.finishUpdate();
    const auto& second = assets.getAll(AssetType::SOUND);
    // getAll returns a reference to one list owned by the facade, so first shows the two sounds
    // without being fetched again.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.size(), 2u);
    // Asking for another kind reuses that list as well, so a caller who needs the result later has
    // to copy it.
    EXPECT_TRUE(assets.getAll(AssetType::MUSIC).empty());
    EXPECT_TRUE(first.empty()) << "the list obtained earlier was emptied by the last call";
}

TEST_F(AssetFacadeTest, PauseReleasesEverythingAndResumeQueuesTheRecordAgain) {
    Assets assets;
    assets.request("sounds/a.ogg", AssetType::SOUND);
    assets.request("music/theme.wav", AssetType::MUSIC);
    assets.finishUpdate();
    ASSERT_NE(assets.get<gdx::Sound>("sounds/a.ogg", AssetType::SOUND), nullptr);

    // Pausing unloads the assets but keeps the names, which is what resume works from.
    assets.pause();
    EXPECT_FALSE(assets.isLoaded("sounds/a.ogg", AssetType::SOUND));
    EXPECT_EQ(assets.get("sounds/a.ogg", AssetType::SOUND), nullptr);
    EXPECT_EQ(assets.getRequested(AssetType::SOUND), std::vector<std::string>{"sounds/a.ogg"});

    assets.resume();
    // resume() only queues the assets; they are back after the update steps that follow.
    EXPECT_FALSE(assets.isUpdated());
    stepToEnd(assets);
    EXPECT_TRUE(assets.isLoaded("sounds/a.ogg", AssetType::SOUND));
    EXPECT_TRUE(assets.isLoaded("music/theme.wav", AssetType::MUSIC));
}

TEST_F(AssetFacadeTest, DisposeDropsEveryKind) {
    Assets assets;
    assets.request("sounds/a.ogg", AssetType::SOUND);
    assets.finishUpdate();
    // All seven kinds have a record from the start, though just one was requested here.
    EXPECT_EQ(assets.getRequestedKinds(), 7);
    assets.dispose();
    EXPECT_EQ(assets.getRequestedKinds(), 0);
    EXPECT_TRUE(assets.getRequested(AssetType::SOUND).empty());
    // With the records gone, a late request must not bring a kind back.
    assets.request("sounds/b.ogg", AssetType::SOUND);  // after dispose: logged, nothing queued
    EXPECT_EQ(assets.getRequestedKinds(), 0);
}

TEST_F(AssetFacadeTest, NamesAreFoundInTheWorkingDirectoryFirst) {
    tarvox_test::TempTree work;
    // An empty file will do, because resolving turns a name into a path and nothing is loaded
    // here.
    work.text("sounds/a.ogg", "");
    // The working directory belongs to the whole process, so it is restored at the end, before the
    // temporary tree goes out of scope.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(work.root());
    Assets::InternalResolver resolver;
    // A name found in the working directory is returned as it was given, even though the archive
    // also has that file.
    EXPECT_EQ(resolver.resolve("sounds/a.ogg"), "sounds/a.ogg");
    // This one is absent from the working directory, so the archive root is put in front.
    EXPECT_EQ(resolver.resolve("sounds/b.ogg"), tree.path("sounds/b.ogg"));
    // An absolute path passes through unchanged, whether or not the file exists.
    EXPECT_EQ(resolver.resolve("/abs/x.ogg"), "/abs/x.ogg");
    std::filesystem::current_path(cwd);
}
