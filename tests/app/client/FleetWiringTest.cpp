// The fleet and gear as the production module order wires them: the grade
// colours that refit stars and captain ranks are drawn in, the captain
// speciality's ship-type names, and the plain line-up reply reaching the
// stage tower's fleet; the captain data arming the captain shop's reminder.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "app/base/AppEnvironment.h"
#include "app/base/QualitySystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/RefitSystem.h"
#include "app/protocol/ProtocolMgr.h"
#include "fleet.pb.h"
#include "equipment.pb.h"
#include "app/base/SceneSystem.h"
#include "app/connection/Transport.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/kit/AlertFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "login.pb.h"
#include "platform/NativeBridge.h"
#include "app/shell/core/Alerts.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "app/base/AppNeeds.h"

using namespace kh;

namespace {

class FleetWiring : public ::testing::Test {
protected:
    void SetUp() override {
        world.boot();
        ASSERT_TRUE(AppNeeds::bound());
        AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);
    }
    test::AppWorld world;
};

std::array<int, 3> grade(int q) { return QualitySystem::rgbOrWhite(q); }

TEST_F(FleetWiring, RefitStarsAndCaptainRanksTakeTheGradeColours) {
    const std::array<int, 3> white{255, 255, 255};
    struct Case {
        int star, quality;
    } stars[] = {{1, 3}, {2, 4}, {5, 5}, {6, 6}};
    for (const auto& c : stars) {
        EXPECT_EQ(RefitSystem::GetCCC3ByStar(c.star), grade(c.quality)) << "star " << c.star;
        EXPECT_NE(grade(c.quality), white);
    }
    const auto& captains = JianZhangSystem::instance();
    struct Rank {
        int rank, quality;
    } ranks[] = {{1, 1}, {4, 4}, {5, 4}, {6, 5}};
    for (const auto& r : ranks) EXPECT_EQ(captains.getJunxianCor(r.rank), grade(r.quality)) << "rank " << r.rank;
}

TEST_F(FleetWiring, TheCaptainSpecialityNamesThePartsShipTypes) {
    const auto [count, text] = JianZhangSystem::instance().getEquipList(5);  // BB and CV
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, *PartsSystem::getShipType(3) + "\xE3\x80\x81" + *PartsSystem::getShipType(1));
    EXPECT_EQ(text->find("GlobalSystem_ShipType_"), std::string::npos);
}

// The fleet's line-up reply reaches the stage tower's own listener too.
TEST_F(FleetWiring, ThePlainLineUpReplyReplacesTheTowerFleet) {
    std::string why;
    ASSERT_TRUE(test::AppWorld::reply(msg::DseGetTactic::descriptor(),
                                      "tactic { shiplist { id: \"s-7\" } reserveshiplist { id: \"s-9\" } }", &why))
        << why;
    const auto& tower = ZonghengSystem::instance();
    EXPECT_NE(tower.getFightShipDataByServerId("s-7"), nullptr);
    EXPECT_NE(tower.getFightShipDataByServerId("s-9"), nullptr);
    EXPECT_EQ(tower.getFightShipDataByServerId("s-8"), nullptr);
}

