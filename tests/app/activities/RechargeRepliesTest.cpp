// The recharge event replies: the reward texts by drop kind, the recharge
// gift's asked-for and unasked info, the rebate entry (opened only when the
// server lets the player in) and the daily recharge's open flag.

#include <gtest/gtest.h>

#include "ChannelLog.h"
#include "EventsFake.h"
#include "ActivityEntryTaps.h"
#include "WelfareWorld.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/WelfareSystem.h"
#include "app/base/SenderHooks.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/TableEngine.h"
#include "app/kit/GlobalSystem.h"
#include "app/ports/activities/RechargeGiftOffered.h"
#include "app/ports/events/LikeRecharge.h"
#include "app/models/PlayerDataEvents.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/managers/EventManager.h"
#include "login.pb.h"
#include "bag.pb.h"
#include "ChannelStandIns.h"

namespace kh::test {
namespace {

TEST(RechargeReplies, TheRewardTextFollowsTheDropKind) {
    WelfareWorld w;
    w.text("panel_PaperPanel_txt_charge_windword_0", "Got ");
    library::DataTables::instance().itemByData = [](int type, int item, int count) {
        return library::DataTables::DisplayItem{type, item, count, "N" + std::to_string(type), "", 0};
    };
    struct Case {
        int type, count;
        bool named;  // the kind's name differs by kind; checked by its shape only
        const char* tail;
    };
    const std::vector<Case> cases = {
        {DROP_TYPE_GOLD, 5000, true, ""},        // currencies: the name alone
        {DROP_TYPE_GONGXUN, 30, true, ""},       // merit: count then name
        {DROP_TYPE_OIL, 25, true, " X 1"},       // granted once: counted as 1
        {DROP_TYPE_HONOR, 40, true, " X 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string t = rechargeRewardText(c.type, 0, c.count);
        ASSERT_FALSE(t.empty());
        EXPECT_TRUE(t.starts_with("Got ")) << t;
        if (*c.tail) {
            EXPECT_TRUE(t.ends_with(c.tail)) << t;
        }
        if (c.type == DROP_TYPE_GONGXUN) {
            EXPECT_TRUE(t.starts_with("Got 30")) << t;
        }
        if (c.type == DROP_TYPE_GOLD) {
            EXPECT_EQ(t.find(" X "), std::string::npos) << t;
        }
    }
}

TEST(RechargeReplies, TheRechargeGiftInfoRefreshesWhenAskedAndOffersTheScreenWhenNot) {
    {
        WelfareWorld w;
        addSenderHooks(*w.modules);  // the request tells that it asked, as the client's hooks do
        SocketSender::instance().DceRechargeGiftInfo();
        ASSERT_TRUE(ActivityRechargePointPanel::open());
        w.events->calls.clear();
        w.deliverText<msg::DseRechargeGiftInfo>("points: 5 lastcashid: 2");
        EXPECT_TRUE(w.events->has("points")) << "the open points screen redraws its points";
        EXPECT_FALSE(Alerts::instance().dialogOpen());
    }
    {
        WelfareWorld w;
        w.table("cashData.txt", "1\tSmall\t0.99\t60\n2\tPack\t4.99\t300\n");
        w.text("panel_activity_recharge_gift_pic_title_17", "You got #0# gems");
        ChannelLog offered;
        offered.hear<ports::RechargeGiftOffered>();
        w.deliverText<msg::DseRechargeGiftInfo>("points: 5 lastcashid: 2");
        ASSERT_EQ(offered.of<ports::RechargeGiftOffered>().size(), 1u);
        EXPECT_EQ(offered.of<ports::RechargeGiftOffered>()[0].cashId, 2);
        ASSERT_TRUE(Alerts::instance().dialogOpen());
        EXPECT_EQ(Alerts::instance().openRequest()->text, "You got 300 gems");
        w.clearSent();
        Alerts::instance().pressOk();
        EXPECT_EQ(w.sentCount("DceRechargeGiftInfo"), 1);
    }
}

// The seven-day recharge's screen (the events') opens on its days only when
// the welfare's opener asked (its claims' replies are the events').
TEST(RechargeReplies, TheDailyRechargeOpensOnlyWhenArmed) {
    WelfareWorld w;
    ChannelLog log;
    log.standIn<ports::LikeRecharge>();
    w.deliverText<msg::DseRechargeSevenDayRequestData>("data { everydaystate: [1, 0] } continueday: 1");
    EXPECT_TRUE(log.names().empty());
    test::openActivityEntry(998);
    EXPECT_EQ(w.sentCount("DceRechargeSevenDayRequestData"), 1);
    w.deliverText<msg::DseRechargeSevenDayRequestData>("data { everydaystate: [1, 0] } continueday: 1");
    EXPECT_EQ(log.names(), std::vector<std::string>{"LikeRecharge"});
}

// A new player's first arrival (fourteen registration days or fewer) is
// followed by the login's own silent request of the daily recharge: its data
// must not open the screen, even when the bar's entry had asked for it before.
// An older player's login sends no such request and keeps the entry's ask.
// (The first arrival is told by the home port's login replies, tested there;
// this world has no home port, so the test tells it.)
TEST(RechargeReplies, ANewPlayersFirstArrivalDisarmsTheDailyRechargeScreen) {
    const struct {
        int regDays;
        bool opens;
    } cases[] = {{1, false}, {14, false}, {15, true}, {40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.regDays);
        WelfareWorld w;
        ChannelLog log;
        log.standIn<ports::LikeRecharge>();
        msg::DseUserData player;
        player.set_regdaycount(c.regDays);
        PlayerOptData::instance().processData(player);
        test::openActivityEntry(998);
        ASSERT_EQ(w.sentCount("DceRechargeSevenDayRequestData"), 1);
        dispatchGameEvent(FirstPlayerDataArrived{});
        w.deliverText<msg::DseRechargeSevenDayRequestData>("data { everydaystate: [1, 0] } continueday: 1");
        EXPECT_EQ(log.names(), c.opens ? std::vector<std::string>{"LikeRecharge"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kh::test
