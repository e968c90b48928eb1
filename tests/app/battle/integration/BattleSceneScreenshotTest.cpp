// The battle scene drawn by the SDL2 backend (offscreen driver) with the
// placeholder art, on the recorded battle with pinned random sources: the
// opening's speed duel, a frame in the middle of the second round, and the
// result screen. KH_UPDATE_REFERENCE=1 rewrites the references.

#include <gtest/gtest.h>

#include "BattleSceneWorld.h"
#include "app/client/KeelHaven.h"
#include "app/shell/core/StartupGlobals.h"

namespace kh::test {
namespace {

struct Moment {
    const char* name;
    // How far the battle is played before the picture.
    std::function<bool(BattleSceneWorld&)> ready;
};
void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }

class BattleSceneScreenshot : public ::testing::TestWithParam<Moment> {};

TEST_P(BattleSceneScreenshot, MatchesTheReference) {
    std::string error;
    auto backend = SceneWorld::offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    BattleSceneWorld w(std::move(backend));
    w.startRecorded();
    ASSERT_TRUE(w.until([&] { return GetParam().ready(w); }, 200)) << GetParam().name;
    w.shoot(std::string("battle/data/") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, BattleSceneScreenshot,
    ::testing::Values(
        // The speed duel's banner over the fleets, 2.8 s into the opening.
        Moment{"battle_intro", [](BattleSceneWorld& w) { return w.now - w.placedAt >= 2.8; }},
        // The fourth action's torpedo half-way to its target.
        Moment{"battle_mid", [](BattleSceneWorld& w) { return w.started.size() >= 5 && w.now - w.startTimes[4] >= 0.4; }},
        Moment{"battle_result", [](BattleSceneWorld& w) { return w.resultOpen(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The opening over the field's animated sea, where the window's renderer
// takes shader programs (the start-up's probe of the engine decides, as in
// the client).
TEST(BattleSceneScreenshotSea, TheOpeningOverTheAnimatedSea) {
    std::string error;
    auto backend = SceneWorld::offscreen(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    BattleSceneWorld w(std::move(backend));
    KeelHaven::probeShaderSupport();
    if (!StartupGlobals::instance().CONFIG_USE_SHADER) GTEST_SKIP() << "no shader programs on this window's renderer";
    w.startRecorded();
    ASSERT_TRUE(w.until([&] { return w.now - w.placedAt >= 2.8; }, 200));
    auto sea = std::dynamic_pointer_cast<BattleSeaback>(w.scene()->background);
    ASSERT_NE(sea, nullptr);
    EXPECT_TRUE(sea->isvalid);
    w.shoot("battle/data/battle_sea");
}

}  // namespace
}  // namespace kh::test
