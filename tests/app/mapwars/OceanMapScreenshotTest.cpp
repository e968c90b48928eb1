// The ocean battle's map with its screen drawn with the placeholder art by
// the SDL2 backend (offscreen driver): the test room's ports around the
// player's home port, an attack under way from port 1 to port 3 with its
// arrow line and its entry among the running actions, the room clock and
// the chat strip. KH_UPDATE_REFERENCE=1 rewrites the reference.

#include "OceanWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(OceanMapScreenshot, TheRoomWithAnAttackUnderWay) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    OceanWorld w(std::move(backend));
    const long long now = 1780000000;
    w.enterMap(now);
    ASSERT_TRUE(AtlanticeBattleUI::IsOpen());
    std::string refresh = oceanRoomText(now - 3 * 3600);
    refresh.replace(0, refresh.find(" roomid"), "opcode: 13 ret: 0");
    refresh += " ports { portid: 3 owner: 'npc3' soldiernum: 200 actions { type: 1 uid: '" + kOceanUid +
               "' srcport: 1 starttime: " + std::to_string(now) + " duration: 60 } }";
    // The refresh lists port 3 twice: the later record is the one with the attack.
    auto reply = oceanReply(refresh);
    reply.mutable_ports()->SwapElements(2, reply.ports_size() - 1);
    reply.mutable_ports()->RemoveLast();
    w.deliver(reply);
    w.deliverText("opcode: 28 chat { name: 'Admiral Reyes' message: 'Fair winds.' createtime: 5 }");
    w.mapFrame();
    ASSERT_EQ(AtlanticeBattleScene::current()->lineCount(), 1u);
    compareNextFrame(w.engine->director(), [&w] { w.mapFrame(); }, (w.tmp.path() / "ocean_map.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/mapwars/data/ocean_map.png");
}

}  // namespace
}  // namespace kh::test
