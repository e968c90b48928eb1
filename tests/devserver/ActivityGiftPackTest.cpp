// The welfare pages whose claim names only its activity, the assistant
// cursor's day and week gifts (15, 16) and the newcomer offer (20), give the
// package their row of the gift packs names and take its gems: a claim
// changes the holdings by the package less the price, a commander short of
// the price is refused (4) and one who took it already (1), each changing
// nothing.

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
        {"the newcomer offer", 20, 880, false, 0, {{"gems", -100}, {"gold", 300000}, {"item 1005", 3}}},
        {"the newcomer offer short of its gems", 20, 50, false, 4, {}},
        {"the day gift taken already", 15, 880, true, 1, {}},
        {"the newcomer offer bought already", 20, 880, true, 1, {}},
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

}  // namespace
