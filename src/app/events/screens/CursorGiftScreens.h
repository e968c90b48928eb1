#pragma once
// The home port cursor's gifts: a day gift and a week gift, each claimable
// while the last activity data reports it not taken (its field at 0). The
// cursor's gift button asks for the activity data, whose reply opens the
// screen; a claim's result is told by a toast and the data asked again.

#include <optional>

#include "app/events/screens/GuildEventScreens.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityCursorLibaoPanel : public GuildEventScreen<ActivityCursorLibaoPanel> {
public:
    static constexpr const char* kName = "ActivityCursorLibaoPanel";
    static constexpr int kDayGift = 15;
    static constexpr int kWeekGift = 16;
    // The cursor gift is part of the home port's cursor: on in every build.
    static bool enabled() { return true; }
    // The activity data the cursor's button asked for: open, or redraw.
    static void refreshFrom(const msg::DseActivityData& pkg);
    static void showMsg(const msg::DseActivity& pkg);
    // The once-a-second tick: the countdown to the next day.
    static void tick() {
        ifOpen([](ActivityCursorLibaoPanel& p) { p.redrawFigures(); });
    }
    // A gift (15 or 16) can be claimed by the last data.
    static bool ready(int gift);
    GuildEventView view() const;
};

class CursorGiftData : public Module<CursorGiftData> {
public:
    std::optional<msg::DseActivityData> data;
};

// Binds the screen's ports.
void addCursorGiftScreen(ModuleSet& set);

}  // namespace kh
