// The navy supply: the counts rebuilt per reply, the live buttons they give,
// the screen opened or refreshed by the info reply, the failure texts, and
// the first login of each server day that lights the catalogue dot.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "ActivityEntryTaps.h"
#include "EventGoodsWorld.h"
#include "app/models/PlayerDataEvents.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/shell/managers/EventManager.h"
#include "platform/KeyValueStore.h"

namespace kh::test {
namespace {

class EventGoodsNavySupply : public ::testing::Test {
protected:
    ActivityHJTGSystem& hjtg() { return ActivityHJTGSystem::instance(); }
    EventGoodsWorld w;
};

TEST_F(EventGoodsNavySupply, TheTapClearsTheDayDotAndTheInfoOpensTheScreen) {
    w.clockAt(1767225600);
    hjtg().recordLoginTime();
    ASSERT_TRUE(hjtg().dayFirstLogin());
    ASSERT_TRUE(test::openActivityEntry(114));
    EXPECT_FALSE(hjtg().dayFirstLogin());
    EXPECT_EQ(w.last<msg::DceNavySupply>().opcode(), 1);
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseNavySupply>(
        "opcode: 1 ret: 0 score: 40 recharge: 12 items { id: 1 times: 1 rechargetimes: 2 } items { id: 7 times: 1 } "
        "shopitems { id: 2 times: 1 }");
    EXPECT_FALSE(w.waiting());
    ASSERT_TRUE(ActivityHJTGPanel::isOpen());
    EXPECT_EQ(hjtg().score, 40);
    EXPECT_EQ(hjtg().recharge, 12);
    // Every table row has a record; ids not in the tables are dropped.
    EXPECT_EQ(hjtg().itemStatus.size(), 2u);
    EXPECT_EQ(hjtg().itemStatus.count(7), 0u);
    EXPECT_EQ(hjtg().itemStatus[2].rechargetimes, 0);
    EXPECT_EQ(hjtg().shopStatus[2].times, 1);
    // A second info reply refreshes the open screen and opens nothing more.
    w.deliverText<msg::DseNavySupply>("opcode: 1 ret: 0 score: 5");
    EXPECT_EQ(hjtg().score, 5);
    EXPECT_TRUE(ActivityHJTGPanel::isOpen());
}

TEST_F(EventGoodsNavySupply, TheButtonsFollowTheCounts) {
    w.deliverText<msg::DseNavySupply>(
        "opcode: 1 ret: 0 score: 50 items { id: 1 times: 2 rechargetimes: 2 } items { id: 2 times: 3 rechargetimes: 4 } "
        "shopitems { id: 1 times: 40 } shopitems { id: 2 times: 2 }");
    // Pack 1: received as often as earned, and at its limit of 2.
    EXPECT_FALSE(hjtg().canReceive(1));
    EXPECT_TRUE(hjtg().reachMax(1));
    // Pack 2: one more earned than received, but at its limit of 3.
    EXPECT_TRUE(hjtg().canReceive(2));
    EXPECT_TRUE(hjtg().reachMax(2));
    // Shop item 1 has no limit; item 2's limit of 2 is used up.
    EXPECT_TRUE(hjtg().canBuyById(1));
    EXPECT_EQ(hjtg().leftBuyTimes(1), -1);
    EXPECT_FALSE(hjtg().canBuyById(2));
    EXPECT_EQ(hjtg().leftBuyTimes(2), 0);
    EXPECT_TRUE(hjtg().canBuy());
    w.deliverText<msg::DseNavySupply>("opcode: 3 ret: 0 score: 29 shopitems { id: 1 times: 41 }");
    EXPECT_FALSE(hjtg().canBuyById(1));  // below its price of 30
    EXPECT_FALSE(hjtg().canBuy());
}

TEST_F(EventGoodsNavySupply, RepliesPerOpcode) {
    w.deliverText<msg::DseNavySupply>("opcode: 1 ret: 0 score: 50 recharge: 9 shopitems { id: 1 times: 4 }");
    w.clearSent();
    CampaignFake::instance().calls.clear();
    hjtg().receiveAward(1);
    EXPECT_EQ(w.last<msg::DceNavySupply>().id(), 1);
    w.deliverText<msg::DseNavySupply>(
        "opcode: 2 ret: 0 score: 51 id: 1 items { id: 1 times: 1 rechargetimes: 1 } droplist { droplist { type: 1 id: 1010 count: 3 } }");
    EXPECT_EQ(hjtg().dropList.size(), 1u);
    EXPECT_EQ(CampaignFake::instance().count("openChest"), 1);
    EXPECT_EQ(hjtg().itemStatus[1].times, 1);
    // An update of the counts changes packs, score and recharge but not the shop.
    w.deliverText<msg::DseNavySupply>("opcode: 4 ret: 0 score: 60 recharge: 20 items { id: 2 rechargetimes: 1 }");
    EXPECT_EQ(hjtg().score, 60);
    EXPECT_EQ(hjtg().recharge, 20);
    EXPECT_EQ(hjtg().itemStatus[1].times, 0);
    EXPECT_EQ(hjtg().shopStatus[1].times, 4);
    struct Case {
        int opcode, ret;
        const char* text;
    };
    for (const Case c : {Case{1, 3, "panel_ShipsDetailpanelB_lock_fail"}, Case{2, 1, "panel_activity_recharge_gift_error_2"},
                         Case{2, 5, "panel_ShipsDetailpanelB_lock_fail"}, Case{3, 2, "panel_ShipsDetailpanelB_lock_fail"}}) {
        w.deliverText<msg::DseNavySupply>("opcode: " + std::to_string(c.opcode) + " ret: " + std::to_string(c.ret) + " score: 1");
        EXPECT_EQ(w.toasts().back(), english(c.text));
        EXPECT_EQ(hjtg().score, 60);
    }
}

TEST_F(EventGoodsNavySupply, TheNewDayRefreshAsksOnlyWhileTheScreenIsOpen) {
    w.switches({{114, ""}});
    hjtg().RequestNewDayRefresh();
    EXPECT_EQ(w.sentCount("DceNavySupply"), 0);
    w.deliverText<msg::DseNavySupply>("opcode: 1 ret: 0");
    hjtg().RequestNewDayRefresh();
    EXPECT_EQ(w.sentCount("DceNavySupply"), 1);
    w.models[114]->on = false;
    hjtg().RequestNewDayRefresh();
    EXPECT_EQ(w.sentCount("DceNavySupply"), 1);
}

TEST_F(EventGoodsNavySupply, OnlyTheFirstLoginOfAServerDayLightsTheDot) {
    w.clockAt(1767225600);  // 2026-01-01 00:00 UTC
    auto& login = hjtg();
    login.recordLoginTime();
    EXPECT_TRUE(login.dayFirstLogin());
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey("HJTG_DAYTIME_RECORD"), "20260101");
    // A second start on the same day, after the tap has cleared the dot.
    ASSERT_TRUE(test::openActivityEntry(114));
    ASSERT_FALSE(login.dayFirstLogin());
    login.recordLoginTime();
    EXPECT_FALSE(login.dayFirstLogin());
    w.clockAt(1767225600 + 86400);
    login.recordLoginTime();
    EXPECT_TRUE(login.dayFirstLogin());
}

// The run's first arrival of the player's data notes the server day (and so
// lights the day's dot); later arrivals of the record, on a later day too,
// leave it for the next start. (The home port's login replies tell the first
// arrival once, tested there; this world has no home port, so the test tells
// both events.)
TEST_F(EventGoodsNavySupply, TheRunsFirstArrivalNotesTheDayAndLaterRecordsDoNot) {
    w.clockAt(1767225600);  // 2026-01-01 00:00 UTC
    auto& store = platform::KeyValueStore::instance();
    ASSERT_TRUE(store.getStringForKey(ActivityHJTGSystem::KEY_DAY_TIME).empty());
    dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
    EXPECT_FALSE(hjtg().dayFirstLogin()) << "a refresh of the record is no arrival";
    dispatchGameEvent(FirstPlayerDataArrived{});
    EXPECT_TRUE(hjtg().dayFirstLogin());
    EXPECT_EQ(store.getStringForKey(ActivityHJTGSystem::KEY_DAY_TIME), "20260101");
    ASSERT_TRUE(test::openActivityEntry(114));
    ASSERT_FALSE(hjtg().dayFirstLogin());
    w.clockAt(1767225600 + 86400);
    dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
    EXPECT_FALSE(hjtg().dayFirstLogin()) << "the next day's record arrives within the same run";
    EXPECT_EQ(store.getStringForKey(ActivityHJTGSystem::KEY_DAY_TIME), "20260101");
}

TEST_F(EventGoodsNavySupply, TheShopScreenShowsWhatWasBought) {
    w.deliverText<msg::DseNavySupply>("opcode: 1 ret: 0 score: 100");
    ActivityHJTGShopPanel::open();
    EXPECT_TRUE(hjtg().OpenShopPanel);
    const auto rows = ActivityHJTGShopPanel::panel()->rows();
    ASSERT_EQ(rows.size(), 2u);
    w.clearSent();
    rows[0].tap();
    EXPECT_EQ(w.last<msg::DceNavySupply>().shopitemid(), 1);
    w.deliverText<msg::DseNavySupply>("opcode: 3 ret: 0 score: 70 shopitemid: 1 shopitems { id: 1 times: 1 }");
    EXPECT_EQ(hjtg().score, 70);
    ActivityHJTGShopPanel::close();
    EXPECT_FALSE(hjtg().OpenShopPanel);
}

}  // namespace
}  // namespace kh::test
