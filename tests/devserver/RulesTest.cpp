// The live world: a rule answers from what the account did before, a script
// still wins over it, a refused request changes nothing, and the state
// belongs to the account (a reconnect finds it, another account does not).
// A bare client speaks the game protocol in the clear (no key exchange).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BareClient.h"

#include "GameServer.h"
#include "MessageTable.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "login.pb.h"

namespace {

using kh::devserver::GameServer;
using kh::devserver::GameWorld;
namespace world = kh::devserver::world;

using kh::test::BareClient;

// A battle world: each start is answered in its own type, started.
GameWorld battleWorld() {
    auto rules = std::make_shared<world::Rules>();
    rules->on<kh::msg::DceBattleStart>([](const kh::msg::DceBattleStart& q, world::Exchange& ex) {
        kh::msg::DseBattleStart reply;
        reply.set_type(q.type());
        reply.set_result(0);
        ex.reply(reply);
    });
    GameWorld w;
    w.rules = rules;
    return w;
}

// A counter world: each new-day request counts one and answers the count as its
// time; the count 13 also pushes a heartbeat a moment later.
GameWorld counterWorld() {
    auto rules = std::make_shared<world::Rules>();
    rules->on<kh::msg::DceNewDay>([](const kh::msg::DceNewDay&, world::Exchange& ex) {
        const auto n = world::stateInt(ex.state(), "/count") + 1;
        ex.state()["count"] = n;
        kh::msg::DseNewDay reply;
        reply.set_res(true);
        reply.set_time(static_cast<int>(n));
        ex.reply(reply);
        if (n == 13) ex.later(0.3, kh::msg::DseHeartbeat());
    });
    GameWorld w;
    w.rules = rules;
    w.state = {{"count", 10}};
    return w;
}

class Rules : public ::testing::Test {
protected:
    Rules() : server(counterWorld()) {
        std::string error;
        EXPECT_TRUE(server.start(0, error)) << error;
    }
    GameServer server;
};

TEST_F(Rules, TheStateIsTheAccountsAndOutlivesItsConnection) {
    {
        BareClient a(server.port(), "30001");
        ASSERT_TRUE(a.connected());
        EXPECT_EQ(a.newDay().time(), 11);
        EXPECT_EQ(a.newDay().time(), 12);
    }
    BareClient again(server.port(), "30001");
    EXPECT_EQ(again.newDay().time(), 13);
    EXPECT_EQ(server.pending(), 1u) << "the push of the count 13 waits";
    EXPECT_EQ(server.pending(0.1), 0u) << "it is not due within 0.1 s";
    EXPECT_EQ(again.next(), "DseHeartbeat") << "the later push of the count 13";
    EXPECT_EQ(server.pending(), 0u);
    BareClient other(server.port(), "30002");
    EXPECT_EQ(other.newDay().time(), 11);
    EXPECT_EQ(server.state("30001")["count"], 13);
    server.setState("30001", nullptr);
    EXPECT_EQ(again.newDay().time(), 11) << "a cleared state starts over from the world's";
}

TEST_F(Rules, AScriptWinsAndARefusalChangesNothing) {
    BareClient a(server.port(), "30001");
    EXPECT_EQ(a.newDay().time(), 11);
    std::string error;
    ASSERT_TRUE(server.script("DceNewDay", {{"DseNewDay", "res: true time: 99"}}, error)) << error;
    EXPECT_EQ(a.newDay().time(), 99);
    server.clearScripts();
    server.setResult("DceNewDay", 1, "res");
    const auto refused = a.newDay();
    EXPECT_FALSE(refused.res());
    EXPECT_EQ(refused.time(), 12) << "the answer the rule would give";
    server.setResult("DceNewDay", -1, "");
    EXPECT_EQ(a.newDay().time(), 12) << "the refused request left the count as it was";
}

// A refusal, chosen by a test or the rule's own, stops the pushes a success
// would have brought later: a refused chat line gets no answer two seconds on.
TEST(Refusals, StopTheFollowUpsASuccessWouldHaveQueued) {
    GameWorld w;
    std::string error;
    ASSERT_TRUE(GameWorld::fromJson(kh::devserver::standardWorld(), w, error)) << error;
    // The standard world's chat, and a battle start the rule refuses itself
    // (type 9, or 10 with its push asked for at once) after queuing its report.
    auto rules = std::make_shared<world::Rules>();
    rules->on("DceChat", *w.rules->find("DceChat"));
    rules->on<kh::msg::DceBattleStart>([](const kh::msg::DceBattleStart& q, world::Exchange& ex) {
        kh::msg::DseBattleStart reply;
        reply.set_type(q.type());
        ex.later(q.type() == 10 ? 0 : 1, kh::msg::DseHeartbeat());
        if (q.type() == 9 || q.type() == 10) {
            ex.refuse();
            reply.set_result(4);
        }
        ex.reply(reply);
    });
    w.rules = rules;
    GameServer server(w);
    ASSERT_TRUE(server.start(0, error)) << error;
    BareClient a(server.port(), "30001");
    ASSERT_TRUE(a.connected());
    auto chat = [&a] {
        kh::msg::DceChat q;
        q.set_type(0);
        q.set_content("Anyone for the convoy?");
        a.request(q);
        EXPECT_EQ(a.next(), "DseChat");
    };
    struct Case {
        const char* what;
        std::function<void()> send;
        std::size_t queued;
    };
    const std::vector<Case> cases = {
        {"a chat line", chat, 1},
        {"a chat line refused with 11", [&] { server.setResult("DceChat", 11, ""); chat(); server.setResult("DceChat", -1, ""); }, 0},
        {"a battle start", [&] { kh::msg::DceBattleStart q; q.set_type(1); a.request(q); EXPECT_EQ(a.next(), "DseBattleStart"); }, 1},
        {"a battle start the rule refuses", [&] { kh::msg::DceBattleStart q; q.set_type(9); a.request(q); EXPECT_EQ(a.next(), "DseBattleStart"); }, 0},
        {"a battle start the rule refuses, its push due at once",
         [&] { kh::msg::DceBattleStart q; q.set_type(10); a.request(q); EXPECT_EQ(a.next(), "DseBattleStart"); }, 0},
    };
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(server.pending(), c.queued) << c.what;
        // Let what was queued go out before the next case.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             server.pending() > 0 && std::chrono::steady_clock::now() < until;)
            a.next(nullptr, std::chrono::milliseconds(100));
        ASSERT_EQ(server.pending(), 0u) << c.what;
    }
}

