// The shop replies on recorded messages: the purchase state opens the shop
// when it was asked for (not over the guild shop or the camp-war ranking);
// a purchase result goes to the shop that owns the row; the mystery-shop,
// limited-time shop and daily discount shop replies show their texts and
// keep their state, and the daily shop's paid refreshes never leave the
// gems shown below zero.

#include <algorithm>

#include "BagTestWorld.h"
#include "app/ports/activities/RewardDisplay.h"
#include "app/ports/services/Shop.h"
#include "platform/Places.h"
#include "app/shell/core/LoadingFrame.h"
#include "ContestsFake.h"
#include "MapWarsFake.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/services/AdviserSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/ShopPanel.h"
#include "app/services/screens/ShopSpyScreens.h"
#include "engine/Label.h"
#include "ChannelStandIns.h"

namespace kh::test {
namespace {

TEST(ShopReplies, TheShopDataOpensTheShopOnceOnTheRememberedTab) {
    BagTestWorld w;
    w.deliverText("DseShopData", "shopdata { oncebuyid: 3 todaybuylist { id: 1 count: 2 } vipfree: [0, 3] }");
    EXPECT_FALSE(ShopPanel::isOpen());
    EXPECT_TRUE(ShopOptData::instance().OnceItemById(3).has_value());
    EXPECT_EQ(ShopOptData::instance().DayItemById(1)->count(), 2);

    places::open(ports::Shop{3});
    w.deliverText("DseShopData", "shopdata { todaybuylist { id: 1 count: 5 } }");
    auto p = ShopPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tab, 3);
    EXPECT_FALSE(ShopSystem::instance().isArmed());
    EXPECT_FALSE(ShopOptData::instance().OnceItemById(3).has_value()) << "the lists are replaced";
    p->gotoTab(1);
    ASSERT_EQ(p->rows.size(), 2u);
    EXPECT_EQ(p->rows[0].limit, "Today 0/5");
    EXPECT_EQ(p->rows[0].refusal, "panel_shop_limit_day_reached");
    p->closePanel();
    places::open(ports::Shop{1});
    w.deliverText("DseShopData", "");
    ASSERT_TRUE(ShopPanel::isOpen());
    EXPECT_EQ(ShopPanel::panel()->tab, 1) << "no tab given keeps the last one";
}

// The page the shop opens on for the tab given: tabs 1 and 2 the first page,
// 3 to 6 their own, the recruitment and exploration with their screens over
// the shop; the tab given stays remembered.
TEST(ShopReplies, TheShopOpensOnThePageOfTheTabGiven) {
    const struct {
        int given, shown;
        bool recruitment, exploration;
    } cases[] = {{2, 1, false, false}, {3, 3, false, false}, {4, 4, true, false}, {5, 5, false, true}, {6, 6, false, false}};
    for (const auto& c : cases) {
        BagTestWorld w;
        places::open(ports::Shop{c.given});
        w.clearSent();
        w.deliverText("DseShopData", "");
        auto p = ShopPanel::panel();
        ASSERT_NE(p, nullptr) << c.given;
        EXPECT_EQ(p->tab, c.shown) << c.given;
        EXPECT_EQ(ShopSystem::instance().ShopSystem_Type, c.given);
        EXPECT_EQ(JianZhangShopPanel::isOpen(), c.recruitment) << c.given;
        EXPECT_EQ(w.sentCount("DceSoulList"), c.exploration ? 1 : 0) << c.given;
    }
}

// A task shortcut opens the shop: it arms it and asks for the data whose reply opens it.
TEST(ShopReplies, AShortcutToTheShopAsksForTheDataThatOpensIt) {
    BagTestWorld w;
    w.clearSent();
    places::open(ports::Shop{4});
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCaptainData", "DceSpyData", "DcePropList", "DceDayDayOrange", "DceShopData"}));
    w.deliverText("DseShopData", "");
    EXPECT_TRUE(ShopPanel::isOpen());
}

// The adviser's gain-resources jump to the shop opens it as the home port's shop button does.
TEST(ShopReplies, TheAdvisersShopJumpOpensTheShop) {
    BagTestWorld w;
    addMailModules(w.set);
    w.clearSent();
    AdviserSystem::instance().go(2, 21);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCaptainData", "DceSpyData", "DcePropList", "DceDayDayOrange", "DceShopData"}));
    w.deliverText("DseShopData", "");
    EXPECT_TRUE(ShopPanel::isOpen());
}

// The adviser's gain-resources jump to the guild shop opens the guild screen
// and the guild shop over it. The shop lists the guild's rows at their
// contribution price and asks for the purchase counts, whose reply leaves the
// main shop shut; a buy goes to the server.
TEST(ShopReplies, TheAdvisersGuildShopJumpOpensTheGuildShopOverTheGuildScreen) {
    BagTestWorld w;
    addMailModules(w.set);
    PlayerOptData::instance().setHaveGuild(true);
    w.clearSent();
    AdviserSystem::instance().go(2, 18);
    EXPECT_TRUE(GuildNewPanel::isOpen());
    ASSERT_TRUE(GuildShopPanel::isOpen());
    const auto sent = w.sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "DceShopData"), sent.end()) << ::testing::PrintToString(sent);
    auto p = GuildShopPanel::panel();
    ASSERT_EQ(p->rows.size(), 1u);
    EXPECT_EQ(p->rows[0].name, "Speed-up (1 h)");
    EXPECT_EQ(p->rows[0].price, "100 contribution");
    w.deliverText("DseShopData", "");
    EXPECT_FALSE(ShopPanel::isOpen());
    EXPECT_TRUE(GuildShopPanel::isOpen());
    w.clearSent();
    p->buy(0);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceBuy"});

    GuildShopPanel::close();
    EXPECT_FALSE(GuildOptData::instance().getShopIsOpen());
}


