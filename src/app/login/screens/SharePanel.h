#pragma once
// The share screen of the share rewards (activity 50 of the activity bar,
// listed while a first or a daily share waits): what the share earns, the
// card text the share carries, and the share button, which claims the
// reward at the game server and shares the card once the server answered.
// Opening it marks the day, so the home screen's activity dot rests until
// the next day.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class SharePanel : public ReplyScreen<SharePanel> {
public:
    static constexpr const char* kLayout = "panel_share";
    static constexpr int kActivityId = 50;

    static std::shared_ptr<SharePanel> open();
    // The share that waits: the first share, else the daily one; 0 for none.
    static int waitingType();
    void share();
    std::string panelName() const override { return "SharePanel"; }

    int type = 0;  // the share type the screen offers
};

// Registers the activity bar's entry of the share screen.
void bindShareEntry();

}  // namespace kh
