// The event shops end to end against the devserver's standard world,
// headless: from the home port the activity bar's entry opens the event;
// the discount shop buys an offer, shows what it gave and marks the offer
// bought; the alloy furnace takes a pour, paid with gems while the bag
// holds no metal, and shows its new progress, and its tasks' Go lead to
// the campaign map or the arena; a smelt-out shows the part with its grade; the plane goods claim the day's
// login reward and the black market exchanges an offer, each shown in its
// reward window. Nothing waits afterwards: no loading frame, no touch lock.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "engine/Label.h"
#include "app/models/PlayerOptData.h"
#include "EnglishText.h"
#include "world/StateKit.h"
#include "fleet.pb.h"
#include "app/base/SceneSystem.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/ActivityLimitDiscountShopSystem.h"
#include "app/events/ActivityCSYXSystem.h"
#include "app/events/ActivityGlobalBlackMarketSystem.h"
#include "app/base/BagChestOpenPanel.h"
#include "app/events/ActivitySPUPSystem.h"
#include "app/base/ScreenRows.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/home/BaseUI.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/screens/ArenaPanel.h"

using namespace kh;

TEST(EventShopE2e, TheDiscountShopBuysAnOfferAndMarksItBought) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(102)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityLimitDiscountShopPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto shop = ActivityLimitDiscountShopPanel::panel();
    auto& d = ActivityLimitDiscountShopSystem::instance();
    ASSERT_FALSE(d.slots[0].bought);
    // The price the offer shows is what the server takes, and the top bar reads the gems left.
    auto* price = dynamic_cast<engine::Label*>(test::at(*shop, "goods_1/txt_price"));
    ASSERT_NE(price, nullptr);
    const long long shown = std::stoll(price->getString());
    const long long gemsBefore = devserver::world::playerFigure(run.state(), "cash");

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*shop, "goods_1/btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&d] { return d.slots[0].bought; }, 10)) << "the shop asks for its state after the reward";
    const long long gemsAfter = devserver::world::playerFigure(run.state(), "cash");
    EXPECT_EQ(gemsAfter, gemsBefore - shown);
    auto topBarGems = [] {
        auto* home = BaseUIState::instance().screen;
        auto* label = home ? dynamic_cast<engine::Label*>(home->find("topLeft", "txt_gem")) : nullptr;
        return label ? label->getString() : std::string("(no label)");
    };
    EXPECT_TRUE(w.runUntil([&] { return topBarGems() == std::to_string(gemsAfter); }, 5))
        << topBarGems() << " gems shown, the server holds " << gemsAfter;
    EXPECT_EQ(test::received(run.control, "DceLimitDiscountShop").size(), 3u) << "the state, the buy, the state";
    EXPECT_TRUE(w.runUntil([&shop] { return !test::at(*shop, "goods_1/btn_buy")->isVisible(); }, 5)) << "the offer shows bought";
    EXPECT_FALSE(d.preOptType);
    while (BasePanel::getPanelCount() > 1) {
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
        PanelStack::instance().Panel_Stack.back().instance->closePanel();  // what the buy gave
    }
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*shop, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityLimitDiscountShopPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

namespace {

// From the home port by touch: the bar's furnace entry, then the first
// furnace's detail.
void openTheFirstFurnacesDetail(test::DevRun& run) {
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivityAlloySmeltSystem::kSwitch)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityAlloySmeltPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto furnaces = ActivityAlloySmeltPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*furnaces, "right/alloy_1/bg"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityAlloySmeltDetailPanel::isOpen(); }, 5)) << w.status();
}

}  // namespace