// A world clock that runs starts at the world's time and moves on; one that
// does not stays at the world's time meanwhile.
TEST(WorldClock, ARunningClockStartsAtTheWorldsTimeAndMovesOn) {
    auto serve = [](bool runs) {
        GameWorld w;
        w.time = 1700000000;
        w.timeRuns = runs;
        return std::make_unique<GameServer>(w);
    };
    auto fixed = serve(false), running = serve(true);
    std::string error;
    ASSERT_TRUE(fixed->start(0, error)) << error;
    ASSERT_TRUE(running->start(0, error)) << error;
    BareClient still(fixed->port(), "30001"), moving(running->port(), "30001");
    const auto first = moving.newDay().time();
    EXPECT_GE(first, 1700000000);
    EXPECT_LE(first, 1700000000 + 5);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int later = first;
    while (later == first && std::chrono::steady_clock::now() < until) later = moving.newDay().time();
    EXPECT_GT(later, first) << "the clock runs on";
    EXPECT_EQ(still.newDay().time(), 1700000000) << "the clock stays at the world's time";
}

// A refusal may name the requests it refuses by their fields, as a reply key
// does: the choice with the most met conditions holds.
TEST(ChosenResults, ARefusalWithConditionsRefusesOnlyTheRequestsThatMeetThem) {
    GameServer server(battleWorld());
    std::string error;
    ASSERT_TRUE(server.start(0, error)) << error;
    BareClient a(server.port(), "30001");
    auto start = [&a](int type) {
        kh::msg::DceBattleStart q;
        q.set_type(type);
        a.request(q);
        std::string body;
        EXPECT_EQ(a.next(&body), "DseBattleStart");
        kh::msg::DseBattleStart r;
        r.ParseFromString(body);
        EXPECT_EQ(r.type(), type);
        return r.result();
    };
    server.setResult("DceBattleStart type=3", 5, "");
    EXPECT_EQ(start(3), 5);
    EXPECT_EQ(start(1), 0) << "another type is not refused";
    server.setResult("DceBattleStart", 7, "");
    EXPECT_EQ(start(1), 7);
    EXPECT_EQ(start(3), 5) << "the choice with the condition met holds";
    server.setResult("DceBattleStart type=3", -1, "");
    EXPECT_EQ(start(3), 7);
}

