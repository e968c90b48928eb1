// The Christmas tree and treasure, the tower event, the alloy activity and
// the bag's pick-one pack, headless: their replies open and redraw the
// screens through the production reply table and adders; the screens' buttons
// send their requests; every reply ends its wait.

#include "EnglishText.h"
#include "../EventGiftWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/events/EventCatalogue.h"
#include "../EventActivities.h"
#include "../EventGiftWorld.h"
#include "ActivityEntryTaps.h"
#include "TickRowRun.h"
#include "app/activities/ActivityHub.h"
#include "app/events/EventCatalogue.h"
#include "app/events/screens/ChristmasScreens.h"
#include "app/events/screens/SelectPackScreens.h"
#include "app/events/screens/TowerAlloyScreens.h"
#include "app/models/ChristmasOptData.h"
#include "app/ports/events/EventShopQueries.h"
#include "app/ports/activities/HubReplyTaken.h"
#include "app/ports/events/PickOnePack.h"
#include "app/ports/ActivityEntryFace.h"
#include "platform/Places.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "world.pb.h"

namespace kh::test {
namespace {

// The holiday model toasted the text of `key`: the newest of the toasts shown since `before`.
bool modelToasted(EventGiftWorld& w, std::size_t before, const std::string& key) {
    // The count is compared first, so an equal toast left over from an earlier step cannot pass
    // for a new one, and back() is not reached when nothing was shown.
    return Alerts::instance().toastsShown() > before && w.toasts().back() == kh::test::english(key);
}

TEST(ChristmasTree, TheStateReplyOpensTheTreeOnceAndOnlyWhileTheTreeRuns) {
    EventGiftWorld w;
    w.shippedTexts({"panel_christmas_tree_", "panel_yy_activite_title_9"});
    w.deliverText<msg::DseChritmasLottery>("canfree: true diamond: 40 isstart: false exchanged: false");
    EXPECT_FALSE(ChristmasTreePanel::isOpen()) << "a tree that is not running opens nothing";
    // The reply's diamond field is what getScore returns, so 40 here comes from "diamond: 40".
    EXPECT_EQ(ChristmasOptData::instance().getScore(), 40) << "but its state is kept";

    // Each exchanged value becomes one reward row, in the reply's order: true leaves the first
    // without an action, false gives the second one.
    w.deliverText<msg::DseChritmasLottery>("canfree: true diamond: 40 isstart: true exchanged: true exchanged: false");
    auto p = ChristmasTreePanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shown().lines.at(0), "Tree score: 40");
    ASSERT_EQ(p->shown().rows.size(), 2u);
    EXPECT_TRUE(p->shown().rows[0].action.empty()) << "a taken reward offers no exchange";
    EXPECT_FALSE(p->shown().rows[1].action.empty());
    // canfree picks this button's text: "Free wish" while true, "Wish once" after the next reply
    // sets it to false.
    EXPECT_EQ(p->shown().actions.at(0).action, "Free wish");

    // A second state reply redraws the open screen: one screen, new figures.
    w.deliverText<msg::DseChritmasLottery>("canfree: false diamond: 70 isstart: true exchanged: true exchanged: false");
    EXPECT_EQ(ChristmasTreePanel::panel(), p);
    EXPECT_EQ(p->shown().lines.at(0), "Tree score: 70");
    EXPECT_EQ(p->shown().actions.at(0).action, "Wish once");

