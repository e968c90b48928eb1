// The world of the arena and the weekly tournament, per account.
//
// The arena: the player stands at rank 120 with five challenges a day and
// is offered the top ten, eight targets above him (three of them arena
// NPCs) and one enemy; his own record stands among the targets, showing his
// line-up's first ships. A fight is the line-up against the opponent's ships
// as his row shows them, with the figures of a fleet of his level
// (BattleReport.h), under his name; won, the report names the score: one
// challenge fewer, won or lost, and a win over a player ranked above takes
// that player's rank, who drops to the player's old one; the new standing
// and lists follow the battle. A sweep of a player is as many fights of the
// same line-up against the same fleet as challenges are left, at most five,
// answered by the standing after it and one sweep reply; won, each pays its
// score, honour and gold. No challenges left: the
// start is refused with code 2. An exchange costs nothing and counts one.
//
// The tournament is in its sign-up phase: sign-up, worship of the two last
// champions (once a week, at the gems and for the gift of its tier), the four offered players, one foe, the ranking and the
// hall of honour. A fight or revenge is the line-up against the fleet of the
// player's level (BattleReport.h), one fight of five won or lost; a won one
// is worth 10 points (and, fought, a rank up), a lost one answers code 1 and
// a lost revenge leaves the foe on the list; a purchase adds five fights (two
// purchases); a paid refresh and a free one both answer the same players.
// A fight names a player on offer and a revenge a foe of the list (else 6),
// each while fights are left (else 3); a refusal changes nothing.

#include <algorithm>
#include <iterator>
#include <string>

#include "ArenaExchangeRows.h"
#include "BattleReport.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "battle.pb.h"
#include "login.pb.h"


namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kArenaFightType = kBattleArena;
constexpr int kSparType = 20;
constexpr int kNoChallengesLeft = 2;
constexpr int kArenaSweepFights = 5;
constexpr int kArenaWinScore = 20;
constexpr int kArenaSweepHonour = 30;
constexpr int kArenaSweepGold = 500;
constexpr int kBiwuPoints = 10;
constexpr int kBiwuBoughtFights = 5;
// The tournament's refusals: no fights left, the opponent not (or no longer) on offer.
constexpr int kNoBiwuFightsLeft = 3;
// The honour exchange's rows: ArenaExchangeRows.h.
// The exchange's refusals, by the reply's codes.
constexpr int kExchangeUnknown = 1;
constexpr int kExchangeRankTooLow = 2;
constexpr int kExchangeLevelTooLow = 3;
constexpr int kExchangeHonourShort = 4;
constexpr int kExchangeLimitReached = 5;
constexpr int kBiwuNotOnOffer = 6;
// A tournament fight or revenge fought and lost (any code outside the refusals 2 to 6).
constexpr int kBiwuLost = 1;
// The worship's refusals: worshipped this week already, too few gems, no such tier.
constexpr int kWorshipDone = 1, kWorshipShort = 2, kWorshipNoTier = 4;


// An arena player; the others' power is that of their fleet (powerOfLevel), on the commander's scale.
json arenaPlayer(const std::string& uid, const std::string& name, int rank, int level, int score, long long power) {
    return {{"uid", uid}, {"name", name}, {"rank", rank}, {"level", level}, {"score", score}, {"power", power},
            {"camp", 1}, {"modelid", json::array({"110100", "110101", "0"})},
            {"isreserveship", json::array({false, true, false})}};
}

json& arenaState(Exchange& ex) { return ex.state()["arena"]; }

msg::DseArenaData arenaData(Exchange& ex) { return fromJson<msg::DseArenaData>(arenaState(ex)["data"]); }

msg::RankPlayerList arenaListOf(const json& list) {
    msg::RankPlayerList out;
    for (const auto& p : list) fromJson(p, *out.add_list());
    return out;
}

