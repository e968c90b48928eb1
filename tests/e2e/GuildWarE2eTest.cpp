// The island guild war end to end against the devserver's standard world,
// headless, on a fight evening: a guild member of level 30 sees the home
// port's guild-war button while the fight runs, enters the island map and
// attacks the empty island next to the guild's own; the state push puts the
// fleet on the island, now the guild's, and the war's broadcasts of the
// attack are read in the reports screen. Entered in the fight's last ten
// seconds, the war's end brings the end-of-war panel over the map. From the
// combat-mode hub's card, the war screen's commands: the reports, the
// rewards, the guild chat and the operations. Half an hour before the fight,
// the sign-up panel stands the player ready to defend, once. A member below
// the war's level is told so once, and the war asks for nothing more after.


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include <set>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "app/base/SceneSystem.h"
#include "app/home/BaseUI.h"
#include "app/kit/GlobalSystem.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/BasePanel.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/GuildBattleTables.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/services/screens/ChatNewPanel.h"
#include "engine/Label.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

using namespace kh;

namespace {

// Tuesday 2023-11-14 20:10 on the server's clock, inside the fight of the
// shipped settings (Tuesdays and Saturdays from 20:00 to 21:00).
constexpr long long kFightTuesday = 1699992600;

// The standard world at `at` with a commander of `level` (30, the war's own,
// unless named) in guild 7001; the fight starts at `start` ("|h|m", else the
// devserver's own).
test::WorldFileAt guildWarWorld(long long at = kFightTuesday, const std::string& start = "", int level = 30) {
    return test::WorldFileAt(at, level, [start](nlohmann::json& state) {
        state["player"]["haveGuild"] = true;
        state["guild"]["joined"] = "7001";
        // The devserver's fight ends with the settings' at 21:00.
        state["guildWar"]["schedule"]["endtime"] = "|21|0";
        if (!start.empty()) state["guildWar"]["schedule"]["starttime"] = start;
    });
}

engine::Node* guildWarButton() {
    auto* ui = BaseUI::getInstance();
    auto* n = ui ? ui->find("topLeft", "btn_guildBattle") : nullptr;
    return n && n->isVisible() ? ui->find("topLeft", "btn_guildBattle/btn") : nullptr;
}

// Boots the client onto the home port, settled.
void bootAtTheHomePort(test::AppWorld& w) {
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// Boots the client, then the home port's guild-war button opens the island map.
void bootOntoTheIslandMap(test::AppWorld& w) {
    ASSERT_NO_FATAL_FAILURE(bootAtTheHomePort(w));
    ASSERT_TRUE(w.runUntil([] { return guildWarButton() != nullptr; }, 20)) << w.status();
    ASSERT_TRUE(test::press(guildWarButton()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattleScene", "GuildBattleUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// A tap on an island of the map once it rests where it is drawn.
void tapIsland(test::AppWorld& w, GuildBattleScene& map, int island) {
    ASSERT_TRUE(test::restsAt(w, [&] { return map.islandNodes().at(island).node->convertToWorldSpace({0, 0}); }));
    test::tapAt(map.islandNodes().at(island).node->convertToWorldSpace({0, 0}));
}

std::string labelText(LayoutNode* root, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(warui::find(root, path));
    return l ? l->getString() : std::string("<none>");
}

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The packaged broadcast table as it is shipped; a war template it does not
// hold yet gets a row and a text that names its slots (and the ids before it
// rows of their own: the templates are read in id order up to the first gap).
void packageWarBroadcasts(test::AppWorld& w) {
    const auto table = w.app / "res" / "config" / "broadcast.txt";
    const auto texts = w.app / "res" / "normal" / "localization" / "en" / "configLocalText.txt";
    std::string rows = fileText(table), lines = fileText(texts);
    const std::map<int, std::string> fixture = {{48, "#1# took #2# for #3#"},
                                                {51, "At #1# #2# beat #3# (#4# morale, #5# score)"},
                                                {52, "#1# lost #3# to #2# (#4# morale)"}};
    for (int id = 1; id <= 52; ++id) {
        const std::string n = std::to_string(id);
        if (rows.find("\n" + n + "\t") != std::string::npos) continue;
        if (!rows.empty() && rows.back() != '\n') rows += "\n";
        rows += n + "\t0\t\t1\t0\t\t|ffffff|ffffff|ffffff|ffffff|ffffff\n";
    }
    for (const auto& [id, text] : fixture) {
        const std::string n = std::to_string(id);
        const std::string key = "Config_broadcast_5_" + n;
        if (lines.find("\n" + key + "\t") == std::string::npos) {
            if (!lines.empty() && lines.back() != '\n') lines += "\n";
            lines += key + "\t" + text + "\n";
        }
    }
    std::ofstream(table, std::ios::trunc) << rows;
    std::ofstream(texts, std::ios::trunc) << lines;
}

}  // namespace

// The attack wins an empty island: the war's broadcasts of the battle and of
// the island taken reach the reports screen, opened from the war screen, as
// rows that name the player and the island.
TEST(GuildWarE2e, FromTheHomePortOntoTheIslandMapAndAnAttack) {
    test::AppWorld w(true);
    const auto world = guildWarWorld();
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    packageWarBroadcasts(w);
    ASSERT_NO_FATAL_FAILURE(bootOntoTheIslandMap(w));
    auto& war = GuildBattleSystem::instance();
    EXPECT_TRUE(war.isOpen);
    EXPECT_EQ(war.getCurrentPortId(), 1);

    auto* map = GuildBattleScene::panel();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(test::restsAt(w, [&] { return map->islandNodes().at(2).node->convertToWorldSpace({0, 0}); }));
    // The island map opens with its centre on the screen's, not on the fleet's island.
    auto* bg = dynamic_cast<engine::Sprite*>(map->mapLayer()->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(bg->getSpriteFrame(), nullptr);
    EXPECT_EQ(bg->getSpriteFrame()->name, "guildBattle_map.png");
    EXPECT_EQ(map->mapLayer()->getPosition(), engine::Vec2(0, 0));
    const auto screen = engine::Engine::current().director().getVisibleSize();
    EXPECT_EQ(map->mapLayer()->convertToWorldSpace({0, 0}), engine::Vec2(screen.width / 2, screen.height / 2));
    // Each island stands where the map table's row puts it, whose y the table already turned upward.
    for (const auto& [id, node] : map->islandNodes()) {
        const auto row = GuildBattleMapDataLib::getDataById(id);
        ASSERT_TRUE(row) << id;
        EXPECT_EQ(node.node->getPosition(), engine::Vec2(static_cast<float>(row->posX), static_cast<float>(row->posY))) << id;
    }
    // The map lists, for a tool that walks the screen, the islands a tap acts
    // on: those next to the fleet's and the centre island (refused), not the
    // fleet's own nor one further away.
    const auto spots = test::mapSpotNames();
    EXPECT_TRUE(spots.contains("island_2")) << testing::PrintToString(spots);
    EXPECT_TRUE(spots.contains("island_8")) << testing::PrintToString(spots);
    EXPECT_FALSE(spots.contains("island_1")) << testing::PrintToString(spots);
    EXPECT_FALSE(spots.contains("island_9")) << testing::PrintToString(spots);
    ASSERT_NO_FATAL_FAILURE(tapIsland(w, *map, 2));
    ASSERT_TRUE(w.runUntil([&] { return war.getCurrentPortId() == 2; }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceGuildBattleMove").size(), 1u);
    // The state naming the fleet's new island moves the map onto it, as far as its edges let it.
    {
        const auto to = map->islandNodes().at(2).node->getPosition();
        const auto size = bg->getContentSize();
        const auto [x, y] = campwar::clampMap(-to.x, -to.y, {size.width, size.height, GlobalSystem::getLeftAndRight().second, screen.height});
        EXPECT_TRUE(test::restsAt(w, [&] { return map->mapLayer()->getPosition(); }));
        EXPECT_NEAR(map->mapLayer()->getPosition().x, x, 0.5f);
        EXPECT_NEAR(map->mapLayer()->getPosition().y, y, 0.5f);
        EXPECT_FALSE(war.needPosition);
    }
    const auto* island = GuildBattlePortOptData::instance().island(2);
    ASSERT_NE(island, nullptr);
    ASSERT_NE(island->holder(), nullptr);
    EXPECT_EQ(island->holder()->guildid(), "7001");
    EXPECT_EQ(war.getCdType(), 1);
    // The attack's battle: its result opens over the map.
    ASSERT_TRUE(w.runUntil([] { return GuildBattleOverPanel::isOpen(); }, 10)) << w.status();
    auto over = GuildBattleOverPanel::panel();
    EXPECT_TRUE(test::shows(*over->layout, "Victory"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*over, "btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattleOverPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return war.getBattleReportList(0).size() >= 2; }, 10)) << w.status();
    auto* r = GuildBattleUI::getInstance()->root();
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "bottomRight/btn_zhanbao/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildBattleReportListPanel::isOpen(); }, 5)) << w.status();
    auto* layout = GuildBattleReportListPanel::panel()->layout.get();
    EXPECT_EQ(labelText(layout, "txt_empty"), "");
    const auto islandRow = GuildBattleMapDataLib::getDataById(2);
    ASSERT_TRUE(islandRow);
    const std::string me = PlayerOptData::instance().getName();
    ASSERT_FALSE(me.empty());
    std::vector<std::string> shown;
    for (int i = 1; i <= 2; ++i) shown.push_back(labelText(layout, "row_" + std::to_string(i)));
    bool attack = false, taken = false;
    for (const auto& line : shown) {
        EXPECT_EQ(line.find('#'), std::string::npos) << "a slot left unfilled: " << line;
        EXPECT_NE(line.find(me), std::string::npos) << line;
        EXPECT_NE(line.find(islandRow->name), std::string::npos) << line;
        attack = attack || line.rfind("Attack: ", 0) == 0;
        taken = taken || line.rfind("War news: ", 0) == 0;
    }
    EXPECT_TRUE(attack && taken) << shown[0] << " / " << shown[1];
}

// An attack on Tern Isle (3, empty, next to the fleet's island) by its
// morale: with more than the attack takes it is won, the island is the
// guild's and the fleet is not reported sunk; one that takes the last of it
// is fought and lost: the result reads a defeat, the island stays empty and
// the fleet is beaten (the defeat notice, the refit's cooldown); with no
// morale at all it is refused with its text and nothing changes.
TEST(GuildWarE2e, AnAttackTakesItsMoraleAndTheLastOfItBeatsTheFleet) {
    enum Outcome { Won, Beaten, Refused };
    struct Case {
        int morale;
        Outcome outcome;
    };
    for (const Case c : {Case{20, Won}, Case{10, Beaten}, Case{0, Refused}}) {
        SCOPED_TRACE(c.morale);
        test::AppWorld w(true);
        const test::WorldFileAt world(kFightTuesday, 30, [&c](nlohmann::json& state) {
            state["player"]["haveGuild"] = true;
            state["guild"]["joined"] = "7001";
            state["guildWar"]["schedule"]["endtime"] = "|21|0";
            state["guildWar"]["morale"] = c.morale;
        });
        test::DevServerProcess server(world.serverArgs());
        httplib::Client control("127.0.0.1", server.port());
        w.settings(test::directConnect(server));
        w.packageTables();
        ASSERT_NO_FATAL_FAILURE(bootOntoTheIslandMap(w));
        const auto before = test::serverState(control)["guildWar"];
        auto* map = GuildBattleScene::panel();
        ASSERT_NE(map, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapIsland(w, *map, 3));
        if (c.outcome == Refused) {
            ASSERT_TRUE(w.runUntil([] { return test::toasted("Your fleet has no morale left."); }, 10)) << w.status();
            EXPECT_EQ(test::serverState(control)["guildWar"], before) << "a refusal changes nothing";
            EXPECT_FALSE(GuildBattleOverPanel::isOpen());
            continue;
        }
        ASSERT_TRUE(w.runUntil([] { return GuildBattleOverPanel::isOpen(); }, 10)) << w.status();
        const auto after = test::serverState(control)["guildWar"];
        EXPECT_EQ(labelText(GuildBattleOverPanel::panel()->layout.get(), "txt_title"), c.outcome == Won ? "Victory" : "Defeat");
        EXPECT_EQ(after["holders"].value("3", std::string()) == "own", c.outcome == Won) << "only a won fight takes the island";
        EXPECT_EQ(after.value("morale", -1), c.morale - 10);
        if (c.outcome == Won) {
            w.advance(1);
            EXPECT_FALSE(GuildBattleDeadMsgPanel::isOpen()) << "a won attack does not read as the fleet sunk";
            EXPECT_EQ(GuildBattleSystem::instance().getMorale(), c.morale - 10);
            continue;
        }
        // The fight took the fleet's last morale: the defeat notice names the
        // island's garrison, and the fleet refits for the defeat's cooldown.
        ASSERT_TRUE(w.runUntil([] { return GuildBattleDeadMsgPanel::isOpen(); }, 10)) << w.status();
        auto dead = GuildBattleDeadMsgPanel::panel();
        EXPECT_EQ(labelText(dead->layout.get(), "txt_title"), "Fleet beaten");
        EXPECT_EQ(labelText(dead->layout.get(), "txt_desc"), "Your fleet was sunk by Island garrison (0).");
        EXPECT_EQ(GuildBattleSystem::instance().getCdType(), 2);
        EXPECT_EQ(after.value("cdkind", 0), 2);
        EXPECT_GT(GuildBattleSystem::instance().getCDTime(), 30) << "the defeat's cooldown, longer than a battle's";
    }
}

TEST(GuildWarE2e, TheEndOfTheFightShowsTheEndPanelOverTheMap) {
    // 20:59:50: ten seconds of fighting left.
    test::AppWorld w(true);
    const auto world = guildWarWorld(kFightTuesday + 49 * 60 + 50);
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return guildWarButton() != nullptr; }, 10)) << w.status();
    ASSERT_TRUE(test::press(guildWarButton()));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattleScene", "GuildBattleUI"); }, 10)) << w.status();

    ASSERT_TRUE(w.runUntil([] { return GuildBattleEndPanel::isOpen(); }, 20)) << w.status();
    EXPECT_FALSE(GuildBattleSystem::instance().isOpen);
    EXPECT_FALSE(test::received(control, "DceGuildBattleResult").empty());
    auto end = GuildBattleEndPanel::panel();
    ASSERT_TRUE(end && test::press(test::at(*end, "btn_ok/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattleEndPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

namespace {

// From the home port, the versus hub's guild-war card.
void touchTheHubsGuildCard(test::AppWorld& w) {
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::pressWhenReady(w, [home] { return home->find("bottomRight", "btn_ship/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen() && test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::touchWhenReady(w, [] { return test::at(*ActiveGamePanel::panel(), "cards/guild/btn_card"); }));
}

}  // namespace

TEST(GuildWarE2e, FromTheHubsCardTheWarScreensCommandsOpenAndComeBack) {
    test::AppWorld w(true);
    const auto world = guildWarWorld();
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    ASSERT_NO_FATAL_FAILURE(bootAtTheHomePort(w));

    // The versus hub, then its guild-war card.
    ASSERT_NO_FATAL_FAILURE(touchTheHubsGuildCard(w));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("GuildBattleScene", "GuildBattleUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto* ui = GuildBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    auto* r = ui->root();

    // The reports: the war's broadcasts kept while the screen is shown (none
    // yet), then back to the war screen.
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "bottomRight/btn_zhanbao/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildBattleReportListPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(labelText(GuildBattleReportListPanel::panel()->layout.get(), "txt_empty"), "No reports yet.");
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattleReportListPanel::panel(), "btn_close/btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattleReportListPanel::isOpen() && test::settled(); }, 5)) << w.status();

    // The rewards by place.
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "bottomRight/btn_jiangli/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildBattleRewardListPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(labelText(GuildBattleRewardListPanel::panel()->layout.get(), "txt_1").rfind("Rank 1: 5000 gold, 500 prestige", 0), 0u);
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattleRewardListPanel::panel(), "btn_close/btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattleRewardListPanel::isOpen() && test::settled(); }, 5)) << w.status();

    // The chat on the guild's channel.
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "bottomLeft/btn_chat/btn_chat"); }));
    ASSERT_TRUE(w.runUntil([] { return ChatNewPanel::isOpen(); }, 5)) << w.status();
    EXPECT_EQ(ChatNewPanel::getOpenType(), 1);
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*ChatNewPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ChatNewPanel::isOpen() && test::settled(); }, 5)) << w.status();

    // The operations fold away and back; the repair asks the server.
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "topRight/optBtn/btn"); }));
    EXPECT_FALSE(warui::shown(r, "topRight/optPanel"));
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "topRight/optBtn/btn"); }));
    EXPECT_TRUE(warui::shown(r, "topRight/optPanel"));
    ASSERT_TRUE(test::pressWhenReady(w, [r] { return warui::find(r, "topRight/optPanel/btn_blood/btn"); }));
    ASSERT_TRUE(w.runUntil([&] { return !test::received(control, "DceGuildBattleBuy").empty(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_TRUE(test::sceneIs("GuildBattleScene", "GuildBattleUI"));
}

TEST(GuildWarE2e, InThePreparationTheSignUpPanelStandsThePlayerReadyOnce) {
    // Tuesday 19:30, half an hour before the fight of 20:00.
    test::AppWorld w(true);
    const auto world = guildWarWorld(kFightTuesday - 40 * 60, "|20|0");
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    ASSERT_NO_FATAL_FAILURE(bootAtTheHomePort(w));

    ASSERT_NO_FATAL_FAILURE(touchTheHubsGuildCard(w));
    ASSERT_TRUE(w.runUntil([] { return GuildBattleContributeRankPanel::isOpen() && test::settled(); }, 20)) << w.status();
    auto panel = GuildBattleContributeRankPanel::panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(labelText(panel->layout.get(), "txt_time").rfind("The fight starts in ", 0), 0u);
    EXPECT_EQ(labelText(panel->layout.get(), "btn_prepare/txt_name"), "Stand ready");

    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattleContributeRankPanel::panel(), "btn_prepare/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You stand ready to defend your islands."); }, 10)) << w.status();
    EXPECT_EQ(test::serverState(control)["guildWar"].value("prepared", false), true);

    // Once ready, a second press is refused and changes nothing.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattleContributeRankPanel::panel(), "btn_prepare/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You already stand ready."); }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceGuildBattlePrepare").size(), 2u);
    EXPECT_EQ(test::serverState(control)["guildWar"].value("prepared", false), true);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// A member of level 25 taps the card in the fight's last half minute: the
