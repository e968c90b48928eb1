// The world of plunder: the account's part and medal pieces, the targets
// offered for a piece (two players and three pirate crews), plunder fights
// of the line-up against the target's fleet (a player's of its level, a
// crew's of robNPCData.txt) for one electricity each, the piece the prize of
// a win (ten fights in a row as far as the electricity goes for a sweep),
// and composing a set that is held in full (one of each of its pieces is
// used). Kept under state["plunder"].
//
// The one-key plunder fights the first crew for the piece until the
// electricity is spent, five fights at most, a piece for each won; with no
// electricity it draws one friends' gift (five electricity) when asked to
// and one is left, else it uses a plunder token (ten electricity) when asked
// to and one is held.
//
// A part composed joins the fleet's parts, a medal composed the medal store
// (a medal's pieces are those of medalpiece.txt); the compose-all choice
// composes as many sets as the pieces allow. Result codes: composing a set
// with a piece missing answers 1; a one-key
// plunder with no electricity, gift or token to run on answers 1.

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BattleReport.h"
#include "ModeFleetRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "equipment.pb.h"


namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kPlunderBattle = 8;
constexpr int kPlunderFightsInARow = 10;

json& plunderState(Exchange& ex) { return ex.state()["plunder"]; }

// The pieces of one kind ("parts", "souls") as id -> count.
json& plunderPieces(Exchange& ex, const char* kind) {
    auto& p = plunderState(ex)[kind];
    if (!p.is_object()) p = json::object();
    return p;
}

void addPlunderPiece(Exchange& ex, const char* kind, int id, long long n) {
    auto& p = plunderPieces(ex, kind);
    const std::string key = std::to_string(id);
    p[key] = jsonInt(p.value(key, json(0))) + n;
}

// The medal pieces of medalpiece.txt and the medal each makes: 101 and 102
// make medal 1, 201 and 202 medal 2.
constexpr std::pair<int, int> kMedalPieces[] = {{101, 1}, {102, 1}, {201, 2}, {202, 2}};

// A piece's set: a part piece's is its id without the last two digits, a
// medal piece's the medal it makes (0: no medal's piece).
int plunderSetOf(const char* kind, int pieceId) {
    if (std::string(kind) == "parts") return pieceId / 100;
    for (const auto& [piece, medal] : kMedalPieces)
        if (piece == pieceId) return medal;
    return 0;
}

msg::RankPlayer plunderTarget(const std::string& uid, const std::string& name, int level, long long power) {
    msg::RankPlayer r;
    r.set_uid(uid);
    r.set_name(name);
    r.set_level(level);
    r.set_power(static_cast<int>(power));
    r.set_camp(1);
    r.add_modelid("500001");
    return r;
}

// The targets offered for a piece: the two players who hold it (a pair of
// the world's commanders by the piece, their levels by its set), each with
// the fleet of its level, and the three pirate crews of robNPCData.txt
// (short ids); a piece of no set the world keeps has none.
struct PlunderTarget {
    std::string uid, name;
    int level;
};
constexpr int kPlunderCrews = 3;
constexpr int kPlunderCrewLevel = 16;  // a crew's level on the list: this, the set's last digit and its id

int plunderSetOf(int robberyType, int pieceId) { return plunderSetOf(robberyType == 2 ? "souls" : "parts", pieceId); }

std::vector<PlunderTarget> plunderHolders(int set, int pieceId) {
    static const char* const kHolders[] = {"Saltspray", "Rivermouth", "Driftwood", "Seawall", "Tideway", "Shoalmark"};
    constexpr int kHoldersSize = static_cast<int>(std::size(kHolders));
    std::vector<PlunderTarget> holders;
    if (set == 0) return holders;
    const int first = pieceId % kHoldersSize;
    const int level = 18 + set % 10;
    for (int i = 0; i < 2; ++i) {
        const int at = (first + i) % kHoldersSize;
        holders.push_back({std::to_string(40000301 + at), kHolders[at], level + 2 - i});
    }
    return holders;
}

