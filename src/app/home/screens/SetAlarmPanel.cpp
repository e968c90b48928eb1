/*
 * Shows the player's alarm switches and quiet hours as text, reading the settings afresh from the
 * services on open and on refresh, so the panel keeps no copy.
 */
#include "app/home/screens/SetAlarmPanel.h"

#include "app/ports/Services.h"

namespace kh {

std::shared_ptr<SetAlarmPanel> SetAlarmPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->draw();
    return p;
}

void SetAlarmPanel::refresh() {
    ifOpen([](SetAlarmPanel& p) { p.draw(); });
}

void SetAlarmPanel::draw() {
    const auto a = ports::Services::get().getAlarmSettings();
    for (std::size_t i = 0; i < a.switches.size(); ++i)
        screen::label(layout.get(), "txt_switch_" + std::to_string(i + 1),
                      screen::text(a.switches[i] ? "panel_set_alarm_on" : "panel_set_alarm_off"));
    // Both hours must lie in 0 to 24; 22 and 7 show "22:00 - 7:59".
    const bool quiet = a.Ltime >= 0 && a.Ltime <= 24 && a.Rtime >= 0 && a.Rtime <= 24;
    screen::label(layout.get(), "txt_quiet",
                  quiet ? std::to_string(a.Ltime) + ":00 - " + std::to_string(a.Rtime) + ":59" : screen::text("panel_set_alarm_no_quiet"));
}

}  // namespace kh
