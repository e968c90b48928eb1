#pragma once
// The notification settings: the switches and the quiet hours kept by the
// player services, redrawn by every settings reply while open. While the
// screen is open a reply does not re-arm the reminders (the services ask
// ports::Home::isAlarmSettingsOpen).

#include "app/base/ReplyScreen.h"

namespace kh {

class SetAlarmPanel : public ReplyScreen<SetAlarmPanel> {
public:
    static constexpr const char* kLayout = "set_alarm_panel";
    static std::shared_ptr<SetAlarmPanel> open();
    static void refresh();
    std::string panelName() const override { return "SetAlarmPanel"; }

private:
    void draw();
};

}  // namespace kh
