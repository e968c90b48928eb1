#pragma once
// The anniversary salute (entry 38) and the red envelopes (entry 25). The
// salute screen shows the player's free and VIP salutes and the latest
// winners, and fires a salute of a kind (0 free, 1 VIP, 2 ten at once); after
// each it asks again, silently, for the counts. The envelope screen lists the
// envelopes by day (0 not yet, 1 to open, 2 opened) and opens one; what an
// opened envelope paid shows on a small result window.

#include <memory>
#include <string>
#include <vector>

#include "app/events/screens/EventDrawScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class SaluteState : public Module<SaluteState> {
public:
    int freeNum = 0, vipNum = 0;
    std::vector<msg::SaluteWinner> winners;
    msg::BonusFlyList envelopes;
};

class ActivityLiPaoPanel : public GuildEventScreen<ActivityLiPaoPanel> {
public:
    static constexpr const char* kName = "ActivityLiPaoPanel";
    static constexpr int kFree = 0, kVip = 1, kTen = 2;
    static constexpr std::size_t kWinnersShown = 8;
    static std::shared_ptr<ActivityLiPaoPanel> open(const msg::DseSaluteData& pkg);  // `new`
    static void updateLastCount(const msg::DseSaluteData& pkg);
    GuildEventView view() const;
};

class ActivityRedBagPanel : public GuildEventScreen<ActivityRedBagPanel> {
public:
    static constexpr const char* kName = "ActivityRedBagPanel";
    static constexpr int kReady = 1, kOpened = 2;
    static std::shared_ptr<ActivityRedBagPanel> open(const msg::BonusFlyList& list);  // `new`
    // The list after an opening, drawn on the open screen.
    static void initData(const msg::BonusFlyList& list);
    GuildEventView view() const;
};

class ActivityRedBagShowPanel : public DrawResultScreen<ActivityRedBagShowPanel> {
public:
    static std::shared_ptr<ActivityRedBagShowPanel> open(int cash, int gold);  // `new`
    std::string panelName() const override { return "ActivityRedBagShowPanel"; }
};

// Binds the two screens' ports.
void addSaluteScreens(ModuleSet& set);

}  // namespace kh
