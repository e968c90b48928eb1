/*
 * Draws the event shops: the global black market, the limited discount shop, the plane goods event
 * with its card exchange dialog, and the blueprint draw with its result windows. Each new_()
 * redraws a screen that is already open, or else builds the layout, wires its buttons once and
 * calls redraw(). The offers, counts and times live in the event systems, and the screens hold
 * little more than a selection or the order of their rows. Taps check what can be checked locally
 * and pass a request to the system; the refresh functions then draw the changed state.
 */
#include "app/events/screens/ShopEventScreens.h"
#include "app/events/screens/SpupRateScreens.h"

#include <algorithm>

#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/events/EventShopKit.h"
#include "app/events/screens/ShopScreenKit.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/WelfareExchangeTables.h"
#include "app/models/PaperOptData.h"
#include "app/models/ServerClock.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"

namespace kh {

namespace {

// An item without a name falls back to its id: item 5012 with count 3 reads "5012 x3".
std::string shopItemName(int type, int item, long long count) {
    const auto shown = library::DataTables::instance().displayItem(type, item, static_cast<int>(count));
    return (shown.name.empty() ? std::to_string(item) : shown.name) + " x" + std::to_string(count);
}

// A time already past shows as 00:00:00. Hours are not folded into days, so 90061 seconds give
// 25:01:01.
std::string shopCountdown(long long seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

}  // namespace

// ---- the global black market ----

void ActivityGlobalBlackMarketPanel::new_() {
    if (isOpen()) return refreshPanel();
    auto p = build(kLayout);
    if (!p) return;
    auto* root = p->layout.get();
    // The handlers are stored in the layout the panel holds, so they keep a weak pointer; a strong
    // one would make panel and layout keep each other alive.
    std::weak_ptr<ActivityGlobalBlackMarketPanel> weak = p;
    // Turns a member function into a tap handler that does nothing once the panel is gone.
    auto with = [weak](void (ActivityGlobalBlackMarketPanel::*fn)()) {
        return [weak, fn] {
            if (auto self = weak.lock()) ((*self).*fn)();
        };
    };
    shopui::setText(root, "txt_title", reply::text("panel_activity_global_black_market_name"));
    shopui::setText(root, "btn_refresh/txt_name", reply::text("panel_activity_global_black_market_refresh"));
    shopui::setText(root, "btn_select/txt_name", reply::text("panel_activity_global_black_market_select"));
    shopui::setText(root, "btn_sell/txt_name", reply::text("panel_activity_global_black_market_sell"));
    shopui::onTap(root, "btn_refresh/btn_red", with(&ActivityGlobalBlackMarketPanel::renew));
    shopui::onTap(root, "btn_select/btn_blue", with(&ActivityGlobalBlackMarketPanel::selectAllPapers));
    shopui::onTap(root, "btn_sell/btn_red", with(&ActivityGlobalBlackMarketPanel::sell));
    // Each button captures its position and not the offer in it. exchange() looks the offer up at
    // the tap, so new offers need a redraw but no new wiring.
    for (int i = 1; i <= kOffers; ++i)
        shopui::onTap(root, "goods_" + std::to_string(i) + "/btn_buy/btn_red", [weak, i] {
            if (auto self = weak.lock()) self->exchange(i);
        });
    p->redraw();
}

void ActivityGlobalBlackMarketPanel::refreshPanel() {
    if (auto p = panel()) p->redraw();
}

// Empties the selection of an open screen, which brings the selected papers and their coins back
// to 0.
void ActivityGlobalBlackMarketPanel::clearSelectPaper() {
    if (auto p = panel()) {
        p->selected_.clear();
        p->redraw();
    }
}

void ActivityGlobalBlackMarketPanel::redraw() {
    auto* root = layout.get();
    auto& m = ActivityGlobalBlackMarketSystem::instance();
    shopui::setText(root, "txt_coins", reply::text("panel_activity_global_black_market_coins",
                                                   {shopkit::bagCount(ActivityGlobalBlackMarketSystem::kCoinItem)}));
    shopui::setText(root, "txt_refresh", reply::text("panel_activity_global_black_market_refreshes",
                                                     {static_cast<long long>(m.refreshCount)}));
    // Adds up the count of each selected entry, not the number of entries: entries of 3 and 5 make
    // 8 papers, worth 8 * kCoinsPerPaper. sell() works out the same product for its request, so
    // the two have to stay in step.
    long long papers = 0;
    for (const auto& s : selected_) papers += s.count;
    shopui::setText(root, "txt_selected", reply::text("panel_activity_global_black_market_selected",
                                                      {papers, papers * kCoinsPerPaper}));
    for (int i = 1; i <= kOffers; ++i) {
        const std::string at = "goods_" + std::to_string(i) + "/";
        // Positions count from 1 and the vectors from 0. Either vector may be shorter than
        // kOffers: a missing offer reads as 0 and hides its slot, a missing flag reads as not
        // bought.
        const std::size_t k = static_cast<std::size_t>(i - 1);
        const int offer = k < m.offers.size() ? m.offers[k] : 0;
        const bool bought = k < m.exchanged.size() && m.exchanged[k];
        shopui::show(root, "goods_" + std::to_string(i), offer > 0);
        if (offer <= 0) continue;
        // An offer the table does not know still gets a slot, with its id as the name and an empty
        // cost.
        const auto row = GlobalBlackMarketExchangeDataLib::getDataById(offer);
        shopui::setText(root, at + "txt_name", row ? shopItemName(row->type, row->itemid, row->count) : std::to_string(offer));
        shopui::setText(root, at + "txt_cost", row ? reply::text("panel_activity_global_black_market_cost",
                                                                 {static_cast<long long>(row->costValue)})
                                                   : std::string());
        shopui::show(root, at + "bought", bought);
        shopui::show(root, at + "btn_buy", !bought);
        shopui::setText(root, at + "btn_buy/txt_name", reply::text("panel_activity_global_black_market_buy"));
    }
}

// Builds the selection anew from the papers that are held and not locked, so a second tap does not
// add them twice. Each paper goes in with its full count. Without the paper data the selection
// ends up empty.
void ActivityGlobalBlackMarketPanel::selectAllPapers() {
    selected_.clear();
    if (auto* papers = PaperOptData::find())
        for (const auto& e : papers->getPaperList())
            if (e.serverData.count() > 0 && !e.serverData.islock()) selected_.push_back({e.serverData.id(), e.serverData.count()});
    redraw();
}

// Sends the selection with its worth in coins and leaves it in place; clearSelectPaper() is what
// empties it.
void ActivityGlobalBlackMarketPanel::sell() {
    long long papers = 0;
    for (const auto& s : selected_) papers += s.count;
    ActivityGlobalBlackMarketSystem::instance().RequestSoldPaper(selected_, static_cast<int>(papers * kCoinsPerPaper));
}

void ActivityGlobalBlackMarketPanel::renew() {
    ActivityGlobalBlackMarketSystem::instance().RequestNewExchange();
}

void ActivityGlobalBlackMarketPanel::exchange(int position) {
    auto* m = &ActivityGlobalBlackMarketSystem::instance();
    const std::size_t k = static_cast<std::size_t>(position - 1);
    // Position 0 would wrap k around to a huge index, so the position is tested before k is
    // compared or used.
    if (position < 1 || k >= m->offers.size() || m->offers[k] <= 0) return;
    if (k < m->exchanged.size() && m->exchanged[k]) return reply::toast("panel_activity_global_black_market_bought");
    const auto row = GlobalBlackMarketExchangeDataLib::getDataById(m->offers[k]);
    // The second argument describes what the exchange gives. For an offer without a table row it
    // is a drop of type 0 that carries the offer's id, and the request is still made.
    const auto gives = row ? shopkit::drop(row->type, row->itemid, row->count) : shopkit::drop(0, m->offers[k], 1);
    m->RequestChoose(m->offers[k], gives);
}

// ---- the limited discount shop ----

void ActivityLimitDiscountShopPanel::new_() {
    if (isOpen()) return refreshPanel();
    auto p = build(kLayout);
    if (!p) return;
    auto* root = p->layout.get();
    std::weak_ptr<ActivityLimitDiscountShopPanel> weak = p;
    // The reroll cover stays hidden until startAction() shows it.
    shopui::show(root, "reroll", false);
    shopui::setText(root, "txt_title", reply::text("activity_limit_discount_shop_1"));
    shopui::setText(root, "btn_refresh/txt_name", reply::text("activity_limit_discount_shop_refresh"));
    shopui::setText(root, "btn_quit/txt_name", reply::text("activity_limit_discount_shop_quit"));
    // This handler and the quit handler use the system alone, so they need no pointer to the
    // panel.
    shopui::onTap(root, "btn_refresh/btn_red", [] {
        ActivityLimitDiscountShopSystem::instance().RequestRefreshGift();
    });
    shopui::onTap(root, "btn_quit/btn_blue", [] {
        ActivityLimitDiscountShopSystem::instance().RequestQuitLucky();
    });
    for (int i = 1; i <= ActivityLimitDiscountShopSystem::kSlots; ++i)
        shopui::onTap(root, "goods_" + std::to_string(i) + "/btn_buy/btn_red", [weak, i] {
            if (auto self = weak.lock()) self->buy(i);
        });
    p->redraw();
}

void ActivityLimitDiscountShopPanel::refreshPanel() {
    if (auto p = panel()) p->redraw();
}

void ActivityLimitDiscountShopPanel::redraw() {
    auto* root = layout.get();
    const auto* d = &ActivityLimitDiscountShopSystem::instance();
    // Mode 2 is the lucky round: its mark and the quit button appear together and disappear in any
    // other mode.
    shopui::show(root, "lucky", d->mode == 2);
    shopui::show(root, "btn_quit", d->mode == 2);
    shopui::setText(root, "lucky", reply::text("activity_limit_discount_shop_lucky"));
    shopui::setText(root, "txt_refreshes", reply::text("activity_limit_discount_shop_refreshes",
                                                       {static_cast<long long>(d->todayrefreshtimes)}));
    for (int i = 1; i <= ActivityLimitDiscountShopSystem::kSlots; ++i) {
        // Slot i of the layout is entry i - 1 of the system's slots. An entry without an offer
        // hides its goods node, and the rest of the loop is skipped for it.
        const auto& slot = d->slots[static_cast<std::size_t>(i - 1)];
        const std::string at = "goods_" + std::to_string(i) + "/";
        shopui::show(root, "goods_" + std::to_string(i), slot.offer > 0);
        if (slot.offer <= 0) continue;
        const auto row = LimitDiscountShopDataLib::getDataById(slot.offer);
        // Without a table row the slot shows the offer's id, and the discount and both prices are
        // blanked so that no earlier offer's figures remain.
        shopui::setText(root, at + "txt_name", row ? shopItemName(static_cast<int>(row->itemtype), static_cast<int>(row->itemid),
                                                                  static_cast<long long>(row->count))
                                                   : std::to_string(slot.offer));
        shopui::setText(root, at + "txt_discount", row ? row->dicount : std::string());
        shopui::setText(root, at + "txt_old", row ? shopui::number(row->originprice) : std::string());
        shopui::setText(root, at + "txt_price", row ? shopui::number(row->currentprice) : std::string());
        shopui::show(root, at + "bought", slot.bought);
        shopui::show(root, at + "btn_buy", !slot.bought);
        shopui::setText(root, at + "btn_buy/txt_name", reply::text("activity_limit_discount_shop_buy"));
        shopui::setText(root, at + "bought", reply::text("activity_limit_discount_shop_bought"));
    }
    if (auto l = root->findPath("txt_time")) (void)l;
    shopui::setText(root, "txt_time", reply::text("activity_limit_discount_shop_time", {shopCountdown(d->endtime - serverNow())}));
}

// Turns away a slot out of range, an empty one and one already bought before it looks at the
// price. The request carries the slot's number from 1, not the offer's id.
void ActivityLimitDiscountShopPanel::buy(int slot) {
    auto* d = &ActivityLimitDiscountShopSystem::instance();
    if (slot < 1 || slot > ActivityLimitDiscountShopSystem::kSlots) return;
    const auto& s = d->slots[static_cast<std::size_t>(slot - 1)];
    if (s.offer <= 0) return;
    if (s.bought) return reply::toast("activity_limit_discount_shop_bought");
    const auto row = LimitDiscountShopDataLib::getDataById(s.offer);
    // Compares the gems with the current price, not the original one; holding exactly the price is
    // enough. An offer without a table row has no price to compare and goes straight to the
    // request.
    if (row && shopkit::gems() < row->currentprice) return reply::toast("activity_limit_discount_shop_no_gems");
    d->RequestBuyGift(slot);
}

// Plays the reroll: the cover is shown for kRerollSeconds, then hidden, and the new offers are
// asked for. Asking at the end keeps the old offers under the cover until then.
void ActivityLimitDiscountShopPanel::startAction() {
    auto p = panel();
    if (!p) {
        // No screen to animate: the new offers are asked for at once.
        ActivityLimitDiscountShopSystem::instance().RequestRefreshData();
        return;
    }
    using namespace engine;
    auto* root = p->layout.get();
    shopui::show(root, "reroll", true);
    std::weak_ptr<ActivityLimitDiscountShopPanel> weak = p;
    // The request stands outside the panel check, so it does not depend on the panel still being
    // there when the callback runs.
    root->runAction(Sequence::create({DelayTime::create(kRerollSeconds), CallFunc::create([weak] {
                                          if (auto self = weak.lock()) shopui::show(self->layout.get(), "reroll", false);
                                          // A restart may come before the delay ends.
                                          if (auto* d = ActivityLimitDiscountShopSystem::find()) d->RequestRefreshData();
                                      })}));
}

// Asks for the same data as the end of startAction(), without the cover or the delay.
void ActivityLimitDiscountShopPanel::outcomeShown() {
    ActivityLimitDiscountShopSystem::instance().RequestRefreshData();
}

// Rewrites the time label alone, so a tick does not look up and redraw the slots. The text is made
// as in redraw(): an end 3725 seconds ahead shows 01:02:05.
void ActivityLimitDiscountShopPanel::refreshTimeCount() {
    auto p = panel();
    auto& d = ActivityLimitDiscountShopSystem::instance();
    if (!p) return;
    shopui::setText(p->layout.get(), "txt_time",
                    reply::text("activity_limit_discount_shop_time", {shopCountdown(d.endtime - serverNow())}));
}

// ---- the plane military goods event ----

void ActivityCSYXPanel::new_() {
    if (isOpen()) return refreshPanel();
    auto p = build(kLayout);
    if (!p) return;
    auto* root = p->layout.get();
    std::weak_ptr<ActivityCSYXPanel> weak = p;
    // Building the screen marks the login as checked, whether or not anything is claimed. The
    // early return for an open screen does not come here.
    ActivityCSYXSystem::instance().checkedCurrLoginFlag = true;
    shopui::setText(root, "txt_title", reply::text("panel_activity_csyx_title"));
    shopui::setText(root, "btn_recharge/txt_name", reply::text("panel_activity_csyx_claim"));
    shopui::onTap(root, "btn_recharge/btn_red", [weak] {
        if (auto self = weak.lock()) self->claimRecharge();
    });
    // The list takes one function for the number of rows and one that fills row i, counted from 1.
    // The number comes from loginDays_, the order kept by the panel, while the contents are read
    // from the system each time a row is filled.
    p->login_ = screen::rowList(
        root, "list_login", "item_activity_csyx_login", 842, 131,
        [weak] { return weak.lock() ? static_cast<int>(weak.lock()->loginDays_.size()) : 0; },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            auto& c = ActivityCSYXSystem::instance();
            // A row may be filled after the panel or the login data has gone, so each is tested
            // before it is used; the row is then left as it is.
            if (!self || !c.loginList || i < 1 || i > static_cast<int>(self->loginDays_.size())) return;
            const int day = self->loginDays_[static_cast<std::size_t>(i - 1)];
            const auto it = c.loginList->find(day);
            if (it == c.loginList->end()) return;
            const auto& r = it->second;
            shopui::setText(&row, "gift_count", reply::text("panel_activity_csyx_day", {static_cast<long long>(r.day)}));
            // The row has two item cells. A missing item is passed as null, so a day with one item
            // leaves the second cell empty.
            for (int k = 1; k <= 2; ++k) {
                const auto* item = k <= static_cast<int>(r.itemList.size()) ? &r.itemList[static_cast<std::size_t>(k - 1)] : nullptr;
                shopui::CellItem cell;
                if (item) cell = {item->name.empty() ? std::to_string(item->item) : item->name, item->count};
                shopui::cell(&row, "item_" + std::to_string(k), item ? &cell : nullptr);
            }
            // A claimed day shows its mark in place of the button. Otherwise the button is there,
            // but can be pressed only while the day is claimable.
            shopui::show(&row, "get", r.state == ActivityCSYXSystem::Claimed);
            shopui::show(&row, "btn", r.state != ActivityCSYXSystem::Claimed);
            shopui::enable(&row, "btn/btn", r.state == ActivityCSYXSystem::Claimable);
            shopui::setText(&row, "btn/txt_name", reply::text("panel_rushhour_award_com_6"));
            shopui::onTap(&row, "btn/btn", [day] {
                ActivityCSYXSystem::instance().RequestLoginAward(day);
            });
        });
    // Works like the login list, with giftIds_ as the order and three item cells to a row.
    p->gifts_ = screen::rowList(
        root, "list_gift", "item_activity_csyx_gift", 842, 131,
        [weak] { return weak.lock() ? static_cast<int>(weak.lock()->giftIds_.size()) : 0; },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            auto& c = ActivityCSYXSystem::instance();
            if (!self || !c.giftList || i < 1 || i > static_cast<int>(self->giftIds_.size())) return;
            // The id is copied into the tap handler because references into the gift list may not
            // outlive a new list.
            const int id = self->giftIds_[static_cast<std::size_t>(i - 1)];
            const auto it = c.giftList->find(id);
            if (it == c.giftList->end()) return;
            const auto& g = it->second;
            shopui::setText(&row, "gift_count", g.name);
            // A gift without a count is treated as having 0 left, here and for the button below.
            shopui::setText(&row, "count_limit", reply::text("panel_activity_csyx_left", {static_cast<long long>(g.count.value_or(0))}));
            shopui::setText(&row, "gift_limit", reply::text("panel_activity_csyx_vip", {static_cast<long long>(g.viplevel)}));
            // The buy button reads the pack's price beside its gem mark.
            shopui::setText(&row, "btn/txt_name", std::to_string(g.costdiamonds));
            for (int k = 1; k <= 3; ++k) {
                const auto* item = k <= static_cast<int>(g.itemList.size()) ? &g.itemList[static_cast<std::size_t>(k - 1)] : nullptr;
                shopui::CellItem cell;
                if (item) cell = {item->name.empty() ? std::to_string(item->item) : item->name, item->count};
                shopui::cell(&row, "item_" + std::to_string(k), item ? &cell : nullptr);
            }
            shopui::enable(&row, "btn/btn", g.count.value_or(0) > 0);
            shopui::onTap(&row, "btn/btn", [id] {
                // The gift is looked up again at the tap, since it may have changed or gone since
                // the row was drawn.
                auto& sys = ActivityCSYXSystem::instance();
                if (!sys.giftList) return;
                const auto found = sys.giftList->find(id);
                if (found == sys.giftList->end()) return;
                // The VIP level is tested before the gems, so a player short of both is told about
                // the level. Meeting either figure exactly is enough.
                if (found->second.viplevel > shopkit::vipLevel()) return reply::toast("panel_activity_csyx_res_2");
                if (found->second.costdiamonds > shopkit::gems()) return reply::toast("panel_shoptrade_txt_windword_for_pay");
                sys.RequestBuyGift(id);
            });
        });
    // The third list follows the same pattern with cardIds_ as its order.
    p->cards_ = screen::rowList(
        root, "list_card", "item_activity_csyx_card", 842, 131,
        [weak] { return weak.lock() ? static_cast<int>(weak.lock()->cardIds_.size()) : 0; },
        [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            auto& c = ActivityCSYXSystem::instance();
            if (!self || !c.cardList || i < 1 || i > static_cast<int>(self->cardIds_.size())) return;
            const int id = self->cardIds_[static_cast<std::size_t>(i - 1)];
            const auto it = c.cardList->find(id);
            if (it == c.cardList->end()) return;
            const auto& r = it->second;
            shopui::CellItem goods{r.goods.name.empty() ? std::to_string(r.goods.item) : r.goods.name, r.goods.count};
            shopui::CellItem price{r.price.name.empty() ? std::to_string(r.price.item) : r.price.name, r.price.count};
            // The cards it costs (left of the arrow) for the one item it gives;
            // the second cell right of the arrow stays empty.
            shopui::cell(&row, "item_1", &goods);
            shopui::cell(&row, "item_2", nullptr);
            shopui::cell(&row, "item_3", &price);
            shopui::setText(&row, "btn/txt_name", reply::text("panel_DHtrade_btn"));
            shopui::setText(&row, "count_limit", reply::text("panel_activity_csyx_left", {static_cast<long long>(r.count)}));
            shopui::enable(&row, "btn/btn", r.count > 0);
            // The tap opens the dialog for choosing a count; the exchange itself is sent from
            // there.
            shopui::onTap(&row, "btn/btn", [id] { AlertShopBuyCSYX::open(id); });
        });
    // The orders are still empty on a new panel. Passing false fills them and resets the lists,
    // which have to exist by then.
    addItemToListForEveryDayLogin(false);
    addItemToListForGiftBuy(false);
    addItemToListForCard(false);
    p->redraw();
}

