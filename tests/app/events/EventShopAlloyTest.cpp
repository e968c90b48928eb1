// Alloy smelting on recorded replies: the chances of a furnace, the opening
// road (the bag, the task info, then the furnaces), the replies of each
// command and the screens they drive, the task states, the pour costs of the
// detail screen, and failures that change nothing.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "EventShopWorld.h"
#include "ServicesFake.h"
#include "TouchPress.h"
#include "app/base/QualitySystem.h"
#include "app/base/ScreenRows.h"
#include "app/ports/rewards/ChestStamp.h"
#include "app/ports/services/ActiveGame.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "engine/Sprite.h"
#include "TestPaths.h"
#include "FleetFake.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PlayerOptData.h"
#include "app/models/EVENT_REFERSH_USERDATA.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/GiftTables.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"

#include <filesystem>

namespace kh::test {
namespace {

using Alloy = ActivityAlloySmeltSystem;

// Four furnaces: type 1 has a top alloy, type 2 none; 405 is at its last phase.
const char* kFurnaceRows =
    "101\t1\t100\t101\t103\t105\n201\t2\t100\t201\t203\t0\n301\t3\t100\t301\t303\t305\n405\t4\t500\t401\t403\t405\n";
const char* kAlloyRows =
    "101\tSteel 1\t1\t1\t0\t0\t0\t0\talloy_1\t1\t0\t0\t1\n103\tSteel 3\t2\t3\t0\t0\t0\t0\talloy_1\t1\t0\t0\t1\n"
    "105\tSteel 5\t3\t5\t0\t0\t0\t0\talloy_1b\t1\t0\t0\t1\n201\tGun 1\t1\t1\t0\t0\t0\t0\talloy_2\t1\t0\t0\t2\n"
    "203\tGun 3\t2\t3\t0\t0\t0\t0\talloy_2b\t1\t0\t0\t2\n";
const char* kFurnacesReply =
    "cmd: 1 res: 0 alloy_list { id: 101 smeltprof: 0 } alloy_list { id: 201 smeltprof: 50 } "
    "alloy_list { id: 301 smeltprof: 0 } alloy_list { id: 405 smeltprof: 470 }";

class EventShopAlloy : public ::testing::Test {
protected:
    EventShopAlloy() {
        w.table("AlloySmeltData.txt", kFurnaceRows);
        w.table("alloyData.txt", kAlloyRows);
        w.table("AlloySmeltChallenge.txt", "1\t1\t5\t0\t\n2\t2\t3\t0\t\n3\t4\t2\t0\t\n");
        w.switchOn(Alloy::kSwitch, "30|10|20|180|20|180");
    }
    Alloy& alloy() { return Alloy::instance(); }
    void open() {
        alloy().requestDataAndOpenPanel();
        w.deliverText<msg::DseAlloySmeltOpt>(kFurnacesReply);
    }
    EventShopWorld w;
};

TEST(EventShopAlloyChances, FollowTheProgressAndTheTopAlloy) {
    struct Case {
        int prof, exp;
        bool top;
        double r1, r2, r3;
    } cases[] = {
        {0, 100, true, 90.0, 9.0, 1.0},
        {0, 100, false, 91.0, 9.0, 0.0},
        {50, 100, true, 45.0, 49.5, 5.5},
        {50, 100, false, 45.0, 55.0, 0.0},
        // A full furnace, as the double steps give it: the advanced chance
        // floors to 89.9 and the top takes the rest.
        {100, 100, true, 0.0, 89.9, 10.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.prof << "/" << c.exp << (c.top ? " top" : ""));
        const auto r = Alloy::chances(c.prof, c.exp, c.top);
        EXPECT_NEAR(r.R1rate, c.r1, 1e-9);
        EXPECT_NEAR(r.R2rate, c.r2, 1e-9);
        EXPECT_NEAR(r.R3rate, c.r3, 1e-9);
        EXPECT_NEAR(r.R1rate + r.R2rate + r.R3rate, 100.0, 1e-9);
    }
}

TEST_F(EventShopAlloy, TheEntryAsksForTheBagTheTasksAndTheFurnacesAndTheFurnaceReplyOpensTheScreen) {
    alloy().requestDataAndOpenPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePropList", "DceAlloySmeltOpt", "DceAlloySmeltOpt"}));
    EXPECT_EQ(w.last<msg::DceAlloySmeltOpt>().cmd(), 1);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 4 res: 0 task_list { type: 1 progress: 5 }");
    EXPECT_FALSE(ActivityAlloySmeltRewardPanel::isOpen()) << "the task info only fills the progress";
    EXPECT_FALSE(ActivityAlloySmeltPanel::isOpen());
    w.deliverText<msg::DseAlloySmeltOpt>(kFurnacesReply);
    ASSERT_TRUE(ActivityAlloySmeltPanel::isOpen());
    EXPECT_FALSE(alloy().ifOpenPanel);
    ASSERT_TRUE(alloy().params);
    const auto& f = *alloy().params;
    EXPECT_EQ(f[0].phase, 1);
    EXPECT_EQ(f[0].icon, "alloy_1b") << "the top alloy's icon";
    EXPECT_EQ(f[1].icon, "alloy_2b") << "no top alloy: the advanced one's";
    EXPECT_FALSE(f[1].R3Data);
    EXPECT_EQ(f[3].phase, 5);
    EXPECT_TRUE(alloy().getIfShowRedPot()) << "task 1 (kind 1, 5 times) is reached";
    EXPECT_FALSE(w.waiting());
}

TEST_F(EventShopAlloy, AFailedInfoShowsItsTextKeepsTheOpenFlagAndTheNextInfoOpens) {
    alloy().requestDataAndOpenPanel();
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 1 res: 3");
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 1 res: 11");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{english("panel_activity_alloy_res_3")}) << "11 is past the known codes";
    EXPECT_FALSE(ActivityAlloySmeltPanel::isOpen());
    EXPECT_TRUE(alloy().ifOpenPanel);
    w.deliverText<msg::DseAlloySmeltOpt>(kFurnacesReply);
    EXPECT_TRUE(ActivityAlloySmeltPanel::isOpen());
}

TEST_F(EventShopAlloy, APourWithAnEmptyListKeepsTheFurnacesAndASmeltOutPlaysOnTheScreen) {
    open();
    ActivityAlloySmeltDetailPanel::new_(1);
    ASSERT_TRUE(ActivityAlloySmeltDetailPanel::isOpen());
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 2 res: 0 ten: true");
    EXPECT_EQ((*alloy().params)[0].id, 101) << "an empty list keeps the records";
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 2 res: 0 ten: false alloy_list { id: 101 smeltprof: 30 } alloy_list { id: 201 smeltprof: 50 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 470 }");
    EXPECT_EQ((*alloy().params)[0].smeltprof, 30);
    alloy().requestAlloySmeltOut(101);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 3 res: 0 alloy_list { id: 101 smeltprof: 30 alloypartsid: 103 } alloy_list { id: 201 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 470 }");
    EXPECT_FALSE(ActivityAlloySmeltDetailPanel::isOpen()) << "the smelt-out closes the detail";
    EXPECT_EQ((*alloy().params)[0].outResult, 2) << "the advanced alloy";
    EXPECT_FALSE(CampaignFake::instance().has("openStampedChest")) << "the alloy shows when the animation ends";
    w.frame(0.5f);
    w.frame(0.6f);
    EXPECT_TRUE(CampaignFake::instance().has("openStampedChest"));
    // A smelted-out furnace opens no detail.
    ActivityAlloySmeltPanel::panel()->tapSlot(1);
    EXPECT_FALSE(ActivityAlloySmeltDetailPanel::isOpen());
    EXPECT_TRUE(w.toasted(english("panel_activity_alloy_smelt_25")));
}

// A pour's answer may come before the player's record that carries the gems
// it took: both furnace screens show the gems and metal of the record and
// the bag that arrive after it.
TEST_F(EventShopAlloy, TheFurnaceScreensShowTheGemsOfTheRecordThatFollowsThePour) {
    PlayerOptData::instance().setCash(100);
    open();
    ActivityAlloySmeltDetailPanel::new_(1);
    auto count = [](const BasePanel& p, const char* path) {
        auto* l = dynamic_cast<engine::Label*>(p.layout->findPath(path).get());
        return l ? l->getString() : std::string("<none>");
    };
    auto detail = ActivityAlloySmeltDetailPanel::panel();
    auto furnaces = ActivityAlloySmeltPanel::panel();
    ASSERT_TRUE(detail && furnaces);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 2 res: 0 ten: false alloy_list { id: 101 smeltprof: 10 } alloy_list { id: 201 smeltprof: 50 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 470 }");
    EXPECT_EQ(count(*detail, "geml_count"), "100");
    // The record, then the bag, as the home port and the bag announce them.
    PlayerOptData::instance().setCash(80);
    dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
    EXPECT_EQ(count(*detail, "geml_count"), "80");
    EXPECT_EQ(count(*furnaces, "left/geml_count"), "80");
    w.hold(Alloy::kMetalItem, 3);
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    EXPECT_EQ(count(*detail, "metal_count"), "3");
    EXPECT_EQ(count(*furnaces, "left/metal_count"), "3");
    // Closed, the detail draws nothing more.
    ActivityAlloySmeltDetailPanel::closeCurPanel();
    PlayerOptData::instance().setCash(60);
    dispatchGameEvent(EventDefines::EVENT_REFERSH_USERDATA{});
    EXPECT_EQ(count(*detail, "geml_count"), "80");
    EXPECT_EQ(count(*furnaces, "left/geml_count"), "60");
}

TEST_F(EventShopAlloy, TaskStatesFollowTheFirstRecordOfTheirKind) {
    w.deliverText<msg::DseAlloySmeltOpt>(
        "cmd: 4 res: 0 task_list { type: 1 progress: 2 reward_id_list: 1 } task_list { type: 2 progress: 3 } "
        "task_list { type: 2 progress: 0 } task_list { type: -1 progress: 9 }");
    struct Case {
        int id, type, times, state, count;
    } cases[] = {
        {1, 1, 5, Alloy::Claimed, 2},     // claimed below its times
        {2, 2, 3, Alloy::Claimable, 3},   // reached: the first record of its kind decides
        {3, 4, 2, Alloy::InProgress, 0},  // no record of its kind
        {4, 1, 1, Alloy::Claimable, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto s = alloy().getTaskState(c.id, c.type, c.times);
        EXPECT_EQ(s.state, c.state);
        EXPECT_EQ(s.count, c.count);
    }
    EXPECT_EQ(alloy().taskData->size(), 3u) << "a negative kind is dropped";
}

TEST_F(EventShopAlloy, AClaimMarksItsRowShowsTheRewardsAndTheTaskScreenListsByState) {
    open();
    alloy().openAlloySmeltReward();
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 4 res: 0 task_list { type: 1 progress: 0 } task_list { type: 2 progress: 3 }");
    ASSERT_TRUE(ActivityAlloySmeltRewardPanel::isOpen());
    EXPECT_EQ(ActivityAlloySmeltRewardPanel::panel()->shownIds(), (std::vector<int>{2, 1, 3})) << "claimable first, then by id";
    alloy().requestGetReward(2);
    EXPECT_EQ(w.last<msg::DceAlloySmeltOpt>().cmd(), 5);
    w.deliverText<msg::DseAlloySmeltOpt>(
        "cmd: 5 res: 0 drop_list { droplist { type: 1 id: 1004 count: 1 } } task_list { type: 2 progress: 3 reward_id_list: 2 }");
    EXPECT_EQ(alloy().challengeData[1].state, Alloy::Claimed);
    EXPECT_TRUE(w.fleet->has("DropsWindow"));
    EXPECT_FALSE(alloy().getIfShowRedPot());
    EXPECT_EQ(ActivityAlloySmeltRewardPanel::panel()->shownIds(), (std::vector<int>{2, 1, 3})) << "the order stays";
    // A failed claim changes nothing.
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 5 res: 5");
    EXPECT_TRUE(w.toasted(english("panel_activity_alloy_res_5")));
}

// A mission in progress leads to where it is done: every panel closes, then
// the campaign map, the hub on the list and with the link of its mode (the
// campaign's shortcut to the hub), or the adviser's jump.
TEST(EventShopAlloyGo, EachCategoryGoesWhereItsMissionIsDone) {
    struct Case {
        int category;
        std::vector<std::string> sent;
        // The services' calls and places, and the campaign's hub asked for.
        std::vector<std::string> services, hub;
    };
    const Case cases[] = {
        {2, {"DceStageList", "DceAllLastID"}, {}, {}},
        {3, {"DceStageList", "DceAllLastID"}, {"EliteOnNextMapEntry"}, {}},
        {4, {}, {}, {"CombatHubOverArena(0, 2)"}},  // the versus list, the arena's link
        {5, {}, {"ActiveGame(4)"}, {}},
        {6, {}, {}, {"CombatHubOverArena(1, 15)"}},  // the side modes, the offshore exercise's link
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EventShopWorld w;
        w.table("AlloySmeltData.txt", kFurnaceRows);
        w.table("alloyData.txt", kAlloyRows);
        // A mission of category 1 and one of the case's category, both in
        // progress, listed by id.
        w.table("AlloySmeltChallenge.txt", "1\t1\t5\t0\t\n2\t" + std::to_string(c.category) + "\t5\t0\t\n");
        w.switchOn(Alloy::kSwitch, "30|10|20|180|20|180");
        Alloy::instance().requestDataAndOpenPanel();
        w.deliverText<msg::DseAlloySmeltOpt>(kFurnacesReply);
        Alloy::instance().openAlloySmeltReward();
        w.deliverText<msg::DseAlloySmeltOpt>("cmd: 4 res: 0");
        auto missions = ActivityAlloySmeltRewardPanel::panel();
        ASSERT_TRUE(missions);
        EXPECT_FALSE(pressButton(screen::rowNode(missions->list(), 1, "btn_blue/btn_blue"))) << "category 1 has no Go";
        w.clearSent();
        forgetCalls<ServicesFake>();
        ServicesFake::find()->places.clear();
        w.campaign->calls.clear();

        ASSERT_TRUE(pressButton(screen::rowNode(missions->list(), 2, "btn_blue/btn_blue")));
        EXPECT_EQ(BasePanel::getPanelCount(), 0) << "every panel closes first";
        EXPECT_EQ(w.sent(), c.sent);
        auto served = ServicesFake::find()->calls;  // and the combat-mode hub opened
        for (const auto& hub : ServicesFake::find()->places.of<ports::ActiveGame>())
            served.push_back("ActiveGame(" + std::to_string(hub.index) + ")");
        std::vector<std::string> hub;
        for (const auto& call : w.campaign->calls) {
            if (call == "EliteOnNextMapEntry") served.push_back(call);  // the map's elite entry
            if (call.starts_with("CombatHubOverArena")) hub.push_back(call);
        }
        EXPECT_EQ(served, c.services);
        EXPECT_EQ(hub, c.hub);
    }
}

TEST_F(EventShopAlloy, ThePourButtonsCostMetalOrGemsAndTheLastPhaseCutsTheTen) {
    open();
    const auto& f = *alloy().params;
    struct Case {
        int furnace;
        long long metal;
        long long one;
        bool oneGems;
        long long ten;
        bool tenGems;
        int partial;
    } cases[] = {
        {0, 0, 20, true, 180, true, 0},
        {0, 5, 1, false, 180, true, 0},
        {0, 10, 1, false, 10, false, 0},
        {3, 5, 1, false, 3, false, 3},     // 30 left at 10 an item: 3 items
        {3, 2, 1, false, 54, true, 3},     // too little metal: 3 / 10 of the ten's price
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "furnace " << c.furnace << ", metal " << c.metal);
        const auto r = ActivityAlloySmeltDetailPanel::costs(f[static_cast<std::size_t>(c.furnace)], c.metal, 10, 20, 180);
        EXPECT_EQ(r.oneCount, c.one);
        EXPECT_EQ(r.oneGems, c.oneGems);
        EXPECT_EQ(r.tenCount, c.ten);
        EXPECT_EQ(r.tenGems, c.tenGems);
        EXPECT_EQ(r.partial, c.partial);
    }
}

TEST_F(EventShopAlloy, APartialTenIsSentWithMetalAndItsToastCountsTheItemsPoured) {
    open();
    w.hold(Alloy::kMetalItem, 5);
    ActivityAlloySmeltDetailPanel::new_(4);
    w.clearSent();
    ActivityAlloySmeltDetailPanel::panel()->addTen();
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceAlloySmeltOpt"});
    EXPECT_TRUE(w.last<msg::DceAlloySmeltOpt>().ten());
    EXPECT_FALSE(alloy().ifBuyMetal);
    EXPECT_EQ(alloy().fullItemCount, 3);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 2 res: 0 ten: true alloy_list { id: 101 } alloy_list { id: 201 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 500 }");
    w.frame(0.9f);
    EXPECT_TRUE(w.toasted(english("panel_activity_alloy_smelt_21", {30LL}))) << "three items of 10 each";
    EXPECT_EQ(alloy().fullItemCount, 0);
    // Full at the last phase: both buttons refuse.
    w.clearSent();
    ActivityAlloySmeltDetailPanel::panel()->addOne();
    ActivityAlloySmeltDetailPanel::panel()->addTen();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_TRUE(w.toasted(english("panel_activity_alloy_smelt_26")));
}

TEST_F(EventShopAlloy, TooFewGemsOffersTheRechargeAndSendsNothing) {
    open();
    w.gems(5);
    ActivityAlloySmeltDetailPanel::new_(1);
    w.clearSent();
    ActivityAlloySmeltDetailPanel::panel()->addOne();
    EXPECT_TRUE(w.sent().empty());
    w.gems(500);
    ActivityAlloySmeltDetailPanel::panel()->addTen();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceAlloySmeltOpt"});
    EXPECT_TRUE(alloy().ifBuyMetal) << "no metal: the ten is paid with gems";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The node the screen drew under `path` by its name ("img" then "icon").
engine::Node* alloyDrawn(const std::string& path, const std::string& name, const LayoutNode* root = nullptr) {
    if (!root) {
        auto p = ActivityAlloySmeltPanel::panel();
        root = p ? p->layout.get() : nullptr;
    }
    auto holder = root ? root->findPath(path) : nullptr;
    if (!holder) return nullptr;
    for (const auto& c : holder->getChildren())
        if (c->getName() == name) return c.get();
    return nullptr;
}

// The coloured runs a chance row reads, in order (their black shadows left out).
struct ChanceRun {
    std::string text;
    engine::Color3B colour;
    bool operator==(const ChanceRun&) const = default;
};
void collectRuns(const engine::Node& n, std::vector<ChanceRun>& out) {
    if (auto* l = dynamic_cast<const engine::Label*>(&n); l && l->getColor() != engine::Color3B::black())
        out.push_back({l->getString(), l->getColor()});
    for (const auto& c : n.getChildren()) collectRuns(*c, out);
}
std::vector<ChanceRun> alloyRuns(const std::string& path, const LayoutNode* root = nullptr) {
    if (!root) {
        auto p = ActivityAlloySmeltPanel::panel();
        root = p ? p->layout.get() : nullptr;
    }
    std::vector<ChanceRun> out;
    auto n = root ? root->findPath(path) : nullptr;
    if (n)
        for (const auto& c : n->getChildren()) collectRuns(*c, out);
    return out;
}
engine::Color3B qualityColour(int q) { return *QualitySystem::getCCC3ByQuality(q); }
void writeFurnaceEffects(EventShopWorld& w, float seconds);

bool alloyShown(const std::string& path) {
    auto p = ActivityAlloySmeltPanel::panel();
    auto n = p ? p->layout->findPath(path) : nullptr;
    return n && n->isVisible();
}

TEST_F(EventShopAlloy, TheFurnaceScreenShowsChancesBeforeTheSmeltOutAndTheStampAfter) {
    writeFurnaceEffects(w, 1.0f);
    w.text("panel_activity_alloy_smelt_18", "#0#%");
    for (const auto& [id, name] : {std::pair{101, "Steel 1"}, {105, "Steel 5"}, {203, "Gun 3"}})
        w.text("Config_alloyData_1_" + std::to_string(id), name);
    open();
    // The rate in white, then the candidate's name in its grade's colour.
    const auto white = engine::Color3B::white();
    EXPECT_EQ(alloyRuns("right/alloy_1/attr1"), (std::vector<ChanceRun>{{"90%", white}, {"Steel 1", qualityColour(1)}}));
    EXPECT_EQ(alloyRuns("right/alloy_1/attr3"), (std::vector<ChanceRun>{{"1%", white}, {"Steel 5", qualityColour(3)}}));
    EXPECT_EQ(alloyRuns("right/alloy_2/attr2"), (std::vector<ChanceRun>{{"55%", white}, {"Gun 3", qualityColour(2)}}))
        << "half full, no top alloy";
    EXPECT_EQ(alloyRuns("right/alloy_2/attr3"), std::vector<ChanceRun>{}) << "no third row";
    EXPECT_TRUE(alloyShown("right/alloy_1/pro"));
    EXPECT_FALSE(alloyShown("right/alloy_1/complete"));
    // The bars fill from the left to the progress: none, half, 470 of 500.
    for (const auto& [slot, filled] : {std::pair{1, 0.0f}, {2, 0.5f}, {4, 0.94f}}) {
        auto* bar = alloyDrawn("right/alloy_" + std::to_string(slot) + "/pro_img", "bar");
        ASSERT_TRUE(bar);
        EXPECT_NEAR(bar->getScaleX(), filled, 1e-4) << slot;
        EXPECT_FLOAT_EQ(bar->getAnchorPoint().x, 0) << "filled from the left";
    }
    alloy().requestAlloySmeltOut(101);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 3 res: 0 alloy_list { id: 101 alloypartsid: 105 } alloy_list { id: 201 smeltprof: 50 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 470 }");
    EXPECT_TRUE(alloyShown("right/alloy_1/pro")) << "the furnace keeps its look while the animation runs";
    EXPECT_TRUE(alloyShown("ten_dice_bg"));
    w.frame(0.6f);
    w.frame(0.6f);
    EXPECT_FALSE(alloyShown("ten_dice_bg"));
    EXPECT_FALSE(alloyShown("right/alloy_1/pro"));
    EXPECT_TRUE(alloyShown("right/alloy_1/complete"));
    auto* stamp = dynamic_cast<engine::Label*>(alloyDrawn("right/alloy_1/complete", "txt"));
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getString(), english("panel_activity_alloy_smelt_3")) << "the top alloy's stamp";
}

// A furnace's picture is the alloy it smelts towards (the top alloy, or the
// advanced one where there is no top) until the smelt-out; once the animation
// ends it is the part obtained.
TEST_F(EventShopAlloy, TheFurnacePictureIsItsAlloyAndAfterTheSmeltOutThePartObtained) {
    open();
    auto iconOf = [](int slot) {
        auto* s = dynamic_cast<engine::Sprite*>(alloyDrawn("right/alloy_" + std::to_string(slot) + "/img", "icon"));
        return s && s->getSpriteFrame() ? s->getSpriteFrame()->name : std::string();
    };
    EXPECT_NE(iconOf(1).find("alloy_1b"), std::string::npos) << iconOf(1);
    EXPECT_NE(iconOf(2).find("alloy_2b"), std::string::npos) << "no top alloy: the advanced one; " << iconOf(2);
    alloy().requestAlloySmeltOut(101);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 3 res: 0 alloy_list { id: 101 alloypartsid: 101 } alloy_list { id: 201 smeltprof: 50 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 470 }");
    EXPECT_NE(iconOf(1).find("alloy_1b"), std::string::npos) << "unchanged while the animation runs";
    for (int k = 0; k < 100 && alloyShown("ten_dice_bg"); ++k) w.frame(0.1f);
    ASSERT_FALSE(alloyShown("ten_dice_bg"));
    EXPECT_NE(iconOf(1).find("alloy_1"), std::string::npos) << iconOf(1);
    EXPECT_EQ(iconOf(1).find("alloy_1b"), std::string::npos) << "the basic part obtained, not the top alloy; " << iconOf(1);
}

// The detail screen draws its furnace as the main screen does: the picture of
// the alloy it smelts towards, the bar filled to the progress from the left
// and the percent in the colour of grade 2.
TEST_F(EventShopAlloy, TheDetailScreenShowsTheFurnacesPictureAndItsFilledBar) {
    writeFurnaceEffects(w, 1.0f);
    open();
    ActivityAlloySmeltDetailPanel::new_(2);
    auto p = ActivityAlloySmeltDetailPanel::panel();
    ASSERT_TRUE(p);
    auto* icon = dynamic_cast<engine::Sprite*>(alloyDrawn("alloy_icon", "icon", p->layout.get()));
    ASSERT_TRUE(icon && icon->getSpriteFrame());
    EXPECT_NE(icon->getSpriteFrame()->name.find("alloy_2b"), std::string::npos) << icon->getSpriteFrame()->name;
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 82) << "82 wide on the screen";
    auto* bar = alloyDrawn("ok_pro_img", "bar", p->layout.get());
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->getScaleX(), 0.5f, 1e-4) << "50 of 100";
    EXPECT_FLOAT_EQ(bar->getAnchorPoint().x, 0) << "filled from the left";
    auto pro = p->layout->findPath("ok_pro");
    ASSERT_TRUE(pro);
    EXPECT_EQ(pro->getColor(), *QualitySystem::getCCC3ByQuality(2));
}

