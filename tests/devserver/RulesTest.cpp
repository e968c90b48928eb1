// The live world: a rule answers from what the account did before, a script
// still wins over it, a refused request changes nothing, and the state
// belongs to the account (a reconnect finds it, another account does not).
// A bare client speaks the game protocol in the clear (no key exchange).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

#include "GameServer.h"
#include "MessageTable.h"
#include "arena.pb.h"
#include "login.pb.h"

namespace {

using kh::devserver::GameServer;
using kh::devserver::GameWorld;
namespace world = kh::devserver::world;

int idOf(const std::string& name) { return kh::devserver::messageByName(name)->id; }

// Logs in as `uid` and exchanges frames with the server.
class BareClient {
public:
    BareClient(int port, const std::string& uid) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        const std::string line = "a," + uid + ",secret";
        send("tgw_17_forward\r\nHost: 127.0.0.1:1\r\n\r\n" + be16(line.size()) + line);
        EXPECT_EQ(next(), "DseAuthState");
    }
    ~BareClient() { ::close(fd_); }
    bool connected() const { return connected_; }

    void request(const google::protobuf::Message& m) {
        std::string body;
        m.SerializePartialToString(&body);
        send(be16(body.size() + 6) + be16(static_cast<std::size_t>(idOf(m.GetDescriptor()->name()))) +
             std::string("\0\0\0\1", 4) + body);
    }
    // The next server message's name ("" when none comes within `wait`), its body in `body`.
    std::string next(std::string* body = nullptr, std::chrono::milliseconds wait = std::chrono::milliseconds(3000)) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (true) {
            if (in_.size() >= 8) {
                const std::size_t len = (u8(0) << 24) | (u8(1) << 16) | (u8(2) << 8) | u8(3);
                if (in_.size() >= 4 + len) {
                    const int id = (u8(4) << 8) | u8(5);
                    if (body) *body = in_.substr(8, len - 4);
                    in_.erase(0, 4 + len);
                    const auto* e = kh::devserver::messageById(id);
                    return e ? e->name : "?";
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return "";
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return "";
            in_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    kh::msg::DseNewDay newDay() {
        request(kh::msg::DceNewDay());
        std::string body;
        EXPECT_EQ(next(&body), "DseNewDay");
        kh::msg::DseNewDay m;
        m.ParseFromString(body);
        return m;
    }

private:
    static std::string be16(std::size_t v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
    unsigned u8(std::size_t at) const { return static_cast<unsigned char>(in_[at]); }
    void send(const std::string& bytes) { ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }
    int fd_ = -1;
    bool connected_ = false;
    std::string in_;
};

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
    EXPECT_EQ(again.next(), "DseHeartbeat") << "the later push of the count 13";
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

// Each ranking asked for (the modes' and the home port's all-game one) is
// answered in its own type and camp.
TEST(StandardRules, EveryRankingIsAnsweredInItsOwnTypeAndCamp) {
    const auto* rule = world::standardRules()->find("DceRankList");
    ASSERT_NE(rule, nullptr);
    for (int type : {1, 2, 14, 19}) {
        kh::msg::DceRankList q;
        q.set_type(type);
        if (type == 14) q.set_camp(2);
        nlohmann::json state = nlohmann::json::object();
        world::Exchange ex(q, state, "30001", 1798502400);
        (*rule)(ex);
        ASSERT_EQ(ex.out().size(), 1u) << type;
        const auto& r = dynamic_cast<const kh::msg::DseRankList&>(*ex.out().front().message);
        EXPECT_EQ(r.type(), type);
        EXPECT_EQ(r.has_camp(), type == 14) << type;
        EXPECT_EQ(r.data().list_size(), 3) << type;
    }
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