// With every event the world knows open, the furnace's entry is on the
// bar's sixth row.
TEST(EventShopE2e, TheAlloyFurnaceTakesAPourPaidWithGems) {
    test::DevRun run(test::openEveryActivity);
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(openTheFirstFurnacesDetail(run));
    auto detail = ActivityAlloySmeltDetailPanel::panel();
    auto furnaces = ActivityAlloySmeltPanel::panel();
    // The furnace's switch is open over the whole clock: its time reads as its bar entry's does.
    EXPECT_TRUE(test::shows(*furnaces->layout, test::english("panel_activity_zongheng_text_1") +
                                                    test::english("panel_activity_time_permanent")));
    auto& alloy = ActivityAlloySmeltSystem::instance();
    const int before = (*alloy.params)[0].smeltprof;
    const long long gems = run.state()["player"].value("cash", 0LL);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*detail, "btn_1/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([&alloy, before] { return (*alloy.params)[0].smeltprof == before + 10; }, 10)) << w.status();
    EXPECT_TRUE(alloy.ifBuyMetal) << "no metal in the bag: gems paid";
    // The server takes the single pour's 20 gems; both furnace screens show what is left.
    EXPECT_EQ(run.state()["player"].value("cash", 0LL), gems - 20);
    const std::string left = std::to_string(gems - 20);
    auto count = [](const BasePanel& p, const char* path) {
        auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_TRUE(w.runUntil([&] { return count(*detail, "geml_count") == left; }, 5)) << count(*detail, "geml_count");
    EXPECT_EQ(count(*furnaces, "left/geml_count"), left);
    auto* value = dynamic_cast<engine::Label*>(test::at(*detail, "left_value"));
    ASSERT_NE(value, nullptr);
    // The figure rises to the new value.
    EXPECT_TRUE(w.runUntil([&] { return value->getString().find(std::to_string(before + 10)) != std::string::npos; }, 10))
        << value->getString();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*detail, "top"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityAlloySmeltDetailPanel::isOpen(); }, 5));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The detail's picture shows the furnace's advanced candidate (the first
// furnace's: the third steel plate) on top; its close, or a touch beside it,
// leads back to the detail.
TEST(EventShopE2e, TheFurnacesPictureShowsTheAdvancedAlloysAttributes) {
    test::DevRun run(test::openEveryActivity);
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(openTheFirstFurnacesDetail(run));
    auto detail = ActivityAlloySmeltDetailPanel::panel();
    auto text = [](const BasePanel& p, const char* path) {
        auto* n = test::at(p, path);
        auto* l = dynamic_cast<engine::Label*>(n);
        return l && n->isVisible() ? l->getString() : std::string("<none>");
    };
    auto topName = [] {
        auto& stack = PanelStack::instance().Panel_Stack;
        return stack.empty() || !stack.back().instance ? std::string() : stack.back().instance->panelName();
    };
    for (const bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "closed by its button" : "closed by a touch beside it");
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*detail, "left_bg"); }));
        ASSERT_TRUE(w.runUntil([] { return AlloyAttrShowPanel::isOpen(); }, 5)) << w.status();
        auto attrs = AlloyAttrShowPanel::panel();
        EXPECT_EQ(topName(), "AlloyAttrShowPanel");
        EXPECT_EQ(attrs->alloyId(), (*ActivityAlloySmeltSystem::instance().params)[0].baseData->alloyRaID);
        EXPECT_EQ(text(*attrs, "txt_name"), "Steel Plate Lv3");
        EXPECT_EQ(text(*attrs, "txt_quality"), "Grade 2");
        EXPECT_EQ(text(*attrs, "txt_level"), "Level 3/8");
        EXPECT_EQ(text(*attrs, "txt_location"), "Slot 1");
        EXPECT_EQ(text(*attrs, "txt_attr_1"), "Hit points +60");
        EXPECT_EQ(text(*attrs, "txt_attr_2"), "<none>") << "the plate has one bonus";
        if (byClose)
            ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*attrs, "btn_close"); }));
        else
            test::tapAt({8, 8});
        ASSERT_TRUE(w.runUntil([] { return !AlloyAttrShowPanel::isOpen(); }, 5)) << w.status();
        EXPECT_EQ(topName(), "ActivityAlloySmeltDetailPanel") << "back on the detail";
    }
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// A smelt-out confirmed on the detail's smelt button plays the furnace's
// animation, then shows the part in the result window with its grade's stamp
// and on the furnace; the server keeps the part on the furnace.
TEST(EventShopE2e, TheAlloyFurnaceSmeltsOutAndShowsThePartWithItsGrade) {
    test::DevRun run(test::openEveryActivity);
    auto& w = run.world;
    ASSERT_NO_FATAL_FAILURE(openTheFirstFurnacesDetail(run));
    auto furnaces = ActivityAlloySmeltPanel::panel();
    auto detail = ActivityAlloySmeltDetailPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*detail, "btn_smelt/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActivityAlloySmeltOutPanel::isOpen(); }, 5)) << w.status();
    auto confirm = ActivityAlloySmeltOutPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*confirm, "btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityAlloySmeltDetailPanel::isOpen(); }, 10)) << "the smelt-out closes the detail";
    ASSERT_TRUE(w.runUntil([] { return BagChestOpenPanel::isOpen(); }, 10)) << "the part, once the animation ends";
    auto chest = BagChestOpenPanel::panel();
    auto* stamp = dynamic_cast<engine::Label*>(test::at(*chest, "stamp/txt"));
    ASSERT_TRUE(stamp) << "the part's grade stamped over it";
    auto& alloy = ActivityAlloySmeltSystem::instance();
    const int grade = (*alloy.params)[0].outResult;
    EXPECT_EQ(grade, 1) << "an empty furnace gives its base alloy";
    ASSERT_GE(grade, 1);
    EXPECT_EQ(stamp->getString(), kh::test::english("panel_activity_alloy_smelt_" + std::to_string(grade)));
    EXPECT_TRUE(test::at(*furnaces, "right/alloy_1/complete")->isVisible());
    EXPECT_FALSE(test::at(*furnaces, "ten_dice_bg")->isVisible());
    const auto s = run.state();
    ASSERT_TRUE(s.contains("events"));
    EXPECT_EQ(s["events"]["alloysmelt"]["furnaces"][0]["parts"], (*alloy.params)[0].alloypartsid);
    // The furnace smelted out opens no detail; its tap says so.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*chest, "btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !BagChestOpenPanel::isOpen(); }, 5));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*furnaces, "right/alloy_1/bg"); }));
    EXPECT_TRUE(w.runUntil([] { return test::toasted(kh::test::english("panel_activity_alloy_smelt_25")); }, 5));
    EXPECT_FALSE(ActivityAlloySmeltDetailPanel::isOpen());
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// A task in progress has a Go that closes the furnace and its task list and
// goes where the task is done: the pours' task has none, the smelt-outs'
// opens the campaign map, the arena task the hub with the arena above it.
TEST(EventShopE2e, TheFurnaceTasksGoWhereTheyAreDone) {
    struct Case {
        int row;
        std::function<bool()> arrived;
        const char* where;
    };
    const Case cases[] = {
        {2, [] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, "the campaign map"},
        {3, [] { return ActiveGamePanel::isOpen() && ArenaPanel::isOpen(); }, "the arena over the hub"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        test::DevRun run([](nlohmann::json& s) {
            test::openEveryActivity(s);
            s["player"]["level"] = 22;
        });
        auto& w = run.world;
        ASSERT_TRUE(run.homeSettled()) << w.status();
        ASSERT_TRUE(run.tapActivityEntry(ActivityAlloySmeltSystem::kSwitch)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return ActivityAlloySmeltPanel::isOpen(); }, 10)) << w.status();
        auto furnaces = ActivityAlloySmeltPanel::panel();
        ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::at(*furnaces, "left/mission_bg"); }));
        ASSERT_TRUE(w.runUntil([] { return ActivityAlloySmeltRewardPanel::isOpen(); }, 10)) << w.status();
        auto tasks = ActivityAlloySmeltRewardPanel::panel();
        ASSERT_TRUE(w.runUntil([&] { return screen::rowNode(tasks->list(), c.row, "btn_blue/btn_blue") != nullptr; }, 10));
        auto* none = screen::rowNode(tasks->list(), 1, "btn_blue");
        ASSERT_NE(none, nullptr);
        EXPECT_FALSE(none->isVisible()) << "the pours' task has no Go";

        ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(tasks->list(), c.row, "btn_blue/btn_blue"); }));
        ASSERT_TRUE(w.runUntil(c.arrived, 20)) << w.status();
        EXPECT_FALSE(ActivityAlloySmeltRewardPanel::isOpen());
        EXPECT_FALSE(ActivityAlloySmeltPanel::isOpen());
        EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    }
}

