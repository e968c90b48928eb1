// Transport against a raw loopback peer: the bytes of a connection, auth
// refusals, the key exchange and login burst, the send queue across
// reconnections, protocol errors, the connect time-out, the auth watchdog,
// the reconnection rounds and the new-day check.
#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectionFixture.h"
#include "DevServerProcess.h"
#include "battle.pb.h"

using namespace kh;
using namespace kh::test;

namespace {

std::vector<std::string> burstCalls() {
    return {"getAutherData",   "GetEmailList 2",         "DceCaptainList",     "getShipList",
            "getSoliderList",  "JustForData true",       "getMemberList",      "getGlobalGuildBattleData",
            "serverIsHave false", "ServerChooseRequest", "DceAchievementData", "DceChallengeTaskData 1 true",
            "getShopItemData", "justGetData true",       "getGuildBattleData", "getGuildData",
            "TTXFJustForData", "GetSoulPieceDataList",   "GetPlunderList",     "DianFengLoginDataSocket"};
}

msg::DseEstablishKey keyReply(bool enable, std::vector<int> entries) {
    msg::DseEstablishKey m;
    m.set_enable(enable);
    for (int v : entries) m.add_pub_key(v);
    return m;
}

}  // namespace

// The connection asks the layers above through the contract bound in the set:
// a device that reports the internet lost drops the connection at the next
// step (its reconnection rounds begin) and offers the restart at once, with
// the screen's touch given back.
TEST_F(ConnectionTest, ALostInternetDropsTheConnectionAndOffersTheRestart) {
    Transport& t = transport();
    EXPECT_TRUE(ConnectionNeeds::bound());
    connectToPeer();
    t.step();
    EXPECT_EQ(t.GetState(), Transport::kConnected);  // the internet is there
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    needs->offline = true;
    t.step();
    EXPECT_EQ(t.retryCount(), 1);  // the dropped connection's first try
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text, "alert_conectFail");
    ASSERT_FALSE(needs->calls.empty());
    EXPECT_EQ(needs->calls.back(), "touch on");
    Alerts::instance().pressOk();
    EXPECT_EQ(needs->restarts, 1);
}

TEST_F(ConnectionTest, ConnectionOpensWithHeaderAuthLineThenQueuedFramesInTheClear) {
    Transport& t = transport();
    EXPECT_EQ(t.GetState(), Transport::kClosed);
    ConnectionNeeds::get().heartBeat();  // queued while no connection is up
    t.Connect();
    EXPECT_EQ(t.GetState(), Transport::kConnecting);
    t.Connect();  // no second socket while connecting
    ASSERT_TRUE(pump([&] { return peer.accept(); }));
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return !stream.frames.empty();
    }));
    EXPECT_EQ(t.GetState(), Transport::kConnected);
    EXPECT_EQ(stream.header, "tgw_17_forward\r\nHost: game.test:8601\r\n\r\n");
    EXPECT_EQ(stream.auth, std::string("a,10001,") + kSecret);
    ASSERT_EQ(stream.frames.size(), 1u);
    EXPECT_EQ(stream.frames[0].length, 6);
    EXPECT_EQ(stream.frames[0].id, ID_DceHeartbeat);
    EXPECT_EQ(stream.frames[0].constant, 1u);
    EXPECT_EQ(peer.received.size(), stream.header.size() + 2 + stream.auth.size() + 8);
    EXPECT_TRUE(logged("Socket Connected..."));
    EXPECT_TRUE(logged("message sent...DceHeartbeat"));
    EXPECT_TRUE(t.authWatchdogRunning());
    t.Connect();
    EXPECT_EQ(peer.accepted, 1);
    for (const auto& l : logs) EXPECT_EQ(l.find(kSecret), std::string::npos) << l;
}

