// The jumps into a mode over the combat-mode hub, with every target
// registered by the feature that owns its mode: the adviser's gain-resource
// items checked before the player leaves, the jump finished once by the hub
// when it is built (its list, then the mode), and one target serving the
// adviser and the anniversary offer alike.

#include <gtest/gtest.h>

#include <algorithm>

#include "HubWorld.h"
#include "../PveWorld.h"
#include "ToastHistory.h"
#include "TouchPress.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/campaign/CombatHubOverArena.h"
#include "platform/Places.h"
#include "app/kit/BasePanel.h"
#include "app/services/AdviserSystem.h"

namespace kh::test {
namespace {

bool has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

// The hub built as the arena's entry reply builds it after a jump.
void hubFromTheArena(HubWorld& w) {
    w.deliver<msg::DseArenaData>(HubWorld::parse<msg::DseArenaData>("rank: 120 score: 900 remaincount: 5"));
    w.deliver<msg::DseEnterArena>(HubWorld::parse<msg::DseEnterArena>("res: 1"));
}

TEST(HubJumps, TheHubFinishesTheAdvisersJumpOnceWithTheTargetsMode) {
    HubWorld w;
    w.text("panel_guildBattle_contribute_26", "GUILD WAR OFF");
    w.level(140);
    auto& a = AdviserSystem::instance();
    auto& activities = ActivitiesFake::instance();
    enum List { Left, Pve, Versus };
    struct Case {
        int target;
        bool guildWar;
        List list;                       // the hub's list chosen for the target
        std::vector<std::string> sends;  // among what is sent once the hub is up
        bool pirateScreen;               // the guard lines' screen opens
        const char* toast;
    };
    const std::vector<Case> cases = {
        {2, false, Pve, {}, true, ""},
        {3, false, Pve, {"DceQuestionRank"}, false, ""},
        {4, false, Versus, {"DcePartPieceList"}, false, ""},
        {6, false, Versus, {"DceEnterCampBattle"}, false, ""},
        {7, false, Versus, {}, false, "GUILD WAR OFF"},
        {7, true, Versus, {"DceGuildData", "DceGuildBattleEnter", "DceGuildBattleData"}, false, ""},
        {8, false, Versus, {"DceEnterCenterCampBattle"}, false, ""},
        {9, false, Versus, {"DceGoldIslandOpen"}, false, ""},
        {10, false, Pve, {"DceArmadaData"}, false, ""},
        {19, false, Left, {"DceEnterCampBattle"}, false, ""},
        {23, false, Pve, {}, true, ""},
        {26, false, Pve, {"DceEnterStageTower"}, false, ""},
        {21, false, Left, {}, false, ""},
    };
    for (const auto& c : cases) {
        const std::string at = "target " + std::to_string(c.target);
        activities.answer("getGuildBattleIsOpenFlag", c.guildWar);
        GuardPiratePanel::close();
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        // The list the player last chose, the other one than the target's.
        ActiveGamePanel::isPVE = c.list != Pve;
        a.enter_panel_flag_for_resource = c.target;
        w.clearSent();
        const auto toasts = toastMark();
        ASSERT_TRUE(ActiveGamePanel::open()) << at;
        EXPECT_FALSE(a.enter_panel_flag_for_resource) << at;
        // A target without a list leaves the side modes' list chosen above.
        EXPECT_EQ(ActiveGamePanel::isPVE, c.list != Versus) << at;
        const auto sent = w.sent();
        for (const auto& name : c.sends) EXPECT_TRUE(has(sent, name)) << at << ": " << name;
        if (c.sends.empty() && !c.pirateScreen) {
            EXPECT_TRUE(sent.empty()) << at;
        }
        EXPECT_EQ(GuardPiratePanel::isOpen(), c.pirateScreen) << at;
        const auto shown = toastsSince(toasts);
        EXPECT_EQ(shown.empty() ? std::string() : shown.back(), c.toast) << at;

        // The jump is finished once: the next build of the hub opens nothing.
        GuardPiratePanel::close();
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        w.clearSent();
        ASSERT_TRUE(ActiveGamePanel::open()) << at;
        EXPECT_TRUE(w.sent().empty()) << at;
        EXPECT_FALSE(GuardPiratePanel::isOpen()) << at;
    }
}

// A gain-resource item's check is its target's own: the days a camp battle
// or the armada still waits, a guild for the guild war, the plot's own gate.
// The contests' and the wars' links, armed by the screen that sends the
// player to the hub: the plunder's list, the arena above the hub, the camp
// battles' entries, the guild battle's data and its panels, once.
TEST(HubJumps, TheContestsAndWarsLinksOpenTheirModeAboveTheHubOnce) {
    HubWorld w;
    w.level(140);
    struct Case {
        int link;
        const char* sent;  // among what the hub's build sends ("": nothing asked)
        bool arena;        // the arena opens above the hub
    } cases[] = {{1, "DcePartPieceList", false},      {2, "", true},
                 {19, "", true},                      {6, "DceEnterCampBattle", false},
                 {7, "DceEnterCenterCampBattle", false}, {8, "DceGuildBattleData", false},
                 {9, "DceGuildBattleEnter", false},   {10, "DceGuildBattleEnter", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        for (int round = 0; round < 2; ++round) {
            ArenaPanel::close();
            ActiveGamePanel::closePanelOnClick();
            w.frame();
            if (round == 0) {
                ASSERT_TRUE(ports::armHubLink(c.link));
            }
            w.clearSent();
            ASSERT_TRUE(ActiveGamePanel::open());
            const bool taken = round == 0;
            EXPECT_EQ(*c.sent && has(w.sent(), c.sent), *c.sent && taken) << round;
            EXPECT_EQ(ArenaPanel::isOpen(), c.arena && taken) << round;
        }
    }
    ArenaPanel::close();
    ActiveGamePanel::closePanelOnClick();
}

// A shortcut asks for the hub over the arena's reply (an event task's Go, the
// adviser's gain-resource jump): its list, when it names one, its link, then
// the gold island's, the transport lines' and the arena's data, in that
// order; the hub waits for the arena's entry reply and comes up with the
// shortcut's mode above it.
TEST(HubJumps, AShortcutAsksForTheHubOverTheArenasReply) {
    HubWorld w;
    w.level(140);
    struct Case {
        const char* what;
        std::function<void()> go;
        bool from, pve;                   // the hub's list before, and once asked
        std::vector<std::string> panels;  // once the arena's reply is in
    };
    const std::vector<Case> cases = {
        {"the arena's task", [] { places::open(ports::CombatHubOverArena{.pve = false, .link = 2}); }, true, false,
         {"ActiveGamePanel", "ArenaPanel"}},
        {"a shortcut naming no list or link", [] { places::open(ports::CombatHubOverArena{}); }, false, false, {"ActiveGamePanel"}},
        {"the adviser's pirate lines", [] { AdviserSystem::instance().goToActiveGamePanel(2); }, false, true,
         {"ActiveGamePanel", "GuardPiratePanel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuardPiratePanel::close();
        ArenaPanel::close();
        ActiveGamePanel::closePanelOnClick();
        w.frame();
        ActiveGamePanel::isPVE = c.from;  // the list the player last chose
        w.clearSent();
        c.go();
        EXPECT_EQ(ActiveGamePanel::isPVE, c.pve);
        EXPECT_FALSE(ActiveGamePanel::isOpen()) << "the hub waits for the arena's reply";
        // (the arena's entry asks for the offshore exercise's data first)
        EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGoldIslandOpen", "DceStageList", "DceAlloyTowerOpt", "DceEnterArena"}));
        hubFromTheArena(w);
        std::vector<std::string> open;
        for (const auto& e : PanelStack::instance().Panel_Stack)
            if (e.instance) open.push_back(e.instance->panelName());
        EXPECT_EQ(open, c.panels);
    }
    GuardPiratePanel::close();
    ArenaPanel::close();
    ActiveGamePanel::closePanelOnClick();
}

TEST(HubJumps, AGainItemIsCheckedByItsTargetAndARefusalExplainsItself) {
    HubWorld w;
    w.text("panel_active_game_campBattle_desc_2_1", "in #0# days");
    w.text("panel_active_game_txt_comment_1", "not yet");
    w.text("panel_guildBattle_contribute_25", "NO GUILD");
    // The camp battle opens on day 10 of the server, the armada on day 3.
    w.table("campBattleBaseData.txt", tableRow(30, {{1, "1"}, {3, "10"}}));
    w.table("bigSeven.txt", tableRow(14, {{1, "1"}, {2, "10"}, {3, "3"}}));
    w.clockAt(kTuesdayMidnight, 5);
    w.level(140);
    auto& a = AdviserSystem::instance();
    struct Case {
        int index;
        bool guild, res;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {6, false, false, "in 5 days"},  {19, false, false, "not yet"}, {10, false, true, ""},
        {7, false, false, "NO GUILD"},   {7, true, true, ""},           {25, false, false, ""},
        {2, false, true, ""},
    };
    for (const auto& c : cases) {
        PlayerOptData::instance().setHaveGuild(c.guild);
        const auto check = a.checkCanGoToWindow(2, c.index);
        EXPECT_EQ(check.res, c.res) << c.index;
        const auto toasts = toastMark();
        if (!check.res) a.Wind_Words(2, c.index, check);
        const auto shown = toastsSince(toasts);
        EXPECT_EQ(shown.empty() ? std::string() : shown.back(), c.toast) << c.index;
    }
}

// One target serves every caller that jumps by its number: the adviser's
// gain-resource row and the anniversary notice's pirate offer both bring up
// the pirate lines over the hub.
TEST(HubJumps, OneTargetServesTheAdviserAndTheAnniversaryOffer) {
    struct Caller {
        const char* what;
        std::function<void()> go;
    };
    const std::vector<Caller> callers = {
        {"the adviser's row", [] { AdviserSystem::instance().go(2, 2); }},
        {"the anniversary offer",
         [] {
             auto notice = ActivityAnnualDoublePanel::open();
             ASSERT_TRUE(notice);
             ASSERT_TRUE(pressButton(notice->layout->findPath("btn_1/btn").get()));
         }},
    };
    for (const auto& caller : callers) {
        HubWorld w(true);
        w.level(140);
        ActiveGamePanel::isPVE = false;
        w.clearSent();
        caller.go();
        EXPECT_TRUE(ActiveGamePanel::isPVE) << caller.what << ": the hub is to open on the side modes";
        EXPECT_FALSE(ActiveGamePanel::isOpen()) << caller.what;
        EXPECT_FALSE(GuardPiratePanel::isOpen()) << caller.what;
        hubFromTheArena(w);
        EXPECT_TRUE(ActiveGamePanel::isOpen()) << caller.what;
        EXPECT_TRUE(GuardPiratePanel::isOpen()) << caller.what << ": the pirate lines over the hub";
        GuardPiratePanel::close();
    }
}

}  // namespace
}  // namespace kh::test
