// The welfare replies: the claim result's branches by activity id, the
// general welfare event's open-on-reply flag and gifts, the monthly sign-in,
// the newcomer and second-day gifts and the login gift calendar. Every reply
// ends the wait it answers.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "EventsFake.h"
#include "FleetFake.h"
#include "ActivityEntryTaps.h"
#include "WelfareWorld.h"
#include "app/activities/LoginBigGiftSystem.h"
#include "ShippedCaptions.h"
#include "app/activities/WelfareSystem.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/base/CanUseSystem.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/activities/RewardDisplayList.h"
#include "platform/Places.h"
#include "bag.pb.h"
#include "engine/Button.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

// What the reward display shows: its activity and its items ("3 1001x2"), "" while it is closed.
std::string rewardShown() {
    // An open display always gives at least its activity id, even with no items, so "" can only
    // mean that no panel is open.
    auto p = ActivityShowPanel::panel();
    if (!p) return "";
    std::string out = std::to_string(p->activityId);
    for (const auto& i : p->items) out += " " + std::to_string(i.item) + "x" + std::to_string(i.count);
    return out;
}

// Each case delivers one DseActivity reply in a WelfareWorld of its own and checks three things:
// the wait has ended, the one visible outcome is the expected one, and the armed flag is kept or
// spent. The id alone does not pick the outcome: id 7 with result 0 opens its screen, while id 7
// with result 3 ends in the window's text.
TEST(WelfareReplies, AClaimResultTakesTheFirstBranchOfItsId) {
    struct Case {
        const char* what;
        int id, res;
        bool armed;            // the welfare window armed the reward display
        const char* expected;  // a toast, "shown:" the reward display, "open:" a screen ("" for none)
        bool showFlagAfter;
    };
    // Only rows that start armed can tell whether a branch spends the flag. Ids 8 and 12 and the
    // taken first-recharge gift leave it set; the other armed rows find it cleared, including
    // those that show only a toast.
    const std::vector<Case> cases = {
        {"growth plan bought", 8, 0, true, "panel_activity_growup_buy_0", true},
        {"growth plan reward refused", 9, 4, false, "panel_activity_growup_hav_default", false},
        {"spending rebate", 10, 1, false, "panel_activity_wind_word_1", false},
        {"activity 11", 11, 2, false, "panel_activity_sr_word_default", false},
        {"id 12 shows nothing", 12, 5, true, "", true},
        {"first-recharge gift taken", 7, 0, true, "open:SClibaoAcceptPanel", true},
        {"first-recharge gift refused falls through", 7, 3, true, "panel_activity_wind_word_default", false},
        {"limited event taken", 20, 0, false, "panel_activity_xspq_wind_0", false},
        {"a refused dispatch milestone falls through to the window's text", 20, 1, true, "panel_activity_wind_word_1", false},
        {"a claim with the display armed", 3, 0, true, "shown:3 1001x1", false},
        {"a claim without the display armed", 3, 0, false, "", false},
        {"id 2 goes to the window's text", 2, 0, true, "panel_activity_wind_word_0", false},
        {"a refused claim", 5, 2, true, "panel_activity_wind_word_2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WelfareWorld w;
        // The columns, as these tests use them, are row number, gift, kind, item and count, so
        // gift 1044 holds item 1001 once.
        w.table("giftData.txt", "1\t1044\t1\t1001\t1\n");
        auto& welfare = WelfareSystem::instance();
        // The reply carries only an id and a result, so the gift to display comes from this call.
        // For the armed claim, id 3 from the reply and gift 1044 from here give "3 1001x1".
        if (c.armed) welfare.setActivityShowPanelFlag(true, 1044);
        // The wait is raised before the reply so that finding it gone afterwards shows that the
        // reply ended it. The sent list is cleared as well.
        w.raiseWait();
        w.clearSent();
        msg::DseActivity pkg;
        pkg.set_id(c.id);
        pkg.set_res(c.res);
        w.deliver(pkg);
        EXPECT_FALSE(w.waiting());
        const std::string want = c.expected;
        if (want.empty()) {
            EXPECT_TRUE(w.toasts().empty());
            EXPECT_EQ(rewardShown(), "");
        } else if (want.rfind("shown:", 0) == 0) {
            // The prefix "shown:" is six characters long, so "shown:3 1001x1" leaves "3 1001x1",
            // the form rewardShown() builds.
            EXPECT_EQ(rewardShown(), want.substr(6));
        } else if (want == "open:SClibaoAcceptPanel") {
            EXPECT_TRUE(SClibaoAcceptPanel::isOpen());
        } else {
            // The table holds text keys while the toasts hold finished text, so the key is
            // translated before the comparison.
            EXPECT_TRUE(w.toasted(english(want))) << ::testing::PrintToString(w.toasts());
        }
        EXPECT_EQ(welfare.activityShowPanelFlag(), c.showFlagAfter);
    }
}

TEST(WelfareReplies, TheFloatingMenuPacksAskAgainOnlyWhileTheirScreenIsOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        WelfareWorld w;
        // The answer has to be in place before the reply arrives, because handling the reply is
        // what asks whether the packs' screen is open. The same reply then gives one new data
        // request or none.
        w.events->answer("cursorGiftIfOpen", open);
        w.clearSent();
        w.deliverText<msg::DseActivity>("id: 15 res: 0");
        EXPECT_EQ(w.sentCount("DceActivityData"), open ? 1 : 0);
    }
}

