// The guild tournament end to end against the devserver's standard world,
// headless: a captain of a guild opens the combat-mode hub from the home
// port, taps the guild tournament's card (the player record opens the main
// screen), chooses a member on the member screen and signs the guild up,
// with no wait or touch lock left.

#include <ctime>
#include <vector>

#include <gtest/gtest.h>

#include "GuildCommanderRun.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"

using namespace kh;
using test::press;

namespace {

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
    test::GuildCommanderRun run;
    auto& w = run.world;
    // The season the client reads runs its sign-up from yesterday to three days on,
    // whatever hour the case runs at.
    GuildBattlePVPSystem::instance().hooks.seasons = [] { return std::vector<gbpvp::Season>{gtSignUpSeason(serverNow())}; };
    ASSERT_TRUE(run.commanderAtHome(30)) << w.status();
    ASSERT_TRUE(run.tapHubCard("guildtournament")) << w.status();
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPPanel::IsPanel(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    w.advance(0.6);

    // Sign-up: the member screen offers the guild's members; choose one and send.
    ASSERT_TRUE(press(test::at(*GuildBattlePVPPanel::panel(), "btn_signup")));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPMemberPanel::isOpen(); }, 10)) << w.status();
    w.advance(0.6);
    auto members = GuildBattlePVPMemberPanel::panel();
    ASSERT_FALSE(GuildBattlePVPSystem::instance().memberEntries().empty());
    ASSERT_TRUE(press(test::GuildCommanderRun::rowButton(members->rowList(), 0, "btn_blue/btn_blue")));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*GuildBattlePVPMemberPanel::panel(), "btn_confirm"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVPMemberPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("Your guild has signed up."));
    EXPECT_EQ(run.state()["guildTournament"]["signedUp"].size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel());
}
