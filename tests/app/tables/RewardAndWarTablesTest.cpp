/*
 * Checks the gift, drop, camp battle, guild battle, arena and stage tables through their static
 * lookups, with files placed in a TableWorld. Several tests depend on the order of their calls:
 * some lookups keep a list that later calls extend or replace, some tables answer with nothing
 * until they are loaded, and a changed file counts only after processData. Gaps in the ids recur
 * because scans that count up from 1 stop there, while a direct lookup can still reach the row
 * behind.
 */
#include <gtest/gtest.h>

#include "TableWorld.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/GiftTables.h"
#include "app/tables/GlobalArenaTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/GuildBattleTables.h"
#include "app/tables/StageModeTables.h"

using namespace kh;
using kh::test::TableWorld;

namespace {
// Takes a list of any pointer-like rows and keeps order and repeats, both of which the tests below
// compare.
template <class Ptrs>
std::vector<int> indexes(const Ptrs& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r->index);
    return out;
}
}  // namespace

TEST(GiftTables, PackagesAndPools) {
    TableWorld w;
    // The rows stand in the order 7, 3, 5, 9 so that a lookup returning file order would fail.
    w.file("giftData.txt", "7\t500\t1\t1001\t2\n3\t500\t4\t0\t50\n5\t600\t1\t1002\t1\n9\t500\t3\t0\t100\n");
    EXPECT_EQ(indexes(GiftDataLib::getListByGiftId(500)), (std::vector<int>{3, 7, 9}))
        << "a package's rows in ascending index wherever they stand";
    EXPECT_TRUE(GiftDataLib::getListByGiftId(501).empty());
    auto items = GiftDataLib::getItemListByGiftId(600);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].item, 1002);

    w.file("ClientDropData.txt", "1\t10101\t1\t1001\t1\t\n2\t20\t1\t1002\t1\t\n3\t20\t1\t1003\t1\t\n");
    // Without an argument the pick is made from pool 10101. It has one row here, which makes the
    // random choice predictable.
    EXPECT_EQ(ClientDropDataLib::getDataBy()->index, 1) << "a pool of one row gives that row";
    EXPECT_EQ(indexes(ClientDropDataLib::getFuDaiDataById("20")), (std::vector<int>{2, 3}));
    // The call adds to the list left by the line above, so pool 20 is now in it twice; the rows
    // come back ordered by index, not bag after bag.
    EXPECT_EQ(indexes(ClientDropDataLib::getFuDaiDataById(20)), (std::vector<int>{2, 2, 3, 3}))
        << "two bags of one pool list every row twice, side by side";
    // Without this the two bags would stay in the list for later calls.
    ClientDropDataLib::CleanFuDaiList();
    EXPECT_TRUE(ClientDropDataLib::getFuDaiList().empty());
    EXPECT_EQ(indexes(ClientDropDataLib::getTanBaoDataById(20)), (std::vector<int>{2, 3}));
    // This list is replaced by each call and not extended: after the unknown pool 99 the rows of
    // pool 20 are gone, as the next line shows.
    EXPECT_TRUE(ClientDropDataLib::getTanBaoDataById(99).empty());
    EXPECT_TRUE(ClientDropDataLib::getTanBaoList().empty());
}

TEST(GiftTables, RandomPickFromAnEmptyPoolGivesNothing) {
    TableWorld w;
    w.file("ClientDropData.txt", "1\t20\t1\t1001\t1\t\n");
    EXPECT_FALSE(ClientDropDataLib::getDataBy());
    // Compares the whole log line, including the number of the default pool.
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "ClientDropDataLib: pool 10101 has no rows"), w.log.end());
    EXPECT_FALSE(DropDataLib::getDataBy()) << "the drop table has no rows before it is loaded";
}

