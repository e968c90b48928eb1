// The island guild war's sign-up ranking on the production adders: the
// sign-up list reply opens it for the entry that asked, refreshes it while
// open, the one-second step counts the phase down, a guild donation asks for
// the list again while it is open, and the sign-up button sends the sign-up.

#include <gtest/gtest.h>

#include "CampWarTestWorld.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/ports/MapWars.h"
#include "engine/Label.h"
#include "arena.pb.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// Plays server replies into a headless war world and reads the resulting label texts back from the
// open panels. Each test builds a fresh world through the fixture, and send() turns protobuf text
// into a typed message and delivers it to the handlers. The replies and the test share the
// GuildBattleSystem singleton, whose isOpenContributeRank flag decides whether a ranking reply may
// open its panel, so the flag has to be set before the reply is sent.
class GuildWarPanels : public ::testing::Test {
protected:
    void SetUp() override { w.clockAt(1700000000); }
    template <class M>
    void send(const std::string& text) {
        M m;
        // A fatal assertion in this helper returns from send() only. After a malformed text the
        // test itself carries on, with nothing delivered.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        w.deliver(m);
    }
    std::string textOf(const std::string& path) {
        auto p = GuildBattleContributeRankPanel::panel();
        auto* l = p ? dynamic_cast<engine::Label*>(warui::find(p->layout.get(), path)) : nullptr;
        return l ? l->getString() : "<none>";
    }
    GuildBattleSystem& war() { return GuildBattleSystem::instance(); }
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
};

TEST_F(GuildWarPanels, TheSignUpListOpensTheRankingOnlyForTheEntryThatAsked) {
    const std::string list = R"(isSign: true rank: 2 signuplist { name: "Sea Dogs" contribute: 900 } signuplist { name: "Iron Tide" contribute: 450 })";
    send<msg::DseGuildBattleSignUpList>(list);
    EXPECT_FALSE(GuildBattleContributeRankPanel::isOpen()) << "nobody asked";
    EXPECT_FALSE(ports::mapWars().GuildBattleContributeRankPanel.getInstance());
    war().isOpenContributeRank = true;
    send<msg::DseGuildBattleSignUpList>(list);
    ASSERT_TRUE(GuildBattleContributeRankPanel::isOpen());
    // The opening reply uses the flag up, so one request opens the ranking once.
    EXPECT_FALSE(war().isOpenContributeRank);
    EXPECT_TRUE(ports::mapWars().GuildBattleContributeRankPanel.getInstance());
    EXPECT_EQ(textOf("row_1"), "1. Sea Dogs   contribution 900");
    // Two guilds signed up, so the third row is present but blank.
    EXPECT_EQ(textOf("row_3"), "");
    EXPECT_EQ(textOf("txt_own"), "Your guild stands 2.");
    // A later list redraws the open ranking.
    send<msg::DseGuildBattleSignUpList>(R"(isSign: false signuplist { name: "Gulls" contribute: 5 })");
    // The flag is already down here, so this redraw rests on the panel being open.
    EXPECT_EQ(textOf("row_1"), "1. Gulls   contribution 5");
    EXPECT_EQ(textOf("txt_own"), "Your guild has not signed up.");
}

TEST_F(GuildWarPanels, TheStepCountsThePhaseDownAndADonationAsksForTheListAgain) {
    // Preparation takes the 3600 seconds before 23:59, so it begins at 22:59; the clock at
    // 22:13:20 UTC still lies in the sign-up.
    send<msg::DseGuildBattleData>(R"(starttime: "|23|59" endtime: "|23|59" openday: "|2|6" signtimes: 86400 preparetimes: 3600)");
    war().isOpenContributeRank = true;
    send<msg::DseGuildBattleSignUpList>("isSign: false");
    ASSERT_TRUE(GuildBattleContributeRankPanel::isOpen());
    war().update();
    const auto phase = war().getStepAndTime();
    EXPECT_EQ(textOf("txt_time"), guildwarpanels::phaseLine(phase.step, phase.seconds));
    EXPECT_NE(textOf("txt_time").find(':'), std::string::npos) << "a phase before the fight counts down";

    w.clearSent();
    send<msg::DseGuildDonate>("res: 0");
    EXPECT_EQ(w.sentCount("DceGuildBattleSignUpList"), 1);
    GuildBattleContributeRankPanel::onCloseBtnClicked();
    w.clearSent();
    send<msg::DseGuildDonate>("res: 0");
    EXPECT_EQ(w.sentCount("DceGuildBattleSignUpList"), 0) << "only while the ranking is open";
}

TEST_F(GuildWarPanels, ThePersonalRankingOpensTheWarRankingForTheEntryThatAsked) {
    // The guild ranking comes first because the later personal reply opens a panel that shows
    // both. Guild place 2 and personal place 3 differ, so txt_time reveals which list is drawn.
    send<msg::DseGuildBattleRankList>(R"(rank: 2 guildlist { index: 1 name: "Sea Dogs" points: 90 } guildlist { index: 2 name: "Iron Tide" points: 40 })");
    const std::string persons = R"(type: 10 rank: 3 data { list { rank: 1 name: "Ann" score: 50 } })";
    send<msg::DseRankList>(persons);
    EXPECT_FALSE(GuildBattleRankPanel::isOpen()) << "nobody asked";
    war().isOpenContributeRank = true;
    send<msg::DseRankList>(persons);
    ASSERT_TRUE(GuildBattleRankPanel::isOpen());
    EXPECT_FALSE(war().isOpenContributeRank);
    auto* r = GuildBattleRankPanel::panel()->layout.get();
    auto line = [r](const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(warui::find(r, path));
        return l ? l->getString() : "<none>";
    };
    EXPECT_EQ(line("row_1"), "1. Sea Dogs   points 90");
    EXPECT_EQ(line("row_2"), "2. Iron Tide   points 40");
    EXPECT_EQ(line("txt_time"), "Your place: 2");
    EXPECT_FALSE(warui::shown(r, "btn_tg"));
    // Setting the tab directly bypasses its button, hence the explicit redraw.
    GuildBattleRankPanel::panel()->tab = 2;
    GuildBattleRankPanel::panel()->redraw();
    EXPECT_EQ(line("row_1"), "1. Ann  50");
    EXPECT_EQ(line("txt_time"), "Your place: 3");
}

TEST(GuildWarPanelLines, EachPhaseHasItsLine) {
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
    // 3661 is 3600 + 60 + 1, one of each unit, so swapped or dropped fields would show.
    EXPECT_EQ(guildwarpanels::phaseLine(1, 3661), "Sign-up closes in 01:01:01");
    EXPECT_EQ(guildwarpanels::phaseLine(2, 60), "The fight starts in 00:01:00");
    // Seconds below zero must not leak into the text once the fight runs.
    EXPECT_EQ(guildwarpanels::phaseLine(3, -10), "The guild war is on");
    EXPECT_EQ(guildwarpanels::phaseLine(4, 0), "No guild war this week yet");
}

}  // namespace
}  // namespace kh::test
