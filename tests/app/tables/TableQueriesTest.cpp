// The getters and queries of the VIP, shop, achievement, medal, recharge,
// minigame, manual, part and guild-reward tables, each class's rule on a small table:
// which column a getter reads, where a scan stops, what a missing row gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "TableWorld.h"
#include "app/models/MedalOptData.h"
#include "app/models/TacticTrainOptData.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/FestivalTables.h"
#include "app/tables/GuildContestTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TalentTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/tables/VipTables.h"

using namespace kh;
using kh::test::TableWorld;


namespace {

// Lists the ids in the order in which the query gave its rows, so a comparison covers the order
// too unless the caller sorts first.
template <class Rows>
std::vector<int> idsOf(const Rows& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r->id);
    return out;
}

}  // namespace

// Each privilege opens at the first level from 1 up whose own column holds it.
TEST(ViplDataLib, EachPrivilegeReadsItsOwnColumn) {
    TableWorld w;
    using Getter = std::optional<int> (*)();
    // The position in this array decides the level at which a gate opens, so each getter has an
    // answer of its own and one that read another gate's column would return the wrong level.
    const struct {
        const char* name;
        int column;
        Getter get;
    } gates[] = {
        {"autoShipUp", 8, &ViplDataLib::getautoShipUp},
        {"autoTenTrain", 13, &ViplDataLib::getautoTenTrain},
        {"itemUseTen", 18, &ViplDataLib::getItemUseTen},
        {"fiftyExplore", 22, &ViplDataLib::getDecDiscover50},
        {"fiftySeniorExplore", 23, &ViplDataLib::getSeniorDecDiscover50},
        {"AllUpgrade", 39, &ViplDataLib::getAllUpgrade_part},
        {"autoStageTower", 41, &ViplDataLib::getautoPartUp},
        {"AllUpgrade1", 43, &ViplDataLib::getAllUpgrade_captain},
        {"AllUpgrade2", 44, &ViplDataLib::getAllUpgrade_ship},
        {"fiveHundredExplore", 49, &ViplDataLib::getDecDiscover500},
        {"AllUpgrade3", 51, &ViplDataLib::getAllUpgrade_JG},
    };
    // Gate i opens at level i + 1; the one-key supply (column 36) at level 14.
    std::string rows;
    // Level 0 has a 0 in each gate's column. The eleven gates open at levels 1 to 11, which leaves
    // 14 to the supply alone.
    for (int lv = 0; lv <= 15; ++lv) {
        std::vector<std::pair<int, std::string>> cells{{1, std::to_string(lv)}, {36, lv >= 14 ? "1" : "0"}};
        // The first gate's column 8 is 0 at level 0 and 1 from level 1 on; the last one's column
        // 51 turns to 1 at level 11.
        for (std::size_t i = 0; i < std::size(gates); ++i)
            cells.emplace_back(gates[i].column, lv >= static_cast<int>(i) + 1 ? "1" : "0");
        rows += kh::test::tableLine(53, cells);
    }
    w.file("vip.txt", rows);
    for (std::size_t i = 0; i < std::size(gates); ++i)
        EXPECT_EQ(gates[i].get(), static_cast<int>(i) + 1) << gates[i].name;
    EXPECT_EQ(ViplDataLib::getOnekeySupplyLevelLimit(), 14);
}

TEST(ViplDataLib, APrivilegeNoLevelHoldsIsNeverOpen) {
    TableWorld w;
    std::string rows;
    // Column 8 is set at level 0 and at no other, while the columns behind the other two getters
    // are not filled at all.
    for (int lv = 0; lv <= 3; ++lv) rows += kh::test::tableLine(53, {{1, std::to_string(lv)}, {8, lv == 0 ? "1" : "0"}});
    w.file("vip.txt", rows);
    EXPECT_EQ(ViplDataLib::getautoShipUp(), std::nullopt) << "level 0 is never visited";
    EXPECT_EQ(ViplDataLib::getItemUseTen(), std::nullopt);
    EXPECT_EQ(ViplDataLib::getAllUpgrade_JG(), std::nullopt);
}

