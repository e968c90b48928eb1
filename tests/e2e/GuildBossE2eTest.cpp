// The guild boss end to end against the devserver's standard world,
// headless: the commander of a guild opens the combat-mode hub from the home
// port, taps the guild boss's card (the enter reply opens the boss choice),
// opens the first boss (the fight screen follows), asks for the ranking
// (nobody has fought yet: the toast) and attacks it (the battle scene), with
// no wait or touch lock left.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/GuildOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutRowList.h"
#include "app/services/screens/GuildBossScreens.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

using namespace kh;
using test::press;

namespace {

struct GbRun {
    GbRun() : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
        world.settings(test::directConnect(server));
        world.packageTables();
        world.boot();
    }
    nlohmann::json state() {
        auto got = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
        return got && got->status == 200 ? nlohmann::json::parse(got->body) : nlohmann::json{};
    }
    void setState(const nlohmann::json& s) {
        control.Post(("/control/state?uid=" + IODefines::instance().uid).c_str(), s.dump(), "application/json");
    }
    test::DevServerProcess server;
    test::AppWorld world;
    httplib::Client control;
};

engine::Node* gbRowButton(List* list, int index, const std::string& path) {
    if (list == nullptr) return nullptr;
    for (const auto& d : list->getDisplayItems())
        if (d.index == index + 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath(path).get();
    return nullptr;
}

}  // namespace

TEST(GuildBossE2e, TheHubCardOpensABossThatTheCommanderRanksAndAttacks) {
    GbRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::exists() && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    test::playerAtLevel(run.control, 30);

    // The captain commands a guild of the world.
    auto s = run.state();
    ASSERT_TRUE(s.contains("guild"));
    s["guild"]["joined"] = "7001";
    s["player"]["haveGuild"] = true;
    for (auto& g : s["guild"]["directory"])
        if (g.value("id", "") == "7001")
            g["members"].push_back({{"uid", IODefines::instance().uid}, {"name", "Commander"}, {"level", 30}, {"pos", 0},
                                    {"power", 60000}, {"totalcontribute", 0}, {"online", true}});
    run.setState(s);
    SocketSender::instance().getGuildData();
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildId().value_or("") == "7001"; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(press(home->find("bottomRight", "btn_ship/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    auto* card = test::at(*ActiveGamePanel::panel(), "cards/guildboss/btn_card");
    ASSERT_NE(card, nullptr);
    if (card->getCascadeBoundingBox().getMidX() > engine::Engine::current().director().getVisibleSize().width - 40) {
        // The card lies past the screen's edge: a drag along the row brings it in.
        auto& touch = engine::Engine::current().touch();
        const auto r = card->getCascadeBoundingBox();
        const float width = engine::Engine::current().director().getVisibleSize().width;
        touch.touchBegan({width / 2, r.getMidY()});
        touch.touchMoved({width / 2 - (r.getMidX() - width / 2), r.getMidY()});
        touch.touchEnded({width / 2 - (r.getMidX() - width / 2), r.getMidY()});
    }
    ASSERT_TRUE(test::touchCentre(card));
    ASSERT_TRUE(w.runUntil([] { return GuardGuildBossPanel::isOpen(); }, 10)) << w.status();
    w.advance(0.6);

    // The first boss of the table is opened; the fight screen shows it.
    ASSERT_TRUE(press(gbRowButton(GuardGuildBossPanel::panel()->rowList(), 0, "btn_blue/btn_blue")));
    ASSERT_TRUE(w.runUntil([] { return GuardGuildBossFightPanel::isOpen(); }, 10)) << w.status();
    EXPECT_FALSE(GuardGuildBossPanel::isOpen());
    EXPECT_EQ(run.state()["guild"]["boss"]["id"], 1);
    w.advance(0.6);

    ASSERT_TRUE(press(test::at(*GuardGuildBossFightPanel::panel(), "btn_rank")));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Nobody has fought the boss yet."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    ASSERT_TRUE(press(test::at(*GuardGuildBossFightPanel::panel(), "btn_fight")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene"); }, 20)) << w.status();
    EXPECT_FALSE(GuardGuildBossFightPanel::isOpen()) << "the battle closes the fight screen";
    EXPECT_EQ(run.state()["guild"]["boss"]["acktimes"], 1);
}