// The lists as the player sees them: his own record among the targets.
msg::DseArenaList arenaLists(Exchange& ex) {
    auto& s = arenaState(ex);
    msg::DseArenaList out;
    *out.mutable_top10list() = arenaListOf(s["top10"]);
    *out.mutable_enemylist() = arenaListOf(s["enemies"]);
    *out.mutable_target8list() = arenaListOf(s["targets"]);
    const auto own = arenaData(ex);
    auto* me = out.mutable_target8list()->add_list();
    const auto record = playerRecord(ex.state());  // his row shows his own level and power
    fromJson(arenaPlayer(ex.uid(), record.name(), own.rank(), record.level(), own.score(), record.power()), *me);
    // ... and the first ships of his own line-up, the reserve ones marked.
    me->clear_modelid();
    me->clear_isreserveship();
    const auto side = lineUpSide(ex);
    for (const auto* ships : {&side.shiplist(), &side.reserveshiplist()})
        for (const auto& ship : *ships)
            if (me->modelid_size() < 3 && ship.shipid() != 0) {
                me->add_modelid(std::to_string(ship.shipid()));
                me->add_isreserveship(ships == &side.reserveshiplist());
            }
    return out;
}

void arenaStanding(Exchange& ex) {
    ex.reply(arenaData(ex));
    ex.reply(arenaLists(ex));
}

// A won fight against the player of `targetUid`: his rank for the player's, when it is better.
void arenaWin(Exchange& ex, const std::string& targetUid) {
    auto& s = arenaState(ex);
    auto data = arenaData(ex);
    for (const char* list : {"top10", "targets", "enemies"})
        for (auto& p : s[list])
            if (p["uid"] == targetUid && p["rank"].get<int>() < data.rank()) {
                const int theirs = p["rank"].get<int>();
                p["rank"] = data.rank();
                data.set_rank(theirs);
                data.set_toprank(std::min(data.toprank() == 0 ? theirs : data.toprank(), theirs));
            }
    data.set_score(data.score() + kArenaWinScore);
    s["data"] = toJson(data);
}

json& biwuState(Exchange& ex) { return ex.state()["biwu"]; }

// Why a fight on `uid` of the list `list` ("players", "foes") is refused, 0 when it is not.
int biwuRefusal(Exchange& ex, const msg::DseChallengeDataRequest& d, const char* list, const std::string& uid) {
    if (d.challengetime() <= 0) return kNoBiwuFightsLeft;
    const auto& players = biwuState(ex)[list];
    const bool listed =
        std::any_of(players.begin(), players.end(), [&uid](const json& p) { return p.value("uid", std::string()) == uid; });
    return listed ? 0 : kBiwuNotOnOffer;
}

msg::DseChallengeDataRequest biwuData(Exchange& ex) {
    auto& s = biwuState(ex);
    auto d = fromJson<msg::DseChallengeDataRequest>(s["data"]);
    d.clear_list();
    for (const auto& p : s["players"]) fromJson(p, *d.add_list());
    d.mutable_champion()->clear_list();
    for (const auto& p : s["champions"]) fromJson(p, *d.mutable_champion()->add_list());
    return d;
}
void biwuKeep(Exchange& ex, const msg::DseChallengeDataRequest& d) {
    auto copy = d;
    copy.clear_list();
    copy.clear_champion();
    biwuState(ex)["data"] = toJson(copy);
}
template <class List>
void biwuFill(const json& from, List& to) {
    for (const auto& p : from) fromJson(p, *to.add_list());
}
json biwuPlayer(const std::string& uid, const std::string& name, int level, int region, int score) {
    return {{"uid", uid}, {"name", name}, {"level", level}, {"region", region}, {"score", score}, {"head", 0}, {"camp", 0}};
}

// The pool the refreshes offer their four players from, in turn.
constexpr int kBiwuOffered = 4;
constexpr long long kBiwuFreeRefreshCooldown = 600, kBiwuPaidRefreshGems = 20;
void biwuNextPlayers(Exchange& ex) {
    static const char* const kPool[] = {"Sternwheel", "Bowsprit", "Keelson", "Mizzen", "Gunwale", "Halyard",
                                        "Topsail", "Capstan", "Foremast", "Lanyard"};
    constexpr int kPoolSize = static_cast<int>(std::size(kPool));
    auto& s = biwuState(ex);
    const long long turn = jsonInt(s.value("refreshes", json(0))) + 1;
    s["refreshes"] = turn;
    json players = json::array();
    for (int i = 0; i < kBiwuOffered; ++i) {
        const int at = static_cast<int>((turn * kBiwuOffered + i) % kPoolSize);
        players.push_back(biwuPlayer(std::to_string(50000101 + at), kPool[at], 40 + at % 6, 1 + at % 8, 120 - 10 * i));
    }
    s["players"] = players;
}