// Each case delivers two replies. The first is the one under test; the second is a plain
// successful query that reveals whether the request to open the window was still pending after the
// first.
TEST(WelfareReplies, TheGeneralWelfareOpensOnlyWhenAskedAndShowsTheGiftTaken) {
    struct Case {
        const char* what;
        bool asked;
        const char* reply;
        bool opens;
        const char* gift;   // what the reward display shows, "" for none
        const char* toast;  // "" for none
    };
    const std::vector<Case> cases = {
        {"the query", true, "op_type: 0 res: 0 recharge_num: 50", true, "", ""},
        {"the free gift", true, "op_type: 1 res: 0 reward_id: 2", true, "334 1001x1", ""},
        {"the recharge gift", true, "op_type: 2 res: 0 reward_id: 2", true, "334 1002x1", ""},
        {"a row the table lacks", true, "op_type: 1 res: 0 reward_id: 9", true, "", ""},
        {"unasked", false, "op_type: 0 res: 0", false, "", ""},
        {"already taken", true, "op_type: 1 res: 2 reward_id: 2", false, "", "panel_activity_qffl_show_txt_9"},
        {"another failure", true, "op_type: 0 res: 5", false, "", "ERROR 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WelfareWorld w;
        // Row 2 ends in the gifts 701 and 702. A reply with reward_id 2 shows 701 (item 1001) for
        // op_type 1 and 702 (item 1002) for op_type 2. Reward 9 has no row here, so the window
        // opens without a reward display.
        w.table("GeneralWelfare.txt", "1\t10\t10\t10\t601\t602\n2\t30\t30\t30\t701\t702\n");
        w.table("giftData.txt", "1\t701\t1\t1001\t1\n2\t702\t1\t1002\t1\n");
        // Opening entry 73 is what sends the query and marks the window as wanted. The unasked
        // case skips it, so its reply must change nothing on screen.
        if (c.asked) test::openActivityEntry(73);
        EXPECT_EQ(w.sentCount("DceGeneralWelfareOp"), c.asked ? 1 : 0);
        w.clearSent();
        w.deliverText<msg::DseGeneralWelfareOp>(c.reply);
        EXPECT_FALSE(w.waiting());
        EXPECT_EQ(GeneralWelfarePanel::isOpen(), c.opens);
        EXPECT_EQ(rewardShown(), c.gift);
        if (*c.toast) {
            // A toast written as "ERROR 5" is compared as it stands; the other expectations are
            // text keys and are translated first.
            const std::string toast = std::string(c.toast).starts_with("ERROR ") ? c.toast : english(c.toast);
            EXPECT_TRUE(w.toasted(toast)) << ::testing::PrintToString(w.toasts());
        } else {
            EXPECT_TRUE(w.toasts().empty());
        }
        // A success spends the open request; a refusal keeps it for the next state.
        w.deliverText<msg::DseGeneralWelfareOp>("op_type: 0 res: 0");
        // The two refused rows had the window closed until now, and this reply opens it. The
        // unasked row stays closed, and the rows that succeeded the first time still have it open.
        EXPECT_EQ(GeneralWelfarePanel::isOpen(), c.asked);
    }
}

TEST(WelfareReplies, AFailedGeneralWelfareReplyKeepsTheTiersShown) {
    WelfareWorld w;
    w.table("GeneralWelfare.txt", "1\t10\t10\t10\t601\t602\n");
    test::openActivityEntry(73);
    w.deliverText<msg::DseGeneralWelfareOp>("op_type: 0 res: 0 recharge_num: 50 got_free_ids: 1");
    // This failed reply carries neither recharge_num nor got_free_ids. Storing it over the earlier
    // state would drop the 50 recharged and the free gift already taken.
    w.deliverText<msg::DseGeneralWelfareOp>("op_type: 1 res: 5");
    ASSERT_TRUE(GeneralWelfarePanel::isOpen());
    // The state is checked in the open panel and, further down, in WelfareSystem, since a failed
    // reply could overwrite either one.
    EXPECT_EQ(GeneralWelfarePanel::panel()->state.recharge_num(), 50);
    EXPECT_EQ(GeneralWelfarePanel::panel()->freeGift(1), GeneralWelfarePanel::Gift::Taken);
    EXPECT_EQ(WelfareSystem::instance().generalWelfare()->recharge_num(), 50);
}

TEST(WelfareReplies, TheActivityDataOpensTheWelfareWindowOnceWhenArmed) {
    WelfareWorld w;
    w.deliverText<msg::DseActivityData>("monthsigntake: 4 monthsign_cantake: 1");
    EXPECT_FALSE(ActivityPanel::isOpen()) << "the login's unasked data opens nothing";
    // Data that opens no window is still kept, because other readers take it from CanUseSystem.
    ASSERT_TRUE(CanUseSystem::instance().getActivityData());
    // The flag is good for one reply: the next activity data opens the window and uses it up.
    ActivityHub::instance().setActivityPanelFlag(true);
    w.raiseWait();
    w.deliverText<msg::DseActivityData>("monthsigntake: 4 monthsign_cantake: 1");
    ASSERT_TRUE(ActivityPanel::isOpen());
    EXPECT_FALSE(w.waiting());
    // The window must be closed here, or the last reply could not show whether it opens the window
    // again.
    ActivityPanel::close();
    w.deliverText<msg::DseActivityData>("monthsigntake: 5 monthsign_cantake: 0");
    EXPECT_FALSE(ActivityPanel::isOpen()) << "the flag was taken by the first reply";
    EXPECT_EQ(CanUseSystem::instance().getActivityData()->monthsigntake(), 5);
}

// The window is opened first because the sign-in is sent from its panel; then the same reply is
// delivered with each result in turn. Result 3 has neither a chest nor a toast.
TEST(WelfareReplies, TheMonthlySignInByResult) {
    struct Case {
        int result;
        const char* toast;
        bool chest;
    };
    const std::vector<Case> cases = {
        {0, "", true}, {1, "panel_monthSignIn_repeat", false}, {2, "panel_monthSignIn_timeOver", false}, {3, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        WelfareWorld w;
        ActivityHub::instance().setActivityPanelFlag(true);
        // Two days are taken and today's is still open, so sign() must ask for day 3.
        w.deliverText<msg::DseActivityData>("monthsigntake: 2 monthsign_cantake: 1");
        ASSERT_TRUE(ActivityPanel::isOpen());
        w.clearSent();
        ActivityPanel::panel()->sign();
        EXPECT_EQ(w.last<msg::DceMonthSignTake>().time(), 3) << "the next day of the month";
        msg::DseMonthSignTake pkg;
        pkg.set_result(c.result);
        // The drop is attached whatever the result is, so a refused sign-in must hold the chest
        // back because of its result and not because the list is empty.
        auto* d = pkg.mutable_droplist()->add_droplist();
        d->set_type(3);
        d->set_count(5000);
        w.deliver(pkg);
        EXPECT_FALSE(w.waiting());
        EXPECT_EQ(CampaignFake::instance().called("openChest([1], 6)"), c.chest)
            << ::testing::PrintToString(CampaignFake::instance().calls);
        if (*c.toast) {
            EXPECT_TRUE(w.toasted(english(c.toast)));
        } else {
            EXPECT_TRUE(w.toasts().empty());
        }
    }
}

TEST(WelfareReplies, TheNewcomerAndOnlineGifts) {
    struct Case {
        const char* what;
        const char* reply;
        const char* call;  // a port call, "open:" a screen, "toast:" a text ("" for nothing shown)
    };
    const std::vector<Case> cases = {
        {"online gift", "bigtype: 1 res: 3", "toast:panel_zaixian_wind_default"},
        {"tier with its own screen", "bigtype: 2 res: 0 smalltype: 2", "open:TraineeGetRewardPanel"},
        {"tier in the pack display", "bigtype: 2 res: 0 smalltype: 3", "Fleet.DropsWindow"},
        {"tier above 6", "bigtype: 2 res: 0 smalltype: 7", ""},
        {"refused", "bigtype: 2 res: 1 smalltype: 2", ""},
        {"tier missing from the table", "bigtype: 2 res: 0 smalltype: 4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WelfareWorld w;
        // Tier 7 has a row, so the table is not what keeps it silent; its number is. Tier 4 has no
        // row at all, and its successful reply must show and record nothing. Tier 3 leads to gift
        // 901.
        w.table("SpecialRecruits.txt", "2\tA\t900\t\t1\n3\tB\t901\t\t2\n7\tC\t902\t\t1\n");
        w.table("giftData.txt", "1\t900\t1\t1001\t2\n2\t901\t3\t0\t500\n");
        w.raiseWait(false);
        w.clearSent();
        w.deliverText<msg::DseWeal>(c.reply);
        EXPECT_FALSE(w.waiting());
        const std::string call = c.call;
        if (call == "open:TraineeGetRewardPanel") {
            EXPECT_TRUE(TraineeGetRewardPanel::isOpen());
        } else if (call.rfind("toast:", 0) == 0) {
            EXPECT_TRUE(w.toasted(english(call.substr(6)))) << ::testing::PrintToString(w.toasts());
        } else if (!call.empty()) {
            // The fleet's reward display, with the welfare's source 7.
            EXPECT_EQ(w.fleet->count("DropsWindow"), 1) << ::testing::PrintToString(w.fleet->calls);
            // The count check above does not stop the test when it fails, so the empty test keeps
            // back() from being called on an empty list.
            EXPECT_TRUE(w.fleet->calls.empty() || w.fleet->calls.back().ends_with(", 7)")) << ::testing::PrintToString(w.fleet->calls);
        }
        // A claimed trainee tier is kept as claimed (2) for the welfare window.
        const auto& trainees = ActivityHub::instance().traineeBought;
        if (!call.empty()) {
            if (std::string(c.what).starts_with("tier")) {
                const std::string reply = c.reply;
                // The tier is read from the last number of the reply text, so smalltype has to
                // stay the last field: "bigtype: 2 res: 0 smalltype: 3" gives 3.
                const int tier = std::stoi(reply.substr(reply.rfind(' ') + 1));  // the smalltype
                // The whole map is compared, so a claim that marked another tier as well would
                // fail here.
                EXPECT_EQ(trainees, (std::map<int, int>{{tier, 2}}));
            }
        } else {
            EXPECT_TRUE(trainees.empty());
            EXPECT_FALSE(TraineeGetRewardPanel::isOpen());
            EXPECT_FALSE(w.fleet->has("DropsWindow"));
        }
    }
}

// The first part checks which day the calendar scrolls to, one world per list. The second follows
// a single world through opening, claiming, a repeated reply, a refusal and a reply without a
// result.
TEST(WelfareReplies, TheLoginGiftCalendarScrollsAndShowsTheClaimedDay) {
    struct Case {
        std::vector<int> receive;
        int scrollDay;
    };
    // A ready day (3) wins over an earlier open one (0); days the server did not
    // list show 0 but are not scrolled to.
    const std::vector<Case> cases = {{{1, 3, 0, 0}, 2}, {{0, 3, 3, 1}, 2}, {{1, 1, 0, 0}, 3},
                                     {{1, 1, 1, 1}, 4}, {{}, 4},           {{1}, 4}};
    // With {0, 3, 3, 1} the first ready day, 2, wins. With {1, 1, 0, 0} none is ready, so the
    // first listed open day, 3, is taken. With {1, 1, 1, 1}, {1} or an empty list neither exists,
    // and the last day, 4, is used.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.receive));
        WelfareWorld w;
        w.table("LoginBigGiftId.txt", "1\t801\n2\t802\n3\t803\n4\t804\n");
        msg::DseLoginBigGiftData pkg;
        for (int v : c.receive) pkg.add_receivelist(v);
        w.deliver(pkg);
        const auto& gift = LoginBigGiftSystem::instance();
        // The number of days comes from the table's four rows and not from the reply, so even an
        // empty list gives four. The assertion also guards the indexing below.
        ASSERT_EQ(gift.loginDays().size(), 4u);
        EXPECT_EQ(gift.loginDays()[static_cast<std::size_t>(gift.loginScrollIndex())].day, c.scrollDay);
    }

    WelfareWorld w;
    w.table("LoginBigGiftId.txt", "1\t801\n2\t802\n");
    w.table("giftData.txt", "1\t801\t1\t1001\t1\n");
    LoginBigGiftSystem::instance().openLoginBigGift();
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseLoginBigGiftData>("receivelist: [3, 0]");
    EXPECT_FALSE(w.waiting());
    EXPECT_TRUE(LoginBigGiftPanel::isOpen());
    w.clearSent();
    LoginBigGiftSystem::instance().claimLoginDay(1);
    EXPECT_EQ(w.last<msg::DceLoginBigGift>().daynum(), 0) << "day 1 goes out as 0";
    // The reply does not name a day, so the system has to remember the one it asked for: day 1
    // leads to gift 801, which holds item 1001 once.
    w.deliverText<msg::DseLoginBigGift>("res: 0");
    EXPECT_FALSE(w.waiting());
    EXPECT_EQ(rewardShown(), "102 1001x1") << "the reward display shows the day's gift";
    // Without closing it, the display of the first claim would still be up and hide whether the
    // second reply showed anything.
    ActivityShowPanel::close();
    w.clearSent();
    w.deliverText<msg::DseLoginBigGift>("res: 0");
    EXPECT_EQ(rewardShown(), "") << "no claimed day is remembered any more";
    w.deliverText<msg::DseLoginBigGift>("res: 4");
    EXPECT_TRUE(w.toasted(english("panel_loginbiggift_comment_default")));
    EXPECT_FALSE(ActivityShowPanel::isOpen());
    // A reply that carries no result is no success: the day's gift is not shown.
    loadShippedTexts({"panel_loginbiggift_comment_2"});
    // A day is claimed again so that one is remembered; otherwise the display would stay closed
    // for lack of a day, whatever the reply said.
    LoginBigGiftSystem::instance().claimLoginDay(1);
    w.deliverText<msg::DseLoginBigGift>("");
    EXPECT_TRUE(w.toasted("The login gift cannot be claimed now."));
    EXPECT_FALSE(ActivityShowPanel::isOpen());
}

TEST(WelfareReplies, TheLoginGiftRowsClaimOnlyTheReadyDay) {
    WelfareWorld w;
    w.table("LoginBigGiftId.txt", "1\t801\n2\t802\n3\t803\n");
    LoginBigGiftSystem::instance().openLoginBigGift();
    w.deliverText<msg::DseLoginBigGiftData>("receivelist: [1, 3, 0]");
    auto p = LoginBigGiftPanel::panel();
    ASSERT_TRUE(p);
    w.frame();
    // The rows: the layout nodes with a claimed stamp of their own.
    std::vector<LayoutNode*> rows;
    // A std::function is used because the lambda has to call itself by name. It goes depth first
    // in child order, so the rows come out in the order of the days.
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (const auto& c : n->getChildren())
            if (auto* row = dynamic_cast<LayoutNode*>(n); row && c->getName() == "hav_flag") {
                rows.push_back(row);
                // Returning here adds a row only once and keeps the search out of its own
                // children.
                return;
            }
        for (const auto& c : n->getChildren()) walk(c.get());
    };
    walk(p->layout.get());
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->findPath("hav_flag")->isVisible()) << "day 1 is taken";
    EXPECT_FALSE(rows[0]->findPath("btn")->isVisible());
    w.clearSent();
    // The tap goes through the touch dispatcher at the button's centre in world coordinates, so
    // the button has to be reachable by touch. A failed assertion inside the lambda leaves only
    // the lambda, not the test.
    auto tapRow = [&w](LayoutNode* row) {
        auto b = std::dynamic_pointer_cast<engine::Button>(row->findPath("btn/btn_red"));
        ASSERT_TRUE(b);
        const engine::Vec2 at = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
    };
    // With [1, 3, 0] day 1 is taken, day 2 is ready and day 3 is not yet. Day 3 is tapped first,
    // so the count of one after tapping day 2 belongs to day 2 alone.
    tapRow(rows[2]);
    EXPECT_EQ(w.sentCount("DceLoginBigGift"), 0) << "day 3 is not ready";
    EXPECT_TRUE(w.toasted(english("panel_loginbiggift_not_ready")));
    tapRow(rows[1]);
    EXPECT_EQ(w.sentCount("DceLoginBigGift"), 1);
    // Days are sent counted from zero, so day 2 goes out as 1.
    EXPECT_EQ(w.last<msg::DceLoginBigGift>().daynum(), 1);
}