void ActivityCSYXPanel::refreshPanel() {
    if (auto p = panel()) p->redraw();
}

// Draws the recharge line and its button only. The three lists are brought up to date by their own
// addItemToList functions, so refreshPanel() does not touch the rows.
void ActivityCSYXPanel::redraw() {
    auto& c = ActivityCSYXSystem::instance();
    auto* root = layout.get();
    shopui::setText(root, "txt_recharge", reply::text("panel_activity_csyx_recharge",
                                                      {static_cast<long long>(c.rechargetotal.value_or(0)),
                                                       static_cast<long long>(c.claimableRecharge())}));
    shopui::enable(root, "btn_recharge/btn_red", c.claimableRecharge() > 0);
}

// In place, the order on screen is kept and just the contents are redrawn, so a day does not jump
// when its claim changes what sortLogin() returns. Otherwise the order is taken anew and the list
// reset. An empty order is filled in both cases.
void ActivityCSYXPanel::addItemToListForEveryDayLogin(bool inPlace) {
    auto p = panel();
    auto& c = ActivityCSYXSystem::instance();
    if (!p) return;
    if (!inPlace || p->loginDays_.empty()) {
        p->loginDays_.clear();
        for (const auto& r : c.sortLogin()) p->loginDays_.push_back(r.day);
    }
    if (p->login_) inPlace ? p->login_->updateCurrentItemsData() : p->login_->reset();
}