TEST_F(ConnectionTest, ChangingTheObjectAfterTheSendChangesNothingSent) {
    Transport& t = transport();
    auto& start = map->GetPkg<msg::DceBattleStart>();
    start.Clear();
    start.set_type(1);
    start.set_targetid("100101");
    t.Send(start);  // queued: no connection yet, so nothing is written before the change
    start.Clear();
    start.set_type(9);
    start.set_targetid("changed");
    connectToPeer();
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return !stream.frames.empty();
    }));
    ASSERT_EQ(stream.frames[0].id, ID_DceBattleStart);
    msg::DceBattleStart sent;
    ASSERT_TRUE(sent.ParsePartialFromString(stream.frames[0].payload));
    EXPECT_EQ(sent.ShortDebugString(), "targetID: \"100101\" type: 1");
}

TEST_F(ConnectionTest, PassingAuthSendsTheKeyClearThenTheBurstGoesOutEnciphered) {
    logIn();
    ASSERT_GE(needs->calls.size(), 2u);
    EXPECT_EQ(needs->calls[0], "setTimeZone 8");  // before the server time, which reads it
    EXPECT_EQ(needs->calls[1], "setServerTime 1700000000");
    msg::DceEstablishKey key;
    ASSERT_TRUE(key.ParsePartialFromString(stream.frames[stream.cipherFrom - 1].payload));
    ASSERT_EQ(key.pub_key_size(), 32);
    for (int v : key.pub_key()) EXPECT_TRUE(v >= 0 && v <= 255);

    std::vector<std::string> after(needs->calls.begin() + 2, needs->calls.end());
    EXPECT_EQ(after, burstCalls());
    EXPECT_FALSE(transport().authWatchdogRunning());
    EXPECT_TRUE(HeartBeat::instance().running());
    EXPECT_EQ(transport().retryCount(), 0);

    // Every request after the key exchange is deciphered by the server's half.
    std::size_t expected = stream.cipherFrom + transport().queuedIds().size();
    std::vector<int> queued = transport().queuedIds();
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return stream.frames.size() >= expected;
    }));
    EXPECT_EQ(stream.ids(stream.cipherFrom), queued);
    EXPECT_EQ(queued, (std::vector<int>{ID_DceHeartbeat, ID_DceUserData, ID_DceMailList, ID_DceCaptainList,
                                        ID_DceShipList, ID_DceSoldierList, ID_DceGuildMemberList,
                                        ID_DceGlobalGuildBattleData, ID_DceAchievementData, ID_DceChallengeTaskData,
                                        ID_DceDayDayOrange, ID_DceShopData, ID_DceGuildBattleData, ID_DceGuildData,
                                        ID_DceSoulPieceList, ID_DcePartPieceList}));
    for (std::size_t i = stream.cipherFrom; i < stream.frames.size(); ++i) {
        if (stream.frames[i].id != ID_DceChallengeTaskData) continue;
        msg::DceChallengeTaskData m;
        ASSERT_TRUE(m.ParsePartialFromString(stream.frames[i].payload));
        EXPECT_EQ(m.opcode(), 1);
        EXPECT_TRUE(m.all());
    }
}

