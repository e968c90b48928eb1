// The guild pack, the limit challenge and the plane fly, headless: each entry
// asks for its info and the reply opens the screen once (the pack and the
// challenge only when the entry asked); claims redraw and name their result;
// failures show their texts and keep what was stored.

#include "ActivityEntryTaps.h"
#include "EventGuildWorld.h"
#include "app/events/ActivityJTLBSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityLYZZSystem.h"
#include "app/ports/activities/ActivityButtons.h"
#include "login.pb.h"
#include "platform/KeyValueStore.h"

namespace kh::test {
namespace {

// The world's state starts with pack 1 bought and taken and pack 2 bought but not yet taken, so
// pack 2 is the one left to claim. Rows follow the pack numbers from zero: pack 1 is row 0 and
// pack 2 is row 1.
TEST(EventGuildPack, TheEntryOpensThePacksAndAClaimComesBackTaken) {
    EventGuildWorld w;
    test::openActivityEntry(ActivityJTLBSystem::kId);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGuildPackOp"});
    // Checked before answerSent, because the reply takes the frame down again.
    EXPECT_TRUE(w.framed()) << "the pack's opener shows the frame itself";
    w.answerSent();
    EXPECT_FALSE(w.framed());
    auto p = ActivityJTLBPanel::panel();
    ASSERT_TRUE(p);
    auto& c = ActivityJTLBSystem::instance();
    EXPECT_TRUE(c.isBuy(2));
    EXPECT_TRUE(c.isLingQu(1));
    EXPECT_FALSE(c.isLingQu(2));
    ASSERT_EQ(p->shown().rows.size(), 3u);
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "pack 1 is taken";
    // The claim counts only once its reply is delivered, so the checks on pack 2 come after
    // answerSent.
    c.GetGift(2);
    w.answerSent();
    EXPECT_TRUE(c.isLingQu(2));
    EXPECT_TRUE(w.toasted("panel_jtlb_com_5"));
    EXPECT_TRUE(p->shown().rows[1].action.empty());
}

TEST(EventGuildPack, AnInfoReplyNotAskedForRefreshesAndAFailureKeepsThePacks) {
    EventGuildWorld w;
    // Delivered with no entry tapped first, so the list is stored while the screen stays closed.
    // An op_type of 0 is the info, 1 a claim.
    w.deliver<msg::DseGuildPackOp>("op_type: 0 res: 0 buy_list: [4]");
    EXPECT_FALSE(ActivityJTLBPanel::isOpen());
    EXPECT_TRUE(ActivityJTLBSystem::instance().isBuy(4));
    // The refused claim carries a different list on purpose: a handler that stored before looking
    // at res would lose pack 4 and gain pack 9.
    w.deliver<msg::DseGuildPackOp>("op_type: 1 res: 2 buy_list: [9]");
    EXPECT_TRUE(ActivityJTLBSystem::instance().isBuy(4));
    EXPECT_FALSE(ActivityJTLBSystem::instance().isBuy(9));
    EXPECT_FALSE(w.toasted("panel_jtlb_com_5"));
}

TEST(EventGuildLimitChallenge, TheEntryOpensTheDaysAndMarksTodaySeen) {
    EventGuildWorld w;
    const std::string key = ActivityJXTZSystem::dayKey();
    // The key holds the account's id, so two accounts on one device do not share the mark.
    EXPECT_NE(key.find("30001"), std::string::npos);
    EXPECT_EQ(key.substr(key.size() - 4), "JXTZ");
    test::openActivityEntry(ActivityJXTZSystem::kId);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLimitChallenge"});
    w.answerSent();
    auto p = ActivityJXTZPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(ActivityJXTZSystem::instance().pkgData.size(), 2u);
    EXPECT_FALSE(platform::KeyValueStore::instance().getStringForKey(key).empty()) << "today is seen";
    // Day 1: its login (taken), a task and a recharge reward; day 2: its login
    // and an offer. Each row reads what the challenge's tables describe, what
    // it brings, how far it stands and its price.
    ASSERT_EQ(p->shown().rows.size(), 5u);
    // Name and state are compared as one ordered list, which pins the order of the rows too. The
    // row numbers used further down rely on that order.
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& r : p->shown().rows) read.emplace_back(r.name, r.state);
    const std::vector<std::pair<std::string, std::string>> described = {
        {"Day 1: Log in on the first day", "Gold x20000, Speed-up (1 h) x2  Taken"},
        {"Day 1: Win a battle (1/1)", "Gems x50, Recruit Token x1"},
        {"Day 1: Recharge 60 gems (60/60)", "Gold x20000, Speed-up (1 h) x2"},
        {"Day 2: Log in on the second day", "Gems x50, Recruit Token x1"},
        {"Day 2: Supply chest (was 120 gems)", "Gold x20000, Speed-up (1 h) x2  1 left"},
    };
    EXPECT_EQ(read, described);
    EXPECT_EQ(p->shown().rows[4].action, "Buy: 50 gems") << "the offer's price on its button";
    // Reads shown() anew on each call, since every reply changes the rows. EXPECT does not end the
    // test, so the if still has to keep a row without a button from being tapped.
    const auto claimOf = [&p](std::size_t row) {
        EXPECT_FALSE(p->shown().rows[row].action.empty()) << row;
        if (!p->shown().rows[row].action.empty()) p->shown().rows[row].tap();
    };
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "day 1's login reward is taken";
    struct Case {
        std::size_t row;
        int opcode, day, id;
    };
    // Each case is row, opcode, day, id. Row 3, day 2's login, sends opcode 2 with id 0; row 1,
    // the task, sends 3 with 101; row 4, the offer, sends 4 with 3001; row 2, the recharge, sends
    // 5 with 501. A claimed row loses its button but keeps its place, so the later row numbers
    // stay valid.
    const Case cases[] = {{3, 2, 2, 0}, {1, 3, 1, 101}, {4, 4, 2, 3001}, {2, 5, 1, 501}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opcode);
        claimOf(c.row);
        const auto& q = w.last<msg::DceLimitChallenge>();
        EXPECT_EQ(q.opcode(), c.opcode);
        EXPECT_EQ(q.daynum(), c.day);
        EXPECT_EQ(q.reward_task_id(), c.id);
        w.answerSent();
        EXPECT_TRUE(p->shown().rows[c.row].action.empty()) << "taken: no button left";
    }
    // The same four claims seen in the stored data, where days[0] is day 1. The offer showed "1
    // left" before, so one purchase brings its times to 0.
    const auto& days = ActivityJXTZSystem::instance().pkgData;
    ASSERT_EQ(days.size(), 2u);
    EXPECT_TRUE(days[1].hasbeengetloginreward());
    EXPECT_TRUE(days[0].day_taskdata(0).taskdata(0).hasbeenget());
    EXPECT_EQ(days[1].specialofferdata(0).times(), 0);
    EXPECT_TRUE(days[0].daily_recharge_data(0).hasbeenget());

