/*
 * Builds the main shop and the guild shop from the shop table, the purchase counts and the
 * player's record. Both screens share one path: rowsOfType turns table rows into display rows,
 * shopRows draws them by index, and buyRow either toasts a row's refusal or hands its id to
 * ShopSystem. The refusal is worked out when the rows are built, so a screen must be filled again
 * after counts or levels change. For that, both listen for the item refresh event from their first
 * open on. The main shop also swaps tab pictures, leads to two other screens and starts scouting
 * draws; the guild shop marks itself open in GuildOptData while it stands.
 */
#include "app/services/screens/ShopPanel.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShopOptData.h"
#include "app/ports/activities/ActivitySwitches.h"
#include "platform/Places.h"
#include "app/ports/services/ScoutingCardChosen.h"
#include "app/ports/services/ShopShown.h"
#include "app/ports/fleet/CaptainShop.h"
#include "app/ports/fleet/MedalList.h"
#include "app/requests/SocketSender.h"
#include "app/services/ShopSystem.h"
#include "app/services/WarehouseSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/ShopTables.h"
#include "app/tables/VipTables.h"
#include "engine/Button.h"

namespace kh {

namespace {

constexpr float kShopRowWidth = 1051, kShopRowHeight = 110;
// The row types of the main shop's three tabs.
constexpr int kTabRowType[ShopPanel::kRowTabs] = {1, 2, 8};
// The medal list's exploration tab.
constexpr int kMedalExploreTab = 2;

// The tabs and the scouting cards, which show the one chosen.
std::vector<std::string> choicePaths() {
    // open() stores the own picture of these buttons and fill() dresses the same ones. A button
    // dressed in fill() but absent here has no stored look, and wearChosen passes it over.
    std::vector<std::string> paths;
    for (int t = 1; t <= ShopPanel::kTabs; ++t) paths.push_back("btn_tab_" + std::to_string(t) + "/btn_blue");
    paths.insert(paths.end(), {"panel_spy/panel_spy_zj", "panel_spy/panel_spy_gj"});
    return paths;
}

std::string shopItemName(const ShopDataLib& row) {
    // A name in the shop row wins over the item's own. The count is added only above one: 5 of an
    // item reads "name x5", a single one just "name".
    const std::string name = !row.name.empty() ? row.name : bagui::shown(row.itemType, row.itemId).name;
    return row.itemCount > 1 ? name + " x" + std::to_string(row.itemCount) : name;
}

// Turns a table row into what the screen shows, including the reason a buy would be refused.
// Without a shop model the purchase counts are taken as 0, and without a player record no level
// check is made.
ShopPanel::Row shopRowOf(const ShopDataLib& row) {
    ShopPanel::Row r;
    r.id = row.id;
    r.name = shopItemName(row);
    r.price = bagui::text(row.costType == ShopPanel::kCostGold ? "panel_shop_price_gold" : "panel_shop_price_cash",
                          {bagui::ll(row.saleValue)});
    const auto* shop = ShopOptData::find();
    const auto* day = shop ? shop->DayItemById(row.id) : nullptr;
    const auto* week = shop ? shop->WeekItemById(row.id) : nullptr;
    if (row.countLimit > 0) {
        // Bought counts are clamped, so a limit of 5 with 3 bought leaves 2, and with 7 bought
        // leaves 0 rather than a negative number. The week limit is looked at only when the row
        // has no day limit.
        r.limitLeft = std::max(0, row.countLimit - (day ? day->count() : 0));
        r.limit = bagui::text("panel_shop_limit_today", {r.limitLeft, bagui::ll(row.countLimit)});
    } else if (row.countLimitWeek > 0) {
        r.limitLeft = std::max(0, row.countLimitWeek - (week ? week->count() : 0));
        r.limit = bagui::text("panel_shop_limit_week", {r.limitLeft, bagui::ll(row.countLimitWeek)});
    }
    const auto* player = PlayerOptData::find();
    // The first reason that applies is kept, in the order level, VIP level, limit. A row without
    // limits keeps limitLeft at -1, so it can't match the test for 0.
    if (player && player->getLevel() < row.reqLevel) r.refusal = "panel_shop_need_level";
    else if (player && player->getViplevel() < row.reqVIPLevel) r.refusal = "panel_shop_need_vip";
    else if (r.limitLeft == 0) r.refusal = row.countLimit > 0 ? "panel_shop_limit_day_reached" : "panel_shop_limit_week_reached";
    return r;
}

// The rows of a shop screen under `path`: name, price, limit and the buy
// button of each row `rows` gives.
template <class Screen>
std::shared_ptr<List> shopRows(LayoutNode* root, const std::string& path, std::weak_ptr<Screen> weak) {
    // The callbacks hold the screen weakly because the screen itself owns the list; a strong
    // pointer here would keep the two alive through each other.
    auto count = [weak] {
        auto self = weak.lock();
        return self ? static_cast<int>(self->rows.size()) : 0;
    };
    return screen::rowList(root, path, ShopPanel::kRow, kShopRowWidth, kShopRowHeight, count, [weak](LayoutNode& row, int i) {
        auto self = weak.lock();
        // The list counts its rows from 1 while the vector starts at 0, so row 1 reads rows[0]. An
        // index outside the present rows leaves the row as it is.
        if (!self || i < 1 || i > static_cast<int>(self->rows.size())) return;
        const auto at = static_cast<std::size_t>(i - 1);
        const auto& r = self->rows[at];
        bagui::label(&row, "txt_name", r.name);
        bagui::label(&row, "txt_price", r.price);
        bagui::label(&row, "txt_limit", r.limit);
        // Rows that only inform, such as the VIP gifts, have buyable false and so lose the button.
        bagui::show(&row, "btn_buy", r.buyable);
        bagui::label(&row, "btn_buy/txt_name", bagui::text("panel_shop_buy"));
        // A gift row names no shop row.
        if (auto item = r.buyable ? ShopDataLib::getShopDataById(r.id) : nullptr)
            bagui::icon(&row, "img", bagui::shown(item->itemType, item->itemId).icon);
        // The tap keeps the row's position, not its data, so it buys what stands at that position
        // when tapped. buyRow checks the position again, since the rows may have become fewer.
        bagui::onTap(&row, "btn_buy/btn_red", [weak, at] {
            if (auto s = weak.lock()) s->buy(at);
        });
    });
}

// The enabled rows of a row type, in the table's order.
std::vector<ShopPanel::Row> rowsOfType(int type, const std::string& priceKey = {}) {
    // The vector is a local copy, so erasing and sorting leave the table untouched.
    std::vector<ShopDataLib::Ptr> list = ShopDataLib::ofType(type);
    // Null rows must go before the sort, whose comparison dereferences both sides. Rows that share
    // an order value keep the sequence in which the table gave them.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r || r->enable != 1; }), list.end());
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    std::vector<ShopPanel::Row> rows;
    for (const auto& r : list) {
        rows.push_back(shopRowOf(*r));
        // A caller with its own currency text, as the guild shop has, replaces the gold or gems
        // price made by shopRowOf; the amount stays the row's saleValue.
        if (!priceKey.empty()) rows.back().price = bagui::text(priceKey, {bagui::ll(r->saleValue)});
    }
    return rows;
}

// Each VIP level's free gift and its state: waiting to be claimed, above the
// player's VIP level, or not to be claimed now.
std::vector<ShopPanel::Row> vipGiftRows() {
    std::vector<ShopPanel::Row> rows;
    const auto* shop = ShopOptData::find();
    const auto* player = PlayerOptData::find();
    // Without a player record the VIP level counts as 0.
    const int vip = player ? player->getViplevel() : 0;
    for (const auto& [level, row] : ViplDataLib::getDataList()) {
        if (!row) continue;
        ShopPanel::Row r;
        r.id = row->level;
        r.buyable = false;
        r.name = bagui::text("panel_shop_vipgift_row", {bagui::ll(row->level)});
        // The shop model's word that a gift can be claimed comes before the level test. For a VIP
        // 3 player with nothing to claim, the level 5 row names the level needed and the level 2
        // row says there is none now.
        if (shop && shop->IsCanGetVipHaoLiById(row->level)) r.limit = bagui::text("panel_shop_vipgift_ready");
        else if (row->level > vip) r.limit = bagui::text("panel_shop_vipgift_level", {bagui::ll(row->level)});
        else r.limit = bagui::text("panel_shop_vipgift_none");
        rows.push_back(std::move(r));
    }
    // The id holds the VIP level, so the gifts read from the lowest level up.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

// A buy the client refuses shows why; any other goes to the server.
void buyRow(const std::vector<ShopPanel::Row>& rows, std::size_t index) {
    // The buy button passes a remembered position, which may lie past the end once the rows were
    // rebuilt.
    if (index >= rows.size()) return;
    if (!rows[index].refusal.empty()) return reply::toast(rows[index].refusal);
    ShopSystem::ShopItemBuyById(rows[index].id, 1);
}

}  // namespace

// Opens the shop or redraws the one already open. The state is read before build(), after which
// the screen would count as open and the wiring below would be skipped. Taps, listener and stored
// pictures are set up on the first open only, so that a second one doesn't double them.
std::shared_ptr<ShopPanel> ShopPanel::open() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        bagui::label(root, "txt_title", bagui::text("panel_shop_title"));
        std::weak_ptr<ShopPanel> weak = p;
        for (int t = 1; t <= kTabs; ++t) {
            const std::string at = "btn_tab_" + std::to_string(t);
            bagui::label(root, at + "/txt_name", bagui::text("panel_shop_tab_" + std::to_string(t)));
            bagui::onTap(root, at + "/btn_blue", [weak, t] {
                if (auto s = weak.lock()) s->gotoTab(t);
            });
        }
        bagui::onTap(root, "btn_go/btn_red", [weak] {
            if (auto s = weak.lock()) s->openTabScreen();
        });
        p->list_ = shopRows(root, "huadong", weak);
        bagui::onTap(root, "panel_spy/panel_spy_zj", [weak] {
            if (auto s = weak.lock()) s->chooseSpy(2);
        });
        bagui::onTap(root, "panel_spy/panel_spy_gj", [weak] {
            if (auto s = weak.lock()) s->chooseSpy(3);
        });
        bagui::onTap(root, "panel_btn/btn_1", [weak] {
            if (auto s = weak.lock()) s->scoutOnce();
        });
        listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
        // The pictures are stored before the first fill(), which puts the gold one on the chosen
        // buttons. Taken later, the gold picture would be recorded as a button's own and would
        // never come off.
        for (const auto& path : choicePaths())
            if (auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path))) p->ownLook_[path] = b->normalImage();
    }
    p->fill();
    // Told once it stands filled, as what follows may point into it (a
    // second open only redraws it).
    if (fresh) dispatchGameEvent(ports::ShopShown{});
    return p;
}

