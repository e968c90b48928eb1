// The settings screen of the home port's settings button: its two switches
// turn the music and the sound effects off and on, are kept across a restart
// of the module set (in the key-value store), and are what the audio obeys.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "ShippedCaptions.h"
#include "app/ports/HomeEntryLookup.h"
#include "MailWorld.h"
#include "app/kit/AudioManager.h"
#include "app/services/screens/SystemSetingPanel.h"
#include "engine/Engine.h"
#include "engine/RecordingAudio.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

engine::RecordingAudio& recorded() {
    return dynamic_cast<engine::RecordingAudio&>(engine::Engine::current().audio());
}

std::string caption(const char* name) {
    auto p = SystemSetingPanel::panel();
    auto* l = p ? dynamic_cast<engine::Label*>(p->layout->findPath(name).get()) : nullptr;
    return l ? l->getString() : "<none>";
}

// A press of a switch at its centre through the engine's touch input.
void press(MailWorld& w, const char* name) {
    auto p = SystemSetingPanel::panel();
    ASSERT_NE(p, nullptr);
    auto* b = p->layout->findPath(name).get();
    ASSERT_NE(b, nullptr) << name;
    w.frame();
    w.tap(b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2}));
}

std::string on() { return kh::test::english("panel_set_alarm_on"); }
std::string off() { return kh::test::english("panel_set_alarm_off"); }

TEST(SettingsPanel, TheSwitchesTurnTheMusicAndTheEffectsOffAndOn) {
    MailWorld w;
    loadShippedTexts({"panel_set_alarm_"});
    ports::openHomeEntry("settings");
    ASSERT_TRUE(SystemSetingPanel::isOpen()) << "the home port's settings button opens the screen";
    EXPECT_EQ(caption("btn_music_txt"), on());
    EXPECT_EQ(caption("btn_effect_txt"), on());

    AudioManager::playBaseMusic();
    ASSERT_TRUE(recorded().isMusicPlaying());
    press(w, "btn_music");
    EXPECT_FALSE(recorded().isMusicPlaying()) << "music off stops what plays";
    EXPECT_EQ(caption("btn_music_txt"), off());
    AudioManager::playBaseMusic();
    EXPECT_FALSE(recorded().isMusicPlaying()) << "and nothing starts again";

    press(w, "btn_effect");
    EXPECT_EQ(caption("btn_effect_txt"), off());
    recorded().clearLog();
    AudioManager::playSound(SOUND_BTN);
    for (const auto& e : recorded().log()) EXPECT_NE(e.what, "effect") << "no effect plays";

    press(w, "btn_music");
    EXPECT_TRUE(recorded().isMusicPlaying()) << "music on plays the home port's music again";
    EXPECT_EQ(caption("btn_music_txt"), on());
    EXPECT_FALSE(SystemSetingPanel::getEffectVolume());
}

TEST(SettingsPanel, TheSwitchesAreKeptInTheStore) {
    MailWorld w;
    SystemSetingPanel::setEffectVolume(false);
    EXPECT_FALSE(platform::KeyValueStore::instance().getBoolForKey(AudioManager::kEffectKey, true));
    EXPECT_TRUE(SystemSetingPanel::getbgVolume()) << "a switch never set is on";
    SystemSetingPanel::setEffectVolume(true);
    EXPECT_TRUE(SystemSetingPanel::getEffectVolume());
}

}  // namespace
}  // namespace kh::test