    // Closed, the next state reply opens it again.
    ChristmasTreePanel::close();
    // No request precedes this reply. Unlike the screens the activity hub guards, the tree opens
    // on any state whose isstart is true.
    w.deliverText<msg::DseChritmasLottery>("diamond: 70 isstart: true");
    EXPECT_TRUE(ChristmasTreePanel::isOpen());
    EXPECT_FALSE(w.waiting());
}

TEST(ChristmasTree, AWishShowsWhatItBroughtAndARefusalSaysWhy) {
    EventGiftWorld w;
    w.shippedTexts({"panel_christmas_tree_", "panel_misteryShop_", "panel_christmasTreature_"});
    w.deliverText<msg::DseChritmasLottery>("canfree: true diamond: 0 isstart: true exchanged: false");
    auto p = ChristmasTreePanel::panel();
    ASSERT_TRUE(p);
    struct Case {
        const char* what;
        int action;          // the action button (0 one wish, 1 ten)
        int lotterytype;     // what it sends
        const char* reply;
        const char* toast;   // shown, or none
        int score;           // kept afterwards
    };
    // The rows share one world and one panel, so order matters: the first wish sets the score to
    // 10, and the three refusals after it must leave it there.
    const Case cases[] = {
        {"one wish", 0, 1, "result: 0 canfree: false diamond: 10 droplist { droplist { type: 3 count: 1000 } }", nullptr, 10},
        {"ten wishes without the gems", 1, 2, "result: 1", "panel_misteryShop_notice2", 10},
        {"the tree has ended", 0, 1, "result: 2", "panel_christmasTreature_finish", 10},
        {"another refusal says nothing", 1, 2, "result: 3", nullptr, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.clearSent();
        // The button index and the sent type differ by one: action 0 sends type 1 for a single
        // wish, action 1 sends type 2 for ten.
        p->shown().actions.at(static_cast<std::size_t>(c.action)).tap();
        ASSERT_EQ(w.sent(), std::vector<std::string>{"DceChritmasLotteryStart"});
        EXPECT_EQ(w.last<msg::DceChritmasLotteryStart>().lotterytype(), c.lotterytype);
        EXPECT_TRUE(w.waiting());
        // The count is taken after the tap, so what is measured belongs to the reply alone.
        const auto before = Alerts::instance().toastsShown();
        w.deliverText<msg::DseChritmasLotteryStart>(c.reply);
        EXPECT_FALSE(w.waiting());
        if (c.toast) {
            EXPECT_TRUE(modelToasted(w, before, c.toast));
        } else {
            EXPECT_EQ(Alerts::instance().toastsShown(), before) << ::testing::PrintToString(w.toasts());
        }
        EXPECT_EQ(ChristmasOptData::instance().getScore(), c.score);
    }
    // Three refusals have followed the successful wish, yet its result must still stand in the
    // last line.
    EXPECT_NE(p->shown().lines.back().find("Your wish brought"), std::string::npos) << "the last successful wish";
}

TEST(ChristmasTree, AnExchangeTakesItsRewardAndARefusalKeepsTheScore) {
    EventGiftWorld w;
    w.deliverText<msg::DseChritmasLottery>("diamond: 60 isstart: true exchanged: false exchanged: false");
    auto p = ChristmasTreePanel::panel();
    ASSERT_TRUE(p);
    w.clearSent();
    // Rows count from 0 and the exchange types from 1, so the second reward is asked for with type
    // 2.
    p->shown().rows.at(1).tap();
    EXPECT_EQ(w.last<msg::DceChristmasScroeExchange>().type(), 2);
    // The refusal brings a score of 0, which would wipe out the kept 60 if it were stored.
    w.deliverText<msg::DseChristmasScroeExchange>("result: false score: 0");
    EXPECT_EQ(ChristmasOptData::instance().getScore(), 60);
    EXPECT_FALSE(CampaignNeedsFake::instance().has("openChest"));
    w.deliverText<msg::DseChristmasScroeExchange>(
        "result: true score: 0 exchanged: false exchanged: true droplist { droplist { type: 1 id: 1004 count: 1 } }");
    // The fake writes the number of drops in brackets and then the style: one drop, style 4.
    EXPECT_TRUE(CampaignNeedsFake::instance().called("openChest([1], 4)"));
    EXPECT_TRUE(p->shown().rows.at(1).action.empty()) << "taken";
    EXPECT_FALSE(w.waiting());
}

TEST(ChristmasTree, TheFreeWishCountsDownOnTheOnceASecondTick) {
    // Zero and negative times give an empty text. Hours are not padded, minutes and seconds are:
    // 3661 seconds are 1 hour, 1 minute and 1 second, hence "1:01:01".
    EXPECT_EQ(christmasCountdown(0), "");
    EXPECT_EQ(christmasCountdown(-5), "");
    EXPECT_EQ(christmasCountdown(59), "0:00:59");
    EXPECT_EQ(christmasCountdown(3661), "1:01:01");
    EventGiftWorld w;
    w.shippedTexts({"panel_christmas_tree_"});
    // The clock has to be set before the server time is read, because the reply below is built
    // from that time.
    w.clockAt(1767225600);
    const long long now = PlayerOptData::instance().getOldServerTime();
    // lastfree holds the moment the next free wish is due, not a past one: 65 seconds ahead shows
    // as 0:01:05.
    w.deliverText<msg::DseChritmasLottery>("canfree: false diamond: 0 isstart: true lastfree: " + std::to_string(now + 65));
    auto p = ChristmasTreePanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shown().lines.at(1), "Next free wish in 0:01:05");
    // The main tick's once-a-second call redraws the countdown.
    w.clockAt(1767225600 + 2);
    // Two of the 65 seconds have passed, so 63 remain. No new reply comes in; the line is worked
    // out from the kept time and the clock.
    ASSERT_TRUE(runTickRow("ChristmasTreePanel.update"));
    EXPECT_EQ(p->shown().lines.at(1), "Next free wish in 0:01:03");
    w.clockAt(1767225600 + 65);
    // At 65 seconds nothing remains. The line turns to the gems text, as no reply has set canfree
    // to true.
    ASSERT_TRUE(runTickRow("ChristmasTreePanel.update"));
    EXPECT_EQ(p->shown().lines.at(1), "The next wish costs gems.");
}

TEST(ChristmasEntries, TheBarEntriesAskForTheirStateAndNameThemselvesByEdition) {
    EventGiftWorld w;
    w.shippedTexts({"panel_yy_activite_title_"});
    w.clearSent();
    EXPECT_TRUE(test::openActivityEntry(18));
    EXPECT_TRUE(test::openActivityEntry(19));
    // The whole list is compared, so each entry must send exactly one request, in the order the
    // entries were opened.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceChritmasLottery", "DceChristmasMineral"}));
    struct Case {
        int entry;
        const char* para;
        const char* name;
    };
    // The entry's parameter chooses its name: "2" gives the Christmas names, an empty one or "1"
    // the neutral ones. Entry 19 is tried without "1".
    for (const Case c : {Case{18, "", "Wishing Tree"}, Case{18, "1", "Wishing Tree"}, Case{18, "2", "Christmas Wishes"},
                         Case{19, "", "Treasure Hunt"}, Case{19, "2", "Christmas Treasure"}}) {
        // The parameter must be in place before the face is asked for, since the name is derived
        // from it.
        EventGiftWorld::switchOn(c.entry, c.para);
        auto face = test::activityEntryFace(c.entry);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->name, c.name) << c.entry << " " << c.para;
    }
}