// The enemy of a plunder fight on `target` for the piece asked: a player
// who holds it, a pirate crew of its row, else (no such target) a patrol.
EnemyFleet plunderEnemy(const std::string& target, int set = 0, int pieceId = 0) {
    for (const auto& p : plunderHolders(set, pieceId))
        if (target == p.uid) return {p.uid, p.name, fleetOfLevel(p.level)};
    const auto crew = fleetOfRow(plunderCrewRows(), static_cast<int>(jsonInt(json(target))));
    if (!crew.empty()) return {target, "", crew};
    return patrolFleet(target);
}

}  // namespace

// A plunder fight (the line-up against the target's fleet) uses one
// electricity, won or lost; a won one brings the piece. A sweep is as many
// fights of the same line-up against the same target in a row as
// electricity allows, at most ten, each piece won as its fight is.
void plunderBattle(Exchange& ex) {
    const auto& q = ex.request<msg::DceBattleStart>();
    const char* kind = q.robberytype() == 2 ? "souls" : "parts";
    const long long electric = playerFigure(ex.state(), "electric");
    if (electric <= 0) {
        msg::DseBattleStart refused;
        refused.set_type(kPlunderBattle);
        refused.set_result(2);
        ex.reply(refused);
        return;
    }
    const auto fight = fightOf(ex, plunderEnemy(q.targetid(), plunderSetOf(q.robberytype(), q.partpieceid()), q.partpieceid()), {});
    if (fight.start.result() != 0) return ex.reply(fight.start);
    const bool won = fight.start.star() > 0;
    if (q.sweep() == 0) {
        addToPlayer(ex.state(), "electric", -1);
        sendFight(ex, fight, {});
        if (won) addPlunderPiece(ex, kind, q.partpieceid(), 1);
        pushPlayer(ex);
        return;
    }
    msg::DseBattleStartBySweep sweep;
    const long long fights = std::min<long long>(kPlunderFightsInARow, electric);
    for (long long i = 0; i < fights; ++i) {
        auto* b = sweep.add_battlelist();
        *b = fight.start;
        b->clear_atktac();
        b->clear_deftac();
    }
    ex.reply(sweep);
    addToPlayer(ex.state(), "electric", -fights);
    if (won) addPlunderPiece(ex, kind, q.partpieceid(), fights);
    pushPlayer(ex);
    countBattle(ex, sweep.battlelist(0), static_cast<int>(fights));
}