TEST_F(ConnectionTest, UnusableKeysFailTheExchangeAndClearKeysAreTheServersChoice) {
    std::vector<int> low(32, 0);  // a low-order point: no shared key
    std::vector<int> over(32, 7);
    over[5] = 256;
    std::vector<int> negative(32, 7);
    negative[31] = -1;
    struct Case {
        const char* name;
        msg::DseEstablishKey reply;
    } failing[] = {{"16 entries", keyReply(true, std::vector<int>(16, 9))},
                   {"256", keyReply(true, over)},
                   {"-1", keyReply(true, negative)},
                   {"no shared key", keyReply(true, low)},
                   {"none", keyReply(true, {})}};
    // Tries made in the rounds so far, over both families.
    auto tries = [&] {
        return (transport().connectIPType() == "Ipv6" ? Transport::kTriesPerFamily : 0) + transport().retryCount();
    };
    for (const auto& c : failing) {
        connectToPeer();
        peer.write(serverFrame(authState(true)));
        ASSERT_TRUE(pump([&] { return needs->calls.size() >= 2; })) << c.name;
        needs->calls.clear();
        const int triesBefore = tries();
        peer.write(serverFrame(c.reply));
        ASSERT_TRUE(pump([&] { return transport().GetState() == Transport::kConnecting; })) << c.name;
        EXPECT_FALSE(transport().hasCipher()) << c.name;
        EXPECT_TRUE(needs->calls.empty()) << c.name;  // no burst
        EXPECT_FALSE(HeartBeat::instance().running()) << c.name;
        EXPECT_EQ(tries(), triesBefore + 1) << c.name << ": a failed exchange is a failed try";
        EXPECT_TRUE(logged("key exchange failed")) << c.name;
        transport().Close(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        while (peer.accept()) peer.dropConnection();  // the rounds' try of this case
    }

    connectToPeer();
    peer.write(serverFrame(authState(true)));
    ASSERT_TRUE(pump([&] { return needs->calls.size() >= 2; }));
    peer.write(serverFrame(keyReply(false, {})));
    ASSERT_TRUE(pump([&] { return needs->calls.size() > 2; }));
    EXPECT_FALSE(transport().hasCipher());
    EXPECT_TRUE(logged("key exchange: the server keeps payloads clear"));
    EXPECT_TRUE(HeartBeat::instance().running());
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return stream.frames.size() >= 3;
    }));
    // Clear: the key request, then the heartbeat and the burst, readable as they are.
    EXPECT_EQ(stream.frames[0].id, ID_DceEstablishKey);
    EXPECT_EQ(stream.frames[1].id, ID_DceHeartbeat);
    msg::DceChallengeTaskData task;
    for (const auto& f : stream.frames) {
        if (f.id == ID_DceChallengeTaskData) {
            EXPECT_TRUE(task.ParsePartialFromString(f.payload) && task.opcode() == 1);
        }
    }
}

TEST_F(ConnectionTest, FramesQueuedUnderADroppedCipherGoOutClearOnTheNextConnection) {
    logIn();
    ASSERT_TRUE(pump([&] { return transport().queuedIds().empty(); }));
    auto& step = map->GetPkg<msg::DceGuideStep>();
    step.set_guidestep(15);
    transport().Send(step);  // queued while the cipher is on, not yet written
    transport().Close(true);
    step.set_guidestep(16);
    transport().Send(step);  // queued while down
    transport().Connect();
    ASSERT_TRUE(pump([&] { return peer.accept(); }));
    ClientStream next;
    ASSERT_TRUE(pump([&] {
        next.feed(peer.read(), true);
        return next.frames.size() >= 2;
    }));
    for (int i = 0; i < 2; ++i) {
        msg::DceGuideStep m;
        ASSERT_EQ(next.frames[static_cast<std::size_t>(i)].id, ID_DceGuideStep);
        ASSERT_TRUE(m.ParsePartialFromString(next.frames[static_cast<std::size_t>(i)].payload));
        EXPECT_EQ(m.guidestep(), 15 + i);
    }
}

