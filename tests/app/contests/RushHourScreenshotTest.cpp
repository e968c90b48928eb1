// The rush-hour ladder's main screen and its shop drawn with the placeholder
// art by the SDL2 backend (offscreen driver): the step and its countdown, the
// grade and stars, the fights left, the place, three opponents and the
// screen's buttons; the shop's goods with their prices and the honour held.
// Compared with the committed references in data/ (KH_UPDATE_REFERENCE=1
// rewrites them).

#include "CrossServerTestWorld.h"
#include "ScopedTimeZone.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/models/PlayerOptData.h"

namespace kh::test {
namespace {

TEST(RushHourScreenshot, TheLadder) {
    ScopedTimeZone tz("UTC");
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CrossServerTestWorld w(std::move(backend));
    w.table("rankStar.txt", "1\tBronze I\t3\ta\ta\ta\ta\n2\tBronze II\t3\ta\ta\ta\ta\n3\tBronze III\t3\ta\ta\ta\ta\n");
    GuiManager::initStart();
    w.clockAt(1798761600 + 2 * 86400 + 12 * 3600);  // 3 January 2027, noon: the ranking phase
    RushHourSystem::instance().OpenPanel();
    w.deliver<msg::DseRushHourOp>(
        "op_type: 0 res: 0 grade: 2 star: 1 challenge_count: 3 my_rank: 42 "
        "opponent_list { uid: \"a\" name: \"Stormcaller\" level: 44 grade: 2 region: 3 } "
        "opponent_list { uid: \"b\" name: \"Tidewarden\" level: 41 grade: 3 region: 5 defeated: true } "
        "opponent_list { uid: \"c\" name: \"Saltspray\" level: 39 grade: 1 region: 2 }");
    ASSERT_TRUE(RushHourPanel::isOpen());
    ASSERT_FALSE(w.waiting());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "rush_hour_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/rush_hour_panel.png");
}

TEST(RushHourScreenshot, TheShop) {
    ScopedTimeZone tz("UTC");
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CrossServerTestWorld w(std::move(backend));
    w.table("rankshop.txt", "1\t1001\t100\n2\t1002\t250\n3\t1010\t150\n");
    w.table("item.txt", "1001\tSmall Gold Pack\n1002\tLarge Gold Pack\n1010\tRepair Kit\n");
    // The goods' names as the shipped configuration texts give them.
    auto& texts = Config_LocaleText::instance().data;
    texts.set("Config_item_1_1001", "Small Gold Pack");
    texts.set("Config_item_1_1002", "Large Gold Pack");
    texts.set("Config_item_1_1010", "Repair Kit");
    GuiManager::initStart();
    w.clockAt(1798761600 + 2 * 86400 + 12 * 3600);
    PlayerOptData::instance().setRush_honor(200);
    RushHourShopPanel::new_();
    ASSERT_TRUE(RushHourShopPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "rush_hour_shop.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/contests/data/rush_hour_shop.png");
}

}  // namespace
}  // namespace kh::test
