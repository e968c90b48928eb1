/*
 * Runs small hand-written tables through the shop, guild, lottery, welfare and player-state table
 * classes and checks what their lookups return. Each test first makes a TableWorld, gives it the
 * tab-separated text of a file, and then calls static methods of the table class, so the file must
 * be given before the first lookup. Some answers also depend on state outside the table, such as
 * the player's channel, the server clock or a model flag, and those tests set that state before
 * asking. Many tables leave out an id or repeat a value on purpose, because the expected result
 * depends on it.
 */
#include <gtest/gtest.h>

#include "TableWorld.h"
#include "app/tables/FakeBroadcastNameDataLib.h"
#include "app/tables/GoldislandTables.h"
#include "app/tables/GuildTables.h"
#include "app/tables/LotteryTables.h"
#include "app/tables/LuckyRobberyTables.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/tables/ShopPackTables.h"
#include "app/tables/WelfareExchangeTables.h"
#include "world.pb.h"

using namespace kh;
using kh::test::TableWorld;

namespace {
// Keeps the order of the rows, so comparing the ids checks both which rows came back and their
// sequence. Each element is dereferenced, so the list must hold no null.
template <class Ptrs>
std::vector<int> ids(const Ptrs& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r->id);
    return out;
}
}  // namespace

TEST(WelfareTables, CountsByChannelAndPackagesByKind) {
    TableWorld w;
    // After the id come three counts and then two package ids. Channels 1 and 2 read the second
    // count, channel 3 the first and channel 7 the third, so row 1 gives 10, 10, 30 and 20.
    w.file("GeneralWelfare.txt", "1\t30\t10\t20\t501\t502\n2\t31\t11\t21\t503\t504\n");
    using E = GeneralWelfareDataLib::Entry;
    const std::vector<std::pair<int, int>> channels = {{1, 10}, {2, 10}, {3, 30}, {7, 20}};
    for (auto [channel, first] : channels) {
        // The channel changes while the table stays as it is, so the count has to be picked at the
        // time of the call.
        w.player().setChannel(channel);
        EXPECT_EQ(GeneralWelfareDataLib::getItemListByType(1).front().num, first) << channel;
    }
    EXPECT_EQ(GeneralWelfareDataLib::getItemListByType(2), GeneralWelfareDataLib::getItemListByType(5));
    // The loop left the player on channel 7, hence the counts 20 and 21 from the third column.
    // Type 2 pairs them with the last column, 502 and 504.
    EXPECT_EQ(GeneralWelfareDataLib::getItemListByType(2), (std::vector<E>{{20, 502, 1}, {21, 504, 2}}));
}

TEST(ExchangeTables, WindowsOfIdsAndTwoTablesOfOneShape) {
    TableWorld w;
    std::string rows;
    for (int id = 100; id <= 110; ++id) rows += std::to_string(id) + "\t0\t0\t0\n";
    for (int id = 1; id <= 20; ++id)
        if (id != 3) rows += std::to_string(id) + "\t0\t0\t0\n";
    w.file("Consumptionexchange.txt", rows);
    // Ids 103 and 104 are in the table but not expected: the list takes the start id plus 0, 1, 2
    // and 5, and the next lookup adds plus 10.
    EXPECT_EQ(ids(ConsumptionexchangeDataLib::getGhostListByStartId(100)), (std::vector<int>{100, 101, 102, 105}));
    EXPECT_EQ(ids(ConsumptionexchangeDataLib::getXianshizhanjianListById(100)),
              (std::vector<int>{100, 101, 102, 105, 110}));
    // With 3 absent, 19 rows remain from 1 to 20. The scan therefore passes over the gap instead
    // of ending there, and takes none of the rows from 100 up.
    EXPECT_EQ(ConsumptionexchangeDataLib::getCQZJListByStartId(1).size(), 19u);

    // Both files use id 1 with different money, so reading one table in place of the other would
    // show.
    w.file("ConsumeExchange.txt", "1\t10\t0\t0\t0\t0\n");
    w.file("ChristmasExchange.txt", "1\t20\t0\t0\t0\t0\n");
    EXPECT_EQ(ConsumeExchangeDataLib::getListById(1)->money, 10);
    EXPECT_EQ(ConsumeExchangeDataLib::getChristmasById(1)->money, 20);
}

