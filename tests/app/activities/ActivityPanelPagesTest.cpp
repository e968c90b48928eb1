// The one general activity window with the production adders: every opener's
// view lands on its page (the spending-rebate entry opens none), an unasked
// reply keeps the open window current, the monthly sign-in page takes
// today's entry, and the armament pages show while their switch is on, read
// the lists their events keep and send their claims to those events.

#include <gtest/gtest.h>

#include "ActivityHubWorld.h"
#include "app/ports/activities/ActivityHubState.h"
#include "app/ports/events/ArmamentListsChanged.h"
#include "app/ports/events/RecoveryListChanged.h"
#include "EventsFake.h"
#include "app/ports/events/EventWindowPages.h"
#include "ShippedCaptions.h"
#include "TouchPress.h"
#include "app/models/ServerClock.h"
#include "app/tables/ShopTables.h"
#include "app/tables/TableEngine.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

using Page = ActivityPanel::Page;

msg::DseActivityData monthData(int taken, bool today) {
    msg::DseActivityData pkg;
    pkg.set_monthsigntake(taken);
    pkg.set_monthsign_cantake(today ? 1 : 0);
    return pkg;
}

// The armament events as their controllers answer: the switches, the kept
// lists, and the claims and exchanges their rows' requests were sent for.
struct ArmamentEvents {
    explicit ArmamentEvents(EventsFake& events, bool mrczOn = true, bool jxdhOn = true) : events_(events) {
        events.answer("dailyRechargeEnabled", mrczOn);
        events.answer("armamentExchangeEnabled", jxdhOn);
    }
    void setTasks(std::vector<ports::ArmamentTaskView> tasks) {
        for (auto& t : tasks) t.claim = [this, id = t.id] { awards.push_back(id); };
        events_.answer("tasks", std::move(tasks));
    }
    void setGoods(std::vector<ports::ArmamentGoodView> goods) {
        for (auto& g : goods) g.exchange = [this, id = g.id] { exchanges.push_back(id); };
        events_.answer("exchangeList", std::move(goods));
    }
    std::vector<int> awards, exchanges;

private:
    EventsFake& events_;
};

TEST(ActivityPanelPages, EachOpenersViewLandsOnItsPage) {
    struct Case {
        const char* what;
        bool opens;
        ActivityPanelView view;
        Page page;
    };
    const std::vector<Case> cases = {
        {"the spending rebate's entry: its own screen only", false, ActivityPanelView::Normal, Page::MonthSign},
        {"the home port's activity and first-recharge buttons, entry 41", true, ActivityPanelView::Normal, Page::MonthSign},
        {"the start activity 997", true, ActivityPanelView::Rebate, Page::Start},
        {"trainee welfare 995", true, ActivityPanelView::Trainee, Page::Trainee},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivityHubWorld w;
        ActivityHub::instance().setActivityPanelFlag(c.opens, c.view);
        w.deliver(monthData(2, true));
        ASSERT_EQ(ActivityPanel::isOpen(), c.opens);
        EXPECT_EQ(ports::ActivityHubState::get().isopen(), c.opens) << "the shared port reads the same window";
        if (!c.opens) continue;
        auto p = ActivityPanel::panel();
        EXPECT_EQ(p->page, c.page);
        EXPECT_EQ(p->pages.front(), Page::MonthSign) << "the monthly sign-in is offered in every view";

        // Data nobody asked the window for keeps it current; it stays on its page.
        w.deliver(monthData(3, false));
        EXPECT_EQ(p->data.monthsigntake(), 3);
        EXPECT_EQ(p->page, c.page);
        ActivityPanel::close();
        w.deliver(monthData(4, true));
        EXPECT_FALSE(ActivityPanel::isOpen()) << "an unasked reply opens nothing";
    }
}

TEST(ActivityPanelPages, TheMonthlySignInTakesTodaysEntryOnly) {
    ActivityHubWorld w;
    ActivityHub::instance().setActivityPanelFlag(true);
    w.deliver(monthData(4, true));
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->rows.size(), static_cast<std::size_t>(ActivityPanel::kSignDays));
    EXPECT_TRUE(p->rows[3].done);
    EXPECT_TRUE(p->rows[4].claimable) << "today is the fifth entry";
    EXPECT_FALSE(p->rows[5].claimable);
    ASSERT_TRUE(p->signButton());
    EXPECT_TRUE(p->layout->findPath("btn_sign")->isVisible());
    w.clearSent();
    p->claim(5);
    EXPECT_EQ(w.last<msg::DceMonthSignTake>().time(), 5);

    // Signed today: no button, the signed text, and a second sign-in sends nothing.
    w.deliver(monthData(5, false));
    EXPECT_FALSE(p->layout->findPath("btn_sign")->isVisible());
    EXPECT_TRUE(p->layout->findPath("txt_signed_today")->isVisible());
    w.clearSent();
    const auto toasts = w.toasts().size();
    p->sign();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_GT(w.toasts().size(), toasts);

    // Another page hides the sign-in's own controls.
    p->showPage(Page::Oil);
    EXPECT_FALSE(p->layout->findPath("txt_signed")->isVisible());
    EXPECT_FALSE(p->layout->findPath("txt_signed_today")->isVisible());
}

