/*
 * Supplies the content of two list screens, a shop and a hall of players, and runs the dialog that
 * buys fights. The list screens provide only titles, info lines and rows, which their shared base
 * turns into a display. The figures come from the ladder singleton and the player's honour at the
 * moment of building, so a screen shows old numbers until it is redrawn. Purchases are handed to
 * the ladder; no balance or counter is changed here.
 */
#include "app/contests/screens/RushHourStoreScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/contests/RushHourSystem.h"
#include "app/tables/ItemDataLib.h"
#include "app/tables/RankRobTables.h"
#include "app/models/PlayerOptData.h"

namespace kh {

namespace {

RushHourSystem& rhsLadder() { return RushHourSystem::instance(); }

long long rhsNum(int n) { return static_cast<long long>(n); }

int rhsHonour() { return PlayerOptData::instance().getRush_honor(); }

// Falls back to a generic text carrying the id when the item is missing from the table or has an
// empty name, so a shop row still gets a label.
std::string rhsItemName(int itemId) {
    auto item = ItemDataLib::getItemById(itemId);
    if (item && !item->name.empty()) return item->name;
    return screenpath::text("panel_rushhour_shop_item", {rhsNum(itemId)});
}

}  // namespace

// ---- the shop

std::string RushHourShopPanel::title() const { return screenpath::text("panel_rushhour_shop"); }

std::string RushHourShopPanel::info() const { return screenpath::text("panel_rushhour_honour_held", {rhsNum(rhsHonour())}); }

// A purchase goes as op 7 with the shop row's id; an item the honour held
// cannot pay for keeps its button off.
std::vector<RushHourRow> RushHourShopPanel::makeRows() const {
    std::vector<RushHourRow> out;
    const int honour = rhsHonour();
    for (const auto& [id, row] : rankshopDataLib::getItemList()) {
        // The id is copied into a plain int because a lambda cannot capture a structured binding
        // before C++20; each button then keeps its own id after the loop ends.
        const int shopId = id;
        out.push_back({rhsItemName(row->itemId), screenpath::text("panel_rushhour_shop_price", {rhsNum(row->price)}),
                       screenpath::text("panel_rushhour_shop_buy"), honour >= row->price, [shopId] {
                           rhsLadder().buyShopItem(shopId);
                       }});
    }
    return out;
}

// ---- the honour hall

std::string RushHourRongYaoPanel::title() const { return screenpath::text("panel_rushhour_honour"); }

// The worship line appears in one ladder step only; in other steps the empty string leaves the
// info line without text.
std::string RushHourRongYaoPanel::info() const {
    auto& r = rhsLadder();
    if (r.GetRushHourStep() != RushHourSystem::MB) return "";
    return screenpath::text(r.worshiped ? "panel_rushhour_worship_done" : "panel_rushhour_worship_open");
}

std::vector<RushHourRow> RushHourRongYaoPanel::makeRows() const {
    std::vector<RushHourRow> out;
    for (const auto& h : rhsLadder().honor_hall)
        out.push_back({screenpath::text("panel_rushhour_player", {h.name(), rhsNum(h.region())}),
                       screenpath::text("panel_rushhour_honour_season", {rhsNum(h.id())}), "", false, nullptr});
    return out;
}

// ---- the fight purchase

void RushHourBuyAlert::wire() {
    auto* root = layout.get();
    screenpath::label(root, "txt_title", screenpath::text("panel_rushhour_buy_title"));
    screenpath::label(root, "btn_cancel/txt_name", screenpath::text("alert_cancel"));
    screenpath::label(root, "btn_ok/txt_name", screenpath::text("panel_rushhour_buy"));
    screenpath::onTap(root, "btn_cancel/btn", [] { close(); });
    // The button callback lives in the layout, which the screen itself holds. A strong pointer in
    // it would close an ownership cycle, so it locks a weak one and a tap after the screen is gone
    // does nothing.
    std::weak_ptr<RushHourBuyAlert> weak = std::static_pointer_cast<RushHourBuyAlert>(shared_from_this());
    screenpath::onTap(root, "btn_ok/btn", [weak] {
        if (auto s = weak.lock()) s->buy();
    });
}

void RushHourBuyAlert::draw() {
    auto& r = rhsLadder();
    auto* root = layout.get();
    const int left = r.buysLeft();
    screenpath::label(root, "txt_info", screenpath::text("panel_rushhour_buy_left", {rhsNum(left), rhsNum(r.fightsLeft())}));
    const int price = r.nextFightPrice();
    // The limit message takes precedence over the price. With buys left, a price of 0 is still
    // printed, while a negative one gives an empty text.
    screenpath::label(root, "txt_cost",
                      left <= 0   ? screenpath::text("panel_rushhour_error_wind_9")
                      : price >= 0 ? screenpath::text("panel_rushhour_buy_price", {rhsNum(price)})
                                   : std::string());
    screenpath::enable(root, "btn_ok/btn", left > 0);
}

// Reads the remaining buys again because the button's state dates from the last draw and the count
// may have changed since.
void RushHourBuyAlert::buy() {
    auto& r = rhsLadder();
    // The limit is the server's too; the dialog only spares a request it would refuse.
    if (r.buysLeft() <= 0) return scenekit::toast(screenpath::text("panel_rushhour_error_wind_9"));
    r.buyFights();
}

}  // namespace kh
