// The campaign's award, purchase and quick-sweep screens headless, through
// their own buttons: a chapter award is claimed for its stage and its row
// shows the stamp after the reply, an award not reached sends nothing; the
// quick sweep lists the three-star stages behind its VIP and level gates,
// sweeps as many fights as allowed and counts them on its own stage; the
// world campaign's attempt purchase, buffs and star gift; the oil-pack alert.
#include <gtest/gtest.h>

#include "EnglishText.h"
#include "CampaignSceneWorld.h"
#include "HubWorld.h"
#include "login.pb.h"
#include "TickRowRun.h"
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/CampaignScreens.h"
#include "app/campaign/screens/LimitWarPanel.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/services/EVENT_LUEDUOLING_REFRESH.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/tables/ProgressRewardTables.h"
#include "app/tables/StageTables.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// Runs award, purchase and sweep screens against a campaign whose stage states are known. A test
// opens a screen, clicks its buttons through the layout, reads the names of outgoing messages from
// w.sink and their fields through lastSent, then plays the server by handing a parsed reply to the
// system that handles it. The systems are reached through shared instances, so the modules have to
// be in place before stages are loaded. Screen rows are looked up after w.frame(), once the screen
// had a chance to draw.
class CampaignAwards : public ::testing::Test {
protected:
    void SetUp() override {
        campaignModules(w);
        addBattleModules(w.set);
        PlayerOptData::instance().setViplevel(1);
        enterCampaign();
        // Campaign 1 of area 11: stage 110103 carries its award, ready to be claimed.
        MainStageOptData::instance().processALLData(
            parsed<msg::DseStageList>("stage { stageID: 110101 todayCount: 1 star: 3 } "
                                      "stage { stageID: 110102 todayCount: 5 star: 2 } "
                                      "stage { stageID: 110103 star: 3 iftakenaward: 1 }")
                .stage());
        // Tests compare the complete list of sent messages, so whatever the setup sent must be
        // gone before they start.
        w.sink->sent.clear();
    }
    static std::string textOf(LayoutNode* root, const std::string& path) {
        auto* l = root ? dynamic_cast<engine::Label*>(root->findPath(path).get()) : nullptr;
        return l ? l->getString() : "<none>";
    }
    // The list row at position i (1-based) of a screen's list node.
    static LayoutNode* rowOf(BasePanel& p, int i) {
        // Walks the list depth first in child order and counts rows until the i-th; with three
        // rows and i = 2, the count goes 1, 2 and the walk stops. Null means no list or fewer than
        // i rows, so callers assert the result or rely on a row they already know exists.
        auto list = p.layout->getChild("list");
        if (!list) return nullptr;
        int n = 0;
        LayoutNode* found = nullptr;
        // A std::function because the walk calls itself by name; n and found are captured by
        // reference, so every depth shares one count.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            for (const auto& c : node->getChildren()) {
                // Also unwinds the outer levels of the walk once a deeper one has found the row.
                if (found) return;
                // A row is recognised by having its own txt_name, whatever containers lie between
                // it and the list.
                if (auto* row = dynamic_cast<LayoutNode*>(c.get()); row && row->findPath("txt_name")) {
                    if (++n == i) found = row;
                    // A counted row is not searched further: its buttons can hold a txt_name too,
                    // as btn_sweep does, and would otherwise be counted as rows.
                    continue;
                }
                walk(c.get());
            }
        };
        walk(list.get());
        return found;
    }
    // Gives the fields of the M kept in the protocol slot, which says nothing about whether it
    // went out; pair it with a check of w.sink->sent.
    template <class M>
    M& lastSent() {
        return ProtocolSlot::instance().pkgMap->GetPkg<M>();
    }
    // The last toast shown, as the player reads it.
    static std::string lastToast() {
        const auto& toasts = Alerts::instance().toasts();
        // The list may be empty, and back() on an empty list is undefined.
        return toasts.empty() ? std::string{} : toasts.back();
    }

    SceneWorld w;
};