// The shops of one type: the camp war's (4), the tournament's (5), the lucky
// bag's (6), the peak challenge's (7) and the one of type 10.
TEST(ShopDataLib, EachShopListsTheRowsOfItsType) {
    TableWorld w;
    std::string rows;
    // Id 7 is missing, so row 8 is found only if the query goes on past a gap. Row 9 has type 1,
    // which none of the five queries below may return.
    const std::pair<int, int> idType[] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 10}, {6, 5}, {8, 4}, {9, 1}};
    for (auto [id, type] : idType) rows += kh::test::tableLine(16, {{1, std::to_string(id)}, {2, "1"}, {6, std::to_string(type)}});
    w.file("shopData.txt", rows);
    const struct {
        const char* shop;
        std::vector<ShopDataLib::Ptr> (*get)();
        std::vector<int> ids;
    } cases[] = {
        {"camp war", &ShopDataLib::getShopDataByCampType, {1, 8}},  // past the gap at 7
        {"tournament", &ShopDataLib::getShopDataByBiwuType, {2, 6}},
        {"lucky bag", &ShopDataLib::getShopDataBFuDaiType, {3}},
        {"peak challenge", &ShopDataLib::getShopDataByDFTZType, {4}},
        {"type 10", &ShopDataLib::getShopDataByJCBType, {5}},
    };
    for (const auto& c : cases) {
        auto ids = idsOf(c.get());
        // The ids are sorted before the comparison, so this test does not pin the order in which a
        // shop lists its rows.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.shop;
    }
}