// The order is the gift list's own iteration order. In place, an id that has left the list keeps
// its position, and the row function returns early for it.
void ActivityCSYXPanel::addItemToListForGiftBuy(bool inPlace) {
    auto p = panel();
    auto& c = ActivityCSYXSystem::instance();
    if (!p) return;
    if (!inPlace || p->giftIds_.empty()) {
        p->giftIds_.clear();
        if (c.giftList)
            for (const auto& [id, g] : *c.giftList) p->giftIds_.push_back(id);
    }
    if (p->gifts_) inPlace ? p->gifts_->updateCurrentItemsData() : p->gifts_->reset();
}

// Same rule as for the gifts: in place keeps cardIds_, so a changed count shows without moving the
// rows.
void ActivityCSYXPanel::addItemToListForCard(bool inPlace) {
    auto p = panel();
    auto& c = ActivityCSYXSystem::instance();
    if (!p) return;
    if (!inPlace || p->cardIds_.empty()) {
        p->cardIds_.clear();
        if (c.cardList)
            for (const auto& [id, r] : *c.cardList) p->cardIds_.push_back(id);
    }
    if (p->cards_) inPlace ? p->cards_->updateCurrentItemsData() : p->cards_->reset();
}

// Claims everything due in one request: with 3 claimable, the request carries 3. With nothing due
// it says so and sends nothing.
void ActivityCSYXPanel::claimRecharge() {
    auto& c = ActivityCSYXSystem::instance();
    const int n = c.claimableRecharge();
    if (n <= 0) return reply::toast("panel_activity_csyx_res_1");
    c.RequestRechargeGift(n);
}

