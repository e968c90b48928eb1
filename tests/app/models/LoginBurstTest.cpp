// Fills the models from one recorded login burst: the messages in the order
// the devserver sends them, each through the wire form (serialised, then
// parsed into one shared object per type, as the registry does), and checks
// the figures of the home port.

#include <gtest/gtest.h>

#include <string>

#include "ModelWorld.h"
#include "bag.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace kh::test {
namespace {

// The registry's one shared object per type: every arrival overwrites it.
template <class M>
M& arrive(M& shared, const M& sent) {
    // The partial calls accept a message with unset required fields, so a test fills in just the
    // fields it needs. Nothing of the previous arrival survives: a field missing from the wire
    // reads as its default afterwards.
    std::string wire;
    EXPECT_TRUE(sent.SerializePartialToString(&wire));
    shared.Clear();
    EXPECT_TRUE(shared.ParsePartialFromString(wire));
    return shared;
}

TEST(LoginBurst, FillsTheHomePortFigures) {
    ModelWorld w;
    // The device sits two hours east of UTC, so the device-shifted server time and the server's
    // wall clock give different figures and the checks below can tell them apart.
    w.clock.setDeviceOffset(ServerClock::fixedOffset(2 * 3600));
    // The VIP row's 30 is added to the base cap of 120, which gives the oil cap of 150 checked
    // below.
    w.rows.vip[4] = {4, 30};
    for (int id = 1; id <= 6; ++id) w.rows.building[id] = {id, "b" + std::to_string(id)};
    w.rows.ship[100105] = {100105, "Cruiser", 4, 2, 0, 0, 0, 10, 1};
    // The player holds rank type 10 with 2,500,000 gold and 20 honour. That covers the 100000 and
    // 10 in the row of type 11, so the military flag must come on.
    w.rows.militaryRank[1] = {1, 10, 0, 0, 0};
    w.rows.militaryRank[2] = {2, 11, 100000, 10, 0};
    w.rows.science[1] = {1, "ammo"};
    w.rows.scienceCost[{1, 1}] = {500, 0, 0};

    msg::DseAuthState authShared;
    msg::DseUserData userShared;
    msg::DseShipList shipShared;
    msg::DseSoldierList soldierShared;
    msg::DsePropList propShared;

    // Auth verdict: zone 8, 2024-03-01 04:00:00 UTC.
    msg::DseAuthState auth;
    auth.set_pass(true);
    auth.set_type(0);
    auth.set_leftmin(0);
    auth.set_time(1709265600);
    auth.set_zone(8);
    auto& a = arrive(authShared, auth);
    auto& player = PlayerOptData::instance();
    player.setTimeZone(a.zone());
    player.setServerTime(a.time());

    msg::DseUserData user;
    user.set_name("Captain");
    user.set_level(24);
    user.set_gold("2500000");
    user.set_cash(360);
    user.set_oil(87);
    user.set_electric(12);
    user.set_viplevel(4);
    // 203 is a head code of the older form, which getHead shows as 111.
    user.set_head(203);
    user.set_camp(2);
    user.set_power(15000);
    user.set_militaryranktype(10);
    user.set_militaryrankhon(20);
    user.add_firstrechargelist(3);
    auto& u = arrive(userShared, user);
    // The player comes first because the tips below work from the player's figures; MilitaryTips
    // compares gold and honour with the next rank.
    player.processData(u);
    BuildingOptData::instance().processData();
    ScienceOptData::instance().tips();
    WarehouseOptData::instance().MilitaryTips();
    player.FirstCharge();

    msg::DseShipList ships;
    // Both ships share the table id 100105 and differ in their own ids, which the soldier list and
    // the caption refer to.
    for (const char* id : {"s1", "s2"}) {
        auto* s = ships.add_shiplist();
        s->set_id(id);
        s->set_shipid(100105);
        s->set_level(20);
    }
    ShipOptData::instance().processData(arrive(shipShared, ships).shiplist());

    msg::DseSoldierList soldiers;
    // s2 is put before s1, the reverse of the ship list, to show that the fleet keeps the order of
    // the soldier list.
    soldiers.add_soldierlist()->set_shipid("s2");
    soldiers.add_soldierlist()->set_shipid("s1");
    soldiers.set_captionid("s2");
    auto& sl = arrive(soldierShared, soldiers);
    auto& fleet = ShipOptData::instance();
    fleet.clearnSoliderShipList();
    // Positions count from 1 and stop at 14 or at the end of the list, here after 2.
    for (int i = 1; i <= 14 && i <= sl.soldierlist_size(); ++i) fleet.addSoliderShipList(i, sl);
    fleet.setCaptionid(sl.captionid());

    msg::DsePropList props;
    auto* item = props.add_proplist();
    item->set_id(1005);
    item->set_count(3);
    WarehouseOptData::instance().processData(arrive(propShared, props).proplist());

    // A later arrival of the same types overwrites the shared objects; the
    // models keep their copies.
    arrive(userShared, msg::DseUserData());
    arrive(shipShared, msg::DseShipList());
    arrive(soldierShared, msg::DseSoldierList());

    EXPECT_EQ(player.getName(), "Captain");
    EXPECT_EQ(player.getLevel(), 24);
    EXPECT_EQ(player.getGoldByThousandsStr(), "2,500,000");
    EXPECT_EQ(player.getCash(), 360);
    EXPECT_EQ(player.getOil(), 87);
    EXPECT_EQ(player.getOilMax(), 150);
    EXPECT_EQ(player.getElectricMax(), 30);
    EXPECT_EQ(player.getHead(), 111);
    EXPECT_FALSE(player.getLevelUpFlag());
    // Server wall clock: 12:00 on 2024-03-01 in the server's zone.
    const WallClock wall = w.clock.serverWallClock();
    EXPECT_EQ(wall.hour, 12);
    EXPECT_EQ(wall.day, 1);
    EXPECT_EQ(wall.month, 3);
    // The shifted time takes off the device's offset and adds the zone: 1709265600 - 7200 + 28800
    // = 1709287200.
    EXPECT_EQ(player.getServerTime(), 1709265600LL - 7200 + 8 * 3600);
    // Each tick adds one second, and getOldServerTime returns the raw time without either shift.
    for (int i = 0; i < 10; ++i) player.addServerTime();
    EXPECT_EQ(player.getOldServerTime(), 1709265610LL);

    ASSERT_EQ(BuildingOptData::instance().getBuildingList().size(), 6u);
    EXPECT_EQ(BuildingOptData::instance().getOptDataById(4)->baseData->id, 4);
    EXPECT_EQ(fleet.getShipList().size(), 2u);
    // A fatal check, since the next one reads element 0.
    ASSERT_EQ(fleet.getSoliderList().size(), 2u);
    EXPECT_EQ(fleet.getSoliderList()[0].shipdata->id(), "s2");
    EXPECT_EQ(fleet.getCaptionid(), std::optional<std::string>("s2"));
    EXPECT_FALSE(w.ports.CanUseSystem.scienceUseFlag) << "no science list in the burst yet";
    EXPECT_TRUE(w.ports.CanUseSystem.militaryUseFlag) << "gold and honour reach the next rank";
    EXPECT_EQ(WarehouseOptData::instance().getBagitemById(1005)->serverData.count(), 3);
}

}  // namespace
}  // namespace kh::test