// Choosing a tab both redraws and opens the screen a page tab leads to. fill() alone doesn't open
// it, so a refresh while such a tab is shown won't bring that screen up again.
void ShopPanel::gotoTab(int t) {
    tab = t >= 1 && t <= kTabs ? t : 1;
    ShopSystem::instance().ShopSystem_Type = tab;
    fill();
    openTabScreen();
}

void ShopPanel::openTabScreen() const {
    if (tab == kRecruitTab) places::open(ports::CaptainShop{});
    else if (tab == kExploreTab) places::open(ports::MedalList{.tab = kMedalExploreTab});
}

// Does nothing when the shop is closed or another tab is shown.
void ShopPanel::refreshVipPage() {
    auto p = panel();
    if (p && p->tab == kVipTab) p->fill();
}

// Rebuilds everything that can change on the screen from the current models, whatever caused the
// redraw. It relies on tab being 1 to 6, which gotoTab ensures: tab 3 reads kTabRowType[2], row
// type 8.
void ShopPanel::fill() {
    if (tab <= kRowTabs) rows = rowsOfType(kTabRowType[tab - 1]);
    else if (tab == kVipGiftTab) rows = vipGiftRows();
    else rows.clear();
    auto* root = layout.get();
    const bool page = tab == kRecruitTab || tab == kExploreTab;
    bagui::show(root, "btn_go", page);
    bagui::label(root, "txt_page", page ? bagui::text("panel_shop_page_" + std::to_string(tab)) : std::string());
    bagui::label(root, "btn_go/txt_name", page ? bagui::text("panel_shop_go_" + std::to_string(tab)) : std::string());
    // bound() is asked before get(), so the switches are used only once something provides them.
    const bool discount = tab == kVipTab && ports::ActivitySwitches::bound() && ports::ActivitySwitches::get().getSopzkIsOpenFlag();
    bagui::label(root, "txt_discount", discount ? bagui::text("panel_shop_vip_discount") : std::string());
    const auto* player = PlayerOptData::find();
    bagui::label(root, "txt_gold", bagui::text("panel_shop_gold", {player ? player->getGoldByThousandsStr() : std::string("0")}));
    bagui::label(root, "txt_cash", bagui::text("panel_shop_cash", {bagui::ll(player ? player->getCash() : 0)}));
    bagui::label(root, "txt_tab", bagui::text("panel_shop_tab_" + std::to_string(tab)));
    // The two page tabs have no rows by design, so the empty notice is kept for the tabs that list
    // something.
    bagui::label(root, "txt_none", rows.empty() && !page ? bagui::text("panel_shop_empty") : "");
    // The scouting cards with the draw items held for each.
    bagui::label(root, "panel_spy/txt_zj",
                 bagui::text("panel_shop_spy_mid", {WarehouseSystem::getItemCount(1007) + WarehouseSystem::getItemCount(1259)}));
    // Two item ids count toward the same card: with 2 of 1008 and 3 of 1260 held it shows 5. The
    // card above adds its own pair in the same way.
    bagui::label(root, "panel_spy/txt_gj",
                 bagui::text("panel_shop_spy_senior", {WarehouseSystem::getItemCount(1008) + WarehouseSystem::getItemCount(1260)}));
    bagui::label(root, "panel_btn/txt_1", bagui::text("panel_shop_spy_once", {bagui::text("panel_shop_spy_kind_" + std::to_string(spyKind))}));
    for (int t = 1; t <= kTabs; ++t) wearChosen("btn_tab_" + std::to_string(t) + "/btn_blue", t == tab);
    wearChosen("panel_spy/panel_spy_zj", spyKind == 2);
    wearChosen("panel_spy/panel_spy_gj", spyKind == 3);
    // Comes after rows is replaced, since the list's callbacks read their count and contents from
    // it.
    if (list_) list_->reset();
}