// A refusal reaches a reply whose only result is an error code of its own
// name (a plot copy's entry, the recharge gift's points exchange, the
// recharge exchange): the reply comes, carrying the code chosen there.
TEST(ChosenResults, ARefusalOfAReplyWithAnErrorCodeCarriesTheCode) {
    struct Case {
        const char* request;
        const char* reply;
        const char* field;
    };
    const Case cases[] = {
        {"DcePlotCopyWarEnter", "DsePlotCopyWarEnter", "errorcode"},
        {"DceRechargeGiftExchange", "DseRechargeGiftExchange", "error"},
        {"DceRechargeExchange", "DseRechargeExchange", "sucess"},
    };
    auto rules = std::make_shared<world::Rules>();
    for (const auto& c : cases) {
        const std::string reply = c.reply;
        rules->on(c.request, [reply](world::Exchange& ex) { ex.reply(reply); });
    }
    GameWorld w;
    w.rules = rules;
    GameServer server(w);
    std::string error;
    ASSERT_TRUE(server.start(0, error)) << error;
    BareClient a(server.port(), "30001");
    auto ask = [&a](const Case& c) -> int {
        std::unique_ptr<google::protobuf::Message> q(kh::devserver::messageByName(c.request)->prototype().New());
        a.request(*q);
        std::string body;
        if (a.next(&body) != c.reply) return -1;
        std::unique_ptr<google::protobuf::Message> r(kh::devserver::messageByName(c.reply)->prototype().New());
        r->ParseFromString(body);
        return r->GetReflection()->GetInt32(*r, r->GetDescriptor()->FindFieldByName(c.field));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(ask(c), 0);
        server.setResult(c.request, 3, "");
        EXPECT_EQ(ask(c), 3);
    }
}

