// The super supply: what each reply of DseSuperSupplyOp stores, opens and
// shows; the screen's first pack, its day cells against today, the checks
// the choice dialog reads and the claim it sends; the contents' rows.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "EventGiftWorld.h"
#include "TickRowRun.h"
#include "app/events/CJBJSystem.h"
#include "ActivityEntryTaps.h"
#include "app/ports/events/EventRedDots.h"
#include "app/events/screens/SuperSupplyScreens.h"
#include "app/kit/LayoutRowList.h"
#include "app/kit/List.h"
#include "engine/Label.h"
#include "festival.pb.h"

using namespace kh;

namespace {

// Feeds super supply replies, written as protobuf text, to the real handlers and reads the outcome
// from CJBJSystem, the panels, the toasts and the requests sent. SetUp writes the day and gift
// tables first, then a test taps entry 75 and answers it, mostly through openScreen. The tap
// matters: it raises the open request that an info reply needs before it may show the screen, and
// the screen lowers it again on opening. Pack type 0 is the 98 pack and type 1 the 328 pack, in
// the replies, in ShowType and in the claims.
class EventGiftSupply : public ::testing::Test {
protected:
    void SetUp() override {
        // 20 days; day d's gift is 100 + d for the 98 pack and 200 + d for the 328 pack;
        // the final gifts hold two (98) and three (328) choices.
        std::string days, gifts;
        for (int d = 1; d <= 20; ++d) {
            // For d = 5 the loop writes day row "5, 105, 205", gift row 5 for gift 105 with count
            // 5000, and gift row 105 for gift 205 with count 5 of item 1004. Row ids 1 to 20 and
            // 101 to 120 therefore never collide.
            days += std::to_string(d) + "\t" + std::to_string(100 + d) + "\t" + std::to_string(200 + d) + "\n";
            gifts += std::to_string(d) + "\t" + std::to_string(100 + d) + "\t3\t0\t" + std::to_string(1000 * d) + "\n";
            gifts += std::to_string(100 + d) + "\t" + std::to_string(200 + d) + "\t1\t1004\t" + std::to_string(d) + "\n";
        }
        // The loop already gave gifts 120 and 220 one row each. Row 300 brings 120 to two choices,
        // and rows 400 and 401 bring 220 to three. The ids lie outside the ranges used by the
        // loop.
        gifts += "300\t120\t1\t1005\t1\n400\t220\t1\t1006\t1\n401\t220\t1\t1007\t1\n";
        w.table("SuperSupply.txt", days);
        w.table("giftData.txt", gifts);
    }
    void reply(const std::string& text) { w.deliverText<msg::DseSuperSupplyOp>(text); }
    // The stored packs: the 98 pack at today `t98` with claims, or none (t98 0).
    std::string packs(int t98, const std::string& got98 = "", int t328 = 0, const std::string& got328 = "") {
        // A day of 0 leaves the pack out of the reply altogether, so packs(0, "", 3) yields only
        // the type 1 entry. The claim strings are pasted in as they are and must be whole fields
        // such as "got_ids: 1 got_ids: 3".
        std::string s;
        if (t98) s += "items { type: 0 today_reward_id: " + std::to_string(t98) + " " + got98 + " } ";
        if (t328) s += "items { type: 1 today_reward_id: " + std::to_string(t328) + " " + got328 + " } ";
        return s;
    }
    void openScreen(const std::string& items) {
        // The tap has to come before the reply, since an info reply without it is stored and opens
        // nothing. An ASSERT that fails in here leaves only this helper, not the calling test.
        test::openActivityEntry(75);
        reply("op_type: 0 res: 0 " + items);
        ASSERT_TRUE(ActivityCJBJPanel::isOpen());
    }
    // A borrowed pointer into the open panel. Fetch it again after the screen has been closed and
    // reopened.
    LayoutNode* root() { return ActivityCJBJPanel::panel()->layout.get(); }
    // gtest builds a new fixture for each test and each parameter case, so each gets its own
    // world. Loops inside one test share a world and must close what they opened.
    test::EventGiftWorld w;
};

TEST_F(EventGiftSupply, TheEntryAsksForThePacksAndTheInfoReplyOpensTheScreenOnce) {
    EXPECT_TRUE(test::openActivityEntry(75));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSuperSupplyOp"});
    EXPECT_EQ(w.last<msg::DceSuperSupplyOp>().op_type(), 0);
    EXPECT_TRUE(w.waiting());
    reply("op_type: 0 res: 0 " + packs(5));
    EXPECT_TRUE(ActivityCJBJPanel::isOpen());
    EXPECT_FALSE(w.waiting());
    EXPECT_TRUE(CJBJSystem::instance().holdsPack());
    EXPECT_TRUE(ports::EventRedDots::get().holdsPack()) << "the activity bar's countdown reads it";
    EXPECT_FALSE(CJBJSystem::instance().isOpen.isSet()) << "the screen takes the open request";
}

TEST_F(EventGiftSupply, AFailedInfoReplyLeavesTheScreenAskedForTheNextGoodOne) {
    EXPECT_TRUE(test::openActivityEntry(75));
    // A failed info reply must not use up the open request, or the good reply that follows would
    // be stored without showing the screen. The toast key ends in "suc", yet it is the text shown
    // for this failure.
    reply("op_type: 0 res: 2");
    EXPECT_TRUE(w.toasted("CJBJ_ac_wind_suc"));
    EXPECT_FALSE(ActivityCJBJPanel::isOpen());
    EXPECT_TRUE(CJBJSystem::instance().isOpen.isSet());
    reply("op_type: 0 res: 0 " + packs(5));
    EXPECT_TRUE(ActivityCJBJPanel::isOpen());
    EXPECT_FALSE(CJBJSystem::instance().isOpen.isSet());
}

TEST_F(EventGiftSupply, AClaimReplyThatOpensTheScreenTakesTheOpenRequest) {
    // Results 0 and 6 are the two claim results that replace the packs and open a closed screen,
    // so both must lower the request left standing by the failed info reply.
    for (int res : {0, 6}) {
        SCOPED_TRACE(res);
        EXPECT_TRUE(test::openActivityEntry(75));
        reply("op_type: 0 res: 2");
        ASSERT_TRUE(CJBJSystem::instance().isOpen.isSet());
        reply("op_type: 1 res: " + std::to_string(res) + " " + packs(6, "got_ids: 5"));
        ASSERT_TRUE(ActivityCJBJPanel::isOpen());
        EXPECT_FALSE(CJBJSystem::instance().isOpen.isSet());
        // Closed again, an info reply nobody asked for stays in the background.
        ActivityCJBJPanel::close();
        // Had the claim reply left the request set, this reply would reopen the screen the player
        // has just closed.
        reply("op_type: 0 res: 0 " + packs(7));
        EXPECT_FALSE(ActivityCJBJPanel::isOpen());
    }
}

TEST_F(EventGiftSupply, AnInfoReplyNobodyAskedForIsOnlyStored) {
    reply("op_type: 0 res: 0 " + packs(5));
    EXPECT_FALSE(ActivityCJBJPanel::isOpen());
    EXPECT_TRUE(CJBJSystem::instance().holdsPack());
}

struct SupplyReplyCase {
    const char* name;
    int op, res;
    bool open;            // the screen open before the reply
    const char* toast;    // "" for none
    bool stored, opened;  // the packs replaced; the screen open afterwards
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class EventGiftSupplyReplies : public EventGiftSupply, public ::testing::WithParamInterface<SupplyReplyCase> {};

TEST_P(EventGiftSupplyReplies, EachResultStoresShowsAndToastsAsItShould) {
    const auto& c = GetParam();
    if (c.open) openScreen(packs(5));
    else reply("op_type: 0 res: 0 " + packs(5));
    reply("op_type: " + std::to_string(c.op) + " res: " + std::to_string(c.res) + " " + packs(6, "got_ids: 5"));
    // The reply under test carries day 6 in every case, even the refused ones. Reading 6 means the
    // packs were replaced, and 5 means the reply's packs were ignored.
    EXPECT_EQ(CJBJSystem::instance().Get98data()->today_reward_id(), c.stored ? 6 : 5);
    EXPECT_EQ(ActivityCJBJPanel::isOpen(), c.opened);
    if (std::string(c.toast).empty())
        EXPECT_TRUE(w.toasts().empty()) << w.toasts().front();
    else
        EXPECT_TRUE(w.toasted(c.toast)) << c.toast;
}

// Only claim results 0 and 6 store the packs. A plain success toasts when the screen was already
// open and is silent when the reply itself opens it, while result 6 toasts even from closed. An
// unlisted result such as 9 falls back to the same text as a failed info reply.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventGiftSupplyReplies,
    ::testing::Values(SupplyReplyCase{"InfoFails", 0, 3, true, "CJBJ_ac_wind_suc", false, true},
                      SupplyReplyCase{"ClaimWhileOpen", 1, 0, true, "ui_world_battle_get_suc", true, true},
                      SupplyReplyCase{"ClaimWhileClosedOpens", 1, 0, false, "", true, true},
                      SupplyReplyCase{"Refused3", 1, 3, true, "CJBJ_ac_wind_3", false, true},
                      SupplyReplyCase{"ChangedPacks", 1, 6, false, "CJBJ_ac_wind_6", true, true},
                      SupplyReplyCase{"WindowClosed", 1, 7, true, "CJBJ_ac_wind_7", false, true},
                      SupplyReplyCase{"Unknown", 1, 9, true, "CJBJ_ac_wind_suc", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventGiftSupply, TheScreenOpensOnTheBoughtPackOrOnThe98PurchasePane) {
    // With both packs bought the 98 pack wins, with only the 328 pack the screen starts on that
    // one, and with none it stays on type 0 and shows the purchase pane in place of the day list.
    struct Case { std::string items; int shown; bool list; } cases[] = {
        {"", 0, false}, {packs(0, "", 3), 1, true}, {packs(2, "", 3), 0, true}};
    for (const auto& c : cases) {
        openScreen(c.items);
        auto p = ActivityCJBJPanel::panel();
        EXPECT_EQ(p->ShowType, c.shown) << c.items;
        EXPECT_EQ(root()->findPath("huadong")->isVisible(), c.list) << c.items;
        EXPECT_EQ(root()->findPath("panel_buy")->isVisible(), !c.list) << c.items;
        // Closing makes the next openScreen prove that its own reply opened the screen, rather
        // than finding the previous one still there.
        ActivityCJBJPanel::close();
    }
}

TEST_F(EventGiftSupply, DayCellsFollowTodayAndTheClaims) {
    // T = 5, days 1 and 3 claimed.
    openScreen(packs(5, "got_ids: 1 got_ids: 3"));
    w.frame();
    auto list = ActivityCJBJPanel::panel()->list();
    ASSERT_TRUE(list);
    // List items count from 1 and a row holds four days, so cell j of row r is day (r - 1) * 4 +
    // j. Day 5 is row 2, cell 1.
    auto r1 = std::dynamic_pointer_cast<LayoutRow>(list->getItemAt(1));
    auto r2 = std::dynamic_pointer_cast<LayoutRow>(list->getItemAt(2));
    ASSERT_TRUE(r1 && r2);
    auto* row1 = &r1->node();
    auto* row2 = &r2->node();
    auto vis = [](LayoutNode* row, int j, const char* what) {
        return row->findPath("item_" + std::to_string(j) + "/" + what)->isVisible();
    };
    // The tick marks claimed days and the make-up mark shows on past days left unclaimed, here 2
    // and 4. Today (5) and the coming day 6 carry neither.
    struct Cell { LayoutNode* row; int j; bool tick, makeUp; } cells[] = {
        {row1, 1, true, false}, {row1, 2, false, true}, {row1, 3, true, false}, {row1, 4, false, true},
        {row2, 1, false, false}, {row2, 2, false, false}};
    for (const auto& c : cells) {
        EXPECT_EQ(vis(c.row, c.j, "dui_img"), c.tick) << c.j;
        EXPECT_EQ(vis(c.row, c.j, "bq_img"), c.makeUp) << c.j;
    }
    EXPECT_GT(row2->findPath("item_1/item/item_img")->getNumberOfRunningActions(), 0u) << "today pulses";
    EXPECT_EQ(row2->findPath("item_2/item/item_img")->getNumberOfRunningActions(), 0u);
}

TEST_F(EventGiftSupply, TappingAMissedDaySendsAMakeUpClaimAndTodayAPlainOne) {
    openScreen(packs(5, "got_ids: 1"));
    w.clearSent();
    ActivityCJBJPanel::tapDay(2);
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceSuperSupplyOp"});
    auto& q = w.last<msg::DceSuperSupplyOp>();
    EXPECT_EQ(q.op_type(), 1);
    EXPECT_EQ(q.type(), 0);
    EXPECT_EQ(q.reward_id(), 2);
    EXPECT_TRUE(q.is_mend());
    ActivityCJBJPanel::tapDay(5);
    EXPECT_EQ(w.last<msg::DceSuperSupplyOp>().reward_id(), 5);
    // Today's claim leaves is_mend unset rather than sending false, so the check is on the field's
    // presence.
    EXPECT_FALSE(w.last<msg::DceSuperSupplyOp>().has_is_mend());
    w.clearSent();
    ActivityCJBJPanel::tapDay(1);  // claimed: only shown
    ActivityCJBJPanel::tapDay(7);  // still to come: only shown
    EXPECT_TRUE(w.sent().empty());
}

// `choosing` means the reward can be picked (isLook is false and btn_blue shows); `note` is the
// extra line shown when the choice is made late.
struct FinalCase {
    const char* name;
    std::string items;
    bool choosing, note;
};

class EventGiftSupplyFinal : public EventGiftSupply, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(EventGiftSupplyFinal, DayTwentyOpensTheChoiceInItsMode) {
    const auto& c = GetParam();
    openScreen(c.items);
    ActivityCJBJPanel::panel()->showPack(1);
    ActivityCJBJPanel::tapDay(20);
    auto d = ActivityCJBJSelectPanel::panel();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->isLook, !c.choosing);
    auto* root = d->layout.get();
    EXPECT_EQ(root->findPath("btn_blue")->isVisible(), c.choosing);
    EXPECT_EQ(root->findPath("txt_note")->isVisible(), c.note);
    EXPECT_TRUE(root->findPath("item_3")->isVisible()) << "the 328 pack's final gift has three rewards";
}

// The final gift can be chosen once today reaches 20 and day 20 is unclaimed. Day 12 only looks,
// day 20 chooses, day 22 chooses with the note, and day 22 with 20 among the claims only looks
// again.
INSTANTIATE_TEST_SUITE_P(Cases, EventGiftSupplyFinal,
                         ::testing::Values(FinalCase{"BeforeDay20", std::string("items { type: 1 today_reward_id: 12 }"), false, false},
                                           FinalCase{"OnDay20", std::string("items { type: 1 today_reward_id: 20 }"), true, false},
                                           FinalCase{"AfterDay20", std::string("items { type: 1 today_reward_id: 22 }"), true, true},
                                           FinalCase{"Claimed", std::string("items { type: 1 today_reward_id: 22 got_ids: 20 }"), false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventGiftSupply, TheChoiceConfirmsOnlyAChosenRewardAndSendsItsPosition) {
    openScreen("items { type: 1 today_reward_id: 20 }");
    ActivityCJBJPanel::panel()->showPack(1);
    ActivityCJBJPanel::tapDay(20);
    auto d = ActivityCJBJSelectPanel::panel();
    auto* root = d->layout.get();
    auto confirm = std::dynamic_pointer_cast<engine::Button>(root->findPath("btn_red/btn_red"));
    EXPECT_FALSE(confirm->isEnabled());
    d->choose(1);
    d->choose(1);
    // Positions count from 1, so 0 stands for no choice, and the confirm button must go back to
    // disabled with it.
    EXPECT_EQ(d->selectIndex, 0) << "the same reward again clears the choice";
    EXPECT_FALSE(confirm->isEnabled());
    d->choose(1);
    // Picking another reward moves the mark instead of adding a second one.
    d->choose(2);
    EXPECT_FALSE(root->findPath("item_1/select")->isVisible());
    EXPECT_TRUE(root->findPath("item_2/select")->isVisible());
    EXPECT_TRUE(confirm->isEnabled());
    w.clearSent();
    d->confirm();
    EXPECT_FALSE(ActivityCJBJSelectPanel::isOpen());
    auto& q = w.last<msg::DceSuperSupplyOp>();
    EXPECT_EQ(q.op_type(), 1);
    EXPECT_EQ(q.type(), 1);
    EXPECT_EQ(q.reward_id(), 20);
    EXPECT_FALSE(q.has_is_mend());
    // The claim carries the chosen position, not an item id: the last choice was 2.
    EXPECT_EQ(q.param(), 2);
}

TEST_F(EventGiftSupply, TheContentsListEveryDaySixToARowAndItsDay20OnlyViews) {
    openScreen("");
    auto d = ActivityCJBJdescPanel::open();
    ASSERT_TRUE(d && d->list());
    w.frame();
    auto first = std::dynamic_pointer_cast<LayoutRow>(d->list()->getItemAt(1));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->node().findPath("mid/item_6")->isVisible()) << "six days to a row";
    // Each day's reward name has room for two lines of its font (a long
    // name wraps once in the cell's width) and its place stays clear of the
    // count shown over the picture.
    for (int i = 1; i <= 6; ++i) {
        const std::string c = "mid/item_" + std::to_string(i);
        const auto* name = dynamic_cast<const engine::Label*>(first->node().findPath(c + "/item_name").get());
        const auto* num = first->node().findPath(c + "/item_count/txt_num").get();
        ASSERT_TRUE(name && num) << c;
        // Measured with the label's own font and width, so a change to either in the layout is
        // checked against the box height.
        const auto twoLines = engine::Label::measure("Line\nLine", name->getFont().file, name->getFont().size,
                                                     name->getDimensions().width);
        EXPECT_LE(twoLines.height, name->getDimensions().height) << c << ": a name on two lines runs past its box";
        // The name and the count hang under different parents, so their origins are brought into
        // world space before they are compared.
        const auto a = name->getParent()->convertToWorldSpace(name->getBoundingBox().origin);
        const auto b = num->getParent()->convertToWorldSpace(num->getBoundingBox().origin);
        const auto na = name->getBoundingBox().size, nb = num->getBoundingBox().size;
        // Two boxes are apart when a gap separates them on at least one axis. Touching edges pass:
        // a name from x 0 with width 50 clears a count that starts at x 50.
        const bool apart = a.x + na.width <= b.x || b.x + nb.width <= a.x || a.y + na.height <= b.y || b.y + nb.height <= a.y;
        EXPECT_TRUE(apart) << c << ": the count is drawn over the reward's name";
    }
    d->showPack(1);
    EXPECT_EQ(d->ShowType, 1);
    auto jiangli = std::dynamic_pointer_cast<engine::Label>(d->layout->findPath("txt_jiangli"));
    EXPECT_EQ(jiangli->getString(), kh::test::english("CJBJ_ac_desc_panel_comment_2"));
}

}  // namespace

namespace {

TEST_F(EventGiftSupply, ThePurchaseWindowRunsOutOnceAndTheBuyButtonStaysGrey) {
    w.clockAt(1767225600);
    // A window of one hour from the switch's start, an hour ago less 2 s.
    test::EventGiftWorld::switchOn(75, "1|0|1", 1767225600 + 10 * 86400);
    // switchOn starts the switch at 0, so the one-hour window ends at server time 3600 and 2 s
    // remain. That is too little for any of the three units in the countdown, which is why each
    // reads 0 below.
    ServerClock::instance().setServerTime(3600 - 2);
    openScreen("");
    // Kept across the tick on purpose: the same button must turn grey while the screen stays open.
    auto* buy = root()->findPath("panel_buy/btn_buy/btn_red").get();
    auto label = [this](const char* path) {
        return std::dynamic_pointer_cast<engine::Label>(root()->findPath(path))->getString();
    };
    EXPECT_TRUE(static_cast<engine::Button*>(buy)->isEnabled());
    EXPECT_TRUE(root()->findPath("panel_buy/comment_6")->isVisible());
    EXPECT_EQ(label("txt_1"), kh::test::english("CJBJ_ac_panel_comment_9", {std::string("0") +
              kh::test::english("panel_zhuanpan_comment_3") + "0" +
              kh::test::english("panel_zhuanpan_comment_4") + "0" +
              kh::test::english("panel_zhuanpan_comment_5")}))
        << "nothing bought: the countdown runs to the window's end";
    EXPECT_TRUE(root()->findPath("newyear")->isVisible()) << "para 3 is 1";
    ServerClock::instance().setServerTime(3600 + 1);
    // Runs the panel's tick row by name, one second past the window's end. The pane changes
    // through this tick, without a new reply or reopening the screen.
    ASSERT_TRUE(kh::test::runTickRow("ActivityCJBJPanel.tick"));
    EXPECT_FALSE(static_cast<engine::Button*>(buy)->isEnabled());
    EXPECT_FALSE(root()->findPath("panel_buy/comment_6")->isVisible());
    EXPECT_EQ(label("panel_buy/comment_7"), kh::test::english("CJBJ_ac_panel_comment_12"));
}

}  // namespace
