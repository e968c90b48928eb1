// The global arena's screens against the devserver's rules, in process: the
// main screen on the opening reply, its islands button to the first page,
// an attack on a rival's island (the battle plays, the world remembers the
// island and the attempt), the collection of the held island's gold, and the
// worship that the world allows once.

#include <functional>
#include <string>
#include <vector>

#include "BattleFake.h"
#include "EnglishText.h"
#include "CrossServerTestWorld.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/ServerClock.h"

namespace kh::test {
namespace {

engine::Node* gaAt(const BasePanel& p, const std::string& path) { return CrossServerTestWorld::nodeAt(p, path); }

TEST(GlobalArenaScreens, FromTheMainScreenToAnAttackAndACollection) {
    CrossServerTestWorld w;
    w.arena().openGlobalAreanPanel();
    w.answer<msg::DceRobGoldOp>();
    ASSERT_TRUE(GuardGlobalAreanPanel::isOpen());
    auto main = GuardGlobalAreanPanel::panel();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_score"), "120");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "rank_list/rank_1/txt_1"), "Tidewatch");
    EXPECT_FALSE(w.waiting());

    w.frame();
    ASSERT_TRUE(w.tap(gaAt(*main, "btn_islands/btn_red")));
    EXPECT_EQ(w.last<msg::DceRobGoldOp>().op_type(), 1);
    w.answer<msg::DceRobGoldOp>();
    ASSERT_TRUE(GuardGlobalAreanFightPanel::isOpen()) << "the islands open over the main screen";
    auto fight = GuardGlobalAreanFightPanel::panel();
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*fight, 2, "txt_1"), "Tidewatch");
    EXPECT_FALSE(CrossServerTestWorld::rowAt(*fight, 1, "btn")->isVisible()) << "no attack on the player's own island";

    // The player's ships made a match for Tidewatch's fleet of level 32.
    for (auto& ship : w.state["fleet"]["ships"]["shiplist"]) ship["attack"] = 100000;
    w.frame();
    w.clearSent();
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*fight, 2, "btn/btn_red")));
    EXPECT_EQ(w.last<msg::DceRobGoldOp>().op_type(), 5);
    EXPECT_EQ(w.last<msg::DceRobGoldOp>().island_id(), 102);
    w.answer<msg::DceRobGoldOp>();
    EXPECT_TRUE((BattleFake::instance().rounds() > 0));
    EXPECT_EQ(w.arena().getCurData()->rob_count, 4);
    EXPECT_EQ(w.arena().getChoosePerson_value()->name, "Tidewatch");
    EXPECT_EQ(w.state["crossServer"]["globalArena"]["islands"][1]["uid"], "30001") << "the world keeps the island";

    // The collection: the own islands' gold of the page, then the score and rank.
    w.frame();
    w.clearToasts();
    ASSERT_TRUE(w.tap(gaAt(*fight, "btn_collect/btn_red")));
    w.answer<msg::DceRobGoldOp>();
    EXPECT_EQ(w.newToasts(), (std::vector<std::string>{"Gold collected: 800", "Score +5, rank 3"}));
    EXPECT_FALSE(w.waiting());
}

// The main screen with the shipped contest row, on a Saturday: the week runs
// from this Monday to Sunday and is running; the player's rank is his place
// in the list the page brings, as the list shows him.
TEST(GlobalArenaScreens, TheMainScreenShowsThisWeeksDaysAndThePlayersPlace) {
    CrossServerTestWorld w{EveryContest{}};
    w.files.erase("config/robGoldBaseData.txt");  // the contest row as shipped
    auto& clock = ServerClock::instance();
    clock.setDeviceOffset(ServerClock::localOffset);
    clock.setTimeZone(8);
    clock.setServerTime(1798300800LL + 6 * 86400 + 10 * 3600);  // Saturday 2027-01-02 10:00 at the server
    w.arena().openGlobalAreanPanel();
    w.answer<msg::DceRobGoldOp>();
    auto main = GuardGlobalAreanPanel::panel();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_week"), "2026-12-28 - 2027-01-03");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_state"), "This week's contest is running.");
    const auto& ranked = w.state["crossServer"]["globalArena"]["rank"];
    int place = 0;
    std::string name;
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i]["uid"] == "30001") place = static_cast<int>(i + 1), name = ranked[i].value("name", "");
    ASSERT_GT(place, 0) << "the world lists the player";
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "rank_list/rank_" + std::to_string(place) + "/txt_1"), name);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_rank"), std::to_string(place));
}

