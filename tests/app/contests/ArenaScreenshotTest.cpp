// The arena screen of a player ranked 120 drawn with the placeholder art by
// the SDL2 backend (offscreen driver): the own rank, score and fights left,
// the fight tab's rows above and at the player's own (fight, sweep, the own
// row's line-up button), compared with the committed reference in data/
// (KH_UPDATE_REFERENCE=1 rewrites it).

#include "ArenaTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/contests/screens/ArenaPanel.h"

namespace kh::test {
namespace {

TEST(ArenaScreenshot, TheFightTabOfAPlayerRanked120) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ArenaTestWorld w(std::move(backend));
    GuiManager::initStart();
    w.deliver<msg::DseArenaData>("rank: 120 score: 900 remaincount: 5");
    w.deliver<msg::DseArenaList>(
        "target8list {"
        " list { uid: \"40000201\" name: \"Tidewatch\" rank: 104 level: 24 score: 700 modelid: [\"110100\", \"110101\", \"0\"] isreserveship: [false, true, false] }"
        " list { uid: \"40000202\" name: \"Brightsail\" rank: 107 level: 23 score: 680 modelid: [\"110102\", \"0\", \"0\"] }"
        " list { uid: \"1001\" name: \"Patrol\" rank: 110 level: 20 score: 600 }"
        " list { uid: \"30001\" name: \"Commander\" rank: 120 level: 20 score: 900 modelid: [\"110100\", \"0\", \"0\"] } }"
        "enemylist { list { uid: \"40000301\" name: \"Blackflag\" rank: 125 level: 19 score: 450 } }");
    ASSERT_TRUE(ArenaPanel::open());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "arena_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/arena_panel.png");
}

}  // namespace
}  // namespace kh::test
