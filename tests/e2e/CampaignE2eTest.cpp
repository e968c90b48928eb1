// The campaign end to end against the devserver's standard world, headless:
// from the home port's campaign button to the campaign map, a campaign's
// stage screen, the fight of a stage, its battle to the win screen with the
// stars, and back to the stage screen with nothing left waiting; a stage's
// sweeps to their results and the day's fights they spend on the server.

#include <gtest/gtest.h>

#include <map>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "BattleSides.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/client/KeelHaven.h"
#include "../app/client/RunningBattle.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/UnlockSystem.h"
#include "app/battle/BattleScene.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/home/BaseUI.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/MainWorldCampaignUI.h"
#include "app/campaign/screens/MainWorldStageSelectElitePanel.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/BattleSweepPanel.h"
#include "app/campaign/screens/BattleSweepResultPanel.h"
#include "app/kit/DropNames.h"
#include "app/tables/StageTables.h"
#include "app/tables/VipTables.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/kit/BasePanel.h"
#include "app/models/PlayerOptData.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "engine/Button.h"
#include "EnglishText.h"
#include "app/models/PlayerOptData.h"
#include "world/CampaignRows.h"
#include "world/StateKit.h"

using namespace kh;
using nlohmann::json;

namespace {

using test::press;

struct CampaignRun : test::DevRun {
    using test::DevRun::DevRun;
    // The text forms of the requests the server received under a name.
    std::vector<std::string> received(const std::string& name) { return test::received(control, name); }
    // From the settled home port by touch to the stage screen of the first campaign.
    bool openFirstCampaign() {
        if (!homeSettled()) return false;
        if (!press(BaseUIState::instance().screen->find("bottomRight", "btn_campaign/btn_campaign"))) return false;
        if (!world.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 10)) return false;
        auto* map = dynamic_cast<MainWorldCampaignScene*>(SceneSystem::instance().currentScene.get());
        return map && test::pressWhenReady(world, [&] { return map->elements->getChildByName("icon_1"); }) &&
               world.runUntil([] { return MainWorldStageSelectNormalPanel::isOpen(); }, 10);
    }
};

// The campaign map's elite award box, by the look it shows (closed or
// opened), once the map's head-up display shows it.
engine::Node* eliteAwardBox() {
    auto* hud = MainWorldCampaignUI::current();
    if (!hud || !hud->root()) return nullptr;
    for (const char* look : {"bottom/special_reward/btn", "bottom/special_reward/btn_open"}) {
        auto b = hud->root()->findPath(look);
        if (b && b->isVisible()) return b.get();
    }
    return nullptr;
}