// The main screen names the contest week that today belongs to and says
// where it stands: on the shipped row's last day (Sunday, closing at 22:00)
// the week that began on the Monday before is still running, and over after
// its close; a week of Tuesday to Friday has not begun on the Monday before
// it and is over on the Saturday after it.
TEST(GlobalArenaScreens, TheMainScreenNamesTheWeekOfTodayAndWhereItStands) {
    struct Case {
        const char* name;
        std::string row;  // "" for the shipped one
        long long sinceSunday;  // seconds after 2026-12-27 00:00 at the server
        const char* week;
        const char* state;
    };
    const std::string tuesdayToFriday = globalArenaRow(1, 1, 1, 2, 5, "|22|0");
    const Case cases[] = {
        {"Saturday", "", 6 * 86400 + 10 * 3600, "2026-12-28 - 2027-01-03", "panel_guard_global_arean_txt_running"},
        {"Sunday afternoon, the last day", "", 7 * 86400 + 16 * 3600, "2026-12-28 - 2027-01-03",
         "panel_guard_global_arean_txt_running"},
        {"Sunday after the close", "", 7 * 86400 + 22 * 3600 + 1800, "2026-12-28 - 2027-01-03",
         "panel_guard_global_arean_txt_over"},
        {"the Monday after", "", 8 * 86400 + 10 * 3600, "2027-01-04 - 2027-01-10", "panel_guard_global_arean_txt_running"},
        {"Tuesday to Friday, on the Monday before", tuesdayToFriday, 86400 + 10 * 3600, "2026-12-29 - 2027-01-01",
         "panel_guard_global_arean_txt_ahead"},
        {"Tuesday to Friday, on the Saturday after", tuesdayToFriday, 6 * 86400 + 10 * 3600, "2026-12-29 - 2027-01-01",
         "panel_guard_global_arean_txt_over"},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w{EveryContest{}};
        if (c.row.empty()) w.files.erase("config/robGoldBaseData.txt");
        else w.table("robGoldBaseData.txt", c.row);
        auto& clock = ServerClock::instance();
        clock.setDeviceOffset(ServerClock::localOffset);
        clock.setTimeZone(8);
        clock.setServerTime(1798300800LL + c.sinceSunday);
        w.arena().openGlobalAreanPanel();
        w.answer<msg::DceRobGoldOp>();
        auto main = GuardGlobalAreanPanel::panel();
        ASSERT_NE(main, nullptr) << c.name;
        EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_week"), c.week) << c.name;
        EXPECT_EQ(CrossServerTestWorld::labelOf(*main, "txt_state"), english(c.state)) << c.name;
    }
}

TEST(GlobalArenaScreens, TheWorshipIsAllowedOnceAndTheButtonFollowsIt) {
    CrossServerTestWorld w;
    w.arena().openGlobalAreanPanel();
    w.answer<msg::DceRobGoldOp>();
    auto main = GuardGlobalAreanPanel::panel();
    ASSERT_TRUE(main);
    w.frame();
    w.clearToasts();
    ASSERT_TRUE(w.tap(gaAt(*main, "btn_worship/btn_red")));
    w.answer<msg::DceRobGoldOp>();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"You have worshipped the champion."});
    auto* button = dynamic_cast<engine::Button*>(gaAt(*main, "btn_worship/btn_red"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Sent again regardless (a second client, a stale screen): the world refuses.
    w.arena().sendOp(8);
    w.answer<msg::DceRobGoldOp>();
    EXPECT_EQ(w.newToasts().back(), "That cannot be done now.") << "code 1 of the operation's result texts";
}

TEST(GlobalArenaScreens, TheReportScreenAsksForTheReportsAndShowsThem) {
    CrossServerTestWorld w;
    w.arena().openGlobalAreanzbPanel();
    ASSERT_TRUE(GuardGlobalAreanZBPanel::isOpen());
    EXPECT_EQ(w.last<msg::DceRobGoldChatOp>().op_type(), 0);
    w.answer<msg::DceRobGoldChatOp>();
    auto p = GuardGlobalAreanZBPanel::panel();
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 1, "txt_name"), "Harbourmaster");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*p, "txt_empty"), "");
}

