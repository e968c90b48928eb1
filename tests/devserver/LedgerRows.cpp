// The requests of the ledger priced by a shipped row (Ledger.h): the claims,
// draws, exchanges and purchases of the limited-time events whose screens
// read their prize or price from a row of res/config. What a granted one
// changes is read here from the shipped files themselves (never from the
// server's copies), so a rule that shows a row's prize and grants another,
// or none, fails in whichever case sends it.

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Ledger.h"
#include "ShippedTable.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "equipment.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "world/Rules.h"
#include "world/StateKit.h"

namespace kh::test {

namespace {

using google::protobuf::Message;
using nlohmann::json;
using Row = std::map<std::string, long long>;

const std::vector<Row>& ledgerTable(const std::string& file) {
    static std::map<std::string, std::vector<Row>> read;
    auto it = read.find(file);
    if (it == read.end()) it = read.emplace(file, shippedRows(file)).first;
    return it->second;
}

// The first row of `file` whose `column` is `value` (none when no row is).
std::optional<Row> ledgerRowWhere(const std::string& file, const std::string& column, long long value) {
    for (const auto& r : ledgerTable(file)) {
        const auto at = r.find(column);
        if (at != r.end() && at->second == value) return r;
    }
    return std::nullopt;
}

long long ledgerCell(const Row& r, const std::string& column) {
    const auto at = r.find(column);
    return at == r.end() ? 0 : at->second;
}

// What the gift package `gift` holds, `times` over ("giftData.txt": a drop a line).
Holdings ledgerGift(long long gift, long long times = 1) {
    Holdings out;
    for (const auto& r : ledgerTable("giftData.txt"))
        if (ledgerCell(r, "id") == gift)
            if (const auto key = ledgerDropKey(static_cast<int>(ledgerCell(r, "type")), static_cast<int>(ledgerCell(r, "item")));
                !key.empty())
                out[key] += ledgerCell(r, "count") * times;
    return out;
}

// The gift named by `column` of the row of `file` whose `key` is `value`;
// nothing (no change allowed) when the table holds no such row.
Holdings ledgerRowGift(const std::string& file, const std::string& key, long long value, const std::string& column) {
    const auto row = ledgerRowWhere(file, key, value);
    return row ? ledgerGift(ledgerCell(*row, column)) : Holdings{};
}

template <class M>
const M* ledgerReply(const Replies& replies) {
    for (const auto& m : replies)
        if (const auto* r = dynamic_cast<const M*>(m.get())) return r;
    return nullptr;
}

// The military goods of the world whose recharge, challenge and exchange
// tables are given (both worlds sell the same discounted goods).
LedgerRow ledgerMilitaryGoods(const char* recharge, const char* challenge, const char* exchange) {
    return [=](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
        const auto* d = m.GetDescriptor();
        const auto* r = m.GetReflection();
        const int type = r->GetInt32(m, d->FindFieldByName("actiontype"));
        const int id = r->GetInt32(m, d->FindFieldByName("id"));
        const long long times = std::max(1, r->GetInt32(m, d->FindFieldByName("times")));
        switch (type) {
            case 0: return ledgerRowGift(recharge, "id", id, "rechargegift");
            case 1: return ledgerRowGift(challenge, "id", id, "reawardid");
            case 2: {
                const auto row = ledgerRowWhere("MilitarygoodsSale.txt", "id", id);
                if (!row) return Holdings{};
                Holdings out = ledgerGift(ledgerCell(*row, "salegoods"), times);
                out["gems"] -= ledgerCell(*row, "costdiamonds") * times;
                return out;
            }
            case 3: {
                const auto row = ledgerRowWhere(exchange, "id", id);
                if (!row) return Holdings{};
                return Holdings{{ledgerDropKey(static_cast<int>(ledgerCell(*row, "exchangeitem")), static_cast<int>(ledgerCell(*row, "itemid"))),
                                 ledgerCell(*row, "scale") * times}};
            }
            default: return Holdings{};
        }
    };
}

// The urgent events: the package for the gems of the switch (its third
// parameter), a task's reward of its row, the event's item (the fourth).
LedgerRow ledgerUrgent(int entry, const char* challenges) {
    return [=](const Message& m, const json& before, const Replies&) -> std::optional<Holdings> {
        const int op = m.GetReflection()->GetInt32(m, m.GetDescriptor()->FindFieldByName("op_type"));
        const int id = m.GetReflection()->GetInt32(m, m.GetDescriptor()->FindFieldByName("challenge_id"));
        switch (op) {
            case 1: return Holdings{{"gems", -devserver::world::switchParam(before, entry, 3)}};
            case 2: return ledgerRowGift(challenges, "id", id, "reawardid");
            case 3: return Holdings{{"item " + std::to_string(devserver::world::switchParam(before, entry, 4)), 1}};
            default: return Holdings{};
        }
    };
}

// Goods of `file` exchanged `times` over (at least once): the row's drop
// (kind, item, count columns) that often; the points paid are not a holding.
Holdings ledgerPointGoods(const char* file, const char* type, const char* item, const char* count, long long id, long long times) {
    const auto row = ledgerRowWhere(file, "id", id);
    if (!row) return Holdings{};
    const auto key = ledgerDropKey(static_cast<int>(ledgerCell(*row, type)), static_cast<int>(ledgerCell(*row, item)));
    if (key.empty()) return Holdings{};
    return Holdings{{key, ledgerCell(*row, count) * std::max(1LL, times)}};
}

// A score reward of the coastal storm or the thunder bombing (opt 1, the row
// of `gift_score`); the attacks take their gems and show their drops.
template <class Request>
LedgerRow ledgerScoreGift(const char* table) {
    return [=](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
        const auto& q = static_cast<const Request&>(m);
        if (q.opt() != 1) return std::nullopt;
        return ledgerRowGift(table, "id", q.gift_score(), "giftid");
    };
}

const std::map<std::string, LedgerRow>& ledgerRowsBuilt() {
    static const std::map<std::string, LedgerRow> all = {
        {"DceMilitaryGoodsAction",
         ledgerMilitaryGoods("MilitarygoodsRecharge.txt", "MilitarygoodsChallenge.txt", "MilitarygoodsExchange.txt")},
        {"DceSndWorldMilitaryGoodsAction",
         ledgerMilitaryGoods("JPMilitarygoodsCost.txt", "JPMilitarygoodsChallenge.txt", "JPMilitarygoodsExchange.txt")},
        {"DcePowerRaceOp",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DcePowerRaceOp&>(m);
             if (q.op_type() != 1) return Holdings{};
             return ledgerRowGift("PowerRacePowerReward.txt", "power", q.power_grade(), "gift_id");
         }},
        {"DceUrgentRecruit", ledgerUrgent(122, "urgentRecruitChallenge.txt")},
        {"DceUrgentDispatch", ledgerUrgent(121, "urgentDispatchChallenge.txt")},
        {"DceNavySupply",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceNavySupply&>(m);
             if (q.opcode() == 2) return ledgerRowGift("seaShop.txt", "id", q.id(), "giftID");
             if (q.opcode() == 3) return ledgerRowGift("seashopscore.txt", "id", q.shopitemid(), "giftID");
             return Holdings{};
         }},
        {"DceCentennialNavy",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceCentennialNavy&>(m);
             if (q.eventtype() != 3) return Holdings{};
             return ledgerRowGift("NavyMemorial.txt", "id", q.day(), "giftid");
         }},
        {"DceRechargeGiftGain",
         [](const Message& m, const json&, const Replies& replies) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceRechargeGiftGain&>(m);
             // An answer with no gift is the refusal.
             const auto* r = ledgerReply<msg::DseRechargeGiftGain>(replies);
             if (r == nullptr || r->list().droplist_size() == 0) return Holdings{};
             for (const auto& row : ledgerTable("RechargeGift.txt"))
                 if (ledgerCell(row, "rechargecount") == q.cashid() && ledgerCell(row, "rechargetime") == q.times())
                     return ledgerGift(ledgerCell(row, "giftid"));
             return Holdings{};
         }},
        {"DceCoastalStormOp", ledgerScoreGift<msg::DceCoastalStormOp>("coastalStormSocre.txt")},
        {"DceThunderBombingOp", ledgerScoreGift<msg::DceThunderBombingOp>("thunderBombingSocre.txt")},
        {"DceGuildPackOp",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceGuildPackOp&>(m);
             if (q.op_type() != 1) return Holdings{};
             return ledgerRowGift("legionPack.txt", "id", q.type(), "giftID");
         }},
        {"DceSuperExchangeItem",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceSuperExchangeItem&>(m);
             return ledgerPointGoods("captainSuperExchange.txt", "type", "propid", "propcount", q.id(), q.exchangenum());
         }},
        {"DceCaptainExchange",
         // An exchange (any mode but the list, the refresh and the pieces'
         // hand-in) of a captain: its pieces for the captain, by the captain table.
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceCaptainExchange&>(m);
             if (q.mode() == 3 || q.mode() == 5 || q.mode() == 6) return Holdings{};
             const auto row = ledgerRowWhere("captainData.txt", "id", q.leftid());
             if (!row) return Holdings{};
             return Holdings{{"captain " + std::to_string(q.leftid()), 1},
                             {"captain piece " + std::to_string(ledgerCell(*row, "pieceId")), -ledgerCell(*row, "pieceNum")}};
         }},
        {"DceLimitCaptain",
         // Each captain the result shows: a new one joins, one held already
         // turns into the pieces the captain table names, as many as shown.
         // A draw that is not the free one uses one recruitment item (ten for
         // ten draws) of the bag.
         [](const Message& m, const json& before, const Replies& replies) -> std::optional<Holdings> {
             const auto* r = ledgerReply<msg::DseLimitCaptain>(replies);
             if (r == nullptr) return Holdings{};
             Holdings out;
             const auto& q = static_cast<const msg::DceLimitCaptain&>(m);
             if (q.mode() != 1) out["item 2104"] -= q.mode() == 3 ? 10 : 1;
             const Holdings held = holdings(before);
             for (int i = 0; i < r->captainlist_size(); ++i) {
                 const int id = r->captainlist(i);
                 const std::string captain = "captain " + std::to_string(id);
                 const bool had = held.count(captain) > 0 || out.count(captain) > 0;
                 EXPECT_EQ(i < r->ishave_size() && r->ishave(i), had) << captain << " shown as held: " << !had;
                 if (!had) {
                     out[captain] += 1;
                     continue;
                 }
                 const auto row = ledgerRowWhere("captainData.txt", "id", id);
                 const long long pieces = row ? ledgerCell(*row, "turnPiece") : 0;
                 EXPECT_EQ(i < r->captainpiecelist_size() ? r->captainpiecelist(i) : 0, pieces) << captain << "'s pieces shown";
                 if (row && ledgerCell(*row, "pieceId") != 0)
                     out["captain piece " + std::to_string(ledgerCell(*row, "pieceId"))] += pieces;
             }
             return out;
         }},
        {"DceOlympicOp",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceOlympicOp&>(m);
             if (q.opt() >= 1 && q.opt() <= 3) return Holdings{};
             const auto row = ledgerRowWhere("MilitaryOlympicsShop.txt", "ID", q.value());
             if (!row) return Holdings{};
             const long long n = q.buyno() > 0 ? q.buyno() : 1;
             return Holdings{{ledgerDropKey(static_cast<int>(ledgerCell(*row, "ItemType")), static_cast<int>(ledgerCell(*row, "ItemId"))),
                              ledgerCell(*row, "ItemCount") * n}};
         }},
        {"DceGetThreeYearGift",
         // The blueprint its switch names (the screen's chest shows one).
         [](const Message&, const json& before, const Replies&) -> std::optional<Holdings> {
             return Holdings{{"paper " + std::to_string(devserver::world::switchParam(before, 101, 2)), 1}};
         }},
        {"DceLimitChallenge",
         // A claim of a day (its login reward, a task, an offer, a recharge
         // reward) gives its table row's gift; an offer takes its price.
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceLimitChallenge&>(m);
             switch (q.opcode()) {
                 case 2: return ledgerRowGift("JiXianTiaoZhanDL.txt", "day", q.daynum(), "giftid");
                 case 3: return ledgerRowGift("JiXianTiaoZhanTZ.txt", "id", q.reward_task_id(), "giftid");
                 case 5: return ledgerRowGift("JiXianTiaoZhanCZ.txt", "id", q.reward_task_id(), "giftid");
                 case 4: {
                     const auto row = ledgerRowWhere("JiXianTiaoZhanXG.txt", "id", q.reward_task_id());
                     if (!row) return Holdings{};
                     Holdings out = ledgerGift(ledgerCell(*row, "giftid"));
                     out["gems"] -= ledgerCell(*row, "newPrice");
                     return out;
                 }
                 default: return Holdings{};
             }
         }},
        {"DceGetTaskReward",
         // A daily task's gift (type 0), a score box's (1), or everything the
         // screen lists as claimable before the claim (2): the finished tasks
         // and the boxes the day's score has reached.
         [](const Message& m, const json& before, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceGetTaskReward&>(m);
             if (q.type() == 0) return ledgerRowGift("everydayTaskReward.txt", "id", q.index(), "giftid");
             if (q.type() == 1) return ledgerRowGift("everydayTaskScoreGift.txt", "id", q.index(), "reward");
             Holdings out;
             const auto add = [&out](const Holdings& h) {
                 for (const auto& [k, n] : h) out[k] += n;
             };
             const auto& daily = before["tasks"]["daily"];
             for (std::size_t i = 0; i < daily.value("tasks", json::array()).size(); ++i) {
                 const auto& t = daily["tasks"][i];
                 if (t.value("finishedtimes", 0) >= t.value("maxtimes", 0) && !t.value("hasgetreward", false))
                     add(ledgerRowGift("everydayTaskReward.txt", "id", static_cast<long long>(i) + 1, "giftid"));
             }
             const auto taken = daily.value("hasgetscoregiftlist", json::array());
             for (const auto& r : ledgerTable("everydayTaskScoreGift.txt")) {
                 const auto tier = static_cast<std::size_t>(ledgerCell(r, "id"));
                 if (tier >= 1 && tier <= taken.size() && !taken[tier - 1].get<bool>() &&
                     daily.value("totalscore", 0LL) >= ledgerCell(r, "taskpoint"))
                     add(ledgerGift(ledgerCell(r, "reward")));
             }
             return out;
         }},
        {"DceChallengeTaskData",
         // A challenge task's claim (opcode 2) gives its row's gift, a star
         // reward (3) the gift of its group's row wanting those stars.
         [](const Message& m, const json& before, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceChallengeTaskData&>(m);
             Holdings out;
             if (q.opcode() == 2) {
                 for (const auto& t : before["tasks"]["challenge"].value("datas", json::array()))
                     if ((q.all() || t.value("taskid", 0) == q.taskid()) && t.value("completed", false) &&
                         !t.value("getreward", false))
                         for (const auto& [k, n] : ledgerRowGift("ChallengeTaskMaster.txt", "id", t.value("taskid", 0), "reward"))
                             out[k] += n;
             } else if (q.opcode() == 3) {
                 for (const auto& r : ledgerTable("ChallengeTaskStarReward.txt"))
                     if (ledgerCell(r, "Module") == q.taskclass() && ledgerCell(r, "ReqStar") == q.nstar())
                         return ledgerGift(ledgerCell(r, "Reward"));
             }
             return out;
         }},
        {"DceStageTowerPurchaseAndResurr",
         // Treasure boxes (1, 6) of the stage the purchase names, else of the
         // first odd stage with boxes left: each the gems its box row gives
         // that opening at that stage, and the gold the answer shows. The
         // buffs and the revival are the ledger's economy.
         [](const Message& m, const json& before, const Replies& replies) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceStageTowerPurchaseAndResurr&>(m);
             if (q.type() != 1 && q.type() != 6) return std::nullopt;
             const auto stages = before["pve"]["tower"]["data"].value("stagelist", json::array());
             int stage = q.stagenum();
             for (std::size_t i = 0; stage == 0 && i < stages.size(); i += 2)
                 if (stages[i].value("boxtimes", 0) > stages[i].value("openboxtimes", 0)) stage = static_cast<int>(i) + 1;
             if (stage < 1 || static_cast<std::size_t>(stage) > stages.size()) return Holdings{};
             Holdings out = shown(replies);
             const int opened = stages[static_cast<std::size_t>(stage - 1)].value("openboxtimes", 0);
             static const auto boxes = shippedTextRows("stageTowerBox.txt");
             for (int b = 1; b <= std::max(1, q.boxnum()); ++b)
                 for (const auto& row : boxes) {
                     if (std::atoi(row.at("time").c_str()) != opened + b) continue;
                     // The row's prices, "|20|20|...", one a stage.
                     std::stringstream cut(row.at("priceStage"));
                     int at = 0;
                     for (std::string cell; std::getline(cut, cell, '|');)
                         if (!cell.empty() && ++at == stage) out["gems"] -= std::atoll(cell.c_str());
                 }
             return out;
         }},
        {"DceSeikoShopHandle",
         // A purchase (2) of the offer at `pos`: its row's goods for its
         // row's price, in precision points (18) or gems (4). A refresh is
         // the ledger's economy.
         [](const Message& m, const json&, const Replies& replies) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceSeikoShopHandle&>(m);
             if (q.type() != 2) return std::nullopt;
             const auto* shop = ledgerReply<msg::DseSeikoShopData>(replies);
             if (shop == nullptr || q.pos() < 1 || q.pos() > shop->shoplist_size()) return Holdings{};
             const auto row = ledgerRowWhere("stageTowerShopData.txt", "id", shop->shoplist(q.pos() - 1).id());
             if (!row) return Holdings{};
             Holdings out{{ledgerDropKey(static_cast<int>(ledgerCell(*row, "type")), static_cast<int>(ledgerCell(*row, "item"))),
                           ledgerCell(*row, "count")}};
             out[ledgerDropKey(static_cast<int>(ledgerCell(*row, "costType")), 0)] -= ledgerCell(*row, "costValue");
             return out;
         }},
        {"DceResourceBuy",
         // The resource contest's attempt: the gems of the day's purchase's row.
         [](const Message&, const json& before, const Replies&) -> std::optional<Holdings> {
             const long long bought = devserver::world::stateInt(before, "/crossServer/resource/buys", 0);
             const auto row = ledgerRowWhere("robResourceCost.txt", "time", bought + 1);
             return row ? Holdings{{"gems", -ledgerCell(*row, "cost")}} : Holdings{};
         }},
        {"DceResourceExchange",
         // The good its row names, `count` times (its price is the contest's
         // resource, no holding of the account).
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceResourceExchange&>(m);
             const auto row = ledgerRowWhere("robResourceShopData.txt", "id", q.id());
             if (!row) return Holdings{};
             const auto key = ledgerDropKey(static_cast<int>(ledgerCell(*row, "itemType")), static_cast<int>(ledgerCell(*row, "itemId")));
             return Holdings{{key, ledgerCell(*row, "count") * std::max(1, q.count())}};
         }},
        {"DceGetDayLimitFight",
         // A limit war goal's reward: the gift its row names.
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             return ledgerRowGift("sevengoals.txt", "id", static_cast<const msg::DceGetDayLimitFight&>(m).id(), "reward");
         }},
        {"DceRechargeBackGift",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             return ledgerRowGift("rechargeBackGift.txt", "id", static_cast<const msg::DceRechargeBackGift&>(m).id(), "giftid");
         }},
        {"DceRechargeSevenDayRequest",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             return ledgerRowGift("rechargeEveryday.txt", "id", static_cast<const msg::DceRechargeSevenDayRequest&>(m).day(), "giftid");
         }},
        {"DceXmasSpecialGift",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceXmasSpecialGift&>(m);
             if (q.opcode() != 2) return Holdings{};
             return ledgerRowGift("XmasSpecialGift.txt", "id", q.id(), "giftid");
         }},
        {"DceTradeFleet",
         // A purchase (opt 2): the row's goods for its price in gems.
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceTradeFleet&>(m);
             const auto row = q.opt() == 2 ? ledgerRowWhere("tradeFleets.txt", "id", q.index()) : std::nullopt;
             if (!row) return Holdings{};
             return Holdings{{ledgerDropKey(static_cast<int>(ledgerCell(*row, "goodsType")), static_cast<int>(ledgerCell(*row, "itemId"))),
                              ledgerCell(*row, "num")},
                             {"gems", -ledgerCell(*row, "price")}};
         }},
        {"DceConsumeExchange",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceConsumeExchange&>(m);
             return ledgerPointGoods("ConsumeExchange.txt", "type", "propid", "propcount", q.id(), q.exchangenum());
         }},
        {"DceRechargeExchange",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceRechargeExchange&>(m);
             return ledgerPointGoods("rechargeExchange.txt", "itemType", "itemId", "count", q.id(), q.exchangenum());
         }},
        {"DceRechargeGiftExchange",
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceRechargeGiftExchange&>(m);
             return ledgerPointGoods("RechargeGiftExchange.txt", "itemType", "itemId", "count", q.exchangeid(), q.times());
         }},
        {"DceTuanGouOpt",
         // A purchase (2): the goods' gift for its price in gems.
         [](const Message& m, const json&, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceTuanGouOpt&>(m);
             const auto row = q.opt_type() == 2 ? ledgerRowWhere("groupBuyGoods.txt", "id", q.opt_value()) : std::nullopt;
             if (!row) return Holdings{};
             Holdings out = ledgerGift(ledgerCell(*row, "giftid"));
             out["gems"] -= ledgerCell(*row, "price");
             return out;
         }},
        {"DcePlaneMilitaryGoodsAction",
         // The plane goods: the recharge reward items owed (one a step of the
         // switch's recharge figure, less those received), a login day's gift,
         // a pack's gift for its gems, a card exchange's goods for its cards.
         [](const Message& m, const json& before, const Replies&) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DcePlaneMilitaryGoodsAction&>(m);
             const long long times = std::max(1, q.times());
             switch (q.actiontype()) {
                 case 0: {
                     const json& p = before["events"]["planegoods"];
                     const long long step = devserver::world::switchParam(before, 117, 1);
                     if (step <= 0) return Holdings{};
                     return Holdings{{"item 1648", p.value("rechargetotal", 0LL) / step - p.value("rechargegiftnum", 0LL)}};
                 }
                 case 1: return ledgerRowGift("PlaneMilitaryGoodsLogin.txt", "id", q.id(), "giftId");
                 case 2: {
                     const auto row = ledgerRowWhere("PlaneMilitaryGoodsSale.txt", "id", q.id());
                     if (!row) return Holdings{};
                     Holdings out = ledgerGift(ledgerCell(*row, "salegoods"));
                     out["gems"] -= ledgerCell(*row, "costdiamonds");
                     return out;
                 }
                 case 3: {
                     const auto row = ledgerRowWhere("PlaneMilitaryGoodsExchange.txt", "id", q.id());
                     if (!row) return Holdings{};
                     Holdings out{{ledgerDropKey(static_cast<int>(ledgerCell(*row, "exchangeitem")), static_cast<int>(ledgerCell(*row, "itemid"))),
                                   ledgerCell(*row, "scale") * times}};
                     out["item " + std::to_string(ledgerCell(*row, "cardid"))] -= ledgerCell(*row, "cost") * times;
                     return out;
                 }
                 default: return Holdings{};
             }
         }},
        {"DceLogOffRecoveryOp",
         // The entry's reward its answer shows, for the gold (first) or the
         // gems (second) of the entry's row.
         [](const Message& m, const json&, const Replies& replies) -> std::optional<Holdings> {
             const auto& q = static_cast<const msg::DceLogOffRecoveryOp&>(m);
             if (q.opt() != 1 && q.opt() != 2) return Holdings{};
             const auto row = ledgerRowWhere("Recovery.txt", "id", q.index());
             if (!row) return Holdings{};
             Holdings out = shown(replies);
             if (q.opt() == 1) out["gold"] -= ledgerCell(*row, "costCoin");
             else out["gems"] -= ledgerCell(*row, "costCash");
             return out;
         }},
    };
    return all;
}

}  // namespace

const std::map<std::string, LedgerRow>& ledgerRows() { return ledgerRowsBuilt(); }

}  // namespace kh::test