TEST_F(CampaignAwards, AChapterAwardIsClaimedForItsStageAndShowsItsStamp) {
    auto panel = NormalStageRewardPanel::open(11);
    ASSERT_TRUE(panel);
    // The area has three stages loaded but one award, which hangs on stage 110103.
    ASSERT_EQ(panel->awards.size(), 1u);
    EXPECT_EQ(panel->awards[0].stageId, 110103);
    EXPECT_EQ(panel->awards[0].giftId, 5001);
    w.frame();
    auto* row = rowOf(*panel, 1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->findPath("btn_get")->isVisible());
    // The guided tutorial points at the claim.
    EXPECT_EQ(ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestep"), row->findPath("btn_get/btn_red").get());
    SceneWorld::click(row->findPath("btn_get/btn_red").get());
    EXPECT_EQ(w.sink->sent, std::vector<std::string>{"DceStageList"});
    EXPECT_EQ(lastSent<msg::DceStageList>().type(), 5);
    // The claim puts the stage's id in campaignid, not the number of the campaign or area.
    EXPECT_EQ(lastSent<msg::DceStageList>().campaignid(), 110103);

    // The open panel's data changes with the reply itself, state 2 meaning claimed; the drawn row
    // is checked only after the next frame.
    MainWorldSystem::instance().DealChapterAward(parsed<msg::DseStageList>("type: 5 res: 0 campaignID: 110103"));
    EXPECT_EQ(panel->awards[0].state, 2);
    w.frame();
    // Looked up again, since a redraw may have replaced the node found before.
    row = rowOf(*panel, 1);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->findPath("btn_get")->isVisible());
    EXPECT_TRUE(row->findPath("img_got")->isVisible());
    EXPECT_EQ(ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestep"), nullptr) << "nothing left to claim";
}

TEST_F(CampaignAwards, AnAwardNotReachedSendsNothing) {
    // This list lacks 110103, so the award that the setup made claimable now reads state 0, not
    // reached.
    MainStageOptData::instance().processALLData(parsed<msg::DseStageList>("stage { stageID: 110101 star: 2 }").stage());
    auto panel = NormalStageRewardPanel::open(11);
    ASSERT_EQ(panel->awards.size(), 1u);
    EXPECT_EQ(panel->awards[0].state, 0);
    // Has to come before the click, because the toast is compared with the shipped wording.
    loadShippedTexts({"panel_stage_reward_get_error_1"});
    w.frame();
    EXPECT_EQ(ports::findTutorialAnchor("NormalStageRewardPanel.getGuidestep"), nullptr) << "an award not reached";
    // The button still takes the click; the refusal is made on the client, with a toast and no
    // request.
    SceneWorld::click(rowOf(*panel, 1)->findPath("btn_get/btn_red").get());
    EXPECT_TRUE(w.sink->sent.empty());
    EXPECT_EQ(lastToast(), "This award cannot be claimed yet.");
    // Closed award screens ignore refreshes.
    NormalStageRewardPanel::close();
    SpecialStageRewardPanel::refreshPanel(100004);
    EXPECT_FALSE(NormalStageRewardPanel::isOpen());
}

// The level gate is pinned at its edge, 19 refused and 20 accepted with the same VIP level. The
// VIP gate is only shown to refuse 0 and accept 15. tryOpen is the gated way in; tests that need
// just the screen call open.
TEST_F(CampaignAwards, TheQuickSweepOpensBehindItsGates) {
    struct Case {
        const char* name;
        int vip, level;
        bool opens;
    } cases[] = {
        {"VIP too low", 0, 30, false},
        {"level too low", 15, 19, false},
        {"both met", 15, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen left open by an earlier case would make isOpen() true whatever the gates
        // decide.
        QuickSweepPanel::close();
        w.setPlayer(c.level);
        PlayerOptData::instance().setViplevel(c.vip);
        QuickSweepPanel::tryOpen(true);
        EXPECT_EQ(QuickSweepPanel::isOpen(), c.opens);
    }
}

TEST_F(CampaignAwards, TheQuickSweepSweepsTheFightsLeftAndCountsThemOnItsStage) {
    auto panel = QuickSweepPanel::open(true);
    ASSERT_TRUE(panel);
    // 110102 has two stars and is left out.
    EXPECT_EQ(panel->stageIds, (std::vector<int>{110101, 110103})) << "three-star stages only";
    EXPECT_TRUE(QuickSweepPanel::isNoralSweep());
    w.frame();
    auto* first = rowOf(*panel, 1);
    ASSERT_TRUE(first);
    // Stage 110101 has 5 fights a day and 1 is used, so 5 - 1 = 4 are offered, and the request
    // below carries the same 4.
    EXPECT_EQ(textOf(first, "btn_sweep/txt_name"), "Sweep 4");
    SceneWorld::click(first->findPath("btn_sweep/btn_red").get());
    EXPECT_EQ(w.sink->sent, std::vector<std::string>{"DceBattleStart"});
    EXPECT_EQ(lastSent<msg::DceBattleStart>().sweep(), 4);
    // The click records its stage here; the result and the purchase further down are credited to
    // it.
    EXPECT_EQ(QuickSweepPanel::getCurNormalData(), 110101);

    // The result counts on the quick sweep's stage, not the last sweep screen's.
    const int before = BattleSweepSystem::attemptsLeft(110103);
    showSweepResult(4);
    // 4 left minus the 4 swept.
    EXPECT_EQ(BattleSweepSystem::attemptsLeft(110101), 0);
    EXPECT_EQ(BattleSweepSystem::attemptsLeft(110103), before);
    w.frame();
    EXPECT_TRUE(rowOf(*panel, 1)->findPath("btn_buy")->isVisible()) << "no fights left: the purchase is offered";

    // A bought reset starts the stage's fights again.
    QuickSweepPanel::applyPurchase();
    // applyPurchase takes no stage, yet 110101 goes from 0 back to its full 5.
    EXPECT_EQ(BattleSweepSystem::attemptsLeft(110101), 5);
}

// Both quick sweeps show the oil of every arrival of the player's record
// while they are open; with none open an arrival redraws nothing.
TEST(QuickSweepOil, TheOilShownFollowsEveryArrivalOfTheRecord) {
    HubWorld w;
    msg::DseUserData record;
    record.set_name("Captain");
    record.set_level(30);
    record.set_oil(40);
    w.deliver(record);  // no sweep screen open: nothing to redraw
    const struct {
        const char* screen;
        // Hands out a bare pointer while the local handle p ends with the lambda, so root is valid
        // only as long as the open screen keeps its own layout alive. Null means the screen did
        // not open.
        std::function<LayoutNode*()> open;
    } screens[] = {
        {"normal", [] { auto p = QuickSweepPanel::open(true); return p ? p->layout.get() : nullptr; }},
        {"world", [] { auto p = QuickWorldSweepPanel::open(); return p ? p->layout.get() : nullptr; }},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        auto* root = s.open();
        ASSERT_TRUE(root);
        // Both values differ from the 40 delivered earlier, and the second is lower than the
        // first, so neither a stale label nor one that updates once or only upwards would pass.
        for (int oil : {77, 12}) {
            record.set_oil(oil);
            w.deliver(record);
            auto* line = dynamic_cast<engine::Label*>(root->findPath("txt_oil").get());
            ASSERT_TRUE(line);
            EXPECT_EQ(line->getString(), std::to_string(oil));
        }
    }
}

// Adds an open world campaign to the loaded one: stage 10001 has three stars and 3 fights counted
// today, 10002 has no stars.
class WorldCampaignPurchases : public CampaignAwards {
protected:
    void SetUp() override {
        CampaignAwards::SetUp();
        // In seconds, while the package's time field below is in milliseconds: 1700000000 * 1000 =
        // 1700000000000. The server clock thus stands 60 seconds after the campaign's start;
        // change both together.
        constexpr long long kStart = 1700000000;
        PlayerOptData::instance().setServerTime(kStart + 60);
        auto& c = MainWorldSystem::instance();
        c.setIfOpenWorldCampaign(true);
        c.setDataPkg(parsed<msg::DseStageList>("type: 40 res: 0 time: 1700000000000 "
                                               "stage { stageID: 10001 star: 3 bossindex: 1 todayCount: 3 } "
                                               "stage { stageID: 10002 star: 0 bossindex: 1 }"));
        w.sink->sent.clear();
    }
};

TEST_F(WorldCampaignPurchases, AnAttemptBoughtFromFightAgainIsFoughtAtOnce) {
    auto& c = MainWorldSystem::instance();
    // Makes 10001 the stage that reEnterWorldCampaign goes back to; its own messages are cleared
    // so that they don't blur the check after the click.
    c.sendEnterWorldCampaign(10001);
    w.sink->sent.clear();
    c.reEnterWorldCampaign();
    auto panel = WorldCampaignBuyTimesPanel::panel();
    ASSERT_TRUE(panel);
    // This mark separates a purchase begun from "fight again" from a plain one, and is why the
    // reply leads straight into a battle.
    EXPECT_TRUE(panel->reEnter);
    SceneWorld::click(panel->layout->findPath("btn_ok/btn_red").get());
    // One message in total, so asking to fight again sent nothing by itself and just opened the
    // purchase.
    EXPECT_EQ(w.sink->sent, std::vector<std::string>{"DceWorldWar"});
    EXPECT_EQ(lastSent<msg::DceWorldWar>().cmd(), 1);
    // Command 1 is the attempt purchase and res 0 its success; the handler closes the screen and
    // then the battle start goes out without another click.
    c.dealDseWorldWar(parsed<msg::DseWorldWar>("cmd: 1 stageid: 10001 res: 0"));
    EXPECT_FALSE(WorldCampaignBuyTimesPanel::isOpen()) << "the bought attempt closes the purchase";
    EXPECT_EQ(w.sink->sent.back(), "DceBattleStart");
}

TEST_F(WorldCampaignPurchases, BuffsAndTheStarGiftShowTheirScreens) {
    WorldCampaignPanel::open(10001);
    auto stage = WorldCampaignPanel::panel();
    ASSERT_TRUE(stage);
    SceneWorld::click(stage->layout->findPath("btn_buff_hurt/btn").get());
    auto buffs = WorldCampaignBuyBuffPanel::panel();
    ASSERT_TRUE(buffs);
    EXPECT_EQ(textOf(buffs->layout.get(), "buff_1/txt_cost"), kh::test::english("ui_world_battle_buff_cost_free"));
    SceneWorld::click(buffs->layout->findPath("buff_2/btn_buy/btn_red").get());
    EXPECT_EQ(lastSent<msg::DceWorldWar>().cmd(), 0);
    // The button in buff_2 sends 1, one less than the number in the row's name.
    EXPECT_EQ(lastSent<msg::DceWorldWar>().param(), 1);

    // The reply alone opens the gift screen; no claim is clicked first.
    MainWorldSystem::instance().dealDseWorldWar(parsed<msg::DseWorldWar>("cmd: 3 stageid: 10001 res: 0"));
    auto gift = WorldCampaignAwardShowPanel::panel();
    ASSERT_TRUE(gift) << "the star gift shows its items";
    // The expected count is read from the stage table, so a changed gift there does not break the
    // test.
    EXPECT_EQ(gift->items.size(), pve::giftItems(StageWorldDataLib::getDataById(10001)->specialStarGift).size());
}

TEST_F(CampaignAwards, TheOilPackAlertUsesAPackAndClosesWhenNoneIsLeft) {
    EXPECT_FALSE(AlertLueduolingBuy::open(5)) << "no item for that kind";
    // Item 1076 is the pack that kind 3 uses, as the request after the click confirms.
    WarehouseOptData::instance().processData(parsed<msg::DsePropList>("proplist { id: 1076 count: 1 }").proplist());
    AlertLueduolingBuy::open(3);
    auto alert = AlertLueduolingBuy::panel();
    ASSERT_TRUE(alert);
    EXPECT_EQ(textOf(alert->layout.get(), "item_panel/txt_count"), "1");
    SceneWorld::click(alert->layout->findPath("btn_red/btn_red").get());
    EXPECT_EQ(w.sink->sent, std::vector<std::string>{"DceUseProp"});
    EXPECT_EQ(lastSent<msg::DceUseProp>().id(), 1076);
    WarehouseOptData::instance().processData(parsed<msg::DsePropList>("").proplist());
    // The event carries no count, so the stock has to be updated before it is sent for the alert
    // to find the new amount.
    dispatchGameEvent(EventDefines::EVENT_LUEDUOLING_REFRESH{});
    EXPECT_FALSE(AlertLueduolingBuy::isOpen());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The limited war's goals: the guided tutorial points at the claim of the
// first goal reached and not yet claimed, and at nothing once none is left.
TEST_F(CampaignAwards, TheLimitedWarsTutorialAnchorIsTheFirstClaimLeft) {
    const auto& goals = LimitDataLib::getData();
    ASSERT_GE(goals.size(), 2u) << "the sample table has goals";
    // Ids come from the table's own order, so the test holds for whatever goals the sample data
    // has.
    const int first = goals.begin()->first, second = std::next(goals.begin())->first;
    auto anchor = [] { return ports::findTutorialAnchor("LimitWarPanel.getGuidestep"); };
    EXPECT_EQ(anchor(), nullptr) << "no screen";
    // Reaching the second goal first shows that the anchor skips a goal not reached instead of
    // taking the top row.
    LimitDataLib::setCompletedById(second);
    auto panel = LimitWarPanel::open();
    ASSERT_TRUE(panel);
    // Finds a goal's claim button by node names and gives null as soon as a step is missing.
    auto claimOf = [&](int id) -> engine::Node* {
        auto list = panel->layout->getChild("list");
        auto* rows = list ? list->getChildByName("rows") : nullptr;
        auto* row = rows ? rows->getChildByName("goal_" + std::to_string(id)) : nullptr;
        auto* get = row ? row->getChildByName("btn_get") : nullptr;
        return get ? get->getChildByName("btn") : nullptr;
    };
    // Without this, a missing button and a missing anchor would both be null and the next
    // comparison would pass.
    ASSERT_NE(claimOf(second), nullptr);
    EXPECT_EQ(anchor(), claimOf(second)) << "the first goal is not reached";
    LimitDataLib::setCompletedById(first);
    panel->redraw();
    // Both goals are now claimable, and the earlier one wins.
    EXPECT_EQ(anchor(), claimOf(first));
    for (int id : {first, second}) LimitDataLib::setGottenById(id);
    panel->redraw();
    EXPECT_EQ(anchor(), nullptr) << "everything claimed";
}

// The main tick's second: the open screen's rows follow the goals without
// being built anew (a finger may rest on one).
TEST_F(CampaignAwards, TheLimitedWarsSecondRedrawsTheGoalStatesInPlace) {
    const auto& goals = LimitDataLib::getData();
    ASSERT_FALSE(goals.empty());
    const int id = goals.begin()->first;
    ASSERT_TRUE(runTickRow("LimitWarPanel.update"));  // closed: nothing happens
    EXPECT_FALSE(LimitWarPanel::isOpen());
    auto panel = LimitWarPanel::open();
    ASSERT_TRUE(panel);
    // Hides the fixture's rowOf: this one finds the row by its goal id rather than by position.
    auto rowOf = [&]() -> engine::Node* {
        auto list = panel->layout->getChild("list");
        auto* rows = list ? list->getChildByName("rows") : nullptr;
        return rows ? rows->getChildByName("goal_" + std::to_string(id)) : nullptr;
    };
    auto* row = rowOf();
    ASSERT_TRUE(row);
    // Dereferences the row unchecked, so it relies on the assertion just above; the button is
    // fetched afresh on every call.
    auto claim = [&] { return rowOf()->getChildByName("btn_get"); };
    ASSERT_TRUE(claim());
    EXPECT_FALSE(claim()->isVisible());
    LimitDataLib::setCompletedById(id);
    // No redraw() here, unlike the anchor test: the tick alone must bring the new state to the
    // screen.
    ASSERT_TRUE(runTickRow("LimitWarPanel.update"));
    // Compares node addresses, so a tick that rebuilt the list would be noticed even if the new
    // row looked the same.
    EXPECT_EQ(rowOf(), row) << "the same row";
    EXPECT_TRUE(claim()->isVisible());
    LimitDataLib::setGottenById(id);
    ASSERT_TRUE(runTickRow("LimitWarPanel.update"));
    EXPECT_FALSE(claim()->isVisible());
}

}  // namespace
}  // namespace kh::test
