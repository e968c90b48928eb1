// The modes and events that name the commander's place beside their points
// (the limited warship, the limited captains, the Riraru chapters, the
// armada) name his place
// in their ranking, the one their screen lists under it: the same whatever
// his points.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "arena.pb.h"
#include "lottery.pb.h"
#include "world.pb.h"

namespace {

using kh::test::Account;
namespace msg = kh::msg;

TEST(RankingPlaces, AnEventsOwnPlaceIsItsRankingsPlace) {
    struct Case {
        const char* what;
        int type;                                          // the event's ranking
        std::function<void(Account&)> points;               // what the commander earned
        std::function<int(Account&)> place;                 // the place the event's data names
    };
    const auto riraru = [](Account& a) {
        msg::DceSndWorldOpt q;
        q.set_opt(1);
        return a.answer<msg::DseSndWorldOpt>(q).sndworldinfo().rank();
    };
    const std::vector<Case> cases = {
        {"the limited warship at 295 points, above the best other's 290", 6,
         [](Account& a) { a.state["events"]["limitship"]["score"] = 295; },
         [](Account& a) { return a.answer<msg::DseLimitShipData>(msg::DceLimitShipData()).rank(); }},
        {"the limited warship before a draw", 6, nullptr,
         [](Account& a) { return a.answer<msg::DseLimitShipData>(msg::DceLimitShipData()).rank(); }},
        {"the limited captains at 100 points, below the best other's 150", 9,
         [](Account& a) { a.state["activityEvents"]["captainScore"] = 100; },
         [](Account& a) { return a.answer<msg::DseLimitCaptainData>(msg::DceLimitCaptainData()).rank(); }},
        {"the Riraru chapters at 500 points, below the best other's 900", 18,
         [](Account& a) { a.state["events"]["riraru"]["score"] = 500; }, riraru},
        {"the Riraru chapters before a fight", 18, nullptr, riraru},
        {"the armada at 1,520,000 damage, fourth below the others' 2,200,000 and more", 11, nullptr,
         [](Account& a) { return a.answer<msg::DseArmadaData>(msg::DceArmadaData()).rank(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Account a;
        if (c.points) c.points(a);
        msg::DceRankList q;
        q.set_type(c.type);
        const auto ranking = a.answer<msg::DseRankList>(q);
        ASSERT_GT(ranking.rank(), 0) << "the commander is ranked";
        EXPECT_EQ(ranking.data().list(ranking.rank() - 1).uid(), "30001");
        EXPECT_EQ(c.place(a), ranking.rank());
    }
}

}  // namespace
