// The world of the cross-server contests: the global arena and the
// cross-server arena. The global arena holds two pages of islands (the
// player's own on page 1), a rank list, battle reports, a chat, the science
// and the exchange; the player attacks with five attempts a week, each attack
// the line-up against the holder's fleet (BattleReport.h); a won one takes
// the island, half its gold and 10 points,
// collecting the own island's gold gives 5 points, a worship once. The
// cross-server arena runs its audition (phase 3, started a day before the
// first request unless the state names a start), with three servers, a
// playoff list, the player's own fights, each bout the fight of its two
// members' fleets,
// cheers, worship and the champions of past contests. Tests set the phase,
// the start and the rest through /control/state.

#include <algorithm>
#include <iterator>

#include "ArenaExchangeRows.h"
#include "BattleReport.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "crossserver.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver {

namespace {

using nlohmann::json;

constexpr int kCsAttackScore = 10;
constexpr int kCsCollectScore = 5;
constexpr int kCsNoSuchGood = 2;     // an exchange of a good not on offer
constexpr int kCsUpscienceExp = 10;
// A resource contest attack: the resource a win takes, the code of a lost
// one (replayed all the same) and of one on a player not on offer.
constexpr int kCsResourceWon = 10, kCsResourceLost = 1, kCsResourceNotOffered = 5;

json csIsland(int id, int page, const std::string& uid, const std::string& name, int level, int region,
            const std::string& guild, int gold) {
    return {{"id", id},       {"page", page},     {"uid", uid},           {"name", name},
            {"level", level}, {"region", region}, {"guild_name", guild}, {"cur_gold", gold}};
}

// A player of the global arena's ranking; the power shown is that of the
// player's fleet (powerOfLevel), the commander's own row the line-up's.
json csRobPlayer(const std::string& uid, const std::string& name, int level, int score, int region) {
    return {{"uid", uid}, {"name", name}, {"level", level}, {"score", score}, {"region", region},
            {"power", world::powerOfLevel(level)}};
}

// The global arena as it starts for the account `uid`: its first island and
// its row of the ranking are the commander's own.
json csGlobalArenaStart(const std::string& uid) {
    return {{"score", 120},
            {"lv_seg_id", 2},
            {"worshiped", false},
            {"rob_count", 5},
            {"resourcenum", 300},
            {"islands",
             json::array({csIsland(101, 1, uid, "", 0, 1, "", 400),
                          csIsland(102, 1, "40001", "Tidewatch", 32, 2, "Iron Tide", 800),
                          csIsland(103, 1, "", "", 0, 0, "", 300),
                          csIsland(201, 2, "40002", "Harbourmaster", 28, 3, "Salt Crown", 600),
                          csIsland(202, 2, "40003", "Deckhand", 14, 2, "", 200)})},
            {"rank",
             json::array({csRobPlayer("40001", "Tidewatch", 32, 480, 2), csRobPlayer("40002", "Harbourmaster", 28, 350, 3),
                          csRobPlayer(uid, "", 0, 120, 1)})},
            {"reports", json::array({{{"att_uid", "40002"},
                                      {"att_name", "Harbourmaster"},
                                      {"att_level", 28},
                                      {"att_region", 3},
                                      {"att_win", false},
                                      {"rob_gold", 0},
                                      {"time", 1767000000},
                                      {"battle_info_id", "r-1"}}})},
            {"chat", json::array()},
            {"science", json::array({{{"scienceid", 1}, {"scienceexp", 40}, {"donatenum", 3}},
                                     {{"scienceid", 2}, {"scienceexp", 10}, {"donatenum", 0}}})},
            {"exchange", json::array({{{"id", 1}, {"num", 0}}, {{"id", 2}, {"num", 1}}})}};
}

json csPlayOffMember(const std::string& uid, const std::string& name, int region, int level, int win, int lose) {
    return {{"uid", uid}, {"name", name}, {"region", region}, {"level", level}, {"win", win}, {"lose", lose}};
}

json csWorldBattleStart() {
    return {{"step", 3},
            {"audition", {{"finishedRound", 1}, {"isover", false}}},
            {"regions", json::array({1, 2, 3})},
            {"signedUp", false},
            {"encouraged", false},
            {"playoff", json::array({csPlayOffMember("40001", "Tidewatch", 2, 32, 3, 0),
                                     csPlayOffMember("40002", "Harbourmaster", 3, 28, 2, 1)})},
            {"auditionFights", json::array({{{"step", 2},
                                             {"uid", "40003"},
                                             {"name", "Deckhand"},
                                             {"level", 14},
                                             {"region", 2},
                                             {"iswin", json::array({1})},
                                             {"recordid", "a-1"}}})},
            {"playoffFights", json::array()},
            {"champions", json::array({{{"uid", "40001"}, {"name", "Tidewatch"}, {"region", 2}, {"head", 101}}})},
            {"promote", {{"top32list", json::array({{{"uid", "40001"}, {"name", "Tidewatch"}, {"region", 2}},
                                                    {{"uid", "40002"}, {"name", "Harbourmaster"}, {"region", 3}}})},
                         {"top2list", json::array({1})},
                         {"chamption", 1}}}};
}

// The account's global arena; the commander's own islands and ranking row
// carry his name and level as his record stands.
json& csArena(world::Exchange& ex) {
    auto& s = ex.state()["crossServer"]["globalArena"];
    if (!s.is_object()) s = csGlobalArenaStart(ex.uid());
    const auto record = world::playerRecord(ex.state());
    // ("{uid}" is the world file's name for the commander, which a state set
    // by hand may still hold.)
    for (const char* list : {"islands", "rank"})
        for (auto& e : s[list]) {
            if (e.value("uid", std::string()) == "{uid}") e["uid"] = ex.uid();
            if (e.value("uid", std::string()) == ex.uid()) {
                e["name"] = record.name();
                e["level"] = record.level();
            }
        }
    return s;
}

json& csWorldBattle(world::Exchange& ex) {
    auto& s = ex.state()["crossServer"]["worldBattle"];
    if (!s.is_object()) s = csWorldBattleStart();
    // The contest started the day before the first request, unless the state names its start.
    if (!s.contains("starttime")) s["starttime"] = std::to_string(ex.now() - 86400);
    return s;
}

// A play-off bout of two members: the first's fleet against the second's, each of its level.
world::Duel csPlayOffBout(const json& first, const json& second) {
    auto side = [](const json& m) {
        return world::playerSide(m.value("uid", std::string()), m.value("name", std::string()), m.value("level", 0));
    };
    return world::duel(side(first), side(second));
}

// The player's rank by score among the rank list (1-based; the player's own row takes the score).
int csRankOf(json& a, const std::string& uid) {
    int rank = 1;
    const long long score = a.value("score", 0LL);
    for (auto& p : a["rank"]) {
        if (p.value("uid", std::string()) == uid) p["score"] = score;
        else if (p.value("score", 0LL) > score) ++rank;
    }
    return rank;
}

void csFillPage(json& a, int page, msg::DseRobGoldOp& out) {
    out.set_page(page);
    out.set_rob_count(static_cast<int>(a.value("rob_count", 0LL)));
    out.set_score(static_cast<int>(a.value("score", 0LL)));
    out.set_lv_seg_id(static_cast<int>(a.value("lv_seg_id", 0LL)));
    out.set_chat_red_point(!a["chat"].empty());
    out.set_has_new_battle(!a["reports"].empty());
    for (const auto& is : a["islands"])
        if (is.value("page", 0) == page) world::fromJson(is, *out.add_islands());
}

json* csIslandById(json& a, int id) {
    for (auto& is : a["islands"])
        if (is.value("id", 0) == id) return &is;
    return nullptr;
}

void csRobGoldOp(const msg::DceRobGoldOp& q, world::Exchange& ex) {
    auto& a = csArena(ex);
    msg::DseRobGoldOp out;
    out.set_op_type(q.op_type());
    const int page = q.has_page() && q.page() > 0 ? q.page() : 1;
    const std::string me = ex.uid();
    switch (q.op_type()) {
        case 0:
        case 9:
            out.set_lv_seg_id(static_cast<int>(a.value("lv_seg_id", 0LL)));
            out.set_score(static_cast<int>(a.value("score", 0LL)));
            out.set_worshiped(a.value("worshiped", false));
            out.set_rank(csRankOf(a, me));
            for (const auto& p : a["rank"]) {
                auto* row = out.add_rank_list();
                world::fromJson(p, *row);
                // The commander's own row is the commander as it stands now.
                if (row->uid() == me) {
                    const auto record = world::playerRecord(ex.state());
                    row->set_name(record.name());
                    row->set_level(record.level());
                    row->set_power(static_cast<int>(world::lineUpPower(ex.state())));
                }
            }
            break;
        case 4: {  // takes an island nobody holds
            json* is = csIslandById(a, q.island_id());
            if (!is || !is->value("uid", std::string()).empty()) {
                out.set_res(1);
                break;
            }
            (*is)["uid"] = me;
            (*is)["name"] = world::playerRecord(ex.state()).name();
            csFillPage(a, is->value("page", page), out);
            break;
        }
        case 5: {  // an attack on a rival's island
            json* is = csIslandById(a, q.island_id());
            if (!is || is->value("uid", std::string()).empty() || is->value("uid", std::string()) == me) {
                out.set_res(1);
                break;
            }
            if (a.value("rob_count", 0LL) <= 0) {
                out.set_res(2);
                break;
            }
            // The line-up against the island holder's fleet; a win takes the
            // island and half its gold, a loss only the attempt.
            const auto fight = world::duel(world::lineUpSide(ex), world::playerSide(is->value("uid", std::string()),
                                                                                 is->value("name", std::string()),
                                                                                 is->value("level", 0)));
            const bool won = fight.outcome.won;
            const int gold = won ? static_cast<int>(is->value("cur_gold", 0LL) / 2) : 0;
            *out.mutable_att_tactic() = fight.attacker;
            *out.mutable_def_tactic() = fight.defender;
            *out.mutable_battle_info() = fight.rounds;
            out.set_attack_win(won);
            out.set_add_gold(gold);
            out.set_add_score(won ? kCsAttackScore : 0);
            out.set_battle_id("b-" + std::to_string(q.island_id()) + "-" + std::to_string(a.value("rob_count", 0LL)));
            a["rob_count"] = a.value("rob_count", 0LL) - 1;
            if (won) {
                a["score"] = a.value("score", 0LL) + kCsAttackScore;
                (*is)["uid"] = me;
                (*is)["name"] = world::playerRecord(ex.state()).name();
                (*is)["cur_gold"] = is->value("cur_gold", 0LL) - gold;
                world::addToPlayer(ex.state(), "gold", gold);
                world::countPlay(ex, world::Play::BattleWon);
            }
            out.set_rank(csRankOf(a, me));
            csFillPage(a, is->value("page", page), out);
            break;
        }
        case 7: {  // collects the gold of the player's islands on the page
            int gold = 0;
            for (auto& is : a["islands"])
                if (is.value("uid", std::string()) == me && is.value("page", 0) == page) {
                    gold += static_cast<int>(is.value("cur_gold", 0LL));
                    is["cur_gold"] = 0;
                }
            a["score"] = a.value("score", 0LL) + kCsCollectScore;
            world::addToPlayer(ex.state(), "gold", gold);
            out.set_add_gold(gold);
            out.set_talent_add_gold(0);
            out.set_add_score(kCsCollectScore);
            out.set_rank(csRankOf(a, me));
            csFillPage(a, page, out);
            break;
        }
        case 8:
            if (a.value("worshiped", false)) {
                out.set_res(1);
                break;
            }
            a["worshiped"] = true;
            out.set_worshiped(true);
            break;
        default:  // 1, 2, 3, 6: a page
            csFillPage(a, page, out);
            break;
    }
    ex.reply(out);
}

void csRobGoldChatOp(const msg::DceRobGoldChatOp& q, world::Exchange& ex) {
    auto& a = csArena(ex);
    msg::DseRobGoldChatOp out;
    out.set_op_type(q.op_type());
    const auto player = world::playerRecord(ex.state());
    if (q.op_type() == 1 || q.op_type() == 3) {
        if (q.content().empty()) {
            out.set_res(1);
            ex.reply(out);
            return;
        }
        a["chat"].push_back({{"type", q.op_type() == 3 ? 2 : 1},
                             {"uid", ex.uid()},
                             {"name", player.name()},
                             {"region", 1},
                             {"content", q.content()},
                             {"time", ex.now()}});
    }
    for (const auto& c : a["chat"]) world::fromJson(c, *out.add_chat_list());
    for (const auto& r : a["reports"]) world::fromJson(r, *out.add_battle_list());
    ex.reply(out);
}

// An exchange of the good its row names (robResourceShopData.txt), `count`
// times: its price in resource each time, its goods each time, within the
// times its row allows and from the level it wants. Refused (nothing
// spent): 1 too little resource, 2 no such good, 3 the times used up, 4 the
// commander's level short of the row's.
void csResourceExchange(const msg::DceResourceExchange& q, world::Exchange& ex) {
    auto& a = csArena(ex);
    msg::DseResourceExchange out;
    const int count = q.count() > 0 ? q.count() : 1;
    const auto* good = std::find_if(std::begin(world::kResourceGoods), std::end(world::kResourceGoods),
                                    [&q](const world::ResourceGoodRow& g) { return g.id == q.id(); });
    json* taken = nullptr;
    for (auto& e : a["exchange"])
        if (e.value("id", 0) == q.id()) taken = &e;
    const int times = taken != nullptr ? taken->value("num", 0) : 0;
    if (good == std::end(world::kResourceGoods)) {
        out.set_res(kCsNoSuchGood);
    } else if (times + count > good->limit) {
        out.set_res(3);
    } else if (world::playerFigure(ex.state(), "level") < good->level) {
        out.set_res(4);
    } else if (a.value("resourcenum", 0LL) < static_cast<long long>(good->price) * count) {
        out.set_res(1);
    } else {
        a["resourcenum"] = a.value("resourcenum", 0LL) - static_cast<long long>(good->price) * count;
        if (taken == nullptr) taken = &a["exchange"].emplace_back(json{{"id", good->id}, {"num", 0}});
        (*taken)["num"] = times + count;
        msg::DropList given;
        auto* d = given.add_droplist();
        d->set_type(good->type), d->set_id(good->item), d->set_count(good->count * count);
        world::grantDrops(ex, given);
    }
    out.set_resourcenum(static_cast<int>(a.value("resourcenum", 0LL)));
    ex.reply(out);
}

// ---- the cross-server arena

msg::DseGlobalArenaData csArenaData(world::Exchange& ex) {
    auto& w = csWorldBattle(ex);
    msg::DseGlobalArenaData out;
    out.set_res(0);
    out.set_step(w.value("step", 0));
    out.set_starttime(w.value("starttime", std::string()));
    out.set_issignup(w.value("signedUp", false) ? 1 : 0);
    world::fromJson(w["audition"], *out.mutable_audition());
    world::fromJson(w["promote"], *out.mutable_promote());
    return out;
}

const json* csMember(json& w, const std::string& uid) {
    for (const auto& m : w["playoff"])
        if (m.value("uid", std::string()) == uid) return &m;
    return nullptr;
}

// ---- the cross-server guild battle (switched off in the client; its data
// still comes at login): state["crossServer"]["guildBattle"] holds the
// sign-up, the roster, the cheered guild and the worship. Its step is 1
// (sign-up); the preliminaries hold one round against the guard's guild and
// the versus lists one pair of the player against a guard.
json& csGuildBattle(world::Exchange& ex) {
    auto& s = ex.state()["crossServer"]["guildBattle"];
    if (!s.is_object()) s = {{"signed", false}, {"members", json::array()}, {"encouraged", ""}, {"prostrated", false}};
    return s;
}

std::string csGuildId(world::Exchange& ex) {
    const auto& g = ex.state()["guild"];
    return g.is_object() ? g.value("joined", std::string()) : std::string();
}

// The one match's three groups: the guard's captain who fought the commander
// in each, and the level of the captain's fleet. A result names the winning
// side as the request placed the guilds: 1 the left, 2 the right.
constexpr int kCsLeftWon = 1, kCsRightWon = 2;
struct CsGroupGuard {
    const char* uid;
    const char* name;
    int level;
};
constexpr CsGroupGuard kCsGroupGuards[] = {
    {"90001", "Harbour Guard", 20}, {"90002", "Harbour Watch", 40}, {"90003", "Harbour Pilot", 20}};
constexpr int kCsGroups = static_cast<int>(std::size(kCsGroupGuards));

// Whether two guilds met in the playoffs: the commander's guild and the guard's, in either order.
bool csPlayedPair(world::Exchange& ex, const std::string& left, const std::string& right) {
    const std::string own = csGuildId(ex);
    return !own.empty() && ((left == own && right == "g-guard") || (left == "g-guard" && right == own));
}

// The bout of group `group` (1 to 3): the commander's line-up, attacking,
// against the guard's captain's fleet (BattleReport.h); its result and its
// replay are those of the line-up as it stands.
world::Duel csBout(world::Exchange& ex, int group) {
    const auto& g = kCsGroupGuards[group - 1];
    return world::duel(world::lineUpSide(ex), world::playerSide(g.uid, g.name, g.level));
}

// A group's result seen from the sides the request names: the commander's
// guild on the left or on the right.
int csGroupResult(world::Exchange& ex, const std::string& left, int group) {
    const bool ownWon = csBout(ex, group).outcome.won;
    return (left == csGuildId(ex)) == ownWon ? kCsLeftWon : kCsRightWon;
}

// The player's own guild battle record: 1 without a guild, else the sign-up state.
msg::DseGlobalGuildBattleData csGuildBattleData(world::Exchange& ex) {
    auto& g = csGuildBattle(ex);
    msg::DseGlobalGuildBattleData out;
    const std::string guild = csGuildId(ex);
    out.set_res(guild.empty() ? 1 : 0);
    out.set_step(1);
    out.set_timeup(false);
    out.set_guildid(guild);
    out.set_pos(0);
    out.set_issign(g.value("signed", false));
    out.set_encourageuid(g.value("encouraged", std::string()));
    out.set_starttime(std::to_string(ex.now() - 3600));
    out.set_isprostrate(g.value("prostrated", false));
    out.set_version(1);
    // The preliminaries' one round: the player's guild against the guard's, won.
    if (!guild.empty()) {
        auto* round = out.mutable_audition()->mutable_roundlist()->add_roundlist();
        round->set_guildid("g-guard");
        round->set_name("Harbour Guard Guild");
        round->set_region(2);
        round->set_res(1);
        // The knockout's guilds one may cheer for: the player's and the guard's.
        const std::pair<std::string, std::string> top[] = {{guild, "Your Guild"}, {"g-guard", "Harbour Guard Guild"}};
        int order = 0;
        for (const auto& [id, name] : top) {
            auto* t = out.mutable_promote()->add_top16list();
            t->set_order(++order);
            t->set_guildid(id);
            t->set_name(name);
            t->set_region(order);
            t->set_encouragenums(g.value("encouraged", std::string()) == id ? 1 : 0);
        }
    }
    return out;
}

// The resource contest: state["crossServer"]["resource"] holds the player's
// resource, rank, attempts (five) and reports; an attack wins 10 resource
// and moves the player one rank up.
// The purchases of attempts cost the gems of the shipped cost table's rows,
// one row a purchase; a refresh of the opponents costs gems too and brings
// the next pair of the pool.
json& csResource(world::Exchange& ex) {
    auto& s = ex.state()["crossServer"]["resource"];
    if (!s.is_object())
        s = {{"num", 100},        {"rank", 50},     {"challenges", 5}, {"reports", json::array()},
             {"buys", 0},         {"refreshCost", 5}, {"opponents", 0}};
    return s;
}

// The contest's opponents: their fleets are those of their levels, and so is the power shown.
struct CsResourceFoe {
    const char* uid;
    const char* name;
    int level;
};
constexpr CsResourceFoe kCsResourcePool[] = {
    {"90101", "Gull Reef", 24}, {"90102", "Storm Petrel", 34}, {"90103", "Coral Warden", 38}, {"90104", "Kelp Rider", 27}};
constexpr int kCsResourcePoolSize = static_cast<int>(std::size(kCsResourcePool));

// The opponents offered: two of the pool, the pair moving on with each refresh.
int csResourceFirst(const json& r) {
    return static_cast<int>(world::jsonInt(r.value("opponents", json(0)), 0)) * 2 % kCsResourcePoolSize;
}
void csResourceEnemies(const json& r, int rank, msg::DseResourceData& out) {
    const int first = csResourceFirst(r);
    for (int i = 0; i < 2; ++i) {
        const auto& p = kCsResourcePool[(first + i) % kCsResourcePoolSize];
        auto* e = out.add_enemylist();
        e->set_uid(p.uid);
        e->set_name(p.name);
        e->set_level(p.level);
        e->set_power(static_cast<int>(world::powerOfLevel(p.level)));
        e->set_rank(std::max(1, rank - 1 - i));
    }
}
// The offered opponent `uid`, or none.
const CsResourceFoe* csResourceFoe(const json& r, const std::string& uid) {
    const int first = csResourceFirst(r);
    for (int i = 0; i < 2; ++i) {
        const auto& p = kCsResourcePool[(first + i) % kCsResourcePoolSize];
        if (uid == p.uid) return &p;
    }
    return nullptr;
}

void csAddGuildBattleRules(world::Rules& rules) {
    rules.on<msg::DceGlobalGuildBattleData>(
        [](const msg::DceGlobalGuildBattleData&, world::Exchange& ex) { ex.reply(csGuildBattleData(ex)); });
    rules.on<msg::DceGlobalGuildBattleSeeMember>([](const msg::DceGlobalGuildBattleSeeMember&, world::Exchange& ex) {
        msg::DseGlobalGuildBattleSeeMember out;
        for (const auto& m : csGuildBattle(ex)["members"]) out.add_memberlist(m.get<std::string>());
        ex.reply(out);
    });
    // Sign-up: 1 without a guild, 2 signed up already, 3 with no member.
    rules.on<msg::DceGlobalGuildBattleSign>([](const msg::DceGlobalGuildBattleSign& q, world::Exchange& ex) {
        auto& g = csGuildBattle(ex);
        msg::DseGlobalGuildBattleSign out;
        out.set_res(csGuildId(ex).empty() ? 1 : g.value("signed", false) ? 2 : q.members().empty() ? 3 : 0);
        if (out.res() == 0) {
            g["signed"] = true;
            g["members"] = json(std::vector<std::string>(q.members().begin(), q.members().end()));
        }
        ex.reply(out);
    });
    // A roster change before the contest: 1 when not signed up.
    rules.on<msg::DceGlobalGuildBattleAdjust>([](const msg::DceGlobalGuildBattleAdjust& q, world::Exchange& ex) {
        auto& g = csGuildBattle(ex);
        msg::DseGlobalGuildBattleAdjust out;
        out.set_res(g.value("signed", false) ? 0 : 1);
        if (out.res() == 0) g["members"] = json(std::vector<std::string>(q.members().begin(), q.members().end()));
        ex.reply(out);
    });
    // The commander's fleet entered anew: the contest keeps the line-up's
    // power as it stands now. 1: the guild is not signed up.
    rules.on<msg::DceGlobalGuildBattleUpdate>([](const msg::DceGlobalGuildBattleUpdate&, world::Exchange& ex) {
        auto& g = csGuildBattle(ex);
        msg::DseGlobalGuildBattleUpdate out;
        out.set_res(g.value("signed", false) ? 0 : 1);
        if (out.res() == 0) g["fleetpower"] = world::lineUpPower(ex.state());
        ex.reply(out);
    });
    // The playoffs' results between two guilds: the one match played, the
    // commander's guild against the guard's (three groups, the commander's
    // guild won two), each group's winner on the side the request puts it;
    // any other pair met in no match and has no groups.
    rules.on<msg::DceGlobalGuildBattleGuildVs>([](const msg::DceGlobalGuildBattleGuildVs& q, world::Exchange& ex) {
        msg::DseGlobalGuildBattleGuildVs out;
        if (csPlayedPair(ex, q.guildidleft(), q.guildidright()))
            for (int group = 1; group <= kCsGroups; ++group)
                out.add_result(csGroupResult(ex, q.guildidleft(), group));
        ex.reply(out);
    });
    // One group's duel of that match: the commander against the guard's
    // captain of the group, on the sides the request names, with the group's
    // result; a group the match did not have, or a pair that never met, has none.
    rules.on<msg::DceGlobalGuildBattleGuildGroupVs>([](const msg::DceGlobalGuildBattleGuildGroupVs& q, world::Exchange& ex) {
        msg::DseGlobalGuildBattleGuildGroupVs out;
        const int group = q.groupid();
        if (!csPlayedPair(ex, q.guildidleft(), q.guildidright()) || group < 1 || group > kCsGroups) return ex.reply(out);
        const std::string own = ex.uid(), ownName = world::playerRecord(ex.state()).name();
        const std::string guard = kCsGroupGuards[group - 1].uid, guardName = kCsGroupGuards[group - 1].name;
        const bool ownLeft = q.guildidleft() == csGuildId(ex);
        auto* vs = out.add_vslist();
        vs->set_uidleft(ownLeft ? own : guard);
        vs->set_nameleft(ownLeft ? ownName : guardName);
        vs->set_uidright(ownLeft ? guard : own);
        vs->set_nameright(ownLeft ? guardName : ownName);
        vs->set_result(csGroupResult(ex, q.guildidleft(), group));
        ex.reply(out);
    });
    // A bout's replay: the group's bout as it was fought, its two sides as the
    // request places the guilds (the left one's fleet as the attacker); 1 for
    // a bout the match did not have.
    rules.on<msg::DceGlobalGuildBattleVsBattle>([](const msg::DceGlobalGuildBattleVsBattle& q, world::Exchange& ex) {
        msg::DseGlobalGuildBattleVsBattle out;
        const int group = q.groupid();
        if (q.uidleft().empty() || q.uidright().empty() || !csPlayedPair(ex, q.guildidleft(), q.guildidright()) ||
            group < 1 || group > kCsGroups) {
            out.set_res(1);
            return ex.reply(out);
        }
        const auto bout = csBout(ex, group);
        const bool ownLeft = q.guildidleft() == csGuildId(ex);
        *out.mutable_info() = bout.rounds;
        *out.mutable_atktac() = ownLeft ? bout.attacker : bout.defender;
        *out.mutable_deftac() = ownLeft ? bout.defender : bout.attacker;
        out.set_attackerwin(csGroupResult(ex, q.guildidleft(), group) == kCsLeftWon);
        out.set_res(0);
        ex.reply(out);
    });
    // A cheer for a guild, once: 1 when cheered already; randnum the gift drawn.
    rules.on<msg::DceGlobalGuildBattleEncourage>([](const msg::DceGlobalGuildBattleEncourage& q, world::Exchange& ex) {
        auto& g = csGuildBattle(ex);
        msg::DseGlobalGuildBattleEncourage out;
        out.set_res(g.value("encouraged", std::string()).empty() ? 0 : 1);
        if (out.res() == 0) {
            g["encouraged"] = q.guildid();
            out.set_randnum(3);
        }
        ex.reply(out);
    });
    rules.on<msg::DceGlobalGuildBattleProstrate>([](const msg::DceGlobalGuildBattleProstrate&, world::Exchange& ex) {
        auto& g = csGuildBattle(ex);
        msg::DseGlobalGuildBattleProstrate out;
        out.set_res(g.value("prostrated", false) ? 1 : 0);
        g["prostrated"] = true;
        ex.reply(out);
    });
    rules.on<msg::DceGlobalGuildBattleChamptionList>([](const msg::DceGlobalGuildBattleChamptionList&, world::Exchange& ex) {
        msg::DseGlobalGuildBattleChamptionList out;
        auto* c = out.add_list();
        c->set_guildid("8101");
        c->set_name("Salt Lions");
        c->set_region(2);
        c->set_medal(1);
        ex.reply(out);
    });
    rules.on<msg::DceGlobalGuildBattleChamptionMember>([](const msg::DceGlobalGuildBattleChamptionMember&, world::Exchange& ex) {
        msg::DseGlobalGuildBattleChamptionMember out;
        const char* names[] = {"Lionheart", "Saltmane", "Brinepaw"};
        for (int i = 0; i < 3; ++i) {
            auto* p = out.add_playerlist();
            p->set_uid(std::to_string(81011 + i));
            p->set_name(names[i]);
            p->set_level(60 - i * 5);
            p->set_head(1 + i);
            p->set_power(90000 - i * 10000);
        }
        ex.reply(out);
    });
    // Scouting a guild: the player's own guild from the guild world, else 1 (not found).
    rules.on<msg::DceScoutGuild>([](const msg::DceScoutGuild& q, world::Exchange& ex) {
        msg::DseScoutGuild out;
        out.set_guildid(q.guildid());
        out.set_res(1);
        // The guard's guild and the past champion are known to every server.
        const struct {
            const char *id, *name, *chief;
            int region, level, members;
        } known[] = {{"g-guard", "Harbour Guard Guild", "Harbour Guard", 2, 5, 30}, {"8101", "Salt Lions", "Lionheart", 2, 9, 3}};
        for (const auto& k : known) {
            if (q.guildid() != k.id) continue;
            out.set_res(0);
            out.set_name(k.name);
            out.set_chiefname(k.chief);
            out.set_region(k.region);
            out.set_level(k.level);
            out.set_members(k.members);
            out.set_medal(1);
        }
        for (const auto& g : ex.state()["guild"]["directory"]) {
            if (g.value("id", std::string()) != q.guildid()) continue;
            out.set_res(0);
            out.set_name(g.value("name", std::string()));
            out.set_level(g.value("level", 1));
            out.set_medal(g.value("medal", 1));
            out.set_members(static_cast<int>(g.value("members", json::array()).size()));
            out.set_region(1);
            if (!g["members"].empty()) {
                out.set_chiefuid(g["members"][0].value("uid", std::string()));
                out.set_chiefname(g["members"][0].value("name", std::string()));
            }
        }
        ex.reply(out);
    });

    // ---- the resource contest
    rules.on<msg::DceResourceData>([](const msg::DceResourceData&, world::Exchange& ex) {
        auto& r = csResource(ex);
        msg::DseResourceData out;
        out.set_res(0);
        out.set_resourcenum(r.value("num", 0));
        out.set_rank(r.value("rank", 0));
        out.set_challengnum(r.value("challenges", 0));
        out.set_buychanlengnum(static_cast<int>(world::jsonInt(r.value("buys", json(0)), 0)));
        out.set_cdtime(0);
        csResourceEnemies(r, r.value("rank", 0), out);
        ex.reply(out);
    });
    // An attack on an opponent offered: the line-up against the opponent's
    // fleet (BattleReport.h), one attempt used; won (0), it takes 10 of the
    // resource and the rank above, lost (1) nothing more. Refused: 4 with no
    // attempts left, 5 for a player not on offer.
    rules.on<msg::DceResourceAttack>([](const msg::DceResourceAttack& q, world::Exchange& ex) {
        auto& r = csResource(ex);
        msg::DseResourceAttack out;
        const auto* foe = csResourceFoe(r, q.defenduid());
        if (r.value("challenges", 0) <= 0 || foe == nullptr) {
            out.set_res(foe == nullptr ? kCsResourceNotOffered : 4);
            ex.reply(out);
            return;
        }
        const auto fight = world::duel(world::lineUpSide(ex), world::playerSide(foe->uid, foe->name, foe->level));
        const bool won = fight.outcome.won;
        r["challenges"] = r.value("challenges", 0) - 1;
        if (won) {
            r["num"] = r.value("num", 0) + kCsResourceWon;
            r["rank"] = std::max(1, r.value("rank", 1) - 1);
            world::countPlay(ex, world::Play::BattleWon);
        }
        r["reports"].push_back({{"uid", q.defenduid()}, {"time", ex.now()}, {"res", won}, {"rankchange", won ? 1 : 0}});
        out.set_res(won ? 0 : kCsResourceLost);
        out.set_resourceget(won ? kCsResourceWon : 0);
        *out.mutable_atttac() = fight.attacker;
        *out.mutable_deftac() = fight.defender;
        *out.mutable_battleinfo() = fight.rounds;
        ex.reply(out);
    });
    rules.on<msg::DceResourceRanklist>([](const msg::DceResourceRanklist&, world::Exchange& ex) {
        auto& r = csResource(ex);
        msg::DseResourceRanklist out;
        out.mutable_gamelist();
        auto* self = out.mutable_scorelist()->add_list();
        self->set_uid(ex.uid());
        self->set_name(world::playerRecord(ex.state()).name());
        self->set_score(r.value("num", 0));
        out.mutable_donatelist();
        out.set_score(r.value("num", 0));
        out.set_donateexp(0);
        ex.reply(out);
    });
    rules.on<msg::DceResourceReport>([](const msg::DceResourceReport&, world::Exchange& ex) {
        msg::DseResourceReport out;
        for (const auto& rep : csResource(ex)["reports"]) {
            auto* e = out.add_reportlist();
            e->set_uid(rep.value("uid", std::string()));
            e->set_name("Gull Reef");
            e->set_time(static_cast<int>(rep.value("time", 0LL)));
            e->set_res(rep.value("res", false));
            e->set_rankchange(rep.value("rankchange", 0));
        }
        ex.reply(out);
    });
}

}  // namespace