TEST_F(ConnectionTest, PartialWritesKeepTheFramingAndTheKeystream) {
    peer.shrinkReceiveBuffer();
    logIn();
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return transport().queuedIds().empty();
    }));
    std::size_t from = stream.frames.size();
    auto& combine = map->GetPkg<msg::DceCombineProto>();
    const int count = 60;
    for (int i = 0; i < count; ++i) {
        combine.Clear();
        combine.add_proto_list(std::string(50000, static_cast<char>('a' + i % 26)));
        transport().Send(combine);
    }
    // The peer reads nothing for a while: the socket fills and writes stop part-way.
    for (int i = 0; i < 3; ++i) {
        transport().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(transport().queuedIds().empty());
    EXPECT_EQ(transport().GetState(), Transport::kConnected);
    ASSERT_TRUE(pump(
        [&] {
            stream.feed(peer.read(), true);
            return stream.frames.size() >= from + count;
        },
        10000));
    for (int i = 0; i < count; ++i) {
        const auto& f = stream.frames[from + static_cast<std::size_t>(i)];
        ASSERT_EQ(f.id, ID_DceCombineProto);
        msg::DceCombineProto m;
        ASSERT_TRUE(m.ParsePartialFromString(f.payload)) << i;
        ASSERT_EQ(m.proto_list_size(), 1);
        EXPECT_EQ(m.proto_list(0), std::string(50000, static_cast<char>('a' + i % 26))) << i;
    }
}

TEST_F(ConnectionTest, AFullSocketIsNoFailedWriteHoweverLongItStaysFull) {
    peer.shrinkReceiveBuffer();
    connectToPeer();
    auto& combine = map->GetPkg<msg::DceCombineProto>();
    combine.add_proto_list(std::string(60000, 'z'));
    const int count = 100;
    for (int i = 0; i < count; ++i) transport().Send(combine);
    // The peer reads nothing for many steps: every write would block.
    for (int i = 0; i < 40; ++i) {
        transport().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(transport().GetState(), Transport::kConnected);
    EXPECT_FALSE(logged("socket send failed"));
    EXPECT_FALSE(transport().queuedIds().empty());
    // Once the peer reads, every frame arrives.
    std::size_t frames = 0;
    ASSERT_TRUE(pump(
        [&] {
            stream.feed(peer.read(), true);
            frames = stream.frames.size();
            return frames >= static_cast<std::size_t>(count);
        },
        10000))
        << frames;
    EXPECT_EQ(transport().GetState(), Transport::kConnected);
}

TEST_F(ConnectionTest, ReceiveBufferDiesWithItsConnectionAndBadLengthsClose) {
    std::vector<int> times;
    transport().RegisterHandler(ID_DseHeartbeat, [&](Pkg& p) { times.push_back(static_cast<msg::DseHeartbeat&>(p).time()); });
    transport().RegisterHandler(ID_DseNewDay, nullptr);
    EXPECT_TRUE(logged("Handler is nil for type " + std::to_string(ID_DseNewDay)));
    connectToPeer();
    msg::DseHeartbeat hb;
    hb.set_time(5);
    std::string frame = serverFrame(hb);
    peer.write(frame.substr(0, 9));
    ASSERT_TRUE(pump([&] { return transport().bufferedBytes() == 9; }));
    transport().Close(true);
    EXPECT_EQ(transport().bufferedBytes(), 0u);
    connectToPeer();
    hb.set_time(77);
    peer.write(serverFrame(hb) + serverFrame(hb));  // two frames in one read
    ASSERT_TRUE(pump([&] { return times.size() == 2; }));
    EXPECT_EQ(times, (std::vector<int>{77, 77}));

    peer.write(std::string("\x00\x00\x00\x02\x03\xe9\x00\x00", 8));
    ASSERT_TRUE(pump([&] { return transport().GetState() != Transport::kConnected; }));
    EXPECT_TRUE(logged("protocol error: bad frame length 2"));
    EXPECT_EQ(transport().GetState(), Transport::kConnecting);
    EXPECT_EQ(transport().retryCount(), 1);
}

// One row per refused type: the dialog it shows, and that nothing reconnects.
struct RefusalCase {
    int type;
    int leftMin;
    std::string dialog;  // "" for none
};

class Refusal : public ConnectionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, ShowsItsDialogAndStaysClosed) {
    auto& texts = set.add<Config_LocaleText>();
    texts.data.set("system_alert_loginFail", std::string("Login failed"));
    texts.data.set("system_alert_ban", std::string("Banned for #0# minutes"));
    connectToPeer();
    LoadingFrame::instance().LoadingFrame_Show();
    peer.write(serverFrame(authState(false, GetParam().type, GetParam().leftMin)));
    ASSERT_TRUE(pump([&] { return transport().GetState() == Transport::kClosed; }));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_TRUE(logged("Logion Error ! code : " + std::to_string(GetParam().type)));
    auto& alerts = Alerts::instance();
    if (GetParam().dialog.empty()) {
        EXPECT_FALSE(alerts.dialogOpen());
    } else {
        ASSERT_TRUE(alerts.dialogOpen());
        EXPECT_EQ(alerts.openRequest()->text, GetParam().dialog);
        alerts.pressOk();
        EXPECT_EQ(needs->restarts, GetParam().type == 1 ? 1 : 0);
    }
    tick(12);
    pump([] { return false; }, 50);
    EXPECT_FALSE(peer.accept());
    EXPECT_EQ(transport().GetState(), Transport::kClosed);
    EXPECT_FALSE(transport().authWatchdogRunning());
}

