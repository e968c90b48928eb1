// The welfare pages whose claim names only its activity, the assistant
// cursor's day and week gifts (15, 16), give the package their row of the
// gift packs names and take its gems: a claim changes the holdings by the
// package less the price, one who took it already is refused (1), changing
// nothing. The newcomers' dispatch milestones (20, the milestone as its tier)
// give their gift once the account's senior dispatches reach them.

#include <string>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "bag.pb.h"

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
        {"below the milestone", 2, 4, false, 3, {}},
        {"claimed already", 1, 3, true, 1, {}},
        {"no such milestone", 9, 50, false, 2, {}},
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

}  // namespace
