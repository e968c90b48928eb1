// The local server's draw events: the draws give the scripted list in order,
// wrapping round, and a test's own list chooses the next prizes; tokens,
// orders and gems are spent only when there are enough; free claims and
// free draws are taken once.

#include <gtest/gtest.h>

#include "GameServer.h"
#include "WorldRuleCall.h"
#include "bag.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// Returns a fresh copy of the standard world's state, so a test can change gems, tokens or the
// draw script without touching another test.
nlohmann::json eventDrawStart() { return devserver::standardWorld()["state"]; }

// The first reply of type M that the rule of `q` gives.
template <class M>
M eventDrawFirst(nlohmann::json& state, const google::protobuf::Message& q) {
    // The rule call takes a message as its name and text form, so the typed request is printed
    // first. The time passed with it is fixed, so repeated claims fall at the same moment and no
    // passing day can renew a free one.
    std::string text;
    google::protobuf::TextFormat::PrintToString(q, &text);
    const auto call = callWorldRule(state, "10001", q.GetDescriptor()->name(), text, 1700000000);
    for (const auto& m : call.replies())
        if (auto* r = dynamic_cast<const M*>(m.get())) return *r;
    // The failure is recorded before an empty message is returned. That matters because an unset
    // result reads as 0, which the callers take for success.
    ADD_FAILURE() << "no " << M::descriptor()->name();
    return M();
}

// An item without a stack counts as 0, so a fully spent token gives the same answer whether its
// entry stays at zero or is removed.
long long eventDrawHeld(const nlohmann::json& state, int id) {
    for (const auto& e : state["bag"]["items"])
        if (e.value("id", 0) == id) return e.value("count", 0LL);
    return 0;
}

TEST(EventDrawRules, TheGoddessDrawsTheScriptedListAndSpendsTheFreeTokensFirst) {
    auto state = eventDrawStart();
    // Two entries are enough to show the wrapping: draws 0, 2, 4 and so on give item 1004, and the
    // odd ones give the 9000.
    state["events"]["drawScript"] = nlohmann::json::array({{{"type", 1}, {"id", 1004}, {"count", 1}},
                                                           {{"type", 3}, {"id", 0}, {"count", 9000}}});
    msg::DceLuckyGodBuyItem claim;
    claim.set_id(1);
    claim.set_mode(1);
    EXPECT_EQ(eventDrawFirst<msg::DseLuckyGodBuyItem>(state, claim).res(), 0);
    EXPECT_EQ(eventDrawFirst<msg::DseLuckyGodBuyItem>(state, claim).res(), 2) << "the free token is taken once";
    EXPECT_EQ(eventDrawHeld(state, 2101), 1);

    msg::DceLuckyGoddnessForCharge ten;
    ten.set_type(1);
    // The refused ten-draw must not spend the token, since the later count relies on it still
    // being there.
    EXPECT_EQ(eventDrawFirst<msg::DseLuckyGoddnessForCharge>(state, ten).result(), 1) << "one token is not ten";

    // Enough for one purchase of ten tokens but not for two, so the second request is refused with
    // code 1.
    state["player"]["cash"] = 900;
    msg::DceLuckyGodBuyItem buy;
    buy.set_id(2);
    buy.set_mode(2);
    EXPECT_EQ(eventDrawFirst<msg::DseLuckyGodBuyItem>(state, buy).res(), 0);
    EXPECT_EQ(eventDrawFirst<msg::DseLuckyGodBuyItem>(state, buy).res(), 1) << "the gems are spent";
    EXPECT_EQ(eventDrawHeld(state, 2102), 10);

    // Eleven tokens are held now, one free (2101) and ten bought (2102). Ten draws take the free
    // one and nine bought ones, leaving 0 and 1.
    const auto drawn = eventDrawFirst<msg::DseLuckyGoddnessForCharge>(state, ten);
    ASSERT_EQ(drawn.result(), 0);
    ASSERT_EQ(drawn.droplist().droplist_size(), 10);
    EXPECT_EQ(drawn.droplist().droplist(0).id(), 1004);
    EXPECT_EQ(drawn.droplist().droplist(1).count(), 9000);
    EXPECT_EQ(drawn.droplist().droplist(2).id(), 1004) << "the list wraps round";
    EXPECT_EQ(eventDrawHeld(state, 2101), 0) << "the free token went first";
    EXPECT_EQ(eventDrawHeld(state, 2102), 1);
    const auto data = eventDrawFirst<msg::DseLuckyGoddessData>(state, msg::DceLuckyGoddessData());
    EXPECT_EQ(data.poolnum(), 12100);
    // The event's own data must agree with the bag, where one bought token is left.
    EXPECT_EQ(data.propnum(), 1);
}

