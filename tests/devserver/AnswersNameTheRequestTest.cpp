// The fleet's and the equipment's rules answer the request they get, not a
// fixed one: each request is sent twice on one account, naming two
// different medals, ships, slots, positions, pieces or kinds, and each
// answer must name what its request asked for, and the account's state (what
// the next list shows) must have changed for that item alone. A rule that
// answers from fixed text fails the second send at the latest.
//
// Requests whose answer rightly ignores what they name are listed at the end
// of this file with the reason.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include "RequestCases.h"
#include "ShippedTable.h"
#include "StandardAccount.h"
#include "TestPaths.h"
#include "world/BattleReport.h"
#include "world/GiftRows.h"
#include "world/ModeFleetRows.h"
#include "world/StateKit.h"
#include "world/WorldParts.h"
#include "equipment.pb.h"
#include "festival.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "lottery.pb.h"
#include "world.pb.h"
#include "battle.pb.h"
#include "bag.pb.h"
#include "mapwar.pb.h"
#include "crossserver.pb.h"
#include "social.pb.h"

namespace {

// The power of the NPC fleet of row `id` of a mode's fleet table, the enemy
// a line-up of more than it beats.
long long rowFleetPower(const std::vector<kh::devserver::world::FleetRow>& rows, int id) {
    namespace world = kh::devserver::world;
    return world::fleetPower(world::npcSide({std::to_string(id), "", world::fleetOfRow(rows, id)}));
}

namespace msg = kh::msg;
using kh::test::Account;
using kh::test::kNow;
using kh::test::shippedTable;

// Where the standard world's account starts: s-1001, s-1002 and s-1003 at
// fleet positions 1-3; the flagship wears medals 5001 and 5002 in slots 1
// and 2; 5003 and 5005 are free, 5004 locked.
msg::SoulData medalIn(Account& a, const std::string& id) {
    const auto store = a.answer<msg::DseSoulList>(msg::DceSoulList());
    for (const auto& m : store.soul().list())
        if (m.id() == id) return m;
    return {};
}
bool medalHeld(Account& a, const std::string& id) { return !medalIn(a, id).id().empty(); }
msg::SoldierData position(Account& a, int pos) {
    return a.answer<msg::DseSoldierList>(msg::DceSoldierList()).soldierlist(pos - 1);
}
msg::ShipData shipIn(Account& a, const std::string& id) {
    const auto ships = a.answer<msg::DseShipList>(msg::DceShipList());
    for (const auto& s : ships.shiplist())
        if (s.id() == id) return s;
    return {};
}
int refitStar(Account& a, const std::string& ship, int slot) {
    const auto s = shipIn(a, ship);
    for (const auto& r : s.refit_slot_list())
        if (r.id() == slot) return r.star();
    return -1;
}
msg::SeikoData pieceIn(Account& a, const std::string& id) {
    const auto pieces = a.answer<msg::DseSeikoList>(msg::DceSeikoList());
    for (const auto& s : pieces.seiko().list())
        if (s.id() == id) return s;
    return {};
}
msg::PartsData partIn(Account& a, const std::string& id) {
    const auto parts = a.answer<msg::DsePartsList>(msg::DcePartsList());
    for (const auto& p : parts.parts().list())
        if (p.id() == id) return p;
    return {};
}
int blueprints(Account& a, int id) {
    const auto papers = a.answer<msg::DsePaperList>(msg::DcePaperList());
    for (const auto& p : papers.paperlist())
        if (p.id() == id) return p.count();
    return 0;
}
bool wears(const msg::SoldierData& at, const std::string& part) {
    return std::find(at.partslist().begin(), at.partslist().end(), part) != at.partslist().end();
}
int formationLevel(Account& a, int id) {
    const auto info = a.answer<msg::DseShipFormationInfo>(msg::DceShipFormationInfo());
    for (const auto& f : info.data())
        if (f.id() == id) return f.level();
    return 0;
}

using kh::test::Case;
using kh::test::sendEachTwice;

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"DceEquipSoul",  // a free medal into a slot of a position's ship
         [](Account& a, int v) {
             const std::string id = v == 0 ? "5003" : "5005";
             const int pos = v == 0 ? 2 : 1, slot = v == 0 ? 1 : 4;
             const std::string ship = v == 0 ? "s-1002" : "s-1001";
             msg::DceEquipSoul q;
             q.set_soulid(id);
             q.set_soldierpos(pos);
             q.set_pos(slot);
             const auto r = a.answer<msg::DseEquipSoul>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.soulid(), id);
             EXPECT_EQ(r.pos(), slot);
             EXPECT_EQ(r.oldsoulid(), "0");
             EXPECT_EQ(position(a, pos).soullist(slot - 1), id);
             EXPECT_EQ(medalIn(a, id).equipedshipid(), ship);
         }},
        {"DceUnEquipSoul",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "5002" : "5001";
             msg::DceUnEquipSoul q;
             q.set_soulid(id);
             q.set_pos(v == 0 ? 2 : 1);
             const auto r = a.answer<msg::DseUnEquipSoul>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.soulid(), id);
             EXPECT_EQ(r.pos(), v == 0 ? 2 : 1);
             EXPECT_EQ(position(a, 1).soullist(v == 0 ? 1 : 0), "0");
             EXPECT_EQ(medalIn(a, id).equipedshipid(), "");
         }},
        {"DceAutoEquipSoul",  // the free unlocked medals onto the position's ship
         [](Account& a, int v) {
             const int pos = v == 0 ? 3 : 2;
             if (v == 1) {  // the first send took every free medal: one comes free again
                 msg::DceUnEquipSoul off;
                 off.set_soulid("5002");
                 off.set_pos(2);
                 a.send(off);
             }
             msg::DceAutoEquipSoul q;
             q.set_soldierpos(pos);
             const auto r = a.answer<msg::DseAutoEquipSoul>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.pos(), pos);
             ASSERT_GT(r.newlist_size(), 0);
             const std::string ship = v == 0 ? "s-1003" : "s-1002";
             for (const auto& id : r.newlist()) EXPECT_EQ(medalIn(a, id).equipedshipid(), ship) << id;
             EXPECT_EQ(v == 0 ? r.newlist_size() : 1, r.newlist_size());
         }},
        {"DceUnAutoEquipSoul",
         [](Account& a, int v) {
             const int pos = v == 0 ? 1 : 2;
             if (v == 1) {
                 msg::DceEquipSoul on;
                 on.set_soulid("5003");
                 on.set_soldierpos(2);
                 on.set_pos(1);
                 a.send(on);
             }
             msg::DceUnAutoEquipSoul q;
             q.set_soldierpos(pos);
             const auto r = a.answer<msg::DseUnAutoEquipSoul>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_EQ(r.soullist_size(), v == 0 ? 2 : 1);
             for (const auto& id : r.soullist()) EXPECT_EQ(medalIn(a, id).equipedshipid(), "") << id;
         }},
        {"DceSoulLockOpt",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "5003" : "5004";
             msg::DceSoulLockOpt q;
             q.set_id(id);
             q.set_lock(v == 0);
             EXPECT_EQ(a.answer<msg::DseSoulLockOpt>(q).sucess(), 0);
             EXPECT_EQ(medalIn(a, id).islocked(), v == 0);
         }},
        {"DceSoulDecompose",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "5003" : "5005";
             msg::DceSoulDecompose q;
             q.add_id(id);
             const auto r = a.answer<msg::DseSoulDecompose>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.soulid(), id);
             EXPECT_FALSE(medalHeld(a, id));
             EXPECT_TRUE(medalHeld(a, v == 0 ? "5005" : "5001")) << "another medal stays";
         }},
        {"DceMedalPromote",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "5001" : "5005";
             msg::DceMedalPromote q;
             q.set_strid(id);
             const auto r = a.answer<msg::DseMedalPromote>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.strid(), id);
             EXPECT_EQ(r.lvl(), 1);
             EXPECT_EQ(medalIn(a, id).promotelvl(), 1);
         }},
        {"DceSoul",  // one exploration (type 1) or ten (type 2)
         [](Account& a, int v) {
             const int count = v == 0 ? 1 : 10;
             const auto before = a.answer<msg::DseSoulList>(msg::DceSoulList()).soul().list_size();
             msg::DceSoul q;
             q.set_type(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DseSoul>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(r.soullist_size(), count);
             EXPECT_EQ(a.answer<msg::DseSoulList>(msg::DceSoulList()).soul().list_size(), before + count);
         }},
        {"DceSoulEat",  // a free medal fed to the medal named
         [](Account& a, int v) {
             const std::string into = v == 0 ? "5001" : "5002", fed = v == 0 ? "5003" : "5005";
             const int before = medalIn(a, into).point();
             msg::DceSoulEat q;
             q.set_id(into);
             q.add_soullist(fed);
             EXPECT_EQ(a.answer<msg::DseSoulEat>(q).res(), 0);
             EXPECT_EQ(medalIn(a, into).point(), before + 40);
             EXPECT_FALSE(medalHeld(a, fed));
         }},
        {"DceShipRefitOp",  // an upgrade of Mutsu's slot 2, an unlock of the flagship's slot 1
         [](Account& a, int v) {
             const std::string ship = v == 0 ? "s-1005" : "s-1001";
             const int slot = v == 0 ? 2 : 1;
             const int before = refitStar(a, ship, slot);
             msg::DceShipRefitOp q;
             q.set_op_type(v == 0 ? 2 : 1);
             q.set_ship_id(ship);
             q.set_slot_id(slot);
             const auto r = a.answer<msg::DseShipRefitOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.ship_id(), ship);
             EXPECT_EQ(r.slot_id(), slot);
             EXPECT_EQ(refitStar(a, ship, slot), before + 1);
             EXPECT_EQ(refitStar(a, "s-1005", 1), 3) << "the other slots stay";
         }},
        {"DceShipRefitFinalOp",  // the final refit's second line locked, its first unlocked
         [](Account& a, int v) {
             const int pos = v == 0 ? 2 : 1;
             msg::DceShipRefitFinalOp q;
             q.set_opcode(v == 0 ? 4 : 5);
             q.set_pos(pos);
             q.set_shipid("s-1005");
             const auto r = a.answer<msg::DseShipRefitFinalOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.shipid(), "s-1005");
             const auto mutsu = shipIn(a, "s-1005");
             for (const auto& b : mutsu.finaldata().buffers()) {
                 if (b.pos() == pos) { EXPECT_EQ(b.lock(), v == 0); }
             }
         }},
        {"DceAlloyPartsOpt",  // an alloy fitted into a part: its wearer gains the alloy's hit points
         [](Account& a, int v) {
             const std::string alloy = v == 0 ? "6001" : "6002", part = v == 0 ? "p-1" : "p-3";
             const std::string ship = v == 0 ? "s-1001" : "s-1002";
             const int hp = shipIn(a, ship).maxhp();
             msg::DceAlloyPartsOpt q;
             q.set_cmd(0);
             q.set_alloypartsid(alloy);
             q.set_partsid(part);
             const auto r = a.answer<msg::DseAlloyPartsOpt>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.alloypartsid(), alloy);
             EXPECT_EQ(r.partsid(), part);
             const auto list = a.answer<msg::DseAlloyPartsList>(msg::DceAlloyPartsList());
             for (const auto& d : list.datalist()) {
                 if (d.id() == alloy) { EXPECT_EQ(d.partsid(), part); }
             }
             EXPECT_EQ(shipIn(a, ship).maxhp(), hp + (v == 0 ? 20 : 40));
         }},
        {"DceEquipSeiko",  // a piece to a position's ship, into the slot of its type
         [](Account& a, int v) {
             const std::string id = v == 0 ? "7003" : "7001";
             const int pos = v == 0 ? 2 : 1;
             msg::DceEquipSeiko q;
             q.set_seikoid(id);
             q.set_pos(pos);
             const auto r = a.answer<msg::DseEquipSeiko>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.seikoid(), id);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_EQ(position(a, pos).seikolist(v == 0 ? 2 : 0), id);
         }},
        {"DceAutoEquipSeikoSoldier",  // Kongo (a cruiser) takes all but 7001, made for battleships; then the flagship takes 7001
         [](Account& a, int v) {
             const int pos = v == 0 ? 2 : 1;
             msg::DceAutoEquipSeikoSoldier q;
             q.set_pos(pos);
             const auto r = a.answer<msg::DseAutoEquipSeikoSoldier>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.pos(), pos);
             const auto slots = position(a, pos).seikolist();
             ASSERT_EQ(slots.size(), 4);
             const std::vector<std::string> expected =
                 v == 0 ? std::vector<std::string>{"0", "7002", "7003", "7004"} : std::vector<std::string>{"7001", "0", "0", "0"};
             EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.end()), expected);
         }},
        {"DceUnEquipSeiko",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "7002" : "7004";
             const int pos = v == 0 ? 1 : 3;
             msg::DceEquipSeiko on;
             on.set_seikoid(id);
             on.set_pos(pos);
             a.send(on);
             msg::DceUnEquipSeiko q;
             q.set_id(id);
             q.set_pos(pos);
             const auto r = a.answer<msg::DseUnEquipSeiko>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(r.pos(), pos);
             const auto at = position(a, pos);
             for (const auto& s : at.seikolist()) EXPECT_NE(s, id);
         }},
        {"DceRemouldSeiko",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "7001" : "7002";
             const int before = pieceIn(a, id).remouldlevel();
             msg::DceRemouldSeiko q;
             q.set_id(id);
             const auto r = a.answer<msg::DseRemouldSeiko>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(pieceIn(a, id).remouldlevel(), before + 1);
             if (v == 1) {
                 // 7002 to its quality (3), then no further; the red 7004 is past them all.
                 a.send(q);
                 EXPECT_EQ(pieceIn(a, id).remouldlevel(), 3);
                 const auto kept = a.state;
                 EXPECT_EQ(a.answer<msg::DseRemouldSeiko>(q).res(), 1) << "the top remould";
                 q.set_id("7004");
                 EXPECT_EQ(a.answer<msg::DseRemouldSeiko>(q).res(), 1) << "a red piece";
                 EXPECT_TRUE(a.state == kept) << "a refusal changes nothing";
             }
         }},
        {"DceUpgradeSeiko",  // the whole line-up's pieces: none fitted, then one
         [](Account& a, int v) {
             if (v == 1) {
                 msg::DceEquipSeiko on;
                 on.set_seikoid("7002");
                 on.set_pos(1);
                 a.send(on);
             }
             const int before = pieceIn(a, "7001").upgradelevel();
             msg::DceUpgradeSeiko q;
             q.set_allseiko(true);
             const auto r = a.answer<msg::DseUpgradeSeiko>(q);
             EXPECT_EQ(r.res(), v == 0 ? 1 : 0) << "nothing fitted, nothing to raise";
             EXPECT_EQ(pieceIn(a, "7001").upgradelevel(), before) << "an unfitted piece stays";
             if (v == 1) {
                 ASSERT_EQ(r.sucids_size(), 1);
                 EXPECT_EQ(r.sucids(0), "7002");
             }
         }},
        {"DceShipFormationLevelUp",
         [](Account& a, int v) {
             const int id = v == 0 ? 2 : 1;
             const int before = formationLevel(a, id), other = formationLevel(a, 3 - id);
             msg::DceShipFormationLevelUp q;
             q.set_id(id);
             EXPECT_EQ(a.answer<msg::DseShipFormationLevelUp>(q).errorcode(), -1);
             EXPECT_EQ(formationLevel(a, id), before + 1);
             EXPECT_EQ(formationLevel(a, 3 - id), other);
         }},
        {"DceShipFormationChoose",
         [](Account& a, int v) {
             msg::DceShipFormationChoose q;
             q.set_formationid(v == 0 ? 2 : 1);
             EXPECT_EQ(a.answer<msg::DseShipFormationChoose>(q).errorcode(), 1);
             EXPECT_EQ(a.answer<msg::DseShipFormationInfo>(msg::DceShipFormationInfo()).selectformation(), q.formationid());
         }},
        {"DceUpgradeSkill",  // the flagship's first and second skills
         [](Account& a, int v) {
             msg::DceUpgradeSkill q;
             q.set_shipid("s-1001");
             q.set_skillid(v == 0 ? 1 : 2);
             const auto before = shipIn(a, "s-1001").skilldata();
             const auto r = a.answer<msg::DseUpgradeSkill>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.skillid(), q.skillid());
             const auto after = shipIn(a, "s-1001").skilldata();
             if (v == 0) {
                 EXPECT_GT(after.skillprof(), before.skillprof());
             } else {
                 EXPECT_GT(after.activeskillprof(), before.activeskillprof());
             }
         }},
        {"DceUpgradeSkill, pressed until the level rises",  // the flagship's normal (1) and active (2) skill
         [](Account& a, int v) {
             auto skillAt = [&] {
                 const auto s = shipIn(a, "s-1001");
                 return v == 0 ? std::pair{s.skillid(), s.skilldata().skillprof()}
                               : std::pair{s.activeskillid(), s.skilldata().activeskillprof()};
             };
             const auto other = [&] { return v == 0 ? shipIn(a, "s-1001").activeskillid() : shipIn(a, "s-1001").skillid(); };
             const int first = skillAt().first, otherBefore = other();
             ASSERT_EQ(first, v == 0 ? 1 : 2);
             auto press = [&](int id) {
                 msg::DceUpgradeSkill q;
                 q.set_shipid("s-1001");
                 q.set_skillid(id);
                 return a.answer<msg::DseUpgradeSkill>(q).res();
             };
             // Level 1 (ceiling 40) leads to its level-2 row, first + 6.
             for (int i = 0; i < 10 && skillAt().first == first; ++i) ASSERT_EQ(press(first), 0);
             EXPECT_EQ(skillAt().first, first + 6) << "the slot moved to the next level's skill";
             EXPECT_LT(skillAt().second, 40) << "the ceiling's proficiency was spent on the level";
             EXPECT_EQ(other(), otherBefore) << "the other skill keeps its level";
             // Level 2 is the top (ceiling 60): it stops at the ceiling and refuses more.
             int res = 0;
             for (int i = 0; i < 10 && res == 0; ++i) res = press(first + 6);
             EXPECT_EQ(res, 2);
             EXPECT_EQ(skillAt(), (std::pair{first + 6, 60}));
             EXPECT_EQ(press(first), 1) << "the level-1 skill is no longer the ship's";
         }},
        {"DceAirPlaneFreeItem",  // the senior (2) and the junior (1) free build item
         [](Account& a, int v) {
             msg::DceAirPlaneFreeItem q;
             q.set_id(v == 0 ? 2 : 1);
             const auto r = a.answer<msg::DseAirPlaneFreeItem>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             const auto timers = a.answer<msg::DseAirPlaneData>(msg::DceAirPlaneData());
             EXPECT_EQ(v == 0 ? timers.seniorlasttime() : timers.juniorlasttime(), kNow);
             EXPECT_EQ(a.answer<msg::DseAirPlaneFreeItem>(q).res(), 1) << "taken again within the hour";
         }},
        {"DceFireCaptain",
         [](Account& a, int v) {
             const int id = v == 0 ? 104 : 102;
             msg::DceFireCaptain q;
             q.add_id(id);
             EXPECT_EQ(a.answer<msg::DseFireCaptain>(q).res(), 0);
             const auto list = a.answer<msg::DseCaptainList>(msg::DceCaptainList());
             for (const auto& c : list.captainlist()) EXPECT_NE(c.id(), id);
             EXPECT_EQ(list.captainlist_size(), v == 0 ? 5 : 4);
         }},
        {"DceRemouldShip",  // Nagato from its first form (1000 gold), Mutsu from its fifth (6000), each for 2 blueprints 1101
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1001" : "s-1005";
             const std::string other = v == 0 ? "s-1005" : "s-1001";
             const auto papersOf = [&a] {
                 long long n = 0;
                 const auto list = a.answer<msg::DsePaperList>(msg::DcePaperList());
                 for (const auto& p : list.paperlist())
                     if (p.id() == 1101) n += p.count();
                 return n;
             };
             auto papers = kh::devserver::world::kept<msg::DsePaperList>(a.state, "fleet", "papers");
             kh::devserver::world::addPapers(papers, 1101, 2);
             kh::devserver::world::keep(a.state, "fleet", "papers", papers);
             const long long blueprints = papersOf(), gold = kh::devserver::world::playerFigure(a.state, "gold");
             const auto before = shipIn(a, id);
             const int untouched = shipIn(a, other).shipid();
             msg::DceRemouldShip q;
             q.set_id(id);
             const auto r = a.answer<msg::DseRemouldShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             const auto after = shipIn(a, id);
             EXPECT_EQ(after.shipid(), before.shipid() + 1);
             EXPECT_EQ(after.maxhp(), before.maxhp() + 100);
             EXPECT_EQ(shipIn(a, other).shipid(), untouched) << "the other ships stay";
             EXPECT_EQ(papersOf(), blueprints - 2);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold - (v == 0 ? 1000 : 6000));
         }},
        {"DceRemouldParts",  // the free part p-4, then the worn p-2
         [](Account& a, int v) {
             const std::string id = v == 0 ? "p-4" : "p-2";
             msg::DceRemouldParts q;
             q.set_id(id);
             const auto r = a.answer<msg::DseRemouldParts>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(partIn(a, id).remouldlevel(), 1);
             EXPECT_EQ(partIn(a, "p-1").remouldlevel(), 0) << "the other parts stay";
         }},
        {"DceDecomposeParts",  // the free p-4, then p-3 taken off Kongo first
         [](Account& a, int v) {
             const std::string id = v == 0 ? "p-4" : "p-3";
             if (v == 1) {
                 msg::DceUnEquipParts off;
                 off.set_partsid(id);
                 off.set_pos(2);
                 a.send(off);
             }
             msg::DceDecomposeParts q;
             q.add_partsidlist(id);
             const auto r = a.answer<msg::DseDecomposeParts>(q);
             EXPECT_EQ(r.res(), 0);
             ASSERT_EQ(r.partsidlist_size(), 1);
             EXPECT_EQ(r.partsidlist(0), id);
             EXPECT_TRUE(partIn(a, id).id().empty());
             EXPECT_EQ(partIn(a, "p-5").id(), "p-5") << "the other parts stay";
         }},
        {"DceSalePaper",  // one of the two 1201 blueprints, then the only 1101
         [](Account& a, int v) {
             const int id = v == 0 ? 1201 : 1101;
             const int before = blueprints(a, id), other = blueprints(a, 2302 - id);
             const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
             msg::DceSalePaper q;
             auto* p = q.add_paperlist();
             p->set_id(id);
             p->set_count(1);
             EXPECT_EQ(a.answer<msg::DseSalePaper>(q).res(), 0);
             EXPECT_EQ(blueprints(a, id), before - 1);
             EXPECT_EQ(blueprints(a, 2302 - id), other);
             EXPECT_GT(kh::devserver::world::playerFigure(a.state, "gold"), gold);
         }},
        {"DceChargePaper",  // pieces of blueprint 1201 (none bought yet), then of 1101 (one bought)
         [](Account& a, int v) {
             const int id = v == 0 ? 1201 : 1101;
             const int piece = id * 100 + 1, other = (v == 0 ? 1101 : 1201) * 100 + 1;
             auto pieces = [&a](int of) {
                 const auto list = a.answer<msg::DsePaperPieceList>(msg::DcePaperPieceList());
                 for (const auto& p : list.paperpiecelist())
                     if (p.id() == of) return p.count();
                 return 0;
             };
             const int before = pieces(piece), otherBefore = pieces(other), held = blueprints(a, id);
             msg::DceChargePaper q;
             q.set_id(id);
             const auto r = a.answer<msg::DseChargePaper>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(r.count(), v == 0 ? 1 : 2);
             EXPECT_EQ(pieces(piece), before + 1);
             EXPECT_EQ(pieces(other), otherBefore);
             EXPECT_EQ(blueprints(a, id), held) << "pieces are bought, not the blueprint";
             int counted = 0;
             const auto counts = a.answer<msg::DsePaperChargeCount>(msg::DcePaperChargeCount());
             for (const auto& c : counts.paperchargecountdata())
                 if (c.id() == id) counted = c.count();
             EXPECT_EQ(counted, r.count());
         }},
        {"DceAutoEquipSoldier",  // Fubuki at 3 takes the free p-4; Kongo at 2 the p-2 the flagship gave up
         [](Account& a, int v) {
             const int pos = v == 0 ? 3 : 2;
             const std::string part = v == 0 ? "p-4" : "p-2";
             if (v == 1) {
                 msg::DceUnEquipParts off;
                 off.set_partsid(part);
                 off.set_pos(1);
                 a.send(off);
             }
             msg::DceAutoEquipSoldier q;
             q.set_pos(pos);
             const auto r = a.answer<msg::DseAutoEquipSoldier>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_TRUE(wears(position(a, pos), part));
             EXPECT_FALSE(wears(position(a, pos), "p-5")) << "a locked part stays free";
             EXPECT_TRUE(wears(position(a, 3), "p-4"));
         }},
        {"DceCollectionSuitOp",  // ship set 2 activated and upgraded; captain set 5 activated, ship set 1 upgraded
         [](Account& a, int v) {
             const auto op = [&a](int type, int id, int kind) {
                 msg::DceCollectionSuitOp q;
                 q.set_op_type(type);
                 q.set_id(id);
                 q.set_type(kind);
                 const auto r = a.answer<msg::DseCollectionSuitOp>(q);
                 EXPECT_EQ(r.op_type(), type);
                 return r;
             };
             const auto level = [](const auto& sets, int id) {
                 for (const auto& s : sets)
                     if (s.id() == id) return s.level();
                 return 0;
             };
             EXPECT_EQ(op(1, v == 0 ? 2 : 5, v == 0 ? 1 : 2).res(), 0);
             EXPECT_EQ(op(2, v == 0 ? 2 : 1, 1).res(), 0);
             const auto list = op(0, 0, 0).suits();
             EXPECT_EQ(level(list.ship_suits(), 2), v == 0 ? 2 : 2);
             EXPECT_EQ(level(list.ship_suits(), 1), v == 0 ? 1 : 2);
             EXPECT_EQ(level(list.captain_suits(), 5), v == 0 ? 0 : 1);
             EXPECT_EQ(op(1, 2, 1).res(), 1) << "an active set is not activated again";
         }},
        {"DceStrategyOpt",  // the first tactic applied, then its training reset
         [](Account& a, int v) {
             msg::DceStrategyOpt q;
             q.set_type(v == 0 ? 3 : 6);
             q.set_parafirst(1);
             const auto r = a.answer<msg::DseStrategyOpt>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(r.parafirst(), 1);
             msg::DceStrategyOpt read;
             read.set_type(1);
             const auto state = a.answer<msg::DseStrategyOpt>(read).strategydata();
             EXPECT_EQ(state.applyid(), 1);
             EXPECT_EQ(state.strategys(0).shareid(), v == 0 ? 1003 : 1000);
             EXPECT_EQ(state.strategys(0).solos(0).soloid(), v == 0 ? 1001 : 1000);
             q.set_parafirst(2);
             EXPECT_NE(a.answer<msg::DseStrategyOpt>(q).res(), 0) << "the locked tactic";
         }},
        {"DceActivateTalent",
         [](Account& a, int v) {
             msg::DceActivateTalent q;
             q.set_talentid(v == 0 ? 2 : 1);
             EXPECT_EQ(a.answer<msg::DseActivateTalent>(q).res(), v == 0 ? 0 : 1) << "talent 1 is active already";
             const auto talents = a.answer<msg::DseTalentList>(msg::DceTalentList());
             for (const auto& t : talents.talentlist()) EXPECT_EQ(t.level(), 1);
         }},
        {"DceUpgradeShip",  // one ship by its id: it alone gains a level
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1002" : "s-1004";
             const std::string other = v == 0 ? "s-1004" : "s-1002";
             const int level = shipIn(a, id).level(), otherLevel = shipIn(a, other).level();
             msg::DceUpgradeShip q;
             q.set_id(id);
             const auto r = a.answer<msg::DseUpgradeShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(shipIn(a, id).level(), level + 1);
             EXPECT_EQ(shipIn(a, other).level(), otherLevel);
         }},
        {"DceRenameShip",
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1002" : "s-1003";
             const std::string name = v == 0 ? "Haruna" : "Yukikaze";
             msg::DceRenameShip q;
             q.set_shipid(id);
             q.set_name(name);
             const auto r = a.answer<msg::DseRenameShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.shipid(), id);
             EXPECT_EQ(r.name(), name);
             EXPECT_EQ(shipIn(a, id).name(), name);
             EXPECT_EQ(shipIn(a, "s-1002").name(), "Haruna") << "the first rename stays";
         }},
        {"DceRetireShip",  // two ships that sit at no fleet position
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1004" : "s-1005";
             msg::DceRetireShip q;
             q.set_id(id);
             q.set_type(1);
             const auto r = a.answer<msg::DseRetireShip>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_TRUE(shipIn(a, id).id().empty());
             EXPECT_EQ(shipIn(a, v == 0 ? "s-1005" : "s-1003").id(), v == 0 ? "s-1005" : "s-1003") << "another ship stays";
         }},
        {"DceSetSoldier",  // a ship onto a position: the position names it, the others keep theirs
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1004" : "s-1005";
             const int pos = v == 0 ? 4 : 2;
             msg::DceSetSoldier q;
             q.set_shipid(id);
             q.set_pos(pos);
             const auto r = a.answer<msg::DseSetSoldier>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.shipid(), id);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_EQ(position(a, pos).shipid(), id);
             EXPECT_EQ(position(a, 1).shipid(), "s-1001");
             if (v == 1) {
                 EXPECT_EQ(position(a, 4).shipid(), "s-1004");
             }
         }},
        {"DceEquipCaptain",  // a captain onto a position's ship
         [](Account& a, int v) {
             const int id = v == 0 ? 102 : 104;
             const int pos = v == 0 ? 2 : 1;
             msg::DceEquipCaptain q;
             q.set_captainid(id);
             q.set_pos(pos);
             const auto r = a.answer<msg::DseEquipCaptain>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.captainid(), id);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_EQ(position(a, pos).captainid(), id);
             if (v == 1) {
                 EXPECT_EQ(position(a, 2).captainid(), 102);
             }
         }},
        {"DceUpgradeCaptain",  // one captain by its id: it alone gains a level
         [](Account& a, int v) {
             const int id = v == 0 ? 102 : 104;
             const auto levelOf = [&a](int captain) {
                 const auto list = a.answer<msg::DseCaptainList>(msg::DceCaptainList());
                 for (const auto& c : list.captainlist())
                     if (c.id() == captain) return c.upgradelevel();
                 return -1;
             };
             const int level = levelOf(id), other = levelOf(v == 0 ? 104 : 102);
             msg::DceUpgradeCaptain q;
             q.set_id(id);
             const auto r = a.answer<msg::DseUpgradeCaptain>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(levelOf(id), level + 1);
             EXPECT_EQ(levelOf(v == 0 ? 104 : 102), other);
         }},
        {"DceEquipParts",  // a free part onto a position's ship
         [](Account& a, int v) {
             const std::string id = v == 0 ? "p-4" : "p-5";
             const int pos = v == 0 ? 3 : 2;
             msg::DceEquipParts q;
             q.set_partsid(id);
             q.set_pos(pos);
             const auto r = a.answer<msg::DseEquipParts>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.partsid(), id);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_TRUE(wears(position(a, pos), id));
             EXPECT_FALSE(wears(position(a, 1), id));
         }},
        {"DceUpgradeParts",  // one part by its id: it alone gains a level
         [](Account& a, int v) {
             const std::string id = v == 0 ? "p-2" : "p-4";
             const std::string other = v == 0 ? "p-4" : "p-2";
             const int level = partIn(a, id).upgradelevel(), otherLevel = partIn(a, other).upgradelevel();
             msg::DceUpgradeParts q;
             q.set_id(id);
             const auto r = a.answer<msg::DseUpgradeParts>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(partIn(a, id).upgradelevel(), level + 1);
             EXPECT_EQ(partIn(a, other).upgradelevel(), otherLevel);
         }},
        {"DceSetTactic",  // the line-up named, in its order
         [](Account& a, int v) {
             const std::vector<std::string> ids = v == 0 ? std::vector<std::string>{"s-1003", "s-1001"}
                                                         : std::vector<std::string>{"s-1004", "s-1002", "s-1005"};
             msg::DceSetTactic q;
             for (const auto& id : ids) q.add_shipids(id);
             EXPECT_EQ(a.answer<msg::DseSetTactic>(q).result(), 0);
             const auto tactic = a.answer<msg::DseGetTactic>(msg::DceGetTactic());
             std::vector<std::string> kept;
             for (const auto& s : tactic.tactic().shiplist()) kept.push_back(s.id());
             EXPECT_EQ(kept, ids);
         }},
        {"DcePromoteCaptain",  // one captain by its id: it alone is promoted
         [](Account& a, int v) {
             const int id = v == 0 ? 102 : 106;
             const auto promotion = [&a](int captain) {
                 const auto list = a.answer<msg::DseCaptainList>(msg::DceCaptainList());
                 for (const auto& c : list.captainlist())
                     if (c.id() == captain) return c.promotelevel();
                 return -1;
             };
             const int before = promotion(id), other = promotion(v == 0 ? 106 : 102);
             msg::DcePromoteCaptain q;
             q.set_id(id);
             const auto r = a.answer<msg::DsePromoteCaptain>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(promotion(id), before + 1);
             EXPECT_EQ(promotion(v == 0 ? 106 : 102), other);
         }},
        {"DceAirPlaneSetPos",  // aircraft into the team named; an aircraft flies in one team
         [](Account& a, int v) {
             const int team = v == 0 ? 2 : 3;
             const std::vector<std::string> ids = v == 0 ? std::vector<std::string>{"9003"}
                                                         : std::vector<std::string>{"9004", "9001"};
             msg::DceAirPlaneSetPos q;
             q.set_team(team);
             for (const auto& id : ids) q.add_id(id);
             const auto r = a.answer<msg::DseAirPlaneSetPos>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.team(), team);
             const auto teams = a.answer<msg::DseAirPlaneTeamList>(msg::DceAirPlaneTeamList());
             ASSERT_GE(teams.teamlist_size(), 3);
             const auto& in = teams.teamlist(team - 1).soldierlist();
             EXPECT_EQ(std::vector<std::string>(in.begin(), in.end()), ids);
             const auto& first = teams.teamlist(0).soldierlist();
             const std::vector<std::string> stays = v == 0 ? std::vector<std::string>{"9001", "9002"}
                                                           : std::vector<std::string>{"9002"};
             EXPECT_EQ(std::vector<std::string>(first.begin(), first.end()), stays);
         }},
        {"DceAirPlaneRetire",  // a free aircraft, then one of a team, which leaves its team
         [](Account& a, int v) {
             const std::string id = v == 0 ? "9003" : "9001";
             msg::DceAirPlaneRetire q;
             q.add_id(id);
             q.set_type(1);
             const auto r = a.answer<msg::DseAirPlaneRetire>(q);
             EXPECT_EQ(r.res(), 0);
             ASSERT_EQ(r.id_size(), 1);
             EXPECT_EQ(r.id(0), id);
             const auto planes = a.answer<msg::DseAirPlaneList>(msg::DceAirPlaneList());
             std::vector<std::string> hangar;
             for (const auto& p : planes.planelist()) hangar.push_back(p.id());
             const std::vector<std::string> left = v == 0 ? std::vector<std::string>{"9001", "9002", "9004"}
                                                          : std::vector<std::string>{"9002", "9004"};
             EXPECT_EQ(hangar, left);
             const auto teams = a.answer<msg::DseAirPlaneTeamList>(msg::DceAirPlaneTeamList());
             ASSERT_GE(teams.teamlist_size(), 1);
             const auto& first = teams.teamlist(0).soldierlist();
             const std::vector<std::string> flying = v == 0 ? std::vector<std::string>{"9001", "9002"}
                                                            : std::vector<std::string>{"9002"};
             EXPECT_EQ(std::vector<std::string>(first.begin(), first.end()), flying);
         }},
        {"DceSoulRestore",  // the medal named gives back its points
         [](Account& a, int v) {
             const std::string id = v == 0 ? "5002" : "5004";
             const int points = medalIn(a, id).point();
             ASSERT_GT(points, 0);
             msg::DceSoulRestore q;
             q.set_id(id);
             const auto r = a.answer<msg::DseSoulRestore>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.exp(), points);
             EXPECT_EQ(medalIn(a, id).point(), 0);
             EXPECT_EQ(medalIn(a, "5001").point(), 120) << "another medal keeps its points";
         }},
        {"DceSpy",  // a single draw, then a ten draw with ten draw items bought first: the
                    // blueprints drawn are held after, each draw item of the kind taken
         [](Account& a, int v) {
             const int held[] = {blueprints(a, 1301), blueprints(a, 1101), blueprints(a, 1201)};
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseSpy>([] {
                     msg::DceSpy ten;
                     ten.set_id(2);
                     ten.set_tencount(true);
                     return ten;
                 }()).res(), 3) << "one draw item left: ten draws are refused, the client offers the purchase";
                 msg::DceBuySpyItem buy;
                 buy.set_id(6);
                 buy.set_mode(2);
                 EXPECT_EQ(a.answer<msg::DseBuySpyItem>(buy).res(), 1) << "880 gems are too few for ten";
                 a.state["player"]["cash"] = 2000;
                 const long long c = kh::devserver::world::playerFigure(a.state, "cash");
                 EXPECT_EQ(a.answer<msg::DseBuySpyItem>(buy).res(), 0);
                 EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"),
                           c - a.answer<msg::DseSpyData>(msg::DceSpyData()).mid_ten_price());
             }
             const long long items = kh::devserver::world::bagHeld(a.state, 1007);
             msg::DceSpy q;
             q.set_id(2);
             q.set_mode(1);
             q.set_tencount(v == 1);
             const auto r = a.answer<msg::DseSpy>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.tencount(), v == 1);
             ASSERT_EQ(r.paperlist_size(), v == 0 ? 1 : 10);
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1007), items - r.paperlist_size()) << "a draw item a blueprint";
             int drawn[3] = {0, 0, 0};
             const int ids[] = {1301, 1101, 1201};
             for (int id : r.paperlist())
                 for (int k = 0; k < 3; ++k) drawn[k] += id == ids[k] ? 1 : 0;
             for (int k = 0; k < 3; ++k) EXPECT_EQ(blueprints(a, ids[k]), held[k] + drawn[k]) << ids[k];
         }},
        {"DceRecruitCaptain",  // ten recruitments twice: a new captain joins the first time, comes held the second
         [](Account& a, int v) {
             if (v == 0) a.state["player"]["cash"] = 2000;  // gems for two tens
             msg::DceRecruitCaptain q;
             q.set_id(1);
             q.set_mode(2);
             const auto held = [&a](int captain) {
                 const auto list = a.answer<msg::DseCaptainList>(msg::DceCaptainList());
                 return std::count_if(list.captainlist().begin(), list.captainlist().end(),
                                      [captain](const msg::CaptainData& c) { return c.id() == captain; });
             };
             const bool before = held(107) > 0;
             const auto r = a.answer<msg::DseRecruitCaptain>(q);
             EXPECT_EQ(r.res(), 0);
             ASSERT_EQ(r.captainid_size(), 10);
             ASSERT_EQ(r.ishave_size(), 10);
             EXPECT_EQ(r.captainid(6), 107);
             EXPECT_EQ(r.ishave(6), before);
             EXPECT_EQ(held(107), 1) << "held once, whichever draw brought it";
         }},
        {"DceUpgradeScience",  // the science named, by its number
         [](Account& a, int v) {
             const int id = v == 0 ? 2 : 1;
             const auto before = a.answer<msg::DseScienceList>(msg::DceScienceList());
             ASSERT_GE(before.levels_size(), 2);
             msg::DceUpgradeScience q;
             q.set_id(id);
             const auto r = a.answer<msg::DseUpgradeScience>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             const auto after = a.answer<msg::DseScienceList>(msg::DceScienceList());
             for (int i = 0; i < before.levels_size(); ++i)
                 EXPECT_EQ(after.levels(i), before.levels(i) + (i == id - 1 ? 1 : 0)) << "science " << i + 1;
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, EachOfTwoSendsIsAnsweredForWhatItNamedAndKept) { sendEachTwice(cases()); }

// A scripted reply of the standard world that would answer this request
// before its rule does (a key "Name" or "Name field=value ..." whose
// conditions the request meets), or "" when the rule answers.
std::string scriptedKeyFor(const google::protobuf::Message& q) {
    const std::string name = q.GetDescriptor()->name();
    static const auto world = kh::devserver::standardWorld();
    if (!world.contains("replies")) return "";
    for (const auto& [key, replies] : world["replies"].items()) {
        if (key == name) return key;
        if (key.rfind(name + " ", 0) != 0) continue;
        std::istringstream words(key.substr(name.size() + 1));
        std::string cond;
        bool met = true;
        while (met && words >> cond) {
            const auto eq = cond.find('=');
            const auto* f = q.GetDescriptor()->FindFieldByName(cond.substr(0, eq));
            std::string value;
            if (f != nullptr && q.GetReflection()->HasField(q, f))
                google::protobuf::TextFormat::PrintFieldValueToString(q, f, -1, &value);
            met = f != nullptr && value == cond.substr(eq + 1);
        }
        if (met) return key;
    }
    return "";
}

// The campaign's and the side modes' rules, each request sent twice naming
// two different stages, questions or islands; the server itself must leave
// the request to the rule (no fixed scripted reply in front of it).
template <class Reply>
Reply answered(Account& a, const google::protobuf::Message& q) {
    EXPECT_EQ(scriptedKeyFor(q), "") << "a fixed reply answers " << q.ShortDebugString();
    return a.answer<Reply>(q);
}

// The campaign's stage records as the lists show them: campaign `campaign`'s
// list (type 1), or the elite list (type 2) when `campaign` is 0.
msg::StageData stageRecord(Account& a, int campaign, int id) {
    msg::DceStageList q;
    q.set_type(campaign == 0 ? 2 : 1);
    q.set_campaignid(campaign);
    const auto list = a.answer<msg::DseStageList>(q);
    for (const auto& s : list.stage())
        if (s.stageid() == id) return s;
    return {};
}
long long figureOf(Account& a, const char* field) { return kh::devserver::world::playerFigure(a.state, field); }
// A world campaign stage's record as the world campaign's list (type 40) shows it.
msg::StageData worldRecord(Account& a, int id) {
    msg::DceStageList q;
    q.set_type(40);
    const auto list = a.answer<msg::DseStageList>(q);
    EXPECT_EQ(list.type(), 40);
    for (const auto& s : list.stage())
        if (s.stageid() == id) return s;
    return {};
}
// A campaign battle start: a fight (`rounds` 0) or a sweep of `rounds` rounds.
msg::DceBattleStart stageStart(int type, int stage, int rounds = 0) {
    msg::DceBattleStart q;
    q.set_type(type);
    q.set_targetid(std::to_string(stage));
    q.set_rank(0);
    q.set_sweep(rounds);
    q.set_partpieceid(0);
    q.set_selfrank(0);
    return q;
}

const std::vector<Case>& modeCases() {
    static const std::vector<Case> all = {
        {"DceWorldWar",  // commands 0, 1 and 3 on the stage asked for (10002, then 10001); the next list shows them
         [](Account& a, int v) {
             const int stage = v == 0 ? 10002 : 10001;
             const auto record = [&a](int id) {
                 msg::DceStageList list;
                 list.set_type(40);
                 const auto shown = answered<msg::DseStageList>(a, list);
                 for (const auto& s : shown.stage())
                     if (s.stageid() == id) return s;
                 return msg::StageData();
             };
             const auto other = record(v == 0 ? 10001 : 10002);
             const auto was = record(stage);
             for (int cmd : {0, 1, 3}) {
                 msg::DceWorldWar q;
                 q.set_cmd(cmd);
                 q.set_stageid(stage);
                 q.set_param(cmd == 0 ? v : 0);
                 const auto before = a.state;
                 const auto r = answered<msg::DseWorldWar>(a, q);
                 EXPECT_EQ(r.cmd(), cmd);
                 EXPECT_EQ(r.stageid(), q.stageid()) << "command " << cmd;
                 // Stage 10002 has no three stars: its gift is refused and nothing changes.
                 EXPECT_EQ(r.res(), cmd == 3 && v == 0 ? 3 : 0) << "command " << cmd;
                 if (r.res() != 0) {
                     EXPECT_EQ(a.state, before) << "a refusal changes nothing";
                 }
             }
             const auto now = record(stage);
             EXPECT_EQ(now.add_attack(), was.add_attack() + (v == 0 ? 1 : 0));
             EXPECT_EQ(now.reduce_hurt(), was.reduce_hurt() + (v == 1 ? 1 : 0));
             EXPECT_EQ(now.todaybuycnt(), was.todaybuycnt() + 1);
             EXPECT_EQ(now.getreward(), v == 1 ? 1 : 0);
             EXPECT_EQ(record(v == 0 ? 10001 : 10002).ShortDebugString(), other.ShortDebugString()) << "the other stage";
         }},
        {"DceStageList type=5",  // the chapter award of stage 110103 claimed once, the stage lists show it; one not ready is refused
         [](Account& a, int v) {
             const auto award = [&](int type, int stage) {
                 msg::DceStageList list;
                 list.set_type(type);
                 list.set_campaignid(type == 1 ? 1 : 0);
                 const auto r = answered<msg::DseStageList>(a, list);
                 EXPECT_EQ(r.type(), type);
                 for (const auto& s : r.stage())
                     if (s.stageid() == stage) return s.iftakenaward();
                 return -1;
             };
             msg::DceStageList q;
             q.set_type(5);
             q.set_campaignid(v == 0 ? 110103 : 110102);
             const int was = award(4, q.campaignid());
             const auto r = answered<msg::DseStageList>(a, q);
             EXPECT_EQ(r.type(), 5);
             EXPECT_EQ(r.campaignid(), q.campaignid());
             EXPECT_EQ(r.res(), v == 0 ? 0 : 1) << (v == 0 ? "ready to claim" : "no award ready on this stage");
             EXPECT_EQ(award(4, q.campaignid()), v == 0 ? 2 : was);
             EXPECT_EQ(award(1, 110103), 2) << "campaign 1's list shows it claimed";
             EXPECT_EQ(answered<msg::DseStageList>(a, q).res(), 1) << "claimed, or still not ready";
             EXPECT_EQ(award(4, 110103), 2);
         }},
        {"DceStageList type=1",  // campaign 1's stages, then campaign 2's, as the account's records stand
         [](Account& a, int v) {
             msg::DceStageList q;
             q.set_type(1);
             q.set_campaignid(v == 0 ? 1 : 2);
             const auto r = answered<msg::DseStageList>(a, q);
             EXPECT_EQ(r.type(), 1);
             EXPECT_EQ(r.campaignid(), q.campaignid());
             std::vector<std::string> shown;
             for (const auto& s : r.stage())
                 shown.push_back(std::to_string(s.stageid()) + " " + std::to_string(s.star()) + "* " +
                                 std::to_string(s.todaycount()));
             if (v == 0) {
                 EXPECT_EQ(shown, (std::vector<std::string>{"110101 3* 1", "110102 2* 5", "110103 3* 0"}));
                 return;
             }
             EXPECT_TRUE(shown.empty()) << "no stage of campaign 2 won yet";
             ASSERT_EQ(answered<msg::DseBattleStart>(a, stageStart(1, 110201)).result(), 0);
             EXPECT_EQ(stageRecord(a, 2, 110201).star(), 3) << "the first win shows in its campaign's list";
             EXPECT_EQ(stageRecord(a, 2, 110201).todaycount(), 1);
             EXPECT_EQ(stageRecord(a, 1, 110201).stageid(), 0) << "and in no other campaign's";
         }},
        {"DceBattleStart type=1",  // a fight of won stage 110103, then the first win of 110201, which opens 110202
         [](Account& a, int v) {
             const int stage = v == 0 ? 110103 : 110201, campaign = v == 0 ? 1 : 2;
             const int fought = stageRecord(a, campaign, stage).todaycount();
             const long long oil = figureOf(a, "oil"), gold = figureOf(a, "gold"), exp = figureOf(a, "exp");
             if (v == 0) {  // 110202 stays locked until 110201 is won
                 const auto locked = answered<msg::DseBattleStart>(a, stageStart(1, 110202));
                 EXPECT_EQ(locked.result(), 1);
                 EXPECT_EQ(locked.targetid(), "110202");
                 EXPECT_EQ(figureOf(a, "oil"), oil) << "a refusal takes nothing";
             }
             const auto r = answered<msg::DseBattleStart>(a, stageStart(1, stage));
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.type(), 1);
             EXPECT_EQ(r.targetid(), std::to_string(stage));
             EXPECT_EQ(figureOf(a, "oil"), oil - 6) << "the stage row's oil";
             EXPECT_EQ(r.gold(), 200) << "the stage row's gold";
             EXPECT_EQ(r.exp(), 100) << "the stage row's experience";
             EXPECT_EQ(figureOf(a, "gold"), gold + 200);
             EXPECT_EQ(figureOf(a, "exp"), exp + 100);
             EXPECT_EQ(stageRecord(a, campaign, stage).todaycount(), fought + 1);
             EXPECT_EQ(stageRecord(a, campaign, stage).star(), 3);
             EXPECT_EQ(stageRecord(a, 1, 110101).todaycount(), 1) << "another stage's fights stay";
             const auto last = answered<msg::DseAllLastID>(a, msg::DceAllLastID());
             EXPECT_EQ(last.laststageid(), v == 0 ? 110103 : 110201);
             EXPECT_EQ(std::vector<int>(last.stagelist().begin(), last.stagelist().end()), std::vector<int>{110103})
                 << "campaign 2 is not completed by its first stage";
             if (v == 1) {
                 EXPECT_EQ(answered<msg::DseBattleStart>(a, stageStart(1, 110202)).result(), 0) << "opened by the win";
             }
         }},
        {"DceBattleStart type=1 sweep",  // four rounds of 110101, then five of 110103: fights, oil, sweeps, gold and the row's item
         [](Account& a, int v) {
             const int stage = v == 0 ? 110101 : 110103, rounds = v == 0 ? 4 : 5, item = v == 0 ? 1001 : 1003;
             const int fought = stageRecord(a, 1, stage).todaycount();
             const long long oil = figureOf(a, "oil"), gold = figureOf(a, "gold"), exp = figureOf(a, "exp");
             const long long swept = figureOf(a, "sweepcount"), held = kh::devserver::world::bagHeld(a.state, item);
             const int otherFought = stageRecord(a, 1, v == 0 ? 110103 : 110101).todaycount();
             const auto r = answered<msg::DseBattleStartBySweep>(a, stageStart(1, stage, rounds));
             ASSERT_EQ(r.battlelist_size(), rounds);
             for (const auto& b : r.battlelist()) {
                 EXPECT_EQ(b.type(), 1);
                 EXPECT_EQ(b.result(), 0);
                 EXPECT_EQ(b.targetid(), std::to_string(stage));
                 EXPECT_EQ(b.gold(), 200);
                 EXPECT_EQ(b.exp(), 100);
                 ASSERT_EQ(b.droplist().droplist_size(), 1);
                 EXPECT_EQ(b.droplist().droplist(0).id(), item) << "the stage row's item";
             }
             EXPECT_EQ(stageRecord(a, 1, stage).todaycount(), fought + rounds);
             EXPECT_EQ(stageRecord(a, 1, v == 0 ? 110103 : 110101).todaycount(), otherFought);
             EXPECT_EQ(figureOf(a, "oil"), oil - 6 * rounds);
             EXPECT_EQ(figureOf(a, "sweepcount"), swept + rounds);
             EXPECT_EQ(figureOf(a, "gold"), gold + 200 * rounds);
             EXPECT_EQ(figureOf(a, "exp"), exp + 100 * rounds);
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held + rounds);
             // The day's fights of the stage are spent: one more round is refused and takes nothing.
             const auto kept = a.state;
             const auto past = a.answer<msg::DseBattleStart>(stageStart(1, stage, 1));
             EXPECT_EQ(past.result(), 2);
             EXPECT_EQ(past.targetid(), std::to_string(stage));
             EXPECT_EQ(a.state, kept);
         }},
        {"DceBattleStart type=2",  // the elite stage 100001 swept, then 100002 fought once its normal stage is won
         [](Account& a, int v) {
             const int stage = v == 0 ? 100001 : 100002;
             const long long oil = figureOf(a, "oil");
             if (v == 0) {
                 const auto r = answered<msg::DseBattleStartBySweep>(a, stageStart(2, stage, 1));
                 ASSERT_EQ(r.battlelist_size(), 1);
                 EXPECT_EQ(r.battlelist(0).type(), 2);
                 EXPECT_EQ(r.battlelist(0).targetid(), "100001");
                 EXPECT_EQ(stageRecord(a, 0, stage).todaycount(), 1);
                 EXPECT_EQ(stageRecord(a, 0, stage).star(), 2);
                 EXPECT_EQ(figureOf(a, "oil"), oil - 10) << "the elite row's oil";
                 EXPECT_EQ(answered<msg::DseBattleStart>(a, stageStart(2, stage)).result(), 2) << "one fight a day";
                 return;
             }
             EXPECT_EQ(answered<msg::DseBattleStart>(a, stageStart(2, stage)).result(), 1) << "110202 not won yet";
             for (int normal : {110201, 110202})
                 ASSERT_EQ(answered<msg::DseBattleStart>(a, stageStart(1, normal)).result(), 0) << normal;
             const long long before = figureOf(a, "oil"), gold = figureOf(a, "gold"), exp = figureOf(a, "exp");
             const auto r = answered<msg::DseBattleStart>(a, stageStart(2, stage));
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.type(), 2);
             EXPECT_EQ(r.targetid(), "100002");
             EXPECT_EQ(figureOf(a, "oil"), before - 10);
             EXPECT_EQ(r.gold(), 1) << "the elite row's gold and experience";
             EXPECT_EQ(r.exp(), 1);
             EXPECT_EQ(figureOf(a, "gold"), gold + 1);
             EXPECT_EQ(figureOf(a, "exp"), exp + 1);
             EXPECT_GT(r.star(), 0);
             EXPECT_EQ(stageRecord(a, 0, stage).star(), r.star()) << "the elite list shows the first win";
             EXPECT_EQ(stageRecord(a, 0, 100001).todaycount(), 1) << "the other elite stage as it was";
         }},
        {"DceBattleStart type=40",  // two rounds of the won world stage 10001; then 10002 won and swept twice
         [](Account& a, int v) {
             const int stage = v == 0 ? 10001 : 10002, other = v == 0 ? 10002 : 10001;
             const int otherFought = worldRecord(a, other).todaycount();
             if (v == 1) {
                 const auto kept = a.state;
                 EXPECT_EQ(answered<msg::DseBattleStart>(a, stageStart(40, stage, 1)).result(), 1) << "not won yet";
                 EXPECT_EQ(a.state, kept);
                 const long long oil = figureOf(a, "oil"), gold = figureOf(a, "gold");
                 const auto won = answered<msg::DseBattleStart>(a, stageStart(40, stage));
                 EXPECT_EQ(won.result(), 0);
                 EXPECT_EQ(won.type(), 40);
                 EXPECT_EQ(won.targetid(), "10002");
                 EXPECT_EQ(won.gold(), 1) << "the world stage row's gold";
                 EXPECT_EQ(figureOf(a, "oil"), oil - 10) << "the world stage row's oil";
                 EXPECT_EQ(figureOf(a, "gold"), gold + 1);
                 EXPECT_EQ(worldRecord(a, stage).star(), 3) << "the list shows the win";
                 EXPECT_EQ(worldRecord(a, stage).todaycount(), 1);
                 EXPECT_EQ(worldRecord(a, 10003).star(), 0);
             }
             const int fought = worldRecord(a, stage).todaycount();
             const long long oil = figureOf(a, "oil"), gold = figureOf(a, "gold"), exp = figureOf(a, "exp");
             const long long swept = figureOf(a, "sweepcount");
             const auto r = answered<msg::DseBattleStartBySweep>(a, stageStart(40, stage, 2));
             ASSERT_EQ(r.battlelist_size(), 2);
             for (const auto& b : r.battlelist()) {
                 EXPECT_EQ(b.type(), 40);
                 EXPECT_EQ(b.result(), 0);
                 EXPECT_EQ(b.targetid(), std::to_string(stage));
                 EXPECT_EQ(b.star(), 3);
                 EXPECT_EQ(b.gold(), 1) << "the world stage row's gold and experience";
                 EXPECT_EQ(b.exp(), 1);
                 EXPECT_EQ(b.droplist().droplist_size(), 0) << "the row drops nothing";
             }
             EXPECT_EQ(worldRecord(a, stage).todaycount(), fought + 2);
             EXPECT_EQ(worldRecord(a, other).todaycount(), otherFought) << "the other stage's fights stay";
             EXPECT_EQ(figureOf(a, "oil"), oil - 20);
             EXPECT_EQ(figureOf(a, "gold"), gold + 2);
             EXPECT_EQ(figureOf(a, "exp"), exp + 2);
             EXPECT_EQ(figureOf(a, "sweepcount"), swept + 2);
             // The base row's three fights of the day are spent: one more round is refused and takes nothing.
             const auto kept = a.state;
             const auto past = a.answer<msg::DseBattleStart>(stageStart(40, stage, 1));
             EXPECT_EQ(past.result(), 2);
             EXPECT_EQ(past.targetid(), std::to_string(stage));
             EXPECT_EQ(a.state, kept);
         }},
        {"DceResetStageCount",  // 110102's fights bought back at 20 gems, then at 40; 110103 sells none
         [](Account& a, int v) {
             const long long cash = figureOf(a, "cash");
             if (v == 1) {  // the second purchase of 110102 needs its fights spent again
                 ASSERT_EQ(answered<msg::DseBattleStartBySweep>(a, stageStart(1, 110102, 5)).battlelist_size(), 5);
                 msg::DceResetStageCount none;
                 none.set_stageid(110103);
                 const auto refused = answered<msg::DseResetStageCount>(a, none);
                 EXPECT_EQ(refused.res(), 3);
                 EXPECT_EQ(refused.stageid(), 110103);
                 EXPECT_EQ(figureOf(a, "cash"), cash);
             }
             msg::DceResetStageCount q;
             q.set_stageid(110102);
             const auto r = answered<msg::DseResetStageCount>(a, q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.stageid(), 110102);
             EXPECT_EQ(stageRecord(a, 1, 110102).todaycount(), 0);
             EXPECT_EQ(stageRecord(a, 1, 110102).todaybuycnt(), v + 1);
             EXPECT_EQ(figureOf(a, "cash"), cash - (v == 0 ? 20 : 40)) << "the row's price of the day's purchase";
             if (v == 1) {
                 ASSERT_EQ(answered<msg::DseBattleStartBySweep>(a, stageStart(1, 110102, 5)).battlelist_size(), 5);
                 EXPECT_EQ(answered<msg::DseResetStageCount>(a, q).res(), 2) << "two purchases a day";
             }
         }},
        {"DceStageList type=2",  // the elite list is the account's elite records, as they stand when asked
         [](Account& a, int v) {
             if (v == 1) {
                 auto& stages = a.state["campaign"]["elite"]["stage"];
                 stages.push_back({{"stageID", 100002}, {"star", 1}, {"iftakenaward", 0}});
             }
             msg::DceStageList q;
             q.set_type(2);
             const auto r = answered<msg::DseStageList>(a, q);
             EXPECT_EQ(r.type(), 2);
             std::vector<std::pair<int, int>> got;
             for (const auto& s : r.stage()) got.emplace_back(s.stageid(), s.star());
             const std::vector<std::pair<int, int>> want =
                 v == 0 ? std::vector<std::pair<int, int>>{{100001, 2}} : std::vector<std::pair<int, int>>{{100001, 2}, {100002, 1}};
             EXPECT_EQ(got, want);
         }},
        {"DceStageList type=6",  // the elite award of campaigns 1-4, carried by elite stage 100004: with full stars it is claimed once and its gift granted; short of them it is refused and nothing changes
         [](Account& a, int v) {
             const auto award = [&](int stage) {
                 msg::DceStageList list;
                 list.set_type(2);
                 const auto r = answered<msg::DseStageList>(a, list);
                 for (const auto& s : r.stage())
                     if (s.stageid() == stage) return s.iftakenaward();
                 return -1;
             };
             // The account has fought elite stage 100004 to three stars, or to two (a fresh record each time).
             auto& elite = a.state["campaign"]["elite"]["stage"];
             for (auto it = elite.begin(); it != elite.end();)
                 it = it->value("stageID", 0) == 100004 ? elite.erase(it) : it + 1;
             elite.push_back({{"stageID", 100004}, {"star", v == 0 ? 3 : 2}});
             EXPECT_EQ(award(100004), v == 0 ? 1 : 0) << "the elite list says whether the award waits";
             const auto before = a.state;
             const long long gold = figureOf(a, "gold");
             const long long held1005 = kh::devserver::world::bagHeld(a.state, 1005), held1003 = kh::devserver::world::bagHeld(a.state, 1003);
             msg::DceStageList q;
             q.set_type(6);
             q.set_campaignid(100004);
             const auto r = answered<msg::DseStageList>(a, q);
             EXPECT_EQ(r.type(), 6);
             EXPECT_EQ(r.campaignid(), q.campaignid());
             EXPECT_EQ(r.res(), v == 0 ? 0 : 1) << (v == 0 ? "full stars" : "two stars short of the award");
             if (v == 1) {
                 EXPECT_EQ(a.state, before) << "a refusal changes nothing";
             } else {
                 EXPECT_EQ(award(100004), 2);
                 EXPECT_EQ(figureOf(a, "gold"), gold + 50000) << "gift 5002";
                 EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1005), held1005 + 1);
                 EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1003), held1003 + 2);
             }
             const auto claimed = a.state;
             EXPECT_EQ(answered<msg::DseStageList>(a, q).res(), 1) << "claimed, or still not reached";
             EXPECT_EQ(a.state, claimed) << "the second claim changes nothing";
             // Stage 100001 carries no award, whatever its record says.
             a.state["campaign"]["elite"]["stage"][0]["star"] = 3;
             q.set_campaignid(100001);
             EXPECT_EQ(answered<msg::DseStageList>(a, q).res(), 1) << "no award on this stage";
         }},
        {"DceGuardStage",  // a plain fight, then a sweep
         [](Account& a, int v) {
             msg::DceGuardStage q;
             q.set_endid(v == 0 ? 5 : 6);
             q.set_sweep(v == 1);
             const auto r = answered<msg::DseGuardStage>(a, q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.endid(), q.endid());
             EXPECT_EQ(r.sweep(), v == 1) << "a fight is answered as a fight";
         }},
        {"DceTakeGuardFirstReward",  // stage 3's and stage 1's first-win rewards
         [](Account& a, int v) {
             msg::DceTakeGuardFirstReward q;
             q.set_opcode(2);
             q.set_stageid(v == 0 ? 3 : 1);
             const auto r = answered<msg::DseTakeGuardFirstReward>(a, q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), 2);
             EXPECT_EQ(r.stageid(), q.stageid());
             EXPECT_GT(r.droplist().droplist_size(), 0);
             EXPECT_NE(std::find(r.takedfirstwinreward().begin(), r.takedfirstwinreward().end(), q.stageid()),
                       r.takedfirstwinreward().end());
             EXPECT_EQ(answered<msg::DseTakeGuardFirstReward>(a, q).ret(), 1) << "taken once";
             msg::DceTakeGuardFirstReward list;
             list.set_opcode(1);
             EXPECT_EQ(answered<msg::DseTakeGuardFirstReward>(a, list).takedfirstwinreward_size(), v == 0 ? 2 : 3);
         }},
        {"DceQuestionAnswer",  // question 1 answered right, question 2 answered wrong
         [](Account& a, int v) {
             msg::DceQuestionAnswer q;
             q.set_id(v == 0 ? 1 : 2);
             q.set_answer(1);
             const auto r = answered<msg::DseQuestionAnswer>(a, q);
             EXPECT_EQ(r.result(), v == 0);
             EXPECT_EQ(r.rightanswer(), v == 0 ? 1 : 2);
         }},
        {"DceFleetRaidOpt type=3 / DceAlloyTowerOpt cmd=3",  // the modes' fights bring a battle of their type
         [](Account& a, int v) {
             std::vector<std::shared_ptr<google::protobuf::Message>> out;
             if (v == 0) {
                 msg::DceFleetRaidOpt q;
                 q.set_type(3);
                 EXPECT_EQ(scriptedKeyFor(q), "");
                 out = a.send(q);
             } else {
                 msg::DceAlloyTowerOpt q;
                 q.set_cmd(3);
                 EXPECT_EQ(scriptedKeyFor(q), "");
                 out = a.send(q);
             }
             msg::DseBattleStart start;
             for (const auto& m : out)
                 if (const auto* s = dynamic_cast<const msg::DseBattleStart*>(m.get())) start = *s;
             EXPECT_EQ(start.type(), v == 0 ? 46 : 42);
             EXPECT_EQ(start.targetid(), "3") << "the stage after the last one cleared";
             EXPECT_EQ(start.atktac().uid(), "30001");
         }},
        {"DceAlloyTowerOpt cmd=3",  // the table's last stage fought; then, a reset bought and used, stage 1 of a new run
         [](Account& a, int v) {
             const auto stages = kh::test::shippedColumn("OffshoredrillData.txt", "id");
             const auto stageGold = kh::test::shippedColumn("OffshoredrillData.txt", "goldreward");
             const auto costs = kh::test::shippedColumn("OffshoredrillresetData.txt", "costs");
             ASSERT_GE(stages.size(), 3u);
             ASSERT_FALSE(costs.empty());
             const long long last = *std::max_element(stages.begin(), stages.end());
             // A line-up that beats the strongest stage's fleet: each stage fought is won.
             a.lineUpOfPower("s-1003", 2 * rowFleetPower(kh::devserver::world::offshoreStageRows(), static_cast<int>(last)));
             auto op = [&a](int cmd) {
                 msg::DceAlloyTowerOpt q;
                 q.set_cmd(cmd);
                 EXPECT_EQ(scriptedKeyFor(q), "");
                 return a.send(q);
             };
             auto tower = [&a] {
                 msg::DceAlloyTowerOpt q;
                 q.set_cmd(0);
                 return a.answer<msg::DseAlloyTowerOpt>(q);
             };
             auto refused = [&](int cmd, int res, const char* why) {
                 const auto before = a.state;
                 msg::DceAlloyTowerOpt q;
                 q.set_cmd(cmd);
                 EXPECT_EQ(a.answer<msg::DseAlloyTowerOpt>(q).res(), res) << why;
                 EXPECT_EQ(a.state, before) << why << ": a refusal changes nothing";
             };
             auto fight = [&](const std::string& stage) {
                 const int before = tower().curstage();
                 const auto out = op(3);
                 ASSERT_GE(out.size(), 2u);
                 const auto* state = dynamic_cast<const msg::DseAlloyTowerOpt*>(out.front().get());
                 ASSERT_NE(state, nullptr);
                 EXPECT_EQ(state->res(), 0);
                 EXPECT_EQ(state->curstage(), before) << "the battle screen names curstage + 1";
                 msg::DseBattleStart start;
                 for (const auto& m : out)
                     if (const auto* s = dynamic_cast<const msg::DseBattleStart*>(m.get())) start = *s;
                 EXPECT_EQ(start.type(), 42);
                 EXPECT_EQ(start.targetid(), stage);
                 EXPECT_EQ(tower().curstage(), std::stoi(stage)) << "the stage won is kept";
             };
             if (v == 0) {
                 // A run that stands before the table's last stage.
                 a.state["pve"]["alloyTower"]["curstage"] = last - 1;
                 a.state["pve"]["alloyTower"]["maxstage"] = last - 1;
                 fight(std::to_string(last));
                 EXPECT_EQ(tower().maxstage(), last);
                 refused(3, 4, "the last stage is cleared");
                 return;
             }
             refused(5, 2, "VIP 1 allows no reset");
             const long long gems = kh::devserver::world::playerFigure(a.state, "cash");
             ASSERT_FALSE(op(2).empty());
             EXPECT_EQ(tower().buyresetcount(), 1);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), gems - costs[0]) << "the first reset's price";
             op(5);
             const auto reset = tower();
             EXPECT_EQ(reset.resetcount(), 1);
             EXPECT_EQ(reset.curstage(), 0);
             EXPECT_EQ(reset.flag(), 0);
             refused(3, 1, "no run under way");
             op(1);
             EXPECT_EQ(tower().flag(), 1);
             fight("1");
             // The sweep: stage 2 up to the best one reached (the table's last), each with its gold.
             const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
             msg::DseBattleStartBySweep sweep;
             for (const auto& m : op(4))
                 if (const auto* s = dynamic_cast<const msg::DseBattleStartBySweep*>(m.get())) sweep = *s;
             ASSERT_EQ(sweep.battlelist_size(), last - 1);
             EXPECT_EQ(sweep.battlelist(0).targetid(), "2");
             EXPECT_EQ(sweep.battlelist(0).type(), 42);
             EXPECT_EQ(tower().curstage(), last);
             long long swept = 0;
             for (std::size_t i = 1; i < stageGold.size(); ++i) swept += stageGold[i];
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold + swept) << "each stage's gold";
             refused(4, 5, "nothing left to sweep");
             refused(5, 2, "the bought reset is used");
         }},
        {"DceAirPlaneStageOpt type=2",  // part 11 (every star), then part 12 (up to mission 5, 1205 short of its rounds star)
         [](Account& a, int v) {
             msg::DceAirPlaneStageOpt q;
             q.set_type(2);
             q.set_value(11 + v);
             EXPECT_EQ(scriptedKeyFor(q), "");
             const auto r = a.answer<msg::DseAirPlaneStageOpt>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.value(), q.value());
             ASSERT_EQ(r.stagelist_size(), 10);
             for (int m = 1; m <= 10; ++m) {
                 const auto& s = r.stagelist(m - 1);
                 EXPECT_EQ(s.stageid(), q.value() * 100 + m);
                 const bool won = v == 0 || m <= 5;
                 EXPECT_EQ(s.winstar(), won ? 1 : 0) << s.stageid();
                 EXPECT_EQ(s.roundstar(), won && s.stageid() != 1205 ? 1 : 0) << s.stageid();
             }
             q.set_value(v == 0 ? 17 : 51);  // no part 7, no chapter 5
             EXPECT_EQ(a.answer<msg::DseAirPlaneStageOpt>(q).result(), 1);
         }},
        {"DceBattleStart type=47",  // mission 1206 (the next open), then 1207: each won, its stars and an attack kept
         [](Account& a, int v) {
             // A line-up of three stars' power against the mission's fleet.
             a.lineUpOfPower("s-1003", 2 * rowFleetPower(kh::devserver::world::planeMissionRows(), v == 0 ? 1206 : 1207));
             auto planes = [&a](int type, int value = 0) {
                 msg::DceAirPlaneStageOpt q;
                 q.set_type(type);
                 if (value) q.set_value(value);
                 return a.answer<msg::DseAirPlaneStageOpt>(q);
             };
             msg::DceBattleStart q;
             q.set_type(47);
             q.set_targetid(v == 0 ? "1206" : "1207");
             auto tooFar = q;
             tooFar.set_targetid(v == 0 ? "1208" : "1209");
             auto before = a.state;
             EXPECT_EQ(a.answer<msg::DseBattleStart>(tooFar).result(), 1) << "not open yet";
             EXPECT_EQ(a.state, before);
             const auto start = a.answer<msg::DseBattleStart>(q);
             EXPECT_EQ(start.result(), 0);
             EXPECT_EQ(start.type(), 47);
             EXPECT_EQ(start.targetid(), q.targetid());
             const auto part = planes(2, 12);
             ASSERT_EQ(part.stagelist_size(), 10);
             const auto& mission = part.stagelist(5 + v);
             EXPECT_EQ(mission.winstar() + mission.roundstar() + mission.deadshipstar(), 3);
             const auto chapters = planes(1);
             EXPECT_EQ(chapters.stage(), std::stoi(q.targetid()));
             EXPECT_EQ(chapters.attackcnt(), 9 + v) << "eight attacks were made before";
             ASSERT_EQ(chapters.chapterlist_size(), 4);
             EXPECT_EQ(chapters.chapterlist(0).partlist(1).star(), 14 + 3 * (v + 1));
             if (v == 1) {
                 q.set_targetid("1208");
                 before = a.state;
                 EXPECT_EQ(a.answer<msg::DseBattleStart>(q).result(), 2) << "the day's ten attacks are made";
                 EXPECT_EQ(a.state, before);
             }
         }},
        {"DceAirPlaneStageOpt type=3 / type=4",  // the sweep award taken; then a free reset, the award again, a bought reset
         [](Account& a, int v) {
             msg::DceAirPlaneStageOpt q;
             q.set_type(v == 0 ? 3 : 4);
             EXPECT_EQ(scriptedKeyFor(q), "");
             const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
             const long long gems = kh::devserver::world::playerFigure(a.state, "cash");
             const auto r = a.answer<msg::DseAirPlaneStageOpt>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.type(), q.type());
             msg::DceAirPlaneStageOpt award;
             award.set_type(3);
             if (v == 0) {
                 ASSERT_EQ(r.rewardlist_size(), 1);
                 EXPECT_EQ(r.reward(), 1);
                 EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"),
                           gold + r.rewardlist(0).droplist().droplist(0).count());
                 const auto before = a.state;
                 EXPECT_EQ(a.answer<msg::DseAirPlaneStageOpt>(award).result(), 1) << "taken until the next reset";
                 EXPECT_EQ(a.state, before);
                 return;
             }
             EXPECT_EQ(r.freeresetcnt(), 1);
             EXPECT_EQ(r.attackcnt(), 0);
             EXPECT_EQ(r.reward(), 0);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), gems) << "the free reset";
             EXPECT_EQ(a.answer<msg::DseAirPlaneStageOpt>(award).result(), 0) << "the award again after the reset";
             const auto bought = a.answer<msg::DseAirPlaneStageOpt>(q);
             EXPECT_EQ(bought.buyresetcnt(), 1);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), gems - 200);
             a.state["player"]["cash"] = 299;
             const auto before = a.state;
             EXPECT_EQ(a.answer<msg::DseAirPlaneStageOpt>(q).result(), 1) << "the next reset costs 300";
             EXPECT_EQ(a.state, before);
         }},
        {"DceFullAssaultOp",  // the task's reward once its three wins are in, then the ultimate reward: each taken once, each gift 5001
         [](Account& a, int v) {
             msg::DceFullAssaultOp q;
             q.set_op_type(v == 0 ? 2 : 3);
             q.set_task_id(1);
             if (v == 0) {
                 const auto early = a.state;
                 EXPECT_EQ(answered<msg::DseFullAssaultOp>(a, q).res(), 1) << "one win of three";
                 EXPECT_EQ(a.state, early);
                 for (int fight = 0; fight < 2; ++fight)
                     ASSERT_GT(answered<msg::DseBattleStart>(a, stageStart(1, 110103)).star(), 0);
             }
             const long long gold = figureOf(a, "gold");
             const auto r = answered<msg::DseFullAssaultOp>(a, q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), q.op_type());
             EXPECT_EQ(figureOf(a, "gold"), gold + 20000) << "the gift's gold";
             const auto again = a.state;
             EXPECT_EQ(answered<msg::DseFullAssaultOp>(a, q).res(), 1) << "not offered again";
             EXPECT_EQ(a.state, again) << "a refused claim gives nothing";
             msg::DceFullAssaultOp board;
             board.set_op_type(0);
             const auto now = answered<msg::DseFullAssaultOp>(a, board);
             EXPECT_TRUE(now.rewarded());
             EXPECT_EQ(now.today_reward_count(), 1);
             EXPECT_EQ(now.got_ultimate_reward(), v == 1);
         }},
        {"DceFleetGuess",  // a bet on fleet 4, then on fleet 1 on another account (one bet a day), and the day's shots
         [](Account& a, int v) {
             if (v == 1) a = Account();
             msg::DceFleetGuess bet;
             bet.set_opcode(2);
             bet.set_fleetid(v == 0 ? 4 : 1);
             const auto r = answered<msg::DseFleetGuess>(a, bet);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.fleetid(), bet.fleetid());
             msg::DceFleetGuess info;
             info.set_opcode(1);
             EXPECT_EQ(answered<msg::DseFleetGuess>(a, info).fleetid(), bet.fleetid()) << "the bet stays at the next info";
             bet.set_fleetid(3);
             EXPECT_EQ(answered<msg::DseFleetGuess>(a, bet).ret(), 1) << "one bet a day";
             // The race table's five shots a day at the fleet bet on, each 500 hit points; a sixth is refused.
             msg::DceFleetGuess shot;
             shot.set_opcode(3);
             shot.set_fleetid(v == 0 ? 4 : 1);
             const int hp = answered<msg::DseFleetGuess>(a, info).fleetsdata(shot.fleetid() - 1).hp();
             for (int n = 1; n <= 5; ++n) {
                 const auto fired = answered<msg::DseFleetGuess>(a, shot);
                 ASSERT_EQ(fired.ret(), 0) << "shot " << n;
                 EXPECT_EQ(fired.firetimes(), n);
                 EXPECT_EQ(fired.fleetsdata(shot.fleetid() - 1).hp(), std::max(0, hp - 500 * n));
             }
             EXPECT_EQ(answered<msg::DseFleetGuess>(a, shot).ret(), 1) << "the day's shots are fired";
         }},
        {"DceOceanCruiseRefreshReward",
         [](Account& a, int v) {
             msg::DceOceanCruiseRefreshReward q;
             q.set_portid(v == 0 ? 5 : 1);
             const auto r = answered<msg::DseOceanCruiseRefreshReward>(a, q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.rewards().portid(), q.portid());
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, CampaignAndSideModesAnswerTheStageAsked) { sendEachTwice(modeCases()); }

// The one reply, of type Reply, to `q` on a fresh account changed by `world`
// (after the day's first read); a refusal leaves the account as it was.
template <class Reply>
Reply refusedAlone(const std::function<void(Account&)>& world, const google::protobuf::Message& q) {
    Account a;
    world(a);
    a.send(msg::DceAllLastID());
    const auto before = a.state;
    const auto out = a.send(q);
    EXPECT_EQ(a.state, before) << "a refusal changes nothing";
    EXPECT_EQ(out.size(), 1u) << "the refusal alone";
    const auto* r = out.empty() ? nullptr : dynamic_cast<const Reply*>(out[0].get());
    EXPECT_NE(r, nullptr) << "no " << Reply::descriptor()->name();
    return r ? *r : Reply();
}

// A plane mission keeps the stars its battle's result gave (the win's, the
// rounds', the ship losses'), never fewer than its best; a battle lost uses
// an attack and clears nothing, one the battle refuses (no ship in the
// line-up) uses nothing. The line-up's power against the mission's enemy
// (the NPC fleet of its row), in tenths of that fleet's, decides each battle.
TEST(AnswersNameTheRequest, APlaneMissionKeepsTheStarsItsBattleGave) {
    Account a;
    a.state["pve"]["planeStages"]["attackcnt"] = 0;  // a day without attacks yet
    const auto plane = [&](int type, int value) {
        msg::DceAirPlaneStageOpt q;
        q.set_type(type);
        q.set_value(value);
        return a.answer<msg::DseAirPlaneStageOpt>(q);
    };
    struct Fight {
        const char* what;
        const char* mission;
        long long power;  // the line-up's, in tenths of the mission fleet's; 0: no ship in it
        std::array<int, 3> kept;  // the mission's win, rounds and ship-loss stars after it
        int best;                 // the best mission cleared after it
    };
    const std::vector<Fight> table = {
        {"1206 lost", "1206", 9, {0, 0, 0}, 1205},
        {"1206 refused by the battle", "1206", 0, {0, 0, 0}, 1205},
        {"1206 won with two stars", "1206", 13, {1, 1, 0}, 1206},
        {"1206 won again with one", "1206", 11, {1, 1, 0}, 1206},
        {"1206 lost again", "1206", 9, {1, 1, 0}, 1206},
        {"1206 won with three", "1206", 16, {1, 1, 1}, 1206},
        {"1207 won with one", "1207", 11, {1, 0, 0}, 1207},
    };
    int attacks = 0;
    for (const auto& f : table) {
        SCOPED_TRACE(f.what);
        if (f.power > 0)
            a.lineUpOfPower("s-1003",
                            f.power * rowFleetPower(kh::devserver::world::planeMissionRows(), std::stoi(f.mission)) / 10);
        else a.send(msg::DceSetTactic());
        attacks += f.power > 0 ? 1 : 0;
        msg::DceBattleStart q;
        q.set_type(47);
        q.set_targetid(f.mission);
        const auto start = a.answer<msg::DseBattleStart>(q);
        EXPECT_EQ(start.result(), f.power > 0 ? 0 : 4);
        const auto part = plane(2, 12);
        ASSERT_EQ(part.stagelist_size(), 10);
        const auto& m = part.stagelist(std::stoi(f.mission) - 1201);
        EXPECT_EQ((std::array<int, 3>{m.winstar(), m.roundstar(), m.deadshipstar()}), f.kept);
        const auto chapters = plane(1, 0);
        EXPECT_EQ(chapters.stage(), f.best);
        EXPECT_EQ(chapters.attackcnt(), attacks) << "each battle played uses an attack";
    }
}

// A campaign start the server refuses, with the code the battle start's
// reply tells apart (1 not open or not won, 2 no fights or sweeps left
// today, 3 not enough oil); the account is left as it was.
TEST(AnswersNameTheRequest, ARefusedCampaignFightOrSweepTakesNothing) {
    struct Refusal {
        const char* what;
        std::function<void(Account&)> world;
        msg::DceBattleStart start;
        int code;
    };
    const auto none = [](Account&) {};
    const std::vector<Refusal> table = {
        {"a sweep of a stage not won yet", none, stageStart(1, 110201, 1), 1},
        {"a sweep of a stage without a row", none, stageStart(1, 999999, 1), 1},
        {"a fight of a stage without a row", none, stageStart(1, 999999), 1},
        {"a sweep of the first-start demo's stage", none, stageStart(1, 100101, 1), 1},
        {"a fight of a stage behind one not won", none, stageStart(1, 110202), 1},
        {"an elite sweep of an elite stage not won", none, stageStart(2, 100002, 1), 1},
        {"a fight of a stage with no fights left today", none, stageStart(1, 110102), 2},
        {"a sweep of a stage with no fights left today", none, stageStart(1, 110102, 1), 2},
        {"a sweep of more rounds than fights left", none, stageStart(1, 110101, 5), 2},
        {"a sweep past the VIP level's sweeps of the day", [](Account& a) { a.state["player"]["viplevel"] = 0; },
         stageStart(1, 110103, 1), 2},
        {"a fight short of the row's oil", [](Account& a) { a.state["player"]["oil"] = 5; }, stageStart(1, 110103), 3},
        {"a sweep short of its rounds' oil", [](Account& a) { a.state["player"]["oil"] = 29; },
         stageStart(1, 110103, 5), 3},
        {"a world sweep of a world stage not won", none, stageStart(40, 10002, 1), 1},
        {"a world fight of a world stage behind one not won", none, stageStart(40, 10003), 1},
        {"a world sweep of a campaign stage", none, stageStart(40, 110101, 1), 1},
        {"a world sweep of more rounds than the day's fights left", none, stageStart(40, 10001, 3), 2},
        {"a world sweep short of its rounds' oil", [](Account& a) { a.state["player"]["oil"] = 19; },
         stageStart(40, 10001, 2), 3},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        const auto r = refusedAlone<msg::DseBattleStart>(c.world, c.start);
        EXPECT_EQ(r.result(), c.code);
        EXPECT_EQ(r.type(), c.start.type());
        EXPECT_EQ(r.targetid(), c.start.targetid());
    }
}

// A ship rises no higher than the commander's level: an upgrade of a ship
// there, or of a line-up whose every ship is there, is refused with 2 and
// takes nothing, as one short of gold (1, the line-up's 3) or of a ship the
// account does not hold (4); the line-up's upgrade raises only the ships below it, and
// sends the raised ships before its answer, so that the client holds the
// new levels when it reads the answer.
TEST(AnswersNameTheRequest, AShipRisesNoHigherThanTheCommandersLevel) {
    const auto atLevel = [](int level) { return [level](Account& a) { a.state["player"]["level"] = level; }; };
    msg::DceUpgradeShip one, lineUp;
    lineUp.set_alltactic(true);
    const auto withGold = [](long long gold) { return [gold](Account& a) { a.state["player"]["gold"] = gold; }; };
    struct Refusal {
        const char* what;
        std::function<void(Account&)> world;
        std::string ship;
        bool whole;
        int code;
    } table[] = {
        {"the flagship at the commander's 11", atLevel(11), "s-1001", false, 2},
        {"a ship above the commander's level", atLevel(10), "s-1001", false, 2},
        {"a ship at the commander's 10", atLevel(10), "s-1003", false, 2},
        {"a line-up whose ships are all at 10 or above it", atLevel(10), "", true, 2},
        // The client's texts: 1 "Not enough gold", 3 for the line-up the same,
        // and a ship not held "The ship could not be upgraded".
        // Nagato (quality 5) to 12 costs 600 gold; with Kongo (4) to 12 and
        // Fubuki (3) to 11 the line-up's three levels cost 1410.
        {"a ship for less gold than its level costs", withGold(599), "s-1001", false, 1},
        {"a line-up for less gold than its three levels cost", withGold(1409), "", true, 3},
        {"a ship the account does not hold", atLevel(12), "s-9999", false, 4},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        msg::DceUpgradeShip q = c.whole ? lineUp : one;
        if (!c.whole) q.set_id(c.ship);
        const auto r = refusedAlone<msg::DseUpgradeShip>(c.world, q);
        EXPECT_EQ(r.res(), c.code);
        EXPECT_EQ(r.alltactic(), c.whole);
        EXPECT_EQ(r.sucids_size(), 0);
    }
    Account a;
    a.state["player"]["level"] = 11;
    std::vector<std::string> order;
    msg::DseUpgradeShip r;
    for (const auto& m : a.send(lineUp)) {
        order.push_back(m->GetDescriptor()->name());
        if (const auto* u = dynamic_cast<const msg::DseUpgradeShip*>(m.get())) r = *u;
    }
    EXPECT_EQ(r.res(), 0);
    EXPECT_EQ(std::vector<std::string>(r.sucids().begin(), r.sucids().end()), (std::vector<std::string>{"s-1003"}));
    EXPECT_EQ(std::vector<int>(r.suclevels().begin(), r.suclevels().end()), std::vector<int>{11}) << "the level reached";
    EXPECT_EQ(shipIn(a, "s-1001").level(), 11) << "the flagship at the commander's level stays";
    EXPECT_EQ(shipIn(a, "s-1002").level(), 11);
    EXPECT_EQ(shipIn(a, "s-1003").level(), 11);
    const auto update = std::find(order.begin(), order.end(), "DseUpdateShip");
    ASSERT_NE(update, order.end());
    EXPECT_LT(update - order.begin(), std::find(order.begin(), order.end(), "DseUpgradeShip") - order.begin())
        << "the raised ships come before the answer";
}

// A world campaign command the server refuses, with the code the client
// toasts (1 not enough gems, 2 nothing left to buy today, 3 any other); the
// account is left as it was.
TEST(AnswersNameTheRequest, ARefusedWorldCampaignCommandTakesNothing) {
    struct Refusal {
        const char* what;
        std::function<void(Account&)> world;
        int cmd, stage, param, code;
    };
    const auto none = [](Account&) {};
    const auto boughtAll = [](Account& a) {
        for (auto& s : a.state["campaign"]["world"]["stage"])
            if (s["stageID"] == 10002) s["todaybuyCnt"] = 3;
    };
    const auto vip7 = [](Account& a) { a.state["player"]["viplevel"] = 7; };
    const std::vector<Refusal> table = {
        {"a buff of a stage behind one not won", none, 0, 10003, 0, 3},
        {"a buff of a stage without a row", none, 0, 99999, 0, 3},
        {"a buff of no kind", none, 0, 10002, 2, 3},
        {"an attack past the cost table's purchases", boughtAll, 1, 10002, 0, 2},
        {"an attack short of its gems", [](Account& a) { a.state["player"]["cash"] = 9; }, 1, 10002, 0, 1},
        {"an attack for a campaign stage", none, 1, 110101, 0, 3},
        {"an attack for a world stage without a row", none, 1, 10099, 0, 3},
        {"the star gift of a stage without three stars", none, 3, 10002, 0, 3},
        {"the star gift of a world stage without a row", none, 3, 10099, 0, 3},
        {"the star gift taken already",
         [](Account& a) { a.state["campaign"]["world"]["stage"][0]["getreward"] = 1; }, 3, 10001, 0, 3},
        {"the one-key fight below the VIP level that opens it",
         [](Account& a) { a.state["player"]["viplevel"] = 6; }, 4, 0, 1, 3},
        {"the one-key fight spent already",
         [vip7](Account& a) {
             vip7(a);
             a.state["campaign"]["world"]["quick_sweep"] = 1;
         },
         4, 0, 1, 3},
        {"the one-key fight with no stage below its bound",
         [vip7](Account& a) {
             vip7(a);
             a.state["campaign"]["world"]["nobuff_stage_max"] = 0;
         },
         4, 0, 1, 3},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        msg::DceWorldWar q;
        q.set_cmd(c.cmd);
        q.set_stageid(c.stage);
        q.set_param(c.param);
        const auto r = refusedAlone<msg::DseWorldWar>(c.world, q);
        EXPECT_EQ(r.res(), c.code);
        EXPECT_EQ(r.cmd(), c.cmd);
        EXPECT_EQ(r.stageid(), c.stage);
    }
}

// The one-key fight (VIP level 7): every won stage below the bound fought for
// each of its fights left, the fights' spoils given, and the fight spent; the
// next list shows the fights and the second one-key fight is refused.
TEST(AnswersNameTheRequest, TheWorldCampaignsOneKeyFightFightsTheStagesBelowItsBound) {
    Account a;
    a.state["player"]["viplevel"] = 7;
    const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
    msg::DceWorldWar q;
    q.set_cmd(4);
    q.set_param(1);
    const auto out = a.send(q);
    ASSERT_GE(out.size(), 2u);
    const auto* r = dynamic_cast<const msg::DseWorldWar*>(out[0].get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->res(), 0);
    const auto* sweep = dynamic_cast<const msg::DseBattleStartBySweep*>(out[1].get());
    ASSERT_NE(sweep, nullptr) << "the fights come as a sweep";
    ASSERT_EQ(sweep->battlelist_size(), 2) << "stage 10001 had two of its three fights left";
    for (const auto& b : sweep->battlelist()) {
        EXPECT_EQ(b.type(), 40);
        EXPECT_EQ(b.targetid(), "10001");
    }
    EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold + 400);
    msg::DceStageList list;
    list.set_type(40);
    const auto now = a.answer<msg::DseStageList>(list);
    EXPECT_EQ(now.quick_sweep(), 1);
    for (const auto& s : now.stage()) EXPECT_EQ(s.todaycount(), s.stageid() == 10001 ? 3 : 0) << s.stageid();
    EXPECT_EQ(a.answer<msg::DseWorldWar>(q).res(), 3) << "spent until the next period";
}

