// The island guild war's morale: an attack is fought whenever the fleet has
// morale left; the fight that takes the last of it beats the fleet (the fight
// is lost and the island stays with its holder, its message carries morale 0
// and the fleet refits for the defeat's cooldown),
// and a fleet with no morale at all is refused with the code whose text reads
// "Your fleet has no morale left.", which changes nothing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "mapwar.pb.h"

namespace {

namespace msg = kh::msg;
using kh::test::kNow;

TEST(IslandWarMorale, AnAttackIsFoughtWithAnyMoraleAndTheLastOfItBeatsTheFleet) {
    struct Case {
        int morale;
        int res;            // of the attack on empty island 2
        std::string left;   // the fight message's morale left, empty when no fight
        int cdType;         // of the state after it
        long long cd;       // the cooldown's end
        bool taken;         // the island is the guild's after it, the fleet on it
    };
    const std::vector<Case> cases = {
        {20, 0, "10", 1, kNow + 30, true},  // a fight that leaves morale: won, the battle's cooldown
        {10, 0, "0", 2, kNow + 60, false},  // a fight that takes all that is left: beaten, the defeat's refit
        {0, 3, "", 0, 0, false},            // no morale at all: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.morale);
        kh::test::Account a;
        a.state["guild"]["joined"] = "7001";
        a.state["guildWar"]["morale"] = c.morale;
        a.send(msg::DceGuildBattleData());
        const auto before = a.state;
        msg::DceGuildBattleMove q;
        q.set_target(2);
        msg::DseGuildBattleMove r;
        std::vector<msg::DseGuildBattleMsg> notes;
        for (const auto& m : a.send(q)) {
            if (const auto* p = dynamic_cast<const msg::DseGuildBattleMove*>(m.get())) r = *p;
            if (const auto* p = dynamic_cast<const msg::DseGuildBattleMsg*>(m.get())) notes.push_back(*p);
        }
        EXPECT_EQ(r.res(), c.res);
        if (c.res != 0) {
            EXPECT_TRUE(notes.empty());
            EXPECT_EQ(a.state, before) << "the refusal changes nothing";
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        ASSERT_GE(notes[0].param_size(), 3);
        EXPECT_EQ(notes[0].id(), 1);
        EXPECT_EQ(notes[0].param(2), c.left);
        const auto d = a.answer<msg::DseGuildBattleData>(msg::DceGuildBattleData());
        EXPECT_EQ(d.morale(), c.morale - 10);
        EXPECT_EQ(d.cdtype(), c.cdType);
        EXPECT_EQ(d.cd(), c.cd);
        EXPECT_EQ(notes[0].param(1), c.taken ? "won" : "lost");
        EXPECT_EQ(a.state["guildWar"]["holders"].value("2", std::string()) == "own", c.taken) << "a beaten fleet takes no island";
        EXPECT_EQ(d.islandid() == 2, c.taken) << "a beaten fleet stays where it was";
        EXPECT_EQ(d.score() > before["guildWar"].value("score", 0), c.taken) << "a lost fight scores nothing";
    }
}

// When the defeat's refit has run out, the map asks for its end (type 1)
// and is answered as done, the fleet free to act; a type 1 while the refit
// still runs, or during a battle's cooldown, ends nothing and is refused (2),
// and the cooldown runs on.
TEST(IslandWarMorale, TheEndOfADefeatsRefitIsAnsweredAsDone) {
    struct Case {
        const char* what;
        int morale;        // before the attack: 10 is beaten, 20 wins
        long long asked;   // seconds after the attack that the end is asked
        int res;
        int cdTypeAfter;
    };
    const Case cases[] = {
        {"the refit run out", 10, 61, 0, 0},
        {"the refit still running", 10, 30, 2, 2},
        {"a battle's cooldown", 20, 10, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kh::test::Account a;
        a.state["guild"]["joined"] = "7001";
        a.state["guildWar"]["morale"] = c.morale;
        msg::DceGuildBattleMove q;
        q.set_target(2);
        ASSERT_EQ(a.answer<msg::DseGuildBattleMove>(q).res(), 0);
        a.now = kNow + c.asked;
        const auto before = a.state["guildWar"];
        msg::DceClearGuildBattleCD clear;
        clear.set_type(1);
        EXPECT_EQ(a.answer<msg::DseClearGuildBattleCD>(clear).res(), c.res);
        if (c.res != 0) {
            EXPECT_EQ(a.state["guildWar"], before) << "a refused end changes nothing";
        }
        EXPECT_EQ(a.answer<msg::DseGuildBattleData>(msg::DceGuildBattleData()).cdtype(), c.cdTypeAfter);
    }
}

}  // namespace
