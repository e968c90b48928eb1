// The port models of the port wars: full updates over the shipped camp-war
// map (home ports 1-3, port 31 in the centre), the operation a port offers,
// and the guild war's holder memory.

#include <gtest/gtest.h>

#include "CampWarTestWorld.h"
#include "app/tables/CampBattleTables.h"
#include "app/mapwars/PortModels.h"

namespace kh::test {
namespace {

msg::CampData campRecord(int camp, std::initializer_list<int> ports) {
    msg::CampData c;
    c.set_campid(camp);
    for (int p : ports) {
        auto* r = c.add_portlist();
        r->set_portid(p);
        r->set_playernum(2);
    }
    return c;
}

// One full update as the controller runs it.
void update(CampPortList& m, std::initializer_list<msg::CampData> camps) {
    m.resetPortList();
    for (const auto& c : camps) m.processData(c.portlist(), c.campid());
}

class PortModelTest : public ::testing::Test {
protected:
    CampWarWorld w;
    CampBattlePortOptData& camp = CampBattlePortOptData::instance();
};

TEST_F(PortModelTest, FirstUpdateBuildsEveryPortWithHomeCamps) {
    update(camp, {campRecord(1, {4})});
    const auto& list = camp.getPortList();
    EXPECT_EQ(list.size(), CampBattleMapDataLib::getDataList().size());
    EXPECT_EQ(camp.port(1)->camp, 1);
    EXPECT_EQ(camp.port(3)->camp, 3);
    EXPECT_EQ(camp.port(4)->camp, 1);
    EXPECT_EQ(camp.port(5)->camp, 0);
    EXPECT_FALSE(camp.port(5)->serverData.has_value());
    EXPECT_EQ(camp.port(31)->baseData.portType, portwar::PORT_CENTER);
}

TEST_F(PortModelTest, UnlistedPortsTurnNeutralButHomePortsKeepTheirCamp) {
    update(camp, {campRecord(1, {2, 4})});
    EXPECT_EQ(camp.port(2)->camp, 1);
    update(camp, {});
    EXPECT_EQ(camp.port(2)->camp, 1) << "a home port keeps the camp it had";
    EXPECT_FALSE(camp.port(2)->serverData.has_value());
    EXPECT_EQ(camp.port(4)->camp, 0);
    EXPECT_EQ(camp.port(4)->preCamp, 1);
}

TEST_F(PortModelTest, RecordOfAPortTheMapLacksIsSkipped) {
    update(camp, {campRecord(2, {999, 6})});
    EXPECT_EQ(camp.port(999), nullptr);
    EXPECT_EQ(camp.port(6)->camp, 2);
}

TEST_F(PortModelTest, OperationByNeighbourhoodCampAndRecord) {
    // Port 4 borders 1, 5 and 31; the player lies at port 4, camp 1.
    update(camp, {campRecord(2, {5}), campRecord(1, {4})});
    camp.ports()[31].camp = 3;  // held by camp 3 but not listed: no record
    struct Case {
        int port;
        int own;
        std::optional<int> want;
    } cases[] = {
        {5, 1, portwar::OPT_ATK},   // another camp, listed
        {5, 2, portwar::OPT_MOV},   // own camp
        {31, 1, portwar::OPT_MOV},  // another camp without a record
        {1, 1, portwar::OPT_MOV},   // home port of the own camp
        {6, 1, std::nullopt},       // not a neighbour
    };
    for (const auto& c : cases)
        EXPECT_EQ(CampPortList::checkCanOpt(*camp.port(c.port), 4, c.own), c.want) << c.port << " camp " << c.own;
}

TEST_F(PortModelTest, CrossServerTwinUsesItsOwnMap) {
    auto& global = GlobalCampBattlePortOptData::instance();
    update(global, {campRecord(3, {7})});
    EXPECT_EQ(global.port(7)->camp, 3);
    EXPECT_TRUE(camp.getPortList().empty());
}

msg::IslandData island(const std::string& guild) {
    msg::IslandData d;
    if (!guild.empty()) {
        auto* g = d.add_guildlist();
        g->set_guildid(guild);
        g->set_guildname("G" + guild);
        g->set_playernum(5);
        g->set_deadnum(2);
    }
    return d;
}

google::protobuf::RepeatedPtrField<msg::IslandData> islands(std::initializer_list<std::string> guilds) {
    google::protobuf::RepeatedPtrField<msg::IslandData> out;
    for (const auto& g : guilds) *out.Add() = island(g);
    return out;
}

TEST(GuildIslandModel, HolderChangesAreMarkedAgainstTheMemory) {
    CampWarWorld w;
    auto& m = GuildBattlePortOptData::instance();
    struct Step {
        std::string holder;  // of island 1
        bool changed;
    } steps[] = {{"100", false}, {"200", true}, {"100", true}, {"", false}, {"100", false}, {"0100", false}};
    for (const auto& s : steps) {
        m.processData(islands({s.holder}));
        EXPECT_EQ(m.getPortList()[0].isChange, s.changed) << "holder " << s.holder;
    }
}

TEST(GuildIslandModel, IslandEightIsNeverMarkedAndEmptyListsKeepTheIslands) {
    CampWarWorld w;
    auto& m = GuildBattlePortOptData::instance();
    m.processData(islands({"1", "1", "1", "1", "1", "1", "1", "100"}));
    m.processData(islands({"1", "1", "1", "1", "1", "1", "1", "200"}));
    EXPECT_FALSE(m.getPortList()[7].isChange);
    EXPECT_EQ(m.holderMemory().count(8), 0u);
    m.processData(islands({}));
    EXPECT_EQ(m.getPortList().size(), 8u);
}

// The holder memory outlives the islands: after clearData the next update
// still marks an island another guild holds by then.
TEST(GuildIslandModel, TheMemoryOutlivesClearedIslands) {
    CampWarWorld w;
    auto& m = GuildBattlePortOptData::instance();
    m.processData(islands({"100"}));
    m.clearData();
    m.processData(islands({"200"}));
    EXPECT_TRUE(m.getPortList()[0].isChange);
}

}  // namespace
}  // namespace kh::test
