#include "app/home/screens/SetAlarmPanel.h"

#include "app/base/replies/ReplyPorts.h"

namespace kh {

std::shared_ptr<SetAlarmPanel> SetAlarmPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (ReplyPorts::exists()) ReplyPorts::instance().SetAlarmSystem.OpenPanel = true;
    p->draw();
    return p;
}

void SetAlarmPanel::closePanel() {
    if (ReplyPorts::exists()) ReplyPorts::instance().SetAlarmSystem.OpenPanel = false;
    ReplyScreen::closePanel();
}

void SetAlarmPanel::refresh() {
    ifOpen([](SetAlarmPanel& p) { p.draw(); });
}

void SetAlarmPanel::draw() {
    if (!ReplyPorts::exists()) return;
    const auto& a = ReplyPorts::instance().SetAlarmSystem;
    for (std::size_t i = 0; i < a.switches.size(); ++i)
        screen::label(layout.get(), "txt_switch_" + std::to_string(i + 1),
                      screen::text(a.switches[i] ? "panel_set_alarm_on" : "panel_set_alarm_off"));
    const bool quiet = a.Ltime >= 0 && a.Ltime <= 24 && a.Rtime >= 0 && a.Rtime <= 24;
    screen::label(layout.get(), "txt_quiet",
                  quiet ? std::to_string(a.Ltime) + ":00 - " + std::to_string(a.Rtime) + ":59" : screen::text("panel_set_alarm_no_quiet"));
}

}  // namespace kh