// ---- the card exchange's count ----

namespace {
// Returns a pointer into the system's card list, or null when the list or the id is missing. The
// pointer holds as long as that entry does, so the dialog keeps the id and looks the row up on
// each call.
const ActivityCSYXSystem::CardRow* csyxCardRow(int id) {
    auto& c = ActivityCSYXSystem::instance();
    if (!c.cardList) return nullptr;
    const auto it = c.cardList->find(id);
    return it == c.cardList->end() ? nullptr : &it->second;
}
}  // namespace

// Opens nothing for an id without a row. The functions below find their row through exchangeId, so
// it is set before the first redraw.
std::shared_ptr<AlertShopBuyCSYX> AlertShopBuyCSYX::open(int id) {
    if (!csyxCardRow(id)) return nullptr;
    auto p = buildAlert();
    if (!p) return nullptr;
    p->exchangeId = id;
    p->quantity = 1;
    p->redraw();
    return p;
}

// The most exchanges the player can make: the smaller of what is left and what the held cards pay
// for. With 10 left, a cost of 3 and 20 cards held, 20 / 3 gives 6.
int AlertShopBuyCSYX::maxCount() const {
    const auto* r = csyxCardRow(exchangeId);
    if (!r) return 1;
    int most = r->count;
    // A cost of 0 skips this, which avoids dividing by zero and leaves the remaining count as the
    // limit.
    if (r->cost > 0) most = std::min<long long>(most, shopkit::bagCount(r->price.item) / r->cost);
    // The result is at least 1 even when the cards pay for none, so the count in the dialog does
    // not drop to 0.
    return std::max(1, most);
}

