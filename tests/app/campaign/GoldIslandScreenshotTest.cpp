// The gold island screen drawn with the placeholder art by the SDL2 backend
// (offscreen driver) after an open reply of sea 2, page 1 (a rival's island
// with its helper, a rival alone whom the player may offer to guard, the
// player's own island, three free ones), compared with
// the committed reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include <fstream>

#include "PveWorld.h"
#include "PveScreenshot.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(GoldIslandScreenshot, APageWithRivalsAndTheOwnIsland) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    PveWorld w(std::move(backend));
    GuiManager::initStart();
    // The screen's shipped English texts.
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    for (std::string line; std::getline(texts, line);)
        if (line.rfind("panel_guard_goldisland_", 0) == 0)
            if (const auto tab = line.find('\t'); tab != std::string::npos) w.text(line.substr(0, tab), line.substr(tab + 1));
    w.level(40);

    msg::DseGoldIslandOpen pkg;
    pkg.set_seatype(2);
    pkg.set_subtype(1);
    pkg.set_occupyislandid(20105);
    pkg.set_helpislandid(-1);
    pkg.set_lasttime(5400);
    auto* rival = pkg.add_occupyinfo();
    rival->set_islandid(20102);
    rival->set_username("Tidewatch");
    rival->set_ownerlevel(41);
    rival->set_isoccupy(true);
    rival->set_ishelp(true);
    rival->set_helpername("Greywake");
    rival->set_helperlevel(44);
    rival->set_lasttime(3725);
    auto* alone = pkg.add_occupyinfo();
    alone->set_islandid(20104);
    alone->set_username("Saltmere");
    alone->set_ownerlevel(39);
    alone->set_isoccupy(true);
    alone->set_lasttime(1800);
    auto* own = pkg.add_occupyinfo();
    own->set_islandid(20105);
    own->set_username("Commander");
    own->set_ownerlevel(40);
    own->set_isoccupy(true);
    own->set_lasttime(5400);
    w.deliver(pkg);
    ASSERT_TRUE(GuardGoldIslandPanel::isOpen());
    LoadingFrame::instance().LoadingFrame_Hide();

    compareFrameWithReference(w, "guard_goldisland_panel.png");
}

}  // namespace
}  // namespace kh::test
