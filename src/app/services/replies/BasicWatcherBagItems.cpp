// The bag's replies: the whole bag, the use of an item (whose result screen
// or text the used item's kind picks) and the sale of an item.

#include <optional>

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/WarehouseOptData.h"
#include "platform/Places.h"
#include "app/ports/rewards/DropsWindow.h"
#include "app/ports/StateChanges.h"
#include "app/ports/activities/ChoicePackChosen.h"
#include "app/ports/events/EventShopQueries.h"
#include "app/ports/events/PickOnePackChosen.h"
#include "app/ports/services/ArenaTicketPackUsed.h"
#include "app/ports/services/EVENT_LUEDUOLING_REFRESH.h"
#include "app/services/WarehouseSystem.h"
#include "app/services/replies/ServiceReplies.h"
#include "app/services/screens/BagPanel.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ItemDataLib.h"
#include "bag.pb.h"

namespace kh::replies {

namespace {


constexpr int kWalletType = 2, kGiftType = 6, kChoicePackType = WarehouseSystem::kChoicePackType, kPickOneType = 9, kFixedTextType = 10,
              kMultiOpenType = 11;

// What a currency pack credits per opened pack, and the text that says it.
struct Wallet {
    int item;
    int perPack;  // 0: the count of the first drop
    const char* key;
};
// walletUsed searches this by item id. The last four rows share one text and differ only in the
// amount filled in.
constexpr Wallet kWallets[] = {
    {1076, 25, "panel_shop_txt_windword_10"},   {1121, 2, "panel_shop_txt_windword_11"},
    {1131, 5, "panel_shop_txt_windword_13"},    {1132, 10, "panel_shop_txt_windword_14"},
    {1344, 0, "panel_shop_txt_windword_17"},    {1521, 60, "panel_shop_txt_windword_19"},
    {1522, 300, "panel_shop_txt_windword_19"},  {1523, 980, "panel_shop_txt_windword_19"},
    {1524, 1980, "panel_shop_txt_windword_19"},
};
// This pack's message goes through Alerts instead of the bag screen, and its use is also announced
// as an event.
constexpr int kArenaTicketPack = 1121;

// Needs at least one drop, because a row with perPack 0 reads the first; onUseProp sends empty
// drop lists to nothingDropped instead.
void walletUsed(const msg::DseUseProp& pkg, const ItemDataLib& item) {
    const auto& drops = pkg.droplist().droplist();
    const long long n = drops.size();
    for (const auto& w : kWallets) {
        if (w.item != pkg.id()) continue;
        // The number of drops stands for the number of packs opened. Three drops of item 1131 give
        // 5 * 3 = 15; three drops of item 1344 whose first count is 20 give 3 * 20 = 60, so the
        // first drop's count speaks for all of them.
        const long long amount = w.perPack > 0 ? w.perPack * n : n * drops.Get(0).count();
        const std::string line = reply::text(w.key, {amount});
        if (w.item == kArenaTicketPack) {
            Alerts::instance().Wind_Words(line);
            dispatchGameEvent(ports::ArenaTicketPackUsed{});
        } else {
            BagPanel::Wind_Words_Good(line);
        }
        return;
    }
    // A wallet item without a row in the table shows just its name.
    BagPanel::Wind_Words_Good(item.name);
}

// The batch mode wins over the item's kind: useten 1 opens the drops window in mode 0 and useten 2
// in mode 1. Only a use outside those two modes goes on to the VIP bag or the chest display.
void batchOrElse(const msg::DseUseProp& pkg, bool orVipBag, int randomId) {
    if (pkg.useten() == 1 || pkg.useten() == 2) {
        places::open(ports::DropsWindow{.drops = &pkg.droplist(), .itemId = pkg.id(), .mode = pkg.useten() == 2 ? 1 : 0});
    } else if (orVipBag) {
        VipBagOpenPanel::new_(pkg.droplist(), randomId - 1);
    } else {
        WarehouseSystem::instance().BagChestOpenPanel(pkg.droplist(), std::nullopt, pkg.id());
    }
}

// Picks the display for a use that dropped something. Wallet, gift, pick-one and fixed-text items
// are settled by type before useten is looked at; the rest go to batchOrElse. An item missing from
// the table has type 0 and so ends there as well, with an empty name.
void itemGave(const msg::DseUseProp& pkg, const ItemDataLib::Ptr& item) {
    const int type = item ? item->type : 0;
    const std::string name = item ? item->name : std::string();
    // A type other than 0 proves that item is not null, which is why it is dereferenced here and
    // in the next branch without a check.
    if (type == kWalletType && item->iswallet == 1) return walletUsed(pkg, *item);
    if (type == kWalletType || type == kGiftType) {
        VipBagOpenPanel::new_(pkg.droplist(), item->randomId - 1);
    } else if (type == kPickOneType) {
        if (ports::EventShopQueries::bound()) places::open(ports::PickOnePackChosen{});
        BagPanel::Wind_Words_Good(reply::text("panel_jtlb_wind_3", {name}));
    } else if (type == kFixedTextType) {
        BagPanel::Wind_Words_Good(reply::text("panel_jtlb_wind_2"));
    } else {
        batchOrElse(pkg, type == kMultiOpenType, item ? item->randomId : 0);
    }
}

// A successful use can come back without drops. Choice and pick-one packs then report that the
// choice was made, and other kinds fall back to a text.
void nothingDropped(const ItemDataLib::Ptr& item) {
    const int type = item ? item->type : 0;
    if (type == kChoicePackType) {
        places::open(ports::ChoicePackChosen{});
    } else if (type == kPickOneType) {
        // The name shown is that of the item picked, not of the pack, and only the event shop's
        // state knows it. Without that state, or with no pick-one pack open, nothing is shown.
        if (!ports::EventShopQueries::bound()) return;
        auto& choice = ports::EventShopQueries::get();
        if (!choice.pickOnePackIsOpen()) return;
        auto picked = ItemDataLib::getItemById(choice.pickOnePackItemId());
        reply::toast("panel_jtlb_wind_3", {picked ? picked->name : std::string()});
        places::open(ports::PickOnePackChosen{});
    } else if (type == kFixedTextType) {
        reply::toast("panel_jtlb_wind_2");
    } else {
        BagPanel::Wind_Words(0, std::nullopt, BagPanel::kUse);
    }
}

// The whole bag: the model (with the science and rank hints it derives),
// the bag screen when asked for, the item refresh and the bag's red dot.
void onPropList(msg::DsePropList& pkg) {
    // The model is filled before the screen opens and the events go out, so whatever reads the bag
    // in response finds the new list.
    WarehouseOptData::instance().processData(pkg.proplist());
    WarehouseSystem::instance().openPanel();
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    dispatchGameEvent(ports::StateChanged{"bag"});
}

void onUseProp(msg::DseUseProp& pkg) {
    // A named local, so it lives until the handler returns, on the refused path as well as the
    // successful one.
    reply::WaitCloser wait(reply::Wait::Framed);
    if (pkg.res() != 0) {
        BagPanel::Wind_Words(pkg.res(), pkg.id(), BagPanel::kUse);
    } else {
        auto item = ItemDataLib::getItemById(pkg.id());
        if (pkg.droplist().droplist_size() > 0) itemGave(pkg, item);
        else nothingDropped(item);
        // Points are reported on top of the result display, whether or not anything dropped.
        if (pkg.integral() > 0) reply::toast("panel_shop_txt_windword_12", {static_cast<long long>(pkg.integral())});
    }
    dispatchGameEvent(EventDefines::EVENT_LUEDUOLING_REFRESH{});
    // Asks for the list again only while the bag screen is open; the answer comes back through
    // onPropList, which updates the counts.
    WarehouseSystem::refreshOpenBag();
}

// Success and refusal share one path: the result code is handed to the bag's text either way, and
// the open bag is asked for again.
void onSellProp(msg::DseSellProp& pkg) {
    BagPanel::Wind_Words(pkg.res(), pkg.id(), BagPanel::kSale);
    WarehouseSystem::refreshOpenBag();
}

}  // namespace

void registerBagItems(BasicWatcher& t) {
    t.on<msg::DsePropList>(onPropList);
    t.on<msg::DseUseProp>(onUseProp);
    t.on<msg::DseSellProp>(onSellProp);
}

}  // namespace kh::replies