TEST(FakeBroadcastNames, PlainSubstringMatchAndLevelByServerDay) {
    TableWorld w;
    auto& player = w.player();
    w.file("FakeBroadcastName.txt", "1\t\t3\t4\t10\t12\t14\t16\t18\n2\t\t1\t1\t1\t1\t1\t1\t1\n3\t\t1\t1\t1\t1\t1\t1\t1\n");
    // The name column of the rows is empty. Its text is found by a key made of the table's name,
    // the column counted from zero and the row's id.
    w.text("Config_FakeBroadcastName_1_1", "Sea[Wolf]");
    w.text("Config_FakeBroadcastName_1_2", "Marlin");
    w.text("Config_FakeBroadcastName_1_3", "Mar");
    struct Case {
        const char* text;
        int id;  // 0: no match
    };
    // Taken as a regular expression, Sea[Wolf] would match "SeaW" and miss its own spelling, so
    // the first two cases would both fail. "Ma" shows the direction of the test: the name must
    // occur in the text, not the text in a name.
    const std::vector<Case> cases = {
        {"the fleet of Sea[Wolf] was sunk", 1},  // brackets are plain characters
        {"SeaW", 0},
        {"Marlin and Mar", 2},  // both names occur: the smaller key
        {"Ma", 0},
        {"nobody", 0},
    };
    for (const auto& c : cases) {
        auto row = FakeBroadcastNameDataLib::matchName(c.text);
        EXPECT_EQ(row ? row->id : 0, c.id) << c.text;
        EXPECT_EQ(FakeBroadcastNameDataLib::CheckName(c.text), c.id != 0) << c.text;
    }
    EXPECT_FALSE(FakeBroadcastNameDataLib::GetFakeDataByName("nobody")) << "no match gives no made-up record";

    const long long open = 1'700'000'000;
    player.setserverstarttime(static_cast<int>(open));
    // Whole days since the opening pick one of the five levels 10, 12, 14, 16 and 18. 86399
    // seconds is still day 0, three days and five hours is day 3 and gives 16, and day 40 stays at
    // the last level. A clock before the opening gives 99, which is not in the row.
    const std::vector<std::pair<long long, int>> days = {
        {0, 10}, {86399, 10}, {86400, 12}, {3 * 86400 + 5 * 3600, 16}, {40 * 86400, 18}, {-1, 99}};
    for (auto [elapsed, level] : days) {
        ServerClock::instance().setServerTime(open + elapsed);
        auto record = FakeBroadcastNameDataLib::GetFakeDataByName("hail Sea[Wolf]");
        ASSERT_TRUE(record);
        ASSERT_EQ(record->recommandlist.size(), 1u);
        const auto& p = record->recommandlist[0];
        EXPECT_EQ(p.level, level) << elapsed;
        // Agrees with the row's 3 and 4 combined as 3 * 100 + 4.
        EXPECT_EQ(p.head, 304);
        EXPECT_EQ(p.uid, "0");
        EXPECT_EQ(p.power, "0");
        EXPECT_TRUE(p.isfake);
    }
}

TEST(GoldislandTables, GridIslandsAndOccupation) {
    TableWorld w;
    // 10105 reads as 1, page 01, position 5. 10115 ends in the same 5, so both fall on one key,
    // while 10201 and 20101 belong to other pages.
    w.file("goldislandLayout.txt", "10105\t7\t0\t1\n10115\t8\t0\t1\n10201\t9\t0\t1\n20101\t7\t0\t1\n");
    w.file("goldisland.txt", "1\t7\n2\t8\n4\t9\n");
    const auto* page = GoldislandLayoutDataLib::getDataByHyData(1, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->size(), 1u) << "ids that differ in the tens digit share a position";
    EXPECT_EQ(page->count(5), 1u);
    // A page without rows gives a null pointer, not an empty map, so callers must check before
    // using it.
    EXPECT_EQ(GoldislandLayoutDataLib::getDataByHyData(1, 3), nullptr);
    EXPECT_EQ(GoldislandDataLib::getDataByIslandId(8)->id, 2);
    // Island 9 is in row 4, but row 3 is missing and the search by rising id ends there.
    EXPECT_FALSE(GoldislandDataLib::getDataByIslandId(9)) << "beyond a gap";

    msg::DseGoldIslandOpen open;
    auto* info = open.add_occupyinfo();
    info->set_islandid(7);
    info->set_username("Captain Nemo");
    GoldislandLayoutDataLib::initSeverData(open);
    // Changes the message after it was handed over; the cell must have kept its own copy of the
    // name.
    info->set_username("overwritten by the next arrival");
    auto cell = GoldislandLayoutDataLib::getDataByid(20101);
    ASSERT_TRUE(cell->severData());
    EXPECT_EQ(cell->severData()->username(), "Captain Nemo");
    EXPECT_FALSE(GoldislandLayoutDataLib::getDataByid(10201)->severData());
}