// On the elite map: the icon of elite campaign `campaign` opens its stage
// screen, whose Fight plays the battle (at the fastest speed) to its win screen.
::testing::AssertionResult winEliteFromTheMap(test::AppWorld& w, int campaign) {
    auto* map = dynamic_cast<MainWorldCampaignScene*>(SceneSystem::instance().currentScene.get());
    if (!map) return ::testing::AssertionFailure() << "no campaign map";
    const std::string icon = "icon_" + std::to_string(campaign);
    if (!test::pressWhenReady(w, [&] { return map->elements->getChildByName(icon); }))
        return ::testing::AssertionFailure() << "no " << icon << " on the map";
    if (!w.runUntil([] { return MainWorldStageSelectSpecialPanel::isOpen() && bool(test::settled()); }, 10))
        return ::testing::AssertionFailure() << "no stage screen: " << w.status();
    if (!test::pressWhenReady(w, [] { return test::at(*MainWorldStageSelectSpecialPanel::panel(), "btn_fight/btn"); }))
        return ::testing::AssertionFailure() << "its Fight takes no touch";
    if (!w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() && !BattleScene::current()->units.empty(); },
                    20))
        return ::testing::AssertionFailure() << "no battle: " << w.status();
    test::hurryBattle();
    if (!w.runUntil([] { return battleover::openName() == "BattleOverWinPanel"; }, 60))
        return ::testing::AssertionFailure() << "no win: " << w.status();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CampaignE2e, FromTheHomePortThroughAStageBattleAndItsStarsBackToTheStages) {
    CampaignRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();

    // The home port's campaign button: the cleared stages build the map.
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(press(home->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 10)) << w.status();
    auto& campaign = MainWorldSystem::instance();
    EXPECT_EQ(campaign.getLastStagaID(), 110103);
    EXPECT_EQ(campaign.getCurrentCampaign(), 2);
    EXPECT_EQ(campaign.getLookArea(), 11);
    EXPECT_FALSE(run.received("DceAllLastID").empty());

    // A tap on the first campaign opens its stages.
    auto* map = dynamic_cast<MainWorldCampaignScene*>(SceneSystem::instance().currentScene.get());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return map->elements->getChildByName("icon_1"); }));
    ASSERT_TRUE(w.runUntil([] { return MainWorldStageSelectNormalPanel::isOpen(); }, 10)) << w.status();
    auto panel = MainWorldStageSelectNormalPanel::panel();
    EXPECT_EQ(panel->campaignId(), 1);
    EXPECT_EQ(panel->selected(), 110103);  // the stage of the day with fights left

    // The fight: the battle request names the stage; the standard world answers
    // with its recorded battle, which the scene replays to the win screen.
    ASSERT_TRUE(press(panel->layout->findPath("btn_fight/btn").get()));
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceBattleStart").empty(); }, 10)) << w.status();
    EXPECT_NE(run.received("DceBattleStart").front().find("110103"), std::string::npos);
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene", "BattleUI") && BattleScene::current() &&
                                       !BattleScene::current()->units.empty(); },
                           20))
        << w.status();
    EXPECT_EQ(campaign.newStar, 3);
    EXPECT_EQ(campaign.oldStar, 3);
    EXPECT_TRUE(UnlockSystem::instance().BattleWin);
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    EXPECT_EQ(battleover::openName(), "BattleOverWinPanel");
    auto result = BattleOverPanel::panel();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->stars(), 3);

    // Leaving the result: the map is rebuilt and, the campaign's unlock shown
    // long ago, the stage screen of the campaign opens again.
    ASSERT_TRUE(press(result->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") &&
                                       MainWorldStageSelectNormalPanel::isOpen(); },
                           30))
        << w.status();
    EXPECT_EQ(MainWorldStageSelectNormalPanel::panel()->campaignId(), 1);
    EXPECT_FALSE(UnlockSystem::campaignOpen());
    // The map opens the curtain as soon as it shows: the touches are free
    // within the curtain's own play, long before its watchdog would step in
    // (the frames are game time, 30 to the second).
    int frames = 0;
    ASSERT_TRUE(w.runUntil([&] { return ++frames, !SceneSystem::instance().checkSceneIsLock(); }, 15)) << w.status();
    EXPECT_LT(frames, 3 * 30) << "the curtain waited for its watchdog";
    EXPECT_TRUE(test::settled());
    EXPECT_TRUE(test::pressWhenReady(w, [&] {
        return MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_fight/btn").get();
    }));
}