TEST(EventDrawRules, ExplorationsSpendTheirTokensAndOrders) {
    auto state = eventDrawStart();
    // One purchase takes 50 of these gems, and the 20 left cannot pay for a second.
    state["player"]["cash"] = 70;
    // Emptied by hand so that the first exploration is refused for lack of tokens, whatever the
    // standard world starts with.
    state["events"]["ghostship"]["tokens"] = 0;
    msg::DceGhostShip one;
    one.set_id(1);
    EXPECT_EQ(eventDrawFirst<msg::DseGhostShip>(state, one).res(), 1) << "no tokens yet";
    msg::DceBuyGhostShip buy;
    buy.set_type(1);
    EXPECT_EQ(eventDrawFirst<msg::DseBuyGhostShip>(state, buy).res(), 0);
    EXPECT_EQ(eventDrawFirst<msg::DseBuyGhostShip>(state, buy).res(), 1) << "20 gems left";
    const auto explored = eventDrawFirst<msg::DseGhostShip>(state, one);
    EXPECT_EQ(explored.res(), 0);
    EXPECT_EQ(explored.reqid(), 1);
    EXPECT_EQ(explored.droplist().droplist_size(), 1);
    msg::DceGhostShip free;
    // Id 3 is the free exploration, which has its own refusal code 3, apart from code 1 for
    // missing tokens.
    free.set_id(3);
    EXPECT_EQ(eventDrawFirst<msg::DseGhostShip>(state, free).res(), 0);
    EXPECT_EQ(eventDrawFirst<msg::DseGhostShip>(state, free).res(), 3) << "the free exploration is taken once";

    msg::DceGoldLeaderGetOrder order;
    order.set_funcid(39);
    EXPECT_EQ(eventDrawFirst<msg::DseGoldLeaderGetOrder>(state, order).sucess(), 0);
    // A repeated claim adds no second order, so the ten-fold exploration after it still finds just
    // one.
    EXPECT_EQ(eventDrawFirst<msg::DseGoldLeaderGetOrder>(state, order).sucess(), 2);
    msg::DceGoldLeaderExplore ten;
    ten.set_times(10);
    ten.set_funcid(39);
    EXPECT_EQ(eventDrawFirst<msg::DseGoldLeaderExplore>(state, ten).sucess(), 4) << "one order is not ten";
    // The same request is reused with one exploration. It succeeds only if the refusal before it
    // left the order unspent.
    ten.set_times(1);
    const auto gold = eventDrawFirst<msg::DseGoldLeaderExplore>(state, ten);
    EXPECT_EQ(gold.sucess(), 0);
    EXPECT_EQ(gold.points(), 10);
    EXPECT_EQ(eventDrawHeld(state, 2103), 0);
}

TEST(EventDrawRules, TheLegendaryAndLimitedDrawsGiveTheirCountsAndFreeDrawsOnce) {
    auto state = eventDrawStart();
    // Pays for a single ten-draw; the same request sent again must be refused with code 3.
    state["player"]["cash"] = 900;
    msg::DceLegendaryShipOp op;
    op.set_op_type(2);
    const auto ten = eventDrawFirst<msg::DseLegendaryShipOp>(state, op);
    EXPECT_EQ(ten.res(), 0);
    EXPECT_EQ(ten.drop_list().droplist_size(), 10);
    EXPECT_EQ(ten.score(), 100);
    EXPECT_EQ(eventDrawFirst<msg::DseLegendaryShipOp>(state, op).res(), 3) << "no gems left";
    // Op type 3 is the free draw. It works although the gems have just proved too few for another
    // ten, and it can be used once.
    op.set_op_type(3);
    EXPECT_EQ(eventDrawFirst<msg::DseLegendaryShipOp>(state, op).res(), 0);
    EXPECT_EQ(eventDrawFirst<msg::DseLegendaryShipOp>(state, op).res(), 2) << "one free draw";

    msg::DceLimitShip blue;
    blue.set_mode(1);
    const auto free = eventDrawFirst<msg::DseLimitShip>(state, blue);
    EXPECT_EQ(free.res(), 0);
    EXPECT_EQ(free.paperlist_size(), 1);
    // With the gems at zero, the next draw could succeed only if the free one were still
    // available.
    state["player"]["cash"] = 0;  // the ten draws' gems given spent
    EXPECT_EQ(eventDrawFirst<msg::DseLimitShip>(state, blue).res(), 1) << "the free draw is spent and no gems are left";
}

}  // namespace
}  // namespace kh::test
