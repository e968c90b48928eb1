// The special queries of the tables from M to Z, on small fixture files.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "TableWorld.h"
#include "TestPaths.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/GameTimer.h"
#include "app/tables/EventGoodsTables.h"
#include "app/tables/FestivalTables.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/StageTables.h"
#include "app/tables/TalentTables.h"
#include "app/tables/TextTables.h"
#include "app/tables/ShopTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/tables/VipTables.h"
#include "app/tables/VirtualBattleTables.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/models/ChristmasOptData.h"
#include "app/models/MedalOptData.h"
#include "app/models/TalentOptData.h"
#include "app/models/VirtualBattleOptData.h"

using namespace kh;
using kh::test::TableWorld;

namespace {

// A row of `n` tab-separated cells, cells given by column from 1.
std::string row(int n, std::initializer_list<std::pair<int, std::string>> cells) { return kh::test::tableLine(n, cells); }

// Each pair fills a level (column 1) and its speed limit (column 10). Experience is 100 in every
// row, so a different figure from getMaxExpByLevel comes from the query and not from the fixture.
std::string expRows(std::initializer_list<std::pair<int, int>> levelSpeed) {
    std::string out;
    for (auto [level, speed] : levelSpeed)
        out += row(20, {{1, std::to_string(level)}, {2, "100"}, {10, std::to_string(speed)}});
    return out;
}

}  // namespace

TEST(UserExpDataLib, SpeedIsOpenLockedUntilALevelOrNeverGranted) {
    TableWorld w;
    // Speed 2 opens at level 3; no level grants speed 4.
    w.file("exp.txt", expRows({{1, 1}, {2, 1}, {3, 2}, {4, 3}}));
    using K = UserExpDataLib::SpeedUp::Kind;
    // opensAt is 0 except for LockedUntil, where it is the lowest level whose row holds exactly
    // the asked speed. For level 1 and speed 3 that is level 4.
    struct Case { int level, speed; K kind; int opensAt; bool allowed; };
    const Case cases[] = {
        {3, 2, K::Open, 0, true},
        {4, 2, K::Open, 0, true},
        {1, 3, K::LockedUntil, 4, false},
        {2, 2, K::LockedUntil, 3, false},
        // A speed that no level has exactly must not open: the answer "no
        // such level" is not "allowed".
        {4, 4, K::Never, 0, false},
        // A level past the table keeps the last row's limits; one below it has none.
        {9, 3, K::Open, 0, true},
        {0, 2, K::LockedUntil, 3, false},
    };
    // Kind, level and allowed() are compared separately, because LockedUntil and Never both refuse
    // the speed and differ in what a screen can tell the player.
    for (const auto& c : cases) {
        const auto got = UserExpDataLib::checkSpeedUpLv(c.level, c.speed);
        EXPECT_EQ(got.kind, c.kind) << c.level << "/" << c.speed;
        EXPECT_EQ(got.level, c.opensAt) << c.level << "/" << c.speed;
        EXPECT_EQ(got.allowed(), c.allowed) << c.level << "/" << c.speed;
    }
    EXPECT_EQ(UserExpDataLib::getMaxExpByLevel(3), 100);
    // Row 4 holds 100 like the others, but the top level has nothing further to reach, so the
    // answer is 0 and not the column's value.
    EXPECT_EQ(UserExpDataLib::getMaxExpByLevel(4), 0) << "highest level";
    // Level 0 has no row and gets speed 1, level 3 gets its own 2, and level 9 takes the 3 of the
    // last row.
    EXPECT_EQ((std::array{UserExpDataLib::getSpeedUpLv(0), UserExpDataLib::getSpeedUpLv(3), UserExpDataLib::getSpeedUpLv(9)}),
              (std::array{1, 2, 3}));
}

// The limit skips a value here: level 3 grants 3 and no row grants 2. A query that guessed the
// opening level from the neighbouring rows would wrongly find one for speed 2.
TEST(UserExpDataLib, RowsJumpingFromOneToThreeNeverOpenTwo) {
    TableWorld w;
    w.file("exp.txt", expRows({{1, 1}, {2, 1}, {3, 3}}));
    EXPECT_FALSE(UserExpDataLib::checkSpeedUpLv(1, 2).allowed());
    EXPECT_EQ(UserExpDataLib::checkSpeedUpLv(1, 3).level, 3);
}

// No world is set up, so these conversions have to work on the numbers alone, without a table or a
// module.
TEST(StageDataLib, StageIdsPackAreaCampaignAndStage) {
    struct Case { long long id; StageDataLib::StageInfo info; };
    // The last two digits are the stage. Up to 349913 the campaign takes the two digits before
    // them (34|99|13), and from 349914 on it takes three (3|499|14 and 35|100|01). The first two
    // cases sit on both sides of that border.
    const Case cases[] = {{349913, {34, 99, 13}}, {349914, {3, 499, 14}}, {110713, {11, 7, 13}}, {3510001, {35, 100, 1}}};
    for (const auto& c : cases) EXPECT_EQ(StageDataLib::getAreaIdById(c.id), c.info) << c.id;
    // Packing is the reverse step: campaign 7 is padded to 07 in 110713, while campaign 100 makes
    // the id one digit longer.
    EXPECT_EQ(StageDataLib::getIdByInfo(35, 100, 1), 3510001);
    EXPECT_EQ(StageDataLib::getIdByInfo(11, 7, 13), 110713);
    EXPECT_EQ(StageDataLib::getCampaignIdById(std::string_view("110713")), 7);
    EXPECT_EQ(StageSpecialDataLib::getCampaignIdBySpecialId(100012), 12);
}