namespace {

template <class Reply, class List>
void plunderList(Exchange& ex, const char* kind, List* (Reply::*add)()) {
    Reply r;
    for (const auto& [id, count] : plunderPieces(ex, kind).items()) {
        auto* p = (r.*add)();
        p->set_id(std::stoi(id));
        p->set_count(static_cast<int>(jsonInt(count)));
    }
    ex.reply(r);
}

// Composes the set of a piece when every piece of it is held: one of each
// is used. With `all` set, as many as the pieces allow. The sets composed
// (0: none, the pieces left as they were).
int plunderComposeSets(Exchange& ex, const char* kind, int set, bool all) {
    auto& pieces = plunderPieces(ex, kind);
    // The set's pieces: a medal's by the table, a part's as the account holds them.
    std::vector<std::string> ids;
    if (std::string(kind) == "souls") {
        for (const auto& [piece, medal] : kMedalPieces)
            if (medal == set) ids.push_back(std::to_string(piece));
    } else {
        for (const auto& [id, count] : pieces.items())
            if (plunderSetOf(kind, std::stoi(id)) == set) ids.push_back(id);
    }
    long long sets = ids.empty() || set == 0 ? 0 : -1;
    for (const auto& id : ids) {
        const long long held = pieces.contains(id) ? jsonInt(pieces[id]) : 0;
        sets = sets < 0 ? held : std::min(sets, held);
    }
    if (sets <= 0) return 0;
    if (!all) sets = 1;
    for (const auto& id : ids) pieces[id] = jsonInt(pieces[id]) - sets;
    auto& made = plunderState(ex)["composed"];
    for (long long i = 0; i < sets; ++i) made.push_back(set);
    return static_cast<int>(sets);
}

// The same, answered with its result (1: the pieces are not complete).
template <class Reply>
int plunderCompose(Exchange& ex, const char* kind, int set, bool all) {
    Reply r;
    const int sets = plunderComposeSets(ex, kind, set, all);
    r.set_res(sets > 0 ? 0 : 1);
    if (sets > 0) r.set_count(sets);
    ex.reply(r);
    return sets;
}

// A part composed joins the fleet's parts as a part of its set's kind (the
// set of piece 1010101 is part 10101) at level 1; the next part list shows it.
void plunderAddPart(Exchange& ex, int set) { addFleetPart(ex, set); }

constexpr int kOneKeyFights = 5;
constexpr int kGiftElectric = 5, kTokenElectric = 10;
constexpr int kPlunderToken = 1132;
constexpr int kDropPartPiece = 9, kDropMedalPiece = 11;  // the drop kinds of the two pieces

void plunderOneKey(const msg::DceRobberyOneKey& q, Exchange& ex) {
    msg::DseRobberyOneKey r;
    r.set_type(q.type());
    r.set_id(q.id());
    auto& p = plunderState(ex);
    long long electric = playerFigure(ex.state(), "electric");
    if (electric <= 0 && q.drawfriend() && jsonInt(p.value("gifts", json(1)), 1) > 0) {
        p["gifts"] = jsonInt(p.value("gifts", json(1)), 1) - 1;
        electric += kGiftElectric;
        r.set_drawnum(1);
    }
    if (electric <= 0 && q.autouseprop() && bagHeld(ex.state(), kPlunderToken) > 0) {
        addBagItem(ex.state(), kPlunderToken, -1);
        electric += kTokenElectric;
        r.set_costitem1(1);
    }
    if (electric <= 0) {
        r.set_res(1);
        return ex.reply(r);
    }
    // Its fights: the line-up against the first pirate crew, each piece won as its fight is.
    const long long fights = std::min<long long>(kOneKeyFights, electric);
    const auto fight = duel(lineUpSide(ex), npcSide(plunderEnemy("1")));
    const long long got = fight.outcome.won ? fights : 0;
    addToPlayer(ex.state(), "electric", electric - fights - playerFigure(ex.state(), "electric"));
    addPlunderPiece(ex, q.type() == 2 ? "souls" : "parts", q.id(), got);
    r.set_robtime(static_cast<int>(fights));
    r.set_getnum(static_cast<int>(got));
    if (got > 0) {
        auto* d = r.mutable_droplist()->add_droplist();
        d->set_type(q.type() == 2 ? kDropMedalPiece : kDropPartPiece);
        d->set_id(q.id());
        d->set_count(static_cast<int>(got));
    }
    r.set_res(0);
    ex.reply(r);
    pushPlayer(ex);
}

}  // namespace

// The pieces the account starts with: three of the first part set's piece,
// none of the second's, and one of medal 1's two pieces.
void addPlunderWorld(json& world) {
    world["state"]["plunder"] = {
        {"parts", {{"1010101", 3}, {"1010102", 0}}},
        {"souls", {{"101", 1}, {"102", 0}}},
        {"composed", json::array()},
    };
}

