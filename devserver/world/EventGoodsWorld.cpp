// The world of military goods, the power contest, urgent recruit and dispatch, navy supply.
// Costs are fixed; no balance rules.
//
// Military goods (both worlds): one recharge reward and one challenge reward
// ready to claim, a discounted good with 3 left, and the exchange rows of the
// shipped exchange tables (listed from the start, none made; 20 of each token
// held): an exchange takes the row's token costs times the count and puts the
// row's goods, times the count, into the bag, up to the row's count limit. Result codes of an action: 1 (no such row), 2 (already
// claimed, not reached, or the exchange's limit reached), 3 (too few tokens),
// 4 (the discount sold out). The power contest: the
// commander's power is 5000; a claim of a grade already claimed gets 1. The
// urgent events: the package costs 50 gems; a second purchase gets 1,
// a task not ready 2, the item before the package 3, too few gems 4. The navy supply: one
// pack with one award earned; a score-shop row costs its price and gives its
// gift; an award not earned gets 1, a row not in the shop 1, a purchase
// beyond the score 2, one beyond the row's limit 3. The items a prize or an award shows
// join the bag.

#include <algorithm>
#include <string>

#include "EventGoodsRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "festival.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;
using world::Exchange;

// The exchange rows of the two goods tables (EventGoodsRows.h).
using world::GoodsExchangeRow;
using world::kGoodsExchange;
using world::kSndWorldGoodsExchange;
// The event's two tokens (activity items).
constexpr int kGoodsToken1 = 1611, kGoodsToken2 = 1612;

template <std::size_t N>
const GoodsExchangeRow* goodsExchangeRow(const GoodsExchangeRow (&rows)[N], int id) {
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}
// The urgent events' package, in gems (the price their switch settings name).
constexpr int kUrgentPackagePrice = 50;

template <class Data>
void goodsMilitaryRules(world::Rules& rules, const char* key) {
    using Action = std::conditional_t<std::is_same_v<Data, msg::DseMilitaryGoodsData>, msg::DseMilitaryGoodsAction,
                                      msg::DseSndWorldMilitaryGoodsAction>;
    using DataReq = std::conditional_t<std::is_same_v<Data, msg::DseMilitaryGoodsData>, msg::DceMilitaryGoodsData,
                                       msg::DceSndWorldMilitaryGoodsData>;
    using ActionReq = std::conditional_t<std::is_same_v<Data, msg::DseMilitaryGoodsData>, msg::DceMilitaryGoodsAction,
                                         msg::DceSndWorldMilitaryGoodsAction>;
    rules.on<DataReq>([key](const DataReq&, Exchange& ex) { ex.reply(world::kept<Data>(ex.state(), "events", key)); });
    constexpr bool kNormal = std::is_same_v<Data, msg::DseMilitaryGoodsData>;
    rules.on<ActionReq>([key](const ActionReq& q, Exchange& ex) {
        auto d = world::kept<Data>(ex.state(), "events", key);
        Action r;
        r.set_actiontype(q.actiontype());
        r.set_id(q.id());
        r.set_times(q.times());
        const int times = std::max(1, q.times());
        int result = 0;
        bool gave = false;
        const auto claim = [&](auto* rows) {
            for (auto& row : *rows)
                if (row.id() == q.id() && row.state() == 1) {
                    row.set_state(2);
                    return 0;
                }
            return 2;
        };
        switch (q.actiontype()) {
            case 0: result = claim(d.mutable_rechargedata()); break;
            case 1: result = claim(d.mutable_challengedata()); break;
            case 2: {
                result = 4;
                for (auto& row : *d.mutable_discountdata())
                    if (row.id() == q.id() && row.count() >= times) {
                        row.set_count(row.count() - times);
                        r.set_count(row.count());
                        result = 0;
                    }
                break;
            }
            case 3: {
                const GoodsExchangeRow* row =
                    kNormal ? goodsExchangeRow(kGoodsExchange, q.id()) : goodsExchangeRow(kSndWorldGoodsExchange, q.id());
                if (!row) {
                    result = 1;
                    break;
                }
                msg::MilitaryGoodsDiscount* made = nullptr;
                for (auto& e : *d.mutable_exchangedata())
                    if (e.id() == q.id()) made = &e;
                const int done = made ? made->count() : 0;
                if (done + times > row->limit) {
                    result = 2;
                    break;
                }
                const long long cost1 = static_cast<long long>(row->cost1) * times;
                const long long cost2 = static_cast<long long>(row->cost2) * times;
                if (d.itmenum1() < cost1 || d.itmenum2() < cost2) {
                    result = 3;
                    break;
                }
                d.set_itmenum1(static_cast<int>(d.itmenum1() - cost1));
                d.set_itmenum2(static_cast<int>(d.itmenum2() - cost2));
                if (!made) {
                    made = d.add_exchangedata();
                    made->set_id(q.id());
                }
                made->set_count(done + times);
                r.set_count(made->count());
                r.set_times(times);
                world::addBagItem(ex.state(), row->item, static_cast<long long>(row->scale) * times);
                gave = true;
                break;
            }
            default: result = 1; break;
        }
        r.set_result(result);
        r.set_itmeid1(d.itmeid1());
        r.set_itmenum1(d.itmenum1());
        r.set_itmeid2(d.itmeid2());
        r.set_itmenum2(d.itmenum2());
        if (result == 0) world::keep(ex.state(), "events", key, d);
        ex.reply(r);
        // The goods exchanged join the bag.
        if (gave) ex.reply(world::bagList(ex.state()));
    });
}