// The smelt-out's grade stays to the end: the result window opens as the
// alloy smelting's own (kind 23) once the furnace animation ends, and the
// furnace's stamp names the grade in its colour on its own mark.
TEST_F(EventShopAlloy, TheSmeltOutsStampAndResultKeepTheGradeObtained) {
    struct Case {
        int parts;
        const char* key;
        int quality;
        const char* mark;
    };
    const Case cases[] = {
        {101, "panel_activity_alloy_smelt_1", 2, "panel_activity_alloy_smelt_mark_green"},
        {103, "panel_activity_alloy_smelt_2", 4, "panel_activity_alloy_smelt_mark_purple"},
        {105, "panel_activity_alloy_smelt_3", 5, "panel_activity_alloy_smelt_mark_orange"},
    };
    writeFurnaceEffects(w, 1.0f);
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        CampaignFake::instance().calls.clear();
        alloy().requestAlloySmeltOut(101);
        w.deliverText<msg::DseAlloySmeltOpt>("cmd: 3 res: 0 alloy_list { id: 101 alloypartsid: " + std::to_string(c.parts) +
                                             " } alloy_list { id: 201 smeltprof: 50 } alloy_list { id: 301 } "
                                             "alloy_list { id: 405 smeltprof: 470 }");
        for (int k = 0; k < 100 && !CampaignFake::instance().has("openStampedChest"); ++k) w.frame(0.1f);
        // The result window, the alloy smelting's own (kind 23), carries the grade's stamp.
        EXPECT_TRUE(CampaignFake::instance().called("openStampedChest([1], 23, \"" + english(c.key) + "\", " +
                                                    std::to_string(c.quality) + ")"))
            << ::testing::PrintToString(CampaignFake::instance().calls);
        ASSERT_FALSE(CampaignFake::instance().stampedChests.empty());
        EXPECT_NE(CampaignFake::instance().stampedChests.back().image.find(c.mark), std::string::npos);
        auto* txt = dynamic_cast<engine::Label*>(alloyDrawn("right/alloy_1/complete", "txt"));
        ASSERT_NE(txt, nullptr);
        EXPECT_EQ(txt->getString(), english(c.key));
        EXPECT_EQ(txt->getColor(), *QualitySystem::getCCC3ByQuality(c.quality)) << "the grade's colour";
        EXPECT_FLOAT_EQ(txt->getRotation(), -17);
        EXPECT_FLOAT_EQ(txt->getFont().size, 24);
        auto* mark = dynamic_cast<engine::Sprite*>(alloyDrawn("right/alloy_1/complete", "mark"));
        ASSERT_TRUE(mark && mark->getSpriteFrame());
        EXPECT_NE(mark->getSpriteFrame()->name.find(c.mark), std::string::npos) << mark->getSpriteFrame()->name;
        auto p = ActivityAlloySmeltPanel::panel();
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->layout->findPath("right/alloy_1/complete")->getScaleX(), 0.5f) << "the whole stamp at half size";
        EXPECT_EQ(p->layout->findPath("right/alloy_1/complete")->getChildrenCount(), 2u) << "drawn afresh, not added to";
    }
}