// Ids 1, 2, 3 and, past a gap, 5: every query but the count reads them all.
TEST(achievementDataLib, TheQueriesReadEveryRowInIdOrder) {
    TableWorld w;
    // Level 10 lies between the rows' levels: 1 and 5 are within reach, 20 is not. GetLeftData
    // below depends on it.
    w.player().setLevel(10);
    // Fills just the columns that the queries need: id, group, category, parameter, rank and
    // level, in that order.
    auto rowOf = [](int id, int group, int category, int parameter, int rank, int level) {
        return kh::test::tableLine(15, {{1, std::to_string(id)}, {2, std::to_string(group)}, {5, std::to_string(category)},
                              {6, std::to_string(parameter)}, {8, std::to_string(rank)}, {9, std::to_string(level)}});
    };
    w.file("achievement.txt", rowOf(1, 1, 7, 100, 1, 1) + rowOf(2, 1, 7, 200, 2, 1) + rowOf(3, 2, 8, 100, 3, 20) +
                                  rowOf(5, 3, 7, 300, 4, 5));
    // Row 5 lies past the gap at 4 and still has to appear; row 3 is left out because of its
    // category.
    EXPECT_EQ(idsOf(achievementDataLib::GetDataListByCategory(7)), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(achievementDataLib::GetDataListByCategory(9).empty());
    const struct {
        int category, parameter, id;  // 0: no row
    } pairs[] = {{7, 100, 1}, {8, 100, 3}, {7, 300, 5}, {8, 300, 0}};
    // Category 8 and parameter 300 both occur, but never in one row, so that pair must find
    // nothing.
    for (const auto& c : pairs) {
        auto row = achievementDataLib::getDataByCategoryAndParameter(c.category, c.parameter);
        // A missing row shows as 0, an id that no row here has, so found and missing rows fit one
        // comparison.
        EXPECT_EQ(row ? row->id : 0, c.id) << c.category << "/" << c.parameter;
    }
    EXPECT_EQ(achievementDataLib::getDataByRank(4)->id, 5);
    // The count stops before the gap: 3, although the table has four rows.
    EXPECT_EQ(achievementDataLib::GetCount(), 3) << "the run of ids 1 ... 3";
    // Group 2 (lowest level 20) is above the player; group 3 lies past the gap.
    std::vector<int> groups;
    for (const auto& g : achievementDataLib::GetLeftData()) groups.push_back(g.Data->group);
    EXPECT_EQ(groups, (std::vector<int>{1, 3}));
}

// The medal steps' raises: "%" texts for hit, evasion and critical hit.
TEST(MedalDataLib, TheRaisesOfTheStepsTakenAddUpByAttribute) {
    TableWorld w;
    auto& medal = w.set.add<MedalOptData>();
    auto step = [](int id, int type, int value) {
        return kh::test::tableLine(9, {{1, std::to_string(id)}, {3, std::to_string(type)}, {5, std::to_string(value)}});
    };
    w.file("decoration.txt", step(1, 1, 100) + step(2, 6, 25) + step(3, 1, 50) + step(4, 8, 5) + step(5, 7, 10));
    // Asked before any step is set, so each sum is zero and the three texts read "0%".
    EXPECT_EQ(MedalDataLib::getTotalDataByMedal(), (MedalDataLib::Totals{0, 0, 0, 0, 0, "0%", "0%", "0%"}));
    medal.setMedal(4);
    // Steps 1 to 4 are taken. Type 1 adds up to 100 + 50 = 150, type 6 turns 25 into "2.5%" and
    // type 8 turns 5 into "0.5%". Type 7 stays "0%", as its only row is step 5.
    EXPECT_EQ(MedalDataLib::getTotalDataByMedal(), (MedalDataLib::Totals{150, 0, 0, 0, 0, "2.5%", "0%", "0.5%"}));
    // The lower bound is left out: the 50 is step 3 alone, without step 1's 100. The upper bound
    // counts, since step 5's 10 is there. These are the raw values, not the texts.
    EXPECT_EQ(MedalDataLib::getAotuData(1, 5), (std::array<long long, 8>{50, 0, 0, 0, 0, 25, 10, 5}));
    EXPECT_EQ(MedalDataLib::getNextMedalData()->id, 5);
}

TEST(MedalDecSalvageDataLib, TheCostOfNIsRowNPlusOne) {
    TableWorld w;
    w.file("medalsalvageData.txt", "1\t40\t0\n2\t90\t0\n");
    // With n = 2 the row would be 3, which the table does not have, so the cost is 0.
    const std::pair<int, int> cases[] = {{0, 40}, {1, 90}, {2, 0}};
    for (auto [n, cost] : cases) EXPECT_EQ(MedalDecSalvageDataLib::getCostById(n), cost) << n;
}

TEST(MedalDecExpDataLib, TheLastLevelsCostStandsPastTheTop) {
    {
        // The inner block ends this world before the next one is set up with rows.
        TableWorld empty;
        EXPECT_EQ(MedalDecExpDataLib::lastLVExp(0, 2), 999999999) << "an empty table";
    }
    TableWorld w;
    w.file("medalexpData.txt", "1\t10\t11\t0\t0\n2\t20\t21\t0\t0\n");
    const struct {
        long long exp;
        int quality;
        long long last;
    } cases[] = {{0, 2, 20}, {5, 3, 21}, {100, 2, 20}};
    // All three answers come from the table's last row: 20 in its second column for quality 2, 21
    // in its third for quality 3. An exp of 0 and one of 100 give the same cost.
    for (const auto& c : cases) EXPECT_EQ(MedalDecExpDataLib::lastLVExp(c.exp, c.quality), c.last) << c.quality;
    // 40 is more than both levels cost together (10 + 20 = 30), so no further level is left to pay
    // for.
    EXPECT_EQ(MedalDecExpDataLib::getExpForUpgradeByExp(40, 2), 20) << "past the top: the last level's cost";
}

// The largest of a column over every row, past gaps in the keys; 0 for an empty table.
TEST(LargestOfAColumn, TheMostSpyRollsAndTheLastLapReward) {
    // The largest value stands neither in the first row nor in the last, so a getter that read
    // just one end would fail. In the rounds table the keys are not in order either.
    const struct {
        const char* file;
        std::string rows;
        int (*largest)();
        int expected;
    } cases[] = {
        {"spyRollReward.txt", "1\t10\t1\t5\n2\t50\t1\t5\n4\t30\t1\t5\n", &SpyRollRewardDataLib::getMaxTimes, 50},
        {"spyRollReward.txt", "", &SpyRollRewardDataLib::getMaxTimes, 0},
        {"MonopolyroundsData.txt", "5\t1\n20\t3\n10\t2\n", &MonopolyroundsDataLib::getMaxRound, 20},
        {"MonopolyroundsData.txt", "", &MonopolyroundsDataLib::getMaxRound, 0},
    };
    for (const auto& c : cases) {
        // A world for each case, because two cases give the same file name other rows.
        TableWorld w;
        w.file(c.file, c.rows);
        EXPECT_EQ(c.largest(), c.expected) << c.file << " with " << c.rows.size() << " bytes";
    }
}

TEST(RechargeGiftDataLib, TheScoreOfACashIdIsItsFirstRowsOrZero) {
    TableWorld w;
    w.file("RechargeGift.txt", "1\t2\t501\t30\t1\n2\t2\t502\t60\t2\n3\t4\t503\t90\t1\n5\t6\t504\t10\t1\n");
    // Cash id 2 has two rows and gives the first one's 30, not 60 or the sum. Id 6 is only in row
    // 5, past the gap at 4, and gives 0 just like id 9, which no row has.
    const std::pair<int, int> cases[] = {{2, 30}, {4, 90}, {6, 0}, {9, 0}};
    for (auto [cash, score] : cases) EXPECT_EQ(RechargeGiftDataLib::getScoreByCashId(cash), score) << cash;
    // Looks for the message anywhere in the log, so other lines, or text around it, do not matter.
    EXPECT_TRUE(std::any_of(w.log.begin(), w.log.end(), [](const std::string& l) {
        return l.find("Recharge Gift has gone wrong with origin data") != std::string::npos;
    }));
}

TEST(OnearmBanditClientDropLib, TheLastModesRowsAreKept) {
    TableWorld w;
    w.file("OnearmBanditClientDrop.txt", "1\t1\t1\t10\t1\n2\t2\t1\t11\t1\n3\t1\t1\t12\t1\n5\t1\t1\t13\t1\n");
    auto indexes = [](const std::vector<OnearmBanditClientDropLib::Ptr>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r->index);
        return out;
    };
    // Has to come first, since any call of getDataByMode changes the list that is kept.
    EXPECT_TRUE(OnearmBanditClientDropLib::getReturnList().empty()) << "before any mode was asked";
    // The mode is given as text here and as a number further down. Row 5 has mode 1 as well, but
    // no row 4 leads to it.
    EXPECT_EQ(indexes(OnearmBanditClientDropLib::getDataByMode("1")), (std::vector<int>{1, 3})) << "the walk stops at 4";
    EXPECT_EQ(indexes(OnearmBanditClientDropLib::getReturnList()), (std::vector<int>{1, 3}));
    // A mode without rows empties the kept list; the rows of mode 1 do not stay behind.
    EXPECT_TRUE(OnearmBanditClientDropLib::getDataByMode(9).empty());
    EXPECT_TRUE(OnearmBanditClientDropLib::getReturnList().empty());
}