// The rank list shows every ranked player the reply brings, in place order,
// the later places reached by scrolling the list.
TEST(GlobalArenaScreens, TheRankListReachesEveryRankedPlayer) {
    CrossServerTestWorld w;
    w.arena().openGlobalAreanRankPanel();
    std::string reply = "op_type: 9 res: 0 score: 140 rank: 5";
    for (int i = 1; i <= 8; ++i) reply += " rank_list { name: \"Captain " + std::to_string(i) + "\" score: " + std::to_string(900 - i) + " }";
    w.deliver<msg::DseRobGoldOp>(reply);
    ASSERT_TRUE(GuardGlobalAreanPRank::isOpen());
    auto p = GuardGlobalAreanPRank::panel();
    w.frame();
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 1, "txt_1"), "1.  Captain 1");
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 1, "txt_3"), "899");
    ASSERT_TRUE(p->rowList());
    for (int k = 0; k < 100 && CrossServerTestWorld::rowAt(*p, 8, "txt_1") == nullptr; ++k) {
        p->rowList()->moveItem(30);
        w.frame();
    }
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 8, "txt_1"), "8.  Captain 8") << "the last place, scrolled to";
}

// The island page, the resource contest's opponents, the sciences and the
// reports each show every row the server sends, the later ones reached by
// scrolling the list.
TEST(GlobalArenaScreens, EachListReachesEveryRowTheServerSends) {
    struct Case {
        const char* what;
        std::function<void(CrossServerTestWorld&)> open;
        std::function<std::string(CrossServerTestWorld&)> last;  // the last row's first line
        std::string expected;
    };
    auto rows = [](const char* field, const std::function<std::string(int)>& one) {
        std::string out;
        for (int i = 1; i <= 8; ++i) out += std::string(" ") + field + " { " + one(i) + " }";
        return out;
    };
    auto scrolled = [](CrossServerTestWorld& w, const auto& p, const char* path) {
        for (int k = 0; k < 100 && CrossServerTestWorld::rowAt(p, 8, path) == nullptr; ++k) {
            p.rowList()->moveItem(30);
            w.frame();
        }
        return CrossServerTestWorld::rowLabel(p, 8, path);
    };
    const std::vector<Case> cases = {
        {"islands",
         [&](CrossServerTestWorld& w) {
             GuardGlobalAreanFightPanel::new_();
             w.deliver<msg::DseRobGoldOp>("op_type: 1 res: 0 page: 1" + rows("islands", [](int i) {
                 return "id: " + std::to_string(100 + i) + " uid: \"3000" + std::to_string(i) + "\" name: \"Isle " + std::to_string(i) + "\"";
             }));
         },
         [&](CrossServerTestWorld& w) { return scrolled(w, *GuardGlobalAreanFightPanel::panel(), "txt_1"); }, "Isle 8"},
        {"opponents",
         [&](CrossServerTestWorld& w) {
             GlobalGuardAreanInfoPanel::new_();
             w.deliver<msg::DseResourceData>("res: 0" + rows("enemylist", [](int i) {
                 return "uid: \"9010" + std::to_string(i) + "\" name: \"Rival " + std::to_string(i) + "\" rank: " + std::to_string(i);
             }));
         },
         [&](CrossServerTestWorld& w) { return scrolled(w, *GlobalGuardAreanInfoPanel::panel(), "txt_1"); }, "Rival 8"},
        {"sciences",
         [&](CrossServerTestWorld& w) {
             GuardGloablAreanKJPanel::new_();
             w.deliver<msg::DseResourceScience>(rows("gamescience", [](int i) {
                 return "scienceid: " + std::to_string(i) + " scienceexp: 10";
             }));
         },
         [&](CrossServerTestWorld& w) { return scrolled(w, *GuardGloablAreanKJPanel::panel(), "txt_1"); }, "Science 8"},
        {"reports",
         [&](CrossServerTestWorld& w) {
             w.arena().openGlobalAreanzbPanel();
             w.deliver<msg::DseRobGoldChatOp>("op_type: 0 res: 0" + rows("battle_list", [](int i) {
                 return "att_name: \"Raider " + std::to_string(i) + "\" rob_gold: " + std::to_string(10 * i);
             }));
         },
         [&](CrossServerTestWorld& w) { return scrolled(w, *GuardGlobalAreanZBPanel::panel(), "txt_name"); }, "Raider 8"},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        c.open(w);
        w.frame();
        EXPECT_EQ(c.last(w), c.expected) << c.what;
    }
}