// The furnace's own effects below the test's res/ folder: the smelt-out's
// skeleton "yelianhejin" with one movement "normal" of `seconds`, and the
// particle effects the screen adds.
void writeFurnaceEffects(EventShopWorld& w, float seconds) {
    const auto ui = w.tmp.path() / "res/normal/ui/panel_activity_alloy_smelt";
    std::filesystem::create_directories(ui);
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n"
        "<key>yelianhejin_1.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key>"
        "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>\n"
        "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n";
    w.tmp.write("res/normal/ui/panel_activity_alloy_smelt/yelianhejin.plist", plist);
    std::filesystem::copy_file(std::string(sourceDir()) + "/tests/app/kit/data/atlas_texture.png", ui / "yelianhejin.png",
                               std::filesystem::copy_options::overwrite_existing);
    // The screen's atlas: the fire and flame frames, the bar and the stamps' marks.
    std::string frames;
    auto frame = [&](const std::string& name) {
        frames += "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key>"
                  "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>\n";
    };
    for (const auto& [prefix, count] : {std::pair{"fire_up_", 11}, {"flame_", 12}, {"fire_down_", 12}})
        for (int i = 1; i <= count; ++i) {
            char n[16];
            std::snprintf(n, sizeof n, "%03d", i);
            frame(std::string("panel_activity_alloy_smelt_") + prefix + n + ".png");
        }
    for (const char* f : {"exp_up", "mark_green", "mark_purple", "mark_orange"}) frame(std::string("panel_activity_alloy_smelt_") + f + ".png");
    w.tmp.write("res/normal/ui/panel_activity_alloy_smelt/panel_activity_alloy_smelt.plist",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n" + frames +
                    "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer></dict>\n</dict>\n</plist>\n");
    std::filesystem::copy_file(std::string(sourceDir()) + "/tests/app/kit/data/atlas_texture.png",
                               ui / "panel_activity_alloy_smelt.png", std::filesystem::copy_options::overwrite_existing);
    w.tmp.write("res/normal/ui/panel_activity_alloy_smelt/yelianhejin.xml",
                R"({"armatures": {"yelianhejin": {"movements": {"normal": {"bones": [{"name": "pot", "frames": [{"duration": )" +
                    std::to_string(seconds) + R"(, "display": "yelianhejin_1.png"}]}]}}}}})");
    const std::string particle =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>maxParticles</key><integer>4</integer>\n"
        "</dict>\n</plist>\n";
    for (const char* e : {"rongluhou1", "rongluhou2", "rongluqian", "Ghuoxing", "Gyanchen"})
        w.tmp.write(std::string("res/normal/particle/") + e + ".plist", particle);
}