TEST(ManualUpdateDataLib, ALevelsCostIsItsFirstRowInTheRun) {
    TableWorld w;
    w.file("manualupdate.txt", "1\t10\t100\n2\t20\t200\n3\t20\t300\n5\t50\t500\n");
    const struct {
        int level;
        std::pair<int, int> cost;
    } cases[] = {{1, {10, 100}}, {3, {20, 300}}, {5, {0, 0}}, {9, {0, 0}}};
    // Levels 2 and 3 cost the same 20 but have counts of 200 and 300, so the pair shows which row
    // was read. Level 5 has a row, but past the gap at 4, and gives zeros like level 9.
    for (const auto& c : cases) EXPECT_EQ(ManualUpdateDataLib::getCostAndCountByLevel(c.level), c.cost) << c.level;
}

TEST(ManualstarDataLib, TheStarBonusesOfTheStepsAreTexts) {
    TableWorld w;
    auto star = [](int id, int buff, int value) {
        return kh::test::tableLine(7, {{1, std::to_string(id)}, {5, std::to_string(buff)}, {6, std::to_string(value)}});
    };
    w.file("manualstar.txt", star(1, 2, 150) + star(2, 13, 25) + star(3, 10, 100) + star(4, 99, 7));
    EXPECT_EQ(ManualstarDataLib::getTotalDataByLevel(0), (ManualstarDataLib::Totals{"0%", "0%", "0%", "0%", "0%", "0%"}));
    // The scale depends on the buff: 150 of buff 2 reads "1.5%" and 100 of buff 10 reads "1%", yet
    // 25 of buff 13 reads "2.5%". Buff 99 in row 4 has no place among the six and is dropped.
    EXPECT_EQ(ManualstarDataLib::getTotalDataByLevel(4),
              (ManualstarDataLib::Totals{"1.5%", "0%", "0%", "0%", "1%", "2.5%"}));
}