TEST(ChristmasTreasure, TheMinesShowTheirDigsAndADigAsksForTheMinesAgain) {
    EventGiftWorld w;
    w.shippedTexts({"panel_christmas_treasure_", "panel_christmasTreature_"});
    // The two lists run in parallel by position: the first mine has 2 found and 3 digs left, the
    // second 5 found and 0 left.
    w.deliverText<msg::DseChristmasMineral>("mineralcount: 2 mineralcount: 5 surpluscount: 3 surpluscount: 0");
    auto p = ChristmasTreasurePanel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 2u);
    EXPECT_EQ(p->shown().rows[0].state, "Found 2, 3 digs left");
    EXPECT_TRUE(p->shown().rows[1].action.empty()) << "a mine dug out offers no dig";
    w.clearSent();
    p->shown().rows[0].tap();
    // Mines count from 1 in the request, so row 0 sends type 1.
    EXPECT_EQ(w.last<msg::DceChristmasMineralStart>().type(), 1);
    EXPECT_EQ(w.last<msg::DceChristmasMineralStart>().number(), 1);
    struct Case {
        const char* reply;
        const char* toast;
        bool asksAgain;
    };
    // The rows run on one open screen. The successful dig comes first, and the refusals after it
    // must neither ask for the mines nor change the figures.
    for (const Case c : {Case{"result: 0 droplist { droplist { type: 1 id: 1004 count: 1 } }", nullptr, true},
                         Case{"result: 6", "panel_christmasTreature_finish", false},
                         Case{"result: 7", "panel_christmasTreature_already", false},
                         Case{"result: 3", "panel_christmasTreature_notEnough", false}}) {
        SCOPED_TRACE(c.reply);
        w.clearSent();
        const auto before = Alerts::instance().toastsShown();
        w.deliverText<msg::DseChristmasMineralStart>(c.reply);
        if (c.toast) {
            EXPECT_TRUE(modelToasted(w, before, c.toast));
        }
        EXPECT_EQ(w.sentCount("DceChristmasMineral"), c.asksAgain ? 1 : 0);
        // The follow-up's own wait is up until its reply.
        if (c.asksAgain) {
            // A dig's own reply carries no mine figures, so the row changes with this answer:
            // found goes from 2 to 3, digs left from 3 to 2.
            w.deliverText<msg::DseChristmasMineral>("mineralcount: 3 mineralcount: 5 surpluscount: 2 surpluscount: 0");
        }
        EXPECT_FALSE(w.waiting());
    }
    // The mines were delivered twice, and the second delivery must redraw the same panel.
    EXPECT_EQ(ChristmasTreasurePanel::panel(), p) << "one screen";
    EXPECT_EQ(p->shown().rows[0].state, "Found 3, 2 digs left");
}

