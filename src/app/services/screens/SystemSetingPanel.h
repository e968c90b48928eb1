#pragma once
// The settings of the home port's settings button: the music and the sound
// effects, each on or off: the audio manager's two stored switches; its
// notifications button opens the notification settings.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class SystemSetingPanel : public ReplyScreen<SystemSetingPanel> {
public:
    static constexpr const char* kLayout = "system_seting_panel";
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
