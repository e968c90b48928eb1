// The world of the rush-hour ladder: the account's grade and stars, the
// fights used and bought, the rewards claimed, the opponents offered, its
// battle records, the rank list, its bet, its worship and the all-server
// welfare list. Kept under state["rushHour"]. A fight is the line-up against
// the opponent's fleet (BattleReport.h), ten fights a phase and those
// bought; a won fight adds a star and a fourth star climbs a grade; a
// recorded fight replays as it was fought.
//
// A reward claimed (a grade's, a fight count's, a period's) and a welfare
// gift claimed bring the gift package their rows name; a world with
// "welfareOnOffer" announces the welfare after the login.
//
// Purchases and choices at fixed costs: a bought fight costs 20 diamonds
// (five a phase), the shop's three goods cost their honour (the record's
// "rush_honor") and go into the bag, one bet a season on a listed player,
// one worship a season (the grand one costs 20 diamonds), and the honour
// hall's three past champions.
//
// Result codes: a fight with none left 3, on an opponent not on offer (or a
// replay of a record not held) 6, a reward claimed twice 7, one not earned 8, a welfare gift not on
// offer answers 1, a sixth bought fight 9, too few diamonds 4, a second bet
// 11, a bet on a player not listed 6, a second worship 10, too little honour
// 13, goods the shop does not sell 14; any other code comes through
// /control/result.

#include <string>

#include "BattleReport.h"
#include "bag.pb.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "festival.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kRushStarsPerGrade = 3;
constexpr int kRushBuyLimit = 5, kRushFightPrice = 20, kRushGrandWorshipPrice = 20;
// A fight refused: none left (3), or an opponent not on offer, or a record the ladder does not hold (6).
constexpr int kRushNoFightsLeft = 3, kRushNoSuchOpponent = 6;

// The shop's goods by their row id: the item and its price in honour.
struct RushGoods {
    int id, item, price;
};
constexpr RushGoods kRushShop[] = {{1, 1001, 100}, {2, 1002, 250}, {3, 1010, 150}};

}  // namespace

// The fight-count rewards ("rankChallengeReward.txt": the fights each needs
// and its gift), the grade rewards ("rankDanReward.txt": a grade's gift) and
// the period rewards ("rankStageReward.txt": the gift of period 1 reached
// with grade g is row g, of period 2 row g + 16).
const std::vector<RushFightReward>& rushFightRewards() {
    static const std::vector<RushFightReward> rows = {{1, 3, 5102}, {2, 6, 5104}, {3, 10, 5107}};
    return rows;
}
const std::vector<RushGift>& rushGradeGifts() {
    static const std::vector<RushGift> rows = {{1, 5101},  {2, 5102},  {3, 5103},  {4, 5104},  {5, 5105},  {6, 5106},
                                               {7, 5107},  {8, 5108},  {9, 5109},  {10, 5110}, {11, 5007}, {12, 5008},
                                               {13, 5009}, {14, 5010}, {15, 5011}, {16, 5012}};
    return rows;
}
const std::vector<RushGift>& rushPeriodGifts() {
    static const std::vector<RushGift> rows = {
        {1, 5101},  {2, 5102},  {3, 5103},  {4, 5104},  {5, 5105},  {6, 5106},  {7, 5107},  {8, 5108},
        {9, 5109},  {10, 5110}, {11, 5007}, {12, 5008}, {13, 5009}, {14, 5010}, {15, 5011}, {16, 5012},
        {17, 5201}, {18, 5202}, {19, 5203}, {20, 5204}, {21, 5205}, {22, 5206}, {23, 5207}, {24, 5208},
        {25, 5209}, {26, 5210}, {27, 5301}, {28, 5302}, {29, 5303}, {30, 5304}, {31, 5305}, {32, 5306}};
    return rows;
}

