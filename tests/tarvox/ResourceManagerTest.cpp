/*
 * Runs the sound, music, font and particle managers through registering, observing, updating and
 * losing files. The basic managers read through the asset facade, here a fake that records each
 * get, while SoundManager given no facade loads its files itself. Observers hang on registered
 * names, so a request has to come before observe. Real temporary files drive the monitors: a test
 * changes or removes a file and calls update, then checks what the observers received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeAssets.hpp"
#include "common/LogCapture.hpp"
#include "TempTree.hpp"
#include "gdx/audio/Sound.hpp"
#include "gdx/core/Files.hpp"
#include "tarvox/resources/managers/BasicFontManager.hpp"
#include "tarvox/resources/managers/BasicMusicManager.hpp"
#include "tarvox/resources/managers/BasicParticleEffectManager.hpp"
#include "tarvox/resources/managers/BasicSoundManager.hpp"
#include "tarvox/resources/managers/FontManager.hpp"
#include "tarvox/resources/managers/MusicManager.hpp"
#include "tarvox/resources/managers/ParticleEffectManager.hpp"
#include "tarvox/resources/managers/SoundManager.hpp"

using namespace tarvox::resources;
using namespace tarvox::resources::managers;
using tarvox::app::assets::AssetType;
using tarvox::filesystemmonitor::SimpleMonitor;
using tarvox_test::CountingObserver;
using tarvox_test::FakeAssets;

namespace {


}  // namespace

TEST(ResourceManagerTest, BasicManagersReadThroughTheFacadeByFolderAndName) {
    auto fake = std::make_shared<FakeAssets>();
    FakeAssets* assets = fake.get();
    BasicSoundManager sounds(assets, gdx::Files::internal("snd"));
    sounds.get("click");
    BasicMusicManager musics(assets, gdx::Files::internal("mus"));
    musics.get("theme");
    BasicParticleEffectManager effects(assets, gdx::Files::internal("fx"));
    effects.get("spark");
    BasicFontManager fonts(assets, gdx::Files::internal("fonts"));
    fonts.get("title");
    // Each manager puts its own folder in front and its own ending behind the bare name, and the
    // list is in the order of the calls above.
    const std::vector<std::pair<std::string, AssetType>> expected = {
        {"snd/click.ogg", AssetType::SOUND},
        {"mus/theme.ogg", AssetType::MUSIC},
        {"fx/spark.fx", AssetType::PARTICLE},
        {"fonts/title.fnt", AssetType::BITMAP_FONT}};
    EXPECT_EQ(assets->gets, expected);

    // The scene's sound list is every sound the facade has loaded.
    auto s1 = gdx::Sound::silent(), s2 = gdx::Sound::silent();
    // Neither path lies in the manager's "snd" folder, yet both sounds are listed, because the
    // list goes by asset type and not by folder.
    assets->loaded.push_back({{"a/x.ogg", AssetType::SOUND}, s1});
    assets->loaded.push_back({{"b/y.ogg", AssetType::SOUND}, s2});
    EXPECT_EQ(sounds.getAllSounds(), (std::vector<std::shared_ptr<gdx::Sound>>{s1, s2}));
    // The lookup by name still uses the folder: "x" means "snd/x.ogg", so the loaded "a/x.ogg" is
    // not found.
    EXPECT_EQ(sounds.get("x"), nullptr);

    // They register nothing, so observers are never attached.
    CountingObserver o;
    sounds.request("x", SimpleMonitor::createMonitor(gdx::Files::internal("snd/x.ogg")));
    sounds.observe("x", &o);
    EXPECT_TRUE(sounds.getAll().empty());
    EXPECT_EQ(sounds.observerCount("x"), 0);
}

// One monitor for an existing file is offered to every empty manager, so that an entry, if one
// were kept, would be a usable one.
TEST(ResourceManagerTest, EmptyManagersHoldNothingWhateverTheyAreAsked) {
    tarvox_test::TempTree tree;
    tree.wav("a.wav", 50);
    auto monitor = SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path("a.wav")));
    SoundManager::NONE()->request("a", monitor);
    MusicManager::NONE()->request("a", monitor);
    FontManager::NONE()->request("a", monitor);
    ParticleEffectManager::NONE()->request("a", monitor);
    SoundManager::NONE()->update();
    EXPECT_EQ(SoundManager::NONE()->get("a"), nullptr);
    EXPECT_TRUE(SoundManager::NONE()->getAllSounds().empty());
    EXPECT_TRUE(SoundManager::NONE()->getAll().empty());
    EXPECT_TRUE(MusicManager::NONE()->getAll().empty());
    EXPECT_TRUE(FontManager::NONE()->getAll().empty());
    EXPECT_TRUE(ParticleEffectManager::NONE()->getAll().empty());
    // Each call returns the same object. It is shared by all callers, so anything it kept would
    // leak from one user into another.
    EXPECT_EQ(SoundManager::NONE(), SoundManager::NONE());
}

TEST(ResourceManagerTest, ObserversAttachOnlyToRegisteredNamesOnceEach) {
    tarvox_test::TempTree tree;
    tree.text("fonts/title.fnt", "x");
    auto fake = std::make_shared<FakeAssets>();
    FakeAssets* assets = fake.get();
    BasicFontManager fonts(assets, gdx::Files::absolute(tree.path("fonts")));
    CountingObserver early, a, b;
    fonts.observe("title", &early);  // not registered yet: nothing
    fonts.request("title", SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path("fonts/title.fnt"))));
    EXPECT_EQ(fonts.observerCount("title"), 0) << "a later request does not attach an earlier observer";
    fonts.observe("title", &a);
    fonts.observe("title", &a);
    fonts.observe("title", &b);
    // The second observe of the same object is ignored, which leaves one entry for each of the two
    // observers; otherwise "a" would be told twice about one event.
    EXPECT_EQ(fonts.observerCount("title"), 2);
    fonts.stopObserving("title", &early);  // never added: nothing
    fonts.stopObserving("title", &b);
    EXPECT_EQ(fonts.observerCount("title"), 1);
    // An observer that was taken off can be added again, and from here on both take part in the
    // checks below.
    fonts.observe("title", &b);

    std::vector<std::string> deps;
    fonts.setDependencies(deps);
    // The name is listed once, however many observers it has.
    EXPECT_EQ(deps, std::vector<std::string>{"title"});

    // A change pass with the file in place tells nobody; the facade's font would be filtered again.
    fonts.update();
    fonts.onLoadingCompleted();
    EXPECT_EQ(a.received + b.received, 0);

    // The font's file disappears: each observer hears it once and the name is forgotten.
    tree.remove("fonts/title.fnt");
    fonts.update();
    EXPECT_EQ(a.received, 1);
    EXPECT_EQ(b.received, 1);
    EXPECT_TRUE(fonts.getAll().empty());
    EXPECT_TRUE(fonts.getMonitors().empty());
    // The name and its monitor are gone, so another pass over the still missing file must not tell
    // anyone again.
    fonts.update();
    EXPECT_EQ(a.received, 1);
}

TEST(ResourceManagerTest, SelfLoadingSoundManagerReloadsChangedFilesAndTellsObservers) {
    // Must run before the first sound is loaded, because SDL reads the variable when it opens
    // audio. The dummy driver lets the test run on machines without a sound device; the last
    // argument replaces a value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tarvox_test::TempTree tree;
    tree.wav("snd/click.wav", 100);
    tree.wav("snd/hum.wav", 100);
    SoundManager sounds(nullptr);
    sounds.request("click", SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path("snd/click.wav"))));
    // A name keeps its first monitor, so this second request for "click" is ignored. With the
    // request without a monitor dropped as well, two names remain out of four calls.
    sounds.request("click", SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path("snd/hum.wav"))));
    sounds.request("hum", SimpleMonitor::createMonitor(gdx::Files::absolute(tree.path("snd/hum.wav"))));
    sounds.request("none", nullptr);
    ASSERT_EQ(sounds.getAll().size(), 2u);
    EXPECT_EQ(sounds.getMonitors().get("click")->get()->getHandle().name(), "click.wav") << "the first monitor stays";
    EXPECT_EQ(sounds.get("click"), nullptr) << "registered, not loaded";

    CountingObserver o;
    sounds.observe("click", &o);
    // A registered name has no sound until an update loads it, even though its file has not
    // changed since the request.
    sounds.update();
    auto first = sounds.get("click");
    ASSERT_NE(first, nullptr);
    sounds.onLoadingCompleted();
    // The update and the completed loading together bring exactly one notice, not one each.
    EXPECT_EQ(o.received, 1);

    sounds.update();  // unchanged: kept
    EXPECT_EQ(sounds.get("click"), first);
    // The new file is longer, 6615 samples in place of 2205, so it differs from the old one in
    // size and not only in its time.
    tree.wav("snd/click.wav", 300);
    sounds.update();
    // A reload makes a new object. Code that held on to the old pointer still has the old sound,
    // and has to fetch it again by name.
    EXPECT_NE(sounds.get("click"), first);
    EXPECT_EQ(sounds.getAllSounds().size(), 2u);

    std::vector<std::string> deps;
    sounds.setDependencies(deps);
    EXPECT_EQ(deps, (std::vector<std::string>{"click", "hum"})) << "every monitored name, observed or not";

    tree.remove("snd/click.wav");
    sounds.update();
    // The count stood at 1 before the file was rewritten. The reload and the removal since then
    // add one notice between them, with no onLoadingCompleted called in between.
    EXPECT_EQ(o.received, 2);
    EXPECT_EQ(sounds.get("click"), nullptr);
    EXPECT_FALSE(sounds.getAll().containsKey("click"));
    // Drops a name whose file is still there, so forgetting does not depend on the file
    // disappearing.
    sounds.remove("hum");
    EXPECT_TRUE(sounds.getAll().empty());
}
