/*
 * Turns two sides of ships into a fight that is settled before its first shot. A side is built
 * from the account's kept lists or from NPC rows, its formation ships are weighed into one power
 * figure, and the two powers alone give winner and stars. The rounds are then worked backwards
 * from that outcome, with the damage of a shot sized so that the losing side sinks. Nothing here
 * draws a random number, so the same two sides give the same fight again, which is what lets a
 * kept duel store the sides only. Ship ids must differ between the sides before the rounds are
 * made.
 */
#include "BattleReport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "FleetRows.h"
#include "StateKit.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::devserver::world {

// The shipped NPC rows (FleetRows.h).
const std::vector<NpcRow>& npcRows() {
    static const std::vector<NpcRow> rows = {
        {9001, 10, 120, 0, 60, 40, 800, 26, 80, 10, 1},
        {9002, 30, 380, 60, 220, 160, 2400, 22, 90, 8, 1},
        {9003, 20, 200, 40, 110, 80, 1300, 28, 85, 14, 1},
    };
    return rows;
}

// The pointer leads into the static table of npcRows(), so it stays valid after the call. An
// unknown id gives null, which npcSide checks for.
const NpcRow* npcRow(int id) {
    for (const auto& r : npcRows())
        if (r.id == id) return &r;
    return nullptr;
}

// The shipped power weights (powerData.txt), ship attack types (shipData.txt)
// and skill levels (skillData.txt).
const std::array<double, 14>& powerWeights() {
    // The order is fixed by shipPower, which reads by position: 0 and 1 for the attack, 2 to 10
    // for the nine other figures, 11 to 13 for the three skills.
    static const std::array<double, 14> weights = {1, 1, 0.5, 0.5, 0.2, 2, 1, 1, 1, 1, 1, 50, 80, 100};
    return weights;
}

const std::vector<std::pair<int, int>>& shipAttackTypes() {
    static const std::vector<std::pair<int, int>> rows = {
        {110100, 1}, {110101, 1}, {110102, 1}, {110103, 1}, {110104, 1}, {110105, 1}, {110106, 1},
        {110107, 1}, {110108, 1}, {110109, 1}, {110110, 1}, {110111, 1}, {120100, 2}, {130100, 1},
    };
    return rows;
}

int shipAttackType(int shipId) {
    for (const auto& [id, type] : shipAttackTypes())
        if (id == shipId) return type;
    // An id without a row gives 0, which shipPower weighs like type 1; NPC ships come this way,
    // since their ship id is their NPC id.
    return 0;
}

const std::vector<std::pair<int, int>>& skillLevels() {
    static const std::vector<std::pair<int, int>> rows = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2},
    };
    return rows;
}

int skillLevel(int skillId) {
    for (const auto& [id, level] : skillLevels())
        if (id == skillId) return level;
    // Level 0 makes the skill's term in shipPower zero, so an unset or unlisted skill adds no
    // power.
    return 0;
}

