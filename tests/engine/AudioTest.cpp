// The audio engine that opens its device on the first sound.
#include "engine/DeferredAudio.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/RecordingAudio.h"

namespace kh::engine::test {
namespace {

// A deferred engine over a recording one, counting the opens.
struct Deferred {
    int opens = 0;
    // Points into the engine that audio owns; null until an open succeeds.
    RecordingAudio* device = nullptr;
    // Read when the opener runs, so a test sets it before the first sound.
    bool fail = false;
    // The opener captures this, so a Deferred must stay where it was built. The count goes up
    // before the failure check, so failed tries are counted too.
    DeferredAudio audio{[this]() -> std::unique_ptr<AudioEngine> {
        ++opens;
        if (fail) return nullptr;
        auto r = std::make_unique<RecordingAudio>();
        device = r.get();
        return r;
    }};
};

TEST(DeferredAudio, OpensOnTheFirstSoundAndNotBefore) {
    Deferred d;
    // None of these calls may open the device; the volumes and preloads are remembered for it, and
    // the stops have nothing to act on.
    d.audio.setMusicVolume(0.25f);
    d.audio.setEffectsVolume(0.5f);
    d.audio.stopMusic();
    d.audio.stopEffect(3);
    d.audio.stopAllEffects();
    d.audio.preloadEffect("click.mp3");
    d.audio.preloadMusic("theme.mp3");
    EXPECT_FALSE(d.audio.isMusicPlaying());
    EXPECT_EQ(d.opens, 0);
    EXPECT_FLOAT_EQ(d.audio.musicVolume(), 0.25f);

    EXPECT_NE(d.audio.playEffect("boom.mp3", false), 0);
    ASSERT_EQ(d.opens, 1);
    // The device got the volumes and the preloads (in order) before the sound.
    EXPECT_FLOAT_EQ(d.device->musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(d.device->effectsVolume(), 0.5f);
    // Two preloads and the effect: the earlier stops left no entry.
    ASSERT_EQ(d.device->log().size(), 3u);
    EXPECT_EQ(d.device->log()[0].path, "click.mp3");
    EXPECT_EQ(d.device->log()[1].path, "theme.mp3");
    EXPECT_EQ(d.device->log()[2].what, "effect");

    d.audio.playMusic("theme.mp3", true);
    d.audio.setEffectsVolume(1);
    EXPECT_EQ(d.opens, 1);
    EXPECT_TRUE(d.audio.isMusicPlaying());
    EXPECT_FLOAT_EQ(d.device->effectsVolume(), 1);
}

TEST(DeferredAudio, ADeviceThatCannotOpenIsTriedOnceAndSoundsAreRecorded) {
    Deferred d;
    d.fail = true;
    d.audio.setMusicVolume(0.5f);
    d.audio.playMusic("theme.mp3", true);
    d.audio.playEffect("boom.mp3", false);
    // Two sounds but one try: after the failure a recording engine stands in, which the cast below
    // relies on, and it still receives the stored volume.
    EXPECT_EQ(d.opens, 1);
    EXPECT_TRUE(d.audio.isOpen());
    EXPECT_FLOAT_EQ(d.audio.real().musicVolume(), 0.5f);
    EXPECT_EQ(static_cast<RecordingAudio&>(d.audio.real()).currentMusic(), "theme.mp3");
}

}  // namespace
}  // namespace kh::engine::test
