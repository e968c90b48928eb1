#pragma once
// The ocean exploration (entries 64 and 65, one screen whose instance is the
// entry's id): the player's explorations and free ones used, the place in the
// ranking, what the last exploration brought. Operations of the request: 0
// the screen's state (0, 0), 1 an exploration (type 1 one, 10 ten at once),
// 2 the ranking. Every reply goes to the screen, which keeps what it carries,
// opens on the state the entry asked for and tells a refused code.

#include <string>
#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class OceanExplorationState : public Module<OceanExplorationState> {
public:
    int entry = 64;  // the bar entry shown, 64 or 65
    bool needOpen = false;
    int exploreCount = 0, freeUsed = 0, rank = 0;
    std::vector<msg::RankPlayer> ranking;
    std::string lastDrops;
};

class OceanicTreasurePanel : public GuildEventScreen<OceanicTreasurePanel> {
public:
    static constexpr const char* kName = "OceanicTreasurePanel";
    static constexpr int kInfo = 0, kExplore = 1, kRanking = 2;
    static constexpr int kOne = 1, kTen = 10;
    static constexpr std::size_t kRanksShown = 10;
    // The bar entry (64 or 65): the instance, the blueprint pieces, then the state.
    static void openFrom(int instance);
    static void RefreshByPkg(const msg::DseOceanExploration& pkg);
    GuildEventView view() const;
};

// Puts the two entries in the event catalogue.
void addOceanExplorationScreen(ModuleSet& set);

}  // namespace kh
