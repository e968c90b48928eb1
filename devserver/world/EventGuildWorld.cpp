// The world of flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup.
// Costs are fixed; no balance rules.
//
// What each event remembers lives under state["events"][<event>]: the
// flower giving's free givings and score (a giving scores 10, ten 100, and
// drops one fixed item), the guild packs bought and claimed, the limit
// challenge's days and what was taken of them, the plane fly's recharge and
// receipt, the battlefield aid's scores, claims and free aids per field (an
// aid of kind 0, 1, 2 scores 1, 10, 50; every full 20 points is one claim),
// the lantern team and claimed awards (award n needs a score of n x 100),
// today's guild donation and its reward, and the world cup's points, four
// matches, cheers and cheer rewards taken (a cheer for the winner earns 20
// points); the captain exchange's captains on offer, the ones exchanged,
// its free refreshes and its discount. A guild pack's claim gives its row's
// gift, a captain's exchange takes the pieces it is made of, and the limit
// challenge's claims give (its offers take) what the rows of its tables name
// (EventPrizeRows.h).

#include <algorithm>
#include <iterator>
#include <string>

#include "EventPrizeRows.h"
#include "GearRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "lottery.pb.h"
#include "social.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;
using namespace world;

// The switch parameters the client reads: the flower giving's level, prices
// and gold (positions 1, 3, 4, 10, 11), the plane fly's recharge and gift,
// the battlefield aid's gold per aid kind (5 to 7), the lanterns' level and items.
constexpr const char* kFlowerPara = "1||20|180||||||500|5000";
constexpr const char* kPlanePara = "300|1";
constexpr const char* kAidPara = "||||100|1000|5000";
constexpr const char* kLanternPara = "1|||2001|2002";

constexpr int kFlowerScore = 10;
constexpr long long kFlowerOneGems = 20, kFlowerTenGems = 180;     // kFlowerPara 3 and 4
constexpr long long kFlowerOneGold = 500, kFlowerTenGold = 5000;   // kFlowerPara 10 and 11
constexpr long long kAidGold[] = {100, 1000, 5000};                // kAidPara 5 to 7
constexpr int kFlowerDropItem = 2001;
constexpr int kAidStep = 20;
constexpr int kAidPoints[] = {1, 10, 50};
constexpr int kLanternAwardStep = 100;
constexpr int kDonationNeeded = 200;
constexpr int kDropType = 1;  // an item
constexpr int kCheerPoints = 20;  // the world cup's reward of a cheer for the winner

json& guildEvent(Exchange& ex, const char* name) { return ex.state()["events"][name]; }

// A drop of `count` of `item` shown in `out` and granted (the bag follows).
void guildDrop(Exchange& ex, msg::DropList& out, int item, int count) {
    msg::DropList one;
    auto* d = one.add_droplist();
    d->set_type(kDropType);
    d->set_id(item);
    d->set_count(count);
    out.MergeFrom(one);
    grantDrops(ex, one);
}

std::string guildPlayerName(Exchange& ex) {
    const std::string name = ex.state()["player"].value("name", "");
    return name.empty() ? "Commander" : name;
}

// ---- flower giving

