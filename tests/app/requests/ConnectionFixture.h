#pragma once
// The connection's test world: a manual clock and timer scheduler, the shell
// modules the connection talks to, a filled registry, a Transport with a table
// resolver, SocketSender behind a recording fake of the connection's needs,
// and a raw loopback peer that speaks the server's side byte by byte.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MessageIds.h"
#include "MessageTable.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/GameTimer.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "login.pb.h"
#include "platform/ByteBuffer.h"
#include "platform/KeyAgreement.h"
#include "platform/Log.h"
#include "platform/Rc4.h"
#include "ContractFake.h"
#include "SenderNeedsFake.h"
#include "ManualTimers.h"
#include "RawPeer.h"

namespace kh::test {

// Host names of the tests: "game.test" resolves to the given IPv4 and IPv6
// loopback ports; "pending.test" never resolves.
class TableResolver : public platform::HostResolver {
public:
    int port4 = 0;
    int port6 = 0;
    bool noIpv6 = false;  // "game.test" has no IPv6 form
    std::unique_ptr<platform::HostLookup> lookup(const std::string& host, int port,
                                                 platform::AddressFamily family) override {
        if (host == "pending.test") return std::make_unique<Pending>();
        if (host == "game.test") {
            bool v4 = family == platform::AddressFamily::Ipv4;
            if (!v4 && noIpv6) return std::make_unique<platform::FinishedLookup>(std::nullopt, "no address");
            int p = v4 ? (port4 ? port4 : port) : (port6 ? port6 : port);
            return std::make_unique<platform::FinishedLookup>(platform::numericAddress(v4 ? "127.0.0.1" : "::1", p, family));
        }
        return platform::SystemResolver().lookup(host, port, family);
    }

private:
    struct Pending : platform::HostLookup {
        bool poll() override { return false; }
        const std::optional<platform::SocketAddress>& result() const override { return none; }
        const std::string& error() const override { return text; }
        std::optional<platform::SocketAddress> none;
        std::string text;
    };
};

// What the connection needs, as the test sees it: every call recorded in
// order, the clock answers the test sets, and the request rows passed on to
// SocketSender.
struct RecordingNeeds : ContractFake<RecordingNeeds, ConnectionNeeds> {
    int dataDay = 0;
    long long rawTime = 0;
    int zone = 0;
    int restarts = 0;
    bool offline = false;  // internetLost()

    void setTimeZone(int z) override { note("setTimeZone " + std::to_string(z)); }
    void setServerTime(long long t) override { note("setServerTime " + std::to_string(t)); }
    int getDataDay() override { return dataDay; }
    long long getRawServerTime() override { return rawTime; }
    int getTimeZone() override { return zone; }
    void restart() override { ++restarts; }
    void setAllTouchEnable(bool on) override { note(on ? "touch on" : "touch off"); }
    bool internetLost() override { return offline; }
    // The heartbeat is not recorded: it goes out on its own clock.
    void heartBeat() override { sender().heartBeat(); }

    // The request rows are recorded, then sent.
    void getAutherData() override { row("getAutherData").getAutherData(); }
    void GetEmailList(int type) override { row("GetEmailList " + std::to_string(type)).GetEmailList(type); }
    void DceCaptainList() override { row("DceCaptainList").DceCaptainList(); }
    void getShipList() override { row("getShipList").getShipList(); }
    void getSoliderList() override { row("getSoliderList").getSoliderList(); }
    void setGlobalGuildBattleJustForData(bool v) override { flag("JustForData", v); }
    void getMemberList() override { row("getMemberList").getMemberList(); }
    void getGlobalGuildBattleData() override { row("getGlobalGuildBattleData").getGlobalGuildBattleData(); }
    void setWorldBattleServerIsHave(bool v) override { flag("serverIsHave", v); }
    void ServerChooseRequest() override { note("ServerChooseRequest"); }
    void DceAchievementData() override { row("DceAchievementData").DceAchievementData(); }
    void DceChallengeTaskData(int opcode, bool all) override {
        row("DceChallengeTaskData " + std::to_string(opcode) + (all ? " true" : " false"))
            .DceChallengeTaskData(opcode, all);
    }
    void getShopItemData() override { row("getShopItemData").getShopItemData(); }
    void setGuildBattleJustGetData(bool v) override { flag("justGetData", v); }
    void getGuildBattleData() override { row("getGuildBattleData").getGuildBattleData(); }
    void getGuildData() override { row("getGuildData").getGuildData(); }
    void TTXFJustForData() override { note("TTXFJustForData"); }
    void GetSoulPieceDataList() override { row("GetSoulPieceDataList").GetSoulPieceDataList(); }
    void GetPlunderList() override { row("GetPlunderList").GetPlunderList(); }
    void DianFengLoginDataSocket() override { note("DianFengLoginDataSocket"); }

private:
    static SocketSender& sender() { return SocketSender::instance(); }
    SocketSender& row(std::string call) {
        note(std::move(call));
        return sender();
    }
    void flag(const std::string& name, bool v) { note(name + (v ? " true" : " false")); }
};

// The client's bytes as the server reads them: header, auth line, frames.
struct ClientStream {
    struct Frame {
        int length, id;
        std::uint32_t constant;
        std::string payload;
    };
    std::string header;
    std::string auth;  // the auth text without its length
    std::vector<Frame> frames;
    std::string rest;
    std::optional<platform::Rc4> cipher;  // deciphers payloads from cipherFrom on
    std::size_t cipherFrom = 0;

