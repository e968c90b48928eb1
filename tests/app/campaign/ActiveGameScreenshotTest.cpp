// The combat-mode hub drawn with the placeholder art by the SDL2 backend
// (offscreen driver) for a level-22 player: the modes open at that level
// first, the rest grey with their opening level, compared with the committed
// reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include <fstream>

#include "PveWorld.h"
#include "ShippedCaptions.h"
#include "PveScreenshot.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

TEST(ActiveGameScreenshot, SideModeCardsOfALevel22Player) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    PveWorld w(std::move(backend));
    GuiManager::initStart();
    kh::test::loadShippedCaptions();
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    for (std::string line; std::getline(texts, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos) w.text(line.substr(0, tab), line.substr(tab + 1));
    w.level(22);
    ActiveGamePanel::isPVE = true;
    ASSERT_TRUE(ActiveGamePanel::open());

    compareFrameWithReference(w, "active_game_panel.png");
}

}  // namespace
}  // namespace kh::test
