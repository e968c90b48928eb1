// The hub's card rules: which cards look locked, where they sort, and what a
// tap on each runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/ports/PortModules.h"
#include "app/ports/Pve.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "platform/ModuleSet.h"

namespace kh {
namespace {

// The cards' entries are the modes' ports.
class HubCards : public ::testing::Test {
protected:
    // The port modules go into the set before a test builds its cards, since the cards' entries
    // come from them. GoogleTest makes a new fixture for each TEST_F, so no registration carries
    // over from one test to the next.
    HubCards() { ports::addPortModules(set); }
    ModuleSet set;
};

// Joins the modes in list order, with a star after each locked one, so a single string comparison
// checks position and lock together: an open cruise followed by a locked pirate gives "cruise
// pirate*". An empty list gives an empty string.
std::string order(const std::vector<HubCard>& cards) {
    std::string s;
    for (const auto& c : cards) s += (s.empty() ? "" : " ") + c.mode + (c.locked ? "*" : "");
    return s;
}

TEST_F(HubCards, OrderAndLockFollowTheGates) {
    struct Case {
        const char* name;
        HubGates gates;
        const char* expected;  // display order, "*" marks a card drawn locked
    };
    // The gates start with the player's level, then the pirate level, the line level, the race
    // switch and the race level; the last two are the armada's level and the days until it opens.
    // At level 20 the pirates' 20 is met but the line's 30 is not, so pirate loses its star and
    // moves up behind cruise while line stays in the closed group. The race case shows that star
    // and position are separate: without a star, race still stands behind raid.
    const Case cases[] = {
        {"new player: only quiz and armada open", {11, 20, 30, true, 28, false, 10, 0},
         "cruise armada question raid pirate* line* defence* race* tower* drama* offshore* leyte*"},
        {"pirates reached, transport line not yet", {20, 20, 30, true, 28, false, 10, 0},
         "cruise pirate armada question raid line* defence* race* tower* drama* offshore* leyte*"},
        {"oil field opens at 25 exactly", {25, 20, 30, true, 28, true, 10, 0},
         "cruise pirate defence drama armada question raid line* race* tower* offshore* leyte*"},
        {"race switched off: drawn open, sorted with the closed", {40, 20, 30, false, 28, true, 10, 0},
         "cruise pirate line defence drama armada question raid race tower* offshore* leyte*"},
        {"level 40: the tower, the exercise and the plane stages still closed", {40, 20, 30, true, 28, true, 10, 0},
         "cruise pirate line defence race drama armada question raid tower* offshore* leyte*"},
        {"the tower opens at 70 exactly", {70, 20, 30, true, 28, true, 10, 0},
         "cruise pirate line defence race tower drama armada question raid offshore* leyte*"},
        {"everything open", {140, 20, 30, true, 28, true, 10, 0},
         "cruise pirate line defence race tower drama armada question offshore raid leyte"},
    };
    for (const auto& c : cases) EXPECT_EQ(order(pveHubCards(c.gates)), c.expected) << c.name;
}

TEST_F(HubCards, LockReasonNamesTheLevelAndTapRunsTheModeEntry) {
    // Level 10 is one short of the cruise's 11. The levels 20, 30 and 28 passed in here come back
    // as the lock levels of pirate, line and race, while cards with no level to report, such as
    // question, give 0.
    const auto cards = pveHubCards({10, 20, 30, true, 28, false, 10, 0});
    std::map<std::string, std::pair<std::string, int>> got;
    for (const auto& c : cards) {
        // An assertion rather than an expectation, because the next line calls through the pointer
        // and a null entry would crash the test.
        ASSERT_NE(c.entry, nullptr) << c.mode;
        got[c.mode] = {c.entry->name(), c.lockLevel};
    }
    const std::map<std::string, std::pair<std::string, int>> want = {
        {"pirate", {"GuardSystem.openPirateLines", 20}},
        {"line", {"GuardSystem.openTransportLines", 30}},
        {"defence", {"ActiveGamePanel.fun_Defence", 25}},
        {"race", {"RaceShipSystem.enter", 28}},
        {"drama", {"DramaEncounterSystem.enter", 0}},
        {"armada", {"ChallengeShipSystem.SocketOpen", 0}},
        {"question", {"GuardSystem.openQuestion", 0}},
        {"cruise", {"ActiveGamePanel.fun_OceanCruise", 11}},
        {"tower", {"ActiveGamePanel.fun_ZongHeng", 70}},
        {"offshore", {"ActiveGamePanel.fun_OffshoreExercise", 100}},
        {"raid", {"ActiveGamePanel.fun_FleetRaid", 0}},
        {"leyte", {"ActiveGamePanel.fun_leyteBay", 140}},
    };
    // Comparing whole maps catches an extra mode as well as a missing one, and a failure prints
    // both sides.
    EXPECT_EQ(got, want);
}

TEST_F(HubCards, TheArmadaWaitsForItsServerAgeThenItsLevel) {
    struct Case {
        const char* name;
        int level, daysLeft;
        bool locked;
        std::string line, refusal;
        int arg;
    };
    // A closed armada gives a line for the card, a refusal for the tap and one number for the
    // text: the days left while the server is too young, otherwise the level needed. At level 9
    // with one day left both gates fail, and the number is 1, not 10. Zero or negative days count
    // as old enough, and level 10 itself is enough.
    const std::vector<Case> cases = {
        {"three days before it opens", 40, 3, true, "panel_active_game_campBattle_desc_2_1", "panel_active_game_txt_comment_1", 3},
        {"old enough, below its level", 9, 0, true, "panel_active_game_campBattle_desc_2_2", "ui_main_function_scientific", 10},
        {"the age gate comes first", 9, 1, true, "panel_active_game_campBattle_desc_2_1", "panel_active_game_txt_comment_1", 1},
        {"open", 10, -5, false, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto cards = pveHubCards({c.level, 20, 30, true, 28, true, 10, c.daysLeft});
        // The card is searched for by mode because its place in the list changes with its lock.
        const auto armada = std::find_if(cards.begin(), cards.end(), [](const HubCard& h) { return h.mode == "armada"; });
        ASSERT_NE(armada, cards.end());
        EXPECT_EQ(armada->locked, c.locked) << c.name;
        EXPECT_EQ(armada->shownFirst, !c.locked) << c.name;
        EXPECT_EQ(armada->lockLine, c.line) << c.name;
        EXPECT_EQ(armada->refusal, c.refusal) << c.name;
        EXPECT_EQ(armada->lockArg, c.arg) << c.name;
    }
}

TEST_F(HubCards, TheRaidLevelComesFromItsTableAndTheVersusListHoldsItsCards) {
    HubGates g{30, 20, 30, true, 28, true, 10, 0};
    // One above the player's level 30, so raid gets a star and drops from the open cards to
    // between offshore and leyte. Line, whose level is exactly 30, stays open.
    g.raidLevel = 31;
    EXPECT_EQ(order(pveHubCards(g)),
              "cruise pirate line defence race drama armada question tower* offshore* raid* leyte*");
    struct Case {
        int level;
        const char* expected;
    };
    // The cross-server contests check their own gates when tapped, so their
    // cards stand open; the championship's and the peak challenge's cards
    // follow their contests' gates, which refuse while no contest answers, and so
    // do the guild tournament's and the guild boss's cards while their controllers
    // are not there.
    // Open cards come first, each group by its sort number.
    g.oceanLevel = 15;
    // The levels sit around the thresholds checked below: 14 and 18 lie either side of 15 for
    // arena and atlantice, 18 and 36 either side of plunder's 19, 36 and 37 meet gold's edge, and
    // 40 is the level at which biwu opens.
    for (const auto& c :
         {Case{14, "global worldbattle plunder* arena* biwu* atlantice* gold* allserverzb* dianfengtiaozhan* guildtournament* guildboss*"},
          Case{18, "arena global worldbattle atlantice plunder* biwu* gold* allserverzb* dianfengtiaozhan* guildtournament* guildboss*"},
          Case{36, "plunder arena global worldbattle atlantice biwu* gold* allserverzb* dianfengtiaozhan* guildtournament* guildboss*"},
          Case{37, "plunder arena global worldbattle atlantice gold biwu* allserverzb* dianfengtiaozhan* guildtournament* guildboss*"},
          Case{40, "plunder arena global biwu worldbattle atlantice gold allserverzb* dianfengtiaozhan* guildtournament* guildboss*"}}) {
        g.level = c.level;
        auto cards = pvpHubCards(g);
        EXPECT_EQ(order(cards), c.expected) << c.level;
        ASSERT_EQ(cards.size(), 11u);
        // Keyed by mode, so the checks don't depend on the display order, which changes with the
        // level. Looking up an absent mode inserts an empty name and 0, so a missing card shows up
        // as a failed comparison.
        std::map<std::string, std::pair<std::string, int>> entries;
        for (const auto& card : cards) entries[card.mode] = {card.entry->name(), card.lockLevel};
        EXPECT_EQ(entries["plunder"], std::make_pair(std::string("ActiveGamePanel.fun_NewAdd_1"), 19));
        EXPECT_EQ(entries["arena"], std::make_pair(std::string("ActiveGamePanel.fun_Arena"), 15));
        EXPECT_EQ(entries["biwu"], std::make_pair(std::string("BiwuSystem.openFromHub"), 40));
        EXPECT_EQ(entries["gold"], std::make_pair(std::string("GoldIslandSystem.enter"), 37));
        EXPECT_EQ(entries["atlantice"], std::make_pair(std::string("ActiveGamePanel.fun_AltanticeBattle"), 15));
        EXPECT_EQ(entries["global"].first, "GlobalAreanSystem.openFromHub");
        EXPECT_EQ(entries["worldbattle"].first, "WorldBattleSystem.openFromHub");
        EXPECT_EQ(entries["allserverzb"].first, "ActiveGamePanel.fun_allServerZB");
        EXPECT_EQ(entries["dianfengtiaozhan"].first, "ActiveGamePanel.fun_DianFengTiaoZhanBattle");
        EXPECT_EQ(entries["guildtournament"].first, "GuildBattlePVPSystem.openFromHub");
        EXPECT_EQ(entries["guildboss"].first, "GuardGuildBossSystem.openFromHub");
    }
}

// The double-reward ribbon: the pirate, transport-line and oil-field cards
// follow the anniversary double, the arena card the arena double; no other
// card of either list ever shows it.
TEST_F(HubCards, TheDoubleRewardRibbonsFollowTheirSwitches) {
    struct Case {
        bool annual, arena;
        const char* pve;
        const char* pvp;
    };
    for (const Case& c : {Case{false, false, "", ""}, Case{true, false, "pirate line defence", ""},
                          Case{false, true, "", "arena"}, Case{true, true, "pirate line defence", "arena"}}) {
        // Level 10 is below the pirate and line levels of 20 and 30, so their ribbons are expected
        // on cards that are still closed: the ribbon follows its switch, not the lock.
        HubGates g{10, 20, 30, true, 28, true, 10, 0};
        g.annualDouble = c.annual;
        g.annualDoubleArena = c.arena;
        // Sorts the modes by name, which leaves the display order out of this test.
        auto ribbons = [](const std::vector<HubCard>& cards) {
            std::vector<std::string> modes;
            for (const auto& card : cards)
                if (card.ribbon) modes.push_back(card.mode);
            std::sort(modes.begin(), modes.end());
            std::string s;
            for (const auto& m : modes) s += (s.empty() ? "" : " ") + m;
            return s;
        };
        // Puts the expected list into the same name order: "pirate line defence" becomes "defence
        // line pirate". An empty string skips the loop and stays empty.
        auto sorted = [](std::string s) {
            std::vector<std::string> parts;
            for (std::size_t at = 0; !s.empty();) {
                at = s.find(' ');
                parts.push_back(s.substr(0, at));
                // The last word has no space after it, so the end is handled apart: npos + 1 wraps
                // to 0, and substr(0) would return the same word forever.
                s = at == std::string::npos ? "" : s.substr(at + 1);
            }
            std::sort(parts.begin(), parts.end());
            std::string out;
            for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
            return out;
        };
        EXPECT_EQ(ribbons(pveHubCards(g)), sorted(c.pve)) << c.annual << c.arena;
        EXPECT_EQ(ribbons(pvpHubCards(g)), sorted(c.pvp)) << c.annual << c.arena;
    }
}

}  // namespace
}  // namespace kh