TEST(ShopReplies, TheShopDataOverTheGuildShopOrTheCampRankingOpensNothing) {
    for (bool guild : {true, false}) {
        BagTestWorld w;
        GuildOptData::instance().setShopIsOpen(guild);
        if (!guild) MapWarsFake::instance().answer("isCampRankListOpen", true);
        int items = 0;
        Subscription listener;
        listen<EventDefines::EVENT_REFRESH_ITEM>(listener, [&items](const EventDefines::EVENT_REFRESH_ITEM&) { ++items; });
        ShopSystem::instance().SetShopSystem_Open(true);
        w.deliverText("DseShopData", "shopdata { oncebuyid: 4 }");
        EXPECT_FALSE(ShopPanel::isOpen());
        EXPECT_EQ(items, 0);
        EXPECT_TRUE(ShopOptData::instance().OnceItemById(4).has_value());
        listener.reset();
    }
}

TEST(ShopReplies, APurchaseResultGoesToTheShopThatSellsTheRow) {
    struct Case {
        const char* reply;
        std::vector<std::string> toasts;
        const char* elsewhere = "";  // what another feature's contract was told
    };
    const std::vector<Case> cases = {
        {"id: 1 count: 1 res: 0", {"Bought: Speed-up (1 h)"}},
        {"id: 2 count: 1 res: 3", {"Not enough gold."}},
        {"id: 1 res: 8", {"The purchase failed (8)."}},
        {"id: 999 res: 1", {"This item is not on sale."}},
        {"id: 101 count: 2 res: 0", {"Bought: Speed-up (1 h) x2"}},
        {"id: 101 count: 1 res: 3", {"Not enough guild contribution."}},
        {"id: 101 res: 7", {"The purchase failed (7)."}},
        // The war shop's, the tournament's and the peak challenge's texts are
        // their own listeners' (the map wars', the contests'); the lucky bag's too.
        {"id: 102 count: 1 res: 0", {"Bought: Speed-up (1 h)"}},
        {"id: 103 res: 2", {"You have reached that exchange's limit."}},
        {"id: 104 res: 1", {"This item is not on sale."}},  // told by the lucky bag's own listener
        {"id: 105 res: 0", {"Exchanged."}},
    };
    for (const auto& c : cases) {
        BagTestWorld w;
        w.deliverText("DseShopData", "shopdata { todaybuylist { id: 1 count: 1 } }");
        w.loading().LoadingFrame_Show();
        w.clearSent();
        w.deliverText("DseBuy", c.reply);
        EXPECT_EQ(w.toasts(), c.toasts) << c.reply;
        auto told = MapWarsFake::instance().calls;
        for (const auto& call : ContestsFake::instance().calls) told.push_back(call);
        for (const auto& call : w.events->calls) told.push_back(call);
        EXPECT_EQ(told, *c.elsewhere ? std::vector<std::string>{c.elsewhere} : std::vector<std::string>{}) << c.reply;
        EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None) << c.reply;
        EXPECT_EQ(ShopOptData::instance().DayItemById(1)->count(), 1) << "the counters wait for the next shop data";
    }
}

