#pragma once
// The settings of the home port's settings button: the music and the sound
// effects, each on or off. The two switches are kept in the key-value store
// and read by the audio manager; both are on until the player turns one off.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class SystemSetingPanel : public ReplyScreen<SystemSetingPanel> {
public:
    static constexpr const char* kLayout = "system_seting_panel";
    static constexpr const char* kMusicKey = "setting_music_on";
    static constexpr const char* kEffectKey = "setting_effect_on";
    static std::shared_ptr<SystemSetingPanel> new_();
    static bool getbgVolume();
    static bool getEffectVolume();
    // Turning the music off stops what plays; on again plays the home port's music.
    static void setbgVolume(bool on);
    static void setEffectVolume(bool on);
    std::string panelName() const override { return "SystemSetingPanel"; }

private:
    void draw();
};

}  // namespace kh