TEST(EventShopE2e, ThePlaneGoodsClaimTheFirstLoginDay) {
    test::DevRun run(test::opening({ActivityCSYXSystem::kSwitch}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivityCSYXSystem::kSwitch)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityCSYXPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto& c = ActivityCSYXSystem::instance();
    ASSERT_TRUE(c.loginList && c.loginList->count(1));
    EXPECT_EQ(c.loginList->at(1).state, ActivityCSYXSystem::Claimable) << "the world's second login day";
    auto panel = ActivityCSYXPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(panel->loginList(), 1, "btn/btn"); }));
    ASSERT_TRUE(w.runUntil([&c] { return c.loginList->at(1).state == ActivityCSYXSystem::Claimed; }, 10)) << w.status();
    const auto s = run.state();
    ASSERT_TRUE(s.contains("events"));
    EXPECT_EQ(s["events"]["planegoods"]["claimeddays"], nlohmann::json::array({1}));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The plane goods' recharge rewards: the screen reads the recharge rewards
// owed (the world's 300 recharged at 100 a reward, one received: two); the
// claim gives the account that many reward items. The gift packs' buttons
// read their price in gems and the card exchanges fill only the cell of the
// item they give: no layout figure is left on a row.
TEST(EventShopE2e, ThePlaneGoodsRechargeClaimGivesTheRewardsItReads) {
    test::DevRun run(test::opening({ActivityCSYXSystem::kSwitch}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivityCSYXSystem::kSwitch)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityCSYXPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto panel = ActivityCSYXPanel::panel();
    EXPECT_EQ(test::textBelow(panel->layout.get(), "txt_recharge"), test::english("panel_activity_csyx_recharge", {300LL, 2LL}));
    EXPECT_EQ(test::textBelow(screen::rowNode(panel->giftList(), 1, "btn"), "txt_name"), "30") << "the first pack's 30 gems";
    EXPECT_FALSE(screen::rowNode(panel->cardList(), 1, "item_2")->isVisible());
    EXPECT_EQ(test::textBelow(screen::rowNode(panel->cardList(), 1, "btn"), "txt_name"), test::english("panel_DHtrade_btn"));
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_recharge/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_mail_txt_wind_1")); }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::bagHeld(after, 1648), devserver::world::bagHeld(before, 1648) + 2);
    EXPECT_TRUE(w.runUntil([&] {
        return test::textBelow(panel->layout.get(), "txt_recharge") == test::english("panel_activity_csyx_recharge", {300LL, 0LL});
    }, 10)) << test::textBelow(panel->layout.get(), "txt_recharge");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventShopE2e, TheBlackMarketExchangesAnOfferAndShowsWhatItGave) {
    // The market's currency (item 1465) for the first offer's 10.
    test::DevRun run(test::opening({ActivityGlobalBlackMarketSystem::kSwitch},
                                   [](nlohmann::json& s) { devserver::world::addBagItem(s, 1465, 40); }));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivityGlobalBlackMarketSystem::kSwitch)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityGlobalBlackMarketPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto& m = ActivityGlobalBlackMarketSystem::instance();
    ASSERT_FALSE(m.offers.empty());
    ASSERT_FALSE(m.exchanged[0]);
    auto market = ActivityGlobalBlackMarketPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*market, "goods_1/btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&m] { return m.exchanged[0]; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return BagChestOpenPanel::isOpen(); }, 10)) << "what the exchange gave";
    const auto s = run.state();
    ASSERT_TRUE(s.contains("bag"));
    EXPECT_EQ(s["bag"]["blackmarket"]["bought"], nlohmann::json::array({m.offers[0]}));
    EXPECT_EQ(devserver::world::bagHeld(s, 1465), 30) << "the offer's price taken";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// A black market exchange the account cannot pay (no coins of the market
// held) reads that the coins are too few, and changes nothing on the server.
TEST(EventShopE2e, TheBlackMarketsExchangeWithTooFewCoinsReadsSoAndChangesNothing) {
    test::DevRun run(test::opening({ActivityGlobalBlackMarketSystem::kSwitch}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivityGlobalBlackMarketSystem::kSwitch)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityGlobalBlackMarketPanel::isOpen() && test::settled(); }, 10)) << w.status();
    const auto before = run.state();
    ASSERT_EQ(devserver::world::bagHeld(before, 1465), 0);
    auto market = ActivityGlobalBlackMarketPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*market, "goods_1/btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Not enough coins."); }, 10)) << w.status();
    EXPECT_FALSE(ActivityGlobalBlackMarketSystem::instance().exchanged[0]);
    EXPECT_EQ(run.state()["bag"], before["bag"]);
}