// The part tables: a suit's scan stops at the first gap; the group of a
// part is its id without the last two digits.
TEST(PartTables, SuitsGroupsAndLevelsFollowTheirKeys) {
    TableWorld w;
    w.file("part_suit.txt", "1\t2\t5\t\n2\t4\t9\t\n4\t6\t12\t\n");
    // The suit for 6 parts has id 4, which the scan does not reach because id 3 is missing, so 0
    // is expected.
    const std::pair<int, int> suits[] = {{2, 1}, {4, 2}, {6, 0}};
    for (auto [count, id] : suits) {
        auto row = PartSuitDataLib::getDataBySuitCount(count);
        EXPECT_EQ(row ? row->id : 0, id) << count;
    }
    std::string pieces;
    for (const char* id : {"100601", "100602", "100701"}) pieces += kh::test::tableLine(8, {{1, id}});
    w.file("partspieces.txt", pieces);
    // 100601 and 100602 both fall into group 1006, 100701 into 1007. A group without parts counts
    // 0.
    const std::pair<int, int> groups[] = {{1006, 2}, {1007, 1}, {1008, 0}};
    for (auto [group, n] : groups) EXPECT_EQ(PartspiecesDataLib::getPiecesCount(group), n) << group;
}

TEST(PaperDataLib, AShipsBlueprintIsFoundByTheShip) {
    TableWorld w;
    std::string papers;
    for (auto [id, ship] : {std::pair{301, 1001}, std::pair{302, 1002}, std::pair{303, 1003}})
        papers += kh::test::tableLine(20, {{1, std::to_string(id)}, {4, std::to_string(ship)}});
    w.file("paperData.txt", papers);
    const std::pair<int, int> cases[] = {{1002, 302}, {1003, 303}, {1004, 0}};
    for (auto [ship, paper] : cases) {
        auto found = PaperDataLib::getDataByShipId(ship);
        // The ship stands in column 4 and the paper's own id in column 1; ship 1004 has no paper,
        // shown as 0.
        EXPECT_EQ(found ? found->id : 0, paper) << ship;
    }
}

TEST(groupAreaBattleRewardDataLib, ARewardOfTheTypeCarriesItsGiftsItems) {
    TableWorld w;
    // Gift 500 has two rows and gift 600 has one, so the number of items tells which gift a reward
    // was given.
    w.file("giftData.txt", "1\t500\t1\t1001\t2\n2\t500\t3\t0\t100\n3\t600\t1\t1002\t1\n");
    w.file("groupAreaBattleReward.txt", "1\t1\t\t500\t0\t0\n2\t2\t\t600\t0\t0\n3\t1\t\t600\t0\t0\n");
    auto rewards = groupAreaBattleRewardDataLib::getListByType(1);
    // Sorted by id so that the checks by index below do not depend on the order of the query.
    std::sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    // ASSERT ends the test at a wrong size, where EXPECT would go on to index past the end of the
    // list.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].id, 1);
    ASSERT_EQ(rewards[0].itemList.size(), 2u);
    EXPECT_EQ(rewards[0].itemList[0].item, 1001);
    EXPECT_EQ(rewards[1].id, 3);
    ASSERT_EQ(rewards[1].itemList.size(), 1u);
    EXPECT_EQ(rewards[1].itemList[0].item, 1002);
    EXPECT_TRUE(groupAreaBattleRewardDataLib::getListByType(9).empty());
}

