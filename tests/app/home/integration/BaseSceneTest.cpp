// The home-port scene: the buildings' press split, the press sound, the
// features behind the buildings with their level gates, and the hint flags.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <map>
#include <sstream>

#include "SceneWorld.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/PaperSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/ports/Fleet.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

namespace kh::test {
namespace {

using engine::Vec2;

TEST(BaseBuildings, OverlappingPairsSplitPressesAlongTheirLines) {
    struct Case {
        int id;
        Vec2 p;
        bool takes;
    };
    const Vec2 none{0, 0};
    const Case cases[] = {
        {BUILD_SHIPFACTORY, {150, 250}, false}, {BUILD_OILFACTORY, {150, 250}, true},
        {BUILD_SHIPFACTORY, {150, 300}, true},  {BUILD_OILFACTORY, {150, 300}, false},  // line at 298.4
        {BUILD_SHIPFACTORY, {200, 340}, true},  {BUILD_SHIPFACTORY, {200, 330}, false},  // 1.78x - 22 = 334
        {BUILD_SHIPFACTORY, {300, 410}, true},  {BUILD_SHIPFACTORY, {300, 400}, false},  // -0.2x + 463 = 403
        {BUILD_SHIPFACTORY, {370, 0}, true},    {BUILD_OILFACTORY, {370, 0}, true},     // beyond the pair
        {BUILD_TECH, {700, 450}, false},        {BUILD_YARD, {700, 450}, true},        // 0.42x + 147 = 441
        {BUILD_TECH, {800, 440}, true},         {BUILD_YARD, {800, 440}, false},       // -0.36x + 737 = 449
        {BUILD_TECH, {900, 900}, true},         {BUILD_YARD, {600, 0}, true},          // outside the span
        {BUILD_CENTER, {0, 0}, true},           {BUILD_STAFF, {5000, 5000}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BaseBuildingDIO::takesPress(c.id, c.p, none, none), c.takes) << c.id << " at " << c.p.x << "," << c.p.y;
    // The offsets move the lines with the picture.
    EXPECT_TRUE(BaseBuildingDIO::takesPress(BUILD_SHIPFACTORY, {160, 260}, {10, -50}, none));
    EXPECT_FALSE(BaseBuildingDIO::takesPress(BUILD_SHIPFACTORY, {160, 260}, {10, 40}, none));
}

// Every pixel the port's picture draws for a building takes a press for that
// building: the buildings asked in their layer's order, each through its hit
// area and its dividing line. The drawn shape is the building's highlight
// frame in the development atlas (the highlight is the building's silhouette).
TEST(HomePortPicture, EveryDrawnPixelOfABuildingPressesThatBuilding) {
    SceneWorld w;
    // The shipped building table names the atlas's frames.
    std::ifstream table(std::string(sourceDir()) + "/res/config/building.txt");
    ASSERT_TRUE(table) << "res/config/building.txt";
    std::string lineText;
    for (int row = 0; std::getline(table, lineText); ++row) {
        if (row < 2 || lineText.empty()) continue;  // the names and the types
        std::istringstream cols(lineText);
        std::string id, name, desc, icon;
        std::getline(cols, id, '\t'), std::getline(cols, name, '\t'), std::getline(cols, desc, '\t'), std::getline(cols, icon);
        w.models.rows.building[std::stoi(id)] = {std::stoi(id), name, desc, icon};
    }
    BuildingOptData::instance().processData();
    w.setPlayer(140);
    w.scenes().initBaseScene();
    w.frame();
    auto* scene = BaseScene::current();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->buildingList.size(), 7u);
    // Only the buildings are asked: whatever else lies over the port (the
    // screen's bars) is put out of the way.
    for (engine::Node* n = scene->buildingLayer.get(); n->getParent(); n = n->getParent())
        for (const auto& sibling : n->getParent()->getChildren())
            if (sibling.get() != n) sibling->setVisible(false);
    auto pressed = [scene] {
        int id = 0, lit = 0;
        for (const auto& [other, view] : scene->buildingList)
            if (view->img->isVisible()) id = other, ++lit;
        return lit == 1 ? id : lit == 0 ? 0 : -1;
    };
    std::map<std::string, SDL_Surface*> textures;
    for (const auto& [id, view] : scene->buildingList) {
        const auto& frame = view->img->getSpriteFrame();
        ASSERT_TRUE(frame && frame->texture) << id;
        const std::string path = frame->texture->path();
        ASSERT_TRUE(path.ends_with("base/base.png")) << "building " << id << " shows " << path;
        ASSERT_FALSE(frame->rotated);
        auto [it, fresh] = textures.try_emplace(path, nullptr);
        if (fresh) it->second = IMG_Load(path.c_str());
        SDL_Surface* texture = it->second;
        ASSERT_NE(texture, nullptr) << path;
        ASSERT_EQ(texture->format->BytesPerPixel, 4u);
        // The drawn rectangle in the image node: trimmed, moved by the offset.
        const engine::Rect r = frame->rect;
        const engine::Size size = view->img->getContentSize();
        const float left = size.width / 2 + frame->offset.x - r.size.width / 2;
        const float top = size.height / 2 + frame->offset.y + r.size.height / 2;
        int drawn = 0;
        std::map<int, int> elsewhere;  // the building that took it instead (0: none)
        for (int j = 0; j < static_cast<int>(r.size.height); ++j)
            for (int i = 0; i < static_cast<int>(r.size.width); ++i) {
                const auto* px = static_cast<const std::uint8_t*>(texture->pixels) +
                                 (static_cast<int>(r.origin.y) + j) * texture->pitch + (static_cast<int>(r.origin.x) + i) * 4;
                std::uint8_t r8, g8, b8, a8;
                SDL_GetRGBA(*reinterpret_cast<const Uint32*>(px), texture->format, &r8, &g8, &b8, &a8);
                if (a8 == 0) continue;
                ++drawn;
                const Vec2 at = view->img->convertToWorldSpace({left + i + 0.5f, top - j - 0.5f});
                w.touch().touchBegan(at);
                const int taker = pressed();
                w.touch().touchCancelled(at);
                if (taker != id) ++elsewhere[taker];
            }
        EXPECT_GT(drawn, 1000) << "building " << id << " is drawn";
        for (const auto& [taker, count] : elsewhere)
            ADD_FAILURE() << count << " of the " << drawn << " drawn pixels of building " << id << " press "
                          << (taker == 0 ? std::string("nothing") : "building " + std::to_string(taker));
    }
    for (auto& [path, surface] : textures) SDL_FreeSurface(surface);
}

// A building opens its feature through the feature's record: the level gate's
// toast, or the requests whose replies open the screen, in their order.
TEST(BaseBuildings, FeaturesBehindTheLevelGates) {
    SceneWorld w;
    w.addFeatureEntries();
    auto& captains = w.set.add<JianZhangSystem>();
    auto& science = w.set.add<ScienceSystem>();
    auto& ships = w.set.add<ShipSystem>();
    auto& planes = w.set.add<PlaneSystem>();
    w.set.add<PaperSystem>();
    loadShippedTexts({"panel_jianzhang_60jicheck", "ui_main_function_scientific"});
    struct Case {
        int id, level;
        const char* toast;  // what the gate shows ("" when it lets the player through)
        std::vector<std::string> requests;  // the first requests on the wire
        std::function<bool()> opening;      // what waits for the replies
    };
    const Case cases[] = {
        {BUILD_CENTER, 49, "The command centre opens at level 50", {}, [&] { return !captains.Open; }},
        {BUILD_CENTER, 50, "", {"DceExchangeCaptainCount"}, [&] { return captains.Open; }},
        {BUILD_STAFF, 17, "Opens at level 18", {}, [&] { return !w.models.services.called("openGuildNew"); }},
        {BUILD_STAFF, 18, "", {}, [&] { return w.models.services.called("openGuildNew"); }},
        {BUILD_TECH, 13, "Opens at level 14", {}, [&] { return !science.ScienceSystem_Open; }},
        {BUILD_TECH, 14, "", {}, [&] { return science.ScienceSystem_Open && science.openType == 1; }},
        {BUILD_SHIPFACTORY, 1, "",
         {"DcePaperPieceList", "DcePaperChargeCount", "DcePaperChange", "DcePaperList", "DceShipList"},
         [&] { return ships.ShipSystem_Open == SHIPSYSTEM_SHIPYARD; }},
        {BUILD_YARD, 1, "",
         {"DcePaperList", "DceShipList", "DceSoldierList", "DceCaptainList", "DceShipList", "DceSoldierList",
          "DceSoulList", "DceSeikoList"},
         [&] { return ships.ShipSystem_Open == SHIPSYSTEM_DOCK; }},
        {BUILD_OILFACTORY, 1, "", {}, [] { return OilSupplyPanel::isOpen(); }},
        {BUILD_AIRPORT, 139, "Opens at level 140", {}, [&] { return !planes.OpenPlaneCenterFlag; }},
        {BUILD_AIRPORT, 140, "", {"DceAirPlaneData"}, [&] { return planes.OpenPlaneCenterFlag; }},
    };
    for (const auto& c : cases) {
        w.setPlayer(c.level);
        w.clearCalls();
        w.sink->sent.clear();
        BaseBuildingDIO::openFeature(c.id);
        const std::string why = "building " + std::to_string(c.id) + " at level " + std::to_string(c.level);
        EXPECT_EQ(w.toasts(), *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{})
            << why;
        if (*c.toast) {
            EXPECT_TRUE(w.sink->sent.empty()) << why << ": below a gate nothing is sent";
        }
        const std::size_t n = std::min(c.requests.size(), w.sink->sent.size());
        EXPECT_EQ(std::vector<std::string>(w.sink->sent.begin(), w.sink->sent.begin() + static_cast<long>(n)),
                  c.requests)
            << why;
        EXPECT_TRUE(c.opening()) << why;
    }
}

// A building whose feature is absent has no record: a tap does nothing, its flag stays down.
TEST(BaseBuildings, ABuildingWithoutARecordDoesNothing) {
    SceneWorld w;
    w.setBuildings();
    w.setPlayer(60);
    w.scenes().initBaseScene();
    w.flags().setSupplyUseFlag(true);
    w.flags().setJianzhangUseFlag(true);
    BaseScene::showBuildFlag();
    for (int id = BUILD_CENTER; id <= BUILD_OILFACTORY; ++id) {
        w.clearCalls();
        w.sink->sent.clear();
        BaseBuildingDIO::openFeature(id);
        EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{}) << id;
        EXPECT_TRUE(w.sink->sent.empty()) << id;
        EXPECT_FALSE(BaseScene::current()->buildingTitleList.at(id)->flag_img->isVisible()) << id;
    }
    EXPECT_FALSE(OilSupplyPanel::isOpen());
}

class HomePort : public ::testing::Test {
protected:
    void SetUp() override {
        w.addFeatureEntries();
        w.setBuildings();
        w.setPlayer(30);
        w.scenes().initBaseScene();
        w.frame();
    }
    BaseBuildingDIO& building(int id) { return *BaseScene::getBuildingList()->at(id); }
    int sounds() {
        int n = 0;
        for (const auto& e : w.audio()->log()) n += e.what == "effect";
        return n;
    }
    SceneWorld w;
};

TEST_F(HomePort, SixBuildingsWithPlatesInTheirLayer) {
    auto* scene = BaseScene::current();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->buildingList.size(), 6u);
    EXPECT_EQ(scene->buildingLayer->getChildrenCount(), 6u);
    EXPECT_FLOAT_EQ(building(BUILD_SHIPFACTORY).dio->getPositionX(), -327.5f);
    EXPECT_EQ(building(BUILD_SHIPFACTORY).dio->getLocalZOrder(), 1000);
    EXPECT_EQ(building(BUILD_YARD).dio->getLocalZOrder(), 0);
    EXPECT_EQ(scene->buildingTitleList.at(BUILD_TECH)->txt->getString(), "Tech");
    // A change of the building records shows on the next entry.
    w.models.rows.building[BUILD_TECH].name = "Laboratory";
    BuildingOptData::instance().processData();
    w.scenes().initBaseScene();
    EXPECT_EQ(BaseScene::current()->buildingTitleList.at(BUILD_TECH)->txt->getString(), "Laboratory");
}