TEST(TowerEvent, TheEntryAsksFromItsLevelAndTheOperationSpendsATime) {
    EventGiftWorld w;
    w.shippedTexts({"panel_activity_zongheng_", "panel_limit_captain_txt_6"});
    // The entry's parameter is the level it opens from. The test tries 20, below it, and then 30
    // exactly, which must be enough.
    EventGiftWorld::switchOn(46, "30");
    w.level(20);
    w.clearSent();
    test::openActivityEntry(46);
    // Below the level the player gets a toast and no request leaves; the check is made before any
    // reply could hide a wrong one.
    EXPECT_TRUE(w.sent().empty());
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Reach level 30 to open the limited captains.");
    w.level(30);
    test::openActivityEntry(46);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceStageTowerAcityData"});
    w.deliverText<msg::DseStageTowerAcityData>("res: 0 remaintimes: 1 finishednum: 2");
    auto p = ActivityZonghengPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shown().lines, (std::vector<std::string>{"Times left: 1", "Finished: 2"}));
    w.clearSent();
    p->shown().actions.at(0).tap();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceStageTowerAcityHandle"});
    // The operation's reply carries the new figures itself, so no second state request is needed
    // to redraw. At 0 times left the action disappears.
    w.deliverText<msg::DseStageTowerAcityHandle>("res: 0 remaintimes: 0 finishednum: 3");
    EXPECT_EQ(p->shown().lines, (std::vector<std::string>{"Times left: 0", "Finished: 3"}));
    EXPECT_TRUE(p->shown().actions.empty()) << "no time left";
    EXPECT_FALSE(w.waiting());
}

// A refusal says why and changes nothing: the event's data texts count from
// 1, its operation's from 0; the operation's success says so.
TEST(TowerEvent, ARefusalSaysWhyAndOpensOrRedrawsNothing) {
    EventGiftWorld w;
    w.shippedTexts({"panel_activity_zongheng_", "panel_oilfiled_reset_0"});
    // The mark is set before the first reply, so the list at the end holds every toast of the test
    // in order, including any that should not be there.
    const auto mark = toastMark();
    w.deliverText<msg::DseStageTowerAcityData>("res: 1 remaintimes: 4");
    EXPECT_FALSE(ActivityZonghengPanel::isOpen());
    w.deliverText<msg::DseStageTowerAcityData>("res: 0 remaintimes: 1 finishednum: 2");
    auto p = ActivityZonghengPanel::panel();
    ASSERT_TRUE(p);
    // The refused operation carries other figures, 0 and 9, so taking them over would show in the
    // lines.
    w.deliverText<msg::DseStageTowerAcityHandle>("res: 1 remaintimes: 0 finishednum: 9");
    EXPECT_EQ(p->shown().lines, (std::vector<std::string>{"Times left: 1", "Finished: 2"}));
    w.deliverText<msg::DseStageTowerAcityHandle>("res: 0 remaintimes: 0 finishednum: 3");
    // The same code 1 gives two texts: the data reply adds one and shows text 2, the operation
    // uses the code as it is and shows text 1. The accepted state in between toasts nothing.
    EXPECT_EQ(toastsSince(mark), (std::vector<std::string>{english("panel_activity_zongheng_show_text_2"),
                                                           english("panel_activity_zongheng_show_text_1"),
                                                           english("panel_oilfiled_reset_0")}));
    EXPECT_FALSE(w.waiting());
}

// The activity hub's word (the hub is not in these worlds): it took an alloy
// reply, which the bar asked for (the screen opens) or not (it redraws).
void hubTookAlloy(const msg::DseAlloyActivityOpt& m, bool asked) {
    // The event carries a pointer to the message, not a copy, so the caller's message has to
    // outlive the dispatch.
    dispatchGameEvent(ports::HubReplyTaken<msg::DseAlloyActivityOpt>{&m, asked});
}

