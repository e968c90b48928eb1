// The general activity window drawn with the placeholder art by the SDL2
// backend (offscreen driver): opened from the start activity on its page of
// seven opening gifts, two claimed, two waiting and the rest still to come,
// with the page menu beside it; compared with the committed reference in
// data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include <fstream>

#include "ActivityHubWorld.h"
#include "ShippedCaptions.h"
#include "ScreenshotCompare.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(ActivityHubScreenshot, TheOpeningGiftsPageOfTheGeneralWindow) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    ActivityHubWorld w(std::move(backend));
    GuiManager::initStart();
    kh::test::loadShippedCaptions();
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    for (std::string line; std::getline(texts, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos) w.text(line.substr(0, tab), line.substr(tab + 1));
    msg::DseActivityData data;
    data.set_oil_noon(true);
    data.set_signin(3);
    data.set_start_received_days(2);
    data.set_start_avalible_days(4);
    ActivityHub::instance().setActivityPanelFlag(true, ActivityPanelView::Rebate);
    w.deliver(data);
    ASSERT_TRUE(ActivityPanel::isOpen());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "activity_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/activities/data/activity_panel.png");
}

}  // namespace
}  // namespace kh::test
