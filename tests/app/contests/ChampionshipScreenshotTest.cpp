// The championship's knockout bracket drawn with the placeholder art by the
// SDL2 backend (offscreen driver): five rounds from 32 servers, the winners
// marked, the champion and the server cheered for, compared with the
// committed reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "ChampionshipTestWorld.h"
#include "ScopedTimeZone.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/contests/screens/AllServerZBScreens.h"

namespace kh::test {
namespace {

TEST(ChampionshipScreenshot, TheKnockoutBracketWithItsChampion) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ScopedTimeZone tz("UTC0");
    ChampionshipTestWorld w(std::move(backend));
    GuiManager::initStart();
    w.clockAt(1804680000);  // 10 March 2027, no contest running
    w.zb().tick();
    // Server s meets s + 1; the lower number wins, except that server 8 beats 7 and goes on to win.
    std::string text = "type: 1 res: 0 step: 0 region: 8 encourage_server: 8 final { ";
    std::vector<int> servers;
    for (int s = 1; s <= 32; ++s) servers.push_back(s);
    int vsid = 10001;
    while (servers.size() > 1) {
        text += "round_list { ";
        std::vector<int> next;
        for (std::size_t j = 0; j + 1 < servers.size(); j += 2) {
            const int a = servers[j], d = servers[j + 1];
            const bool defenderWins = d == 8;
            text += "group_vs { attack_region: " + std::to_string(a) + " defend_region: " + std::to_string(d) +
                    " isdone: true result: " + (defenderWins ? "2" : "1") + " vsid: " + std::to_string(vsid++) + " } ";
            next.push_back(defenderWins ? d : a);
        }
        text += "} ";
        servers = next;
    }
    text += "}";
    w.deliver<msg::DseGroupArenaData>(text);
    ASSERT_EQ(*w.zb().championRegion, 8);
    ASSERT_TRUE(AllServerZBPlayoffPanel::open());
    ASSERT_FALSE(w.framed());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "allserver_zb_playoff_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/allserver_zb_playoff_panel.png");
}

}  // namespace
}  // namespace kh::test
