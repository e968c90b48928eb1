#pragma once
// The shop's blueprint-draw screens: the result of a hundred draws, the ship
// detail of a drawn blueprint, the offer to buy the draw items a draw lacks, and what the draw cards take from the shop
// (the frame of a quality, the icon of a ship type).

#include <memory>
#include <string>
#include <vector>

#include "app/services/screens/BagShopKit.h"
#include "engine/Node.h"
#include "fleet.pb.h"

namespace kh {

// The blueprints a hundred draws gave, one row per blueprint drawn (its name
// and how many of it), in the order of their first draw.
class ShopSpyHundredResultPanel : public ReplyScreen<ShopSpyHundredResultPanel> {
public:
    static constexpr const char* kLayout = "shop_spy_hundred_result";
    static std::shared_ptr<ShopSpyHundredResultPanel> new_(const msg::DseSpy& pkg);
    std::string panelName() const override { return "ShopSpyHundredResultPanel"; }
    struct Row {
        int paper = 0, count = 0;
        std::string name;
    };
    static std::vector<Row> rows(const msg::DseSpy& pkg);
    std::vector<Row> shown;
};

// The ship a blueprint builds: name, quality and its main values.
class ShopSpyShipDitlPanel : public ReplyScreen<ShopSpyShipDitlPanel> {
public:
    static constexpr const char* kLayout = "shop_spy_ship_ditl";
    static std::shared_ptr<ShopSpyShipDitlPanel> open(int shipId);
    std::string panelName() const override { return "ShopSpyShipDitlPanel"; }
    int shipId = 0;
};

// The offer of the draws whose draw items the bag lacks (kinds 2 and 3): one
// card draws once, the other ten times, each with the gems that buy its draw
// items.
class ShopBuySpyForType3Panel : public ReplyScreen<ShopBuySpyForType3Panel> {
public:
    static constexpr const char* kLayout = "alert_shop_spy_for_type_3";
    // Where the offer was asked from: 1 when a draw lacked its items.
    static inline int pathway = 0;
    // Opens on the kind and mode of the draw the server refused; nothing for a kind without draw
    // items to buy.
    static std::shared_ptr<ShopBuySpyForType3Panel> new_(int kind, int mode);
    // The outcome of a draw-item purchase.
    static void Spy_Wind_Words(int res, int id, int mode);
    std::string panelName() const override { return "ShopBuySpyForType3Panel"; }
    int kind = 0, mode = 1;
};

}  // namespace kh
