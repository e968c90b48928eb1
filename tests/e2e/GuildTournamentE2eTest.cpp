// The guild tournament end to end against the devserver's standard world,
// headless: a captain of a guild opens the combat-mode hub from the home
// port, taps the guild tournament's card (the player record opens the main
// screen), chooses a member on the member screen and signs the guild up,
// with no wait or touch lock left.

#include <gtest/gtest.h>

#include <httplib.h>

#include <ctime>
#include <vector>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/GuildOptData.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

using namespace kh;
using test::press;

namespace {

struct GtRun {
    GtRun() : server({"--quiet"}), world(true), control("127.0.0.1", server.port()) {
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

engine::Node* gtRowButton(List* list, int index, const std::string& path) {
    if (list == nullptr) return nullptr;
    for (const auto& d : list->getDisplayItems())
        if (d.index == index + 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath(path).get();
    return nullptr;
}

// A season whose sign-up covers t, with the later phases days after it.
gbpvp::Season gtSignUpSeason(long long t) {
    auto day = [t](int days) {
        const std::time_t at = static_cast<std::time_t>(t + days * 86400LL);
        std::tm tm{};
        localtime_r(&at, &tm);
        return gbpvp::Season::Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
    };
    gbpvp::Season s;
    s.id = 1;
    s.applyStart = day(-1);
    s.applyEnd = day(3);
    s.regularStart = day(3);
    s.regularEnd = day(5);
    s.playoffStart = day(5);
    s.playoffEnd = day(7);
    s.regularEndAll = day(9);
    s.playoffStartAll = day(9);
    s.start = {20, 0, 2000};
    s.award = {21, 0, 2100};
    s.rematch = {22, 0, 2200};
    return s;
}

}  // namespace

TEST(GuildTournamentE2e, TheHubCardOpensTheTournamentAndSignsTheGuildUp) {
    GtRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::exists() && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    test::playerAtLevel(run.control, 30);
    // The season the client reads runs its sign-up from yesterday to three days on,
    // whatever hour the case runs at.
    GuildBattlePVPSystem::instance().hooks.seasons = [] { return std::vector<gbpvp::Season>{gtSignUpSeason(serverNow())}; };

    // The captain commands a guild of the world: the guild data says so.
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
    auto* card = test::at(*ActiveGamePanel::panel(), "cards/guildtournament/btn_card");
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
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPPanel::IsPanel(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    w.advance(0.6);

    // Sign-up: the member screen offers the guild's members; choose one and send.
    ASSERT_TRUE(press(test::at(*GuildBattlePVPPanel::panel(), "btn_signup")));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPMemberPanel::isOpen(); }, 10)) << w.status();
    w.advance(0.6);
    auto members = GuildBattlePVPMemberPanel::panel();
    ASSERT_FALSE(GuildBattlePVPSystem::instance().memberEntries().empty());
    ASSERT_TRUE(press(gtRowButton(members->rowList(), 0, "btn_blue/btn_blue")));
    w.advance(0.2);
    ASSERT_TRUE(press(test::at(*GuildBattlePVPMemberPanel::panel(), "btn_confirm")));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVPMemberPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("Your guild has signed up."));
    EXPECT_EQ(run.state()["guildTournament"]["signedUp"].size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel());
}
