// The standard world's part for the fleet: a commander's ships, their fleet
// positions and line-up, formations, parts and part pieces, blueprints and
// their pieces, the atlas and its collection sets, and plausible answers to
// every ship, blueprint and part request. What the player changes is kept
// (rules below): a build adds the next ship to the list, an upgrade raises
// the ship or part named by one level, a training leaves its offer on the
// ship until it is kept or dropped, placings, fittings and the line-up stay
// as stored; costs are fixed (no balance rules). The rest is scripted.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GearRows.h"
#include "LevelRows.h"
#include "PowerRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "equipment.pb.h"
#include "fleet.pb.h"

namespace kh::devserver::world {

namespace {

// One ship record in text form.
// Every ship holds the three skills of its template, as the ship table
// gives them, from the day it is built.
void giveTemplateSkills(msg::ShipData& s) {
    const auto* row = rowOf(kShipSkills, s.shipid());
    if (row == nullptr) return;
    s.set_skillid(row->normal);
    s.set_activeskillid(row->active);
    s.set_circleskillid(row->leader);
}

std::string ship(const std::string& id, int shipid, const std::string& name, int level, int hp, int attack,
                 const std::string& parts = "") {
    msg::ShipData skills;
    skills.set_shipid(shipid);
    giveTemplateSkills(skills);
    return "id: \"" + id + "\" shipid: " + std::to_string(shipid) + " name: \"" + name + "\" level: " +
           std::to_string(level) + " maxhp: " + std::to_string(hp) + " attack: " + std::to_string(attack) +
           " firedefence: " + std::to_string(hp / 6) + " explosiondefence: " + std::to_string(hp / 8) +
           " speed: 30 hit: 90 evade: 10 skillid: " + std::to_string(skills.skillid()) +
           " activeskillid: " + std::to_string(skills.activeskillid()) + " circleskillid: " +
           std::to_string(skills.circleskillid()) + " " + parts;
}

// A battle-line record of the same ship.
std::string battleShip(const std::string& id, int shipid, const std::string& name, int level) {
    return "{ id: \"" + id + "\" shipid: " + std::to_string(shipid) + " name: \"" + name + "\" level: " +
           std::to_string(level) + " }";
}

// Fleet position record; "0" ids for empty slots.
std::string soldier(const std::string& shipid, const std::string& parts = "\"0\", \"0\", \"0\", \"0\"",
                    const std::string& medals = "") {
    return "soldierlist { shipid: \"" + shipid + "\" partslist: [" + parts + "] seikolist: [\"0\", \"0\", \"0\", \"0\"]" +
           (medals.empty() ? std::string() : " soullist: [" + medals + "]") + " captainid: 0 isreserveship: 0 } ";
}

// The fleet positions 1-14: the three that a level-12 commander has open are taken.
std::string soldierList() {
    // The flagship wears the medals 5001 and 5002 of MedalWorld.cpp in slots 1 and 2.
    const std::string medals = "\"5001\", \"5002\", \"0\", \"0\", \"0\", \"0\", \"0\", \"0\"";
    std::string s = soldier("s-1001", "\"p-1\", \"p-2\", \"0\", \"0\"", medals) + soldier("s-1002", "\"p-3\", \"0\", \"0\", \"0\"") +
                    soldier("s-1003");
    for (int i = 4; i <= 14; ++i) s += soldier("0");
    return s + "captionid: \"s-1001\"";
}

// The refit state of the fifth ship, a grade-S ship at remould level 5
// (slots 1-3 open to it): slot 1 at three stars with attributes, slot 2 at
// one star, slot 3 still locked; and two final-refit lines, one locked.
std::string refitted() {
    std::string s = "refit_slot_list { id: 1 star: 3 buff_unit_1: [1, 2] } refit_slot_list { id: 2 star: 1 } ";
    for (int i = 3; i <= 7; ++i) s += "refit_slot_list { id: " + std::to_string(i) + " star: -1 } ";
    return s + "finaldata { costitem1: 2 costitem2: \"500\" buffers { pos: 1 bufftype: 1 value: 120 lock: true score: 150 } "
               "buffers { pos: 2 bufftype: 2 value: 40 score: 60 } }";
}

// The flagship's skills' proficiency and its training: what it has trained
// so far, and the same with the offer of a training that waits to be kept or dropped.
const std::string kNagatoExtras =
    "skilldata { skillprof: 20 activeskillprof: 5 circleskillprof: 0 } "
    // Its final refit: two lines open to a draw, which the level-10
    // tutorial's last step teaches on the flagship.
    "finaldata { costitem1: 2 costitem2: \"500\" buffers { pos: 1 bufftype: 1 value: 80 score: 100 } "
    "buffers { pos: 2 bufftype: 3 value: 30 score: 40 } } ";
const std::string kTrained = "traindata { hp: 120 attack: 30 firedef: 12 expldef: 8 usepropcount: 4 }";
const std::string kOffered =
    "traindata { hp: 120 attack: 30 firedef: 12 expldef: 8 lasthp: 15 lastattack: -3 lastfiredef: 4 lastexpldef: 2 "
    "usepropcount: 5 }";

}  // namespace

void addShipsWorld(nlohmann::json& world) {
    // The ships stand below the level-12 commander, the flagship one level
    // below: the tutorial's upgrade raises it, and the fleet's Upgrade all
    // brings the line-up to the commander's level in two presses.
    const std::string ships = "shiplist { " + ship("s-1001", 110100, "Nagato", 11, 1800, 420, kNagatoExtras + kTrained) + " } shiplist { " +
                              ship("s-1002", 120100, "Kongo", 11, 1500, 380, "runeid: 3020100") + " } shiplist { " +
                              ship("s-1003", 130100, "Fubuki", 10, 900, 260) + " } shiplist { " +
                              ship("s-1004", 130100, "Shirayuki", 8, 860, 240) + " } shiplist { " +
                              ship("s-1005", 110105, "Mutsu", 6, 1700, 400, refitted()) + " }";
    auto& fleet = world["state"]["fleet"];
    fleet["ships"] = textToJson<msg::DseShipList>(ships);
    fleet["soldiers"] = textToJson<msg::DseSoldierList>(soldierList());
    fleet["builtShips"] = 0;
    fleet["tactic"] = textToJson<msg::DseGetTactic>("tactic { uid: \"30001\" captionid: \"s-1001\" shiplist " +
                                                   battleShip("s-1001", 110100, "Nagato", 11) + " shiplist " +
                                                   battleShip("s-1002", 120100, "Kongo", 11) + " shiplist " +
                                                   battleShip("s-1003", 130100, "Fubuki", 10) + " reserveshiplist " +
                                                   battleShip("s-1004", 130100, "Shirayuki", 8) + " }");
    fleet["formations"] =
        textToJson<msg::DseShipFormationInfo>("data { id: 1 level: 2 } data { id: 2 level: 1 } starlevel: 1 selectformation: 1");

    // The blueprint conversions: two discounted ones left.
    fleet["paperChangeLeft"] = 2;

    // The parts.
    fleet["parts"] = textToJson<msg::DsePartsList>(
                               "parts { list { id: \"p-1\" partsid: 10101 point: 0 remouldlevel: 0 upgradelevel: 12 upgradegold: \"2310\" islocked: false } "
                               "list { id: \"p-2\" partsid: 10103 upgradelevel: 8 upgradegold: \"2100\" } "
                               "list { id: \"p-3\" partsid: 10104 upgradelevel: 5 upgradegold: \"1260\" } "
                               "list { id: \"p-4\" partsid: 10105 upgradelevel: 1 upgradegold: \"0\" } "
                               "list { id: \"p-5\" partsid: 10102 upgradelevel: 1 upgradegold: \"0\" islocked: true } }");
}

}  // namespace kh::devserver::world