// war's level is 30, so the map stays shut and he is told so, once. The hub
// closed, the home port stays quiet through the war's end: the war asks the
// server neither for its state nor for its result, and no end panel, toast or
// loading frame comes over the port.
TEST(GuildWarE2e, AMemberBelowTheWarsLevelIsToldOnceAndTheWarAsksForNothingMore) {
    test::AppWorld w(true);
    auto world = guildWarWorld(kFightTuesday + 49 * 60 + 30, "", 25);
    world.clockRuns();
    test::DevServerProcess server(world.serverArgs());
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    ASSERT_NO_FATAL_FAILURE(bootAtTheHomePort(w));

    const std::string refusal = "The guild war opens at level 30.";
    ASSERT_NO_FATAL_FAILURE(touchTheHubsGuildCard(w));
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refusal); }, 20)) << w.status();
    EXPECT_FALSE(test::sceneIs("GuildBattleScene"));
    const auto asked = test::received(control, "DceGuildBattleData").size();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return ActiveGamePanel::isOpen() ? test::at(*ActiveGamePanel::panel(), "topRight") : nullptr; }));
    ASSERT_TRUE(w.runUntil([] { return !ActiveGamePanel::isOpen() && test::settled(); }, 10)) << w.status();

    // 21:00 ends the fight; a few resynchronisations' time past it.
    const long long afterTheEnd = kFightTuesday + 50 * 60 + 11;
    ASSERT_TRUE(w.runUntil([&] { return serverWallNow() >= afterTheEnd; }, 60)) << w.status();
    const auto& toasts = Alerts::instance().toasts();
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), refusal), 1) << "the refusal came again";
    EXPECT_EQ(test::received(control, "DceGuildBattleData").size(), asked) << "the war resynchronised at the home port";
    EXPECT_TRUE(test::received(control, "DceGuildBattleResult").empty()) << "the war asked for its result at the home port";
    EXPECT_FALSE(GuildBattleEndPanel::isOpen());
    EXPECT_EQ(BasePanel::getPanelCount(), 0u);
    EXPECT_TRUE(test::sceneIs("BaseScene"));
    EXPECT_TRUE(test::settled());
}