// The fleet raid's fight: the stage after those finished (3), an attack of
// the day used and its first-kill gift (5003: 50 gems, one item 1006) given;
// the data shows it. A fight past the last stage (2) or without an attack
// left (1) is refused and changes nothing.
TEST(AnswersNameTheRequest, TheFleetRaidFightsTheStageAfterThoseFinished) {
    Account a;
    const auto data = [&a] {
        msg::DceFleetRaidOpt q;
        q.set_type(1);
        return a.answer<msg::DseFleetRaidOpt>(q).fleetdata();
    };
    msg::DceFleetRaidOpt fight;
    fight.set_type(3);
    ASSERT_EQ(data().finished(), 2);
    ASSERT_EQ(data().attacktimes(), 2);
    const long long gems = figureOf(a, "cash"), items = kh::devserver::world::bagHeld(a.state, 1006);
    // Stage 3's six ships (5248) beat the standard line-up: the attack is used, the stage stays.
    const auto lost = a.send(fight);
    ASSERT_FALSE(lost.empty());
    const auto* r = dynamic_cast<const msg::DseFleetRaidOpt*>(lost.front().get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->res(), 0);
    EXPECT_EQ(r->firstkilllist().droplist_size(), 0);
    EXPECT_EQ(data().finished(), 2);
    EXPECT_EQ(data().attacktimes(), 1);
    EXPECT_EQ(figureOf(a, "cash"), gems);

    a.lineUpOfPower("s-1001", 6000);
    const auto won = a.send(fight);
    ASSERT_FALSE(won.empty());
    r = dynamic_cast<const msg::DseFleetRaidOpt*>(won.front().get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->res(), 0);
    ASSERT_EQ(r->firstkilllist().droplist_size(), 2);
    EXPECT_EQ(r->firstkilllist().droplist(1).id(), 1006);
    EXPECT_EQ(figureOf(a, "cash"), gems + 50);
    EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1006), items + 1);
    EXPECT_EQ(data().finished(), 3);
    EXPECT_EQ(data().maxhistory(), 3);
    EXPECT_EQ(data().attacktimes(), 0);

    a.state["pve"]["fleetRaid"]["sweep_times"] = 0;  // the next day's attacks
    const auto last = a.state;
    EXPECT_EQ(a.answer<msg::DseFleetRaidOpt>(fight).res(), 2) << "the last stage is finished";
    EXPECT_EQ(a.state, last);
    EXPECT_EQ(refusedAlone<msg::DseFleetRaidOpt>([](Account& b) { b.state["pve"]["fleetRaid"]["sweep_times"] = 3; }, fight).res(), 1)
        << "no attack left today";
}