// The exchange lists the enabled goods of the contest's shop table by their
// order, each with the count the server holds for it: goods the server names
// no count for are there too, at 0. A row's button exchanges one of its goods.
TEST(GlobalArenaScreens, TheExchangeListsTheShopsGoodsWithTheServersCounts) {
    CrossServerTestWorld w;
    // The goods' names are the table's localised column.
    w.text("Config_robResourceShopData_5_1", "Spare Boiler");
    w.text("Config_robResourceShopData_5_2", "Withdrawn Crate");
    w.text("Config_robResourceShopData_5_3", "Gun Oil");
    // id enable itemType itemId count name saleValue reqLevel countLimit countLimitWeek order
    w.table("robResourceShopData.txt",
            "1\t1\t1\t1\t2\t\t40\t1\t5\t0\t3\n"
            "2\t0\t1\t1\t1\t\t10\t1\t1\t0\t1\n"
            "3\t1\t1\t1\t1\t\t15\t1\t0\t0\t2\n");
    w.arena().openGlobalAreandhPanel();
    w.deliver<msg::DseResourceExchangeenter>("info { id: 1 num: 2 }");
    ASSERT_TRUE(GuardGlobalAreanDHPanel::isOpen());
    auto p = GuardGlobalAreanDHPanel::panel();
    w.frame();
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 1, "txt_1"), "Gun Oil x1") << "order 2 before order 3; the disabled row left out";
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 1, "txt_2"), "Bought 0") << "no count from the server, no limit";
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 2, "txt_1"), "Spare Boiler x2");
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 2, "txt_2"), "Bought 2/5");
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 2, "txt_3"), "40");
    EXPECT_EQ(CrossServerTestWorld::rowAt(*p, 3, "txt_1"), nullptr);
    w.clearSent();
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*p, 2, "btn/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceExchange"});
    EXPECT_EQ(w.last<msg::DceResourceExchange>().id(), 1);
    EXPECT_EQ(w.last<msg::DceResourceExchange>().count(), 1);
}