namespace kh::devserver::world {

namespace {

// The fixed cost of a build, in gold.
constexpr long long kShipBuildGold = 1000;
// The upgrade's refusals, as the client reads them: a single ship's 1 is
// "Not enough gold", 2 a ship (or every ship of the line-up) at the
// commander's level, and any other code a ship the account does not hold;
// the whole line-up's 3 is "Not enough gold".
constexpr int kShipShortOfGold = 1;
constexpr int kShipAtCommanderLevel = 2;
constexpr int kShipNotHeld = 4;
constexpr int kLineUpShortOfGold = 3;

msg::ShipData* shipsWorldShip(msg::DseShipList& ships, const std::string& id) {
    for (auto& s : *ships.mutable_shiplist())
        if (s.id() == id) return &s;
    return nullptr;
}

// One level up: the figures the scripted ships rise by.
void shipsWorldRaise(msg::ShipData& s) {
    s.set_level(s.level() + 1);
    s.set_maxhp(s.maxhp() + 40);
    s.set_attack(s.attack() + 10);
}

msg::BattleShip shipsWorldBattleShip(const msg::ShipData& s) {
    msg::BattleShip b;
    b.set_id(s.id());
    b.set_shipid(s.shipid());
    b.set_name(s.name());
    b.set_level(s.level());
    return b;
}

void shipsWorldSpend(Exchange& ex, long long gold) {
    if (gold <= 0) return;
    addToPlayer(ex.state(), "gold", -gold);
    pushPlayer(ex);
}

// Ships: the list, a build, upgrades (one ship, or every ship of the line-up),
// training, renaming and retiring (not of a ship at a fleet position).
void addShipRules(Rules& rules) {
    answerKept<msg::DceShipList, msg::DseShipList>(rules, "fleet", "ships");
    // A build takes one blueprint of the ship (in the sample blueprint table
    // blueprint 1101 builds ship 110100) and its gold; with no blueprint held
    // or too little gold it is refused.
    rules.on<msg::DceCreateShip>([](const msg::DceCreateShip& q, Exchange& ex) {
        auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
        const auto paper = std::find_if(papers.paperlist().begin(), papers.paperlist().end(),
                                        [&q](const msg::PaperData& p) { return p.id() * 100 == q.shipid() && p.count() > 0; });
        if (paper == papers.paperlist().end() || playerFigure(ex.state(), "gold") < kShipBuildGold) {
            msg::DseCreateShip refused;
            refused.set_res(1);
            return ex.reply(refused);
        }
        addPapers(papers, paper->id(), -1);
        keep(ex.state(), "fleet", "papers", papers);
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        const long long n = stateInt(ex.state(), "/fleet/builtShips") + 1;
        ex.state()["fleet"]["builtShips"] = n;
        auto& s = *ships.add_shiplist();
        s.set_id("s-" + std::to_string(2000 + n));
        s.set_shipid(q.shipid());
        s.set_name(q.name().empty() ? "Ship " + std::to_string(q.shipid()) : q.name());
        s.set_level(1);
        s.set_maxhp(700);
        s.set_attack(180);
        s.set_firedefence(116);
        s.set_explosiondefence(87);
        s.set_speed(30);
        s.set_hit(90);
        s.set_evade(10);
        giveTemplateSkills(s);
        keep(ex.state(), "fleet", "ships", ships);
        msg::DseCreateShip r;
        r.set_res(0);
        ex.reply(r);
        msg::DseAddShip add;
        *add.mutable_ship() = s;
        ex.reply(add);
        ex.reply(papers);
        shipsWorldSpend(ex, kShipBuildGold);
        countPlay(ex, Play::ShipBuilt);
    });
    rules.on<msg::DceUpgradeShip>([](const msg::DceUpgradeShip& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseUpgradeShip r;
        r.set_all(q.all());
        r.set_alltactic(q.alltactic());
        msg::DseUpdateShip update;
        // A ship rises no higher than the commander's level.
        const long long cap = playerFigure(ex.state(), "level");
        const long long gold = playerFigure(ex.state(), "gold");
        const auto refuse = [&](int code) {
            r.clear_sucids();
            r.clear_suclevels();
            r.clear_goldcost();
            r.set_res(code);
            ex.reply(r);
        };
        // Each level costs the ship-upgrade table's gold of the level reached, by the ship's quality.
        long long cost = 0;
        const auto levelGold = [](const msg::ShipData& s) {
            const auto* row = rowOf(kShipQualities, s.shipid());
            return shipUpgradeGold(s.level() + 1, row ? row->quality : 0);
        };
        if (q.alltactic()) {
            const auto tactic = kept<msg::DseGetTactic>(ex.state(), "fleet", "tactic");
            for (const auto& b : tactic.tactic().shiplist())
                if (auto* s = shipsWorldShip(ships, b.id()); s != nullptr && s->level() < cap) {
                    cost += levelGold(*s);
                    shipsWorldRaise(*s);
                    r.add_sucids(s->id());
                    r.add_suclevels(s->level());
                    *update.add_ships() = *s;
                }
            if (r.sucids_size() == 0) return refuse(kShipAtCommanderLevel);
            if (gold < cost) return refuse(kLineUpShortOfGold);
            r.set_goldcost(std::to_string(cost));
        } else {
            auto* s = shipsWorldShip(ships, q.id());
            r.set_id(q.id());
            if (s == nullptr) return refuse(kShipNotHeld);
            if (s->level() >= cap) return refuse(kShipAtCommanderLevel);
            cost = levelGold(*s);
            if (gold < cost) return refuse(kShipShortOfGold);
            shipsWorldRaise(*s);
            *update.add_ships() = *s;
        }
        r.set_res(0);
        keep(ex.state(), "fleet", "ships", ships);
        // The raised ships first, then the answer: the client holds the new
        // levels when it reads the answer.
        ex.reply(update);
        ex.reply(r);
        shipsWorldSpend(ex, cost);
        countPlay(ex, Play::ShipUpgraded, update.ships_size());
    });
    // A training offers fixed values on the ship until it is kept or dropped.
    rules.on<msg::DceTrain>([](const msg::DceTrain& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseTrain r;
        r.set_type(q.type());
        r.set_shipid(q.shipid());
        auto* s = shipsWorldShip(ships, q.shipid());
        r.set_res(s ? 0 : 1);
        ex.reply(r);
        if (s == nullptr) return;
        auto& train = *s->mutable_traindata();
        train.set_lasthp(15);
        train.set_lastattack(-3);
        train.set_lastfiredef(4);
        train.set_lastexpldef(2);
        train.set_usepropcount(train.usepropcount() + 1);
        keep(ex.state(), "fleet", "ships", ships);
        msg::DseUpdateShip update;
        *update.add_ships() = *s;
        ex.reply(update);
    });
    rules.on<msg::DceSaveTrain>([](const msg::DceSaveTrain& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        auto* s = shipsWorldShip(ships, q.shipid());
        msg::DseUpdateShip update;
        if (s == nullptr) return ex.reply(update);  // no ship of that id: nothing changed
        auto& train = *s->mutable_traindata();
        if (q.save()) {
            train.set_hp(train.hp() + train.lasthp());
            train.set_attack(train.attack() + train.lastattack());
            train.set_firedef(train.firedef() + train.lastfiredef());
            train.set_expldef(train.expldef() + train.lastexpldef());
            // The kept values raise the ship's figures, and its power the commander's.
            const long long before = figuresPower(s->attack(), s->firedefence(), s->explosiondefence(), s->maxhp());
            s->set_maxhp(s->maxhp() + train.lasthp());
            s->set_attack(s->attack() + train.lastattack());
            s->set_firedefence(s->firedefence() + train.lastfiredef());
            s->set_explosiondefence(s->explosiondefence() + train.lastexpldef());
            const long long gained =
                figuresPower(s->attack(), s->firedefence(), s->explosiondefence(), s->maxhp()) - before;
            if (gained != 0) {
                addToPlayer(ex.state(), "power", gained);
                pushPlayer(ex);
            }
        }
        for (const char* f : {"lasthp", "lastattack", "lastfiredef", "lastexpldef"})
            train.GetReflection()->ClearField(&train, train.GetDescriptor()->FindFieldByName(f));
        keep(ex.state(), "fleet", "ships", ships);
        *update.add_ships() = *s;
        ex.reply(update);
    });
    rules.on<msg::DceRenameShip>([](const msg::DceRenameShip& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        auto* s = shipsWorldShip(ships, q.shipid());
        msg::DseRenameShip r;
        r.set_shipid(q.shipid());
        r.set_name(q.name());
        r.set_res(s != nullptr && !q.name().empty() ? 0 : 1);
        if (r.res() == 0) {
            s->set_name(q.name());
            keep(ex.state(), "fleet", "ships", ships);
        }
        ex.reply(r);
    });
    rules.on<msg::DceRetireShip>([](const msg::DceRetireShip& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseRetireShip r;
        r.set_id(q.id());
        r.set_type(q.type());
        // A ship that holds a fleet position stays ("A ship in the fleet cannot be retired").
        const auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        for (const auto& at : soldiers.soldierlist())
            if (at.shipid() == q.id()) {
                r.set_res(1);
                return ex.reply(r);
            }
        auto& list = *ships.mutable_shiplist();
        const auto before = list.size();
        for (int i = 0; i < list.size(); ++i)
            if (list.Get(i).id() == q.id()) list.DeleteSubrange(i--, 1);
        r.set_res(list.size() < before ? 0 : 1);
        ex.reply(r);
        if (r.res() != 0) return;
        keep(ex.state(), "fleet", "ships", ships);
        msg::DseDelShip del;
        del.set_shipid(q.id());
        ex.reply(del);
    });
}

// Fleet positions and the line-up: a placing takes the position (leaving the
// one the ship held empty), the flagship and the stored line-up stay; 1 for a
// ship not held or a position that is none, 2 for a position the level has
// not opened.
constexpr int kBattleSlots = 8;
constexpr int kPositionLocked = 2;

// The line-up follows the fleet positions: a ship placed in the fleet that
// the line-up does not hold takes the battle line's first empty slot (out of
// the reserve, where it stood there), and a ship that left the fleet leaves
// the line-up. True when the line-up changed.
bool lineUpFollowsFleet(nlohmann::json& state, msg::DseShipList& ships, const msg::DseSoldierList& soldiers,
                        const std::string& placed, const std::string& left) {
    auto tactic = kept<msg::DseGetTactic>(state, "fleet", "tactic");
    auto& t = *tactic.mutable_tactic();
    bool changed = false;
    const auto inFleet = [&soldiers](const std::string& id) {
        for (const auto& s : soldiers.soldierlist())
            if (s.shipid() == id) return true;
        return false;
    };
    if (!left.empty() && left != "0" && !inFleet(left)) {
        for (auto* list : {t.mutable_shiplist(), t.mutable_reserveshiplist()})
            for (auto& slot : *list)
                if (slot.id() == left) {
                    slot.Clear();
                    slot.set_id("0");
                    changed = true;
                }
    }
    const auto* ship = placed == "0" ? nullptr : shipsWorldShip(ships, placed);
    bool inLine = false;
    for (const auto& slot : t.shiplist()) inLine = inLine || slot.id() == placed;
    if (ship != nullptr && !inLine) {
        msg::BattleShip* free = nullptr;
        for (auto& slot : *t.mutable_shiplist())
            if (free == nullptr && (slot.id().empty() || slot.id() == "0")) free = &slot;
        if (free == nullptr && t.shiplist_size() < kBattleSlots) free = t.add_shiplist();
        if (free != nullptr) {
            *free = shipsWorldBattleShip(*ship);
            for (auto& slot : *t.mutable_reserveshiplist())
                if (slot.id() == placed) {
                    slot.Clear();
                    slot.set_id("0");
                }
            changed = true;
        }
    }
    if (changed) keep(state, "fleet", "tactic", tactic);
    return changed;
}
void addLineUpRules(Rules& rules) {
    answerKept<msg::DceSoldierList, msg::DseSoldierList>(rules, "fleet", "soldiers");
    answerKept<msg::DceGetTactic, msg::DseGetTactic>(rules, "fleet", "tactic");
    rules.on<msg::DceSetSoldier>([](const msg::DceSetSoldier& q, Exchange& ex) {
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseSetSoldier r;
        r.set_shipid(q.shipid());
        r.set_pos(q.pos());
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        const bool known = q.shipid() == "0" || shipsWorldShip(ships, q.shipid()) != nullptr;
        if (q.pos() < 1 || q.pos() > 14 || !known) {
            r.set_res(1);
            ex.reply(r);
            return;
        }
        // A position the commander's level has not opened takes no ship.
        if (q.shipid() != "0" && q.pos() > openPositionsAt(playerFigure(ex.state(), "level"))) {
            r.set_res(kPositionLocked);
            ex.reply(r);
            return;
        }
        while (soldiers.soldierlist_size() < q.pos()) soldiers.add_soldierlist()->set_shipid("0");
        const std::string left = soldiers.soldierlist(q.pos() - 1).shipid();
        for (auto& s : *soldiers.mutable_soldierlist())
            if (s.shipid() == q.shipid()) s.set_shipid("0");
        soldiers.mutable_soldierlist(q.pos() - 1)->set_shipid(q.shipid());
        keep(ex.state(), "fleet", "soldiers", soldiers);
        const bool lineUpChanged = lineUpFollowsFleet(ex.state(), ships, soldiers, q.shipid(), left);
        r.set_res(0);
        ex.reply(r);
        // The client keeps the positions as the server sends them: the new ones follow.
        ex.reply(soldiers);
        if (lineUpChanged) {
            ex.reply(kept<msg::DseGetTactic>(ex.state(), "fleet", "tactic"));
            pushPlayer(ex);  // the commander's power is the line-up's
        }
    });
    // The flagship is a ship held; another id is refused and the flagship stays.
    rules.on<msg::DceSetCaption>([](const msg::DceSetCaption& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        if (shipsWorldShip(ships, q.captionid()) == nullptr) {
            msg::DseSetCaption refused;
            refused.set_captionid(q.captionid());
            refused.set_res(1);
            return ex.reply(refused);
        }
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        soldiers.set_captionid(q.captionid());
        keep(ex.state(), "fleet", "soldiers", soldiers);
        auto tactic = kept<msg::DseGetTactic>(ex.state(), "fleet", "tactic");
        tactic.mutable_tactic()->set_captionid(q.captionid());
        keep(ex.state(), "fleet", "tactic", tactic);
        msg::DseSetCaption r;
        r.set_captionid(q.captionid());
        r.set_res(0);
        ex.reply(r);
    });
    rules.on<msg::DceSetTactic>([](const msg::DceSetTactic& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        auto tactic = kept<msg::DseGetTactic>(ex.state(), "fleet", "tactic");
        auto& t = *tactic.mutable_tactic();
        t.set_uid(ex.uid());
        t.clear_shiplist();
        t.clear_reserveshiplist();
        // Slots 1 to 8 are the battle line, 9 and 10 the reserve; "0" an empty slot.
        for (int i = 0; i < q.shipids_size(); ++i) {
            auto* slot = i < kBattleSlots ? t.add_shiplist() : t.add_reserveshiplist();
            if (const auto* s = shipsWorldShip(ships, q.shipids(i))) *slot = shipsWorldBattleShip(*s);
            else slot->set_id("0");
        }
        keep(ex.state(), "fleet", "tactic", tactic);
        msg::DseSetTactic r;
        r.set_result(0);
        ex.reply(r);
    });
}

// Whether a fleet position's ship wears the part.
bool partWorn(const msg::DseSoldierList& soldiers, const std::string& part) {
    for (const auto& s : soldiers.soldierlist())
        for (const auto& id : s.partslist())
            if (id == part) return true;
    return false;
}

// The gold of a part's next level (the upgrade table's row of that level by
// the part's slot type and quality); 0 when it has none: a part of no known
// template, or one at the table's last level.
long long nextPartLevelGold(const msg::PartsData& p) {
    const auto* row = rowOf(kPartTypes, p.partsid());
    return row ? partUpgradeGold(p.upgradelevel() + 1, row->type, row->quality) : 0;
}

// Parts: upgrades of the part named (or of every part the line-up wears),
// fitting to and taking off a fleet position's ship.
void addPartRules(Rules& rules) {
    answerKept<msg::DcePartsList, msg::DsePartsList>(rules, "fleet", "parts");
    // An upgrade raises a part below three times the commander's level by one
    // level for the upgrade table's gold of that level; the single upgrade's
    // "all" raises it level by level as far as the gold and the limit allow.
    // Kept in the part's record: its level and the gold its upgrades paid.
    // A single upgrade is refused with 1 (too little gold for one level), 2
    // (at the limit) or 3 (no such part); the whole line-up's with 2 (no
    // worn part below the limit) or 3 (too little gold for them all). A
    // refusal changes nothing.
    rules.on<msg::DceUpgradeParts>([](const msg::DceUpgradeParts& q, Exchange& ex) {
        auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        const auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        msg::DseUpgradeParts r;
        r.set_all(q.all());
        r.set_alltactic(q.alltactic());
        if (!q.alltactic()) r.set_id(q.id());
        const long long limit = 3 * playerFigure(ex.state(), "level");
        const long long held = playerFigure(ex.state(), "gold");
        const auto canRise = [limit](const msg::PartsData& p) { return p.upgradelevel() < limit && nextPartLevelGold(p) > 0; };
        const auto refuse = [&](int code) {
            r.set_res(code);
            ex.reply(r);
        };
        std::vector<msg::PartsData*> named;
        for (auto& p : *parts.mutable_parts()->mutable_list())
            if (q.alltactic() ? partWorn(soldiers, p.id()) && canRise(p) : p.id() == q.id()) named.push_back(&p);
        if (named.empty()) return refuse(q.alltactic() ? 2 : 3);
        long long gold = 0;
        std::vector<msg::PartsData*> raised;
        const auto raise = [&](msg::PartsData& p) {
            const long long price = nextPartLevelGold(p);
            gold += price;
            p.set_upgradelevel(p.upgradelevel() + 1);
            p.set_upgradegold(std::to_string(std::atoll(p.upgradegold().c_str()) + price));
        };
        if (q.alltactic()) {
            for (auto* p : named) gold += nextPartLevelGold(*p);
            if (gold > held) return refuse(3);
            gold = 0;
            for (auto* p : named) raise(*p);
            raised = named;
        } else {
            auto& p = *named.front();
            if (!canRise(p)) return refuse(2);
            if (nextPartLevelGold(p) > held) return refuse(1);
            do raise(p);
            while (q.all() && canRise(p) && gold + nextPartLevelGold(p) <= held);
            raised.push_back(&p);
        }
        for (auto* p : raised) {
            r.add_ids(p->id());
            r.add_levels(p->upgradelevel());
        }
        if (q.alltactic()) r.set_goldcost(std::to_string(gold));
        keep(ex.state(), "fleet", "parts", parts);
        r.set_res(0);
        ex.reply(r);
        for (auto* p : raised) {
            msg::DseUpdateParts update;
            *update.mutable_parts() = *p;
            ex.reply(update);
        }
        shipsWorldSpend(ex, gold);
    });
    auto fit = [](Exchange& ex, const std::string& part, int pos, bool on) {
        auto soldiers = kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers");
        if (pos < 1 || pos > soldiers.soldierlist_size()) return false;
        auto& slots = *soldiers.mutable_soldierlist(pos - 1)->mutable_partslist();
        while (slots.size() < 4) slots.Add("0");
        bool done = false;
        for (auto& id : slots) {
            if (on && !done && id == "0") id = part, done = true;
            else if (!on && id == part) id = "0", done = true;
        }
        if (done) keep(ex.state(), "fleet", "soldiers", soldiers);
        return done;
    };
    // A part held and worn by no ship is fitted; one worn elsewhere is refused with 2.
    rules.on<msg::DceEquipParts>([fit](const msg::DceEquipParts& q, Exchange& ex) {
        msg::DseEquipParts r;
        r.set_partsid(q.partsid());
        r.set_pos(q.pos());
        const auto parts = kept<msg::DsePartsList>(ex.state(), "fleet", "parts");
        const auto& list = parts.parts().list();
        const bool held = std::any_of(list.begin(), list.end(), [&q](const msg::PartsData& p) { return p.id() == q.partsid(); });
        if (!held) r.set_res(1);
        else if (partWorn(kept<msg::DseSoldierList>(ex.state(), "fleet", "soldiers"), q.partsid())) r.set_res(2);
        else r.set_res(fit(ex, q.partsid(), q.pos(), true) ? 0 : 1);
        ex.reply(r);
    });
    rules.on<msg::DceUnEquipParts>([fit](const msg::DceUnEquipParts& q, Exchange& ex) {
        msg::DseUnEquipParts r;
        r.set_partsid(q.partsid());
        r.set_pos(q.pos());
        r.set_res(fit(ex, q.partsid(), q.pos(), false) ? 0 : 1);
        ex.reply(r);
    });
}

}  // namespace

namespace {

// The blueprint a conversion of `left` gives when the request names none:
// the same grade of the next ship class (11 Nagato's, 12 Kongo's, 13
// Fubuki's, then 11 again); 0 for a blueprint of no class of these.
int conversionTarget(int left) {
    const int shipClass = left / 100;
    if (shipClass < 11 || shipClass > 13) return 0;
    return (shipClass == 13 ? 11 : shipClass + 1) * 100 + left % 100;
}

}  // namespace

// Blueprint conversions (the draws are the workshop's): mode 0 names the
// blueprint the left one turns into; modes 1 and 2 give one unlocked left
// blueprint held for one of the right (mode 2 spends a discounted
// conversion, refused with 2 when none is left); mode 3 tells the
// discounted conversions left. A left blueprint not held, locked or of no
// class is refused with 1, and a refusal changes nothing.
void addBlueprintRules(Rules& rules) {
    rules.on<msg::DcePaperChange>([](const msg::DcePaperChange& q, Exchange& ex) {
        msg::DsePaperChange r;
        r.set_mode(q.mode());
        const long long left = stateInt(ex.state(), "/fleet/paperChangeLeft");
        if (q.mode() == 3) {
            r.set_res(0);
            r.set_changepaperleft(static_cast<int>(left));
            return ex.reply(r);
        }
        auto papers = kept<msg::DsePaperList>(ex.state(), "fleet", "papers");
        const auto& list = papers.paperlist();
        const bool usable = std::any_of(list.begin(), list.end(), [&q](const msg::PaperData& p) {
            return p.id() == q.leftpaperid() && p.count() > 0 && !p.islock();
        });
        const int target = q.rightpaperid() > 0 ? q.rightpaperid() : conversionTarget(q.leftpaperid());
        r.set_res(!usable || target <= 0 || target == q.leftpaperid() || q.mode() < 0 || q.mode() > 2 ? 1
                  : q.mode() == 2 && left <= 0                                                      ? 2
                                                                                                    : 0);
        if (r.res() != 0) return ex.reply(r);
        r.set_rpaperid(target);
        if (q.mode() == 0) return ex.reply(r);
        addPapers(papers, q.leftpaperid(), -1);
        addPapers(papers, target, 1);
        keep(ex.state(), "fleet", "papers", papers);
        if (q.mode() == 2) ex.state()["fleet"]["paperChangeLeft"] = left - 1;
        ex.reply(r);
        ex.reply(papers);
    });
}

namespace {

constexpr int kFormationTopLevel = 10;
// The proficiency a skill gains from one upgrade by hand, and from an automatic one.
constexpr int kSkillProf = 10;
constexpr int kSkillAutoProf = 40;
// The items an automatic upgrade uses: the skill table names none for any
// skill (its upgradeCostItem and upgradeCostCount are 0 in every row), so the
// answer reports none, as nothing leaves the bag.
constexpr int kSkillAutoItems = 0;

// Formations: the choice of the formation named, and the upgrade of the
// formation named; each upgrade raises the star level by one, which the
// server announces.
void addFormationRules(Rules& rules) {
    answerKept<msg::DceShipFormationInfo, msg::DseShipFormationInfo>(rules, "fleet", "formations");
    auto formation = [](msg::DseShipFormationInfo& info, int id) -> msg::FormationUnit* {
        for (auto& f : *info.mutable_data())
            if (f.id() == id) return &f;
        return nullptr;
    };
    rules.on<msg::DceShipFormationChoose>([formation](const msg::DceShipFormationChoose& q, Exchange& ex) {
        auto info = kept<msg::DseShipFormationInfo>(ex.state(), "fleet", "formations");
        msg::DseShipFormationChoose r;
        if (formation(info, q.formationid()) == nullptr) {
            r.set_errorcode(0);  // not a formation of the player's: it cannot be used
            return ex.reply(r);
        }
        info.set_selectformation(q.formationid());
        keep(ex.state(), "fleet", "formations", info);
        r.set_errorcode(1);
        ex.reply(r);
        ex.reply(info);
    });
    rules.on<msg::DceShipFormationLevelUp>([formation](const msg::DceShipFormationLevelUp& q, Exchange& ex) {
        auto info = kept<msg::DseShipFormationInfo>(ex.state(), "fleet", "formations");
        msg::DseShipFormationLevelUp r;
        auto* f = formation(info, q.id());
        if (f == nullptr || f->level() >= kFormationTopLevel) {
            r.set_errorcode(f == nullptr ? 0 : 3);
            return ex.reply(r);
        }
        f->set_level(f->level() + 1);
        info.set_starlevel(info.starlevel() + 1);
        keep(ex.state(), "fleet", "formations", info);
        r.set_errorcode(-1);
        ex.reply(r);
        ex.reply(info);
        msg::DseShipFormationStarUp star;
        star.set_level(info.starlevel());
        ex.reply(star);
    });
}

}  // namespace

void teachFormationsDue(Exchange& ex) {
    auto& fleet = ex.state()["fleet"];
    if (!fleet.contains("formationsDue") || !fleet["formationsDue"].is_array()) return;
    auto info = kept<msg::DseShipFormationInfo>(ex.state(), "fleet", "formations");
    const long long level = playerFigure(ex.state(), "level");
    int learnt = 0;
    auto& due = fleet["formationsDue"];
    for (auto it = due.begin(); it != due.end();) {
        const int id = it->value("id", 0);
        if (level < it->value("level", 0)) {
            ++it;
            continue;
        }
        bool known = false;
        for (const auto& f : info.data()) known = known || f.id() == id;
        if (!known && id > 0) {
            auto* f = info.add_data();
            f->set_id(id);
            f->set_level(1);
            learnt = id;
        }
        it = due.erase(it);
    }
    if (learnt == 0) return;
    keep(ex.state(), "fleet", "formations", info);
    ex.reply(info);
    msg::DseShipFormationAddNotice notice;
    notice.set_id(learnt);
    ex.reply(notice);
}

namespace {

// The level chain of the shipped skill table ("skillData.txt"): skills 1-6
// are level 1 with a ceiling of 40 proficiency and lead to 7-12, level 2,
// the top, with a ceiling of 60. A skill outside the table has no ceiling.
struct SkillStep {
    int ceiling = 0;
    int next = 0;
};
SkillStep skillStep(int id) {
    if (id >= 1 && id <= 6) return {40, id + 6};
    if (id >= 7 && id <= 12) return {60, 0};
    return {};
}

// A skill upgrade of the ship named raises the proficiency of the skill
// named (one of the ship's three). Reaching the ceiling moves the slot to the
// skill's next level, the proficiency beyond the ceiling carried over; a
// skill at its top level stops at its ceiling and a further upgrade is
// refused (2). A restore takes the proficiency back to none.
void addSkillRules(Rules& rules) {
    rules.on<msg::DceUpgradeSkill>([](const msg::DceUpgradeSkill& q, Exchange& ex) {
        auto ships = kept<msg::DseShipList>(ex.state(), "fleet", "ships");
        msg::DseUpgradeSkill r;
        r.set_shipid(q.shipid());
        r.set_skillid(q.skillid());
        r.set_byauto(q.byauto());
        r.set_restore(q.restore());
        auto* s = shipsWorldShip(ships, q.shipid());
        int slot = 0;
        if (s != nullptr && q.skillid() != 0)
            slot = q.skillid() == s->skillid() ? 1 : q.skillid() == s->activeskillid() ? 2 : q.skillid() == s->circleskillid() ? 3 : 0;
        if (slot == 0) {
            r.set_res(1);
            return ex.reply(r);
        }
        auto& d = *s->mutable_skilldata();
        const auto* field = d.GetDescriptor()->FindFieldByName(slot == 1 ? "skillprof" : slot == 2 ? "activeskillprof" : "circleskillprof");
        const int gained = q.restore() ? 0 : q.byauto() ? kSkillAutoProf : kSkillProf;
        const int had = d.GetReflection()->GetInt32(d, field);
        const SkillStep step = skillStep(q.skillid());
        if (!q.restore() && step.ceiling > 0 && step.next == 0 && had >= step.ceiling) {
            r.set_res(2);
            return ex.reply(r);
        }
        int prof = q.restore() ? 0 : had + gained;
        if (!q.restore() && step.ceiling > 0 && prof >= step.ceiling) {
            if (step.next != 0) {
                if (slot == 1) s->set_skillid(step.next);
                if (slot == 2) s->set_activeskillid(step.next);
                if (slot == 3) s->set_circleskillid(step.next);
                prof -= step.ceiling;
                const int nextCeiling = skillStep(step.next).ceiling;
                if (nextCeiling > 0) prof = std::min(prof, nextCeiling);
            } else {
                prof = step.ceiling;
            }
        }
        d.GetReflection()->SetInt32(&d, field, prof);
        keep(ex.state(), "fleet", "ships", ships);
        r.set_res(0);
        if (q.byauto()) {
            r.set_costprop(kSkillAutoItems);
            r.set_getprof(gained);
        }
        ex.reply(r);
        msg::DseUpdateShip update;
        *update.add_ships() = *s;
        ex.reply(update);
    });
}

}  // namespace

void addFleetRules(Rules& rules) {
    addFormationRules(rules);
    addSkillRules(rules);
    addBlueprintRules(rules);
    addShipRules(rules);
    addLineUpRules(rules);
    addPartRules(rules);
    addFleetWorkshopRules(rules);
    addShipyardRules(rules);
    addGearRules(rules);
    addMedalRules(rules);
}

}  // namespace kh::devserver::world
