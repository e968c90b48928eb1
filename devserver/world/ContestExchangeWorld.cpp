// The contests' exchanges: the purchase message of the shop rows of the
// weekly tournament's exchange (row 103, paid in prestige, state["player"])
// and of the peak challenge's exchange (row 105, paid in the achievement
// points of state["peak"]["achive"]). A bought row gives its item into the
// bag; the points come first (the player record, or the peak challenge's
// points push), then the purchase reply, then the bag. Every other row stays
// with the bag's shop (buyContestExchange, called by the shop's purchase).
// Fixed prices, no daily limit.
//
// Result codes: 3 not enough points.

#include <algorithm>
#include <string>

#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
#include "crossserver.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

struct ExchangeRow {
    int id, item, count, price;
    bool peak;  // paid in the peak challenge's points, else in prestige
};

constexpr ExchangeRow kExchangeRows[] = {
    {103, 1010, 1, 100, false},
    {105, 1005, 1, 100, true},
};

long long exchangePoints(Exchange& ex, bool peak) {
    return peak ? jsonInt(ex.state()["peak"].value("achive", json(0))) : playerFigure(ex.state(), "prestige");
}

void payExchange(Exchange& ex, bool peak, long long cost) {
    if (!peak) {
        addToPlayer(ex.state(), "prestige", -cost);
        pushPlayer(ex);
        return;
    }
    auto& p = ex.state()["peak"];
    p["achive"] = exchangePoints(ex, true) - cost;
    msg::DseUserTeamData points;
    points.set_battleachive(static_cast<int>(jsonInt(p["achive"])));
    ex.reply(points);
}

}  // namespace

bool buyContestExchange(const msg::DceBuy& q, Exchange& ex) {
    for (const auto& row : kExchangeRows) {
        if (row.id != q.id()) continue;
        msg::DseBuy r;
        r.set_id(q.id());
        r.set_count(q.count());
        const long long n = std::max(1, q.count());
        const long long cost = row.price * n;
        if (exchangePoints(ex, row.peak) < cost) {
            r.set_res(3);
            ex.reply(r);
            return true;
        }
        payExchange(ex, row.peak, cost);
        addBagItem(ex.state(), row.item, row.count * n);
        r.set_res(0);
        ex.reply(r);
        ex.reply(bagList(ex.state()));
        return true;
    }
    return false;
}

}  // namespace kh::devserver::world
