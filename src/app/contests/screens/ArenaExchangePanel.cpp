/*
 * Turns the exchange table into a list of rows and a tap on one into a request. wire() gives the
 * list a count callback and a row callback, and both call rows(), so a row number points at the
 * same place in the same order. draw() writes the labels around the list and resets it, which is
 * how newer arena data reaches the counts. A tap changes nothing on the screen itself: the counts
 * come from what ArenaSystem holds.
 */
#include "app/contests/screens/ArenaExchangePanel.h"

#include <algorithm>
#include <charconv>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/ArenaSystem.h"
#include "app/kit/LayoutRowList.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

constexpr float kRowWidth = 842, kRowHeight = 100;

// A cell of the table as a whole number; 0 when it is none.
int cellNumber(const std::string& cell) {
    // from_chars leaves n untouched when it finds no number or one too large for an int, so the 0
    // set here is the fallback. "12x" gives 12, while "" and " 5" give 0.
    int n = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), n);
    return n;
}

std::string rowCaption(const ArenaExchangeDataLib& r) {
    const std::string name = r.name.empty() ? reply::text("panel_contest_dh_item", {r.itemId}) : r.name;
    // An empty or zero count cell still reads as one piece: "" becomes 0 and shows as x1.
    return name + " x" + std::to_string(std::max(1, cellNumber(r.itemCount)));
}

}  // namespace

int ArenaDuiHuanPanel::getCountById(int id) {
    const auto& arena = ArenaSystem::instance();
    const auto* data = arena.getRankData();
    if (!data) return 0;
    // The ids and the times are parallel lists, matched by position. Stopping at the shorter one
    // keeps both reads in range.
    for (int i = 0; i < data->exchangeids_size() && i < data->exchangetimes_size(); ++i)
        if (data->exchangeids(i) == id) return data->exchangetimes(i);
    return 0;
}

std::vector<ArenaExchangeDataLib::Ptr> ArenaDuiHuanPanel::rows() {
    std::vector<ArenaExchangeDataLib::Ptr> out;
    for (const auto& [key, row] : ArenaExchangeDataLib::getDataList())
        if (row) out.push_back(row);
    // Sorted as numbers, so "9" comes before "10"; ids with the same number keep the table's
    // order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return cellNumber(a->id) < cellNumber(b->id); });
    return out;
}

void ArenaDuiHuanPanel::wire() {
    list_ = layoutRowList(
        layout.get(), "list", "contest_exchange_item", kRowWidth, kRowHeight, [] { return static_cast<int>(rows().size()); },
        [](LayoutNode& row, int i) {
            const auto all = rows();
            // The list counts its rows from 1, the vector from 0.
            if (i < 1 || i > static_cast<int>(all.size())) return;
            const auto& r = *all[static_cast<std::size_t>(i - 1)];
            // The tap keeps this number by value, because the vector behind r is gone once the row
            // is drawn.
            const int id = cellNumber(r.id);
            screen::label(&row, "txt_name", rowCaption(r));
            screen::label(&row, "txt_price",
                          reply::text("panel_arena_dh_price", {static_cast<long long>(cellNumber(r.itemCost)),
                                                               static_cast<long long>(cellNumber(r.buyRank)),
                                                               static_cast<long long>(cellNumber(r.buyLevelLimited))}));
            const int limit = cellNumber(r.buyTimeLimited);
            // A limit of 0 or less means none is shown; writing the empty text also clears
            // whatever the label held.
            screen::label(&row, "txt_limit",
                          limit > 0 ? reply::text("panel_arena_dh_limit", {static_cast<long long>(getCountById(id)),
                                                                            static_cast<long long>(limit)})
                                    : std::string{});
            screen::label(&row, "btn_buy/txt_name", reply::text("panel_contest_dh_buy"));
            contestRowTap(row, "btn_buy/btn_red", [id] { scenekit::send([id](SocketSender& s) { s.ArenaExchange(id, 1); }); });
        });
}

void ArenaDuiHuanPanel::draw() {
    screen::label(layout.get(), "txt_title", reply::text("panel_arena_dh_title"));
    const auto& arena = ArenaSystem::instance();
    const auto* data = arena.getRankData();
    screen::label(layout.get(), "txt_points",
                  data ? reply::text("panel_arena_dh_rank", {static_cast<long long>(data->rank())}) : std::string{});
    screen::label(layout.get(), "txt_empty", rows().empty() ? reply::text("panel_contest_dh_empty") : std::string{});
    if (list_) list_->reset();
}

}  // namespace kh
