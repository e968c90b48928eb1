#pragma once
// The rush-hour ladder's purchases and its hall: the shop that sells items
// for the ladder's honour, the dialog that buys more fights for the current
// phase, and the honour hall of the past champions.

#include "app/contests/screens/RushHourScreens.h"

namespace kh {

// The shop: each item of "rankshop.txt" with its price in honour; the line
// above the rows shows the honour held.
class RushHourShopPanel : public RushHourListScreen<RushHourShopPanel> {
public:
    static constexpr const char* kName = "RushHourShopPanel";
    // Redraws the rows and the honour after a purchase.
    static void FreshRight() { update(); }

public:  // called by ContestScreen
    std::string title() const override;
    std::string info() const override;
    std::vector<RushHourRow> makeRows() const override;
};

// The champions of the past seasons.
class RushHourRongYaoPanel : public RushHourListScreen<RushHourRongYaoPanel> {
public:
    static constexpr const char* kName = "RushHourRongYaoPanel";

public:  // called by ContestScreen
    std::string title() const override;
    std::string info() const override;
    std::vector<RushHourRow> makeRows() const override;
};

// The fight purchase: the fights bought in this phase against the limit,
// the price of the next one, and the buy button (off once the limit is met).
class RushHourBuyAlert : public ContestScreen<RushHourBuyAlert> {
public:
    static constexpr const char* kLayout = "rush_hour_buy_alert";
    static constexpr const char* kName = "RushHourBuyAlert";
    static void new_() { open(); }
    static void update() { RefreshPanel(); }
    static void onCloseBtnClicked() { close(); }
    // The buy button's tap.
    void buy();

public:  // called by ContestScreen
    void wire() override;
    void draw() override;
};

}  // namespace kh