// The captain data the captain shop asks for also arms the shop's reminder
// (27), under its switch 5: the free recruitment nearest to coming round,
// nothing while one is free. The draw data arms no special-supply reminder
// (26): that shop keeps no timer.
TEST(FleetReminders, TheCaptainDataArmsTheCaptainShopsReminder) {
    test::AppWorld world;
    world.packageTables();
    world.boot();
    AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);
    constexpr long long now = 1798502400LL;
    ServerClock::instance().setServerTime(now);
    struct Case {
        const char* what;
        const char* enable;                  // the switches the server sends
        long long sinceJunior, sinceSenior;  // seconds since each last free recruitment
        std::optional<long long> armed;      // the delay of reminder 27
    };
    const std::vector<Case> cases = {
        {"switch 5 off", "[true, true, true, true, false]", 1000, 5000, std::nullopt},
        {"both cooling down", "[true, true, true, true, true]", 1000, 5000, 86400 - 1000},
        {"a free recruitment waits", "[true, true, true, true, true]", 90000, 5000, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto from = platform::NativeBridge::instance().calls().size();
        std::string why;
        ASSERT_TRUE(test::AppWorld::reply(msg::DsePushNotificationSetting::descriptor(),
                                          std::string("setting { enable: ") + c.enable + " }", &why))
            << why;
        ASSERT_TRUE(test::AppWorld::reply(msg::DseSpyData::descriptor(), "lasttimelist: " + std::to_string(now - 100), &why))
            << why;
        ASSERT_TRUE(test::AppWorld::reply(msg::DseCaptainData::descriptor(),
                                          "juniorlasttime: " + std::to_string(now - c.sinceJunior) +
                                              " seniorlasttime: " + std::to_string(now - c.sinceSenior),
                                          &why))
            << why;
        std::optional<long long> armed;
        bool special = false;
        const auto& calls = platform::NativeBridge::instance().calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].method == "send") {
                const int id = calls[i].args[3].get<int>();
                if (id == 27) armed = calls[i].args[0].get<long long>();
                special = special || id == 26;
            }
        EXPECT_EQ(armed, c.armed);
        EXPECT_FALSE(special) << "a draw's cool-down is no special-supply wares";
    }
}

// Precision equipment has no home-port button: its way in is the notice
// the server's first-time flag makes due. At level 70 the next home port
// shows it once; its OK asks for the lists and the screen opens on them.
TEST(PrecisionWayIn, TheServersFirstTimeFlagShowsTheNoticeWhoseOkOpensThePrecisionScreen) {
    test::AppWorld world;
    world.settings(nlohmann::json{{"update", {{"platform", ""}}}});
    world.packageTables();
    world.boot();
    world.advance(0.8);
    AppNeeds::get().openConnection(ProtocolSlot::instance().pkgMap, "127.0.0.1", 9);
    PlayerOptData::instance().setLevel(70);
    auto deliver = [](const google::protobuf::Descriptor* type, const std::string& text) {
        std::string why;
        ASSERT_TRUE(test::AppWorld::reply(type, text, &why)) << why;
    };
    const std::string notice = "Precision equipment is open. Fit your ships with it.";
    auto noticesShown = [&] {
        int n = 0;
        for (const auto& d : Alerts::instance().dialogs()) n += d.text == notice;
        return n;
    };
    SceneSystem::instance().initBaseScene();
    world.advance(1.5);
    EXPECT_EQ(noticesShown(), 0) << "no notice before the server says it is due";

    deliver(msg::DseSeikoSysFirstFlag::descriptor(), "");
    SceneSystem::instance().initBaseScene();
    ASSERT_TRUE(world.runUntil([&] { return noticesShown() == 1; }));
    auto dialog = AlertFrame::current();
    ASSERT_NE(dialog, nullptr);
    auto ok = dialog->layout->findPath("btn_ok/btn_red");
    ASSERT_NE(ok, nullptr);
    world.advance(0.1);
    const auto box = ok->getCascadeBoundingBox();
    auto& touch = engine::Engine::current().touch();
    touch.touchBegan({box.getMidX(), box.getMidY()});
    touch.touchEnded({box.getMidX(), box.getMidY()});
    const auto ids = Transport::instance().queuedIds();
    const auto seikoList = ProtocolSlot::instance().pkgMap->IdOf(msg::DceSeikoList::descriptor());
    ASSERT_TRUE(seikoList);
    EXPECT_NE(std::find(ids.begin(), ids.end(), *seikoList), ids.end()) << "the precision pieces are asked for";
    deliver(msg::DseSeikoList::descriptor(), "");
    EXPECT_NE(JingGongPanel::panel(), nullptr) << "the screen opens on the list";

    SceneSystem::instance().initBaseScene();
    world.advance(1.5);
    EXPECT_EQ(noticesShown(), 1) << "the notice is shown once per flag";
}

}  // namespace

