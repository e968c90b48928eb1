/*
 * Writes a small atlas into a temporary folder and drives the sprite frame cache, the texture
 * cache, the grey look and the nine-slice sprite with it. Loading a plist puts its frames in the
 * frame cache and its picture in the texture cache under the full path. From then on, who still
 * holds a frame decides what may go: a live sprite or a local pointer blocks a release. The tests
 * therefore reset their own pointers before they expect one to succeed.
 */
#include <chrono>
#include <map>
#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/GreyLook.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh::engine::test {
namespace {

// Writes the atlas to disk for each test but does not load it, so a test that needs frames first
// calls addSpriteFramesWithFile with plist. It holds a.png, b.png, which is stored rotated, and
// panel.png for the nine-slice.
class AtlasTest : public EngineTest {
protected:
    AtlasTest() {
        plist = (dir / "ui.plist").string();
        // Each entry gives a name, x, y, width, height and colour, and a final true for a rotated
        // frame. b.png is 30 x 12 but lies turned, taking 12 x 30 texels from y 0 to 30, which is
        // why panel.png can start at y 32.
        writeAtlas(plist, "ui.png", 64, 64,
                   {{"a.png", 0, 0, 20, 10, 0xFF0000FF}, {"b.png", 20, 0, 30, 12, 0x00FF00FF, true},
                    {"panel.png", 0, 32, 30, 30, 0x0000FFFF}});
    }
    kh::test::TempDir dir;
    std::string plist;
};

TEST_F(AtlasTest, AddLookUpRemoveAndMissingFrames) {
    SpriteFrameCache& frames = engine->frames();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist));
    EXPECT_TRUE(engine->textures().isLoaded((dir / "ui.png").string()));
    // The leading # is not part of the key: the same frames are found below without it.
    auto b = frames.getSpriteFrameByName("#b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->rotated);
    // rect keeps the upright size of a rotated frame, while textureRegion swaps width and height
    // to give the texels it really covers.
    EXPECT_EQ(b->rect, Rect(20, 0, 30, 12));
    EXPECT_EQ(b->textureRegion(), Rect(20, 0, 12, 30));
    EXPECT_EQ(b->texture->pixelSize(), Size(64, 64));

    auto sprite = Sprite::create("#a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_FALSE(sprite->setSpriteFrame("missing.png"));  // observable, frame kept
    EXPECT_EQ(sprite->getSpriteFrame()->name, "a.png");

    // Takes the names out of the cache, so lookups and new sprites fail, while the sprite made
    // earlier lives on through its own reference.
    frames.removeSpriteFramesFromFile(plist);
    EXPECT_EQ(frames.getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(Sprite::create("#a.png"), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->name, "a.png");  // a live sprite keeps its frame
}

// A locked entry's picture: the frame's own rectangle of a grey copy of its
// atlas, made once and shared; a frame nobody has gives none.
TEST_F(AtlasTest, TheGreyLookOfAFrameIsItsRectangleOfAGreyCopyMadeOnce) {
    ASSERT_TRUE(engine->frames().addSpriteFramesWithFile(plist));
    auto grey = greyFrame(*engine, "#b.png");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->name, "b.png|grey");
    // The rectangle and the rotation carry over unchanged, which works because the grey texture
    // has the same size and layout as the atlas.
    EXPECT_EQ(grey->rect, Rect(20, 0, 30, 12));
    EXPECT_TRUE(grey->rotated);
    const auto normal = engine->frames().getSpriteFrameByName("b.png");
    ASSERT_NE(grey->texture, nullptr);
    EXPECT_NE(grey->texture, normal->texture) << "the grey copy is a texture of its own";
    EXPECT_EQ(grey->texture->pixelSize(), normal->texture->pixelSize());
    // Compares pointers: the name with or without # leads to the same cached frame.
    EXPECT_EQ(greyFrame(*engine, "b.png"), grey) << "made once";
    EXPECT_EQ(greyFrame(*engine, "missing.png"), nullptr);
    EXPECT_EQ(greyFrame(*engine, "#"), nullptr);

    // Each pixel's colour becomes its luminance; alpha stays.
    ImageData pixels{3, 1, {255, 0, 0, 128, 0, 0, 255, 255, 200, 200, 200, 0}};
    // With the usual weights, full red gives 0.299 * 255 = 76 and full blue 0.114 * 255 = 29,
    // while an even 200 stays 200. The alphas 128, 255 and 0 are untouched, even on the fully
    // clear pixel.
    toGrey(pixels);
    EXPECT_EQ(pixels.rgba, (std::vector<std::uint8_t>{76, 76, 76, 128, 29, 29, 29, 255, 200, 200, 200, 0}));
}

// Every frame of an atlas takes its grey look from one grey copy of the
// atlas's texture, and the copy goes when the atlas is let go.
TEST_F(AtlasTest, AnAtlasHasOneGreyCopySharedByItsFramesAndLetGoWithIt) {
    SpriteFrameCache& frames = engine->frames();
    TextureCache& textures = engine->textures();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist));
    // The grey copy is kept in the texture cache under the atlas picture's path with a mark added,
    // so the two can be looked up separately.
    const std::string greyPath = (dir / "ui.png").string() + std::string(kGreyLookMark);
    auto a = greyFrame(*engine, "a.png");
    auto b = greyFrame(*engine, "b.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->texture, b->texture) << "one grey copy for the atlas";
    EXPECT_EQ(textures.count(), 2u) << "the atlas and its grey copy";
    EXPECT_EQ(textures.getTextureForKey(greyPath), a->texture);

    // Once a and b are reset, the sprite is the last holder outside the caches, so the refusal
    // below is due to it alone.
    auto shown = Sprite::createWithSpriteFrame(a);
    a.reset();
    b.reset();
    EXPECT_FALSE(frames.releaseAtlasIfUnused(plist)) << "a grey sprite still shows the atlas";
    EXPECT_TRUE(textures.isLoaded(greyPath));
    shown.reset();
    EXPECT_TRUE(frames.releaseAtlasIfUnused(plist));
    EXPECT_FALSE(textures.isLoaded(greyPath)) << "the grey copy went with its atlas";
    EXPECT_EQ(frames.getSpriteFrameByName("a.png|grey"), nullptr);
    EXPECT_EQ(textures.count(), 0u);

    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist));
    // Asks for a frame not used before, after a reload: the grey copy is made anew under the same
    // key.
    auto again = greyFrame(*engine, "#panel.png");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(textures.isLoaded(greyPath)) << "made again with the atlas read again";
}

