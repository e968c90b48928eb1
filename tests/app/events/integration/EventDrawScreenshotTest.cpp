// The draw screens drawn with the placeholder art by the SDL2 backend
// (offscreen driver), compared with the committed references in data/:
// the lucky goddess with its pool, tokens and recent winners, and the ghost
// ship with its tokens, free exploration and ranking. KH_UPDATE_REFERENCE=1
// rewrites them.

#include <fstream>
#include <sstream>

#include "EventDrawTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/screens/EventDrawScreens.h"
#include "arena.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// The shipped English texts of the keys a draw screen shows.
void eventDrawShippedTexts(EventDrawTestWorld& w) {
    std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string key = line.substr(0, tab);
        if (key.rfind("panel_luckgirl", 0) == 0 || key.rfind("panel_tanbao", 0) == 0 ||
            key.rfind("panel_event_draw", 0) == 0 || key.rfind("panel_yy_activite_title", 0) == 0)
            w.text(key, line.substr(tab + 1));
    }
}

TEST(EventDrawScreenshot, TheLuckyGoddessWithItsPoolAndWinners) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventDrawTestWorld w(std::move(backend));
    eventDrawShippedTexts(w);
    w.switchPara(16, "100|900|0|0|0|0|0|0|10|100|2101|2102");
    w.bag({{2101, 2}, {2102, 1}});
    w.tapEntry(16);
    w.deliverText<msg::DseLuckyGoddessData>(
        "poolnum: 12000 data { name: \"Tidewatch\" drop { type: 4 count: 500 } } data { name: \"Greywake\" drop { type: 3 "
        "count: 5000 } }");
    ASSERT_TRUE(LuckGirlPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "lucky_goddess.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/lucky_goddess.png");
}

TEST(EventDrawScreenshot, TheGhostShipWithItsTokensAndRanking) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventDrawTestWorld w(std::move(backend));
    eventDrawShippedTexts(w);
    w.tapEntry(11);
    w.deliverText<msg::DseGhostShipData>("costfreeTimes: 1 totalcount: 12 canfree: true");
    w.deliverText<msg::DseRankList>(
        "type: 5 data { list { name: \"Greywake\" score: 120 } list { name: \"Tidewatch\" score: 96 } list { name: "
        "\"Saltmarsh\" score: 88 } }");
    ASSERT_TRUE(TanbaoPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "ghost_ship.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/ghost_ship.png");
}

}  // namespace
}  // namespace kh::test
