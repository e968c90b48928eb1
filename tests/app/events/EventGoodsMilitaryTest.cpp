// The military goods twins: the data reply is kept and opens the screen once
// the catalogue asked for it, action replies patch the kept data, the four
// red-dot flags follow the data, and the rewards and failure texts per
// action. The Riraru twin runs the same logic on its own messages.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "ActivityEntryTaps.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/activities/RewardDisplayList.h"
#include "app/ports/ActivityEntryFace.h"
#include "EventGoodsWorld.h"
#include "TickRowRun.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

EventActivities& activities() { return EventActivities::instance(); }

const char* const kGoodsData =
    "result: 0 rechargetotal: 100 rechargedata { id: 1 state: 1 } rechargedata { id: 2 state: 0 } "
    "challengedata { id: 1 state: 0 } discountdata { id: 1 count: 2 } discountdata { id: 2 count: 0 } "
    "exchangedata { id: 1 count: 0 } itmeid1: 9001 itmenum1: 5 itmeid2: 9002 itmenum2: 6";

class EventGoodsMilitary : public ::testing::Test {
protected:
    void SetUp() override { w.switches({{77, "1"}, {98, ""}}); }
    JZZBSystem& jzzb() { return JZZBSystem::instance(); }
    EventGoodsWorld w;
};

TEST_F(EventGoodsMilitary, TheCatalogueTapAsksForTheDataAndTheReplyOpensTheScreen) {
    ASSERT_TRUE(test::openActivityEntry(77));
    EXPECT_EQ(w.sentCount("DceMilitaryGoodsData"), 1);
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseMilitaryGoodsData>(kGoodsData);
    EXPECT_FALSE(w.waiting());
    ASSERT_TRUE(ActivityJZZBPanel::isOpen());
    ASSERT_NE(jzzb().pkgData(), nullptr);
    EXPECT_EQ(jzzb().pkgData()->itmenum2(), 6);
    // The first page lists the recharge rows with the claimable one live.
    const auto rows = ActivityJZZBPanel::panel()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].live);
    EXPECT_FALSE(rows[1].live);
}

TEST_F(EventGoodsMilitary, ADataReplyWithoutTheCatalogueTapOnlyKeepsTheData) {
    w.deliverText<msg::DseMilitaryGoodsData>(kGoodsData);
    EXPECT_FALSE(ActivityJZZBPanel::isOpen());
    EXPECT_NE(jzzb().pkgData(), nullptr);
}

TEST_F(EventGoodsMilitary, FailedRepliesShowTheirTextAndKeepTheData) {
    struct Case {
        bool action;
        int result;
        const char* text;
    };
    for (const Case c : {Case{false, 1, "JZZB_ac_wind_4"}, Case{false, 5, "JZZB_ac_wind_1"}, Case{true, 1, "JZZB_ac_wind_1"},
                         Case{true, 3, "JZZB_ac_wind_3"}, Case{true, 4, "JZZB_ac_wind_4"}, Case{true, 9, "JZZB_ac_wind_1"}}) {
        SCOPED_TRACE(c.text + std::string(" ") + std::to_string(c.result));
        jzzb().setPkg(w.parse<msg::DseMilitaryGoodsData>(kGoodsData));
        const auto before = w.toasts().size();
        w.clearSent();
        activities().heard.clear();
        activities().places.clear();
        if (c.action)
            w.deliverText<msg::DseMilitaryGoodsAction>("actiontype: 0 id: 1 result: " + std::to_string(c.result));
        else
            w.deliverText<msg::DseMilitaryGoodsData>("result: " + std::to_string(c.result));
        ASSERT_GT(w.toasts().size(), before);
        EXPECT_EQ(w.toasts().back(), english(c.text));
        EXPECT_EQ(jzzb().pkgData()->rechargedata(0).state(), 1);
        EXPECT_EQ(jzzb().pkgData()->itmenum1(), 5);
        EXPECT_TRUE(activities().places.names().empty()) << "no reward shown";
    }
}