// A cruise island's pirate: a commander below the cruise's level holds no
// island yet; the pirate beaten leaves its island held and idle, so a cruise
// can be sent from it, and a fight lost leaves the island as it was.
TEST(AnswersNameTheRequest, ACruiseIslandIsHeldOnceItsPirateIsBeaten) {
    auto world = kh::devserver::standardWorld();
    kh::devserver::setPlayerLevel(world, 10);
    Account a;
    a.state = world["state"];
    const auto island = [&a](int id) {
        const auto ports = a.answer<msg::DseOceanCruisePortData>(msg::DceOceanCruisePortData());
        for (const auto& d : ports.datas())
            if (d.portid() == id) return d;
        return msg::NOceanCruisePortData();
    };
    EXPECT_EQ(a.answer<msg::DseOceanCruisePortData>(msg::DceOceanCruisePortData()).datas_size(), 0)
        << "no island held before the cruise opens";
    msg::DceBattleStart pirate;
    pirate.set_type(kh::devserver::world::kBattleOceanCruise);
    pirate.set_targetid("1");
    a.lineUpOfPower("s-1001", 10);
    EXPECT_EQ(a.answer<msg::DseBattleStart>(pirate).star(), 0) << "a line-up of power 10 loses";
    EXPECT_FALSE(island(1).occupy());

    a.lineUpOfPower("s-1001", 100000);
    EXPECT_GT(a.answer<msg::DseBattleStart>(pirate).star(), 0);
    EXPECT_TRUE(island(1).occupy());
    EXPECT_EQ(island(1).cruiseduration(), 0) << "idle";
    EXPECT_FALSE(island(2).occupy()) << "the other islands stay";
    msg::DceOceanCruisePort cruise;
    auto* c = cruise.add_data();
    c->set_portid(1);
    c->set_cruiseduration(2);
    c->set_cruisetype(1);
    c->set_itemid(110100);
    EXPECT_EQ(a.answer<msg::DseOceanCruisePort>(cruise).ret(), 0) << "a cruise leaves the island won";
}

// A cruise sent pays its kind's cost for the hours chosen (gold for the first
// kind, gems for the second); hours its kind does not offer, a kind above the
// commander's VIP level, a cost it cannot pay and a ship, captain or item it
// does not hold are refused, and a refusal changes nothing. Below the
// cruise's level the commander has no cruise record yet.
TEST(AnswersNameTheRequest, ACruiseSentPaysItsHoursAndARefusalChangesNothing) {
    auto young = kh::devserver::standardWorld();
    kh::devserver::setPlayerLevel(young, 10);
    Account a;
    a.state = young["state"];
    const auto feats = a.answer<msg::DseOceanCruiseAchievementData>(msg::DceOceanCruiseAchievementData());
    EXPECT_EQ(feats.achievementdata().totalcruisetime(), 0) << "no hour cruised below the cruise's level";
    EXPECT_EQ(feats.achievementdata().achievement_size(), 0) << "no achievement taken below the cruise's level";

    const auto send = [](int island, int type, int hours, int item, int captain = 0) {
        msg::DceOceanCruisePort q;
        auto* c = q.add_data();
        c->set_portid(island), c->set_cruisetype(type), c->set_cruiseduration(hours), c->set_itemid(item);
        if (captain > 0) c->set_captainid(captain);
        return q;
    };
    // Islands 2 and 5 held and idle; the fleet's Nagato (110100), captain 101.
    const auto idle = [](Account& b) {
        b.state["pve"]["cruise"]["ports"] =
            kh::devserver::world::textToJson<msg::DseOceanCruisePortData>("datas { portid: 2 occupy: true } datas { portid: 5 occupy: true }");
    };
    struct Paid {
        const char* what;
        msg::DceOceanCruisePort q;
        int vip;
        long long gold, gems;  // taken
    };
    for (const auto& c : std::vector<Paid>{{"the first kind's 4 hours: 2000 gold", send(2, 1, 4, 110100, 101), 1, 2000, 0},
                                           {"the second kind's 8 hours: 80 gems", send(2, 2, 8, 110100), 3, 0, 80}}) {
        SCOPED_TRACE(c.what);
        Account b;
        idle(b);
        b.state["player"]["viplevel"] = c.vip;
        const long long gold = kh::devserver::world::playerFigure(b.state, "gold");
        const long long gems = kh::devserver::world::playerFigure(b.state, "cash");
        EXPECT_EQ(b.answer<msg::DseOceanCruisePort>(c.q).ret(), 0);
        EXPECT_EQ(kh::devserver::world::playerFigure(b.state, "gold"), gold - c.gold);
        EXPECT_EQ(kh::devserver::world::playerFigure(b.state, "cash"), gems - c.gems);
        const auto ports = b.answer<msg::DseOceanCruisePortData>(msg::DceOceanCruisePortData());
        ASSERT_EQ(ports.datas(0).portid(), 2);
        EXPECT_EQ(ports.datas(0).cruiseduration(), c.q.data(0).cruiseduration()) << "kept";
    }
    // The item island's cruise takes one of the item it sends out of the bag
    // and pushes the bag, whose list holds one fewer.
    {
        Account b;
        idle(b);
        const long long kits = kh::devserver::world::bagHeld(b.state, 1010);
        const auto out = b.send(send(5, 1, 2, 1010));
        long long listed = -1;
        int answer = -1;
        for (const auto& m : out) {
            if (const auto* r = dynamic_cast<const msg::DseOceanCruisePort*>(m.get())) answer = r->ret();
            if (const auto* l = dynamic_cast<const msg::DsePropList*>(m.get()))
                for (const auto& p : l->proplist())
                    if (p.id() == 1010) listed = p.count();
        }
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(kh::devserver::world::bagHeld(b.state, 1010), kits - 1);
        EXPECT_EQ(listed, kits - 1) << "the bag pushed";
    }

    struct Refused {
        const char* what;
        std::function<void(Account&)> world;
        msg::DceOceanCruisePort q;
        int code;
    };
    const auto with = [idle](std::function<void(Account&)> more) {
        return [idle, more](Account& b) { idle(b), more(b); };
    };
    const auto none = [](Account&) {};
    for (const auto& c : std::vector<Refused>{
             {"3 hours, which no kind offers", with(none), send(2, 1, 3, 110100), 35},
             {"no such kind", with(none), send(2, 9, 4, 110100), 35},
             {"the second kind at VIP 1", with(none), send(2, 2, 4, 110100), 36},
             {"1999 gold for 2000", with([](Account& b) { b.state["player"]["gold"] = "1999"; }), send(2, 1, 4, 110100), 37},
             {"79 gems for 80", with([](Account& b) { b.state["player"]["viplevel"] = 3, b.state["player"]["cash"] = 79; }),
              send(2, 2, 8, 110100), 37},
             {"a ship the fleet does not hold", with(none), send(2, 1, 4, 999999), 38},
             {"a captain not held", with(none), send(2, 1, 4, 110100, 999), 38},
             {"a ship already at sea from another island",
              with([](Account& b) {
                  b.state["pve"]["cruise"]["ports"]["datas"].push_back(
                      {{"portid", 3}, {"occupy", true}, {"itemid", 110100}, {"starttime", 1}, {"cruiseduration", 4}});
              }),
              send(2, 1, 4, 110100), 38},
             {"an item the bag does not hold",
              with([](Account& b) { kh::devserver::world::addBagItem(b.state, 1004, -kh::devserver::world::bagHeld(b.state, 1004)); }),
              send(5, 1, 2, 1004), 38},
             {"an item the item island takes no cruise of", with(none), send(5, 1, 2, 1001), 38},
             {"an island not held", with(none), send(1, 1, 2, 110100), 1},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusedAlone<msg::DseOceanCruisePort>(c.world, c.q).ret(), c.code);
    }
}

