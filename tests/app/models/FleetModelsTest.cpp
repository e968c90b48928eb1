/*
 * Checks the ship, parts, alloy, plane and formation models by feeding them protobuf messages and
 * reading back their lists and computed values. Each test creates its ModelWorld before it fetches
 * a model through instance(), and puts in the table rows before the messages that refer to them.
 * The models are reached as shared instances, so the scouted-fleet switch set on the ship model
 * also decides what the parts and alloy models show. Expected numbers follow from the rows and
 * messages set up in the same test.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"

namespace kh::test {
namespace {

// Plane records of (instance id, type id), in the order given.
google::protobuf::RepeatedPtrField<msg::AirPlaneData> planeList(
    std::initializer_list<std::pair<const char*, int>> planes) {
    google::protobuf::RepeatedPtrField<msg::AirPlaneData> out;
    for (const auto& [id, type] : planes) {
        auto* p = out.Add();
        p->set_id(id);
        p->set_planeid(type);
    }
    return out;
}

// Leaves the name unset, which the tests of default names rely on.
msg::ShipData ship(const std::string& id, int type, int level = 1) {
    msg::ShipData s;
    s.set_id(id);
    s.set_shipid(type);
    s.set_level(level);
    return s;
}

// The expected order is c, d, b, a. Ship c leads with 5 as its row's third value against 3 for the
// others, and d follows at level 9. Ships b and a are equal in both, and b, with the lower type
// id, comes first.
TEST(ShipOptData, ShipOrderAndDefaultNames) {
    ModelWorld w;
    w.text.data.set("shipOptData_name", std::string("Flagship"));
    w.text.data.set("shipOptData_name_2", std::string("Ship"));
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
    EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "b", "a"}));
    EXPECT_EQ(m.getShipDataByServerId("a")->name(), "Flagship");
    EXPECT_EQ(m.getShipDataByServerId("b")->name(), "Ship");
    // Default names are given when a whole list is processed; a ship added singly keeps the empty
    // name it came with.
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
    // The id "0" marks an empty position. It adds no roster entry, so three positions give two
    // entries and s2 ends up at index 1.
    soldiers.add_soldierlist()->set_shipid("0");
    soldiers.add_soldierlist()->set_shipid("s2");
    m.clearnSoliderShipList();
    // Positions count from 1, and each call reads just its own position out of the full message,
    // so the caller has to loop over all of them.
    for (int i = 1; i <= soldiers.soldierlist_size(); ++i) m.addSoliderShipList(i, soldiers);
    ASSERT_EQ(m.getSoliderList().size(), 2u);
    // Compares pointers, not contents: the roster must hold the very entry that is in the ship
    // list, so that a change to one shows in the other.
    EXPECT_EQ(m.getSoliderList()[0].shipdata.get(), m.getShipDataByServerId("s1").get());
    msg::BattleShip b;
    b.set_id("s1");
    b.set_shipid(100101);
    m.addActiveShipShip(1, &b);

    m.RemoveShip("s1");
    EXPECT_EQ(m.getShipDataByServerId("s1"), nullptr);
    // Lineup slot 1 is index 0 of the list. Removing the ship leaves a null there, so readers of
    // the lineup must check each slot.
    EXPECT_EQ(m.getActiveShipList()[0], nullptr);
    ASSERT_EQ(m.getSoliderList().size(), 2u) << "the slot stays, empty";
    // The emptied slot takes the id "0", the same mark as an empty position in the message, and s2
    // keeps its index.
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.shipid, "0");
    EXPECT_EQ(m.getSoliderDataByShipServerId("s1"), nullptr);
    EXPECT_EQ(m.getSoliderList()[1].shipdata->id(), "s2");

    // A new ship list keeps the roster's entries alive.
    m.processData(google::protobuf::RepeatedPtrField<msg::ShipData>());
    EXPECT_EQ(m.getSoliderList()[1].shipdata->id(), "s2");
}

TEST(ShipOptData, RemouldTakesTheNewRowInTheListAndTheLineup) {
    ModelWorld w;
    w.rows.ship[100101] = {100101, "Old", 2};
    w.rows.ship[100102] = {100102, "New+1", 3};
    w.rows.ship[500001] = {500001, "Top", 5};
    w.rows.shipModel[0] = {0, "model"};
    google::protobuf::RepeatedPtrField<msg::ShipData> list;
    *list.Add() = ship("a", 100101);
    *list.Add() = ship("b", 100101);
    *list.Add() = ship("z", 500001);
    auto& m = ShipOptData::instance();
    m.processData(list);
    msg::BattleShip b;
    b.set_id("a");
    b.set_shipid(100101);
    m.addActiveShipShip(3, &b);
    // Kept from before the change because the new row must not touch the model data. The later
    // check compares only whether a model is present, not its contents.
    const auto modelBefore = m.getShipList()[1]->modelData;

    google::protobuf::RepeatedPtrField<msg::ShipData> up;
    *up.Add() = ship("a", 100102, 7);          // nameless: takes the row's name
    // Carries its own name, which must win over the new row's "New+1"; the nameless ship before it
    // takes the row's name instead.
    auto named = ship("b", 100102);
    named.set_name("Mine");
    *up.Add() = named;
    *up.Add() = ship("nobody", 100102);        // no such ship: nothing changes
    m.RemouldShip(up);

    std::vector<std::string> order;
    for (const auto& e : m.getShipList()) order.push_back(e->id());
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a", "b"})) << "not sorted again";
    const auto inList = m.getShipList()[1];
    EXPECT_EQ(inList->baseData->id, 100102);
    EXPECT_EQ(inList->name(), "New+1");
    EXPECT_EQ(inList->level(), 7);
    EXPECT_EQ(inList->modelData.has_value(), modelBefore.has_value()) << "keeps its model";
    EXPECT_EQ(m.getShipList()[2]->name(), "Mine");
    // Slot 3 is index 2. The lineup is checked separately from the list because both the row and
    // the type id in the slot's own message have to move to 100102.
    const auto slot = m.getActiveShipList()[2];
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->baseData->id, 100102);
    EXPECT_EQ(slot->shipid(), 100102);
    EXPECT_EQ(m.getShipList().size(), 3u);
}

// Both flagship ids are stored side by side and the switch only picks which one is read, so
// turning it off brings back "own" without setting it again.
TEST(ShipOptData, ScoutingKeepsTheOwnFlagship) {
    ModelWorld w;
    auto& m = ShipOptData::instance();
    m.setCaptionid("own");
    m.setOtherCaptionid("theirs");
    EXPECT_EQ(m.getCaptionid(), std::optional<std::string>("own"));
    m.setShowsOtherPlayer(true);
    EXPECT_EQ(m.getCaptionid(), std::optional<std::string>("theirs"));
    m.setShowsOtherPlayer(false);
    EXPECT_EQ(m.getCaptionid(), std::optional<std::string>("own"));
}

TEST(ShipOptData, SupportBonusAndPower) {
    ModelWorld w;
    w.rows.ship[1] = {1, "Fire", 1, 0, 0, 0, 0, 10, 2};
    w.rows.power[1] = {1, 2.0};
    w.rows.power[2] = {2, 1.5};
    google::protobuf::RepeatedPtrField<msg::ShipData> list;
    msg::DseSoldierList soldiers;
    // All 14 ships have the same stats, so the bonus shows which positions count and not which
    // ship is stronger. The attack of 1001 is uneven on purpose for the arithmetic: 15 percent is
    // 150.15, which has to come out as the whole number 150.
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
    // Each nonzero figure is 15 percent of a single ship's stat: 200 gives 30, 300 gives 45, and
    // 1000 gives 150. A sum over all 14 ships would be far larger.
    EXPECT_EQ(bonus, (std::array<long long, 5>{150, 0, 30, 45, 150}));

    // Removing a fleet ship keeps the support ships in their slots; removing a
    // support ship drops only its own share.
    m.RemoveShip("s3");
    EXPECT_EQ(m.getZhuZhanSX(), (std::array<long long, 5>{150, 0, 30, 45, 150}));
    m.RemoveShip("s13");
    // Both defence shares, 30 and 45, came from s13 and go with it. The two figures of 150 stay
    // because they come from other positions.
    EXPECT_EQ(m.getZhuZhanSX(), (std::array<long long, 5>{150, 0, 0, 0, 150}));

    msg::ShipData p = ship("p", 1);
    p.set_attack(500);
    // Works on the message alone; the ship was never added to the model. Attack is weighted by
    // power row 2, so 500 * 1.5 = 750, where row 1 would give 1000.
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
    // The ship was added as another player's, so the switch goes on before the roster is read.
    m.setShowsOtherPlayer(true);
    ASSERT_EQ(m.getSoliderList().size(), 1u);
    // The scouted message has no medals or seiko, yet the lists are filled to a fixed length, 8
    // and 4, so code that indexes by slot finds an entry in each.
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.soullist, std::vector<std::string>(8, "0"));
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.seikolist.size(), 4u);
    // For a scouted ship this field holds the type id as text, "7", and not the instance id "x".
    EXPECT_EQ(m.getSoliderList()[0].soliderdata.shipid, "7");
}

// The parts and alloys follow the ship model's scouted-fleet switch: the
// player's own lists while it is off, the scouted ship's while it is on.
TEST(ShipOptData, PartsAndAlloysShowTheScoutedFleetWhileTheShipModelDoes) {
    ModelWorld w;
    msg::DseScoutSoldier scout;
    // The alloy is nested inside the part, so one scout message feeds both models, and each takes
    // its own share of position 1.
    auto* part = scout.add_ship()->mutable_parts()->add_list();
    part->set_id("p1");
    part->add_alloypartslist()->set_id("a1");
    auto& parts = PartsOptData::instance();
    auto& alloys = AlloyOptData::instance();
    parts.addOtherPlayerPartsList(1, scout);
    alloys.addOtherPlayeralloyList(1, scout);
    EXPECT_TRUE(parts.getPartsList().empty()) << "the player's own, none yet";
    EXPECT_TRUE(alloys.getalloyList().empty());
    ShipOptData::instance().setShowsOtherPlayer(true);
    ASSERT_EQ(parts.getPartsList().size(), 1u);
    EXPECT_EQ(parts.getPartsList()[0]->serverData.id(), "p1");
    ASSERT_EQ(alloys.getalloyList().size(), 1u);
    EXPECT_EQ(alloys.getalloyList()[0]->serverData.id(), "a1");
    ShipOptData::instance().setShowsOtherPlayer(false);
    EXPECT_TRUE(parts.getPartsList().empty());
    EXPECT_TRUE(alloys.getalloyList().empty());
}

TEST(PlaneOptData, OrderTeamsSkillAndReturnedGoods) {
    ModelWorld w;
    // The third and fourth values of these rows drive the returned goods below: 10, 20 and 30 add
    // up to 60, and 100, 200 and 300 to 600. The top plane, 200103, has zeros there because no
    // step follows it.
    w.rows.plane[200100] = {200100, 3, 10, 100, 5, 2};
    w.rows.plane[200101] = {200101, 3, 20, 200, 5, 2};
    w.rows.plane[200102] = {200102, 3, 30, 300, 5, 2};
    w.rows.plane[200103] = {200103, 3, 0, 0, 7, 2};
    auto& m = PlaneOptData::instance();
    const auto planes = planeList(
        {{"free", 200103}, {"t2p3", 200100}, {"t1p1", 200101}, {"t1p2", 200102}, {"t2p1", 200100}});
    google::protobuf::RepeatedPtrField<msg::AirPlaneTeam> teams;
    auto* t1 = teams.Add();
    t1->add_soldierlist("t1p1");
    t1->add_soldierlist("t1p2");
    t1->add_soldierlist("t2p1");  // listed in team 1 first
    auto* t2 = teams.Add();
    t2->add_soldierlist("0");
    t2->add_soldierlist("x");
    t2->add_soldierlist("t2p3");
    // Planes go in before the teams, since the teams refer to them by instance id. The expected
    // order is then team 1 by position, team 2, and last the plane in no team.
    m.processData(planes);
    m.processTeamData(teams);
    std::vector<std::string> order;
    for (const auto& e : m.getPlaneList()) order.push_back(e->serverData.id());
    EXPECT_EQ(order, (std::vector<std::string>{"t1p1", "t1p2", "t2p1", "t2p3", "free"}));
    EXPECT_EQ(m.getSkillLv(1), 2) << "three of one family, capped at skilllimit 2";
    EXPECT_EQ(m.getSkillLv(2), 0) << "first position empty";
    // Destroying gives back 80 percent of what the lower steps cost, plus the plane's own fifth
    // value: 60 * 0.8 + 7 = 55, and 600 * 0.8 = 480. Rebuilding leaves out the 7 and, with true,
    // returns the full 60.
    EXPECT_EQ(m.calcDestroyGetItems(200103), std::make_pair(48LL + 7, 480LL));
    EXPECT_EQ(m.calcRebuildGetItems(200103, false), 48);
    EXPECT_EQ(m.calcRebuildGetItems(200103, true), 60);
    // The lowest plane of the family has no earlier steps to refund, so only its own 5 comes back.
    EXPECT_EQ(m.calcDestroyGetItems(200100), std::make_pair(5LL, 0LL));
    const auto other = m.getOtherPlaneTeam();
    EXPECT_EQ(other.size(), 5u);
    // The true argument asks for the other player's teams. None were loaded, so stars and skill
    // are 0 although team 1 of the player's own has both.
    EXPECT_EQ(m.getTeamStars(1, true), 0);
    EXPECT_EQ(m.getSkillLv(1, true), 0);
}

TEST(PlaneOptData, UpdatePlaneMatchesTheInstanceAndTakesTheNewRow) {
    ModelWorld w;
    w.rows.plane[300100] = {300100, 3, 10, 100, 5, 2};
    w.rows.plane[300101] = {300101, 4, 20, 200, 5, 2};
    auto& m = PlaneOptData::instance();
    // Both planes share one type on purpose: an update matched by type instead of instance id
    // would change "a" as well.
    m.processData(planeList({{"a", 300100}, {"b", 300100}}));
    msg::AirPlaneData up;
    up.set_id("b");
    up.set_planeid(300101);
    m.UpdatePlane(up);
    EXPECT_EQ(m.getDataByPlaneId("a")->serverData.planeid(), 300100);
    EXPECT_EQ(m.getDataByPlaneId("b")->serverData.planeid(), 300101);
    ASSERT_TRUE(m.getDataByPlaneId("b")->baseData.has_value());
    EXPECT_EQ(m.getDataByPlaneId("b")->baseData->id, 300101);
    EXPECT_EQ(m.getDataByPlaneId("a")->baseData->id, 300100);
}

TEST(PlaneOptData, DestroyGroupsAndTeamTitles) {
    ModelWorld w;
    // The last digit of each type is its star count here, and the digits before it name the
    // family: 200103 is family 2001 with 3 stars.
    for (int type : {200101, 200102, 200103, 100205, 300101}) w.rows.plane[type] = {type, 3};
    // Titles in id order; row 3 names two buffs, the second without a value.
    w.rows.planeTitle[1] = {1, 3, {7}, {10}};
    w.rows.planeTitle[2] = {2, 5, {7, 8}, {5, 20}};
    w.rows.planeTitle[3] = {3, 6, {9, 8}, {1}};
    w.rows.planeTitle[4] = {4, 7, {9}, {100}};
    auto& m = PlaneOptData::instance();
    // t1, t2 and t3 (1, 3 and 2 stars) make team 1.
    m.processData(planeList({{"a", 200101}, {"b", 200103}, {"c", 100205}, {"d", 200103}, {"e", 200102},
                             {"t1", 300101}, {"t2", 200103}, {"t3", 200102}}));
    google::protobuf::RepeatedPtrField<msg::AirPlaneTeam> teams;
    auto* team = teams.Add();
    for (const char* id : {"t1", "t2", "t3"}) team->add_soldierlist(id);
    m.processTeamData(teams);

    const auto g = m.getDestroyGroup();
    EXPECT_EQ(g.data, (std::vector<int>{100205, 200103, 200102, 200101})) << "families by id, more stars first";
    ASSERT_EQ(g.list.count(200103), 1u);
    // Planes b and d share the type and are grouped under it. The third plane of that type, t2, is
    // left out because it sits in team 1.
    EXPECT_EQ(g.list.at(200103).size(), 2u);
    EXPECT_EQ(g.list.count(300101), 0u) << "a plane in a team is not offered";

    // Team 1 has 6 stars: titles 1 to 3 reached, 4 not.
    EXPECT_EQ(m.getTeamStars(1), 6);
    const auto titles = m.calcTitleAchieved(1);
    EXPECT_EQ(titles.achieved, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(titles.unachieved, (std::vector<int>{4}));
    // Sums the buffs of the reached titles 1 to 3: buff 7 gets 10 + 5 = 15, and buff 8 gets 20
    // from title 2 and nothing from title 3, which has no value for it. Buff 9 gets 1, without the
    // 100 of title 4, which needs 7 stars.
    EXPECT_EQ(m.calcTitleTotalAttr(1), (std::map<int, long long>{{7, 15}, {8, 20}, {9, 1}}));
    EXPECT_TRUE(m.calcTitleTotalAttr(2).empty()) << "an empty team reaches nothing";
    EXPECT_EQ(m.calcTitleAchieved(2).unachieved, (std::vector<int>{1, 2, 3, 4}));
}

TEST(PlaneOptData, PiecesReadyGroupFirst) {
    ModelWorld w;
    w.rows.planePiece[5] = {5, 10};
    w.rows.planePiece[3] = {3, 10};
    w.rows.planePiece[9] = {9, 10};
    google::protobuf::RepeatedPtrField<msg::AirPlanePieceData> list;
    // Each piece needs 10. Piece 9 has exactly 10 and counts as ready, as does 5 with 11, while 3
    // has only 2. Ready pieces come first, by id within the group, hence 5, 9, 3; plain id order
    // would start with 3.
    for (auto [id, count] : {std::pair{9, 10}, {3, 2}, {5, 11}}) {
        auto* p = list.Add();
        p->set_id(id);
        p->set_count(count);
    }
    auto& m = PlaneOptData::instance();
    m.dealPieceData(list);
    std::vector<int> ids;
    for (const auto& p : m.getPieceList()) ids.push_back(p.id);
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
    // Changes the message after the model has taken it. The model must still answer 5, which shows
    // that it holds its own copy.
    info.mutable_data(1)->set_level(9);
    // A formation listed without a level reads as level 1, while one that is not listed at all,
    // such as 8, reads as 0.
    EXPECT_EQ(m.getLevelById(3), 1);
    EXPECT_EQ(m.getLevelById(4), 5);
    EXPECT_EQ(m.getLevelById(8), 0);
}

}  // namespace
}  // namespace kh::test
