#pragma once
// Valentine's Day (activity 30): the player gives gifts for roses or gems,
// each earning score and rewards; the screen shows the roses held, the
// current score, what the last gift brought, the gifts of the gift table
// and the ranking (asked for with its button).

#include <string>
#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "bag.pb.h"
#include "common.pb.h"
#include "festival.pb.h"
#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"

namespace kh {

class ValentineScreenData : public Module<ValentineScreenData> {
public:
    // Listens to the activity hub's sorted ranking (ValentineRanksSorted), which the screen shows.
    ValentineScreenData();
    int redrose = 0;
    std::string lastGift;  // what the last gift brought
    std::vector<msg::RankPlayer> ranks;

private:
    Subscription ranksSorted_;
};

class ActivtyValentinesDayPanel : public GuildEventScreen<ActivtyValentinesDayPanel> {
public:
    static constexpr const char* kName = "ActivtyValentinesDayPanel";
    static constexpr int kRankType = 12;
    static constexpr std::size_t kRanksShown = 5;
    static void open(const msg::DseValentineDataRequest& pkg);
    static void refresPanel(int redrose, const msg::DropList& drops);
    static void addRankList(const std::vector<msg::RankPlayer>& ranks);
    GuildEventView view() const;
};

// Binds the screen's ports.
void addValentineScreen(ModuleSet& set);

}  // namespace kh