TEST_F(HomePort, TheAirportStandsBesideTheSixWhenTheTableHasItsRow) {
    w.models.rows.building[BUILD_AIRPORT] = {BUILD_AIRPORT, "Airport", "", "building_7.png"};
    w.scenes().initBaseScene();
    auto* scene = BaseScene::current();
    ASSERT_EQ(scene->buildingList.size(), 7u);
    EXPECT_EQ(BuildingOptData::instance().getBuildingList().size(), 6u) << "the model keeps its six records";
    EXPECT_EQ(scene->buildingTitleList.at(BUILD_AIRPORT)->txt->getString(), "Airport");
    // Its plate shows the free-build red dot from the airport's level on.
    auto plate = [] { return BaseScene::current()->buildingTitleList.at(BUILD_AIRPORT)->flag_img->isVisible(); };
    w.flags().setAirplaneBuildItemFlag(true);
    w.setPlayer(kAirportLevel - 1);
    BaseScene::showBuildFlag();
    EXPECT_FALSE(plate());
    w.setPlayer(kAirportLevel);
    BaseScene::showBuildFlag();
    EXPECT_TRUE(plate());
    // The aircraft centre's own tick redraws it when a free build falls due.
    auto& planes = w.set.add<PlaneSystem>();
    ServerClock::instance().setServerTime(100000);
    w.flags().setAirplaneBuildItemFlag(false);
    BaseScene::showBuildFlag();
    ASSERT_FALSE(plate());
    planes.lastGetGJ = planes.lastGetZJ = 1;
    planes.tickRefreshPlaneCenterCanUse();
    EXPECT_TRUE(plate()) << "a free build due lights the plate without another redraw";
}