// Changes only the normal picture and passes the pressed one back unchanged. A path that is no
// button, or whose own picture was not stored, is left alone.
void ShopPanel::wearChosen(const std::string& path, bool chosen) {
    auto b = std::dynamic_pointer_cast<engine::Button>(layout->findPath(path));
    const auto own = ownLook_.find(path);
    if (!b || own == ownLook_.end()) return;
    static const std::string gold = GlobalSystem::translatePicResType("#tab_bar_btn_gold.png", true);
    b->loadTextures(chosen ? gold : own->second, b->pressedImage());
}

void ShopPanel::chooseSpy(int kind) {
    // A kind other than 3 becomes 2, so spyKind only ever holds one of the two cards. The event
    // goes out after fill(), when the chosen card already wears gold.
    spyKind = kind == 3 ? 3 : 2;
    fill();
    dispatchGameEvent(ports::ScoutingCardChosen{.kind = spyKind});
}

void ShopPanel::scoutOnce() {
    ShopSystem::instance().Spy2Ship(spyKind, 1, false, true);
}

void ShopPanel::buy(std::size_t index) { buyRow(rows, index); }

// ---- the guild shop ----

std::shared_ptr<GuildShopPanel> GuildShopPanel::open() {
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        bagui::label(root, "txt_title", bagui::text("panel_guild_shop_title"));
        p->list_ = shopRows(root, "list", std::weak_ptr<GuildShopPanel>(p));
        listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
        // Marked open before the purchase counts are asked for, so their
        // reply refreshes this screen and leaves the main shop shut.
        GuildOptData::instance().setShopIsOpen(true);
        // Without a sender nothing is requested, and the rows show the counts already held.
        if (auto* s = SocketSender::find()) s->getShopItemData();
    }
    p->fill();
    return p;
}

