// The campaign area map and the world campaign map.
#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/CampaignModules.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/campaign/PveModules.h"
#include "app/campaign/WorldCampaignScene.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/WorldCampaignPanel.h"
#include "app/ports/campaign/MAINWORLD_SHOW_CAMPAIGN.h"
#include "app/ports/campaign/MAINWORLD_SWITCH_BATTLE.h"
#include "engine/Label.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh::test {
namespace {

using engine::Node;
using engine::Vec2;

// Builds a campaign row whose name and icon follow from its id: place(2, 200, 100) is "Campaign 2"
// with "campaign_icon_2" at (200, 100). The other fields keep their defaults.
CampaignPlace place(int id, float x, float y) {
    CampaignPlace c;
    c.id = id;
    c.name = "Campaign " + std::to_string(id);
    c.icon = "campaign_icon_" + std::to_string(id);
    c.iconX = x;
    c.iconY = y;
    return c;
}

// The home port's scene world with the campaign's scenes, their map data
// and the campaign's controllers, as the client adds them; the tests fill
// the map data themselves.
struct CampaignMapWorld : SceneWorld {
    CampaignMapWorld() {
        set.add<platform::KeyValueStore>(tmp.path() / "store.db");
        set.add<CampaignMapData>();
        set.add<CanUseSystem>();
        addCampaignModules(set);
        addPveModules(set);
    }
};

// Looks at direct children alone, so a node of that name deeper in the tree does not count. Each
// comparison adds 0 or 1.
int countNamed(const Node* n, const std::string& name) {
    int k = 0;
    for (const auto& c : n->getChildren()) k += c->getName() == name;
    return k;
}

TEST(CampaignMap, StarsForEarnedOfPossible) {
    // The expected values fit three times earned over possible, rounded down: 4 of 6 gives 2,
    // while 1 of 6 is half a star and gives 0. The last case has nothing to earn and must give 0
    // rather than divide by zero.
    const std::tuple<int, int, int> cases[] = {{6, 6, 3}, {4, 6, 2}, {2, 6, 1}, {1, 6, 0}, {0, 3, 0}, {0, 0, 0}};
    for (const auto& [earned, possible, shown] : cases)
        EXPECT_EQ(MainWorldCampaignScene::starCount(earned, possible), shown) << earned << "/" << possible;
}

// Answers the map data from lambdas and shows area 10 in the normal kind. Its campaigns cover the
// states a map can show: 1 is won, 2 is current, 3 is locked and 99 has no row at all.
class AreaMap : public ::testing::Test {
protected:
    // The answers are put in place before the scene is built and before the event that shows the
    // area, since both may ask for them.
    void SetUp() override {
        auto& d = CampaignMapData::instance();
        d.campaign = [](int id) -> std::optional<CampaignPlace> {
            if (id < 1 || id > 4) return std::nullopt;
            return place(id, 100.0f * id, 50.0f * id);
        };
        // Area 10 lists 99 although the lookup above knows ids 1 to 4. Any other area holds
        // campaign 4 alone, which lets a test tell a changed area by its nodes.
        d.campaignsOfArea = [](int area) { return area == 10 ? std::vector<int>{1, 2, 3, 99} : std::vector<int>{4}; };
        d.getLookArea = [this] { return area; };
        d.upArea = [this] { pages.push_back("up"); };
        d.downArea = [this] { pages.push_back("down"); };
        d.getCurrentBattleType = [this] { return kind; };
        d.getCurrentCampaign = [] { return 2; };
        d.getwinCampaignList = [] { return std::set<int>{1}; };
        d.campaignStars = [](int) { return std::pair<int, int>{6, 6}; };
        d.getCurrentSpecialCampaign = [] { return 2; };
        // Three answers are possible: an entry with stars (1 has two), an entry without a record
        // (2 is open but unrated), and no entry, which leaves 3 locked.
        d.checkSpecial = [](int id) -> std::optional<EliteEntry> {
            if (id == 1) return EliteEntry{2};
            if (id == 2) return EliteEntry{std::nullopt};
            return std::nullopt;
        };
        w.scenes().initMainWorldCampaignScene();
        scene = dynamic_cast<MainWorldCampaignScene*>(w.scenes().currentScene.get());
        ASSERT_NE(scene, nullptr);
        dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{10});
    }
    // Null when the campaign has no label, which is how the tests see that a row was skipped.
    engine::Label* name(int id) {
        return dynamic_cast<engine::Label*>(scene->elements->getChildByName("name_" + std::to_string(id)));
    }
    CampaignMapWorld w;
    // Not owned: the scene system holds the scene, so the pointer is good as long as that scene
    // stays the current one.
    MainWorldCampaignScene* scene = nullptr;
    // The lambdas of SetUp read these at each call, so a test changes the map data's answer by
    // assigning here.
    int area = 10, kind = BATTLE_TYPE_NORMAL;
    std::vector<std::string> pages;  // the controller's paging, as the swipes asked for it
};