TEST_F(HomePort, ThePressSoundOnlyForTheBuildingThatTakesThePress) {
    auto& yard = building(BUILD_SHIPFACTORY);
    yard.img->setContentSize({400, 400});
    yard.resetContentSize();
    const auto [A, B] = BaseScene::current()->pictureOffsets();
    (void)B;
    const Vec2 centre = SceneWorld::worldOf(*yard.dio);
    // The line moves with the picture: it is taken at the press's x less the offset.
    const float u = centre.x - A.x;
    // Below the shipyard's line: declined, no sound, no highlight.
    const Vec2 below{centre.x, 0.396f * u + 239 + A.y - 20};
    ASSERT_FALSE(BaseBuildingDIO::takesPress(BUILD_SHIPFACTORY, below, A, B));
    const int before = sounds();
    w.touch().touchBegan(below);
    EXPECT_FALSE(yard.img->isVisible());
    w.touch().touchEnded(below);
    EXPECT_EQ(sounds(), before);
    // Above it: taken, one sound, the highlight while held.
    const Vec2 above{centre.x, 0.396f * u + 239 + A.y + 20};
    w.touch().touchBegan(above);
    EXPECT_TRUE(yard.img->isVisible());
    EXPECT_EQ(sounds(), before + 1);
    w.clearCalls();
    w.sink->sent.clear();
    w.touch().touchEnded(above);
    EXPECT_FALSE(yard.img->isVisible());
    EXPECT_FALSE(w.sink->sent.empty()) << "the shipyard asks for its data";
}

