#pragma once
// The client's only connection to the game server: one non-blocking TCP
// socket (IPv4 or IPv6), a queue of outgoing frames, the receive buffer, the
// outgoing cipher and the reconnection rounds. The application schedules
// step() every 0.1 s; step finishes a pending connect, writes what the socket
// takes, reads what has arrived and hands each complete frame to its handler.
//
// A step hands over at most a share of a frame's time (kStepSeconds, and at
// most kStepFrames messages): a burst of thousands of small messages is
// handled over the next frames, which are drawn between, instead of holding
// one frame until the whole burst is through. The socket is read only when
// the buffer holds no complete frame, so the bytes waiting stay within one
// read and one partial frame, however much the server sends. A step that
// stops at its share asks for a catch-up on the next frame
// (TransportOptions::nextFrame), which takes the next share.
//
// Every connection opens with the gateway header and the auth line; a passing
// DseAuthState starts the X25519 key exchange, whose shared key keys the RC4
// cipher of outgoing payloads; DseEstablishKey starts the heartbeat and the
// login burst. A closed connection runs the reconnection rounds: up to four
// tries over IPv4, then four over IPv6, then the restart dialog. A try counts
// as failed until the server answers the login (its DseUserData), so a server
// that drops every connection after the key exchange ends in the dialog too;
// the tries after the first wait a growing pause (1, 2, 4, then 8 s) so that
// such a server is not asked again at once. An auth or key exchange left
// unanswered for kAuthWatchdog seconds, and a heartbeat left unanswered (no
// message at all) for kHeartbeatAnswer seconds, are a lost connection: the
// rounds take over.
//
// Outgoing frames keep their clear payload until they are written: each
// payload is enciphered by the cipher in force when its first byte goes to the
// socket, so frames queued while the connection is down go out correctly on
// the next one. A partly written frame keeps its offset; a new socket starts
// every unfinished frame again from its clear form.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/core/GameTimer.h"
#include "app/connection/ConnectionNeeds.h"
#include "app/connection/Frames.h"
#include "app/protocol/MessageSink.h"
#include "app/protocol/PkgMap.h"
#include "platform/KeyAgreement.h"
#include "platform/ModuleSet.h"
#include "platform/Rc4.h"
#include "platform/TcpSocket.h"

namespace kh {

namespace msg {
class DseAuthState;
}  // namespace msg

// The auth verdict as the log shows it: pkgText's form, made without the
// message's type description.
std::string authStateText(const msg::DseAuthState& m);

struct TransportOptions {
    // Wall clock in whole seconds (the connect time-out); the real one by default.
    std::function<long long()> now;
    // Name resolution; the system's asynchronous resolver by default.
    std::shared_ptr<platform::HostResolver> resolver;
    // Calls fn once on the next frame: the catch-up of a step that stopped at
    // its share. Without it the rest waits for the next step.
    std::function<void(std::function<void()> fn)> nextFrame;
    // The time of a step's share (Transport::kStepSeconds when 0 or less).
    double stepSeconds = 0;
};

class Transport : public Module<Transport>, public MessageSink {
public:
    // 0 closed, 1 connected, 2 connecting.
    enum State { kClosed = 0, kConnected = 1, kConnecting = 2 };
    static constexpr int SEND_TIME_LIMIT = 5;
    static constexpr long long kConnectTimeout = 5;
    static constexpr long long kAuthWatchdog = 5;
    static constexpr int kTriesPerFamily = 4;
    // The longest pause between two tries, and how long a heartbeat may go
    // without any message from the server.
    static constexpr long long kLongestPause = 8;
    static constexpr long long kHeartbeatAnswer = 30;
    // The pause before a try of the rounds, given the tries that failed
    // since the last answered login: none for the first, then 1, 2, 4, 8 s.
    static long long pauseBefore(int failedTries);
    // A step's share of the messages waiting: this much time, at most this
    // many messages (a handler that takes long ends the share after it).
    static constexpr double kStepSeconds = 0.008;
    static constexpr int kStepFrames = 1000;

    // Needs live GameTimer, HeartBeat, IODefines, LoadingFrame, Alerts and
    // Config_LocaleText modules.
    Transport(std::shared_ptr<PkgMap> pkgMap, std::string ip, int port, TransportOptions options = {});
    ~Transport() override;

    void Connect();
    void ConnectIpv6();
    void step();
    // The next share of a burst that the last step left (the frame after it):
    // nothing unless a share was left and no step has taken it since.
    void catchUp();
    // True while received messages wait for a later share.
    bool behind() const { return behind_; }
    void Send(Pkg& msg) override;
    Pkg* GetPkg(int type) override;
    void RegisterHandler(int type, PkgHandler handler);
    int GetState() const { return _connectState; }
    void Close(bool notReconect = false);
    void setNewIP(std::string ip, int port);

    // The server's refusal of the last auth (a failed login, a ban) told
    // again, the ban with the minutes left of it: a second press of the login
    // finds the connection closed for good and must not go unanswered. False
    // when no auth was refused.
    bool tellRefusalAgain();

    // The reconnection rounds.
    void askTryConnect();
    void resetAskTryConnect();