// The free oil: a meal waits only within its hours of the server's clock and
// until it is taken (its flag set); a taken one shows its stamp; each row
// names its hours.
TEST(ActivityPanelPages, AnOilMealWaitsWithinItsHoursUntilTaken) {
    struct Case {
        const char* what;
        int hour, minute;
        bool noonTaken, eveningTaken;
        std::vector<bool> claimable, done;
    };
    const std::vector<Case> cases = {
        {"half past twelve, nothing taken", 12, 30, false, false, {true, false, false}, {false, false, false}},
        {"half past twelve, noon taken", 12, 30, true, false, {false, false, false}, {true, false, false}},
        {"three minutes past eight: between evening and midnight", 20, 3, false, false, {false, false, false},
         {false, false, false}},
        {"seven in the evening", 19, 0, true, false, {false, true, false}, {true, false, false}},
        {"half past nine at night", 21, 30, true, true, {false, false, true}, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivityHubWorld w;
        loadShippedTexts({"panel_activity_"});
        auto& clock = ServerClock::instance();
        clock.setTimeZone(0);
        clock.setServerTime(1798848000LL + c.hour * 3600LL + c.minute * 60LL);  // a day's midnight UTC, then the hour
        ActivityHub::instance().setActivityPanelFlag(true);
        auto pkg = monthData(2, true);
        pkg.set_oil_noon(c.noonTaken);
        pkg.set_oil_evening(c.eveningTaken);
        w.deliver(pkg);
        auto p = ActivityPanel::panel();
        ASSERT_TRUE(p);
        p->showPage(Page::Oil);
        ASSERT_EQ(p->rows.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(p->rows[i].claimable, c.claimable[i]) << i;
            EXPECT_EQ(p->rows[i].done, c.done[i]) << i;
        }
        EXPECT_EQ(p->rows[0].title, "Noon oil (12:00-13:59)");
        EXPECT_EQ(p->rows[1].title, "Evening oil (18:00-19:59)");
        EXPECT_EQ(p->rows[2].title, "Late oil (20:20-21:59)");
        ActivityPanel::close();
    }
}

// The mystery shop's offers come with the activity data: its page lists them
// with their price and the bought ones stamped, and its button refreshes the
// offers, saying whether a free refresh is left.
TEST(ActivityPanelPages, TheMysteryShopPageListsItsOffersAndRefreshesThem) {
    ActivityHubWorld w;
    loadShippedTexts({"panel_activity_", "panel_shop_price_", "panel_monthSignIn_btn"});
    w.table("misteryShopDropData.txt", "1\t11\t1\t1004\t2\t\t1\t50\n2\t12\t1\t1005\t1\t\t2\t30\n");
    ActivityHub::instance().setActivityPanelFlag(true);
    w.deliver(monthData(2, true));
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->menuRow(Page::Mystery), nullptr) << "no offers, no page";

    auto pkg = monthData(2, true);
    pkg.mutable_misteryshop()->set_freetimes(2);
    auto* first = pkg.mutable_misteryshop()->add_shoplist();
    first->set_id(1);
    auto* second = pkg.mutable_misteryshop()->add_shoplist();
    second->set_id(2);
    second->set_hasbuy(true);
    w.deliver(pkg);
    ASSERT_NE(p->menuRow(Page::Mystery), nullptr);
    p->showPage(Page::Mystery);
    ASSERT_EQ(p->rows.size(), 2u);
    const auto offer = MisteryShopDropLib::getDataByIndex(1);
    ASSERT_TRUE(offer);
    // The offer is named as the reward displays name it (its id where no table names it).
    std::string name = library::DataTables::instance().displayItem(offer->type, offer->item, offer->count).name;
    if (name.empty()) name = "1004";
    EXPECT_EQ(p->rows[0].title, name + " x2 for 50 gold");
    EXPECT_FALSE(p->rows[0].done);
    EXPECT_TRUE(p->rows[1].done);
    auto* label = dynamic_cast<engine::Label*>(p->layout->findPath("btn_sign/txt_name").get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Refresh (2 free)");
    w.clearSent();
    ASSERT_TRUE(pressButton(p->signButton()));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMisteryShopRefresh"});

    pkg.mutable_misteryshop()->set_freetimes(0);
    w.deliver(pkg);
    EXPECT_EQ(label->getString(), "Refresh for gems");
    // The monthly sign-in's button keeps its own caption.
    p->showPage(Page::MonthSign);
    EXPECT_EQ(label->getString(), "Sign in");
}

// The rewards missed while away: a page while any is listed, a row each with
// what it gives; a waiting one is recovered for gold, one recovered for gold
// once more for gems, a done one shows its stamp.
TEST(ActivityPanelPages, TheRecoveryPageRecoversForGoldThenForGems) {
    ActivityHubWorld w;
    loadShippedTexts({"panel_activity_", "panel_monthSignIn_btn"});
    ActivityHub::instance().setActivityPanelFlag(true);
    w.deliver(monthData(0, false));
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->menuRow(Page::Recovery), nullptr) << "nothing missed, no page";

    std::vector<std::string> recovered;
    std::vector<ports::RecoveryView> recovery = {{1, 0, 100, 20, "Arena", {{1, 1004, 2}}},
                                                 {2, 1, 300, 60, "Patrol", {{1, 1005, 1}}},
                                                 {3, 2, 100, 20, "Campaign", {{1, 1004, 1}}}};
    for (auto& e : recovery)
        e.recover = [&recovered, id = e.id](int opt) { recovered.push_back(std::to_string(id) + " for " + std::to_string(opt)); };
    w.events->answer("recoveryList", recovery);
    dispatchGameEvent(ports::RecoveryListChanged{});
    ASSERT_NE(p->menuRow(Page::Recovery), nullptr);
    p->showPage(Page::Recovery);
    ASSERT_EQ(p->rows.size(), 3u);
    std::string item = library::DataTables::instance().displayItem(1, 1004, 2).name;
    if (item.empty()) item = "1004";
    EXPECT_EQ(p->rows[0].title, "Arena: " + item + " x2");
    EXPECT_EQ(ActivityPanel::recoveryButton(1), "Recover (100 gold)");
    EXPECT_EQ(ActivityPanel::recoveryButton(2), "Recover again (60 gems)");
    EXPECT_TRUE(p->rows[2].done);
    w.clearSent();
    ASSERT_TRUE(pressButton(p->claimButton()));
    p->claim(2);
    p->claim(3);  // recovered both ways already
    EXPECT_EQ(recovered, (std::vector<std::string>{"1 for 1", "2 for 2"}));
    EXPECT_TRUE(w.sent().empty()) << "no activity gift request";
}