namespace {

int rushGiftOf(const std::vector<RushGift>& rows, int id) {
    for (const auto& r : rows)
        if (r.id == id) return r.gift;
    return 0;
}

json& rushState(Exchange& ex) { return ex.state()["rushHour"]; }

json rushPlayer(const std::string& uid, const std::string& name, int level, int grade, int region, int rank) {
    return {{"uid", uid}, {"name", name}, {"head", 1}, {"level", level}, {"grade", grade},
            {"region", region}, {"defeated", false}, {"rush_rank", rank}};
}

// Three opponents a round, of levels 24, 27 and 32: a line-up of the
// standard commander beats the first two and loses to the third.
json rushOpponents(int round) {
    constexpr int kLevels[] = {24, 27, 32};
    json list = json::array();
    for (int i = 0; i < 3; ++i)
        list.push_back(rushPlayer("4000050" + std::to_string(round % 3 * 3 + i), worldCommanderName(round * 3 + i),
                                  kLevels[i], 1 + i, 2 + i, 10 + i));
    return list;
}

void rushFillList(const json& from, const char* field, msg::DseRushHourOp& r) {
    const auto* f = r.GetDescriptor()->FindFieldByName(field);
    for (const auto& item : from) fromJson(item, *r.GetReflection()->AddMessage(&r, f));
}

// The whole state in one reply of op `op`.
msg::DseRushHourOp rushReply(Exchange& ex, int op) {
    auto& s = rushState(ex);
    msg::DseRushHourOp r;
    r.set_op_type(op);
    r.set_res(0);
    r.set_cur_period(static_cast<int>(jsonInt(s["period"], 1)));
    r.set_challenge_count(static_cast<int>(jsonInt(s["fights"])));
    r.set_buy_challenge_count(static_cast<int>(jsonInt(s["bought"])));
    for (const auto& id : s["gotFights"]) r.add_got_challenge_rewards(static_cast<int>(jsonInt(id)));
    for (const auto& id : s["gotGrades"]) r.add_got_grade_rewards(static_cast<int>(jsonInt(id)));
    for (const auto& id : s["gotPeriods"]) r.add_got_period_rewards(static_cast<int>(jsonInt(id)));
    r.set_period_grade_1(static_cast<int>(jsonInt(s["periodGrade1"])));
    r.set_period_grade_2(static_cast<int>(jsonInt(s["periodGrade2"])));
    r.set_worshiped(jsonInt(s["worshiped"]) != 0);
    r.set_grade(static_cast<int>(jsonInt(s["grade"], 1)));
    r.set_star(static_cast<int>(jsonInt(s["star"])));
    r.set_prom_challenge_count(static_cast<int>(jsonInt(s["promFights"])));
    r.set_my_rank(static_cast<int>(jsonInt(s["rank"])));
    r.set_max_rush_rank(static_cast<int>(jsonInt(s["bestRank"])));
    r.set_rush_total_count(static_cast<int>(jsonInt(s["totalFights"])));
    rushFillList(s["opponents"], "opponent_list", r);
    rushFillList(s["ranks"], "rank_list", r);
    rushFillList(s["records"], "my_battle_list", r);
    rushFillList(s["honours"], "honor_hall", r);
    r.set_bet_name(s.value("betName", std::string()));
    r.set_bet_head(static_cast<int>(jsonInt(s["betHead"])));
    r.set_bet_yestoday_rank(static_cast<int>(jsonInt(s["betYesterday"])));
    r.set_bet_rank(static_cast<int>(jsonInt(s["betRank"])));
    return r;
}

// A fight's two sides, report and outcome in a reply.
void rushBattle(msg::DseRushHourOp& r, const Duel& fight) {
    *r.mutable_att_tactic() = fight.attacker;
    *r.mutable_def_tactic() = fight.defender;
    *r.mutable_battle_info() = fight.rounds;
    r.set_attack_win(fight.outcome.won);
}

void rushRefuse(Exchange& ex, int op, int res);

// A fight of the phase against an opponent on offer: the line-up against
// that player's fleet (BattleReport.h), one fight used, won or lost. A won
// one adds a star (a fourth star climbs a grade) and marks the opponent
// beaten; the fight is recorded, and kept for its replay.
void rushFight(Exchange& ex, const msg::DceRushHourOp& q) {
    auto& s = rushState(ex);
    const json* foe = nullptr;
    // The points phase lists the player among its players: not as a rival.
    for (const auto& p : s["opponents"])
        if (p.value("uid", std::string()) == q.uid() && q.uid() != ex.uid()) foe = &p;
    if (foe == nullptr) return rushRefuse(ex, 1, kRushNoSuchOpponent);
    if (jsonInt(s["fights"]) >= rushFightsAPhase() + jsonInt(s["bought"])) return rushRefuse(ex, 1, kRushNoFightsLeft);
    const std::string name = foe->value("name", std::string());
    const auto fight = duel(lineUpSide(ex), playerSide(q.uid(), name, foe->value("level", 0)));
    const bool won = fight.outcome.won;
    s["fights"] = jsonInt(s["fights"]) + 1;
    s["totalFights"] = jsonInt(s["totalFights"]) + 1;
    if (q.type() == 1) s["promFights"] = jsonInt(s["promFights"]) + 1;
    if (won) {
        long long star = jsonInt(s["star"]) + 1, grade = jsonInt(s["grade"], 1);
        if (star > kRushStarsPerGrade) {
            ++grade;
            star = 1;
        }
        s["star"] = star;
        s["grade"] = grade;
        for (auto& p : s["opponents"])
            if (p.value("uid", std::string()) == q.uid()) p["defeated"] = true;
        countPlay(ex, Play::BattleWon);
    }
    const std::string id = "rh" + std::to_string(jsonInt(s["totalFights"]));
    s["records"].push_back({{"id", id}, {"is_active", true}, {"is_win", won}, {"my_rank", jsonInt(s["rank"])},
                            {"opp_uid", q.uid()}, {"opp_name", name}, {"opp_head", 1}, {"opp_region", 2},
                            {"time", ex.now()}});
    s["fought"][id] = keepDuel(fight);
    auto r = rushReply(ex, 1);
    rushBattle(r, fight);
    ex.reply(r);
}

// The replay of a recorded fight, as it was fought; 6 for a record the ladder does not hold.
void rushReplay(Exchange& ex, const msg::DceRushHourOp& q) {
    auto& s = rushState(ex);
    if (!s["fought"].is_object() || !s["fought"].contains(q.uid())) return rushRefuse(ex, 11, kRushNoSuchOpponent);
    auto r = rushReply(ex, 11);
    rushBattle(r, keptDuel(s["fought"][q.uid()]));
    ex.reply(r);
}

void rushRefuse(Exchange& ex, int op, int res) {
    msg::DseRushHourOp refused;
    refused.set_op_type(op);
    refused.set_res(res);
    ex.reply(refused);
}

// Whether reward `id` of kind `type` is earned: a fight-count reward (2) is a
// row of "rankChallengeReward.txt" whose times the fights reached, a season
// reward (3) the grade held on the first count day or that of the second
// plus 16, a grade reward a row of "rankDanReward.txt" at most the grade.
// The figures are read with their defaults: a figure the account has not
// had yet (no fight fought, no period closed) is no key of its state.
bool rushEarned(const json& s, int type, int id) {
    const auto figure = [&s](const char* key, long long fallback = 0) { return jsonInt(s.value(key, json(fallback)), fallback); };
    if (type == 2) {
        for (const auto& r : rushFightRewards())
            if (r.id == id) return figure("fights") >= r.times;
        return false;
    }
    if (type == 3) {
        const long long first = figure("periodGrade1"), second = figure("periodGrade2");
        return (first != 0 && id == first) || (second != 0 && id == second + 16);
    }
    return rushGiftOf(rushGradeGifts(), id) != 0 && id <= figure("grade", 1);
}

// The gift package of reward `id` of kind `type` (its table's row).
int rushRewardGift(int type, int id) {
    if (type == 2) {
        for (const auto& r : rushFightRewards())
            if (r.id == id) return r.gift;
        return 0;
    }
    return rushGiftOf(type == 3 ? rushPeriodGifts() : rushGradeGifts(), id);
}

// A reward earned and not yet claimed brings the gift its row names (the
// account's lists pushed before the answer); claimed once.
void rushClaim(Exchange& ex, const msg::DceRushHourOp& q) {
    auto& s = rushState(ex);
    const char* list = q.type() == 2 ? "gotFights" : q.type() == 3 ? "gotPeriods" : "gotGrades";
    for (const auto& id : s[list])
        if (jsonInt(id) == q.param()) return rushRefuse(ex, 3, 7);
    if (!rushEarned(s, q.type(), q.param())) return rushRefuse(ex, 3, 8);
    s[list].push_back(q.param());
    grantDrops(ex, giftDrops(rushRewardGift(q.type(), q.param())));
    ex.reply(rushReply(ex, 3));
}

// One more fight for 20 diamonds, five a phase.
void rushBuyFight(Exchange& ex) {
    auto& s = rushState(ex);
    if (jsonInt(s["bought"]) >= kRushBuyLimit) return rushRefuse(ex, 4, 9);
    if (playerFigure(ex.state(), "cash") < kRushFightPrice) return rushRefuse(ex, 4, 4);
    spendGems(ex, kRushFightPrice);
    s["bought"] = jsonInt(s["bought"]) + 1;
    pushPlayer(ex);
    ex.reply(rushReply(ex, 4));
}

// The bet on a listed player: its name and place are kept, once a season.
void rushBet(Exchange& ex, const msg::DceRushHourOp& q) {
    auto& s = rushState(ex);
    if (jsonInt(s["betRank"]) != 0) return rushRefuse(ex, 6, 11);
    for (const auto& p : s["opponents"])
        if (p.value("uid", std::string()) == q.uid()) {
            s["betName"] = p.value("name", std::string());
            s["betHead"] = jsonInt(p["head"]);
            s["betRank"] = jsonInt(p["rush_rank"], 1);
            s["betYesterday"] = jsonInt(p["rush_rank"], 1);
            return ex.reply(rushReply(ex, 6));
        }
    rushRefuse(ex, 6, 6);
}

// The shop's goods for honour, into the bag; the record and the bag are pushed first.
void rushShop(Exchange& ex, const msg::DceRushHourOp& q) {
    for (const auto& g : kRushShop) {
        if (g.id != q.param()) continue;
        if (playerFigure(ex.state(), "rush_honor") < g.price) return rushRefuse(ex, 7, 13);
        addToPlayer(ex.state(), "rush_honor", -g.price);
        addBagItem(ex.state(), g.item, 1);
        auto& bought = rushState(ex)["shopBought"][std::to_string(g.id)];
        bought = jsonInt(bought) + 1;
        pushPlayer(ex);
        ex.reply(bagList(ex.state()));
        return ex.reply(rushReply(ex, 7));
    }
    rushRefuse(ex, 7, 14);
}

// Once a season; the grand worship (param 2) costs 20 diamonds.
void rushWorship(Exchange& ex, const msg::DceRushHourOp& q) {
    auto& s = rushState(ex);
    if (jsonInt(s["worshiped"]) != 0) return rushRefuse(ex, 8, 10);
    const bool grand = q.param() == 2;
    if (grand) {
        if (playerFigure(ex.state(), "cash") < kRushGrandWorshipPrice) return rushRefuse(ex, 8, 4);
        spendGems(ex, kRushGrandWorshipPrice);
        pushPlayer(ex);
    }
    s["worshiped"] = true;
    s["worshipKind"] = grand ? 2 : 1;
    ex.reply(rushReply(ex, 8));
}

void rushOp(const msg::DceRushHourOp& q, Exchange& ex) {
    auto& s = rushState(ex);
    switch (q.op_type()) {
        case 1: return rushFight(ex, q);
        case 2:
            s["round"] = jsonInt(s["round"]) + 1;
            s["opponents"] = rushOpponents(static_cast<int>(jsonInt(s["round"])));
            break;
        case 3: return rushClaim(ex, q);
        case 4: return rushBuyFight(ex);
        case 6: return rushBet(ex, q);
        case 7: return rushShop(ex, q);
        case 8: return rushWorship(ex, q);
        case 11: return rushReplay(ex, q);
        default: break;
    }
    ex.reply(rushReply(ex, q.op_type()));
}

void rushWelfare(const msg::DceRushHourWelfareOp& q, Exchange& ex) {
    auto& list = rushState(ex)["welfare"];
    msg::DseRushHourWelfareOp r;
    r.set_op_type(q.op_type());
    int claimed = 0;  // the gift package of the welfare gift taken
    if (q.op_type() == 2) {
        json left = json::array();
        bool found = false;
        for (const auto& w : list) {
            if (!found && jsonInt(w["id"]) == q.id()) {
                found = true;
                claimed = static_cast<int>(jsonInt(w["gift_id"]));
                continue;
            }
            left.push_back(w);
        }
        if (!found) {
            r.set_res(1);
            ex.reply(r);
            return;
        }
        list = left;
    }
    r.set_res(0);
    if (q.op_type() == 2) grantDrops(ex, giftDrops(claimed));
    r.set_welfare_state(!list.empty());
    for (const auto& w : list) fromJson(w, *r.add_welfare_list());
    ex.reply(r);
}

}  // namespace