void world::addCrossServerWorld(nlohmann::json& world) {
    world["state"]["crossServer"] = {{"globalArena", csGlobalArenaStart("{uid}")}, {"worldBattle", csWorldBattleStart()}};
}

void world::addCrossServerRules(Rules& rules) {
    csAddGuildBattleRules(rules);
    // ---- the global arena
    rules.on<msg::DceRobGoldOp>(csRobGoldOp);
    rules.on<msg::DceRobGoldChatOp>(csRobGoldChatOp);
    rules.on<msg::DceResourceExchange>(csResourceExchange);
    rules.on<msg::DceResourceScience>([](const msg::DceResourceScience&, Exchange& ex) {
        msg::DseResourceScience out;
        for (const auto& s : csArena(ex)["science"]) {
            fromJson(s, *out.add_gamescience());
            fromJson(s, *out.add_playerscience());
        }
        ex.reply(out);
    });
    rules.on<msg::DceResourceUpscience>([](const msg::DceResourceUpscience& q, Exchange& ex) {
        msg::DseResourceUpscience out;
        for (auto& s : csArena(ex)["science"])
            if (s.value("scienceid", 0) == q.id()) {
                s["scienceexp"] = s.value("scienceexp", 0) + kCsUpscienceExp;
                s["donatenum"] = s.value("donatenum", 0) + 1;
                out.set_addexp(kCsUpscienceExp);
            }
        if (!out.has_addexp()) out.set_res(1);
        ex.reply(out);
    });
    rules.on<msg::DceResourceExchangeenter>([](const msg::DceResourceExchangeenter&, Exchange& ex) {
        msg::DseResourceExchangeenter out;
        for (const auto& e : csArena(ex)["exchange"]) fromJson(e, *out.add_info());
        ex.reply(out);
    });
    rules.on<msg::DceResourceEnter>([](const msg::DceResourceEnter&, Exchange& ex) {
        msg::DseResourceEnter out;
        out.set_res(1);
        out.set_resource(static_cast<int>(csArena(ex).value("resourcenum", 0LL)));
        ex.reply(out);
    });
    // One more attempt of the resource contest for the gems of its purchase's
    // row: 2 when every row is bought, 1 without the gems; a refusal buys nothing.
    rules.on<msg::DceResourceBuy>([](const msg::DceResourceBuy&, Exchange& ex) {
        auto& r = csResource(ex);
        msg::DseResourceBuy out;
        const long long buys = world::jsonInt(r.value("buys", json(0)), 0);
        const auto* row = std::find_if(std::begin(world::kResourceBuyCosts), std::end(world::kResourceBuyCosts),
                                       [buys](const world::ResourceBuyRow& c) { return c.time == buys + 1; });
        if (row == std::end(world::kResourceBuyCosts)) {
            out.set_res(2);
            return ex.reply(out);
        }
        const long long cost = row->gems;
        out.set_cost(static_cast<int>(cost));
        out.set_res(world::playerFigure(ex.state(), "cash") >= cost ? 0 : 1);
        if (out.res() == 0) {
            r["challenges"] = r.value("challenges", 0) + 1;
            r["buys"] = buys + 1;
            world::spendGems(ex, cost);
            world::pushPlayer(ex);
        }
        ex.reply(out);
    });
    // A new pair of opponents for the refresh's gems; 1 without them, nothing changed.
    rules.on<msg::DceResourceRefresh>([](const msg::DceResourceRefresh&, Exchange& ex) {
        auto& r = csResource(ex);
        msg::DseResourceRefresh out;
        const long long cost = world::jsonInt(r.value("refreshCost", json(0)), 0);
        out.set_cost(static_cast<int>(cost));
        out.set_res(world::playerFigure(ex.state(), "cash") >= cost ? 0 : 1);
        if (out.res() == 0) {
            r["opponents"] = world::jsonInt(r.value("opponents", json(0)), 0) + 1;
            world::spendGems(ex, cost);
            world::pushPlayer(ex);
        }
        ex.reply(out);
    });

    // ---- the cross-server arena
    rules.on<msg::DceGlobalArenaServer>([](const msg::DceGlobalArenaServer&, Exchange& ex) {
        msg::DseGlobalArenaServer out;
        for (const auto& r : csWorldBattle(ex)["regions"]) out.add_regionlist(r.get<int>());
        ex.reply(out);
    });
    rules.on<msg::DceGlobalArenaData>([](const msg::DceGlobalArenaData&, Exchange& ex) { ex.reply(csArenaData(ex)); });
    rules.on<msg::DceGlobalArenaBack>([](const msg::DceGlobalArenaBack&, Exchange& ex) {
        msg::DseGlobalArenaBack out;
        fromJson(csWorldBattle(ex)["promote"], *out.mutable_promote());
        ex.reply(out);
    });
    rules.on<msg::DceSignUpAudition>([](const msg::DceSignUpAudition&, Exchange& ex) {
        auto& w = csWorldBattle(ex);
        msg::DseSignUpAudition out;
        out.set_res(w.value("signedUp", false) ? 1 : 0);
        w["signedUp"] = true;
        ex.reply(out);
    });
    rules.on<msg::DceGlobalArenaPlayOffList>([](const msg::DceGlobalArenaPlayOffList&, Exchange& ex) {
        msg::DseGlobalArenaPlayOffList out;
        for (const auto& m : csWorldBattle(ex)["playoff"]) fromJson(m, *out.add_playofflist());
        ex.reply(out);
    });
    rules.on<msg::DceGlobalArenaSelfInfo>([](const msg::DceGlobalArenaSelfInfo&, Exchange& ex) {
        auto& w = csWorldBattle(ex);
        msg::DseGlobalArenaSelfInfo out;
        for (const auto& f : w["auditionFights"]) fromJson(f, *out.add_enemyauditionlist());
        for (const auto& f : w["playoffFights"]) fromJson(f, *out.add_enemypromotelist());
        ex.reply(out);
    });
    // A play-off round between the two members named: the first member's
    // fleet against the second's, each of the member's level (BattleReport.h),
    // won as their power has it; the progress of the pair shows the same
    // outcome for each of its three rounds.
    rules.on<msg::DceGlobalArenaBattle>([](const msg::DceGlobalArenaBattle& q, Exchange& ex) {
        auto& w = csWorldBattle(ex);
        const json* left = csMember(w, q.uidone());
        const json* right = csMember(w, q.uidsecond());
        msg::DseGlobalArenaBattle out;
        if (!left || !right || q.round() < 1 || q.round() > 3) {
            out.set_res(1);
            return ex.reply(out);
        }
        const auto fight = csPlayOffBout(*left, *right);
        out.set_res(0);
        *out.mutable_atktac() = fight.attacker;
        *out.mutable_deftac() = fight.defender;
        *out.mutable_info() = fight.rounds;
        out.set_attackerwin(fight.outcome.won);
        ex.reply(out);
    });
    rules.on<msg::DceGlobalArenaBattleProgress>([](const msg::DceGlobalArenaBattleProgress& q, Exchange& ex) {
        auto& w = csWorldBattle(ex);
        msg::DseGlobalArenaBattleProgress out;
        const json* left = csMember(w, q.uidone());
        const json* right = csMember(w, q.uidsecond());
        if (left && right) {
            fromJson(*left, *out.mutable_memberleft());
            fromJson(*right, *out.mutable_memberright());
            const bool won = csPlayOffBout(*left, *right).outcome.won;
            for (int round = 0; round < 3; ++round) out.add_iswin(won);
        }
        ex.reply(out);
    });
    // One cheer a contest, for a playoff player: the one cheered for is kept.
    rules.on<msg::DceGlobalArenaEncourage>([](const msg::DceGlobalArenaEncourage& q, Exchange& ex) {
        auto& w = csWorldBattle(ex);
        msg::DseGlobalArenaEncourage out;
        out.set_res(w.value("encouraged", false) || !csMember(w, q.uid()) ? 1 : 0);
        if (out.res() == 0) {
            w["encouraged"] = true;
            w["cheered"] = q.uid();
        }
        ex.reply(out);
    });
    // The lineup of the stage named: the one the request carries, else (as the
    // client sends it, the stage alone) the player's current fleet; refused
    // when it holds no ship.
    rules.on<msg::DceGlobalArenaUpdateTactic>([](const msg::DceGlobalArenaUpdateTactic& q, Exchange& ex) {
        const msg::TacticInfo lineup =
            q.tactic().shiplist_size() > 0 ? q.tactic() : kept<msg::DseGetTactic>(ex.state(), "fleet", "tactic").tactic();
        const bool ships = std::any_of(lineup.shiplist().begin(), lineup.shiplist().end(),
                                       [](const msg::BattleShip& s) { return !s.id().empty() && s.id() != "0"; });
        msg::DseGlobalArenaUpdateTactic out;
        out.set_res(ships ? 0 : 1);
        if (ships) csWorldBattle(ex)["tactics"][std::to_string(q.type())] = world::toJson(lineup);
        ex.reply(out);
    });
    // The champion is worshipped once a type (the list of the types worshipped is kept).
    rules.on<msg::DceGlobalArenaProstrate>([](const msg::DceGlobalArenaProstrate& q, Exchange& ex) {
        auto& done = csWorldBattle(ex)["worshipped"];
        if (!done.is_array()) done = json::array();
        msg::DseGlobalArenaProstrate out;
        out.set_res(std::find(done.begin(), done.end(), q.type()) != done.end() ? 1 : 0);
        if (out.res() == 0) done.push_back(q.type());
        ex.reply(out);
    });
    rules.on<msg::DceGlobalArenaChamption>([](const msg::DceGlobalArenaChamption&, Exchange& ex) {
        msg::DseGlobalArenaChamption out;
        for (const auto& c : csWorldBattle(ex)["champions"]) fromJson(c, *out.add_champtionlist());
        ex.reply(out);
    });
    rules.on<msg::DceGlobalArenaCheckEncourage>([](const msg::DceGlobalArenaCheckEncourage&, Exchange& ex) {
        auto& w = csWorldBattle(ex);
        msg::DseGlobalArenaCheckEncourage out;
        out.set_isencourage(w.value("encouraged", false));
        out.set_issignup(w.value("signedUp", false));
        ex.reply(out);
    });
}

}  // namespace kh::devserver