TEST(ActivityPanelPages, TheArmamentPagesFollowTheirSwitches) {
    struct Case {
        bool mrcz, jxdh;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.mrcz) + std::to_string(c.jxdh));
        ActivityHubWorld w;
        ArmamentEvents events(*w.events, c.mrcz, c.jxdh);
        const auto pages = ActivityPanel::pagesOf(monthData(0, false), ActivityPanelView::Normal);
        auto has = [&pages](Page pg) { return std::find(pages.begin(), pages.end(), pg) != pages.end(); };
        EXPECT_EQ(has(Page::DailyRecharge), c.mrcz);
        EXPECT_EQ(has(Page::ArmamentExchange), c.jxdh);
    }
}

TEST(ActivityPanelPages, TheArmamentPagesShowTheEventsListsAndSendTheirClaims) {
    ActivityHubWorld w;
    ArmamentEvents events(*w.events);
    // Claimable first, then running, then claimed: the order the event keeps.
    events.setTasks({{2, 100, 1, 100}, {1, 40, 0, 300}, {3, 600, 2, 600}});
    events.setGoods({{7, 2, "Oil pack", nullptr, 5001, 100}, {8, 0, "Gold chest", nullptr, 5002, 200}});
    loadShippedTexts({"panel_activity_"});
    ActivityHub::instance().setActivityPanelFlag(true);
    w.deliver(monthData(0, false));
    auto p = ActivityPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->menuRow(Page::DailyRecharge));

    p->showPage(Page::DailyRecharge);
    ASSERT_EQ(p->rows.size(), 3u);
    EXPECT_TRUE(p->rows[0].claimable);
    EXPECT_FALSE(p->rows[1].claimable || p->rows[1].done);
    EXPECT_TRUE(p->rows[2].done);
    w.clearSent();
    p->claim(1);
    p->claim(2);  // still running: nothing to claim
    p->claim(3);  // claimed already
    EXPECT_EQ(events.awards, std::vector<int>{2});
    EXPECT_TRUE(w.sent().empty()) << "no activity gift request for an armament task";

    p->showPage(Page::ArmamentExchange);
    ASSERT_EQ(p->rows.size(), 2u);
    EXPECT_EQ(p->rows[0].title, "Oil pack for 100 armament tickets") << "a good names its price";
    p->claim(1);
    p->claim(2);  // none left today
    EXPECT_EQ(events.exchanges, std::vector<int>{7});

    // The event's new list redraws the open window.
    events.setTasks({{2, 100, 2, 100}, {1, 40, 0, 300}, {3, 600, 2, 600}});
    dispatchGameEvent(ports::ArmamentListsChanged{});
    p->showPage(Page::DailyRecharge);
    EXPECT_TRUE(p->rows[0].done);
}

}  // namespace
}  // namespace kh::test