// A finished cruise of Nagato (110100) with captain 101, the first kind for
// 4 hours, from island 1: its island shows the island's gift package 5101
// (10000 gold, a speed-up), 4 of Nagato's blueprint pieces and 2 of the
// captain's pieces; collecting grants those, the islands coming ahead of the
// answer, and the hours count for the achievements of the cruise table (4,
// 12 and 24 hours).
TEST(AnswersNameTheRequest, ACruisesHaulIsWhatItsIslandShowsAndItsHoursCountForTheAchievements) {
    Account a;
    a.state["pve"]["cruise"]["ports"] = kh::devserver::world::textToJson<msg::DseOceanCruisePortData>(
        "datas { portid: 1 occupy: true itemid: 110100 captainid: 101 starttime: 1700000000 cruiseduration: 4 cruisetype: 1 } "
        "datas { portid: 2 occupy: true }");
    a.state["pve"]["cruise"]["achievements"] =
        kh::devserver::world::textToJson<msg::DseOceanCruiseAchievementData>("achievementdata { totalcruisetime: 8 achievement: [1] }");
    const auto lines = [](const msg::DropList& l) {
        std::vector<std::string> out;
        for (const auto& d : l.droplist())
            out.push_back(std::to_string(d.type()) + ":" + std::to_string(d.id()) + " x" + std::to_string(d.count()));
        return out;
    };
    using Lines = std::vector<std::string>;
    msg::DceOceanCruiseRefreshReward look;
    look.set_portid(1);
    const auto shown = a.answer<msg::DseOceanCruiseRefreshReward>(look).rewards();
    EXPECT_EQ(lines(shown.droplist()), (Lines{"3:0 x10000", "1:1004 x1"}));
    EXPECT_EQ(lines(shown.piecelist()), Lines{"7:110101 x4"}) << "Nagato's blueprint pieces";
    EXPECT_EQ(lines(shown.captainpiecelist()), Lines{"12:2101 x2"});
    look.set_portid(2);
    const auto idle = a.answer<msg::DseOceanCruiseRefreshReward>(look).rewards();
    EXPECT_TRUE(idle.droplist().droplist().empty() && idle.piecelist().droplist().empty()) << "an idle island brings nothing";

    const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
    const long long speedUps = kh::devserver::world::bagHeld(a.state, 1004);
    const auto piecesHeld = [&a] {
        const auto pieces = a.answer<msg::DsePaperPieceList>(msg::DcePaperPieceList());
        int held = 0;
        for (const auto& p : pieces.paperpiecelist())
            if (p.id() == 110101) held = p.count();
        return held;
    };
    const int piecesBefore = piecesHeld();
    msg::DceOceanCruiseGetReward collect;
    collect.set_portid(1);
    const auto out = a.send(collect);
    std::vector<std::string> order;
    for (const auto& m : out)
        if (m->GetDescriptor()->name().rfind("DseOceanCruise", 0) == 0) order.push_back(m->GetDescriptor()->name());
    EXPECT_EQ(order, (Lines{"DseOceanCruisePortData", "DseOceanCruiseGetReward"})) << "the islands idle before the answer";
    const msg::DseOceanCruiseGetReward* got = nullptr;
    for (const auto& m : out)
        if (auto* r = dynamic_cast<const msg::DseOceanCruiseGetReward*>(m.get())) got = r;
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(lines(got->rewards()), (Lines{"3:0 x10000", "1:1004 x1", "7:110101 x4", "12:2101 x2"}));
    EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold + 10000);
    EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1004), speedUps + 1);
    EXPECT_EQ(piecesHeld(), piecesBefore + 4);

    // 12 hours cruised now: the 12 hours' achievement, not the 24 hours'.
    msg::DceOceanCruiseGetAchievementReward claim;
    claim.set_id(3);
    EXPECT_EQ(a.answer<msg::DseOceanCruiseGetAchievementReward>(claim).ret(), 1) << "24 hours are not cruised";
    claim.set_id(2);
    const auto taken = a.answer<msg::DseOceanCruiseGetAchievementReward>(claim);
    EXPECT_EQ(taken.ret(), 0);
    EXPECT_EQ(lines(taken.rewards()), (Lines{"3:0 x20000", "1:1004 x2"})) << "the row's gift 5102";
    EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold + 30000);
}

// A ship's remould wants what its row of the ship table names: refused with 1
// short of the line's blueprints (the standard world holds one of the two
// Nagato's needs), with 2 for anything else, changing nothing.
TEST(AnswersNameTheRequest, AShipsRemouldShortOfWhatItsRowNamesIsRefusedAndChangesNothing) {
    const auto blueprints = [](int n) {
        return [n](Account& a) {
            auto papers = kh::devserver::world::kept<msg::DsePaperList>(a.state, "fleet", "papers");
            kh::devserver::world::addPapers(papers, 1101, n);
            kh::devserver::world::keep(a.state, "fleet", "papers", papers);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Account&)> world;
        std::string ship;
        int res;
    };
    for (const auto& c : std::vector<Case>{
             {"Nagato with one blueprint of two", [](Account&) {}, "s-1001", 1},
             {"Nagato with its blueprints and 999 gold of 1000",
              [blueprints](Account& a) { blueprints(1)(a), a.state["player"]["gold"] = "999"; }, "s-1001", 2},
             {"Shirayuki, whose line has no next form", blueprints(1), "s-1004", 2},
             {"a ship not held", blueprints(1), "s-9999", 2},
         }) {
        SCOPED_TRACE(c.what);
        Account a;
        c.world(a);
        const auto before = a.state;
        msg::DceRemouldShip q;
        q.set_id(c.ship);
        EXPECT_EQ(a.answer<msg::DseRemouldShip>(q).res(), c.res);
        EXPECT_EQ(a.state, before);
    }
}

// The day's fights, purchases and sweeps start again on the next server day;
// later on the same day they stay spent.
TEST(AnswersNameTheRequest, TheCampaignsDayCountsStartAgainEachServerDay) {
    Account a;
    ASSERT_EQ(a.answer<msg::DseBattleStartBySweep>(stageStart(1, 110103, 5)).battlelist_size(), 5);
    msg::DceResetStageCount buy;
    buy.set_stageid(110102);
    ASSERT_EQ(a.answer<msg::DseResetStageCount>(buy).res(), 0);
    const auto at = [&a](long long now, const google::protobuf::Message& q) {
        kh::devserver::world::Exchange ex(q, a.state, "30001", now);
        (*kh::devserver::world::standardRules()->find(q.GetDescriptor()->name()))(ex);
        return ex.out();
    };
    const auto shown = [&](long long now) {
        msg::DceStageList list;
        list.set_type(1);
        list.set_campaignid(1);
        std::vector<std::string> counts;
        for (const auto& o : at(now, list))
            if (const auto* r = dynamic_cast<const msg::DseStageList*>(o.message.get()))
                for (const auto& s : r->stage())
                    counts.push_back(std::to_string(s.stageid()) + " " + std::to_string(s.todaycount()) + "/" +
                                     std::to_string(s.todaybuycnt()));
        return counts;
    };
    const auto swept = [&](long long now) {
        for (const auto& o : at(now, msg::DceUserData()))
            if (const auto* r = dynamic_cast<const msg::DseUserData*>(o.message.get())) return r->sweepcount();
        return -1;
    };
    EXPECT_EQ(shown(kNow + 3600), (std::vector<std::string>{"110101 1/0", "110102 0/1", "110103 5/0"}));
    EXPECT_EQ(swept(kNow + 3600), 5);
    EXPECT_EQ(swept(kNow + 86400), 0) << "the login of the next day";
    EXPECT_EQ(shown(kNow + 86400), (std::vector<std::string>{"110101 0/0", "110102 0/0", "110103 0/0"}));
    EXPECT_EQ(stageRecord(a, 1, 110103).star(), 3) << "the stars stay";
    msg::DceStageList world;
    world.set_type(40);
    for (const auto& o : at(kNow + 86400, world)) {
        const auto* r = dynamic_cast<const msg::DseStageList*>(o.message.get());
        ASSERT_NE(r, nullptr);
        for (const auto& s : r->stage())
            EXPECT_EQ(s.todaycount(), 0) << "world stage " << s.stageid() << "'s fights start again too";
    }
}

// A won fight or a sweep pays its stage row's experience, and the experience
// takes the commander up the level table (the record's experience is the
// level's: the next level's row tells what reaches it), as far as it goes.
TEST(AnswersNameTheRequest, CampaignExperienceRaisesTheLevelByTheLevelTable) {
    struct Climb {
        const char* what;
        int level;
        long long exp;
        msg::DceBattleStart start;
        int levelAfter;
        long long expAfter;
    };
    const std::vector<Climb> table = {
        {"a fight's 100 past level 13's 1300", 12, 1250, stageStart(1, 110103), 13, 50},
        {"a fight's 100 short of the mark", 12, 1150, stageStart(1, 110103), 12, 1250},
        {"four rounds' 400 past level 13's 1300", 12, 1250, stageStart(1, 110101, 4), 13, 350},
        {"four rounds' 400 past level 2's 200 and level 3's 300", 1, 150, stageStart(1, 110101, 4), 3, 50},
        {"an elite round's 1 reaching the mark", 12, 1299, stageStart(2, 100001, 1), 13, 0},
        {"a world round's 1 reaching the mark", 12, 1299, stageStart(40, 10001, 1), 13, 0},
        {"the top level has no next", 140, 0, stageStart(1, 110103), 140, 100},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        Account a;
        a.state["player"]["level"] = c.level;
        a.state["player"]["exp"] = c.exp;
        int pushedLevel = 0;
        for (const auto& m : a.send(c.start))
            if (const auto* r = dynamic_cast<const msg::DseUserData*>(m.get())) pushedLevel = r->level();
        EXPECT_EQ(pushedLevel, c.levelAfter) << "the record pushed after the battle";
        EXPECT_EQ(figureOf(a, "level"), c.levelAfter);
        EXPECT_EQ(figureOf(a, "exp"), c.expAfter);
    }
}

// The services' and activities' rules, each request sent twice naming two
// tiers, days or kinds.
const std::vector<Case>& serviceCases() {
    static const std::vector<Case> all = {
        {"DceActivity",  // two tiers of one welfare page, each claimed once
         [](Account& a, int v) {
             msg::DceActivity q;
             q.set_id(40);
             q.set_type(v == 0 ? 1 : 2);
             const auto r = answered<msg::DseActivity>(a, q);
             EXPECT_EQ(r.res(), 0) << "tier " << q.type();
             EXPECT_EQ(r.id(), 40);
             EXPECT_EQ(answered<msg::DseActivity>(a, q).res(), 1) << "taken once";
         }},
        {"DcePushNotificationSetting",  // two switches and quiet hours, then the device's token alone
         [](Account& a, int v) {
             msg::DcePushNotificationSetting q;
             if (v == 0) {
                 EXPECT_FALSE(answered<msg::DsePushNotificationSetting>(a, q).has_setting())
                     << "asked before any were kept: no settings, the client's own stand";
                 q.add_enable(true);
                 q.add_enable(false);
                 q.set_mute_start(22);
                 q.set_mute_end(7);
             } else {
                 q.set_mute_start(-1);
                 q.set_mute_end(-1);
                 q.set_token("device-7");
             }
             const auto r = answered<msg::DsePushNotificationSetting>(a, q);
             EXPECT_EQ(r.err(), 0);
             ASSERT_EQ(r.setting().enable_size(), 2) << "a token alone keeps the switches";
             EXPECT_FALSE(r.setting().enable(1));
             EXPECT_EQ(r.setting().mute_start(), 22);
             EXPECT_EQ(r.setting().mute_end(), 7);
             EXPECT_EQ(r.setting().token(), v == 0 ? "" : "device-7");
         }},
        {"DceComplainChat",  // two lines of two commanders, each complained about once
         [](Account& a, int v) {
             msg::DceComplainChat q;
             q.set_uid(v == 0 ? "30102" : "30103");
             q.set_reason(1);
             q.set_content(v == 0 ? "Fair winds, captains." : "Who is up for the campaign?");
             EXPECT_EQ(answered<msg::DseComplainChat>(a, q).result(), 0);
             EXPECT_EQ(answered<msg::DseComplainChat>(a, q).result(), 1) << "kept: not taken twice";
             q.set_uid("30001");
             EXPECT_EQ(answered<msg::DseComplainChat>(a, q).result(), 6) << "not about oneself";
             q.set_uid("");
             EXPECT_EQ(answered<msg::DseComplainChat>(a, q).result(), 2) << "nor about nobody";
             EXPECT_EQ(a.state["social"]["complaints"].size(), static_cast<std::size_t>(v + 1));
         }},
        {"DceSendMail",  // two letters to two commanders, each kept as sent; none to oneself
         [](Account& a, int v) {
             msg::DceSendMail q;
             q.set_uid(v == 0 ? "30102" : "30103");
             q.set_text(v == 0 ? "Meet at dawn." : "The convoy sails at noon.");
             EXPECT_EQ(answered<msg::DseSendMail>(a, q).result(), 0);
             const auto& sent = a.state["mail"]["sent"];
             ASSERT_EQ(sent.size(), static_cast<std::size_t>(v + 1));
             EXPECT_EQ(sent.back()["uid"], q.uid());
             EXPECT_EQ(sent.back()["text"], q.text());
             q.set_uid("30001");
             const auto before = a.state;
             EXPECT_EQ(answered<msg::DseSendMail>(a, q).result(), 5) << "not to oneself";
             q.set_uid(v == 0 ? "30201" : "30301");
             EXPECT_EQ(answered<msg::DseSendMail>(a, q).result(), 1) << "not to a player who is no friend";
             EXPECT_EQ(a.state, before) << "a refusal keeps nothing";
         }},
        {"DceGlobalArenaBattle",  // round 1, then round 2 with the members the other way round
         [](Account& a, int v) {
             msg::DceGlobalArenaBattle q;
             q.set_type(2);
             q.set_uidone(v == 0 ? "40001" : "40002");
             q.set_uidsecond(v == 0 ? "40002" : "40001");
             q.set_round(v == 0 ? 1 : 2);
             const auto r = answered<msg::DseGlobalArenaBattle>(a, q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.atktac().uid(), q.uidone());
             EXPECT_EQ(r.atktac().name(), v == 0 ? "Tidewatch" : "Harbourmaster");
             EXPECT_EQ(r.deftac().uid(), q.uidsecond());
             EXPECT_EQ(r.attackerwin(), v == 0) << "as the round's progress says";
             q.set_uidsecond("49999");
             EXPECT_EQ(answered<msg::DseGlobalArenaBattle>(a, q).res(), 1) << "no such member";
         }},
        {"DceOceanBattle opcode=20/21",  // port 3 scouted and its report read, then port 1, where both fleets lie
         [](Account& a, int v) {
             const int port = v == 0 ? 3 : 1;
             msg::DceOceanBattle scout;
             scout.set_opcode(20);
             scout.set_roomid(7001);
             scout.set_dstport(port);
             const auto scouted = answered<msg::DseOceanBattle>(a, scout);
             EXPECT_EQ(scouted.ret(), 0);
             ASSERT_GT(scouted.scouts_size(), 0);
             const auto& result = scouted.scouts(scouted.scouts_size() - 1);
             EXPECT_EQ(result.portid(), port);
             EXPECT_EQ(result.soldiernum(), v == 0 ? 200 : 600) << "the garrison seen";
             EXPECT_EQ(result.fleetsnum(), v == 0 ? 0 : 2) << "the fleets seen";
             EXPECT_EQ(result.fleetssoldiernum(), v == 0 ? 0 : 300);
             msg::DceOceanBattle view;
             view.set_opcode(21);
             view.set_roomid(7001);
             view.set_scoutdataid(result.scoutinfoid());
             const auto report = answered<msg::DseOceanBattle>(a, view);
             EXPECT_EQ(report.ret(), 0);
             EXPECT_EQ(report.scoutdata().uid(), v == 0 ? "npc3" : "30001") << "the port's holder (the account's own port)";
             std::vector<int> fleets;
             for (const auto& f : report.scoutdata().fleets()) {
                 EXPECT_EQ(f.portid(), port) << "the report of the port scouted";
                 EXPECT_EQ(f.ships_size(), 3) << "with the fleet's ships";
                 fleets.push_back(f.fleetid());
             }
             EXPECT_EQ(fleets, (v == 0 ? std::vector<int>{} : std::vector<int>{1, 2})) << "the fleets lying there, none made up";
             view.set_scoutdataid("s9-0");
             EXPECT_NE(answered<msg::DseOceanBattle>(a, view).ret(), 0) << "no such result";
         }},
        {"DceResourceBuy",  // an attempt bought with the gems held, then one without them
         [](Account& a, int v) {
             if (v == 1) a.state["player"]["cash"] = 0;
             const long long cash = kh::devserver::world::playerFigure(a.state, "cash");
             const auto left = [&a] {  // the contest's attempts and purchases, five and none before its first visit
                 const auto& r = a.state["crossServer"]["resource"];
                 return r.is_object() ? std::pair{r.value("challenges", 0), r.value("buys", 0)} : std::pair{5, 0};
             };
             const auto before = left();
             msg::DceResourceBuy q;
             q.set_type(1);
             const auto r = answered<msg::DseResourceBuy>(a, q);
             EXPECT_EQ(r.res(), v == 0 ? 0 : 1);
             EXPECT_EQ(r.cost(), v == 0 ? 20 : 40) << "the row of the day's purchase (robResourceCost.txt)";
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), v == 0 ? cash - r.cost() : cash);
             EXPECT_EQ(left(), v == 0 ? std::pair(before.first + 1, before.second + 1) : before);
             const auto page = a.answer<msg::DseResourceData>(msg::DceResourceData());
             EXPECT_EQ(page.buychanlengnum(), left().second) << "the page counts the purchases";
         }},
        {"DceResourceRefresh",  // new opponents for the gems held, then none without them
         [](Account& a, int v) {
             const auto names = [&a] {
                 std::vector<std::string> out;
                 const auto page = a.answer<msg::DseResourceData>(msg::DceResourceData());
                 for (const auto& e : page.enemylist()) out.push_back(e.name());
                 return out;
             };
             const auto before = names();
             ASSERT_FALSE(before.empty());
             if (v == 1) a.state["player"]["cash"] = 0;
             const long long cash = kh::devserver::world::playerFigure(a.state, "cash");
             const auto r = answered<msg::DseResourceRefresh>(a, msg::DceResourceRefresh());
             EXPECT_EQ(r.res(), v == 0 ? 0 : 1);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), v == 0 ? cash - r.cost() : cash);
             if (v == 0) {
                 EXPECT_GT(r.cost(), 0);
                 EXPECT_NE(names(), before) << "other opponents";
             } else {
                 EXPECT_EQ(names(), before) << "a refused refresh keeps them";
             }
         }},
        {"DceGlobalArenaProstrate",  // the champion of two contest types, each worshipped once
         [](Account& a, int v) {
             msg::DceGlobalArenaProstrate q;
             q.set_type(v == 0 ? 1 : 2);
             EXPECT_EQ(answered<msg::DseGlobalArenaProstrate>(a, q).res(), 0);
             EXPECT_EQ(answered<msg::DseGlobalArenaProstrate>(a, q).res(), 1) << "once a type";
         }},
        {"DceGlobalArenaUpdateTactic",  // a fleet of one ship for type 1, of two for type 2
         [](Account& a, int v) {
             msg::DceGlobalArenaUpdateTactic q;
             q.set_type(v == 0 ? 1 : 2);
             for (int i = 0; i <= v; ++i) q.mutable_tactic()->add_shiplist()->set_id(i == 0 ? "s-1001" : "s-1002");
             EXPECT_EQ(answered<msg::DseGlobalArenaUpdateTactic>(a, q).res(), 0);
             const auto kept = [&a, &q] { return a.state["crossServer"]["worldBattle"]["tactics"][std::to_string(q.type())]; };
             EXPECT_EQ(kept()["shiplist"].size(), static_cast<std::size_t>(v + 1));
             if (v == 0)
                 EXPECT_FALSE(a.state["crossServer"]["worldBattle"]["tactics"].contains("2")) << "the stage named alone";
             else
                 EXPECT_EQ(a.state["crossServer"]["worldBattle"]["tactics"]["1"]["shiplist"], a.state["fleet"]["tactic"]["tactic"]["shiplist"])
                     << "stage 1's lineup stays";
             // As the client sends it, the stage alone: the player's current fleet.
             q.clear_tactic();
             const auto fleet = a.state["fleet"]["tactic"]["tactic"]["shiplist"];
             ASSERT_FALSE(fleet.empty());
             EXPECT_EQ(answered<msg::DseGlobalArenaUpdateTactic>(a, q).res(), 0);
             EXPECT_EQ(kept()["shiplist"], fleet);
             // No ship in the current fleet: refused, the lineup kept stays.
             for (auto& s : a.state["fleet"]["tactic"]["tactic"]["shiplist"]) s["id"] = "0";
             EXPECT_EQ(answered<msg::DseGlobalArenaUpdateTactic>(a, q).res(), 1) << "a fleet without ships";
             EXPECT_EQ(kept()["shiplist"], fleet);
             a.state["fleet"]["tactic"]["tactic"]["shiplist"] = fleet;
         }},
        {"DceRechargeExchange",  // one of row 1 (50 points), then one of row 2 (120), the prices the rows show
         [](Account& a, int v) {
             const auto open = [&a] { return answered<msg::DseRechargeExchangeOpen>(a, msg::DceRechargeExchangeOpen()); };
             const int before = open().ownpoint();
             msg::DceRechargeExchange q;
             q.set_id(v == 0 ? 1 : 2);
             q.set_exchangenum(1);
             const auto r = answered<msg::DseRechargeExchange>(a, q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.id(), q.id());
             const auto after = open();
             EXPECT_EQ(after.ownpoint(), before - (v == 0 ? 50 : 120));
             int times = 0;
             for (const auto& u : after.exchangeunitinfo())
                 if (u.id() == q.id()) times = u.times();
             EXPECT_EQ(times, q.exchangenum());
         }},
        {"DceSevenDaysExchange",  // day 2's common reward, then its VIP one
         [](Account& a, int v) {
             msg::DceSevenDaysExchange q;
             q.set_id(2);
             q.set_mode(v == 0 ? 1 : 2);
             // Day 2 gives a repair kit, and for VIP three oil barrels.
             const int item = v == 0 ? 1010 : 1003;
             const long long count = v == 0 ? 1 : 3;
             const long long held = kh::devserver::world::bagHeld(a.state, item);
             const auto r = answered<msg::DseSevenDaysExchange>(a, q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held + count) << "the reward's item is granted";
             EXPECT_EQ(answered<msg::DseSevenDaysExchange>(a, q).res(), 1) << "taken";
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held + count);
             const auto data = answered<msg::DseSevenDaysExchangeData>(a, msg::DceSevenDaysExchangeData());
             for (const auto& d : data.recvlist()) {
                 if (d.id() != 2) continue;
                 EXPECT_TRUE(d.recvcommon());
                 EXPECT_EQ(d.recvvip(), v == 1) << "the common claim is not the VIP one";
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, ServicesAndActivitiesKeepWhatWasClaimed) { sendEachTwice(serviceCases()); }

// A seven-day claim of a day the exchange lacks, or below the day's levels
// (player level 1 for both rewards, VIP level 1 for the VIP one), is refused
// (2) and takes and grants nothing.
TEST(AnswersNameTheRequest, ASevenDayClaimBelowTheDaysLevelsIsRefused) {
    struct Case {
        const char* what;
        int day, mode, level, vip, res;
    };
    for (const auto& c : std::vector<Case>{{"no such day", 9, 1, 140, 1, 2},
                                           {"VIP level 0", 1, 2, 140, 0, 2},
                                           {"VIP level 0, the common reward", 1, 1, 140, 0, 0},
                                           {"level 0", 1, 1, 0, 1, 2}}) {
        SCOPED_TRACE(c.what);
        Account a;
        a.state["player"]["level"] = c.level;
        a.state["player"]["viplevel"] = c.vip;
        // Day 1 gives two speed-ups (1 h), and for VIP one speed-up (8 h).
        const long long common = kh::devserver::world::bagHeld(a.state, 1004);
        const long long vip = kh::devserver::world::bagHeld(a.state, 1005);
        msg::DceSevenDaysExchange q;
        q.set_id(c.day);
        q.set_mode(c.mode);
        EXPECT_EQ(answered<msg::DseSevenDaysExchange>(a, q).res(), c.res);
        EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1004), common + (c.res == 0 && c.mode == 1 ? 2 : 0));
        EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1005), vip + (c.res == 0 && c.mode == 2 ? 1 : 0));
        const auto data = answered<msg::DseSevenDaysExchangeData>(a, msg::DceSevenDaysExchangeData());
        for (const auto& d : data.recvlist())
            EXPECT_EQ(d.recvcommon() || d.recvvip(), c.res == 0 && d.id() == c.day) << d.id();
    }
}

// The resource contest sells as many attempts as its cost rows, each for the
// gems of its row (the attempt's button reads "Buy: 20 gems" first), then
// refuses (2) and takes nothing.
TEST(AnswersNameTheRequest, TheResourceContestsPurchasesEndWithItsCostRows) {
    Account a;
    a.state["player"]["cash"] = 1000;
    msg::DceResourceBuy q;
    q.set_type(1);
    for (const long long gems : {20, 40, 60, 100, 150, 200}) {
        const long long held = kh::devserver::world::playerFigure(a.state, "cash");
        EXPECT_EQ(a.answer<msg::DseResourceBuy>(q).res(), 0) << gems;
        EXPECT_EQ(held - kh::devserver::world::playerFigure(a.state, "cash"), gems);
    }
    const long long cash = kh::devserver::world::playerFigure(a.state, "cash");
    EXPECT_EQ(a.answer<msg::DseResourceBuy>(q).res(), 2);
    EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), cash);
    EXPECT_EQ(a.state["crossServer"]["resource"].value("challenges", 0), 11);
}

TEST(AnswersNameTheRequest, AGuardRewardBeyondTheBestStageIsRefused) {
    Account a;
    const auto before = a.state;
    msg::DceTakeGuardFirstReward q;
    q.set_opcode(2);
    q.set_stageid(7);
    EXPECT_EQ(a.answer<msg::DseTakeGuardFirstReward>(q).ret(), 1);
    EXPECT_EQ(a.state, before);
}

// A refusal by the rule leaves the account as it was.
TEST(AnswersNameTheRequest, ARefusedFittingChangesNothing) {
    struct Refusal {
        const char* what;
        std::function<int(Account&)> send;
    };
    const std::vector<Refusal> refusals = {
        {"a locked medal", [](Account& a) {
             msg::DceEquipSoul q;
             q.set_soulid("5004");
             q.set_soldierpos(1);
             q.set_pos(3);
             return a.answer<msg::DseEquipSoul>(q).res();
         }},
        {"a medal to an empty position", [](Account& a) {
             msg::DceEquipSoul q;
             q.set_soulid("5003");
             q.set_soldierpos(9);
             q.set_pos(1);
             return a.answer<msg::DseEquipSoul>(q).res();
         }},
        {"a fitted medal decomposed", [](Account& a) {
             msg::DceSoulDecompose q;
             q.add_id("5003");
             q.add_id("5001");
             return a.answer<msg::DseSoulDecompose>(q).result();
         }},
        {"an upgrade of a locked refit slot", [](Account& a) {
             msg::DceShipRefitOp q;
             q.set_op_type(2);
             q.set_ship_id("s-1005");
             q.set_slot_id(4);
             return a.answer<msg::DseShipRefitOp>(q).res();
         }},
        {"a remould of a ship not held", [](Account& a) {
             msg::DceRemouldShip q;
             q.set_id("s-9999");
             return a.answer<msg::DseRemouldShip>(q).res();
         }},
        {"a worn part decomposed", [](Account& a) {
             msg::DceDecomposeParts q;
             q.add_partsidlist("p-4");
             q.add_partsidlist("p-1");
             return a.answer<msg::DseDecomposeParts>(q).res();
         }},
        {"more blueprints sold than held", [](Account& a) {
             msg::DceSalePaper q;
             auto* p = q.add_paperlist();
             p->set_id(1101);
             p->set_count(2);
             return a.answer<msg::DseSalePaper>(q).res();
         }},
        {"a quick fitting of an empty position", [](Account& a) {
             msg::DceAutoEquipSoldier q;
             q.set_pos(9);
             return a.answer<msg::DseAutoEquipSoldier>(q).res();
         }},
        {"a part worn at another position", [](Account& a) {
             msg::DceEquipParts q;
             q.set_partsid("p-3");
             q.set_pos(3);
             return a.answer<msg::DseEquipParts>(q).res();
         }},
        {"a part not held", [](Account& a) {
             msg::DceEquipParts q;
             q.set_partsid("p-99");
             q.set_pos(3);
             return a.answer<msg::DseEquipParts>(q).res();
         }},
        {"a ship of a fleet position retired", [](Account& a) {
             msg::DceRetireShip q;
             q.set_id("s-1002");
             q.set_type(1);
             return a.answer<msg::DseRetireShip>(q).res();
         }},
        {"a piece to an empty position", [](Account& a) {
             msg::DceEquipSeiko q;
             q.set_seikoid("7001");
             q.set_pos(9);
             return a.answer<msg::DseEquipSeiko>(q).res();
         }},
        {"a battleship's piece to a cruiser (Kongo, position 2)", [](Account& a) {
             msg::DceEquipSeiko q;
             q.set_seikoid("7001");
             q.set_pos(2);
             return a.answer<msg::DseEquipSeiko>(q).res();
         }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.what);
        Account a;
        const auto before = a.state;
        EXPECT_NE(r.send(a), 0);
        EXPECT_EQ(a.state, before);
    }
}

// The guild's rules. Most need the commander at the head of a guild with
// members: Iron Tide handed to the account (Tidewatch steps down), with its
// deputy 40002, member 40003 and two applicants.
void leadIronTide(Account& a) {
    auto& g = a.state["guild"]["directory"][0];
    g["members"][0]["pos"] = 2;
    g["members"].push_back({{"uid", "30001"}, {"name", "Commander"}, {"level", 12}, {"pos", 0}, {"power", 15800},
                            {"totalcontribute", 0}, {"online", true}});
    g["applicants"].push_back({{"uid", "40012"}, {"name", "Greenhorn"}, {"level", 9}, {"power", 4000}});
    a.state["guild"]["joined"] = "7001";
}
int memberPos(Account& a, const std::string& uid) {
    const auto list = a.answer<msg::DseGuildMemberList>(msg::DceGuildMemberList());
    for (const auto& m : list.memberlist())
        if (m.uid() == uid) return m.pos();
    return -1;
}
bool applicant(Account& a, const std::string& uid) {
    const auto list = a.answer<msg::DseGuildApplyList>(msg::DceGuildApplyList());
    for (const auto& m : list.applylist())
        if (m.uid() == uid) return true;
    return false;
}
msg::DseGuildData guild(Account& a) { return a.answer<msg::DseGuildData>(msg::DceGuildData()); }
std::vector<std::string> appliedTo(Account& a) {
    std::vector<std::string> ids;
    const auto list = a.answer<msg::DseApplyList>(msg::DceApplyList());
    for (const auto& g : list.guildlist().guildlist()) ids.push_back(g.id());
    return ids;
}