void addPlunderRules(Rules& rules) {
    rules.on<msg::DcePartPieceList>([](const msg::DcePartPieceList&, Exchange& ex) {
        plunderList<msg::DsePartPieceList>(ex, "parts", &msg::DsePartPieceList::add_partpiecelist);
    });
    rules.on<msg::DceSoulPieceList>([](const msg::DceSoulPieceList&, Exchange& ex) {
        plunderList<msg::DseSoulPieceList>(ex, "souls", &msg::DseSoulPieceList::add_soulpiecelist);
    });
    // The targets of the piece named: the two players who hold it (a pair
    // of the world's commanders by the piece, their levels by its set, each
    // shown at its fleet's power) and three crews; a piece of no set the
    // world keeps has none.
    rules.on<msg::DceRobberyList>([](const msg::DceRobberyList& q, Exchange& ex) {
        msg::DseRobberyList r;
        const int set = plunderSetOf(q.type(), q.partpieceid());
        if (set == 0) return ex.reply(r);
        for (const auto& p : plunderHolders(set, q.partpieceid()))
            *r.mutable_playerlist()->add_list() = plunderTarget(p.uid, p.name, p.level, powerOfLevel(p.level));
        for (int i = 1; i <= kPlunderCrews; ++i)
            *r.mutable_npclist()->add_list() = plunderTarget(std::to_string(i), "", kPlunderCrewLevel + set % 10 + i,
                                                             fleetPower(npcSide(plunderEnemy(std::to_string(i)))));
        ex.reply(r);
    });
    rules.on<msg::DceComposeParts>([](const msg::DceComposeParts& q, Exchange& ex) {
        const int set = plunderSetOf("parts", q.id());
        for (int made = plunderCompose<msg::DseComposeParts>(ex, "parts", set, q.all() != 0); made > 0; --made)
            plunderAddPart(ex, set);
    });
    // The medal named by one of its pieces (or by the medal's own id): the
    // medals composed join the medal store, which is pushed.
    rules.on<msg::DceComposeSouls>([](const msg::DceComposeSouls& q, Exchange& ex) {
        int medal = plunderSetOf("souls", q.soulid());
        for (const auto& [piece, kind] : kMedalPieces)
            if (medal == 0 && kind == q.soulid()) medal = kind;
        const int made = plunderCompose<msg::DseComposeSouls>(ex, "souls", medal, q.type() != 0);
        if (made == 0) return;
        auto store = kept<msg::DseSoulList>(ex.state(), "medal", "store");
        for (int i = 0; i < made; ++i) addNewMedal(ex, store, medal);
        keep(ex.state(), "medal", "store", store);
        ex.reply(store);
    });
    rules.on<msg::DceRobberyOneKey>(plunderOneKey);
    // Every part and medal whose pieces are complete, composed at once: the
    // parts join the fleet's parts, the medals the medal store (both lists
    // pushed before the answer, which lists what was made: parts as drops
    // of kind 2, medals of kind 20). 4 (the items are missing) when nothing
    // is complete.
    constexpr int kNothingComplete = 4;
    rules.on<msg::DceCaptureOneKeyCompose>([](const msg::DceCaptureOneKeyCompose&, Exchange& ex) {
        msg::DseCaptureOneKeyCompose r;
        std::set<int> partSets, medals;
        for (const auto& [id, count] : plunderPieces(ex, "parts").items()) partSets.insert(plunderSetOf("parts", std::stoi(id)));
        for (const auto& [piece, medal] : kMedalPieces) medals.insert(medal);
        for (int set : partSets)
            if (const int made = plunderComposeSets(ex, "parts", set, true); made > 0) {
                for (int i = 0; i < made; ++i) plunderAddPart(ex, set);
                auto* d = r.mutable_parts_list()->add_droplist();
                d->set_type(2), d->set_id(set), d->set_count(made);
            }
        auto store = kept<msg::DseSoulList>(ex.state(), "medal", "store");
        for (int medal : medals)
            if (const int made = plunderComposeSets(ex, "souls", medal, true); made > 0) {
                for (int i = 0; i < made; ++i) addNewMedal(ex, store, medal);
                auto* d = r.mutable_soul_list()->add_droplist();
                d->set_type(20), d->set_id(medal), d->set_count(made);
            }
        if (r.parts_list().droplist_size() + r.soul_list().droplist_size() == 0) {
            r.set_res(kNothingComplete);
            return ex.reply(r);
        }
        keep(ex.state(), "medal", "store", store);
        if (r.parts_list().droplist_size() > 0) ex.reply(kept<msg::DsePartsList>(ex.state(), "fleet", "parts"));
        if (r.soul_list().droplist_size() > 0) ex.reply(store);
        r.set_res(0);
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
