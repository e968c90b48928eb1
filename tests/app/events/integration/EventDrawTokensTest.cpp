// The token exploration draws: the ghost ship and the gold leader buy the
// full amount first when short of tokens; the opening replies (the rank list,
// the gold leader's info) create the screen once; the results go to the
// windows by their count; the gold leader's texts; the limited warship's
// free draw and its single and ten-fold result screens.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "EventDrawTestWorld.h"
#include "app/events/TokenDrawSystems.h"
#include "app/events/screens/EventDrawScreens.h"
#include "arena.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// ---- the ghost-ship treasure ----

TEST(EventDrawGhostShip, TheTapAsksForTheDataAndTheRankListWhichOpensTheScreen) {
    // The rank list's reply is what creates the screen, so the ghost ship's data has to be kept by
    // the system until then. The test delivers the two replies in that order and reads the data
    // back from the open screen.
    EventDrawTestWorld w;
    w.clearSent();
    w.tapEntry(11);
    // The whole list is compared, so the order of the requests counts and an extra one fails the
    // test. The paper piece list goes out first although no check here needs its reply.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePaperPieceList", "DceGhostShipData", "DceRankList"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), 5);
    w.deliverText<msg::DseGhostShipData>("costfreeTimes: 1 totalcount: 7 canfree: true");
    EXPECT_FALSE(TanbaoPanel::isOpen()) << "the rank list opens it";
    w.deliverText<msg::DseRankList>("type: 5 data { list { name: \"Greywake\" score: 120 } list { name: \"Tidewatch\" score: 96 } }");
    EXPECT_FALSE(w.waiting());
    ASSERT_TRUE(TanbaoPanel::isOpen());
    EXPECT_EQ(TanbaoSystem::instance().getRankData().size(), 2u);
    // The 7 and the free flag come from the data reply that arrived while there was no screen; the
    // rank reply carries neither.
    EXPECT_EQ(TanbaoPanel::getTanbaoLingCount(), 7);
    EXPECT_TRUE(TanbaoPanel::panel()->canfree);
    const auto panels = BasePanel::getPanelCount();
    // A second rank reply with the screen open must refresh it and not stack another. The panel
    // count stays as it was, and the rank data is replaced: one row after two, not three.
    w.deliverText<msg::DseRankList>("type: 5 data { list { name: \"Greywake\" score: 130 } }");
    EXPECT_EQ(BasePanel::getPanelCount(), panels);
    EXPECT_EQ(TanbaoSystem::instance().getRankData().size(), 1u);
}

// A draw is allowed when the tokens are at least its size. One token less and a purchase goes out
// first, followed at once by the exploration, with no reply awaited between them.
TEST(EventDrawGhostShip, ShortOfTokensTheExplorationBuysTheFullAmountFirst) {
    struct Case {
        // buyType is 0 in the rows that buy nothing and is not compared there. exploreId is the id
        // the exploration message carries for its size, not the number of draws.
        int tokens, n;
        bool buys;
        int buyType, exploreId;
    };
    // Each size is tried with exactly enough tokens and with one too few. The ids for 1, 10 and 50
    // draws are 1, 2 and 4, and a purchase uses the same number as its exploration: 49 tokens for
    // 50 send type 4, then id 4.
    const std::vector<Case> cases = {
        {1, 1, false, 0, 1}, {0, 1, true, 1, 1}, {10, 10, false, 0, 2},
        {9, 10, true, 2, 2}, {50, 50, false, 0, 4}, {49, 50, true, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + " tokens for " + std::to_string(c.n));
        EventDrawTestWorld w;
        // Only the data reply is delivered, so the token count comes from it and the draws run
        // without the screen having been opened by a rank list.
        w.deliverText<msg::DseGhostShipData>("costfreeTimes: 0 totalcount: " + std::to_string(c.tokens));
        w.clearSent();
        auto& s = TanbaoSystem::instance();
        if (c.n == 1) s.OnceTanbao();
        if (c.n == 10) s.TenTanbao();
        if (c.n == 50) s.FiftyTanbao();
        // The purchase has to stand before the exploration, since the exploration spends what the
        // purchase brings. Comparing the full list pins both the order and the absence of a
        // purchase when the tokens suffice.
        const std::vector<std::string> want =
            c.buys ? std::vector<std::string>{"DceBuyGhostShip", "DceGhostShip"} : std::vector<std::string>{"DceGhostShip"};
        EXPECT_EQ(w.sent(), want);
        // Without a purchase there is no such message to read, so its type is checked only in the
        // buying rows.
        if (c.buys) {
            EXPECT_EQ(w.last<msg::DceBuyGhostShip>().type(), c.buyType);
        }
        EXPECT_EQ(w.last<msg::DceGhostShip>().id(), c.exploreId);
    }
}