// A stage without a chest is -1; an empty column is gift 0 and counts.
TEST(OffshoreExerciseDataLib, EachStageWithAChestGivesItsGiftsRows) {
    TableWorld w;
    w.file("giftData.txt", "1\t5001\t1\t1001\t2\n2\t5001\t3\t0\t100\n");
    // Stage 1 has gift 5001, stage 2 has -1 and stage 3 leaves column 12 empty, so two chests are
    // expected.
    w.file("OffshoredrillData.txt", kh::test::tableLine(12, {{1, "1"}, {12, "5001"}}) +
                                        kh::test::tableLine(12, {{1, "2"}, {12, "-1"}}) + kh::test::tableLine(12, {{1, "3"}}));
    auto chests = OffshoreExerciseDataLib::getChestRewardData();
    std::sort(chests.begin(), chests.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    ASSERT_EQ(chests.size(), 2u);
    // The extra parentheses keep the macro from taking the commas inside the braces for its own.
    EXPECT_EQ((std::pair{chests[0].id, chests[0].giftId}), (std::pair{1, 5001}));
    EXPECT_EQ(chests[0].itemData.size(), 2u);
    EXPECT_EQ((std::pair{chests[1].id, chests[1].giftId}), (std::pair{3, 0}));
    // Stage 3's chest is listed with gift 0, for which the gift table has no rows, so its items
    // are empty.
    EXPECT_TRUE(chests[1].itemData.empty());
}

// The event rows of a captain and of a ship: the first row from id 1 up that
// names it; a row past a gap in the ids is never found.
TEST(EventRowLookups, TheFirstRowThatNamesTheCaptainOrTheShipBeforeAGap) {
    TableWorld w;
    auto rows = [](int width) {
        std::string out;
        // The first element spells out std::pair, which fixes the type of the list; the bare
        // braces after it follow that type.
        for (auto [id, owner] : {std::pair{1, 501}, {2, 502}, {3, 501}, {5, 503}})
            out += kh::test::tableLine(width, {{1, std::to_string(id)}, {2, std::to_string(owner)}});
        return out;
    };
    w.file("captainActivityData.txt", rows(8));
    w.file("shipActivityData.txt", rows(8));
    const struct {
        int owner, id;  // 0: no row
    } cases[] = {{501, 1}, {502, 2}, {503, 0}, {504, 0}};
    // Owner 501 is in rows 1 and 3 and gets the first. Owner 503 has only row 5, behind the
    // missing id 4, and so gets nothing, like 504, which no row names.
    for (const auto& c : cases) {
        const auto captain = captainActivityDataLib::getDataByCaptainID(c.owner);
        const auto ship = ShipActivityDataLib::getDataBtShipID(c.owner);
        EXPECT_EQ(captain ? captain->id : 0, c.id) << "captain " << c.owner;
        EXPECT_EQ(ship ? ship->id : 0, c.id) << "ship " << c.owner;
    }
}

// Kind 1 lists the rows of kind 1; every other kind the rows of kind 2, each
// list built once and kept.
TEST(ValentineDisplayDataLib, EveryKindButOneListsTheRowsOfKindTwo) {
    TableWorld w;
    std::string rows;
    // Row 6 is of kind 2 but comes after the missing id 5, so the list for kind 2 ends with row 3.
    for (auto [id, kind] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 1}, {6, 2}})
        rows += kh::test::tableLine(5, {{1, std::to_string(id)}, {2, std::to_string(kind)}});
    w.file("valentineDisplay.txt", rows);
    EXPECT_EQ(idsOf(ValentineDisplayDataLib::getAwardListByKind(1)), (std::vector<int>{1, 4}));
    for (int kind : {2, 3, 0}) EXPECT_EQ(idsOf(ValentineDisplayDataLib::getAwardListByKind(kind)), (std::vector<int>{2, 3})) << kind;
    // Compares addresses: kinds 2 and 3 share one list object, not two lists with equal rows.
    EXPECT_EQ(&ValentineDisplayDataLib::getAwardListByKind(2), &ValentineDisplayDataLib::getAwardListByKind(3));
}

