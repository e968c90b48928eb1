// The first-start demo's part of the standard world: a level-1 commander is
// a new one (no camp, portrait, name or guide step), the server proposes its
// fixed camp, and a role is stored only when its name and choice fit.

#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "login.pb.h"

namespace {

namespace world = kh::devserver::world;

// Runs the standard rule of a request on a state; the replies it gave.
std::vector<std::shared_ptr<google::protobuf::Message>> demoRun(const google::protobuf::Message& q, nlohmann::json& state) {
    const auto* rule = world::standardRules()->find(q.GetDescriptor()->name());
    EXPECT_NE(rule, nullptr) << q.GetDescriptor()->name();
    world::Exchange ex(q, state, "30001", 0);
    if (rule) (*rule)(ex);
    std::vector<std::shared_ptr<google::protobuf::Message>> out;
    for (auto& o : ex.out()) out.push_back(o.message);
    return out;
}

}  // namespace

TEST(DemoRules, ALevelOneCommanderHasNoRoleYet) {
    auto w = kh::devserver::standardWorld();
    kh::devserver::setPlayerLevel(w, 1);
    for (const auto& r : w["replies"]["DceUserData"]) {
        if (r["message"] != "DseUserData") continue;
        kh::msg::DseUserData m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(r.value("text", ""), &m));
        EXPECT_EQ(m.level(), 1);
        EXPECT_EQ(m.camp(), 0);
        EXPECT_EQ(m.head(), 0);
        EXPECT_EQ(m.name(), "");
        EXPECT_EQ(m.guidestep(), 0);
        EXPECT_EQ(m.viplevel(), 1) << "the rest of the record stays";
    }
    // Its flagship wears no part yet (the tutorial's fleet slot then opens the
    // parts that fit, whose first the tutorial fits); the parts stay held.
    const auto& positions = w["state"]["fleet"]["soldiers"]["soldierlist"];
    ASSERT_FALSE(positions.empty());
    for (const auto& slot : positions[0]["partslist"]) EXPECT_EQ(slot, "0");
    EXPECT_FALSE(w["state"]["fleet"]["parts"].empty());
    // Its ships are new, at level 1, in its ship list and its line-up alike:
    // its first battles take the commander past them.
    const auto& fleet = w["state"]["fleet"];
    ASSERT_FALSE(fleet["ships"]["shiplist"].empty());
    for (const auto& ship : fleet["ships"]["shiplist"]) EXPECT_EQ(ship.value("level", 0), 1) << ship.value("id", "");
    for (const char* list : {"shiplist", "reserveshiplist"})
        for (const auto& ship : fleet["tactic"]["tactic"][list]) EXPECT_EQ(ship.value("level", 0), 1) << list;
}

TEST(DemoRules, TheProposedCampIsTheWorldsFixedOne) {
    auto w = kh::devserver::standardWorld();
    nlohmann::json state = w["state"];
    const auto out = demoRun(kh::msg::DceGetWeakCamp(), state);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(dynamic_cast<const kh::msg::DseGetWeakCamp&>(*out[0]).camp(), 2);
}

TEST(DemoRules, ARoleIsStoredOnlyWhenItFits) {
    struct Case {
        const char* what;
        std::string name;
        int head, camp, res;
    } cases[] = {
        {"a fitting role", "Halyard", 202, 2, 0},
        {"an empty name", "", 202, 2, 2},
        {"a name too long", std::string(25, 'x'), 202, 2, 2},
        {"a control character", "Hal\nyard", 202, 2, 2},
        {"no such camp", "Halyard", 202, 4, 1},
        {"no portrait", "Halyard", 0, 2, 1},
    };
    for (const auto& c : cases) {
        // A new commander: no role yet.
        auto w = kh::devserver::standardWorld();
        kh::devserver::setPlayerLevel(w, 1);
        nlohmann::json state = w["state"];
        const nlohmann::json before = state["player"];
        kh::msg::DceSetRole q;
        q.set_name(c.name);
        q.set_head(c.head);
        q.set_camp(c.camp);
        q.set_byweak(true);
        const auto out = demoRun(q, state);
        ASSERT_EQ(out.size(), 1u) << c.what;
        const auto& r = dynamic_cast<const kh::msg::DseSetRole&>(*out[0]);
        EXPECT_EQ(r.res(), c.res) << c.what;
        EXPECT_EQ(r.name(), c.name) << c.what;
        const bool stored = state["player"] != before;
        EXPECT_EQ(stored, c.res == 0) << c.what;
        if (c.res == 0) {
            EXPECT_EQ(state["player"]["name"], c.name);
            EXPECT_EQ(state["player"]["head"], c.head);
            EXPECT_EQ(state["player"]["camp"], c.camp);
        }
    }
}
