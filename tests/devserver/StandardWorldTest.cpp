// The standard world's scripted replies: every reply names a registered
// server message and its text parses as that message, so a typo in a
// feature's part shows here and not as a silent empty reply in a client run.

#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

#include "GameServer.h"
#include "MessageTable.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "world.pb.h"

namespace {

TEST(StandardWorld, EveryScriptedReplyParsesAsItsMessage) {
    const auto world = kh::devserver::standardWorld();
    ASSERT_TRUE(world.contains("replies"));
    int checked = 0;
    for (const auto& [request, replies] : world["replies"].items()) {
        for (const auto& r : replies) {
            const std::string name = r["message"].get<std::string>();
            const google::protobuf::Message* prototype = nullptr;
            for (const auto& e : kh::msg::messageTable())
                if (name == e.name) prototype = &e.prototype();
            ASSERT_NE(prototype, nullptr) << request << ": " << name << " is not a registered message";
            std::unique_ptr<google::protobuf::Message> m(prototype->New());
            const std::string text = kh::devserver::replyText(r.value("text", ""), "30001", 1798502400);
            EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, m.get()))
                << request << ": " << name << " " << r.value("text", "");
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// The run's level option changes the commander's level and nothing else of the
// record (the VIP level shares the field name's tail); the login burst sends
// the record from the account's state.
TEST(StandardWorld, PlayerLevelChangesOnlyTheCommandersLevel) {
    auto world = kh::devserver::standardWorld();
    kh::devserver::setPlayerLevel(world, 140);
    const auto* rule = kh::devserver::world::standardRules()->find("DceUserData");
    ASSERT_NE(rule, nullptr);
    nlohmann::json state = world["state"];
    kh::msg::DceUserData request;
    kh::devserver::world::Exchange ex(request, state, "30001", 1798502400);
    (*rule)(ex);
    int records = 0;
    for (const auto& out : ex.out()) {
        const auto* m = dynamic_cast<const kh::msg::DseUserData*>(out.message.get());
        if (m == nullptr) continue;
        EXPECT_EQ(m->level(), 140);
        EXPECT_EQ(m->viplevel(), 1);
        EXPECT_EQ(m->gold(), "1250000");
        ++records;
    }
    EXPECT_EQ(records, 1);
}

// A battle start of each type is answered in its own type, against the
// target asked for, the visitor's fleet attacking, and the report follows.
TEST(StandardWorld, EachBattleStartTypeGetsAStartOfItsOwnTypeWithTheVisitorsFleet) {
    for (int type : {1, 2, 3, 4, 5, 8, 9, 14, 16, 40, 44, 47}) {
        const std::string key = "DceBattleStart type=" + std::to_string(type) + " targetID=110102";
        const auto replies = kh::devserver::standardReplies(key);
        ASSERT_GE(replies.size(), 2u) << key;
        EXPECT_EQ(replies[1]["message"], "DseBattleInfo") << key;
        kh::msg::DseBattleStart start;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(replies[0].value("text", ""), &start)) << key;
        EXPECT_EQ(start.type(), type);
        EXPECT_EQ(start.result(), 0) << key;
        EXPECT_EQ(start.targetid(), "110102") << key;
        EXPECT_EQ(start.atktac().uid(), "30001") << key << ": the visitor's uid";
    }
}

// The world campaign's period is open on whatever day the world is visited.
TEST(StandardWorld, TheWorldCampaignsPeriodBeginsOnTheDayOfTheVisit) {
    const auto world = kh::devserver::standardWorld();
    const auto& replies = world["replies"]["DceStageList type=40"];
    ASSERT_EQ(replies.size(), 1u);
    for (long long now : {1798502400LL, 1798502400LL + 86399, 1798502400LL + 86400 * 3 + 5}) {
        kh::msg::DseStageList m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
            kh::devserver::replyText(replies[0].value("text", ""), "30001", now), &m));
        EXPECT_EQ(m.res(), 0);
        EXPECT_EQ(m.time(), (now - now % 86400) * 1000) << now;
        EXPECT_GT(m.stage_size(), 0);
    }
}

}  // namespace