// The ids are deliberately out of numeric order, so an index that sorted them would fail. Two rows
// share campaign 1, which must still be listed once.
TEST(StageDataLib, AreasAndCampaignsFollowTheFileOrder) {
    TableWorld w;
    std::string rows;
    for (const char* id : {"120301", "110201", "110101", "110102"}) rows += row(30, {{1, id}});
    w.file("stageData.txt", rows);
    EXPECT_EQ(*StageDataLib::getCampaignListByArea(11), (std::vector<int>{2, 1}));
    EXPECT_EQ(*StageDataLib::getCampaignListByArea(12), (std::vector<int>{3}));
    const auto* c1 = StageDataLib::getStageListByCampaign(1);
    ASSERT_NE(c1, nullptr);
    ASSERT_EQ(c1->size(), 2u);
    EXPECT_EQ((*c1)[0]->id, 110101);
    EXPECT_EQ(StageDataLib::getFirstStage()->id, 120301) << "the first row of the file, not the lowest id";
    EXPECT_EQ(StageDataLib::getAreaByCampaign(3), 12);
    EXPECT_EQ(StageDataLib::getAreaByCampaign(9), std::nullopt);
    // "Last" also means file order: campaign 1 comes after campaign 2 in area 11, so it is the
    // last one although 2 is the higher number.
    EXPECT_TRUE(StageDataLib::checkCampainIsLast(11, 1));
    EXPECT_FALSE(StageDataLib::checkCampainIsLast(13, 1)) << "an area without stages";
    // An area without stages gives a null pointer and not an empty list, so a caller must test the
    // result before using it.
    EXPECT_EQ(StageDataLib::getCampaignListByArea(13), nullptr);
}

TEST(StageDataLib, TheAutoSweepRunsTheNormalStagesFrom110713HighestFirstWhileTheOilLasts) {
    TableWorld w;
    std::string rows;
    // Two of the five rows qualify for a sweep up to 110801: 110712 lies below the start, 110802
    // has another type as well as lying past the end, and 110901 is above the end.
    for (const auto& [id, type] : std::vector<std::pair<const char*, const char*>>{
             {"110712", "1"}, {"110713", "1"}, {"110801", "1"}, {"110802", "2"}, {"110901", "1"}})
        rows += row(30, {{1, id}, {4, type}});
    w.file("stageData.txt", rows);
    w.player().setOil(100);
    // The scheduler of the delayed calls, holding what waits and its delay.
    std::map<IntervalScheduler::Handle, std::pair<double, std::function<void()>>> timers;
    IntervalScheduler::Handle next = 1;
    // The fake scheduler never fires by itself. An entry stays in the map after step() has run it,
    // so it behaves like a repeating timer until the second function erases its handle.
    w.set.add<GameTimer>(IntervalScheduler{[&](std::function<void()> fn, double seconds) {
                                               timers[next] = {seconds, std::move(fn)};
                                               return next++;
                                           },
                                           [&](IntervalScheduler::Handle h) { timers.erase(h); }});
    auto& requests = test::RequestsNeedsFake::instance();
    // A reference to the live list, so the requests sent by later steps show up in it without
    // fetching it again.
    const auto& sent = requests.calls;
    auto& alerts = w.set.add<Alerts>();
    // The state is cleared first, so that the queue length and the refusal of a second start
    // depend on this sweep alone.
    StageDataLib::sweepState() = {};
    auto step = [&] {
        // A failed ASSERT leaves the lambda and not the test. It still keeps begin() from being
        // dereferenced on an empty map.
        ASSERT_EQ(timers.size(), 1u);
        // The pair is copied out of the map before the call. The step that stops the sweep erases
        // its own entry, and calling the stored function directly would destroy it while it runs.
        auto [seconds, fn] = timers.begin()->second;
        EXPECT_DOUBLE_EQ(seconds, StageDataLib::kSweepInterval);
        fn();
    };

    // The given id is the upper end of the range and the highest stage goes first: 20 runs of
    // 110801, then 20 of 110713.
    StageDataLib::sweepFromTo(110801, 1);
    EXPECT_EQ(StageDataLib::sweepState().queue.size(), 40u) << "two stages of kind 1 in range, 20 times each";
    StageDataLib::sweepFromTo(110801, 1);
    EXPECT_EQ(timers.size(), 1u) << "a second call while it runs starts no second timer";
    // Each step sends one request. Twenty steps use up 110801, and the 21st is the first to reach
    // 110713, which shows the change of stage at index 20.
    for (int i = 0; i < 21; ++i) step();
    ASSERT_EQ(sent.size(), 21u);
    EXPECT_EQ(sent.front(), "enterSweepBattle(1, \"110801\", 0, 2)");
    EXPECT_EQ(sent[19], "enterSweepBattle(1, \"110801\", 0, 2)");
    EXPECT_EQ(sent[20], "enterSweepBattle(1, \"110713\", 0, 2)");
    // 19 entries are still queued, but 25 oil is too little for the next run. The step must send
    // nothing, show one toast and cancel the timer.
    w.player().setOil(25);
    step();
    EXPECT_EQ(sent.size(), 21u);
    EXPECT_EQ(alerts.toasts(), std::vector<std::string>{"\xE5\x8E\x9F\xE6\xB2\xB9\xE5\xB7\xB2\xE8\x80\x97\xE5\xB0\xBD"});
    EXPECT_TRUE(timers.empty()) << "the sweep has stopped";
    EXPECT_FALSE(StageDataLib::goSweep());
}