TEST_F(AtlasTest, DropUnusedFramesAndBadFiles) {
    SpriteFrameCache& frames = engine->frames();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist));
    auto held = Sprite::create("#a.png");
    // a.png survives because the sprite holds it; b.png and panel.png are held by nothing but the
    // cache.
    frames.removeUnusedSpriteFrames();
    EXPECT_NE(frames.getSpriteFrameByName("a.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("b.png"), nullptr);
    // An atlas that has lost some frames no longer counts as loaded. Otherwise the next add would
    // skip the file and the dropped frames would stay missing.
    EXPECT_FALSE(frames.isPlistLoaded(plist));
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist)) << "a screen opened again loads the atlas it needs";
    EXPECT_NE(frames.getSpriteFrameByName("b.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("panel.png"), nullptr);

    // Swallows the log messages that the failing loads below are expected to cause, until the end
    // of the test.
    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    EXPECT_FALSE(frames.addSpriteFramesWithFile((dir / "none.plist").string()));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // cache reads it. This file breaks off in the middle; the next one is well formed but names no
    // texture.
    std::ofstream(dir / "bad.plist") << "<plist><dict><key>frames</key>";
    EXPECT_FALSE(frames.addSpriteFramesWithFile((dir / "bad.plist").string()));
    std::ofstream(dir / "notex.plist") << "<plist><dict><key>frames</key><dict/></dict></plist>";
    EXPECT_FALSE(frames.addSpriteFramesWithFile((dir / "notex.plist").string()));
    EXPECT_EQ(Sprite::create((dir / "nofile.png").string()), nullptr);
}

// A screen that leaves lets go of its atlas only when nothing else shows a
// frame of it, and then whole: loading it again brings every frame back.
TEST_F(AtlasTest, ReleasingAnAtlasOrAFrameThatNothingShows) {
    SpriteFrameCache& frames = engine->frames();
    const std::string texture = (dir / "ui.png").string();
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist));
    auto held = Sprite::create("#a.png");
    // One sprite on a.png keeps the whole atlas: b.png, which nothing shows, and the texture stay
    // too.
    EXPECT_FALSE(frames.releaseAtlasIfUnused(plist));
    EXPECT_NE(frames.getSpriteFrameByName("b.png"), nullptr);
    EXPECT_TRUE(engine->textures().isLoaded(texture));
    EXPECT_FALSE(frames.releaseFrameIfUnused("b.png")) << "an atlas frame goes with its atlas";

    held.reset();
    EXPECT_TRUE(frames.releaseAtlasIfUnused(plist));
    EXPECT_EQ(frames.getSpriteFrameByName("a.png"), nullptr);
    EXPECT_FALSE(engine->textures().isLoaded(texture));
    // The atlas is already gone, so a second release has nothing to do and reports false.
    EXPECT_FALSE(frames.releaseAtlasIfUnused(plist));
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist));
    EXPECT_NE(frames.getSpriteFrameByName("b.png"), nullptr);

    // A copy registered under its own name belongs to no atlas, so it can be released singly,
    // unlike b.png above. The local pointer counts as a holder until it is reset.
    auto own = std::make_shared<SpriteFrame>(*frames.getSpriteFrameByName("panel.png"));
    frames.addSpriteFrame(own, "own.png");
    EXPECT_FALSE(frames.releaseFrameIfUnused("own.png")) << "still held";
    own.reset();
    EXPECT_TRUE(frames.releaseFrameIfUnused("own.png"));
    EXPECT_EQ(frames.getSpriteFrameByName("own.png"), nullptr);
    EXPECT_FALSE(frames.releaseFrameIfUnused("missing.png"));
}