INSTANTIATE_TEST_SUITE_P(Types, Refusal,
                         ::testing::Values(RefusalCase{1, 0, "Login failed"}, RefusalCase{2, 35, "Banned for 35 minutes"},
                                           RefusalCase{3, 0, ""}));

TEST_F(ConnectionTest, ConnectTimesOutAfterMoreThanFiveWholeSeconds) {
    Transport& t = transport("pending.test");
    t.Connect();
    now += 5;
    t.step();
    EXPECT_EQ(t.GetState(), Transport::kConnecting);
    EXPECT_EQ(t.retryCount(), 0);
    now += 1;
    t.step();
    EXPECT_TRUE(logged("time more than 5s, reconnect again..."));
    EXPECT_EQ(t.GetState(), Transport::kConnecting);  // the first try of the rounds
    EXPECT_EQ(t.retryCount(), 1);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::Framed);
}

TEST_F(ConnectionTest, AuthWatchdogReconnectsUntilTheKeyExchangeIsAnswered) {
    connectToPeer();
    tick(4);
    EXPECT_FALSE(peer.accept());
    tick(1);  // 5 s without DseAuthState
    ASSERT_TRUE(pump([&] { return peer.accept(); }));
    EXPECT_EQ(transport().retryCount(), 1);  // a failed try of the rounds
    stream = ClientStream{};
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return !stream.auth.empty();
    }));
    peer.write(serverFrame(authState(true)));
    ASSERT_TRUE(pump([&] {
        stream.feed(peer.read(), true);
        return !stream.frames.empty();
    }));
    EXPECT_TRUE(transport().authWatchdogRunning());
    tick(5);  // DceEstablishKey unanswered
    ASSERT_TRUE(pump([&] { return peer.accept(); }));
    EXPECT_EQ(peer.accepted, 3);

    // Close stops it: no reconnection besides the rounds.
    ASSERT_TRUE(pump([&] { return transport().GetState() == Transport::kConnected; }));
    transport().Close(true);
    EXPECT_FALSE(transport().authWatchdogRunning());
    tick(12);
    pump([] { return false; }, 50);
    EXPECT_FALSE(peer.accept());
}

namespace {

int closedIpv6Port() {
    RawPeer p(true);
    return p.port();
}

// Steps the rounds until the restart dialog opens, noting each try as its
// family and its count in the round, and the pause each waited (the manual
// wall clock moved over it).
std::vector<std::string> triesUntilDialog(Transport& t, const std::vector<std::string>& logs, long long& now,
                                          std::vector<long long>* pauses = nullptr) {
    auto connects = [&] {
        return std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.rfind("connect to ip: ", 0) == 0; });
    };
    std::vector<std::string> seen;
    long long waited = 0;
    for (int i = 0; i < 500 && !Alerts::instance().dialogOpen(); ++i) {
        auto before = connects();
        if (t.tryWaiting()) {
            waited += t.tryIn();
            now += t.tryIn();
        }
        t.step();
        if (connects() > before && pauses) pauses->push_back(std::exchange(waited, 0));
        if (connects() > before) seen.push_back(t.connectIPType() + " " + std::to_string(t.retryCount()));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return seen;
}

}  // namespace