std::vector<std::string> stageKinds() {
    std::vector<std::string> out;
    auto p = ActivityAlloySmeltPanel::panel();
    auto stage = p ? p->layout->findPath("actionNode") : nullptr;
    if (stage)
        for (const auto& c : stage->getChildren()) out.push_back(c->typeName());
    return out;
}

// The smelt-out plays in the effects node: the back fires and the front fire
// for 0.7 s, and the furnace's skeleton once through; only when the skeleton's
// movement ends does the part show, in the result window with its grade and
// on the furnace, whose look stays the same until then.
TEST_F(EventShopAlloy, TheSmeltOutPlaysTheFurnaceToTheEndOfItsMovementBeforeThePartShows) {
    writeFurnaceEffects(w, 2.0f);
    open();
    alloy().requestAlloySmeltOut(101);
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 3 res: 0 alloy_list { id: 101 alloypartsid: 105 } alloy_list { id: 201 smeltprof: 50 } "
                                         "alloy_list { id: 301 } alloy_list { id: 405 smeltprof: 470 }");
    EXPECT_TRUE(alloyShown("ten_dice_bg"));
    EXPECT_EQ(stageKinds(), (std::vector<std::string>{"ParticleSystem", "ParticleSystem", "Armature", "ParticleSystem"}));
    for (int k = 0; k < 8; ++k) w.frame(0.1f);
    EXPECT_EQ(stageKinds(), std::vector<std::string>{"Armature"}) << "the fires go after 0.7 s";
    for (int k = 0; k < 8; ++k) w.frame(0.1f);
    // 1.6 s in: the movement runs on.
    EXPECT_FALSE(CampaignFake::instance().has("openStampedChest"));
    EXPECT_TRUE(alloyShown("ten_dice_bg"));
    EXPECT_TRUE(alloyShown("right/alloy_1/pro")) << "the furnace keeps its look while the movement runs";
    for (int k = 0; k < 100 && alloyShown("ten_dice_bg"); ++k) w.frame(0.1f);
    EXPECT_FALSE(alloyShown("ten_dice_bg"));
    EXPECT_TRUE(stageKinds().empty()) << "the skeleton removed itself";
    EXPECT_TRUE(CampaignFake::instance().called("openStampedChest([1], 23, \"" + english("panel_activity_alloy_smelt_3") + "\", 5)"))
        << ::testing::PrintToString(CampaignFake::instance().calls);
    EXPECT_TRUE(alloyShown("right/alloy_1/complete"));
    EXPECT_FALSE(alloyShown("right/alloy_1/pro"));
}

