// The flower giving's screen drawn with the placeholder art by the SDL2
// backend (offscreen driver): the free givings, score and place, the ranking
// and the two giving buttons with their prices, compared with the committed
// reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include "EventGuildWorld.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"
#include "app/events/ActivityGHSYSystem.h"

namespace kh::test {
namespace {

TEST(EventGuildScreenshot, TheFlowerGivingScreen) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    EventGuildWorld w(std::move(backend));
    GuiManager::initStart();
    w.text("panel_ActivityGHSY_title", "Flower Giving");
    w.text("panel_ActivityGHSY_free", "Free givings left:");
    w.text("panel_ActivityGHSY_score", "Score:");
    w.text("panel_ActivityGHSY_rank", "Place:");
    w.text("panel_ActivityGHSY_give_one", "Give one");
    w.text("panel_ActivityGHSY_give_ten", "Give ten");
    w.deliver<msg::DseShineTimesAction>(
        "opt: 1 res: 0 freetimes: 3 score: 120 rank: 2 seniorcaptain: 1 "
        "rankdata { uid: \"20001\" name: \"Admiral Vance\" score: 300 } "
        "rankdata { uid: \"30001\" name: \"Commander\" score: 120 } "
        "rankdata { uid: \"20002\" name: \"Captain Reyes\" score: 90 }");
    ASSERT_TRUE(ActivityGHSYPanel::isOpen());
    ASSERT_FALSE(w.framed());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "guild_event_flowers.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/events/data/guild_event_flowers.png");
}

}  // namespace
}  // namespace kh::test
