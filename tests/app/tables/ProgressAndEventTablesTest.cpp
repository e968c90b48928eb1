/*
 * Builds tables for advisers, alloys, buildings, captains, cash offers and star boxes in a
 * TableWorld and checks the lookups that work out an answer from several rows. The tests lean on
 * missing rows, zero costs and changed settings, because those decide where a climb or a scan
 * stops. Most tables can be queried as soon as their file is in the world, but the building table
 * must first be loaded through processData.
 */
#include <gtest/gtest.h>

#include "TableWorld.h"
#include "app/tables/AdviserTables.h"
#include "app/tables/AlloyTables.h"
#include "app/tables/BuildingTables.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/ChallengeTaskTables.h"
#include "app/tables/ModelTableLookups.h"

using namespace kh;
using kh::test::TableWorld;

namespace {
// Matches part of a log line, so a test need not repeat the whole message.
bool logged(const TableWorld& w, const std::string& part) {
    return std::any_of(w.log.begin(), w.log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}
}  // namespace

TEST(AdviserTables, OfferedEntriesAndCategories) {
    TableWorld w;
    // id, belongType, itemType, openLevel, starNum, order, hasRedPoint, typeIcon, typeName, itemName
    w.file("AdviserImprovePowerData.txt",
           "1\t2\t2\t1\t3\t5\t1\ticonA\t\t\n"
           "2\t2\t3\t0\t3\t1\t0\ticonB\t\t\n"
           "3\t2\t4\t10\t3\t2\t0\ticonC\t\t\n"
           "4\t3\t4\t20\t3\t1\t0\ticonD\t\t\n");
    w.text("Config_AdviserImprovePowerData_8_2", "Ships");
    // Sorts the ids, so the tests do not depend on the order in which the lookup lists its rows.
    auto ids = [](const std::vector<AdviserImprovePowerDataLib>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r.id);
        std::sort(out.begin(), out.end());
        return out;
    };
    // Category 2 has rows opening at levels 1, 0 and 10. Without a level only row 1 qualifies.
    EXPECT_EQ(ids(AdviserImprovePowerDataLib::getItemsByType(2)), std::vector<int>{1}) << "no level is level 1";
    EXPECT_EQ(ids(AdviserImprovePowerDataLib::getItemsByType(2, 10)), (std::vector<int>{1, 3}))
        << "openLevel 0 never listed";
    // Row 4, the sole row of category 3, opens at 20, one level later.
    EXPECT_TRUE(AdviserImprovePowerDataLib::getItemsByType(3, 19).empty());
    auto types = AdviserImprovePowerDataLib::getAllTypeData(1);
    ASSERT_EQ(types.size(), 1u) << "category 3 is not offered at level 1";
    // Row 1 is what makes category 2 available at level 1, but order 1, the name and the icon come
    // from row 2, which has the lowest order in the category even though its openLevel is 0.
    EXPECT_EQ(types[0], (AdviserTypeData{1, 2, "Ships", "iconB"})) << "the unopened row's order and name win";
    // Each pair is a category and its lowest order; at level 20 category 3 has opened too.
    EXPECT_EQ(AdviserImprovePowerDataLib::getTypeMinOrder(20),
              (std::vector<AdviserTypeOrder>{{2, 1}, {3, 1}}));
    auto copy = AdviserImprovePowerDataLib::getItemsByType(2, 10);
    // Writing to the returned row must not reach the table, so the lookup below still has to give
    // the value from the file.
    copy[0].hasRedPoint = 7;
    EXPECT_EQ(AdviserImprovePowerDataLib::getItemById(copy[0].id)->hasRedPoint, copy[0].id == 1 ? 1 : 0);
}

TEST(AlloyTables, LevelsAndExperience) {
    TableWorld w;
    std::string rows;
    // Slot type 1 costs 10 per level from level 2; slot type 2 lacks level 5.
    for (int lv = 1; lv <= 8; ++lv)
        rows += std::to_string(100 + lv) + "\t\t1\t" + std::to_string(lv) + "\t0\t0\t0\t0\ti\t0\t5\t" +
                std::to_string(lv == 1 ? 0 : lv * 10) + "\t1\n";
    // Ids are 100 x slot type + level, so 203 below is level 3 of slot type 2.
    for (int lv = 1; lv <= 8; ++lv)
        if (lv != 5)
            rows += std::to_string(200 + lv) + "\t\t1\t" + std::to_string(lv) + "\t0\t0\t0\t0\ti\t0\t5\t10\t2\n";
    w.file("alloyData.txt", rows);
    using U = AlloyDataLib::UpLv;
    // The wanted result holds the number of levels gained and whether experience is left over once
    // the top level is reached.
    struct Case {
        int level;
        int location;
        long long exp;
        U want;
    };
    // From level 6 the next steps cost 70 and 80. 150 pays for both exactly, 151 leaves 1 over and
    // sets the flag, and 69 is one short of the first step. Starting at the top level gains
    // nothing and leaves the flag unset, however much experience there is.
    const std::vector<Case> cases = {
        {6, 1, 150, {2, false}},  // exactly levels 7 and 8
        {6, 1, 151, {2, true}},
        {6, 1, 69, {0, false}},
        {8, 1, 1000, {0, false}},
        {3, 2, 1000, {1, false}},  // the missing level 5 stops the climb
    };
    for (const auto& c : cases) EXPECT_EQ(AlloyDataLib::getUpLv(c.level, c.location, c.exp), c.want) << c.level;
    // No row here has slot type 9, yet the answer is 8, the highest level in the table.
    EXPECT_EQ(AlloyDataLib::getMaxLevelByType(9), 8);
    EXPECT_EQ(AlloyDataLib::getMaxLvExp(8, 1), 0);
    EXPECT_EQ(AlloyDataLib::getMaxLvExp(7, 1), 80);
    // Two levels up from 1 means level 2 for 20 and level 3 for 30.
    EXPECT_EQ(AlloyDataLib::getUp2LvExp(1, 1), 50);
    // The sum from level 1 would have to cross the missing level 5, so the result is 0 and not the
    // part added up before the gap.
    EXPECT_EQ(AlloyDataLib::getMaxLvExp(1, 2), 0) << "a missing row gives 0";
    EXPECT_TRUE(logged(w, "AlloyDataLib: no row of level 5 for slot type 2"));
    // The arguments are level first and slot type second, the reverse of the order in the method's
    // name.
    EXPECT_EQ(AlloyDataLib::getDataByTypeAndLv(3, 2)->id, 203);
}

