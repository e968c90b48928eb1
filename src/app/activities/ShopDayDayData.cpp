#include "app/activities/ShopDayDayData.h"

#include <algorithm>

#include "app/activities/screens/ActivityListScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/managers/EventManager.h"

namespace kh {

namespace {

// A reply's points and rank, where it gives them.
template <class Reply>
std::optional<int> pointOf(const Reply& r) {
    return r.has_point() ? std::optional<int>(r.point()) : std::nullopt;
}
template <class Reply>
std::optional<int> rankOf(const Reply& r) {
    return r.has_rank() ? std::optional<int>(r.rank()) : std::nullopt;
}

// The open shop screen redraws (nothing while it is closed).
void refreshDayDayScreen() { ActivityTJPanel::refresh(); }

}  // namespace

void ShopDayDayData::setGoods(const google::protobuf::RepeatedField<int>& ids, const google::protobuf::RepeatedField<int>& times) {
    goods.clear();
    // Entry i of one list belongs to entry i of the other; a good without its count is not on offer.
    for (int i = 0; i < ids.size() && i < times.size(); ++i) goods[ids.Get(i)] = times.Get(i);
}

void ShopDayDayData::showTttjPanel(const msg::DseDayDayOpen& pkg) {
    setGoods(pkg.idlist(), pkg.idtimes());
    discount = pkg.discount();
    point = pkg.point();
    rank = pkg.rank();
    discountRefreshes = pkg.lastdiscountfreetime();
    goodsRefreshes = pkg.lastgoodsfreetime();
    if (openPanel.take()) ActivityTJPanel::show();
}

void ShopDayDayData::showTttjRankPanel(const msg::DseDayDayRank& pkg) {
    setPointAndRank(pkg.has_score() ? std::optional<int>(pkg.score()) : std::nullopt,
                    pkg.has_rank() ? std::optional<int>(pkg.rank()) : std::nullopt);
    if (openRankPanel.take()) ActivityTjRankPanel::open(pkg);
}

void ShopDayDayData::discountRefreshed(const msg::DseDayDayDiscountRefresh& pkg) {
    spendCash(pkg.costcash());
    ++discountRefreshes;
    discount = pkg.discount();
    setPointAndRank(pointOf(pkg), rankOf(pkg));
    refreshDayDayScreen();
}

void ShopDayDayData::goodsRefreshed(const msg::DseDayDayGoodsRefresh& pkg) {
    spendCash(pkg.costcash());
    ++goodsRefreshes;
    setGoods(pkg.idlist(), pkg.idtimes());
    // The discount the screen keeps in force; without the screen the state's stays.
    if (auto kept = ActivityTJPanel::getMRCount()) discount = *kept;
    setPointAndRank(pointOf(pkg), rankOf(pkg));
    refreshDayDayScreen();
}

void ShopDayDayData::exchanged(const msg::DseDayDayExchange& pkg) {
    if (auto it = goods.find(pkg.id()); it != goods.end()) ++it->second;
    setPointAndRank(pointOf(pkg), rankOf(pkg));
    refreshDayDayScreen();
}

void ShopDayDayData::setPointAndRank(std::optional<int> newPoint, std::optional<int> newRank) {
    if (newPoint) point = *newPoint;
    if (newRank) rank = *newRank;
}

void ShopDayDayData::pointAndRank(const msg::DseDayDayPointAndRank& pkg) {
    setPointAndRank(pointOf(pkg), rankOf(pkg));
    refreshDayDayScreen();
}

void ShopDayDayData::spendCash(int cost) {
    if (cost <= 0) return;
    auto& player = PlayerOptData::instance();
    player.setCash(std::max(0, player.getCash() - cost));
}

}  // namespace kh
