// The world campaign: the time window on the zone-shifted server clock, the current stage, attempts, commands, sweeps and the one-key fight.
#include "CampaignWorld.h"

#include "app/models/ServerClock.h"
#include "app/campaign/screens/CampaignAwardScreens.h"

namespace kh::test {
namespace {

constexpr long long kStart = 1700000000;  // the period's start, seconds
constexpr long long kDays = 7;

// The smallest tables the tests need: level 30, a period of seven days, two purchase prices and
// the stages 10001 to 10004. The pairs given to cells are a column, counted from 1, and its value.
// The fights below reckon with two attempts a day for a stage plus one for each purchase.
void worldTables(CampaignWorld& w) {
    w.tables.file("stageWorldBaseData.txt", cells(10, {{1, "1"}, {2, "30"}, {4, std::to_string(kDays)}, {5, "2"}}));
    w.tables.file("stageWorldCost.txt", cells(2, {{1, "1"}, {2, "10"}}) + cells(2, {{1, "2"}, {2, "20"}}));
    std::string stages;
    for (int id = 10001; id <= 10004; ++id) stages += cells(22, {{1, std::to_string(id)}, {15, "55"}, {22, "1"}});
    w.tables.file("stageWorldData.txt", stages);
}

// Builds the stage list reply. The period's start goes out in milliseconds, while kStart and the
// server time set by the tests are in seconds. nobuffMax is the bound the one-key fight reads;
// left at 0 where a test does not use it.
msg::DseStageList worldReply(int res, std::vector<msg::StageData> stages = {}, int nobuffMax = 0) {
    msg::DseStageList m;
    m.set_type(40);
    m.set_res(res);
    m.set_time(kStart * 1000);
    m.set_nobuff_stage_max(nobuffMax);
    for (auto& s : stages) *m.add_stage() = s;
    return m;
}

// today is the number of fights already fought today and bought the attempts purchased today;
// together they decide whether one is left.
msg::StageData worldStage(int id, int star, int today = 0, int bought = 0) {
    auto r = record(id, star, today, bought);
    r.set_bossindex(1);
    return r;
}

// The four times are the two ends, which still count as open, and one second outside either of
// them.
TEST(WorldWindow, BothEndsBelongToThePeriodWhateverTheZones) {
    const long long end = kStart + kDays * 86400;
    struct Case {
        long long now;
        bool open;
        const char* toast;
    } cases[] = {{kStart, true, nullptr},
                 {end, true, nullptr},
                 {kStart - 1, false, "The world campaign has not started yet."},
                 {end + 1, false, "The world campaign is over."}};
    // (server zone, device offset): the window is read on the server clock
    // shifted into the server's zone (the raw time less the device's offset
    // plus the server's zone), the times above being that shifted clock.
    const std::pair<int, long long> zones[] = {{0, 0}, {8, -5 * 3600}};
    // With zone 8 and a device offset of -18000 seconds, the raw time is now - 18000 - 28800.
    // Taking off the device's offset and adding the zone's 28800 brings it back to now, so the
    // cases hold in both zones.
    for (const auto& [zone, device] : zones) {
        for (const auto& c : cases) {
            CampaignWorld w;
            worldTables(w);
            loadShippedTexts({"ui_world_battle_res_"});
            // A fixed offset instead of the machine's own, so the result does not depend on where
            // the tests run.
            ServerClock::instance().setDeviceOffset(ServerClock::fixedOffset(device));
            w.player().setTimeZone(zone);
            w.player().setServerTime(c.now + device - zone * 3600LL);
            // Checks the test's own arithmetic first: if the shifted clock were off, the window
            // checks below would say nothing about the window.
            ASSERT_EQ(w.player().getServerTime(), c.now);
            // Armed before the reply, since the texts for a closed window are shown only to a
            // player who asked to open, and the reply takes the flag.
            w.world().setIfOpenWorldCampaign(true);
            w.world().setDataPkg(worldReply(0, {worldStage(10001, 0)}));
            // A current stage other than 0 is the sign that the reply was taken. Stage 10001 has
            // no stars, so inside the window it becomes the current one.
            EXPECT_EQ(w.world().getWorldCampaignData().currentStageId != 0, c.open) << zone << " " << c.now;
            if (c.toast) {
                EXPECT_TRUE(shownAmong(w.toasts(), c.toast)) << zone << " " << c.now;
            }
        }
    }
}

// Result 2 is tried armed and unarmed, and only the armed one speaks. Result 9 has no text and
// stays silent even when armed. The level in the first text is the 30 of the base table.
TEST(WorldWindow, RefusalsShowTheirTextOnlyWhenAskedToOpen) {
    struct Case {
        int res;
        bool armed;
        const char* toast;
    } cases[] = {{1, true, "The world campaign opens at level 30."},
                 {2, true, "Finish the earlier campaign first."},
                 {3, true, "The world campaign is closed."},
                 {2, false, nullptr},
                 {9, true, nullptr}};
    for (const auto& c : cases) {
        CampaignWorld w;
        worldTables(w);
        loadShippedTexts({"ui_world_battle_res_"});
        w.world().setIfOpenWorldCampaign(c.armed);
        w.world().setDataPkg(worldReply(c.res));
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << c.res;
        EXPECT_EQ(w.toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.res;
        EXPECT_FALSE(w.world().getIfOpenWorldCampaign()) << "the flag is taken by every reply";
        EXPECT_NE(w.world().worldCampaignPkg(), nullptr) << "every reply is kept";
    }
}

// In the second case 10001 has no stars, but it lies before the starred 10002 and is passed over;
// as nothing follows 10002, that stage itself stays current. An empty list gives 0.
TEST(WorldData, TheCurrentStageIsTheFirstWithoutStarsAfterTheStarredOnes) {
    struct Case {
        std::vector<std::pair<int, int>> stars;
        int current;
    } cases[] = {{{{10001, 3}, {10002, 0}, {10003, 0}}, 10002}, {{{10001, 0}, {10002, 2}}, 10002}, {{}, 0}};
    for (const auto& c : cases) {
        CampaignWorld w;
        worldTables(w);
        std::vector<msg::StageData> list;
        for (auto [id, star] : c.stars) list.push_back(worldStage(id, star));
        w.world().setDataPkg(worldReply(0, list));
        // Nothing is armed to open here, so the test has the kept reply worked into stage data by
        // an explicit call, as the tests after it do.
        w.world().dealWorldCampaignData();
        EXPECT_EQ(w.world().getWorldCampaignData().currentStageId, c.current);
    }
}

// With 1 bought there are 2 + 1 = 3 attempts, so 2 fought leaves one and 3 fought leaves none.
// With 2 bought and 4 fought none is left either, and both purchases of the day are used, so a
// refusal replaces the offer.
TEST(WorldFights, FightAgainBuysOrRefusesWhenNoAttemptIsLeft) {
    struct Case {
        const char* what;
        int fought, bought;
        std::vector<std::string> toasts;
        std::vector<std::string> sent;
        bool buyOffered;  // the purchase screen of the stage, re-entering after the purchase
    } cases[] = {
        {"attempts left: the fight", 2, 1, {}, {"DceBattleStart"}, false},
        {"none left, purchases left", 3, 1, {}, {}, true},
        {"none left, all purchases used", 4, 2, {"No fights left to buy today."}, {}, false},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        worldTables(w);
        loadShippedTexts({"ui_world_battle_not_buy_times"});
        w.world().setDataPkg(worldReply(0, {worldStage(10001, 1, c.fought, c.bought)}));
        w.world().dealWorldCampaignData();
        // Drops what loading the data recorded, so the lists below hold only what the fight
        // caused.
        w.clear();
        w.world().fightWorldStage(10001);
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(w.toasts(), c.toasts) << c.what;
        EXPECT_EQ(w.sent(), c.sent) << c.what;
        // Asserted because the panel is read through a pointer right after.
        ASSERT_EQ(WorldCampaignBuyTimesPanel::isOpen(), c.buyOffered) << c.what;
        if (c.buyOffered) {
            EXPECT_EQ(WorldCampaignBuyTimesPanel::panel()->stage, 10001) << c.what;
            EXPECT_TRUE(WorldCampaignBuyTimesPanel::panel()->reEnter) << c.what;
        }
    }
}

// The commands used here are 0 for a buff, 1 for an attempt and 3 for the star gift; a result of 0
// is a success. The counters run on through the test, so the order of the replies matters.
TEST(WorldCommands, SuccessesCountAndRefusalsChangeNothing) {
    CampaignWorld w;
    worldTables(w);
    loadShippedTexts({"ui_world_battle_error_2"});
    w.world().setDataPkg(worldReply(0, {worldStage(10001, 3), worldStage(10002, 0)}));
    w.world().dealWorldCampaignData();
    auto reply = [](int cmd, int stage, int res) {
        msg::DseWorldWar m;
        m.set_cmd(cmd);
        m.set_stageid(stage);
        m.set_res(res);
        return m;
    };
    // A reference to the live stage data, so the checks below see the changes each reply makes
    // without fetching it again.
    const auto& s = w.world().getWorldCampaignData().stages;
    // The reply does not tell which kind of buff was bought; the system remembers it from this
    // request. Kind 1 raises reduce_hurt and must leave add_attack alone.
    w.world().sendBuyBuff(10001, 1);
    w.world().dealDseWorldWar(reply(0, 10001, 0));
    EXPECT_EQ(s.at(10001).reduce_hurt, 1);
    EXPECT_EQ(s.at(10001).add_attack, 0);
    EXPECT_EQ(w.world().getWorldCampaignData().buff_buy, 1);
    w.world().dealDseWorldWar(reply(0, 10003, 0));  // no record: no counter moves
    EXPECT_EQ(w.world().getWorldCampaignData().buff_buy, 1);
    w.world().dealDseWorldWar(reply(1, 10002, 0));
    EXPECT_EQ(s.at(10002).todaybuyCnt, 1);
    w.clear();
    // The same command for the same stage, now refused with result 2: the count stays at the 1 of
    // the purchase before, and the refusal's text is shown.
    w.world().dealDseWorldWar(reply(1, 10002, 2));
    EXPECT_EQ(s.at(10002).todaybuyCnt, 1);
    EXPECT_TRUE(shownAmong(w.toasts(), "Nothing left to buy today."));
    w.world().dealDseWorldWar(reply(3, 10001, 0));
    EXPECT_EQ(s.at(10001).getreward, 1);
    EXPECT_TRUE(WorldCampaignAwardShowPanel::isOpen()) << "the stage's star gift is shown";
}

TEST(WorldCommands, ABoughtAttemptReentersTheFightOnce) {
    CampaignWorld w;
    worldTables(w);
    // Two fought and none bought uses up the day's attempts, so the fight asked for below offers a
    // purchase and marks the stage to be entered again.
    w.world().setDataPkg(worldReply(0, {worldStage(10001, 1, 2, 0)}));
    w.world().dealWorldCampaignData();
    w.world().fightWorldStage(10001);
    ASSERT_TRUE(w.world().ifReEnterWorldCampaign);
    // No result is set, and an unset number reads as 0, which is the success.
    msg::DseWorldWar ok;
    ok.set_cmd(1);
    ok.set_stageid(10001);
    w.clear();
    w.world().dealDseWorldWar(ok);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceBattleStart"}));
    EXPECT_FALSE(w.world().ifReEnterWorldCampaign);
    w.clear();
    // The same success again, now without the mark: the purchase counts but must not start another
    // fight.
    w.world().dealDseWorldWar(ok);
    EXPECT_TRUE(w.sent().empty());
}

// Stage 10001 goes from 0 to 3 by a sweep of three, then to 5 by the one-key fight. Stage 10003
// gets 2, and 10004, which is the bound itself, gets none.
TEST(WorldSweeps, ASweepCountsItsFightsAndTheOneKeyFightCountsTwoBelowTheBound) {
    CampaignWorld w;
    worldTables(w);
    w.world().setDataPkg(worldReply(0,
                                    {worldStage(10001, 3), worldStage(10002, 3), worldStage(10003, 3), worldStage(10004, 0)},
                                    10004));
    w.world().dealWorldCampaignData();
    msg::DseBattleStartBySweep sweep;
    // One battle is enough for all the replies: the counts come from what was requested, as the
    // sweep of three below adds 3 although the reply lists a single battle.
    sweep.add_battlelist()->set_type(40);
    w.world().sendSweepRequest(10001, 3);
    w.world().showSweepResult(sweep);
    const auto& s = w.world().getWorldCampaignData().stages;
    EXPECT_EQ(s.at(10001).todayCount, 3);
    w.world().OneKeyFight();
    w.world().showSweepResult(sweep);
    EXPECT_EQ(s.at(10001).todayCount, 5);
    EXPECT_EQ(s.at(10003).todayCount, 2);
    EXPECT_EQ(s.at(10004).todayCount, 0);
    // The result takes the flag. The next reply has the same form, so the flag is all that tells a
    // one-key fight from a plain sweep.
    EXPECT_FALSE(w.world().isOneKeyFight.isSet());
    // The next plain sweep is not taken for a one-key fight.
    w.world().sendSweepRequest(10002, 1);
    w.world().showSweepResult(sweep);
    // Two from the one-key fight and one from this sweep. With the flag still set, 10003 would
    // have moved from 2 to 4 as well.
    EXPECT_EQ(s.at(10002).todayCount, 3);
    EXPECT_EQ(s.at(10003).todayCount, 2);
}

// A refused fight brings no sweep result to take the flag, so the refusal itself, command 4 with a
// result other than 0, has to clear it.
TEST(WorldSweeps, ARefusedOneKeyFightLeavesNoFlagBehind) {
    CampaignWorld w;
    worldTables(w);
    w.world().OneKeyFight();
    w.clear();
    msg::DseWorldWar refused;
    refused.set_cmd(4);
    refused.set_res(5);
    w.world().dealDseWorldWar(refused);
    EXPECT_FALSE(w.world().isOneKeyFight.isSet());
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << "a one-key reply shows nothing";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// With two free buffs, the price's place in the list is the number bought less two: 2 bought gives
// place 0 and costs 10, 3 gives place 1 and costs 25. 6 bought gives place 4, past the end, so the
// last price 25 holds.
TEST(WorldBuffPrice, FreeBuffsComeFirstThenThePriceListWhoseLastPriceRepeats) {
    struct Case {
        int bought, cost;
    } cases[] = {{0, 0}, {1, 0}, {2, 10}, {3, 25}, {6, 25}};
    for (const auto& c : cases) {
        CampaignWorld w;
        worldTables(w);
        // Two free buffs a period, then 10 and 25 gems.
        w.tables.file("stageWorldBaseData.txt",
                      cells(10, {{1, "1"}, {2, "30"}, {4, std::to_string(kDays)}, {5, "2"}, {8, "2"}, {9, "10|25"}}));
        // One minute into the period, so the armed reply below finds the window open.
        w.player().setServerTime(kStart + 60);
        w.world().setIfOpenWorldCampaign(true);
        auto reply = worldReply(0, {worldStage(10001, 3)});
        // The count of buffs bought comes with the reply and belongs to the whole period, not to
        // the one stage listed.
        reply.set_buff_buy(c.bought);
        w.world().setDataPkg(reply);
        EXPECT_EQ(WorldCampaignBuyBuffPanel::nextBuffCost(), c.cost) << c.bought << " bought";
    }
}

}  // namespace
}  // namespace kh::test
