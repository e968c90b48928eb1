// The island guild war's map with its head-up screen drawn with the
// placeholder art by the SDL2 backend (offscreen driver): the devserver
// world's islands after an attack on island 2 (now the guild's, marked as
// taken), the fleet on it with the attack's cooldown running; and the
// end-of-war panel over the map.
// KH_UPDATE_REFERENCE=1 rewrites the reference.

#include "CampWarTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"

namespace kh::test {
namespace {

TEST(GuildWarScreenshot, TheIslandMapAfterAnAttack) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend), guildWarOptions());
    const long long now = 1700000000;
    w.clockAt(now);
    w.enterGuildWar(now);
    w.answer("DceGuildBattleMove", "target: 2", now);
    auto& war = GuildBattleSystem::instance();
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    ASSERT_EQ(war.getCurrentPortId(), 2);
    auto step = [&w] {
        SceneSystem::instance().rendScene();
        w.frame();
    };
    step();
    step();
    compareNextFrame(w.engine->director(), step, (w.tmp.path() / "guild_war_map.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/guild_war_map.png");
}

TEST(GuildWarScreenshot, TheEndOfTheWarOverTheMap) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend), guildWarOptions());
    const long long now = 1700000000;
    w.clockAt(now);
    w.enterGuildWar(now);
    w.answer("DceGuildBattleResult", "", now);
    ASSERT_TRUE(GuildBattleEndPanel::isOpen());
    auto step = [&w] {
        SceneSystem::instance().rendScene();
        w.frame();
    };
    step();
    step();
    compareNextFrame(w.engine->director(), step, (w.tmp.path() / "guild_war_end.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/guild_war_end.png");
}

}  // namespace
}  // namespace kh::test
