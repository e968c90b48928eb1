// The devserver's tutorial rules: a guide step is stored and answered, and a
// combined request answers each inner request as it would be answered alone,
// in order, from the frames the client's own checkpoint builds.

#include <gtest/gtest.h>

#include "GameServer.h"
#include "MessageIds.h"
#include "Rules.h"
#include "TutorialTestWorld.h"
#include "login.pb.h"

using namespace kh;
using namespace kh::devserver;

namespace {

std::vector<std::string> namesOf(world::Exchange& ex) {
    std::vector<std::string> out;
    for (const auto& o : ex.out()) out.push_back(o.message->GetDescriptor()->name());
    return out;
}

}  // namespace

TEST(TutorialRules, AGuideStepIsStoredAndAnswered) {
    const auto* rule = world::standardRules()->find("DceGuideStep");
    ASSERT_NE(rule, nullptr);
    nlohmann::json state = {{"player", {{"level", 12}}}};
    msg::DceGuideStep q;
    q.set_guidestep(34);
    world::Exchange ex(q, state, "u1", 0);
    (*rule)(ex);
    EXPECT_EQ(state["player"]["guidestep"], 34);
    EXPECT_EQ(state["player"]["level"], 12) << "only the field it changes";
    ASSERT_EQ(namesOf(ex), std::vector<std::string>{"DseGuideStep"});
    EXPECT_EQ(static_cast<const msg::DseGuideStep&>(*ex.out()[0].message).guidestep(), 34);
}

TEST(TutorialRules, ACombinedRequestAnswersItsInnerRequestsInOrder) {
    test::TutorialTestWorld w;
    struct Case {
        std::function<void()> send;
        std::vector<std::string> replies;
        int stored;
    };
    auto& cp = TutorialCheckpoints::instance();
    const Case cases[] = {
        // The stage battle has scripted replies in the standard world.
        {[&] { cp.SetGuideStep34_48_64_78(1, "110103", 0, 34); }, {"DseBattleStart", "DseGuideStep"}, 34},
        {[&] { cp.SetGuideStep23(110100, "Nagato", 23); }, {"DseCreateShip", "DseGuideStep"}, 23},
    };
    const auto* rule = world::standardRules()->find("DceCombineProto");
    ASSERT_NE(rule, nullptr);
    for (const auto& c : cases) {
        c.send();
        msg::DceCombineProto q;
        ASSERT_TRUE(q.ParseFromString(w.bytes->sent.back().wire));
        nlohmann::json state = nlohmann::json::object();
        world::Exchange ex(q, state, "u1", 0);
        (*rule)(ex);
        auto names = namesOf(ex);
        ASSERT_FALSE(names.empty()) << c.stored;
        EXPECT_EQ(names.front(), c.replies.front()) << c.stored;
        EXPECT_EQ(names.back(), "DseGuideStep") << c.stored;
        EXPECT_EQ(state["player"]["guidestep"], c.stored);
        EXPECT_TRUE(ex.errors().empty()) << ex.errors().front();
    }
    // An entry of an unknown id is reported, not answered.
    msg::DceCombineProto bad;
    bad.add_proto_list(std::string("\xff\xff\0\0\0\1", 6));
    nlohmann::json state = nlohmann::json::object();
    world::Exchange ex(bad, state, "u1", 0);
    (*rule)(ex);
    EXPECT_TRUE(ex.out().empty());
    EXPECT_EQ(ex.errors().size(), 1u);
}
