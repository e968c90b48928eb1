// The red-dot flags: getters with their own rules, the free-oil windows, the
// reward tiers, the mail recount and the activity data.
#include <gtest/gtest.h>


#include "../../home/integration/SceneWorld.h"
#include "MapWarsFake.h"
#include "ActivitiesFake.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/ports/home/EVENT_MAIL_FALG.h"
#include "app/shell/core/StartupGlobals.h"
#include "../../home/integration/SceneWorld.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/tables/ShopTables.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/models/GuildOptData.h"

namespace kh::test {
namespace {

// Server clock at hh:mm:ss on 2024-03-01 in zone 0.
void setClock(int h, int m, int s) {
    PlayerOptData::instance().setTimeZone(0);
    PlayerOptData::instance().setServerTime(1709251200LL + h * 3600 + m * 60 + s);
}

TEST(CanUseSystem, FreeOilWindows) {
    SceneWorld w;
    auto& f = w.flags();
    struct Case {
        int h, m, s;
        bool noonTaken, activityBefore, oil;
    };
    const Case cases[] = {
        {11, 59, 59, false, false, false}, {12, 0, 0, false, false, true},   {13, 59, 59, false, false, true},
        {14, 0, 0, false, false, false},   {18, 0, 0, false, false, true},   {20, 0, 0, false, false, false},
        {12, 30, 0, true, false, false},  // the noon oil was collected
        {20, 30, 0, false, false, false},  // the late window needs the activity flag
        {20, 30, 0, false, true, true},   {20, 19, 0, false, true, false}, {21, 59, 59, false, true, true},
    };
    for (const auto& c : cases) {
        msg::DseActivityData d;
        d.set_oil_noon(c.noonTaken);
        f.setActivityData(d);
        f.setActivityUseFlag(c.activityBefore);
        f.setActivityOilUseFlag(false);
        setClock(c.h, c.m, c.s);
        f.CheckGetOil();
        EXPECT_EQ(f.getActivityOilUseFlag(), c.oil) << c.h << ":" << c.m << ":" << c.s;
        // The check raises the activity flag, never clears it.
        EXPECT_EQ(f.getActivityUseFlag(), c.activityBefore || c.oil);
    }
}

TEST(CanUseSystem, NothingWithoutActivityData) {
    SceneWorld w;
    auto& f = w.flags();
    setClock(12, 30, 0);
    f.CheckGetOil();
    EXPECT_FALSE(f.getActivityOilUseFlag());
    EXPECT_FALSE(f.isCanGetGood(1));
    EXPECT_EQ(f.getActivityData(), nullptr);
}

TEST(CanUseSystem, GettersWithTheirOwnRules) {
    SceneWorld w;
    auto& f = w.flags();
    f.setSupplyUseFlag(true);
    w.setPlayer(8);
    EXPECT_FALSE(f.getSupplyUseFlag());
    w.setPlayer(9);
    EXPECT_TRUE(f.getSupplyUseFlag());
    f.setTuJianFlag(true);
    f.setCapCollectFlag(true);
    EXPECT_FALSE(f.getTuJianFlag());
    EXPECT_FALSE(f.getCapCollectFlag());
    // Flags the models write are one value with the model ports.
    f.setSoldierUseFlag(true);
    EXPECT_TRUE(ModelFlags::instance().CanUseSystem.soldierUseFlag);
    ModelFlags::instance().CanUseSystem.guardUseFlag = true;
    EXPECT_TRUE(f.getGuardUseFlag());
}

TEST(CanUseSystem, GuildBattleFlagInTheSignUpPhaseOnly) {
    SceneWorld w;
    auto& f = w.flags();
    EXPECT_FALSE(f.getGuildbattleFlag()) << "no guild";
    PlayerOptData::instance().setHaveGuild(true);
    GuildOptData::instance().setGuildPos(0);
    EXPECT_FALSE(f.getGuildbattleFlag()) << "no guild battle in this world";
    // The guild battle's calendar as its controller would answer it.
    auto& calendar = MapWarsFake::instance();
    struct Case {
        int step, pos;
        bool signedUp, flag;
    };
    const Case cases[] = {
        {1, 0, false, true}, {1, 1, false, true}, {1, 2, false, false},
        {1, 0, true, false}, {2, 0, false, false}, {4, 1, false, false},
    };
    for (const auto& c : cases) {
        calendar.answer("guildBattlePhase", c.step);
        calendar.answer("guildSignedUp", c.signedUp);
        GuildOptData::instance().setGuildPos(c.pos);
        EXPECT_EQ(f.getGuildbattleFlag(), c.flag) << c.step << " " << c.pos << " " << c.signedUp;
    }
}

// The reward tiers come from the recharge table ("rechargeReward.txt": id,
// cash count, reward); the flag lights while the server-opening window runs.
TEST(CanUseSystem, RechargeTiers) {
    SceneWorld w;
    auto& f = w.flags();
    std::string tiers;
    w.set.add<LibraryManager>(
        [&](const std::string& path) { return path == "config/rechargeReward.txt" ? "h\nh\n" + tiers : std::string(); },
        nullptr);
    w.set.add<library::DataTables>();
    auto& activities = ActivitiesFake::instance();
    msg::DseActivityData d;
    d.set_rechargecount(500);
    d.add_rechargelist(1);
    f.setActivityData(d);
    struct Case {
        const char* tiers;
        bool window, flag;
    };
    const Case cases[] = {
        {"2\t0\t\n", true, false},    // a tier of 0 never lights
        {"2\t500\t\n", true, true},   // equal to the amount recharged
        {"1\t100\t\n", true, false},  // claimed already
        {"2\t501\t\n", true, false},
        {"2\t500\t\n", false, false},  // after the window the flag goes off
    };
    for (const auto& c : cases) {
        tiers = c.tiers;
        RechargeRewardDataLib::processData("config/", "rechargeReward.txt");
        activities.answer("getStartTime", c.window);
        f.CheckActivityYYHD();
        EXPECT_EQ(f.getActivityYYHDUseFlag(), c.flag) << c.tiers;
    }
    EXPECT_TRUE(f.isCanGetGood(3));
    EXPECT_FALSE(f.isCanGetGood(1));
    EXPECT_TRUE(f.XFFLisCanGetGood(1));  // no cost list: nothing claimed
}

TEST(CanUseSystem, RealNameFlagIsOffOnItsChannel) {
    SceneWorld w;
    auto& f = w.flags();
    auto& g = w.set.add<StartupGlobals>();
    msg::DseActivityData d;
    d.set_canauth(true);
    f.setActivityData(d);
    EXPECT_TRUE(f.getCanauthUseFlag());
    g.LOGIN_CHANNEL = CanUseSystem::TB_SERVER;
    f.setActivityData(d);
    EXPECT_FALSE(f.getCanauthUseFlag());
}

TEST(CanUseSystem, MailRecountOnUserDataAndTheDrawerEvent) {
    SceneWorld w;
    auto& f = w.flags();
    f.init();
    f.init();
    int drawer = 0;
    Subscription l;
    listen<EventDefines::EVENT_MAIN_UI_FALG>(l, [&](const EventDefines::EVENT_MAIN_UI_FALG&) { ++drawer; });
    PlayerOptData::instance().setUnreadmail(2);
    dispatchGameEvent(EventDefines::EVENT_MAIL_FALG{});
    EXPECT_TRUE(f.getMailUseFlag());
    EXPECT_EQ(drawer, 1);  // one recount for two inits
    PlayerOptData::instance().setUnreadmail(0);
    dispatchGameEvent(EventDefines::EVENT_MAIL_FALG{});
    EXPECT_FALSE(f.getMailUseFlag());
    l.reset();
}

}  // namespace
}  // namespace kh::test
