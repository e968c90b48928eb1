// The equipment features end to end against the devserver, headless: after
// the login at level 50 the command centre, touched, opens the captain screen on the
// captain data, the cards show the world's captains, an upgrade shows the
// raised level in the list, and a refused upgrade shows its text and changes
// nothing; the airport, touched at the home port, opens the aircraft centre,
// whose buttons build an aircraft (the result shows, the server's hangar holds
// it) and open the formation, whose row fits it to the server's first team;
// the captain shop recruits ten captains and shows them, and exchanges one;
// the line-up's precision upgrade tells the gold it took.

#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <regex>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "app/client/KeelHaven.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/login/LoginSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/models/JianZhangOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/base/SceneKit.h"
#include "E2eKit.h"
#include "world/StateKit.h"
#include "GameServer.h"
#include "app/fleet/PlaneSystem.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlaneOptData.h"
#include "app/home/BaseScene.h"
#include "app/fleet/screens/CaptainShopRules.h"
#include "app/fleet/screens/JianXhangDuiHuanPanel.h"
#include "app/fleet/screens/JianZhangOpenPanels.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/JianZhangHundredResultPanel.h"
#include "app/tables/CaptainTables.h"
#include "../devserver/Ledger.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/PlaneBuyOnePanel.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/fleet/screens/PlaneFormationPanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/models/PlayerOptData.h"
#include "engine/Label.h"
#include "TestPaths.h"
#include "PlayLoopE2eKit.h"
#include "app/fleet/screens/MarinePanel.h"

using namespace kh;
using nlohmann::json;

