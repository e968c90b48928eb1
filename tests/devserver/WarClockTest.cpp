// The port wars on the server's clock: a move while the fleet's cool-down
// runs is refused with the code whose text reads "Your fleet is still
// repairing" (not "The war is over"), and the same move is allowed again
// once the cool-down is over.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "mapwar.pb.h"
#include "world/Rules.h"

namespace {

namespace msg = kh::msg;
namespace world = kh::devserver::world;
using kh::test::kNow;

// The result code of the request `q` answered at `now` on the account's state.
template <class Reply>
int resultAt(nlohmann::json& state, const google::protobuf::Message& q, long long now) {
    world::Exchange ex(q, state, "30001", now);
    (*world::standardRules()->find(q.GetDescriptor()->name()))(ex);
    for (const auto& o : ex.out())
        if (const auto* r = dynamic_cast<const Reply*>(o.message.get())) return r->res();
    return -1;
}

TEST(WarClock, AMoveWaitsForItsCoolDownAndIsAllowedOnceItIsOver) {
    struct War {
        const char* what;
        std::function<void(kh::test::Account&)> enter;
        std::function<int(nlohmann::json&, int target, long long now)> move;
        int out, back;  // a neighbour port of the fleet's own camp, and the port it starts at
    };
    const std::vector<War> wars = {
        {"the camp war", [](kh::test::Account& a) { a.send(msg::DceEnterCampBattle()); },
         [](nlohmann::json& s, int target, long long now) {
             msg::DceCampBattleMove q;
             q.set_target(target);
             return resultAt<msg::DseCampBattleMove>(s, q, now);
         },
         4, 1},
        {"the cross-server camp war", [](kh::test::Account& a) { a.send(msg::DceEnterCenterCampBattle()); },
         [](nlohmann::json& s, int target, long long now) {
             msg::DceCenterCampBattleMove q;
             q.set_target(target);
             return resultAt<msg::DseCenterCampBattleMove>(s, q, now);
         },
         6, 2},
    };
    constexpr int kStillRepairing = 5;  // "ui_campBattle_optError5"
    for (const auto& w : wars) {
        SCOPED_TRACE(w.what);
        kh::test::Account a;
        w.enter(a);
        EXPECT_EQ(w.move(a.state, w.out, kNow), 0);
        const auto moved = a.state;
        EXPECT_EQ(w.move(a.state, w.back, kNow + 5), kStillRepairing);
        EXPECT_EQ(a.state, moved) << "the refusal changes nothing";
        EXPECT_EQ(w.move(a.state, w.back, kNow + 16), 0) << "the move's 15 seconds are over";
    }
}

}  // namespace