// Each ranking asked for (the modes' and the home port's all-game one) is
// answered in its own type and camp, from the world's commanders and the
// account itself: the list runs by the type's score, the commander's own
// place and score (read from his account) among them. The standard
// commander: level 12, power 3745... as his account stands.
TEST(StandardRules, EveryRankingIsAnsweredInItsOwnTypeAndCampFromTheAccounts) {
    const auto* rule = world::standardRules()->find("DceRankList");
    ASSERT_NE(rule, nullptr);
    const nlohmann::json standard = kh::devserver::standardWorld()["state"];
    struct Case {
        const char* what;
        int type;
        std::function<void(nlohmann::json&)> change;  // of the standard account
        int rank;                                       // the commander's place (0: not ranked)
        long long score;                                // and score
        std::vector<std::string> names;                 // the list, top first
    };
    const std::vector<Case> cases = {
        {"the level board", 13, nullptr, 6, 12, {"Greywake", "Tidewatch", "Saltmarsh", "Brinehart", "Kelpmoor", "Commander"}},
        {"the level board at level 30", 13, [](nlohmann::json& s) { s["player"]["level"] = 30; }, 4, 30,
         {"Greywake", "Tidewatch", "Saltmarsh", "Commander", "Brinehart", "Kelpmoor"}},
        {"the oil field's best stage, 6", 1, nullptr, 4, 6, {"Greywake", "Tidewatch", "Saltmarsh", "Commander", "Brinehart", "Kelpmoor"}},
        {"the armada's damage", 11, nullptr, 4, 1520000,
         {"Greywake", "Tidewatch", "Saltmarsh", "Commander", "Brinehart", "Kelpmoor"}},
        // Each of the others the account holds: the campaign's and the elite
        // campaign's stars, the power, the ships, the offshore exercise's best
        // stage, the plane stages' stars, the Valentine's gifts.
        {"the campaign's stars", 2, nullptr, 6, 8, {"Greywake", "Tidewatch", "Saltmarsh", "Brinehart", "Kelpmoor", "Commander"}},
        {"the elite campaign's stars", 3, nullptr, 5, 2, {"Greywake", "Tidewatch", "Saltmarsh", "Brinehart", "Commander"}},
        {"the power board", 14, nullptr, 6, 3745, {"Greywake", "Tidewatch", "Saltmarsh", "Brinehart", "Kelpmoor", "Commander"}},
        {"the power contest", 16, nullptr, 6, 3745, {"Greywake", "Tidewatch", "Saltmarsh", "Brinehart", "Kelpmoor", "Commander"}},
        {"the fleet board", 15, nullptr, 6, 5, {"Greywake", "Tidewatch", "Saltmarsh", "Brinehart", "Kelpmoor", "Commander"}},
        {"the offshore exercise at stage 8", 17, [](nlohmann::json& s) { s["pve"]["alloyTower"]["maxstage"] = 8; }, 2, 8,
         {"Greywake", "Commander", "Tidewatch", "Saltmarsh", "Brinehart"}},
        {"the plane stages' stars", 19, nullptr, 3, 44, {"Greywake", "Tidewatch", "Commander", "Saltmarsh"}},
        {"the Valentine's gifts at 90", 12, [](nlohmann::json& s) { s["events"]["festival"]["valentine"] = 90; }, 2, 90,
         {"Greywake", "Commander", "Tidewatch", "Saltmarsh"}},
        // The events' points, the commander's own among the others'.
        {"the treasure hunt before a draw", 5, nullptr, 4, 0, {"Greywake", "Tidewatch", "Saltmarsh", "Commander"}},
        {"the limited warship at 250 points", 6, [](nlohmann::json& s) { s["events"]["limitship"]["score"] = 250; }, 2, 250,
         {"Greywake", "Commander", "Tidewatch"}},
        {"the limited captains at 100 points", 9, [](nlohmann::json& s) { s["activityEvents"]["captainScore"] = 100; }, 2, 100,
         {"Greywake", "Commander", "Tidewatch", "Saltmarsh"}},
        {"the Riraru chapters at 500 points", 18, [](nlohmann::json& s) { s["events"]["riraru"]["score"] = 500; }, 2, 500,
         {"Greywake", "Commander", "Tidewatch"}},
        {"a ranking the accounts hold no score of (the spending ranking)", 4, nullptr, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kh::msg::DceRankList q;
        q.set_type(c.type);
        q.set_camp(2);
        nlohmann::json state = standard;
        if (c.change) c.change(state);
        world::Exchange ex(q, state, "30001", 1798502400);
        (*rule)(ex);
        ASSERT_EQ(ex.out().size(), 1u);
        const auto& r = dynamic_cast<const kh::msg::DseRankList&>(*ex.out().front().message);
        EXPECT_EQ(r.type(), c.type);
        EXPECT_EQ(r.camp(), 2);
        EXPECT_EQ(r.rank(), c.rank);
        EXPECT_EQ(r.score(), c.score);
        std::vector<std::string> names;
        for (const auto& p : r.data().list()) {
            names.push_back(p.name());
            EXPECT_EQ(p.rank(), static_cast<int>(names.size())) << p.name();
        }
        EXPECT_EQ(names, c.names);
        if (c.rank > 0) {
            EXPECT_EQ(r.data().list(c.rank - 1).uid(), "30001");
            EXPECT_EQ(r.data().list(c.rank - 1).score(), c.score);
        }
    }
}

// A request has one rule: a second one for it is refused, naming the
// request, and the first still answers.
TEST(OneRulePerRequest, ASecondRuleIsRefusedAndTheFirstStillAnswers) {
    auto answer = [](int time) {
        return [time](world::Exchange& ex) {
            kh::msg::DseNewDay r;
            r.set_time(time);
            ex.reply(r);
        };
    };
    world::Rules rules;
    rules.on("DceNewDay", answer(1));
    try {
        rules.on("DceNewDay", answer(2));
        ADD_FAILURE() << "the second rule was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("DceNewDay"), std::string::npos) << e.what();
    }
    nlohmann::json state = nlohmann::json::object();
    const kh::msg::DceNewDay q;
    world::Exchange ex(q, state, "30001", 0);
    (*rules.find("DceNewDay"))(ex);
    ASSERT_EQ(ex.out().size(), 1u);
    EXPECT_EQ(dynamic_cast<const kh::msg::DseNewDay&>(*ex.out()[0].message).time(), 1);
}

TEST(StandardRules, AreOnInTheStandardWorld) {
    GameWorld w;
    std::string error;
    ASSERT_TRUE(GameWorld::fromJson(kh::devserver::standardWorld(), w, error)) << error;
    EXPECT_NE(w.rules, nullptr);
    nlohmann::json unknown = {{"rules", "other"}};
    EXPECT_FALSE(GameWorld::fromJson(unknown, w, error));
}

}  // namespace