TEST(ShopReplies, TheMysteryAndLimitedTimeShopsShowTheirTexts) {
    BagTestWorld w;
    for (int res : {0, 3, 1, 2, 4, 5}) w.deliverText("DseMisteryShopRefresh", "res: " + std::to_string(res));
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"The offers were refreshed.", "Not enough gems to refresh.",
                                                    "The offers could not be refreshed.", "The offers could not be refreshed.",
                                                    "The offers could not be refreshed.", "The offers could not be refreshed."}));
    w.clearSent();
    w.deliverText("DseLimitTimeShopBuy", "sucess: 0 id: 1 num: 2");
    EXPECT_EQ(w.places.of<ports::RewardDisplay>(), (std::vector<ports::RewardDisplay>{{3001, 5001, 2}}));
    w.deliverText("DseLimitTimeShopBuy", "sucess: 4 id: 1 num: 1");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Your level is too low for this offer."});
    EXPECT_EQ(w.places.of<ports::RewardDisplay>().size(), 1u) << "a refusal shows no reward";
    w.deliverText("DseDayDayOrange", "orangeflag: 2");
    EXPECT_EQ(ShopSystem::instance().ttcg_flag, 2);
}

// The blueprint draws: a single or ten draw shows its blueprints on the draw
// result, a hundred draw its own result; a refusal says why, by the draw's
// kind before its code; the purchase of draw items says how it went.
TEST(ShopReplies, ABlueprintDrawShowsItsResultAndARefusalSaysWhy) {
    struct Case {
        const char* type;
        const char* text;
        std::vector<std::string> toasts;
        const char* result;  // the first line the draw result lists; "" when it stays shut
        bool hundred = false;  // the hundred-draw result is open
    };
    const std::vector<Case> cases = {
        {"DseSpy", "id: 2 res: 0 paperlist: [1101] score: 10", {"Points +10"}, "Nagato blueprint"},
        {"DseSpy", "id: 3 res: 0 tencount: true type: 1 paperlist: [1201, 1101] score: 0", {}, "Kongo blueprint"},
        {"DseSpy", "id: 2 res: 0 hundred: true", {}, "", true},
        {"DseSpy", "id: 1 res: 3", {"Not enough spy reports"}, ""},
        {"DseSpy", "id: 4 res: 5", {"Not enough senior spy reports"}, ""},
        {"DseSpy", "id: 2 res: 3", {}, ""},  // the offer to buy the draw items (below)
        {"DseSpy", "id: 2 res: 5", {"The draw failed (5)"}, ""},
        {"DseBuySpyItem", "id: 1 mode: 2 res: 0", {"Draw items bought."}, ""},
        {"DseBuySpyItem", "id: 1 mode: 2 res: 1", {"Not enough gems."}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        BagTestWorld w;
        w.loading().LoadingFrame_Show();
        ASSERT_TRUE(w.deliverText(c.type, c.text));
        EXPECT_EQ(w.toasts(), c.toasts);
        EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None) << "the reply ends the wait";
        EXPECT_EQ(ShopSpyHundredResultPanel::isOpen(), c.hundred);
        // A ten draw shows on the ten draw's screen, a single one on the single's.
        const bool ten = std::string(c.text).find("tencount: true") != std::string::npos;
        std::shared_ptr<BasePanel> result;
        if (ten) result = ShopSpyHavTenForType3Panel::panel();
        else result = ShopSpyHavOnePanel::panel();
        EXPECT_FALSE(ten ? ShopSpyHavOnePanel::isOpen() : ShopSpyHavTenForType3Panel::isOpen());
        ASSERT_EQ(result != nullptr, *c.result != 0);
        if (result) {
            auto* first = result->layout->getNode("list")->getChildByName("paper_1");
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(static_cast<engine::Label*>(first)->getString(), c.result);
        }
    }
}