namespace {

// The skill of a shot whose ship names none.
constexpr int kPlainSkill = 1;
// The rounds the winner takes to sink the losing side, and the share of its
// hit points (in hundredths) the winner loses by its stars (3, 2, 1; a
// defender that wins loses the share of one star).
constexpr int kRounds = 4;
// Indexed by stars: an attacker that wins with 3 stars loses about 15 hundredths, with 1 star 60.
// Entry 0 keeps the index valid for a star count of 0.
constexpr int kLostShare[] = {60, 60, 35, 15};
// The level of a patrol (patrolFleet).
constexpr int kPatrolLevel = 10;
// A fight never runs past this many rounds.
constexpr int kMostRounds = 30;
// The bench comes in only behind a full formation.
constexpr int kFullFormation = 8;


// The result points into the list passed in, so that list must outlive it.
const msg::ShipData* shipById(const msg::DseShipList& ships, const std::string& id) {
    for (const auto& s : ships.shiplist())
        if (s.id() == id) return &s;
    return nullptr;
}

// A ship of the account as the report shows it, with its captain (0: none).
msg::BattleShip reportShip(const msg::ShipData& s, int captain, int captainLevel, int captainPromote) {
    msg::BattleShip b;
    const auto& t = s.traindata();
    // The percentage a captain brings: level 25 gives 125, so an attack of 200 with 40 from
    // training becomes 240 * 125 / 100 = 300. Without a captain it is 100 and the figures stay as
    // they are. Hit points, speed, hit and evasion are not raised.
    const int raise = 100 + std::max(0, captainLevel);
    b.set_id(s.id());
    b.set_shipid(s.shipid());
    b.set_name(s.name());
    b.set_level(s.level());
    if (s.skillid() > 0) b.set_skillid(s.skillid());
    if (s.activeskillid() > 0) b.set_activeskillid(s.activeskillid());
    if (s.circleskillid() > 0) b.set_circleskillid(s.circleskillid());
    b.set_maxhp(s.maxhp() + t.hp());
    b.set_hp(b.maxhp());
    // The cast widens the product to long long before the division, so the multiplication by the
    // percentage can't overflow an int.
    b.set_attack(static_cast<int>((s.attack() + t.attack()) * static_cast<long long>(raise) / 100));
    b.set_firedefence(static_cast<int>((s.firedefence() + t.firedef()) * static_cast<long long>(raise) / 100));
    b.set_explosiondefence(static_cast<int>((s.explosiondefence() + t.expldef()) * static_cast<long long>(raise) / 100));
    b.set_speed(s.speed());
    b.set_hit(s.hit());
    b.set_evade(s.evade());
    if (captain != 0) {
        b.set_captain_id(captain);
        b.set_captain_promote_lv(captainPromote);
    }
    return b;
}

// One ship of a fight: where it stands and its hit points as the rounds go.
struct Unit {
    std::string id;
    bool attacker = false;
    int slot = 0, speed = 0, hp = 0, maxhp = 0, skill = kPlainSkill;
    bool bench = false;   // waiting on the bench
    int benchIndex = -1;  // its place among the side's bench ships, from 0
};

std::vector<Unit> unitsOf(const msg::TacticInfo& side, bool attacker) {
    std::vector<Unit> out;
    int slot = 0;
    for (const auto& s : side.shiplist()) {
        // Counted before the empty places are skipped, so a ship keeps its formation position:
        // with place 2 empty, the ship in place 3 still has slot 3.
        ++slot;
        if (s.id() == "0" || s.id().empty()) continue;
        out.push_back({s.id(), attacker, slot, s.speed(), s.hp(), s.maxhp(), s.skillid() > 0 ? s.skillid() : kPlainSkill, false});
    }
    // Only filled places are in the list by now, so a formation with a gap fights without its
    // bench. Bench ships wait with slot 0 until benchFor gives them the slot of a sunk ship.
    if (static_cast<int>(out.size()) == kFullFormation) {
        int index = 0;
        for (const auto& s : side.reserveshiplist()) {
            if (s.id() == "0" || s.id().empty()) continue;
            out.push_back({s.id(), attacker, 0, s.speed(), s.hp(), s.maxhp(),
                           s.skillid() > 0 ? s.skillid() : kPlainSkill, true, index++});
        }
    }
    return out;
}

// Counts the waiting bench ships too, so battleRounds spreads its damage over everything a side
// can bring in.
long long hpOf(const std::vector<Unit>& units) {
    long long sum = 0;
    for (const auto& u : units) sum += u.hp;
    return sum;
}

bool afloat(const Unit& u) { return !u.bench && u.hp > 0; }

}  // namespace