TEST_F(ConnectionTest, RoundsMakeFourTriesPerFamilyThenTheDialog) {
    resolver->port4 = closedLoopbackPort();
    resolver->port6 = closedIpv6Port();
    Transport& t = transport();
    t.Connect();  // the first connect is not a try
    auto connects = [&] { return std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.rfind("connect to ip: ", 0) == 0; }); };
    std::vector<long long> pauses;
    std::vector<std::string> seen = triesUntilDialog(t, logs, now, &pauses);
    EXPECT_EQ(seen, (std::vector<std::string>{"Ipv4 1", "Ipv4 2", "Ipv4 3", "Ipv4 4", "Ipv6 1", "Ipv6 2", "Ipv6 3",
                                              "Ipv6 4"}));
    // The first try goes at once, each later one after a growing pause.
    EXPECT_EQ(pauses, (std::vector<long long>{0, 1, 2, 4, 8, 8, 8, 8}));
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    const auto& dialog = *Alerts::instance().openRequest();
    EXPECT_EQ(dialog.text, "alert_conectFail");
    EXPECT_EQ(dialog.okLabel, "alert_restart");
    EXPECT_EQ(dialog.cancelLabel, "alert_content");
    EXPECT_EQ(t.GetState(), Transport::kClosed);
    EXPECT_EQ(t.connectIPType(), "Ipv4");
    EXPECT_EQ(t.retryCount(), 4);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    EXPECT_EQ(needs->calls.back(), "touch on");
    auto settled = connects();
    for (int i = 0; i < 20; ++i) t.step();
    EXPECT_EQ(connects(), settled);  // the series has stopped

    // "alert_content": count 3, so one IPv4 try, then four IPv6 tries.
    seen.clear();
    Alerts::instance().pressCancel();
    seen.push_back(t.connectIPType() + " " + std::to_string(t.retryCount()));
    pauses.clear();
    for (const auto& s : triesUntilDialog(t, logs, now, &pauses)) seen.push_back(s);
    EXPECT_EQ(seen, (std::vector<std::string>{"Ipv4 4", "Ipv6 1", "Ipv6 2", "Ipv6 3", "Ipv6 4"}));
    EXPECT_EQ(pauses, (std::vector<long long>{1, 2, 4, 8}));  // the player's try went at once
    Alerts::instance().pressOk();
    EXPECT_EQ(needs->restarts, 1);
}

// A server name without an IPv6 form: the IPv6 try ends at its first step
// rather than after the connect time-out, the round's other IPv6 tries are
// skipped, and "alert_content" starts a full round again.
TEST_F(ConnectionTest, RoundsSkipTheIpv6TriesOfANameWithoutAnIpv6Form) {
    resolver->port4 = closedLoopbackPort();
    resolver->noIpv6 = true;
    Transport& t = transport();
    t.Connect();
    // The clock stands still: no try may wait for its time-out.
    EXPECT_EQ(triesUntilDialog(t, logs, now), (std::vector<std::string>{"Ipv4 1", "Ipv4 2", "Ipv4 3", "Ipv4 4", "Ipv6 1"}));
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(t.GetState(), Transport::kClosed);
    Alerts::instance().pressCancel();  // "alert_content": one IPv4 try, then one IPv6 try again
    EXPECT_EQ(triesUntilDialog(t, logs, now), (std::vector<std::string>{"Ipv6 1"}));
    EXPECT_TRUE(Alerts::instance().dialogOpen());
}