// A mid-grade or senior draw refused for want of draw items offers its draws
// with the draw items bought with gems: a card draws once, the other ten
// times, each priced; a tap buys them and draws, the result screen waiting;
// short of gems the tap leads to the pay alert; the draws without draw items
// to buy say why instead.
TEST(ShopReplies, ADrawShortOfItsDrawItemsOffersToBuyThem) {
    const struct {
        const char* reply;
        int cash;
        const char* card;  // "" when nothing is offered
        std::vector<std::string> prices;  // under the single and the ten card
        std::vector<std::string> sent;
    } cases[] = {
        {"id: 2 mode: 1 res: 3", 200, "spy_one/touch", {"200 gems", "1800 gems"}, {"DceBuySpyItem", "DceSpy"}},
        {"id: 3 mode: 1 res: 3", 7200, "spy_ten/touch", {"800 gems", "7200 gems"}, {"DceBuySpyItem", "DceSpy"}},
        {"id: 3 mode: 1 res: 3 tencount: true", 799, "spy_one/touch", {"800 gems", "7200 gems"}, {}},
        {"id: 1 mode: 1 res: 3", 99999, "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        BagTestWorld w;
        w.deliverText("DseSpyData", "midprice: 200 seniorprice: 800 tenprice: 7200 mid_ten_price: 1800");
        PlayerOptData::instance().setCash(c.cash);
        auto& shop = ShopSystem::instance();
        shop.oneDrawFlag = shop.tenDrawFlag = false;
        ShopBuySpyForType3Panel::pathway = 0;
        ASSERT_TRUE(w.deliverText("DseSpy", c.reply));
        auto offer = ShopBuySpyForType3Panel::panel();
        if (!*c.card) {
            EXPECT_EQ(offer, nullptr);
            continue;
        }
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(ShopBuySpyForType3Panel::pathway, 1);
        EXPECT_EQ(FleetWorld::label(*offer, "txt_title"), "Buy draws");
        EXPECT_EQ(FleetWorld::label(*offer, "spy_one/comment_spy"), "Draw once");
        EXPECT_EQ(FleetWorld::label(*offer, "spy_ten/comment_spy"), "Draw ten times");
        EXPECT_EQ((std::vector<std::string>{FleetWorld::label(*offer, "panel_one/txt_price"),
                                            FleetWorld::label(*offer, "panel_ten/txt_price")}),
                  c.prices);
        w.clearSent();
        press(offer, c.card);
        EXPECT_FALSE(ShopBuySpyForType3Panel::isOpen()) << "the offer gives way to the draw";
        EXPECT_EQ(w.sent(), c.sent);
        if (c.sent.empty()) {
            EXPECT_TRUE(Alerts::instance().dialogOpen()) << "the pay alert";
            EXPECT_EQ(Alerts::instance().dialogs().back().text, "Not enough gems. Top up now?");
        } else {
            const bool ten = std::string(c.card).starts_with("spy_ten");
            EXPECT_EQ(ten ? shop.tenDrawFlag : shop.oneDrawFlag, true);
            msg::DceSpy draw;
            draw.ParsePartialFromString(w.transport->queuedPayload(w.transport->queuedIds().size() - 1));
            EXPECT_EQ(draw.tencount(), ten) << "the card's draw";
        }
    }
}

// The fleet's blueprint screen draws through the shop: the draw's result
// shows on the fleet's draw result screen.
TEST(ShopReplies, ADrawFromTheBlueprintScreenShowsTheBlueprintsDrawnAndDrawsAgain) {
    BagTestWorld w;
    auto paper = PaperPanel::open();
    ASSERT_NE(paper, nullptr);
    w.clearSent();
    press(paper, "btn_draw_ten");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSpy"}));
    w.deliverText("DseSpy", "id: 2 res: 0 tencount: true paperlist: [1201, 1101, 1201]");
    auto tenDrawn = ShopSpyHavTenForType3Panel::panel();
    ASSERT_NE(tenDrawn, nullptr);
    EXPECT_EQ(FleetWorld::label(*tenDrawn, "list/paper_1"), "Kongo blueprint");
    EXPECT_EQ(FleetWorld::label(*tenDrawn, "list/paper_2"), "Nagato blueprint");
    EXPECT_NE(FleetWorld::find(*tenDrawn, "list/paper_3"), nullptr);
    // A single draw after it shows on the single draw's screen; each screen's "Again" repeats its own draw.
    w.deliverText("DseSpy", "id: 2 res: 0 paperlist: [1301]");
    auto drawn = ShopSpyHavOnePanel::panel();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(FleetWorld::label(*drawn, "list/paper_1"), "Fubuki blueprint");
    EXPECT_EQ(FleetWorld::find(*drawn, "list/paper_2"), nullptr);
    EXPECT_EQ(FleetWorld::label(*tenDrawn, "list/paper_1"), "Kongo blueprint") << "the ten draw's screen keeps its draw";
    const auto againSent = [&w](BasePanel& p) {
        w.clearSent();
        press(std::static_pointer_cast<BasePanel>(p.shared_from_this()), "btn_again");
        EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSpy"}));
        msg::DceSpy again;
        if (!w.transport->queuedIds().empty())
            again.ParsePartialFromString(w.transport->queuedPayload(w.transport->queuedIds().size() - 1));
        return again.tencount();
    };
    EXPECT_FALSE(againSent(*drawn)) << "the single draw's again draws once";
    EXPECT_TRUE(againSent(*tenDrawn)) << "the ten draw's again draws ten";
}

// "Draw again" makes the draw the result shows, the way it was made: a march
// draw (type 1) is bought again at the march price and drawn as a march draw;
// a mid-grade or senior draw from the shop's draw card, paid with gems, buys
// its draw items again before drawing; a draw made elsewhere (the blueprint
// screen) is drawn again alone.
TEST(ShopReplies, DrawAgainRepeatsTheDrawTheResultShows) {
    const struct {
        const char* card;  // the shop's draw card pressed first, "" for none
        const char* reply;
        std::vector<std::string> sent;
        int type;     // of the draw sent again
        bool ten;
        int buy;      // the draw-item purchase sent before it, 0 for none
        int buyMode;
    } cases[] = {
        {"", "id: 3 res: 0 type: 1 paperlist: [1101]", {"DceBuySpyItem", "DceSpy"}, 1, false, 3, 3},
        {"", "id: 3 res: 0 type: 1 tencount: true paperlist: [1101, 1201]", {"DceBuySpyItem", "DceSpy"}, 1, true, 5, 3},
        {"panel_spy/panel_spy_gj", "id: 3 res: 0 paperlist: [1101]", {"DceBuySpyItem", "DceSpy"}, 0, false, 3, 2},
        {"panel_spy/panel_spy_zj", "id: 2 res: 0 paperlist: [1101]", {"DceBuySpyItem", "DceSpy"}, 0, false, 2, 2},
        {"", "id: 2 res: 0 paperlist: [1101]", {"DceSpy"}, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + c.reply);
        BagTestWorld w;
        w.deliverText("DseFuncSwich", "index: [78] enable: [true] start_time: [0] end_time: [2147483647] day: ['-1'] "
                                      "channel: ['-1'] nid: ['-1'] plat: ['-1'] para: ['300|3000\\n|250|2500']");
        w.deliverText("DseSpyData", "midprice: 200 seniorprice: 800 tenprice: 7200 mid_ten_price: 1800");
        PlayerOptData::instance().setCash(5000);
        if (*c.card) {
            w.openShop();
            // A bag without draw tickets: the draw is paid with gems.
            w.deliverText("DsePropList", "");
            auto shop = ShopPanel::panel();
            ASSERT_NE(shop, nullptr);
            press(shop, c.card);
            w.clearSent();
            press(shop, "panel_btn/btn_1");
            ASSERT_EQ(w.sent(), c.sent) << "the first draw, paid with gems";
        }
        ASSERT_TRUE(w.deliverText("DseSpy", c.reply));
        std::shared_ptr<BasePanel> drawn;
        if (c.ten) drawn = ShopSpyHavTenForType3Panel::panel();
        else drawn = ShopSpyHavOnePanel::panel();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(FleetWorld::label(*drawn, "btn_again_txt"), "Again");
        w.clearSent();
        press(drawn, "btn_again");
        EXPECT_EQ(w.sent(), c.sent);
        ASSERT_FALSE(w.transport->queuedIds().empty());
        msg::DceSpy again;
        again.ParsePartialFromString(w.transport->queuedPayload(w.transport->queuedIds().size() - 1));
        EXPECT_EQ(again.type(), c.type);
        EXPECT_EQ(again.tencount(), c.ten);
        if (c.buy != 0) {
            msg::DceBuySpyItem buy;
            buy.ParsePartialFromString(w.transport->queuedPayload(w.transport->queuedIds().size() - 2));
            EXPECT_EQ(buy.id(), c.buy) << "the draw items bought again";
            EXPECT_EQ(buy.mode(), c.buyMode);
        }
    }
}

// The ten draw's screen shows the draw items its kind draws with and draws a
// hundred with them: the loading frame holds every touch until the hundred
// draws' answer, and lets go on a refusal too, the screen's buttons still
// answering; the count is the one left; the single draw's screen and a
// march draw show neither.
TEST(ShopReplies, TheTenDrawsScreenShowsItsDrawItemsAndDrawsAHundred) {
    BagTestWorld w;
    w.deliverText("DsePropList", "proplist { id: 1007 count: 120 } proplist { id: 1259 count: 5 }");
    w.deliverText("DseSpy", "id: 2 res: 0 paperlist: [1301]");
    auto one = ShopSpyHavOnePanel::panel();
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(FleetWorld::find(*one, "txt_dj")->isVisible());
    EXPECT_FALSE(FleetWorld::find(*one, "btn_hundred")->isVisible());

    w.deliverText("DseSpy", "id: 2 res: 0 tencount: true paperlist: [1201, 1101]");
    auto ten = ShopSpyHavTenForType3Panel::panel();
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(FleetWorld::label(*ten, "txt_dj"), "Draw items held: 125");
    EXPECT_EQ(FleetWorld::label(*ten, "btn_hundred_txt"), "Draw a hundred");
    auto enabled = [&ten](const char* name) {
        return dynamic_cast<engine::Pressable*>(FleetWorld::find(*ten, name))->isEnabled();
    };
    const struct {
        const char* answer;
        const char* bag;  // the bag list after the answer, "" for none
        const char* count;
    } cases[] = {
        {"id: 2 res: 0 hundred: true paperlist: [1101]", "proplist { id: 1007 count: 20 } proplist { id: 1259 count: 5 }",
         "Draw items held: 25"},
        {"id: 2 res: 3 hundred: true", "", "Draw items held: 25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        w.clearSent();
        press(ten, "btn_hundred");
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSpy"});
        msg::DceSpy sent;
        sent.ParsePartialFromString(w.transport->queuedPayload(w.transport->queuedIds().size() - 1));
        EXPECT_TRUE(sent.hundred());
        EXPECT_FALSE(sent.tencount());
        EXPECT_EQ(sent.id(), 2);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed) << "the wait takes every touch";
        ASSERT_TRUE(w.deliverText("DseSpy", c.answer));
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
        if (*c.bag) w.deliverText("DsePropList", c.bag);
        EXPECT_TRUE(enabled("btn_again"));
        EXPECT_TRUE(enabled("btn_hundred"));
        EXPECT_EQ(FleetWorld::label(*ten, "txt_dj"), c.count);
        ShopBuySpyForType3Panel::close();
    }
    EXPECT_TRUE(ShopSpyHundredResultPanel::isOpen()) << "the hundred draws' result";

    // A march draw is bought at its own price: no draw items to show.
    ShopSpyHavTenForType3Panel::close();
    w.deliverText("DseSpy", "id: 3 res: 0 type: 1 tencount: true paperlist: [1101]");
    ten = ShopSpyHavTenForType3Panel::panel();
    ASSERT_NE(ten, nullptr);
    EXPECT_FALSE(FleetWorld::find(*ten, "txt_dj")->isVisible());
    EXPECT_FALSE(FleetWorld::find(*ten, "btn_hundred")->isVisible());
}

// A ten draw of another kind refreshes the open ten draws' screen: it then
// shows that kind's draw items and draws that kind again and a hundred times.
// The screen knows kinds 1, 2 and 3; any other kind is shown and drawn as 3.
TEST(ShopReplies, TheTenDrawsScreenTakesTheKindOfTheDrawThatRefreshedIt) {
    for (const int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        BagTestWorld w;
        w.deliverText("DsePropList", "proplist { id: 1007 count: 120 } proplist { id: 1008 count: 7 } proplist { id: 1260 count: 4 }");
        w.deliverText("DseSpy", "id: 2 res: 0 tencount: true paperlist: [1201]");
        auto ten = ShopSpyHavTenForType3Panel::panel();
        ASSERT_NE(ten, nullptr);
        EXPECT_EQ(FleetWorld::label(*ten, "txt_dj"), "Draw items held: 120");
        w.deliverText("DseSpy", "id: " + std::to_string(kind) + " res: 0 tencount: true paperlist: [1101]");
        ASSERT_EQ(ShopSpyHavTenForType3Panel::panel(), ten) << "refreshed, not opened again";
        EXPECT_EQ(FleetWorld::label(*ten, "txt_dj"), "Draw items held: 11");
        const struct {
            const char* button;
            bool ten, hundred;
        } cases[] = {{"btn_again", true, false}, {"btn_hundred", false, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            w.clearSent();
            press(ten, c.button);
            ASSERT_FALSE(w.transport->queuedIds().empty());
            msg::DceSpy sent;
            sent.ParsePartialFromString(w.transport->queuedPayload(w.transport->queuedIds().size() - 1));
            EXPECT_EQ(sent.id(), 3) << "the kind of the draw shown";
            EXPECT_EQ(sent.tencount(), c.ten);
            EXPECT_EQ(sent.hundred(), c.hundred);
            ASSERT_TRUE(w.deliverText("DseSpy", "id: 3 res: 2"));
        }
    }
}

TEST(ShopReplies, ATenDrawMarksTheBlueprintsItMadeOwnedAsNew) {
    BagTestWorld w;
    auto paper = PaperPanel::open();
    ASSERT_NE(paper, nullptr);
    // Owned before the draw: not new.
    w.deliverText("DseAddOwnedPaper", "paperID: 1101 newpower: 1");
    press(paper, "btn_draw_ten");
    w.deliverText("DseAddOwnedPaper", "paperID: 1201 newpower: 2");
    w.deliverText("DseSpy", "id: 2 res: 0 tencount: true paperlist: [1201, 1101]");
    auto drawn = ShopSpyHavTenForType3Panel::panel();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(FleetWorld::label(*drawn, "list/paper_1"), "Kongo blueprint  (new)");
    EXPECT_EQ(FleetWorld::label(*drawn, "list/paper_2"), "Nagato blueprint");
    // After the draw's reply nothing more is collected.
    w.deliverText("DseAddOwnedPaper", "paperID: 1101 newpower: 3");
    EXPECT_EQ(PaperSystem::instance().newPapers, std::vector<int>{1201});

}

}  // namespace
}  // namespace kh::test