TEST(CampaignE2e, TheMapsAwardButtonClaimsTheChapterAwardOfTheShownArea) {
    CampaignRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(press(BaseUIState::instance().screen->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 10)) << w.status();

    // The head-up display's award button opens the awards of area 11; the
    // standard world's stage 110103 carries campaign 1's award, ready to claim.
    auto* hud = MainWorldCampaignUI::current();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud->root()->findPath("bottom/normal_reward/btn").get(); }));
    ASSERT_TRUE(NormalStageRewardPanel::isOpen());
    auto awards = NormalStageRewardPanel::panel();
    EXPECT_EQ(awards->area, 11);
    ASSERT_EQ(awards->awards.size(), 1u);
    EXPECT_EQ(awards->awards[0].state, 1);
    const auto before = run.state();

    // The award's claim button, once its row is laid out and takes a touch;
    // the row says what the award gives.
    engine::Node* claim = nullptr;
    std::string prize;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (const auto& c : n->getChildren()) {
            if (!claim && c->getName() == "btn_get") claim = c->getChildByName("btn_red");
            if (auto* l = dynamic_cast<engine::Label*>(c.get()); l && c->getName() == "txt_reward") prize = l->getString();
            walk(c.get());
        }
    };
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        claim = nullptr;
        walk(awards->layout.get());
        return claim;
    })) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return !run.received("DceStageList").empty() &&
                                        run.received("DceStageList").back().find("type: 5") != std::string::npos; },
                           10))
        << w.status();
    EXPECT_NE(run.received("DceStageList").back().find("110103"), std::string::npos);
    // The reply marks the award claimed and the open screen shows it.
    ASSERT_TRUE(w.runUntil([] { return NormalStageRewardPanel::isOpen() && NormalStageRewardPanel::panel()->awards[0].state == 2; },
                           10))
        << w.status();
    EXPECT_TRUE(test::toasted("Chapter award claimed."));
    // The server granted what the row showed: gift 5001's gold and speed-ups.
    EXPECT_EQ(prize, "Gold x20000, Speed-up (1 h) x2");
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 20000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1004), devserver::world::bagHeld(before, 1004) + 2);
}

TEST(CampaignE2e, TheEliteAwardOfGullStraitShowsItsGiftAndTheClaimGrantsIt) {
    // The account has won elite stages 2 to 4 with three stars: the award of
    // elite campaigns 1 to 4, carried by the fourth, is reached.
    CampaignRun run([](json& s) {
        auto& elite = s["campaign"]["elite"]["stage"];
        for (int id : {100002, 100003, 100004}) elite.push_back({{"stageID", id}, {"todayCount", 0}, {"star", 3}});
        s["player"]["level"] = 20;  // the level the elite campaign opens at
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(press(BaseUIState::instance().screen->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"); }, 10)) << w.status();
    // The map's head-up display is built again as the areas page, so it is
    // looked up at each use.
    const auto hudNode = [](const char* path) -> engine::Node* {
        auto* hud = MainWorldCampaignUI::current();
        return hud ? hud->root()->findPath(path).get() : nullptr;
    };
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hudNode("top/btn_special/btn_redLab"); }));
    const auto title = [&] {
        auto* l = dynamic_cast<engine::Label*>(hudNode("top/txt_title"));
        return l ? l->getString() : std::string{};
    };
    // The elite map opens on the newest area; the arrow pages up to Gull Strait.
    ASSERT_TRUE(w.runUntil([&] {
        auto* box = hudNode("bottom/special_reward");
        return box && box->isVisible() && !title().empty();
    }, 10)) << w.status();
    for (int i = 0; i < 3 && title() != "Gull Strait"; ++i) {
        const std::string was = title();
        if (!test::pressWhenReady(w, [&] { return hudNode("btn_areaLeft"); })) break;
        w.runUntil([&] { return title() != was; }, 5);
    }
    ASSERT_EQ(title(), "Gull Strait") << w.status();
    // The award box, by the look it shows.
    ASSERT_TRUE(test::pressWhenReady(w, eliteAwardBox)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return SpecialStageRewardPanel::isOpen(); }, 10)) << w.status();
    auto awards = SpecialStageRewardPanel::panel();

    // The rows as the player reads them: the award's gift, and its claim button.
    engine::Node* claim = nullptr;
    std::vector<std::string> prizes;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (const auto& c : n->getChildren()) {
            if (!claim && c->getName() == "btn_get" && c->isVisible()) claim = c->getChildByName("btn_red");
            if (auto* l = dynamic_cast<engine::Label*>(c.get()); l && c->getName() == "txt_reward") prizes.push_back(l->getString());
            walk(c.get());
        }
    };
    const auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] {
        claim = nullptr;
        prizes.clear();
        walk(awards->layout.get());
        return claim;
    })) << w.status();
    ASSERT_EQ(prizes, (std::vector<std::string>{"Gold x50000, " + dropLine(1, 1005, 1) + ", " + dropLine(1, 1003, 2)}));
    ASSERT_TRUE(w.runUntil([] { return SpecialStageRewardPanel::isOpen() && !SpecialStageRewardPanel::panel()->awards.empty() &&
                                       SpecialStageRewardPanel::panel()->awards[0].state == 2; },
                           10))
        << w.status();
    EXPECT_TRUE(test::toasted("Chapter award claimed."));
    // The server granted what the row showed, and nothing more.
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 50000);
    EXPECT_EQ(devserver::world::bagHeld(after, 1005), devserver::world::bagHeld(before, 1005) + 1);
    EXPECT_EQ(devserver::world::bagHeld(after, 1003), devserver::world::bagHeld(before, 1003) + 2);
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash"));
}