TEST(BuildingTables, UpgradeDataLoadsOnlyOnRequestAndResetsItsMaxima) {
    TableWorld w;
    // Only the level and the yard cost vary; the other cells are fixed, so the expected values
    // below can be read straight from this line.
    auto line = [](int level, int yardCost) {
        // level, staff(3), tech(3), oil(3), ships(3), yard cost, yard level, yard limit, centre cost, gold
        return std::to_string(level) + "\t10\t1\t5\t10\t1\t5\t10\t1\t5\t10\t1\t5\t" + std::to_string(yardCost) +
               "\t3\t4\t100\t200\n";
    };
    std::string rows;
    // Levels 1 to 7 have a yard cost and 8 to 10 have 0. A building's maximum is its highest level
    // with a cost, so the yard stops at 7 while the centre, costing 100 in each row, reaches 10.
    for (int lv = 1; lv <= 10; ++lv) rows += line(lv, lv < 8 ? 50 : 0);
    w.file("buildingData.txt", rows);
    // Must run before processData: asking does not load this table, it gives nothing and logs the
    // reason.
    EXPECT_FALSE(BuildingDataLib::getBuildingMaxLvById(BuildingDataLib::BUILD_YARD));
    EXPECT_TRUE(logged(w, "BuildingDataLib: table is not loaded yet"));
    BuildingDataLib::processData("config/", "buildingData.txt");
    EXPECT_EQ(BuildingDataLib::getBuildingMaxLvById(BuildingDataLib::BUILD_YARD), 7);
    EXPECT_EQ(BuildingDataLib::getBuildingMaxLvById(BuildingDataLib::BUILD_CENTER), 10);
    // The pair is the cost and the yard level needed. The centre has no such level, so its second
    // half is empty and not 0.
    EXPECT_EQ(BuildingDataLib::getBuildingReqLmtById(BuildingDataLib::BUILD_CENTER, 2),
              (BuildingDataLib::ReqLmt{100, std::nullopt}));
    EXPECT_EQ(BuildingDataLib::getBuildingReqLmtById(BuildingDataLib::BUILD_YARD, 2), (BuildingDataLib::ReqLmt{50, 3}));
    EXPECT_EQ(BuildingDataLib::getDataByIdAndLv(BuildingDataLib::BUILD_YARD, 2)->yardNumLimit, 4);
    // A second load with no yard costs leaves no yard maximum behind.
    w.file("buildingData.txt", line(1, 0));
    // Loads over the first table. The maximum of 7 found earlier has to be cleared, since no new
    // row would overwrite it.
    BuildingDataLib::processData("config/", "buildingData.txt");
    EXPECT_FALSE(BuildingDataLib::getBuildingMaxLvById(BuildingDataLib::BUILD_YARD));
}

TEST(BuildingTables, CentrePurchaseByCount) {
    TableWorld w;
    // A count takes the first row whose count is not below it, so 3 goes to row 5 and 0 to row 1.
    w.file("centerAddData.txt", "1\t10\n5\t20\n10\t30\n");
    // Past the last count: the first row, not the last.
    const std::vector<std::pair<int, int>> cases = {{3, 5}, {5, 5}, {10, 10}, {0, 1}, {11, 1}};
    for (auto [count, want] : cases) {
        auto row = CenterAddDataLib::getDataByCount(count);
        EXPECT_EQ(row ? row->count : 0, want) << count;
    }
}

