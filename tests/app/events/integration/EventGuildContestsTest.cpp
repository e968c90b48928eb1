// The battlefield aid, the lantern teams, the guild donation reward and the
// world cup guessing, headless: the claims a field's score allows, the
// 20-point steps an aid crosses, the failure texts by operation, the lantern
// task screen taking the main screen's place, the award table read up to its
// first gap, the donation reply's codes, and the world cup's matches.

#include "ActivityEntryTaps.h"
#include "EventGuildWorld.h"
#include "ServicesFake.h"
#include "app/events/ActivitySJBSystem.h"
#include "app/events/ActivityTXZZSystem.h"
#include "app/events/ActivityZDYZSystem.h"
#include "app/events/ActivityZZCCSystem.h"

namespace kh::test {
namespace {

// Runs the guild event controllers and their panels against EventGuildWorld, which plays the
// server. A tap or a controller call sends a request, and answerSent() then lets the world reply,
// while deliver() puts in a hand-written reply for a case the test wants to choose itself. The
// controllers are reached through instance(), and their public fields are what the replies change
// and what the tests set up or read; the panels are checked through shown(). Since a request
// changes little until its reply is in, checks on the new state come after answerSent().
TEST(EventGuildAid, ClaimsComeFromFullTwentyPointSteps) {
    // score is the field's progress, and rewarded is the score up to which claims were taken. The
    // claims are the full steps of 20 in the first less those in the second: 40 and 20 give 2 - 1
    // = 1, 39 and 20 give 1 - 1 = 0, and 65 and 0 give 3.
    struct Case {
        int score, rewarded, claims;
    };
    // A field not loaded yet (-1) has no claims.
    const Case cases[] = {{39, 20, 0}, {40, 20, 1}, {0, 0, 0}, {65, 0, 3}, {-1, 0, 0}};
    for (const auto& c : cases) {
        EventGuildWorld w;
        auto& a = ActivityZDYZSystem::instance();
        a.yuanzhuProgress[1] = c.score;
        a.receivedAwards[1] = c.rewarded;
        EXPECT_EQ(a.getAwardTimes(1), c.claims) << c.score << " " << c.rewarded;
    }
}

TEST(EventGuildAid, AnAidMarksTheFieldWhenItCrossesAStep) {
    struct Case {
        int before, after;
        bool full;
    };
    // Only a change in the number of full steps sets the mark: 19 to 20 goes from 0 to 1, while 20
    // to 39 stays at 1. A field not loaded yet counts as having no step, so -1 to 19 gives no mark
    // and -1 to 25 does.
    const Case cases[] = {{19, 20, true}, {20, 39, false}, {-1, 19, false}, {-1, 25, true}};
    for (const auto& c : cases) {
        EventGuildWorld w;
        auto& a = ActivityZDYZSystem::instance();
        a.yuanzhuProgress[2] = c.before;
        // The old score must be in place before the aid, because the reply is compared with it.
        // The field argument counts from 0, so 1 means the entry yuanzhuProgress[2].
        a.sendAid(1, 0);
        EXPECT_FALSE(a.fullFlag) << "an aid clears the mark";
        // score_list counts from 0 as well: its second value belongs to yuanzhuProgress[2].
        w.deliver<msg::DseBattlefieldAidOp>("op_type: 1 res: 0 type: 0 score_list: [0, " + std::to_string(c.after) +
                                            ", 0]");
        EXPECT_EQ(a.fullFlag, c.full) << c.before << " -> " << c.after;
        EXPECT_EQ(a.yuanzhuProgress[2], c.after);
    }
}

TEST(EventGuildAid, TheEntryOpensTheFieldsAndAnotherInfoSwitchesTheField) {
    EventGuildWorld w;
    auto& a = ActivityZDYZSystem::instance();
    EXPECT_FALSE(a.isInited());
    test::openActivityEntry(ActivityZDYZSystem::kId);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceBattlefieldAidOp"});
    w.answerSent();
    auto p = ZhanDiYuanZhuPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(a.isInited());
    EXPECT_EQ(a.yuanzhuProgress[2], 40);
    EXPECT_EQ(a.getAwardTimes(2), 1);
    // The number of panels is taken first, to show that the next info reply moves the open screen
    // to another field and does not put a second one on top.
    const auto panels = BasePanel::getPanelCount();
    a.selectField(2);
    w.answerSent();
    EXPECT_EQ(BasePanel::getPanelCount(), panels);
    // The panel keeps the field number as the server counts it, from 0, while yuanzhuProgress,
    // effect and the ranking's field count from 1. Field 2 here is therefore entry 3 in the checks
    // below.
    EXPECT_EQ(p->field, 2);

    // The claim of field 2 (server number 1): the reward window and the field's new claimed score.
    a.requestAward(1);
    w.answerSent();
    // The claimed score catches up with the progress of 40, and the claims left are 2 - 2 = 0.
    EXPECT_EQ(a.receivedAwards[2], 40);
    EXPECT_EQ(a.dropList.droplist_size(), 1);
    EXPECT_EQ(a.getAwardTimes(2), 0);

    // Fifty aids on the field shown: 50 points, two full steps, the gold of aid kind 2.
    w.text("panel_ActivityZDYZ_rank_getGold", "Gold #0#");
    ASSERT_TRUE(w.tap(p->actionButton(3)));
    EXPECT_EQ(w.last<msg::DceBattlefieldAidOp>().type(), 2);
    w.answerSent();
    EXPECT_EQ(a.yuanzhuProgress[3], 50);
    EXPECT_TRUE(a.fullFlag);
    EXPECT_EQ(w.toasts().back(), "Gold 5000");
    EXPECT_EQ(p->effect, 3);
    // The ranking of the field shown.
    p->shown().rows.back().tap();
    w.answerSent();
    auto rank = ZhanDiYuanZhuRankPanel::panel();
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->field, 3);
    EXPECT_EQ(rank->shown().rows.size(), 2u);
}

// The same res has a different text for each op_type, so the pair has to be looked up together:
// res 3 shows error3 for operation 1 and nothing for operation 2, while res 4 shows error4 for
// operation 2 and nothing for operations 1 and 3.
TEST(EventGuildAid, FailuresShowTheTextOfTheirOperation) {
    struct Case {
        const char* reply;
        const char* toast;  // nullptr: none
    };
    const Case cases[] = {
        {"op_type: 0 res: 5", "panel_ActivityZDYZ_error1"},  {"op_type: 1 res: 1", "panel_ActivityZDYZ_error2"},
        {"op_type: 1 res: 2", "panel_ActivityZDYZ_error1"},  {"op_type: 1 res: 3", "panel_ActivityZDYZ_error3"},
        {"op_type: 1 res: 4", nullptr},                      {"op_type: 2 res: 4", "panel_ActivityZDYZ_error4"},
        {"op_type: 2 res: 3", nullptr},                      {"op_type: 3 res: 2", "panel_ActivityZDYZ_error1"},
        {"op_type: 3 res: 4", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EventGuildWorld w;
        const auto before = w.toasts().size();
        w.deliver<msg::DseBattlefieldAidOp>(c.reply);
        if (c.toast) {
            // The size is compared before back() is read, so a missing toast ends the test here,
            // and a second toast for one failure is noticed too.
            ASSERT_EQ(w.toasts().size(), before + 1);
            EXPECT_EQ(w.toasts().back(), w.text(c.toast));
        } else {
            EXPECT_EQ(w.toasts().size(), before);
        }
    }
}

TEST(EventGuildAid, OutOfGemsOffersTheRechargeScreen) {
    EventGuildWorld w;
    // A good info reply opens the screen without a tap. It has to be open first, because the test
    // ends by checking that it closes.
    w.deliver<msg::DseBattlefieldAidOp>("op_type: 0 res: 0 score_list: [0, 0, 0]");
    ASSERT_TRUE(ZhanDiYuanZhuPanel::isOpen());
    const auto dialogs = Alerts::instance().dialogs().size();
    w.deliver<msg::DseBattlefieldAidOp>("op_type: 1 res: 3");
    ASSERT_EQ(Alerts::instance().dialogs().size(), dialogs + 1);
    EXPECT_TRUE(w.toasted("panel_ActivityZDYZ_error3"));
    // The record of opened places is emptied here, so the list compared at the end holds only what
    // pressing OK opens.
    ServicesFake::instance().places.clear();
    Alerts::instance().pressOk();
    EXPECT_FALSE(ZhanDiYuanZhuPanel::isOpen()) << "the event gives way to the recharge screen";
    EXPECT_EQ(ServicesFake::instance().places.names(), std::vector<std::string>{"Recharge"});
}

TEST(EventGuildLanterns, TheTaskScreenTakesTheMainScreensPlace) {
    EventGuildWorld w;
    w.table("lanternfestival.txt", "1\ttask_one\t10\t100\n2\ttask_two\t10\t50\n");
    // Award id 3 is left out on purpose: reading upwards from 1 stops there, so awards 1 and 2 are
    // kept and award 4 is not reached.
    w.table("lanternfestivalaward.txt", "1\t100\t2001\t1\t0\t0\n2\t200\t2001\t2\t0\t0\n4\t400\t2001\t4\t0\t0\n");
    test::openActivityEntry(ActivityTXZZSystem::kId);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLanternFestivalOp"});
    w.answerSent();
    ASSERT_TRUE(ActivityTXZZPanel::isOpen());
    auto& c = ActivityTXZZSystem::instance();
    EXPECT_EQ(c.scoreSweet, 1200);
    c.select(1);
    w.answerSent();
    EXPECT_EQ(c.team, 1);
    // The second choice gets as far as the server and is refused there. The controller must not
    // take over team 2 before the answer, or it would show a team the player is not in.
    c.select(2);
    w.answerSent();
    EXPECT_TRUE(w.toasted("panel_activity_recharge_gift_error_2")) << "the team is chosen already";
    EXPECT_EQ(c.team, 1);

    c.getTaskInfo();
    w.answerSent();
    EXPECT_FALSE(ActivityTXZZPanel::isOpen());
    ASSERT_TRUE(ActivityTXZZTaskPanel::isOpen());
    EXPECT_EQ(c.scoreList.size(), 2u);
    EXPECT_EQ(c.scoreList[1].score, 100);
    EXPECT_EQ(c.awardList.size(), 2u) << "the award table stops at its first gap";
    EXPECT_EQ(c.score, 150);

    const auto panels = BasePanel::getPanelCount();
    // The reply carries nothing but the new score, and it must neither open a second task screen
    // nor need the lists to be sent again.
    w.deliver<msg::DseLanternFestivalOp>("opt: 2 res: 0 self_info { score: 160 }");
    EXPECT_EQ(BasePanel::getPanelCount(), panels) << "a task reply while the task screen is open only updates";
    EXPECT_EQ(c.score, 160);

    // Award 1 needs 100 points and award 2 needs 200. The score lies between them, so the first
    // claim is granted and the second is refused with a text.
    c.getAward(1);
    w.answerSent();
    EXPECT_TRUE(c.awardList[1].received);
    EXPECT_EQ(c.dropList.droplist_size(), 1);
    c.getAward(2);
    w.answerSent();
    EXPECT_TRUE(w.toasted("panel_ShipsDetailpanelB_lock_fail")) << "the score is too low";
}

TEST(EventGuildDonation, TheReplyCodesDecideTheRefreshAndTheText) {
    EventGuildWorld w;
    // Membership comes first, because the claim is refused to a player outside a guild, as the
    // next test shows.
    w.joinFirstGuild();
    test::openActivityEntry(ActivityZZCCSystem::kId);
    EXPECT_TRUE(w.framed());
    w.answerSent();
    EXPECT_FALSE(w.framed());
    auto p = ActivityZZCCPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().actions.size(), 1u);
    ASSERT_TRUE(w.tap(p->actionButton(1)));
    w.answerSent();
    EXPECT_EQ(ActivityZZCCSystem::instance().pkgData->rewarded(), 1);
    EXPECT_FALSE(p->shownItem.empty());
    EXPECT_TRUE(p->shown().actions.empty()) << "taken: no claim left";

    // The button is gone after the claim, so the controller is called directly to get the server's
    // answer to a second claim.
    ActivityZZCCSystem::instance().GetGift();
    w.answerSent();
    EXPECT_TRUE(w.toasted("panel_zzcc_wind_2"));
    // The reply brings a donation of 999 along with code 7. The screen must go on showing 300,
    // which proves that the data of a failed reply is not taken over.
    w.deliver<msg::DseGuildDonateRewardOp>("op_type: 1 res: 7 today_donate: 999");
    EXPECT_EQ(w.toasts().back(), w.text("panel_zzcc_wind_1"));
    EXPECT_EQ(p->shown().lines.front(), w.text("panel_zzcc_today") + " 300") << "code 7 does not refresh";
}

// Outside a guild the server refuses the claim: the player reads why, and
// the reward is still there to take.
TEST(EventGuildDonation, OutsideAGuildTheClaimIsRefused) {
    EventGuildWorld w;
    // No guild is joined here, and the entry still opens the screen with its claim. The refusal
    // comes from the server's reply and not from the screen.
    test::openActivityEntry(ActivityZZCCSystem::kId);
    w.answerSent();
    auto p = ActivityZZCCPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().actions.size(), 1u);
    ASSERT_TRUE(w.tap(p->actionButton(1)));
    w.answerSent();
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "You are in no guild.");
    EXPECT_EQ(ActivityZZCCSystem::instance().pkgData->rewarded(), 0);
    EXPECT_EQ(p->shown().actions.size(), 1u) << "the claim is still offered";
}