// After a campaign comes the next campaign of the same area, else that
// campaign in the next area, else nothing.
TEST(StageDataLib, TheCampaignAfterACampaign) {
    TableWorld w;
    std::string rows;
    // The ids read as two digits each of area, campaign and stage: 120301 is area 12, campaign 3.
    for (const char* id : {"110101", "110201", "120301"}) rows += kh::test::tableLine(30, {{1, id}});
    w.file("stageData.txt", rows);
    using Next = std::optional<std::pair<int, int>>;
    const struct {
        int area, campaign;
        Next next;
    } cases[] = {{11, 1, Next{{11, 2}}}, {11, 2, Next{{12, 3}}}, {12, 3, std::nullopt}, {10, 0, Next{{11, 1}}}, {11, 3, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(StageDataLib::getNextInfoByCurrent(c.area, c.campaign), c.next) << c.area << "/" << c.campaign;
}

// Day 1's "year-month-day-hour:minute:second", read as the device's local time.
TEST(MonthRewardDataLib, TheRegisterTimeIsDayOnesTimeText) {
    std::tm june{};
    // tm counts years from 1900 and months from 0, so 117 and 5 mean June 2017.
    june.tm_year = 117;
    june.tm_mon = 5;
    june.tm_mday = 1;
    june.tm_hour = 5;
    june.tm_min = 30;
    // A negative value leaves it to mktime to work out whether daylight saving time applies.
    june.tm_isdst = -1;
    // Worked out at run time because the seconds depend on the time zone of the machine that runs
    // the test.
    const long long expected = static_cast<long long>(std::mktime(&june));
    const struct {
        const char* text;
        // No value where the text does not have the expected form: a space in place of the third
        // dash, or no date at all.
        std::optional<long long> seconds;
    } cases[] = {{"2017-06-01-05:30:00", expected}, {"2017-06-01 05:30:00", std::nullopt}, {"05:30:00", std::nullopt}};
    for (const auto& c : cases) {
        TableWorld w;
        // Day 2 has a valid time of its own, so a getter that fell back to another day would
        // return a value where none is expected.
        w.file("monthReward.txt", std::string("1\t0\t") + c.text + "\n2\t0\t2020-01-01-00:00:00\n");
        EXPECT_EQ(MonthRewardDataLib::getRegisterTime(), c.seconds) << c.text;
        // The second call has to give the same answer, also when that answer is no value.
        EXPECT_EQ(MonthRewardDataLib::getRegisterTime(), c.seconds) << c.text << ", asked again";
    }
}

// Every buff any row names is listed; only the achieved rows add their values.
TEST(TacticTrainAchieveDataLib, TheBuffTotalsAddTheAchievedRowsAlone) {
    TableWorld w;
    w.set.add<TacticTrainOptData>();
    // Buff 5 is in rows 1 and 2, with 20 and 30. Each list of buffs is matched by position with
    // the list of values beside it.
    w.file("tacticTrainAchieve.txt", "1\t\ta\t1\t1\t|5|7\t|20|3\n2\t\ta\t1\t1\t|5\t|30\n3\t\ta\t1\t1\t|9\t|40\n");
    // Nothing is achieved yet, but the three buffs are already there as keys, with 0.
    EXPECT_EQ(TacticTrainAchieveDataLib::getTotalBuffData(), (std::map<int, long long>{{5, 0}, {7, 0}, {9, 0}}));
    msg::DseStrategyOpt reached;
    reached.add_achievement_list(1);
    reached.add_achievement_list(2);
    TacticTrainOptData::instance().processAchievedData(reached.achievement_list());
    // Rows 1 and 2 are achieved now: buff 5 gets 20 + 30 = 50 and buff 7 gets 3. Buff 9 is only in
    // row 3, so it stays listed with 0.
    EXPECT_EQ(TacticTrainAchieveDataLib::getTotalBuffData(), (std::map<int, long long>{{5, 50}, {7, 3}, {9, 0}}));
}
