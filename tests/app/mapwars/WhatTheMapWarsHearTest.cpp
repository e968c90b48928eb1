// What the request functions and other features tell the map wars, as their
// adders hear it: an entry or data request gone out arms the war's replies,
// the drama encounter left starts the camp war afresh, the combat-mode hub
// asked for over the ocean battle arms its data.

#include <functional>
#include <string>

#include "CampWarTestWorld.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/ports/campaign/DramaEncounterLeft.h"
#include "app/ports/HubCards.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"

namespace kh::test {
namespace {

TEST(WhatTheMapWarsHear, EachRequestGoneOutArmsItsWarsReplies) {
    struct Case {
        const char* name;
        std::function<void(SocketSender&)> send;
        std::function<bool()> armed;
    };
    const Case cases[] = {
        {"the camp war's entry", [](SocketSender& s) { s.enterCampBattle(); },
         [] { return CampBattleSystem::instance().needOpen; }},
        {"the guild battle's entry", [](SocketSender& s) { s.enterGuildCampBattle(); },
         [] { return GuildBattleSystem::instance().needOpen; }},
        {"the guild battle's data", [](SocketSender& s) { s.getGuildBattleData(); },
         [] { return GuildBattleSystem::instance().clientAskData; }},
    };
    for (const auto& c : cases) {
        CampWarWorld w(std::make_unique<engine::HeadlessBackend>(), guildWarOptions());
        CampBattleSystem::instance().needOpen = false;
        GuildBattleSystem::instance().needOpen = false;
        GuildBattleSystem::instance().clientAskData = false;
        c.send(SocketSender::instance());
        EXPECT_TRUE(c.armed()) << c.name;
    }
}

TEST(WhatTheMapWarsHear, TheDramaEncounterLeftStartsTheCampWarAfresh) {
    CampWarWorld w;
    w.enterWar();
    ASSERT_TRUE(w.war().inited);
    dispatchGameEvent(ports::DramaEncounterLeft{});
    EXPECT_FALSE(w.war().inited);
}

// The hub asked for on its versus list: the ocean battle's card arms its
// data reply to open the hub.
TEST(WhatTheMapWarsHear, TheCombatHubOverTheOceanBattleArmsItsData) {
    CampWarWorld w(std::make_unique<engine::HeadlessBackend>(), guildWarOptions());
    AtlanticeBattleSystem::instance().setShowActiviPanel(false);
    const auto* card = ports::hubCard("atlantice");
    ASSERT_TRUE(card && card->opensOnReply);
    card->opensOnReply();
    EXPECT_TRUE(AtlanticeBattleSystem::instance().getShowActiviPanel());
}

}  // namespace
}  // namespace kh::test
