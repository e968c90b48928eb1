// The fleet's, the equipment's and the side modes' rules answer the request
// they get: each request is sent twice on one account naming two different
// ships, parts, aircraft, pieces, items or operations; each answer must name
// what its request asked for, and what the next list shows must have changed
// for that item alone. A refusal (an item not held, a cost not met) changes
// nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RequestCases.h"
#include "StandardAccount.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"
#include "world.pb.h"
#include "world/StateKit.h"

namespace kh::test::fleetrequests {
namespace {

namespace msg = kh::msg;

msg::ShipData ship(Account& a, const std::string& id) {
    const auto ships = a.answer<msg::DseShipList>(msg::DceShipList());
    for (const auto& s : ships.shiplist())
        if (s.id() == id) return s;
    return {};
}
int shipCount(Account& a) { return a.answer<msg::DseShipList>(msg::DceShipList()).shiplist_size(); }
msg::DseSoldierList positions(Account& a) { return a.answer<msg::DseSoldierList>(msg::DceSoldierList()); }
int papers(Account& a, int id) {
    const auto list = a.answer<msg::DsePaperList>(msg::DcePaperList());
    for (const auto& p : list.paperlist())
        if (p.id() == id) return p.count();
    return 0;
}
long long figure(Account& a, const char* name) { return kh::devserver::world::playerFigure(a.state, name); }
bool wornAt(Account& a, int pos, const std::string& part) {
    const auto at = positions(a);
    for (const auto& id : at.soldierlist(pos - 1).partslist())
        if (id == part) return true;
    return false;
}

// The standard account: ships s-1001 to s-1005, s-1001 to s-1003 at fleet
// positions 1-3 with s-1001 the flagship; s-1001 wears parts p-1 and p-2,
// s-1002 wears p-3; blueprint 1101 (builds ship 110100) once, 1201 twice.
const std::vector<Case>& fleetCases() {
    static const std::vector<Case> all = {
        {"DceCreateShip",  // one blueprint of the ship asked for builds it; none left, or too little gold, is refused
         [](Account& a, int v) {
             const int kind = v == 0 ? 110100 : 120100, paper = kind / 100, other = v == 0 ? 1201 : 1101;
             const int ships = shipCount(a), held = papers(a, paper), otherHeld = papers(a, other);
             const long long gold = figure(a, "gold");
             msg::DceCreateShip q;
             q.set_shipid(kind);
             q.set_name(v == 0 ? "Ise" : "Hiei");
             if (v == 1) {
                 a.state["player"]["gold"] = 999;
                 EXPECT_EQ(a.answer<msg::DseCreateShip>(q).res(), 1) << "a build takes 1000 gold";
                 EXPECT_EQ(shipCount(a), ships);
                 EXPECT_EQ(papers(a, paper), held);
                 EXPECT_EQ(figure(a, "gold"), 999);
                 a.state["player"]["gold"] = gold;
             }
             const auto out = a.send(q);
             msg::DseCreateShip r;
             msg::DseAddShip added;
             for (const auto& m : out) {
                 if (auto* c = dynamic_cast<const msg::DseCreateShip*>(m.get())) r = *c;
                 if (auto* s = dynamic_cast<const msg::DseAddShip*>(m.get())) added = *s;
             }
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(added.ship().shipid(), kind);
             EXPECT_EQ(added.ship().name(), q.name());
             EXPECT_EQ(ship(a, added.ship().id()).shipid(), kind) << "the new ship is kept";
             EXPECT_EQ(shipCount(a), ships + 1);
             EXPECT_EQ(papers(a, paper), held - 1);
             EXPECT_EQ(papers(a, other), otherHeld) << "the other blueprint stays";
             EXPECT_EQ(figure(a, "gold"), gold - 1000);
             if (v == 0) {
                 EXPECT_EQ(a.answer<msg::DseCreateShip>(q).res(), 1) << "no blueprint left";
                 EXPECT_EQ(shipCount(a), ships + 1);
                 EXPECT_EQ(figure(a, "gold"), gold - 1000);
             }
         }},
        {"DceTrain",  // an offer on the ship asked for alone; an unknown ship is refused
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1002" : "s-1003";
             msg::DceTrain q;
             q.set_shipid(id);
             q.set_type(v + 1);
             const auto r = a.answer<msg::DseTrain>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.shipid(), id);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(ship(a, id).traindata().lasthp(), 15);
             EXPECT_EQ(ship(a, "s-1002").traindata().lasthp(), 15) << "the first offer stays";
             EXPECT_FALSE(ship(a, "s-1004").has_traindata());
             q.set_shipid("s-9999");
             EXPECT_EQ(a.answer<msg::DseTrain>(q).res(), 1);
         }},
        {"DceSaveTrain",  // an offer kept on one ship, another dropped on the next
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1002" : "s-1003";
             msg::DceTrain train;
             train.set_shipid(id);
             train.set_type(1);
             a.send(train);
             msg::DceSaveTrain q;
             q.set_shipid(id);
             q.set_save(v == 0);
             const auto r = a.answer<msg::DseUpdateShip>(q);
             ASSERT_EQ(r.ships_size(), 1);
             EXPECT_EQ(r.ships(0).id(), id);
             const auto t = ship(a, id).traindata();
             EXPECT_EQ(t.hp(), v == 0 ? 15 : 0);
             EXPECT_EQ(t.attack(), v == 0 ? -3 : 0);
             EXPECT_EQ(t.lasthp(), 0) << "the offer is gone";
             EXPECT_EQ(ship(a, "s-1002").traindata().hp(), 15) << "the first ship keeps what it kept";
             EXPECT_EQ(ship(a, "s-1001").traindata().hp(), 120);
         }},
        {"DceSetCaption",  // the flagship named; a ship not held is refused and the flagship stays
         [](Account& a, int v) {
             const std::string id = v == 0 ? "s-1002" : "s-1003";
             msg::DceSetCaption q;
             q.set_captionid(id);
             const auto r = a.answer<msg::DseSetCaption>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.captionid(), id);
             EXPECT_EQ(positions(a).captionid(), id);
             EXPECT_EQ(a.answer<msg::DseGetTactic>(msg::DceGetTactic()).tactic().captionid(), id);
             q.set_captionid("s-9999");
             EXPECT_EQ(a.answer<msg::DseSetCaption>(q).res(), 1);
             EXPECT_EQ(positions(a).captionid(), id);
             EXPECT_EQ(a.answer<msg::DseGetTactic>(msg::DceGetTactic()).tactic().captionid(), id);
         }},
        {"DceUnEquipParts",  // a part off the position asked for; one the position does not wear is refused
         [](Account& a, int v) {
             const std::string part = v == 0 ? "p-2" : "p-3";
             const int pos = v + 1;
             msg::DceUnEquipParts q;
             q.set_partsid(part);
             q.set_pos(pos);
             const auto r = a.answer<msg::DseUnEquipParts>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.partsid(), part);
             EXPECT_EQ(r.pos(), pos);
             EXPECT_FALSE(wornAt(a, pos, part));
             EXPECT_TRUE(wornAt(a, 1, "p-1")) << "the other part stays";
             q.set_partsid("p-1");
             q.set_pos(2);
             EXPECT_EQ(a.answer<msg::DseUnEquipParts>(q).res(), 1) << "p-1 is at position 1";
             EXPECT_TRUE(wornAt(a, 1, "p-1"));
         }},
        {"DcePaperChange",  // an ordinary conversion, then a discounted one; the count of discounted ones left follows
         [](Account& a, int v) {
             const int left = v == 0 ? 1101 : 1201, right = v == 0 ? 1201 : 1301;
             msg::DcePaperChange preview;
             preview.set_mode(0);
             preview.set_leftpaperid(left);
             EXPECT_EQ(a.answer<msg::DsePaperChange>(preview).rpaperid(), right) << "the next class's blueprint";
             const int heldLeft = papers(a, left), heldRight = papers(a, right);
             msg::DcePaperChange q;
             q.set_mode(v + 1);
             q.set_leftpaperid(left);
             const auto r = a.answer<msg::DsePaperChange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(r.rpaperid(), right);
             EXPECT_EQ(papers(a, left), heldLeft - 1);
             EXPECT_EQ(papers(a, right), heldRight + 1);
             msg::DcePaperChange count;
             count.set_mode(3);
             EXPECT_EQ(a.answer<msg::DsePaperChange>(count).changepaperleft(), v == 0 ? 2 : 1);
             q.set_leftpaperid(9901);
             EXPECT_EQ(a.answer<msg::DsePaperChange>(q).res(), 1) << "a blueprint not held";
             if (v == 1) {
                 a.state["fleet"]["paperChangeLeft"] = 0;
                 q.set_leftpaperid(1301);
                 EXPECT_EQ(a.answer<msg::DsePaperChange>(q).res(), 2) << "no discounted conversion left";
             }
             EXPECT_EQ(papers(a, right), heldRight + 1);
             EXPECT_EQ(papers(a, 1301), v == 0 ? 0 : 1);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, ShipRulesAnswerTheShipPartOrBlueprintAsked) { sendEachTwice(fleetCases()); }

long long item(Account& a, int id) { return kh::devserver::world::bagHeld(a.state, id); }
msg::AirPlaneData plane(Account& a, const std::string& id) {
    const auto planes = a.answer<msg::DseAirPlaneList>(msg::DceAirPlaneList());
    for (const auto& p : planes.planelist())
        if (p.id() == id) return p;
    return {};
}
int planeCount(Account& a) { return a.answer<msg::DseAirPlaneList>(msg::DceAirPlaneList()).planelist_size(); }
msg::SeikoData seiko(Account& a, const std::string& id) {
    const auto list = a.answer<msg::DseSeikoList>(msg::DceSeikoList());
    for (const auto& s : list.seiko().list())
        if (s.id() == id) return s;
    return {};
}
std::vector<int> buffs(const msg::SeikoData& s) { return {s.buffvaluelist().begin(), s.buffvaluelist().end()}; }

// The standard account's aircraft 9001 to 9004 (9001 and 9002 of kind 100100
// and 100101), its precision pieces 7001 to 7004, and its bag.
const std::vector<Case>& gearCases() {
    static const std::vector<Case> all = {
        {"DceBuyRecruitItem",  // a recruit item for its gems, one of the first kind, two of the second
         [](Account& a, int v) {
             const int id = v == 0 ? 1006 : 1009, other = v == 0 ? 1009 : 1006;
             const long long price = v == 0 ? 80 : 2 * 280;
             const long long c = figure(a, "cash"), held = item(a, id), otherHeld = item(a, other);
             msg::DceBuyRecruitItem q;
             q.set_id(id);
             q.set_mode(v + 1);
             EXPECT_EQ(a.answer<msg::DseBuyRecruitItem>(q).res(), 0);
             EXPECT_EQ(item(a, id), held + v + 1);
             EXPECT_EQ(item(a, other), otherHeld);
             EXPECT_EQ(figure(a, "cash"), c - price);
             q.set_id(1234);
             EXPECT_EQ(a.answer<msg::DseBuyRecruitItem>(q).res(), 1) << "not a recruit item";
             EXPECT_EQ(figure(a, "cash"), c - price);
         }},
        {"DceAirPlaneRnd",  // one build for 100 gems, then ten for 900, each aircraft drawn joins the hangar; too few gems is refused
         [](Account& a, int v) {
             const int before = planeCount(a), n = v == 0 ? 1 : 10;
             const long long price = v == 0 ? 100 : 900;
             msg::DceAirPlaneRnd q;
             q.set_id(v + 1);
             q.set_mode(v + 1);
             a.state["player"]["cash"] = price - 1;
             EXPECT_EQ(a.answer<msg::DseAirPlaneRnd>(q).res(), 1) << "one gem short";
             EXPECT_EQ(planeCount(a), before);
             EXPECT_EQ(figure(a, "cash"), price - 1);
             a.state["player"]["cash"] = 1000;
             const auto r = a.answer<msg::DseAirPlaneRnd>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), q.id());
             EXPECT_EQ(r.mode(), q.mode());
             EXPECT_EQ(r.randlist_size(), n);
             EXPECT_EQ(planeCount(a), before + n);
             EXPECT_EQ(figure(a, "cash"), 1000 - price);
             EXPECT_EQ(plane(a, "9001").planeid(), 100100) << "the hangar's aircraft stay";
         }},
        {"DceAirPlaneRemould",  // the star-up of the aircraft asked for alone, for its row's gold and material; short of either, or not held, is refused
         [](Account& a, int v) {
             // 9001 is at no star (1000 gold, 10 material), 9002 at one (2000, 20).
             const std::string id = v == 0 ? "9001" : "9002", other = v == 0 ? "9002" : "9001";
             const int kind = plane(a, id).planeid(), otherKind = plane(a, other).planeid();
             const long long gold = v == 0 ? 1000 : 2000, material = v == 0 ? 10 : 20;
             const auto setMaterial = [&](long long n) {
                 kh::devserver::world::addBagItem(a.state, 1633, n - kh::devserver::world::bagHeld(a.state, 1633));
             };
             msg::DceAirPlaneRemould q;
             q.set_id(id);
             const auto refused = [&](const char* why) {
                 const long long g = figure(a, "gold"), m = kh::devserver::world::bagHeld(a.state, 1633);
                 EXPECT_EQ(a.answer<msg::DseAirPlaneRemould>(q).res(), 1) << why;
                 EXPECT_EQ(plane(a, id).planeid(), kind) << why;
                 EXPECT_EQ(figure(a, "gold"), g) << why;
                 EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1633), m) << why;
             };
             a.state["player"]["gold"] = std::to_string(gold + 5);
             setMaterial(material - 1);
             refused("one material short");
             setMaterial(material + 3);
             a.state["player"]["gold"] = std::to_string(gold - 1);
             refused("one gold short");
             a.state["player"]["gold"] = std::to_string(gold + 5);
             const auto r = a.answer<msg::DseAirPlaneRemould>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(plane(a, id).planeid(), kind + 1);
             EXPECT_EQ(plane(a, other).planeid(), otherKind);
             EXPECT_EQ(figure(a, "gold"), 5);
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, 1633), 3);
             q.set_id("9999");
             EXPECT_EQ(a.answer<msg::DseAirPlaneRemould>(q).res(), 1);
             if (v == 1) {
                 // 9004 is at the top star: no further star-up at any price.
                 a.state["player"]["gold"] = "100000";
                 setMaterial(100);
                 q.set_id("9004");
                 a.send(q);
                 q.set_id("9004");
                 EXPECT_EQ(plane(a, "9004").planeid(), 100103);
                 EXPECT_EQ(a.answer<msg::DseAirPlaneRemould>(q).res(), 1) << "at the top star";
                 EXPECT_EQ(plane(a, "9004").planeid(), 100103);
             }
         }},
        {"DceSaveForge",  // a forging kept on one piece, dropped on another
         [](Account& a, int v) {
             const std::string id = v == 0 ? "7002" : "7003";
             auto list = kh::devserver::world::kept<msg::DseSeikoList>(a.state, "gear", "seiko");
             for (auto& s : *list.mutable_seiko()->mutable_list())
                 if (s.id() == id) {
                     s.clear_lastbuffvaluelist();
                     for (int b : {5, 4, 0, 0}) s.add_lastbuffvaluelist(b);
                 }
             kh::devserver::world::keep(a.state, "gear", "seiko", list);
             const auto was = buffs(seiko(a, id));
             msg::DceSaveForge q;
             q.set_id(id);
             q.set_save(v == 0);
             const auto r = a.answer<msg::DseUpdateSeiko>(q);
             EXPECT_EQ(r.seiko().id(), id);
             const auto now = seiko(a, id);
             EXPECT_EQ(buffs(now), v == 0 ? std::vector<int>({5, 4, 0, 0}) : was);
             EXPECT_EQ(now.lastbuffvaluelist_size(), 0) << "the offer is gone";
             EXPECT_EQ(buffs(seiko(a, "7004")), std::vector<int>({1, 1, 0, 0}));
             if (v == 1) {
                 EXPECT_EQ(buffs(seiko(a, "7002")), std::vector<int>({5, 4, 0, 0})) << "the first kept";
             }
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, GearRulesAnswerTheItemAircraftOrPieceAsked) { sendEachTwice(gearCases()); }

// Plunder: three of part piece 1010101, none of 1010102; one of medal 1's
// pieces 101 and 102, none of medal 2's 201 and 202.
long long pieces(Account& a, bool medal, int id) {
    if (medal) {
        const auto l = a.answer<msg::DseSoulPieceList>(msg::DceSoulPieceList());
        for (const auto& p : l.soulpiecelist())
            if (p.id() == id) return p.count();
    } else {
        const auto l = a.answer<msg::DsePartPieceList>(msg::DcePartPieceList());
        for (const auto& p : l.partpiecelist())
            if (p.id() == id) return p.count();
    }
    return 0;
}

int partsOfKind(Account& a, int kind) {
    const auto list = a.answer<msg::DsePartsList>(msg::DcePartsList());
    int n = 0;
    for (const auto& p : list.parts().list()) n += p.partsid() == kind;
    return n;
}

const std::vector<Case>& plunderCases() {
    static const std::vector<Case> all = {
        {"DceComposeParts",  // a set held in full is composed (one of each piece used), then all a set's pieces allow; a set with a piece missing is refused
         [](Account& a, int v) {
             auto& parts = a.state["plunder"]["parts"];
             if (v == 0) parts["1010102"] = 1;
             else parts["1010201"] = 5, parts["1010202"] = 2;
             const int first = v == 0 ? 1010101 : 1010201, second = first + 1, made = v == 0 ? 1 : 2;
             const long long a1 = pieces(a, false, first), a2 = pieces(a, false, second);
             const long long untouched = pieces(a, false, v == 0 ? 1010201 : 1010101);
             const int partsHeld = partsOfKind(a, first / 100);
             msg::DceComposeParts q;
             q.set_id(second);
             q.set_all(v);
             const auto r = a.answer<msg::DseComposeParts>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.count(), made);
             EXPECT_EQ(pieces(a, false, first), a1 - made);
             EXPECT_EQ(pieces(a, false, second), a2 - made);
             EXPECT_EQ(pieces(a, false, v == 0 ? 1010201 : 1010101), untouched) << "the other set stays";
             EXPECT_EQ(partsOfKind(a, first / 100), partsHeld + made) << "the parts composed are held";
             EXPECT_EQ(a.answer<msg::DseComposeParts>(q).res(), 1) << "the second piece is used up";
             EXPECT_EQ(pieces(a, false, first), a1 - made);
             EXPECT_EQ(partsOfKind(a, first / 100), partsHeld + made);
         }},
        {"DceComposeSouls",  // a medal held in full is composed into the store (one of each piece used), then all a medal's pieces allow; a piece missing is refused
         [](Account& a, int v) {
             const auto medals = [&](int kind) {
                 const auto store = a.answer<msg::DseSoulList>(msg::DceSoulList());
                 int n = 0;
                 for (const auto& m : store.soul().list()) n += m.soulid() == kind;
                 return n;
             };
             auto& souls = a.state["plunder"]["souls"];
             const int kind = v == 0 ? 1 : 2, first = kind * 100 + 1, second = first + 1, made = v == 0 ? 1 : 3;
             msg::DceComposeSouls q;
             q.set_soulid(second);
             q.set_type(v);
             const auto refused = [&](const char* why) {
                 const long long p1 = pieces(a, true, first), p2 = pieces(a, true, second);
                 const int held = medals(kind);
                 EXPECT_EQ(a.answer<msg::DseComposeSouls>(q).res(), 1) << why;
                 EXPECT_EQ(pieces(a, true, first), p1) << why;
                 EXPECT_EQ(pieces(a, true, second), p2) << why;
                 EXPECT_EQ(medals(kind), held) << why;
             };
             if (v == 0) refused("piece 102 is missing");
             if (v == 0) souls["102"] = 1;
             else souls["201"] = 3, souls["202"] = 4;
             const long long p1 = pieces(a, true, first), p2 = pieces(a, true, second);
             const int held = medals(kind), other = medals(v == 0 ? 2 : 1);
             const auto r = a.answer<msg::DseComposeSouls>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.count(), made);
             EXPECT_EQ(pieces(a, true, first), p1 - made);
             EXPECT_EQ(pieces(a, true, second), p2 - made);
             EXPECT_EQ(medals(kind), held + made) << "the medals composed are in the store";
             EXPECT_EQ(medals(v == 0 ? 2 : 1), other) << "the other medal's count stays";
             refused("the pieces are used up");
         }},
        {"DceRobberyOneKey",  // fights for the piece asked for as far as the electricity goes, five at most
         [](Account& a, int v) {
             a.state["player"]["electric"] = v == 0 ? 3 : 7;
             const int type = v + 1, id = v == 0 ? 1010102 : 101;
             const long long held = pieces(a, v == 1, id), other = pieces(a, v == 0, v == 0 ? 101 : 1010102);
             msg::DceRobberyOneKey q;
             q.set_type(type);
             q.set_id(id);
             const auto r = a.answer<msg::DseRobberyOneKey>(q);
             const int fights = v == 0 ? 3 : 5;
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), type);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(r.robtime(), fights);
             ASSERT_EQ(r.droplist().droplist_size(), 1);
             EXPECT_EQ(r.droplist().droplist(0).id(), id);
             EXPECT_EQ(pieces(a, v == 1, id), held + fights);
             EXPECT_EQ(pieces(a, v == 0, v == 0 ? 101 : 1010102), other);
             EXPECT_EQ(figure(a, "electric"), v == 0 ? 0 : 2);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, PlunderRulesAnswerThePieceAsked) { sendEachTwice(plunderCases()); }

