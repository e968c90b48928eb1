#pragma once
// The shop controller: the shop screen's open-on-reply flag and the tab it
// opens on, the requests that open the shop, the purchase of shop rows, and
// the daily orange flag the shop screen shows. The shop opens on the shop
// data, the reply to the last of its opening requests.

#include <vector>
#include "platform/ModuleSet.h"

namespace kh {

class ShopSystem : public Module<ShopSystem> {
public:
    // SHOPSYSTEM_TYPE: the tab the shop screen opens on.
    enum Tab { tegong = 1, putong = 2, vip = 3, zhaomuJZ = 4, tansuoXZ = 5, vipHL = 6 };

    // Arms the shop screen; a tab given (1 to 6) is remembered, none keeps the last one.
    void SetShopSystem_Open(bool open, int tab = 0);
    bool isArmed() const { return open_; }
    int ShopSystem_Type = tegong;
    // On the shop data: opens the shop screen once when armed, on the
    // remembered tab (the first page for tabs 1 and 2).
    void openPanel();

    // The opening requests: the captain-recruit data, the draw data, the bag,
    // then the daily orange flag and the shop data. requestShopData sends
    // them without arming.
    void openShop();
    static void requestShopData();
    // The pay alert's OK: closes every open screen, then opens the recharge screen.
    static void gotoPay();

    // Buys `count` of a shop row; no loading frame, the reply ends any wait.
    static void ShopItemBuyById(int id, int count);

    // DseDayDayOrange.orangeflag, kept for the shop screen.
    int ttcg_flag = 0;

    // A blueprint draw of kind `id` (1 to 4), one or ten (`tencount`): arms
    // the result screen, counts the draw tickets of kinds 2 and 3 and pays
    // with gems what they do not cover (the draw-item purchase goes out just
    // before the draw); short of gems it shows the pay alert and sends
    // nothing. The march draw (kind 3, `ifMarch`) is always paid with gems
    // at the march switch's prices.
    void Spy2Ship(int id, int mod, bool tencount, bool flag, bool ifMarch = false);
    // The result screens' flags: armed by a draw, taken when its result shows.
    bool oneDrawFlag = false, tenDrawFlag = false;
    // The last mid-grade or senior draw made here (kind 2 or 3, one or ten;
    // kind 0: none waits for its result), so that "Again" on its result
    // makes it the same way, tickets counted and gems paid.
    struct ShopDraw {
        int id = 0;
        bool ten = false;
    } shopDraw;
    // The gems that buy the draw items of one or ten draws of kind 2 or 3.
    static int drawItemsPrice(int id, bool tencount);
    // The bag items a draw of kind `id` takes (the bought item, then the
    // free one); none for the kinds drawn without them.
    static std::vector<int> drawItemsOf(int id);
    // A draw of kind 2 or 3 (one or ten) with its draw items bought with gems first, its result
    // screen waiting; short of gems the pay alert and nothing is sent.
    void buyDrawItems(int id, int mod, bool tencount);

    // The march draw's prices from the switch parameter "single|ten|discounted single|discounted ten".
    struct MarchPrices {
        int one = 0, ten = 0, oneDiscounted = 0, tenDiscounted = 0;
    };
    static MarchPrices marchPrices();

private:
    bool open_ = false;
};

void bindShopPorts();

}  // namespace kh