// Each term is rounded down by itself, not the sum: two defences of 41 at weight 0.5 give 20 + 20
// = 40, not 41. Adding a figure means keeping the arrays below in step with the positions in
// powerWeights().
long long shipPower(const msg::BattleShip& s) {
    const auto& w = powerWeights();
    auto term = [](double value, double weight) { return static_cast<long long>(std::floor(value * weight)); };
    // The attack counts by the row of the ship's attack type (the first for a ship without a row).
    const int attackRow = shipAttackType(s.shipid()) == 2 ? 1 : 0;
    long long sum = term(s.attack(), w[static_cast<std::size_t>(attackRow)]);
    const int figures[] = {s.firedefence(), s.explosiondefence(), s.maxhp(), s.speed(), s.hit(),
                           s.evade(),       s.cri(),              s.decri(), s.critdmg()};
    for (std::size_t i = 0; i < std::size(figures); ++i) sum += term(figures[i], w[2 + i]);
    const int skills[] = {s.skillid(), s.activeskillid(), s.circleskillid()};
    for (std::size_t i = 0; i < std::size(skills); ++i) sum += term(skillLevel(skills[i]), w[11 + i]);
    return sum;
}

long long fleetPower(const msg::TacticInfo& side) {
    long long sum = 0;
    for (const auto& s : side.shiplist())
        if (s.id() != "0" && !s.id().empty()) sum += shipPower(s);
    return sum;
}

BattleOutcome battleOutcome(long long attacker, long long defender) {
    // Comes first so that a defender without power loses even to an attacker without any. The
    // ratios below are multiplied out to stay in whole numbers: against 1000, a power of 1500
    // earns 3 stars, 1200 earns 2, 1199 earns 1 (5995 < 6000) and 999 loses.
    if (defender <= 0) return {true, 3};
    if (attacker < defender) return {false, 0};
    if (attacker * 2 >= defender * 3) return {true, 3};
    if (attacker * 5 >= defender * 6) return {true, 2};
    return {true, 1};
}

namespace {

// The ships of `tactic` as a side, without the commander's figures.
msg::TacticInfo lineUpShips(const nlohmann::json& state, const msg::TacticInfo& tactic) {
    // Held as locals for the whole call, because shipById and captainOf return pointers into these
    // lists.
    const auto ships = kept<msg::DseShipList>(state, "fleet", "ships");
    const auto soldiers = kept<msg::DseSoldierList>(state, "fleet", "soldiers");
    const auto captains = kept<msg::DseCaptainList>(state, "gear", "captains");
    auto captainOf = [&](const std::string& ship) {
        for (const auto& s : soldiers.soldierlist())
            if (s.shipid() == ship && s.captainid() != 0)
                for (const auto& c : captains.captainlist())
                    if (c.id() == s.captainid()) return &c;
        // The cast gives this return the same type as the one above, which a lambda with a deduced
        // return type needs.
        return static_cast<const msg::CaptainData*>(nullptr);
    };
    msg::TacticInfo side;
    auto fill = [&](const msg::BattleShip& slot, msg::BattleShip* out) {
        const auto* s = shipById(ships, slot.id());
        // A place whose ship the account doesn't hold becomes "0" instead of vanishing, so the
        // ships after it keep their positions.
        if (s == nullptr) return out->set_id("0");
        const auto* c = captainOf(s->id());
        *out = reportShip(*s, c ? c->id() : 0, c ? c->upgradelevel() : 0, c ? c->promotelevel() : 0);
    };
    bool any = false;
    for (const auto& slot : tactic.shiplist()) {
        fill(slot, side.add_shiplist());
        any = any || side.shiplist(side.shiplist_size() - 1).id() != "0";
    }
    // Empty slots after the last ship are dropped, those between ships stay.
    while (side.shiplist_size() > 0 && side.shiplist(side.shiplist_size() - 1).id() == "0") side.mutable_shiplist()->RemoveLast();
    // Without a formation ship the side goes back with no ships at all: the bench is not filled
    // in, and no flagship or power is set.
    if (!any) return side;
    for (const auto& slot : tactic.reserveshiplist()) fill(slot, side.add_reserveshiplist());
    while (side.reserveshiplist_size() > 0 && side.reserveshiplist(side.reserveshiplist_size() - 1).id() == "0")
        side.mutable_reserveshiplist()->RemoveLast();
    // The flagship leads when it sails in the formation.
    for (const auto& s : side.shiplist())
        if (s.id() == tactic.captionid()) side.set_captionid(s.id());
    side.set_power(static_cast<int>(fleetPower(side)));
    return side;
}

// The account's line-up.
msg::TacticInfo lineUpOf(const nlohmann::json& state) { return kept<msg::DseGetTactic>(state, "fleet", "tactic").tactic(); }

}  // namespace

