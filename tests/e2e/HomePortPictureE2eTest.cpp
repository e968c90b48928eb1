// The home port's picture against the local server: each building, pressed
// by touch at the middle of the building its picture draws (the drawn part
// of its highlight, which has the building's shape), lights up while held
// and opens its own screen; and no text of the home port lies over another,
// for a new commander and for one of level 140.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Explorer.h"
#include "PlayLoopE2eKit.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/home/BaseScene.h"
#include "app/services/screens/GuildScreens.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TouchDispatcher.h"

using namespace kh;

namespace {

// The screen point at the middle of the building drawn for `id`.
std::optional<engine::Vec2> middleOfDrawnBuilding(int id) {
    auto* scene = BaseScene::current();
    if (scene == nullptr || !scene->buildingList.contains(id)) return std::nullopt;
    const auto& b = *scene->buildingList.at(id);
    const auto& frame = b.img->getSpriteFrame();
    // A development placeholder draws no building.
    if (!frame || !frame->texture || frame->texture->path().starts_with("placeholder:")) return std::nullopt;
    return b.dio->convertToWorldSpace(b.img->getPosition() + frame->offset);
}

std::vector<std::string> textsOverTexts(test::DevRun& run) {
    test::Explorer eye(run.world, run.control, {});
    eye.judgeTexts();
    std::vector<std::string> out;
    for (const auto& f : eye.findings())
        if (f.invariant == test::judge::invariant::kTextOverText) out.push_back(f.what + ": " + f.detail);
    return out;
}

}  // namespace

TEST(HomePortPictureE2e, EachBuildingPressedWhereItIsDrawnOpensItsScreen) {
    struct Case {
        int id;
        const char* building;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {BUILD_CENTER, "command centre", [] { return JianzhangPanel::isOpen(); }},
        {BUILD_STAFF, "barracks", [] { return GuildNewPanel::isOpen(); }},
        {BUILD_TECH, "academy", [] { return ScienceCenterPanel::isOpen(); }},
        {BUILD_SHIPFACTORY, "shipyard", [] { return ShipyardPanel::isOpen(); }},
        {BUILD_YARD, "dock", [] { return DockPanel::isOpen(); }},
        {BUILD_OILFACTORY, "oil refinery", [] { return OilSupplyPanel::isOpen(); }},
        {BUILD_AIRPORT, "airport", [] { return PlaneCenterPanel::isOpen(); }},
    };
    for (const auto& c : cases) {
        test::LoopRun run;
        ASSERT_TRUE(run.homeSettled()) << run.world.status();
        ASSERT_TRUE(BaseScene::current()->bg->getSpriteFrame()->texture->path().ends_with("base/base.png"))
            << "the home port shows its own picture";
        const auto at = middleOfDrawnBuilding(c.id);
        ASSERT_TRUE(at.has_value()) << "no picture of the " << c.building;
        auto& touch = run.world.engine->touch();
        touch.touchBegan(*at);
        EXPECT_TRUE(BaseScene::current()->buildingList.at(c.id)->img->isVisible()) << "the " << c.building << " lights up";
        touch.touchEnded(*at);
        EXPECT_TRUE(run.until(c.opened)) << "the " << c.building << " at " << at->x << "," << at->y
                                         << " opens nothing: " << run.world.status();
    }
}

TEST(HomePortPictureE2e, NoTextOfTheHomePortLiesOverAnother) {
    {
        test::DevRun run({"--quiet", "--player-level", "12"});
        ASSERT_TRUE(run.homeSettled()) << run.world.status();
        run.world.advance(1);
        EXPECT_EQ(textsOverTexts(run), std::vector<std::string>{}) << "at level 12";
    }
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    run.world.advance(1);
    EXPECT_EQ(textsOverTexts(run), std::vector<std::string>{}) << "at level 140";
}
