// Bought attempts and sweeps: when a purchase is offered, what its answer
// changes, the sweep checks and the count the multi sweep offers.
#include "CampaignWorld.h"
#include "EnglishText.h"
#include "TouchPress.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/campaign/screens/BattleSweepPanel.h"
#include "app/campaign/screens/BuyStageCountPanel.h"

namespace kh::test {
namespace {

// BuyCheck returns true when the caller may go on and false when it has opened the purchase screen
// instead. True does not promise that a fight is left: with nothing more to buy it also returns
// true at 5 of 5 fights used.
TEST(BuyCheck, OffersAPurchaseOnlyWhenFightsAreUsedAndPurchasesLeft) {
    struct Case {
        const char* what;
        int stage;
        // The loop reads this without checking it, so a new case has to supply a record.
        std::optional<msg::StageData> rec;
        bool goesOn;
    } cases[] = {
        {"no resets sold, no fights left", 110101, record(110101, 3, 5), true},
        {"fights left", 110102, record(110102, 3, 4), true},
        {"fights used, one of two purchases used", 110102, record(110102, 3, 5, 1), false},
        {"fights used, both purchases used", 110102, record(110102, 3, 5, 2), true},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        w.allStages({*c.rec});
        EXPECT_EQ(StageCountSystem::instance().BuyCheck(c.stage, 1), c.goesOn) << c.what;
        // An assertion that ends the test on failure, because the next step uses the open panel.
        ASSERT_EQ(BuyStageCountPanel::isOpen(), !c.goesOn) << c.what;
        if (!c.goesOn) {
            EXPECT_EQ(BuyStageCountPanel::panel()->stage(), c.stage) << c.what;
        }
    }
}

// Only result 0 touches the record: the fights go from 5 to 0 and the purchases from 1 to 2. Other
// results leave 5 and 1 and keep the screen open, and result 4 does so without a toast.
TEST(BuyResult, SuccessResetsTheDayAndCountsThePurchase) {
    struct Case {
        int res;
        const char* toast;
        int today, bought;
    } cases[] = {
        {0, "Fights bought.", 0, 2}, {1, "Not enough gems.", 5, 1},
        {3, "This stage sells no fights.", 5, 1}, {4, nullptr, 5, 1},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        loadShippedTexts({"BuyStageCountPanel_txt_wind_"});
        w.allStages({record(110102, 3, 5, 1)});
        // The stage is held twice, in the list of all stages and in the campaign's own list. Both
        // copies are loaded because a purchase must reset both, or the two views would disagree
        // about the fights left.
        w.stageList(1, 1, {record(110101, 3), record(110102, 3, 5, 1)});
        // Result() receives only a code, so the stage it applies to comes from this call. It must
        // come first, and it must return false, which means the purchase is pending.
        ASSERT_FALSE(StageCountSystem::instance().BuyCheck(110102, 1));
        w.clear();
        StageCountSystem::instance().Result(c.res);
        const auto& rec = *MainStageOptData::instance().getNormalstageOptBy(110102)->serverData;
        EXPECT_EQ(rec.todaycount(), c.today) << c.res;
        EXPECT_EQ(rec.todaybuycnt(), c.bought) << c.res;
        EXPECT_EQ(MainStageOptData::instance().getCampaignEntry(110102)->serverData->todaycount(), c.today) << c.res;
        EXPECT_EQ(w.toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.res;
        EXPECT_EQ(BuyStageCountPanel::isOpen(), c.res != 0) << c.res << ": a purchase closes its screen";
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << c.res;
    }
}

// The offer is the smallest of three numbers: sweeps left today, fights left on the stage, and a
// cap of five, or three for elite stages. In the first case 10 - 8 = 2 sweeps are fewer than 4
// fights, so 2 are offered. An allowance of -1 removes the first limit.
TEST(SweepCount, TheMultiButtonOffersWhatTheDayAllows) {
    struct Case {
        const char* what;
        int allowance, used, fightsLeft;
        bool elite;
        int offered;
    } cases[] = {
        {"10 sweeps, 8 used, 4 fights left", 10, 8, 4, false, 2},
        {"unlimited sweeps, 4 fights left", -1, 20, 4, false, 4},
        {"room for 9: five at most", 20, 0, 9, false, 5},
        {"elite: three at most", 20, 0, 9, true, 3},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        w.vip(0, c.allowance);
        w.player().setSweepCount(c.used);
        w.stages({{110101, 6, 9, 0}});
        // Both stages allow 9 fights a day, so the used count is derived from the wanted
        // remainder: for 4 left it is 9 - 4 = 5. Changing the 9 in one place means changing it in
        // the stage rows and both records.
        w.allStages({record(110101, 3, 9 - c.fightsLeft)});
        w.tables.file("stageModeData.txt", cells(27, {{1, "100001"}, {3, "10"}, {21, "9"}}));
        google::protobuf::RepeatedPtrField<msg::StageData> elite;
        *elite.Add() = record(100001, 3, 9 - c.fightsLeft);
        MainStageOptData::instance().processSpecialData(1, elite);
        auto& s = BattleSweepSystem::instance();
        // The result is a pair: first is the button's text and second the number of sweeps it
        // offers.
        const auto more = c.elite ? s.getSpeSweepCount(100001, BattleSweepSystem::SWEEP_TYPE_FIVE)
                                  : s.getSweepCount(110101, BattleSweepSystem::SWEEP_TYPE_FIVE);
        EXPECT_EQ(more.second, c.offered) << c.what;
        const auto one = s.getSweepCount(110101, BattleSweepSystem::SWEEP_TYPE_ONE);
        EXPECT_EQ(one.first, "panel_sweep_btn_saodang") << c.what;  // the key: no texts loaded
    }
}

// The checks do not stop at the first failure. With no sweeps, no fights and no oil the player
// gets both toasts and the oil supply screen from a single call.
TEST(SweepCheck, EveryFailingTestSpeaks) {
    struct Case {
        const char* what;
        int allowance, used, fightsLeft, oil, count;
        bool bagOil;
        std::vector<std::string> shown;
        bool ok;
        // Cases that leave this out expect the supply screen to stay closed.
        bool oilSupply = false;  // the oil supply screen opens for the shortage
    } cases[] = {
        {"all pass", 10, 0, 5, 30, 5, false, {}, true},
        {"oil for five sweeps of 6 short by one, no oil item", 10, 0, 5, 29, 5, false, {}, false, true},
        {"oil item in the bag: the item is offered", 10, 0, 5, 29, 5, true, {}, false},
        {"nothing left at all",
         10,
         10,
         0,
         0,
         1,
         false,
         {"No sweeps left today. A higher VIP level gives more.", "No fights left on this stage today."},
         false,
         true},
        {"unlimited sweeps never fail the first test", -1, 99, 5, 30, 1, false, {}, true},
    };
    for (const auto& c : cases) {
        CampaignWorld w;
        loadShippedTexts({"panel_sweep_windword_"});
        w.vip(0, c.allowance);
        w.player().setSweepCount(c.used);
        w.player().setOil(c.oil);
        // The stage allows 5 fights a day, so the record stores 5 minus the fights that should be
        // left.
        w.allStages({record(110101, 3, 5 - c.fightsLeft)});
        // An oil item in the bag changes how a shortage is answered: the dialog offering the item
        // opens in place of the supply screen.
        if (c.bagOil) {
            google::protobuf::RepeatedPtrField<msg::PropData> bag;
            auto* p = bag.Add();
            p->set_id(MainWorldSystem::kOilItem);
            p->set_count(2);
            WarehouseOptData::instance().processData(bag);
        }
        w.clear();
        EXPECT_EQ(BattleSweepSystem::instance().sweepCheck(110101, c.count), c.ok) << c.what;
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(w.toasts(), c.shown) << c.what;
        // This equation holds because the one case with an oil item is also short of oil. A case
        // with the item and enough oil would need an expectation of its own.
        EXPECT_EQ(AlertLueduolingBuy::isOpen(), c.bagOil) << c.what;
        EXPECT_EQ(OilSupplyPanel::isOpen(), c.oilSupply) << c.what;
        // The check never starts the sweep itself, so even the passing cases send nothing.
        EXPECT_TRUE(w.sent().empty()) << c.what;
    }
}

TEST(SweepPanel, OpensOnlyWhenArmedAndExplainsAnEmptyDay) {
    CampaignWorld w;
    loadShippedTexts({"battleResult_saodang"});
    w.allStages({record(110101, 3, 5)});
    // Without the arming mark the call is ignored before the fights are looked at: the day is used
    // up here, yet no toast appears.
    BattleSweepSystem::instance().openPanel(110101, 1);
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(w.toasts().empty());
    EXPECT_FALSE(BattleSweepPanel::isOpen());
    BattleSweepSystem::instance().BattleSweepSystem_Open.set();
    BattleSweepSystem::instance().openPanel(110101, 1);
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{});
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"No fights left on this stage today."}));
    // The mark is used up even though no screen opened, so every further attempt has to set it
    // again, as the last part does.
    EXPECT_FALSE(BattleSweepSystem::instance().BattleSweepSystem_Open.isSet());
    w.clear();
    w.allStages({record(110101, 3, 1)});
    BattleSweepSystem::instance().BattleSweepSystem_Open.set();
    BattleSweepSystem::instance().openPanel(110101, 1);
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(w.toasts().empty());
    EXPECT_TRUE(BattleSweepPanel::isOpen());
}