void onShineTimes(const msg::DceShineTimesAction& q, Exchange& ex) {
    auto& s = guildEvent(ex, "flowers");
    msg::DseShineTimesAction r;
    copyForm(q, r);
    r.set_opt(q.opt());
    r.set_res(0);
    if (q.opt() == 2) {
        // One giving is free while free givings last, else it costs its gems;
        // ten always cost theirs; each brings its gold (the switch's prices and gold).
        const int times = q.tengive() ? 10 : 1;
        const int free = static_cast<int>(jsonInt(s["freetimes"]));
        const bool freeGive = !q.tengive() && free > 0;
        const long long price = freeGive ? 0 : q.tengive() ? kFlowerTenGems : kFlowerOneGems;
        if (playerFigure(ex.state(), "cash") < price) {
            r.set_res(2);
        } else {
            if (freeGive) s["freetimes"] = free - 1;
            spendGems(ex, price);
            addToPlayer(ex.state(), "gold", q.tengive() ? kFlowerTenGold : kFlowerOneGold);
            s["score"] = jsonInt(s["score"]) + kFlowerScore * times;
            r.set_flower(q.flower());
            r.set_tengive(q.tengive());
            guildDrop(ex, *r.mutable_droplist(), kFlowerDropItem, times);
        }
    }
    const int score = static_cast<int>(jsonInt(s["score"]));
    r.set_freetimes(static_cast<int>(jsonInt(s["freetimes"])));
    r.set_score(score);
    r.set_seniorcaptain(static_cast<int>(jsonInt(s["seniorcaptain"])));
    // Two rivals of fixed score; the player ranks among them.
    struct Entry {
        std::string uid, name;
        int score;
    };
    std::vector<Entry> ranks{{"20001", "Admiral Vance", 300}, {"20002", "Captain Reyes", 120}, {ex.uid(), guildPlayerName(ex), score}};
    std::ranges::stable_sort(ranks, [](const Entry& a, const Entry& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        auto* e = r.add_rankdata();
        e->set_uid(ranks[i].uid);
        e->set_name(ranks[i].name);
        e->set_score(ranks[i].score);
        if (ranks[i].uid == ex.uid()) r.set_rank(static_cast<int>(i + 1));
    }
    ex.reply(r);
    if (q.opt() == 2 && r.res() == 0) pushPlayer(ex);
}

// ---- captain exchange

constexpr int kCaptainOffered = 3;  // captains on offer at a time

// The pieces of `piece` the account holds (its captain piece list).
long long captainPiecesHeld(Exchange& ex, int piece) {
    const auto list = kept<msg::DseCaptainPieceList>(ex.state(), "gear", "captainPieces");
    for (const auto& p : list.captainpiecelist())
        if (p.id() == piece) return p.count();
    return 0;
}

// `n` pieces of `piece` taken from the account's list (a stack at none leaves it).
void takeCaptainPieces(Exchange& ex, int piece, long long n) {
    auto list = kept<msg::DseCaptainPieceList>(ex.state(), "gear", "captainPieces");
    auto* rows = list.mutable_captainpiecelist();
    for (int i = 0; i < rows->size(); ++i)
        if (rows->Get(i).id() == piece) {
            const long long left = rows->Get(i).count() - n;
            if (left > 0) rows->Mutable(i)->set_count(static_cast<int>(left));
            else rows->DeleteSubrange(i, 1);
            break;
        }
    keep(ex.state(), "gear", "captainPieces", list);
}

bool captainHeld(Exchange& ex, int id) {
    const auto list = kept<msg::DseCaptainList>(ex.state(), "gear", "captains");
    for (const auto& c : list.captainlist())
        if (c.id() == id) return true;
    return false;
}

// The next `kCaptainOffered` captains of the captain table that are made of
// pieces, after `last`, from the first again past the table's end.
json captainNextOffer(long long last) {
    constexpr auto n = static_cast<long long>(std::size(kCaptainPieces));
    long long at = 0;
    for (long long i = 0; i < n; ++i)
        if (kCaptainPieces[i].makes == last) at = i + 1;
    json offer = json::array();
    for (int k = 0; k < kCaptainOffered; ++k) offer.push_back(kCaptainPieces[(at + k) % n].makes);
    return offer;
}

// Info (3) shows what is on offer; a refresh (5) offers the next three
// captains of the captain table, spending a free refresh while one is left; a
// hand-in of pieces (6) needs some pieces (or all of them) and earns a
// discount; an exchange (4) or any other mode takes a captain on offer
// (`leftid`) that the account does not hold for the pieces it is made of (the
// captain table's piece and count, as the screen shows them): the captain
// joins the account and leaves the offer for the exchanged ones. Refused
// with nothing changed: 1 a captain not on offer, 3 too few of its pieces,
// 4 a captain the account holds already.
void onCaptainExchange(const msg::DceCaptainExchange& q, Exchange& ex) {
    auto& s = guildEvent(ex, "captainExchange");
    msg::DseCaptainExchange r;
    r.set_mode(q.mode());
    r.set_res(0);
    auto offer = s.value("offer", json::array());
    if (!offer.is_array()) offer = json::array();
    const PieceRow* made = nullptr;
    switch (q.mode()) {
        case 3: break;
        case 5: {
            offer = captainNextOffer(offer.empty() ? 0 : jsonInt(offer.back()));
            if (jsonInt(s.value("free_reset", json(0))) > 0) s["free_reset"] = jsonInt(s["free_reset"]) - 1;
            break;
        }
        case 6:
            if (!q.piece_all() && q.piece_list_size() == 0) r.set_res(1);
            else s["discount"] = jsonInt(s.value("discount", json(0))) + 1;
            break;
        default: {
            const auto at = std::ranges::find(offer, json(q.leftid()));
            const auto* row = std::ranges::find(kCaptainPieces, q.leftid(), &PieceRow::makes);
            if (q.leftid() == 0 || at == offer.end() || row == std::end(kCaptainPieces)) {
                r.set_res(1);
                break;
            }
            if (captainHeld(ex, q.leftid())) {
                r.set_res(4);
                break;
            }
            if (captainPiecesHeld(ex, row->piece) < row->needed) {
                r.set_res(3);
                break;
            }
            offer.erase(at);
            s["exchanged"].push_back(q.leftid());
            r.set_rightid(q.leftid());
            made = row;
            break;
        }
    }
    if (r.res() == 0) s["offer"] = offer;
    for (const auto& id : offer) r.add_cap_list(static_cast<int>(jsonInt(id)));
    if (s.contains("exchanged") && s["exchanged"].is_array())
        for (const auto& id : s["exchanged"]) r.add_ehg_cap_list(static_cast<int>(jsonInt(id)));
    r.set_free_reset(static_cast<int>(jsonInt(s.value("free_reset", json(0)))));
    r.set_discount_count(static_cast<int>(jsonInt(s.value("discount", json(0)))));
    if (made != nullptr) {
        // The pieces go and the captain comes, each list pushed before the answer.
        takeCaptainPieces(ex, made->piece, made->needed);
        ex.reply(kept<msg::DseCaptainPieceList>(ex.state(), "gear", "captainPieces"));
        msg::DropList captain;
        auto* d = captain.add_droplist();
        d->set_type(21);
        d->set_id(made->makes);
        d->set_count(1);
        grantDrops(ex, captain);
    }
    ex.reply(r);
}

// ---- guild pack

void onGuildPack(const msg::DceGuildPackOp& q, Exchange& ex) {
    auto& s = guildEvent(ex, "guildPack");
    msg::DseGuildPackOp r;
    copyForm(q, r);
    r.set_op_type(q.op_type());
    r.set_res(0);
    auto contains = [](const json& list, int id) {
        return list.is_array() && std::ranges::find(list, json(id)) != list.end();
    };
    // A bought pack is claimed once and gives the gift of its row of the
    // guild packs' table: 1 for a pack not bought (or one the table lacks), 2 claimed.
    const auto* row = eventRow(kGuildPacks, q.type());
    if (q.op_type() == 1) {
        r.set_type(q.type());
        if (!contains(s["buy"], q.type()) || row == nullptr) r.set_res(1);
        else if (contains(s["claimed"], q.type())) r.set_res(2);
        else s["claimed"].push_back(q.type());
    }
    for (const auto& id : s["buy"]) r.add_buy_list(static_cast<int>(jsonInt(id)));
    for (const auto& id : s["claimed"]) r.add_reward_list(static_cast<int>(jsonInt(id)));
    ex.reply(r);
    if (q.op_type() == 1 && r.res() == 0) grantDrops(ex, giftDrops(row->gift));
}

// ---- limit challenge

// The offer a claim of opcode 4 names, of the day it names (nullptr for one the table lacks there).
const ChallengeOfferRow* limitChallengeOffer(const msg::DceLimitChallenge& q) {
    const auto* row = eventRow(kChallengeOffers, q.reward_task_id());
    return row != nullptr && row->day == q.daynum() ? row : nullptr;
}

// Whether the day record `d` lists `id` under `key` (a list of ids, or an object by id).
bool limitChallengeLists(const json& d, const char* key, int id) {
    if (!d.contains(key)) return false;
    const auto& list = d[key];
    if (list.is_object()) return list.contains(std::to_string(id));
    return list.is_array() && std::ranges::find(list, json(id)) != list.end();
}

// A claim of the day the request names (opcode 2 its login reward, 3 a task
// of it, 4 an offer of it, 5 a recharge reward of it), by the rows of the
// challenge's tables: 0 with `gift` the row's gift, else the refusal's code
// (2 a day, task, offer or reward the challenge does not have, 3 taken already
// or no offer left, 4 a target not met, 5 too few gems for an offer).
int limitChallengeClaim(const msg::DceLimitChallenge& q, const json& s, int& gift) {
    const std::string day = std::to_string(q.daynum());
    if (!s.contains("days") || !s["days"].is_object() || !s["days"].contains(day) || !s["days"][day].is_object()) return 2;
    const json& d = s["days"][day];
    const int id = q.reward_task_id();
    const bool taken = d.value("claim" + std::to_string(q.opcode()) + "_" + std::to_string(id), false);
    switch (q.opcode()) {
        case 2: {
            const ChallengeLoginRow* row = nullptr;
            for (const auto& r : kChallengeLogins)
                if (r.day == q.daynum()) row = &r;
            if (row == nullptr) return 2;
            if (taken) return 3;
            gift = row->gift;
            return 0;
        }
        case 3:
        case 5: {
            const auto* row = eventRow(q.opcode() == 3 ? kChallengeTasks : kChallengeRecharges, id);
            if (row == nullptr || row->day != q.daynum() || !limitChallengeLists(d, q.opcode() == 3 ? "tasks" : "recharges", id))
                return 2;
            if (taken) return 3;
            // The day's tasks stand at the progress its task group shows (1); a recharge reward at the day's recharge.
            const long long at = q.opcode() == 3 ? 1 : jsonInt(d.value("recharge", json(0)));
            if (at < row->target) return 4;
            gift = row->gift;
            return 0;
        }
        default: {
            const auto* row = limitChallengeOffer(q);
            if (row == nullptr || !limitChallengeLists(d, "offers", id)) return 2;
            if (jsonInt(d["offers"][std::to_string(id)]) <= 0) return 3;
            gift = row->gift;
            return 0;
        }
    }
}

void onLimitChallenge(const msg::DceLimitChallenge& q, Exchange& ex) {
    auto& s = guildEvent(ex, "limitChallenge");
    msg::DseLimitChallenge r;
    copyForm(q, r);
    r.set_opcode(q.opcode());
    r.set_errorcode(0);
    const std::string day = std::to_string(q.daynum());
    int gift = 0;
    if (q.opcode() >= 2 && q.opcode() <= 5) {
        const std::string claim = "claim" + std::to_string(q.opcode()) + "_" + std::to_string(q.reward_task_id());
        int code = limitChallengeClaim(q, s, gift);
        if (code == 0 && q.opcode() == 4 && playerFigure(ex.state(), "cash") < limitChallengeOffer(q)->gems) code = 5;
        if (code != 0) {
            r.set_errorcode(code);
            gift = 0;
        } else if (q.opcode() == 4) {
            // An offer bought: its gems, one offer fewer.
            spendGems(ex, limitChallengeOffer(q)->gems);
            auto& left = s["days"][day]["offers"][std::to_string(q.reward_task_id())];
            left = jsonInt(left) - 1;
        } else {
            s["days"][day][claim] = true;
        }
    }
    if (!s["days"].is_object()) s["days"] = json::object();
    for (const auto& [key, d] : s["days"].items()) {
        if (!d.is_object()) continue;
        auto* out = r.add_data();
        out->set_daynum(std::stoi(key));
        out->set_has_login(true);
        out->set_hasbeengetloginreward(d.value("claim2_0", false));
        out->set_recharge_num(static_cast<int>(jsonInt(d.value("recharge", json()))));
        out->set_versionid(1);
        const auto claimed = [&d](int opcode, const std::string& id) {
            return d.value("claim" + std::to_string(opcode) + "_" + id, false);
        };
        if (d.contains("tasks")) {
            auto* group = out->add_day_taskdata();
            group->set_type(1);
            group->set_progress(1);
            for (const auto& id : d["tasks"]) {
                auto* t = group->add_taskdata();
                t->set_id(static_cast<int>(jsonInt(id)));
                t->set_hasbeenget(claimed(3, std::to_string(t->id())));
            }
        }
        if (d.contains("offers"))
            for (const auto& [id, times] : d["offers"].items()) {
                auto* o = out->add_specialofferdata();
                o->set_itemid(std::stoi(id));
                o->set_times(static_cast<int>(jsonInt(times)));
            }
        if (d.contains("recharges"))
            for (const auto& id : d["recharges"]) {
                auto* r2 = out->add_daily_recharge_data();
                r2->set_reward_id(static_cast<int>(jsonInt(id)));
                r2->set_hasbeenget(claimed(5, std::to_string(r2->reward_id())));
            }
    }
    ex.reply(r);
    if (gift != 0) grantDrops(ex, giftDrops(gift));
    if (gift != 0 && q.opcode() == 4) pushPlayer(ex);
}

// ---- plane fly

void onAirPlaneFly(const msg::DceAirPlaneFly& q, Exchange& ex) {
    auto& s = guildEvent(ex, "planeFly");
    msg::DseAirPlaneFly r;
    copyForm(q, r);
    r.set_op_type(q.op_type());
    r.set_res(0);
    if (q.op_type() == 1) {
        if (!s.value("recharge", false)) r.set_res(1);
        else if (s.value("award", false)) r.set_res(2);
        else s["award"] = true;
    }
    r.set_recharge(s.value("recharge", false));
    r.set_award(s.value("award", false));
    ex.reply(r);
}

// ---- battlefield aid

void onBattlefieldAid(const msg::DceBattlefieldAidOp& q, Exchange& ex) {
    auto& s = guildEvent(ex, "battlefieldAid");
    msg::DseBattlefieldAidOp r;
    copyForm(q, r);
    r.set_op_type(q.op_type());
    r.set_field(q.field());
    r.set_type(q.type());
    r.set_res(0);
    const int field = q.field();
    const auto score = [&s](int f) { return static_cast<int>(jsonInt(s["score"][f])); };
    const auto rewarded = [&s](int f) { return static_cast<int>(jsonInt(s["rewarded"][f])); };
    if (field < 0 || field > 2) {
        r.set_res(1);
    } else if (q.op_type() == 1) {
        if (q.type() < 0 || q.type() > 2) {
            r.set_res(1);
        } else {
            auto& free = s["free"][q.type()];
            if (jsonInt(free) > 0) free = jsonInt(free) - 1;
            s["score"][field] = score(field) + kAidPoints[q.type()];
            addToPlayer(ex.state(), "gold", kAidGold[q.type()]);  // the gold the aid's toast names
        }
    } else if (q.op_type() == 2) {
        const int claims = (score(field) - rewarded(field)) / kAidStep;
        if (claims <= 0) {
            r.set_res(4);
        } else {
            s["rewarded"][field] = rewarded(field) + claims * kAidStep;
            guildDrop(ex, *r.mutable_drop_list(), kFlowerDropItem, claims);
        }
    } else if (q.op_type() == 3) {
        auto* rival = r.add_rank_list();
        rival->set_uid("20001");
        rival->set_name("Admiral Vance");
        rival->set_score(200);
        auto* me = r.add_rank_list();
        me->set_uid(ex.uid());
        me->set_name(guildPlayerName(ex));
        me->set_score(score(field));
    }
    for (int f = 0; f < 3; ++f) {
        r.add_score_list(score(f));
        r.add_rewarded_score_list(rewarded(f));
        r.add_my_rank_list(score(f) >= 200 ? 1 : 2);
    }
    r.set_free_one_count(static_cast<int>(jsonInt(s["free"][0])));
    r.set_free_ten_count(static_cast<int>(jsonInt(s["free"][1])));
    r.set_free_fifty_count(static_cast<int>(jsonInt(s["free"][2])));
    ex.reply(r);
    if (q.op_type() == 1 && r.res() == 0) pushPlayer(ex);
}

// ---- lantern teams

void onLantern(const msg::DceLanternFestivalOp& q, Exchange& ex) {
    auto& s = guildEvent(ex, "lanterns");
    msg::DseLanternFestivalOp r;
    copyForm(q, r);
    r.set_opt(q.opt());
    r.set_res(0);
    const int score = static_cast<int>(jsonInt(s["score"]));
    if (q.opt() == 1) {
        if (jsonInt(s["team"]) != 0) r.set_res(1);  // chosen already
        else if (q.team() != 1 && q.team() != 2) r.set_res(2);
        else s["team"] = q.team();
        r.set_team(q.team());
    } else if (q.opt() == 3) {
        const int id = q.gift_index();
        r.set_gift_index(id);
        const auto& got = s["gifts"];
        if (got.is_array() && std::ranges::find(got, json(id)) != got.end()) r.set_res(1);
        else if (id < 1 || id * kLanternAwardStep > score) r.set_res(2);
        else {
            s["gifts"].push_back(id);
            guildDrop(ex, *r.mutable_drop_list(), kFlowerDropItem, id);
        }
    }
    r.set_sweet(static_cast<int>(jsonInt(s["sweet"])));
    r.set_salty(static_cast<int>(jsonInt(s["salty"])));
    auto* self = r.mutable_self_info();
    self->set_team(static_cast<int>(jsonInt(s["team"])));
    self->set_score(score);
    for (const auto& id : s["gifts"]) self->add_gift_list(static_cast<int>(jsonInt(id)));
    for (const auto& [id, v] : s["tasks"].items()) {
        auto* t = self->add_task_list();
        t->set_id(std::stoi(id));
        t->set_score(static_cast<int>(jsonInt(v)));
    }
    ex.reply(r);
}

// ---- guild donation reward

void onDonateReward(const msg::DceGuildDonateRewardOp& q, Exchange& ex) {
    auto& s = guildEvent(ex, "donationReward");
    msg::DseGuildDonateRewardOp r;
    copyForm(q, r);
    r.set_op_type(q.op_type());
    r.set_res(0);
    // The reward is the day's: taken on an earlier day, it is there again.
    startDay(s, ex, {"rewarded"}, "rewardedDay");
    const long long today = donatedToday(ex);
    if (q.op_type() == 1) {
        if (!inGuild(ex)) r.set_res(5);
        else if (jsonInt(s["rewarded"]) != 0) r.set_res(2);
        else if (today < kDonationNeeded) r.set_res(3);
        else {
            s["rewarded"] = 1;
        }
    }
    r.set_today_donate(static_cast<int>(today));
    r.set_rewarded(static_cast<int>(jsonInt(s["rewarded"])));
    ex.reply(r);
}

// ---- world cup

void onWorldCup(const msg::DceWorldCup& q, Exchange& ex) {
    auto& s = guildEvent(ex, "worldCup");
    msg::DseWorldCup r;
    copyForm(q, r);
    r.set_opcode(q.opcode());
    r.set_param(q.param());
    // 1: cheer for a team (param match, num 1 home or 2 visitors) of a match
    // not yet decided, once; 3: the reward of a cheer for the side that won
    // (param match), once, from the match's reward time on: the cheer's points.
    // Anything else is answered with the state unchanged.
    for (auto& m : s["matches"]) {
        if (jsonInt(m["match_id"]) != q.param()) continue;
        const long long cheered = jsonInt(m["cheer_team"]), won = jsonInt(m["win_team"]);
        if (q.opcode() == 1 && cheered == 0 && won == 0) m["cheer_team"] = q.num() == 2 ? 2 : 1;
        if (q.opcode() == 3 && cheered != 0 && cheered == won && !m.value("cheer_reward_hasbeenget", false) &&
            jsonInt(m["reward_time"]) <= ex.now()) {
            m["cheer_reward_hasbeenget"] = true;
            s["score"] = jsonInt(s["score"]) + kCheerPoints;
        }
    }
    auto* data = r.mutable_world_cup_data();
    data->set_score(static_cast<int>(jsonInt(s["score"])));
    data->set_version(1);
    for (const auto& m : s["matches"]) fromJson(m, *data->add_guessing_data());
    ex.reply(r);
}

// A match; a decided one (won by side 1 or 2) ends 2 : 1 for its winner, and
// its reward time has come; `cheered` is the side the player cheered for.
json guildMatch(int id, const char* home, const char* visitors, int winner = 0, int cheered = 0) {
    return {{"match_id", id},
            {"home_team", home},
            {"visiting_team", visitors},
            {"cheer_team", cheered},
            {"win_team", winner},
            {"reward_time", 0},
            {"cheer_reward_hasbeenget", false},
            {"home_team_score", winner == 0 ? 0 : winner == 1 ? 2 : 1},
            {"visiting_team_score", winner == 0 ? 0 : winner == 1 ? 1 : 2}};
}

}  // namespace

