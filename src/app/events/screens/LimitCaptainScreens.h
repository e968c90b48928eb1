#pragma once
// The limited captain recruitment (activities 32 and 33, one screen whose
// model is the entry's id): the player's place and score, the free draw's
// wait, the ranking (rank list type 9), draws of one or ten captains and
// purchases of recruitment items; a draw's captains are told when they come.

#include <string>
#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "arena.pb.h"
#include "common.pb.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class LimitCaptainState : public Module<LimitCaptainState> {
public:
    int model = 32;
    bool needOpen = false;
    int rank = 0, totalScore = 0;
    long long lastFreeTime = 0;
    std::vector<msg::RankPlayer> ranks;
    std::string lastDraw;  // the captains of the last draw
};

class LimitCaptainPanel : public GuildEventScreen<LimitCaptainPanel> {
public:
    static constexpr const char* kName = "LimitCaptainPanel";
    static constexpr int kRankType = 9;
    static constexpr long long kFreeEvery = 86400;
    static constexpr std::size_t kRanksShown = 5;
    // Draw modes: 1 the free draw, 2 one captain, 3 ten.
    static constexpr int kFree = 1, kOne = 2, kTen = 3;
    // The bar entry (32 or 33): pieces, the ranking, then the state that opens the screen.
    static void openFrom(int model);
    static void setValue(const msg::DseLimitCaptainData& pkg);
    static void setRankData(const msg::DseRankList& pkg);
    static void showDraw(const msg::DseLimitCaptain& pkg);
    static void showBuy(const msg::DseBuyLimitCaptain& pkg);
    // Seconds to the next free draw (0: it is free now).
    static long long freeIn();
    static void secondFresh() {
        ifOpen([](LimitCaptainPanel& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

// Binds the screen's ports and puts its two entries in the event catalogue.
void addLimitCaptainScreen(ModuleSet& set);

}  // namespace kh
