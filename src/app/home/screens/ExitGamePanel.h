#pragma once
// The quit dialog of the back key: it asks whether to leave the game and
// shows, second by second, how long until the server's day turns over (the
// daily attempts and gifts come back then). Confirm ends the app; cancel
// closes the dialog.

#include "app/base/ReplyScreen.h"

namespace kh {

class ExitGamePanel : public ReplyScreen<ExitGamePanel> {
public:
    static constexpr const char* kLayout = "alert_frame_for_exit";
    static std::shared_ptr<ExitGamePanel> new_();
    // The main tick's second; nothing while the dialog is closed.
    static void refreshTime();
    // Seconds from the raw server time `raw` (seconds since 1970 UTC) to the
    // next midnight of the server's zone (`zoneHours` east of UTC); a whole
    // day at midnight itself.
    static long long secondsToDayEnd(long long raw, int zoneHours);
    std::string panelName() const override { return "ExitGamePanel"; }

private:
    void drawTime();
};

}  // namespace kh
