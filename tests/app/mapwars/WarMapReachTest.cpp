// Every port of the three war maps can be brought into the open: among the
// map positions a drag may reach (the map's edges never come inside the
// screen's), one shows the port's picture and name inside the window and
// clear of everything the head-up screen draws, so a player sees it and can
// tap it. Drawn by the SDL2 backend (offscreen driver), whose real fonts
// measure the texts as a window draws them, on the shipped tables and layouts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CampWarTestWorld.h"
#include "DrawnBoxes.h"
#include "ScreenshotCompare.h"
#include "app/kit/GlobalSystem.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/GlobalCampBattleScene.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/models/PlayerOptData.h"

namespace kh::test {
namespace {

using engine::Node;
using engine::Rect;

void hudBoxes(const Node& n, const Rect& screen, std::vector<Rect>& out) {
    if (!n.isVisible()) return;
    if (drawn::shown(n) && n.getContentSize().width > 0 && n.getContentSize().height > 0)
        for (const auto& b : drawn::boxes(n))
            // A layer as large as the screen holds the screen's parts; it draws nothing itself.
            if (b.size.width * b.size.height < screen.size.width * screen.size.height / 2) out.push_back(b);
    for (const auto& c : n.getChildren()) hudBoxes(*c, screen, out);
}

Rect moved(const Rect& r, float dx, float dy) { return {r.getMinX() + dx, r.getMinY() + dy, r.size.width, r.size.height}; }

bool inside(const Rect& r, const Rect& screen) {
    return r.getMinX() >= screen.getMinX() && r.getMaxX() <= screen.getMaxX() && r.getMinY() >= screen.getMinY() &&
           r.getMaxY() <= screen.getMaxY();
}

// The names of the map's ports (`prefix` followed by the id) that no reachable
// map position shows in the open.
std::vector<std::string> portsOutOfReach(Node& map, const std::string& prefix) {
    const auto size = engine::Engine::current().director().getVisibleSize();
    const Rect screen{0, 0, size.width, size.height};
    std::vector<Rect> hud;
    hudBoxes(*SceneSystem::instance().currentUI->container, screen, hud);
    EXPECT_FALSE(hud.empty()) << "the head-up screen draws nothing";
    // The drag's range: the map image's edges stay at or past the side limit
    // R and the screen's top and bottom.
    auto* bg = map.getChildByName("bg");
    EXPECT_NE(bg, nullptr);
    if (!bg) return {"(no map image)"};
    const float W = bg->getContentSize().width * bg->getScaleX(), H = bg->getContentSize().height * bg->getScaleY();
    const float R = GlobalSystem::getLeftAndRight().second, h = size.height;
    const float x0 = std::min(R - W / 2, W / 2 - R), x1 = std::max(R - W / 2, W / 2 - R);
    const float y0 = std::min(h / 2 - H / 2, H / 2 - h / 2), y1 = std::max(h / 2 - H / 2, H / 2 - h / 2);
    const auto at = map.getPosition();
    std::vector<std::string> out;
    for (const auto& port : map.getChildren()) {
        if (port->getName().rfind(prefix, 0) != 0) continue;
        std::vector<Rect> parts;
        for (const char* part : {"icon", "portName"})
            if (auto* p = port->getChildByName(part))
                for (const auto& b : drawn::boxes(*p)) parts.push_back(b);
        EXPECT_FALSE(parts.empty()) << port->getName() << " draws no picture";
        bool reached = false;
        for (float px = x0; px <= x1 + 0.5f && !reached; px += 8)
            for (float py = y0; py <= y1 + 0.5f && !reached; py += 8) {
                reached = true;
                for (const auto& part : parts) {
                    const auto b = moved(part, px - at.x, py - at.y);
                    if (!inside(b, screen) ||
                        std::any_of(hud.begin(), hud.end(), [&](const Rect& u) { return drawn::over(b, u, 0); })) {
                        reached = false;
                        break;
                    }
                }
            }
        if (!reached) out.push_back(port->getName());
    }
    return out;
}

TEST(WarMapReach, EveryCampWarPortCanBeDraggedClearOfTheHud) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend));
    w.enterStartingCampWar();
    ASSERT_NE(CampBattleScene::panel(), nullptr);
    for (int i = 0; i < 3; ++i) w.frame();
    EXPECT_EQ(portsOutOfReach(*CampBattleScene::panel()->mapLayer(), "port_"), std::vector<std::string>{});
}

TEST(WarMapReach, EveryCrossServerWarPortCanBeDraggedClearOfTheHud) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend));
    w.enterRunningCrossServerWar();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 3; ++i) w.frame();
    EXPECT_EQ(portsOutOfReach(*GlobalCampBattleScene::panel()->mapLayer(), "port_"), std::vector<std::string>{});
}

TEST(WarMapReach, EveryGuildWarIslandCanBeDraggedClearOfTheHud) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    CampWarWorld w(std::move(backend), guildWarOptions());
    constexpr long long kNow = 1700000000;
    w.clockAt(kNow);
    w.enterGuildWar(kNow);
    ASSERT_NE(GuildBattleScene::panel(), nullptr);
    for (int i = 0; i < 3; ++i) {
        SceneSystem::instance().rendScene();
        w.frame();
    }
    EXPECT_EQ(portsOutOfReach(*GuildBattleScene::panel()->container, "island_"), std::vector<std::string>{});
}

}  // namespace
}  // namespace kh::test