TEST(GiftTables, DropTableScansStopAtAGap) {
    TableWorld w;
    w.file("dropData.txt", "1\t10101\t1\t1\t1\t0\t\n2\t30\t1\t1\t1\t0\t\n4\t30\t1\t1\t1\t0\t\n");
    // This table has to be loaded by hand before it gives rows.
    DropDataLib::processData("config/", "dropData.txt");
    // Rows 2 and 4 are both in pool 30, but the scan ends at the missing index 3. The direct
    // lookup below still finds 4.
    EXPECT_EQ(indexes(DropDataLib::getTanBaoDataById(30)), std::vector<int>{2});
    EXPECT_EQ(DropDataLib::getDataByindex(4)->index, 4);
    EXPECT_EQ(DropDataLib::getDataBy()->index, 1);
}

TEST(CampBattleTables, WeekdaysPortsAndCounts) {
    TableWorld w;
    std::string base = "1";
    // Column 20 holds the open weekdays; the other columns are 0.
    for (int c = 2; c <= 33; ++c) base += c == 20 ? "\t|1|3|5" : "\t0";
    w.file("campBattleBaseData.txt", base + "\n");
    w.file("campBattleMapData.txt", "12\t\t|10|20\t4\t1\t1\t0\t0\t0\t|2|7\n");
    w.file("campBattleLimitScoreData.txt", "1\t10\n2\t20\n3\t30\n5\t50\n");
    auto settings = CampBattleBaseDataLib::getData();
    ASSERT_TRUE(settings);
    for (int d : {1, 3, 5}) EXPECT_TRUE(settings->checkIsOpen(d)) << d;
    EXPECT_FALSE(settings->checkIsOpen(0));
    // Must come before the first port lookup: getMax does not load the map, whereas getDataById
    // does, and getMax then gives 1.
    EXPECT_EQ(CampBattleMapDataLib::getMax(), 0) << "before the map is loaded";
    auto port = CampBattleMapDataLib::getDataById("12");
    ASSERT_TRUE(port);
    // Text and number ids lead to the same row.
    EXPECT_EQ(port, CampBattleMapDataLib::getDataById(12));
    EXPECT_TRUE(port->checkInPortList(7));
    // Port 12 has 2 and 7 as neighbours and is not its own neighbour.
    EXPECT_FALSE(port->checkInPortList(12));
    EXPECT_EQ(CampBattleMapDataLib::getMax(), 1);
    // Four rows, but the count ends at the missing 4.
    EXPECT_EQ(CampBattleLimitScoreDataLib::getMaxCount(), 3);
}

