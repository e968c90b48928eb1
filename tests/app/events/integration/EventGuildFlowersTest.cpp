// The flower giving and the captain exchange, headless: the catalogue entry
// asks for the info, whose reply opens the screen once and then refreshes it;
// givings store their reply and name the gold of their kind; failures show
// their own texts; the day change asks again only while the screen is open
// and the switch on. The captain exchange opens from the activity hub's
// request and redraws by the reply's mode.

#include <algorithm>
#include <fstream>
#include <iterator>

#include "ActivityEntryTaps.h"
#include "EventGuildWorld.h"
#include "app/activities/ActivityHub.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityJZDHSystem.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/CaptainTables.h"
#include "fleet.pb.h"

namespace kh::test {
namespace {

TEST(EventGuildFlowers, TheEntryAsksAndTheInfoReplyOpensOnceThenRefreshes) {
    EventGuildWorld w;
    test::openActivityEntry(ActivityGHSYSystem::kId);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceShineTimesAction"});
    EXPECT_EQ(w.last<msg::DceShineTimesAction>().opt(), 1);
    EXPECT_TRUE(w.framed());
    w.answerSent();
    EXPECT_FALSE(w.framed());
    ASSERT_TRUE(ActivityGHSYPanel::isOpen());
    const auto& c = ActivityGHSYSystem::instance();
    EXPECT_EQ(c.freeTimes, 3);
    EXPECT_EQ(c.rankList.size(), 3u);
    EXPECT_EQ(c.gaojijianghun, 2);

    const auto panels = BasePanel::getPanelCount();
    w.deliver<msg::DseShineTimesAction>("opt: 1 res: 0 freetimes: 1 score: 40 rank: 2");
    EXPECT_EQ(BasePanel::getPanelCount(), panels) << "an info reply while open opens nothing";
    EXPECT_EQ(ActivityGHSYSystem::instance().freeTimes, 1);
    EXPECT_EQ(ActivityGHSYPanel::panel()->shown().lines.front(), w.text("panel_ActivityGHSY_free") + " 1");
}

TEST(EventGuildFlowers, AFailedInfoReplyShowsItsTextAndTheNextGoodOneOpens) {
    EventGuildWorld w;
    w.deliver<msg::DseShineTimesAction>("opt: 1 res: 3 freetimes: 9");
    EXPECT_TRUE(w.toasted("panel_activity_recharge_gift_error_2"));
    EXPECT_FALSE(ActivityGHSYPanel::isOpen());
    EXPECT_EQ(ActivityGHSYSystem::instance().freeTimes, 0) << "a failed reply stores nothing";
    w.deliver<msg::DseShineTimesAction>("opt: 1 res: 0 freetimes: 2");
    EXPECT_TRUE(ActivityGHSYPanel::isOpen());
}

TEST(EventGuildFlowers, AGivingNamesTheGoldOfItsKindAndFailuresTheirOwnTexts) {
    struct Case {
        const char* reply;
        const char* toast;  // nullptr: no toast
        std::string gold;   // the gold in the toast
    };
    const Case cases[] = {
        {"opt: 2 res: 0 tengive: false flower: 1 score: 10", "panel_ActivityGHSY_getGold", "500"},
        {"opt: 2 res: 0 tengive: true flower: 1 score: 100", "panel_ActivityGHSY_getGold", "5000"},
        {"opt: 2 res: 1", "panel_activity_recharge_gift_error_2", ""},
        {"opt: 2 res: 2", "panel_ActivityZDYZ_error3", ""},
        {"opt: 2 res: 7", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EventGuildWorld w;
        w.text("panel_ActivityGHSY_getGold", "Gold #0#");
        w.deliver<msg::DseShineTimesAction>("opt: 1 res: 0");
        const auto before = w.toasts().size();
        w.deliver<msg::DseShineTimesAction>(c.reply);
        const std::vector<std::string> toasts(w.toasts().begin() + static_cast<std::ptrdiff_t>(before), w.toasts().end());
        if (!c.toast) {
            EXPECT_TRUE(toasts.empty());
            continue;
        }
        ASSERT_EQ(toasts.size(), 1u);
        if (c.gold.empty()) EXPECT_EQ(toasts[0], w.text(c.toast));
        else EXPECT_EQ(toasts[0], "Gold " + c.gold);
    }
}

TEST(EventGuildFlowers, AGivingThroughTheScreenScoresAndShowsItsDrops) {
    EventGuildWorld w;
    test::openActivityEntry(ActivityGHSYSystem::kId);
    w.answerSent();
    auto p = ActivityGHSYPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_TRUE(w.tap(p->actionButton(2))) << "give ten";
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceShineTimesAction"});
    EXPECT_TRUE(w.last<msg::DceShineTimesAction>().tengive());
    w.answerSent();
    EXPECT_EQ(ActivityGHSYSystem::instance().score, 100);
    EXPECT_EQ(ActivityGHSYSystem::instance().dropList.droplist_size(), 1);
    EXPECT_FALSE(p->award.empty()) << "the screen shows what the giving brought";
    EXPECT_FALSE(w.framed());
}

TEST(EventGuildFlowers, TheDayChangeAsksOnlyWhileTheScreenIsOpenAndTheSwitchOn) {
    EventGuildWorld w;
    auto& c = ActivityGHSYSystem::instance();
    // Every new day asks for the daily spend's data, before the screens' requests.
    const std::vector<std::string> daily = {"DceDailyConsume"};
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_EQ(w.sent(), daily) << "closed: nothing of its own";
    w.deliver<msg::DseShineTimesAction>("opt: 1 res: 0");
    ASSERT_TRUE(c.OpenPanel());
    w.clearSent();
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceDailyConsume", "DceShineTimesAction"}));
    w.clearSent();
    w.deliver<msg::DseFuncSwich>("index: [112] enable: [false] start_time: [0] end_time: [2147483647] day: ['-1'] "
                                 "channel: ['-1'] nid: ['-1'] plat: ['-1'] para: ['1']");
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_EQ(w.sent(), daily) << "the switch is off: nothing of its own";
}

TEST(EventGuildCaptainExchange, TheHubsRequestOpensTheScreenAndTheModeDecidesTheRedraw) {
    EventGuildWorld w;
    // The shipped captains and their names: the screen names each captain as the player knows it.
    std::ifstream captains(std::string(kh::test::sourceDir()) + "/res/config/captainData.txt", std::ios::binary);
    w.files["config/captainData.txt"] = std::string(std::istreambuf_iterator<char>(captains), {});
    loadShippedTexts({"Config_captainData_"});
    CaptainDataLib::processData("config/", "captainData.txt");  // read anew from the file just given
    ASSERT_NE(ActivityHub::find(), nullptr);
    ActivityHub::instance().openJZDHPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCaptainList", "DceCaptainPieceList", "DceCaptainExchange"}));
    w.deliver<msg::DseCaptainExchange>("res: 0 mode: 3 free_reset: 1 cap_list: [101, 102, 9999] discount_count: 2");
    ASSERT_TRUE(ActivityJZDHPanel::isOpen());
    EXPECT_EQ(ActivityJZDHSystem::instance().CaptainList, (std::vector<int>{101, 102, 9999}));
    std::vector<std::string> names;
    for (const auto& row : ActivityJZDHPanel::panel()->shown().rows) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{english("Config_captainData_1_101"), english("Config_captainData_1_102"),
                                               english("panel_ActivityJZDH_captain") + " 9999"}))
        << "a captain the table does not know keeps its number";