// Clears the mark set on opening, so that later shop data is no longer taken as meant for this
// screen. find() is used so that closing needs no guild model to exist.
void GuildShopPanel::closePanel() {
    if (auto* g = GuildOptData::find()) g->setShopIsOpen(false);
    BagShopScreen<GuildShopPanel>::closePanel();
}

void GuildShopPanel::fill() {
    // The limits and refusals come from the same code as in the main shop; only the price text
    // differs.
    rows = rowsOfType(kRowType, "panel_guild_shop_price");
    auto* root = layout.get();
    bagui::label(root, "txt_none", rows.empty() ? bagui::text("panel_guild_shop_empty") : "");
    if (list_) list_->reset();
}

void GuildShopPanel::buy(std::size_t index) { buyRow(rows, index); }

// Code 0 names the goods bought, 1 to 5 have a text each, and other codes share one text that
// carries the number: 3 picks the third refusal, 7 shows the general failure with 7.
void ShopPanel::Wind_Words(int res, int id) {
    if (res == 0) {
        Alerts::instance().Wind_Words(boughtText(id));
        return;
    }
    if (res >= 1 && res <= 5) return reply::toastCode("panel_shop_txt_windword_", res);
    reply::toast("panel_shop_buy_fail", {bagui::ll(res)});
}

void GuildShopPanel::Wind_Words(int res, int id, int count) {
    if (res == 0) {
        // A count below 1 is shown as 1, so a reply with count 0 still reads "x1".
        Alerts::instance().Wind_Words(ShopPanel::boughtText(id) + " x" + std::to_string(std::max(1, count)));
        return;
    }
    if (res >= 1 && res <= 5) return reply::toastCode("panel_guild_shop_windword_", res);
    reply::toast("panel_shop_buy_fail", {bagui::ll(res)});
}

// Uses the item's own name, not the shop row's name or count. An id missing from the table leaves
// just the success text.
std::string ShopPanel::boughtText(int id) {
    auto row = ShopDataLib::getShopDataById(id);
    return reply::text("panel_shop_txt_windword_0") + (row ? bagui::shown(row->itemType, row->itemId).name : std::string());
}

void ShopPanel::revelSpyShow() {
    // The draw counters of the shop's draw tab; the main tabs have none to tick.
    if (!isOpen()) return;
}

}  // namespace kh