// The sweep's 3 fights are added to the 1 already fought, giving 4 in both copies of the record.
// openPanel() has to come first, since neither later call names the stage.
TEST(SweepResult, TheSweptStageCountsItsFights) {
    CampaignWorld w;
    w.allStages({record(110101, 3, 1)});
    w.stageList(1, 1, {record(110101, 3, 1)});
    auto& s = BattleSweepSystem::instance();
    s.BattleSweepSystem_Open.set();
    s.openPanel(110101, 1);
    s.getRealBattleCount(3);
    s.RefreshItem();
    EXPECT_EQ(MainStageOptData::instance().getNormalstageOptBy(110101)->serverData->todaycount(), 4);
    EXPECT_EQ(MainStageOptData::instance().getCampaignEntry(110101)->serverData->todaycount(), 4);
}

// The supply screen's oil purchase asks first: the dialog names the next
// purchase's price and today's purchases; only its buy sends the purchase.
TEST(OilPurchase, TheBuyButtonAsksAndOnlyTheDialogsBuySendsThePurchase) {
    // The price is that of the next purchase: with 0 bought, row 1 gives 40; with 1 bought, row 2
    // gives 60. With 7 bought, row 8 does not exist and the last row's 60 applies.
    const struct {
        int bought;
        const char *offer, *times;
        bool buy;
    } cases[] = {
        {0, "Buy a load of oil for 40 gems?", "Bought today: 0", true},
        {1, "Buy a load of oil for 60 gems?", "Bought today: 1", false},
        {7, "Buy a load of oil for 60 gems?", "Bought today: 7", true},  // beyond the table, its last price
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        CampaignWorld w;
        w.tables.file("buyOilData.txt", "1\t40\n2\t60\n");
        loadShippedEnglish();
        w.player().setBuyoilcount(c.bought);
        auto supply = OilSupplyPanel::open();
        ASSERT_NE(supply, nullptr);
        w.clear();
        ASSERT_TRUE(pressButton(supply->layout->findPath("btn_buy").get()));
        EXPECT_TRUE(w.sent().empty()) << "nothing is bought before the confirmation";
        auto ask = BuyOilPanel::panel();
        ASSERT_NE(ask, nullptr);
        // Returns a marker text when the anchor or its label is missing, so a changed layout shows
        // up as a failed comparison instead of a null access.
        auto line = [&](const char* anchor) {
            auto at = ask->layout->findPath(anchor);
            auto* l = at ? dynamic_cast<engine::Label*>(at->getChildByName("line")) : nullptr;
            return l ? l->getString() : std::string("<none>");
        };
        EXPECT_EQ(line("txt_introduce"), c.offer);
        EXPECT_EQ(line("txt_times"), c.times);
        ASSERT_TRUE(pressButton(ask->layout->findPath(c.buy ? "btn_buy/btn_red" : "btn_cancel/btn_blue").get()));
        EXPECT_FALSE(BuyOilPanel::isOpen());
        EXPECT_EQ(w.sent(), c.buy ? std::vector<std::string>{"DceBuyOil"} : std::vector<std::string>{});
        // Buying and cancelling both close only the dialog; the supply screen beneath stays open.
        EXPECT_TRUE(OilSupplyPanel::isOpen());
    }
}

}  // namespace
}  // namespace kh::test
