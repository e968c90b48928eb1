// The limited captain recruitment: the bar entry asks for the pieces, the
// ranking and the state in that order and the state opens the screen once;
// the ranking (type 9) fills its rows; a draw tells its captains and adds
// its score; purchases and failures show their texts; the free draw waits a
// day after the last one.

#include <gtest/gtest.h>

#include "HubGiftWorld.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/game/models/PlayerOptData.h"
#include "app/ports/Events.h"
#include "arena.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

TEST(EventLimitCaptain, TheEntryAsksInOrderAndTheStateOpensTheScreenOnce) {
    HubGiftWorld w;
    w.text("panel_limit_captain_place", "Place #0#, score #1#");
    w.clearSent();
    ports::events().ActivityEventOpener.open(33);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCaptainPieceList", "DceRankList", "DceLimitCaptainData"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), LimitCaptainPanel::kRankType);
    EXPECT_EQ(LimitCaptainState::instance().model, 33);
    w.deliverText<msg::DseRankList>("type: 9 data { list { name: \"A\" rank: 1 score: 90 } }");
    EXPECT_FALSE(LimitCaptainPanel::isOpen()) << "the ranking alone opens nothing";
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 3 totalscore: 40 lastfreetime: 0");
    auto p = LimitCaptainPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(w.shows<LimitCaptainPanel>("Place 3, score 40"));
    ASSERT_EQ(p->shown().rows.size(), 1u);
    EXPECT_EQ(p->shown().rows[0].name, "1. A");
    p->closePanel();
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 2 totalscore: 50");
    EXPECT_FALSE(LimitCaptainPanel::isOpen()) << "opened once; a later state only refreshes";
}

TEST(EventLimitCaptain, DrawsAndPurchasesTellTheirResults) {
    HubGiftWorld w;
    w.level(60);
    w.text("panel_limit_captain_place", "Place #0#, score #1#");
    w.text("panel_limit_captain_draw_1", "No items");
    w.text("panel_shop_spy_txt_windword_2", "No gems");
    LimitCaptainPanel::openFrom(32);
    w.deliverText<msg::DseLimitCaptainData>("res: 0 rank: 3 totalscore: 40 lastfreetime: 0");
    auto p = LimitCaptainPanel::panel();
    ASSERT_TRUE(p);
    w.clearSent();
    p->shown().actions[0].tap();
    EXPECT_EQ(w.last<msg::DceLimitCaptain>().mode(), LimitCaptainPanel::kFree) << "no free draw taken yet";
    w.deliverText<msg::DseLimitCaptain>("mode: 3 res: 0 captainlist: [7, 8] ishave: [true, false] score: 20");
    EXPECT_TRUE(w.shows<LimitCaptainPanel>("Place 3, score 60"));
    w.deliverText<msg::DseLimitCaptain>("mode: 2 res: 1");
    EXPECT_EQ(w.toasts().back(), "No items");
    w.deliverText<msg::DseBuyLimitCaptain>("type: 1 res: 1");
    EXPECT_EQ(w.toasts().back(), "No gems");
    const auto before = w.toasts().size();
    w.deliverText<msg::DseBuyLimitCaptain>("type: 1 res: 2");
    EXPECT_EQ(w.toasts().size(), before) << "code 2 shows nothing";
    w.deliverText<msg::DseLimitCaptainData>("res: 5");
    EXPECT_TRUE(w.shows<LimitCaptainPanel>("Place 3, score 60")) << "a refused state changes nothing";
}

}  // namespace
}  // namespace kh::test