TEST(StageSpecialDataLib, EliteRowOfACampaignLiesIn100000To109999) {
    TableWorld w;
    // Both ids end in 012 and the one outside the range comes first, so a lookup that took the
    // first matching ending would return 200012.
    w.file("stageModeData.txt", row(26, {{1, "200012"}}) + row(26, {{1, "100012"}}));
    EXPECT_EQ(StageSpecialDataLib::getDataByCampaignId(12)->id, 100012);
    EXPECT_EQ(StageSpecialDataLib::getFirstData()->id, 200012);
    EXPECT_EQ(StageSpecialDataLib::getStageIdByCampaignId(12), 0) << "no row flags the campaign";
}

namespace {
// Writes the files of both scripted battles without loading them, so each test can check the state
// before loading and choose what to load.
void scriptedBattleFiles(TableWorld& w) {
    std::string ships;
    struct S { const char* id; const char* captain; const char* pos; };
    // Column 9 marks the captain and column 10 the position. Ship 2 is written before ship 1, so a
    // fleet in position order differs from one in file order. Position 9 puts ship 4 on the bench.
    for (const S& s : {S{"2", "0", "2"}, S{"1", "1", "1"}, S{"4", "0", "9"}, S{"11", "1", "1"}, S{"12", "0", "2"},
                       S{"19", "1", "1"}, S{"23", "1", "1"}})
        ships += row(10, {{1, s.id}, {7, "1000"}, {9, s.captain}, {10, s.pos}});
    w.file("virtualBattleShipData.txt", ships);
    // Columns 2 to 4 are round, action and acting ship; 6 and 7 are targets and their statuses, as
    // bar lists or as one plain value. Rows 2 and 3 both describe round 1, action 2. Target 99 of
    // row 4 has no ship row.
    w.file("virtualBattleRoundData.txt",
           row(9, {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "7"}, {6, "|11|12"}, {7, "|1|2"}, {8, "|10|20"}, {9, "|990|980"}}) +
               row(9, {{1, "2"}, {2, "1"}, {3, "2"}, {4, "11"}, {5, "7"}, {6, "1"}, {7, "3"}, {8, "0"}, {9, "1000"}}) +
               row(9, {{1, "3"}, {2, "1"}, {3, "2"}, {4, "12"}, {5, "8"}, {6, "2"}, {7, "0"}, {8, "5"}, {9, "995"}}) +
               row(9, {{1, "4"}, {2, "2"}, {3, "1"}, {4, "2"}, {5, "9"}, {6, "99"}, {7, "1"}, {8, "1"}, {9, "1"}}));
    w.file("virtualBattleRoundDataNew.txt",
           row(10, {{1, "1"}, {2, "1"}, {3, "1"}, {4, "19"}, {5, "2"}, {6, "|23"}, {7, "|1"}, {8, "|5"}, {9, "|995"}, {10, "|0"}}));
}
}  // namespace

