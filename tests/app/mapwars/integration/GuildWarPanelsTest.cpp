// The island guild war's sign-up ranking on the production adders: the
// sign-up list reply opens it for the entry that asked, refreshes it while
// open, the one-second step counts the phase down, a guild donation asks for
// the list again while it is open, and the sign-up button sends the sign-up;
// the defeat notice, the battle result and the end of the war open from their
// replies only where the war is shown.

#include <functional>

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "../CampWarTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/ports/MapWars.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// The tests of the sign-up ranking and the war ranking share this fixture. The in-class
// initialiser builds w before SetUp runs, so SetUp can set its clock, and the replies sent
// afterwards meet a fixed time.
class GuildWarPanels : public ::testing::Test {
protected:
    void SetUp() override { w.clockAt(1700000000); }
    // Hands the client a server message written as protobuf text, with no request before it. A
    // text that doesn't parse ends send early and delivers nothing, but the test that called it
    // runs on.
    template <class M>
    void send(const std::string& text) {
        M m;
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

// isOpenContributeRank is the mark an entry leaves when it asks for the ranking. The same list is
// delivered twice, and the mark is the one thing that differs.
TEST_F(GuildWarPanels, TheSignUpListOpensTheRankingOnlyForTheEntryThatAsked) {
    const std::string list = R"(isSign: true rank: 2 signuplist { name: "Sea Dogs" contribute: 900 } signuplist { name: "Iron Tide" contribute: 450 })";
    send<msg::DseGuildBattleSignUpList>(list);
    EXPECT_FALSE(GuildBattleContributeRankPanel::isOpen()) << "nobody asked";
    EXPECT_FALSE(ports::MapWars::get().isContributeRankOpen());
    war().isOpenContributeRank = true;
    send<msg::DseGuildBattleSignUpList>(list);
    ASSERT_TRUE(GuildBattleContributeRankPanel::isOpen());
    // Opening uses the mark up. If it stayed set, a list arriving after the player closed the
    // ranking would open it again.
    EXPECT_FALSE(war().isOpenContributeRank);
    EXPECT_TRUE(ports::MapWars::get().isContributeRankOpen());
    EXPECT_EQ(textOf("row_1"), "1. Sea Dogs   contribution 900");
    EXPECT_EQ(textOf("row_3"), "");
    EXPECT_EQ(textOf("txt_own"), "Your guild stands 2.");
    // A later list redraws the open ranking.
    send<msg::DseGuildBattleSignUpList>(R"(isSign: false signuplist { name: "Gulls" contribute: 5 })");
    EXPECT_EQ(textOf("row_1"), "1. Gulls   contribution 5");
    // The own line follows isSign: with false it shows no place, with true it showed the rank of 2
    // sent with it.
    EXPECT_EQ(textOf("txt_own"), "Your guild has not signed up.");
}

TEST_F(GuildWarPanels, TheStepCountsThePhaseDownAndADonationAsksForTheListAgain) {
    send<msg::DseGuildBattleData>(R"(starttime: "|23|59" endtime: "|23|59" openday: "|2|6" signtimes: 86400 preparetimes: 3600)");
    war().isOpenContributeRank = true;
    send<msg::DseGuildBattleSignUpList>("isSign: false");
    ASSERT_TRUE(GuildBattleContributeRankPanel::isOpen());
    war().update();
    // The expected line is built from the war's own phase and seconds, so this check holds
    // whichever phase the times give. The colon below narrows it: the lines of phases 1 and 2
    // carry a clock such as 01:01:01, those of 3 and 4 have none.
    const auto phase = war().getStepAndTime();
    EXPECT_EQ(textOf("txt_time"), guildwarpanels::phaseLine(phase.step, phase.seconds));
    EXPECT_NE(textOf("txt_time").find(':'), std::string::npos) << "a phase before the fight counts down";

    // The requests sent so far are forgotten first, so the count of 1 belongs to the donation.
    w.clearSent();
    send<msg::DseGuildDonate>("res: 0");
    EXPECT_EQ(w.sentCount("DceGuildBattleSignUpList"), 1);
    GuildBattleContributeRankPanel::onCloseBtnClicked();
    w.clearSent();
    send<msg::DseGuildDonate>("res: 0");
    EXPECT_EQ(w.sentCount("DceGuildBattleSignUpList"), 0) << "only while the ranking is open";
}

TEST_F(GuildWarPanels, ThePersonalRankingOpensTheWarRankingForTheEntryThatAsked) {
    // The war ranking is fed by two replies: the guilds come first and are kept, and the persons'
    // list is the one that opens the panel. It uses the same mark as the sign-up ranking.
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
    // Setting tab alone draws nothing, so redraw follows. Tab 2 takes its rows and the own place
    // from the persons' reply: 3, where the guilds' reply said 2.
    GuildBattleRankPanel::panel()->tab = 2;
    GuildBattleRankPanel::panel()->redraw();
    EXPECT_EQ(line("row_1"), "1. Ann  50");
    EXPECT_EQ(line("txt_time"), "Your place: 3");
}

TEST(GuildWarPanelLines, EachPhaseHasItsLine) {
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
    // 3661 seconds are 1 hour, 1 minute and 1 second, each written with two digits. In phase 3 the
    // seconds are left out, so -10 changes nothing in the line.
    EXPECT_EQ(guildwarpanels::phaseLine(1, 3661), "Sign-up closes in 01:01:01");
    EXPECT_EQ(guildwarpanels::phaseLine(2, 60), "The fight starts in 00:01:00");
    EXPECT_EQ(guildwarpanels::phaseLine(3, -10), "The guild war is on");
    EXPECT_EQ(guildwarpanels::phaseLine(4, 0), "No guild war this week yet");
}

// The fixture's send for tests that build their own world. It has to return void because
// ASSERT_TRUE leaves by a plain return.
template <class M>
void deliverText(CampWarWorld& w, const std::string& text) {
    M m;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    w.deliver(m);
}

// A guild war battle as the server hands it over. The number is the morale this battle costs, not
// what remains, so passing the war's current morale leaves none.
msg::DseBattleStart guildWarBattle(int lostMorale) {
    msg::DseBattleStart b;
    b.set_type(13);
    b.set_star(0);
    b.mutable_deftac()->set_name("Iron Tide");
    b.mutable_campbattle()->set_morale(lostMorale);
    return b;
}

TEST(GuildWarNotices, EachReplyOpensItsPanelOnlyWhereTheWarIsShown) {
    enum Opens { None, Dead, Over, End };
    struct Case {
        const char* name;
        bool onTheMap;  // else the war is entered but its map is not shown
        bool needOpen;
        std::function<void(CampWarWorld&)> reply;
        Opens opens;
    };
    // Builds the reply step for a battle notice. The third param is the morale: "0" is a defeat
    // and opens the notice, "40" does not. The lambda keeps the bare pointer, which holds because
    // the callers pass string literals.
    auto notice = [](const char* morale) {
        return [morale](CampWarWorld& w) {
            deliverText<msg::DseGuildBattleMsg>(
                w, std::string(R"(id: 1 param: "Iron Tide" param: "lost" param: ")") + morale + R"(" param: "12")");
        };
    };
    auto handOver = [](CampWarWorld&) { handOverBattle(guildWarBattle(5)); };
    auto result = [](CampWarWorld& w) { deliverText<msg::DseGuildBattleResult>(w, R"(guildname: "Sea Dogs" guildrank: 2)"); };
    const Case cases[] = {
        {"a defeat on the map", true, true, notice("0"), Dead},
        {"a defeat away from the map", false, true, notice("0"), None},
        {"a won battle on the map", true, true, notice("40"), None},
        {"a battle handed over in the war", true, true, handOver, Over},
        {"a battle handed over after leaving the war", false, false, handOver, None},
        {"the end result in the war", true, true, result, End},
        {"the end result after leaving the war", false, false, result, None},
    };
    for (const auto& c : cases) {
        // A new world per case, so a panel opened by the case before cannot count for this one.
        CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
        w.clockAt(1700000000);
        auto& war = GuildBattleSystem::instance();
        if (c.onTheMap) {
            w.enterGuildWar(1700000000);
            w.frame();
            ASSERT_NE(GuildBattleUI::getInstance(), nullptr) << c.name;
        } else {
            war.isOpen = true;
        }
        // Set after entering, so that the case's own value stands when the reply comes. In the two
        // cases after leaving the war, isOpen is true and needOpen false, and nothing opens.
        war.needOpen = c.needOpen;
        c.reply(w);
        // The three panels are compared in each case, so a reply that opens a second one fails
        // too.
        EXPECT_EQ(GuildBattleDeadMsgPanel::isOpen(), c.opens == Dead) << c.name;
        EXPECT_EQ(GuildBattleOverPanel::isOpen(), c.opens == Over) << c.name;
        EXPECT_EQ(GuildBattleEndPanel::isOpen(), c.opens == End) << c.name;
    }
}

TEST(GuildWarNotices, ThePanelsShowWhatTheirRepliesCarryAndOkClosesThem) {
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
    w.clockAt(1700000000);
    w.enterGuildWar(1700000000);
    w.frame();
    ASSERT_NE(GuildBattleUI::getInstance(), nullptr);
    auto line = [](BasePanel* p, const std::string& path) {
        auto* l = p ? dynamic_cast<engine::Label*>(warui::find(p->layout.get(), path)) : nullptr;
        return l ? l->getString() : "<none>";
    };

    deliverText<msg::DseGuildBattleMsg>(w, R"(id: 1 param: "Iron Tide" param: "lost" param: "0" param: "x12")");
    EXPECT_EQ(line(GuildBattleDeadMsgPanel::panel().get(), "txt_desc"), "Your fleet was sunk by Iron Tide (x12).")
        << "the defeat's value is shown as sent";

    // The battle took all the morale left: the defeat's cooldown, shown with the result.
    auto& war = GuildBattleSystem::instance();
    handOverBattle(guildWarBattle(war.getMorale()));
    EXPECT_EQ(war.getCdType(), 2);
    EXPECT_EQ(war.getCdTime(), 60);
    EXPECT_FALSE(war.getCanOpt());
    EXPECT_EQ(line(GuildBattleOverPanel::panel().get(), "txt_enemy"), "Iron Tide");

    deliverText<msg::DseGuildBattleResult>(
        w, R"(guildname: "Sea Dogs" guildrank: 2 guildpoint: 340 username: "Ann" userrank: 7 userscore: 55)");
    // The end result closes the war itself, while its panel stays up for the player to read.
    EXPECT_FALSE(war.isOpen);
    auto end = GuildBattleEndPanel::panel();
    EXPECT_EQ(line(end.get(), "txt_guild"), "Sea Dogs placed 2 with 340 points");
    EXPECT_EQ(line(end.get(), "txt_user"), "Ann placed 7 with a score of 55");

    // OK on each, the newest on top first, through the engine's touch input.
    for (BasePanel* p : {static_cast<BasePanel*>(end.get()), static_cast<BasePanel*>(GuildBattleOverPanel::panel().get()),
                         static_cast<BasePanel*>(GuildBattleDeadMsgPanel::panel().get())}) {
        // The loop's list is built before the first touch, so the pointers were taken while the
        // three panels were open. The button is pressed at its centre in world coordinates, with
        // began and ended on the same point, and a frame runs before the next panel down is
        // touched.
        auto* b = dynamic_cast<engine::Button*>(warui::find(p->layout.get(), "btn_ok/btn_red"));
        ASSERT_NE(b, nullptr);
        const auto at = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
        w.frame();
    }
    EXPECT_FALSE(GuildBattleEndPanel::isOpen() || GuildBattleOverPanel::isOpen() || GuildBattleDeadMsgPanel::isOpen());
}

TEST(GuildWarScreen, TheRulesButtonShowsTheGuildWarsOwnRules) {
    CampWarWorld w{std::make_unique<engine::HeadlessBackend>(), guildWarOptions()};
    w.clockAt(1700000000);
    w.enterGuildWar(1700000000);
    w.frame();
    auto* ui = GuildBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    auto* label = dynamic_cast<engine::Label*>(warui::find(ui->root(), "bottomRight/btn_desc/txt_name"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), kh::test::english("panel_oilfiled_txt_btn_1"));
    ASSERT_TRUE(w.press(warui::find(ui->root(), "bottomRight/btn_desc/btn")));
    ASSERT_TRUE(ChristmasTreeDesPanel::isOpen());
    // The panel picks its rules by index: 10 leads to the text whose key ends in _10.
    EXPECT_EQ(ChristmasTreeDesPanel::panel()->index, 10);
    auto* rules = dynamic_cast<engine::Label*>(warui::find(ChristmasTreeDesPanel::panel()->layout.get(), "txt_1"));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getString(), kh::test::english("panel_ChristmasTreeDesPanel_desc_10"));
}

}  // namespace
}  // namespace kh::test