TEST_F(AreaMap, OpenCampaignsWithIconsLockedOnesGrey) {
    EXPECT_EQ(scene->area, 10);
    ASSERT_NE(name(1), nullptr);
    EXPECT_NE(scene->elements->getChildByName("icon_1"), nullptr);
    EXPECT_NE(scene->elements->getChildByName("icon_2"), nullptr);
    EXPECT_EQ(scene->elements->getChildByName("icon_3"), nullptr);  // locked
    EXPECT_EQ(name(3)->getColor(), (engine::Color3B{204, 204, 204}));
    EXPECT_EQ(name(99), nullptr);  // no campaign row: skipped
    // The won campaign shows its stars; the current one none.
    EXPECT_EQ(countNamed(scene->elements.get(), "star"), 3);
    // Campaign 1 has earned 6 of 6, which fills its three slots; no other campaign adds a star or
    // a slot.
    EXPECT_EQ(countNamed(scene->elements.get(), "slot"), 3);
    EXPECT_EQ(MainWorldCampaignScene::getGuidestep(), scene->elements->getChildByName("icon_1"));
    // The head-up display's title is rewritten for the area shown.
    auto hud = std::make_shared<MainWorldCampaignUI>();
    auto* title = dynamic_cast<engine::Label*>(hud->root()->findPath("top/txt_title").get());
    ASSERT_NE(title, nullptr);
    // The display was built after the first event, so a marker text is set and the event sent
    // again; a title still reading "before" would mean that the event did not reach it.
    title->setString("before");
    dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{10});
    EXPECT_NE(title->getString(), "before");
}

TEST_F(AreaMap, EliteEntriesWithAndWithoutRecords) {
    // The kind comes with the event; the fixture's own kind stays normal, so the redraw must
    // follow the event.
    dispatchGameEvent(EventDefines::MAINWORLD_SWITCH_BATTLE{BATTLE_TYPE_SPECIAL});
    EXPECT_NE(scene->elements->getChildByName("icon_1"), nullptr);
    EXPECT_NE(scene->elements->getChildByName("icon_2"), nullptr);  // no record yet: icon, no stars
    EXPECT_EQ(scene->elements->getChildByName("icon_3"), nullptr);
    EXPECT_EQ(name(3)->getColor(), (engine::Color3B{125, 125, 125}));
    // Campaign 1 alone has a record, two stars in three slots. Campaign 2 adds neither stars nor
    // slots.
    EXPECT_EQ(countNamed(scene->elements.get(), "star"), 2);
    EXPECT_EQ(countNamed(scene->elements.get(), "slot"), 3);
}

TEST_F(AreaMap, TheCurrentCampaignOfEitherKindHoldsItsUnlockAnimation) {
    // Going to the elite kind and back redraws the map twice. A holder left over from an earlier
    // drawing would raise the count above one.
    for (const int k : {BATTLE_TYPE_NORMAL, BATTLE_TYPE_SPECIAL, BATTLE_TYPE_NORMAL}) {
        dispatchGameEvent(EventDefines::MAINWORLD_SWITCH_BATTLE{k});
        int holders = 0;
        for (const auto& c : scene->elements->getChildren()) holders += c->getTag() == 105;
        EXPECT_EQ(holders, 1) << k;
    }
}

TEST_F(AreaMap, OnePagePerGestureAndNoIconOfThePreviousArea) {
    Node* bg = scene->bg.get();
    ASSERT_NE(bg, nullptr);
    w.frame();
    const Vec2 p = SceneWorld::worldOf(*bg);
    w.touch().touchBegan(p);
    // Four moves of 20 add up to 80 to the left. Several of them may lie beyond the paging
    // distance, yet the gesture may page just once.
    for (int i = 1; i <= 4; ++i) w.touch().touchMoved({p.x - 20.0f * i, p.y});
    w.touch().touchEnded({p.x - 80, p.y});
    EXPECT_EQ(pages, std::vector<std::string>{"down"});
    // A slow drag pages nothing.
    pages.clear();
    w.touch().touchBegan(p);
    // The same number of moves, but 16 in all, which is too short to page.
    for (int i = 1; i <= 4; ++i) w.touch().touchMoved({p.x + 4.0f * i, p.y});
    w.touch().touchEnded({p.x + 16, p.y});
    EXPECT_TRUE(pages.empty());
    // The look area is changed before the event so that the map data and the event name the same
    // area.
    area = 14;
    dispatchGameEvent(EventDefines::MAINWORLD_SHOW_CAMPAIGN{14});
    EXPECT_EQ(scene->elements->getChildByName("icon_1"), nullptr);
    EXPECT_NE(name(4), nullptr);
}

