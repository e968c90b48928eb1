// The anniversary salute and the red envelopes: their data opens the screen
// only when the bar asked for it (a refused salute state keeps the request);
// a later salute state refreshes the counts; a salute shows its drops in the
// window of its kind or toasts its code; an opened envelope redraws the list
// and shows what it paid.

#include <gtest/gtest.h>

#include <vector>

#include "CampaignFake.h"
#include "EnglishText.h"
#include "HubGiftWorld.h"
#include "app/activities/ActivityHub.h"
#include "app/events/screens/SaluteScreens.h"
#include "engine/Label.h"
#include "lottery.pb.h"
#include "FleetFake.h"

namespace kh::test {
namespace {

// The tests act as both player and server: a request goes through ActivityHub or a tapped button,
// deliverText hands in the reply as protobuf text, and the outcome is read from the sent names,
// the toasts and the open panel's shown() data. Order matters, because a reply opens a screen only
// if a request came before it. SaluteWorld registers short texts so that expectations stay
// independent of the shipped wording; the last test swaps in shipped English because it measures
// layout. Reward windows outside these screens are observed through the fleet and campaign fakes.
class SaluteWorld : public HubGiftWorld {
public:
    SaluteWorld() {
        text("panel_activity_lipao_counts", "Free #0# VIP #1#");
        text("panel_activity_lipao_normal_show_txt_2", "No gems");
        text("panel_activity_lipao_normal_show_txt_4", "Cannot show");
        text("panel_activity_red_bag_error_txt_1", "Opened already");
        text("panel_activity_red_bag_open", "Open");
        text("panel_activity_red_bag_show_cash", "#0# gems");
        text("panel_activity_red_bag_show_gold", "#0# gold");
    }
};

TEST(EventSalute, TheEntrysDataOpensTheScreenOnceAndLaterDataRefreshesItsCounts) {
    SaluteWorld w;
    // This is an accepted reply, so the missing request is the one thing that can keep the screen
    // shut.
    w.deliverText<msg::DseSaluteData>("result: 0 freenum: 1");
    EXPECT_FALSE(ActivityLiPaoPanel::isOpen()) << "nobody asked";

    ActivityHub::instance().openActivitLipaoPanel();
    EXPECT_EQ(w.sentCount("DceSaluteData"), 1);
    // Code 5 of the data reply is toasted with the text numbered 4, so code and text number do not
    // match one to one here.
    w.deliverText<msg::DseSaluteData>("result: 5 freenum: 1");
    EXPECT_FALSE(ActivityLiPaoPanel::isOpen());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Cannot show");
    // No second request is made before this reply; it can open the screen only because the request
    // survived the refusal above.
    w.deliverText<msg::DseSaluteData>("result: 0 freenum: 1 vipnum: 2 winnerlist { name: \"Ann\" proptype: 3 }");
    auto p = ActivityLiPaoPanel::panel();
    ASSERT_TRUE(p) << "the refusal left the request standing";
    EXPECT_TRUE(w.shows<ActivityLiPaoPanel>("Free 1 VIP 2"));
    ASSERT_EQ(p->shown().rows.size(), 1u);
    EXPECT_EQ(p->shown().rows[0].name, "Ann");

    // The list below is compared whole, so the DceSaluteData sent by the opening request has to be
    // dropped first.
    w.clearSent();
    p->shown().actions[0].tap();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSalute", "DceSaluteData"})) << "the counts are asked for after a salute";
    EXPECT_EQ(w.last<msg::DceSalute>().type(), ActivityLiPaoPanel::kFree);
    // This reply answers the request that followed the salute. The same panel must take the new
    // count, 0 in place of 1.
    w.deliverText<msg::DseSaluteData>("result: 0 freenum: 0 vipnum: 2");
    EXPECT_EQ(ActivityLiPaoPanel::panel(), p);
    EXPECT_TRUE(w.shows<ActivityLiPaoPanel>("Free 0 VIP 2"));
}

TEST(EventSalute, ASaluteShowsItsDropsInTheWindowOfItsKind) {
    struct Case {
        const char* reply;
        int tenStyle, chestStyle;  // -1: that window stays shut
        std::size_t drops;
        const char* toast;
    };
    // Kind 2 goes to the ten window with style 3; kind 1, an absent kind and kind 0 go to the
    // chest window with style 10. The fourth row has no drop list, and the chest still opens with
    // 0 drops. The last row does carry a drop, so its res of 2 is what keeps both windows shut.
    const Case cases[] = {
        {"res: 0 type: 2 mdroplist { droplist { type: 3 count: 500 } droplist { type: 3 count: 500 } }", 3, -1, 2, nullptr},
        {"res: 0 type: 1 mdroplist { droplist { type: 3 count: 500 } }", -1, 10, 1, nullptr},
        {"res: 0 mdroplist { droplist { type: 3 count: 500 } }", -1, 10, 1, nullptr},
        {"res: 0 type: 0", -1, 10, 0, nullptr},
        {"res: 2 type: 2 mdroplist { droplist { type: 3 count: 500 } }", -1, -1, 0, "No gems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // The second case expects no DropsWindow call although the first made one, so recorded
        // calls must not carry over; a new world starts each case.
        SaluteWorld w;
        const auto before = w.toasts().size();
        w.deliverText<msg::DseSalute>(c.reply);
        // The ten window is the fleet's reward display, the chest window the
        // campaign's: their fakes record the call once, with the drops' number and the style.
        const auto window = [](const auto& fake, const char* op, const std::string& call, int style) {
            if (style < 0) {
                EXPECT_FALSE(fake.has(op)) << ::testing::PrintToString(fake.calls);
                return;
            }
            // Both checks are needed: the count catches a window opened twice, the full text
            // catches a wrong number of drops or style.
            EXPECT_EQ(fake.count(op), 1);
            EXPECT_TRUE(fake.called(call + std::to_string(style) + ")")) << ::testing::PrintToString(fake.calls);
        };
        const std::string drops = std::to_string(c.drops);
        // The first case must give "DropsWindow(2, 3)" here and no openChest; the second gives
        // "openChest([1], 10)" and no DropsWindow.
        window(FleetFake::instance(), "DropsWindow", "DropsWindow(" + drops + ", ", c.tenStyle);
        window(CampaignFake::instance(), "openChest", "openChest([" + drops + "], ", c.chestStyle);
        // Comparing with the number taken before the reply also proves that a successful salute
        // toasts nothing.
        ASSERT_EQ(w.toasts().size(), before + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(w.toasts().back(), c.toast);
        }
    }
}

TEST(EventRedBag, TheListOpensOnceAskedAndAnOpenedEnvelopeShowsWhatItPaid) {
    SaluteWorld w;
    // The three envelopes cover the states a row can show here: 2 is opened, 1 is ready, and an
    // absent state is not ready yet.
    const char* list = "bonuslist { day: 3 bounsdatalist { cash: 20 gold: \"1000\" state: 2 } "
                       "bounsdatalist { cash: 20 gold: \"1000\" state: 1 } bounsdatalist { cash: 30 } }";
    w.deliverText<msg::DseBonusFlyDataRequest>(list);
    EXPECT_FALSE(ActivityRedBagPanel::isOpen()) << "nobody asked";
    // The flag stands in for the request; the same list is then delivered again, so the flag alone
    // makes the difference.
    ActivityHub::instance().SetRedBagPanelFlag(true);
    w.deliverText<msg::DseBonusFlyDataRequest>(list);
    auto p = ActivityRedBagPanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 3u);
    EXPECT_EQ(p->shown().rows[0].action, "") << "opened already";
    EXPECT_EQ(p->shown().rows[1].action, "Open");
    EXPECT_EQ(p->shown().rows[2].action, "") << "not yet";

    w.clearSent();
    // Rows count from 0 and days from 1: tapping row 1 must ask for day 2.
    p->shown().rows[1].tap();
    EXPECT_EQ(w.last<msg::DceBonusFlyRequest>().day(), 2);
    w.deliverText<msg::DseBonusFlyRequest>("result: 1");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Opened already");
    EXPECT_EQ(p->shown().rows[1].action, "Open") << "a refusal keeps the list";
    EXPECT_FALSE(ActivityRedBagShowPanel::isOpen());

    // The reply brings the envelope list along with the payment. Its second entry now has state 2,
    // which must take the "Open" button off row 1.
    w.deliverText<msg::DseBonusFlyRequest>(
        "result: 0 cash: 20 gold: 1000 data { day: 3 bounsdatalist { state: 2 } bounsdatalist { state: 2 } bounsdatalist { } }");
    EXPECT_EQ(p->shown().rows[1].action, "");
    auto shown = ActivityRedBagShowPanel::panel();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lines, (std::vector<std::string>{"20 gems", "1000 gold"}));
}

// Each envelope's row reads its whole state, on its own line, and the text
// ends before the row's button (the shipped English, the longest state).
TEST(EventRedBag, ARowsStateIsReadWholeBesideItsButton) {
    SaluteWorld w;
    // These replace the short texts of SaluteWorld, whose lengths would prove nothing about the
    // real layout.
    for (const char* key : {"btn_hong_bao", "panel_activity_red_bag_today", "panel_activity_red_bag_day",
                            "panel_activity_red_bag_pays", "panel_activity_red_bag_open", "panel_activity_red_bag_opened"})
        w.text(key, english(key));
    ActivityHub::instance().SetRedBagPanelFlag(true);
    w.deliverText<msg::DseBonusFlyDataRequest>("bonuslist { day: 3 bounsdatalist { cash: 20 gold: \"1000\" state: 2 } "
                                               "bounsdatalist { cash: 20 gold: \"1000\" state: 1 } }");
    auto p = ActivityRedBagPanel::panel();
    ASSERT_TRUE(p);
    const std::string opened = "20 gems, 1000 gold - opened";
    ASSERT_EQ(p->shown().rows[0].state, opened);
    // rowButton counts from 1 while shown().rows counts from 0. Button 1 must exist even though
    // its envelope is already opened.
    for (int k = 1; k <= 2; ++k) {
        auto* button = p->rowButton(k);
        ASSERT_NE(button, nullptr) << k;
        // The button sits two levels below its row, while both labels are looked up as direct
        // children of the row; moving any of them in the tree breaks this lookup.
        auto* row = button->getParent()->getParent();
        auto* state = dynamic_cast<engine::Label*>(row->getChildByName("txt_state"));
        auto* name = dynamic_cast<engine::Label*>(row->getChildByName("txt_name"));
        ASSERT_TRUE(state && name) << k;
        const auto& drawn = state->layout();
        EXPECT_FALSE(drawn.truncated) << "row " << k << ": the state \"" << state->getString() << "\" is cut";
        EXPECT_EQ(drawn.lines.size(), 1u) << k;
        const engine::Rect text = state->getCascadeBoundingBox();
        // The label's box can be wider than its text, so the right edge is the box's left edge
        // plus the drawn width times the scale: a left edge of 100 and a width of 80 at scale 0.5
        // end at 140. This counts on text that starts at the box's left edge.
        const float textRight = text.getMinX() + drawn.size.width * state->getScaleX();
        EXPECT_LT(textRight, button->getCascadeBoundingBox().getMinX()) << "row " << k << ": the state runs into the button";
        EXPECT_FALSE(text.intersectsRect(name->getCascadeBoundingBox())) << "row " << k << ": the state lies over the name";
    }
}

}  // namespace
}  // namespace kh::test