const std::vector<Case>& guildCases() {
    static const std::vector<Case> all = {
        {"DceSearchGuild",
         [](Account& a, int v) {
             msg::DceSearchGuild q;
             q.set_id(v == 0 ? "7001" : "7003");
             const auto r = a.answer<msg::DseSearchGuild>(q);
             EXPECT_EQ(r.data().id(), q.id());
             EXPECT_EQ(r.data().name(), v == 0 ? "Iron Tide" : "Grey Wolves");
         }},
        {"DceGuildList",  // the directory is one page
         [](Account& a, int v) {
             msg::DceGuildList q;
             q.set_page(v + 1);
             const auto r = a.answer<msg::DseGuildList>(q);
             EXPECT_EQ(r.page(), q.page());
             EXPECT_EQ(r.guildlist().guildlist_size(), v == 0 ? 3 : 0);
         }},
        {"DceGuildApply",  // two guilds that approve: each application kept
         [](Account& a, int v) {
             msg::DceGuildApply q;
             q.set_uid(v == 0 ? "7002" : "7003");
             const auto r = a.answer<msg::DseGuildApply>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.uid(), q.uid());
             EXPECT_FALSE(r.isverified());
             const std::vector<std::string> kept = v == 0 ? std::vector<std::string>{"7002"}
                                                          : std::vector<std::string>{"7002", "7003"};
             EXPECT_EQ(appliedTo(a), kept);
             EXPECT_EQ(a.answer<msg::DseGuildApply>(q).res(), 5) << "not twice";
         }},
        {"DceGuildCancelApply",
         [](Account& a, int v) {
             if (v == 0)
                 for (const char* id : {"7002", "7003"}) {
                     msg::DceGuildApply apply;
                     apply.set_uid(id);
                     a.send(apply);
                 }
             msg::DceGuildCancelApply q;
             q.set_uid(v == 0 ? "7003" : "7002");
             const auto r = a.answer<msg::DseGuildCancelApply>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.uid(), q.uid());
             const std::vector<std::string> kept = v == 0 ? std::vector<std::string>{"7002"} : std::vector<std::string>{};
             EXPECT_EQ(appliedTo(a), kept);
         }},
        {"DceCreateGuild",  // founded, then (having left it) another of another name and emblem
         [](Account& a, int v) {
             if (v == 1) a.state["guild"]["joined"] = "";
             const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
             msg::DceCreateGuild q;
             q.set_name(v == 0 ? "Sea Hawks" : "Coral Reef");
             q.set_medal(v == 0 ? 3 : 5);
             EXPECT_EQ(a.answer<msg::DseCreateGuild>(q).res(), 0);
             const auto g = guild(a);
             EXPECT_EQ(g.name(), q.name());
             EXPECT_EQ(g.medal(), q.medal());
             EXPECT_EQ(g.pos(), 0);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold) << "founding is free";
             EXPECT_EQ(a.answer<msg::DseCreateGuild>(q).res(), 1) << "one guild at a time";
         }},
        {"DceGuildApproval",  // one applicant admitted, the other refused
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildApproval q;
             q.set_uid(v == 0 ? "40011" : "40012");
             q.set_type(v);
             const auto r = a.answer<msg::DseGuildApproval>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_FALSE(applicant(a, q.uid()));
             EXPECT_EQ(memberPos(a, q.uid()), v == 0 ? 2 : -1);
             EXPECT_EQ(applicant(a, "40012"), v == 0) << "the other applicant waits";
         }},
        {"DceGuildExpel",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildExpel q;
             q.set_uid(v == 0 ? "40003" : "40002");
             EXPECT_EQ(a.answer<msg::DseGuildExpel>(q).res(), 0);
             EXPECT_EQ(memberPos(a, q.uid()), -1);
             EXPECT_EQ(memberPos(a, "40002"), v == 0 ? 1 : -1);
         }},
        {"DceGuildFireDeputy",  // the deputy, then the one appointed after
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             const std::string uid = v == 0 ? "40002" : "40003";
             if (v == 1) {
                 msg::DceGuildSetDeputy set;
                 set.set_uid(uid);
                 EXPECT_EQ(a.answer<msg::DseGuildSetDeputy>(set).res(), 0);
             }
             msg::DceGuildFireDeputy q;
             q.set_uid(uid);
             EXPECT_EQ(a.answer<msg::DseGuildFireDeputy>(q).res(), 0);
             EXPECT_EQ(memberPos(a, uid), 2);
             EXPECT_EQ(a.answer<msg::DseGuildFireDeputy>(q).res(), 1) << "no longer a deputy";
         }},
        {"DceGuildSetDeputy",  // one deputy at a time
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildFireDeputy off;
             off.set_uid(v == 0 ? "40002" : "40003");
             a.send(off);
             msg::DceGuildSetDeputy q;
             q.set_uid(v == 0 ? "40003" : "40002");
             EXPECT_EQ(a.answer<msg::DseGuildSetDeputy>(q).res(), 0);
             EXPECT_EQ(memberPos(a, q.uid()), 1);
             EXPECT_EQ(memberPos(a, off.uid()), 2);
         }},
        {"DceGuildDemise",  // handed to the deputy; the commander, a member now, cannot hand it on
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildDemise q;
             q.set_uid(v == 0 ? "40002" : "40003");
             EXPECT_EQ(a.answer<msg::DseGuildDemise>(q).res(), v);
             EXPECT_EQ(memberPos(a, "40002"), 0);
             EXPECT_EQ(memberPos(a, "40003"), 2);
             EXPECT_EQ(memberPos(a, "30001"), 2);
         }},
        {"DceSetVerifyOptions",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceSetVerifyOptions q;
             q.set_option(v == 0 ? 1 : 0);
             EXPECT_EQ(a.answer<msg::DseSetVerifyOptions>(q).res(), 0);
             EXPECT_EQ(guild(a).verifyoption(), q.option());
         }},
        {"DceModifyNotify",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceModifyNotify q;
             q.set_notify(v == 0 ? "Boss at nine" : "Dinner at eight");
             EXPECT_EQ(a.answer<msg::DseModifyNotify>(q).res(), 0);
             EXPECT_EQ(guild(a).notify(), q.notify());
         }},
        {"DceModifyDeclaration",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceModifyDeclaration q;
             q.set_delcartion(v == 0 ? "Active captains wanted" : "All welcome");
             EXPECT_EQ(a.answer<msg::DseModifyDeclaration>(q).res(), 0);
             EXPECT_EQ(guild(a).declaration(), q.delcartion());
         }},
        {"DceGuildSetMedal",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildSetMedal q;
             q.set_id(v == 0 ? 4 : 7);
             EXPECT_EQ(a.answer<msg::DseGuildSetMedal>(q).res(), 0);
             EXPECT_EQ(guild(a).medal(), q.id());
         }},
        {"DceRenameGuild",  // the record and the directory both carry the new name
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceRenameGuild q;
             q.set_name(v == 0 ? "Iron Gale" : "Salt Spray");
             EXPECT_EQ(a.answer<msg::DseRenameGuild>(q).res(), 0);
             EXPECT_EQ(guild(a).name(), q.name());
             msg::DceSearchGuild search;
             search.set_id("7001");
             EXPECT_EQ(a.answer<msg::DseSearchGuild>(search).data().name(), q.name());
         }},
        {"DceGuildDonate",  // gold, then gems: each the cost and the gains of its kind
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             const auto before = guild(a);
             const char* figure = v == 0 ? "gold" : "cash";
             const long long held = kh::devserver::world::playerFigure(a.state, figure);
             msg::DceGuildDonate q;
             q.set_type(v + 1);
             EXPECT_EQ(a.answer<msg::DseGuildDonate>(q).res(), 0);
             const auto after = guild(a);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, figure), held - (v == 0 ? 10000 : 20));
             EXPECT_EQ(after.activepoint(), before.activepoint() + (v == 0 ? 10 : 30));
             EXPECT_EQ(after.guildpoint(), before.guildpoint() + (v == 0 ? 10 : 30));
             EXPECT_EQ(after.donatetimes(), v + 1);
         }},
        {"DceUpgradeGuildScience",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             const auto levels = [&a] { return a.answer<msg::DseGuildScienceList>(msg::DceGuildScienceList()); };
             const auto before = levels();
             const int points = guild(a).guildpoint();
             msg::DceUpgradeGuildScience q;
             q.set_id(v == 0 ? 1 : 4);
             const auto r = a.answer<msg::DseUpgradeGuildScience>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             const auto after = levels();
             ASSERT_EQ(after.levels_size(), before.levels_size());
             for (int i = 0; i < after.levels_size(); ++i)
                 EXPECT_EQ(after.levels(i), before.levels(i) + (i == q.id() - 1 ? 1 : 0)) << "science " << i + 1;
             EXPECT_EQ(guild(a).guildpoint(), points - 50);
         }},
        {"DceGuildRoller",  // a look at the dice, then a roll
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildRoller q;
             q.set_eventtype(v + 1);
             const auto r = a.answer<msg::DseGuildRoller>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.eventtype(), q.eventtype());
             EXPECT_EQ(r.usetimes(), v);
             EXPECT_EQ(r.rollnum_size(), v == 0 ? 0 : 3);
             int sum = 0;
             for (int n : r.rollnum()) sum += n;
             EXPECT_EQ(r.weekpoint(), sum);
         }},
        {"DceGuildDinner",  // two dinners laid, of two kinds
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildDinner q;
             q.set_eventtype(1);
             q.set_type(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DseGuildDinner>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             const auto open = a.answer<msg::DseGuildDinnerOpen>(msg::DceGuildDinnerOpen());
             EXPECT_EQ(open.usetimes(), v + 1);
             ASSERT_EQ(open.dinfo_size(), v + 1);
             EXPECT_EQ(open.dinfo(v).dinnerid(), r.dinnerid());
             EXPECT_EQ(open.dinfo(v).dinnertype(), q.type());
         }},
        {"DceGuildCoffersDonate",  // gold, then gems into the coffers
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             const auto coffers = [&a] { return a.answer<msg::DseGuildCoffersData>(msg::DceGuildCoffersData()); };
             const auto before = coffers();
             msg::DceGuildCoffersDonate q;
             q.set_donatetype(v + 1);
             const auto r = a.answer<msg::DseGuildCoffersDonate>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.donatetype(), q.donatetype());
             const auto after = coffers();
             EXPECT_EQ(std::stoll(after.gold()), std::stoll(before.gold()) + (v == 0 ? 10000 : 0));
             EXPECT_EQ(after.cash(), before.cash() + (v == 0 ? 0 : 20));
             EXPECT_EQ(after.construction(), before.construction() + 10);
         }},
        {"DceGuildBossOpen",  // the boss asked for, then a second refused while it runs
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildBossOpen q;
             q.set_bosstype(v == 0 ? 2 : 3);
             const auto r = a.answer<msg::DseGuildBossOpen>(q);
             EXPECT_EQ(r.res(), v == 0 ? 0 : 4);
             const auto in = a.answer<msg::DseGuildBossEnter>(msg::DceGuildBossEnter());
             EXPECT_EQ(in.bosstype(), 2);
             EXPECT_EQ(in.guildbossinfo().bosstotalblood(), "200000");
             EXPECT_EQ(in.opendnum(), 1);
         }},
        {"DceGuildBuyGift",  // a small gift, then a large one the points left do not pay
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildBuyGift q;
             q.set_type(v + 1);
             EXPECT_EQ(a.answer<msg::DseGuildBuyGift>(q).res(), v == 0 ? 0 : 3);
             EXPECT_EQ(guild(a).guildpoint(), 200);
         }},
        {"DceGuildInvite",
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildInvite q;
             q.set_uid(v == 0 ? "50001" : "50002");
             EXPECT_EQ(a.answer<msg::DseGuildInvite>(q).res(), 0);
             const auto& invited = a.state["guild"]["invited"];
             ASSERT_EQ(invited.size(), static_cast<std::size_t>(v + 1));
             EXPECT_EQ(invited.back(), q.uid());
             q.set_uid("40003");
             EXPECT_EQ(a.answer<msg::DseGuildInvite>(q).res(), 3) << "a member of a guild";
         }},
        {"DceGuildMail",  // two mails to the members, each kept as sent and in the leader's own mailbox; none past 200 characters
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             if (v == 1) {  // a mail leaves the box between the two: the second still gets an id of its own
                 msg::DceGoldIslandHelp no;
                 no.set_mailid("g1");
                 no.set_isagree(false);
                 EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(no).sucess(), 0);
             }
             msg::DceGuildMail q;
             q.set_text(v == 0 ? "Boss tonight" : "Donate before the reset");
             const std::size_t boxed = a.state["mail"]["system"].size();
             const auto out = a.send(q);
             ASSERT_EQ(out.size(), 2u);
             EXPECT_EQ(dynamic_cast<const msg::DseGuildMail&>(*out[0]).result(), 0);
             const auto* added = dynamic_cast<const msg::DseAddMail*>(out[1].get());
             ASSERT_NE(added, nullptr) << "the leader, a member, gets the mail";
             EXPECT_EQ(added->type(), 1);
             EXPECT_EQ(added->mail().mailid(), 108);
             ASSERT_EQ(added->mail().paramlist_size(), 4);
             EXPECT_EQ(added->mail().paramlist(0), "30001");
             EXPECT_EQ(added->mail().paramlist(2), q.text());
             EXPECT_EQ(added->mail().paramlist(3), "0") << "from the leader";
             const auto& sent = a.state["mail"]["sent"];
             ASSERT_EQ(sent.size(), static_cast<std::size_t>(v + 1));
             EXPECT_EQ(sent.back().value("text", ""), q.text());
             EXPECT_EQ(sent.back().value("guild", ""), "7001");
             const auto& box = a.state["mail"]["system"];
             ASSERT_EQ(box.size(), boxed + 1) << "the next list shows it";
             EXPECT_EQ(box.back()["params"][2], q.text());
             EXPECT_EQ(box.back().value("id", ""), added->mail().id());
             EXPECT_EQ(std::count_if(box.begin(), box.end(),
                                     [&](const nlohmann::json& m) { return m.value("id", "") == added->mail().id(); }),
                       1)
                 << "one mail an id";
             q.set_text(std::string(201, 'x'));
             EXPECT_EQ(a.answer<msg::DseGuildMail>(q).result(), 2);
             EXPECT_EQ(sent.size(), static_cast<std::size_t>(v + 1)) << "a refused mail is not kept";
             EXPECT_EQ(box.size(), boxed + 1) << "nor delivered";
         }},
        {"DceGuildDonateRewardOp",  // the day's figure after a gold donation, then the claim after a gem one
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildDonate donate;
             donate.set_type(v + 1);
             EXPECT_EQ(a.answer<msg::DseGuildDonate>(donate).res(), 0);
             msg::DceGuildDonateRewardOp q;
             q.set_op_type(v);
             const auto r = a.answer<msg::DseGuildDonateRewardOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), v);
             EXPECT_EQ(r.today_donate(), v == 0 ? 310 : 340) << "300 given earlier today, then 10 and 30";
             EXPECT_EQ(r.rewarded(), v);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, GuildRulesAnswerTheMemberGuildOrKindAsked) { sendEachTwice(guildCases()); }

// The donation reward is the day's and a guild member's: outside a guild it
// is refused; on the next server day the figure and the number of donations
// start from nothing, the reward taken the day before is there again and is
// refused until the new day's donations reach it.
TEST(AnswersNameTheRequest, TheDonationRewardCountsTheDaysDonationsOnly) {
    Account a;
    msg::DceGuildDonateRewardOp claim;
    claim.set_op_type(1);
    EXPECT_EQ(a.answer<msg::DseGuildDonateRewardOp>(claim).res(), 5) << "in no guild";
    leadIronTide(a);
    EXPECT_EQ(a.answer<msg::DseGuildDonateRewardOp>(claim).res(), 0);
    msg::DceGuildDonate gold;
    gold.set_type(1);
    EXPECT_EQ(a.answer<msg::DseGuildDonate>(gold).res(), 0);
    EXPECT_EQ(guild(a).donatetimes(), 1);
    // The account's day moves back one: what it did is yesterday's.
    auto& today = a.state["guild"]["donatedToday"];
    today["day"] = today["day"].get<long long>() - 86400;
    auto& reward = a.state["events"]["donationReward"];
    reward["rewardedDay"] = reward["rewardedDay"].get<long long>() - 86400;
    msg::DceGuildDonateRewardOp info;
    info.set_op_type(0);
    const auto fresh = a.answer<msg::DseGuildDonateRewardOp>(info);
    EXPECT_EQ(fresh.today_donate(), 0);
    EXPECT_EQ(guild(a).donatetimes(), 0) << "yesterday's donations";
    EXPECT_EQ(fresh.rewarded(), 0);
    EXPECT_EQ(a.answer<msg::DseGuildDonateRewardOp>(claim).res(), 3) << "nothing donated today";
    msg::DceGuildDonate donate;
    donate.set_type(3);  // 100 gems: 120 of contribution
    EXPECT_EQ(a.answer<msg::DseGuildDonate>(donate).res(), 0);
    EXPECT_EQ(a.answer<msg::DseGuildDonateRewardOp>(claim).res(), 3) << "120 of the 200 needed";
    donate.set_type(3);
    EXPECT_EQ(a.answer<msg::DseGuildDonate>(donate).res(), 0);
    const auto taken = a.answer<msg::DseGuildDonateRewardOp>(claim);
    EXPECT_EQ(taken.res(), 0);
    EXPECT_EQ(taken.today_donate(), 240);
    EXPECT_EQ(taken.rewarded(), 1);
    EXPECT_EQ(guild(a).donatetimes(), 2);
}

// The mailbox's rules: the standard world's mailbox holds a welcome notice
// (m1), a battle report (m2) and the gold island's requests (g1 and g2
// invitations to guard islands 20102 and 20203, g3 and g4 applications to
// guard the commander's island 20105) under the system mails, a mail with
// two oil barrels (m3) under the item mails, one defence report (r1) under
// the first record icon and one award (a1, a barrel) in the award centre.
std::vector<std::string> systemMails(Account& a) {
    msg::DceMailList q;
    q.set_type(1);
    std::vector<std::string> ids;
    const auto list = a.answer<msg::DseMailList>(q);
    for (const auto& m : list.maillist()) ids.push_back(m.id());
    return ids;
}
// Who guards what on the gold islands, as the account keeps it.
nlohmann::json goldIsland(const Account& a) {
    const auto& pve = a.state["pve"];
    return pve.contains("goldIsland") && pve["goldIsland"].is_object() ? pve["goldIsland"] : nlohmann::json::object();
}
bool mailed(Account& a, const std::string& id) {
    const auto ids = systemMails(a);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
long long barrels(Account& a) {
    for (const auto& i : a.state["bag"]["items"])
        if (i.value("id", 0) == 1003) return i.value("count", 0LL);
    return 0;
}

const std::vector<Case>& mailCases() {
    static const std::vector<Case> all = {
        {"DceMailList",
         [](Account& a, int v) {
             msg::DceMailList q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseMailList>(q);
             EXPECT_EQ(r.type(), q.type());
             std::vector<std::string> ids;
             for (const auto& m : r.maillist()) ids.push_back(m.id());
             const std::vector<std::string> listed = v == 0 ? std::vector<std::string>{"m1", "m2", "g1", "g2", "g3", "g4"}
                                                            : std::vector<std::string>{"m3"};
             EXPECT_EQ(ids, listed);
         }},
        {"DceGetMailProp",  // the items of the mail that has them, then of one without
         [](Account& a, int v) {
             const long long held = barrels(a);
             msg::DceGetMailProp q;
             q.set_id(v == 0 ? "m3" : "m1");
             const auto r = a.answer<msg::DseGetMailProp>(q);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.res(), v);
             EXPECT_EQ(barrels(a), held + (v == 0 ? 2 : 0));
             EXPECT_EQ(a.answer<msg::DseGetMailProp>(q).res(), 1) << "taken once";
             EXPECT_EQ(barrels(a), held + (v == 0 ? 2 : 0));
         }},
        {"DceBattleRecordNotifyList",  // the defence reports, then a kind with none
         [](Account& a, int v) {
             a.state["mail"]["records"]["1"][0]["new"] = true;
             msg::DceBattleRecordNotifyList q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseBattleRecordNotifyList>(q);
             EXPECT_EQ(r.type(), q.type());
             ASSERT_EQ(r.recordlist_size(), v == 0 ? 1 : 0);
             if (v == 0) {
                 EXPECT_EQ(r.recordlist(0).id(), "r1");
             }
             EXPECT_EQ(a.state["mail"]["records"]["1"][0].contains("new"), v == 1) << "read: the kind asked for alone";
         }},
        {"DceBattleReview",  // a report of a record icon, then one of the mailbox
         [](Account& a, int v) {
             msg::DceBattleReview q;
             q.set_id(v == 0 ? "r1" : "m2");
             const auto r = a.answer<msg::DseBattleReview>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             q.set_id(v == 0 ? "m1" : "r9");
             EXPECT_EQ(a.answer<msg::DseBattleReview>(q).res(), 1) << "no battle of that id";
         }},
        {"DceGetAward",  // the award waiting, then the same again
         [](Account& a, int v) {
             const long long held = barrels(a);
             msg::DceGetAward q;
             q.set_id("a1");
             const auto r = a.answer<msg::DseGetAward>(q);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.res(), v);
             EXPECT_EQ(barrels(a), held + (v == 0 ? 1 : 0));
             EXPECT_EQ(a.answer<msg::DseAwardCenter>(msg::DceAwardCenter()).awardlist_size(), 0);
         }},
        {"DceChat",  // a line on the world channel, then one on the guild's: each echoed and kept on its own
         [](Account& a, int v) {
             msg::DceChat q;
             q.set_type(1);
             q.set_content("Ready for the boss");
             if (v == 0) {
                 const auto before = a.state;
                 const auto out = a.send(q);
                 ASSERT_EQ(out.size(), 1u) << "a guild line in no guild: neither echoed nor answered";
                 EXPECT_EQ(dynamic_cast<const msg::DseChat&>(*out[0]).res(), 3);
                 EXPECT_EQ(a.state, before) << "and kept nowhere";
             } else {
                 leadIronTide(a);
             }
             q.set_type(v);
             q.set_content(v == 0 ? "Fair winds" : "Ready for the boss");
             const auto out = a.send(q);
             const msg::DseChatMsg* echo = nullptr;
             for (const auto& m : out)
                 if (echo == nullptr) echo = dynamic_cast<const msg::DseChatMsg*>(m.get());
             ASSERT_NE(echo, nullptr);
             EXPECT_EQ(echo->type(), q.type());
             EXPECT_EQ(echo->content(), q.content());
             EXPECT_EQ(echo->uid(), "30001");
             const auto& kept = a.state["social"]["chat"][v == 0 ? "world" : "guild"];
             EXPECT_TRUE(std::any_of(kept.begin(), kept.end(),
                                     [&q](const auto& l) { return l.value("content", "") == q.content(); }));
             const auto& other = a.state["social"]["chat"][v == 0 ? "guild" : "world"];
             EXPECT_TRUE(std::none_of(other.begin(), other.end(),
                                      [&q](const auto& l) { return l.value("content", "") == q.content(); }));
         }},
        {"DceGoldIslandHelp",  // invitation g1 declined, then g2 accepted: each mail answered leaves
         [](Account& a, int v) {
             const std::string id = v == 0 ? "g1" : "g2";
             msg::DceGoldIslandHelp q;
             q.set_mailid(id);
             q.set_isagree(v == 1);
             q.set_type(1);
             EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(q).sucess(), 0);
             EXPECT_FALSE(mailed(a, id));
             EXPECT_EQ(mailed(a, "g2"), v == 0) << "the other invitation waits";
             EXPECT_EQ(goldIsland(a).value("helpislandid", -1), v == 0 ? -1 : 20203);
             const auto kept = a.state;
             EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(q).sucess(), 1) << "answered already";
             q.set_mailid("g3");
             q.set_isagree(false);
             EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(q).sucess(), 1) << "an application is no invitation";
             EXPECT_TRUE(a.state == kept);
         }},
        {"DceGoldIslandAgreeApply",  // application g3 refused, then g4 agreed: its sender guards island 20105
         [](Account& a, int v) {
             const std::string id = v == 0 ? "g3" : "g4";
             msg::DceGoldIslandAgreeApply q;
             q.set_mailid(id);
             q.set_isagree(v == 1);
             EXPECT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(q).sucss(), 0);
             EXPECT_FALSE(mailed(a, id));
             EXPECT_EQ(mailed(a, "g4"), v == 0) << "the other application waits";
             const auto island = goldIsland(a);
             if (v == 0) EXPECT_FALSE(island.contains("guard"));
             else EXPECT_EQ(island.value("guard", nlohmann::json::object()).value("name", ""), "Ironkeel");
             const auto kept = a.state;
             EXPECT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(q).sucss(), 1) << "answered already";
             q.set_mailid("g1");
             EXPECT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(q).sucss(), 1) << "an invitation is no application";
             EXPECT_TRUE(a.state == kept);
             EXPECT_TRUE(mailed(a, "g1"));
         }},
        {"DceGoldIslandOpen",  // Greywake's offer agreed: island 20105 shows its guard; Saltmarsh's 20203 guarded: it shows the commander
         [](Account& a, int v) {
             const auto page = [&a](int sea, int sub) {
                 msg::DceGoldIslandOpen q;
                 q.set_seatype(sea);
                 q.set_subtype(sub);
                 EXPECT_EQ(scriptedKeyFor(q), "") << "a fixed page";
                 const auto r = a.answer<msg::DseGoldIslandOpen>(q);
                 EXPECT_EQ(r.seatype(), sea);
                 EXPECT_EQ(r.subtype(), sub);
                 return r;
             };
             const auto islandOn = [](const msg::DseGoldIslandOpen& p, int id) {
                 for (const auto& i : p.occupyinfo())
                     if (i.islandid() == id) return i;
                 return msg::OccupyIslandUserInfo();
             };
             const int sub = v == 0 ? 1 : 2, island = v == 0 ? 20105 : 20203;
             const auto before = page(2, sub);
             EXPECT_FALSE(islandOn(before, island).ishelp());
             EXPECT_EQ(before.helpislandid(), -1);
             if (v == 0) {
                 msg::DceGoldIslandAgreeApply q;
                 q.set_mailid("g3");
                 q.set_isagree(true);
                 ASSERT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(q).sucss(), 0);
             } else {
                 msg::DceGoldIslandHelp q;
                 q.set_mailid("g2");
                 q.set_isagree(true);
                 ASSERT_EQ(a.answer<msg::DseGoldIslandHelp>(q).sucess(), 0);
             }
             const auto after = page(2, sub);
             const auto shown = islandOn(after, island);
             EXPECT_TRUE(shown.isoccupy());
             EXPECT_TRUE(shown.ishelp());
             EXPECT_EQ(shown.username(), v == 0 ? "Commander" : "Saltmarsh");
             EXPECT_EQ(shown.helpername(), v == 0 ? "Greywake" : "Commander");
             EXPECT_EQ(shown.helperlevel(), v == 0 ? 44 : 12);
             EXPECT_EQ(after.helpislandid(), v == 0 ? -1 : 20203) << "the island the commander guards";
             EXPECT_EQ(after.occupyislandid(), 20105);
             EXPECT_EQ(islandOn(after, 20000 + sub * 100 + 2).helpername(), "Greywake") << "the rival's own guard stays";
             EXPECT_EQ(islandOn(page(1, sub), island).islandid(), 0) << "another sea's page is as it was";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, MailAndChatRulesAnswerTheMailKindReportOrChannelAsked) { sendEachTwice(mailCases()); }

// One guard at a time: an island guarded already takes no second guard, and
// a commander guarding an island accepts no second invitation; either
// refusal keeps the mail, so it can still be declined.
TEST(AnswersNameTheRequest, TheGoldIslandTakesOneGuardAtATime) {
    Account a;
    msg::DceGoldIslandAgreeApply apply;
    apply.set_mailid("g3");
    apply.set_isagree(true);
    EXPECT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(apply).sucss(), 0);
    apply.set_mailid("g4");
    EXPECT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(apply).sucss(), 1);
    EXPECT_TRUE(mailed(a, "g4"));
    EXPECT_EQ(goldIsland(a).value("guard", nlohmann::json::object()).value("name", ""), "Greywake");
    apply.set_isagree(false);
    EXPECT_EQ(a.answer<msg::DseGoldIslandAgreeApply>(apply).sucss(), 0);
    EXPECT_FALSE(mailed(a, "g4"));

    msg::DceGoldIslandHelp help;
    help.set_mailid("g1");
    help.set_isagree(true);
    EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(help).sucess(), 0);
    help.set_mailid("g2");
    EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(help).sucess(), 1);
    EXPECT_TRUE(mailed(a, "g2"));
    EXPECT_EQ(goldIsland(a).value("helpislandid", -1), 20102);
    help.set_isagree(false);
    EXPECT_EQ(a.answer<msg::DseGoldIslandHelp>(help).sucess(), 0);
    EXPECT_FALSE(mailed(a, "g2"));
}

// The friends' rules: the standard world's commander has three friends
// (30101 Tidewatch, 30102 Saltmarsh, 30103 Ironkeel; electricity sent to
// 30102 today), an invitation from 30201 Greyfin, two recommended players
// (30301 Northstar, 30302 Brineheart), a gift of electricity from 30101 with
// five draws left, and 30401 Loudmouth on the block list.
std::vector<std::string> uidsOf(const nlohmann::json& list, bool info) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(info ? p["info"].value("uid", "") : p.value("uid", ""));
    return out;
}
std::vector<std::string> friendUids(Account& a) {
    std::vector<std::string> out;
    const auto list = a.answer<msg::DseFriendList>(msg::DceFriendList());
    for (const auto& f : list.friendlist()) out.push_back(f.info().uid());
    return out;
}
bool holds(const std::vector<std::string>& list, const std::string& uid) {
    return std::find(list.begin(), list.end(), uid) != list.end();
}
// A second invitation, from 30202 Seaspray.
void secondInvitation(Account& a) {
    a.state["social"]["invited"].push_back(
        {{"info", {{"uid", "30202"}, {"name", "Seaspray"}, {"level", 17}, {"power", 9900}}}, {"time", kNow - 60}});
}