TEST_F(AreaMap, AreasOutsideTheMapAreClampedAndLogged) {
    // Declared before the sink that writes to it, so it is destroyed after the sink.
    std::vector<std::string> warnings;
    platform::ScopedLogSink logs([&](platform::LogLevel l, std::string_view t) {
        if (l == platform::LogLevel::Warning && t.find("not on the map") != std::string_view::npos) warnings.emplace_back(t);
    });
    // 99 lies above the last area and 3 below the first; each call ends on the nearer limit and
    // logs one warning, hence two in all.
    scene->gotoArea(99);
    EXPECT_EQ(scene->area, CampaignMapData::kLastArea);
    scene->gotoArea(3);
    EXPECT_EQ(scene->area, CampaignMapData::kFirstArea);
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(MainWorldCampaignScene::atlasOf(13), 1);
    // Areas 13 and 14 sit on either side of an atlas border. The values fit four areas to an atlas
    // counted from 10: (37 - 10) / 4 + 1 = 7.
    EXPECT_EQ(MainWorldCampaignScene::atlasOf(14), 2);
    EXPECT_EQ(MainWorldCampaignScene::atlasOf(37), 7);
}

TEST(WorldMap, StagesWithABossGiftBoxesAndTheDragClamp) {
    CampaignMapWorld w;
    auto& d = CampaignMapData::instance();
    d.worldLastId = [] { return 10005; };
    d.currentStageId = [] { return 10003; };
    // Stages run from 10001 to the last id 10005. 10001 has three stars and so a gift box, 10002
    // is left out for want of a boss, 10004 is a gap, and 10005 lies beyond the current stage
    // 10003 and is drawn locked.
    d.worldCampaignData = [](int id) -> std::optional<WorldStage> {
        switch (id) {
            case 10001: return WorldStage{1, 3, 0};
            case 10002: return WorldStage{0, 0, 0};  // no boss: not drawn
            case 10003: return WorldStage{2, 0, 0};
            case 10005: return WorldStage{1, 0, 0};
            default: return std::nullopt;  // gaps
        }
    };
    d.worldStage = [](int id, int boss) -> std::optional<std::pair<int, std::string>> {
        // The first value stays within 1 to 3 whatever the id: 10001 gives 3, 10003 gives 2 and
        // 10005 gives 1.
        return std::pair<int, std::string>{1 + id % 3, "Stage " + std::to_string(id) + "/" + std::to_string(boss)};
    };
    d.campaign = [](int id) -> std::optional<CampaignPlace> { return place(id, 200.0f * id, 100.0f * id); };
    w.scenes().initMainWorldScene();
    auto* scene = WorldCampaignScene::current();
    ASSERT_NE(scene, nullptr);
    const auto* el = scene->elements.get();
    EXPECT_NE(el->getChildByName("stage_10001"), nullptr);
    EXPECT_EQ(el->getChildByName("stage_10002"), nullptr);
    EXPECT_EQ(el->getChildByName("stage_10004"), nullptr);
    auto* locked = dynamic_cast<engine::Label*>(el->getChildByName("name_10005"));
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getColor(), (engine::Color3B{204, 204, 204}));
    EXPECT_EQ(countNamed(el, "star"), 3);
    ASSERT_EQ(scene->giftBoxes.size(), 1u);
    WorldCampaignScene::hideGiftBag(10001);
    // Hiding keeps the box in the map under its stage id, so at() still finds it and only its
    // visibility changes.
    EXPECT_FALSE(scene->giftBoxes.at(10001)->isVisible());
    WorldCampaignScene::hideGiftBag(10003);  // no box: nothing
    // Dragged down as far as it goes, the map leaves a strip of 60 at the top.
    const auto& m = scene->mapSize;
    const auto& s = scene->screenSize;
    // Asks for far more than the map allows. The map is placed by its centre, so its top edge is
    // the offset plus half its height, and that edge must stop 60 below the screen's top.
    const Vec2 down = scene->clampOffset({0, -100000}, WorldCampaignScene::kTopAllowance);
    EXPECT_FLOAT_EQ(down.y + m.height / 2, s.height / 2 - 60);
    const Vec2 start = scene->bgRoot->getPosition();
    // At the start the map's top edge is at or above the screen's top, so the strip appears only
    // by dragging.
    EXPECT_GE(start.y + m.height / 2, s.height / 2);
}

TEST(WorldMap, UpdateProcessReopensTheStagePanelOnce) {
    CampaignMapWorld w;
    auto& d = CampaignMapData::instance();
    d.stageId = [] { return 10004; };
    // The flag is raised before the scene exists and is used up by the first update. The second
    // update, after the panel is closed, must find it lowered.
    d.ifOpenPanel = true;
    w.scenes().initMainWorldScene();
    auto* scene = WorldCampaignScene::current();
    ASSERT_NE(scene, nullptr);
    scene->updateProcess(0);
    ASSERT_TRUE(WorldCampaignPanel::isOpen());
    EXPECT_EQ(WorldCampaignPanel::panel()->stage(), 10004);
    WorldCampaignPanel::close();
    scene->updateProcess(0);
    EXPECT_FALSE(WorldCampaignPanel::isOpen()) << "the stage screen reopens once";
}

}  // namespace
}  // namespace kh::test
