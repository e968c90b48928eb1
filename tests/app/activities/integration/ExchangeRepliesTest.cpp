// The exchange replies: the captain exchange's data in the super exchange's
// shape, the exchange results' texts, the recharge exchange's open flag and
// the notice after a recharge with its level and server-age gate.

#include <gtest/gtest.h>

#include "ChannelLog.h"
#include "../WelfareWorld.h"
#include "../../client/ProductionReplies.h"
#include "ActivityEntryTaps.h"
#include "app/activities/WelfareSystem.h"
#include "app/shell/managers/ModelManager.h"
#include "app/ports/activities/RechargeExchangeKept.h"
#include "app/shell/managers/ModelManager.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "bag.pb.h"
#include "EventsFake.h"

namespace kh::test {
namespace {

// Taps activity entries, plays the server's replies into a WelfareWorld and checks what follows:
// the kept exchange data, the opened screen, the toasts and the requests sent. A tap on an entry
// arms one opening, so the data reply after it opens the screen, while a later reply only replaces
// the data. Both exchanges share one set of data and one panel, whose kind is 1 for the captain
// exchange. The table-driven tests build a new world for each case, so no toast or request carries
// over.
TEST(ExchangeReplies, TheCaptainExchangeTakesTheSuperExchangesShapeAndOpensWhenArmed) {
    WelfareWorld w;
    auto& welfare = WelfareSystem::instance();
    test::openActivityEntry(34);
    EXPECT_EQ(w.sentCount("DceSuperExchangeInfo"), 1);
    w.clearSent();
    // The items are split into two lists matched by index: 3 with 1 and 5 with 0 become ids {3, 5}
    // and times {1, 0}.
    w.deliverText<msg::DseSuperExchangeInfo>("point: 120 items { id: 3 num: 1 } items { id: 5 num: 0 }");
    EXPECT_FALSE(w.waiting());
    EXPECT_EQ(welfare.exchangeData().spyscore, 120);
    EXPECT_EQ(welfare.exchangeData().ids, (std::vector<int>{3, 5}));
    EXPECT_EQ(welfare.exchangeData().times, (std::vector<int>{1, 0}));
    auto p = SuperDHPanel::panel();
    ASSERT_TRUE(p) << "the armed captain exchange opens the shared exchange screen";
    EXPECT_EQ(p->kind, 1);
    // The panel is closed first so that a wrong reopening by the second reply would show.
    SuperDHPanel::close();
    w.clearSent();
    w.deliverText<msg::DseConsumeExchangeData>("spyscore: 40 spyexchange_ids: 9 spyexchange_times: 2");
    EXPECT_FALSE(SuperDHPanel::isOpen()) << "a second data reply only replaces the data";
    EXPECT_EQ(welfare.exchangeData().ids, (std::vector<int>{9}));
}

TEST(ExchangeReplies, AnExchangeResultShowsItsTextAndAlwaysRefreshes) {
    struct Case {
        const char* what;
        bool captain;  // the captain exchange's reply (`sucess`) or the super exchange's (`res`)
        int code, num;
        // With code 0 this is the tail after the entry's name; with another code it is a text key.
        const char* toast;  // "" for none
    };
    // The amount shown is the count times the entry's ten: 3 exchanges read " X 30", 1 reads " X
    // 10".
    const std::vector<Case> cases = {
        {"super, three at once", false, 0, 3, " X 30"},
        {"captain, one", true, 0, 1, " X 10"},
        {"too few points", false, 1, 1, "panel_yy_activite_yy_show_word_1"},
        {"captain, sold out", true, 3, 1, "panel_yy_activite_yy_show_word_3"},
        {"an unknown code", false, 7, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WelfareWorld w;
        w.text("panel_DHtrade_wind_3", "#0#");
        // The super exchange's screen, open, and its entry 5 (ten of an item) being exchanged.
        w.table("ConsumeExchange.txt", "5\t50\t8\t1\t10\t0\n");
        test::openActivityEntry(9);
        w.deliverText<msg::DseConsumeExchangeData>("spyscore: 100 spyexchange_ids: 5 spyexchange_times: 0");
        auto p = SuperDHPanel::panel();
        ASSERT_TRUE(p);
        // The result replies below set only a code and a count, so the name in a success toast has
        // to come from the exchange started here.
        p->exchange(5);
        const auto exchanged = SuperDHPanel::getWindWordData();
        ASSERT_TRUE(exchanged);
        w.raiseWait(false);
        // Drops the requests sent so far, so that the count of 1 at the end is the refresh alone.
        w.clearSent();
        if (c.captain) {
            msg::DseSuperExchangeItem pkg;
            pkg.set_sucess(c.code);
            pkg.set_num(c.num);
            w.deliver(pkg);
        } else {
            msg::DseConsumeExchange pkg;
            pkg.set_res(c.code);
            pkg.set_num(c.num);
            w.deliver(pkg);
        }
        EXPECT_FALSE(w.waiting());
        if (*c.toast) {
            // A success names the exchanged entry (a code its text).
            const std::string toast = c.code == 0 ? exchanged->first + c.toast : english(c.toast);
            EXPECT_TRUE(w.toasted(toast)) << ::testing::PrintToString(w.toasts());
        } else {
            EXPECT_TRUE(w.toasts().empty());
        }
        // Holds for failures and the unknown code too, and for the captain's reply, since the open
        // screen is the one entry 9 opened.
        EXPECT_EQ(w.sentCount("DceConsumeExchangeData"), 1) << "the open screen asks its new counts";
    }
}

TEST(ExchangeReplies, TheRechargeExchangeOpensWhenArmedElseRefreshes) {
    WelfareWorld w;
    auto& welfare = WelfareSystem::instance();
    auto& screen = EventsFake::instance().places;
    ChannelLog kept;
    // Listening starts before the first reply, so a redraw sent along with the opening would be
    // caught.
    kept.hear<ports::RechargeExchangeKept>();
    test::openActivityEntry(53);
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 70 exchangeunitinfo { id: 4 times: 2 }");
    EXPECT_EQ(screen.names(), std::vector<std::string>{"RechargeExchange"});
    EXPECT_TRUE(kept.names().empty()) << "opened, not redrawn";
    EXPECT_EQ(welfare.rechargePoints(), 70);
    EXPECT_EQ(welfare.rechargeExchangeTimes().at(4), 2);
    w.clearSent();
    w.deliverText<msg::DseRechargeExchangeOpen>("ownpoint: 50");
    // The list still holds the first opening, so a size of 1 means no second one.
    EXPECT_EQ(screen.names().size(), 1u) << "an unasked reply opens nothing";
    EXPECT_EQ(kept.names(), std::vector<std::string>{"RechargeExchangeKept"});
    // The second reply carries no units, so the count of 2 for id 4 must be gone.
    EXPECT_TRUE(welfare.rechargeExchangeTimes().empty()) << "the state is replaced whole";
    w.deliverText<msg::DseRechargeExchange>("sucess: 0");
    EXPECT_TRUE(w.toasted(english("panel_activity_czddh_show_txt_0")));
}

// Each refused case changes one value of the passing one (tier 2, level 20, 10 days), so a failure
// points at a single condition.
TEST(ExchangeReplies, TheNoticeAfterARechargeNeedsTheTierTheLevelAndTheServerAge) {
    struct Case {
        const char* what;
        int tier, level;
        long long ageDays;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"gate met", 2, 20, 10, true},
        {"tier 7", 7, 20, 10, false},
        {"below the level", 2, 9, 10, false},
        {"server too young", 2, 20, 2, false},
        {"a tier without a row", 5, 20, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WelfareWorld w;
        // Tier 7 has a row and is still refused, while tier 5 is refused for want of one.
        w.table("cashData.txt", "1\tSmall\t0.99\t60\n2\tPack\t4.99\t300\n3\tMid\t9.99\t600\n7\tCard\t9.99\t600\n");
        msg::DseFuncSwich sw;
        // The gate reads as server days, then level: 2 days miss the 3, and level 9 misses the 10.
        addSwitchRow(sw, 53, 0, 2147483647, "3|10");
        w.clockAt(1700000000, c.ageDays);
        w.deliver(sw);
        // Without entry 53 the refused cases could pass for the wrong reason.
        ASSERT_TRUE(ModelManager::instance().getModelDataByID(53));
        w.level(c.level);
        msg::DseRechargeExchangeResult pkg;
        pkg.set_type(c.tier);
        w.deliver(pkg);
        EXPECT_EQ(w.toasted(english("panel_activity_czddh_txt_13", {std::string("4.99")})), c.shown)
            << ::testing::PrintToString(w.toasts());
        if (!c.shown) {
            // The check above only rules out the 4.99 text; a notice for tier 7 would carry
            // another price and slip past it.
            EXPECT_TRUE(w.toasts().empty());
        }
    }
}

}  // namespace
}  // namespace kh::test