    // A second claim of a taken reward: the server's code 3 and its text.
    ActivityJXTZSystem::instance().getAward(3, 1, 101);
    // The request was sent directly because the row has no button any more. The world's state
    // remembers the first claim, which is why the rule refuses this one. The 3 ending the text's
    // key is the error code, not the opcode.
    w.answerSent();
    EXPECT_TRUE(w.toasted("ActivityJXTZPanel_wind_3"));
}

// A task or a daily recharge short of its target reads how far the player
// stands and offers no claim, which the server would refuse.
TEST(EventGuildLimitChallenge, ARowShortOfItsTargetReadsItsProgressAndOffersNoClaim) {
    EventGuildWorld w;
    // Set before the entry is tapped, because the info reply is built from this state. The key
    // claim2_0 matches the login claim's opcode 2 and id 0, so that row reads as taken.
    w.state["events"]["limitChallenge"]["days"]["3"] = {
        {"claim2_0", true}, {"recharge", 100}, {"tasks", nlohmann::json::array({102})}, {"recharges", nlohmann::json::array({502})}};
    test::openActivityEntry(ActivityJXTZSystem::kId);
    w.answerSent();
    auto p = ActivityJXTZPanel::panel();
    ASSERT_TRUE(p);
    // Other days' rows are in the list as well; rfind with position 0 matches only names that
    // begin with the day's prefix.
    std::vector<std::tuple<std::string, std::string, std::string>> day3;
    for (const auto& r : p->shown().rows)
        if (r.name.rfind("Day 3: ", 0) == 0) day3.emplace_back(r.name, r.state, r.action);
    // The last string is the button's text, empty in all three rows: the login is already taken,
    // the task stands at 1 of 3 and the recharge at 100 of 300.
    const std::vector<std::tuple<std::string, std::string, std::string>> described = {
        {"Day 3: The login reward", "Taken", ""},
        {"Day 3: Win three battles (1/3)", "Gold x20000, Speed-up (1 h) x2", ""},
        {"Day 3: Recharge 300 gems (100/300)", "Gems x50, Recruit Token x1", ""},
    };
    EXPECT_EQ(day3, described);
}

