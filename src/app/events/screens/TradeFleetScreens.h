#pragma once
// The trade fleet (entry 88): the goods of "tradeFleets.txt" with what the
// player bought; each row is bought once (`DceTradeFleet` 2 with its id) and
// a row with a special reward ready (special state 1) claims it (3). The bar
// entry marks the screen wanted and asks for the list; the list opens it once
// and otherwise redraws it.

#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class TradeFleetState : public Module<TradeFleetState> {
public:
    std::vector<msg::FleetShopItem> items;
    bool needOpen = false;
};

class ActivityHjmyPanel : public GuildEventScreen<ActivityHjmyPanel> {
public:
    static constexpr const char* kName = "ActivityHjmyPanel";
    static constexpr int kEntry = 88;
    static constexpr int kList = 1, kBuy = 2, kClaim = 3;
    static constexpr int kSpecialReady = 1;
    // The bar entry: the screen is wanted, then the list is asked for.
    static void openFromBar();
    static void setData(const google::protobuf::RepeatedPtrField<msg::FleetShopItem>& items);
    static bool needOpen();
    static void setNeedOpen(bool flag);
    static void refreshPanel() { refresh(); }
    GuildEventView view() const;
};

// Binds the screen's entry in the event catalogue.
void addTradeFleetScreen(ModuleSet& set);

}  // namespace kh