// A tournament fight against the player `uid` of the list `list`: the
// line-up against that player's fleet (of the level the list shows); the
// reply gets the two sides and the report, and, won, the points.
template <class M>
bool biwuBattle(Exchange& ex, M& r, const char* list, const std::string& uid) {
    int level = 0;
    std::string name;
    for (const auto& p : biwuState(ex)[list])
        if (p.value("uid", std::string()) == uid) level = p.value("level", 0), name = p.value("name", std::string());
    const auto fight = duel(lineUpSide(ex), playerSide(uid, name, level));
    *r.mutable_info() = fight.rounds;
    *r.mutable_selftac() = fight.attacker;
    *r.mutable_enemytac() = fight.defender;
    r.set_addscore(fight.outcome.won ? kBiwuPoints : 0);
    // A lost fight is a fight fought all the same: its own code.
    r.set_result(fight.outcome.won ? 0 : kBiwuLost);
    if (fight.outcome.won) countPlay(ex, Play::BattleWon);
    return fight.outcome.won;
}

// The arena player `uid` of the lists (null for one not on them).
const json* arenaPlayerOf(Exchange& ex, const std::string& uid) {
    auto& s = arenaState(ex);
    for (const char* list : {"top10", "targets", "enemies"})
        for (const auto& p : s[list])
            if (p.value("uid", std::string()) == uid) return &p;
    return nullptr;
}

// The fleet an arena player's row shows: its ships (the row's models, the
// reserve ones in reserve) with the figures of a fleet of the player's level,
// under the player's uid, name and level. One not on the lists fights the
// weakest fleet, nameless.
msg::TacticInfo arenaOpponent(Exchange& ex, const std::string& uid) {
    const json* p = arenaPlayerOf(ex, uid);
    if (p == nullptr) return playerSide(uid, "", 0);
    const int level = p->value("level", 0);
    const auto figures = playerSide(uid, p->value("name", std::string()), level);
    msg::TacticInfo side = figures;
    side.clear_shiplist();
    side.clear_reserveshiplist();
    const auto models = p->value("modelid", json::array());
    const auto reserve = p->value("isreserveship", json::array());
    int n = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const int model = static_cast<int>(jsonInt(models[i]));
        if (model == 0 || figures.shiplist_size() == 0) continue;
        const bool bench = i < reserve.size() && reserve[i].is_boolean() && reserve[i].get<bool>();
        auto& ship = *(bench ? side.add_reserveshiplist() : side.add_shiplist());
        ship = figures.shiplist(std::min(n, figures.shiplist_size() - 1));
        ship.set_id("e" + std::to_string(++n));
        ship.set_shipid(model);
    }
    if (side.shiplist_size() == 0) return figures;
    side.set_captionid(side.shiplist(0).id());
    side.set_power(static_cast<int>(fleetPower(side)));
    return side;
}

}  // namespace

