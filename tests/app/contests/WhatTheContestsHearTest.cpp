// What other features and the request functions tell the contests, as the
// contests' adders hear it: the rush-hour ladder's requests going out, a team
// invitation accepted, the login below the global arena's level, the global
// arena's way back from a replay, the active tips' rob-gold mark and the
// combat-mode hub asked for over every contest's data.

#include <functional>
#include <string>

#include "CrossServerTestWorld.h"
#include "app/base/SenderHooks.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/ports/contests/CombatHubOverContests.h"
#include "app/ports/contests/GlobalArenaWayBack.h"
#include "app/ports/home/GlobalArenaLockedAtLogin.h"
#include "app/ports/services/TeamInvitationAccepted.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"

namespace kh::test {
namespace {

TEST(WhatTheContestsHear, TheLaddersRequestKeepsItsTypeAsItGoesOut) {
    CrossServerTestWorld w(EveryContest{});
    addSenderHooks(*w.modules);  // the request functions' real needs
    auto& ladder = RushHourSystem::instance();
    ladder.type = 0;
    SocketSender::instance().DceRushHourOp(0, 3);
    EXPECT_EQ(ladder.type, 3) << "kept as the request goes out";
    EXPECT_EQ(w.last<msg::DceRushHourOp>().type(), 3);
}

TEST(WhatTheContestsHear, ATeamInvitationAcceptedJoinsTheInvitersTeam) {
    CrossServerTestWorld w(EveryContest{});
    w.clearSent();
    dispatchGameEvent(ports::TeamInvitationAccepted{"mail-7"});
    ASSERT_EQ(w.sentCount("DceTeamMailRespond"), 1);
    EXPECT_EQ(w.last<msg::DceTeamMailRespond>().mailid(), "mail-7");
}

TEST(WhatTheContestsHear, BelowTheGlobalArenasLevelAtLoginTheNextDataOpensTheContest) {
    struct Case {
        bool locked;
        bool opens;
    };
    for (const auto& c : {Case{true, true}, Case{false, false}}) {
        CrossServerTestWorld w;
        if (c.locked) dispatchGameEvent(ports::GlobalArenaLockedAtLogin{});
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: 3");
        EXPECT_EQ(WorldBattlePanel::isOpen(), c.opens) << "locked " << c.locked;
    }
}

TEST(WhatTheContestsHear, TheActiveTipsRobGoldMarkIsTheGlobalArenasRedDot) {
    CrossServerTestWorld w;
    w.deliver<msg::DseActiveTips>("functips { rob_gold: true }");
    EXPECT_TRUE(w.arena().isShowFlag());
    w.deliver<msg::DseActiveTips>("functips { }");
    EXPECT_FALSE(w.arena().isShowFlag());
}

TEST(WhatTheContestsHear, TheWayBackFromAReplayForgetsItsMarkWhenAsked) {
    struct Case {
        bool forget;
        bool markLeft;
    };
    for (const auto& c : {Case{true, false}, Case{false, true}}) {
        CrossServerTestWorld w;
        w.arena().chatbattle = true;
        ports::open(ports::GlobalArenaWayBack{.reopen = false, .forgetReplay = c.forget});
        EXPECT_EQ(w.arena().chatbattle, c.markLeft) << "forget " << c.forget;
    }
}

TEST(WhatTheContestsHear, TheCombatHubOverEveryContestArmsEachContestsData) {
    struct Case {
        bool everyContest;
        bool othersArmed;
    };
    for (const auto& c : {Case{true, true}, Case{false, false}}) {
        CrossServerTestWorld w(EveryContest{});
        GlobalGuildBattleSystem::instance().setShowActiviPanel(false);
        GuildBattlePVPSystem::instance().setShowActiviPanel(false);
        DianFengTiaoZhanSystem::instance().setShowActiviPanel(false);
        ports::open(ports::CombatHubOverContests{.everyContest = c.everyContest});
        EXPECT_EQ(GlobalGuildBattleSystem::instance().getShowActiviPanel(), c.othersArmed);
        EXPECT_EQ(GuildBattlePVPSystem::instance().getShowActiviPanel(), c.othersArmed);
        EXPECT_EQ(DianFengTiaoZhanSystem::instance().getShowActiviPanel(), c.othersArmed);
    }
}

}  // namespace
}  // namespace kh::test