std::string AlertShopBuyCSYX::what() const {
    const auto* r = csyxCardRow(exchangeId);
    if (!r) return {};
    return r->goods.name.empty() ? std::to_string(r->goods.item) : r->goods.name;
}

// The exchange has a single price, in position 1; any other position costs 0 and has an empty name
// in costName().
int AlertShopBuyCSYX::unitCost(int k) const {
    const auto* r = csyxCardRow(exchangeId);
    return r && k == 1 ? r->cost : 0;
}

std::string AlertShopBuyCSYX::costName(int k) const {
    const auto* r = csyxCardRow(exchangeId);
    return r && k == 1 ? r->price.name : std::string();
}

// The count is the number of exchanges, not of cards: 2 exchanges at a cost of 3 use 6 cards.
void AlertShopBuyCSYX::send(int count) {
    ActivityCSYXSystem::instance().RequestCardExchange(exchangeId, count);
}

// ---- the limited blueprint draw ----

void ActivitySPUPPanel::new_() {
    if (isOpen()) return RefreshPanel();
    auto p = build(kLayout);
    if (!p) return;
    auto* root = p->layout.get();
    shopui::setText(root, "txt_title", reply::text("panel_activity_spup_1"));
    shopui::setText(root, "btn_one/txt_name", reply::text("panel_activity_spup_one"));
    shopui::setText(root, "btn_ten/txt_name", reply::text("panel_activity_spup_ten"));
    // The draw buttons go straight to the system, and the free draw is not told apart here.
    shopui::onTap(root, "btn_one/btn_blue", [] {
        ActivitySPUPSystem::instance().requestOneTime();
    });
    shopui::onTap(root, "btn_ten/btn_red", [] {
        ActivitySPUPSystem::instance().requestTenTimes();
    });
    shopui::setText(root, "btn_rate/txt_name", reply::text("panel_activity_spup_rate_btn"));
    shopui::onTap(root, "btn_rate/btn_blue", [] { ActivitySPUPRatePanel::new_(); });
    p->redraw();
}