    // Another mode's success goes to the result, naming the captain received.
    w.deliver<msg::DseCaptainExchange>("res: 0 mode: 8 rightid: 103 cap_list: [103]");
    EXPECT_EQ(ActivityJZDHPanel::panel()->result,
              english("panel_ActivityJZDH_done") + " " + english("Config_captainData_1_103"));
    // A failure shows the text of its code and stores nothing.
    w.deliver<msg::DseCaptainExchange>("res: 2 mode: 5 cap_list: [999]");
    EXPECT_TRUE(w.toasted("panel_shipyard_shipbuild_show_new_error_1_2"));
    EXPECT_EQ(ActivityJZDHSystem::instance().CaptainList, (std::vector<int>{103}));
}

TEST(EventGuildCaptainExchange, TheServerAnswersEachModeInItsOwnFormAndRemembersTheExchange) {
    EventGuildWorld w;
    // The account lacks the first captain on offer (101) and holds the 50 pieces it is made of.
    auto& held = w.state["gear"]["captains"]["captainlist"];
    held.erase(std::remove_if(held.begin(), held.end(), [](const auto& c) { return c.value("id", 0) == 101; }), held.end());
    w.state["gear"]["captainPieces"]["captainpiecelist"] = {{{"id", 2101}, {"count", 50}}};
    ActivityHub::instance().openJZDHPanel();
    w.answerSent();
    auto p = ActivityJZDHPanel::panel();
    ASSERT_TRUE(p);
    auto& c = ActivityJZDHSystem::instance();
    EXPECT_EQ(c.CaptainList, (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(c.free_reset, 1);
    // The exchange of the first captain on offer is answered as an exchange.
    ASSERT_TRUE(w.tap(p->rowButton(1)));
    EXPECT_EQ(w.last<msg::DceCaptainExchange>().mode(), ActivityJZDHSystem::kExchange);
    EXPECT_EQ(w.last<msg::DceCaptainExchange>().leftid(), 101);
    w.answerSent();
    EXPECT_EQ(c.CaptainList, (std::vector<int>{102, 103}));
    EXPECT_EQ(c.ehg_cap_list, std::vector<int>{101});
    EXPECT_FALSE(p->result.empty()) << "an exchange shows its result";
    EXPECT_TRUE(w.state["gear"]["captainPieces"]["captainpiecelist"].empty()) << "its pieces taken";
    // A refresh offers the next captains and spends the free refresh.
    ASSERT_TRUE(w.tap(p->actionButton(1)));
    w.answerSent();
    EXPECT_EQ(c.CaptainList, (std::vector<int>{104, 105, 106}));
    EXPECT_EQ(c.free_reset, 0);
    // The hand-in of all pieces earns a discount; the exchanged captain stays exchanged.
    ASSERT_TRUE(w.tap(p->actionButton(2)));
    w.answerSent();
    EXPECT_EQ(c.discount_count, 1);
    EXPECT_EQ(c.ehg_cap_list, std::vector<int>{101});
    // A captain not on offer is refused.
    c.MMZMSocket(ActivityJZDHSystem::kExchange, 101);
    w.answerSent();
    EXPECT_TRUE(w.toasted("panel_shipyard_shipbuild_show_new_error_1_1"));
    EXPECT_FALSE(w.framed());
}

TEST(EventGuildCaptainExchange, AnInfoReplyNotAskedForRefreshesAndOpensNothing) {
    EventGuildWorld w;
    w.deliver<msg::DseCaptainExchange>("res: 0 mode: 3 cap_list: [101]");
    EXPECT_FALSE(ActivityJZDHPanel::isOpen());
    EXPECT_EQ(ActivityJZDHSystem::instance().CaptainList, (std::vector<int>{101}));
}

TEST(EventGuildCaptainExchange, ThePieceExchangeSendsAllOnlyWhenAsked) {
    EventGuildWorld w;
    auto& c = ActivityJZDHSystem::instance();
    c.MMJGSocket({7, 8}, true);
    EXPECT_TRUE(w.last<msg::DceCaptainExchange>().piece_all());
    EXPECT_EQ(w.last<msg::DceCaptainExchange>().mode(), 6);
    c.MMJGSocket({7, 8}, false);
    EXPECT_FALSE(w.last<msg::DceCaptainExchange>().piece_all());
    EXPECT_EQ(w.last<msg::DceCaptainExchange>().piece_list_size(), 2);
    EXPECT_TRUE(w.framed()) << "the exchange request shows the loading frame";
}

}  // namespace
}  // namespace kh::test
