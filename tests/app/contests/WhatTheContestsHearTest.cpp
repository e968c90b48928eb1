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
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/services/TeamInvitationAccepted.h"
#include "platform/Places.h"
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

// The first player data of the run (the arena's level is 80 here): from the
// level the arena's data is fetched and its reply kept silently; below it
// nothing is fetched and the first reply the player asks for opens the arena.
// The fetch goes out when the login hub tells the player model's change, before
// the screens that redraw from it; a later arrival fetches nothing more.
TEST(WhatTheContestsHear, TheFirstPlayerDataFetchesTheCrossServerArenaFromItsLevel) {
    struct Case {
        int level;
        int fetches;
        bool opens;
    };
    for (const auto& c : {Case{79, 0, true}, Case{80, 1, false}}) {
        CrossServerTestWorld w;
        w.clearSent();
        PlayerOptData::instance().setLevel(c.level);
        int sentBeforeARedraw = -1;
        Subscription redraw;
        listen<EventDefines::EVENT_REFERSH_USERDATA>(redraw, [&](const EventDefines::EVENT_REFERSH_USERDATA&) {
            if (sentBeforeARedraw < 0) sentBeforeARedraw = w.sentCount("DceGlobalArenaData");
        });
        dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
        dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
        EXPECT_EQ(w.sentCount("DceGlobalArenaData"), c.fetches) << "level " << c.level;
        EXPECT_EQ(sentBeforeARedraw, c.fetches) << "level " << c.level << ": asked before the redraws";
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: 3");
        EXPECT_EQ(WorldBattlePanel::isOpen(), c.opens) << "level " << c.level;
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
        places::open(ports::GlobalArenaWayBack{.reopen = false, .forgetReplay = c.forget});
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
        places::open(ports::CombatHubOverContests{.everyContest = c.everyContest});
        EXPECT_EQ(GlobalGuildBattleSystem::instance().getShowActiviPanel(), c.othersArmed);
        EXPECT_EQ(GuildBattlePVPSystem::instance().getShowActiviPanel(), c.othersArmed);
        EXPECT_EQ(DianFengTiaoZhanSystem::instance().getShowActiviPanel(), c.othersArmed);
    }
}

}  // namespace
}  // namespace kh::test
