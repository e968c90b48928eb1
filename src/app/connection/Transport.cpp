#include "app/connection/Transport.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "MessageIds.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/connection/HeartBeat.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "login.pb.h"
#include "platform/Log.h"

namespace kh {

namespace {

using platform::logInfo;
using platform::logWarning;

void wipeString(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}

void hideLoading() {
    LoadingFrame::instance().LoadingFrame_Hide();
}

}  // namespace

std::string authStateText(const msg::DseAuthState& m) {
    if (!m.unknown_fields().empty()) return pkgText(m);
    std::string out = "DseAuthState {";
    auto field = [&](bool has, const char* name, const std::string& value) {
        if (has) out.append(" ").append(name).append(": ").append(value);
    };
    field(m.has_pass(), "pass", m.pass() ? "true" : "false");
    field(m.has_type(), "type", std::to_string(m.type()));
    field(m.has_leftmin(), "leftMin", std::to_string(m.leftmin()));
    field(m.has_time(), "time", std::to_string(m.time()));
    field(m.has_zone(), "zone", std::to_string(m.zone()));
    return out + (out.size() == std::string_view("DseAuthState {").size() ? "  }" : " }");
}

Transport::Transport(std::shared_ptr<PkgMap> pkgMap, std::string ip, int port, TransportOptions options)
    : pkgMap_(std::move(pkgMap)),
      ip_(std::move(ip)),
      port_(port),
      now_(std::move(options.now)),
      resolver_(std::move(options.resolver)),
      nextFrame_(std::move(options.nextFrame)),
      stepSeconds_(options.stepSeconds > 0 ? options.stepSeconds : kStepSeconds) {
    logInfo("Transport:ctor, begin");
    if (!now_) now_ = [] { return static_cast<long long>(std::time(nullptr)); };
    if (!resolver_) resolver_ = std::make_shared<platform::SystemResolver>();
    HeartBeat::instance().init([] { ConnectionNeeds::get().heartBeat(); });
    RegisterHandler(ID_DseAuthState, [this](Pkg& p) { onAuthState(p); });
    RegisterHandler(ID_DseEstablishKey, [this](Pkg& p) { onEstablishKey(p); });
}

Transport::~Transport() {
    // The heartbeat module outlives this one: it must not call back into it.
    HeartBeat::instance().init({});
    stopAuthWatchdog();
    socket_.close();
    for (auto& item : sendQueue_)
        if (item.raw) wipeString(item.bytes);
}

// ---- connect ---------------------------------------------------------------

void Transport::Connect() { startConnect(platform::AddressFamily::Ipv4); }

void Transport::ConnectIpv6() { startConnect(platform::AddressFamily::Ipv6); }

void Transport::startConnect(platform::AddressFamily family) {
    if (_connectState != kClosed) return;
    tryWaiting_ = false;
    dropSocket();
    family_ = family;
    _connectState = kConnecting;
    connectStart_ = now_();
    logInfo("connect to ip: " + ip_ + ", port: " + std::to_string(port_));
    lookup_ = resolver_->lookup(ip_, port_, family);
    if (lookup_->poll()) {
        openSocket();
    }
}

void Transport::openSocket() {
    const char* name = family_ == platform::AddressFamily::Ipv4 ? "Transport.Connect" : "Transport.ConnectIpv6";
    auto lookup = std::move(lookup_);
    if (!lookup->result()) {
        logInfo(std::string(name) + " ret: -1, error: " + lookup->error());
        cannotConnect();
        return;
    }
    auto [rc, err] = socket_.connect(*lookup->result());
    logInfo(std::string(name) + " ret: " + std::to_string(rc) + ", error: " + (err ? std::strerror(err) : "none"));
    if (!socket_.isOpen()) cannotConnect();
}

// A try over IPv6 that has no address or no socket of that family ends at
// once, and so do the family's other tries of the round, which would fail
// alike. An IPv4 try waits for its connect time-out: the network may be on
// its way back.
void Transport::cannotConnect() {
    if (family_ != platform::AddressFamily::Ipv6) return;
    noIpv6_ = true;
    tryFailed_ = true;
}

void Transport::setNewIP(std::string ip, int port) {
    logInfo("set new ip: " + ip + ", port: " + std::to_string(port));
    if (ip != ip_ || port != port_) {
        Close(true);
        ip_ = std::move(ip);
        port_ = port;
    }
    Connect();
}

// ---- registry --------------------------------------------------------------

Pkg* Transport::GetPkg(int type) {
    Pkg* pkg = pkgMap_->GetPkg(type);
    if (pkg == nullptr) logWarning("Can not get package for " + std::to_string(type));
    return pkg;
}

void Transport::RegisterHandler(int type, PkgHandler handler) {
    if (!handler) {
        logWarning("Handler is nil for type " + std::to_string(type));
        return;
    }
    pkgMap_->SetPkgHandler(type, std::move(handler));
}

void Transport::Send(Pkg& msg) {
    ++messagesSent_;
    auto id = pkgMap_->GetPkgType(msg);
    if (!id) {
        logWarning("cannot send " + pkgName(msg) + ": not the registry's object");
        return;
    }
    std::string payload;
    msg.SerializePartialToString(&payload);
    auto frame = frames::outgoingFrame(*id, payload);
    if (!frame) {
        logWarning("message too long, not sent: " + pkgName(msg) + " (" + std::to_string(payload.size()) + " bytes)");
        return;
    }
    // A heartbeat of a logged-in connection asks for an answer: the first
    // one that waits is the one the silence is counted from.
    if (*id == ID_DceHeartbeat && _connectState == kConnected && heartbeatSentAt_ < 0) {
        heartbeatSentAt_ = now_();
        handledAtHeartbeat_ = messagesHandled_;
    }
    OutItem item;
    item.bytes = std::move(*frame);
    item.id = *id;
    sendQueue_.push_back(std::move(item));
    logInfo("message sent..." + pkgMap_->NameOf(*id));
}

std::vector<int> Transport::queuedIds() const {
    std::vector<int> out;
    for (const auto& item : sendQueue_)
        if (!item.raw) out.push_back(item.id);
    return out;
}

void Transport::discardQueued() {
    std::erase_if(sendQueue_, [](const OutItem& item) { return item.offset == 0; });
}

std::string Transport::queuedPayload(std::size_t index) const {
    std::size_t n = 0;
    for (const auto& item : sendQueue_) {
        if (item.raw) continue;
        if (n++ == index) return item.sealed && cipher_ ? item.clearPayload : item.bytes.substr(frames::kOutgoingHead);
    }
    return {};
}

// ---- step ------------------------------------------------------------------

void Transport::step() {
    ++steps_;
    // A try that waited its pause starts; the next step judges it.
    if (tryWaiting_ && _connectState == kClosed && now_() >= tryAt_) {
        tryWaiting_ = false;
        startTry();
        return;
    }
    if (!socket_.isOpen() && !lookup_ && _connectState != kConnecting) return;

    if (ConnectionNeeds::get().internetLost()) {
        Close();
        alertRestart();
    }

    if (_connectState == kConnecting) {
        if (lookup_ && lookup_->poll()) openSocket();
        if (tryFailed_) {
            tryFailed_ = false;
            Close();
            return;
        }
        if (socket_.isOpen() && socket_.ready()) {
            int err = socket_.pendingError();
            if (err != 0) {
                logInfo(std::string("socket connect error: ") + std::strerror(err));
                Close();
                return;
            }
            logInfo("Socket Connected...");
            _connectState = kConnected;
            sendAuth();
        } else if (now_() - connectStart_ > kConnectTimeout) {
            logInfo("time more than 5s, reconnect again...");
            Close();
            return;
        }
    }

    if (_connectState == kConnected) {
        unsigned gen = generation_;
        flush();
        if (gen != generation_ || _connectState != kConnected) return;
        receive();
        if (gen != generation_ || _connectState != kConnected) return;
        checkHeartbeatAnswer();
    }
}

void Transport::checkHeartbeatAnswer() {
    if (heartbeatSentAt_ < 0) return;
    if (messagesHandled_ != handledAtHeartbeat_) {
        heartbeatSentAt_ = -1;
        return;
    }
    if (now_() - heartbeatSentAt_ < kHeartbeatAnswer) return;
    logWarning("the server has not answered a heartbeat in " + std::to_string(kHeartbeatAnswer) +
               " s; the connection is taken as lost");
    Close();
}

void Transport::flush() {
    if (sendQueue_.empty()) return;
    while (!sendQueue_.empty()) {
        OutItem& item = sendQueue_.front();
        if (!item.raw && !item.sealed) {
            // Enciphered now, as it goes out, under the cipher of this moment.
            if (cipher_ && item.bytes.size() > frames::kOutgoingHead) {
                item.clearPayload = item.bytes.substr(frames::kOutgoingHead);
                cipher_->apply(item.bytes.data() + frames::kOutgoingHead, item.bytes.size() - frames::kOutgoingHead);
            }
            item.sealed = true;
        }
        auto r = socket_.write(item.bytes.data() + item.offset, item.bytes.size() - item.offset);
        if (r.bytes <= 0) {
            // A full socket is no failure: the frame keeps its offset and the
            // rest goes out on a later step. Only a socket error counts.
            if (!r.wouldBlock) ++failedWrites_;
            break;
        }
        failedWrites_ = 0;
        item.offset += static_cast<std::size_t>(r.bytes);
        if (item.offset < item.bytes.size()) break;  // the socket is full; the rest goes next step
        if (item.raw) wipeString(item.bytes);
        wipeString(item.clearPayload);
        sendQueue_.pop_front();
    }
    if (failedWrites_ >= SEND_TIME_LIMIT) {
        logWarning("socket send failed " + std::to_string(failedWrites_) + " times");
        Close();
    }
}

// What one step may hand over: its time and its count of messages.
struct Transport::Share {
    double seconds = kStepSeconds;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int frames = 0;
    bool used() const {
        return frames >= kStepFrames ||
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds;
    }
};

void Transport::receive() {
    char buffer[64 * 1024];
    Share share{stepSeconds_};
    behind_ = false;
    for (;;) {
        // What the buffer holds goes first; the socket is read only when no
        // complete frame is left, so a burst waits in the socket, not here.
        switch (cutFrames(&share)) {
            case Cut::Drained: break;
            case Cut::ShareUsed:
                behind_ = true;
                askCatchUp();
                return;
            case Cut::Dropped:
            case Cut::Error: return;
        }
        auto r = socket_.read(buffer, sizeof buffer);
        if (r.bytes > 0) {
            cutter_.append(std::string_view(buffer, static_cast<std::size_t>(r.bytes)));
            continue;
        }
        if (r.wouldBlock) return;
        logWarning("socket receiving error: " + r.errorText());
        Close();
        return;
    }
}

void Transport::askCatchUp() {
    if (!nextFrame_ || catchUpAsked_) return;
    catchUpAsked_ = true;
    catchUpStep_ = steps_;
    // Looked up when it runs: a restart may have replaced the connection.
    nextFrame_([] {
        if (auto* t = Transport::find()) t->catchUp();
    });
}

void Transport::catchUp() {
    if (!catchUpAsked_) return;
    catchUpAsked_ = false;
    if (!behind_) return;
    // A step since the ask took this frame's share: the next frame takes the rest.
    if (steps_ != catchUpStep_) {
        askCatchUp();
        return;
    }
    if (_connectState != kConnected || !socket_.isOpen()) {
        behind_ = false;
        return;
    }
    receive();
}

bool Transport::receiveBytes(std::string_view bytes) {
    cutter_.append(bytes);
    return cutFrames(nullptr) != Cut::Error;
}

Transport::Cut Transport::cutFrames(Share* share) {
    const unsigned gen = generation_;
    frames::InFrame frame;
    std::string error;
    for (;;) {
        auto status = cutter_.next(frame, &error);
        if (status == frames::FrameCutter::Status::NeedMore) return Cut::Drained;
        if (status == frames::FrameCutter::Status::Error) {
            logWarning("protocol error: " + error + ", closing the connection");
            Close();
            return Cut::Error;
        }
        const int id = frame.id;
        frames::dispatchFrame(*pkgMap_, frame);
        ++messagesHandled_;
        if (awaitingLogin_ && id == ID_DseUserData && gen == generation_) loginAnswered();
        // A handler that closed the connection ends the cutting: what is left
        // belongs to the closed connection.
        if (gen != generation_) return Cut::Dropped;
        failedWrites_ = 0;
        if (share && (++share->frames, share->used())) return Cut::ShareUsed;
    }
}

// ---- close -----------------------------------------------------------------

void Transport::dropSocket() {
    socket_.close();
    lookup_.reset();
    cutter_.clear();
    behind_ = false;
    ++generation_;
    // Frames not fully written start again from their clear form on the next
    // socket; the header and auth line belonged to this one.
    for (auto it = sendQueue_.begin(); it != sendQueue_.end();) {
        if (it->raw) {
            wipeString(it->bytes);
            it = sendQueue_.erase(it);
            continue;
        }
        if (it->sealed && !it->clearPayload.empty()) {
            it->bytes.replace(frames::kOutgoingHead, std::string::npos, it->clearPayload);
            wipeString(it->clearPayload);
        }
        it->sealed = false;
        it->offset = 0;
        ++it;
    }
}

void Transport::Close(bool notReconect) {
    cipher_.reset();
    logInfo("Transport.Close, begin, status: " + std::to_string(_connectState));
    if (_connectState == kConnected || _connectState == kConnecting) {
        _connectState = kClosed;
    } else {
        logInfo("Socket already Closed....");
    }
    dropSocket();
    awaitingLogin_ = false;
    heartbeatSentAt_ = -1;
    if (notReconect) tryWaiting_ = false;
    // A closed connection has no auth to wait for: the rounds take over.
    stopAuthWatchdog();
    HeartBeat::instance().stopHeartBeat();
    if (!notReconect) askTryConnect();
    logInfo("Transport.Close, end");
}

// ---- reconnection rounds ---------------------------------------------------

long long Transport::pauseBefore(int failedTries) {
    if (failedTries <= 0) return 0;
    return failedTries > 4 ? kLongestPause : std::min(kLongestPause, 1LL << (failedTries - 1));
}

void Transport::askTryConnect() {
    if (_connectState != kClosed || tryWaiting_) return;
    logInfo("askTryConnect");
    logInfo("_connectIPType: " + _connectIPType + ", retryCount: " + std::to_string(retryCount_));
    if (retryCount_ < kTriesPerFamily && !(_connectIPType == "Ipv6" && noIpv6_)) {
        LoadingFrame::instance().LoadingFrame_Show();
        ++retryCount_;
        const long long pause = pauseBefore(failedTries_++);
        if (pause <= 0) {
            startTry();
            return;
        }
        // The try waits its pause; step() starts it.
        logInfo("next try in " + std::to_string(pause) + " s");
        tryWaiting_ = true;
        tryAt_ = now_() + pause;
        return;
    }
    if (_connectIPType == "Ipv4") {
        retryCount_ = 0;
        _connectIPType = "Ipv6";
        askTryConnect();
        return;
    }
    logInfo("stop askTryConnect");
    _connectIPType = "Ipv4";
    noIpv6_ = false;
    hideLoading();
    alertRestart();
}

void Transport::startTry() {
    if (_connectIPType == "Ipv4")
        Connect();
    else
        ConnectIpv6();
}

void Transport::resetAskTryConnect() {
    // The player asked: the first try goes at once.
    retryCount_ = kTriesPerFamily - 1;
    failedTries_ = 0;
    askTryConnect();
}

void Transport::loginAnswered() {
    awaitingLogin_ = false;
    retryCount_ = 0;
    failedTries_ = 0;
}

void Transport::alertRestart() {
    ConnectionNeeds::get().setAllTouchEnable(true);
    hideLoading();
    Alerts::instance().alertRestart(
        text("alert_conectFail", 0, false), [] { ConnectionNeeds::get().restart(); }, [this] { resetAskTryConnect(); });
}

// ---- auth and key exchange -------------------------------------------------

void Transport::sendAuth() {
    const auto& io = IODefines::instance();
    const std::string host = io.server_ip;
    const int port = io.server_port;
    const std::string uid = io.uid;
    std::string secret = io.secret;
    OutItem header;
    header.raw = true;
    header.bytes = frames::gatewayHeader(host, port);
    OutItem auth;
    auth.raw = true;
    if (auto line = frames::authLine(uid, secret)) {
        auth.bytes = std::move(*line);
        wipeString(*line);
    } else {
        logWarning("auth text too long, not sent");
    }
    wipeString(secret);
    if (!auth.bytes.empty()) sendQueue_.push_front(std::move(auth));
    sendQueue_.push_front(std::move(header));
    startAuthWatchdog();
}

void Transport::startAuthWatchdog() {
    auto& timers = GameTimer::instance();
    if (!authWatchdog_)
        authWatchdog_ = timers.newTimer(kAuthWatchdog, [this](int) { onAuthWatchdog(); });
    else
        timers.stopTimer(authWatchdog_);
    timers.startTimer(authWatchdog_);
}

void Transport::stopAuthWatchdog() {
    if (authWatchdog_) GameTimer::instance().stopTimer(authWatchdog_);
}

bool Transport::authWatchdogRunning() const {
    return authWatchdog_ && GameTimer::instance().isRunning(authWatchdog_);
}

void Transport::onAuthWatchdog() {
    // A server that takes the connection and never answers is a failed try
    // of the rounds, so that a silent server ends in the restart dialog.
    logInfo("auth not answered in time, connecting again");
    Close();
}

void Transport::onAuthState(Pkg& pkg) {
    auto& m = static_cast<msg::DseAuthState&>(pkg);
    hideLoading();
    stopAuthWatchdog();
    logInfo("==DseAuthState:" + authStateText(m));
    if (m.pass()) {
        refusal_.reset();
        ConnectionNeeds::get().setTimeZone(m.zone());
        ConnectionNeeds::get().setServerTime(m.time());
        // The try count is reset only when the login is answered (not by the
        // socket becoming ready, nor by this verdict, nor by the key), so that
        // a server that accepts and drops every connection, or passes the
        // auth and then sends an unusable key or nothing, ends the rounds in
        // the restart dialog.
        cipher_.reset();
        if (!keys_.generate()) {
            logWarning("key pair could not be made, closing");
            Close();
            return;
        }
        auto* key = static_cast<msg::DceEstablishKey*>(GetPkg(ID_DceEstablishKey));
        if (key == nullptr) return;
        key->Clear();
        for (auto b : keys_.publicKey()) key->add_pub_key(b);
        Send(*key);
        // The key exchange must be answered in time as well.
        startAuthWatchdog();
        return;
    }
    Close(true);
    logInfo("Logion Error ! code : " + std::to_string(m.type()));
    refusal_ = Refusal{m.type(), m.leftmin(), std::chrono::steady_clock::now()};
    tellRefusalAgain();
}

bool Transport::tellRefusalAgain() {
    if (!refusal_) return false;
    if (refusal_->type == 1) {
        Alerts::instance().alertOK(text("system_alert_loginFail", 0, false), [] { ConnectionNeeds::get().restart(); });
        return true;
    }
    if (refusal_->type == 2) {
        const auto gone = std::chrono::duration_cast<std::chrono::minutes>(std::chrono::steady_clock::now() - refusal_->at);
        const long long left = std::max<long long>(0, refusal_->leftMin - gone.count());
        Alerts::instance().alertOK(text("system_alert_ban", left, true), nullptr);
        return true;
    }
    return false;
}

void Transport::onEstablishKey(Pkg& pkg) {
    auto& m = static_cast<msg::DseEstablishKey&>(pkg);
    stopAuthWatchdog();
    if (m.enable()) {
        platform::Key32 peer{};
        bool usable = m.pub_key_size() >= 32;
        for (int i = 0; usable && i < 32; ++i) {
            int v = m.pub_key(i);
            if (v < 0 || v > 255) usable = false;
            peer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v);
        }
        std::optional<platform::Key32> shared;
        if (usable) shared = keys_.sharedKey(peer);
        if (!shared) {
            logWarning("key exchange failed (" + std::to_string(m.pub_key_size()) +
                       " key entries), closing the connection");
            Close();
            return;
        }
        cipher_.emplace(std::span<const std::uint8_t>(shared->data(), shared->size()));
        platform::wipe(*shared);
    } else {
        logInfo("key exchange: the server keeps payloads clear");
    }
    // The try counts as failed until the login is answered.
    awaitingLogin_ = true;
    HeartBeat::instance().startHeartBeat();
    loginBurst();
    newDayCheck();
}