// An IPv4 server is reached over IPv6 through the mapped form of its address.
TEST_F(ConnectionTest, AnIpv6TryReachesAnIpv4ServerThroughItsMappedForm) {
    if (int probe = ::socket(AF_INET6, SOCK_STREAM, 0); probe < 0) GTEST_SKIP() << "no IPv6 sockets here";
    else ::close(probe);
    Transport& t = transport("127.0.0.1", peer.port());
    t.ConnectIpv6();
    for (int i = 0; i < 200 && t.GetState() != Transport::kConnected; ++i) {
        t.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(t.GetState(), Transport::kConnected);
    EXPECT_TRUE(peer.accept());
}

TEST_F(ConnectionTest, AServerThatDropsEveryConnectionEndsInTheDialog) {
    RawPeer peer6(true);
    resolver->port6 = peer6.port();
    Transport& t = transport();
    t.Connect();
    for (int i = 0; i < 5000 && !Alerts::instance().dialogOpen(); ++i) {
        waitPause();
        t.step();
        if (peer.accept()) peer.dropConnection();
        if (peer6.accept()) peer6.dropConnection();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(peer.accepted, 5);  // the first connect and four tries
    EXPECT_EQ(peer6.accepted, 4);
}

TEST_F(ConnectionTest, AServerThatAlwaysSendsABadKeyEndsInTheDialog) {
    RawPeer peer6(true);
    resolver->port6 = peer6.port();
    // Every connection passes the auth, then gets a key that gives no shared key.
    const std::string answer =
        serverFrame(authState(true)) + serverFrame(keyReply(true, std::vector<int>(32, 0)));
    Transport& t = transport();
    t.Connect();
    for (int i = 0; i < 5000 && !Alerts::instance().dialogOpen(); ++i) {
        waitPause();
        t.step();
        if (peer.accept()) peer.write(answer);
        if (peer6.accept()) peer6.write(answer);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(peer.accepted, 5);  // the first connect and four tries
    EXPECT_EQ(peer6.accepted, 4);
    EXPECT_TRUE(logged("key exchange failed"));
}

// Servers that take every connection and never let the player in: one that
// passes the key exchange and closes before the login is answered, and one
// that answers nothing at all (each try ends when its auth watchdog fires).
// Both end in the restart dialog after the first connect and eight tries,
// each try after the first waiting a longer pause.
struct SilentCase {
    const char* what;
    bool keyExchange;  // the server passes the auth and the key exchange, then closes
};

class NeverLoggedIn : public ConnectionTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(NeverLoggedIn, EndsInTheDialogAfterGrowingPauses) {
    RawPeer peer6(true);
    resolver->port6 = peer6.port();
    const std::string answer =
        GetParam().keyExchange ? serverFrame(authState(true)) + serverFrame(keyReply(false, {})) : "";
    Transport& t = transport();
    t.Connect();
    std::vector<long long> pauses;
    long long waited = 0;
    int connections = 0;
    for (int i = 0; i < 20000 && !Alerts::instance().dialogOpen(); ++i) {
        if (t.tryWaiting()) {
            waited += t.tryIn();
            now += t.tryIn();
        }
        t.step();
        for (RawPeer* p : {&peer, &peer6}) {
            if (!p->accept()) continue;
            if (++connections > 1) pauses.push_back(std::exchange(waited, 0));
            p->write(answer);
        }
        // The one that passes the key exchange closes once its key has been read.
        if (GetParam().keyExchange && t.awaitingLogin()) {
            peer.dropConnection();
            peer6.dropConnection();
        }
        // The manual clock runs a second every 20 steps: the auth watchdog's time.
        if (i % 20 == 19 && !t.tryWaiting()) tick(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(Alerts::instance().dialogOpen());
    EXPECT_EQ(Alerts::instance().openRequest()->text, "alert_conectFail");
    EXPECT_EQ(peer.accepted, 5);  // the first connect and four tries
    EXPECT_EQ(peer6.accepted, 4);
    EXPECT_EQ(pauses, (std::vector<long long>{0, 1, 2, 4, 8, 8, 8, 8}));
}

// A server that takes every connection and never lets the player in: it
// passes the key exchange and closes before the login is answered, or it
// answers nothing at all (each try ends when its auth watchdog fires).
INSTANTIATE_TEST_SUITE_P(Servers, NeverLoggedIn,
                         ::testing::Values(SilentCase{"closes after the key exchange", true},
                                           SilentCase{"answers nothing", false}),
                         [](const auto& info) { return info.param.keyExchange ? "ClosesAfterTheKey" : "AnswersNothing"; });

// The login answered makes the next loss start a new series (its first try
// at once); a heartbeat that nothing answers for 30 s is such a loss.
TEST_F(ConnectionTest, AnUnansweredHeartbeatIsALostConnectionAndAnAnsweredLoginStartsTheRoundsAnew) {
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "heartbeats answered" : "heartbeats unanswered");
        connectToPeer();
        peer.write(serverFrame(authState(true)) + serverFrame(keyReply(false, {})));
        ASSERT_TRUE(pump([&] { return transport().awaitingLogin(); }));
        msg::DseUserData login;
        login.set_level(12);
        peer.write(serverFrame(login));
        ASSERT_TRUE(pump([&] { return !transport().awaitingLogin(); }));
        EXPECT_EQ(transport().retryCount(), 0);
        const auto drops = transport().socketsDropped();
        // The heartbeat goes out every 30 s; one unanswered for 30 s more ends the connection.
        int lostAt = 0;
        for (int s = 1; s <= 70 && transport().socketsDropped() == drops; ++s) {
            lostAt = s;
            if (answered && s % 10 == 0) {
                msg::DseHeartbeat beat;
                beat.set_time(1700000000 + s);
                peer.write(serverFrame(beat));
            }
            tick(1);
            pump([] { return false; }, 5);
        }
        if (answered) {
            EXPECT_EQ(transport().socketsDropped(), drops);
            EXPECT_EQ(transport().GetState(), Transport::kConnected);
        } else {
            EXPECT_GT(transport().socketsDropped(), drops);
            EXPECT_EQ(lostAt, 60);  // the heartbeat of second 30, unanswered at second 60
            EXPECT_TRUE(logged("the server has not answered a heartbeat in 30 s"));
            EXPECT_EQ(transport().retryCount(), 1);  // the first try of a new series, at once
            EXPECT_FALSE(transport().tryWaiting());
        }
        transport().Close(true);
        while (peer.accept()) peer.dropConnection();
    }
}

struct NewDayCase {
    int dataDay;
    long long hours;  // raw server clock in whole hours
    int zone;
    bool sent;
};

class NewDay : public ConnectionTest, public ::testing::WithParamInterface<NewDayCase> {};

TEST_P(NewDay, ComparesTheDataDayWithTheServersLocalDay) {
    Transport& t = transport();
    needs->dataDay = GetParam().dataDay;
    needs->rawTime = GetParam().hours * 3600 + 1800;
    needs->zone = GetParam().zone;
    EXPECT_TRUE(t.receiveBytes(serverFrame(keyReply(false, {}))));
    auto ids = t.queuedIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ID_DceNewDay), GetParam().sent ? 1 : 0);
    if (GetParam().sent) {
        EXPECT_EQ(ids.back(), ID_DceNewDay);
    }
}

INSTANTIATE_TEST_SUITE_P(Days, NewDay,
                         ::testing::Values(NewDayCase{0, 480005, 0, false},       // no data day yet
                                           NewDayCase{20000, 480005, 0, true},    // 20000.21
                                           NewDayCase{20000, 480000, 0, false},   // exactly 20000
                                           NewDayCase{20000, 479997, 3, false},   // the zone brings it to 480000
                                           NewDayCase{20000, 479997, 4, true},    // one hour past
                                           NewDayCase{20000, 480002, -3, false}));
