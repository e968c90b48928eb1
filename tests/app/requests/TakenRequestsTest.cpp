// A request a layer above takes as it goes out: the taker sees it filled and
// nothing goes on the wire; a framed send raises no loading frame for it. A
// request no one takes goes out as before. Each way a request function sends
// is a row: the plain send, the framed send and a message filled in place.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"

namespace {

using kh::test::World;

TEST(TakenRequests, ATakenRequestGoesNotOutAndRaisesNoFrame) {
    struct Case {
        const char* what;
        std::function<void(kh::SocketSender&)> call;
        int id;
        const char* text;   // what the taker sees
        const char* frame;  // the loading frame's history when it is not taken
    };
    const Case cases[] = {
        {"build", [](auto& s) { s.BuildingShipById(1001, "Ajax"); }, kh::ID_DceCreateShip,
         "shipid: 1001 name: \"Ajax\"", ""},
        {"fit a part", [](auto& s) { s.EquipParts("p1", 2); }, kh::ID_DceEquipParts, "partsid: \"p1\" pos: 2",
         "show 1"},
        {"draw", [](auto& s) { s.ShopSpy(2, 1, false); }, kh::ID_DceSpy,
         "id: 2 mode: 1 tencount: false type: 0 hundred: false", "show 1"},
        {"fight", [](auto& s) { s.enterBattle(3, "5005", 12, 40); }, kh::ID_DceBattleStart,
         "targetID: \"5005\" type: 3 rank: 12 sweep: 0 partpieceid: 0 selfrank: 40", "show 1"},
        {"filled in place", [](auto& s) { s.supplyByType(3); }, kh::ID_DceGetCenterGold, "type: 3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            World w;
            std::string seen;
            w.needs->take = [&](int id, const kh::Pkg& m) {
                if (id != c.id) return false;
                seen = m.ShortDebugString();
                return true;
            };
            c.call(*w.sender);
            EXPECT_EQ(seen, c.text);
            EXPECT_TRUE(w.sink->sent.empty());
            EXPECT_EQ(w.frames(), "");
        }
        World w;
        w.needs->take = [](int, const kh::Pkg&) { return false; };
        c.call(*w.sender);
        ASSERT_EQ(w.sink->sent.size(), 1u);
        EXPECT_EQ(w.sink->sent[0].id, c.id);
        EXPECT_EQ(w.frames(), c.frame);
    }
}

}  // namespace