template <class Reply, class Request>
void goodsUrgentRules(world::Rules& rules, const char* key) {
    rules.on<Request>([key](const Request& q, Exchange& ex) {
        auto d = world::kept<Reply>(ex.state(), "events", key);
        d.set_op_type(q.op_type());
        d.clear_challengeprizes();
        int res = 0;
        switch (q.op_type()) {
            case 0: break;
            case 1:
                if (d.status() != 0) {
                    res = 1;
                } else if (world::playerFigure(ex.state(), "cash") < kUrgentPackagePrice) {
                    res = 4;
                } else {
                    world::spendGems(ex, kUrgentPackagePrice);
                    d.set_status(1);
                }
                break;
            case 2: {
                res = 2;
                for (auto& c : *d.mutable_challenge_list())
                    if (c.challenge_id() == q.challenge_id() && c.status() == 1 && d.status() != 0) {
                        c.set_status(2);
                        auto* drop = d.mutable_challengeprizes()->add_droplist();
                        drop->set_type(1);
                        drop->set_id(1004);
                        drop->set_count(2);
                        res = 0;
                    }
                break;
            }
            case 3:
                if (d.status() != 1)
                    res = 3;
                else
                    d.set_status(2);
                break;
            default: res = 1; break;
        }
        d.set_res(res);
        if (res == 0) world::keep(ex.state(), "events", key, d);
        ex.reply(d);
        if (res == 0 && q.op_type() == 1) world::pushPlayer(ex);
        // The prizes shown join the bag.
        if (res == 0 && d.challengeprizes().droplist_size() > 0) {
            for (const auto& drop : d.challengeprizes().droplist()) world::addBagItem(ex.state(), drop.id(), drop.count());
            ex.reply(world::bagList(ex.state()));
        }
    });
}

void goodsPowerRules(world::Rules& rules) {
    rules.on<msg::DcePowerRaceOp>([](const msg::DcePowerRaceOp& q, Exchange& ex) {
        auto d = world::kept<msg::DsePowerRaceOp>(ex.state(), "events", "power_contest");
        d.set_op_type(q.op_type());
        d.set_res(0);
        if (q.op_type() == 1) {
            const auto& got = d.got_grades();
            if (std::find(got.begin(), got.end(), q.power_grade()) != got.end() || q.power_grade() > d.max_power()) {
                d.set_res(1);
            } else {
                d.add_got_grades(q.power_grade());
                world::keep(ex.state(), "events", "power_contest", d);
            }
        }
        ex.reply(d);
    });
}

// The score shop's rows (EventGoodsRows.h) and what their gifts hold
// (giftData.txt: type, id, count).
using world::kNavyShop;
using world::NavyShopRow;
struct GiftPart {
    int gift, type, id, count;
};
constexpr GiftPart kNavyGifts[] = {{5001, 3, 0, 20000}, {5001, 1, 1004, 2}, {5003, 4, 0, 50},   {5003, 1, 1006, 1},
                                   {5201, 1, 1004, 5},  {5201, 1, 1005, 2}, {5201, 1, 1010, 3}};

// A purchase of score-shop row `id`: 1 a row the shop lacks, 2 a price beyond
// the score, 3 the row's limit reached; on 0 the score is paid, the row
// counted and `bought` holds the row's gift.
int navyShopBuy(int id, msg::DseNavySupply& d, msg::DropList& bought) {
    const NavyShopRow* row = nullptr;
    for (const auto& r : kNavyShop)
        if (r.id == id) row = &r;
    if (row == nullptr) return 1;
    if (d.score() < row->score) return 2;
    msg::NavySupplyShopItem* kept = nullptr;
    for (auto& it : *d.mutable_shopitems())
        if (it.id() == id) kept = &it;
    if (row->limit != -1 && kept != nullptr && kept->times() >= row->limit) return 3;
    if (kept == nullptr) {
        kept = d.add_shopitems();
        kept->set_id(id);
    }
    kept->set_times(kept->times() + 1);
    d.set_score(d.score() - row->score);
    for (const auto& part : kNavyGifts)
        if (part.gift == row->gift) {
            auto* drop = bought.add_droplist();
            drop->set_type(part.type);
            drop->set_id(part.id);
            drop->set_count(part.count);
        }
    return 0;
}

