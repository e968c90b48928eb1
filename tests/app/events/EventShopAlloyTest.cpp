// Alloy smelting on recorded replies: the chances of a furnace, the opening
// road (the bag, the task info, then the furnaces), the replies of each
// command and the screens they drive, the task states, the pour costs of the
// detail screen, and failures that change nothing.

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "ContestsFake.h"
#include "EventShopWorld.h"
#include "ServicesFake.h"
#include "TouchPress.h"
#include "app/base/QualitySystem.h"
#include "app/base/ScreenRows.h"
#include "app/ports/JumpTargets.h"
#include "app/events/ActivityAlloySmeltSystem.h"
#include "app/events/screens/AlloySmeltScreens.h"
#include "engine/Sprite.h"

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
    EXPECT_FALSE(CampaignFake::instance().has("openChest")) << "the alloy shows when the animation ends";
    w.frame(0.5f);
    w.frame(0.6f);
    EXPECT_TRUE(CampaignFake::instance().has("openChest"));
    // A smelted-out furnace opens no detail.
    ActivityAlloySmeltPanel::panel()->tapSlot(1);
    EXPECT_FALSE(ActivityAlloySmeltDetailPanel::isOpen());
    EXPECT_TRUE(w.toasted(english("panel_activity_alloy_smelt_25")));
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
    EXPECT_TRUE(w.fleet->has("showDrops"));
    EXPECT_FALSE(alloy().getIfShowRedPot());
    EXPECT_EQ(ActivityAlloySmeltRewardPanel::panel()->shownIds(), (std::vector<int>{2, 1, 3})) << "the order stays";
    // A failed claim changes nothing.
    w.deliverText<msg::DseAlloySmeltOpt>("cmd: 5 res: 5");
    EXPECT_TRUE(w.toasted(english("panel_activity_alloy_res_5")));
}