// Works the power out afresh from the kept lists and leaves the state alone, so pushPowerChanges
// can call it before and after a rule and compare the two.
long long lineUpPower(const nlohmann::json& state) { return fleetPower(lineUpShips(state, lineUpOf(state))); }

msg::TacticInfo lineUpSide(const nlohmann::json& state, const std::string& uid) {
    return lineUpSide(state, uid, lineUpOf(state));
}

msg::TacticInfo lineUpSide(const nlohmann::json& state, const std::string& uid, const msg::TacticInfo& tactic) {
    const auto record = playerRecord(state);
    auto side = lineUpShips(state, tactic);
    side.set_uid(uid);
    side.set_name(record.name());
    side.set_level(record.level());
    side.set_camp(record.camp());
    side.set_head(record.head());
    side.set_viplevel(record.viplevel());
    return side;
}

msg::TacticInfo lineUpSide(Exchange& ex) { return lineUpSide(ex.state(), ex.uid()); }

// Ids count only the rows found, so a skipped NPC id leaves no gap: three ids with the second
// unknown give e1 and e2. The first ship leads, and the side's level is that of its highest ship.
// With no known id the side has no ships and power 0.
msg::TacticInfo npcSide(const EnemyFleet& fleet) {
    msg::TacticInfo side;
    side.set_uid(fleet.uid);
    side.set_name(fleet.name);
    int n = 0, level = 0;
    for (int id : fleet.npcIds) {
        const auto* r = npcRow(id);
        if (r == nullptr) continue;
        auto& b = *side.add_shiplist();
        b.set_id("e" + std::to_string(++n));
        b.set_shipid(r->id);
        b.set_level(r->level);
        b.set_skillid(r->normalSkill > 0 ? r->normalSkill : kPlainSkill);
        b.set_maxhp(r->hp);
        b.set_hp(r->hp);
        b.set_attack(r->fireAtk + r->explAtk);
        b.set_firedefence(r->fireDef);
        b.set_explosiondefence(r->explDef);
        b.set_speed(r->spd);
        b.set_hit(r->hit);
        b.set_evade(r->eva);
        level = std::max(level, r->level);
    }
    if (side.shiplist_size() > 0) side.set_captionid(side.shiplist(0).id());
    side.set_level(level);
    side.set_power(static_cast<int>(fleetPower(side)));
    return side;
}

std::vector<int> fleetOfLevel(int level) {
    const NpcRow* pick = nullptr;
    for (const auto& r : npcRows()) {
        // The whole table is scanned, so its rows need not be sorted by level; of two rows with
        // the same level the earlier one is kept.
        if (r.level <= level && (pick == nullptr || pick->level < r.level)) pick = &r;
    }
    if (pick == nullptr)
        for (const auto& r : npcRows())
            if (pick == nullptr || r.level < pick->level) pick = &r;
    if (pick == nullptr) return {};
    // Parentheses matter here: they ask for that many copies of one id, where braces would make a
    // list of the two numbers. Level 9 gives 1 ship, 25 gives 3, and 50 or more gives 6.
    return std::vector<int>(static_cast<std::size_t>(std::clamp(1 + level / 10, 1, 6)), pick->id);
}