void goodsNavyRules(world::Rules& rules) {
    rules.on<msg::DceNavySupply>([](const msg::DceNavySupply& q, Exchange& ex) {
        auto d = world::kept<msg::DseNavySupply>(ex.state(), "events", "navy_supply");
        msg::DropList bought;
        d.set_opcode(q.opcode());
        d.clear_droplist();
        d.clear_id();
        d.clear_shopitemid();
        int ret = 0;
        if (q.opcode() == 2) {
            ret = 1;
            for (auto& it : *d.mutable_items())
                if (it.id() == q.id() && it.rechargetimes() > it.times()) {
                    it.set_times(it.times() + 1);
                    auto* drop = d.mutable_droplist()->add_droplist();
                    drop->set_type(1);
                    drop->set_id(1010);
                    drop->set_count(3);
                    ret = 0;
                }
            d.set_id(q.id());
        } else if (q.opcode() == 3) {
            d.set_shopitemid(q.shopitemid());
            ret = navyShopBuy(q.shopitemid(), d, bought);
        } else if (q.opcode() != 1) {
            ret = 1;
        }
        d.set_ret(ret);
        if (ret == 0) {
            auto keptState = d;
            keptState.clear_droplist();
            world::keep(ex.state(), "events", "navy_supply", keptState);
        }
        ex.reply(d);
        // The award shown joins the bag; a bought row's gift is granted.
        if (ret == 0 && d.droplist().droplist_size() > 0) {
            for (const auto& drop : d.droplist().droplist()) world::addBagItem(ex.state(), drop.id(), drop.count());
            ex.reply(world::bagList(ex.state()));
        }
        if (ret == 0) world::grantDrops(ex, bought);
    });
}

const char* const kGoodsMilitaryState =
    "rechargetotal: 100 rechargedata { id: 1 state: 1 } commoncount: 3 elitecount: 1 arenacount: 2 treasurecount: 0 "
    "challengedata { id: 1 state: 1 } discountdata { id: 1 count: 3 } itmeid1: 1611 itmenum1: 20 itmeid2: 1612 "
    "itmenum2: 20 result: 0 probecount: 1 traincount: 1 exchangedata { id: 1 count: 0 } exchangedata { id: 2 count: 0 } "
    "exchangedata { id: 3 count: 0 }";

}  // namespace

void world::addEventGoodsWorld(nlohmann::json& world) {
    auto& events = world["state"]["events"];
    events["jzzb"] = textToJson<msg::DseMilitaryGoodsData>(kGoodsMilitaryState);
    events["riraru_jzzb"] = textToJson<msg::DseSndWorldMilitaryGoodsData>(kGoodsMilitaryState);
    events["power_contest"] = textToJson<msg::DsePowerRaceOp>("max_power: 5000");
    const char* urgent = "status: 0 challenge_list { challenge_id: 1 progress: 1 status: 1 }";
    events["urgent_recruit"] = textToJson<msg::DseUrgentRecruit>(urgent);
    events["urgent_dispatch"] = textToJson<msg::DseUrgentDispatch>(urgent);
    events["navy_supply"] =
        textToJson<msg::DseNavySupply>("score: 100 recharge: 60 items { id: 1 times: 0 rechargetimes: 1 }");
    // The switches: the military goods' edition 1; the urgent events open from level 1, 50 gems, item 1004.
    addEventSwitch(world, 77, "1");
    addEventSwitch(world, 98);
    addEventSwitch(world, 69);
    addEventSwitch(world, 121, "0|1|50|1004");
    addEventSwitch(world, 122, "0|1|50|1004");
    addEventSwitch(world, 114);
}

void world::addEventGoodsRules(Rules& rules) {
    goodsMilitaryRules<msg::DseMilitaryGoodsData>(rules, "jzzb");
    goodsMilitaryRules<msg::DseSndWorldMilitaryGoodsData>(rules, "riraru_jzzb");
    goodsPowerRules(rules);
    goodsUrgentRules<msg::DseUrgentRecruit, msg::DceUrgentRecruit>(rules, "urgent_recruit");
    goodsUrgentRules<msg::DseUrgentDispatch, msg::DceUrgentDispatch>(rules, "urgent_dispatch");
    goodsNavyRules(rules);
}

}  // namespace kh::devserver
