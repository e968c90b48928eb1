// The world of military goods, the power contest, urgent recruit and dispatch, navy supply.
// Costs are fixed; no balance rules.
//
// Military goods (both worlds): one recharge reward and one challenge reward
// ready to claim, a discounted good with 3 left, and the exchange rows of the
// shipped exchange tables (listed from the start, none made; 20 of each token
// held): an exchange takes the row's token costs times the count and puts the
// row's goods, times the count, into the bag, up to the row's count limit; a
// claim gives the gift of its reward's row, a discounted good costs its row's
// gems and gives its row's gift (EventGoodsRows.h). Result codes of an action:
// 1 (no such row, a VIP level below the good's, too few gems), 2 (already
// claimed, not reached, or the exchange's limit reached), 3 (too few tokens),
// 4 (the discount sold out). The power contest: the commander's power is the
// line-up's; a grade reached gives its gift once, any other claim gets 1. The
// urgent events: the package costs the gems of its switch; a second purchase
// gets 1, a task not ready 2, the item before the package 3, too few gems 4,
// an event the account's switches do not list 5;
// a task's reward is its row's gift. The navy supply: one pack with one award
// earned, the pack's gift; a score-shop row costs its price and gives its
// gift; an award not earned gets 1, a row not in the shop 1, a purchase
// beyond the score 2, one beyond the row's limit 3.

#include <algorithm>
#include <string>

#include "EventGoodsRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "bag.pb.h"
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
// The urgent events' package, in gems, where their switch names no price.
constexpr int kUrgentPackagePrice = 50;

template <std::size_t N>
const world::GoodsClaimRow* goodsClaimRow(const world::GoodsClaimRow (&rows)[N], int id) {
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}
const world::GoodsSaleRow* goodsSaleRow(int id) {
    for (const auto& r : world::kGoodsSale)
        if (r.id == id) return &r;
    return nullptr;
}

// What a granted action changed beyond its tokens: the gift to grant (0 for
// none) and the gems it cost.
struct GoodsGrant {
    int gift = 0;
    int times = 1;
    long long gems = 0;
};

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
        GoodsGrant grant;
        // A recharge or challenge reward ready (state 1) is claimed once and
        // gives the gift of its table row, which the screen names.
        const auto claim = [&](auto* rows, const world::GoodsClaimRow* row) {
            if (row == nullptr) return 1;
            for (auto& kept : *rows)
                if (kept.id() == q.id() && kept.state() == 1) {
                    kept.set_state(2);
                    grant.gift = row->gift;
                    return 0;
                }
            return 2;
        };
        switch (q.actiontype()) {
            case 0:
                result = claim(d.mutable_rechargedata(), kNormal ? goodsClaimRow(world::kGoodsRecharge, q.id())
                                                                 : goodsClaimRow(world::kSndWorldGoodsRecharge, q.id()));
                break;
            case 1:
                result = claim(d.mutable_challengedata(), kNormal ? goodsClaimRow(world::kGoodsChallenge, q.id())
                                                                  : goodsClaimRow(world::kSndWorldGoodsChallenge, q.id()));
                break;
            case 2: {
                // A discounted good: its price in gems a piece, from the VIP
                // level its row names, while goods are left; it gives its gift.
                const auto* sale = goodsSaleRow(q.id());
                const long long price = sale ? static_cast<long long>(sale->gems) * times : 0;
                result = 4;
                if (sale == nullptr || world::playerFigure(ex.state(), "viplevel") < sale->vip ||
                    world::playerFigure(ex.state(), "cash") < price) {
                    result = 1;
                    break;
                }
                for (auto& row : *d.mutable_discountdata())
                    if (row.id() == q.id() && row.count() >= times) {
                        row.set_count(row.count() - times);
                        r.set_count(row.count());
                        grant = {sale->gift, times, price};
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
        if (result == 0 && grant.gems > 0) world::spendGems(ex, grant.gems);
        ex.reply(r);
        // The goods exchanged join the bag; a claim's or a purchase's gift is
        // granted (each list it changed follows, the record last of all).
        if (gave) ex.reply(world::bagList(ex.state()));
        if (result == 0 && grant.gift != 0) {
            msg::DropList drops;
            for (int i = 0; i < grant.times; ++i) drops.MergeFrom(world::giftDrops(grant.gift));
            world::grantDrops(ex, drops);
        }
        if (result == 0 && grant.gems > 0) world::pushPlayer(ex);
    });
}

