// End to end against the devserver's game side on loopback: login with key
// exchange and enciphered requests, heartbeats on the manual clock, a dropped
// connection and the reconnection, the move to [::1] when IPv4 is refused,
// and refused auths.
#include <httplib.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ConnectionFixture.h"
#include "DevServerProcess.h"
#include "arena.pb.h"
#include "TestPaths.h"

using namespace kh;
using namespace kh::test;

namespace {

class Loopback : public ConnectionTest {
protected:
    Loopback()
        : server({"--quiet", "--world", kh::test::sourceDir() + "/tests/app/requests/data/world.json"}),
          control("127.0.0.1", server.port()) {
        resolver->port4 = server.gamePort();
        resolver->port6 = server.gamePort();
        IODefines::instance().server_port = server.gamePort();
    }

    nlohmann::json get(const std::string& path) {
        auto r = control.Get(path);
        EXPECT_TRUE(r && r->status == 200) << path;
        return r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
    }
    // Names of the client messages the server received, in order.
    std::vector<std::string> received(bool onlyEnciphered = false) {
        std::vector<std::string> out;
        for (const auto& r : get("/control/received")) {
            if (onlyEnciphered && !r["enciphered"].get<bool>()) continue;
            out.push_back(r["name"].get<std::string>());
        }
        return out;
    }
    bool serverHas(const std::string& name, std::size_t count = 1) {
        auto all = received();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), name)) >= count;
    }
    bool eventSeen(const std::string& prefix) {
        for (const auto& e : get("/control/events"))
            if (e.get<std::string>().rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Steps until the login reply has arrived.
    bool loggedIn() {
        return pump([&] { return map->GetPkg<msg::DseUserData>().level() == 12; }, 5000);
    }

    DevServerProcess server;
    httplib::Client control;
};

}  // namespace

TEST_F(Loopback, LogsInWithEncipheredRequestsAndKeepsAHeartbeat) {
    ASSERT_GT(server.gamePort(), 0);
    std::vector<int> heartbeats;
    transport().RegisterHandler(ID_DseHeartbeat,
                                [&](Pkg& p) { heartbeats.push_back(static_cast<msg::DseHeartbeat&>(p).time()); });
    transport().Connect();
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(map->GetPkg<msg::DseUserData>().gold(), "123456789012");
    EXPECT_TRUE(transport().hasCipher());
    EXPECT_TRUE(eventSeen("auth 1 uid=10001"));
    EXPECT_TRUE(eventSeen("key 1 enciphered"));
    ASSERT_TRUE(pump([&] { return serverHas("DcePartPieceList"); }));
    auto all = received();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], "DceEstablishKey");
    // Everything after the key request arrived enciphered and was read back.
    auto enciphered = received(true);
    EXPECT_EQ(enciphered.size(), all.size() - 1);
    EXPECT_EQ(enciphered.front(), "DceHeartbeat");
    EXPECT_EQ(std::vector<std::string>(enciphered.begin() + 1, enciphered.begin() + 4),
              (std::vector<std::string>{"DceUserData", "DceMailList", "DceCaptainList"}));
    for (const auto& r : get("/control/received")) EXPECT_TRUE(r["ok"].get<bool>()) << r.dump();
    ASSERT_TRUE(pump([&] { return heartbeats.size() == 1; }));
    EXPECT_EQ(heartbeats[0], 1700000000);

    // One heartbeat every 30 s of the manual clock.
    tick(29);
    pump([] { return false; }, 30);
    EXPECT_TRUE(serverHas("DceHeartbeat", 1));
    EXPECT_FALSE(serverHas("DceHeartbeat", 2));
    tick(1);
    ASSERT_TRUE(pump([&] { return serverHas("DceHeartbeat", 2) && heartbeats.size() == 2; }));
    tick(30);
    ASSERT_TRUE(pump([&] { return serverHas("DceHeartbeat", 3); }));

    // A pushed server message reaches its handler.
    int pushed = 0;
    transport().RegisterHandler(ID_DseNewDay, [&](Pkg&) { ++pushed; });
    auto r = get("/control/push?name=DseNewDay&text=res%3A%20true");
    EXPECT_EQ(r["sent"], 1);
    ASSERT_TRUE(pump([&] { return pushed == 1; }));
}

