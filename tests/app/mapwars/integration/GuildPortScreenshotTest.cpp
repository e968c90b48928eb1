// The guild port's transport screen drawn with the placeholder art by the
// SDL2 backend (offscreen driver): the devserver world's rival transport on
// line 2 of the first sea area, the player without a ship.
// KH_UPDATE_REFERENCE=1 rewrites the reference.

#include "app/services/GuildTransportSystem.h"
#include "../CampWarTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/services/ServicesModules.h"

namespace kh::test {
namespace {

TEST(GuildPortScreenshot, TheTransportScreenWithARivalUnderWay) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    auto o = guildWarOptions();
    auto base = o.features;
    o.features = [base](ModuleSet& set) {
        base(set);
        addGuildModules(set);
    };
    CampWarWorld w(std::move(backend), o);
    const long long now = 1700000000;
    w.clockAt(now);
    w.state["guild"]["joined"] = "7001";
    GuildTransportSystem::instance().openPort();
    // The transport left ten minutes before.
    w.answer("DceGuildTransformation", "cmd: 0", now - 600);
    ASSERT_TRUE(GuildNewPortPanel::isOpen());
    w.frame();
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "guild_port.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/guild_port.png");
}

}  // namespace
}  // namespace kh::test