namespace {

// The account's record of a normal stage on the server, and a figure of
// its commander.
json serverStage(CampaignRun& run, int id) {
    const auto state = run.state();
    for (const auto& s : state["campaign"]["stages"].value("stage", json::array()))
        if (s.value("stageID", 0) == id) return s;
    return json::object();
}
long long serverFigure(CampaignRun& run, const char* field) {
    return devserver::world::playerFigure(run.state(), field);
}
long long serverHeld(CampaignRun& run, int item) { return devserver::world::bagHeld(run.state(), item); }

std::string labelAt(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(p.layout->findPath(path).get());
    return l ? l->getString() : "<none>";
}

}  // namespace

// A sweep by touch from the stage screen: the sweep screen shows the fights
// and VIP sweeps the server leaves, a single sweep and then the multi sweep
// spend them on the server, the result lists each round with the drops the
// server put in the bag, and the stage screen then shows the day's fights
// used; with none left the sweep only says so.
TEST(CampaignE2e, AStagesSweepSpendsTheDaysFightsOnTheServerAndListsItsDrops) {
    CampaignRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openFirstCampaign()) << w.status();
    const int stage = MainWorldStageSelectNormalPanel::panel()->selected();
    ASSERT_EQ(stage, 110103);
    const int allowed = StageDataLib::getDataById(stage)->dayAtkCount;
    const int vipAllowed = ViplDataLib::getDataBylevel(static_cast<int>(serverFigure(run, "viplevel")))->saodangcishu;
    const int item = 1003;  // the stage row's drop

    // Opens the sweep screen from the stage screen and checks what it says the
    // server leaves today.
    auto openSweep = [&] {
        // The commander's record the server pushed after a sweep has come.
        const long long swept = serverFigure(run, "sweepcount");
        EXPECT_TRUE(w.runUntil([&] { return PlayerOptData::instance().getSweepCount() == swept; }, 10)) << w.status();
        EXPECT_TRUE(test::pressWhenReady(w, [] {
            return MainWorldStageSelectNormalPanel::isOpen()
                       ? MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_sweep/btn").get()
                       : nullptr;
        }));
    };
    auto sweepScreenShowsTheServer = [&] {
        ASSERT_TRUE(w.runUntil([] { return BattleSweepPanel::isOpen(); }, 10)) << w.status();
        const int fought = serverStage(run, stage).value("todayCount", 0);
        const auto sweeps = BattleSweepPanel::panel();
        EXPECT_EQ(labelAt(*sweeps, "txt_count"), test::english("panel_sweep_count_left", {LangArg(allowed - fought)}));
        EXPECT_EQ(labelAt(*sweeps, "txt_vip"),
                  test::english("panel_sweep_vip_left", {LangArg(vipAllowed - serverFigure(run, "sweepcount"))}));
    };
    // Sweeps by `button`, waits for the result and checks it round by round
    // against what the server kept.
    auto sweepBy = [&](const char* button, int rounds) {
        const int fought = serverStage(run, stage).value("todayCount", 0);
        const long long oil = serverFigure(run, "oil"), held = serverHeld(run, item);
        const auto sent = run.received("DceBattleStart").size();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return BattleSweepPanel::panel()->layout->findPath(button).get(); }));
        ASSERT_TRUE(w.runUntil([] { return BattleSweepResultPanel::isOpen(); }, 10)) << w.status();
        ASSERT_EQ(run.received("DceBattleStart").size(), sent + 1);
        EXPECT_NE(run.received("DceBattleStart").back().find("sweep: " + std::to_string(rounds)), std::string::npos);
        EXPECT_FALSE(BattleSweepPanel::isOpen());
        EXPECT_EQ(serverStage(run, stage).value("todayCount", 0), fought + rounds);
        EXPECT_EQ(serverFigure(run, "oil"), oil - StageDataLib::getDataById(stage)->costOil * rounds);
        // The result's rounds: a head line and a drop line each; the drops
        // are what the server added to the bag.
        auto result = BattleSweepResultPanel::panel();
        EXPECT_EQ(result->fights(), rounds);
        // The fights are read at the list's own size: a finger drags the
        // list up until the last fight has come into view.
        auto list = result->list();
        ASSERT_NE(list, nullptr);
        std::map<int, long long> drops;
        auto findIn = [](engine::Node& n, const std::string& path) -> engine::Node* {
            if (auto* l = dynamic_cast<LayoutNode*>(&n))
                if (auto f = l->findPath(path)) return f.get();
            for (const auto& c : n.getChildren())
                if (auto* l = dynamic_cast<LayoutNode*>(c.get()))
                    if (auto f = l->findPath(path)) return f.get();
            return nullptr;
        };
        auto readShown = [&] {
            for (const auto& d : list->getDisplayItems()) {
                auto row = d.item->view();
                auto* title = dynamic_cast<engine::Label*>(findIn(*row, "txt_battle"));
                auto* cell = findIn(*row, "item_1");
                if (!title || !cell || title->getString().empty()) continue;
                EXPECT_EQ(title->getString(), test::english("panel_sweep_result_times", {LangArg(d.index)}));
                const float h = title->getContentSize().height;
                EXPECT_NEAR(title->convertToWorldSpace({0, h}).y - title->convertToWorldSpace({0, 0}).y, h, 0.01f)
                    << "a fight is read at its text's own size";
                EXPECT_TRUE(cell->isVisible());
                EXPECT_EQ(dynamic_cast<engine::Label*>(findIn(*cell, "txt_name"))->getString(), dropShownName(1, item));
                drops[d.index] = std::stoll(dynamic_cast<engine::Label*>(findIn(*cell, "txt_num"))->getString());
            }
        };
        // The list's box is centred on its clipping node.
        const engine::Vec2 mid = result->layout->findPath("list")->getParent()->convertToWorldSpace({0, 0});
        readShown();
        for (int drag = 0; drag < 3 * rounds && static_cast<int>(drops.size()) < rounds; ++drag) {
            test::dragFinger(w, {mid.x, mid.y - 100}, {mid.x, mid.y + 100});
            w.advance(1.0);
            readShown();
        }
        const int heads = static_cast<int>(drops.size());
        long long dropped = 0;
        for (const auto& [i, n] : drops) dropped += n;
        EXPECT_EQ(heads, rounds);
        EXPECT_EQ(serverHeld(run, item), held + dropped) << "the drops the result lists are in the bag";
        EXPECT_EQ(dropped, rounds);
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return result->layout->findPath("btn_ok/btn").get(); }));
        ASSERT_TRUE(w.runUntil([] { return !BattleSweepResultPanel::isOpen(); }, 10)) << w.status();
    };
    // The stage screen's count of the day's fights is the server's.
    auto stageScreenShowsTheServer = [&] {
        const int fought = serverStage(run, stage).value("todayCount", 0);
        EXPECT_EQ(labelAt(*MainWorldStageSelectNormalPanel::panel(), "txt_count"),
                  test::english("panel_stage_day_count", {LangArg(fought), LangArg(allowed)}));
    };

    openSweep();
    sweepScreenShowsTheServer();
    sweepBy("btn_sweep_one/btn", 1);
    stageScreenShowsTheServer();
    openSweep();
    sweepScreenShowsTheServer();
    const int left = allowed - serverStage(run, stage).value("todayCount", 0);
    sweepBy("btn_sweep_more/btn", left);
    stageScreenShowsTheServer();
    EXPECT_EQ(serverFigure(run, "sweepcount"), allowed);

    // No fights left: the sweep says so and sends nothing.
    const auto sent = run.received("DceBattleStart").size();
    openSweep();
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("battleResult_saodang")); }, 10)) << w.status();
    EXPECT_FALSE(BattleSweepPanel::isOpen());
    EXPECT_EQ(run.received("DceBattleStart").size(), sent);
    EXPECT_TRUE(test::settled());
}