TEST(GoldislandTables, KingFightBandsComeFromTheBandTable) {
    TableWorld w;
    w.file("kingfight.txt", "1\ta\tb\tc\td\te\tf\tg\n");
    w.file("kingFightLevel.txt", "1\t1\t50\n2\t51\t120\n3\t121\t200\n");
    const auto& bands = KingfightDataLib::getItemData();
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[2], std::make_pair(121, 200));
    // A second call returns the same object, so a reference taken earlier still refers to the
    // current bands.
    EXPECT_EQ(&KingfightDataLib::getItemData(), &bands);
}

TEST(GuildTables, ScansAndScienceBonus) {
    TableWorld w;
    w.file("guild.txt", "1\t100\t20\t0\t0\t0\n2\t300\t25\t0\t0\t0\n3\t600\t30\t0\t0\t0\n");
    w.file("guildContribute.txt", "1\ta\t0\t0\t0\t0\n3\tc\t0\t0\t0\t0\n");
    std::string sci = "1";
    for (int n = 1; n <= 8; ++n) sci += "\t" + std::to_string(n * 100) + "\t" + std::to_string(n * 500);
    w.file("guildscienceData.txt", sci + "\n");
    // The experience comes from the row of the next level, 300 in row 2, whereas the count below
    // is read from the level's own row.
    EXPECT_EQ(GuildDataLib::getExpByLevel(1), 300);
    EXPECT_FALSE(GuildDataLib::getExpByLevel(3)) << "the highest level has no next";
    EXPECT_EQ(GuildDataLib::getCountByLevel(2), 25);
    EXPECT_FALSE(GuildContributeDataLib::getDataById(3)) << "beyond a gap";
    EXPECT_EQ(GuildScienceDataLib::getGuildScienceBylvl(1)->guildscienceEffect(2), 1000);
    EXPECT_EQ(GuildScienceDataLib::getGuildScienceBylvl(1)->guildscienceCost(8), 800);
    // The effect is in ten-thousandths: 500 of 10000 applied to 2000 gives 100.
    EXPECT_DOUBLE_EQ(GuildScienceDataLib::bonusOf(1, 1, 2000), 100);
    EXPECT_DOUBLE_EQ(GuildScienceDataLib::bonusOf(1, 0, 2000), 0) << "level 0 has no row";
}

TEST(SevenGoals, StateLivesInTheModelAndDrivesTheRedDot) {
    TableWorld w;
    w.player();
    w.file("sevengoals.txt", "1\t\t0\t0\t0\n2\t\t0\t0\t0\n3\t\t0\t0\t0\n");
    auto& flag = ModelFlags::instance().CanUseSystem.limitUseFlag;
    LimitDataLib::setCompletedById(1);
    LimitDataLib::setGottenById(1);
    // Must leave no trace; isCompleted(99) is checked further down.
    LimitDataLib::setCompletedById(99);  // no such goal
    LimitDataLib::checkAllGetten();
    EXPECT_FALSE(flag) << "completed and taken";
    LimitDataLib::setCompletedById(2);
    LimitDataLib::checkAllGetten();
    EXPECT_TRUE(flag) << "one completed, untaken goal raises it";
    EXPECT_TRUE(LimitDataLib::getDataById(2)->completed());
    EXPECT_FALSE(LimitDataLib::getDataById(2)->havGotten());
    EXPECT_FALSE(LimitOptData::instance().isCompleted(99));
    LimitDataLib::setIsAsk(true);
    EXPECT_TRUE(LimitDataLib::getIsAsk());
    // A fresh module set (a relogin) starts with no goal state, even though
    // the table is loaded again from the same file.
}

TEST(SevenGoals, AFreshSessionStartsWithoutTheEarlierPlayersState) {
    {
        TableWorld w;
        w.player();
        w.file("sevengoals.txt", "1\t\t0\t0\t0\n");
        LimitDataLib::setCompletedById(1);
        // The inner world ends with this block, before the next one is built. Goal 1 is completed
        // here so that state surviving the change would show on the same id.
        EXPECT_TRUE(LimitDataLib::getDataById(1)->completed());
    }
    TableWorld w;
    w.player();
    w.file("sevengoals.txt", "1\t\t0\t0\t0\n");
    EXPECT_FALSE(LimitDataLib::getDataById(1)->completed());
}

