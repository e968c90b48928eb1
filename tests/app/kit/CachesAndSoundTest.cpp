#include "UiFixture.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "platform/KeyValueStore.h"

using namespace kh;
using namespace kh::engine;

namespace {
class CacheTest : public kh::test::UiTest {
public:
    CacheTest() : UiTest(false) {}
};
}  // namespace

TEST_F(CacheTest, GuiManagerLoadsCountsAndCallsBackOnce) {
    writeAtlas("normal/ui/a/a", {"a.png"});
    writeAtlas("normal/ui/b/b", {"b.png"});
    GuiManager::addResource({"normal/ui/a/a", "normal/ui/missing/missing", "normal/ui/b/b"});
    EXPECT_TRUE(frameLoaded("a.png"));
    EXPECT_TRUE(frameLoaded("b.png"));
    GuiManager::addResource({"normal/ui/a/a"});
    GuiManager::removeResourceCache({"normal/ui/a/a"});
    EXPECT_TRUE(frameLoaded("a.png"));  // one user left
    GuiManager::removeResourceCache({"normal/ui/a/a"});
    EXPECT_FALSE(frameLoaded("a.png"));

    int calls = 0;
    GuiManager::addResourceAsync({}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);  // before it returned
    GuiManager::addResourceAsync({"normal/ui/missing/missing"}, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    writeAtlas("normal/ui/c/c", {"c.png"});
    writeAtlas("normal/ui/d/d", {"d.png"});
    GuiManager::addResourceAsync({"normal/ui/c/c", "normal/ui/d/d"}, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    engine->textures().finishPending();
    frame();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(frameLoaded("c.png") && frameLoaded("d.png"));
}

TEST_F(CacheTest, FileManagerImagesAndTheCacheList) {
    // Frame mode: the frame by file name, no atlas loaded; a missing one is the placeholder.
    writeAtlas("normal/ui/common/common", {"common_btn_orange.png", "Close-button_03.png"});
    GuiManager::addResource({"normal/ui/common/common"});
    auto [img, ok] = FileManager::loadImg("ui_common/common_btn_orange.png", 3, 4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(img->getSpriteFrame(), engine->frames().getSpriteFrameByName("common_btn_orange.png"));
    EXPECT_EQ(img->getPosition(), Vec2(3, 4));
    auto [ph, ok2] = FileManager::loadImg("nothing.png");
    EXPECT_FALSE(ok2);
    EXPECT_TRUE(ph->getSpriteFrame());
    // File mode in a folder whose name holds a dot: the atlas beside the image
    // is recorded once and released at the next scene switch.
    writeAtlas("normal/effect.v2/flag", {"flag.png"});
    EXPECT_TRUE(FileManager::loadImg("normal/effect.v2/flag.png", std::nullopt, std::nullopt, true).second);
    FileManager::loadImg("normal/effect.v2/flag.png", std::nullopt, std::nullopt, true);
    EXPECT_EQ(FileManager::instance().cacheList().size(), 1u);
    EXPECT_TRUE(engine->frames().getSpriteFrameByName("flag.png"));
    FileManager::removeCacheList();
    EXPECT_FALSE(engine->frames().getSpriteFrameByName("flag.png"));
    EXPECT_TRUE(FileManager::instance().cacheList().empty());
    // An atlas loaded already is not recorded, so it outlives the switch.
    FileManager::addCacheList("normal/ui/common/common.plist", "normal/ui/common/common.png");
    EXPECT_TRUE(FileManager::instance().cacheList().empty());
    FileManager::instance().res_base = "http://res.example/";
    EXPECT_EQ(FileManager::fixUrl("http://x/y.png"), "http://x/y.png");
    EXPECT_EQ(FileManager::fixUrl("7", true), "http://res.example/images/head/7.jpg");
    EXPECT_EQ(FileManager::fixRes("a.png"), "http://res.example/client/res/a.png");
}

TEST_F(CacheTest, MusicAndSounds) {
    // The player's switches live in the store; both are on until turned off.
    auto& store = modules->add<platform::KeyValueStore>(tmp.path() / "settings.json");
    AudioManager::playMusic(MUSIC_CHOOSE_CHECKPOINT_UI);
    AudioManager::playMusic(MUSIC_CHOOSE_CHECKPOINT_UI);  // still playing: not restarted
    int starts = 0;
    for (auto& e : audio().log()) starts += e.what == "music";
    EXPECT_EQ(starts, 1);
    EXPECT_NE(audio().currentMusic().find("music-02opensea.mp3"), std::string::npos);
    store.setBoolForKey("setting_music_on", false);
    AudioManager::playMusic(MUSIC_ARENA_UI);
    EXPECT_EQ(AudioManager::instance().currentMusic(), MUSIC_CHOOSE_CHECKPOINT_UI);
    store.setBoolForKey("setting_music_on", true);
    // A home-port track that stopped starts again without a random pick.
    AudioManager::playMusic(MUSIC_MAIN_UI_2);
    audio().stopMusic();
    AudioManager::instance().pick3 = [] { return 2; };
    AudioManager::playBaseMusic();
    EXPECT_NE(audio().currentMusic().find("music-01bayofhonor1.mp3"), std::string::npos);
    AudioManager::playBaseMusic();  // playing: the pick (track 10) changes it
    EXPECT_NE(audio().currentMusic().find("music-01bayofhonor2.mp3"), std::string::npos);
    audio().clearLog();
    AudioManager::playSound("skill_x.mp3");
    AudioManager::playSound(SOUND_GET_OIL, true);
    ASSERT_EQ(audio().log().size(), 2u);
    EXPECT_NE(audio().log()[0].path.find("normal/audio/skill_x.mp3"), std::string::npos);
    EXPECT_TRUE(audio().log()[1].loop);
    store.setBoolForKey("setting_effect_on", false);
    AudioManager::playSound(SOUND_BTN, true);
    EXPECT_EQ(audio().log().size(), 2u);
}
