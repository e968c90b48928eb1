// The military goods screen drawn with the placeholder art by the SDL2
// backend (offscreen driver): the recharge page with one reward ready and
// one not reached, compared with the committed reference in data/.
// KH_UPDATE_REFERENCE=1 rewrites it.

#include "ActivityEntryTaps.h"
#include "EventGoodsWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(EventGoodsScreenshot, TheMilitaryGoodsRechargePage) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGoodsWorld w(std::move(backend));
    w.switches({{77, "1"}});
    for (const auto& [key, text] : std::map<std::string, std::string>{
             {"panel_goods_jzzb_info", "Recharged #0#   Tokens #1# / #2#"},
             {"panel_goods_recharge", "Recharge #0#"},
             {"panel_goods_gift", "Gift #0#"},
             {"panel_goods_claimed", "Claimed"},
             {"panel_goods_ready", "Ready to claim"},
             {"panel_goods_locked", "Not reached yet"},
             {"panel_goods_claim", "Claim"},
             {"Config_MilitarygoodsSwitch_8_1", "Military goods"},
             {"Config_MilitarygoodsSwitch_9_1", "Recharge rewards"},
             {"Config_MilitarygoodsSwitch_10_1", "Challenge rewards"},
             {"Config_MilitarygoodsSwitch_11_1", "Discounted goods"},
             {"Config_MilitarygoodsSwitch_12_1", "Exchange shop"}})
        w.text(key, text);
    test::openActivityEntry(77);
    w.deliverText<msg::DseMilitaryGoodsData>(
        "result: 0 rechargetotal: 150 rechargedata { id: 1 state: 1 } rechargedata { id: 2 state: 0 } itmenum1: 5 itmenum2: 6");
    ASSERT_TRUE(ActivityJZZBPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "event_goods_military.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/event_goods_military.png");
}

}  // namespace
}  // namespace kh::test