int rushFightsAPhase() { return 10; }

// A world whose all-server welfare is on offer ("welfareOnOffer") says so
// after the login while gifts wait on its list (operation 3: the state only).
void rushWelfareAfterLogin(Exchange& ex) {
    const auto& state = ex.state();
    const auto rush = state.find("rushHour");
    if (rush == state.end() || !rush->is_object() || !rush->value("welfareOnOffer", false)) return;
    const auto list = rush->find("welfare");
    if (list == rush->end() || !list->is_array() || list->empty()) return;
    msg::DseRushHourWelfareOp notice;
    notice.set_op_type(3);
    notice.set_res(0);
    notice.set_welfare_state(true);
    ex.later(kAfterLoginBurst, notice);
}

// The account starts on the first grade without stars, ranked 120th, with
// three opponents, a rank list of three, two welfare gifts on offer, three
// champions in the honour hall and 500 honour to spend in the shop.
void addRushHourWorld(json& world) {
    json ranks = json::array();
    const char* names[] = {"Stormcaller", "Tidewarden", "Saltspray"};
    for (int i = 0; i < 3; ++i)
        ranks.push_back({{"uid", "4000060" + std::to_string(i)}, {"name", names[i]}, {"head", 1}, {"level", 60 - i},
                         {"power", 90000 - 5000 * i}, {"grade", 16 - i}, {"region", 2 + i}, {"star", 5}});
    json welfare = json::array();
    for (int i = 1; i <= 2; ++i)
        welfare.push_back({{"id", i}, {"uid", "4000060" + std::to_string(i)}, {"name", names[i]}, {"head", 1}, {"level", 60},
                           {"region", 2}, {"gift_id", 5100 + i}, {"time", 1700000000}});
    json honours = json::array();
    for (int i = 0; i < 3; ++i)
        honours.push_back({{"id", 3 - i}, {"uid", "4000060" + std::to_string(i)}, {"name", names[i]}, {"head", 1}, {"region", 2 + i}});
    world["state"]["player"]["rush_honor"] = 500;
    world["state"]["rushHour"] = {
        {"period", 1},          {"grade", 1},           {"star", 0},
        {"fights", 0},          {"bought", 0},          {"rank", 120},
        {"bestRank", 120},      {"gotFights", json::array()}, {"gotGrades", json::array()},
        {"gotPeriods", json::array()}, {"opponents", rushOpponents(0)}, {"ranks", ranks},
        {"records", json::array()}, {"honours", honours}, {"fought", json::object()},
        {"worshiped", false},   {"welfare", welfare},
    };
}

void addRushHourRules(Rules& rules) {
    rules.on<msg::DceRushHourOp>(rushOp);
    rules.on<msg::DceRushHourWelfareOp>(rushWelfare);
}

}  // namespace kh::devserver::world
