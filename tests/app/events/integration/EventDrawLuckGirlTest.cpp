// The lucky goddess: the token stock gates the draws, the gems gate the
// purchases; the data reply opens the screen only when the catalogue armed
// it; a draw reply takes the single or the ten-fold finish by its drop
// count; a bought token is drawn at once; the point rewards.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "EnglishText.h"
#include "EventDrawTestWorld.h"
#include "app/events/LuckGirlSystem.h"
#include "app/events/screens/EventDrawScreens.h"
#include "lottery.pb.h"
#include "FleetFake.h"

namespace kh::test {
namespace {

// Prices 100 / 900, toast values 10 / 100, tokens 2101 (free) and 2102 (paid).
constexpr const char* kEventDrawGoddessPara = "100|900|0|0|0|0|0|0|10|100|2101|2102";

// The parameters are set on switch 16, the same id that open() taps, and they are in place before
// any test step runs. Counting from one, the prices are fields 1 and 2, the toast values 9 and 10,
// the token ids 11 and 12.
struct EventDrawGoddessWorld : EventDrawTestWorld {
    EventDrawGoddessWorld() { switchPara(16, kEventDrawGoddessPara); }
    LuckGirlSystem& goddess() { return LuckGirlSystem::instance(); }
    // The order matters: the tap arms the screen, and a data reply that comes unarmed opens
    // nothing.
    void open() {
        tapEntry(16);
        deliverText<msg::DseLuckyGoddessData>("poolnum: 1200 data { name: \"Tidewatch\" drop { type: 4 count: 500 } }");
    }
};

TEST(EventDrawLuckGirl, TheTokenStockGatesTheDraws) {
    struct Case {
        int free, paid, times;
        bool sent;
        int type;
    };
    // Free and paid tokens count together: 4 + 5 = 9 stops a ten-fold draw and 4 + 6 = 10 lets it
    // through. The type sent is 0 for one draw and 1 for ten, whichever tokens pay. Five is not a
    // draw size, so nothing is sent even with 18 tokens.
    const std::vector<Case> cases = {
        {1, 0, 1, true, 0}, {0, 0, 1, false, 0}, {4, 5, 10, false, 0},
        {4, 6, 10, true, 1}, {0, 10, 10, true, 1}, {9, 9, 5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.free) + "+" + std::to_string(c.paid) + " for " + std::to_string(c.times));
        EventDrawGoddessWorld w;
        loadShippedTexts({"panel_luckgirl_"});
        w.bag({{2101, c.free}, {2102, c.paid}});
        w.clearSent();
        w.goddess().CostTen(c.times);
        EXPECT_EQ(w.sentCount("DceLuckyGoddnessForCharge"), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(w.last<msg::DceLuckyGoddnessForCharge>().type(), c.type);
        }
        // Mirrors the stock rule for the toast. With 9 tokens for ten draws, 9 < 10 and the toast
        // is due; with 18 tokens for five, the bound is 1, so the unsupported size is dropped
        // without a word.
        const bool short_ = c.free + c.paid < (c.times == 10 ? 10 : 1);
        EXPECT_EQ(w.toasted(english("panel_luckgirl_not_enough", {static_cast<long long>(c.times)})), short_) << ::testing::PrintToString(w.toasts());
    }
}

TEST(EventDrawLuckGirl, APurchaseNeedsThePriceInGems) {
    struct Case {
        int times, gems;
        bool sent;
        int id;
    };
    // Having exactly the price is enough: 100 gems buy the single token and 99 do not, 900 buy the
    // ten and 899 do not. The id sent is 1 for the single purchase and 2 for the ten, not the
    // number of tokens.
    for (const Case& c : std::vector<Case>{{1, 100, true, 1}, {1, 99, false, 0}, {10, 900, true, 2}, {10, 899, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.times) + " for " + std::to_string(c.gems));
        EventDrawGoddessWorld w;
        loadShippedTexts({"panel_luckgirl_"});
        w.gems(c.gems);
        w.clearSent();
        w.goddess().buyLuckGirlItem(c.times);
        EXPECT_EQ(w.sentCount("DceLuckyGodBuyItem"), c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(w.last<msg::DceLuckyGodBuyItem>().id(), c.id);
            EXPECT_EQ(w.last<msg::DceLuckyGodBuyItem>().mode(), 2);
        } else {
            // The shortage is told before anything is sent, with the same text key that the
            // purchase reply uses for its code 1.
            EXPECT_TRUE(w.toasted(english("panel_luckgirl_wind_1001")));
        }
    }
}

TEST(EventDrawLuckGirl, TheDataReplyOpensTheScreenOnlyWhenArmed) {
    EventDrawGoddessWorld w;
    w.deliverText<msg::DseLuckyGoddessData>("poolnum: 5");
    EXPECT_FALSE(LuckGirlPanel::isOpen()) << "nobody asked";
    w.clearSent();
    w.tapEntry(16);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePropList", "DceLuckyGoddessData"}))
        << "the token stock is read from the bag, asked for while none has come";
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseLuckyGoddessData>("poolnum: 1200 data { name: \"Tidewatch\" }");
    EXPECT_FALSE(w.waiting());
    ASSERT_TRUE(LuckGirlPanel::isOpen());
    // Opening the screen spends the arming flag, so after a close the next reply needs a new tap.
    EXPECT_FALSE(w.goddess().Open);
    // While open, a data reply is a silent refresh of the pool and the winners.
    w.deliverText<msg::DseLuckyGoddessData>("poolnum: 1300 data { name: \"Greywake\" } data { name: \"Saltmarsh\" }");
    // The refresh replaces the winners instead of adding to them: one name before and two in this
    // reply leave two, not three.
    EXPECT_EQ(LuckGirlPanel::panel()->pool, 1300);
    EXPECT_EQ(LuckGirlPanel::panel()->winners.size(), 2u);
    // With the bag known, the tap asks for the data alone.
    w.bag({{2101, 1}});
    LuckGirlPanel::close();
    w.clearSent();
    w.tapEntry(16);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLuckyGoddessData"});
}

TEST(EventDrawLuckGirl, ADrawTakesItsFinishByTheDropCount) {
    struct Case {
        const char* what;
        bool oneMore;
        int drops;
        bool wheelOne, wheelTen, chest, ten;
    };
    // Two choices are crossed here. The one-more flag picks between the wheel and the direct
    // windows, and the number of drops in the reply picks between single and ten-fold. The first
    // row asks for ten and gets one, which proves that the request's size is not used.
    const std::vector<Case> cases = {
        {"one drop after a ten-fold request: the single wheel", false, 1, true, false, false, false},
        {"ten drops: the ten-fold wheel", false, 10, false, true, false, false},
        {"one more, one drop: the chest window", true, 1, false, false, true, false},
        {"one more, ten drops: the ten-fold window", true, 10, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventDrawGoddessWorld w;
        // Twenty paid tokens cover either ten-fold request, so the stock check never stops a case
        // before its reply.
        w.bag({{2102, 20}});
        w.open();
        ASSERT_TRUE(LuckGirlPanel::isOpen());
        if (c.oneMore)
            w.goddess().TenMoreLuck();
        else
            w.goddess().CostTen(10);
        // Clearing after the draw leaves just what the reply itself triggers to be counted below.
        w.clearSent();
        std::string drops;
        for (int i = 0; i < c.drops; ++i) drops += " droplist { type: 1 id: 1004 count: 1 }";
        // Both lists carry the same drops, so the expected counts hold whichever list a finish
        // reads.
        const std::string text = "result: 0 type: 1 droplist {" + drops + " } reallist {" + drops + " }";
        w.deliverText<msg::DseLuckyGoddnessForCharge>(text);
        EXPECT_FALSE(w.waiting());
        const bool wheel = c.wheelOne || c.wheelTen;
        EXPECT_EQ(LuckGirlResultPanel::isOpen(), wheel);
        if (wheel) {
            EXPECT_EQ(LuckGirlResultPanel::panel()->lines.size(), static_cast<std::size_t>(c.drops));
        }
        EXPECT_EQ(CampaignFake::instance().has("openChest"), c.chest)
            << ::testing::PrintToString(CampaignFake::instance().calls);
        EXPECT_EQ(w.fleet->has("DropsWindow"), c.ten) << ::testing::PrintToString(w.fleet->calls);
        EXPECT_EQ(w.sentCount("DceLuckyGoddessData"), c.ten ? 0 : 1) << "the pool is asked for again, silently";
        // The flag lasts for one result; left up, it would send the next ordinary draw past the
        // wheel.
        EXPECT_FALSE(w.goddess().oneMoreTime);
        // Each of the four finishes must give back both touch flags and the refresh flag,
        // including the two that never show the wheel.
        EXPECT_TRUE(LuckGirlPanel::panel()->onceTouch && LuckGirlPanel::panel()->tenTouch);
        EXPECT_TRUE(LuckGirlPanel::panel()->isCanFresh);
    }
}

TEST(EventDrawLuckGirl, APurchaseReplyShowsItsCodeAndABoughtTokenIsDrawnAtOnce) {
    struct Case {
        int res, id, mode;
        const char* toast;
        const char* draw;  // the draw sent after, "" for none
    };
    // A non-zero res picks the text alone, and a code without its own text, such as 7, falls to
    // 1004. With res 0 the id and mode pick it: id 1 with mode 2 gives 120, while the unknown id 3
    // gives 1004. A draw follows only for mode 2 with a known id: id 1 draws once (type 0), id 2
    // ten-fold (type 1).
    const std::vector<Case> cases = {
        {1, 1, 2, "panel_luckgirl_wind_1001", ""}, {2, 1, 1, "panel_luckgirl_wind_1002", ""},
        {3, 1, 1, "panel_luckgirl_wind_1003", ""}, {7, 1, 1, "panel_luckgirl_wind_1004", ""},
        {0, 1, 1, "panel_luckgirl_wind_110", ""},  {0, 1, 2, "panel_luckgirl_wind_120", "type: 0"},
        {0, 2, 2, "panel_luckgirl_wind_220", "type: 1"}, {0, 3, 2, "panel_luckgirl_wind_1004", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        EventDrawGoddessWorld w;
        // The purchase's tokens are in the bag when its reply comes.
        w.bag({{2102, 10}});
        w.clearSent();
        w.deliverText<msg::DseLuckyGodBuyItem>("res: " + std::to_string(c.res) + " id: " + std::to_string(c.id) +
                                              " mode: " + std::to_string(c.mode));
        EXPECT_TRUE(w.toasted(c.toast)) << ::testing::PrintToString(w.toasts());
        EXPECT_EQ(w.sentCount("DceLuckyGoddnessForCharge"), *c.draw ? 1 : 0);
        if (*c.draw) {
            EXPECT_EQ(w.last<msg::DceLuckyGoddnessForCharge>().type(), std::string(c.draw) == "type: 0" ? 0 : 1);
        }
    }
}

TEST(EventDrawLuckGirl, OneMoreWithTooFewTokensStillShowsTheNextResultDirectly) {
    EventDrawGoddessWorld w;
    loadShippedTexts({"panel_luckgirl_"});
    w.open();
    w.clearSent();
    // The bag is empty, so the draw is refused with a toast, yet the one-more flag goes up all the
    // same.
    w.goddess().OneMoreLuck();
    EXPECT_EQ(w.sentCount("DceLuckyGoddnessForCharge"), 0);
    EXPECT_TRUE(w.toasted(english("panel_luckgirl_not_enough", {1LL})));
    EXPECT_TRUE(w.goddess().oneMoreTime);
    // The flag outlives the refusal, so this free draw's reply, which carries reallist alone, goes
    // to the chest window and takes the flag down.
    w.deliverText<msg::DseLuckyGoddessForFree>("res: 0 reallist { droplist { type: 1 id: 1004 count: 1 } }");
    EXPECT_TRUE(CampaignFake::instance().has("openChest"));
    EXPECT_FALSE(w.goddess().oneMoreTime);
}

TEST(EventDrawLuckGirl, ThePointRewardsOpenTheirScreenAndClaimTheFirstOpenOne) {
    EventDrawGoddessWorld w;
    loadShippedTexts({"panel_luckgirl_"});
    // Unlike the data reply, this one opens its screen without being armed.
    w.deliverText<msg::DseGoddessRewardData>("points: 120 rewardlist: 1");
    ASSERT_TRUE(LuckgirlRewardPanel::isOpen());
    EXPECT_EQ(w.goddess().points, 120);
    EXPECT_EQ(w.goddess().rewardlist, std::vector<int>{1});
    w.clearSent();
    w.frame();
    ASSERT_TRUE(press(LuckgirlRewardPanel::panel()->node("btn_one/btn_red")));
    EXPECT_EQ(w.sentCount("DceGoddessReward"), 1);
    // Index 1 is already in the reward list, so the button claims the next one, 2.
    EXPECT_EQ(w.last<msg::DceGoddessReward>().index(), 2);
    w.deliverText<msg::DseGoddessReward>("res: 1");
    EXPECT_TRUE(w.toasted(english("panel_luckgirl_reward_res_1")));
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST(EventDrawLuckGirl, TheFreeButtonDrawsOnceTheWaitHasPassedElseClaimsTheToken) {
    struct Case {
        long long since;  // seconds since the last free draw
        const char* sent;
    };
    // The wait is 21600 seconds, six hours, with the bound included: at exactly 21600 the button
    // draws for free, and one second earlier it claims the token instead.
    for (const Case& c : std::vector<Case>{{21600, "DceLuckyGoddessForFree"}, {21599, "DceLuckyGodBuyItem"}}) {
        SCOPED_TRACE(c.since);
        EventDrawTestWorld w;
        w.clockAt(1'000'000);
        // Read after the clock is set and from the server clock, so the last free time lies
        // exactly c.since seconds back.
        const long long now = ServerClock::instance().getOldServerTime();
        // Arms the screen by hand in place of the catalogue tap, so the data reply opens it.
        LuckGirlSystem::instance().Open = true;
        w.deliverText<msg::DseLuckyGoddessData>("lastfreetime: " + std::to_string(now - c.since));
        ASSERT_TRUE(LuckGirlPanel::isOpen());
        w.clearSent();
        w.frame();
        ASSERT_TRUE(press(LuckGirlPanel::panel()->node("btn_free/btn_red")));
        EXPECT_EQ(w.sent(), std::vector<std::string>{c.sent});
        EXPECT_TRUE(w.waiting());
    }
}

}  // namespace
}  // namespace kh::test
