// Hero paean and seize the beach, one shape: the state opens the screen only
// when the bar asked for it and refreshes it afterwards; an action's result
// replaces the figures and tells what it brought, a refusal toasts its code;
// the ranking fills the rows (an empty one says so).

#include <gtest/gtest.h>

#include <string>

#include "HubGiftWorld.h"
#include "app/activities/ActivityHub.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "festival.pb.h"

namespace kh::test {
namespace {

// Two plain structs describe the events to one set of typed tests: each names its panel and reply
// types, how to ask for the screen, and the names of the requests it sends. The tests run once per
// struct and reach the differences through TypeParam alone, so the expectations are shared word
// for word. Within a test the order is fixed: ask, deliver the state, then tap and deliver the
// replies.
struct HeroPaean {
    using Panel = ActivityYXZGPanel;
    using Data = msg::DseHeroPaeanData;
    using Action = msg::DseHeroPaeanAction;
    using Rank = msg::DseHeroPaeanRank;
    static void ask() { ActivityHub::instance().openYXZGPanel(); }
    static constexpr const char* kAsk = "DceHeroPaeanData";
    static constexpr const char* kRankAsk = "DceHeroPaeanRank";
    static void expectTen(HubGiftWorld& w) {
        EXPECT_TRUE(w.last<msg::DceHeroPaeanAction>().tengive());
        EXPECT_EQ(w.last<msg::DceHeroPaeanAction>().flower(), Panel::kFlower);
    }
};

// The member names must match those of HeroPaean, since the typed tests find them by name. The
// ten-fold check is a function because the request's fields differ: tenattack and target here,
// tengive and flower there.
struct SeizeBeach {
    using Panel = ActivityQTDLPanel;
    using Data = msg::DseSeizeBeachData;
    using Action = msg::DseSeizeBeachAction;
    using Rank = msg::DseSeizeBeachRank;
    static void ask() { ActivityHub::instance().openQTDLPanel(); }
    static constexpr const char* kAsk = "DceSeizeBeachData";
    static constexpr const char* kRankAsk = "DceSeizeBeachRank";
    static void expectTen(HubGiftWorld& w) {
        EXPECT_TRUE(w.last<msg::DceSeizeBeachAction>().tenattack());
        EXPECT_EQ(w.last<msg::DceSeizeBeachAction>().target(), Panel::kTarget);
    }
};

template <class T>
class EventScored : public ::testing::Test {};
using ScoredEvents = ::testing::Types<HeroPaean, SeizeBeach>;
// Another event of this shape needs its own struct, an entry in ScoredEvents and its refusal text
// in ScoredWorld.
TYPED_TEST_SUITE(EventScored, ScoredEvents);

// The score texts are shared by both panels, but each has its own refusal key, so "Ended" is
// registered twice.
class ScoredWorld : public HubGiftWorld {
public:
    ScoredWorld() {
        text("panel_scored_event_score", "Score #0#, place #1#");
        text("panel_scored_event_free", "Free #0#");
        text("panel_scored_event_got", "Got: ");
        text("panel_scored_event_no_ranking", "Nobody");
        text("panel_activity_yxzg_res_2", "Ended");
        text("panel_activity_qtdl_res_2", "Ended");
    }
};

TYPED_TEST(EventScored, TheStateOpensTheAskedScreenAndLaterOnlyRefreshesIt) {
    using Panel = typename TypeParam::Panel;
    ScoredWorld w;
    w.template deliverText<typename TypeParam::Data>("score: 10 rank: 2 freetimes: 3");
    EXPECT_FALSE(Panel::isOpen()) << "nobody asked";
    TypeParam::ask();
    EXPECT_EQ(w.sentCount(TypeParam::kAsk), 1);
    w.template deliverText<typename TypeParam::Data>("score: 10 rank: 2 freetimes: 3");
    auto p = Panel::panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(w.template shows<Panel>("Score 10, place 2"));
    EXPECT_TRUE(w.template shows<Panel>("Free 3"));
    // The request was used up by the reply that opened the screen. Once closed, the screen must
    // stay closed when a further state arrives unasked.
    p->closePanel();
    w.template deliverText<typename TypeParam::Data>("score: 20 rank: 1");
    EXPECT_FALSE(Panel::isOpen()) << "opened once";
}

TYPED_TEST(EventScored, AnActionTellsWhatItBroughtAndTheRankingFillsTheRows) {
    using Panel = typename TypeParam::Panel;
    ScoredWorld w;
    // Without this request the state below would open nothing and there would be no panel to tap.
    TypeParam::ask();
    w.template deliverText<typename TypeParam::Data>("score: 10 rank: 2 freetimes: 3");
    auto p = Panel::panel();
    ASSERT_TRUE(p);
    w.clearSent();
    // Action 1 is the ten-fold one and action 2 asks for the ranking.
    p->shown().actions[1].tap();
    TypeParam::expectTen(w);
    w.template deliverText<typename TypeParam::Action>(
        "res: 0 score: 110 rank: 1 freetimes: 0 droplist { droplist { type: 3 id: 0 count: 500 } }");
    EXPECT_TRUE(w.template shows<Panel>("Score 110, place 1"));
    EXPECT_TRUE(w.template shows<Panel>("Free 0"));
    ASSERT_EQ(p->shown().lines.size(), 3u);
    // rfind with position 0 tests for a prefix; the drop's own wording after "Got: " is left open.
    EXPECT_EQ(p->shown().lines[2].rfind("Got: ", 0), 0u) << p->shown().lines[2];

    // The refusal carries zeros on purpose: if its figures were taken over, the score line would
    // no longer read 110.
    w.template deliverText<typename TypeParam::Action>("res: 2 score: 0 rank: 0");
    ASSERT_FALSE(w.toasts().empty());
    EXPECT_EQ(w.toasts().back(), "Ended");
    EXPECT_TRUE(w.template shows<Panel>("Score 110, place 1")) << "a refusal changes no figure";

    w.clearSent();
    p->shown().actions[2].tap();
    EXPECT_EQ(w.sentCount(TypeParam::kRankAsk), 1);
    // A ranking without rankdata still yields one row, which holds the "Nobody" text.
    w.template deliverText<typename TypeParam::Rank>("score: 110 rank: 1");
    ASSERT_EQ(p->shown().rows.size(), 1u);
    EXPECT_EQ(p->shown().rows[0].name, "Nobody");
    w.template deliverText<typename TypeParam::Rank>(
        "score: 110 rank: 1 rankdata { name: \"Ann\" score: 300 } rankdata { name: \"Bo\" score: 110 }");
    ASSERT_EQ(p->shown().rows.size(), 2u);
    // The place in front of the name comes from the order of the entries, counted from 1; the
    // reply's entries carry no place here.
    EXPECT_EQ(p->shown().rows[0].name, "1. Ann");
    EXPECT_EQ(p->shown().rows[1].name, "2. Bo");
}

}  // namespace
}  // namespace kh::test
