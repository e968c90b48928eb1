/*
 * Drives the player model with login messages and single setters, then checks both the figures it
 * returns and the calls it makes on the fakes of its surroundings. Much of the behaviour depends
 * on the state before: level-ups, power popups and recharge alerts come from comparing a new value
 * with the stored one, so those tests first set a starting state and then change it. Each test,
 * and each case where flags or calls could carry over, builds a fresh ModelWorld before it touches
 * the model. The fakes record calls as text with their arguments, which the tests compare with
 * expected strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "ModelWorld.h"
#include "app/shell/core/GameTimer.h"
#include "login.pb.h"

namespace kh::test {
namespace {

// Gold travels as a decimal string. The fields left out read as their defaults, so two of these
// messages differ in the level alone.
msg::DseUserData userData(int level) {
    msg::DseUserData m;
    m.set_level(level);
    m.set_gold("1234567");
    return m;
}

TEST(PlayerOptData, FirstStateRaisesNoLevelUpAndLaterRiseDoes) {
    ModelWorld w;
    auto& p = PlayerOptData::instance();
    // No level is known before this message, so going to 5 is not a rise. Otherwise each login
    // would report a level-up.
    p.processData(userData(5));
    EXPECT_FALSE(p.getLevelUpFlag());
    EXPECT_FALSE(p.getCanShowForReiview());
    EXPECT_FALSE(w.login.has("sdkLevelUp"));
    p.processData(userData(6));
    EXPECT_TRUE(p.getLevelUpFlag());
    EXPECT_TRUE(p.getCanShowForReiview());
    EXPECT_EQ(w.login.count("sdkLevelUp"), 1);
}

// Every threshold passed raises its red dot, also when the level jumps over it.
TEST(PlayerOptData, LevelRedDotsApplyEveryThresholdPassed) {
    struct Case { int from, to; bool soldier, guard, activity; };
    const Case cases[] = {
        {11, 12, false, true, false},
        {2, 4, true, false, false},   // 3 lies between
        {11, 13, false, true, false}, // 12 jumped over
        {4, 5, false, false, true},   // level-reward row at 5
        {5, 9, false, false, false},
        {29, 31, true, false, false},
    };
    // The flags belong to the world, so a new one per case keeps a dot raised by one case out of
    // the next.
    for (const auto& c : cases) {
        ModelWorld w;
        // The row at 5 raises the activity dot when the level goes from 4 to 5. It does not for 5
        // to 9, which starts on the threshold, and no case reaches 40.
        w.rows.levelReward = {{5}, {40}};
        auto& p = PlayerOptData::instance();
        // This sets the starting level without applying the thresholds below it: the case from 29
        // expects no guard dot although 12 lies far below.
        p.processData(userData(c.from));
        p.processData(userData(c.to));
        EXPECT_EQ(w.ports.CanUseSystem.soldierUseFlag, c.soldier) << c.from << "->" << c.to;
        EXPECT_EQ(w.ports.CanUseSystem.guardUseFlag, c.guard) << c.from << "->" << c.to;
        EXPECT_EQ(w.ports.CanUseSystem.activityUseFlag, c.activity) << c.from << "->" << c.to;
    }
}

TEST(PlayerOptData, HeadMapsTheOlderFormOntoTheCurrentOne) {
    ModelWorld w;
    auto& p = PlayerOptData::instance();
    // The converted codes fit 100 + 4 * hundreds + rest: 204 gives 100 + 8 + 4 = 112, and 304
    // gives 100 + 12 + 4 = 116. Codes such as 110 and 116 are already in the current form and
    // stay, and an unset 0 shows as 100.
    const std::pair<int, int> cases[] = {{101, 105}, {304, 116}, {110, 110}, {0, 100}, {116, 116}, {204, 112}};
    for (auto [stored, shown] : cases) {
        p.setHead(stored);
        EXPECT_EQ(p.getHead(), shown) << stored;
        EXPECT_EQ(p.getHead(), shown) << "stored code unchanged";
    }
}

TEST(PlayerOptData, OilCapAddsTheVipBonusAndZeroWithoutARow) {
    ModelWorld w;
    w.rows.vip[0] = {0, 0};
    w.rows.vip[3] = {3, 40};
    auto& p = PlayerOptData::instance();
    // The base is 120. VIP 3 adds the 40 of its row for 160, while VIP 7 has no row and keeps the
    // base instead of failing.
    const std::pair<int, int> cases[] = {{0, 120}, {3, 160}, {7, 120}};
    for (auto [vip, cap] : cases) {
        p.setViplevel(vip);
        EXPECT_EQ(p.getOilMax(), cap) << vip;
    }
}

TEST(PlayerOptData, PowerPopupOnlyForAChangeFromAKnownPower) {
    ModelWorld w;
    auto& p = PlayerOptData::instance();
    // The first value has no known power before it and the second changes nothing, so neither
    // opens a popup. The third reports the old power and the difference, 5300 - 5000 = 300.
    p.setPower(5000);
    p.setPower(5000);
    p.setPower(5300);
    EXPECT_EQ(w.home.calls, std::vector<std::string>{"showPowerChange(5000, 300)"});
}

TEST(PlayerOptData, FirstChargeOpensTheAlertOfTheNewRecharge) {
    struct Case {
        std::vector<int> before, after;
        int cardBefore, cardAfter;
        std::vector<int> alerts;
        std::vector<int> trainee;
    };
    // In each case the second state is compared with the first. A new 5 opens its alert and also
    // sets trainee data, a new 8 opens an alert alone, and a new 10 opens none. A month card going
    // from 0 to 1 opens alert 7, but a card held from the start does not.
    const Case cases[] = {
        {{3}, {3, 10}, 0, 0, {}, {}},
        {{3}, {3, 5}, 0, 0, {5}, {5}},
        {{3}, {3}, 0, 1, {7}, {}},
        {{3}, {3, 8}, 0, 0, {8}, {}},
        {{3}, {3}, 1, 1, {}, {}},
    };
    for (const auto& c : cases) {
        ModelWorld w;
        // The delayed calls wait here with their delays until the test runs them.
        std::vector<std::pair<double, std::function<void()>>> waiting;
        // This timer stands in for the real one and must be in place before FirstCharge runs. It
        // keeps the callbacks instead of waiting, and its handles count from 1.
        w.set.add<GameTimer>(IntervalScheduler{[&](std::function<void()> fn, double seconds) {
                                                   waiting.emplace_back(seconds, std::move(fn));
                                                   return static_cast<IntervalScheduler::Handle>(waiting.size());
                                               },
                                               {}});
        auto& activities = ActivitiesNeedsFake::instance();
        auto& p = PlayerOptData::instance();
        msg::DseUserData m;
        for (int v : c.before) m.add_firstrechargelist(v);
        m.set_monthcardid(c.cardBefore);
        p.processData(m);
        // The first call only takes the snapshot that the second one compares with; the count of
        // waiting calls below would show an alert raised here.
        p.FirstCharge();
        // The add calls append, so without this clear the earlier recharges would be listed twice.
        m.clear_firstrechargelist();
        for (int v : c.after) m.add_firstrechargelist(v);
        m.set_monthcardid(c.cardAfter);
        p.processData(m);
        p.FirstCharge();
        EXPECT_TRUE(w.services.calls.empty()) << "the notice waits for its delay";
        EXPECT_FALSE(activities.has("TraineeSetData"));
        // One delayed call per alert: for recharge 5 the same callback opens the alert and sets
        // the trainee data.
        EXPECT_EQ(waiting.size(), c.alerts.size());
        for (auto& [seconds, fn] : waiting) {
            EXPECT_DOUBLE_EQ(seconds, 0.2);
            fn();
        }
        std::vector<std::string> alerts;
        for (int id : c.alerts) alerts.push_back("openFirstChargeAlert(" + std::to_string(id) + ")");
        EXPECT_EQ(w.services.calls, alerts);
        std::vector<std::string> trainee;
        for (int id : c.trainee) trainee.push_back("TraineeSetData(" + std::to_string(id) + ", 1)");
        std::vector<std::string> traineeCalls;
        // The fake may record other activity calls too, so only those of interest here are picked
        // out.
        for (const auto& call : activities.calls)
            if (call.starts_with("TraineeSetData")) traineeCalls.push_back(call);
        EXPECT_EQ(traineeCalls, trainee);
    }
}

TEST(PlayerOptData, FirstChargeAlertSuppressedInReviewModeButSnapshotRenewed) {
    ModelWorld w;
    // A client build above the server build means review mode; equal builds, set further down, end
    // it.
    w.ports.build.ClientBuild = 20;
    w.ports.build.ServerBuild = 19;
    auto& p = PlayerOptData::instance();
    msg::DseUserData m;
    m.add_firstrechargelist(3);
    p.processData(m);
    p.FirstCharge();
    m.add_firstrechargelist(5);
    p.processData(m);
    p.FirstCharge();
    EXPECT_FALSE(w.services.has("openFirstChargeAlert"));
    w.ports.build.ServerBuild = 20;
    p.processData(m);
    p.FirstCharge();
    EXPECT_FALSE(w.services.has("openFirstChargeAlert")) << "the snapshot was renewed in review mode";
}

TEST(PlayerOptData, MissingFieldsFallBackToDefaults) {
    ModelWorld w;
    auto& p = PlayerOptData::instance();
    msg::DseUserData full;
    full.set_name("Anna");
    full.set_oil(50);
    full.set_havemonthcard(true);
    full.set_militaryranktype(3);
    p.processData(full);
    EXPECT_EQ(p.getOil(), 50);
    p.processData(msg::DseUserData());
    EXPECT_EQ(p.getName(), "");
    EXPECT_EQ(p.getOil(), 0);
    // The flag is present and false, not empty, whereas the leadership that no message carried
    // stays empty.
    EXPECT_EQ(p.gethavemonthcard(), std::optional<bool>(false));
    EXPECT_EQ(p.getMilitaryranktype(), 0);
    EXPECT_FALSE(p.getLeaderShip().has_value());
}

TEST(PlayerOptData, GoldAndThousands) {
    ModelWorld w;
    auto& p = PlayerOptData::instance();
    // This is 2 to the power of 53, up to which a double holds every whole number exactly, so the
    // string must come through without rounding.
    p.setGold(std::string("9007199254740992"));
    EXPECT_DOUBLE_EQ(p.getGold(), 9007199254740992.0);
    p.setGold(std::string("1234567"));
    EXPECT_EQ(p.getGoldByThousandsStr(), "1,234,567");
    // Text that is not a number counts as 0 gold.
    p.setGold(std::string("abc"));
    EXPECT_EQ(p.getGold(), 0);
    EXPECT_EQ(formatNumberThousands(999), "999");
    EXPECT_EQ(formatNumberThousands(1000), "1,000");
}

TEST(PlayerOptData, VipChangeRedrawsAndYQPanelRerequestsActivities) {
    ModelWorld w;
    auto& activities = ActivitiesNeedsFake::instance();
    auto& requests = RequestsNeedsFake::instance();
    auto& p = PlayerOptData::instance();
    p.setViplevel(2);
    // Repeating the same level redraws nothing, so one UpdateVip is expected for the two calls.
    p.setViplevel(2);
    EXPECT_EQ(w.home.count("UpdateVip"), 1);
    EXPECT_TRUE(requests.calls.empty());
    EXPECT_TRUE(activities.calls.empty());
    activities.yqPanel = true;
    // With the panel open even an unchanged level requests the activity data again and sets the
    // refresh flag.
    p.setViplevel(2);
    EXPECT_EQ(requests.calls, std::vector<std::string>{"ActivityData"});
    EXPECT_EQ(activities.calls, std::vector<std::string>{"setRefreshFlag(99)"});
}

}  // namespace
}  // namespace kh::test
