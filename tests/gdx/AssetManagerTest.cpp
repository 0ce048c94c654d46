/*
 * Drives AssetManager through loading, sharing, failing, unloading and shutdown, using small real
 * files written to a temporary folder. The AssetManagerTest fixture lays out a scene of nine
 * assets, and its bool parameter picks a manager with or without a loader thread. load() queues
 * new work, so a test calls update() until it returns true, or finishLoading(), before checking
 * what was loaded. LogCapture takes over the global log sink and must exist before the call whose
 * error is looked for. The AssetManagerLoaders tests build their own managers to try extra
 * loaders, loader parameters and the default name lookup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AssetTestFiles.hpp"
#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/PrefixFileHandleResolver.hpp"
#include "gdx/assets/loaders/ParticleEffectLoader.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"
#include "gdx/audio/Music.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

using namespace gdx;

namespace {

// Collects error lines while it lives.
class LogCapture {
public:
    // The sink is global and its lambda keeps a pointer to this object. The lock covers errors
    // logged from a loader thread while the test thread reads the list.
    LogCapture() {
        Log::setSink([this](LogLevel level, std::string_view tag, std::string_view message) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (level == LogLevel::Error) errors_.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    // Drops the lambda before the object it points to is gone. The sink that was set earlier is
    // not put back, so captures cannot be nested.
    ~LogCapture() { Log::setSink({}); }
    // Hands out a copy made under the lock, so contains() can walk it while new errors are still
    // being added.
    std::vector<std::string> errors() {
        std::lock_guard<std::mutex> lock(mutex_);
        return errors_;
    }
    // Matches any part of "tag: message". Lines below the Error level were never stored, so a
    // warning cannot satisfy it.
    bool contains(const std::string& fragment) {
        for (const auto& e : errors()) {
            if (e.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> errors_;
};

// A board scene's worth of assets in a temporary folder.
class AssetManagerTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // SDL's dummy driver lets Sound and Music load on a machine without an audio device. The
        // final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        files.png("img/a.png", 8, 8);
        files.png("img/b.png", 16, 4);
        files.png("fx/spark.png", 4, 4);
        files.png("fx/glow.png", 6, 6);
        files.atlas("atlas/board", "board", {"cell", "frame"});
        files.atlas("atlas/ui", "ui", {"button", "spark", "glow"});
        files.font("fonts", "small", "small.png");
        // The first image has a Windows path on purpose: only its last part may count, looked up
        // beside the effect, which gives fx/spark.png.
        files.effect("fx/fire.fx", {"C:\\art\\spark.png", "glow.png"});
        files.effect("fx/smoke.fx", {"glow.png"});
        files.wav("sfx/click.wav", 50);
        files.wav("music/theme.wav", 300);
    }

    // Names are resolved below the temporary folder, so tests use short relative ones. The
    // headless texture loader replaces the usual one before anything is queued. The step time of
    // zero serves the progress test, which needs update() to return several times with work left.
    std::unique_ptr<AssetManager> makeManager(bool threaded) {
        auto manager =
            std::make_unique<AssetManager>(std::make_shared<PrefixFileHandleResolver>(files.root()), threaded);
        manager->setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
        manager->setStepMilliseconds(0);
        return manager;
    }

    void loadScene(AssetManager& m) {
        m.load<Texture>("img/a.png");
        m.load<Texture>("img/b.png");
        m.load<TextureAtlas>("atlas/board/board.atlas");
        m.load<TextureAtlas>("atlas/ui/ui.atlas");
        m.load<BitmapFont>("fonts/small.fnt");
        m.load<ParticleEffect>("fx/fire.fx");
        m.load<ParticleEffect>("fx/smoke.fx");
        m.load<Sound>("sfx/click.wav");
        m.load<Music>("music/theme.wav");
    }

    // Must mirror loadScene() call for call, since each load() takes a reference that one unload()
    // gives back. Pages and effect images are not named here: they go when the assets that need
    // them go.
    void unloadScene(AssetManager& m) {
        m.unload<Texture>("img/a.png");
        m.unload<Texture>("img/b.png");
        m.unload<TextureAtlas>("atlas/board/board.atlas");
        m.unload<TextureAtlas>("atlas/ui/ui.atlas");
        m.unload<BitmapFont>("fonts/small.fnt");
        m.unload<ParticleEffect>("fx/fire.fx");
        m.unload<ParticleEffect>("fx/smoke.fx");
        m.unload<Sound>("sfx/click.wav");
        m.unload<Music>("music/theme.wav");
    }

    // Outlives the managers, which are locals of the test bodies, so the files stay in place while
    // a loader may still read them.
    AssetTestFiles files;
};

}  // namespace

TEST_P(AssetManagerTest, ProgressRisesToOneOverUpdateSteps) {
    auto manager = makeManager(GetParam());
    // With nothing queued the manager counts as finished and progress is 1, not 0 or a division by
    // zero.
    EXPECT_TRUE(manager->isFinished());
    EXPECT_FLOAT_EQ(manager->getProgress(), 1.0f);
    loadScene(*manager);
    EXPECT_FALSE(manager->isFinished());
    EXPECT_FLOAT_EQ(manager->getProgress(), 0.0f);

    std::vector<float> seen;
    int steps = 0;
    while (!manager->update()) {
        // Recorded only after an update() that returned false, so the final 1.0 never enters the
        // list and the check below for values under 1 can hold.
        seen.push_back(manager->getProgress());
        // The cap turns a hang into a failure. In the threaded run the short sleep gives the
        // loader thread time, so the loop does not burn its steps by spinning.
        ASSERT_LT(++steps, 100000) << "loading never finished";
        if (GetParam()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FLOAT_EQ(manager->getProgress(), 1.0f);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    int distinct = 0;
    // Counts a value when it differs from the one before it, which finds the distinct ones because
    // the list never falls: 0, 0, 0.2, 0.2, 0.5 would give 3.
    for (std::size_t i = 0; i < seen.size(); ++i) distinct += (i == 0 || seen[i] != seen[i - 1]) ? 1 : 0;
    EXPECT_GE(distinct, 4) << "progress should rise in several steps";
    for (float p : seen) EXPECT_LT(p, 1.0f);

    EXPECT_EQ(manager->getQueuedAssets(), 0);
    auto atlas = manager->get<TextureAtlas>("atlas/ui/ui.atlas");
    ASSERT_TRUE(atlas);
    EXPECT_NE(atlas->findRegion("spark"), nullptr);
    auto font = manager->get<BitmapFont>("fonts/small.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getRegions().size(), 1u);
    auto fire = manager->get<ParticleEffect>("fx/fire.fx");
    ASSERT_TRUE(fire);
    ASSERT_EQ(fire->getEmitters()[0].getSprites().size(), 2u);
    // Compares pointers, not contents: the effect has to use the very texture the manager holds
    // under that name.
    EXPECT_EQ(fire->getEmitters()[0].getSprites()[0].getTexture(), manager->get<Texture>("fx/spark.png"));
    EXPECT_EQ(manager->get<Texture>("img/b.png")->getWidth(), 16);
    EXPECT_TRUE(manager->get<Sound>("sfx/click.wav"));
    EXPECT_TRUE(manager->get<Music>("music/theme.wav"));
    // Pages and images came along as dependencies.
    EXPECT_TRUE(manager->isLoaded<Texture>("atlas/ui/ui.png"));
    EXPECT_TRUE(manager->isLoaded<Texture>("fonts/small.png"));
    // The order counts too: dependencies come in the order the effect file lists its images.
    EXPECT_EQ(manager->getDependencies("fx/fire.fx", typeid(ParticleEffect)),
              (std::vector<std::string>{"fx/spark.png", "fx/glow.png"}));
}

TEST_P(AssetManagerTest, SharedDependencyStaysWhileAnotherAssetNeedsIt) {
    auto manager = makeManager(GetParam());
    manager->load<ParticleEffect>("fx/fire.fx");
    manager->load<ParticleEffect>("fx/smoke.fx");
    manager->load<Texture>("fx/glow.png");
    manager->finishLoading();
    // One reference each from fire.fx, smoke.fx and the direct load.
    EXPECT_EQ(manager->getReferenceCount<Texture>("fx/glow.png"), 3);

    // Gives back the direct load, which leaves the references of the two effects.
    manager->unload<Texture>("fx/glow.png");
    EXPECT_TRUE(manager->isLoaded<Texture>("fx/glow.png"));
    // Takes glow.png from two references to one, and spark.png from one to none.
    manager->unload<ParticleEffect>("fx/fire.fx");
    EXPECT_FALSE(manager->isLoaded<ParticleEffect>("fx/fire.fx"));
    EXPECT_FALSE(manager->isLoaded<Texture>("fx/spark.png"));  // only fire needed it
    EXPECT_TRUE(manager->isLoaded<Texture>("fx/glow.png"));
    EXPECT_TRUE(manager->get<ParticleEffect>("fx/smoke.fx"));

    // A dependency that was never loaded on its own cannot be unloaded from under its user.
    LogCapture log;
    // The one reference left belongs to smoke.fx, so this call is refused with an error and the
    // count stays as it was.
    manager->unload<Texture>("fx/glow.png");
    EXPECT_TRUE(manager->isLoaded<Texture>("fx/glow.png"));
    EXPECT_TRUE(log.contains("still need it"));

    manager->unload<ParticleEffect>("fx/smoke.fx");
    EXPECT_FALSE(manager->isLoaded<Texture>("fx/glow.png"));
    EXPECT_EQ(manager->getLoadedAssets(), 0);
}

TEST_P(AssetManagerTest, BrokenFilesFailAloneWithALoggedError) {
    // Each file breaks at another stage: a picture that cannot be decoded, an effect with a bad
    // number on its third line, a font whose page is never written, and an effect naming an image
    // that does not exist. The two "none" files requested below are not written at all.
    files.text("img/corrupt.png", "this is not a picture");
    files.text("fx/broken.fx", "Emitter\n- Count -\nmax: lots\n");
    files.font("fonts", "pageless", "missing-page.png", false);
    files.effect("fx/lost.fx", {"nowhere.png"});
    auto manager = makeManager(GetParam());
    LogCapture log;
    loadScene(*manager);
    manager->load<Texture>("img/none.png");
    manager->load<Texture>("img/corrupt.png");
    manager->load<ParticleEffect>("fx/broken.fx");
    manager->load<BitmapFont>("fonts/pageless.fnt");
    manager->load<ParticleEffect>("fx/lost.fx");
    manager->load<Sound>("sfx/none.wav");
    manager->finishLoading();

    EXPECT_FLOAT_EQ(manager->getProgress(), 1.0f);
    for (const char* bad : {"img/none.png", "img/corrupt.png", "fx/broken.fx", "fonts/pageless.fnt", "fx/lost.fx",
                            "sfx/none.wav"}) {
        EXPECT_FALSE(manager->isLoaded(bad)) << bad;
        // The quotes make the whole name match, so an error about a longer path ending in the same
        // name does not count.
        EXPECT_TRUE(log.contains(std::string("'") + bad + "'")) << bad;
    }
    EXPECT_TRUE(log.contains("line 3"));  // the malformed effect names its line
    // A failed dependency is recorded besides the asset that needed it: 6 requested assets,
    // fonts/missing-page.png and fx/nowhere.png make 8.
    EXPECT_EQ(manager->getFailures().size(), 8u);  // six assets, a missing page and a missing image
    EXPECT_TRUE(manager->get<ParticleEffect>("fx/fire.fx"));
    EXPECT_TRUE(manager->get<BitmapFont>("fonts/small.fnt"));
    // The five are board.png, ui.png, small.png, spark.png and glow.png. The last counts once
    // although both effects use it.
    EXPECT_EQ(manager->getLoadedAssets(), 9 + 5);  // the scene and its pages and images

    // Asking for an asset that is not there logs and gives nothing.
    EXPECT_EQ(manager->get<Texture>("img/none.png"), nullptr);
    EXPECT_EQ(manager->get<Texture>("img/a.png.missing"), nullptr);
    EXPECT_EQ(manager->get<Sound>("img/a.png"), nullptr);  // wrong type
    EXPECT_TRUE(log.contains("Asset not loaded"));
}

TEST_P(AssetManagerTest, LoadAndUnloadManyTimesLeavesNothingBehind) {
    auto manager = makeManager(GetParam());
    std::weak_ptr<Texture> page;
    std::weak_ptr<ParticleEffect> effect;
    // Odd rounds hold two references per asset and every third round unloads early. Rounds 3, 9,
    // 15 and 21 do both at once.
    for (int round = 0; round < 25; ++round) {
        loadScene(*manager);
        if (round % 2) loadScene(*manager);  // twice as many references on odd rounds
        // Sometimes unload half-way through loading.
        if (round % 3 == 0) {
            manager->update();
            manager->update();
        } else {
            manager->finishLoading();
            // The shared pointer from get() is gone at the end of the statement, so the weak
            // pointers watch objects without keeping them alive.
            page = manager->get<Texture>("atlas/ui/ui.png");
            effect = manager->get<ParticleEffect>("fx/fire.fx");
            ASSERT_FALSE(page.expired());
        }
        unloadScene(*manager);
        if (round % 2) unloadScene(*manager);
        // Lets work that was under way when its asset was unloaded come to an end, so that the
        // counts below are final.
        manager->finishLoading();
        ASSERT_EQ(manager->getLoadedAssets(), 0) << manager->getDiagnostics();
        ASSERT_EQ(manager->getQueuedAssets(), 0) << manager->getDiagnostics();
        // In round 0 the pointers were never set, and an empty weak pointer counts as expired.
        // Later early rounds see those from a previous full round.
        EXPECT_TRUE(page.expired());
        EXPECT_TRUE(effect.expired());
    }
    EXPECT_FLOAT_EQ(manager->getProgress(), 1.0f);
}

TEST_P(AssetManagerTest, ReferenceCountsAndTypesAreKeptApart) {
    auto manager = makeManager(GetParam());
    LogCapture log;
    manager->load<Texture>("img/a.png");
    manager->load<Texture>("img/a.png");
    manager->load<Sound>("sfx/click.wav");
    manager->load<Music>("sfx/click.wav");  // the same file under another type
    manager->load<Texture>("img/b.png");
    manager->finishLoading();
    EXPECT_EQ(manager->getReferenceCount<Texture>("img/a.png"), 2);
    EXPECT_TRUE(manager->isLoaded<Sound>("sfx/click.wav"));
    EXPECT_TRUE(manager->isLoaded<Music>("sfx/click.wav"));
    // Two textures, not three: the second load of a.png raised its count and made no new asset.
    EXPECT_EQ(manager->getAll<Texture>().size(), 2u);
    EXPECT_EQ(manager->getAssetNames(typeid(Texture)), (std::vector<std::string>{"img/a.png", "img/b.png"}));

    manager->unload<Texture>("img/a.png");
    EXPECT_TRUE(manager->isLoaded<Texture>("img/a.png"));
    manager->unload<Texture>("img/a.png");
    EXPECT_FALSE(manager->isLoaded<Texture>("img/a.png"));
    manager->unload<Texture>("img/a.png");  // once too often: logged, harmless
    EXPECT_TRUE(log.contains("not loaded"));

    manager->unload("sfx/click.wav");  // every type of that name
    EXPECT_FALSE(manager->isLoaded("sfx/click.wav"));

    // Loading something already loaded is immediate and does not disturb the progress.
    manager->load<Texture>("img/b.png");
    EXPECT_TRUE(manager->isFinished());
    EXPECT_FLOAT_EQ(manager->getProgress(), 1.0f);

    // The two references to b.png are the load before finishLoading() and the repeated one just
    // above.
    const std::string text = manager->getDiagnostics();
    EXPECT_NE(text.find("img/b.png, Texture, loaded, refs: 2"), std::string::npos) << text;
}

TEST_P(AssetManagerTest, ClearAndDisposeDuringLoading) {
    auto manager = makeManager(GetParam());
    loadScene(*manager);
    manager->update();
    // Drops finished and queued assets alike, with no further update() needed, and leaves the
    // manager ready for new loads.
    manager->clear();
    EXPECT_TRUE(manager->isFinished());
    EXPECT_EQ(manager->getLoadedAssets(), 0);
    EXPECT_FLOAT_EQ(manager->getProgress(), 1.0f);
    manager->load<Texture>("img/a.png");
    manager->finishLoading();
    EXPECT_TRUE(manager->isLoaded<Texture>("img/a.png"));

    // a.png now has two references and the rest of the scene is still queued. dispose() has to
    // drop it all whatever the counts.
    loadScene(*manager);
    manager->dispose();
    EXPECT_FALSE(manager->isLoaded<Texture>("img/a.png"));
    LogCapture log;
    manager->load<Texture>("img/a.png");
    // The refused load queued nothing, so the first update() already reports the end.
    EXPECT_TRUE(manager->update());
    EXPECT_TRUE(log.contains("after dispose"));
}

INSTANTIATE_TEST_SUITE_P(LoaderThread, AssetManagerTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The returned name ends the test's full name, as in .../Threaded.
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ.
                             return info.param ? std::string("Threaded") : std::string("SingleThread");
                         });

// ---- loaders registered from outside -----------------------------------------------------------

namespace {

// A stand-in for a skin: a text file naming the atlas it needs.
struct FakeSkin {
    // Set by createAsset() from the manager, so a skin held by a test keeps its atlas alive as
    // well.
    std::shared_ptr<TextureAtlas> atlas;
};

// Works in two stages. readData() reads the file and reports what the skin needs, then
// createAsset() gets the text it returned and fetches the atlas by that name, which relies on the
// dependencies being loaded in between.
class FakeSkinLoader : public TypedAssetLoader<FakeSkin, std::string> {
protected:
    std::shared_ptr<std::string> readData(const AssetLoadRequest& request,
                                          std::vector<AssetDescriptor>& dependencies) override {
        std::ifstream in(request.path);
        std::string atlas;
        // Throws for a missing file and for an empty one, since neither yields a first line.
        if (!std::getline(in, atlas)) throw std::runtime_error("cannot read " + request.path);
        dependencies.push_back(AssetDescriptor::of<TextureAtlas>(atlas));
        // A first line containing "self" makes the skin ask for itself. It uses fileName, the name
        // given to load(), because path is the resolved file and would be another name to the
        // manager.
        if (atlas.find("self") != std::string::npos) dependencies.push_back(AssetDescriptor::of<FakeSkin>(request.fileName));
        return std::make_shared<std::string>(atlas);
    }
    std::shared_ptr<FakeSkin> createAsset(AssetManager& manager, const AssetLoadRequest&,
                                          std::shared_ptr<std::string> atlas) override {
        return std::make_shared<FakeSkin>(FakeSkin{manager.get<TextureAtlas>(*atlas)});
    }
};

}  // namespace

TEST(AssetManagerLoaders, ALoaderRegisteredLaterLoadsWithItsDependencies) {
    AssetTestFiles files;
    files.atlas("skins/ui", "uiskin", {"button"});
    // The atlas is named from the resolver's root, not relative to the skin file.
    files.text("skins/ui/uiskin.json", "skins/ui/uiskin.atlas\n");
    files.text("skins/ui/loop.json", "self\n");
    AssetManager manager(std::make_shared<PrefixFileHandleResolver>(files.root()));
    manager.setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
    manager.setLoader<FakeSkin>(std::make_shared<FakeSkinLoader>(), "Skin");

    manager.load<FakeSkin>("skins/ui/uiskin.json");
    manager.finishLoading();
    auto skin = manager.get<FakeSkin>("skins/ui/uiskin.json");
    ASSERT_TRUE(skin);
    ASSERT_TRUE(skin->atlas);
    EXPECT_NE(skin->atlas->findRegion("button"), nullptr);
    // The local skin still holds the atlas, so the checks below look at what the manager lists,
    // not at whether the objects are alive. Releasing the skin must release the atlas and, through
    // it, the page.
    manager.unload<FakeSkin>("skins/ui/uiskin.json");
    EXPECT_FALSE(manager.isLoaded<TextureAtlas>("skins/ui/uiskin.atlas"));
    EXPECT_FALSE(manager.isLoaded<Texture>("skins/ui/uiskin.png"));

    // An asset that needs itself fails instead of waiting for ever.
    LogCapture log;
    manager.load<FakeSkin>("skins/ui/loop.json");
    manager.finishLoading();
    EXPECT_FALSE(manager.isLoaded<FakeSkin>("skins/ui/loop.json"));
    EXPECT_TRUE(log.contains("depends on itself"));

    // A type without a loader is refused with a message.
    manager.load<int>("whatever");
    // A refused request is not queued, so there is nothing to wait for.
    EXPECT_TRUE(manager.isFinished());
    EXPECT_TRUE(log.contains("No loader"));
}

TEST(AssetManagerLoaders, EffectImagesFromAnAtlas) {
    AssetTestFiles files;
    files.atlas("atlas/fx", "fx", {"spark", "glow"});
    files.effect("fx/fire.fx", {"spark.png", "glow.png"});
    AssetManager manager(std::make_shared<PrefixFileHandleResolver>(files.root()));
    manager.setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
    auto params = std::make_shared<ParticleEffectLoader::Parameters>();
    // Makes the atlas a dependency in place of loose images: "spark.png" is found as region
    // "spark". No fx/spark.png is written, so looking for the file would fail.
    params->atlasFile = "atlas/fx/fx.atlas";
    manager.load<ParticleEffect>("fx/fire.fx", params);
    manager.finishLoading();
    auto effect = manager.get<ParticleEffect>("fx/fire.fx");
    ASSERT_TRUE(effect);
    const auto& sprites = effect->getEmitters()[0].getSprites();
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[1].getRegionX(), 8);  // "glow" is the second region
    EXPECT_FALSE(manager.isLoaded<Texture>("fx/spark.png"));
    EXPECT_TRUE(manager.isLoaded<TextureAtlas>("atlas/fx/fx.atlas"));
}

TEST(AssetManagerLoaders, NamesAreInternalFilesByDefault) {
    AssetTestFiles files;
    files.png("scenes/Board/a.png", 4, 2);
    // The internal root is shared by the whole program, so it is saved here and put back at the
    // end.
    const std::string previous = Files::internalRoot();
    Files::setInternalRoot(files.root());
    {
        // Built without a resolver, so names are looked up below the internal root. The inner
        // block destroys the manager before that root changes back.
        AssetManager manager;
        manager.setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
        manager.load<Texture>("scenes/Board/a.png");
        manager.finishLoading();
        auto texture = manager.get<Texture>("scenes/Board/a.png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getWidth(), 4);
    }
    Files::setInternalRoot(previous);
}

namespace {

// Reads fine, then refuses to make the asset (a skin whose style names a missing drawable).
class RefusingLoader : public TypedAssetLoader<FakeSkin, std::string> {
protected:
    // Ignores the file and reports no dependencies, which leaves createAsset() as the one place
    // where this asset can fail.
    std::shared_ptr<std::string> readData(const AssetLoadRequest&, std::vector<AssetDescriptor>&) override {
        return std::make_shared<std::string>("read");
    }
    std::shared_ptr<FakeSkin> createAsset(AssetManager&, const AssetLoadRequest& request,
                                          std::shared_ptr<std::string>) override {
        throw std::runtime_error("bad reference in " + request.fileName);
    }
};

}  // namespace

TEST(AssetManagerLoaders, AnAssetFailingWhileBeingMadeFailsAloneAndCleanly) {
    AssetTestFiles files;
    files.text("skins/bad.json", "x\n");
    files.png("img/ok.png", 4, 4);
    LogCapture log;
    for (bool threaded : {true, false}) {
        AssetManager manager(std::make_shared<PrefixFileHandleResolver>(files.root()), threaded);
        manager.setLoader<Texture>(std::make_shared<TextureLoader>(TextureLoader::headless()), "Texture");
        manager.setLoader<FakeSkin>(std::make_shared<RefusingLoader>(), "Skin");
        manager.load<FakeSkin>("skins/bad.json");
        // Queued after the failing skin, to show that an exception while making one asset does not
        // stop the next.
        manager.load<Texture>("img/ok.png");
        manager.finishLoading();
        EXPECT_FALSE(manager.isLoaded<FakeSkin>("skins/bad.json"));
        EXPECT_TRUE(manager.isLoaded<Texture>("img/ok.png"));
        EXPECT_FLOAT_EQ(manager.getProgress(), 1.0f);
    }
    EXPECT_TRUE(log.contains("bad reference in skins/bad.json"));
}