// An arena fight against the player the start names, at that player's level.
void arenaBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    auto data = arenaData(ex);
    if (data.remaincount() <= 0) {
        msg::DseBattleStart refused;
        refused.set_type(kArenaFightType);
        refused.set_result(kNoChallengesLeft);
        ex.reply(refused);
        return;
    }
    const auto opponent = arenaOpponent(ex, q.targetid());
    if (q.sweep() != 0) {
        // A sweep: as many fights in a row as challenges are left, at most
        // five, each the line-up against the opponent; a won one pays its
        // score, honour and gold, a lost one nothing.
        const auto fight = fightOf(ex, lineUpSide(ex), opponent, {});
        if (fight.start.result() != 0) return ex.reply(fight.start);
        const int fights = std::min(kArenaSweepFights, data.remaincount());
        const bool won = fight.start.star() > 0;
        msg::DseBattleStartBySweep sweep;
        for (int i = 0; i < fights; ++i) {
            auto* f = sweep.add_battlelist();
            f->set_type(kArenaFightType);
            f->set_result(0);
            f->set_star(fight.start.star());
            f->set_targetid(q.targetid());
            if (!won) continue;
            f->set_score(kArenaWinScore);
            f->set_militaryhonour(kArenaSweepHonour);
            f->set_gold(kArenaSweepGold);
        }
        data.set_remaincount(data.remaincount() - fights);
        if (won) data.set_score(data.score() + kArenaWinScore * fights);
        arenaState(ex)["data"] = toJson(data);
        if (won) {
            addToPlayer(ex.state(), "honour", static_cast<long long>(kArenaSweepHonour) * fights);
            addToPlayer(ex.state(), "gold", static_cast<long long>(kArenaSweepGold) * fights);
            pushPlayer(ex);
        }
        arenaStanding(ex);
        ex.reply(sweep);
        countBattle(ex, sweep.battlelist(0), fights);
        return;
    }
    auto fight = fightOf(ex, lineUpSide(ex), opponent, {});
    if (fight.start.result() != 0) return ex.reply(fight.start);
    // Won, the report carries the score the win adds.
    if (fight.start.star() > 0) fight.start.set_score(kArenaWinScore);
    data.set_remaincount(data.remaincount() - 1);
    arenaState(ex)["data"] = toJson(data);
    sendFight(ex, fight, {});
    if (fight.start.star() > 0) arenaWin(ex, q.targetid());
    arenaStanding(ex);
}

void addArenaWorld(json& world) {
    // The commanders of the lists have ids of ten characters, as players' ids
    // are: a battle takes a side of a shorter id for the computer's, whose
    // ships are the computer's and not those a commander's row lists.
    json top10 = json::array(), targets = json::array();
    const char* topNames[] = {"Stormcaller", "Ironclad", "Saltwind", "Greywake", "Harbourmaster",
                              "Seawolf",     "Tidebreaker", "Gullwing", "Farsight", "Deepwater"};
    for (int i = 0; i < 10; ++i)
        top10.push_back(arenaPlayer(std::to_string(4000000101LL + i), topNames[i], i + 1, 80 - i, 5000 - 100 * i, powerOfLevel(80 - i)));
    // Ranks 100 to 119 above the player; three arena NPCs (short uids) among
    // them, named and levelled as the arena NPC table's rows 1 to 3 are.
    const char* targetNames[] = {"Tidewatch", "Brightsail", "Coralreef", "Northstar", "Mistral"};
    for (int i = 0; i < 5; ++i)
        targets.push_back(arenaPlayer(std::to_string(4000000201LL + i), targetNames[i], 104 + 3 * i, 24 - i, 700 - 20 * i,
                                      powerOfLevel(24 - i)));
    const std::pair<const char*, int> npcs[] = {{"Harbour Guard", 10}, {"Coastal Squadron", 20}, {"Grand Fleet", 30}};
    for (int i = 0; i < 3; ++i)
        targets.push_back(arenaPlayer(std::to_string(1001 + i), npcs[i].first, 100 + i, npcs[i].second, 600,
                                      powerOfLevel(npcs[i].second)));
    world["state"]["arena"] = {
        {"data", {{"rank", 120}, {"toprank", 120}, {"score", 900}, {"ranktime", 0}, {"remaincount", 5}}},
        {"top10", std::move(top10)},
        {"targets", std::move(targets)},
        {"enemies", json::array({arenaPlayer("4000000301", "Blackflag", 125, 19, 450, powerOfLevel(19))})},
    };
    world["state"]["biwu"] = {
        {"data", {{"state", 0}, {"sign", false}, {"challengetime", 5}, {"score", 0}, {"rank", 0}, {"grade", 1},
                  {"refreshtime", 0}, {"round", 1}, {"buytime", 2}, {"worship", true}, {"lastrank", 0}, {"coolingtime", 0}}},
        {"players", json::array({biwuPlayer("50000101", "Sternwheel", 42, 3, 120), biwuPlayer("50000102", "Bowsprit", 45, 5, 110),
                                 biwuPlayer("50000103", "Keelson", 41, 2, 90), biwuPlayer("50000104", "Mizzen", 44, 7, 60)})},
        {"champions", json::array({biwuPlayer("50000001", "Admiral Reed", 60, 1, 900), biwuPlayer("50000002", "Captain Vale", 55, 4, 850)})},
        // The halls of glory of the other level bands (the commander's band's is the champions').
        {"halls", {{"2", json::array({biwuPlayer("50000003", "Commodore Ash", 72, 6, 980)})}}},
        {"foes", json::array({{{"uid", "50000201"}, {"name", "Corsair"}, {"level", 43}, {"region", 6}, {"head", 2}, {"camp", 2},
                               {"shiplist", json::array({110100, 110101})}}})},
    };
}

