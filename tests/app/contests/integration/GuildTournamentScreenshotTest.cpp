// The guild tournament's main screen drawn with the placeholder art by the
// SDL2 backend (offscreen driver): the preliminaries' fight window with its
// countdown, the player's guild against the day's opponent with their stars
// and attacks, the day's result, attacks left and the red dot, compared with
// the committed reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "GuildTournamentTestWorld.h"
#include "ScopedTimeZone.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/base/SceneSystem.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentScreens.h"

namespace kh::test {
namespace {

TEST(GuildTournamentScreenshot, TheMainScreenInTheFightWindow) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w(std::move(backend));
    GuiManager::initStart();
    w.at(gbpvp::at({2027, 3, 4}, 20, 17) + 30);
    w.deliver<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"7001\" name: \"Iron Tide\" star: 4 playerlist { attackinfo { star: 3 } attackinfo { star: 1 } } } "
        "guildlist { guildid: \"7102\" name: \"Coral Reef\" star: 3 playerlist { attackinfo { star: 3 } } }");
    w.deliver<msg::DseNewGuildBattleBattleResult>("point: 40 rank: 2");
    w.deliver<msg::DseNewGuildBattleTips>("attacktimes: 1");
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("members: \"3000100001\" members: \"4000100002\"");
    ASSERT_TRUE(GuildBattlePVPPanel::open());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "guild_battle_pvp_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/guild_battle_pvp_panel.png");
}

// The attack map under its heads-up screen: the opponent's five slots (a
// guard with three stars, a captain with one, the recommended three marked),
// both guilds with their counts and star bars, the phase line and the buttons.
TEST(GuildTournamentScreenshot, TheAttackMapOnTheOpponent) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w(std::move(backend), true);
    GuiManager::initStart();
    w.at(gbpvp::at({2027, 3, 4}, 20, 17) + 30);
    w.deliver<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"7001\" name: \"Iron Tide\" star: 27 medal: 1 region: 1 "
        "  playerlist { uid: \"3000100001\" name: \"Me\" level: 30 attackinfo { star: 3 } } } "
        "guildlist { guildid: \"7102\" name: \"Coral Reef\" star: 4 medal: 2 region: 2 "
        "  playerlist { uid: \"4000710201\" name: \"Saltmarsh\" level: 31 } "
        "  playerlist { uid: \"1\" npcidx: 1001 defendinfo { star: 3 } } "
        "  playerlist { uid: \"4000710203\" name: \"Brine\" level: 29 defendinfo { star: 1 } attackinfo { } } "
        "  playerlist { uid: \"4000710204\" name: \"Gull\" level: 25 buytimes: 1 } "
        "  playerlist { uid: \"2\" npcidx: 1002 } }");
    w.deliver<msg::DseNewGuildBattlePlayerInfo>("members: \"3000100001\"");
    w.gt().TJPos = 2;
    GuildBattlePvpScene::isFirst = true;
    SceneSystem::instance().initGuildBattlePvpScene();
    for (int i = 0; i < 20; ++i) w.frame(0.05f);
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "guild_battle_pvp_fight_ui.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/guild_battle_pvp_fight_ui.png");
}

}  // namespace
}  // namespace kh::test