TEST(AlloyActivity, ReadyRewardsAreTakenByTheirOperationAndARefusalChangesNothing) {
    EventGiftWorld w;
    w.modules->add<ActivityHub>();  // the activity hub, which the state reaches too
    w.shippedTexts({"panel_activity_xhfl_"});
    msg::DseAlloyActivityOpt state;
    // In this reply 1 marks a reward that is ready and 2 one that is taken. The normal reward
    // becomes row 0 and the extra ones follow it, so two extras make three rows.
    state.set_recharge(300);
    state.set_normalreward(1);
    state.add_externreward(2);
    state.add_externreward(1);
    hubTookAlloy(state, true);
    auto p = ActivityXHFLPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->shown().lines.at(0), "Recharged: 300");
    ASSERT_EQ(p->shown().rows.size(), 3u);
    EXPECT_EQ(p->shown().rows[1].state, "Taken");
    EXPECT_TRUE(p->shown().rows[1].action.empty());
    w.clearSent();
    p->shown().rows[0].tap();
    EXPECT_EQ(w.last<msg::DceAlloyActivityOpt>().cmd(), ActivityXHFLPanel::kClaimNormal);
    // The normal reward is single and needs no number; an unset param1 is not the same as one set
    // to 0.
    EXPECT_FALSE(w.last<msg::DceAlloyActivityOpt>().has_param1());
    p->shown().rows[2].tap();
    EXPECT_EQ(w.last<msg::DceAlloyActivityOpt>().cmd(), ActivityXHFLPanel::kClaimExtra);
    // Extra rewards count from 1 among themselves: row 2 of the screen is the second extra, so
    // param1 is 2.
    EXPECT_EQ(w.last<msg::DceAlloyActivityOpt>().param1(), 2);

    msg::DseAlloyActivityOpt refused;
    refused.set_cmd(2);
    refused.set_res(1);
    // The refusal is handed straight to the screen, without the hub's event. It carries no reward
    // states, so storing it would lose the normal reward's 1.
    ActivityXHFLPanel::refresh(refused);
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "The alloy reward could not be taken (1).");
    EXPECT_EQ(p->kept.normalreward(), 1) << "a refusal keeps what was shown";
    // The reply's wait ends with the events' listener (the hub's hands the screen a claim's answer).
    w.deliverText<msg::DseAlloyActivityOpt>("cmd: 1 res: 0 normalreward: 2");
    EXPECT_FALSE(w.waiting());
    msg::DseAlloyActivityOpt taken;
    // A misspelt field makes the parse fail, and the ASSERT stops the test there instead of going
    // on with a half-filled message.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "cmd: 1 res: 0 recharge: 300 normalreward: 2 externreward: 2 externreward: 1 drop { droplist { type: 3 count: 1000 } }",
        &taken));
    // Not asked for, yet the screen is already open, so the reply redraws it: the normal reward
    // goes from 1 to 2 and the drop is named in the last line.
    hubTookAlloy(taken, false);
    EXPECT_EQ(p->shown().rows[0].state, "Taken");
    EXPECT_NE(p->shown().lines.back().find("Received"), std::string::npos);
}

// The hub hands the screen every alloy reply, refused ones too: the screen
// tells a refusal by what was asked (the event's state or a claim), never
// opens on a refused state, and keeps what it shows.
TEST(AlloyActivity, TheScreenTellsEveryRefusalAndNeverOpensOnARefusedState) {
    struct Case {
        bool shownBefore;
        bool asOpening;  // the reply to the player's opening (else a later reply)
        int cmd, res;
        const char* toast;
    };
    // The cmd decides the wording: 0 is the state and says "opened", a claim says "taken". Whether
    // the bar asked makes no difference, as the third row shows. The number in brackets is the
    // reply's res.
    const std::vector<Case> cases = {
        {false, true, 0, 4, "The alloy event could not be opened (4)."},
        {true, true, 0, 4, "The alloy event could not be opened (4)."},
        {true, false, 0, 6, "The alloy event could not be opened (6)."},
        {true, false, ActivityXHFLPanel::kClaimExtra, 1, "The alloy reward could not be taken (1)."},
        {false, false, ActivityXHFLPanel::kClaimNormal, 3, "The alloy reward could not be taken (3)."},
    };
    for (const auto& c : cases) {
        // Each case needs its own world, since a panel left open by one case would defeat the
        // check that a refusal opens nothing.
        EventGiftWorld w;
        w.shippedTexts({"panel_activity_xhfl_"});
        if (c.shownBefore) {
            msg::DseAlloyActivityOpt state;
            state.set_recharge(300);
            ActivityXHFLPanel::open(state);
        }
        // The refusal leaves recharge unset, so a screen that stored it would no longer hold 300.
        msg::DseAlloyActivityOpt refused;
        refused.set_cmd(c.cmd);
        refused.set_res(c.res);
        const auto mark = toastMark();
        hubTookAlloy(refused, c.asOpening);
        const std::string at = "cmd " + std::to_string(c.cmd) + " res " + std::to_string(c.res);
        EXPECT_EQ(toastsSince(mark), std::vector<std::string>{c.toast}) << at;
        auto p = ActivityXHFLPanel::panel();
        // The panel must exist exactly if it did before: a refusal neither opens a closed screen
        // nor closes an open one.
        EXPECT_EQ(static_cast<bool>(p), c.shownBefore) << at;
        if (p) {
            EXPECT_EQ(p->kept.recharge(), 300) << at << ": the refusal keeps what was shown";
        }
    }
}

