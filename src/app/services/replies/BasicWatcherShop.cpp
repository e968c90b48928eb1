// The shop replies: the purchase state, the purchase result (shown by the
// shop that owns the bought row), the daily orange flag, the mystery-shop
// refresh, the limited-time shop, the limited discount shop, the black
// market, the daily discount shop, and the blueprint draws and the purchase
// of their draw items.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/GuildOptData.h"
#include "app/models/ShopOptData.h"
#include "app/ports/MapWars.h"
#include "platform/Places.h"
#include "app/ports/services/ScoutingDrawMade.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/fleet/BlueprintDraw.h"
#include "app/ports/services/EVENT_LUEDUOLING_REFRESH.h"
#include "app/services/ShopSystem.h"
#include "app/services/screens/ShopPanel.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/ShopTables.h"
#include "bag.pb.h"
#include "fleet.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// The shop types that share the purchase message.
constexpr int kGuildShop = 3, kCampShop = 4, kBiwuExchange = 5, kLuckyBagShop = 6, kPeakExchange = 7;
constexpr int kLimitShopActivity = 3001;  // the reward display's record of the limited-time shop

void onShopData(msg::DseShopData& pkg) {
    ShopOptData::instance().newData(pkg.shopdata());
    const bool guildShopOpen = GuildOptData::instance().getShopIsOpen();
    const bool campRanking = ports::MapWars::get().isCampRankListOpen();
    if (!guildShopOpen && !campRanking) {
        ShopSystem::instance().openPanel();
        dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    }
    // The guild shop shows what is left of its rows' limits.
    if (guildShopOpen) GuildShopPanel::refresh();
    dispatchGameEvent(EventDefines::EVENT_LUEDUOLING_REFRESH{});
}

void onBuy(msg::DseBuy& pkg) {
    WaitCloser wait(Wait::Framed);
    auto row = ShopDataLib::getShopDataById(pkg.id());
    // A row the table does not know belongs to no shop: the general shop says so.
    const int type = row ? row->type : 0;
    switch (type) {
        case kGuildShop: return GuildShopPanel::Wind_Words(pkg.res(), pkg.id(), pkg.count());
        // The camp war's shop, the tournament's and the peak challenge's
        // exchanges and the lucky bag tell their results by their own listeners.
        case kCampShop:
        case kBiwuExchange:
        case kLuckyBagShop:
        case kPeakExchange: return;
        default: return ShopPanel::Wind_Words(pkg.res(), pkg.id());
    }
}

void onDayDayOrange(msg::DseDayDayOrange& pkg) {
    ShopSystem::instance().ttcg_flag = pkg.orangeflag();
}

void onMisteryShopRefresh(msg::DseMisteryShopRefresh& pkg) {
    WaitCloser wait(Wait::Framed);
    switch (pkg.res()) {
        case 0: return reply::toast("panel_misteryShop_notice1");
        case 3: return reply::toast("panel_misteryShop_notice2");
        default: return reply::toast("panel_misteryShop_notice1_1");
    }
}

void onLimitTimeShopBuy(msg::DseLimitTimeShopBuy& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.sucess() != 0) return reply::toastCode("panel_activity_limit_shop_showbox_txt_", pkg.sucess());
    auto row = LimitShopDataLib::getItemById(pkg.id());
    if (!row) return;
    // The reward display is the activity framework's.
    places::open(ports::RewardDisplay{kLimitShopActivity, row->giftid, pkg.num()});
}

void onBuySpyItem(msg::DseBuySpyItem& pkg) {
    WaitCloser wait(Wait::Framed);
    ShopBuySpyForType3Panel::Spy_Wind_Words(pkg.res(), pkg.id(), pkg.mode());
}

void spySucceeded(const msg::DseSpy& pkg) {
    const std::vector<int> papers(pkg.paperlist().begin(), pkg.paperlist().end());
    if (pkg.hundred()) {
        ShopSpyHundredResultPanel::new_(pkg);
        ShopPanel::refresh();
    } else {
        // The single and ten draws show their blueprints on the fleet's draw
        // result; a march draw (type 1) is made again at the march price.
        std::function<void()> again;
        // The shop's own draws of kinds 2 and 3 are made again through the
        // shop, which buys the draw items the bag lacks before drawing.
        auto& shop = ShopSystem::instance();
        const bool fromShop = shop.shopDraw.id == pkg.id() && shop.shopDraw.ten == pkg.tencount();
        shop.shopDraw = {};
        if (pkg.type() == 1) again = [ten = pkg.tencount()] { ShopSystem::instance().Spy2Ship(3, 1, ten, true, true); };
        else if (fromShop) again = [id = pkg.id(), ten = pkg.tencount()] { ShopSystem::instance().Spy2Ship(id, 1, ten, true); };
        // The ten draws' screen knows kinds 1, 2 and 3: any other kind is shown,
        // and drawn again, as 3.
        const int kind = pkg.tencount() && pkg.id() != 1 && pkg.id() != 2 ? 3 : pkg.id();
        // A march draw is bought at its own price, not with draw items.
        const std::vector<int> items = pkg.type() == 1 ? std::vector<int>{} : ShopSystem::drawItemsOf(kind);
        places::open(ports::BlueprintDraw{
            .papers = papers, .ten = pkg.tencount(), .kind = kind, .again = again, .drawItems = items});
    }
    if (pkg.score() > 0) reply::toast("panel_shop_txt_windword_12", {static_cast<long long>(pkg.score())});
}

void onSpy(msg::DseSpy& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 0) {
        spySucceeded(pkg);
        dispatchGameEvent(ports::ScoutingDrawMade{.kind = pkg.id(), .ten = pkg.tencount(), .hundred = pkg.hundred()});
    } else if (pkg.id() == 1) {
        reply::toast("panel_shop_spy_txt_windword_8");
    } else if (pkg.id() == 4) {
        reply::toast("panel_shop_spy_txt_windword_9");
    } else if (pkg.res() == 3) {
        // Short of draw items: the offer to buy them with gems for the draw.
        ShopBuySpyForType3Panel::pathway = 1;
        ShopBuySpyForType3Panel::new_(pkg.id(), pkg.mode());
    } else {
        reply::toast("panel_shop_spy_res", {static_cast<long long>(pkg.res())});
    }
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
}

}  // namespace

void registerShop(BasicWatcher& t) {
    t.on<msg::DseShopData>(onShopData);
    t.on<msg::DseBuy>(onBuy);
    t.on<msg::DseDayDayOrange>(onDayDayOrange);
    t.on<msg::DseMisteryShopRefresh>(onMisteryShopRefresh);
    t.on<msg::DseLimitTimeShopBuy>(onLimitTimeShopBuy);
    t.on<msg::DseBuySpyItem>(onBuySpyItem);
    t.on<msg::DseSpy>(onSpy);
}

}  // namespace kh::replies
