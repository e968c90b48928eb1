#pragma once
// The daily discount shop's state: the discount in force, the player's
// points and rank, the refresh counts of the discount and of the goods, and
// how often each goods row was bought; with the open-on-reply flags of the
// shop screen and of its ranking. Every reply of the shop updates it.
//
// The two paid refreshes report what they cost but not the new balance: the
// gems shown drop by the cost at once, never below zero, and the next player
// record from the server sets the balance it holds.

#include <map>
#include <optional>

#include "app/base/replies/ReplyConventions.h"
#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ShopDayDayData : public Module<ShopDayDayData> {
public:
    int discount = 0, point = 0, rank = 0;
    int discountRefreshes = 0, goodsRefreshes = 0;
    std::map<int, int> goods;  // goods id -> bought
    reply::OneShot openPanel, openRankPanel;

    // The shop's record, as its screens read it.
    static const ShopDayDayData& getTttjData() { return instance(); }

    // DseDayDayOpen: the whole state; opens the shop screen when it was asked for.
    void showTttjPanel(const msg::DseDayDayOpen& pkg);
    // DseDayDayRank: the points and rank; opens the ranking when it was asked for.
    void showTttjRankPanel(const msg::DseDayDayRank& pkg);
    // The successful replies.
    void discountRefreshed(const msg::DseDayDayDiscountRefresh& pkg);
    void goodsRefreshed(const msg::DseDayDayGoodsRefresh& pkg);
    void exchanged(const msg::DseDayDayExchange& pkg);
    // The points and the rank, each replaced only when the reply gives it.
    void setPointAndRank(std::optional<int> newPoint, std::optional<int> newRank);
    void pointAndRank(const msg::DseDayDayPointAndRank& pkg);

    // Takes a paid refresh's cost off the gems shown, never below zero.
    static void spendCash(int cost);

private:
    void setGoods(const google::protobuf::RepeatedField<int>& ids, const google::protobuf::RepeatedField<int>& times);
};

}  // namespace kh