const std::vector<Case>& friendCases() {
    static const std::vector<Case> all = {
        {"DceInviteFriend",  // each recommended player invited leaves the recommendations alone
         [](Account& a, int v) {
             msg::DceInviteFriend q;
             q.set_uid(v == 0 ? "30301" : "30302");
             q.set_name(v == 0 ? "Northstar" : "Brineheart");
             const auto r = a.answer<msg::DseInviteFriend>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.name(), q.name());
             const auto left = uidsOf(a.state["social"]["recommend"], false);
             EXPECT_FALSE(holds(left, q.uid()));
             EXPECT_EQ(holds(left, "30302"), v == 0);
             q.set_uid(v == 0 ? "30101" : "30103");
             EXPECT_EQ(a.answer<msg::DseInviteFriend>(q).result(), 1) << "a friend already";
         }},
        {"DceAddFriend",  // the invitation accepted becomes a friend, the other stays an invitation
         [](Account& a, int v) {
             if (v == 0) secondInvitation(a);
             msg::DceAddFriend q;
             q.set_uid(v == 0 ? "30201" : "30202");
             EXPECT_EQ(a.answer<msg::DseAddFriend>(q).result(), 0);
             EXPECT_TRUE(holds(friendUids(a), q.uid()));
             EXPECT_EQ(holds(friendUids(a), "30202"), v == 1);
             const auto invited = a.answer<msg::DseInvitedList>(msg::DceInvitedList());
             EXPECT_EQ(invited.invitedlist_size(), 1 - v);
             EXPECT_EQ(a.answer<msg::DseAddFriend>(q).result(), 1) << "accepted once";
             EXPECT_EQ(friendUids(a).size(), 4u + v);
         }},
        {"DceRefuseAddFriend",
         [](Account& a, int v) {
             if (v == 0) secondInvitation(a);
             msg::DceRefuseAddFriend q;
             q.set_uid(v == 0 ? "30202" : "30201");
             q.set_name(v == 0 ? "Seaspray" : "Greyfin");
             const auto r = a.answer<msg::DseRefuseAddFriend>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.name(), q.name());
             EXPECT_FALSE(holds(friendUids(a), q.uid())) << "refused, not a friend";
             const auto invited = uidsOf(a.state["social"]["invited"], true);
             EXPECT_FALSE(holds(invited, q.uid()));
             EXPECT_EQ(holds(invited, "30201"), v == 0);
             EXPECT_EQ(a.answer<msg::DseRefuseAddFriend>(q).result(), 1) << "no such invitation now";
         }},
        {"DceDeleteFriend",
         [](Account& a, int v) {
             msg::DceDeleteFriend q;
             q.set_uid(v == 0 ? "30101" : "30103");
             q.set_name(v == 0 ? "Tidewatch" : "Ironkeel");
             const auto r = a.answer<msg::DseDeleteFriend>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.name(), q.name());
             const auto left = friendUids(a);
             EXPECT_EQ(left.size(), 2u - v);
             EXPECT_FALSE(holds(left, q.uid()));
             EXPECT_TRUE(holds(left, "30102"));
             EXPECT_EQ(a.answer<msg::DseDeleteFriend>(q).result(), 1) << "no longer a friend";
         }},
        {"DceSendElectric",  // to one friend, then to another; a second send to the same is refused
         [](Account& a, int v) {
             msg::DceSendElectric q;
             q.set_type(0);
             q.set_uid(v == 0 ? "30101" : "30103");
             q.set_name(v == 0 ? "Tidewatch" : "Ironkeel");
             const auto r = a.answer<msg::DseSendElectric>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.name(), q.name());
             EXPECT_EQ(r.type(), 0);
             const auto list = a.answer<msg::DseFriendList>(msg::DceFriendList());
             for (const auto& f : list.friendlist())
                 EXPECT_EQ(f.issend(), f.info().uid() == "30102" || f.info().uid() == q.uid() ||
                                           (v == 1 && f.info().uid() == "30101"))
                     << f.info().uid();
             EXPECT_EQ(a.answer<msg::DseSendElectric>(q).result(), 2) << "sent today";
         }},
        {"DceDrawElectric",  // the gift of the friend named, each draw one electricity and one draw
         [](Account& a, int v) {
             if (v == 0)
                 a.state["social"]["gifts"].push_back(
                     {{"info", {{"uid", "30103"}, {"name", "Ironkeel"}}}, {"time", kNow - 30}});
             msg::DceDrawElectric q;
             q.set_uid(v == 0 ? "30103" : "30101");
             const auto r = a.answer<msg::DseDrawElectric>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.drawnum(), 4 - v);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "electric"), 41 + v);
             const auto gifts = a.answer<msg::DseRecElectricList>(msg::DceRecElectricList());
             ASSERT_EQ(gifts.electriclist_size(), 1 - v);
             if (v == 0) {
                 EXPECT_EQ(gifts.electriclist(0).info().uid(), "30101");
             }
             EXPECT_EQ(a.answer<msg::DseDrawElectric>(q).result(), 1) << "drawn once";
         }},
        {"DceBlackListOpt",  // a friend blocked, then the old entry unblocked
         [](Account& a, int v) {
             msg::DceBlackListOpt q;
             q.set_type(v);
             q.set_uid(v == 0 ? "30103" : "30401");
             const auto out = a.send(q);
             ASSERT_FALSE(out.empty());
             const auto* r = dynamic_cast<const msg::DseBlackListOpt*>(out[0].get());
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->res(), 0);
             EXPECT_EQ(r->uid(), q.uid());
             EXPECT_EQ(r->type(), v);
             std::vector<std::string> blocked;
             const auto list = a.answer<msg::DseBlackList>(msg::DceBlackList());
             for (const auto& b : list.blacklist()) blocked.push_back(b.uid());
             EXPECT_EQ(holds(blocked, q.uid()), v == 0);
             EXPECT_TRUE(holds(blocked, "30103"));
             if (v == 0) {
                 EXPECT_EQ(list.blacklist(1).name(), "Ironkeel") << "the friend's own record";
             }
             EXPECT_EQ(a.answer<msg::DseBlackListOpt>(q).res(), 1) << (v == 0 ? "blocked already" : "not blocked");
             // The entry pushed after a block says whether the player blocked is a friend.
             q.set_type(0);
             q.set_uid(v == 0 ? "30101" : "30999");
             EXPECT_EQ(a.answer<msg::DseBlackList>(q).blacklist(0).isfriend(), v == 0) << q.uid();
         }},
        {"DceSearchPlayer",  // a recommended player, then a friend, each by name
         [](Account& a, int v) {
             msg::DceSearchPlayer q;
             q.set_name(v == 0 ? "Northstar" : "Tidewatch");
             const auto r = a.answer<msg::DseSearchPlayer>(q);
             EXPECT_EQ(r.uid(), v == 0 ? "30301" : "30101");
             EXPECT_EQ(r.name(), q.name());
             q.set_name(v == 0 ? "Nobody" : "tidewatch");
             EXPECT_EQ(a.answer<msg::DseSearchPlayer>(q).uid(), "-1");
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, FriendRulesAnswerThePlayerAsked) { sendEachTwice(friendCases()); }

// A scouted fleet is the world's record of the commander named: an arena
// top-ten row with its ship types (the third position empty), then a chat
// line's sender, whose record keeps no ships.
TEST(AnswersNameTheRequest, AScoutShowsTheFleetOfTheCommanderNamed) {
    sendEachTwice({{"DceScoutSoldier", [](Account& a, int v) {
                        const auto before = a.state;
                        msg::DceScoutSoldier q;
                        q.set_uid(v == 0 ? "4000000101" : "30102");
                        const auto r = a.answer<msg::DseScoutSoldier>(q);
                        EXPECT_EQ(r.res(), 0);
                        EXPECT_EQ(r.uid(), q.uid());
                        ASSERT_EQ(r.ship_size(), 3);
                        const std::string owner = v == 0 ? "Stormcaller" : "Saltmarsh";
                        const std::vector<int> types = v == 0 ? std::vector<int>{110100, 110101, 0}
                                                              : std::vector<int>{110101, 0, 110102};
                        for (int slot = 0; slot < 3; ++slot) {
                            SCOPED_TRACE(slot);
                            const auto& ship = r.ship(slot);
                            EXPECT_EQ(ship.shipid(), types[static_cast<std::size_t>(slot)]);
                            if (types[static_cast<std::size_t>(slot)] == 0) {
                                EXPECT_EQ(ship.id(), "0") << "an empty position";
                                continue;
                            }
                            EXPECT_EQ(ship.id(), q.uid() + "-" + std::to_string(slot + 1));
                            EXPECT_EQ(ship.name().rfind(owner + " ", 0), 0u) << ship.name();
                            EXPECT_EQ(ship.level(), v == 0 ? 80 : 20);
                        }
                        EXPECT_EQ(r.captionid(), q.uid() + "-1");
                        q.set_uid("49999999");
                        const auto unknown = a.answer<msg::DseScoutSoldier>(q);
                        EXPECT_EQ(unknown.res(), 1) << "the world keeps no such commander";
                        EXPECT_EQ(unknown.ship_size(), 0);
                        EXPECT_EQ(a.state, before) << "a scout changes nothing";
                    }}});
}

// The welfare pages' rules: the standard account has signed in twice this
// month, not yet today, and holds 1,250,000 gold.
long long gold(Account& a) { return kh::devserver::world::playerFigure(a.state, "gold"); }
msg::DseActivityData welfare(Account& a) { return a.answer<msg::DseActivityData>(msg::DceActivityData()); }
// The account's server day moves back one: what it did today is yesterday's.
void dayPasses(Account& a, const char* key) {
    auto& w = a.state["welfare"];
    ASSERT_TRUE(w.contains(key) && w[key].is_number()) << key << ": no day kept";
    w[key] = w[key].get<long long>() - 86400;
}

const std::vector<Case>& welfareCases() {
    static const std::vector<Case> all = {
        {"DceMonthSignTake",  // today's sign-in (day 3: 2 of item 1010 in every month), then tomorrow's
                              // (day 4: 1 of item 1003); a second one on a day is refused
         [](Account& a, int v) {
             if (v == 1) dayPasses(a, "signedDay");
             EXPECT_EQ(welfare(a).monthsign_cantake(), 1);
             const int item = v == 0 ? 1010 : 1003, count = v == 0 ? 2 : 1;
             const long long held = kh::devserver::world::bagHeld(a.state, item);
             const auto r = a.answer<msg::DseMonthSignTake>(msg::DceMonthSignTake());
             EXPECT_EQ(r.result(), 0);
             ASSERT_EQ(r.droplist().droplist_size(), 1);
             EXPECT_EQ(r.droplist().droplist(0).id(), item) << "the day's row of the sign-in table";
             EXPECT_EQ(r.droplist().droplist(0).count(), count);
             EXPECT_EQ(welfare(a).monthsigntake(), 3 + v);
             EXPECT_EQ(welfare(a).monthsign_cantake(), 0);
             EXPECT_EQ(a.answer<msg::DseMonthSignTake>(msg::DceMonthSignTake()).result(), 1) << "signed in today";
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held + count) << "what it showed is granted, once";
             EXPECT_EQ(welfare(a).monthsigntake(), 3 + v);
         }},
        {"DceActivity",  // the day's gift, then the week's; each claimed once
         [](Account& a, int v) {
             msg::DceActivity q;
             q.set_id(15 + v);
             const auto r = a.answer<msg::DseActivity>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             const auto data = welfare(a);
             EXPECT_EQ(data.daygiftenable(), 1);
             EXPECT_EQ(data.weekgiftenable(), v);
             EXPECT_EQ(a.answer<msg::DseActivity>(q).res(), 1) << "taken";
         }},
        {"DceActivity",  // an oil meal at the account's midnight, outside its hours: the noon one, then the
                         // midnight one (20:20-21:59); each refused and not taken
         [](Account& a, int v) {
             msg::DceActivity q;
             q.set_id(2);
             q.set_type(v == 0 ? 1 : 3);
             EXPECT_EQ(a.answer<msg::DseActivity>(q).res(), 2);
             const auto data = welfare(a);
             EXPECT_FALSE(data.oil_noon());
             EXPECT_FALSE(data.oil_midnight());
         }},
        {"DceGeneralWelfareOp",  // a free tier, then the recharge tier of the same id
         [](Account& a, int v) {
             // Tier 3's free gift 5003 (50 gems, a 1006), its recharge gift 5004 (100 gems, a blueprint chest 1027).
             const int item = v == 0 ? 1006 : 1027;
             const long long gemsGiven = v == 0 ? 50 : 100;
             const auto gems = [&a] { return kh::devserver::world::playerFigure(a.state, "cash"); };
             const auto held = [&a, item] { return kh::devserver::world::bagHeld(a.state, item); };
             const long long gemsBefore = gems(), heldBefore = held();
             msg::DceGeneralWelfareOp q;
             q.set_op_type(v + 1);
             q.set_reward_id(3);
             const auto r = a.answer<msg::DseGeneralWelfareOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), q.op_type());
             EXPECT_EQ(r.reward_id(), 3);
             EXPECT_EQ(r.got_free_ids_size(), 1);
             EXPECT_EQ(r.got_recharge_ids_size(), v);
             EXPECT_EQ(gems(), gemsBefore + gemsGiven) << "the gift the tier names is granted";
             EXPECT_EQ(held(), heldBefore + 1);
             EXPECT_EQ(a.answer<msg::DseGeneralWelfareOp>(q).res(), 2) << "taken";
             q.set_reward_id(9);
             EXPECT_EQ(a.answer<msg::DseGeneralWelfareOp>(q).res(), 1) << "no such tier";
             EXPECT_EQ(gems(), gemsBefore + gemsGiven) << "a refusal grants nothing";
             EXPECT_EQ(held(), heldBefore + 1);
         }},
        {"DceWeal",  // two trainee packs, each claimed once its product is bought
         [](Account& a, int v) {
             msg::DceWeal q;
             q.set_bigtype(2);
             q.set_smalltype(v + 2);
             EXPECT_EQ(a.answer<msg::DseWeal>(q).res(), 1) << "not bought";
             a.state["player"]["firstrechargelist"] = nlohmann::json::array({q.smalltype()});
             const auto r = a.answer<msg::DseWeal>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.bigtype(), 2);
             EXPECT_EQ(r.smalltype(), q.smalltype());
             EXPECT_EQ(a.answer<msg::DseWeal>(q).res(), 1) << "taken";
         }},
        {"DceLoginBigGift",  // the day that is ready, then one that is not
         [](Account& a, int v) {
             msg::DceLoginBigGift q;
             q.set_daynum(v);
             EXPECT_EQ(a.answer<msg::DseLoginBigGift>(q).res(), v);
             const auto days = a.answer<msg::DseLoginBigGiftData>(msg::DceLoginBigGiftData());
             ASSERT_EQ(days.receivelist_size(), 7);
             EXPECT_EQ(days.receivelist(0), 1) << "taken";
             EXPECT_EQ(days.receivelist(1), 0) << "not ready, left as it was";
         }},
        {"DceHolidayPackOp",
         [](Account& a, int v) {
             msg::DceHolidayPackOp q;
             q.set_op_type(1);
             q.set_type(v == 0 ? 2 : 1);
             const auto r = a.answer<msg::DseHolidayPackOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             ASSERT_EQ(r.reward_list_size(), v + 1);
             EXPECT_EQ(r.reward_list(v), q.type());
             EXPECT_EQ(a.answer<msg::DseHolidayPackOp>(q).res(), 1) << "taken";
         }},
        {"DceLogOffRecoveryOp",  // an entry recovered for its row's 20000 gold, then again for its 20 gems; each brings two 1004
         [](Account& a, int v) {
             const long long held = gold(a), c = kh::devserver::world::playerFigure(a.state, "cash"),
                             items = kh::devserver::world::bagHeld(a.state, 1004);
             msg::DceLogOffRecoveryOp q;
             q.set_opt(v + 1);
             q.set_index(1);
             const auto r = a.answer<msg::DseLogOffRecoveryOp>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.opt(), q.opt());
             EXPECT_EQ(r.index(), 1);
             ASSERT_EQ(r.recovery_item_list_size(), 1);
             EXPECT_EQ(r.recovery_item_list(0).state(), v + 1);
             EXPECT_EQ(gold(a), held - (v == 0 ? 20000 : 0));
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), c - (v == 0 ? 0 : 20));
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1004), items + 2);
             const auto after = a.state;
             EXPECT_EQ(a.answer<msg::DseLogOffRecoveryOp>(q).result(), 2) << "recovered that way";
             EXPECT_EQ(a.state, after) << "a refusal takes and grants nothing";
         }},
        {"DceMonthCard",  // today's gems, then tomorrow's
         [](Account& a, int v) {
             if (v == 1) dayPasses(a, "monthCardDay");
             EXPECT_EQ(a.answer<msg::DseMonthCard>(msg::DceMonthCard()).res(), 0);
             EXPECT_EQ(a.answer<msg::DseMonthCard>(msg::DceMonthCard()).res(), 1) << "taken today";
         }},
        {"DceConsumeExchange",  // one of a row, then two of another, each at its row's price, from the 200 points
         [](Account& a, int v) {
             msg::DceConsumeExchange q;
             q.set_id(v == 0 ? 1 : 2);
             q.set_exchangenum(1);
             const auto r = a.answer<msg::DseConsumeExchange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.reqid(), q.id());
             EXPECT_EQ(r.num(), q.exchangenum());
             const auto data = a.answer<msg::DseConsumeExchangeData>(msg::DceConsumeExchangeData());
             EXPECT_EQ(data.spyscore(), v == 0 ? 150 : 30) << "50, then 120 points";
             ASSERT_EQ(data.spyexchange_ids_size(), 3) << "every offer of the table";
             for (int i = 0; i < data.spyexchange_ids_size(); ++i)
                 EXPECT_EQ(data.spyexchange_times(i), data.spyexchange_ids(i) <= v + 1 ? 1 : 0) << data.spyexchange_ids(i);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseConsumeExchange>(q).res(), 1) << "120 points wanted";
                 EXPECT_EQ(a.answer<msg::DseConsumeExchangeData>(msg::DceConsumeExchangeData()).spyscore(), 30);
             }
         }},
        {"DceSuperExchangeItem",  // five pieces of the first captain for 40 points, then two tens of the third for 200
         [](Account& a, int v) {
             const auto pieces = [&a](int id) {
                 long long n = 0;
                 for (const auto& p : a.state["gear"]["captainPieces"]["captainpiecelist"])
                     if (p.value("id", 0) == id) n += p.value("count", 0LL);
                 return n;
             };
             const long long first = pieces(2101), third = pieces(2103);
             msg::DceSuperExchangeItem q;
             q.set_id(v == 0 ? 1 : 3);
             q.set_exchangenum(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DseSuperExchangeItem>(q);
             EXPECT_EQ(r.sucess(), v == 0 ? 0 : 1) << "160 points left for 200";
             EXPECT_EQ(r.num(), q.exchangenum());
             EXPECT_EQ(pieces(2101), first + (v == 0 ? 5 : 0));
             EXPECT_EQ(pieces(2103), third) << "a refusal gives nothing";
             const auto info = a.answer<msg::DseSuperExchangeInfo>(msg::DceSuperExchangeInfo());
             EXPECT_EQ(info.point(), 160);
             ASSERT_EQ(info.items_size(), 4) << "every offer of the table";
             for (const auto& it : info.items()) EXPECT_EQ(it.num(), it.id() == 1 ? 1 : 0) << it.id();
         }},
        {"DceArmamentExchange",  // two goods, each its own count and price; the gift shown is granted
         [](Account& a, int v) {
             const long long held = gold(a);
             msg::DceArmamentExchange q;
             q.set_op_type(1);
             q.set_exchange_id(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DseArmamentExchange>(q);
             // 200 tickets: good 1 (100) is taken, then good 2 (200) is refused.
             EXPECT_EQ(r.res(), v == 0 ? 0 : 2);
             EXPECT_EQ(r.op_type(), 1);
             ASSERT_EQ(r.exchange_list_size(), 2);
             for (const auto& e : r.exchange_list()) EXPECT_EQ(e.valid_num(), e.exchange_id() == 1 ? 4 : 5) << e.exchange_id();
             EXPECT_EQ(r.armament_ticket(), 100);
             EXPECT_EQ(r.exchangeprizes().droplist_size(), v == 0 ? 2 : 0) << "gift 5001: gold and speed-ups";
             EXPECT_EQ(gold(a), held + (v == 0 ? 20000 : 0));
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, WelfareRulesAnswerTheGiftDayOrRowAsked) { sendEachTwice(welfareCases()); }

// A share claim answers from the type it names and the shares already made:
// the first share once for 100 gems, the daily share once a server day for
// 20, as their screens say; a moment of progress each time, for nothing; a
// refusal changes nothing and sends no new list.
TEST(AnswersNameTheRequest, ShareClaimsFollowTheTypeAndTheSharesMade) {
    struct Step {
        const char* what;
        int type;
        bool nextDay;  // a server day passes before the claim
        bool granted;
        long long gems;  // the gems it brings
    };
    const Step steps[] = {
        {"the first share", 4, false, true, 100},
        {"the first share again", 4, false, false, 0},
        {"the daily share", 5, false, true, 20},
        {"the daily share again today", 5, false, false, 0},
        {"the daily share the next day", 5, true, true, 20},
        {"the first share on a later day", 4, true, false, 0},
        {"a level reached", 1, false, true, 0},
        {"a level reached again", 1, false, true, 0},
        {"no such share", 9, false, false, 0},
    };
    Account a;
    for (const auto& s : steps) {
        if (s.nextDay) dayPasses(a, "sharedDay");
        const nlohmann::json before = a.state;
        const long long gemsBefore = kh::devserver::world::playerFigure(a.state, "cash");
        msg::DceWechatShare q;
        q.set_type(s.type);
        const auto replies = a.send(q);
        ASSERT_FALSE(replies.empty()) << s.what;
        const auto* verdict = dynamic_cast<const msg::DseWechatShare*>(replies.front().get());
        ASSERT_NE(verdict, nullptr) << s.what;
        EXPECT_EQ(verdict->res(), s.granted) << s.what;
        // A granted claim sends the share list again, showing the share made,
        // and the commander's record with the gems it brought.
        EXPECT_EQ(replies.size(), s.granted ? (s.gems > 0 ? 3u : 2u) : 1u) << s.what;
        EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash") - gemsBefore, s.gems) << s.what;
        if (!s.granted) {
            EXPECT_EQ(a.state, before) << s.what << ": a refusal changes nothing";
        }
        if (s.type == 4 || s.type == 5) {
            const auto data = welfare(a);
            ASSERT_GT(data.share_size(), s.type) << s.what;
            EXPECT_TRUE(data.share(s.type)) << s.what << ": kept as made";
        }
    }
}

// The welfare window's sign-in gift (activity 1): once claimed, the welfare
// data the server sends next shows it claimed, so a window redrawn from that
// data does not offer the claim again.
TEST(AnswersNameTheRequest, TheWelfareDataShowsTheSignInGiftOnceClaimed) {
    Account a;
    const auto before = welfare(a);
    ASSERT_FALSE(before.signin_received());
    msg::DceActivity q;
    q.set_id(1);
    EXPECT_EQ(a.answer<msg::DseActivity>(q).res(), 0);
    const auto after = welfare(a);
    EXPECT_TRUE(after.signin_received());
    EXPECT_EQ(after.signin(), before.signin() + 1) << "the day signed counts";
    EXPECT_EQ(a.answer<msg::DseActivity>(q).res(), 1) << "claimed once";
    EXPECT_TRUE(welfare(a).signin_received());
}

// The day's spend is the gems the rules took today, whichever took them; its
// reward wants the event's threshold (100) reached and is taken once a day.
TEST(AnswersNameTheRequest, TheDaysSpendIsWhatTheRulesTookTodayAndItsRewardIsTakenOnceADay) {
    Account a;
    msg::DceDailyConsume info;
    info.set_type(0);
    msg::DceDailyConsume take;
    take.set_type(1);
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(info).consume(), 0);
    const long long gems = kh::devserver::world::playerRecord(a.state).cash();
    msg::DceBuyOil oil;  // 50 gems
    a.send(oil);
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(info).consume(), 50);
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(take).err(), 1) << "below the threshold";
    EXPECT_FALSE(a.answer<msg::DseDailyConsume>(info).status()) << "a refused claim takes nothing";
    msg::DceBuy goods;  // the shop's goods 3: 120 gems
    goods.set_id(3);
    goods.set_count(1);
    a.send(goods);
    EXPECT_EQ(kh::devserver::world::playerRecord(a.state).cash(), gems - 170);
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(info).consume(), 170);
    // The reward is the event's gift (parameter 2: 5201, three stacks of the bag).
    const std::pair<int, long long> reward[] = {{1004, 5}, {1005, 2}, {1010, 3}};
    std::vector<long long> before;
    for (const auto& [id, count] : reward) before.push_back(kh::devserver::world::bagHeld(a.state, id));
    const auto heldNow = [&] {
        std::vector<long long> out;
        for (const auto& [id, count] : reward) out.push_back(kh::devserver::world::bagHeld(a.state, id));
        return out;
    };
    const auto claimed = a.answer<msg::DseDailyConsume>(take);
    EXPECT_EQ(claimed.err(), 0);
    EXPECT_TRUE(claimed.status());
    EXPECT_EQ(heldNow(), (std::vector<long long>{before[0] + 5, before[1] + 2, before[2] + 3})) << "the gift is granted";
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(take).err(), 2) << "taken today";
    EXPECT_EQ(heldNow()[0], before[0] + 5) << "a refused claim grants nothing";
    // The account's day moves back one: the spend and the reward taken are yesterday's.
    for (const char* area : {"welfare", "spend"}) {
        auto& record = a.state[area];
        const char* key = std::string(area) == "welfare" ? "dailySpendDay" : "day";
        ASSERT_TRUE(record.contains(key)) << area << ": no day kept";
        record[key] = record[key].get<long long>() - 86400;
    }
    const auto today = a.answer<msg::DseDailyConsume>(info);
    EXPECT_EQ(today.consume(), 0);
    EXPECT_FALSE(today.status());
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(take).err(), 1) << "nothing spent today";
    goods.set_id(1);  // 20 gems each
    goods.set_count(5);
    a.send(goods);
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(info).consume(), 100);
    EXPECT_EQ(a.answer<msg::DseDailyConsume>(take).err(), 0);
}

// The recharge events: of the seven recharge days the first is reached; of
// the three rebates the first is met; product 2 was recharged twice, product
// 4 once; 60 gems were recharged today, the first armament task's amount.
const std::vector<Case>& rechargeCases() {
    static const std::vector<Case> all = {
        {"DceRechargeSevenDayRequest",  // the day reached (its gift 5501's 20000 gold), then one not reached
         [](Account& a, int v) {
             const long long held = gold(a);
             msg::DceRechargeSevenDayRequest q;
             q.set_day(v == 0 ? 1 : 3);
             const auto r = a.answer<msg::DseRechargeSevenDayRequest>(q);
             EXPECT_EQ(r.result(), v == 0 ? 0 : 1);
             EXPECT_EQ(r.data().everydaystate(0), 2) << "day 1 taken";
             EXPECT_EQ(r.data().everydaystate(2), 0) << "day 3 not reached";
             EXPECT_EQ(gold(a), held + (v == 0 ? 20000 : 0));
             q.set_day(1);
             EXPECT_EQ(a.answer<msg::DseRechargeSevenDayRequest>(q).result(), 3) << "taken";
             EXPECT_EQ(gold(a), held + (v == 0 ? 20000 : 0));
         }},
        {"DceRechargeBackGift",  // the met rebate, then one not met
         [](Account& a, int v) {
             msg::DceRechargeBackGift q;
             q.set_id(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DseRechargeBackGift>(q);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.res(), v == 0 ? 0 : 2);
             const auto data = a.answer<msg::DseRechargeBackGiftData>(q);
             EXPECT_TRUE(data.backgiftlist(0).hadget());
             EXPECT_FALSE(data.backgiftlist(1).hadget());
         }},
        {"DceRechargeGiftGain",  // each product's next gift, its row's gift granted (5001: 20000 gold; 5002: 50000 gold)
         [](Account& a, int v) {
             const long long held = gold(a);
             msg::DceRechargeGiftGain q;
             q.set_cashid(v == 0 ? 2 : 4);
             q.set_times(1);
             const auto r = a.answer<msg::DseRechargeGiftGain>(q);
             ASSERT_GE(r.list().droplist_size(), 1);
             EXPECT_EQ(r.list().droplist(0).type(), 3);
             EXPECT_EQ(gold(a), held + (v == 0 ? 20000 : 50000));
             const auto info = a.answer<msg::DseRechargeGiftInfo>(msg::DceRechargeGiftInfo());
             EXPECT_EQ(info.get(0), v == 0 ? 1 : 2) << "product 2 (its second gift taken after the first send)";
             EXPECT_EQ(info.get(1), v) << "product 4";
             q.set_times(2);
             EXPECT_EQ(a.answer<msg::DseRechargeGiftGain>(q).list().droplist_size() > 0, v == 0)
                 << (v == 0 ? "recharged twice" : "recharged once");
         }},
        {"DceArmamentDailyRecharge",  // the done task, then one not done
         [](Account& a, int v) {
             const long long held = gold(a);
             msg::DceArmamentDailyRecharge q;
             q.set_op_type(1);
             q.set_task_id(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DseArmamentDailyRecharge>(q);
             EXPECT_EQ(r.res(), v == 0 ? 0 : 2);
             ASSERT_EQ(r.task_liat_size(), 2);
             EXPECT_EQ(r.task_liat(0).status(), 2) << "60 gems recharged today, the first send took it";
             EXPECT_EQ(r.task_liat(1).status(), 0) << "300 wanted";
             EXPECT_EQ(r.task_liat(1).progress(), 60);
             EXPECT_EQ(gold(a), held + (v == 0 ? 20000 : 0)) << "the task's gift";
         }},
        {"DceRechargeLoginOp",  // today's (day 1) login gift, then the reward of its pack 1, which the account bought
         [](Account& a, int v) {
             a.state["events"]["annualRecharge"]["bought"]["1"] = nlohmann::json::array({1});
             msg::DceRechargeLoginOp q;
             q.set_op_type(1);
             q.set_day(1);
             q.set_type(v);
             const auto r = a.answer<msg::DseRechargeLoginOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.op_type(), 1);
             ASSERT_EQ(r.day_list_size(), 5);
             EXPECT_TRUE(r.day_list(0).got_login_reward());
             EXPECT_EQ(r.day_list(0).reward_list_size(), v) << "the pack's reward after the gift";
             for (int i = 1; i < r.day_list_size(); ++i) EXPECT_FALSE(r.day_list(i).got_login_reward()) << i + 1;
         }},
        {"DceRechargeGiftExchange",
         [](Account& a, int v) {
             msg::DceRechargeGiftExchange q;
             // Row 1 (50 points), then row 2 (120), from the 200 points.
             q.set_exchangeid(v == 0 ? 1 : 2);
             q.set_times(1);
             const auto r = a.answer<msg::DseRechargeGiftExchange>(q);
             EXPECT_EQ(r.error(), 0);
             EXPECT_EQ(r.times(), q.times());
             const auto info = a.answer<msg::DseRechargeGiftInfo>(msg::DceRechargeGiftInfo());
             EXPECT_EQ(info.points(), v == 0 ? 150 : 30);
             ASSERT_EQ(info.exchangeid_size(), v + 1);
             for (int i = 0; i < info.exchangeid_size(); ++i) EXPECT_EQ(info.extimes(i), 1);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, RechargeEventRulesAnswerTheDayRebateOrTaskAsked) { sendEachTwice(rechargeCases()); }

// The five-day recharge moves on a day each server day from the day of its
// start: today's login gift is free, a past day's is made up for 15 gems, a
// day not begun is refused, and so is a past day's pack that was not bought;
// after the fifth day every claim is refused. A refusal changes nothing.
TEST(AnswersNameTheRequest, TheFiveDayRechargeFollowsTheEventDay) {
    struct Claim {
        int daysAgo;  // the event's start, in server days before today
        int day, type;
        bool mend;
        long long gems;  // the commander's gems before
        int res;
        long long paid;
    };
    const Claim claims[] = {
        {2, 3, 0, false, 880, 0, 0},   // today's gift (day 3)
        {2, 4, 0, false, 880, 4, 0},   // tomorrow's
        {2, 1, 0, false, 880, 5, 0},   // a past day's, not made up
        {2, 1, 0, true, 880, 0, 15},   // made up
        {2, 2, 0, true, 10, 3, 0},     // too few gems to make up
        {2, 1, 1, false, 880, 0, 0},   // day 1's bought pack
        {2, 2, 1, false, 880, 5, 0},   // day 2's pack, not bought: lapsed
        {0, 1, 2, false, 880, 2, 0},   // today's pack, not bought
        {5, 1, 0, true, 880, 6, 0},    // the sixth day: over
        {0, 0, 0, false, 880, 4, 0},   // no such day
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(::testing::Message() << "start " << c.daysAgo << " days ago, day " << c.day << " type " << c.type);
        Account a;
        for (auto& row : a.state["switches"]["rows"])
            if (row.value("id", 0) == 95) row["start"] = kNow - c.daysAgo * 86400LL;
        a.state["player"]["cash"] = c.gems;
        // The account bought day 1's pack 1 (no purchase completes against the world itself).
        a.state["events"]["annualRecharge"]["bought"]["1"] = nlohmann::json::array({1});
        const auto before = a.state["events"]["annualRecharge"];
        msg::DceRechargeLoginOp q;
        q.set_op_type(1);
        q.set_day(c.day);
        q.set_type(c.type);
        if (c.mend) q.set_is_mend(true);
        const auto out = a.send(q);
        const msg::DseRechargeLoginOp* r = nullptr;
        for (const auto& m : out)
            if (auto* answer = dynamic_cast<const msg::DseRechargeLoginOp*>(m.get())) r = answer;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->res(), c.res);
        // A claim's gift (its table's) may hold gems of its own.
        long long given = 0;
        if (c.res == 0)
            for (const auto& row : kh::devserver::world::kRechargeLoginRows)
                if (row.day == c.day) {
                    const auto gift = kh::devserver::world::giftDrops(c.type == 0 ? row.loginGift : row.slotGifts[c.type - 1]);
                    for (const auto& d : gift.droplist())
                        if (d.type() == 4) given += d.count();
                }
        EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "cash"), c.gems - c.paid + given);
        if (c.res != 0) {
            EXPECT_EQ(out.size(), 1u) << "a refusal sends only its answer";
            EXPECT_EQ(a.state["events"]["annualRecharge"], before) << "a refusal changes nothing";
        } else {
            EXPECT_NE(a.state["events"]["annualRecharge"], before);
        }
    }
}

// The bag's and the shops' rules: the standard bag holds 5 gold chests
// (1001, 5,000 gold each), 12 of 1003, 20 of 1004, 4 of 1006, 6 of 1010 and 3
// oil barrels (1076, 25 oil each); the commander 880 gems and 95 oil.
long long item(Account& a, int id) { return kh::devserver::world::bagHeld(a.state, id); }
long long gems(Account& a) { return kh::devserver::world::playerFigure(a.state, "cash"); }

