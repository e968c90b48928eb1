#include "app/services/screens/SetAlarmPanel.h"

#include "app/base/SceneKit.h"
#include "app/services/AlarmSystem.h"
#include "app/ports/Services.h"
#include "app/requests/SocketSender.h"

namespace kh {

std::shared_ptr<SetAlarmPanel> SetAlarmPanel::open() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        for (int k = 1; k <= kShownSwitches; ++k) screen::onTap(p->layout.get(), "btn_switch_" + std::to_string(k), [k] { toggle(k); });
        screen::onTap(p->layout.get(), "btn_quiet_start", [] { stepQuiet(false); });
        screen::onTap(p->layout.get(), "btn_quiet_end", [] { stepQuiet(true); });
        // What the server keeps (from an earlier run, another device) is what
        // a touch turns over: a request naming nothing asks for it, behind the
        // loading frame, and its answer redraws the screen.
        if (auto* sender = SocketSender::find()) sender->DcePushNotificationSetting();
    }
    p->draw();
    return p;
}

void SetAlarmPanel::refresh() {
    ifOpen([](SetAlarmPanel& p) { p.draw(); });
}

void SetAlarmPanel::toggle(int k) {
    if (k < 1 || k > kSwitches) return;
    auto a = ports::Services::get().getAlarmSettings();
    a.switches.resize(kSwitches, false);  // a switch the server left out counts as off
    a.switches[static_cast<std::size_t>(k - 1)] = !a.switches[static_cast<std::size_t>(k - 1)];
    if (auto* sender = SocketSender::find()) sender->DcePushNotificationSetting(a.switches, a.Ltime, a.Rtime);
}

int SetAlarmPanel::nextQuietHour(int hour) { return hour < 0 || hour > 23 ? (hour < 0 ? 0 : -1) : hour == 23 ? -1 : hour + 1; }

void SetAlarmPanel::stepQuiet(bool end) {
    auto a = ports::Services::get().getAlarmSettings();
    a.switches.resize(kSwitches, false);  // a switch the server left out counts as off
    int& hour = end ? a.Rtime : a.Ltime;
    hour = nextQuietHour(hour);
    if (auto* sender = SocketSender::find()) sender->DcePushNotificationSetting(a.switches, a.Ltime, a.Rtime);
}

void SetAlarmPanel::closePanel() {
    ReplyScreen<SetAlarmPanel>::closePanel();
    // The replies it was open over armed nothing: its closing arms the
    // reminders under the kept settings.
    if (auto* settings = SetAlarmSystem::find()) settings->SendAll();
}

void SetAlarmPanel::draw() {
    const auto a = ports::Services::get().getAlarmSettings();
    for (std::size_t i = 0; i < a.switches.size() && i < static_cast<std::size_t>(kShownSwitches); ++i)
        screen::label(layout.get(), "txt_switch_" + std::to_string(i + 1),
                      screen::text(a.switches[i] ? "panel_set_alarm_on" : "panel_set_alarm_off"));
    const bool quiet = a.Ltime >= 0 && a.Ltime <= 24 && a.Rtime >= 0 && a.Rtime <= 24;
    screen::label(layout.get(), "txt_quiet_start",
                  a.Ltime >= 0 && a.Ltime <= 24 ? scenekit::text("panel_set_alarm_quiet_start", {static_cast<long long>(a.Ltime)})
                                                : screen::text("panel_set_alarm_quiet_unset"));
    screen::label(layout.get(), "txt_quiet_end",
                  a.Rtime >= 0 && a.Rtime <= 24 ? scenekit::text("panel_set_alarm_quiet_end", {static_cast<long long>(a.Rtime)})
                                                : screen::text("panel_set_alarm_quiet_unset"));
    // A first hour equal to the last mutes every reminder that minds the quiet hours.
    screen::label(layout.get(), "txt_quiet",
                  !quiet                ? screen::text("panel_set_alarm_no_quiet")
                  : a.Ltime == a.Rtime ? screen::text("panel_set_alarm_quiet_all")
                                       : std::to_string(a.Ltime) + ":00 - " + std::to_string(a.Rtime) + ":59");
}

}  // namespace kh
