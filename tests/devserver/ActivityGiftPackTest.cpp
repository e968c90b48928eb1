// The welfare pages whose claim names only its activity, the assistant
// cursor's day and week gifts (15, 16), give the package their row of the
// gift packs names and take its gems: a claim changes the holdings by the
// package less the price, one who took it already is refused (1), changing
// nothing. The newcomers' dispatch milestones (20, the milestone as its tier)
// give their gift once the account's senior dispatches reach them, refused
// with the codes whose texts the activity window gives (1 below it, 2 claimed
// already, 3 no such milestone); a reached milestone waiting for its claim
// lights its red dot in the active tips.

#include <string>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "bag.pb.h"
#include "fleet.pb.h"
#include "login.pb.h"

namespace {

namespace msg = kh::msg;
using kh::test::Holdings;

msg::DceActivity claimOf(int id) {
    msg::DceActivity q;
    q.set_id(id);
    return q;
}

TEST(ActivityGiftPack, AClaimGivesItsPackageForItsGemsOrIsRefusedChangingNothing) {
    struct Case {
        const char* what;
        int id;
        long long gems;     // the commander's gems before
        bool claimedBefore;  // the same page claimed once first
        int res;
        Holdings change;
    };
    const Case cases[] = {
        {"the day gift", 15, 880, false, 0, {{"gold", 20000}, {"item 1004", 2}}},
        {"the week gift", 16, 880, false, 0, {{"gems", 20}, {"item 1005", 2}}},
        {"the day gift taken already", 15, 880, true, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kh::test::Account a;
        a.state["player"]["cash"] = c.gems;
        const auto t = kh::test::tryOnce<msg::DseActivity>(
            a, [&](kh::test::Account& first) { if (c.claimedBefore) first.send(claimOf(c.id)); }, claimOf(c.id));
        EXPECT_EQ(t.reply.id(), c.id);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.change);
    }
}

TEST(ActivityGiftPack, ADispatchMilestoneGivesItsGiftOnceReachedAndOnlyOnce) {
    struct Case {
        const char* what;
        int milestone;
        long long dispatches;  // the account's senior dispatches
        bool claimedBefore;
        int res;
        Holdings change;
    };
    const Case cases[] = {
        {"the first milestone reached", 1, 1, false, 0, {{"gold", 10000}, {"item 1004", 1}}},
        {"the second milestone passed", 2, 7, false, 0, {{"gold", 30000}, {"item 1004", 2}}},
        {"below the milestone", 2, 4, false, 1, {}},
        {"claimed already", 1, 3, true, 2, {}},
        {"no such milestone", 9, 50, false, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kh::test::Account a;
        a.state["fleet"]["spy"]["seniorDispatches"] = c.dispatches;
        msg::DceActivity q = claimOf(20);
        q.set_type(c.milestone);
        const auto t = kh::test::tryOnce<msg::DseActivity>(
            a, [&](kh::test::Account& first) { if (c.claimedBefore) first.send(q); }, q);
        EXPECT_EQ(t.reply.id(), 20);
        EXPECT_EQ(t.reply.res(), c.res);
        EXPECT_EQ(t.change, c.change);
    }
}

// The red dot of the dispatch milestones as the active tips carry it after
// each step, or "none" when the step sent no tips.
TEST(ActivityGiftPack, AReachedMilestoneLightsItsRedDotUntilItIsClaimed) {
    kh::test::Account a;
    a.state["fleet"]["spy"]["seniorDispatches"] = 0;
    a.state["bag"]["items"].push_back({{"id", 1260}, {"count", 5}});
    msg::DceSpy senior;
    senior.set_id(4);
    senior.set_mode(1);
    msg::DceSpy junior;
    junior.set_id(2);
    junior.set_mode(1);
    msg::DceActivity claim = claimOf(20);
    claim.set_type(1);
    struct Step {
        const char* what;
        const google::protobuf::Message& request;
        const char* dot;  // "on", "off" or "none"
    };
    const msg::DceUserData login;
    const Step steps[] = {
        {"the login before any dispatch", login, "off"},
        {"a junior draw counts no dispatch", junior, "none"},
        {"the first senior dispatch reaches milestone 1", senior, "on"},
        {"the second one reaches nothing new", senior, "none"},
        {"the login while milestone 1 waits", login, "on"},
        {"its claim", claim, "off"},
        {"the login after it", login, "off"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        std::string dot = "none";
        for (const auto& m : a.send(step.request))
            if (const auto* tips = dynamic_cast<const msg::DseActiveTips*>(m.get()))
                dot = tips->limitspyaward() ? "on" : "off";
        EXPECT_EQ(dot, step.dot);
    }
}

}  // namespace