const std::vector<Case>& shopCases() {
    static const std::vector<Case> all = {
        {"DceUseProp",  // one gold chest, then all the oil barrels at once
         [](Account& a, int v) {
             const int id = v == 0 ? 1001 : 1076;
             const char* figure = v == 0 ? "gold" : "oil";
             const long long before = kh::devserver::world::playerFigure(a.state, figure);
             msg::DceUseProp q;
             q.set_id(id);
             q.set_useten(v);
             const auto r = a.answer<msg::DseUseProp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(r.droplist().droplist_size(), v == 0 ? 1 : 3);
             EXPECT_EQ(item(a, id), v == 0 ? 4 : 0);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, figure), before + (v == 0 ? 5000 : 75));
             EXPECT_EQ(item(a, v == 0 ? 1076 : 1001), v == 0 ? 3 : 4) << "the other item stays";
         }},
        {"DceSellProp",  // two of one stack, then a whole other stack; a stack sold out sells no more
         [](Account& a, int v) {
             const int id = v == 0 ? 1003 : 1010;
             const long long before = gold(a);
             msg::DceSellProp q;
             q.set_id(id);
             q.set_count(v == 0 ? 2 : 6);
             const auto r = a.answer<msg::DseSellProp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(r.count(), q.count());
             EXPECT_EQ(item(a, id), v == 0 ? 10 : 0);
             EXPECT_EQ(gold(a), before + (v == 0 ? 400 : 600));
             q.set_count(11);
             EXPECT_EQ(a.answer<msg::DseSellProp>(q).res(), 1) << "more than is held";
             EXPECT_EQ(gold(a), before + (v == 0 ? 400 : 600));
         }},
        {"DceBuy",  // a row paid in gold, then one in gems with its limit of one a day
         [](Account& a, int v) {
             const int goods = v == 0 ? 1010 : 1006;
             const long long held = item(a, goods), g = gold(a), c = gems(a);
             msg::DceBuy q;
             q.set_id(v == 0 ? 2 : 3);
             q.set_count(1);
             const auto r = a.answer<msg::DseBuy>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(item(a, goods), held + (v == 0 ? 5 : 1));
             EXPECT_EQ(gold(a), g - (v == 0 ? 5000 : 0));
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 120));
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseBuy>(q).res(), 2) << "the day's one bought";
                 EXPECT_EQ(gems(a), c - 120);
                 // The next server day the limit starts again.
                 auto& shop = a.state["bag"]["shop"];
                 ASSERT_TRUE(shop.contains("day") && shop["day"].is_number()) << "no day kept";
                 shop["day"] = shop["day"].get<long long>() - 86400;
                 EXPECT_EQ(a.answer<msg::DseBuy>(q).res(), 0);
                 EXPECT_EQ(item(a, goods), held + 2);
             }
         }},
        {"DceLimitTimeShopBuy",  // row 1 once, then twice more; each gives gift 5001 (20000 gold, two 1004)
         [](Account& a, int v) {
             const long long c = gems(a), g = gold(a), held = item(a, 1004);
             msg::DceLimitTimeShopBuy q;
             q.set_id(1);
             q.set_num(v + 1);
             const auto r = a.answer<msg::DseLimitTimeShopBuy>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.num(), q.num());
             EXPECT_EQ(gems(a), c - 100 * q.num());
             EXPECT_EQ(gold(a), g + 20000 * q.num()) << "the gift's gold";
             EXPECT_EQ(item(a, 1004), held + 2 * q.num()) << "the gift's items";
             const auto info = a.answer<msg::DseLimitTimeShopInfo>(msg::DceLimitTimeShopInfo());
             ASSERT_EQ(info.items_size(), 1);
             EXPECT_EQ(info.items(0).count(), v == 0 ? 1 : 3);
             q.set_num(v == 0 ? 3 : 1);
             EXPECT_EQ(a.answer<msg::DseLimitTimeShopBuy>(q).sucess(), 1) << "past the three allowed";
             q.set_id(2);
             q.set_num(1);
             EXPECT_NE(a.answer<msg::DseLimitTimeShopBuy>(q).sucess(), 0) << "no such row";
             EXPECT_EQ(gems(a), c - 100 * (v + 1));
             EXPECT_EQ(item(a, 1004), held + 2 * (v + 1));
         }},
        {"DceLimitDiscountShop",  // the first offer, then the third; each bought once
         [](Account& a, int v) {
             // The offers are rows 1-3 of the shop's table: a row's goods for its discounted price.
             const auto row = shippedTable("LimitDiscountShop.txt")[v == 0 ? 0 : 2];  // id type item count was now
             const long long held = item(a, row[3]), c = gems(a);
             msg::DceLimitDiscountShop q;
             q.set_opcode(2);
             q.set_index(v == 0 ? 1 : 3);
             const auto r = a.answer<msg::DseLimitDiscountShop>(q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), 2);
             ASSERT_EQ(r.reward().droplist_size(), 1);
             EXPECT_EQ(r.reward().droplist(0).id(), row[3]);
             EXPECT_EQ(item(a, row[3]), held + row[4]);
             EXPECT_EQ(gems(a), c - row[6]);
             EXPECT_EQ(a.answer<msg::DseLimitDiscountShop>(q).ret(), 1) << "bought";
             msg::DceLimitDiscountShop open;
             open.set_opcode(1);
             const auto mall = a.answer<msg::DseLimitDiscountShop>(open).malldata();
             ASSERT_EQ(mall.buyed_size(), v + 1);
             EXPECT_EQ(mall.buyed(v), q.index());
         }},
        {"DceUniversalBlackMarket",  // an offer bought with the market's currency, then blueprints sold for it
         [](Account& a, int v) {
             msg::DceUniversalBlackMarket q;
             if (v == 0) {
                 kh::devserver::world::addBagItem(a.state, 1465, 25);
                 const long long held = item(a, 1002), third = item(a, 1003);
                 q.set_eventtype(4);
                 q.set_exchangeid(2);  // two of item 1002 for 20
                 const auto r = a.answer<msg::DseUniversalBlackMarket>(q);
                 EXPECT_EQ(r.res(), 0);
                 EXPECT_EQ(r.eventtype(), 4);
                 EXPECT_EQ(item(a, 1002), held + 2);
                 EXPECT_EQ(item(a, 1465), 5);
                 EXPECT_EQ(a.answer<msg::DseUniversalBlackMarket>(q).res(), 3) << "exchanged";
                 q.set_exchangeid(3);  // 30 asked, 5 held
                 EXPECT_NE(a.answer<msg::DseUniversalBlackMarket>(q).res(), 0) << "too little currency";
                 EXPECT_EQ(item(a, 1003), third);
                 EXPECT_EQ(item(a, 1465), 5);
                 return;
             }
             q.set_eventtype(2);
             q.add_paperids(1201);
             q.add_papernums(2);
             EXPECT_EQ(a.answer<msg::DseUniversalBlackMarket>(q).res(), 0);
             EXPECT_EQ(blueprints(a, 1201), 0) << "the blueprints sold are gone";
             EXPECT_EQ(item(a, 1465), 25);
             q.set_paperids(0, 1101);  // one held
             EXPECT_EQ(a.answer<msg::DseUniversalBlackMarket>(q).res(), 1);
             EXPECT_EQ(blueprints(a, 1101), 1) << "a refused sale takes nothing";
             EXPECT_EQ(item(a, 1465), 25);
         }},
        {"DceDayDayExchange",
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceDayDayExchange q;
             q.set_id(v == 0 ? 1 : 4);
             const auto r = a.answer<msg::DseDayDayExchange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.point(), 10 * (v + 1));
             EXPECT_EQ(gems(a), c - (v == 0 ? 40 : 480)) << "the row's list price at the day's discount of 8";
             const auto shop = a.answer<msg::DseDayDayOpen>(msg::DceDayDayOpen());
             for (int i = 0; i < shop.idlist_size(); ++i)
                 EXPECT_EQ(shop.idtimes(i), shop.idlist(i) == 1 || (v == 1 && shop.idlist(i) == 4) ? 1 : 0)
                     << shop.idlist(i);
             q.set_id(9);
             EXPECT_EQ(a.answer<msg::DseDayDayExchange>(q).res(), 1) << "not among the goods";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, BagAndShopRulesAnswerTheItemRowOrOfferAsked) { sendEachTwice(shopCases()); }

// The events' shops: four smelting furnaces (101 empty, 201 at 50 of its
// 100), no metal in the bag; plane goods of two login days with gift packs 1
// (three left) and 2 (one left); the limited blueprint draw's first draw free.
int furnaceProgress(const msg::DseAlloySmeltOpt& r, int id) {
    for (const auto& f : r.alloy_list())
        if (f.id() == id) return f.smeltprof();
    return -1;
}

const std::vector<Case>& eventShopCases() {
    static const std::vector<Case> all = {
        {"DceAlloySmeltOpt",  // a pour into each of two furnaces, paid in gems
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceAlloySmeltOpt q;
             q.set_cmd(2);
             q.set_id(v == 0 ? 101 : 201);
             const auto r = a.answer<msg::DseAlloySmeltOpt>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.cmd(), 2);
             EXPECT_EQ(furnaceProgress(r, 101), 10);
             EXPECT_EQ(furnaceProgress(r, 201), v == 0 ? 50 : 60);
             EXPECT_EQ(gems(a), c - 20);
             q.set_id(999);
             EXPECT_EQ(a.answer<msg::DseAlloySmeltOpt>(q).res(), 1) << "no such furnace";
             EXPECT_EQ(gems(a), c - 20);
         }},
        {"DceAlloySmeltOpt",  // a furnace smelted out: the alloy of its progress joins the alloy list
         [](Account& a, int v) {
             const auto before = a.answer<msg::DseAlloyPartsList>(msg::DceAlloyPartsList());
             msg::DceAlloySmeltOpt q;
             q.set_cmd(3);
             q.set_id(v == 0 ? 101 : 201);
             EXPECT_EQ(a.answer<msg::DseAlloySmeltOpt>(q).res(), 0);
             const auto after = a.answer<msg::DseAlloyPartsList>(msg::DceAlloyPartsList());
             ASSERT_EQ(after.datalist_size(), before.datalist_size() + 1);
             const auto& made = after.datalist(after.datalist_size() - 1);
             // 101 is empty: its base alloy; 201 is half full: its advanced one.
             EXPECT_EQ(made.alloypartsid(), v == 0 ? 101 : 203);
             for (const auto& old : before.datalist()) EXPECT_NE(made.id(), old.id()) << "an id of its own";
             EXPECT_EQ(a.answer<msg::DseAlloySmeltOpt>(q).res(), 3) << "smelted out already";
             EXPECT_EQ(a.answer<msg::DseAlloyPartsList>(msg::DceAlloyPartsList()).datalist_size(),
                       after.datalist_size());
         }},
        {"DcePlaneMilitaryGoodsAction",  // a gift pack bought, then a login day claimed; each gives its gift
         [](Account& a, int v) {
             const long long c = gems(a);
             const int given = v == 0 ? 1004 : 1005;  // in gift 5001 (pack 1) x2, in gift 5002 (day 2) x1
             const long long had = item(a, given);
             msg::DcePlaneMilitaryGoodsAction q;
             q.set_actiontype(v == 0 ? 2 : 1);
             q.set_id(v == 0 ? 1 : 2);
             const auto r = a.answer<msg::DsePlaneMilitaryGoodsAction>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.actiontype(), q.actiontype());
             EXPECT_EQ(r.id(), q.id());
             const auto data = a.answer<msg::DsePlaneMilitaryGoodsData>(msg::DcePlaneMilitaryGoodsData());
             EXPECT_EQ(data.discountdata(0).count(), 2) << "pack 1";
             EXPECT_EQ(data.discountdata(1).count(), 1) << "pack 2";
             EXPECT_EQ(data.logingiftlist_size(), v);
             EXPECT_EQ(gems(a), c - (v == 0 ? 30 : 0));
             EXPECT_EQ(item(a, given), had + (v == 0 ? 2 : 1)) << "the gift joins the bag";
             q.set_id(v == 0 ? 3 : 2);
             EXPECT_EQ(a.answer<msg::DsePlaneMilitaryGoodsAction>(q).result(), 1 + (v == 0)) << "none left, or claimed";
             EXPECT_EQ(gems(a), c - (v == 0 ? 30 : 0));
             EXPECT_EQ(item(a, given), had + (v == 0 ? 2 : 1));
             q.set_id(4);
             EXPECT_EQ(a.answer<msg::DsePlaneMilitaryGoodsAction>(q).result(), 4) << "no such pack or day";
         }},
        {"DcePlaneMilitaryGoodsAction",  // card exchange 1: 2 cards for 5 speed-ups, 3 at most
         [](Account& a, int v) {
             if (v == 0) kh::devserver::world::addBagItem(a.state, 1649, 10);
             const long long had = item(a, 1004);
             msg::DcePlaneMilitaryGoodsAction q;
             q.set_actiontype(3);
             q.set_id(1);
             q.set_times(v == 0 ? 2 : 1);
             const auto r = a.answer<msg::DsePlaneMilitaryGoodsAction>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.count(), v == 0 ? 2 : 3) << "exchanges made";
             EXPECT_EQ(item(a, 1649), v == 0 ? 6 : 4) << "the row's cards times the count";
             EXPECT_EQ(item(a, 1004), had + 5 * q.times()) << "the goods join the bag";
             const auto refused = [&](int id, int times, int code, const char* why) {
                 const long long cards = item(a, 1649), goods = item(a, 1004);
                 q.set_id(id);
                 q.set_times(times);
                 EXPECT_EQ(a.answer<msg::DsePlaneMilitaryGoodsAction>(q).result(), code) << why;
                 EXPECT_EQ(item(a, 1649), cards) << why;
                 EXPECT_EQ(item(a, 1004), goods) << why;
             };
             refused(1, 2 - v, 2, "past the count limit");
             refused(3, 1, 3, "10 cards wanted");
             refused(9, 1, 4, "no such row");
             EXPECT_EQ(a.answer<msg::DsePlaneMilitaryGoodsData>(msg::DcePlaneMilitaryGoodsData()).exchangedata(0).count(),
                       v == 0 ? 2 : 3);
         }},
        {"DceLimitSpecialSpy",  // the free draw, then a paid one; each blueprint drawn is held
         [](Account& a, int v) {
             // The draws go round the shipped blueprints: the Nagato's (1101), then the Kongo's (1201), then the Fubuki's.
             const long long c = gems(a);
             const int drawn = v == 0 ? 1101 : 1201;
             const auto held = blueprints(a, drawn), nagatos = blueprints(a, 1101), fubukis = blueprints(a, 1301);
             msg::DceLimitSpecialSpy q;
             q.set_type(2);
             q.set_times(1);
             const auto r = a.answer<msg::DseLimitSpecialSpy>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), 2);
             ASSERT_EQ(r.paperids_size(), 1);
             EXPECT_EQ(r.paperids(0), drawn);
             EXPECT_EQ(blueprints(a, drawn), held + 1);
             EXPECT_EQ(blueprints(a, 1101), nagatos + (v == 0 ? 1 : 0)) << "the first draw's stays";
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 100));
             EXPECT_FALSE(r.isfree());
             q.set_times(10);
             EXPECT_EQ(a.answer<msg::DseLimitSpecialSpy>(q).res(), 1) << "900 gems wanted";
             EXPECT_EQ(blueprints(a, 1301), fubukis);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, EventShopRulesAnswerTheFurnacePackOrDrawAsked) { sendEachTwice(eventShopCases()); }

// Furnace 405 stands at its last phase 30 short of full: its ten pour is a
// pour of the three items it still takes, paid with three metal when held,
// else with three tenths of the ten pours' 180 gems (54), as its button says.
TEST(AnswersNameTheRequest, TheFurnacesLastPourTakesOnlyWhatItFills) {
    struct Row {
        long long metal, gemsTaken, metalTaken;
    };
    for (const Row row : {Row{0, 54, 0}, Row{5, 0, 3}}) {
        SCOPED_TRACE(row.metal);
        Account a;
        kh::devserver::world::addBagItem(a.state, 1602, row.metal);
        const long long c = gems(a);
        msg::DceAlloySmeltOpt q;
        q.set_cmd(2);
        q.set_id(405);
        q.set_ten(true);
        const auto r = a.answer<msg::DseAlloySmeltOpt>(q);
        EXPECT_EQ(r.res(), 0);
        EXPECT_EQ(gems(a), c - row.gemsTaken);
        EXPECT_EQ(item(a, 1602), row.metal - row.metalTaken);
        EXPECT_EQ(furnaceProgress(r, 405), 500) << "full";
    }
}

// The urgent recruit and the urgent dispatch: the package not bought yet,
// challenge 1 reached. The package bought, then the challenge's prize, which
// joins the bag; the prize before the package is refused.
template <class Request, class Reply>
Case urgentCase(const char* name) {
    return {name, [](Account& a, int v) {
                // The urgent events are off the standard schedule: the account is sent them.
                a.state["switches"]["everyActivity"] = true;
                const long long held = item(a, 1004);
                Request q;
                q.set_op_type(v + 1);
                q.set_challenge_id(1);
                if (v == 0) {
                    Request early;
                    early.set_op_type(2);
                    early.set_challenge_id(1);
                    EXPECT_EQ(a.answer<Reply>(early).res(), 2) << "the package first";
                    const auto cash = a.state["player"]["cash"];
                    a.state["player"]["cash"] = 49;
                    EXPECT_NE(a.answer<Reply>(q).res(), 0) << "the package's 50 gems wanted";
                    EXPECT_EQ(gems(a), 49);
                    a.state["player"]["cash"] = cash;
                }
                const long long c = gems(a);
                const auto r = a.answer<Reply>(q);
                EXPECT_EQ(r.res(), 0);
                EXPECT_EQ(r.op_type(), q.op_type());
                EXPECT_EQ(r.status(), 1);
                EXPECT_EQ(r.challenge_list(0).status(), v == 0 ? 1 : 2);
                // Challenge 1's reward: gift 5102 of its row, 20000 gold and two 1004.
                EXPECT_EQ(item(a, 1004), held + (v == 0 ? 0 : 2));
                EXPECT_EQ(gems(a), c - (v == 0 ? 50 : 0)) << "the package's price";
                EXPECT_EQ(a.answer<Reply>(q).res(), v == 0 ? 1 : 2) << "bought, or claimed";
                EXPECT_EQ(item(a, 1004), held + (v == 0 ? 0 : 2));
                EXPECT_EQ(gems(a), c - (v == 0 ? 50 : 0));
                if (v == 1) {
                    a.state["switches"]["everyActivity"] = false;
                    const auto closed = a.state;
                    Request buy;
                    buy.set_op_type(1);
                    EXPECT_EQ(a.answer<Reply>(buy).res(), 5) << "an event not sent to the account";
                    EXPECT_EQ(a.state, closed);
                }
            }};
}

// The military goods' exchange, either world: row 1 of the world's exchange
// table gives `item` x`scale` for `cost1` + `cost2` of the two tokens (20 of
// each held), up to `limit` exchanges. Two exchanges, then one; past the
// limit, of no row, or (the second time, no first tokens left) of row 3 with
// too few tokens, a refusal changes nothing.
struct GoodsExchangeCase {
    int item, scale, cost1, cost2, limit;
};

template <class Request, class Reply>
Case goodsExchangeCase(const char* name, const char* key, GoodsExchangeCase row) {
    return {name, [key, row](Account& a, int v) {
                const long long held = item(a, row.item);
                const auto tokens = [&a, key] {
                    const auto& d = a.state["events"][key];
                    return std::pair<int, int>(d.value("itmenum1", 0), d.value("itmenum2", 0));
                };
                Request q;
                q.set_actiontype(3);
                q.set_id(1);
                q.set_times(v == 0 ? 2 : 1);
                const auto r = a.answer<Reply>(q);
                const int made = v == 0 ? 2 : 3;
                EXPECT_EQ(r.result(), 0);
                EXPECT_EQ(r.actiontype(), 3);
                EXPECT_EQ(r.id(), 1);
                EXPECT_EQ(r.times(), q.times());
                EXPECT_EQ(r.count(), made) << "exchanges made";
                EXPECT_EQ(r.itmenum1(), 20 - made * row.cost1);
                EXPECT_EQ(r.itmenum2(), 20 - made * row.cost2);
                EXPECT_EQ(tokens(), std::make_pair(r.itmenum1(), r.itmenum2())) << "the server keeps the tokens it reports";
                EXPECT_EQ(item(a, row.item), held + q.times() * row.scale) << "the goods join the bag";
                const auto refused = [&](int id, int times, int code, const char* why) {
                    const auto before = tokens();
                    const long long bag = item(a, row.item);
                    Request no;
                    no.set_actiontype(3);
                    no.set_id(id);
                    no.set_times(times);
                    EXPECT_EQ(a.answer<Reply>(no).result(), code) << why;
                    EXPECT_EQ(tokens(), before) << why;
                    EXPECT_EQ(item(a, row.item), bag) << why;
                };
                refused(1, row.limit - made + 1, 2, "past the count limit");
                refused(9, 1, 1, "no such row");
                if (v == 1) {
                    a.state["events"][key]["itmenum1"] = 0;
                    refused(3, 1, 3, "too few tokens");
                }
            }};
}