// The furnace screen's fire and metal run for the life of the screen: the
// clock swings +8, -16, +8 degrees about its top-left corner over 10 s, the
// frame animations loop in their nodes, the metal breathes and the sparks burn.
TEST_F(EventShopAlloy, TheFurnaceScreensFireMetalAndClockRunWhileItIsOpen) {
    writeFurnaceEffects(w, 1.0f);
    open();
    auto p = ActivityAlloySmeltPanel::panel();
    ASSERT_TRUE(p);
    auto* root = p->layout.get();
    auto clock = root->findPath("bg_clock");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->getAnchorPoint(), (engine::Vec2{0, 1}));
    const auto size = clock->getContentSize();
    EXPECT_FLOAT_EQ(clock->getPositionX(), -180 - size.width * clock->getScaleX() / 2) << "moved by half its size, so it does not jump";
    EXPECT_FLOAT_EQ(clock->getPositionY(), 230 + size.height * clock->getScaleY() / 2);
    struct Swing {
        float at, rotation;
    };
    float now = 0;
    for (const Swing sw : {Swing{2.5f, 8}, Swing{7.5f, -8}, Swing{10, 0}, Swing{12.5f, 8}}) {
        while (now < sw.at - 1e-4f) {
            w.frame(0.125f);
            now += 0.125f;
        }
        EXPECT_NEAR(clock->getRotation(), sw.rotation, 0.01) << sw.at << " s";
    }
    struct Loop {
        const char* node;
        std::uint8_t opacity;
        float scale;
    };
    for (const Loop l : {Loop{"bg_up_node", 255, 1}, Loop{"bg_upfire_node", 100, 1}, Loop{"bg_down_node", 255, 1},
                         Loop{"bg_downfire_node", 255, 2}}) {
        SCOPED_TRACE(l.node);
        auto n = root->findPath(l.node);
        ASSERT_TRUE(n);
        ASSERT_EQ(n->getChildrenCount(), 1u);
        auto* frames = dynamic_cast<engine::Sprite*>(n->getChildren().front().get());
        ASSERT_NE(frames, nullptr);
        EXPECT_EQ(frames->getNumberOfRunningActions(), 1u) << "looping";
        EXPECT_EQ(frames->getOpacity(), l.opacity);
        EXPECT_FLOAT_EQ(frames->getScaleX(), l.scale);
        EXPECT_EQ(frames->getBlendFunc(), engine::kBlendDstColorOne) << "the glow blend";
    }
    auto up = root->findPath("up_water");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->getOpacity(), 150);
    EXPECT_EQ(up->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(root->findPath("down_water")->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(root->findPath("particle")->getChildrenCount(), 2u) << "the sparks and the smoke";
}

// The side groups keep to the screen's edges, the close button to its
// top-right corner; the furnace pictures are 82 wide.
TEST_F(EventShopAlloy, TheFurnaceScreenKeepsItsGroupsToTheScreensEdges) {
    open();
    auto p = ActivityAlloySmeltPanel::panel();
    ASSERT_TRUE(p);
    const float width = w.engine->director().getVisibleSize().width;
    EXPECT_FLOAT_EQ(p->layout->findPath("left")->getPositionX(), -width / 2);
    EXPECT_FLOAT_EQ(p->layout->findPath("right")->getPositionX(), width / 2);
    const auto [left, right] = GlobalSystem::getLeftAndRight();
    (void)left;
    EXPECT_FLOAT_EQ(p->layout->findPath("close")->getPositionX(), right - 27) << "at the top-right corner";
    for (int n = 1; n <= 2; ++n) {  // the pictures the alloy table names
        auto* icon = alloyDrawn("right/alloy_" + std::to_string(n) + "/img", "icon");
        ASSERT_NE(icon, nullptr) << n;
        EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 82) << n;
        EXPECT_EQ(p->layout->findPath("right/alloy_" + std::to_string(n) + "/img")->getChildrenCount(), 1u)
            << "in place of the picture before";
    }
    ActivityAlloySmeltPanel::refreshPanel();
    EXPECT_EQ(p->layout->findPath("right/alloy_1/img")->getChildrenCount(), 1u) << "a redraw replaces it";
    EXPECT_EQ(p->layout->findPath("right/alloy_1/pro_img")->getChildrenCount(), 1u) << "and the bar";
}