TEST_F(Loopback, ReconnectsAndLogsInAgainAfterTheServerDrops) {
    transport().Connect();
    ASSERT_TRUE(loggedIn());
    map->GetPkg<msg::DseUserData>().Clear();
    EXPECT_EQ(get("/control/drop")["dropped"], 1);
    ASSERT_TRUE(pump([&] { return transport().GetState() != Transport::kConnected; }));
    EXPECT_FALSE(transport().hasCipher());
    ASSERT_TRUE(loggedIn());
    EXPECT_TRUE(eventSeen("key 2 enciphered"));
    EXPECT_EQ(transport().connectIPType(), "Ipv4");
    EXPECT_EQ(transport().retryCount(), 0);
}

TEST_F(Loopback, RefusedIpv4MovesTheRoundsToIpv6) {
    ASSERT_TRUE(server.gameIpv6());
    get("/control/listen?ipv4=0");
    transport().Connect();
    ASSERT_TRUE(loggedIn());
    EXPECT_EQ(transport().connectIPType(), "Ipv6");
    EXPECT_TRUE(eventSeen("accept 1 ipv6"));
    EXPECT_TRUE(eventSeen("key 1 enciphered"));
}

TEST_F(Loopback, RefusedAuthShowsItsDialogAndDoesNotReconnect) {
    auto& texts = set.add<Config_LocaleText>();
    texts.data.set("system_alert_ban", std::string("Banned for #0# minutes"));
    for (int type : {1, 2}) {
        get("/control/refuse?type=" + std::to_string(type) + "&leftMin=5");
        get("/control/reset");
        Alerts::instance().closeDialog();
        transport().Connect();
        ASSERT_TRUE(pump([&] { return Alerts::instance().dialogOpen(); })) << type;
        EXPECT_EQ(Alerts::instance().openRequest()->text, type == 1 ? "system_alert_loginFail" : "Banned for 5 minutes");
        EXPECT_EQ(transport().GetState(), Transport::kClosed);
        tick(12);
        pump([] { return false; }, 100);
        EXPECT_EQ(transport().GetState(), Transport::kClosed);
        EXPECT_TRUE(received().empty());  // no key exchange, no reconnection
        int accepts = 0;
        for (const auto& e : get("/control/events"))
            if (e.get<std::string>().rfind("accept", 0) == 0) ++accepts;
        EXPECT_EQ(accepts, 1) << type;
    }
}