TEST(WelfareReplies, TheGroupBuyByOperationAndResult) {
    struct Case {
        const char* reply;
        const char* call;  // "shown:" the reward display ("" for nothing shown)
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"opt_type: 0 result: 0", "", "panel_activity_tuangou_show_text_0"},
        // Joining opens the events' group buy screen (their own listener).
        {"opt_type: 1 result: 0", "", ""},
        {"opt_type: 2 result: 0 opt_value: 5", "shown:888 1001x1", ""},
        {"opt_type: 1 result: 4", "", "panel_activity_tuangou_show_text_default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        WelfareWorld w;
        // The reply's opt_value 5 picks this goods row, whose gift 950 holds item 1001 once; the
        // display shows it under activity 888.
        w.table("groupBuyGoods.txt", "5\tG\t950\n");
        w.table("giftData.txt", "1\t950\t1\t1001\t1\n");
        w.raiseWait();
        w.deliverText<msg::DseTuanGouOpt>(c.reply);
        EXPECT_FALSE(w.waiting());
        const std::string call = c.call;
        EXPECT_EQ(rewardShown(), call.rfind("shown:", 0) == 0 ? call.substr(6) : "");
        if (*c.toast) {
            EXPECT_TRUE(w.toasted(english(c.toast)));
        }
    }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST(WelfareScreens, TheRewardDisplayShowsTheGiftTimesTheCountAndTheNewestReplacesIt) {
    WelfareWorld w;
    // Gift 900 has two rows and gift 901 one. Shown three times, gift 900 gives 2 x 3 = 6 and 500
    // x 3 = 1500.
    w.table("giftData.txt", "1\t900\t1\t1001\t2\n2\t900\t3\t0\t500\n3\t901\t3\t0\t70\n");
    places::open(ports::RewardDisplay{3001, 900, 3});
    auto p = ActivityShowPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[0].count, 6);
    EXPECT_EQ(p->items[1].count, 1500);
    EXPECT_TRUE(p->layout->findPath("middle/item_2")->isVisible());
    places::open(ports::RewardDisplay{334, 901, 0});
    // The same panel object is refilled instead of a second one being opened, so what the earlier
    // gift left, such as its second item slot, has to be hidden again.
    ASSERT_EQ(ActivityShowPanel::panel(), p);
    ASSERT_EQ(p->items.size(), 1u);
    EXPECT_EQ(p->items[0].count, 70) << "a count of 0 shows the gift once";
    EXPECT_FALSE(p->layout->findPath("middle/item_2")->isVisible());

    // Given its rewards instead of a gift: those, in their order, in place of the gift's.
    places::open(ports::RewardDisplayList{124, {{3, 0, 40}, {1, 1001, 2}}});
    // The listed rewards are taken as given, with no gift looked up and no multiplying, and the
    // second slot comes back into view.
    ASSERT_EQ(ActivityShowPanel::panel(), p);
    EXPECT_EQ(p->activityId, 124);
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[0].count, 40);
    EXPECT_EQ(p->items[1].item, 1001);
    EXPECT_EQ(p->items[1].count, 2);
    EXPECT_TRUE(p->layout->findPath("middle/item_2")->isVisible());
}

}  // namespace
}  // namespace kh::test
