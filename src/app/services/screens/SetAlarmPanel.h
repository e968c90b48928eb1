#pragma once
// The notification settings: the switches and the quiet hours kept by the
// player services, redrawn by every settings reply while open; opening it
// asks the server for the settings it keeps (a request naming nothing). While the
// screen is open a reply does not re-arm the reminders. A tap on a switch sends the 19
// switches with that one turned over and the quiet hours, a tap on a quiet
// button the switches with that quiet hour moved on; the server's answer
// redraws the screen. Closing it arms the reminders under what it holds.

#include "app/base/ReplyScreen.h"

namespace kh {

class SetAlarmPanel : public ReplyScreen<SetAlarmPanel> {
public:
    static constexpr const char* kLayout = "set_alarm_panel";
    static std::shared_ptr<SetAlarmPanel> open();
    static void refresh();
    std::string panelName() const override { return "SetAlarmPanel"; }
    void closePanel() override;
    static constexpr int kSwitches = 19;
    // The switches a reminder minds (1-13); the others are kept and sent
    // along, but remind of nothing, so the screen offers none of them.
    static constexpr int kShownSwitches = 13;
    // Asks the server to turn switch k (1-19) over.
    static void toggle(int k);
    // Asks the server to move the quiet hours' first (or, with `end`, last)
    // hour on by one: unset, 0, 1, ... 23, unset again.
    static void stepQuiet(bool end);
    static int nextQuietHour(int hour);

private:
    void draw();
};

}  // namespace kh
