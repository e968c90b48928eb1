// The guild tournament end to end against the devserver's standard world,
// headless: a captain of a guild opens the combat-mode hub from the home
// port, taps the guild tournament's card (the player record opens the main
// screen), chooses a member on the member screen and signs the guild up,
// with no wait or touch lock left; in the worship phase its attack button
// leads to the worship of the champions.

#include <vector>

#include <gtest/gtest.h>

#include "GuildCommanderRun.h"
#include "GuildSeasonRow.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"

using namespace kh;
using test::press;

namespace {

// Noon of 2 March 2027 on the server's wall clock, inside the season's sign-up
// (from the day before to three days on; the later phases days after it).
constexpr long long kGtSignUpDay = 1803988800;

gbpvp::Season gtSignUpSeason() {
    gbpvp::Season s;
    s.id = 1;
    s.applyStart = {2027, 3, 1};
    s.applyEnd = {2027, 3, 5};
    s.regularStart = {2027, 3, 5};
    s.regularEnd = {2027, 3, 7};
    s.playoffStart = {2027, 3, 7};
    s.playoffEnd = {2027, 3, 9};
    s.regularEndAll = {2027, 3, 11};
    s.playoffStartAll = {2027, 3, 11};
    s.start = {20, 0, 2000};
    s.award = {21, 0, 2100};
    s.rematch = {22, 0, 2200};
    return s;
}

// The guild commander's run on the sign-up day, the tournament's table holding that season.
struct GtSignUpRun : test::WorldFileAt, test::GuildCommanderRun {
    GtSignUpRun()
        : WorldFileAt(kGtSignUpDay), GuildCommanderRun(commanding(30), serverArgs(), [](test::AppWorld& w) {
              w.packageTable("NewGuildBattleData.txt", test::guildSeasonRow(gtSignUpSeason()));
          }) {}
};

}  // namespace

TEST(GuildTournamentE2e, TheHubCardOpensTheTournamentAndSignsTheGuildUp) {
    GtSignUpRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.commanderAtHome()) << w.status();
    ASSERT_TRUE(run.tapHubCard("guildtournament")) << w.status();
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPPanel::IsPanel(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    // Sign-up: the member screen offers the guild's members; choose one and send.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattlePVPPanel::panel(), "btn_signup"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPMemberPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVPSystem::instance().memberEntries().empty(); }, 10)) << w.status();
    auto members = GuildBattlePVPMemberPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::GuildCommanderRun::rowButton(members->rowList(), 0, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*GuildBattlePVPMemberPanel::panel(), "btn_confirm"); }));
    ASSERT_TRUE(w.runUntil([] { return !GuildBattlePVPMemberPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted("Your guild has signed up."));
    EXPECT_EQ(run.state()["guildTournament"]["signedUp"].size(), 1u);
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel());
}

namespace {

// Midnight of 29 December 2026 on the server's wall clock, days after the
// season's last fights: the worship of the champions.
constexpr long long kGtWorshipDay = 1798502400;
constexpr const char* kGtWorshipSeason =
    "1\t|2026|12|14\t|2026|12|17\t|2026|12|17\t|2026|12|19\t|2026|12|19\t|2026|12|21\t|2026|12|21\t|2026|12|23\t|2026|12|23\t1\t"
    "|20|00\t|21|00\t|22|00\n";

// The guild commander's run in the worship phase, the server's tournament there too.
struct GtWorshipRun : test::WorldFileAt, test::GuildCommanderRun {
    GtWorshipRun()
        : WorldFileAt(kGtWorshipDay),
          GuildCommanderRun(commanding(30, [](nlohmann::json& s) { s["guildTournament"]["phase"] = 6; }), serverArgs(),
                            [](test::AppWorld& w) { w.packageTable("NewGuildBattleData.txt", kGtWorshipSeason); }) {}
};

}  // namespace

// In the worship phase the main screen's attack button leads to the worship
// screen, which asks for the player's worship state; its worship button
// worships the champions once and closes, back on the main screen.
TEST(GuildTournamentE2e, TheWorshipPhaseLeadsToTheWorshipOfTheChampions) {
    GtWorshipRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.commanderAtHome()) << w.status();
    ASSERT_TRUE(run.tapHubCard("guildtournament")) << w.status();
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPPanel::IsPanel(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    ASSERT_EQ(GuildBattlePVPSystem::instance().GetGuildBattlePVPStep(), GuildBattlePVPSystem::mobai);

    const auto asked = test::received(run.control, "DceNewGuildBattleWorshipInfo").size();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildBattlePVPPanel::panel(), "btn_fight"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildBattlePVPMoBaiPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([&] { return test::received(run.control, "DceNewGuildBattleWorshipInfo").size() > asked; }, 10))
        << "the worship screen asks for the player's worship state";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();

    auto mobai = GuildBattlePVPMoBaiPanel::panel();
    ASSERT_TRUE(test::shows(*mobai->layout, "Worship"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*mobai, "btn_worship"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("Worship done."); }, 10)) << w.status();
    EXPECT_EQ(test::received(run.control, "DceNewGuildBattleWorship").size(), 1u);
    EXPECT_TRUE(run.state()["guildTournament"].value("worshiped", false)) << "the server counts the worship";
    EXPECT_TRUE(w.runUntil([] { return !GuildBattlePVPMoBaiPanel::isOpen(); }, 10)) << "a done worship is offered no more";
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel()) << "the main screen is shown again";
}