// The daily tasks: 1 at one of its three wins, 2 finished, 3 claimed, a
// score of 30 (a tier wants 20 a tier). The achievements: 1 (of 1) and 10 (3 of 3) reached, 7 at 6 of
// 20. The challenge tasks: 101 completed, 203 not; class 2 at two stars.
msg::DseTaskRewardData daily(Account& a) { return a.answer<msg::DseTaskRewardData>(msg::DceTaskRewardData()); }
msg::DseChallengeTaskData challengeTasks(Account& a) {
    msg::DceChallengeTaskData q;
    q.set_opcode(1);
    return a.answer<msg::DseChallengeTaskData>(q);
}

// A claim's own answer: the list as it stands follows it.
msg::DseChallengeTaskData claim(Account& a, const msg::DceChallengeTaskData& q) {
    const auto out = a.send(q);
    for (const auto& m : out)
        if (const auto* r = dynamic_cast<const msg::DseChallengeTaskData*>(m.get())) return *r;
    return {};
}

const std::vector<Case>& taskCases() {
    static const std::vector<Case> all = {
        {"DceGetTaskReward",  // task 2 claimed (10 score), then tier 2 (40 score); tier 3 is beyond the score
         [](Account& a, int v) {
             msg::DceGetTaskReward q;
             q.set_type(v);
             q.set_index(2);
             const auto r = a.answer<msg::DseGetTaskReward>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(r.index(), q.index());
             EXPECT_EQ(r.num(), 1);
             const auto d = daily(a);
             EXPECT_TRUE(d.tasks(1).hasgetreward());
             EXPECT_FALSE(d.tasks(0).hasgetreward()) << "task 1 is one win of three";
             EXPECT_EQ(d.totalscore(), 40);
             EXPECT_EQ(d.hasgetscoregiftlist(1), v == 1);
             EXPECT_FALSE(d.hasgetscoregiftlist(0)) << "tier 1 waits";
             q.set_index(v == 0 ? 1 : 3);
             EXPECT_EQ(a.answer<msg::DseGetTaskReward>(q).res(), 1) << (v == 0 ? "task 1 unfinished" : "tier 3 wants 60");
             EXPECT_EQ(daily(a).totalscore(), 40);
         }},
        {"DceChallengeTaskData",  // task 101's gift (its chain moves on to 102), then class 2's three-star reward's; what is not reached is refused
         [](Account& a, int v) {
             // Gift 5001 of both rows: Gold x20000, Speed-up (1 h) x2.
             if (v == 1) {
                 // 203 claimed: class 2 stands at three stars.
                 auto& t = a.state["tasks"]["challenge"]["datas"][1];
                 t["progress"] = 2, t["completed"] = true, t["getreward"] = true;
             }
             const long long gold = figure(a, "gold"), held = item(a, 1004);
             msg::DceChallengeTaskData q;
             q.set_opcode(v + 2);
             q.set_taskid(101);
             q.set_taskclass(2);
             q.set_nstar(3);
             const auto r = claim(a, q);
             EXPECT_EQ(r.ret(), 0);
             EXPECT_EQ(r.opcode(), q.opcode());
             ASSERT_EQ(r.droplist().droplist_size(), 2);
             EXPECT_EQ(figure(a, "gold"), gold + 20000) << "the row's gift is the account's";
             EXPECT_EQ(item(a, 1004), held + 2);
             const auto d = challengeTasks(a);
             EXPECT_EQ(d.datas(0).taskid(), 102) << "101 claimed, its chain stands at its next step";
             EXPECT_EQ(d.datas(0).progress(), 0);
             EXPECT_FALSE(d.datas(0).completed());
             EXPECT_EQ(d.stardatas(0).getreward_size(), v);
             if (v == 0) q.set_taskid(203);
             else q.set_nstar(6);
             EXPECT_EQ(claim(a, q).ret(), 1) << (v == 0 ? "203 not completed" : "three stars of six");
             EXPECT_EQ(figure(a, "gold"), gold + 20000);
             EXPECT_EQ(item(a, 1004), held + 2);
             EXPECT_EQ(challengeTasks(a).stardatas(0).getreward_size(), v);
             q.set_nstar(4);
             EXPECT_EQ(claim(a, q).ret(), 1) << "no reward of the group wants four stars";
         }},
        {"DceAchievement",  // achievement 1's reward, then 10's; 7 is short of its target, a taken one is not given twice
         [](Account& a, int v) {
             auto progress = [&a](int id) {
                 const auto list = a.answer<msg::DseAchievementData>(msg::DceAchievementData());
                 for (const auto& e : list.categorylist())
                     if (e.id() == id) return e.progress();
                 return -2;
             };
             const int before = a.answer<msg::DseAchievementData>(msg::DceAchievementData()).totalprogress();
             msg::DceAchievement q;
             q.set_categoryid(v == 0 ? 1 : 10);
             EXPECT_EQ(a.answer<msg::DseAchievement>(q).res(), 0);
             EXPECT_EQ(progress(1), -1) << "taken";
             EXPECT_EQ(progress(10), v == 0 ? 3 : -1) << (v == 0 ? "10 waits" : "taken");
             EXPECT_EQ(a.answer<msg::DseAchievementData>(msg::DceAchievementData()).totalprogress(), before + 1);
             EXPECT_EQ(a.answer<msg::DseAchievement>(q).res(), 1) << "taken once";
             q.set_categoryid(7);
             EXPECT_EQ(a.answer<msg::DseAchievement>(q).res(), 1) << "6 of 20";
             EXPECT_EQ(progress(7), 6);
             EXPECT_EQ(a.answer<msg::DseAchievementData>(msg::DceAchievementData()).totalprogress(), before + 1);
         }},
        {"DceTakeGuardFirstReward",  // stage 3's gift (50 gems), then stage 1's (20000 gold) is the commander's;
                                     // stage 2 has no first-win reward, stage 7 is not reached
         [](Account& a, int v) {
             const long long gold = figure(a, "gold"), gems = figure(a, "cash");
             msg::DceTakeGuardFirstReward q;
             q.set_opcode(2);
             q.set_stageid(v == 0 ? 3 : 1);
             const auto r = a.answer<msg::DseTakeGuardFirstReward>(q);
             EXPECT_EQ(r.ret(), 0);
             ASSERT_EQ(r.droplist().droplist_size(), 2);
             EXPECT_EQ(figure(a, "gold"), gold + (v == 0 ? 0 : 20000));
             EXPECT_EQ(figure(a, "cash"), gems + (v == 0 ? 50 : 0));
             for (int refused : {2, 7}) {
                 q.set_stageid(refused);
                 EXPECT_EQ(a.answer<msg::DseTakeGuardFirstReward>(q).ret(), 1) << refused;
             }
             EXPECT_EQ(figure(a, "gold"), gold + (v == 0 ? 0 : 20000));
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, TaskRulesAnswerTheTaskTierOrStarAsked) { sendEachTwice(taskCases()); }

// The tournament: five fights left; players 50000101 and 50000102 on offer;
// foe 50000201. The line-up is made strong enough to beat each of them.
msg::DseChallengeDataRequest tournament(Account& a) {
    return a.answer<msg::DseChallengeDataRequest>(msg::DceChallengeDataRequest());
}

const std::vector<Case>& tournamentCases() {
    static const std::vector<Case> all = {
        {"DceChallengeAction",  // a fight of each of two players on offer; one not on offer, or none left, is refused
         [](Account& a, int v) {
             if (v == 0) a.lineUpOfPower("s-1001", 8000);
             const std::string uid = v == 0 ? "50000101" : "50000102";
             msg::DceChallengeAction q;
             q.set_enemyuid(uid);
             const auto r = a.answer<msg::DseChallengeAction>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.enemyuid(), uid);
             EXPECT_EQ(r.challengetime(), 4 - v);
             EXPECT_EQ(tournament(a).challengetime(), 4 - v);
             EXPECT_EQ(tournament(a).score(), 10 * (v + 1));
             if (v == 1) a.state["biwu"]["data"]["challengetime"] = 0;
             q.set_enemyuid(v == 0 ? "50009999" : uid);
             EXPECT_EQ(a.answer<msg::DseChallengeAction>(q).result(), v == 0 ? 6 : 3);
             EXPECT_EQ(tournament(a).score(), 10 * (v + 1));
         }},
        {"DceChallengeRevenge",  // a revenge on each of two foes leaves the list; one not a foe is refused
         [](Account& a, int v) {
             if (v == 0) a.lineUpOfPower("s-1001", 8000);
             if (v == 1)
                 a.state["biwu"]["foes"].push_back({{"uid", "50000202"}, {"name", "Reaver"}, {"level", 40}});
             const std::string uid = v == 0 ? "50000201" : "50000202";
             msg::DceChallengeRevenge q;
             q.set_uid(uid);
             const auto r = a.answer<msg::DseChallengeRevenge>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.enemyuid(), uid);
             EXPECT_EQ(r.list().list_size(), 0);
             EXPECT_EQ(tournament(a).challengetime(), 4 - v);
             EXPECT_EQ(a.answer<msg::DseChallengeRevenge>(q).result(), 6) << "avenged already";
             EXPECT_EQ(tournament(a).challengetime(), 4 - v);
             EXPECT_EQ(tournament(a).score(), 10 * (v + 1));
         }},
        {"DceChallengeChampion",  // the hall of glory of the commander's band, then of band 2; band 3 has none
         [](Account& a, int v) {
             msg::DceChallengeChampion q;
             q.set_grade(v + 1);
             const auto r = a.answer<msg::DseChallengeChampion>(q);
             EXPECT_EQ(r.grade(), q.grade());
             std::vector<std::string> names;
             for (const auto& c : r.list().list()) names.push_back(c.name());
             EXPECT_EQ(names, v == 0 ? std::vector<std::string>({"Admiral Reed", "Captain Vale"})
                                     : std::vector<std::string>({"Commodore Ash"}));
             q.set_grade(3);
             EXPECT_EQ(a.answer<msg::DseChallengeChampion>(q).list().list_size(), 0);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, TournamentRulesAnswerTheOpponentAsked) { sendEachTwice(tournamentCases()); }

// The commander's own record: the name, portrait, camp and guide step the
// record holds, and the supply centre's stored collections.
msg::DseUserData record(Account& a) { return kh::devserver::world::playerRecord(a.state); }

const std::vector<Case>& playerCases() {
    static const std::vector<Case> all = {
        {"DceSetRole",  // the role chosen is kept; one without a name is refused (2) and the record stays
         [](Account& a, int v) {
             msg::DceSetRole q;
             q.set_name(v == 0 ? "Marlin" : "Gannet");
             q.set_head(v + 2);
             q.set_camp(v + 1);
             const auto r = a.answer<msg::DseSetRole>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.name(), q.name());
             EXPECT_EQ(r.head(), q.head());
             EXPECT_EQ(r.camp(), q.camp());
             EXPECT_EQ(record(a).name(), q.name());
             EXPECT_EQ(record(a).head(), q.head());
             EXPECT_EQ(record(a).camp(), q.camp());
             msg::DceSetRole nameless;
             nameless.set_head(9);
             nameless.set_camp(3);
             EXPECT_EQ(a.answer<msg::DseSetRole>(nameless).res(), 2);
             EXPECT_EQ(record(a).name(), q.name());
             EXPECT_EQ(record(a).head(), q.head());
             EXPECT_EQ(record(a).camp(), q.camp());
         }},
        {"DceChangeRole",  // a portrait changed, then a camp; what the request does not name stays
         [](Account& a, int v) {
             const auto before = record(a);
             msg::DceChangeRole q;
             q.set_type(v + 1);
             if (v == 0) q.set_headid(7);
             else q.set_camp(3);
             const auto r = a.answer<msg::DseChangeRole>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(record(a).head(), v == 0 ? 7 : before.head());
             EXPECT_EQ(record(a).camp(), v == 0 ? before.camp() : 3);
         }},
        {"DceRenameRole",  // each new name kept; an empty one refused
         [](Account& a, int v) {
             msg::DceRenameRole q;
             q.set_name(v == 0 ? "Petrel" : "Skua");
             const auto r = a.answer<msg::DseRenameRole>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.name(), q.name());
             EXPECT_EQ(record(a).name(), q.name());
             EXPECT_EQ(a.answer<msg::DseRenameRole>(msg::DceRenameRole()).res(), 1);
             EXPECT_EQ(record(a).name(), q.name());
         }},
        {"DceCheckPlayerName",  // a free name is usable, one another commander holds is not
         [](Account& a, int v) {
             msg::DceCheckPlayerName q;
             q.set_name(v == 0 ? "Petrel" : "Tidewatch");
             const auto r = a.answer<msg::DseCheckPlayerName>(q);
             EXPECT_EQ(r.name(), q.name());
             EXPECT_EQ(r.res(), v == 0);
         }},
        {"DceIdentity",  // an account whose check is due: a bad date refused, a date of birth verifies it
         [](Account& a, int v) {
             a.state["identity"] = {{"need", true}, {"force", v == 1}};
             auto submit = [&a](const std::string& date) {
                 msg::DceIdentity q;
                 q.set_type(2);
                 q.set_idnumber(date);
                 return a.answer<msg::DseIdentity>(q);
             };
             // No thirteenth month, too short, 31 February, a day still to come.
             for (const char* bad : {v == 0 ? "19901301" : "1990", "19900231", "20990101"}) {
                 const auto refused = submit(bad);
                 EXPECT_EQ(refused.res(), 1) << bad;
                 EXPECT_TRUE(refused.needidentity()) << bad;
                 EXPECT_EQ(refused.force(), v == 1) << bad;
                 EXPECT_FALSE(a.state["identity"].value("verified", false)) << bad;
             }
             const std::string date = v == 0 ? "19900101" : "20011231";
             const auto r = submit(date);
             EXPECT_EQ(r.res(), 0);
             EXPECT_FALSE(r.needidentity());
             EXPECT_EQ(r.state(), 1);
             EXPECT_TRUE(a.state["identity"].value("verified", false));
             EXPECT_EQ(a.state["identity"].dump().find(date), std::string::npos) << "the date is not kept";
         }},
        {"DceGuideStep",
         [](Account& a, int v) {
             msg::DceGuideStep q;
             q.set_guidestep(v == 0 ? 23 : 150);
             EXPECT_EQ(a.answer<msg::DseGuideStep>(q).guidestep(), q.guidestep());
             EXPECT_EQ(record(a).guidestep(), q.guidestep());
         }},
        {"DceGetCenterGold",  // one collection, then two at once; more than are stored is refused
         [](Account& a, int v) {
             a.state["player"]["centergoldcount"] = v + 1;
             const long long gold = figure(a, "gold");
             msg::DceGetCenterGold q;
             q.set_type(v == 0 ? 1 : 3);
             q.set_times(2);
             const auto r = a.answer<msg::DseGetCenterGold>(q);
             EXPECT_EQ(r.result(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(figure(a, "gold"), gold + 40000 * (v + 1));
             EXPECT_EQ(figure(a, "centergoldcount"), 0);
             EXPECT_EQ(a.answer<msg::DseGetCenterGold>(q).result(), 1) << "none stored";
             EXPECT_EQ(figure(a, "gold"), gold + 40000 * (v + 1));
         }},
        {"DcePromoteAward",  // the follow panel opened, then the award claimed once; the record offers it no more
         [](Account& a, int v) {
             msg::DcePromoteAward q;
             q.set_type(v + 1);
             const auto r = a.answer<msg::DsePromoteAward>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(record(a).promoteaward(), v == 0 ? 1 : 0);
             if (v == 1) {
                 EXPECT_EQ(a.answer<msg::DsePromoteAward>(q).res(), 1) << "claimed";
             }
         }},
        {"DceLoadPlayerInfo",  // the commander's own record, then the chat's Saltmarsh, each by the uid named
         [](Account& a, int v) {
             msg::DceLoadPlayerInfo q;
             q.set_uid(v == 0 ? "30001" : "30102");
             const auto r = a.answer<msg::DseLoadPlayerInfo>(q);
             EXPECT_EQ(r.uid(), q.uid());
             EXPECT_EQ(r.name(), v == 0 ? record(a).name() : "Saltmarsh");
             if (v == 0) {  // the own card is the record's, as the login record carries it
                 EXPECT_EQ(r.level(), record(a).level());
                 EXPECT_EQ(r.power(), record(a).power());
                 EXPECT_EQ(r.head(), record(a).head());
                 EXPECT_EQ(r.viplevel(), record(a).viplevel());
             }
             q.set_uid("39999");
             const auto unknown = a.answer<msg::DseLoadPlayerInfo>(q);
             EXPECT_EQ(unknown.uid(), q.uid());
             EXPECT_EQ(unknown.name(), "") << "a commander the world does not know has no name";
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, PlayerRulesAnswerTheNameRoleOrCollectionAsked) { sendEachTwice(playerCases()); }

// The name check and role creation follow one rule: a name the check refuses
// is refused as a role, and a name it accepts becomes the role.
TEST(AnswersNameTheRequestFleet, TheNameCheckAndRoleCreationAgree) {
    const struct {
        std::string name;
        bool usable;
    } cases[] = {{"Halyard", true},          {"Tidewatch", false},  // another commander holds it
                 {"", false},                {std::string(24, 'a'), true},
                 {std::string(25, 'a'), false}, {"Bad\tName", false}};
    for (const auto& c : cases) {
        Account a;
        msg::DceCheckPlayerName check;
        check.set_name(c.name);
        EXPECT_EQ(a.answer<msg::DseCheckPlayerName>(check).res(), c.usable) << c.name;
        msg::DceSetRole role;
        role.set_name(c.name);
        role.set_camp(2);
        role.set_head(201);
        EXPECT_EQ(a.answer<msg::DseSetRole>(role).res(), c.usable ? 0 : 2) << c.name;
        EXPECT_EQ(record(a).name() == c.name, c.usable) << c.name;
    }
}

// The arena's exchanges as they stand: the times each row was taken.
int exchanged(Account& a, int id) {
    const auto d = a.answer<msg::DseArenaData>(msg::DceEnterArena());
    for (int i = 0; i < d.exchangeids_size() && i < d.exchangetimes_size(); ++i)
        if (d.exchangeids(i) == id) return d.exchangetimes(i);
    return 0;
}

const std::vector<Case>& arenaCases() {
    static const std::vector<Case> all = {
        {"DceArenaExchange",  // each row pays its honour for each time and gives its items; a limit not met is refused
         [](Account& a, int v) {
             // Row 1: item 1004 for 200 honour, five times, level 10; row 2:
             // five of item 1001 for 500, three times, level 20; row 3 wants
             // rank 100 or better (the commander is 120).
             const int id = v == 0 ? 1 : 2, other = v == 0 ? 2 : 1, item = v == 0 ? 1004 : 1001;
             const int each = v == 0 ? 1 : 5, cost = v == 0 ? 200 : 500, times = v == 0 ? 2 : 1;
             a.state["player"]["honour"] = 1000;
             const auto refused = [&](int row, int count, int code, const char* why) {
                 const int before = exchanged(a, row), otherBefore = exchanged(a, other);
                 const long long honour = figure(a, "honour"), held = kh::devserver::world::bagHeld(a.state, item);
                 msg::DceArenaExchange q;
                 q.set_id(row);
                 q.set_count(count);
                 EXPECT_EQ(a.answer<msg::DseArenaExchange>(q).res(), code) << why;
                 EXPECT_EQ(exchanged(a, row), before) << why;
                 EXPECT_EQ(exchanged(a, other), otherBefore) << why;
                 EXPECT_EQ(figure(a, "honour"), honour) << why;
                 EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held) << why;
             };
             if (v == 1) {
                 refused(id, 1, 3, "level 12 is below row 2's 20");
                 a.state["player"]["level"] = 30;
                 a.state["player"]["honour"] = 499;
                 refused(id, 1, 4, "too little honour");
                 a.state["player"]["honour"] = 1000;
                 refused(3, 1, 2, "rank 120 is below row 3's 100");
                 refused(9, 1, 1, "no such row");
             }
             const int before = exchanged(a, id), otherBefore = exchanged(a, other);
             const long long held = kh::devserver::world::bagHeld(a.state, item);
             msg::DceArenaExchange q;
             q.set_id(id);
             q.set_count(times);
             const auto r = a.answer<msg::DseArenaExchange>(q);
             EXPECT_EQ(r.res(), 0);
             EXPECT_EQ(r.id(), id);
             EXPECT_EQ(r.count(), times);
             EXPECT_EQ(exchanged(a, id), before + times);
             EXPECT_EQ(exchanged(a, other), otherBefore);
             EXPECT_EQ(figure(a, "honour"), 1000 - cost * times);
             EXPECT_EQ(kh::devserver::world::bagHeld(a.state, item), held + each * times);
             if (v == 0) refused(id, 4, 5, "two taken and four more pass row 1's five");
         }},
        {"DceFightPlayer",  // a spar with the commander asked for; none named is refused
         [](Account& a, int v) {
             msg::DceFightPlayer q;
             q.set_uid(v == 0 ? "30002" : "30003");
             EXPECT_EQ(a.answer<msg::DseFightPlayer>(q).result(), 0);
             const auto start = a.answer<msg::DseBattleStart>(q);
             EXPECT_EQ(start.type(), 20);
             EXPECT_EQ(start.targetid(), q.uid());
             EXPECT_EQ(a.answer<msg::DseFightPlayer>(msg::DceFightPlayer()).result(), 1);
         }},
        {"DceBattleStart",  // a plunder fight for a part piece, then one for a medal piece: each wins its own piece
         [](Account& a, int v) {
             a.state["player"]["electric"] = 1;
             const bool medal = v == 1;
             const int id = medal ? 101 : 1010102;
             const long long held = pieces(a, medal, id), other = pieces(a, !medal, medal ? 1010102 : 101);
             msg::DceBattleStart q;
             q.set_type(8);
             q.set_targetid(v == 0 ? "40000301" : "40000302");
             q.set_partpieceid(id);
             q.set_robberytype(v + 1);
             const auto start = a.answer<msg::DseBattleStart>(q);
             EXPECT_EQ(start.type(), 8);
             EXPECT_EQ(start.targetid(), q.targetid());
             EXPECT_EQ(pieces(a, medal, id), held + 1);
             EXPECT_EQ(pieces(a, !medal, medal ? 1010102 : 101), other);
             EXPECT_EQ(figure(a, "electric"), 0);
             EXPECT_EQ(a.answer<msg::DseBattleStart>(q).result(), 2) << "no electricity left";
             EXPECT_EQ(pieces(a, medal, id), held + 1);
         }},
        {"DceRankList",  // each ranking answered in its own kind and camp
         [](Account& a, int v) {
             msg::DceRankList q;
             q.set_type(v == 0 ? 11 : 17);
             q.set_camp(v);
             const auto r = a.answer<msg::DseRankList>(q);
             EXPECT_EQ(r.type(), q.type());
             EXPECT_EQ(r.camp(), q.camp());
             EXPECT_GT(r.data().list_size(), 0);
         }},
    };
    return all;
}

TEST(AnswersNameTheRequestFleet, ArenaAndPlunderFightsAnswerTheRowOrOpponentAsked) { sendEachTwice(arenaCases()); }

}  // namespace
}  // namespace kh::test::fleetrequests