    // Cuts what `bytes` adds; withHead: the stream starts with header and auth line.
    void feed(const std::string& bytes, bool withHead) {
        rest += bytes;
        if (withHead && header.empty()) {
            auto end = rest.find("\r\n\r\n");
            if (end == std::string::npos) return;
            header = rest.substr(0, end + 4);
            rest.erase(0, end + 4);
        }
        if (withHead && auth.empty()) {
            if (rest.size() < 2) return;
            std::size_t len = (static_cast<unsigned char>(rest[0]) << 8) | static_cast<unsigned char>(rest[1]);
            if (rest.size() < 2 + len) return;
            auth = rest.substr(2, len);
            rest.erase(0, 2 + len);
        }
        while (rest.size() >= 8) {
            platform::ByteBuffer b(rest);
            int len = *b.readU16();
            int id = *b.readU16();
            std::uint32_t c = *b.readU32();
            if (rest.size() < static_cast<std::size_t>(2 + len)) return;
            std::string payload = rest.substr(8, static_cast<std::size_t>(len - 6));
            if (cipher && frames.size() >= cipherFrom) cipher->apply(payload);
            frames.push_back({len, id, c, payload});
            rest.erase(0, static_cast<std::size_t>(2 + len));
        }
    }
    std::vector<int> ids(std::size_t from = 0) const {
        std::vector<int> out;
        for (std::size_t i = from; i < frames.size(); ++i) out.push_back(frames[i].id);
        return out;
    }
};

template <class M>
std::string serverFrame(const M& m) {
    std::string body;
    m.SerializePartialToString(&body);
    int id = -1;
    for (const auto& e : msg::messageTable()) {
        if (e.name == M::descriptor()->name()) id = e.id;
    }
    return frames::incomingFrame(id, body);
}

inline msg::DseAuthState authState(bool pass, int type = 0, int leftMin = 0, int time = 1700000000, int zone = 8) {
    msg::DseAuthState m;
    m.set_pass(pass);
    m.set_type(type);
    m.set_leftmin(leftMin);
    m.set_time(time);
    m.set_zone(zone);
    return m;
}

class ConnectionTest : public ::testing::Test {
protected:
    static constexpr const char* kSecret = "s3cr3t-login-token";

    ConnectionTest() {
        logSink_ = std::make_unique<platform::ScopedLogSink>([this](platform::LogLevel, std::string_view line) {
            logs.emplace_back(line);
        });
        set.add<GameTimer>(timers.scheduler(), timers.clock());
        set.add<EventManager>();
        set.add<LoadingFrame>();
        set.add<Alerts>();
        set.add<Config_LocaleText>();
        auto& io = set.add<IODefines>();
        io.server_ip = "game.test";
        io.server_port = 8601;
        io.uid = "10001";
        io.secret = kSecret;
        set.add<HeartBeat>();
        ProtocolMgr::InitPkgMap(*map);
        resolver->port4 = peer.port();
    }

    // Made on first use, so that a test can change the settings first.
    Transport& transport(const std::string& host = "game.test", int port = 8601) {
        if (!transport_) {
            transport_ = &set.add<Transport>(map, host, port, TransportOptions{[this] { return now; }, resolver});
            set.add<SocketSender>(*transport_);
            SenderNeedsFake::bindIn(set);
            needs = &RecordingNeeds::bindIn(set);
        }
        return *transport_;
    }

    // Runs the timer poll once per second for `seconds` seconds of the manual clock.
    void tick(int seconds = 1) { timers.tick(seconds); }

    // A try of the rounds that waits its pause: the manual wall clock moves
    // on to its second.
    void waitPause() {
        if (transport().tryWaiting()) now += transport().tryIn();
    }

    // Steps the connection (real time passes for the sockets, the manual
    // clock over the pauses between tries) until pred holds.
    bool pump(const std::function<bool()>& pred, int ms = 2000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            waitPause();
            transport().step();
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    // Connects to the raw peer and runs until it has the header and the auth line.
    void connectToPeer() {
        transport().Connect();
        ASSERT_TRUE(pump([&] { return peer.accept(); }));
        stream = ClientStream{};
        ASSERT_TRUE(pump([&] {
            stream.feed(peer.read(), true);
            return !stream.auth.empty();
        }));
    }
    // Passing auth and an answered key exchange; afterwards `stream` deciphers.
    void logIn() {
        connectToPeer();
        peer.write(serverFrame(authState(true)));
        ASSERT_TRUE(pump([&] {
            stream.feed(peer.read(), true);
            return !stream.frames.empty() && stream.frames.back().id == ID_DceEstablishKey;
        }));
        msg::DceEstablishKey key;
        ASSERT_TRUE(key.ParsePartialFromString(stream.frames.back().payload));
        platform::Key32 clientKey{};
        for (int i = 0; i < 32; ++i) clientKey[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(key.pub_key(i));
        serverKeys.generate();
        auto shared = serverKeys.sharedKey(clientKey);
        ASSERT_TRUE(shared);
        stream.cipher.emplace(std::span<const std::uint8_t>(shared->data(), 32));
        stream.cipherFrom = stream.frames.size();
        msg::DseEstablishKey reply;
        reply.set_enable(true);
        for (auto b : serverKeys.publicKey()) reply.add_pub_key(b);
        peer.write(serverFrame(reply));
        ASSERT_TRUE(pump([&] { return transport().hasCipher(); }));
    }

    bool logged(const std::string& part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    ManualTimers timers;
    long long& now = timers.now;
    std::vector<std::string> logs;
    std::unique_ptr<platform::ScopedLogSink> logSink_;
    RawPeer peer;
    std::shared_ptr<TableResolver> resolver = std::make_shared<TableResolver>();
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    ModuleSet set;
    RecordingNeeds* needs = nullptr;
    ClientStream stream;
    platform::KeyAgreement serverKeys;

private:
    Transport* transport_ = nullptr;
};

}  // namespace kh::test