TEST(GlobalCampBattleTables, LevelBandsByServerType) {
    TableWorld w;
    // The player's channel decides which set of bands getCurrentLevel searches. Level 10 fits both
    // band 1 and band 4, and channel 2 gives band 4.
    w.player().setChannel(2);
    w.file("globalCampBattleLevel.txt",
           "1\t|101|102\t1\t30\t0\t0\n2\t|103\t31\t60\t0\t0\n3\t|104\t61\t200\t0\t0\n"
           "4\t|201\t1\t50\t0\t0\n5\t|202\t51\t200\t0\t0\n");
    using G = GlobalCampBattleLevelDataLib;
    std::vector<int> type1;
    for (const auto& b : G::getLevelList(1)) type1.push_back(b->id);
    EXPECT_EQ(type1, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(G::getDataById(202)->id, 5);
    EXPECT_EQ(G::getDataById("102")->id, 1);
    // The pair is the centre's position in the band, counted from 1, and the number of centres
    // there. Centre 102 is second of two in band 1; band 4 has one centre and not this one, so the
    // position is 0.
    EXPECT_EQ(G::getIndexCenterByid(1, 102), std::make_pair(2, 2));
    EXPECT_EQ(G::getIndexCenterByid(4, 102), std::make_pair(0, 1));
    EXPECT_TRUE(G::isHavOtherCenterByindex(1));
    EXPECT_FALSE(G::isHavOtherCenterByindex(2));
    auto byCentre = G::getCurrentLevelByCenterId(202);
    ASSERT_TRUE(byCentre);
    EXPECT_EQ(byCentre->band->id, 5);
    // The position is counted within the server type: band 5 is the second of bands 4 and 5.
    EXPECT_EQ(byCentre->position, 2);
    EXPECT_TRUE(byCentre->band->isMax());
    EXPECT_TRUE(G::getDataById(104)->isMax()) << "the highest band of every server type, whatever ran first";
    EXPECT_FALSE(G::getDataById(201)->isMax());
    EXPECT_EQ(G::getCurrentLevel(10)->band->id, 4);
    // The highest band ends at level 200, so one level more finds no band.
    EXPECT_FALSE(G::getCurrentLevel(201));
}

TEST(GlobalCampBattleTables, ScoreRangesOfABattlefield) {
    TableWorld w;
    // Both list columns hold one value per battlefield, and battlefield 1 takes the first.
    // Neighbouring rows with the same reward form one range: rows 1 and 2 share 500, rows 3 to 5
    // share 300.
    w.file("globalCampBattleScoreData.txt",
           "1\t|500|9\t|50|1\n2\t|500|9\t|40|1\n3\t|300|9\t|30|1\n4\t|300|9\t|20|1\n5\t|300|9\t|10|1\n"
           "6\t|100|9\t|5|1\n0\t|10|9\t|1|1\n");
    using R = GlobalCampBattleScoreDataLib::Range;
    // A range holds the score of its first row, the shared reward, and the first and last row. Row
    // 0 comes last whatever its place in the file, and its end is 6, the last numbered row.
    EXPECT_EQ(GlobalCampBattleScoreDataLib::getListByBattleField(1),
              (std::vector<R>{{50, 500, 1, 2}, {30, 300, 3, 5}, {5, 100, 6, 6}, {1, 10, 0, 6}}));
    w.file("globalCampBattleScoreData.txt", "0\t|10\t|1\n");
    // The table is already in memory, so the new file counts only after this load.
    GlobalCampBattleScoreDataLib::processData("config/", "globalCampBattleScoreData.txt");
    EXPECT_TRUE(GlobalCampBattleScoreDataLib::getListByBattleField(1).empty()) << "without row 1";
}

TEST(GlobalCampBattleTables, BuffAndMapTakeTextIds) {
    TableWorld w;
    w.file("globalCampBattleBuffData.txt", "7\t\t0\t1\t0\t1\n");
    // The last column lists the neighbouring ports; row 1 leaves it empty and must still load.
    w.file("globalCampBattleMapData.txt", "1\t\t|0|0\t1\t0\t0\t0\t0\t0\t\n2\t\t|0|0\t1\t0\t0\t0\t0\t0\t|1\n");
    EXPECT_EQ(GlobalCampBattleBuffDataLib::getDataById("7"), GlobalCampBattleBuffDataLib::getDataById(7));
    EXPECT_FALSE(GlobalCampBattleMapDataLib::getDataById(1)->checkInPortList(2)) << "an empty list";
    EXPECT_TRUE(GlobalCampBattleMapDataLib::getDataById("2")->checkInPortList(1));
    EXPECT_EQ(GlobalCampBattleMapDataLib::getMax(), 2);
}

TEST(GlobalArenaTables, ServersWorshipAndAwards) {
    TableWorld w;
    w.file("GlobalArenaServer.txt", "1\t9\t|1|2\n2\t8\t|5\n3\t9\t|3\n");
    w.file("GlobalArenaWorship.txt", "10\ta\t0\t0\t0\t0\t1\n11\tb\t0\t0\t0\t0\t2\n12\tc\t0\t0\t0\t0\t2\n");
    w.file("GlobalArenaAwarGift.txt", "1\t\t0\t0\t0\n2\t\t0\t0\t0\n4\t\t0\t0\t0\n");
    // Rows 1 and 3 both belong to 9, so their lists are joined in row order.
    EXPECT_EQ(GlobalArenaServerDataLib::getDataByserverid(9), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(GlobalArenaServerDataLib::getDataByserverid(7).empty());
    // The argument is matched with the last column, the count, and not with the row id: 1 finds
    // row 10.
    EXPECT_EQ(GlobalArenaWorshipDataLib::getDataById(1)->id, 10);
    EXPECT_EQ(GlobalArenaWorshipDataLib::getDataById(2)->id, 12) << "the later row of a repeated count";
    EXPECT_TRUE(GlobalArenaAwarGiftDataLib::getDataById(2));
    EXPECT_FALSE(GlobalArenaAwarGiftDataLib::getDataById(4)) << "beyond a gap";
}

TEST(GlobalArenaTables, EighteenTextsPerRow) {
    TableWorld w;
    // The row holds nothing but its id; the texts come from locale keys numbered 1 to 18.
    w.file("GlobalArenaText.txt", "3\n");
    w.text("Config_GlobalArenaText_1_3", "first");
    w.text("Config_GlobalArenaText_18_3", "last");
    auto row = GlobalArenaTextDataLib::getData().get(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->STRn(1), "first");
    EXPECT_EQ(row->STRn(18), "last");
    // A text that was not supplied shows as its key.
    EXPECT_EQ(row->STRn(2), "Config_GlobalArenaText_2_3");
}

TEST(GuildBattleTables, PortsAndWeekdays) {
    TableWorld w;
    w.file("GuildBattleMapData.txt", "1\t\t|120|300\t0\t0\t|2|8\n");
    std::string base = "1";
    // Column 14, the weekday list, is left empty, so the base is open on none of the days 0 to 6
    // checked below.
    for (int c = 2; c <= 18; ++c) base += c == 14 ? "\t" : "\t0";
    w.file("GuildBattleBaseData.txt", base + "\n");
    auto port = GuildBattleMapDataLib::getDataById(1);
    EXPECT_EQ(port->posX, 120);
    // The file holds 300; the vertical position is stored with its sign turned.
    EXPECT_EQ(port->posY, -300);
    EXPECT_TRUE(port->checkInPortList(2));
    EXPECT_FALSE(port->checkInPortList(8)) << "port 8 is never adjacent";
    for (int d = 0; d <= 6; ++d) EXPECT_FALSE(GuildBattleBaseDataLib::getData()->checkIsOpen(d));
    w.file("GlobalTeambattleRewardTimes.txt", "1\t0\t0\n2\t0\t0\n3\t0\t0\n5\t0\t0\n");
    // The maximum is the last row before the gap at 4, so row 5 does not count.
    EXPECT_EQ(GlobalTeambattleRewardTimesDataLib::getDataMax()->RewardTimes, 3);
}

TEST(StageModeTables, DefenceDropsAndRaidStages) {
    TableWorld w;
    // The drop list joins two tables: a stage names a package and the package's rows become its
    // items, so both files are needed before the first call.
    w.file("giftData.txt", "1\t5001\t1\t1001\t1\n2\t5003\t1\t1002\t1\n3\t5003\t1\t1003\t1\n");
    w.file("defenceStageRewardData.txt", "1\t0\t5001\t0\n2\t0\t-1\t0\n3\t0\t5003\t0\n");
    const auto& drops = DefenceStageRewardData::getDropList();
    // Stage 2 has package -1 and is left out, so the second entry is stage 3, with the two rows of
    // package 5003.
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].id, 1);
    EXPECT_EQ(drops[1].id, 3);
    EXPECT_EQ(drops[1].itemData.size(), 2u);
    // Compares addresses: a list built anew for each call would fail here, and callers may hold a
    // reference as this test does.
    EXPECT_EQ(&DefenceStageRewardData::getDropList(), &drops) << "kept after the first call";

    std::string stages;
    // The largest id stands first, so neither the last row nor the number of rows gives the right
    // maximum.
    for (int id : {40, 1, 17}) {
        stages += std::to_string(id) + "\t0\t0\t0\t0";
        // Position p holds 900 + p, except position 4, which is empty. posAt counts from 1, so
        // posAt(10) must give 910.
        for (int p = 1; p <= 10; ++p) stages += "\t" + std::to_string(p == 4 ? 0 : 900 + p);
        stages += "\t901\n";
    }
    w.file("FleetRaidStage.txt", stages);
    EXPECT_EQ(FleetRaidStageDataLib::getMaxStageId(), 40);
    EXPECT_EQ(FleetRaidStageDataLib::getDataById(17)->posAt(4), 0);
    EXPECT_EQ(FleetRaidStageDataLib::getDataById(17)->posAt(10), 910);
}