// Frames made on demand for screens that have closed do not pile up: past a
// bound, those no sprite shows are dropped and made again when next asked;
// those shown, and an atlas's frame that took a made one's name, stay.
TEST_F(AtlasTest, FramesMadeOnDemandThatNothingShowsAreBounded) {
    SpriteFrameCache& frames = engine->frames();
    auto base = std::make_shared<Texture>("made", Size(8, 8), nullptr);
    std::map<std::string, int> made;
    // The source is asked when a name is not in the cache; the map counts how often each name had
    // to be made.
    frames.setFrameSource([&](const std::string& name) {
        ++made[name];
        return SpriteFrame::fromTexture(base);
    });
    auto shown = frames.getSpriteFrameByName("shown.png");
    // The made a.png and own.png come first on purpose: both names are then taken over, one by the
    // atlas and one by addSpriteFrame, and dropping made frames must not take the new owners.
    ASSERT_NE(frames.getSpriteFrameByName("a.png"), nullptr);
    ASSERT_TRUE(frames.addSpriteFramesWithFile(plist)) << "the atlas's a.png replaces the made one";
    ASSERT_NE(frames.getSpriteFrameByName("own.png"), nullptr);
    auto own = std::make_shared<SpriteFrame>(*frames.getSpriteFrameByName("panel.png"));
    frames.addSpriteFrame(own, "own.png");
    // With this pointer gone nothing outside the cache holds own.png, so if it stays, that is
    // because it was added by name and not because it is in use.
    own.reset();
    const std::size_t before = frames.count();
    // Asks for ten times the bound in different names and keeps none of the results, so the cache
    // has to drop frames along the way.
    for (int i = 0; i < 10 * static_cast<int>(SpriteFrameCache::kMadeUnheld); ++i)
        frames.getSpriteFrameByName("closed-" + std::to_string(i) + ".png");
    EXPECT_LE(frames.count(), before + SpriteFrameCache::kMadeUnheld);
    EXPECT_EQ(frames.getSpriteFrameByName("shown.png"), shown);
    EXPECT_EQ(made["shown.png"], 1);
    EXPECT_TRUE(frames.isPlistLoaded(plist));
    ASSERT_NE(frames.getSpriteFrameByName("a.png"), nullptr);
    // The rectangle is the real proof here: had the atlas's frame been dropped, the source would
    // have made a new one and the lookup would still not be null.
    EXPECT_EQ(frames.getSpriteFrameByName("a.png")->rect, Rect(0, 0, 20, 10));
    ASSERT_NE(frames.getSpriteFrameByName("own.png"), nullptr);
    EXPECT_EQ(frames.getSpriteFrameByName("own.png")->rect, Rect(0, 32, 30, 30)) << "a frame added by name stays";
    EXPECT_NE(frames.getSpriteFrameByName("closed-0.png"), nullptr) << "made again when a screen shows it again";
    // The second making shows that the first closed-0.png had been dropped.
    EXPECT_EQ(made["closed-0.png"], 2);
}

