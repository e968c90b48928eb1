/*
 * Checks the ship, plane and formation models by feeding them protobuf messages and reading back
 * their lists and sums. Each test creates a ModelWorld before it asks for a model's instance(),
 * and table rows go in before the messages that rely on them. Ships and planes are loaded before
 * the rosters and teams that name them by id.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"

namespace kh::test {
namespace {

// Leaves name unset, which the default-name checks rely on.
msg::ShipData ship(const std::string& id, int type, int level = 1) {
    msg::ShipData s;
    s.set_id(id);
    s.set_shipid(type);
    s.set_level(level);
    return s;
}

TEST(ShipOptData, ShipOrderAndDefaultNames) {
    ModelWorld w;
    w.text.data["shipOptData_name"] = std::string("Flagship");
    w.text.data["shipOptData_name_2"] = std::string("Ship");
    w.rows.ship[604005] = {604005, "A", 3};
    w.rows.ship[300112] = {300112, "B", 3};
    w.rows.ship[500001] = {500001, "C", 5};
    google::protobuf::RepeatedPtrField<msg::ShipData> list;
    *list.Add() = ship("a", 604005);
    *list.Add() = ship("b", 300112);
    *list.Add() = ship("c", 500001);
    *list.Add() = ship("d", 300112, 9);
    auto& m = ShipOptData::instance();
    m.processData(list);
    std::vector<std::string> order;
    for (const auto& e : m.getShipList()) order.push_back(e->id());
    // c leads with the 5 in its row, against 3 for the others. d and b are the same type, and
    // level 9 puts d ahead of level 1. b and a tie on both values, and b, with the lower type
    // number, comes first although a was added earlier.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "b", "a"}));
    EXPECT_EQ(m.getShipDataByServerId("a")->name(), "Flagship");
    EXPECT_EQ(m.getShipDataByServerId("b")->name(), "Ship");
    // processData fills in default names, but a ship added singly keeps its empty one.
    m.addShip(ship("e", 300112));
    EXPECT_EQ(m.getShipDataByServerId("e")->name(), "");
    EXPECT_TRUE(list[0].name().empty()) << "the message itself is not changed";
}

TEST(ShipOptData, RosterSharesEntriesAndRemoveShipLeavesLineupAndRoster) {
    ModelWorld w;
    w.rows.ship[100101] = {100101, "X", 2};
    google::protobuf::RepeatedPtrField<msg::ShipData> list;
    *list.Add() = ship("s1", 100101);
    *list.Add() = ship("s2", 100101);
    auto& m = ShipOptData::instance();
    m.processData(list);
    msg::DseSoldierList soldiers;
    soldiers.add_soldierlist()->set_shipid("s1");
    // An empty position: these three entries give a roster of only two ships.
    soldiers.add_soldierlist()->set_shipid("0");
    soldiers.add_soldierlist()->set_shipid("s2");
    m.clearnSoliderShipList();
    for (int i = 1; i <= soldiers.soldierlist_size(); ++i) m.addSoliderShipList(i, soldiers);
    ASSERT_EQ(m.getSoliderList().size(), 2u);
    // Compares pointers, because the roster must hold the same entry as the ship list, not a copy.
    EXPECT_EQ(m.getSoliderList()[0].shipdata.get(), m.getShipDataByServerId("s1").get());
    msg::BattleShip b;
    b.set_id("s1");
    b.set_shipid(100101);
    m.addActiveShipShip(1, &b);

    // The two lists react differently: the lineup keeps its slot with nullptr in it, while the
    // roster closes up from two entries to one.
    m.RemoveShip("s1");
    EXPECT_EQ(m.getShipDataByServerId("s1"), nullptr);
    EXPECT_EQ(m.getActiveShipList()[0], nullptr);
    ASSERT_EQ(m.getSoliderList().size(), 1u);
    EXPECT_EQ(m.getSoliderList()[0].shipdata->id(), "s2");

    // A new ship list keeps the roster's entries alive.
    m.processData(google::protobuf::RepeatedPtrField<msg::ShipData>());
    EXPECT_EQ(m.getSoliderList()[0].shipdata->id(), "s2");
}

// Both ids are stored side by side and the flag picks the one getCaptionid returns, so turning it
// off brings back "own".
TEST(ShipOptData, ScoutingKeepsTheOwnFlagship) {
    ModelWorld w;
    auto& m = ShipOptData::instance();
    m.setCaptionid("own");
    m.setOtherCaptionid("theirs");
    EXPECT_EQ(m.getCaptionid(), std::optional<std::string>("own"));
    w.ports.MarineSystem.isOtherPlayerFlag = true;
    EXPECT_EQ(m.getCaptionid(), std::optional<std::string>("theirs"));
    w.ports.MarineSystem.isOtherPlayerFlag = false;
    EXPECT_EQ(m.getCaptionid(), std::optional<std::string>("own"));
}

TEST(ShipOptData, SupportBonusAndPower) {
    ModelWorld w;
    w.rows.ship[1] = {1, "Fire", 1, 0, 0, 0, 0, 10, 2};
    w.rows.power[1] = {1, 2.0};
    w.rows.power[2] = {2, 1.5};
    google::protobuf::RepeatedPtrField<msg::ShipData> list;
    msg::DseSoldierList soldiers;
    for (int i = 1; i <= 14; ++i) {
        auto s = ship("s" + std::to_string(i), 1);
        s.set_attack(1001);
        s.set_firedefence(200);
        s.set_explosiondefence(300);
        s.set_maxhp(1000);
        *list.Add() = s;
        soldiers.add_soldierlist()->set_shipid(s.id());
    }
    auto& m = ShipOptData::instance();
    m.processData(list);
    for (int i = 1; i <= 14; ++i) m.addSoliderShipList(i, soldiers);
    const auto bonus = m.getZhuZhanSX();
    // Each nonzero figure matches 15% of one ship's value without the fraction: 1001 gives 150.15
    // and so 150, 200 gives 30, 300 gives 45 and 1000 gives 150.
    EXPECT_EQ(bonus, (std::array<long long, 5>{150, 0, 30, 45, 150}));

    msg::ShipData p = ship("p", 1);
    p.set_attack(500);
    // 500 times the 1.5 of power row 2 is 750; the 2.0 of row 1 would give 1000.
    EXPECT_EQ(ShipOptData::CalcShipPower(p), 750);
}

TEST(ShipOptData, ScoutedShipWithoutMedalsOrSeiko) {
    ModelWorld w;
    w.rows.ship[7] = {7, "S", 1};
    msg::DseScoutSoldier scout;
    auto* s = scout.add_ship();
    s->set_id("x");
    s->set_shipid(7);
    auto& m = ShipOptData::instance();
    m.addOtherPlayerSoliderShipList(1, scout);
    w.ports.MarineSystem.isOtherPlayerFlag = true;
    ASSERT_EQ(m.getSoliderList().size(), 1u);
    // Missing medals and seiko still give lists of fixed length, eight "0" entries and four
    // entries. The shipid below is the type number 7 as text, not the server id "x".
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.soullist, std::vector<std::string>(8, "0"));
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.seikolist.size(), 4u);
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.shipid, "7");
}

TEST(PlaneOptData, OrderTeamsSkillAndReturnedGoods) {
    ModelWorld w;
    w.rows.plane[200100] = {200100, 3, 10, 100, 5, 2};
    w.rows.plane[200101] = {200101, 3, 20, 200, 5, 2};
    w.rows.plane[200102] = {200102, 3, 30, 300, 5, 2};
    w.rows.plane[200103] = {200103, 3, 0, 0, 7, 2};
    auto& m = PlaneOptData::instance();
    google::protobuf::RepeatedPtrField<msg::AirPlaneData> planes;
    auto add = [&](const std::string& id, int type) {
        auto* p = planes.Add();
        p->set_id(id);
        p->set_planeid(type);
    };
    add("free", 200103);
    add("t2p3", 200100);
    add("t1p1", 200101);
    add("t1p2", 200102);
    add("t2p1", 200100);
    google::protobuf::RepeatedPtrField<msg::AirPlaneTeam> teams;
    auto* t1 = teams.Add();
    t1->add_soldierlist("t1p1");
    t1->add_soldierlist("t1p2");
    t1->add_soldierlist("t2p1");  // listed in team 1 first
    auto* t2 = teams.Add();
    t2->add_soldierlist("0");
    // Matches no loaded plane, so it is left out of the order below, while t2p3 after it still
    // counts for team 2.
    t2->add_soldierlist("x");
    t2->add_soldierlist("t2p3");
    m.processData(planes);
    m.processTeamData(teams);
    std::vector<std::string> order;
    for (const auto& e : m.getPlaneList()) order.push_back(e->serverData.id());
    // Planes of team 1 come first in position order, then those of team 2, then planes in no team.
    EXPECT_EQ(order, (std::vector<std::string>{"t1p1", "t1p2", "t2p1", "t2p3", "free"}));
    EXPECT_EQ(m.getSkillLv(1), 2) << "three of one family, capped at skilllimit 2";
    EXPECT_EQ(m.getSkillLv(2), 0) << "first position empty";
    // The rows 200100 to 200102 below this type add up to 10 + 20 + 30 = 60 and 100 + 200 + 300 =
    // 600. 80% of these is 48 and 480, and the 7 comes from the type's own row.
    // calcRebuildGetItems gives the same 48, or the full 60 with true. Type 200100 has no lower
    // row and returns only its own 5.
    EXPECT_EQ(m.calcDestroyGetItems(200103), std::make_pair(48LL + 7, 480LL));
    EXPECT_EQ(m.calcRebuildGetItems(200103, false), 48);
    EXPECT_EQ(m.calcRebuildGetItems(200103, true), 60);
    EXPECT_EQ(m.calcDestroyGetItems(200100), std::make_pair(5LL, 0LL));
    const auto other = m.getOtherPlaneTeam();
    EXPECT_EQ(other.size(), 5u);
    EXPECT_EQ(m.getTeamStars(1, true), 0);
    EXPECT_EQ(m.getSkillLv(1, true), 0);
}

TEST(PlaneOptData, UpdatePlaneMatchesTheInstance) {
    ModelWorld w;
    auto& m = PlaneOptData::instance();
    google::protobuf::RepeatedPtrField<msg::AirPlaneData> planes;
    for (const char* id : {"a", "b"}) {
        auto* p = planes.Add();
        p->set_id(id);
        p->set_planeid(300100);
    }
    m.processData(planes);
    msg::AirPlaneData up;
    up.set_id("b");
    up.set_planeid(300101);
    // Both planes start as type 300100, so only the id can tell which one to change; "a" must stay
    // as it was.
    m.UpdatePlane(up);
    EXPECT_EQ(m.getDataByPlaneId("a")->serverData.planeid(), 300100);
    EXPECT_EQ(m.getDataByPlaneId("b")->serverData.planeid(), 300101);
}

TEST(PlaneOptData, PiecesReadyGroupFirst) {
    ModelWorld w;
    w.rows.planePiece[5] = {5, 10};
    w.rows.planePiece[3] = {3, 10};
    w.rows.planePiece[9] = {9, 10};
    google::protobuf::RepeatedPtrField<msg::AirPlanePieceData> list;
    for (auto [id, count] : {std::pair{9, 10}, {3, 2}, {5, 11}}) {
        auto* p = list.Add();
        p->set_id(id);
        p->set_count(count);
    }
    auto& m = PlaneOptData::instance();
    m.dealPieceData(list);
    std::vector<int> ids;
    for (const auto& p : m.getPieceList()) ids.push_back(p.id);
    // Ready means the count has reached the 10 in the row: 5 has 11 and 9 has exactly 10. 3 has
    // only 2 and goes last despite the lowest id.
    EXPECT_EQ(ids, (std::vector<int>{5, 9, 3}));
}

TEST(FormationOptData, LevelLookupAndOwnCopies) {
    ModelWorld w;
    auto& m = FormationOptData::instance();
    msg::DseShipFormationInfo info;
    info.add_data()->set_id(3);
    auto* f = info.add_data();
    f->set_id(4);
    f->set_level(5);
    m.setFormationList(info.data());
    // Changes the message after it was handed over; the model must still answer 5 for id 4, not 9.
    info.mutable_data(1)->set_level(9);
    // Id 3 was given no level and reads as 1, while an id that is not in the list gives 0.
    EXPECT_EQ(m.getLevelById(3), 1);
    EXPECT_EQ(m.getLevelById(4), 5);
    EXPECT_EQ(m.getLevelById(8), 0);
}

}  // namespace
}  // namespace kh::test