TEST_F(HomePort, SlidingOffABuildingOpensNothing) {
    auto& centre = building(BUILD_CENTER);
    const Vec2 p = SceneWorld::worldOf(*centre.dio);
    w.clearCalls();
    w.sink->sent.clear();
    w.touch().touchBegan(p);
    w.touch().touchMoved({p.x + 300, p.y});
    w.touch().touchEnded({p.x + 300, p.y});
    EXPECT_EQ(w.fakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(w.sink->sent.empty());
    EXPECT_FALSE(centre.img->isVisible());
}

TEST_F(HomePort, HintFlagsFollowTheRedDots) {
    auto& f = w.flags();
    auto plate = [](int id) { return BaseScene::current()->buildingTitleList.at(id)->flag_img->isVisible(); };
    f.setJianzhangUseFlag(true);
    f.setGuildBossFlag(true);
    f.setSupplyUseFlag(true);
    w.setPlayer(49);
    BaseScene::showBuildFlag();
    EXPECT_FALSE(plate(BUILD_CENTER));  // below 50 never, whatever the captain flag says
    EXPECT_TRUE(plate(BUILD_STAFF));
    EXPECT_TRUE(plate(BUILD_OILFACTORY));
    EXPECT_FALSE(plate(BUILD_YARD));
    w.setPlayer(50);
    BaseScene::showBuildFlag();
    EXPECT_TRUE(plate(BUILD_CENTER));
    f.setVeveRoeFlag(true);
    BaseScene::showBuildFlag();
    EXPECT_TRUE(plate(BUILD_SHIPFACTORY));
    // Without a home-port scene nothing happens.
    w.scenes().initCampBattleScene();
    BaseScene::showBuildFlag();
    EXPECT_EQ(BaseScene::getBuildingList(), nullptr);
}

}  // namespace
}  // namespace kh::test