namespace {

struct GearRun {
    explicit GearRun(std::vector<std::string> serverArgs = {"--quiet"})
        : server(std::move(serverArgs)), world(true), control("127.0.0.1", server.port()) {
        world.settings(json{{"platform", {{"web", server.baseUrl() + "/"}, {"downloadUrl", server.url("/cdn/")}}},
                            {"update", {{"platform", ""}}},
                            {"io", {{"server_ip", "127.0.0.1"}, {"server_port", 1}, {"conectNet", false}, {"uid", ""}}}});
        // The build's enciphered data tables, so the cards show the captains' names.
        std::filesystem::copy(std::filesystem::path(kh::test::binaryDir()) / "package" / "res" / "config",
                              world.app / "res" / "config", std::filesystem::copy_options::recursive);
        world.boot();
    }
    // Logs in and waits for the home port.
    bool reachHomePort() {
        if (!world.runUntil([] { return KeelHaven::find() && KeelHaven::instance().starts() == 1; }, 10)) return false;
        LoginSystem::instance().LoginRequest();
        return world.runUntil(
            [] {
                auto& scenes = SceneSystem::instance();
                return scenes.currentScene && scenes.currentScene->className() == "BaseScene";
            },
            20);
    }
    // The player of the login burst at `level` (the standard world's player is
    // below the airport's gate): the account's record in the world's state.
    void playerAtLevel(int level) {
        auto world = devserver::standardWorld();
        devserver::setPlayerLevel(world, level);
        control.Post("/control/state?uid=30001", world["state"].dump(), "application/json");
    }
    // From the home port, the command centre's captain screen (once its
    // exchange counts are in), then its shop, each by a touch.
    ::testing::AssertionResult openCaptainShop() {
        auto& captains = JianZhangSystem::instance();
        if (!world.runUntil([] { return test::settled(); }, 10)) return ::testing::AssertionFailure() << test::settled().message();
        const auto centre = test::pressPointOf(BUILD_CENTER);
        if (!centre) return ::testing::AssertionFailure() << "no command centre to touch";
        test::tapAt(*centre);
        if (!world.runUntil([&] { return JianzhangPanel::isOpen() && captains.pkgData && captains.ExchangeData.size() == 2; }, 10))
            return ::testing::AssertionFailure() << "no captain screen: " << world.status();
        if (!world.runUntil([] { return test::settled(); }, 10)) return ::testing::AssertionFailure() << test::settled().message();
        if (!test::press(test::at(*JianzhangPanel::panel(), "btn_shop"))) return ::testing::AssertionFailure() << "no shop button";
        if (!world.runUntil([] { return JianZhangShopPanel::isOpen() && test::settled(); }, 5))
            return ::testing::AssertionFailure() << "no captain shop: " << world.status();
        return ::testing::AssertionSuccess();
    }
    int levelOf(int captainId) {
        const auto* e = JianZhangOptData::instance().getDataById(captainId);
        return e ? e->serverData.upgradelevel() : -1;
    }
    // The level label of the card that shows the captain, or "".
    std::string cardLevel(const std::string& name) {
        auto p = JianzhangPanel::panel();
        if (!p) return {};
        for (int i = 1; i <= JianzhangPanel::kCardsPerPage; ++i) {
            auto* card = p->layout->getNode("item_" + std::to_string(i));
            auto n = card ? card->getChildAs<engine::Label>("txt_name") : nullptr;
            if (n && n->getString() == name) return card->getChildAs<engine::Label>("txt_level")->getString();
        }
        return {};
    }

    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

}  // namespace

// The command centre opens its captains from level 50.
TEST(GearE2e, ACaptainUpgradeShowsInTheCaptainList) {
    GearRun run({"--quiet", "--player-level", "50"});
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << w.status();
    auto serverCaptainLevel = [&run](int id) {
        for (const auto& c : test::serverState(run.control)["gear"]["captains"].value("captainlist", json::array()))
            if (c.value("id", 0) == id) return c.value("upgradelevel", 0);
        return -1;
    };
    ASSERT_EQ(serverCaptainLevel(101), 12);

    // The command centre building, touched where its picture takes the press.
    const auto centre = test::pressPointOf(BUILD_CENTER);
    ASSERT_TRUE(centre.has_value());
    test::tapAt(*centre);
    ASSERT_TRUE(w.runUntil([] { return JianzhangPanel::isOpen() && !JianZhangSystem::instance().Open && bool(test::settled()); }, 10))
        << w.status();
    EXPECT_EQ(JianZhangOptData::instance().getDataList().size(), 6u);
    ASSERT_TRUE(JianZhangSystem::instance().pkgData.has_value());
    EXPECT_EQ(JianZhangSystem::instance().pkgData->hasexchangetimes(), 3);
    ASSERT_TRUE(w.runUntil([&] { return run.cardLevel("Admiral Hale") == "Lv.12"; }, 5));
    const auto pressUpgrade = [&w] {
        return test::pressWhenReady(w, []() -> engine::Node* {
            auto p = JianzhangPanel::panel();
            return p ? test::namedRowNode(*p->layout, "Admiral Hale", "btn_upgrade") : nullptr;
        });
    };

    // A refused training (the server sends no record) shows its text and changes nothing.
    const json refusal = {{"request", "DceUpgradeCaptain"},
                          {"replies", {{{"message", "DseUpgradeCaptain"}, {"text", "id: 101 res: 2"}}}}};
    run.control.Post("/control/script", refusal.dump(), "application/json");
    std::size_t before = Alerts::instance().toasts().size();
    ASSERT_TRUE(pressUpgrade());
    ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toasts().size() > before; }, 10));
    EXPECT_EQ(Alerts::instance().toasts().back(), kh::test::english("panel_jianzhang_upgrade_wind_2"));
    EXPECT_EQ(run.levelOf(101), 12);
    EXPECT_EQ(run.cardLevel("Admiral Hale"), "Lv.12");
    EXPECT_EQ(serverCaptainLevel(101), 12) << "the refusal changes nothing on the server";
    run.control.Get("/control/unscript");

    // The training succeeds: the pushed record raises the level on the card.
    before = Alerts::instance().toasts().size();
    ASSERT_TRUE(pressUpgrade());
    ASSERT_TRUE(w.runUntil([&] { return run.levelOf(101) == 13 && Alerts::instance().toasts().size() > before; }, 10))
        << w.status();
    EXPECT_EQ(run.cardLevel("Admiral Hale"), "Lv.13");
    EXPECT_EQ(Alerts::instance().toasts().back(), kh::test::english("panel_jianzhang_upgrade_wind_0"));
    EXPECT_EQ(serverCaptainLevel(101), 13) << "the server keeps the raised captain";
    EXPECT_EQ(test::received(run.control, "DceUpgradeCaptain").size(), 2u) << "the refused training and the accepted one";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << "a loading frame or a touch lock is left up";
}