TEST(LuckyRobberyTables, RestOfRechargeAndDrawRights) {
    TableWorld w;
    w.file("LuckyRobberyRecharge.txt", "1\t100\t0\t1\n2\t300\t0\t1\n3\t600\t0\t2\n4\t-1\t500\t1\n");
    // The rest is the distance to the next tier, and reaching a tier exactly moves on, so 300
    // still needs 300 to get to 600. Past 600 the last row repeats every 500: 1234 is 634 beyond,
    // 134 into the second step, which leaves 366.
    const std::vector<std::pair<long long, long long>> cases = {{50, 50}, {300, 300}, {600, 500}, {1234, 366}, {0, 100}};
    for (auto [cash, rest] : cases) EXPECT_EQ(LuckyRobberyRechargeDataLib::getRestByCash(cash), rest) << cash;
    // A running total over the rows up to the id: 1 + 1 + 2 = 4, then one more for row 4.
    EXPECT_EQ(LuckyRobberyRechargeDataLib::getTotalDiceById(3), 4);
    EXPECT_EQ(LuckyRobberyRechargeDataLib::getTotalDiceById(4), 5);
    // Without the repeating row, past the last tier: nothing to divide by.
    w.file("LuckyRobberyRecharge.txt", "1\t100\t0\t1\n");
    LuckyRobberyRechargeDataLib::processData("config/", "LuckyRobberyRecharge.txt");
    EXPECT_EQ(LuckyRobberyRechargeDataLib::getRestByCash(150), 0);
}

TEST(LuckyRobberyTables, PrizesAndShopOffers) {
    TableWorld w;
    w.file("giftData.txt", "1\t700\t1\t1001\t1\n2\t701\t1\t1002\t1\n");
    w.file("LuckyRobberyData.txt", "9\t700\t0\t0\t1\t1\tprize_a\t\n2\t701\t0\t0\t0\t1\tprize_b\t\n3\t700\t0\t0\t0\t2\tc\t\n");
    w.file("LuckyRobberyExchange.txt", "1\t700\t1577\t5\t3\t1\t0\n2\t701\t1578\t9\t1\t2\t0\n");
    auto prizes = LuckyRobberyDataLib::getDataByLuckyType(1);
    ASSERT_EQ(prizes.size(), 2u);
    // Row 9 stands first in the file, yet the prizes come back by rising index.
    EXPECT_EQ(prizes[0].index, 2);
    EXPECT_EQ(prizes[1].index, 9);
    EXPECT_EQ(prizes[0].item.front().icon, "prize_b");
    EXPECT_EQ(LuckyRobberyExchangeDataLib::getShopDataByType(2).size(), 1u);
    EXPECT_EQ(LuckyRobberyExchangeDataLib::getShopDataByType(2)[0].costValue, 9);
    EXPECT_TRUE(LuckyRobberyExchangeDataLib::getShopDataByType(3).empty());
}

TEST(ShopPackTables, FestivalPacksAndScans) {
    TableWorld w;
    w.file("HolidayPack.txt", "1\t5\t\t0\t0\t0\t0\t\t2\n2\t5\t\t0\t0\t0\t0\t\t2\n3\t6\t\t0\t0\t0\t0\t\t3\n");
    // Rows 1 and 2 differ in nothing but their id, so a search stopping at the first row with 5
    // would wrongly give 1.
    EXPECT_EQ(HolidayPackDataLib::getDataByParamAndId(2, 5)->id, 2);
    EXPECT_EQ(HolidayPackDataLib::getDataByPageId(2).size(), 2u);
    EXPECT_TRUE(HolidayPackDataLib::getDataByPageId(9).empty());
    w.file("JPMilitarygoodsCost.txt", "1\t0\t0\n2\t0\t0\n4\t0\t0\n");
    EXPECT_TRUE(JPMilitarygoodsCostDataLib::getDataById(2));
    EXPECT_FALSE(JPMilitarygoodsCostDataLib::getDataById(4)) << "beyond a gap";
    // Row 4 is loaded all the same; just the lookup by id stops at the missing 3.
    EXPECT_TRUE(JPMilitarygoodsCostDataLib::getDataList().contains(4));
    w.file("MilitarygoodsSale.txt", "1\t0\t0\t0\t0\t0\t0\t\n");
    // No text was given for this key, so the key itself comes back: column 7 counted from zero,
    // row 1.
    EXPECT_EQ(JPMilitarygoodsSaleDataLib::getDataById(1)->remarks, "Config_MilitarygoodsSale_7_1");
}

TEST(LotteryTables, RankBands) {
    TableWorld w;
    w.file("luckyDrawRank.txt", "1\t1\t1\t0\t0\n2\t2\t3\t0\t0\n3\t3\t10\t0\t0\n");
    // Rank 3 lies in both 2 to 3 and 3 to 10, and the later row is the one expected.
    EXPECT_EQ(LuckyDrawRankDataLib::getDataByRank(3)->id, 3);
    EXPECT_EQ(LuckyDrawRankDataLib::getDataByRank("2")->id, 2);
    EXPECT_FALSE(LuckyDrawRankDataLib::getDataByRank(11));
    EXPECT_EQ(LuckyDrawRankDataLib::getMaxRank(), 10);
    w.file("luckyRecharge.txt", "1\tfirst\t100\t5\n");
    EXPECT_EQ(LuckyRechargeDataLib::getDataById(1)->get, 5);
}
