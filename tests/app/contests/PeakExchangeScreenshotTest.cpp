// The peak challenge's exchange drawn with the placeholder art by the SDL2
// backend (offscreen driver): its shop's row with the price in achievement
// points and the points held, compared with the committed reference in
// data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "ChampionshipTestWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/screens/ContestExchangeScreens.h"

namespace kh::test {
namespace {

TEST(PeakExchangeScreenshot, TheExchangeWithItsRowAndThePointsHeld) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ChampionshipTestWorld w(std::move(backend));
    GuiManager::initStart();
    // The tables' own texts, so that the row's item reads by its name.
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/configLocalText.txt");
    for (std::string line; std::getline(texts, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
    w.deliver<msg::DseUserTeamData>("battleachive: 240");
    ASSERT_TRUE(DianFengTiaozhanDHPanel::open());
    ASSERT_FALSE(w.framed());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "dianfengtiaozhan_dh_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/dianfengtiaozhan_dh_panel.png");
}

}  // namespace
}  // namespace kh::test