TEST(EventGuildWorldCup, AnyReplyOpensTheClosedScreenAndFourMatchesAreKept) {
    EventGuildWorld w;
    w.deliver<msg::DseWorldCup>(
        "opcode: 2 world_cup_data { guessing_data { match_id: 1 home_team: \"A\" visiting_team: \"B\" } "
        "guessing_data { match_id: 2 } guessing_data { match_id: 3 } }");
    ASSERT_TRUE(WorldCupPanel::isOpen()) << "opened whatever the opcode";
    auto& c = ActivitySJBSystem::instance();
    // matchData is indexed by match id, which starts at 1. The hand-written reply holds matches 1
    // to 3, so slot 4 stays empty until the world's own info fills it.
    EXPECT_TRUE(c.matchData[3].has_value());
    EXPECT_FALSE(c.matchData[4].has_value());
    EXPECT_EQ(WorldCupPanel::panel()->shown().rows.size(), 3u);

    // Through the server: the entry's info. The first match is decided and was
    // not cheered for: no cheer is offered on it.
    test::openActivityEntry(ActivitySJBSystem::kId);
    w.answerSent();
    EXPECT_TRUE(c.matchData[4].has_value());
    // Asks the panel again on every call, so each check reads what the latest reply left and not
    // an earlier view.
    const auto shown = [] { return WorldCupPanel::panel()->shown(); };
    EXPECT_TRUE(shown().rows[0].action.empty());
    EXPECT_EQ(shown().rows[0].state, "2 : 1   " + w.text("panel_ActivitrSJB_over"));
    // A cheer on the second match asks for the side first: nothing is sent, the
    // screen's buttons name the two teams.
    const auto sent = w.sentCount("DceWorldCup");
    shown().rows[1].tap();
    EXPECT_EQ(w.sentCount("DceWorldCup"), sent);
    // Two of the three actions are the sides to choose from. The third belongs to the screen
    // itself and is the one that remains after the cheer.
    ASSERT_EQ(shown().actions.size(), 3u);
    EXPECT_EQ(shown().actions[0].action, "Spain");
    EXPECT_EQ(shown().actions[1].action, "Japan");
    EXPECT_EQ(shown().lines.back(), "Spain - Japan: which side do you cheer for?");
    // Action 1 is Japan, the visiting team. The request carries opcode 1 for a cheer, the match id
    // 2 in param and the side in num, where 1 is the home team and 2 the visitors.
    shown().actions[1].tap();
    EXPECT_EQ(w.last<msg::DceWorldCup>().opcode(), 1);
    EXPECT_EQ(w.last<msg::DceWorldCup>().param(), 2);
    EXPECT_EQ(w.last<msg::DceWorldCup>().num(), 2);
    w.answerSent();
    EXPECT_EQ(c.matchData[2]->cheer_team(), 2);
    EXPECT_EQ(w.toasts().back(), "You cheer for Japan in Spain - Japan.");
    EXPECT_EQ(shown().rows[1].state, "0 : 0   You cheer for Japan");
    EXPECT_TRUE(shown().rows[1].action.empty()) << "cheered once";
    EXPECT_EQ(shown().actions.size(), 1u) << "the side buttons are gone";
    // A match won by the side the player cheered for offers its reward; one
    // the other side won, or whose reward was taken, offers none.
    for (const char* lost : {"cheer_team: 2 win_team: 1", "cheer_team: 1 win_team: 1 cheer_reward_hasbeenget: true"}) {
        // Each fragment is set into match 1 and breaks one condition: in the first the sides
        // differ, 2 against 1, and in the second they agree but the reward is taken already.
        w.deliver<msg::DseWorldCup>(std::string("opcode: 0 world_cup_data { guessing_data { match_id: 1 home_team: "
                                                "\"A\" visiting_team: \"B\" ") + lost + " } }");
        EXPECT_TRUE(shown().rows[0].action.empty()) << lost;
    }
    // Both conditions hold now: side 1 was cheered for and won, and the taken flag is left out,
    // which reads as false.
    w.deliver<msg::DseWorldCup>(
        "opcode: 0 world_cup_data { guessing_data { match_id: 1 home_team: \"A\" visiting_team: \"B\" cheer_team: 1 "
        "win_team: 1 } }");
    ASSERT_EQ(shown().rows[0].action, w.text("panel_ActivitrSJB_take"));
    shown().rows[0].tap();
    // Opcode 3 claims the reward, and the reply to it must also take down the wait frame.
    EXPECT_EQ(w.last<msg::DceWorldCup>().opcode(), 3);
    w.answerSent();
    EXPECT_FALSE(w.framed());
}

}  // namespace
}  // namespace kh::test