// The science screen's rows each open their science's donation dialog: the
// donation names the science and the level its row stands at, the answer says
// what it gave, and the dialog then shows the experience the server holds.
TEST(GlobalArenaScreens, AScienceRowsDialogDonatesToItsScience) {
    CrossServerTestWorld w;
    // Science 1 stands at level 4 in the science table.
    w.table("robResourceScienceData.txt", "1\t1\t\t4\t0\t\ta\t1\t1\n");
    w.arena().openGlobalAreanKjsPanel();
    w.answer<msg::DceResourceScience>();
    ASSERT_TRUE(GuardGloablAreanKJPanel::isOpen());
    auto p = GuardGloablAreanKJPanel::panel();
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*p, 1, "btn/txt_name"), "Donate");
    w.frame();
    w.clearSent();
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*p, 1, "btn/btn_red")));
    EXPECT_TRUE(w.sent().empty()) << "the row opens the dialog; the dialog donates";
    ASSERT_TRUE(GuardGlobalAreanKjBuyPanel::isOpen());
    auto dialog = GuardGlobalAreanKjBuyPanel::panel();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_level"), "Level 4");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_exp"), "Experience 40");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_donations"), "Donations 3");

    w.frame();
    w.clearToasts();
    ASSERT_TRUE(w.tap(gaAt(*dialog, "btn_donate/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceUpscience"});
    const auto& q = w.last<msg::DceResourceUpscience>();
    EXPECT_EQ(q.type(), GuardGloablAreanKJPanel::kDonationKind);
    EXPECT_EQ(q.id(), 1);
    EXPECT_EQ(q.level(), 4) << "the level of science 1's table row";
    EXPECT_FALSE(q.has_hascash());
    w.clearSent();
    w.answer<msg::DceResourceUpscience>();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"Science upgraded: +10 experience."});
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceScience"}) << "the sciences after the donation";
    w.answer<msg::DceResourceScience>();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_exp"), "Experience 50");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_donations"), "Donations 4");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_levelup"), "") << "no level gained";

    w.deliver<msg::DseResourceUpscience>("res: 0 addexp: 25 isuplevel: true");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_levelup"), "The science rose a level!");
    // The next donation gains no level: its dialog no longer says one was gained.
    w.deliver<msg::DseResourceUpscience>("res: 0 addexp: 10");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*dialog, "txt_levelup"), "") << "the earlier level-up is not this donation's";
}

// A science upgrade's answer is told in a toast: green with the experience
// the donation gave, white with the reason of a refusal.
TEST(GlobalArenaScreens, AScienceUpgradesToastIsGreenOnlyWhenTheUpgradeIsMade) {
    struct Case {
        const char* reply;
        const char* text;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {"res: 0 addexp: 25 isuplevel: true", "Science upgraded: +25 experience.", {0, 255, 0}},
        {"res: 3", "The science could not be upgraded.", engine::Color3B::white()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        CrossServerTestWorld w;
        w.clearToasts();
        w.deliver<msg::DseResourceUpscience>(c.reply);
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{c.text});
        const auto& stack = GlobalSystem::instance().toastStack();
        ASSERT_FALSE(stack.empty());
        const auto toast = stack.back().lock();
        ASSERT_TRUE(toast && !toast->getChildren().empty());
        const auto* label = dynamic_cast<engine::Label*>(toast->getChildren().back().get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), c.colour);
    }
}