void world::addEventGuildWorld(nlohmann::json& world) {
    addEventSwitch(world, 112, kFlowerPara);
    addEventSwitch(world, 76);
    addEventSwitch(world, 91);
    addEventSwitch(world, 119);
    addEventSwitch(world, 118, kPlanePara);
    addEventSwitch(world, 104, kAidPara);
    addEventSwitch(world, 113, kLanternPara);
    addEventSwitch(world, 89);
    addEventSwitch(world, 126);
    auto& e = world["state"]["events"];
    e["flowers"] = {{"freetimes", 3}, {"score", 0}, {"seniorcaptain", 2}};
    e["captainExchange"] = {{"offer", json::array({101, 102, 103})}, {"exchanged", json::array()},
                            {"free_reset", 1}, {"discount", 0}};
    e["guildPack"] = {{"buy", json::array({1, 2, 3})}, {"claimed", json::array({1})}};
    e["limitChallenge"] = {
        {"days",
         {{"1", {{"claim2_0", true}, {"recharge", 60}, {"tasks", json::array({101})}, {"recharges", json::array({501})}}},
          {"2", {{"recharge", 0}, {"offers", {{"3001", 1}}}}}}}};
    e["planeFly"] = {{"recharge", true}, {"award", false}};
    e["battlefieldAid"] = {{"score", json::array({15, 40, 0})}, {"rewarded", json::array({0, 20, 0})},
                           {"free", json::array({3, 1, 0})}};
    e["lanterns"] = {{"team", 0}, {"sweet", 1200}, {"salty", 1100}, {"score", 150},
                     {"gifts", json::array()}, {"tasks", {{"1", 100}, {"2", 50}}}};
    e["donationReward"] = {{"rewarded", 0}};
    e["worldCup"] = {{"score", 50},
                     {"matches", json::array({guildMatch(1, "Brazil", "France", 1), guildMatch(2, "Spain", "Japan"),
                                              guildMatch(3, "Germany", "Mexico"), guildMatch(4, "England", "Chile", 1, 1)})}};
}

void world::addEventGuildRules(Rules& rules) {
    rules.on<msg::DceShineTimesAction>(onShineTimes);
    rules.on<msg::DceCaptainExchange>(onCaptainExchange);
    rules.on<msg::DceGuildPackOp>(onGuildPack);
    rules.on<msg::DceLimitChallenge>(onLimitChallenge);
    rules.on<msg::DceAirPlaneFly>(onAirPlaneFly);
    rules.on<msg::DceBattlefieldAidOp>(onBattlefieldAid);
    rules.on<msg::DceLanternFestivalOp>(onLantern);
    rules.on<msg::DceGuildDonateRewardOp>(onDonateReward);
    rules.on<msg::DceWorldCup>(onWorldCup);
}

}  // namespace kh::devserver