EnemyFleet patrolFleet(const std::string& uid) { return {uid, "", fleetOfLevel(kPatrolLevel)}; }

msg::TacticInfo playerSide(const std::string& uid, const std::string& name, int level) {
    auto side = npcSide({uid, name, fleetOfLevel(level)});
    // Replaces the level npcSide took from its strongest ship, which can differ from the player's
    // own.
    side.set_level(level);
    return side;
}

// Builds the same ships as playerSide does for this level, so a listed power agrees with the side
// that is fought.
long long powerOfLevel(int level) { return fleetPower(npcSide({"", "", fleetOfLevel(level)})); }

void keepShipsApart(const msg::TacticInfo& attacker, msg::TacticInfo& defender) {
    std::set<std::string> taken;
    for (const auto& s : attacker.shiplist()) taken.insert(s.id());
    for (const auto& s : attacker.reserveshiplist()) taken.insert(s.id());
    int n = 0;
    auto apart = [&](msg::BattleShip& s) {
        // Counts the ships that keep their id as well, and runs on from the formation into the
        // bench: behind eight formation places, a renamed first bench ship is d9.
        ++n;
        if (!taken.count(s.id())) return;
        const std::string id = "d" + std::to_string(n);
        // Must come before the ship's own id is changed, since the match is made on the old one.
        if (defender.captionid() == s.id()) defender.set_captionid(id);
        s.set_id(id);
    };
    for (auto& s : *defender.mutable_shiplist()) apart(s);
    for (auto& s : *defender.mutable_reserveshiplist()) apart(s);
}

// Takes both sides by value, as it renames ships in the defender and then moves both into the
// result. The renaming has to precede battleRounds, which copies the ids into its actions, and the
// moves have to follow it.
Duel duel(msg::TacticInfo attacker, msg::TacticInfo defender) {
    keepShipsApart(attacker, defender);
    Duel d;
    d.outcome = battleOutcome(fleetPower(attacker), fleetPower(defender));
    d.rounds = battleRounds(attacker, defender, d.outcome);
    d.attacker = std::move(attacker);
    d.defender = std::move(defender);
    return d;
}

// Outcome and rounds are left out because keptDuel works them out again, so a change to the
// weights, battleOutcome or battleRounds can also change how kept fights replay.
nlohmann::json keepDuel(const Duel& fight) {
    return {{"attacker", toJson(fight.attacker)}, {"defender", toJson(fight.defender)}};
}

Duel keptDuel(const nlohmann::json& kept) {
    // Anything but an object replays as two empty sides: a win with 3 stars and no rounds.
    if (!kept.is_object()) return duel({}, {});
    return duel(fromJson<msg::TacticInfo>(kept.value("attacker", nlohmann::json::object())),
                fromJson<msg::TacticInfo>(kept.value("defender", nlohmann::json::object())));
}