const std::vector<Case>& eventGoodsCases() {
    static const std::vector<Case> all = {
        urgentCase<msg::DceUrgentRecruit, msg::DseUrgentRecruit>("DceUrgentRecruit"),
        urgentCase<msg::DceUrgentDispatch, msg::DseUrgentDispatch>("DceUrgentDispatch"),
        goodsExchangeCase<msg::DceMilitaryGoodsAction, msg::DseMilitaryGoodsAction>("DceMilitaryGoodsAction", "jzzb",
                                                                                    {1004, 2, 5, 2, 5}),
        goodsExchangeCase<msg::DceSndWorldMilitaryGoodsAction, msg::DseSndWorldMilitaryGoodsAction>(
            "DceSndWorldMilitaryGoodsAction", "riraru_jzzb", {1005, 1, 6, 3, 3}),
        {"DceNavySupply",  // the award earned (pack 1's gift 5104: 20 gems, two 1005), then score-shop row 2 for 30 of the 100 score
         [](Account& a, int v) {
             const long long held = item(a, 1005), c = gems(a);
             msg::DceNavySupply q;
             q.set_opcode(v + 2);
             q.set_id(1);
             q.set_shopitemid(2);
             const auto r = a.answer<msg::DseNavySupply>(q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), q.opcode());
             EXPECT_EQ(item(a, 1005), held + (v == 0 ? 2 : 0)) << "the award joins the bag";
             EXPECT_EQ(gems(a), c + (v == 0 ? 20 : 0));
             EXPECT_EQ(r.items(0).times(), 1);
             EXPECT_EQ(r.score(), v == 0 ? 100 : 70);
             EXPECT_EQ(r.shopitems_size(), v);
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseNavySupply>(q).ret(), 1) << "earned once";
                 EXPECT_EQ(item(a, 1005), held + 2);
             }
         }},
        {"DcePowerRaceOp",  // two grades up to the commander's power (the line-up's: 3745, then 6000); one beyond it refused
         [](Account& a, int v) {
             if (v == 1) a.lineUpOfPower("s-1001", 6000);
             msg::DcePowerRaceOp q;
             q.set_op_type(1);
             q.set_power_grade(v == 0 ? 3000 : 5000);
             const auto r = a.answer<msg::DsePowerRaceOp>(q);
             EXPECT_EQ(r.res(), 0);
             ASSERT_EQ(r.got_grades_size(), v + 1);
             EXPECT_EQ(r.got_grades(v), q.power_grade());
             EXPECT_EQ(a.answer<msg::DsePowerRaceOp>(q).res(), 1) << "claimed";
             q.set_power_grade(8000);
             EXPECT_EQ(a.answer<msg::DsePowerRaceOp>(q).res(), 1) << "beyond the power";
             EXPECT_EQ(a.answer<msg::DsePowerRaceOp>(q).got_grades_size(), v + 1);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, EventGoodsRulesAnswerTheChallengeAwardOrGradeAsked) { sendEachTwice(eventGoodsCases()); }

// The offshore exercise plays its shipped tables: its stages are those of
// OffshoredrillData (a sweep from the start brings each stage's gold, the
// stage after the last is not fought), the n-th reset bought in a day costs
// OffshoredrillresetData's n-th cost and no more are sold, and a VIP level
// allows the VIP table's offshoredrilltimes resets.
TEST(AnswersNameTheRequest, TheOffshoreExercisePlaysItsShippedTables) {
    namespace world = kh::devserver::world;
    const auto stages = kh::test::shippedColumn("OffshoredrillData.txt", "id");
    const auto gold = kh::test::shippedColumn("OffshoredrillData.txt", "goldreward");
    const auto costs = kh::test::shippedColumn("OffshoredrillresetData.txt", "costs");
    const auto levels = kh::test::shippedColumn("vip.txt", "level");
    const auto resets = kh::test::shippedColumn("vip.txt", "offshoredrilltimes");
    ASSERT_FALSE(stages.empty());
    ASSERT_FALSE(costs.empty());
    ASSERT_EQ(levels.size(), resets.size());
    auto op = [](Account& a, int cmd) {
        msg::DceAlloyTowerOpt q;
        q.set_cmd(cmd);
        return a.answer<msg::DseAlloyTowerOpt>(q);
    };
    {
        SCOPED_TRACE("stages");
        Account a;
        a.state["pve"]["alloyTower"] = {{"curstage", 0}, {"maxstage", *std::max_element(stages.begin(), stages.end())},
                                        {"flag", 1}};
        const long long before = world::playerFigure(a.state, "gold");
        msg::DceAlloyTowerOpt sweep;
        sweep.set_cmd(4);
        int swept = 0;
        for (const auto& m : a.send(sweep))
            if (const auto* s = dynamic_cast<const msg::DseBattleStartBySweep*>(m.get())) swept = s->battlelist_size();
        EXPECT_EQ(swept, static_cast<int>(stages.size()));
        long long all = 0;
        for (long long g : gold) all += g;
        EXPECT_EQ(world::playerFigure(a.state, "gold"), before + all);
        EXPECT_EQ(op(a, 3).res(), 4) << "no stage after the table's last";
    }
    {
        SCOPED_TRACE("bought resets");
        Account a;
        a.state["player"]["cash"] = 100000;
        for (std::size_t n = 0; n < costs.size(); ++n) {
            const long long gems = world::playerFigure(a.state, "cash");
            EXPECT_EQ(op(a, 2).res(), 0) << n + 1;
            EXPECT_EQ(world::playerFigure(a.state, "cash"), gems - costs[n]) << n + 1;
        }
        EXPECT_EQ(op(a, 2).res(), 2) << "the table sells no more";
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("VIP " + std::to_string(levels[i]));
        Account a;
        a.state["player"]["viplevel"] = levels[i];
        long long used = 0;
        while (used <= resets[i] && op(a, 5).res() == 0) ++used;
        EXPECT_EQ(used, resets[i]);
    }
}

// The navy supply's score shop sells the rows of its table: each at its
// price, giving its own gift (of the gift table), as often as its limit
// allows (-1: no limit); a row not in the table, a price beyond the score
// and a row at its limit are refused and change nothing.
TEST(AnswersNameTheRequest, TheNavyScoreShopSellsItsTablesRows) {
    const auto shop = shippedTable("seashopscore.txt");  // id, giftID, score, time
    const auto gifts = shippedTable("giftData.txt");     // index, id, type, item, count
    ASSERT_FALSE(shop.empty());
    const auto buy = [](Account& a, int row) {
        msg::DceNavySupply q;
        q.set_opcode(3);
        q.set_shopitemid(row);
        return a.answer<msg::DseNavySupply>(q);
    };
    for (const auto& row : shop) {
        SCOPED_TRACE(::testing::Message() << "row " << row[0]);
        Account a;
        a.state["events"]["navy_supply"]["score"] = 1000;
        std::map<std::pair<int, int>, long long> gain;  // (type, item) -> count
        for (const auto& g : gifts)
            if (g[1] == row[1]) gain[{g[2], g[3]}] += g[4];
        ASSERT_FALSE(gain.empty()) << "gift " << row[1] << " is not in the gift table";
        std::map<std::pair<int, int>, long long> before;
        const auto figure = [&a](int type, int id) {
            if (type == 1) return item(a, id);
            return kh::devserver::world::playerFigure(a.state, type == 3 ? "gold" : "cash");
        };
        for (const auto& [k, n] : gain) before[k] = figure(k.first, k.second);
        const auto r = buy(a, row[0]);
        EXPECT_EQ(r.ret(), 0);
        EXPECT_EQ(r.shopitemid(), row[0]);
        EXPECT_EQ(r.score(), 1000 - row[2]);
        ASSERT_EQ(r.shopitems_size(), 1);
        EXPECT_EQ(r.shopitems(0).times(), 1);
        for (const auto& [k, n] : gain) EXPECT_EQ(figure(k.first, k.second), before[k] + n) << k.first << "/" << k.second;
        // Up to the limit, then refused; a row without one is sold again.
        const int more = row[3] == -1 ? 3 : row[3] - 1;
        for (int i = 0; i < more; ++i) EXPECT_EQ(buy(a, row[0]).ret(), 0);
        if (row[3] != -1) {
            const auto kept = a.state;
            EXPECT_EQ(buy(a, row[0]).ret(), 3) << "at its limit";
            EXPECT_EQ(a.state, kept);
        }
    }
    struct Refusal {
        const char* what;
        int row, score, ret;
    };
    const int dearest = std::max_element(shop.begin(), shop.end(), [](auto& x, auto& y) { return x[2] < y[2]; })->at(0);
    int price = 0;
    for (const auto& row : shop)
        if (row[0] == dearest) price = row[2];
    for (const Refusal& c : {Refusal{"a row not in the table", 99, 1000, 1}, Refusal{"row 0", 0, 1000, 1},
                             Refusal{"beyond the score", dearest, price - 1, 2}}) {
        SCOPED_TRACE(c.what);
        Account a;
        a.state["events"]["navy_supply"]["score"] = c.score;
        const auto kept = a.state;
        EXPECT_EQ(buy(a, c.row).ret(), c.ret);
        EXPECT_EQ(a.state, kept) << "nothing changed";
    }
}

// A figure of the account by drop kind: bag items (1), gold (3), gems (4).
long long dropFigure(Account& a, int type, int id) {
    if (type == 1) return item(a, id);
    return kh::devserver::world::playerFigure(a.state, type == 3 ? "gold" : "cash");
}
std::vector<int> boxCounts(const msg::DseSeiKoScore& s) { return {s.itemnums().begin(), s.itemnums().end()}; }

// The precision equipment's recycling preview, its reduction and
// decomposition (what the preview promised), the box exchange and the material
// exchange: the pieces of the standard account (7001 of template 1 at
// upgrade level 3, 7002 and 7003 at level 1, 7004 of template 4 at level 5),
// a box-exchange score of 120 and a bag of 20 speed-ups of 1 h, 3 of 8 h and
// 6 repair kits.
const std::vector<Case>& seikoTradeCases() {
    static const std::vector<Case> all = {
        {"DceReductionSeikoInfo",  // a decomposition of 7001 and 7004, then a reduction of 7004 alone
         [](Account& a, int v) {
             const auto kept = a.state;
             msg::DceReductionSeikoInfo q;
             q.set_type(v == 0 ? 1 : 2);
             for (const char* id : v == 0 ? std::vector<const char*>{"7001", "7004", "9999"}
                                          : std::vector<const char*>{"7004", "7001"})
                 q.add_id(id);
             const auto r = a.answer<msg::DseReductionSeikoInfo>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             // 300 gold a level raised; the decomposition points of templates 1 and 4.
             EXPECT_EQ(r.gold(), v == 0 ? 300 * 2 + 300 * 4 : 300 * 4) << "a reduction counts its one piece";
             EXPECT_EQ(r.remouldmaterial(), v == 0 ? 10 + 40 : 0);
             EXPECT_TRUE(a.state == kept) << "a preview changes nothing";
             q.clear_id();
             q.add_id("9999");
             EXPECT_EQ(a.answer<msg::DseReductionSeikoInfo>(q).res(), 1) << "no piece held";
         }},
        {"DceReductionParts",  // p-3 (level 5, no points), then p-4 (level 1) after a revolve drew it 17 points
         // p-3 (part 10104: quality 3, slot type 3) gives back the upgrade
         // table's gold of its levels 2 to 5: 90 x (2 + 3 + 4 + 5).
         [](Account& a, int v) {
             const std::string id = v == 0 ? "p-3" : "p-4";
             if (v == 1) {
                 msg::DcePartsOperation revolve;
                 revolve.set_optype(0);
                 revolve.add_partsidlist(id);
                 a.send(revolve);
                 ASSERT_EQ(partIn(a, id).point(), 17);
             }
             const long long goldBefore = gold(a);
             msg::DceReductionParts q;
             q.set_partid(id);
             const auto r = a.answer<msg::DseReductionParts>(q);
             EXPECT_EQ(r.sucess(), 0);
             EXPECT_EQ(r.gold(), v == 0 ? "1260" : "0");
             EXPECT_EQ(r.point(), v == 0 ? 0 : 17);
             EXPECT_EQ(r.parttype(), v == 0 ? 3 : 4) << "the parts table's type of 10104, 10105";
             EXPECT_EQ(gold(a), goldBefore + (v == 0 ? 1260 : 0));
             EXPECT_EQ(a.state["fleet"].value("partPoints", 0), v == 0 ? 0 : 17) << "the points come back";
             EXPECT_EQ(partIn(a, id).upgradelevel(), 1);
             EXPECT_EQ(partIn(a, id).point(), 0);
         }},
        {"DceReductionSeiko",  // 7001 (level 3), then 7004 (level 5, trained)
         [](Account& a, int v) {
             const std::string id = v == 0 ? "7001" : "7004", other = v == 0 ? "7004" : "7002";
             const auto otherBefore = pieceIn(a, other);
             msg::DceReductionSeikoInfo preview;
             preview.set_type(2);
             preview.add_id(id);
             const auto promised = a.answer<msg::DseReductionSeikoInfo>(preview);
             const long long g = gold(a), material = kh::devserver::world::playerFigure(a.state, "remouldmaterial");
             msg::DceReductionSeiko q;
             q.set_seikoid(id);
             const auto r = a.answer<msg::DseReductionSeiko>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.seikoid(), id);
             EXPECT_EQ(r.gold(), promised.gold());
             EXPECT_EQ(gold(a), g + promised.gold()) << "the gold the preview promised";
             EXPECT_EQ(promised.gold(), v == 0 ? 600 : 1200);
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "remouldmaterial"), material + promised.remouldmaterial());
             const auto restored = pieceIn(a, id);
             EXPECT_EQ(restored.upgradelevel(), 1);
             EXPECT_EQ(restored.remouldlevel(), 0);
             for (const int b : restored.buffvaluelist()) EXPECT_EQ(b, 0);
             EXPECT_EQ(pieceIn(a, other).SerializeAsString(), otherBefore.SerializeAsString()) << other << " stays";
             const auto kept = a.state;
             EXPECT_EQ(a.answer<msg::DseReductionSeiko>(q).res(), 2) << "nothing left to restore";
             q.set_seikoid("9999");
             EXPECT_EQ(a.answer<msg::DseReductionSeiko>(q).res(), 1) << "no such piece";
             EXPECT_TRUE(a.state == kept) << "a refusal changes nothing";
         }},
        {"DceDecomposeSeiko",  // 7001 and 7003, then 7004 alone (a fitted or missing piece refuses all)
         [](Account& a, int v) {
             const std::vector<std::string> ids = v == 0 ? std::vector<std::string>{"7001", "7003"} : std::vector<std::string>{"7004"};
             if (v == 1) {
                 msg::DceEquipSeiko on;
                 on.set_seikoid("7002");
                 on.set_pos(1);
                 a.send(on);
                 const auto kept = a.state;
                 msg::DceDecomposeSeiko worn;
                 worn.add_seikoidlist("7004");
                 worn.add_seikoidlist("7002");
                 EXPECT_EQ(a.answer<msg::DseDecomposeSeiko>(worn).res(), 1) << "7002 is fitted";
                 worn.clear_seikoidlist();
                 worn.add_seikoidlist("9999");
                 EXPECT_EQ(a.answer<msg::DseDecomposeSeiko>(worn).res(), 1) << "no such piece";
                 EXPECT_EQ(a.answer<msg::DseDecomposeSeiko>(msg::DceDecomposeSeiko()).res(), 1) << "nothing named";
                 EXPECT_TRUE(a.state == kept) << "a refusal changes nothing";
             }
             msg::DceReductionSeikoInfo preview;
             preview.set_type(1);
             for (const auto& id : ids) preview.add_id(id);
             const auto promised = a.answer<msg::DseReductionSeikoInfo>(preview);
             const long long g = gold(a), material = kh::devserver::world::playerFigure(a.state, "remouldmaterial");
             msg::DceDecomposeSeiko q;
             for (const auto& id : ids) q.add_seikoidlist(id);
             const auto out = a.send(q);
             const auto* r = out.empty() ? nullptr : dynamic_cast<const msg::DseDecomposeSeiko*>(out.front().get());
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->res(), 0);
             EXPECT_EQ(std::vector<std::string>(r->seikoidlist().begin(), r->seikoidlist().end()), ids);
             bool listed = false;
             for (const auto& m : out)
                 if (const auto* l = dynamic_cast<const msg::DseSeikoList*>(m.get())) listed = l->seiko().list_size() == (v == 0 ? 2 : 1);
             EXPECT_TRUE(listed) << "the piece list that follows lacks the pieces taken";
             for (const auto& id : ids) EXPECT_TRUE(pieceIn(a, id).id().empty()) << id << " is taken";
             EXPECT_EQ(pieceIn(a, "7002").id(), "7002") << "7002 stays";
             // 300 gold a level raised, the decomposition points of the templates.
             EXPECT_EQ(promised.gold(), v == 0 ? 600 : 1200);
             EXPECT_EQ(promised.remouldmaterial(), v == 0 ? 10 + 30 : 40);
             EXPECT_EQ(gold(a), g + promised.gold());
             EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "remouldmaterial"), material + promised.remouldmaterial());
         }},
        {"DceSeiKoExchange",  // row 1 twice (20 score each), then row 2 once (50)
         [](Account& a, int v) {
             const int it = v == 0 ? 1004 : 1010;
             const long long held = item(a, it);
             msg::DceSeiKoExchange q;
             q.set_type(v + 1);
             q.set_number(v == 0 ? 2 : 1);
             const auto out = a.send(q);
             ASSERT_FALSE(out.empty());
             const auto* r = dynamic_cast<const msg::DseSeiKoExchange*>(out.front().get());
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->result(), 0);
             EXPECT_EQ(r->type(), q.type());
             EXPECT_EQ(r->nuber(), q.number());
             const auto score = a.answer<msg::DseSeiKoScore>(msg::DceSeiKoScore());
             EXPECT_EQ(score.score(), v == 0 ? 80 : 30);
             EXPECT_EQ(boxCounts(score), v == 0 ? (std::vector<int>{2, 0, 0}) : (std::vector<int>{2, 1, 0}));
             EXPECT_EQ(item(a, it), held + (v == 0 ? 4 : 1));
             bool synced = false;
             for (const auto& m : out)
                 if (const auto* x = dynamic_cast<const msg::DseSeiKoExchangeDataSync*>(m.get()))
                     synced = x->score() == score.score() && std::vector<int>(x->itemnums().begin(), x->itemnums().end()) ==
                                                                 boxCounts(score);
             EXPECT_TRUE(synced) << "the exchange screen is given the score and counts that follow";
             if (v == 1) {
                 const auto kept = a.state;
                 EXPECT_EQ(a.answer<msg::DseSeiKoExchange>(q).result(), 1) << "30 score left";
                 EXPECT_TRUE(a.state == kept);
             }
         }},
        {"DceMaterialExchange",  // offer 1 twice (5 speed-ups of 1 h for 20000 gold), then offer 2 (3 of 8 h for 50 gems)
         [](Account& a, int v) {
             const int it = v == 0 ? 1004 : 1005;
             const long long held = item(a, it), other = item(a, v == 0 ? 1005 : 1004);
             const long long g = gold(a), c = gems(a);
             msg::DceMaterialExchange q;
             q.set_id(v + 1);
             q.set_count(v == 0 ? 2 : 1);
             const auto r = a.answer<msg::DseMaterialExchange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.count(), q.count());
             EXPECT_EQ(item(a, it), held - (v == 0 ? 10 : 3));
             EXPECT_EQ(item(a, v == 0 ? 1005 : 1004), other);
             EXPECT_EQ(gold(a), g + (v == 0 ? 40000 : 0));
             EXPECT_EQ(gems(a), c + (v == 0 ? 0 : 50));
             if (v == 1) {
                 const auto kept = a.state;
                 EXPECT_EQ(a.answer<msg::DseMaterialExchange>(q).res(), 1) << "no speed-up of 8 h left";
                 EXPECT_TRUE(a.state == kept);
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, PrecisionEquipmentTradesAnswerThePiecesRowOrOfferAsked) { sendEachTwice(seikoTradeCases()); }

// The score reply opens the box exchange's screen, which shows the figures
// of the data the server pushes: the score and counts the account holds.
TEST(AnswersNameTheRequest, TheBoxExchangeOpensWithTheAccountsScore) {
    Account a;
    a.state["gear"]["seikoExchange"] = {{"score", 70}, {"done", {{"2", 1}}}};
    const auto out = a.send(msg::DceSeiKoScore());
    ASSERT_EQ(out.size(), 2u);
    const auto* opened = dynamic_cast<const msg::DseSeiKoScore*>(out[0].get());
    const auto* shown = dynamic_cast<const msg::DseSeiKoExchangeDataSync*>(out[1].get());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(shown, nullptr) << "the screen's figures follow the reply that opens it";
    EXPECT_EQ(shown->score(), 70);
    EXPECT_EQ(std::vector<int>(shown->itemnums().begin(), shown->itemnums().end()), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(opened->score(), shown->score());
}

// The box exchange sells the rows of the table its screen lists: each at its
// score, giving its drop, up to its limit (0: none); a row the table lacks or
// no exchange asked is refused (3), as a score short (1) and a row at its
// limit (2) are, and a refusal changes nothing.
TEST(AnswersNameTheRequest, TheBoxExchangeSellsItsTablesRows) {
    const auto rows = shippedTable("seikoExchange.txt");  // id, costscore, itemtype, itemid, itemcount, timeslimit
    ASSERT_FALSE(rows.empty());
    const auto exchange = [](Account& a, int row, int number) {
        msg::DceSeiKoExchange q;
        q.set_type(row);
        q.set_number(number);
        return a.answer<msg::DseSeiKoExchange>(q).result();
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(::testing::Message() << "row " << row[0]);
        Account a;
        a.state["gear"]["seikoExchange"]["score"] = row[1];
        const long long before = dropFigure(a, row[2], row[3]);
        EXPECT_EQ(exchange(a, row[0], 1), 0);
        EXPECT_EQ(dropFigure(a, row[2], row[3]), before + row[4]);
        const auto score = a.answer<msg::DseSeiKoScore>(msg::DceSeiKoScore());
        EXPECT_EQ(score.score(), 0);
        ASSERT_EQ(score.itemnums_size(), static_cast<int>(rows.size())) << "a count for each row, in the table's order";
        EXPECT_EQ(score.itemnums(static_cast<int>(i)), 1);
        auto kept = a.state;
        EXPECT_EQ(exchange(a, row[0], 1), 1) << "the score spent";
        EXPECT_TRUE(a.state == kept);
        a.state["gear"]["seikoExchange"]["score"] = row[1] * 10;
        kept = a.state;
        if (row[5] > 0) {
            a.state["gear"]["seikoExchange"]["done"][std::to_string(row[0])] = row[5];
            kept = a.state;
            EXPECT_EQ(exchange(a, row[0], 1), 2) << "at its limit";
            EXPECT_TRUE(a.state == kept);
        }
        EXPECT_EQ(exchange(a, row[0], 0), 3) << "no exchange asked";
        EXPECT_TRUE(a.state == kept);
    }
    Account a;
    const auto kept = a.state;
    EXPECT_EQ(exchange(a, 99, 1), 3) << "a row the table lacks";
    EXPECT_TRUE(a.state == kept);
}

// The material exchange takes the offers of the table its screen lists: the
// offer's items from the bag, its gold (3) or gems (4) given; too few items
// (1), an offer the table lacks (2) are refused and change nothing.
TEST(AnswersNameTheRequest, TheMaterialExchangeTakesItsTablesOffers) {
    const auto offers = shippedTable("MaterialexchangeData.txt");  // id, itemid, type, needcount, getcount
    ASSERT_FALSE(offers.empty());
    const auto exchange = [](Account& a, int id, int count) {
        msg::DceMaterialExchange q;
        q.set_id(id);
        q.set_count(count);
        return a.answer<msg::DseMaterialExchange>(q).res();
    };
    for (const auto& o : offers) {
        SCOPED_TRACE(::testing::Message() << "offer " << o[0]);
        ASSERT_TRUE(o[2] == 3 || o[2] == 4) << "an offer gives gold or gems";
        Account a;
        kh::devserver::world::addBagItem(a.state, o[1], o[3] - item(a, o[1]));
        const long long before = dropFigure(a, o[2], 0);
        EXPECT_EQ(exchange(a, o[0], 1), 0);
        EXPECT_EQ(item(a, o[1]), 0);
        EXPECT_EQ(dropFigure(a, o[2], 0), before + o[4]);
        const auto kept = a.state;
        EXPECT_EQ(exchange(a, o[0], 1), 1) << "the items spent";
        EXPECT_TRUE(a.state == kept);
    }
    Account a;
    const auto kept = a.state;
    EXPECT_EQ(exchange(a, 99, 1), 2) << "an offer the table lacks";
    EXPECT_EQ(exchange(a, 1, 0), 2) << "no exchange asked";
    EXPECT_TRUE(a.state == kept);
}

// A decomposition's preview returns, for a piece of each template of the
// precision-equipment table, that template's decomposition points.
TEST(AnswersNameTheRequest, TheRecyclingPreviewGivesTheTablesDecompositionPoints) {
    const auto templates = shippedTable("seiko.txt");  // id, ..., decomposepoints (column 14)
    ASSERT_FALSE(templates.empty());
    for (const auto& t : templates) {
        SCOPED_TRACE(::testing::Message() << "template " << t[0]);
        ASSERT_GE(t.size(), 14u);
        Account a;
        auto list = kh::devserver::world::kept<msg::DseSeikoList>(a.state, "gear", "seiko");
        list.mutable_seiko()->mutable_list(0)->set_seikoid(t[0]);
        list.mutable_seiko()->mutable_list(0)->set_upgradelevel(1);
        kh::devserver::world::keep(a.state, "gear", "seiko", list);
        msg::DceReductionSeikoInfo q;
        q.set_type(1);
        q.add_id(list.seiko().list(0).id());
        const auto r = a.answer<msg::DseReductionSeikoInfo>(q);
        EXPECT_EQ(r.remouldmaterial(), t[13]);
        EXPECT_EQ(r.gold(), 0) << "a piece never raised";
    }
}

// The guild events: packs 1-3 bought, 1 claimed; the world cup's matches 2 and 3 undecided, none cheered, 4
// won by the home side the player cheered for.
const std::vector<Case>& guildEventCases() {
    static const std::vector<Case> all = {
        {"DceGuildPackOp",  // packs 2 and 3 claimed in turn; one claimed or not bought is refused
         [](Account& a, int v) {
             msg::DceGuildPackOp q;
             q.set_op_type(1);
             q.set_type(v + 2);
             const auto r = a.answer<msg::DseGuildPackOp>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(std::vector<int>(r.reward_list().begin(), r.reward_list().end()),
                       v == 0 ? std::vector<int>({1, 2}) : std::vector<int>({1, 2, 3}));
             EXPECT_EQ(a.answer<msg::DseGuildPackOp>(q).res(), 2) << "claimed";
             q.set_type(4);
             EXPECT_EQ(a.answer<msg::DseGuildPackOp>(q).res(), 1) << "not bought";
         }},
        {"DceWorldCup",  // a cheer for the home side of match 2, then for the visitors of match 3
         [](Account& a, int v) {
             msg::DceWorldCup q;
             q.set_opcode(1);
             q.set_param(v + 2);
             q.set_num(v + 1);
             const auto r = a.answer<msg::DseWorldCup>(q);
             EXPECT_EQ(r.opcode(), 1);
             EXPECT_EQ(r.param(), q.param());
             for (const auto& m : r.world_cup_data().guessing_data()) {
                 const int cheered = m.match_id() == 2 || m.match_id() == 4 ? 1 : m.match_id() == 3 && v == 1 ? 2 : 0;
                 EXPECT_EQ(m.cheer_team(), cheered) << "match " << m.match_id();
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, GuildEventRulesAnswerThePackOrMatchAsked) { sendEachTwice(guildEventCases()); }

// The world cup's cheer reward (opcode 3, param the match): a cheer for the
// side that won brings 20 points once, from the match's reward time on; a take
// before that time, a second take, one of a cheer for the loser, of a match not
// cheered for or not decided changes nothing. Match 4 (England - Chile) was won
// by England, the side cheered for.
TEST(AnswersNameTheRequest, TheWorldCupRewardIsAWinningCheersPointsOnceFromItsRewardTime) {
    const auto take = [](Account& a, int match) {
        msg::DceWorldCup q;
        q.set_opcode(3);
        q.set_param(match);
        const auto r = a.answer<msg::DseWorldCup>(q);
        EXPECT_EQ(r.opcode(), 3);
        EXPECT_EQ(r.param(), match);
        return r.world_cup_data();
    };
    const auto taken = [](const msg::WorldCupData& d, int match) {
        for (const auto& m : d.guessing_data())
            if (m.match_id() == match) return m.cheer_reward_hasbeenget();
        return false;
    };
    struct Refused {
        const char* what;
        std::function<void(nlohmann::json& matches)> set;
        int match;
    };
    const Refused refused[] = {
        {"before the reward time", [](nlohmann::json& m) { m[3]["reward_time"] = kNow + 1; }, 4},
        {"a cheer for the loser", [](nlohmann::json& m) { m[3]["cheer_team"] = 2; }, 4},
        {"a decided match not cheered for", [](nlohmann::json&) {}, 1},
        {"a match not decided", [](nlohmann::json& m) { m[1]["cheer_team"] = 1; }, 2},
        {"a match the world lacks", [](nlohmann::json&) {}, 9},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Account a;
        c.set(a.state["events"]["worldCup"]["matches"]);
        const auto kept = a.state;
        const auto d = take(a, c.match);
        EXPECT_EQ(d.score(), 50);
        EXPECT_FALSE(taken(d, c.match));
        EXPECT_TRUE(a.state == kept);
    }
    Account a;
    a.state["events"]["worldCup"]["matches"][3]["reward_time"] = kNow;
    auto d = take(a, 4);
    EXPECT_EQ(d.score(), 70);
    EXPECT_TRUE(taken(d, 4));
    EXPECT_EQ(a.state["events"]["worldCup"].value("score", -1), 70) << "kept";
    const auto kept = a.state;
    d = take(a, 4);
    EXPECT_EQ(d.score(), 70) << "taken once";
    EXPECT_TRUE(a.state == kept);
}

// The camp war's rules: the war runs all day; the commander (camp 1) is at
// its home port 1 with 100 morale; port 4 is camp 1's, port 5 camp 3's.
msg::DseCampBattleData campWar(Account& a) { return a.answer<msg::DseCampBattleData>(msg::DceCampBattleData()); }
int campHolding(const msg::DseCampBattleData& d, int port) {
    for (const auto& c : d.camplist())
        for (const auto& p : c.portlist())
            if (p.portid() == port) return c.campid();
    return 0;
}

const std::vector<Case>& campWarCases() {
    static const std::vector<Case> all = {
        {"DceCampBattleMove",  // a move onto an own port, then, the cool-down cleared, an attack on camp 3's next to it
         [](Account& a, int v) {
             msg::DceCampBattleMove q;
             q.set_target(v == 0 ? 4 : 5);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DseCampBattleMove>(q).res(), 5) << "the move's cool-down runs: still repairing";
                 EXPECT_EQ(campWar(a).portid(), 4);
                 EXPECT_EQ(a.answer<msg::DseClearCampBattleCD>(msg::DceClearCampBattleCD()).res(), 0);
             }
             const auto out = a.exchange(q);
             ASSERT_FALSE(out.empty());
             const auto* r = dynamic_cast<const msg::DseCampBattleMove*>(out[0].message.get());
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->res(), 0);
             EXPECT_EQ(r->actiontype(), v);
             const msg::DseBattleStart* fight = nullptr;
             for (const auto& o : out)
                 if (auto* b = dynamic_cast<const msg::DseBattleStart*>(o.message.get())) fight = b;
             ASSERT_EQ(fight != nullptr, v == 1) << "a battle for an attack alone";
             // The battle, its notice and the map's new state come with the reply.
             for (const auto& o : out) EXPECT_EQ(o.delay, 0) << o.message->GetTypeName();
             if (fight != nullptr) {
                 EXPECT_EQ(fight->targetid(), "5");
                 // The port's defender is a commander of the server, named as one, and the
                 // attacker the commander himself (the war's result names both).
                 EXPECT_FALSE(std::regex_match(fight->deftac().name(), std::regex(R"(.* \d+$)"))) << fight->deftac().name();
                 EXPECT_EQ(fight->atktac().name(), kh::devserver::world::playerRecord(a.state).name());
             }
             const auto d = campWar(a);
             EXPECT_EQ(d.portid(), q.target());
             EXPECT_EQ(campHolding(d, 5), v == 0 ? 3 : 1);
             EXPECT_EQ(d.morale(), v == 0 ? 100 : 90);
             q.set_target(v == 0 ? 2 : 6);  // not a neighbour of where the fleet is
             EXPECT_EQ(a.answer<msg::DseCampBattleMove>(q).res(), 1);
             EXPECT_EQ(campWar(a).portid(), v == 0 ? 4 : 5) << "a refused move stays";
         }},
        {"DceCampBattleBuy",  // scouting, then repairs, each at its own price
         [](Account& a, int v) {
             const long long c = gems(a);
             msg::DceCampBattleBuy q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseCampBattleBuy>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(gems(a), c - (v == 0 ? 20 : 50));
             const auto d = campWar(a);
             EXPECT_EQ(d.detecttime(), kNow + 300);
             EXPECT_EQ(d.bloodtimes(), v == 0 ? 0 : 3);
             EXPECT_EQ(a.answer<msg::DseCampBattleBuy>(q).res(), 5) << "still running";
             EXPECT_EQ(gems(a), c - (v == 0 ? 20 : 50));
         }},
        {"DceClearCampBattleCD",  // a running cool-down cleared for 10 gems; with 9 gems it stays
         [](Account& a, int v) {
             a.state["campWar"]["cd"] = kNow + 25;
             if (v == 1) a.state["player"]["cash"] = 9;
             const long long c = gems(a);
             const auto r = a.answer<msg::DseClearCampBattleCD>(msg::DceClearCampBattleCD());
             EXPECT_EQ(r.res(), v == 0 ? 0 : 3);
             EXPECT_EQ(campWar(a).cd(), v == 0 ? 0 : kNow + 25);
             EXPECT_EQ(gems(a), c - (v == 0 ? 10 : 0));
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseClearCampBattleCD>(msg::DceClearCampBattleCD()).res(), 1)
                     << "no cool-down to clear";
                 EXPECT_EQ(gems(a), c - 10);
             }
         }},
        {"DceCampBattleSetTrustee",  // on, then off again
         [](Account& a, int v) {
             msg::DceCampBattleSetTrustee q;
             q.set_isopen(v == 0);
             const auto r = a.answer<msg::DseCampBattleSetTrustee>(q);
             EXPECT_EQ(r.issucess(), 0);
             EXPECT_EQ(r.setorcancel(), q.isopen());
             EXPECT_EQ(kh::devserver::world::playerRecord(a.state).campbattletrusteeship(), q.isopen());
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, CampWarRulesAnswerThePortOrPurchaseAsked) { sendEachTwice(campWarCases()); }

// The island guild war: it runs on the test's day; the commander's fleet is at
// island 1 (its guild's), islands 2 and 3 next to it are empty.
msg::DseGuildBattleData islandWar(Account& a) { return a.answer<msg::DseGuildBattleData>(msg::DceGuildBattleData()); }

const std::vector<Case>& islandWarCases() {
    static const std::vector<Case> all = {
        {"DceGuildBattleMove",  // an attack on an empty island, then, the cool-down over, a move home
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             else a.state["guildWar"]["cd"] = 0;
             msg::DceGuildBattleMove q;
             q.set_target(v == 0 ? 2 : 1);
             msg::DseGuildBattleMove r;
             for (const auto& o : a.exchange(q)) {
                 if (const auto* m = dynamic_cast<const msg::DseGuildBattleMove*>(o.message.get())) r = *m;
                 // The battle, its notice, the war's broadcasts and the map's new state come with the reply.
                 EXPECT_EQ(o.delay, 0) << o.message->GetTypeName();
             }
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.actiontype(), v == 0 ? 2 : 0);
             const auto d = islandWar(a);
             EXPECT_EQ(d.islandid(), q.target());
             EXPECT_EQ(d.morale(), 90) << "the attack alone costs morale";
             const auto& second = d.islandlist(1);
             ASSERT_EQ(second.islandid(), 2);
             ASSERT_EQ(second.guildlist_size(), 1) << "island 2 taken";
             EXPECT_EQ(second.guildlist(0).guildid(), "7001");
             EXPECT_EQ(d.islandlist(2).guildlist_size(), 0) << "island 3 not";
             q.set_target(3);
             EXPECT_EQ(a.answer<msg::DseGuildBattleMove>(q).res(), v == 0 ? 1 : 5)
                 << (v == 0 ? "not a neighbour" : "cooling down: still repairing");
             EXPECT_EQ(islandWar(a).islandid(), v == 0 ? 2 : 1);
         }},
        {"DceGuildBattleAuto",  // the automatic battle on, then off
         [](Account& a, int v) {
             if (v == 0) leadIronTide(a);
             msg::DceGuildBattleAuto q;
             q.set_aim(1 - v);
             const auto r = a.answer<msg::DseGuildBattleAuto>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.req(), q.aim());
             EXPECT_EQ(a.answer<msg::DseGuildBattleEnter>(msg::DceGuildBattleEnter()).battlestat(), q.aim());
         }},
        {"DceClearGuildBattleCD",  // a defeat's refit run out ended free, then a cool-down cleared for the settings' 10 gems
         [](Account& a, int v) {
             a.state["guildWar"]["cd"] = v == 0 ? kNow - 1 : kNow + 25;
             if (v == 0) a.state["guildWar"]["cdkind"] = 2;
             const long long c = gems(a);
             msg::DceClearGuildBattleCD q;
             q.set_type(v + 1);
             EXPECT_EQ(a.answer<msg::DseClearGuildBattleCD>(q).res(), 0);
             EXPECT_EQ(islandWar(a).cd(), 0);
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 10));
             EXPECT_EQ(a.answer<msg::DseClearGuildBattleCD>(q).res(), 2) << "no cool-down to clear";
             EXPECT_EQ(gems(a), c - (v == 0 ? 0 : 10));
         }},
        {"DceGuildBattleBuy",  // the first repairs, then those after one bought: the price the screen
                               // shows from the settings, 20 gems plus 10 for each bought before
         [](Account& a, int v) {
             a.state["guildWar"]["bloodbuytimes"] = v;
             a.state["guildWar"]["bloodtimes"] = 0;  // the last charges spent
             const long long price = 20 + 10 * v;
             a.state["player"]["cash"] = price - 1;
             EXPECT_EQ(a.answer<msg::DseGuildBattleBuy>(msg::DceGuildBattleBuy()).res(), 3) << "a gem short";
             EXPECT_EQ(gems(a), price - 1);
             EXPECT_EQ(islandWar(a).bloodtimes(), 0);
             a.state["player"]["cash"] = price;
             EXPECT_EQ(a.answer<msg::DseGuildBattleBuy>(msg::DceGuildBattleBuy()).res(), 0);
             EXPECT_EQ(gems(a), 0);
             EXPECT_EQ(islandWar(a).bloodtimes(), 3);
             EXPECT_EQ(a.answer<msg::DseGuildBattleBuy>(msg::DceGuildBattleBuy()).res(), 5) << "charges left";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequest, IslandWarRulesAnswerTheIslandOrKindAsked) { sendEachTwice(islandWarCases()); }

// Requests of these rules whose answer rightly ignores what they name:
// - DceSoulList, DceShipList, DceSoldierList, DceSeikoList, DceAlloyPartsList,
//   DceShipFormationInfo, DceAirPlaneData, DceTalentList: lists, they name nothing;
// - DceAutoUpgradeScience: names nothing; it raises every science studied
//   (StandardRulesTest checks the list that follows);
// - DceUseSoulGift: the gift item's medals are drawn as an exploration's are;
//   the answer (a flag) names nothing, the medals of the kind chosen show in
//   the store that follows;
// - DcePaperList, DcePaperChargeCount, DcePartsList: lists, they name nothing
//   (the rows above read them after each change);
// - DceCollectionSuitOp op_type 3: the atlas buttons' dots, the same whatever
//   the set named;
// - DceUserComeBackReward: names nothing; the offer the account holds is
//   granted once (ServerNoticesTest);
// - DceSevenDaysExchangeData, DceRechargeExchangeOpen: lists, they name nothing;
// - DceResourceEnter: names nothing (the client sends it empty); the answer
//   opens the contest's main screen with the resource the account holds;
// - DceStrategyOpt types 1, 2, 4, 5 and 7: the training state as it stands
//   (the training operations themselves are not played: no costs table).
// - DceGuildData, DceGuildMemberList, DceGuildApplyList, DceApplyList,
//   DceGuildScienceList, DceGuildCoffersData, DceGuildBossEnter,
//   DceGuildBossRank, DceGuildRollerRank, DceGuildDinnerOpen: the guild's
//   records as they stand, they name nothing (the guild rows above read them
//   after each change);
// - DceGuildQuit, DceGuildDismiss, DceGuildDismissCancel, DceGuildUpgrade,
//   DceGuildSalary: name nothing; they act on the commander's own guild
//   (GuildRulesTest follows the record they change);
// - DceSeiKoScore: names nothing; the box exchange's score and counts as
//   they stand (the box exchange's row reads them after each exchange);
// - DceAwardCenter: the award list as it stands, it names nothing (the award
//   row above reads it after the claim);
// - DceShareBattleInfo: names nothing; the latest friendly spar is shared;
// - DceChatData: the day's free lines as they stand, it names nothing.
// - DceFriendList, DceRecommandInviteList, DceInvitedList, DceRecElectricList,
//   DceBlackList: the friends' lists as they stand, they name nothing (the
//   friend rows above read them after each change);
// - DceDrawAllElectric: names nothing; it draws every gift the draws left allow.
// - DcePropList, DceShopData, DceLimitTimeShopInfo, DceDayDayOpen, DceDayDayRank,
//   DceDayDayPointAndRank, DceDayDayOrange: the bag and the shops as they
//   stand, they name nothing (the shop rows above read them after each change);
// - DceMisteryShopRefresh, DceDayDayDiscountRefresh, DceDayDayGoodsRefresh:
//   name nothing; each refreshes the one shop, free or for its fixed gems.
// - DceEnterCampBattle, DceCampBattleData, DceCampBattleResult: name nothing;
//   the camp war as it stands (the camp war rows above read it after each
//   change), its results.
// - DceGuildBattleEnter, DceGuildBattleData, DceGuildBattleSignUpList,
//   DceGuildBattleRankList, DceGuildBattleResult, DceGuildBattleSignUp,
//   DceGuildBattlePrepare, DceGuildBattleBuy: name nothing; the island war as
//   it stands, the own guild's sign-up and readiness, a repair at its price.
// - DcePlaneMilitaryGoodsData: the plane goods as they stand, it names nothing
//   (the event shop rows above read it after each change).
// - DceActivityData, DceLoginBigGiftData, DceConsumeExchangeData,
//   DceSuperExchangeInfo, DceRechargeSevenDayRequestData, DceRechargeBackGiftEnter,
//   DceRechargeGiftInfo, DceChargeGoGoGo: the welfare and recharge pages as
//   they stand, they name nothing (the welfare and recharge rows above read
//   them after each claim).
// - DceGetTactic, DceAirPlaneList, DceAirPlaneTeamList, DceCaptainList,
//   DceCaptainData, DceScienceList, DcePartPieceList, DceSoulPieceList,
//   DceTaskRewardData: the fleet's, gear's, plunder's and tasks' lists as
//   they stand, they name nothing (the fleet rows of
//   AnswersNameTheRequestFleetTest read them after each change);
// - DceEnterArena, DceChallengeDataRequest, DceChallengeRank,
//   DceChallengeEnemyData, DceChallengeFight: the arena and the tournament
//   as they stand; what they carry (the commander's level) names nothing of
//   the answer;
// - DceChallengeSignUp, DceChallengeWorship, DceChallengeBuy: the
//   commander's own sign-up, worship and purchase of fights, each once or at
//   its count; they name nothing else (ArenaE2e follows them);
// - DceChallengeRefresh, DceChallengeRefreshCharge: name nothing; the
//   players on offer, a free and a paid refresh alike;
// - DceUserData, DceCenterRecovery, DceUpdateOil, DceUpdateElectric,
//   DceBuyOil: name nothing; the commander's record, brought up to date, a
//   regenerated unit, oil at its fixed price;
// - DceCombineProto: a carrier; each request it carries is answered by its
//   own rule (TutorialRules);
// - DceUpdateEnemyForStageTower: names nothing; the tower's enemies as they stand;
// - DceAllLastID: names nothing; the completed campaigns as the stage records
//   stand (the campaign fight row reads it after a first win);
// - DceAccBind, DceCluster: the platform's account binding and cluster
//   command, which the local server does not run; each is granted in its own
//   form (DceWechatShare answers from its type: ShareClaimsFollowTheType...);
// - DceUpgradeBuild: no screen of the client sends it; answered in its own form;
// - DceMonthCardData: the month-card screen's opening; the client reads
//   nothing of the answer;
// - DceRobberyList: the targets' answer names no piece (players and pirates
//   alike for every piece); the plunder fight that follows wins the piece it
//   names (the plunder rows of AnswersNameTheRequestFleetTest).

// The events' and activities' requests (AnswersNameTheRequestEventsTest.cpp)
// whose answer rightly ignores what they name:
// - DceBonusFlyDataRequest, DceLimitCaptainData, DceSaluteData,
//   DceOnearmedBanditDataRequest, DceLuckyCatDataRequest,
//   DceLuckyWheelActivityData, DceLoginPokerOpen, DceValentineDataRequest,
//   DceHeroPaeanData, DceHeroPaeanRank, DceSeizeBeachData, DceSeizeBeachRank:
//   the events as they stand, they name nothing (the events rows read them
//   after each change);
// - DceOnearmedBanditTen, DceLuckyCatRequest, DceLoginPokerAction,
//   DceLoginPokerFinal, DceGetThreeYearGift, DceLuckyGoddessForFree: name
//   nothing; the one spin, card, gift or free draw the account's state allows.
// - DceLuckyGoddessData, DceGoddessRewardData, DceGhostShipData,
//   DceLimitShipData, DceMarchOpen, DceMillionaireData,
//   DceLuckBoxPointExchangeOpen: the draws, boards and exchange as they
//   stand, they name nothing (the events rows read them after each change);
// - DceAirPlaneFly: names only its operation; the one award the plane fly's
//   recharge earns, or its state.
// - DceChritmasLottery, DceChristmasMineral, DceStageTowerAcityData: the
//   seasonal events as they stand, they name nothing;
// - DceStageTowerAcityHandle: names nothing; one of the day's tower runs.
// - DceUserData (the five-day recharge's part): the login's record, it names
//   nothing; DceEstablishKey: the connection's key, it names nothing.
// - DceGetWeakCamp: names nothing; the camp the server proposes.
// - DceMilitaryGoodsData, DceSndWorldMilitaryGoodsData: the goods as they
//   stand, they name nothing.
// - DceNewGuildBattleMatchInfo, DceNewGuildBattleGuildInfo,
//   DceNewGuildBattleBattleResult (they name the commander's own guild, the
//   one the account's state holds), DceNewGuildBattlePlayerInfo,
//   DceNewGuildBattleTips (its fields are the client's own figures),
//   DceNewGuildBattleGuildRankInfo, DceNewGuildBattlePlayerRankInfo,
//   DceNewGuildBattleRecommend, DceNewGuildBattleBattleList,
//   DceNewGuildBattleSupportInfo, DceNewGuildBattleWorshipInfo,
//   DceNewGuildBattleChampionList: the tournament as it stands (the
//   tournament rows read them after each change);
// - DceNewGuildBattleBuyAttack, DceNewGuildBattleWorship: name nothing; the
//   one extra attack at its price, the one worship of the season.
// - DceEnterCenterCampBattle, DceCenterCampBattleData, DceCenterCampBattleResult,
//   DceCenterCampBattleRankList: name nothing; the cross-server camp war as it
//   stands (the cross-server camp war rows read it after each change), its results;
//   DceClearCenterCampBattleCD: names nothing; the running cool-down cleared
//   at its price (the camp war's row shows the shared rule).
// - DceTeamData, DceTeamBattleRank, DceTeamBattleData, DceTeamBubble: the
//   peak challenge as it stands, they name nothing; DceTeamAutoMatch,
//   DceTeamBuyRewardCount: name nothing; the matching asked for, the next
//   reward purchase at its price; DceTeamTacticInfo: one recorded battle is
//   kept, its attacker's line-up answers whatever battle is named.
// - DceGlobalGuildBattleData, DceGlobalGuildBattleSeeMember,
//   DceGlobalGuildBattleChamptionList: the cross-server guild battle as it
//   stands, they name nothing; DceGlobalGuildBattleChamptionMember: names only
//   the list's version, one past champion is kept; DceGlobalGuildBattleUpdate:
//   the line-up it names is the client's own, the answer says whether the
//   guild is signed up; DceGlobalGuildBattleProstrate: the one worship.
// - DceResourceData, DceResourceRanklist, DceResourceReport,
//   DceResourceScience, DceResourceExchangeenter: the resource contest as it
//   stands, they name nothing (the resource rows read them after each change).
// - DceGlobalArenaServer, DceGlobalArenaData, DceGlobalArenaBack,
//   DceGlobalArenaPlayOffList, DceGlobalArenaSelfInfo, DceGlobalArenaChamption,
//   DceGlobalArenaCheckEncourage: the cross-server arena as it stands, they
//   name nothing; DceSignUpAudition: names nothing; the one sign-up.
// - DceRobGoldOp op_type 8: names nothing; the global arena's one worship of
//   the week (its island operations are in the events rows).

}  // namespace