void Transport::loginBurst() {
    auto& p = ConnectionNeeds::get();
    p.getAutherData();
    p.GetEmailList(2);
    p.DceCaptainList();
    p.getShipList();
    p.getSoliderList();
    p.setGlobalGuildBattleJustForData(true);
    p.getMemberList();
    p.getGlobalGuildBattleData();
    p.setWorldBattleServerIsHave(false);
    p.ServerChooseRequest();
    p.DceAchievementData();
    p.DceChallengeTaskData(1, true);
    p.getShopItemData();
    p.setGuildBattleJustGetData(true);
    p.getGuildBattleData();
    p.getGuildData();
    p.TTXFJustForData();
    p.GetSoulPieceDataList();
    p.GetPlunderList();
    p.DianFengLoginDataSocket();
}

void Transport::newDayCheck() {
    auto& needs = ConnectionNeeds::get();
    int dataDay = needs.getDataDay();
    if (dataDay == 0) return;
    // The raw server clock plus the server's zone, once: the server's local hour count.
    double hours = std::floor(static_cast<double>(needs.getRawServerTime()) / 3600.0 + needs.getTimeZone());
    double dayValue = hours / 24.0;
    if (dataDay < dayValue) sendEmpty(ID_DceNewDay);
}

void Transport::sendEmpty(int id) {
    if (Pkg* p = GetPkg(id)) {
        p->Clear();
        Send(*p);
    }
}

std::string Transport::text(const std::string& key, long long arg, bool withArg) const {
    if (withArg) return Config_LocaleText::instance().lang(key, {LangArg(arg)});
    return Config_LocaleText::instance().lang(key);
}

}  // namespace kh