msg::BattleInfo battleRounds(const msg::TacticInfo& attacker, const msg::TacticInfo& defender,
                             const BattleOutcome& outcome) {
    std::vector<Unit> units = unitsOf(attacker, true);
    for (auto& u : unitsOf(defender, false)) units.push_back(u);
    const bool attackerWins = outcome.won;
    auto winners = [&](const Unit& u) { return u.attacker == attackerWins; };
    std::vector<Unit> winnerSide, loserSide;
    for (const auto& u : units) (winners(u) ? winnerSide : loserSide).push_back(u);
    // Only ships standing in the formation are counted, because the bench doesn't fire at the
    // start.
    const long long winnerShips = std::count_if(winnerSide.begin(), winnerSide.end(), [](const Unit& u) { return !u.bench; });
    const long long loserShips = std::count_if(loserSide.begin(), loserSide.end(), [](const Unit& u) { return !u.bench; });
    // What one shot of each side takes.
    const long long winnerShot = winnerShips > 0 ? std::max(1LL, (hpOf(loserSide) + kRounds * winnerShips - 1) / (kRounds * winnerShips)) : 0;
    const int share = kLostShare[attackerWins ? std::clamp(outcome.stars, 0, 3) : 1];
    // Rounded down: winners with 1000 hit points, a share of 15 and 3 losing ships give 150 / 12 =
    // 12 a shot. It can reach 0, and such shots are still reported, as misses.
    const long long loserShot = loserShips > 0 ? hpOf(winnerSide) * share / 100 / (kRounds * loserShips) : 0;

    // The order of fire: the fastest first, the attacker's first at equal speed, then by position.
    auto order = [&units] {
        // Holds pointers into units, which stay good because units is never resized after this
        // point; bench ships join by a change of their flag.
        std::vector<Unit*> out;
        for (auto& u : units)
            if (afloat(u)) out.push_back(&u);
        std::stable_sort(out.begin(), out.end(), [](const Unit* a, const Unit* b) {
            if (a->speed != b->speed) return a->speed > b->speed;
            if (a->attacker != b->attacker) return a->attacker;
            return a->slot < b->slot;
        });
        return out;
    };
    auto losersAfloat = [&] {
        return std::any_of(units.begin(), units.end(), [&](const Unit& u) { return !winners(u) && afloat(u); });
    };
    // The bench ship that takes a sunk ship's place: its index in its side's bench (0 or 1), -1 for none.
    auto benchFor = [&units](const Unit& sunk) {
        for (auto& u : units)
            if (u.attacker == sunk.attacker && u.bench && u.hp > 0) {
                u.bench = false;
                u.slot = sunk.slot;
                // The ship is hittable at once but fires only from the next round, as this round's
                // order was already drawn up.
                return u.benchIndex;
            }
        return -1;
    };

    msg::BattleInfo info;
    // Tested before the first round too, so a losing side with no ship afloat gives a report
    // without rounds.
    for (int round = 1; round <= kMostRounds && losersAfloat(); ++round) {
        auto* r = info.add_roundlist();
        r->set_roundid(round);
        for (Unit* shooter : order()) {
            // The order was taken at the start of the round, and a ship in it may have been sunk
            // since.
            if (!afloat(*shooter)) continue;
            Unit* target = nullptr;
            for (auto& u : units) {
                if (u.attacker == shooter->attacker || !afloat(u)) continue;
                if (winners(*shooter)) {
                    // The winners concentrate on the lowest slot, and a bench ship inherits the
                    // slot of the ship it replaces, so it becomes their next target.
                    if (target == nullptr || u.slot < target->slot) target = &u;
                } else if (target == nullptr || u.hp > target->hp) {
                    target = &u;
                }
            }
            if (target == nullptr) break;
            // Capped at one point less than the target has left, so a winner's ship can't sink: a
            // target with 1 hit point takes 0. This keeps the rounds in line with the outcome
            // already decided.
            const long long planned = winners(*shooter) ? winnerShot : std::min<long long>(loserShot, target->hp - 1);
            const int damage = static_cast<int>(std::clamp<long long>(planned, 0, target->hp));
            auto* a = r->add_actionlist();
            a->set_actionshipid(shooter->id);
            a->set_skillid(shooter->skill);
            auto* t = a->add_targetlist();
            t->set_id(target->id);
            t->set_maxhp(target->maxhp);
            t->set_hit(damage > 0);
            t->set_damage(damage);
            target->hp -= damage;
            t->set_hp(target->hp);
            if (target->hp <= 0) {
                // Looked up before the check for remaining losers below, so a sunk last ship with
                // a bench behind it doesn't end the fight.
                const int bench = benchFor(*target);
                if (bench >= 0) t->set_reserveshipindex(bench);
            }
            if (!losersAfloat()) break;
        }
    }
    return info;
}

}  // namespace kh::devserver::world