// A task's rewards: the name in its grade's colour (counted in the name for
// the arena points and the prestige), the grade's background under the icon
// (tag 1), and the count badge only above 1 and never on a currency or a
// drop counted in its name; cells past the gift's items are hidden.
TEST(EventShopAlloyRewards, ATasksRewardCellsShowTheirGradeAndCountAsTheirKindWants) {
    EventShopWorld w;
    w.table("AlloySmeltData.txt", kFurnaceRows);
    w.table("alloyData.txt", kAlloyRows);
    w.table("AlloySmeltChallenge.txt", "1\t2\t5\t900\t\n2\t2\t5\t901\t\n");
    // Gift 900: five of item 1004, one of item 1005, 3000 gold, more past the third; gift 901: 40 arena points.
    w.table("giftData.txt", "1\t900\t1\t1004\t5\n2\t900\t1\t1005\t1\n3\t900\t3\t0\t3000\n4\t900\t1\t1006\t2\n"
                            "5\t901\t17\t0\t40\n");
    w.switchOn(Alloy::kSwitch, "30|10|20|180|20|180");
    Alloy::instance().openAlloySmeltReward();
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 4 res: 0");
    auto missions = ActivityAlloySmeltRewardPanel::panel();
    ASSERT_TRUE(missions);
    const auto items = GiftDataLib::getItemListByGiftId(900);
    ASSERT_EQ(items.size(), 4u);
    const auto arena = GiftDataLib::getItemListByGiftId(901);
    ASSERT_EQ(arena.size(), 1u);
    struct Case {
        int row, cell;
        bool shown, badge;
        std::string name;
    };
    const std::string points = std::to_string(arena[0].count) + (arena[0].name.empty() ? "0" : arena[0].name);
    const Case cases[] = {
        {1, 1, true, true, items[0].name},   // five: a badge
        {1, 2, true, false, items[1].name},  // one: none
        {1, 3, true, false, items[2].name},  // gold: never
        {2, 1, true, false, points},         // arena points: counted in the name, no badge
        {2, 2, false, false, ""},
        {2, 3, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " cell " << c.cell);
        const std::string at = "item_" + std::to_string(c.cell);
        auto* cell = screen::rowNode(missions->list(), c.row, at);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isVisible(), c.shown);
        if (!c.shown) continue;
        auto* badge = screen::rowNode(missions->list(), c.row, at + "/item_count");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->isVisible(), c.badge);
        auto* name = dynamic_cast<engine::Label*>(screen::rowNode(missions->list(), c.row, at + "/item_name"));
        ASSERT_NE(name, nullptr);
        if (!c.name.empty()) {
            EXPECT_EQ(name->getString(), c.name);
        }
    }
    // The first reward's grade: its colour and background.
    auto* name = screen::rowNode(missions->list(), 1, "item_1/item_name");
    const auto rgb = GlobalSystem::getColorByQuality(items[0].quality);
    EXPECT_EQ(name->getColor(), (engine::Color3B{static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                                 static_cast<std::uint8_t>(rgb[2])}));
    auto* img = screen::rowNode(missions->list(), 1, "item_1/item_img");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getChildByTag(1) != nullptr, items[0].quality > 0);
    // The claimed stamp is pressed on aslant.
    EXPECT_FLOAT_EQ(screen::rowNode(missions->list(), 1, "txt_lingqu")->getRotation(), -15);
}
}  // namespace
}  // namespace kh::test
