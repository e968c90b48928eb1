// The island guild war's map with its head-up screen drawn with the
// placeholder art by the SDL2 backend (offscreen driver): the devserver
// world's islands after an attack on island 2 (now the guild's, marked as
// taken), the fleet on it with the attack's cooldown running; and the
// end-of-war panel over the map.
// KH_UPDATE_REFERENCE=1 rewrites the reference.

#include <functional>

#include "CampWarTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"

namespace kh::test {
namespace {

constexpr long long kShotNow = 1700000000;

// The guild war entered at kShotNow, `then` run on the world, and the next
// frame compared with data/<name>.
void shootGuildWar(const std::string& name, const std::function<void(CampWarWorld&)>& then) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend), guildWarOptions());
    w.clockAt(kShotNow);
    w.enterGuildWar(kShotNow);
    then(w);
    if (::testing::Test::HasFatalFailure()) return;
    auto step = [&w] {
        SceneSystem::instance().rendScene();
        w.frame();
    };
    step();
    step();
    compareNextFrame(w.engine->director(), step, (w.tmp.path() / name).string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/" + name);
}

TEST(GuildWarScreenshot, TheIslandMapAfterAnAttack) {
    shootGuildWar("guild_war_map.png", [](CampWarWorld& w) {
        w.answer("DceGuildBattleMove", "target: 2", kShotNow);
        ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
        ASSERT_EQ(GuildBattleSystem::instance().getCurrentPortId(), 2);
        GuildBattleSystem::instance().update();  // a second of the attack's cooldown
    });
}

TEST(GuildWarScreenshot, TheEndOfTheWarOverTheMap) {
    shootGuildWar("guild_war_end.png", [](CampWarWorld& w) {
        w.answer("DceGuildBattleResult", "", kShotNow);
        ASSERT_TRUE(GuildBattleEndPanel::isOpen());
    });
}

}  // namespace
}  // namespace kh::test