TEST(CaptainTables, PieceLookupsBothWays) {
    TableWorld w;
    std::string captain = "101";
    // Fills the 36 columns with 0 except column 26, the piece id, and column 32, the list of
    // advanced buffs.
    for (int c = 2; c <= 36; ++c) captain += c == 26 ? "\t2101" : c == 32 ? "\t|5|9" : "\t0";
    w.file("captainData.txt", captain + "\n");
    // Column 8 points back to captain 101, which lets the lookup work from the captain to the
    // piece as well.
    w.file("captainPieceData.txt", "2101\t\t0\t\t3\t\t\t101\t\t\t0\t\n");
    w.file("captainRetireData.txt", "4\t7\t30\n");
    EXPECT_EQ(CaptainDataLib::getDataBtPieceId(2101)->id, 101);
    EXPECT_FALSE(CaptainDataLib::getDataBtPieceId(2102));
    EXPECT_EQ(CaptainPieceDataDataLib::getDataByCaptainId(101)->id, 2101);
    auto cap = CaptainDataLib::getDataBtId(101);
    // Stage n gives the first n - 1 buffs of the list, so stage 1 has none and stage 3 has both.
    EXPECT_EQ(cap->advancedBuffsAt(1), std::vector<int>{});
    EXPECT_EQ(cap->advancedBuffsAt(2), std::vector<int>{5});
    EXPECT_EQ(cap->advancedBuffsAt(3), (std::vector<int>{5, 9}));
    EXPECT_EQ(CaptainRetireDataLib::getJieGuData(4), std::make_pair(30, 7)) << "count before type";
    EXPECT_FALSE(CaptainRetireDataLib::getJieGuData(5));
}

TEST(CaptainTables, TheModelLookupCarriesTheSkillNationAndPortrait) {
    // The battle titles read the captain's skill (its forced skill name) and
    // portrait through the models' lookup.
    TableWorld w;
    // Registers the lookups behind the ModelTables interface and calls them through it, so the
    // test covers the copying of fields into the models' row as well as the table.
    const ModelTables& tables = w.set.addContract<ModelTables, ModelTableLookups>();
    std::string captain = "101";
    // Column 4 is the country, 31 the small portrait and 36 the skill.
    for (int c = 2; c <= 36; ++c) captain += c == 4 ? "\t3" : c == 31 ? "\tcaptain_101_s.png" : c == 36 ? "\t4101" : "\t0";
    w.file("captainData.txt", captain + "\n");
    const auto row = tables.CaptainDataLib_getDataBtId(101);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->captainSkill, 4101);
    EXPECT_EQ(row->country, 3);
    EXPECT_EQ(row->pictureSmall, "captain_101_s.png");
    EXPECT_FALSE(tables.CaptainDataLib_getDataBtId(102));
}

TEST(CashDataLib, OffersFollowTheLoginChannelWhenAsked) {
    TableWorld w;
    w.player();
    // Builds a 14-column row in which the price is column 3 and the channel list column 14.
    auto row = [](int id, const std::string& sale, const std::string& platform) {
        std::string r = std::to_string(id) + "\t\t" + sale + "\t60";
        for (int c = 5; c <= 13; ++c) r += "\t0";
        return r + "\t" + platform + "\n";
    };
    // An empty list and -1 leave a product open to both channels tried here, while product 3 is
    // limited to channels 3 and 9. Id 4 is missing, so the scan ends before product 5.
    w.file("cashData.txt", row(1, "0.99", "") + row(2, "4.99", "-1") + row(3, "", "|3|9") + row(5, "9.99", ""));
    auto offered = [] {
        std::vector<int> ids;
        for (const auto& p : CashDataLib::getData()) ids.push_back(p->id);
        return ids;
    };
    // StartupGlobals is a single shared instance, so the test sets the channel itself and does not
    // count on an earlier value.
    StartupGlobals::instance().LOGIN_CHANNEL = 9;
    EXPECT_EQ(offered(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(CashDataLib::getDataById(5)) << "ids after a gap are never offered";
    EXPECT_FALSE(CashDataLib::getDataById(3)->sale) << "an empty price is no price";
    StartupGlobals::instance().LOGIN_CHANNEL = 4;
    // Nothing is reloaded between the two channels, so the filter has to follow the current value.
    EXPECT_EQ(offered(), (std::vector<int>{1, 2})) << "a changed channel sees its own catalogue";
    EXPECT_FALSE(CashDataLib::getDataById(3));
    // A load has to replace the product list; adding to it would give 1, 2, 1, 2.
    CashDataLib::processData("config/", "cashData.txt");
    EXPECT_EQ(offered(), (std::vector<int>{1, 2})) << "a second load does not repeat products";
}

TEST(ChallengeTaskTables, ReachableStarBoxes) {
    TableWorld w;
    // The boxes of group 2 need 3, 6 and 9 stars, so 7 stars reach two of them. Group 3 needs 1,
    // so 0 stars reach none.
    w.file("ChallengeTaskStarReward.txt", "1\t2\t3\t0\n2\t2\t6\t0\n3\t2\t9\t0\n4\t3\t1\t0\n");
    EXPECT_EQ(ChallengeTaskStarRewardDataLib::reachableBoxes(2, 7), 2);
    EXPECT_EQ(ChallengeTaskStarRewardDataLib::reachableBoxes(3, 0), 0);
    EXPECT_FALSE(ChallengeTaskStarRewardDataLib::getDataById(5));
}