namespace {

// The blueprints the server's account holds, by id.
std::map<int, long long> papersHeld(const nlohmann::json& state) {
    std::map<int, long long> out;
    const auto papers = devserver::world::kept<msg::DsePaperList>(state, "fleet", "papers");
    for (const auto& p : papers.paperlist()) out[p.id()] = p.count();
    return out;
}

}  // namespace

// The limited blueprint draw: its raised rates name their blueprints; a
// draw of ten takes the ten's gems and the ten-result window names, by
// their names in the tables, the ten blueprints the account gained.
TEST(EventShopE2e, TheBlueprintDrawsTenTakeTheirGemsAndTheWindowNamesWhatWasGained) {
    // Gems for a draw of ten (900).
    test::DevRun run([](nlohmann::json& s) {
        test::openEveryActivity(s);
        s["player"]["cash"] = 2000;
    });
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivitySPUPSystem::kSwitch)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivitySPUPPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    auto draw = ActivitySPUPPanel::panel();
    EXPECT_EQ(test::textBelow(draw->layout.get(), "txt_rates"),
              test::english("panel_activity_spup_rate", {test::english("Config_paperData_1_1201"), 20}) + "\n" +
                  test::english("panel_activity_spup_rate", {test::english("Config_paperData_1_1301"), 35}));

    const auto before = papersHeld(run.state());
    const long long gems = devserver::world::playerFigure(run.state(), "cash");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*draw, "btn_ten/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return ShopSpyHavTenForSPUP::isOpen() && bool(test::settled()); }, 10)) << w.status();
    EXPECT_EQ(devserver::world::playerFigure(run.state(), "cash"), gems - 900);
    const auto after = papersHeld(run.state());
    std::map<std::string, long long> gained, shown;
    for (const auto& [id, count] : after)
        if (const long long d = count - (before.contains(id) ? before.at(id) : 0); d != 0)
            gained[test::english("Config_paperData_1_" + std::to_string(id))] = d;
    const std::string ids = test::textBelow(ShopSpyHavTenForSPUP::panel()->layout.get(), "txt_ids");
    {
        auto* shownIds = dynamic_cast<engine::Label*>(test::at(*ShopSpyHavTenForSPUP::panel(), "txt_ids"));
        ASSERT_NE(shownIds, nullptr);
        const auto& laid = shownIds->layout();
        EXPECT_FALSE(laid.truncated) << ids;
        EXPECT_LE(laid.size.height, shownIds->getDimensions().height) << "the ten names run past their box: " << ids;
        EXPECT_LE(laid.size.width, shownIds->getDimensions().width) << ids;
    }
    for (std::size_t at = 0; at <= ids.size();) {
        const auto comma = std::min(ids.find(", ", at), ids.size());
        ++shown[ids.substr(at, comma - at)];
        at = comma + 2;
    }
    EXPECT_EQ(shown, gained) << ids;
    long long ten = 0;
    for (const auto& [name, count] : shown) ten += count;
    EXPECT_EQ(ten, 10);

    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*ShopSpyHavTenForSPUP::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ShopSpyHavTenForSPUP::isOpen() && bool(test::settled()); }, 5)) << w.status();
    EXPECT_TRUE(ActivitySPUPPanel::isOpen()) << "back on the draw";
}