// Refreshes the rate screen as well, even when this screen is closed, since the two can be open
// separately.
void ActivitySPUPPanel::RefreshPanel() {
    if (auto p = panel()) p->redraw();
    ActivitySPUPRatePanel::refresh();
}

void ActivitySPUPPanel::redraw() {
    auto& s = ActivitySPUPSystem::instance();
    auto* root = layout.get();
    // One line for each paper, with the line break put before every entry but the first, so the
    // text has no empty line at its end. Without params the label is cleared.
    std::string rates;
    if (s.params)
        for (const auto& r : *s.params) {
            if (!rates.empty()) rates += "\n";
            rates += reply::text("panel_activity_spup_rate", {spupPaperName(r.paperId), static_cast<long long>(r.rate)});
        }
    shopui::setText(root, "txt_rates", rates);
    shopui::show(root, "txt_free", s.ifFree);
    shopui::setText(root, "txt_free", reply::text("panel_activity_spup_free"));
}

// Joins the names of the drawn papers in the order of idList(), as in "A, B, A"; a paper drawn
// twice is named twice. An empty list clears the label.
template <class Self>
void SpupResultWindow<Self>::RefreshPanel() {
    std::string text;
    for (int id : idList()) {
        if (!text.empty()) text += ", ";
        text += spupPaperName(id);
    }
    shopui::setText(this->layout.get(), "txt_ids", text);
    shopui::setText(this->layout.get(), "txt_title", reply::text("panel_activity_spup_result"));
}

// The template's body is in this source file, so both windows have to be instantiated here for
// their calls to link.
template class SpupResultWindow<ShopSpyHavOneForSPUP>;
template class SpupResultWindow<ShopSpyHavTenForSPUP>;

}  // namespace kh
