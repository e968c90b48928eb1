#pragma once
// The rate screen of the limited blueprint draw: one row per blueprint whose
// drop rate is raised, with its rate, as the last info reply gave them.
// Opened from the draw screen's rate button; redrawn with it.

#include <string>

#include "app/events/screens/GuildEventScreens.h"

namespace kh {

// A blueprint of the draw as the player reads it: its name from the tables,
// else "Blueprint <id>".
std::string spupPaperName(int paperId);

class ActivitySPUPRatePanel : public GuildEventScreen<ActivitySPUPRatePanel> {
public:
    static constexpr const char* kName = "ActivitySPUPRatePanel";
    GuildEventView view() const;
};

}  // namespace kh
