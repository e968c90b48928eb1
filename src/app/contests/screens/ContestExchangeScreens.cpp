/*
 * Draws a contest's exchange, with the shop rows on sale and the points held, and sends the
 * purchase when a row's button is tapped. The template takes its shop rows, points and text keys
 * from the Self class, so one body serves both exchanges. wire() makes the list once, draw()
 * refills the rows behind it, and Wind_Words() turns a purchase result into a toast and redraws
 * after a success.
 */
#include "app/contests/screens/ContestExchangeScreens.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ItemDataLib.h"
#include "app/models/PlayerOptData.h"

namespace kh {

namespace exchange {

constexpr int kItemRow = 1;  // a row that sells a bag item

// Works on a new vector and leaves the table's own rows in place; null rows and rows with enable 0
// are dropped.
std::vector<ShopDataLib::Ptr> enabledInOrder(const std::vector<ShopDataLib::Ptr>& shop) {
    std::vector<ShopDataLib::Ptr> out;
    for (const auto& row : shop)
        if (row && row->enable != 0) out.push_back(row);
    // The id breaks ties: rows with order 2 and id 9, order 1 and id 7, order 2 and id 4 come out
    // as ids 7, 4, 9.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->order != b->order ? a->order < b->order : a->id < b->id;
    });
    return out;
}

std::string rowName(const ShopDataLib& row) {
    if (!row.name.empty()) return row.name;
    // The item table is asked only for bag item rows; other types go straight to the numbered
    // name.
    if (row.itemType == kItemRow)
        if (auto item = ItemDataLib::getItemById(row.itemId); item && !item->name.empty()) return item->name;
    return screenpath::text("panel_contest_dh_item", {static_cast<long long>(row.itemId)});
}

// knownCodes is the highest known code, not how many there are: with 3, the codes 0 to 3 get their
// own key, while 4 and -1 get "other".
std::string resultKey(const std::string& prefix, int res, int knownCodes) {
    if (res >= 0 && res <= knownCodes) return prefix + std::to_string(res);
    return prefix + "other";
}

}  // namespace exchange

namespace {

constexpr float kExchangeRowWidth = 842, kExchangeRowHeight = 100;

}  // namespace

template <class Self>
void ContestExchange<Self>::wire() {
    auto* root = this->layout.get();
    screen::onTap(root, "close", [] { Self::close(); });
    // Needs a panel already owned by a shared_ptr, so this cannot run from a constructor. The
    // pointer is weak because the list belongs to the panel and its callbacks would otherwise keep
    // the panel alive.
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(this->shared_from_this());
    list_ = screen::rowListOf<ContestExchange<Self>, ShopDataLib::Ptr>(
        root, "list", "contest_exchange_item", kExchangeRowWidth, kExchangeRowHeight, weak, &ContestExchange<Self>::rows_,
        [weak](LayoutNode& row, const ShopDataLib::Ptr& record, int) {
            const auto& r = *record;
            // A count below 1 is shown as x1.
            screen::label(&row, "txt_name", exchange::rowName(r) + " x" + std::to_string(std::max(1, r.itemCount)));
            screen::label(&row, "txt_price", screenpath::text(Self::kPoints, {static_cast<long long>(r.saleValue)}));
            screen::label(&row, "txt_limit",
                          r.countLimit > 0 ? screenpath::text("panel_contest_dh_limit", {static_cast<long long>(r.countLimit)})
                                           : std::string{});
            screen::label(&row, "btn_buy/txt_name", screenpath::text("panel_contest_dh_buy"));
            // Copied out of the record, so the tap handler does not depend on the row data that
            // draw() replaces.
            const int id = r.id, price = r.saleValue;
            contestRowTap(row, "btn_buy/btn_red", [weak, id, price] {
                auto s = weak.lock();
                if (!s) return;
                // Not enough points: the server would refuse; say so at once.
                if (Self::points() < price) return reply::toast("panel_contest_dh_short");
                // Set only once the points check has passed, so it names the last request sent,
                // not a confirmed purchase.
                s->bought_ = id;
                scenekit::send([id](SocketSender& q) { q.ShopItemBuyById(id, 1); });
            });
        });
}

template <class Self>
void ContestExchange<Self>::draw() {
    auto* root = this->layout.get();
    rows_ = exchange::enabledInOrder(Self::shopRows());
    const std::string title = screenpath::text(Self::kTitle);
    screen::label(root, "title", title);
    screen::label(root, "txt_title", title);
    const std::string points = screenpath::text(Self::kPoints, {static_cast<long long>(Self::points())});
    screen::label(root, "number", points);
    screen::label(root, "txt_points", points);
    screen::label(root, "count", std::string{});
    screen::label(root, "txt_empty", rows_.empty() ? screenpath::text("panel_contest_dh_empty") : std::string{});
    // Must follow the refill of rows_, so that the list is rebuilt from the new rows.
    if (list_) list_->reset();
}

// The member bodies live in this source file, so each exchange class needs its instantiation here;
// without it the program would not link.
template class ContestExchange<DianFengTiaozhanDHPanel>;
template class ContestExchange<GuardBiwuDHPanel>;

// ---- the peak challenge's exchange ----

int DianFengTiaozhanDHPanel::points() {
    auto& s = DianFengTiaoZhanSystem::instance();
    return s.battleachive;
}

// The code is also passed as the text's argument, so the shared "other" text can show which one
// came.
void DianFengTiaozhanDHPanel::Wind_Words(int res) {
    reply::toast(exchange::resultKey("panel_dftz_dh_wind_", res, 3), {static_cast<long long>(res)});
    if (res == 0) RefreshPanel();
}

// ---- the weekly tournament's exchange ----

int GuardBiwuDHPanel::points() { return PlayerOptData::instance().getPrestige(); }

void GuardBiwuDHPanel::Wind_Words(int res, int id) {
    if (res == 0) {
        // An id the shop table does not know still gives a success toast, with the bare number as
        // the name.
        auto row = ShopDataLib::getShopDataById(id);
        reply::toast("panel_guard_biwu_dh_wind_0", {row ? exchange::rowName(*row) : std::to_string(id)});
        RefreshPanel();
        return;
    }
    reply::toast(exchange::resultKey("panel_guard_biwu_dh_wind_", res, 3), {static_cast<long long>(res)});
}

}  // namespace kh
