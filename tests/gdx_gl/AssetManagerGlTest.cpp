/*
 * Loads textures, an atlas, a font and particle effects through real GL and checks which thread
 * does which part of the work. The asset manager calls a loader's read step on its loader threads
 * and the create step on the thread that drives the loading, where the GL context is current. A
 * wrapper round the texture loader notes the thread ids of both steps. The loaded effect is then
 * drawn and pixels are read back. The particle loader is also tested on its own, without the
 * manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "gdx/AssetTestFiles.hpp"
#include "gdx/assets/AssetManager.hpp"
#include "gdx/assets/PrefixFileHandleResolver.hpp"
#include "gdx/assets/loaders/TextureLoader.hpp"
#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/GL.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/g2d/BitmapFont.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"

using namespace gdx;

namespace {

// Passes everything to the real texture loader and notes the threads each step ran on.
class ThreadRecordingLoader : public AssetLoader {
public:
    std::shared_ptr<void> read(const AssetLoadRequest& request, std::vector<AssetDescriptor>& deps) override {
        {
            // Several loader threads may read at once, so the sets need a lock. It is released
            // before the real loader runs, so the recording does not force the reads to take
            // turns.
            std::lock_guard<std::mutex> lock(mutex);
            readThreads.insert(std::this_thread::get_id());
        }
        return inner.read(request, deps);
    }
    std::shared_ptr<void> create(AssetManager& manager, const AssetLoadRequest& request,
                                 std::shared_ptr<void> data) override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            createThreads.insert(std::this_thread::get_id());
        }
        return inner.create(manager, request, std::move(data));
    }
    TextureLoader inner;
    std::mutex mutex;
    std::set<std::thread::id> readThreads, createThreads;
};

}  // namespace

TEST(AssetManagerGl, TexturesAreDecodedOnTheLoaderThreadAndMadeOnTheRenderThread) {
    // Declared first and so destroyed last: textures still held by later objects can be freed
    // while the GL context exists.
    HeadlessWindow window(128, 128);
    ASSERT_TRUE(window.ok()) << window.error();
    AssetTestFiles files;
    files.png("img/a.png", 8, 8);
    files.png("fx/dot.png", 8, 8);
    files.atlas("atlas/ui", "ui", {"button"});
    files.font("fonts", "small", "small.png");
    files.effect("fx/dot.fx", {"dot.png"});

    AssetManager manager(std::make_shared<PrefixFileHandleResolver>(files.root()));
    auto recorder = std::make_shared<ThreadRecordingLoader>();
    // Has to come before the load calls, so that the textures they need pass through the recorder.
    manager.setLoader<Texture>(recorder, "Texture");
    manager.load<Texture>("img/a.png");
    manager.load<TextureAtlas>("atlas/ui/ui.atlas");
    manager.load<BitmapFont>("fonts/small.fnt");
    manager.load<ParticleEffect>("fx/dot.fx");
    manager.finishLoading();

    ASSERT_TRUE(manager.isLoaded<Texture>("img/a.png"));
    EXPECT_NE(manager.get<Texture>("img/a.png")->glHandle(), 0u);
    auto atlas = manager.get<TextureAtlas>("atlas/ui/ui.atlas");
    ASSERT_TRUE(atlas);
    ASSERT_NE(atlas->findRegion("button"), nullptr);
    EXPECT_NE(atlas->findRegion("button")->getTexture()->glHandle(), 0u);
    EXPECT_TRUE(manager.get<BitmapFont>("fonts/small.fnt"));

    // Comparing the whole set also fails if create was never called or ran on a second thread as
    // well.
    EXPECT_EQ(recorder->createThreads, std::set<std::thread::id>{std::this_thread::get_id()});
    // Reads run on the loader threads (one or several of them), never on the render thread.
    ASSERT_FALSE(recorder->readThreads.empty());
    EXPECT_EQ(recorder->readThreads.count(std::this_thread::get_id()), 0u);

    // The loaded effect draws its image where it is.
    auto effect = manager.get<ParticleEffect>("fx/dot.fx");
    ASSERT_TRUE(effect);
    effect->getEmitters()[0].setAdditive(false);
    effect->setPosition(64, 64);
    effect->start();
    // The effect needs some time to pass before it has particles to draw.
    effect->update(0.05f);
    ASSERT_GT(effect->getActiveCount(), 0);
    glViewport(0, 0, 128, 128);
    ScreenUtils::clear(0, 0, 0, 1);
    SpriteBatch batch;
    batch.begin();
    effect->draw(batch);
    batch.end();
    // Pixels are packed with red in the top byte and alpha in the lowest.
    const std::uint32_t centre = ScreenUtils::getFrameBufferPixel(64, 64);
    const std::uint32_t corner = ScreenUtils::getFrameBufferPixel(5, 5);
    EXPECT_GT((centre >> 24) & 0xff, 0x80u) << std::hex << centre;
    // The alpha byte is masked out, because the clear set it to 255.
    EXPECT_EQ(corner & 0xffffff00u, 0u) << std::hex << corner;

    // The test's own references go first, so that clearing the manager can release the assets.
    effect.reset();
    atlas.reset();
    manager.clear();
    EXPECT_EQ(manager.getLoadedAssets(), 0);
}

TEST(ParticleEffectGl, ImagesFromAFolderBecomeTextures) {
    HeadlessWindow window(64, 64);
    ASSERT_TRUE(window.ok()) << window.error();
    AssetTestFiles files;
    files.png("images/dot.png", 4, 4);
    // The image path from another machine is cut to its file name, dot.png, and looked up in the
    // folder given to load().
    files.effect("effects/dot.fx", {"D:\\editor\\dot.png"});
    files.effect("effects/lost.fx", {"gone.png"});

    ParticleEffect effect;
    effect.load(files.path("effects/dot.fx"), files.path("images"));
    ASSERT_EQ(effect.getEmitters()[0].getSprites().size(), 1u);
    const auto& texture = effect.getEmitters()[0].getSprites()[0].getTexture();
    ASSERT_TRUE(texture);
    EXPECT_NE(texture->glHandle(), 0u);
    EXPECT_EQ(texture->getWidth(), 4);

    ParticleEffect lost;
    // A missing image makes the load throw; it does not leave an emitter without a sprite.
    EXPECT_THROW(lost.load(files.path("effects/lost.fx"), files.path("images")), ParticleLoadError);
}