TEST(VirtualBattleRoundDataLib, RoundsCarryTextIdsAndEveryPlayGetsAFreshCopy) {
    TableWorld w;
    w.set.add<VirtualBattleOptData>();
    scriptedBattleFiles(w);
    EXPECT_EQ(VirtualBattleRoundDataLib::getRoundData().roundlist_size(), 0) << "before the set-up loads it";
    // Loading is explicit for these tables. The ship table is needed along with the rounds, since
    // an action carries its ship's data and a target its maximum hit points.
    VirtualBattleShipDataLib::processData("config/", "virtualBattleShipData.txt");
    VirtualBattleRoundDataLib::processData("config/", "virtualBattleRoundData.txt");

    auto first = VirtualBattleRoundDataLib::getRoundData();
    ASSERT_EQ(first.roundlist_size(), 2);
    const auto& r1 = first.roundlist(0);
    EXPECT_EQ(r1.roundid(), 1);
    ASSERT_EQ(r1.actionlist_size(), 2);
    EXPECT_EQ(r1.actionlist(1).actionshipid(), "12") << "a later row of the same action replaces the earlier";
    const auto& a = r1.actionlist(0);
    EXPECT_EQ(a.actionshipid(), "1");
    EXPECT_EQ(a.actionshipdata().id(), "1");
    ASSERT_EQ(a.targetlist_size(), 2);
    EXPECT_EQ(a.targetlist(0).id(), "11");
    // Statuses |1|2 belong to targets |11|12 by place. Status 1 is a plain hit; status 2 is a
    // critical one and counts as a hit too.
    EXPECT_TRUE(a.targetlist(0).hit());
    EXPECT_FALSE(a.targetlist(0).cri());
    EXPECT_TRUE(a.targetlist(1).hit());
    EXPECT_TRUE(a.targetlist(1).cri());
    EXPECT_EQ(a.targetlist(1).maxhp(), 1000);
    const auto& miss = r1.actionlist(1).targetlist(0);
    EXPECT_FALSE(miss.hit() || miss.cri()) << "status 0 is neither hit nor critical";
    // Round 2 aims at ship 99. The target is kept with a maximum of 0 instead of being dropped, so
    // the lists stay the same length as in the row.
    EXPECT_EQ(first.roundlist(1).actionlist(0).targetlist(0).maxhp(), 0) << "a target without a ship row";

    // The player consumes the rounds of one play; the next play has them all.
    first.mutable_roundlist()->Clear();
    EXPECT_EQ(VirtualBattleRoundDataLib::getRoundData().roundlist_size(), 2);
}

TEST(VirtualBattleShipDataLib, FleetsOfBothBattlesAndTheReplacementSwitch) {
    TableWorld w;
    w.player();  // the own fleet carries the player's id and name
    w.set.add<VirtualBattleOptData>();
    scriptedBattleFiles(w);
    EXPECT_EQ(VirtualBattleShipDataLib::getDataById(1), nullptr) << "no load on lookup";
    // Before loading, the fleet query also answers with an empty fleet and does not fail.
    EXPECT_TRUE(VirtualBattleShipDataLib::getFirstTacticInfo().first.shiplist.empty());
    VirtualBattleShipDataLib::processData("config/", "virtualBattleShipData.txt");
    const auto [mine, theirs] = VirtualBattleShipDataLib::getFirstTacticInfo();
    ASSERT_EQ(mine.shiplist.size(), 2u);
    EXPECT_EQ(mine.shiplist[0].id, "1");
    EXPECT_EQ(mine.shiplist[1].id, "2");
    EXPECT_EQ(mine.captionid, "1");
    // The bench is keyed by position, so ship 4 is found under 9, and it does not count among the
    // two ships of the line.
    ASSERT_EQ(mine.bench.count(9), 1u);
    EXPECT_EQ(mine.bench.at(9).id, "4");
    EXPECT_EQ(mine.shiplist[0].maxhp, 1000);
    EXPECT_EQ(theirs.uid, "1");
    EXPECT_EQ(theirs.name, "");
    EXPECT_EQ(theirs.captionid, "11");
    EXPECT_EQ(VirtualBattleShipDataLib::getDataById(std::string_view("11"))->id, 11);

    // The switch turns both queries to the second battle: the captain becomes 19 and the rounds
    // come from the file with New in its name. The test makes no processData call for either round
    // file.
    VirtualBattleShipDataLib::setReplaceVirtualData(true);
    EXPECT_EQ(VirtualBattleShipDataLib::getTacticInfo().first.captionid, "19");
    const auto second = VirtualBattleRoundDataLib::getRoundData();
    ASSERT_EQ(second.roundlist_size(), 1);
    EXPECT_EQ(second.roundlist(0).actionlist(0).targetlist(0).reserveshipindex(), 0);
}

TEST(OddKeys, ShipNamesByFilePlaceAndVipGiftsByRawText) {
    TableWorld w;
    // Two rows are identical, so a table keyed by id would hold two entries. With the place as
    // key, get(3) is the third row, whatever its id.
    w.file("shipName.txt", "1001\t\t0\t1\n1001\t\t0\t1\n2003\t\t0\t8\n");
    ASSERT_EQ(ShipNamelDataLib::all().size(), 3u) << "repeated ids are separate rows";
    EXPECT_EQ(ShipNamelDataLib::get(3)->id, 2003);
    EXPECT_TRUE(ShipNamelDataLib::getRandomNameByCountry(1).has_value());
    // Row 2003 has 8 in its fourth column, yet 8 gets no name, while 1 finds the rows of 1001.
    EXPECT_EQ(ShipNamelDataLib::getRandomNameByCountry(8), std::nullopt);
    // The two arguments form the id, 2 * 1000 + 3 = 2003. No text was set for this name, and the
    // expected answer is the text key itself.
    EXPECT_EQ(ShipNamelDataLib::getRandomNameByCountryAndShipType(2, 3), "Config_shipName_1_2003");

    // As numbers, 007 and 7 would be one key and one row would be lost; as raw text they stay
    // apart.
    w.file("vipGiftBlingBling.txt", "007\t\t5\t\t9\n7\t\t6\t\t1\n");
    EXPECT_EQ(VipGiftBlingBlingLib::all().size(), 2u);
    EXPECT_EQ(VipGiftBlingBlingLib::getDataByKey("007")->giftId, 5);
    EXPECT_TRUE(VipGiftBlingBlingLib::checkExist(5, 9));
    // Gift 5 and item 1 both exist, but in different rows. The pair has to match within one row.
    EXPECT_FALSE(VipGiftBlingBlingLib::checkExist(5, 1));
}