    // What tests and the benchmark look at.
    int retryCount() const { return retryCount_; }
    // A try of the rounds waits for its pause (seconds of the wall clock left).
    bool tryWaiting() const { return tryWaiting_; }
    long long tryIn() const { return tryWaiting_ ? tryAt_ - now_() : 0; }
    // The key exchange is done and the server has not answered the login yet.
    bool awaitingLogin() const { return awaitingLogin_; }
    const std::string& connectIPType() const { return _connectIPType; }
    bool hasCipher() const { return cipher_.has_value(); }
    bool authWatchdogRunning() const;
    // Ids of the frames waiting in the send queue, oldest first.
    std::vector<int> queuedIds() const;
    // Drops the frames waiting to go out that no write has started (the fuzz
    // run's client has no socket to drain them; a started frame stays so that
    // the stream stays whole).
    void discardQueued();
    // Clear payload of the queued frame at `index`.
    std::string queuedPayload(std::size_t index) const;
    std::size_t bufferedBytes() const { return cutter_.buffered(); }
    // Counts since the connection was made: messages handed to Send (queued
    // or refused as too long alike), server messages handed to their
    // handlers, and sockets dropped (a close, a lost connection, an auth
    // that came too late). What a screen-wide wait compares to know that a
    // request went out, that an answer came or that the line went down.
    std::uint64_t messagesSent() const { return messagesSent_; }
    std::uint64_t messagesHandled() const { return messagesHandled_; }
    std::uint64_t socketsDropped() const { return generation_; }
    const PkgMap& pkgMap() const { return *pkgMap_; }

    // Cuts and dispatches received bytes as if the socket had delivered them
    // (the receive path without a socket: tests, fuzzing, benchmarks). Gives
    // false when the bytes held a protocol error (the connection is closed).
    bool receiveBytes(std::string_view bytes);

private:
    struct OutItem {
        std::string bytes;        // the whole frame (or raw text) as it goes out
        std::string clearPayload; // kept while an enciphered copy is in `bytes`
        std::size_t offset = 0;   // bytes of it already written
        bool raw = false;         // gateway header / auth line: bound to one socket
        bool sealed = false;      // payload run through the cipher
        int id = 0;
    };

    void startConnect(platform::AddressFamily family);
    void openSocket();
    void sendAuth();
    void flush();
    void receive();
    // Drained: no complete frame is left; ShareUsed: the step's share ran
    // out; Dropped: a handler closed the connection; Error: a protocol error
    // closed it.
    enum class Cut { Drained, ShareUsed, Dropped, Error };
    // Hands complete frames to their handlers, all of them or (with a share)
    // until the share is used.
    struct Share;
    Cut cutFrames(Share* share);
    void askCatchUp();
    void dropSocket();
    void onAuthWatchdog();
    void startAuthWatchdog();
    void stopAuthWatchdog();
    void onAuthState(Pkg& pkg);
    void onEstablishKey(Pkg& pkg);
    void loginBurst();
    void newDayCheck();
    void alertRestart();
    void cannotConnect();
    void startTry();
    void loginAnswered();
    void checkHeartbeatAnswer();
    void sendEmpty(int id);
    std::string text(const std::string& key, long long arg, bool withArg) const;

    std::shared_ptr<PkgMap> pkgMap_;
    std::string ip_;
    int port_ = 0;
    std::function<long long()> now_;
    std::shared_ptr<platform::HostResolver> resolver_;
    std::function<void(std::function<void()>)> nextFrame_;
    double stepSeconds_ = kStepSeconds;

    int _connectState = kClosed;
    std::string _connectIPType = "Ipv4";
    int retryCount_ = 0;
    // This round's IPv6 tries cannot reach the server (no address or socket
    // of the family); the one under way ends at the next step.
    bool noIpv6_ = false;
    bool tryFailed_ = false;
    // Tries made since the server last answered a login (the pauses grow with them).
    int failedTries_ = 0;
    bool tryWaiting_ = false;
    long long tryAt_ = 0;
    bool awaitingLogin_ = false;
    // The wall-clock second of the oldest heartbeat sent since the last
    // message handled (-1: none waits), and the handled count then.
    long long heartbeatSentAt_ = -1;
    std::uint64_t handledAtHeartbeat_ = 0;
    long long connectStart_ = 0;
    platform::AddressFamily family_ = platform::AddressFamily::Ipv4;
    std::unique_ptr<platform::HostLookup> lookup_;
    platform::TcpSocket socket_;
    std::deque<OutItem> sendQueue_;
    frames::FrameCutter cutter_;
    int failedWrites_ = 0;
    unsigned generation_ = 0;  // counts dropped sockets; a handler's Close ends the cutting
    std::uint64_t messagesSent_ = 0;
    std::uint64_t messagesHandled_ = 0;
    bool behind_ = false;
    bool catchUpAsked_ = false;
    std::uint64_t steps_ = 0;        // steps made: a catch-up asked before the last one is left to it
    std::uint64_t catchUpStep_ = 0;  // the step count when the catch-up was asked
    std::optional<platform::Rc4> cipher_;
    platform::KeyAgreement keys_;
    // The refused auth: its type, the ban's minutes and when it came.
    struct Refusal {
        int type = 0;
        long long leftMin = 0;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<Refusal> refusal_;
    Timer authWatchdog_;
};

}  // namespace kh