// A mission in progress leads to where it is done: every panel closes, then
// the campaign map, the hub with the link of its mode, or the adviser's jump.
TEST(EventShopAlloyGo, EachCategoryGoesWhereItsMissionIsDone) {
    struct Case {
        int category;
        std::vector<std::string> sent;
        std::vector<std::string> services, contests;
        std::vector<bool> hubLists;
        std::vector<int> armedLinks;
    };
    const std::vector<std::string> overHub{"DceGoldIslandOpen", "DceStageList", "DceAlloyTowerOpt", "DceEnterArena"};
    const Case cases[] = {
        {2, {"DceStageList", "DceAllLastID"}, {}, {}, {}, {}},
        {3, {"DceStageList", "DceAllLastID"}, {"setSpecial(1)"}, {}, {}, {}},
        {4, overHub, {}, {"SetOpenArenaPanel(1)"}, {false}, {2}},
        {5, {}, {"goToActiveGamePanel(4)"}, {}, {}, {}},
        {6, overHub, {}, {"SetOpenArenaPanel(1)"}, {true}, {15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        EventShopWorld w;
        ContestsFake::bindIn(*w.modules);
        std::vector<int> armed;
        for (int link : {2, 15})
            ports::records<ports::JumpTarget>().add(
                {{ports::JumpKind::HubLink, link}, {}, [] {}, std::nullopt, [&armed, link] { armed.push_back(link); }});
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
        forgetCalls<ServicesFake, ContestsFake>();
        w.campaign->hubLists.clear();

        ASSERT_TRUE(pressButton(screen::rowNode(missions->list(), 2, "btn_blue/btn_blue")));
        EXPECT_EQ(BasePanel::getPanelCount(), 0) << "every panel closes first";
        EXPECT_EQ(w.sent(), c.sent);
        EXPECT_EQ(ServicesFake::find()->calls, c.services);
        EXPECT_EQ(ContestsFake::find()->calls, c.contests);
        EXPECT_EQ(w.campaign->hubLists, c.hubLists);
        EXPECT_EQ(armed, c.armedLinks);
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

std::string alloyLabel(const std::string& path) {
    auto p = ActivityAlloySmeltPanel::panel();
    auto* l = p ? dynamic_cast<engine::Label*>(p->layout->findPath(path).get()) : nullptr;
    return l ? l->getString() : "(none)";
}

bool alloyShown(const std::string& path) {
    auto p = ActivityAlloySmeltPanel::panel();
    auto n = p ? p->layout->findPath(path) : nullptr;
    return n && n->isVisible();
}

TEST_F(EventShopAlloy, TheFurnaceScreenShowsChancesBeforeTheSmeltOutAndTheStampAfter) {
    w.text("panel_activity_alloy_smelt_18", "#0#%");
    for (const auto& [id, name] : {std::pair{101, "Steel 1"}, {105, "Steel 5"}, {203, "Gun 3"}})
        w.text("Config_alloyData_1_" + std::to_string(id), name);
    open();
    EXPECT_EQ(alloyLabel("right/alloy_1/attr1"), "90% Steel 1");
    EXPECT_EQ(alloyLabel("right/alloy_1/attr3"), "1% Steel 5");
    EXPECT_EQ(alloyLabel("right/alloy_2/attr2"), "55% Gun 3") << "half full, no top alloy";
    EXPECT_EQ(alloyLabel("right/alloy_2/attr3"), "") << "no third row";
    EXPECT_TRUE(alloyShown("right/alloy_1/pro"));
    EXPECT_FALSE(alloyShown("right/alloy_1/complete"));
    // The bars fill from the left to the progress: none, half, 470 of 500.
    for (const auto& [slot, filled] : {std::pair{1, 0.0f}, {2, 0.5f}, {4, 0.94f}}) {
        auto bar = ActivityAlloySmeltPanel::panel()->layout->findPath("right/alloy_" + std::to_string(slot) + "/pro_img/bar");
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
    EXPECT_EQ(alloyLabel("right/alloy_1/complete/txt"), english("panel_activity_alloy_smelt_3")) << "the top alloy's stamp";
}

// A furnace's picture is the alloy it smelts towards (the top alloy, or the
// advanced one where there is no top) until the smelt-out; once the animation
// ends it is the part obtained.
TEST_F(EventShopAlloy, TheFurnacePictureIsItsAlloyAndAfterTheSmeltOutThePartObtained) {
    open();
    auto iconOf = [](int slot) {
        auto p = ActivityAlloySmeltPanel::panel();
        auto s = p ? std::dynamic_pointer_cast<engine::Sprite>(p->layout->findPath("right/alloy_" + std::to_string(slot) + "/img/icon"))
                   : nullptr;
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
    open();
    ActivityAlloySmeltDetailPanel::new_(2);
    auto p = ActivityAlloySmeltDetailPanel::panel();
    ASSERT_TRUE(p);
    auto icon = std::dynamic_pointer_cast<engine::Sprite>(p->layout->findPath("alloy_icon/icon"));
    ASSERT_TRUE(icon && icon->getSpriteFrame());
    EXPECT_NE(icon->getSpriteFrame()->name.find("alloy_2b"), std::string::npos) << icon->getSpriteFrame()->name;
    EXPECT_FLOAT_EQ(icon->getContentSize().width, 82) << "at the layout's size";
    auto bar = p->layout->findPath("ok_pro_img/bar");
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
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        CampaignFake::instance().calls.clear();
        alloy().requestAlloySmeltOut(101);
        w.deliverText<msg::DseAlloySmeltOpt>("cmd: 3 res: 0 alloy_list { id: 101 alloypartsid: " + std::to_string(c.parts) +
                                             " } alloy_list { id: 201 smeltprof: 50 } alloy_list { id: 301 } "
                                             "alloy_list { id: 405 smeltprof: 470 }");
        for (int k = 0; k < 100 && !CampaignFake::instance().has("openChest"); ++k) w.frame(0.1f);
        EXPECT_TRUE(CampaignFake::instance().called("openChest([1], 23)")) << "the alloy smelting's result window";
        EXPECT_EQ(alloyLabel("right/alloy_1/complete/txt"), english(c.key));
        auto p = ActivityAlloySmeltPanel::panel();
        ASSERT_TRUE(p);
        auto txt = p->layout->findPath("right/alloy_1/complete/txt");
        ASSERT_TRUE(txt);
        EXPECT_EQ(txt->getColor(), *QualitySystem::getCCC3ByQuality(c.quality)) << "the grade's colour";
        auto mark = std::dynamic_pointer_cast<engine::Sprite>(p->layout->findPath("right/alloy_1/complete/mark"));
        ASSERT_TRUE(mark && mark->getSpriteFrame());
        EXPECT_NE(mark->getSpriteFrame()->name.find(c.mark), std::string::npos) << mark->getSpriteFrame()->name;
    }
}

}  // namespace
}  // namespace kh::test
