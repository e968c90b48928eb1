#pragma once
// The supply screen: the oil bought today and the supplies stored; the
// replies of an oil purchase and of a supply collection hand their codes to
// Wind_Words and Supply_Wind_Words.

#include <optional>

#include "app/base/ReplyScreen.h"

namespace kh {

class OilSupplyPanel : public ReplyScreen<OilSupplyPanel> {
public:
    static constexpr const char* kLayout = "oil_supply_panel";
    static std::shared_ptr<OilSupplyPanel> open();
    // "panel_oil_supply_buy_" + code; the labels are redrawn when open.
    static void Wind_Words(int res);
    // "panel_oil_supply_get_" + code; the labels are redrawn when open.
    static void Supply_Wind_Words(int result);
    void refreshLabels();
    std::string panelName() const override { return "OilSupplyPanel"; }
};

// The confirmation of an oil purchase: what the next purchase costs and how
// many were bought today; its buy sends the purchase, cancel sends nothing.
class BuyOilPanel : public ReplyScreen<BuyOilPanel> {
public:
    static constexpr const char* kLayout = "alert_buy_oil";
    static std::shared_ptr<BuyOilPanel> open();
    std::string panelName() const override { return "BuyOilPanel"; }
    // The gems of the purchase after `bought` of today (the last row's price
    // beyond the table); none without a price table.
    static std::optional<int> price(int bought);
};

}  // namespace kh