TEST_F(EventGoodsMilitary, AnActionReplyPatchesItsRowAndShowsItsReward) {
    struct Case {
        const char* reply;
        std::function<void(const msg::DseMilitaryGoodsData&)> check;
        std::vector<ports::RewardDisplay> shown;
    };
    const Case cases[] = {
        {"actiontype: 0 id: 1 itmenum1: 7 itmenum2: 8",
         [](const msg::DseMilitaryGoodsData& d) {
             EXPECT_EQ(d.rechargedata(0).state(), 2);
             EXPECT_EQ(d.itmenum1(), 7);
             EXPECT_EQ(d.itmenum2(), 8);
         },
         {{335, 501, 1}}},
        {"actiontype: 1 id: 1 itmenum1: 4 itmenum2: 4",
         [](const msg::DseMilitaryGoodsData& d) { EXPECT_EQ(d.challengedata(0).state(), 2); },
         {{335, 511, 1}}},
        {"actiontype: 2 id: 1 count: 1 itmenum1: 99",
         [](const msg::DseMilitaryGoodsData& d) {
             EXPECT_EQ(d.discountdata(0).count(), 1);
             EXPECT_EQ(d.itmenum1(), 5);  // a purchase does not touch the tokens
         },
         {{335, 521, 1}}},
        // An id that matches no row changes no row, but the tokens are still taken.
        {"actiontype: 0 id: 9 itmenum1: 1 itmenum2: 2",
         [](const msg::DseMilitaryGoodsData& d) {
             EXPECT_EQ(d.rechargedata(0).state(), 1);
             EXPECT_EQ(d.itmenum1(), 1);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        jzzb().setPkg(w.parse<msg::DseMilitaryGoodsData>(kGoodsData));
        w.clearSent();
        activities().places.clear();
        w.deliverText<msg::DseMilitaryGoodsAction>(std::string("result: 0 ") + c.reply);
        c.check(*jzzb().pkgData());
        EXPECT_EQ(activities().places.of<ports::RewardDisplay>(), c.shown);
    }
}

// The exchange shows the row's item times the count the server exchanged, not the count asked for.
TEST_F(EventGoodsMilitary, AnExchangeShowsTheRepliedTimes) {
    jzzb().setPkg(w.parse<msg::DseMilitaryGoodsData>(kGoodsData));
    jzzb().GetGift(3, 1, 5);
    EXPECT_EQ(w.last<msg::DceMilitaryGoodsAction>().times(), 5);
    w.clearSent();
    activities().places.clear();
    w.deliverText<msg::DseMilitaryGoodsAction>("result: 0 actiontype: 3 id: 1 count: 3 times: 3 itmenum1: 2 itmenum2: 3");
    EXPECT_EQ(jzzb().pkgData()->exchangedata(0).count(), 3);
    EXPECT_EQ(jzzb().pkgData()->itmenum1(), 2);
    // The reward display's exchange mode: the row's item, its scale of 2 times the three exchanged.
    EXPECT_EQ(activities().places.of<ports::RewardDisplayList>(),
              (std::vector<ports::RewardDisplayList>{{336, {{1, 1004, 6}}}}));
    EXPECT_FALSE(CampaignFake::instance().has("openChest")) << "not the chest window";
}

TEST_F(EventGoodsMilitary, ActionRepliesBeforeTheFirstDataChangeNothing) {
    w.deliverText<msg::DseMilitaryGoodsAction>("result: 0 actiontype: 0 id: 1");
    EXPECT_EQ(jzzb().pkgData(), nullptr);
    EXPECT_TRUE(jzzb().flag_1 && jzzb().flag_2 && jzzb().flag_3 && jzzb().flag_4);
}

TEST_F(EventGoodsMilitary, TheFlagsFollowTheData) {
    jzzb().setPkg(w.parse<msg::DseMilitaryGoodsData>(kGoodsData));
    EXPECT_TRUE(jzzb().flag_1);
    EXPECT_FALSE(jzzb().flag_2);
    EXPECT_TRUE(jzzb().flag_3);
    // The last discounted good bought: the sale flag goes off.
    jzzb().ResetData(w.parse<msg::DseMilitaryGoodsAction>("actiontype: 2 id: 1 count: 0"));
    EXPECT_FALSE(jzzb().flag_3);
    jzzb().ResetData(w.parse<msg::DseMilitaryGoodsAction>("actiontype: 0 id: 1"));
    EXPECT_FALSE(jzzb().flag_1);
}

// A sell-out used to hide the sale flag for the rest of the process; a later
// data reply with stock lights it again.
TEST_F(EventGoodsMilitary, TheSaleFlagComesBackWhenLaterDataShowsStock) {
    jzzb().setPkg(w.parse<msg::DseMilitaryGoodsData>("discountdata { id: 1 count: 0 }"));
    EXPECT_FALSE(jzzb().flag_3);
    jzzb().setPkg(w.parse<msg::DseMilitaryGoodsData>("discountdata { id: 1 count: 0 } discountdata { id: 2 count: 4 }"));
    EXPECT_TRUE(jzzb().flag_3);
}

TEST_F(EventGoodsMilitary, TheRedDotFollowsTheFlagsWhileTheEventIsOpen) {
    struct Case {
        bool open;
        bool f1, f2, f3, f4;
        bool dot;
    };
    for (const Case c : {Case{true, false, false, false, true, true}, Case{true, false, false, false, false, false},
                         Case{true, true, false, false, false, true}, Case{false, true, true, true, true, false}}) {
        w.models[77]->on = c.open;
        jzzb().flag_1 = c.f1;
        jzzb().flag_2 = c.f2;
        jzzb().flag_3 = c.f3;
        jzzb().flag_4 = c.f4;
        w.clearSent();
        activities().heard.clear();
        jzzb().UpdateRedFlag();
        EXPECT_EQ(activities().dotsTold(77), std::vector<bool>{c.dot});
    }
}

// The first second of the game sets the dot from the flags once, for both
// twins; later seconds leave it to the replies.
TEST_F(EventGoodsMilitary, TheFirstTickUpdatesTheDotOnce) {
    w.models[77]->on = true;
    activities().heard.clear();
    ASSERT_TRUE(runTickRow("JZZBSystem.UpdateRedFlag"));
    ASSERT_TRUE(runTickRow("RiraruJZZBSystem.UpdateRedFlag"));
    EXPECT_EQ(activities().dotsTold(77), std::vector<bool>{true});
    activities().heard.clear();
    ASSERT_TRUE(runTickRow("JZZBSystem.UpdateRedFlag"));
    EXPECT_TRUE(activities().dotsTold(77).empty()) << "once only";
}

// A data reply asks the next second for one dot update, so the dot follows
// the data: here the event came online after the first second had cleared
// it. A failed data reply changes nothing.
TEST_F(EventGoodsMilitary, TheDotFollowsEachDataReplyOnTheNextSecond) {
    struct Case {
        const char* row;
        int entry;
        std::function<void(const std::string&)> deliver;
    };
    const std::vector<Case> cases = {
        {"JZZBSystem.UpdateRedFlag", 77, [&](const std::string& t) { w.deliverText<msg::DseMilitaryGoodsData>(t); }},
        {"RiraruJZZBSystem.UpdateRedFlag", 98,
         [&](const std::string& t) { w.deliverText<msg::DseSndWorldMilitaryGoodsData>(t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        w.models[c.entry]->on = false;
        ASSERT_TRUE(runTickRow(c.row));  // the first second, with the event closed
        w.models[c.entry]->on = true;
        activities().heard.clear();
        c.deliver("result: 1");
        ASSERT_TRUE(runTickRow(c.row));
        EXPECT_TRUE(activities().dotsTold(c.entry).empty()) << "a failed reply brings no update";
        c.deliver(kGoodsData);
        ASSERT_TRUE(runTickRow(c.row));
        EXPECT_EQ(activities().dotsTold(c.entry), std::vector<bool>{true});
        activities().heard.clear();
        ASSERT_TRUE(runTickRow(c.row));
        EXPECT_TRUE(activities().dotsTold(c.entry).empty()) << "once per reply";
    }
}

TEST_F(EventGoodsMilitary, TheTipsReplyOnlyEverLightsTheDot) {
    w.deliverText<msg::DseMilitaryGoodsTips>("rewardtips: false");
    EXPECT_TRUE(activities().dotsTold(77).empty());
    w.deliverText<msg::DseMilitaryGoodsTips>("rewardtips: true");
    EXPECT_EQ(activities().dotsTold(77), std::vector<bool>{true});
}

TEST_F(EventGoodsMilitary, TheTwinsNameTheirEntriesAndPages) {
    auto& r = RiraruJZZBSystem::instance();
    // The switch row's localised columns (title, page labels) are texts by the row's keys.
    w.text("Config_MilitarygoodsSwitch_8_1", "Spring goods");
    w.text("Config_MilitarygoodsSwitch_10_1", "Challenge");
    w.text("Config_MilitarygoodsSwitch_12_1", "Exchange");
    EXPECT_EQ(jzzb().getTitleStr(), "Spring goods");
    EXPECT_EQ(jzzb().getUIPushButtonNORMALIMG(), "jzzb_entry.png");
    EXPECT_EQ(jzzb().getACPanelButtonPRESSEDIMG(), "tab_light.png");
    EXPECT_EQ(jzzb().getBtnStrByid(2), "Challenge");
    EXPECT_EQ(jzzb().getBtnStrByid(7), "Exchange");
    EXPECT_EQ(r.getUIPushButtonNORMALIMG(), "legion_packs.png");
    EXPECT_EQ(r.getBtnStrByid(1), english("panel_activity_riraru_jzzb_btn_1"));
    EXPECT_EQ(r.getBtnStrByid(0), english("JZZB_ac_btn_4"));
    // Without the edition's row the normal world's names are empty.
    w.switches({{77, "7"}});
    EXPECT_EQ(jzzb().getTitleStr(), "");
    const auto face = test::activityEntryFace(77);
    ASSERT_TRUE(face.has_value());
    EXPECT_EQ(face->name, "");
}

TEST_F(EventGoodsMilitary, TheRiraruTwinRunsOnItsOwnMessagesAndScreen) {
    ASSERT_TRUE(test::openActivityEntry(98));
    EXPECT_EQ(w.sentCount("DceSndWorldMilitaryGoodsData"), 1);
    w.deliverText<msg::DseSndWorldMilitaryGoodsData>(kGoodsData);
    EXPECT_TRUE(ActivityRiraruJZZBPanel::isOpen());
    EXPECT_FALSE(ActivityJZZBPanel::isOpen());
    EXPECT_EQ(JZZBSystem::instance().pkgData(), nullptr);
    w.clearSent();
    w.deliverText<msg::DseSndWorldMilitaryGoodsAction>("result: 0 actiontype: 0 id: 1 itmenum1: 3");
    EXPECT_EQ(RiraruJZZBSystem::instance().pkgData()->rechargedata(0).state(), 2);
    // Its recharge row comes from its own table.
    EXPECT_EQ(activities().places.of<ports::RewardDisplay>(), (std::vector<ports::RewardDisplay>{{335, 601, 1}}));
    activities().heard.clear();
    w.deliverText<msg::DseSndWorldMilitaryGoodsTips>("rewardtips: true");
    EXPECT_EQ(activities().dotsTold(98), std::vector<bool>{true});
}

TEST_F(EventGoodsMilitary, TheScreensButtonsSendTheRowsActions) {
    test::openActivityEntry(77);
    w.deliverText<msg::DseMilitaryGoodsData>(kGoodsData);
    auto p = ActivityJZZBPanel::panel();
    ASSERT_NE(p, nullptr);
    struct Case {
        int page, type;
    };
    for (const Case c : {Case{1, 0}, Case{3, 2}}) {
        p->showPage(c.page);
        const auto rows = p->rows();
        ASSERT_FALSE(rows.empty());
        w.clearSent();
        rows[0].tap();
        ASSERT_EQ(w.sentCount("DceMilitaryGoodsAction"), 1);
        EXPECT_EQ(w.last<msg::DceMilitaryGoodsAction>().actiontype(), c.type);
        EXPECT_EQ(w.last<msg::DceMilitaryGoodsAction>().id(), 1);
    }
}

// The exchange asks for a quantity first: up to what the tokens (5 and 6 at
// one each) and the row's limit of 10 allow.
TEST_F(EventGoodsMilitary, TheExchangeDialogStepsWithinTheTokensHeld) {
    test::openActivityEntry(77);
    w.deliverText<msg::DseMilitaryGoodsData>(kGoodsData);
    auto p = ActivityJZZBPanel::panel();
    p->showPage(4);
    w.clearSent();
    p->rows()[0].tap();
    EXPECT_EQ(w.sentCount("DceMilitaryGoodsAction"), 0);
    auto alert = ActivityJZZBExchangeAlert::panel();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->maxCount(), 5);
    alert->step(10);
    EXPECT_EQ(alert->quantity, 5);
    EXPECT_TRUE(w.toasts().empty());
    // A step past either end keeps the count and says why.
    for (int delta : {1, 10}) alert->step(delta);
    EXPECT_EQ(alert->quantity, 5);
    EXPECT_EQ(w.toasts(), std::vector<std::string>(2, "No more than 5 can be exchanged now."));
    alert->step(-1);
    alert->step(-10);
    EXPECT_EQ(alert->quantity, 1);
    alert->step(-1);
    EXPECT_EQ(alert->quantity, 1);
    EXPECT_EQ(w.toasts().back(), "At least one is exchanged.");
    alert->step(2);
    alert->exchange();
    EXPECT_FALSE(ActivityJZZBExchangeAlert::isOpen());
    ASSERT_EQ(w.sentCount("DceMilitaryGoodsAction"), 1);
    EXPECT_EQ(w.last<msg::DceMilitaryGoodsAction>().actiontype(), 3);
    EXPECT_EQ(w.last<msg::DceMilitaryGoodsAction>().times(), 3);
}

// An exchange row without a name of its own names its goods as the drop
// tables do (gold by the resource's name), and goods no table names as
// unknown goods: the row and the quantity dialog never show a bare id.
TEST_F(EventGoodsMilitary, TheExchangeGoodsReadTheirNameNeverTheirId) {
    w.files["config/JPMilitarygoodsExchange.txt"] =
        "h\nh\n1\t3\t0\t300\t\t9003\t2\t9004\t2\t5\n2\t1\t1\t1\t\t9003\t1\t9004\t1\t1\n";
    ASSERT_TRUE(test::openActivityEntry(98));
    w.deliverText<msg::DseSndWorldMilitaryGoodsData>(kGoodsData);
    auto p = ActivityRiraruJZZBPanel::panel();
    ASSERT_NE(p, nullptr);
    p->showPage(4);
    const auto rows = p->rows();
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Gold x300", "Unknown goods x1"}));
    ASSERT_EQ(rows.size(), 2u);
    rows[1].tap();
    auto alert = ActivityJZZBExchangeAlert::panel();
    ASSERT_NE(alert, nullptr);
    auto* asked = dynamic_cast<engine::Label*>(alert->layout->findPath("middle/txt_introduce").get());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getString(), "How many \"Unknown goods\" to exchange:");
}

}  // namespace
}  // namespace kh::test