TEST_F(Loopback, TestsScriptARequestsRepliesAndChooseTheirResult) {
    std::vector<bool> newDays;
    int heartbeats = 0;
    transport().RegisterHandler(ID_DseNewDay, [&](Pkg& p) { newDays.push_back(static_cast<msg::DseNewDay&>(p).res()); });
    transport().RegisterHandler(ID_DseHeartbeat, [&](Pkg&) { ++heartbeats; });
    transport().Connect();
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(pump([&] { return heartbeats == 1; }));

    auto post = [&](const std::string& body) {
        auto r = control.Post("/control/script", body, "application/json");
        return r ? r->status : 0;
    };
    EXPECT_EQ(post(R"({"request": "DceHeartbeat", "replies": [{"message": "DseNewDay", "text": "res: true"}]})"), 200);
    EXPECT_EQ(post(R"({"request": "DceHeartbeat", "replies": [{"message": "DseNoSuchThing"}]})"), 400);
    EXPECT_EQ(post(R"({"request": "DceHeartbeat", "replies": [{"message": "DseNewDay", "text": "res: {"}]})"), 400);
    EXPECT_EQ(post("not json"), 400);

    tick(30);
    ASSERT_TRUE(pump([&] { return newDays.size() == 1; }));
    EXPECT_TRUE(newDays[0]);
    // A chosen code lands in the result field; on a flag, anything but 0 is a failure.
    get("/control/result?request=DceHeartbeat&code=3");
    tick(30);
    ASSERT_TRUE(pump([&] { return newDays.size() == 2; }));
    EXPECT_FALSE(newDays[1]);
    // Back to the world: the heartbeat is answered by its own reply again.
    get("/control/unscript");
    tick(30);
    ASSERT_TRUE(pump([&] { return heartbeats == 2; }));
    EXPECT_EQ(newDays.size(), 2u);
}

// A scripted reply can name the logged-in player: "{uid}" stands for the uid
// of the connection it is sent on, in a string or a number field.
TEST_F(Loopback, AScriptedReplyCarriesTheLoggedInUid) {
    std::vector<std::string> uids;
    std::vector<int> levels;
    transport().RegisterHandler(ID_DseChallengeEnemyData, [&](Pkg& p) {
        for (const auto& e : static_cast<msg::DseChallengeEnemyData&>(p).list()) {
            uids.push_back(e.uid());
            levels.push_back(e.level());
        }
    });
    transport().Connect();
    ASSERT_TRUE(loggedIn());
    const std::string body = R"({"request": "DceHeartbeat", "replies": [{"message": "DseChallengeEnemyData",
        "text": "list { uid: '{uid}' level: {uid} } list { uid: 'friend-of-{uid}' }"}]})";
    auto r = control.Post("/control/script", body, "application/json");
    ASSERT_TRUE(r && r->status == 200);
    tick(30);
    ASSERT_TRUE(pump([&] { return uids.size() == 2; }));
    EXPECT_EQ(uids, (std::vector<std::string>{"10001", "friend-of-10001"}));
    EXPECT_EQ(levels.front(), 10001);
    // A pushed message too.
    auto pushed = control.Post("/control/push",
                               httplib::Params{{"name", "DseChallengeEnemyData"}, {"text", "list { uid: '{uid}' }"}});
    ASSERT_TRUE(pushed && pushed->status == 200);
    ASSERT_TRUE(pump([&] { return uids.size() == 3; }));
    EXPECT_EQ(uids.back(), "10001");
}

// A chosen failure lands in the replies that carry a result; the follow-ups
// without one (a battle's report after its start) do not come at all.
TEST_F(Loopback, ARefusedRequestGetsNoFollowUpWithoutAResult) {
    std::vector<bool> newDays;
    int enemyLists = 0;
    transport().RegisterHandler(ID_DseNewDay, [&](Pkg& p) { newDays.push_back(static_cast<msg::DseNewDay&>(p).res()); });
    transport().RegisterHandler(ID_DseChallengeEnemyData, [&](Pkg&) { ++enemyLists; });
    transport().Connect();
    ASSERT_TRUE(loggedIn());
    const std::string body = R"({"request": "DceHeartbeat", "replies": [{"message": "DseNewDay", "text": "res: true"},
        {"message": "DseChallengeEnemyData", "text": "list { uid: 'x' }"}]})";
    auto r = control.Post("/control/script", body, "application/json");
    ASSERT_TRUE(r && r->status == 200);

    get("/control/result?request=DceHeartbeat&code=3");
    tick(30);
    ASSERT_TRUE(pump([&] { return newDays.size() == 1; }));
    EXPECT_FALSE(newDays[0]);
    // Accepted again: reply and follow-up. The stream keeps its order, so a
    // follow-up of the refusal would have come before this reply.
    get("/control/result?request=DceHeartbeat&code=0");
    tick(30);
    ASSERT_TRUE(pump([&] { return newDays.size() == 2 && enemyLists > 0; }));
    EXPECT_TRUE(newDays[1]);
    EXPECT_EQ(enemyLists, 1);
}