// The catalogue's dot of the limit challenge after its screen opened today:
// it stays lit while the server's active tips say something waits there, and
// goes out with today's mark when they do not.
TEST(EventGuildLimitChallenge, OpeningTheScreenLeavesTheDotToTheServersTips) {
    const struct {
        bool serverTip, dotAfterOpening;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverTip);
        // A new world for each case, since opening the screen leaves today's mark and the next
        // case must start unseen.
        EventGuildWorld w;
        msg::DseActiveTips tips;
        tips.set_limitchallenge(c.serverTip);
        w.deliver(tips);
        // Holds in the false case too: an unseen day lights the dot without any tip from the
        // server. After the opening only the tip can keep it lit.
        EXPECT_TRUE(ports::ActivityButtons::get().getTipList(ActivityJXTZSystem::kId)) << "not seen today yet";
        test::openActivityEntry(ActivityJXTZSystem::kId);
        w.answerSent();
        ASSERT_TRUE(ActivityJXTZPanel::isOpen());
        EXPECT_EQ(ports::ActivityButtons::get().getTipList(ActivityJXTZSystem::kId), c.dotAfterOpening);
    }
}

TEST(EventGuildLimitChallenge, ErrorCodesShowTheirTextsAndAFailedInfoLeavesTheScreenAsked) {
    struct Case {
        int code;
        std::string key;
    };
    const Case cases[] = {{1, "ActivityJXTZPanel_wind_1"}, {5, "ActivityJXTZPanel_wind_5"}};
    for (const auto& c : cases) {
        EventGuildWorld w;
        w.deliver<msg::DseLimitChallenge>("opcode: 3 ErrorCode: " + std::to_string(c.code));
        EXPECT_TRUE(w.toasted(c.key)) << c.code;
    }
    {
        EventGuildWorld w;
        // Code 3 has a text under a known opcode, so the silence here comes from the opcode alone.
        w.deliver<msg::DseLimitChallenge>("opcode: 9 ErrorCode: 3");
        EXPECT_TRUE(w.toasts().empty()) << "an unknown opcode shows nothing";
    }
    EventGuildWorld w;
    // The fallback text gets a slot for the number, so the toast proves which code was filled in.
    w.text("panel_ActivityAtlanticeBattle_wind_100", "Failed (#0#)");
    // Notes that the screen was asked for. The refused reply must not use this up, as open() is
    // not called again before the good one.
    ActivityJXTZSystem::instance().open();
    w.deliver<msg::DseLimitChallenge>("opcode: 1 ErrorCode: 7");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Failed (7)");
    EXPECT_FALSE(ActivityJXTZPanel::isOpen());
    w.deliver<msg::DseLimitChallenge>("opcode: 1 ErrorCode: 0 data { daynum: 1 }");
    EXPECT_TRUE(ActivityJXTZPanel::isOpen()) << "the next good info reply opens the screen";
}

TEST(EventGuildPlaneFly, TheInfoOpensOnceAndTheReceiptIsNamedOnlyWhenGiven) {
    EventGuildWorld w;
    test::openActivityEntry(ActivityLYZZSystem::kId);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceAirPlaneFly"});
    w.answerSent();
    ASSERT_TRUE(ActivityLYZZPanel::isOpen());
    auto& c = ActivityLYZZSystem::instance();
    EXPECT_TRUE(c.isRecharged);
    EXPECT_EQ(c.getGem(), 300);
    const auto panels = BasePanel::getPanelCount();
    // The flag flips from true to false, which shows that the reply was stored even though no
    // panel was added.
    w.deliver<msg::DseAirPlaneFly>("op_type: 0 res: 0 recharge: false");
    EXPECT_EQ(BasePanel::getPanelCount(), panels);
    EXPECT_FALSE(c.isRecharged);

    // The case without an award goes first: toasts pile up within a world, so after the other case
    // this check could no longer tell.
    w.deliver<msg::DseAirPlaneFly>("op_type: 1 res: 0 recharge: true award: false");
    EXPECT_FALSE(w.toasted("panel_Activity_lyzz_desc_5")) << "nothing received: no toast";
    w.deliver<msg::DseAirPlaneFly>("op_type: 1 res: 0 recharge: true award: true");
    EXPECT_TRUE(w.toasted("panel_Activity_lyzz_desc_5"));
    EXPECT_TRUE(c.isReceived);
    // The failure says award: false, so storing it would clear the receipt noted just before.
    w.deliver<msg::DseAirPlaneFly>("op_type: 1 res: 2 award: false");
    EXPECT_TRUE(w.toasted("panel_plane_desc_err"));
    EXPECT_TRUE(c.isReceived) << "a failure keeps the state";
}

}  // namespace
}  // namespace kh::test