TEST(PickOnePack, ThePackOffersItsGiftRowsAndTheUseReplyNamesThePickAndCloses) {
    EventGiftWorld w;
    w.shippedTexts({"panel_jtlb_"});
    // A pick-one pack of gift 52 (three choices), a pick-one item without a gift, the choices.
    const std::string tail = "\t1\t0\t\t0\t0\t0\t0\t0\t0\t0\ticon\t\t0\t0\t0\t0\t1\n";
    // Packs 2201 and 1028 share their kind and differ in the gift column, 52 against 0; that is
    // what decides whether there is anything to choose from. The tail fills the remaining columns
    // alike for all rows.
    w.table("item.txt", "2201\tSupply Choice Pack\t9\t3\t52" + tail + "1028\tRename Card\t9\t2\t0" + tail +
                            "1004\tSpeed-up (1 h)\t1\t1\t0" + tail + "1005\tSpeed-up (8 h)\t1\t2\t0" + tail +
                            "1010\tRepair Kit\t10\t1\t0" + tail);
    // All three rows belong to gift 52 and name an item and its count: 5 of 1004, 2 of 1005, 3 of
    // 1010. Their order is the order of the choices on the screen.
    w.table("giftData.txt", "1\t52\t1\t1004\t5\n2\t52\t1\t1005\t2\n3\t52\t1\t1010\t3\n");
    w.text("Config_item_1_1005", "Speed-up (8 h)");
    EXPECT_FALSE(places::open(ports::PickOnePack{.itemId = 1028})) << "a pick-one item without choices is used as it is";
    EXPECT_FALSE(JTLBselect1Panel::isOpen());
    ASSERT_TRUE(places::open(ports::PickOnePack{.itemId = 2201}));
    auto p = JTLBselect1Panel::panel();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->shown().rows.size(), 3u);
    EXPECT_TRUE(p->shown().actions.empty()) << "nothing to confirm before a pick";
    // Before a pick the query answers 0; after the tap below it answers the chosen item's id, not
    // its row.
    EXPECT_EQ(ports::EventShopQueries::get().pickOnePackItemId(), 0);
    p->shown().rows[1].tap();
    EXPECT_EQ(ports::EventShopQueries::get().pickOnePackItemId(), 1005);
    w.clearSent();
    p->shown().actions.at(0).tap();
    p->confirm();  // a second tap while the reply is on its way
    // The exact list proves that the second confirm sent nothing: one DceUseProp, not two.
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceUseProp"});
    EXPECT_EQ(w.last<msg::DceUseProp>().id(), 2201);
    // The request names the pack by its id and the choice by its place counted from 1, so row 1 is
    // sent as 2.
    EXPECT_EQ(w.last<msg::DceUseProp>().param1(), 2);
    // The choice was made on the screen: the reply carries no drops.
    w.deliverText<msg::DseUseProp>("id: 2201 res: 0");
    EXPECT_FALSE(JTLBselect1Panel::isOpen());
    // The reply names only the pack, so the toast's item name must come from the pick the screen
    // kept.
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"You chose Speed-up (8 h)."});
    EXPECT_FALSE(w.waiting());
    // Closed, a later reply of the kind shows nothing.
    w.deliverText<msg::DseUseProp>("id: 2201 res: 0");
    // The count stays at the one toast from before, so the second reply named no pick again.
    EXPECT_EQ(w.toasts().size(), 1u);
}

}  // namespace
}  // namespace kh::test