void addArenaRules(Rules& rules) {
    rules.on<msg::DceEnterArena>([](const msg::DceEnterArena&, Exchange& ex) {
        arenaStanding(ex);
        msg::DseEnterArena r;
        r.set_res(1);  // entered
        ex.reply(r);
    });
    // An exchange pays the row's honour for each time and puts its items in
    // the bag; the row's rank, level and count limits are checked first. A
    // refusal changes nothing.
    rules.on<msg::DceArenaExchange>([](const msg::DceArenaExchange& q, Exchange& ex) {
        auto data = arenaData(ex);
        const int times = std::max(1, q.count());
        msg::DseArenaExchange r;
        r.set_id(q.id());
        r.set_count(times);
        const ArenaExchangeRow* row = nullptr;
        for (const auto& e : kArenaExchangeRows)
            if (e.id == q.id()) row = &e;
        int at = -1;
        for (int i = 0; i < data.exchangeids_size() && i < data.exchangetimes_size(); ++i)
            if (data.exchangeids(i) == q.id()) at = i;
        const int done = at < 0 ? 0 : data.exchangetimes(at);
        const long long price = row ? static_cast<long long>(row->cost) * times : 0;
        if (row == nullptr) r.set_res(kExchangeUnknown);
        else if (data.rank() <= 0 || data.rank() > row->rank) r.set_res(kExchangeRankTooLow);
        else if (playerFigure(ex.state(), "level") < row->level) r.set_res(kExchangeLevelTooLow);
        else if (done + times > row->limit) r.set_res(kExchangeLimitReached);
        else if (playerFigure(ex.state(), "honour") < price) r.set_res(kExchangeHonourShort);
        else r.set_res(0);
        if (r.res() != 0) return ex.reply(r);
        if (at < 0) {
            data.add_exchangeids(q.id());
            data.add_exchangetimes(times);
        } else {
            data.set_exchangetimes(at, done + times);
        }
        arenaState(ex)["data"] = toJson(data);
        addToPlayer(ex.state(), "honour", -price);
        addBagItem(ex.state(), row->item, static_cast<long long>(row->count) * times);
        pushPlayer(ex);
        ex.reply(bagList(ex.state()));
        ex.reply(r);
        ex.reply(data);
    });
    // A friendly spar: accepted, then the line-up's fight as a spar (type 20)
    // against the friend's fleet of the friend's level (a player not on the
    // friend list, whose level the world does not know, a patrol), for no pay.
    rules.on<msg::DceFightPlayer>([](const msg::DceFightPlayer& q, Exchange& ex) {
        msg::DseFightPlayer accepted;
        accepted.set_result(q.uid().empty() ? 1 : 0);
        ex.reply(accepted);
        if (accepted.result() != 0) return;
        EnemyFleet enemy = patrolFleet(q.uid());
        for (const auto& f : ex.state()["social"].value("friends", json::array()))
            if (f.contains("info") && f["info"].value("uid", std::string()) == q.uid())
                enemy = {q.uid(), f["info"].value("name", std::string()), fleetOfLevel(f["info"].value("level", 0))};
        OperationFight fight(ex, kSparType, q.uid(), enemy);
        // The latest spar, which a share posts to the world channel.
        Duel kept;
        kept.attacker = fight.start().atktac();
        kept.defender = fight.start().deftac();
        ex.state()["social"]["lastSpar"] = {{"with", enemy.name}, {"fight", keepDuel(kept)}};
        fight.send();
    });

    rules.on<msg::DceChallengeDataRequest>([](const msg::DceChallengeDataRequest&, Exchange& ex) { ex.reply(biwuData(ex)); });
    rules.on<msg::DceChallengeSignUp>([](const msg::DceChallengeSignUp&, Exchange& ex) {
        auto d = biwuData(ex);
        msg::DseChallengeSignUp r;
        r.set_result(d.sign() ? 1 : 0);
        d.set_sign(true);
        biwuKeep(ex, d);
        r.set_challengetime(d.challengetime());
        ex.reply(r);
    });
    rules.on<msg::DceChallengeRank>([](const msg::DceChallengeRank&, Exchange& ex) {
        msg::DseChallengeRank r;
        biwuFill(biwuState(ex)["champions"], *r.mutable_list());
        biwuFill(biwuState(ex)["players"], *r.mutable_list());
        ex.reply(r);
    });
    // The hall of glory of the band asked for: the champions in the
    // commander's own band, another band's hall as kept, none where none is.
    rules.on<msg::DceChallengeChampion>([](const msg::DceChallengeChampion& q, Exchange& ex) {
        msg::DseChallengeChampion r;
        auto& s = biwuState(ex);
        const std::string band = std::to_string(q.grade());
        if (q.grade() == biwuData(ex).grade()) biwuFill(s["champions"], *r.mutable_list());
        else if (s["halls"].is_object() && s["halls"].contains(band)) biwuFill(s["halls"][band], *r.mutable_list());
        r.set_grade(q.grade());
        ex.reply(r);
    });
    // A worship of the champions, once a week: the tier asked for (the
    // worship table's row of its `gear`) takes its gems and brings its gift,
    // the record and the bag pushed before the answer. Refused: worshipped
    // already (1), too few gems (2), a tier the table does not hold (4);
    // every answer says whether worship is still open.
    rules.on<msg::DceChallengeWorship>([](const msg::DceChallengeWorship& q, Exchange& ex) {
        auto d = biwuData(ex);
        msg::DseChallengeWorship r;
        r.set_worship(d.worship());
        const WorshipTier* tier = nullptr;
        for (const auto& t : kBiwuWorshipTiers)
            if (t.id == q.gear()) tier = &t;
        if (!d.worship()) r.set_result(kWorshipDone);
        else if (tier == nullptr) r.set_result(kWorshipNoTier);
        else if (playerFigure(ex.state(), "cash") < tier->gems) r.set_result(kWorshipShort);
        if (r.result() != 0) return ex.reply(r);
        spendGems(ex, tier->gems);
        d.set_worship(false);
        biwuKeep(ex, d);
        pushPlayer(ex);
        grantDrops(ex, giftDrops(tier->gift));
        r.set_result(0);
        r.set_worship(false);
        ex.reply(r);
    });
    // A refresh offers the next four players of the band's pool. The free
    // one waits for its cool-down (refreshtime, the server time it is ready
    // again; 1 before it), the paid one costs its gems (3 too few).
    rules.on<msg::DceChallengeRefresh>([](const msg::DceChallengeRefresh&, Exchange& ex) {
        auto d = biwuData(ex);
        msg::DseChallengeRefresh r;
        if (d.refreshtime() > ex.now()) {
            r.set_result(1);
            return ex.reply(r);
        }
        biwuNextPlayers(ex);
        d.set_refreshtime(static_cast<int>(ex.now() + kBiwuFreeRefreshCooldown));
        biwuKeep(ex, d);
        r.set_result(0);
        r.set_time(d.refreshtime());
        biwuFill(biwuState(ex)["players"], *r.mutable_list());
        ex.reply(r);
    });
    rules.on<msg::DceChallengeRefreshCharge>([](const msg::DceChallengeRefreshCharge&, Exchange& ex) {
        msg::DseChallengeRefreshCharge r;
        if (playerFigure(ex.state(), "cash") < kBiwuPaidRefreshGems) {
            r.set_result(3);
            return ex.reply(r);
        }
        spendGems(ex, kBiwuPaidRefreshGems);
        pushPlayer(ex);
        biwuNextPlayers(ex);
        r.set_result(0);
        biwuFill(biwuState(ex)["players"], *r.mutable_list());
        ex.reply(r);
    });
    // A fight is against a player on offer (else 6) while fights are left (else 3).
    rules.on<msg::DceChallengeAction>([](const msg::DceChallengeAction& q, Exchange& ex) {
        auto d = biwuData(ex);
        const int refused = biwuRefusal(ex, d, "players", q.enemyuid());
        if (refused != 0) {
            msg::DseChallengeAction r;
            r.set_result(refused);
            return ex.reply(r);
        }
        msg::DseChallengeAction r;
        const bool won = biwuBattle(ex, r, "players", q.enemyuid());
        d.set_challengetime(d.challengetime() - 1);
        if (won) {
            d.set_score(d.score() + kBiwuPoints);
            d.set_rank(std::max(1, d.rank() == 0 ? 5 : d.rank() - 1));
        }
        biwuKeep(ex, d);
        r.set_enemyuid(q.enemyuid());
        biwuFill(biwuState(ex)["players"], *r.mutable_data());
        r.set_score(d.score());
        r.set_challengetime(d.challengetime());
        r.set_rank(d.rank());
        r.set_cooldowntime(0);
        ex.reply(r);
    });
    rules.on<msg::DceChallengeEnemyData>([](const msg::DceChallengeEnemyData&, Exchange& ex) {
        msg::DseChallengeEnemyData r;
        for (const auto& f : biwuState(ex)["foes"]) fromJson(f, *r.add_list());
        ex.reply(r);
    });
    // A revenge is on a foe of the list (else 6) and takes a fight (none left: 3).
    rules.on<msg::DceChallengeRevenge>([](const msg::DceChallengeRevenge& q, Exchange& ex) {
        auto d = biwuData(ex);
        const int refused = biwuRefusal(ex, d, "foes", q.uid());
        if (refused != 0) {
            msg::DseChallengeRevenge r;
            r.set_result(refused);
            r.set_enemyuid(q.uid());
            return ex.reply(r);
        }
        msg::DseChallengeRevenge r;
        const bool won = biwuBattle(ex, r, "foes", q.uid());
        d.set_challengetime(d.challengetime() - 1);
        if (won) d.set_score(d.score() + kBiwuPoints);
        biwuKeep(ex, d);
        // A foe beaten leaves the list; one that won again stays on it.
        auto& foes = biwuState(ex)["foes"];
        if (won)
            foes.erase(std::remove_if(foes.begin(), foes.end(), [&q](const json& f) { return f["uid"] == q.uid(); }), foes.end());
        r.set_enemyuid(q.uid());
        for (const auto& f : foes) fromJson(f, *r.mutable_list()->add_list());
        r.set_score(d.score());
        r.set_rank(d.rank());
        ex.reply(r);
    });
    rules.on<msg::DceChallengeBuy>([](const msg::DceChallengeBuy&, Exchange& ex) {
        auto d = biwuData(ex);
        msg::DseChallengeBuy r;
        if (d.buytime() <= 0) {
            r.set_result(2);
            return ex.reply(r);
        }
        d.set_buytime(d.buytime() - 1);
        d.set_challengetime(d.challengetime() + kBiwuBoughtFights);
        biwuKeep(ex, d);
        r.set_result(0);
        r.set_challengetime(d.challengetime());
        ex.reply(r);
    });
    rules.on<msg::DceChallengeFight>([](const msg::DceChallengeFight&, Exchange& ex) {
        msg::DseChallengeFight r;
        for (const auto& p : biwuState(ex)["players"]) fromJson(p, *r.add_data());
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
