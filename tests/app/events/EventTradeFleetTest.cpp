// The trade fleet: the bar entry asks for the list, which opens the screen
// once (whatever its result) and redraws it afterwards; a buy or a claim
// takes the new list only when it succeeded, and each refusal shows the text
// of its operation and code.

#include <gtest/gtest.h>

#include "EventShopWorld.h"
#include "ActivityEntryTaps.h"
#include "app/events/screens/TradeFleetScreens.h"
#include "festival.pb.h"

namespace kh::test {
namespace {

// Two goods in the two states the rows tell apart: one not yet bought, and one bought with its
// special reward waiting. It is appended to a reply's operation and result.
constexpr const char* kTwoGoods = "itemlist { id: 1 } itemlist { id: 2 hasbuy: true specialstate: 1 }";

// Follows one world through the whole life of the opening request: a list that comes unasked opens
// nothing, the one after the entry's tap opens the screen, and after closing, a further list does
// not bring it back.
TEST(EventTradeFleet, TheEntrysListOpensTheScreenOnceWhateverItsResult) {
    EventShopWorld w;
    w.text("panel_hjmy_buy", "Buy");
    w.text("panel_hjmy_claim", "Claim");
    w.deliverText<msg::DseTradeFleet>(std::string("opt: 1 ") + kTwoGoods);
    EXPECT_FALSE(ActivityHjmyPanel::isOpen()) << "nobody asked";
    ASSERT_TRUE(test::openActivityEntry(ActivityHjmyPanel::kEntry));
    EXPECT_EQ(w.last<msg::DceTradeFleet>().opt(), ActivityHjmyPanel::kList);
    EXPECT_EQ(w.last<msg::DceTradeFleet>().index(), 0);
    // The result is a failure code on purpose: for the list operation the screen opens and its
    // rows are filled all the same.
    w.deliverText<msg::DseTradeFleet>(std::string("opt: 1 result: 3 ") + kTwoGoods);
    auto p = ActivityHjmyPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 2u);
    EXPECT_EQ(p->shown().rows[0].action, "Buy");
    EXPECT_EQ(p->shown().rows[1].action, "Claim") << "bought, its special reward ready";
    // Emptied so that the message read next can only come from the tap on the row.
    w.clearSent();
    p->shown().rows[0].tap();
    EXPECT_EQ(w.last<msg::DceTradeFleet>().opt(), ActivityHjmyPanel::kBuy);
    // The first row sends index 1, not 0; index 0 is what the list request carried.
    EXPECT_EQ(w.last<msg::DceTradeFleet>().index(), 1);
    p->closePanel();
    w.deliverText<msg::DseTradeFleet>(std::string("opt: 1 ") + kTwoGoods);
    EXPECT_FALSE(ActivityHjmyPanel::isOpen()) << "opened once";
}

// Each case starts from a list with good 1 not bought and delivers one reply. Whether that good
// then counts as bought shows whether the reply's list was taken.
TEST(EventTradeFleet, ABuyOrAClaimTellsItsOutcome) {
    // A null toast means that the reply shows no text at all; the count of toasts must then stay
    // as it was.
    struct Case {
        const char* reply;
        const char* toast;
        bool listTaken;
    };
    // The same code reads differently by operation: 4 is "Bought already" for a buy but "Claimed
    // already" for a claim, and 5 is "Window closed" or "Not now". The refused buy with code 4
    // carries a list as well, to show that it is ignored, and the last case does the same for an
    // operation that is neither a buy nor a claim.
    const Case cases[] = {
        {"opt: 2 result: 0 itemlist { id: 1 hasbuy: true }", "Exchanged", true},
        {"opt: 3 result: 0 itemlist { id: 1 hasbuy: true specialstate: 2 }", "Claimed", true},
        {"opt: 2 result: 4 itemlist { id: 1 hasbuy: true }", "Bought already", false},
        {"opt: 2 result: 5", "Window closed", false},
        {"opt: 2 result: 6", "Spend more", false},
        {"opt: 2 result: 9", "Not now", false},
        {"opt: 3 result: 4", "Claimed already", false},
        {"opt: 3 result: 5", "Not now", false},
        {"opt: 3 result: 6", "Spend more", false},
        {"opt: 4 result: 0 itemlist { id: 1 hasbuy: true }", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        EventShopWorld w;
        w.text("panel_activity_czddh_show_txt_0", "Exchanged");
        w.text("panel_mail_txt_wind_1", "Claimed");
        w.text("panel_activity_global_black_market_have_exchange", "Bought already");
        w.text("CJBJ_ac_wind_7", "Window closed");
        w.text("panel_ac_ttxf_wind_1", "Spend more");
        w.text("panel_reward_txt_growup_window_7", "Not now");
        w.text("panel_Military_btn_red_2", "Claimed already");
        ActivityHjmyPanel::openFromBar();
        // This answers the opening request and sets the starting point: one good, not bought, so
        // its row still has an action.
        w.deliverText<msg::DseTradeFleet>("opt: 1 itemlist { id: 1 }");
        auto p = ActivityHjmyPanel::panel();
        ASSERT_TRUE(p);
        // Counted after the opening, so that only toasts of the reply under test are measured.
        const auto before = w.toasts().size();
        w.deliverText<msg::DseTradeFleet>(c.reply);
        ASSERT_EQ(w.toasts().size(), before + (c.toast ? 1 : 0));
        // Guards the null text as well: the last toast is only compared where one is expected.
        if (c.toast) {
            EXPECT_EQ(w.toasts().back(), c.toast);
        }
        // Reading the first item also shows that a refusal without a list has not emptied the held
        // one.
        EXPECT_EQ(TradeFleetState::instance().items[0].hasbuy(), c.listTaken);
        // A good that is bought with no reward ready has no action left, so an empty action goes
        // with a taken list, and a refused reply leaves the action in place.
        EXPECT_EQ(p->shown().rows[0].action.empty(), c.listTaken) << "the screen shows the list it holds";
    }
}

}  // namespace
}  // namespace kh::test
