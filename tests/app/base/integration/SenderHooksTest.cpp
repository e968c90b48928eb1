// The request table's hooks as the running client binds them: chunked bulk
// requests leave spaced on the frame clock and stop with their screen, the
// level and VIP guards read the player model, and calls into screens and
// controllers reach their owners' typed ports.

#include "app/base/SenderHooks.h"

#include <gtest/gtest.h>

#include "../../home/integration/SceneWorld.h"
#include "ContestsFake.h"
#include "app/models/PlayerOptData.h"
#include "app/protocol/PkgMap.h"
#include "FleetFake.h"
#include "equipment.pb.h"

using namespace kh;

namespace {

// Builds n distinct ids, so ids(3) gives p0, p1 and p2; zero or less gives an empty list.
std::vector<std::string> ids(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("p" + std::to_string(i));
    return out;
}

// Counts exact matches of a message name in the sink's list, which keeps growing until a test
// clears it.
long count(const test::SceneWorld& w, const std::string& name) {
    return std::count(w.sink->sent.begin(), w.sink->sent.end(), name);
}

}  // namespace

TEST(SenderHooks, ChunkedRequestsLeaveSpacedOnTheFrameClock) {
    struct Case {
        const char* what;
        // Takes the sender as an argument, so the table can be built before any world or hooks
        // exist.
        std::function<void(SocketSender&)> request;
        const char* message;
        float spacing;
    };
    const Case cases[] = {
        {"precision decomposition", [](SocketSender& s) { s.GetDecomposeSeiko(ids(1000)); }, "DceDecomposeSeiko", 0.1f},
        {"part decomposition", [](SocketSender& s) { s.DecomposeParts(ids(1000)); }, "DceDecomposeParts", 0.2f},
    };
    for (const auto& c : cases) {
        // A new world for each case, so one case's pending chunks and sent names are not counted
        // in the next.
        test::SceneWorld w;
        w.scenes().initGuildBattleScene();  // a mode screen to own the sends
        addSenderHooks(w.set);
        // Drops whatever the set-up sent, so the counts below start from zero.
        w.sink->sent.clear();
        c.request(SocketSender::instance());
        EXPECT_EQ(count(w, c.message), 0) << c.what << ": even the first chunk waits one spacing";
        // Half a spacing puts every later check midway between two due times. With 0.1 the clock
        // reads 0.15, 0.25 and 0.35 while chunks fall due at 0.1, 0.2 and 0.3, so float rounding
        // cannot move a chunk across a check.
        w.frame(c.spacing / 2);
        for (int chunk = 1; chunk <= 3; ++chunk) {
            w.frame(c.spacing);
            EXPECT_EQ(count(w, c.message), chunk) << c.what;
        }
        // The 1000 ids make three chunks; running on shows that no fourth follows.
        w.run(1);
        EXPECT_EQ(count(w, c.message), 3) << c.what;
    }
}

TEST(SenderHooks, ChunksNotYetSentAreDroppedWithTheirScreen) {
    test::SceneWorld w;
    w.scenes().initGuildBattleScene();
    addSenderHooks(w.set);
    w.sink->sent.clear();
    SocketSender::instance().GetDecomposeSeiko(ids(1000));
    // 0.15 lies between the first chunk at 0.1 and the second at 0.2, so exactly one has left and
    // the others are still waiting.
    w.frame(0.15f);
    ASSERT_EQ(count(w, "DceDecomposeSeiko"), 1);
    w.scenes().initCampBattleScene();  // the screen is replaced
    // Long enough for the remaining chunks to have fallen due, had they survived the change of
    // screen.
    w.run(1);
    EXPECT_EQ(count(w, "DceDecomposeSeiko"), 1);
}

TEST(SenderHooks, LevelAndVipGuardsReadThePlayer) {
    struct Case {
        const char* what;
        int level, vip;
        std::function<void(SocketSender&)> request;
        const char* message;
        bool sent;
    };
    // Each pair straddles its limit by one, 49 and 50 or 2 and 3, with the other value held fixed
    // so that only the guard under test can change the result.
    const Case cases[] = {
        {"limited captain below level 50", 49, 0, [](SocketSender& s) { s.getLimitCaptain(1); }, "DceBuyLimitCaptain",
         false},
        {"limited captain at level 50", 50, 0, [](SocketSender& s) { s.getLimitCaptain(1); }, "DceBuyLimitCaptain", true},
        {"automatic guild battle below VIP 3", 60, 2, [](SocketSender& s) { s.guildBattleSetAI(1); },
         "DceGuildBattleAuto", false},
        {"automatic guild battle at VIP 3", 60, 3, [](SocketSender& s) { s.guildBattleSetAI(1); }, "DceGuildBattleAuto",
         true},
    };
    for (const auto& c : cases) {
        test::SceneWorld w;
        w.setPlayer(c.level);
        PlayerOptData::instance().setViplevel(c.vip);
        addSenderHooks(w.set);
        w.sink->sent.clear();
        c.request(SocketSender::instance());
        EXPECT_EQ(count(w, c.message), c.sent ? 1 : 0) << c.what;
    }
}

TEST(SenderHooks, ScreensAndControllersAnswerThroughTheirPorts) {
    test::SceneWorld w;
    addSenderHooks(w.set);
    auto& sender = SocketSender::instance();
    // Sends the request, then reads the type back from the packet left in the shared map.
    auto robberyType = [&] {
        sender.GetRobberyList(7);
        return ProtocolSlot::instance().pkgMap->GetPkg<msg::DceRobberyList>().type();
    };
    EXPECT_EQ(robberyType(), 1);  // no plunder screen yet
    // The port's 5 arrives as type 2, which differs from both the fallback 1 and the raw answer.
    test::ContestsFake::instance().answer("getPartType", 5);
    EXPECT_EQ(robberyType(), 2);
}