// The resource contest's information: the page the server holds, an attempt
// bought at the next cost row's price and the opponents refreshed, each
// followed by the server's page again; without a row left nothing is sent.
TEST(GlobalArenaScreens, TheResourceInformationBuysAnAttemptAndRefreshesItsOpponents) {
    CrossServerTestWorld w;
    // The shipped rows' first three, whose gems the local world takes.
    w.table("robResourceCost.txt", "1\t20\n2\t40\n3\t60\n");
    w.state["player"]["cash"] = 50;
    w.arena().openIslandPage(1);
    w.answer<msg::DceRobGoldOp>();
    auto fight = GuardGlobalAreanFightPanel::panel();
    ASSERT_TRUE(fight);
    w.frame();
    w.clearSent();
    ASSERT_TRUE(w.tap(gaAt(*fight, "btn_info/btn_red")));
    ASSERT_TRUE(GlobalGuardAreanInfoPanel::isOpen());
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceData"});
    w.answer<msg::DceResourceData>();
    auto info = GlobalGuardAreanInfoPanel::panel();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "txt_attempts"), "Attempts left 5");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "txt_bought"), "Attempts bought 0");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "btn_buy/txt_name"), "Buy: 20 gems");
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*info, 1, "txt_1"), "Gull Reef");

    w.frame();
    w.clearSent();
    w.clearToasts();
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*info, 2, "btn/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceAttack"});
    EXPECT_EQ(w.last<msg::DceResourceAttack>().defenduid(), "90102") << "the opponent of the row";
    EXPECT_EQ(w.last<msg::DceResourceAttack>().rank(), 48);

    w.clearSent();
    ASSERT_TRUE(w.tap(gaAt(*info, "btn_buy/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceBuy"});
    EXPECT_EQ(w.last<msg::DceResourceBuy>().type(), 1);
    w.clearSent();
    w.answer<msg::DceResourceBuy>();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"Bought."});
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceData"}) << "the bought attempt's page";
    w.answer<msg::DceResourceData>();
    EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "txt_attempts"), "Attempts left 6");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "txt_bought"), "Attempts bought 1");
    EXPECT_EQ(w.state["player"]["cash"], 30) << "the 20 gems the button read";

    w.frame();
    w.clearSent();
    w.clearToasts();
    ASSERT_TRUE(w.tap(gaAt(*info, "btn_refresh/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceRefresh"});
    w.clearSent();
    w.answer<msg::DceResourceRefresh>();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"The opponents have been refreshed."});
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceResourceData"}) << "the new opponents' page";
    w.answer<msg::DceResourceData>();
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*info, 1, "txt_1"), "Coral Warden");

    // Every row bought: the button says so and a tap only tells the player.
    w.deliver<msg::DseResourceData>("res: 0 buychanlengnum: 3");
    EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "btn_buy/txt_name"), "Sold out");
    w.frame();
    w.clearSent();
    w.clearToasts();
    ASSERT_TRUE(w.tap(gaAt(*info, "btn_buy/btn_red")));
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"No more attacks can be bought today."});
}

// The information follows the kept data: an operation's reply redraws it, a
// battle's (op 5) and a refused one do not.
TEST(GlobalArenaScreens, TheResourceInformationFollowsTheArenasReplies) {
    struct Case {
        const char* reply;
        const char* rank;
    };
    const Case cases[] = {
        {"op_type: 9 res: 0 rank: 7", "Rank 7"},
        {"op_type: 9 res: 2 rank: 7", "Rank 30"},
        {"op_type: 5 res: 0 rank: 7", "Rank 30"},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        BattleFake::instance().places.clear();
        auto info = GlobalGuardAreanInfoPanel::new_();
        ASSERT_TRUE(info);
        w.deliver<msg::DseResourceData>("res: 0 rank: 30");
        ASSERT_EQ(CrossServerTestWorld::labelOf(*info, "txt_rank"), "Rank 30");
        w.deliver<msg::DseRobGoldOp>(c.reply);
        EXPECT_EQ(CrossServerTestWorld::labelOf(*info, "txt_rank"), c.rank) << c.reply;
        GlobalGuardAreanInfoPanel::close();
    }
}

// A refused purchase or refresh asks for no page and reads the reason in English.
TEST(GlobalArenaScreens, ARefusedPurchaseOrRefreshKeepsThePage) {
    struct Case {
        const char* reply;
        std::string toast;
    };
    const Case cases[] = {
        {"buy 1", "Not enough gems to buy an attempt."},
        {"buy 2", "No more attempts can be bought today."},
        {"buy 9", "The purchase was refused."},
        {"refresh 1", "Not enough gems to refresh the opponents."},
        {"refresh 9", "The opponents could not be refreshed."},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        ASSERT_TRUE(GlobalGuardAreanInfoPanel::new_());
        w.clearSent();
        w.clearToasts();
        const std::string what = c.reply;
        const std::string res = "res: " + what.substr(what.find(' ') + 1);
        if (what.starts_with("buy")) w.deliver<msg::DseResourceBuy>(res);
        else w.deliver<msg::DseResourceRefresh>(res);
        EXPECT_TRUE(w.sent().empty()) << c.reply;
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{c.toast}) << c.reply;
        GlobalGuardAreanInfoPanel::close();
    }
}

}  // namespace
}  // namespace kh::test