TEST_F(AtlasTest, TextureCacheLoadsBySizeAndAsyncCompletesOnALaterFrame) {
    // Unequal sides, so a swapped width and height would show.
    writePng((dir / "x.png").string(), 7, 5, 0xFFFFFFFF);
    auto t = engine->textures().addImage((dir / "x.png").string());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixelSize(), Size(7, 5));
    // Also clears the way for the asynchronous load below, which then has to read the file instead
    // of finding it cached.
    engine->textures().removeTextureForKey((dir / "x.png").string());
    EXPECT_FALSE(engine->textures().isLoaded((dir / "x.png").string()));

    std::shared_ptr<Texture> got;
    int calls = 0;
    engine->textures().addImageAsync((dir / "x.png").string(), [&](std::shared_ptr<Texture> tex) {
        got = tex;
        ++calls;
    });
    EXPECT_EQ(calls, 0);  // never inside the call
    // Polls for at least five seconds before giving up and stops at the first callback. The calls
    // to frame are needed because the finished picture is handed over during a frame, not from the
    // worker.
    for (int i = 0; i < 5000 && calls == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the decode runs on a worker
        frame();
    }
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->pixelSize(), Size(7, 5));
}

TEST_F(AtlasTest, NineSliceKeepsCornersAndShrinksBordersWhenTooSmall) {
    ASSERT_TRUE(engine->frames().addSpriteFramesWithFile(plist));
    auto s = Scale9Sprite::create("panel.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getInsets(), (Insets{10, 10, 10, 10}));  // a third of 30 on each side
    s->setContentSize({100, 50});
    // Slices run row by row from the top left, so 0, 4 and 8 are the first corner, the centre and
    // the last corner. Source rectangles count y from the top and local ones from the bottom: the
    // top-left corner sits at 50 - 10 = 40. The centre is 100 - 20 by 50 - 20.
    auto slices = s->slices();
    ASSERT_EQ(slices.size(), 9u);
    // Top-left corner unchanged, centre stretched, bottom-right corner unchanged.
    EXPECT_EQ(slices[0].source, Rect(0, 0, 10, 10));
    EXPECT_EQ(slices[0].local, Rect(0, 40, 10, 10));
    EXPECT_EQ(slices[4].local, Rect(10, 10, 80, 30));
    EXPECT_EQ(slices[8].local, Rect(90, 0, 10, 10));
    // Smaller than both borders: the borders shrink in proportion, no centre.
    s->setContentSize({10, 10});
    // Borders of 10 + 10 in a width of 10 are halved to 5 each. Nothing is left between them, so
    // the edge and centre slices vanish and the four corners remain, the first at y 10 - 5 = 5.
    slices = s->slices();
    EXPECT_EQ(slices.size(), 4u);
    EXPECT_EQ(slices[0].local, Rect(0, 5, 5, 5));
    s->setInsets({4, 4, 4, 4});
    s->setContentSize({30, 30});
    // With room again the full insets return: 30 - 4 - 4 = 22 on each side of the centre.
    EXPECT_EQ(s->slices()[4].local, Rect(4, 4, 22, 22));
    platform::ScopedLogSink quiet([](platform::LogLevel, std::string_view) {});
    EXPECT_EQ(Scale9Sprite::create("nope.png"), nullptr);
}

}  // namespace
}  // namespace kh::engine::test