// The map's own controls, each by a touch: the ranking opens the normal
// campaign's ranking and its close gives the map back; the line-up opens
// the fleet's formation over the map; the elite tab builds the elite map
// (and its box), the normal tab the normal one again; home leads to the
// home port. Every way back leaves the touches free.
TEST(CampaignE2e, TheMapsControlsLeadToTheirScreensAndBack) {
    // A commander of level 20 may enter the elite campaign.
    CampaignRun run([](json& s) { s["player"]["level"] = 20; });
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_EQ(PlayerOptData::instance().getLevel(), 20);
    ASSERT_TRUE(press(BaseUIState::instance().screen->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") && bool(test::settled()); }, 10))
        << w.status();
    auto hud = [](const char* path) -> engine::Node* {
        auto* ui = MainWorldCampaignUI::current();
        return ui && ui->root() ? ui->root()->findPath(path).get() : nullptr;
    };

    const auto ranks = run.received("DceRankList").size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud("bottom/btn_rank"); }));
    ASSERT_TRUE(w.runUntil([] { return MainWorldRankPanel::panel() != nullptr && bool(test::settled()); }, 10)) << w.status();
    const auto asked = run.received("DceRankList");
    ASSERT_EQ(asked.size(), ranks + 1);
    EXPECT_NE(asked.back().find("type: 2"), std::string::npos) << asked.back();
    // The campaign ranking: the commander's stars are those of his stages on
    // the server, and his place is his among the commanders of the world.
    {
        long long stars = 0;
        for (const auto& st : run.state()["campaign"]["stages"].value("stage", json::array())) stars += st.value("star", 0);
        auto rank = MainWorldRankPanel::panel();
        auto text = [&](const char* path) {
            auto* l = dynamic_cast<engine::Label*>(test::at(*rank, path));
            return l ? l->getString() : std::string("<none>");
        };
        EXPECT_EQ(text("comment_3"), test::english("panel_mainworld_rank_mine", {stars}));
        EXPECT_EQ(text("comment_2"), "6") << "below the five commanders of more stars, none with fewer: "
                                          << run.state()["rankings"].dump();
    }
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*MainWorldRankPanel::panel(), "close"); }));
    ASSERT_TRUE(w.runUntil([] { return MainWorldRankPanel::panel() == nullptr && bool(test::settled()); }, 10)) << w.status();

    // The line-up: the formation over the fleet screen; each close goes one screen back.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud("bottom/btn_change"); }));
    ASSERT_TRUE(w.runUntil([] { return FormationPanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*FormationPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !FormationPanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
    if (MarinePanel::isOpen()) {
        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*MarinePanel::panel(), "btn_close"); }));
        ASSERT_TRUE(w.runUntil([] { return !MarinePanel::isOpen() && bool(test::settled()); }, 15)) << w.status();
    }
    EXPECT_TRUE(PanelStack::instance().Panel_Stack.empty()) << "the map is on top again";
    EXPECT_TRUE(test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI"));

    auto* shown = MainWorldCampaignUI::current();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud("top/btn_special/btn_redLab"); }));
    ASSERT_TRUE(w.runUntil([&] {
        return MainWorldCampaignUI::current() != shown && MainWorldCampaignUI::current() != nullptr &&
               MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL && bool(test::settled());
    }, 10)) << w.status();
    EXPECT_FALSE(run.received("DceGuildScienceList").empty());
    EXPECT_TRUE(hud("bottom/special_reward")->isVisible());
    EXPECT_FALSE(hud("bottom/normal_reward")->isVisible());
    EXPECT_FALSE(hud("all_star")->isVisible());
    shown = MainWorldCampaignUI::current();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud("top/btn_normal/btn_redLab"); }));
    ASSERT_TRUE(w.runUntil([&] {
        return MainWorldCampaignUI::current() != shown && MainWorldCampaignUI::current() != nullptr &&
               MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_NORMAL && bool(test::settled());
    }, 10)) << w.status();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hud("topRight"); }));
    ASSERT_TRUE(run.homeSettled()) << w.status();
    EXPECT_TRUE(engine::Engine::current().touch().isEnabled());
}