TEST(GearE2e, TheAirportBuildsAnAircraftAndTheFormationFitsIt) {
    GearRun run;
    auto& w = run.world;
    run.playerAtLevel(kAirportLevel);
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << w.status();
    auto pressOn = [&w](auto panel, const std::string& path) {
        return test::pressWhenReady(w, [panel, path]() -> engine::Node* {
            auto p = panel();
            return p ? test::at(*p, path) : nullptr;
        });
    };
    auto centrePanel = [] { return PlaneCenterPanel::panel(); };

    // The airport building, touched where its picture takes the press.
    const auto airport = test::pressPointOf(BUILD_AIRPORT);
    ASSERT_TRUE(airport.has_value());
    test::tapAt(*airport);
    ASSERT_TRUE(w.runUntil([] { return PlaneCenterPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    EXPECT_EQ(PlaneOptData::instance().getPlaneList().size(), 4u);

    // The senior free build item, due: the player claims it and its timer starts
    // again on the server and on the centre; the junior one stays due.
    auto centre = PlaneCenterPanel::panel();
    ASSERT_NE(centre, nullptr);
    const auto timersBefore = test::serverState(run.control)["gear"]["planeTimers"];
    ASSERT_TRUE(test::shows(*centre->layout, "Free senior build: ready"));
    ASSERT_TRUE(pressOn(centrePanel, "btn_claim_gj"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You received a free senior build"); }, 10)) << w.status();
    const auto timersAfter = test::serverState(run.control)["gear"]["planeTimers"];
    EXPECT_GT(timersAfter["seniorlasttime"], timersBefore["seniorlasttime"]);
    EXPECT_EQ(timersAfter["juniorlasttime"], timersBefore["juniorlasttime"]);
    EXPECT_TRUE(w.runUntil([&] { return !test::shows(*centre->layout, "Free senior build: ready"); }, 10))
        << "the senior timer runs again";
    EXPECT_TRUE(test::shows(*centre->layout, "Free junior build: ready"));

    // The first build kind's button, then one build paid in gems: the result
    // shows, the server's hangar holds the new aircraft and took its gems.
    const int gems = PlayerOptData::instance().getCash();
    const long long serverGems = devserver::world::playerFigure(test::serverState(run.control), "cash");
    ASSERT_TRUE(pressOn(centrePanel, "build_1/btn_build"));
    ASSERT_TRUE(w.runUntil([] { return PlaneBuySelectPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(pressOn([] { return PlaneBuySelectPanel::panel(); }, "btn_one"));
    ASSERT_TRUE(w.runUntil([] { return PlaneBuyOnePanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(PlaneBuySelectPanel::isOpen()) << "the build closes the choice";
    EXPECT_TRUE(PlaneOptData::instance().getDataByPlaneId("9005"));
    bool kept = false;
    for (const auto& p : test::serverState(run.control)["gear"]["planes"].value("planelist", json::array()))
        kept = kept || p.value("id", "") == "9005";
    EXPECT_TRUE(kept) << "the server's hangar holds the new aircraft";
    EXPECT_EQ(devserver::world::playerFigure(test::serverState(run.control), "cash"), serverGems - 100) << "the server took the build's gems";
    ASSERT_TRUE(w.runUntil([gems] { return PlayerOptData::instance().getCash() == gems - 100; }, 10))
        << "one build takes 100 gems: " << PlayerOptData::instance().getCash();
    ASSERT_TRUE(pressOn([] { return PlaneBuyOnePanel::panel(); }, "btn_ok"));
    ASSERT_TRUE(w.runUntil([] { return !PlaneBuyOnePanel::isOpen(); }, 10));

    // The formation from the centre's button: the new aircraft's row fits it
    // to the first team's free slot, on the server too.
    ASSERT_TRUE(pressOn(centrePanel, "btn_formation"));
    ASSERT_TRUE(w.runUntil([] { return PlaneFormationPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    auto formation = PlaneFormationPanel::panel();
    const auto& free = formation->hangar();
    const auto at = std::find(free.begin(), free.end(), "9005");
    ASSERT_NE(at, free.end());
    ASSERT_LT(at - free.begin(), 8);
    ASSERT_TRUE(pressOn([] { return PlaneFormationPanel::panel(); },
                        "row_" + std::to_string(at - free.begin() + 1) + "/btn_pick"));
    // The placement reply redraws the formation from the stored team.
    auto slot = formation->layout->getNode("slot_3")->getChildAs<engine::Label>("txt_name");
    ASSERT_TRUE(w.runUntil([&] { return slot->getString() == "Skua"; }, 10)) << w.status();
    ASSERT_EQ(PlaneOptData::instance().getTeamPlaneList(1).size(), 3u);
    EXPECT_EQ(PlaneOptData::instance().getTeamPlaneList(1)[2]->serverData.id(), "9005");
    EXPECT_EQ(test::serverState(run.control)["gear"]["teams"]["teamlist"][0]["soldierlist"],
              json::array({"9001", "9002", "9005"}))
        << "the server's first team holds the new aircraft";
    EXPECT_EQ(formation->hangar(), (std::vector<std::string>{"9004", "9003"})) << "the higher star first";
    EXPECT_TRUE(PlaneCenterPanel::isOpen()) << "the centre stays below the formation";
    EXPECT_TRUE(test::settled());
}

TEST(GearE2e, TheCaptainShopRecruitsTenCaptainsAndExchangesOne) {
    // The captains are the command centre's from level 50 on: a level-60 commander of the server's world.
    GearRun run({"--quiet", "--player-level", "60"});
    auto& w = run.world;
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    ASSERT_TRUE(w.runUntil([] { return PlayerOptData::instance().getLevel() == 60; }, 10));
    auto& captains = JianZhangSystem::instance();
    // The command centre asks the exchange counts, then opens the captain screen and its shop.
    ASSERT_TRUE(run.openCaptainShop());

    // Ten junior recruitments, paid in gems (720 of the player's 880).
    const auto text = [](const char* key) { return kh::test::english(key, {100LL}); };
    ASSERT_TRUE(test::press(test::at(*JianZhangShopPanel::panel(), "kind_1/btn_ten")));
    ASSERT_TRUE(w.runUntil([] { return JianZhangOpenTenPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(JianZhangShopPanel::isOpen()) << "the result shows alone";
    auto result = JianZhangOpenTenPanel::panel();
    ASSERT_EQ(result->captains.size(), 10u);
    auto* seventh = result->layout->getNode("item_7");
    EXPECT_EQ(seventh->getChildAs<engine::Label>("txt_name")->getString(), "Captain Lindqvist");
    EXPECT_EQ(seventh->getChildAs<engine::Label>("txt_have")->getString(),
              kh::test::english("panel_jianzhang_open_new"));
    const auto& toasts = Alerts::instance().toasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), text("panel_shop_txt_windword_12")), toasts.end())
        << "the recruitment points";

    // Back to the shop, and the first exchange: two junior souls for a captain.
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::press(test::at(*result, "btn_ok")));
    ASSERT_TRUE(w.runUntil([] { return JianZhangShopPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::press(test::at(*JianZhangShopPanel::panel(), "exchange_1/btn_exchange")));
    ASSERT_TRUE(w.runUntil([] { return JianXhangDuiHuanPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::press(test::at(*JianXhangDuiHuanPanel::panel(), "btn_buy/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return !JianXhangDuiHuanPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(captains.getExchangeDataById(1));
    EXPECT_EQ(captains.getExchangeDataById(1)->count, 1);
    EXPECT_EQ(toasts.back(), kh::test::english("panel_jianzhang_duihuan_wind_0"));
    const auto serverExchanges = [&run] {
        const auto counts = devserver::world::kept<msg::DseExchangeCaptainCount>(test::serverState(run.control), "gear",
                                                                                "captainExchanges");
        for (const auto& c : counts.exchangecaptaincountdata())
            if (c.id() == 1) return c.count();
        return 0;
    };
    const auto serverSouls = [&run] {
        return devserver::world::kept<msg::DseCaptainData>(test::serverState(run.control), "gear", "captainData").juniorcaptain();
    };
    EXPECT_EQ(serverExchanges(), 1) << "the server counts the exchange";
    const auto soulsLeft = serverSouls();

    // Now used up: the shop's second exchange is refused on the spot, and the
    // server still counts one and keeps the souls.
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    ASSERT_TRUE(test::press(test::at(*JianZhangShopPanel::panel(), "exchange_1/btn_exchange")));
    ASSERT_TRUE(w.runUntil([] { return JianXhangDuiHuanPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::press(test::at(*JianXhangDuiHuanPanel::panel(), "btn_buy/btn_red")));
    EXPECT_EQ(toasts.back(), kh::test::english("panel_jianzhang_duihuan_limit"));
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    EXPECT_EQ(toasts.back(), kh::test::english("panel_jianzhang_duihuan_limit")) << "no answer of the server follows";
    EXPECT_EQ(serverExchanges(), 1);
    EXPECT_EQ(serverSouls(), soulsLeft);
}

// A hundred junior recruitments for the 7200 gems the shop shows: each line
// of the result names a kind of captain, how many were drawn, "New" for the
// one that joined and the pieces the ones drawn while held turned into,
// which is what the server keeps: the captain joined, those pieces, the
// gems taken. The draws count a hundred.
TEST(GearE2e, AHundredRecruitmentsResultReadsWhatTheAccountGot) {
    GearRun run({"--quiet", "--player-level", "60"});
    auto& w = run.world;
    {
        auto world = devserver::standardWorld();
        devserver::setPlayerLevel(world, 60);
        world["state"]["player"]["cash"] = 8000;  // enough for a hundred junior recruitments
        ASSERT_TRUE(run.control.Post("/control/state?uid=30001", world["state"].dump(), "application/json"));
    }
    ASSERT_TRUE(run.reachHomePort()) << w.status();
    ASSERT_TRUE(w.runUntil([] { return PlayerOptData::instance().getLevel() == 60; }, 10));
    ASSERT_TRUE(run.openCaptainShop());
    const std::string price = test::textBelow(JianZhangShopPanel::panel()->layout.get(), "kind_1/txt_cost_hundred");
    const auto before = test::holdings(test::serverState(run.control));
    ASSERT_TRUE(test::press(test::at(*JianZhangShopPanel::panel(), "kind_1/btn_hundred")));
    ASSERT_TRUE(w.runUntil([] { return JianZhangHundredResultPanel::isOpen() && test::settled(); }, 10)) << w.status();
    const auto got = test::holdings(test::serverState(run.control));
    auto changed = [&](const std::string& key) {
        const auto a = got.find(key);
        const auto b = before.find(key);
        return (a == got.end() ? 0 : a->second) - (b == before.end() ? 0 : b->second);
    };
    EXPECT_NE(price.find("7200"), std::string::npos) << price;
    EXPECT_EQ(changed("gems"), -7200) << "the price shown is taken";

    auto result = JianZhangHundredResultPanel::panel();
    static const std::regex shape(R"(^(.+) \((\d+) drawn\): (.+)$)");
    int drawn = 0, lines = 0;
    long long piecesShown = 0, piecesGot = 0;
    for (int i = 1; i <= JianZhangHundredResultPanel::kLines; ++i) {
        const std::string line = test::textBelow(result->layout.get(), "line_" + std::to_string(i));
        if (line.empty()) continue;
        ++lines;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, shape)) << "line " << i << " reads \"" << line << "\"";
        int captain = 0;
        for (const auto& [id, row] : CaptainDataLib::all())
            if (row && row->name == m[1].str()) captain = id;
        ASSERT_NE(captain, 0) << "no captain is named \"" << m[1].str() << "\"";
        const int count = std::stoi(m[2].str());
        drawn += count;
        const std::string outcome = m[3].str();
        const bool joined = changed("captain " + std::to_string(captain)) > 0;
        const std::string fresh = kh::test::english("panel_jianzhang_open_new");
        EXPECT_EQ(outcome.rfind(fresh, 0) == 0, joined) << line << ": \"New\" is the captain that joined";
        const auto* row = CaptainDataLib::get(captain).get();
        ASSERT_NE(row, nullptr);
        const long long pieces = row->pieceId ? changed("captain piece " + std::to_string(row->pieceId)) : 0;
        const long long owned = count - (joined ? 1 : 0);
        piecesGot += pieces;
        if (pieces > 0) {
            piecesShown += pieces;
            EXPECT_NE(outcome.find(kh::test::english("panel_jianzhang_hundred_owned",
                                                     {owned, dropLine(DROP_TYPE_CAPTAINPIECE, row->pieceId, static_cast<int>(pieces))})),
                      std::string::npos)
                << line << ": the pieces the server gave";
        } else if (owned > 0) {
            EXPECT_NE(outcome.find(kh::test::english("panel_jianzhang_hundred_kept", {owned})), std::string::npos) << line;
        }
    }
    EXPECT_GT(lines, 1);
    EXPECT_EQ(drawn, 100) << "the lines count every draw";
    EXPECT_EQ(piecesShown, piecesGot) << "every piece given is on a line";
}

// The whole line-up's precision upgrade from the fleet screen (open from VIP
// 7), after that screen's precision fitting put the free pieces on the
// flagship: the result tells the gold the server took, and no material.
TEST(GearE2e, TheLineUpsPrecisionUpgradeTellsTheGoldItTook) {
    test::LoopRun run([](json& s) { s["player"]["viplevel"] = 7; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "btn_marine/btn_marine"); }));
    ASSERT_TRUE(run.until([] { return MarinePanel::isOpen(); })) << run.world.status();
    const auto worn = [&run] {
        const auto soldiers = run.state()["fleet"]["soldiers"].value("soldierlist", json::array());
        return soldiers.empty() ? json() : soldiers[0].value("seikolist", json::array());
    };
    ASSERT_EQ(worn(), json::array({"0", "0", "0", "0"}));
    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_auto_seiko"));
    ASSERT_TRUE(run.until([&] { return worn() != json::array({"0", "0", "0", "0"}); })) << worn().dump();
    const long long before = devserver::world::playerFigure(run.state(), "gold");

    ASSERT_TRUE(run.tapOn<MarinePanel>("btn_upgrade_seiko"));
    ASSERT_TRUE(run.until([] { return MarineAllUpgradeResultPanel::isOpen(); })) << run.world.status();
    const long long spent = before - devserver::world::playerFigure(run.state(), "gold");
    ASSERT_GT(spent, 0) << "the server took gold";
    // The record the server pushed may follow the answer by a frame or two.
    EXPECT_TRUE(run.until([&] { return static_cast<long long>(PlayerOptData::instance().getGold()) == before - spent; }))
        << "the record the server pushed: " << PlayerOptData::instance().getGold() << " held, " << before - spent << " due";
    EXPECT_EQ(test::textAt(*MarineAllUpgradeResultPanel::panel(), "txt_gold"),
              kh::test::english("panel_all_upgrade_result_gold_material", {std::to_string(spent), std::string("0")}))
        << "the gold the player lost, and no material";
}