template <class Reply, class Request, std::size_t N>
void goodsUrgentRules(world::Rules& rules, const char* key, int entry, const world::UrgentChallengeRow (&challenges)[N]) {
    rules.on<Request>([key, entry, &challenges](const Request& q, Exchange& ex) {
        auto d = world::kept<Reply>(ex.state(), "events", key);
        d.set_op_type(q.op_type());
        d.clear_challengeprizes();
        int res = 0;
        // The package's price: the switch's third parameter, which the screen
        // shows; an event whose switch the account is not sent is not open (5).
        const long long price = world::switchParam(ex.state(), entry, 3, kUrgentPackagePrice);
        switch (q.op_type() == 0 || world::switchListed(ex.state(), entry) ? q.op_type() : -1) {
            case -1: res = 5; break;
            case 0: break;
            case 1:
                if (d.status() != 0) {
                    res = 1;
                } else if (world::playerFigure(ex.state(), "cash") < price) {
                    res = 4;
                } else {
                    world::spendGems(ex, price);
                    d.set_status(1);
                }
                break;
            case 2: {
                res = 2;
                int gift = 0;
                for (const auto& row : challenges)
                    if (row.id == q.challenge_id()) gift = row.gift;
                for (auto& c : *d.mutable_challenge_list())
                    if (c.challenge_id() == q.challenge_id() && c.status() == 1 && d.status() != 0 && gift != 0) {
                        c.set_status(2);
                        *d.mutable_challengeprizes() = world::giftDrops(gift);
                        res = 0;
                    }
                break;
            }
            case 3:
                // The event's item (the switch's fourth parameter), one, as its screen shows it.
                if (d.status() != 1 || world::switchParam(ex.state(), entry, 4) <= 0) {
                    res = 3;
                } else {
                    d.set_status(2);
                    auto* item = d.mutable_challengeprizes()->add_droplist();
                    item->set_type(1);
                    item->set_id(static_cast<int>(world::switchParam(ex.state(), entry, 4)));
                    item->set_count(1);
                }
                break;
            default: res = 1; break;
        }
        d.set_res(res);
        if (res == 0) world::keep(ex.state(), "events", key, d);
        ex.reply(d);
        if (res == 0 && q.op_type() == 1) world::pushPlayer(ex);
        // The prizes shown are granted.
        if (res == 0 && d.challengeprizes().droplist_size() > 0) world::grantDrops(ex, d.challengeprizes());
    });
}

// The power contest: the commander's power is the line-up's (as the top
// bar shows it); a grade of the grades' table up to it is claimed once and
// gives its gift. Refused (1, nothing changed): a grade the table lacks, one
// claimed already, one above the power.
void goodsPowerRules(world::Rules& rules) {
    rules.on<msg::DcePowerRaceOp>([](const msg::DcePowerRaceOp& q, Exchange& ex) {
        auto d = world::kept<msg::DsePowerRaceOp>(ex.state(), "events", "power_contest");
        const long long power = world::playerFigure(ex.state(), "power");
        d.set_op_type(q.op_type());
        d.set_res(0);
        int gift = 0;
        if (q.op_type() == 1) {
            const auto& got = d.got_grades();
            for (const auto& g : world::kPowerGrades)
                if (g.power == q.power_grade()) gift = g.gift;
            if (gift == 0 || std::find(got.begin(), got.end(), q.power_grade()) != got.end() || q.power_grade() > power) {
                d.set_res(1);
                gift = 0;
            } else {
                d.add_got_grades(q.power_grade());
                world::keep(ex.state(), "events", "power_contest", d);
            }
        }
        d.set_max_power(static_cast<int>(power));
        ex.reply(d);
        if (gift != 0) world::grantDrops(ex, world::giftDrops(gift));
    });
}

// The score shop's rows and the recharge packs (EventGoodsRows.h); what
// their gifts hold is the gift table's (GiftRows.h).
using world::kNavyShop;
using world::NavyShopRow;
// The gift of a recharge pack of the event (0 for a pack it lacks).
int navyPackGift(int id) {
    for (const auto& p : world::kNavyPacks)
        if (p.id == id) return p.gift;
    return 0;
}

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
    bought = world::giftDrops(row->gift);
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
                if (it.id() == q.id() && it.rechargetimes() > it.times() && navyPackGift(q.id()) != 0) {
                    it.set_times(it.times() + 1);
                    *d.mutable_droplist() = world::giftDrops(navyPackGift(q.id()));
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
        // The award shown is granted; so is a bought row's gift.
        if (ret == 0) world::grantDrops(ex, d.droplist());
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
    events["power_contest"] = json::object();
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
    goodsUrgentRules<msg::DseUrgentRecruit, msg::DceUrgentRecruit>(rules, "urgent_recruit", 122, world::kUrgentRecruitChallenges);
    goodsUrgentRules<msg::DseUrgentDispatch, msg::DceUrgentDispatch>(rules, "urgent_dispatch", 121,
                                                                     world::kUrgentDispatchChallenges);
    goodsNavyRules(rules);
}

}  // namespace kh::devserver