// "Next stage" on a won stage's result fights the stage after it, in the next
// campaign: the top bar names that campaign's fleet, not the one just beaten.
TEST(CampaignE2e, NextStageFightsUnderTheNextCampaignsFleetName) {
    CampaignRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.openFirstCampaign()) << w.status();
    ASSERT_TRUE(press(MainWorldStageSelectNormalPanel::panel()->layout->findPath("btn_fight/btn").get()));

    auto rightName = [] { return test::barName("top/txt_name_r"); };
    // Stage 1-3 is First Patrol's, fought against its fleet.
    ASSERT_TRUE(w.runUntil([&] { return test::sceneIs("BattleScene", "BattleUI") && rightName() == "Pirate Scouts"; }, 30))
        << rightName();
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return !battleover::openName().empty(); }, 60)) << w.status();
    ASSERT_EQ(battleover::openName(), "BattleOverWinPanel");
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        auto result = BattleOverPanel::panel();
        return result ? result->layout->findPath("btn_next").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([&] { return run.received("DceBattleStart").size() == 2; }, 10)) << w.status();
    EXPECT_NE(run.received("DceBattleStart").back().find("110201"), std::string::npos);
    // Stage 2-1 is Harbour Raid's: its fleet's name on the new battle's bar.
    EXPECT_TRUE(w.runUntil([&] { return test::sceneIs("BattleScene", "BattleUI") && rightName() == "Harbour Guard"; }, 30))
        << rightName();
    EXPECT_NE(rightName(), "Pirate Scouts");
}

