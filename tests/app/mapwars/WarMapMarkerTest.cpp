// The war maps' markers: on the camp-war map each port next to the fleet
// carries the bobbing marker with its caption above it, centred on it, so
// the caption does not cover the marker or the port's own picture; a fleet
// whose port the map does not hold is told so in English on either map.

#include <gtest/gtest.h>

#include "CampWarTestWorld.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/CampBattleScene.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

TEST(WarMapMarker, TheCaptionStandsCentredAboveItsMarker) {
    CampWarWorld w;
    w.clockAt(1700000000);
    PlayerOptData::instance().setCamp(1);
    // The fleet at port 4: port 1 (own camp) is a move, port 5 (another camp) an attack.
    w.enterWar("portid: 4 camplist { campid: 1 portlist { portid: 4 } portlist { portid: 1 } } "
               "camplist { campid: 3 portlist { portid: 5 } }");
    auto* scene = CampBattleScene::panel();
    ASSERT_NE(scene, nullptr);
    int markers = 0;
    for (int port : {1, 5}) {
        SCOPED_TRACE(port);
        const auto& n = scene->portNodes().at(port);
        ASSERT_TRUE(n.optTypeIcon);
        ++markers;
        const auto marker = n.optTypeIcon->getContentSize();
        engine::Label* caption = nullptr;
        for (const auto& c : n.optTypeIcon->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(c.get())) caption = l;
        ASSERT_NE(caption, nullptr);
        const auto box = caption->getBoundingBox();
        EXPECT_NEAR(box.getMidX(), marker.width / 2, 0.5f);
        EXPECT_GE(box.getMidY(), marker.height);
    }
    EXPECT_EQ(markers, 2);
}

bool toastedText(const CampWarWorld& w, const std::string& text) {
    const auto t = w.toastsSinceClear();
    return std::find(t.begin(), t.end(), text) != t.end();
}

TEST(WarMapMarker, AFleetAtAPortTheCampMapDoesNotHoldIsToldSo) {
    CampWarWorld w;
    w.clockAt(1700000000);
    PlayerOptData::instance().setCamp(1);
    w.enterWar("portid: 99 camplist { campid: 1 portlist { portid: 4 } portlist { portid: 1 } }");
    auto* scene = CampBattleScene::panel();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(toastedText(w, "Your fleet's port is not on the map (port 99)."));
    for (const auto& [port, n] : scene->portNodes()) EXPECT_FALSE(n.myPoint) << "no fleet drawn at port " << port;
}

TEST(WarMapMarker, AFleetAtAnIslandTheGuildMapDoesNotHoldIsToldSo) {
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
    w.clockAt(1700000000);
    w.state["guildWar"]["islandid"] = 99;
    w.enterGuildWar(1700000000);
    ASSERT_TRUE(GuildBattleScene::panel()) << "the island map opens";
    EXPECT_TRUE(toastedText(w, "Your fleet's port is not on the map (port 99)."));
}

}  // namespace
}  // namespace kh::test