// The VIP reward screen's six levels from the player's own, cut at the top
// level and at a gap; a gift's listed items.
TEST(VipRewardDataLib, SixLevelsFromThePlayersOwn) {
    TableWorld w;
    w.file("vipReward.txt", "0\t5400\n1\t5401\n2\t5402\n3\t5403\n4\t5404\n5\t5405\n6\t5406\n7\t5407\n9\t5409\n");
    auto levels = [](int from) {
        std::vector<int> out;
        for (const auto& r : VipRewardDataLib::getShowDataByLevel(from)) out.push_back(r->level);
        return out;
    };
    EXPECT_EQ(levels(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(levels(4), (std::vector<int>{4, 5, 6, 7})) << "the run of levels ends at 7; 9 lies past the gap";
    // There is no row 8 to start from, so the result is empty; the query does not move on to 9.
    EXPECT_EQ(levels(8), std::vector<int>{});

    w.file("vipGiftBlingBling.txt", "1\t\t5404\t\t1006\n2\t\t5408\t\t1009\n");
    EXPECT_TRUE(VipGiftBlingBlingLib::checkExist(5408, 1009));
    EXPECT_FALSE(VipGiftBlingBlingLib::checkExist(5404, 1009)) << "the item of another gift";
}

// A month's days over the run of ids; a row past a gap is never listed.
TEST(MonthSignInLib, AMonthsDaysInIdOrder) {
    TableWorld w;
    // The columns used here are id, day and month. Id 4 is missing, so the run ends at 3 and the
    // row with id 5 stays unseen, which leaves month 3 empty.
    w.file("monthSignIn.txt", "1\t1\t1\t3\t0\t500\n2\t2\t1\t1\t1004\t1\n3\t1\t2\t1\t1010\t2\n5\t1\t3\t4\t0\t20\n");
    std::vector<int> days;
    for (const auto& r : MonthSignInLib::getDayListByMonth(1)) days.push_back(r->index);
    EXPECT_EQ(days, (std::vector<int>{1, 2}));
    EXPECT_TRUE(MonthSignInLib::getDayListByMonth(3).empty());
}

// A box price by stage, none past the row's list; the quiz's answer key.
TEST(TowerAndQuizTables, BoxPricesByStageAndTheAnswerKey) {
    TableWorld w;
    w.file("stageTowerBox.txt", "1\t|20|25|30\n2\t|40|45|50\n");
    // Stages count from 1 along the bar list, so stage 3 of row 2 is 50. The price is handed out
    // as text, as it stands in the file.
    EXPECT_EQ(StageTowerBoxDataLib::getPriceByStage(2, 3), "50");
    EXPECT_EQ(StageTowerBoxDataLib::getPriceByStage(1, 4), std::nullopt);
    EXPECT_EQ(StageTowerBoxDataLib::getPriceByStage(3, 1), std::nullopt);
    // No quiz file is given to the world, so the answers cannot come from one. The cases include
    // both ends of the key, 1 and 297, and the numbers just outside.
    const std::pair<int, std::optional<int>> key[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {297, 3}, {0, std::nullopt}, {298, std::nullopt}};
    for (const auto& [n, answer] : key) EXPECT_EQ(QuestionDataLib::getAnswerById(n), answer) << n;
}

TEST(ViplDataLib, LowestLevelsFromOneUp) {
    TableWorld w;
    std::string rows;
    // Each filled column switches on at its own level: 9 at 3, 13 at 4 and 41 at 6. The level a
    // query returns therefore tells which column it read. Column 40 is set at level 0 alone.
    for (int lv = 0; lv <= 15; ++lv)
        rows += row(53, {{1, std::to_string(lv)}, {9, lv >= 3 ? "1" : "0"}, {41, lv >= 6 ? "2" : "0"},
                         {40, lv == 0 ? "1" : "0"}, {13, lv >= 4 ? "1" : "0"}});
    w.file("vip.txt", rows);
    EXPECT_EQ(ViplDataLib::getautoPartUp(), 6) << "the stage-tower column, not column 9";
    EXPECT_EQ(ViplDataLib::getSupermopup_elite(), std::nullopt) << "level 0 is never visited";
    // 16 is one past the top level of 15, a limit that no level in this table reaches.
    EXPECT_EQ(ViplDataLib::getOnekeySupplyLevelLimit(), 16);
    EXPECT_EQ(ViplDataLib::getMaxLevel(), 15);
    EXPECT_EQ(ViplDataLib::getautoTenTrain(), 4);
    // Asked a second time, the query must give the same level, so a first call may not use up or
    // alter what it found.
    EXPECT_EQ(ViplDataLib::getautoTenTrain(), 4);

    std::string rewards;
    for (int lv = 0; lv <= 15; ++lv) rewards += std::to_string(lv) + "\t0\n";
    w.file("vipReward.txt", rewards);
    auto levels = [](int from) {
        std::vector<int> out;
        for (const auto& r : VipRewardDataLib::getShowDataByLevel(from)) out.push_back(r->level);
        return out;
    };
    EXPECT_EQ(levels(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The window of six is cut at the top level: 13, 14 and 15 are all that is left.
    EXPECT_EQ(levels(13), (std::vector<int>{13, 14, 15}));
    EXPECT_TRUE(levels(16).empty());
}

TEST(MedalDecExpDataLib, LevelWalks) {
    TableWorld w;
    // Column 2 is the experience of each level for quality 2. The costs add up to 10, 30 and 60,
    // and a level is reached when its sum is met exactly: 29 is still level 1, 30 is level 2. Zero
    // experience also counts as level 1.
    w.file("medalexpData.txt", "1\t10\t0\t0\t0\n2\t20\t0\t0\t0\n3\t30\t0\t0\t0\n");
    struct Case { long long exp; int level; };
    for (auto c : {Case{0, 1}, Case{30, 2}, Case{29, 1}, Case{1000, 3}, Case{60, 3}})
        EXPECT_EQ(MedalDecExpDataLib::getLevelByExp(c.exp, 2), c.level) << c.exp;
    EXPECT_EQ(MedalDecExpDataLib::getLevelByExp(1000, 1), 1) << "quality 1 has no levels";
    // What is left above the sum of the levels reached: 35 - 30 = 5.
    EXPECT_EQ(MedalDecExpDataLib::getCurrentLVLExp(35, 2), 5);
    EXPECT_TRUE(MedalDecExpDataLib::isMaxLV(60, 2));
    // The cost is that of the next level's row and is not reduced by progress: at 35, level 2, it
    // is the full 30 of level 3. At the top level, with 60, the last row's 30 is returned again.
    EXPECT_EQ(MedalDecExpDataLib::getExpForUpgradeByExp(35, 2), 30);
    EXPECT_EQ(MedalDecExpDataLib::getExpForUpgradeByExp(60, 2), 30);
    EXPECT_EQ(MedalDecExpDataLib::getExpForUpgradeByLevel(1, 2), 20);
    // Counts levels gained, not the level reached: from 0 to 30 experience goes from level 1 to 2,
    // which is 1.
    EXPECT_EQ(MedalDecExpDataLib::getLevelUp(0, 30, 2), 1);
}

TEST(PaperChargeCountDataLib, PriceOfTheNextPurchase) {
    TableWorld w;
    w.file("paperChargeCount.txt", "1\t100\n2\t120\n4\t150\n");
    // The price is looked up for purchase count + 1. Count 2 asks for the missing row 3 and gets
    // 150 from row 4. Count 9 lies past the table and gets 120, not the last row's price.
    for (auto [count, price] : std::vector<std::pair<int, int>>{{0, 100}, {1, 120}, {2, 150}, {9, 120}})
        EXPECT_EQ(PaperChargeCountDataLib::getPriceDataByCount(count), price) << count;
}

TEST(MonopolydiceDataLib, RechargeStillNeeded) {
    TableWorld w;
    w.file("MonopolydiceData.txt", "1\t6\t0\t1\n2\t30\t0\t2\n3\t98\t0\t3\n4\t-1\t100\t0\n");
    // An amount that is met exactly moves on to the next one: 30 gives 98 - 30 = 68. After 98 the
    // target repeats in steps of 100, so 150 leaves 198 - 150 = 48 and 198 starts a new 100.
    for (auto [cash, rest] : std::vector<std::pair<long long, long long>>{{10, 20}, {30, 68}, {98, 100}, {150, 48}, {198, 100}})
        EXPECT_EQ(MonopolydiceDataLib::getRestByCash(cash), rest) << cash;
    // Dice add up over the rows to the given id: 1 + 2 = 3. An id past the table gives the sum of
    // all rows, 6.
    EXPECT_EQ(MonopolydiceDataLib::getTotalDiceById(2), 3);
    EXPECT_EQ(MonopolydiceDataLib::getTotalDiceById(9), 6);
}

TEST(NameCheckDataLib, CharacterCountsAndSpecialCharacters) {
    TableWorld w;
    std::string words;
    // Only rows 12 and 1700 hold words that occur in the tested names. FakeCheck answers by the
    // first row that matches: false for the early one, true for the late one.
    for (int i = 1; i <= 1700; ++i) words += std::to_string(i) + "\t" + (i == 12 ? "bad" : i == 1700 ? "fake" : "w" + std::to_string(i) + "x") + "\n";
    w.file("CheckNameData.txt", words);
    EXPECT_FALSE(NameCheckDataLib::check(""));
    EXPECT_FALSE(NameCheckDataLib::FakeCheck("bad fake")) << "row 12 is met first";
    EXPECT_TRUE(NameCheckDataLib::FakeCheck("a fake name"));
    // The count is in characters and not bytes: two letters and one three-byte character make 3.
    EXPECT_EQ(NameCheckDataLib::tab_cutText("ab\xe4\xb8\xad"), 3);
    EXPECT_EQ(NameCheckDataLib::tab_cutText(""), 0);
    // The three-byte character passes as ordinary, while the two-byte letter and the four-byte
    // emoji below count as special.
    EXPECT_FALSE(NameCheckDataLib::checkSpeChar("ab\xe4\xb8\xad"));
    EXPECT_TRUE(NameCheckDataLib::checkSpeChar("caf\xc3\xa9"));
    EXPECT_TRUE(NameCheckDataLib::checkSpeChar("\xf0\x9f\x98\x80"));
}

TEST(TelentDataLib, TotalsByLevelAndSlot) {
    TableWorld w;
    w.set.add<TalentOptData>();
    // Talent 1: slots 1 and 2 both name bonus 5; talent 2: bonus 99 in slot 1, bonus 9 in slot 2 (does not count).
    w.file("Talent.txt", row(18, {{1, "1"}, {3, "3"}, {11, "5"}, {12, "|10|20|30"}, {13, "5"}, {14, "|1|2|3"}}) +
                             row(18, {{1, "2"}, {3, "3"}, {11, "99"}, {12, "|500|500"}, {13, "9"}, {14, "|7"}}));
    auto totals = TelentDataLib::getTotalData();
    // Without a server report the totals still hold their entries, as numbers or as percent texts.
    // Reading one with the wrong type through std::get would throw.
    EXPECT_EQ(std::get<double>(totals["huofang"]), 0);
    EXPECT_EQ(std::get<std::string>(totals["mingzhong"]), "0%");
    msg::DseTalentList list;
    auto* a = list.add_talentlist();
    a->set_talentid(1);
    a->set_level(2);
    auto* b = list.add_talentlist();
    b->set_talentid(2);
    b->set_level(9);
    TalentOptData::instance().processServerData(list.talentlist());
    totals = TelentDataLib::getTotalData();
    // At level 2 talent 1 adds 30 from slot 1 and 3 from slot 2. Talent 2 has level 9, past the
    // end of its lists, and adds nothing here.
    EXPECT_EQ(std::get<double>(totals["huofang"]), 33);
    EXPECT_EQ(std::get<double>(totals["shengming"]), 0);
    EXPECT_EQ(std::get<double>(totals["expPercent"]), 0.1);
    EXPECT_EQ(std::get<std::string>(totals["exp"]), "10%");
    // The list per talent does not add slots up: with the same bonus in both, slot 2 overwrites
    // slot 1, so 3 remains where the total has 33.
    EXPECT_EQ(std::get<double>(TelentDataLib::getCertainDataList()[1]["huofang"]), 3) << "the later slot";
    EXPECT_EQ(TelentDataLib::getOneValue(totals, 99), std::nullopt);
    // Bonus 17 is given in tenths of a percent and comes back as text, 15 as 1.5%. Bonus 11 stays
    // a plain number.
    EXPECT_EQ(std::get<std::string>(TelentDataLib::getBuffValue(17, 15)), "1.5%");
    EXPECT_EQ(std::get<double>(TelentDataLib::getBuffValue(11, 250)), 250);
}

TEST(PlaneDataLib, StarUpAttributesAddUpTheLowerStars) {
    TableWorld w;
    w.file("planeData.txt", row(22, {{1, "100100"}, {7, "500"}, {8, "50"}, {16, "9"}, {17, "120"}}) +
                                row(22, {{1, "100101"}, {7, "500"}, {8, "50"}, {16, "|9|1|11"}, {17, "|10|5|99"}}) +
                                row(22, {{1, "100102"}, {7, "500"}, {8, "50"}, {14, "-1"}, {16, "1"}, {17, "3"}}));
    const auto star0 = PlaneDataLib::getDataById(100100);
    EXPECT_EQ(star0->remouldBase().hp, 500);
    EXPECT_EQ(star0->remouldAdd(), (PlaneDataLib::Gain{{"hp", 120}}));
    const auto star2 = PlaneDataLib::getDataById(100102);
    // Hit points are 500 + 120 + 10 = 630 and fire 50 + 5 = 55, from stars 0 and 1. Attribute 11
    // with its 99 changes none of the five values. The star's own gain is kept out of the base and
    // appears in remouldAdd.
    EXPECT_EQ(star2->remouldBase(), (PlaneDataLib::Attrs{630, 55, 0, 0, 0}));
    EXPECT_EQ(star2->remouldAdd(), (PlaneDataLib::Gain{{"fire", 3}}));
    // The row operation itself, run on one row of the loaded table.
    EXPECT_EQ(PlaneDataLib::dealStarUpAttrs(PlaneDataLib::getDataList(), *star2).remouldBase, star2->remouldBase());
}

TEST(PartDataLib, TheRowOperationsGiveNothingForEveryRowOfTheShippedParts) {
    TableWorld w;
    std::ifstream in(kh::test::sourceDir() + "/res/config/parts.txt");
    w.files["config/parts.txt"] = std::string(std::istreambuf_iterator<char>(in), {});
    int rows = 0;
    for (const auto& [id, part] : PartDataLib::all()) {
        ++rows;
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(part->getBuffByIndex(n), std::nullopt) << id;
            EXPECT_EQ(part->getProduceItemByIndex(n), std::nullopt) << id;
        }
        EXPECT_EQ(part->getNextLevelData(), nullptr) << id;
    }
    // If the parts file could not be read, the table would be empty and the loop would pass
    // without checking anything. The row count turns that into a failure.
    EXPECT_GT(rows, 0);
}

// Where a table's state moved into a model, the table's own names reach the model.
TEST(ModelBackedTables, TheTablesNamesForwardToTheirModels) {
    TableWorld w;
    w.player();
    auto& medal = w.set.add<MedalOptData>();
    auto& talents = w.set.add<TalentOptData>();
    auto& xmas = w.set.add<ChristmasOptData>();
    msg::DseMedalData m;
    m.set_juniorstar(4);
    m.set_seniorstar(2);
    m.set_medal(6);
    MedalDataLib::processServerData(m);
    EXPECT_EQ(MedalDataLib::getJuniorstar(), 4);
    EXPECT_EQ(MedalDataLib::getSeniorstar(), 2);
    EXPECT_EQ(MedalDataLib::getMedal(), 6);
    // The new values differ from the reported 4, 2 and 6, so the model can show them only if the
    // setters reached it.
    MedalDataLib::setJuniorstar(7);
    MedalDataLib::setSeniorstar(8);
    MedalDataLib::setMedal(2);
    EXPECT_EQ((std::array{medal.getJuniorstar(), medal.getSeniorstar(), medal.getMedal()}), (std::array{7, 8, 2}));
    MedalDataLib::setIsOpen(true);
    MedalDataLib::setIsToOpen(true);
    EXPECT_TRUE(medal.getIsOpen() && medal.getIsToOpen());
    EXPECT_TRUE(MedalDataLib::getIsOpen() && MedalDataLib::getIsToOpen());

    google::protobuf::RepeatedPtrField<msg::TalentData> levels;
    auto* t = levels.Add();
    t->set_talentid(3);
    t->set_level(2);
    TelentDataLib::processServerData(levels);
    EXPECT_EQ(talents.getLevel(3), 2);
    google::protobuf::RepeatedField<google::protobuf::int32> dots;
    dots.Add(3);
    TelentDataLib::processServerRedFlagData(dots);
    EXPECT_TRUE(talents.getUnuse(3));

    EXPECT_EQ(xmas.getReceivedTimes(1), std::nullopt);
    XmasSpecialGiftDataLib::processServerData(msg::DseXmasSpecialGift{});
    EXPECT_EQ(xmas.getReceivedTimes(1), 0) << "reported: a gift the report does not name was taken 0 times";
}

TEST(captainActivityDataLib, ScoreLadderIsSortedWithItsAwards) {
    TableWorld w;
    w.file("captainActivityData.txt", row(8, {{1, "1"}, {7, "|300|100|200"}, {8, "|7|5|6"}}) +
                                          row(8, {{1, "2"}, {7, "|100|100|200"}, {8, "|5|6|7"}}));
    // Scores are sorted and each award moves with its score: 300 and its 7 go from first to last
    // place.
    EXPECT_EQ(captainActivityDataLib::get(1)->score, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(captainActivityDataLib::get(1)->scoreAward, (std::vector<int>{5, 6, 7}));
    // Score 100 occurs twice, with awards 5 and 6. Both steps get 5, the first one's award, and 6
    // does not appear.
    EXPECT_EQ(captainActivityDataLib::get(2)->scoreAward, (std::vector<int>{5, 5, 7}));
}

TEST(MailDataLib, TitleAndBodyPieces) {
    TableWorld w;
    // The rows supply the ids; title and body come from the text whose key ends in the id.
    w.file("mailData.txt", "1\t1\n2\t1\n");
    w.text("Config_mailData_2_1", "Title|before#3#after");
    w.text("Config_mailData_2_2", "no bar#");
    EXPECT_EQ(MailDataLib::getContent(1)->title, "Title");
    EXPECT_EQ(MailDataLib::getContent(1)->pieces, (std::vector<std::string>{"before", "3", "after"}));
    EXPECT_EQ(MailDataLib::getContent(2)->title, "no bar#");
    // Without a bar the whole text serves as both title and body. A # at the end leaves an empty
    // last piece, which is kept.
    EXPECT_EQ(MailDataLib::getContent(2)->pieces, (std::vector<std::string>{"no bar", ""}));
    EXPECT_EQ(MailDataLib::getContent(3), nullptr);
}