// The first elite stage won by a strong line-up at level 20, from the map's
// elite tab by touch: the result lists the stage's drop (its row's one-hour
// speed-up) by name and count, and the account holds exactly that more.
TEST(CampaignE2e, AnEliteStagesWinGivesTheDropItsResultLists) {
    CampaignRun run([](json& s) {
        s["player"]["level"] = 20;
        for (auto& ship : s["fleet"]["ships"]["shiplist"]) ship["attack"] = 5000;
    });
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(press(BaseUIState::instance().screen->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") && bool(test::settled()); }, 10))
        << w.status();
    auto* shown = MainWorldCampaignUI::current();
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        auto* ui = MainWorldCampaignUI::current();
        return ui && ui->root() ? ui->root()->findPath("top/btn_special/btn_redLab").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([&] {
        return MainWorldCampaignUI::current() != shown &&
               MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL && bool(test::settled());
    }, 10)) << w.status();
    const auto before = run.state();
    ASSERT_TRUE(winEliteFromTheMap(w, 1));
    auto result = BattleOverPanel::panel();
    auto text = [&](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(result->layout->findPath(path).get());
        return l ? l->getString() : std::string("<none>");
    };
    const long long got = devserver::world::bagHeld(run.state(), 1004) - devserver::world::bagHeld(before, 1004);
    EXPECT_EQ(text("result/drop_1/txt_name"), test::english("Config_item_1_1004"));
    EXPECT_EQ(text("result/drop_1/txt_count"), "x" + std::to_string(got)) << "the drop shown is the drop given";
    EXPECT_EQ(got, 1);
}

// The award of elite campaigns 1 to 4 reached by play: with every normal
// stage won (the fourth campaign, Iron Gate, the last) and elite stages 1 to
// 3 won, the elite map of Iron Reef offers elite campaign 4; its fight won
// with three stars makes the award of Iron Reef's elite box ready to claim.
TEST(CampaignE2e, TheFourthEliteCampaignOpensAfterTheFourthCampaignAndItsWinReachesTheEliteAward) {
    CampaignRun run([](json& s) {
        auto& normal = s["campaign"]["stages"]["stage"];
        normal = json::array();
        for (const auto& r : devserver::world::normalStageRows()) normal.push_back({{"stageID", r.id}, {"todayCount", 0}, {"star", 3}});
        auto& elite = s["campaign"]["elite"]["stage"];
        elite = json::array();
        for (int id : {100001, 100002, 100003}) elite.push_back({{"stageID", id}, {"todayCount", 0}, {"star", 3}});
        s["player"]["level"] = 20;
        for (auto& ship : s["fleet"]["ships"]["shiplist"]) ship["attack"] = 5000;
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(press(BaseUIState::instance().screen->find("bottomRight", "btn_campaign/btn_campaign")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") && bool(test::settled()); }, 10))
        << w.status();
    auto* shown = MainWorldCampaignUI::current();
    const auto hudNode = [](const char* path) -> engine::Node* {
        auto* hud = MainWorldCampaignUI::current();
        return hud && hud->root() ? hud->root()->findPath(path).get() : nullptr;
    };
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return hudNode("top/btn_special/btn_redLab"); }));
    ASSERT_TRUE(w.runUntil([&] {
        return MainWorldCampaignUI::current() != shown &&
               MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL && bool(test::settled());
    }, 10)) << w.status();
    auto* title = dynamic_cast<engine::Label*>(hudNode("top/txt_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Iron Reef") << "the elite map opens on the newest area";
    ASSERT_TRUE(winEliteFromTheMap(w, 4)) << "elite campaign 4 is offered and won";
    const auto won = run.state();
    bool fourth = false;
    for (const auto& r : won["campaign"]["elite"]["stage"])
        if (r.value("stageID", 0) == 100004) fourth = r.value("star", 0) == 3;
    ASSERT_TRUE(fourth) << "elite stage 4 won with three stars on the server";
    ASSERT_TRUE(press(BattleOverPanel::panel()->layout->findPath("btn_ok").get()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("MainWorldCampaignScene", "MainWorldCampaignUI") && bool(test::settled()) &&
                                       MainWorldSystem::instance().getCurrentBattleType() == MainWorldSystem::BATTLE_TYPE_SPECIAL; },
                           20))
        << w.status();
    // The stage screen comes back over the map; its close leaves the map.
    ASSERT_TRUE(w.runUntil([] { return MainWorldStageSelectSpecialPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*MainWorldStageSelectSpecialPanel::panel(), "topRight/btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !MainWorldStageSelectSpecialPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    // The elite box of the area: its award row reads ready to claim.
    ASSERT_TRUE(test::pressWhenReady(w, eliteAwardBox)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return SpecialStageRewardPanel::isOpen(); }, 10)) << w.status();
    std::vector<std::string> states;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        for (const auto& c : n->getChildren()) {
            if (auto* l = dynamic_cast<engine::Label*>(c.get()); l && c->getName() == "txt_state") states.push_back(l->getString());
            walk(c.get());
        }
    };
    ASSERT_TRUE(w.runUntil([&] {
        states.clear();
        walk(SpecialStageRewardPanel::panel()->layout.get());
        return !states.empty();
    }, 10));
    EXPECT_EQ(states, std::vector<std::string>{"Ready to claim."});
}