TEST(EventDrawGhostShip, TheResultGoesToItsWindowByReqidAndCount) {
    // An empty toast marks a row with no text to check. A row with a toast is a refused draw,
    // which must open neither window.
    struct Case {
        const char* reply;
        bool one, ten;
        const char* toast;
    };
    // Request 3 with a single drop still opens the one-result window, so the number of drops
    // decides there and not the id alone. In the refused rows the text's number follows res, not
    // reqid: res 3 gives panel_tanbao_res_3 and res 1 with reqid 2 gives panel_tanbao_res_1.
    const std::vector<Case> cases = {
        {"res: 0 reqid: 1 droplist { droplist { type: 1 id: 1004 count: 1 } }", true, false, ""},
        {"res: 0 reqid: 2 droplist { droplist { id: 1 } droplist { id: 2 } }", false, true, ""},
        {"res: 0 reqid: 3 droplist { droplist { id: 1 } }", true, false, ""},
        {"res: 3 reqid: 3", false, false, "panel_tanbao_res_3"},
        {"res: 1 reqid: 2", false, false, "panel_tanbao_res_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EventDrawTestWorld w;
        loadShippedTexts({"panel_tanbao_res_"});
        // No request is sent in this test, so the wait is raised by hand. Otherwise the check that
        // the reply ends it would hold without the reply doing anything.
        w.raiseWait(false);
        w.deliverText<msg::DseGhostShip>(c.reply);
        EXPECT_FALSE(w.waiting());
        EXPECT_EQ(TanbaoOpenOnePanel::isOpen(), c.one);
        EXPECT_EQ(TanbaoOpenTenPanel::isOpen(), c.ten);
        if (*c.toast) {
            EXPECT_TRUE(w.toasted(english(c.toast))) << ::testing::PrintToString(w.toasts());
        }
    }
}

// ---- the gold leader ----

TEST(EventDrawGoldLeader, TheSecondEntryBelowLevelFiftyShowsTheToastAndSendsNothing) {
    // Entry 49 needs level 50, and 50 itself is enough. Entry 39 has no such limit at level 10, so
    // the check has to look at the entry and not only at the level.
    struct Case {
        int entry, level;
        bool sent;
    };
    for (const Case& c : std::vector<Case>{{49, 49, false}, {49, 50, true}, {39, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.entry) + " at " + std::to_string(c.level));
        EventDrawTestWorld w;
        loadShippedTexts({"panel_jinpailingxiu_", "panel_xianshi_"});
        w.level(c.level);
        w.clearSent();
        w.tapEntry(c.entry);
        EXPECT_EQ(w.sentCount("DceGoldLeaderInfo"), c.sent ? 1 : 0);
        EXPECT_EQ(w.toasted(english("panel_jinpailingxiu_comment_26")), !c.sent);
        // The tap arms Open together with the request. It must stay false after a refusal, or a
        // later info reply would open a screen nobody asked for.
        EXPECT_EQ(JinPaiLingXiuSystem::instance().Open, c.sent);
        if (c.sent) {
            // Both entries use the same messages, and funcid tells which of them is meant.
            EXPECT_EQ(w.last<msg::DceGoldLeaderInfo>().funcid(), c.entry);
        }
    }
}

// Open is a one-time permission: the tap sets it, a failed info leaves it set, and the first good
// info creates the screen and clears it. Here sucess is a code in which 0 means success.
TEST(EventDrawGoldLeader, AFailedInfoLeavesTheScreenArmedForTheNextOne) {
    EventDrawTestWorld w;
    loadShippedTexts({"panel_jinpailingxiu_", "panel_xianshi_"});
    w.tapEntry(39);
    w.deliverText<msg::DseGoldLeaderInfo>("sucess: 1 funcid: 39");
    EXPECT_TRUE(w.toasted(english("panel_jinpailingxiu_comment_22")));
    EXPECT_FALSE(JinPaiLingXiuPanel::isOpen());
    EXPECT_TRUE(JinPaiLingXiuSystem::instance().Open);
    EXPECT_FALSE(w.waiting());
    w.deliverText<msg::DseGoldLeaderInfo>("sucess: 0 point: 30 lasttime: 5 funcid: 39 rank { list { name: \"Greywake\" } }");
    ASSERT_TRUE(JinPaiLingXiuPanel::isOpen());
    EXPECT_FALSE(JinPaiLingXiuSystem::instance().Open);
    EXPECT_EQ(JinPaiLingXiuPanel::panel()->point, 30);
    EXPECT_EQ(JinPaiLingXiuSystem::instance().getRankData().size(), 1u);
    // The free order zeroes the kept time.
    w.deliverText<msg::DseGoldLeaderGetOrder>("sucess: 0 funcid: 39");
    // The info had set lasttime to 5 and the free order's reply carries no time, so the zero comes
    // from handling the reply. The kept message and the open screen each hold the value, and both
    // have to change.
    EXPECT_EQ(JinPaiLingXiuSystem::instance().PkgData()->lasttime(), 0);
    EXPECT_EQ(JinPaiLingXiuPanel::panel()->lasttime, 0);
    EXPECT_TRUE(w.toasted(english("panel_jinpailingxiu_comment_30")));
}

// The gold leader's tokens are counted in the bag and not in a reply. The first field of the
// switch's parameter, 2103, is the item that counts as an order.
TEST(EventDrawGoldLeader, AnExplorationBuysTheMissingOrdersFirstInTheSameStep) {
    struct Case {
        int orders, n;
        bool buys;
    };
    for (const Case& c : std::vector<Case>{{1, 1, false}, {0, 1, true}, {10, 10, false}, {49, 50, true}}) {
        SCOPED_TRACE(std::to_string(c.orders) + " orders for " + std::to_string(c.n));
        EventDrawTestWorld w;
        w.switchPara(49, "2103|0|0|0|0|0|20|180");
        // Entry 49 refuses a tap below level 50, and then the system would not be working for this
        // entry when the explorations are sent.
        w.level(60);
        w.tapEntry(49);
        w.bag({{2103, c.orders}});
        w.clearSent();
        auto& s = JinPaiLingXiuSystem::instance();
        if (c.n == 1) s.OnceTanbao();
        if (c.n == 10) s.TenTanbao();
        if (c.n == 50) s.FiftyTanbao();
        const std::vector<std::string> want = c.buys ? std::vector<std::string>{"DceGoldLeaderBuyOrder", "DceGoldLeaderExplore"}
                                                     : std::vector<std::string>{"DceGoldLeaderExplore"};
        EXPECT_EQ(w.sent(), want);
        // This message carries the number of draws itself, so fifty go out as 50, unlike the ghost
        // ship's id of 4.
        EXPECT_EQ(w.last<msg::DceGoldLeaderExplore>().times(), c.n);
        EXPECT_EQ(w.last<msg::DceGoldLeaderExplore>().funcid(), 49);
        // No reply is delivered, so the wait raised by the exploration must still be up.
        EXPECT_TRUE(w.waiting());
    }
}

TEST(EventDrawGoldLeader, RepliesShowTheirTexts) {
    struct Case {
        const char* what;
        // A function for each row, since the rows deliver two different message types.
        std::function<void(EventDrawTestWorld&)> deliver;
        const char* toast;
    };
    // The text numbers do not follow the codes, and the same code reads differently by message: 1
    // gives text 32 for an exploration but 22 for the free order. The word template is needed
    // because w has a deduced type inside these lambdas.
    const std::vector<Case> cases = {
        {"explore 4", [](auto& w) { w.template deliverText<msg::DseGoldLeaderExplore>("sucess: 4"); }, "panel_jinpailingxiu_comment_25"},
        {"explore 1", [](auto& w) { w.template deliverText<msg::DseGoldLeaderExplore>("sucess: 1"); }, "panel_jinpailingxiu_comment_32"},
        {"explore 5", [](auto& w) { w.template deliverText<msg::DseGoldLeaderExplore>("sucess: 5"); }, "panel_jinpailingxiu_comment_26"},
        {"explore 8", [](auto& w) { w.template deliverText<msg::DseGoldLeaderExplore>("sucess: 8"); }, "panel_jinpailingxiu_comment_29"},
        {"free 1", [](auto& w) { w.template deliverText<msg::DseGoldLeaderGetOrder>("sucess: 1"); }, "panel_jinpailingxiu_comment_22"},
        {"free 3", [](auto& w) { w.template deliverText<msg::DseGoldLeaderGetOrder>("sucess: 3"); }, "panel_jinpailingxiu_comment_23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventDrawTestWorld w;
        loadShippedTexts({"panel_jinpailingxiu_"});
        w.raiseWait(false);
        c.deliver(w);
        EXPECT_TRUE(w.toasted(english(c.toast))) << ::testing::PrintToString(w.toasts());
        EXPECT_FALSE(w.waiting());
    }
}

TEST(EventDrawGoldLeader, APurchaseShowsThePriceOfItsCount) {
    struct Case {
        int num;
        long long price;
    };
    // The switch's last two fields are the prices for one and for ten, 20 and 180. Fifty cost five
    // times the ten price, 5 x 180 = 900, and a count with no price of its own, such as 7, shows
    // 0.
    for (const Case& c : std::vector<Case>{{1, 20}, {10, 180}, {50, 900}, {7, 0}}) {
        SCOPED_TRACE(c.num);
        EventDrawTestWorld w;
        // A short text of the test's own, so that the toast holds just the price put in place of
        // #0#.
        w.text("panel_jinpailingxiu_comment_21_1", "price #0#");
        w.switchPara(39, "2103|0|0|0|0|0|20|180");
        w.deliverText<msg::DseGoldLeaderBuyOrder>("sucess: 0 funcid: 39 num: " + std::to_string(c.num));
        EXPECT_TRUE(w.toasted("price " + std::to_string(c.price))) << ::testing::PrintToString(w.toasts());
    }
}

TEST(EventDrawGoldLeader, AnExplorationOpensTheOneOrTheTenWindowByItsDrops) {
    // Two drops are enough for the ten-result window, so the choice is between one drop and any
    // other number tried here, not between one and ten.
    for (int n : {1, 2, 10}) {
        SCOPED_TRACE(n);
        EventDrawTestWorld w;
        std::string text = "sucess: 0 points: 10 items {";
        for (int i = 0; i < n; ++i) text += " droplist { type: 1 id: 1004 count: 1 }";
        text += " }";
        w.deliverText<msg::DseGoldLeaderExplore>(text);
        EXPECT_EQ(TanbaoOpenOnePanel::isOpen(), n == 1);
        EXPECT_EQ(TanbaoOpenTenPanel::isOpen(), n != 1);
    }
}

// Fifty explorations read in the ten-result window: each prize once, with
// every count it was drawn summed; past the window's ten lines the last one
// tells how many prizes more. (Items no table names read "Item <id>".)
TEST(EventDrawGoldLeader, FiftyExplorationsReadEveryPrizeInTheTenResultWindow) {
    // Builds an expected line the way the window writes it: the item's name, then x and the summed
    // count.
    const auto line = [](long long id, long long n) {
        return english("panel_event_draw_item", {id}) + " x" + std::to_string(n);
    };
    struct Case {
        const char* what;
        int kinds;  // distinct prizes, drawn in turn fifty times
        std::vector<std::string> lines;
    };
    // Fifty draws over twelve prizes make four full rounds and two more, so the first two prizes
    // come five times and the others four. Nine prizes fill nine lines, and the tenth tells of the
    // remaining 12 - 9 = 3. Five prizes fit, so no such line appears.
    const std::vector<Case> cases = {
        {"five prizes drawn ten times each", 5,
         {line(900001, 10), line(900002, 10), line(900003, 10), line(900004, 10), line(900005, 10)}},
        {"twelve prizes", 12,
         {line(900001, 5), line(900002, 5), line(900003, 4), line(900004, 4), line(900005, 4), line(900006, 4),
          line(900007, 4), line(900008, 4), line(900009, 4), english("panel_event_draw_more", {3LL})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventDrawTestWorld w;
        loadShippedTexts({"panel_event_draw_"});
        std::string text = "sucess: 0 points: 500 items {";
        // The ids come round in turn, so equal prizes are never next to each other. The window
        // must add them up by id and keep the order in which they first appeared.
        for (int i = 0; i < 50; ++i) text += " droplist { type: 1 id: " + std::to_string(900001 + i % c.kinds) + " count: 1 }";
        text += " }";
        w.deliverText<msg::DseGoldLeaderExplore>(text);
        ASSERT_TRUE(TanbaoOpenTenPanel::isOpen());
        EXPECT_EQ(TanbaoOpenTenPanel::panel()->lines, c.lines);
    }
}

// ---- the limited warship ----

TEST(EventDrawLimitedShip, TheDrawPicksBlueWhileAFreeDrawIsThere) {
    // Mode 1 is the blue draw and 2 the red one. The blue one is sent only if a free draw is there
    // and the last draw was blue too; mode is that last draw, sent is what must go out.
    struct Case {
        const char* what;
        int freetimes;
        long long since;  // seconds since the last free draw
        int mode;         // the last draw's mode
        int sent;
    };
    // A free draw is there when freetimes is above zero or when 72000 seconds have passed since
    // the last one. Exactly 72000 counts as passed and 71999 does not. In the last row the free
    // draw is there, but the kept red mode wins.
    const std::vector<Case> cases = {
        {"a free draw left", 1, 10, 1, 1},
        {"the wait just passed", 0, 72000, 1, 1},
        {"a second short of the wait", 0, 71999, 1, 2},
        {"free, but the last draw was red", 1, 10, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventDrawTestWorld w;
        w.clockAt(1'000'000);
        // lastfreetime is reckoned back from the same clock the draw reads, since the rows differ
        // by a single second.
        const long long now = ServerClock::instance().getOldServerTime();
        w.deliverText<msg::DseLimitShipData>("rank: 3 totalscore: 40 freetimes: " + std::to_string(c.freetimes) +
                                            " lastfreetime: " + std::to_string(now - c.since));
        XianshizhanjianSystem::instance().mode = c.mode;
        w.clearSent();
        XianshizhanjianSystem::instance().AutoChouJiang();
        EXPECT_EQ(w.sentCount("DceLimitShip"), 1);
        EXPECT_EQ(w.last<msg::DceLimitShip>().mode(), c.sent);
    }
}

TEST(EventDrawLimitedShip, TheRankListOpensTheScreenAndTheDrawGoesToItsResultScreen) {
    EventDrawTestWorld w;
    loadShippedTexts({"panel_jinpailingxiu_", "panel_xianshi_"});
    w.clearSent();
    w.tapEntry(13);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePaperPieceList", "DceLimitShipData", "DceRankList"}));
    EXPECT_EQ(w.last<msg::DceRankList>().type(), 6);
    // As with the ghost ship, this reply is kept and the rank list opens the screen, which then
    // shows the 70 from here.
    w.deliverText<msg::DseLimitShipData>("rank: 2 totalscore: 70 freetimes: 1 lastfreetime: 0");
    w.deliverText<msg::DseRankList>("type: 6 data { list { name: \"Greywake\" score: 300 } }");
    ASSERT_TRUE(XianshizhanjianPanel::isOpen());
    EXPECT_EQ(XianshizhanjianPanel::panel()->totalscore, 70);

    // The reply's mode picks the result screen: 1 the single one, 2 the ten-fold one. The single
    // screen takes its score from this reply.
    w.deliverText<msg::DseLimitShip>("res: 0 mode: 1 paperlist: 501 paperpiecelist: 601 score: 80");
    ASSERT_TRUE(XianshizhanjianShipGet::isOpen());
    EXPECT_EQ(XianshizhanjianShipGet::panel()->paperId, 501);
    EXPECT_EQ(XianshizhanjianShipGet::panel()->score, 80);
    EXPECT_FALSE(ShopSpyHavTenForXianshiPanel::isOpen());
    XianshizhanjianShipGet::close();

    w.deliverText<msg::DseLimitShip>("res: 0 mode: 2 paperlist: 501 paperlist: 502 paperpiecelist: 601 score: 90");
    ASSERT_TRUE(ShopSpyHavTenForXianshiPanel::isOpen());
    EXPECT_EQ(ShopSpyHavTenForXianshiPanel::panel()->ids, (std::vector<int>{501, 502}));
    // The total shown here is the 70 of the data reply; the scores of the two draws, 80 and 90,
    // have not replaced it.
    EXPECT_EQ(ShopSpyHavTenForXianshiPanel::panel()->totalscore, 70);
    EXPECT_EQ(XianshizhanjianSystem::instance().mode, 2);

    // The kept mode decides what the next automatic draw sends, so a refusal carrying mode 1 must
    // not turn it from 2 back to 1.
    w.deliverText<msg::DseLimitShip>("res: 1 mode: 1");
    EXPECT_TRUE(w.toasted(english("panel_xianshi_res_1")));
    EXPECT_EQ(XianshizhanjianSystem::instance().mode, 2) << "a refused draw keeps the last mode";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// Replies that find less than they read: a free order before any info, a
// single blueprint without its piece, the ghost ship's values before its
// screen. Each is shown as far as it goes.
TEST(EventDrawTokens, RepliesMissingWhatTheyReadStillShowWhatTheyHave) {
    // No gold leader info has arrived in this world, so there is no kept message whose time the
    // free order could zero. The reply must still show its text, and must not create an info.
    EventDrawTestWorld w;
    loadShippedTexts({"panel_jinpailingxiu_", "panel_xianshi_"});
    w.deliverText<msg::DseGoldLeaderGetOrder>("sucess: 0 funcid: 39");
    EXPECT_TRUE(w.toasted(english("panel_jinpailingxiu_comment_30")));
    EXPECT_EQ(JinPaiLingXiuSystem::instance().PkgData(), nullptr);

    w.deliverText<msg::DseLimitShip>("res: 0 mode: 1 paperlist: 501 score: 10");
    ASSERT_TRUE(XianshizhanjianShipGet::isOpen());
    EXPECT_EQ(XianshizhanjianShipGet::panel()->paperId, 501);
    // The piece list is empty, so its first element must not be read. A piece id of 0 stands for
    // none, and the blueprint is shown all the same.
    EXPECT_EQ(XianshizhanjianShipGet::panel()->pieceId, 0);
}

}  // namespace
}  // namespace kh::test
