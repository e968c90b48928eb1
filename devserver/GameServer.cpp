/*
 * Plays the game's TCP protocol on one thread, which polls the listening sockets, the connections
 * and a wake descriptor. Connections, world, account states and chosen results belong to that
 * thread; other threads reach them through call(), and the mutex guards the call queue and the
 * logs. Input passes through a gateway header, an auth line and then frames. handleFrame answers a
 * frame by key exchange, scripted replies, the world's rule or a built-in reply, in that order,
 * and output leaves through sendMessage, sendFrame and flushOut.
 */
#include "GameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <google/protobuf/text_format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string_view>

#include "MessageTable.h"
#include "login.pb.h"
#include "platform/ByteBuffer.h"
#include "platform/KeyAgreement.h"
#include "platform/Rc4.h"
#include "world/StateKit.h"

namespace kh::devserver {

namespace {

// How much a connection may send without finishing its gateway header.
constexpr std::size_t kMaxHeader = 1024;
// The most input a connection may have waiting, 1048576 bytes. A frame has a 16-bit length and so
// takes at most 65537 bytes, well below this.
constexpr std::size_t kMaxInput = 1 << 20;
constexpr std::string_view kUidMark = "{uid}";

// A reply text with every "{uid}" replaced by uid. The uid comes from the
// client's auth line, so it is escaped as a text-format string body: inside
// quotes it cannot end the string, and a plain number stays as it is.
std::string withUid(const std::string& text, const std::string& uid) {
    std::string escaped;
    for (unsigned char ch : uid) {
        if (ch == '\\' || ch == '"' || ch == '\'') {
            escaped += '\\';
            escaped += static_cast<char>(ch);
        } else if (ch < 0x20 || ch >= 0x7F) {
            // Three octal digits are written even for small values, so a digit that follows in the
            // uid is not read as part of the escape. The byte 0xC3 becomes \303.
            const char digits[] = {'\\', static_cast<char>('0' + (ch >> 6)), static_cast<char>('0' + ((ch >> 3) & 7)),
                                   static_cast<char>('0' + (ch & 7))};
            escaped.append(digits, sizeof digits);
        } else {
            escaped += static_cast<char>(ch);
        }
    }
    std::string out;
    std::size_t at = 0;
    // The search goes on behind the mark in the original text, so a uid that itself contains
    // "{uid}" is not replaced again.
    for (std::size_t hit; (hit = text.find(kUidMark, at)) != std::string::npos; at = hit + kUidMark.size())
        out.append(text, at, hit - at).append(escaped);
    return out.append(text, at);
}

// A reply text with every "{today_ms}" replaced by the start of the server
// day of `now` in milliseconds: periods that the client checks against its
// clock (the world campaign's) are open whenever the world is visited.
constexpr std::string_view kTodayMark = "{today_ms}";
std::string withToday(std::string text, long long now) {
    // The day starts at midnight UTC. For now = 1700000000 the remainder is 80000, which gives
    // 1699920000 and, in milliseconds, 1699920000000.
    const std::string today = std::to_string((now - now % 86400) * 1000);
    for (std::size_t hit; (hit = text.find(kTodayMark)) != std::string::npos;) text.replace(hit, kTodayMark.size(), today);
    return text;
}

std::string shortText(const google::protobuf::Message& m) {
    std::string out;
    google::protobuf::TextFormat::Printer p;
    // Single-line output ends with a space, which is cut off below so that logged texts compare
    // exactly.
    p.SetSingleLineMode(true);
    p.PrintToString(m, &out);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

int be16(const std::string& s, std::size_t at) {
    // The casts keep a byte of 0x80 or more from turning negative where char is signed. The bytes
    // 01 02 give 258. The caller makes sure that both bytes are there.
    return (static_cast<unsigned char>(s[at]) << 8) | static_cast<unsigned char>(s[at + 1]);
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Writes a chosen result code into a reply: the named field, or the first of
// the usual result names the message has (a reply whose only result is its
// error code, its error or its success code carries it there); integer, enum
// or flag (0 is true).
// False when the message has no such field.
bool setResultField(google::protobuf::Message& m, int code, const std::string& field) {
    const auto* d = m.GetDescriptor();
    const google::protobuf::FieldDescriptor* f = nullptr;
    // A named field that the message lacks is no failure yet: the usual names are tried next, and
    // the first one found in this order is used.
    if (!field.empty()) f = d->FindFieldByName(field);
    for (const char* name : {"res", "result", "ret", "code", "state", "errorcode", "error", "sucess"}) {
        if (f != nullptr) break;
        f = d->FindFieldByName(name);
    }
    if (f == nullptr || f->is_repeated()) return false;
    const auto* r = m.GetReflection();
    using FD = google::protobuf::FieldDescriptor;
    switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: r->SetInt32(&m, f, code); break;
    case FD::CPPTYPE_INT64: r->SetInt64(&m, f, code); break;
    case FD::CPPTYPE_UINT32: r->SetUInt32(&m, f, static_cast<std::uint32_t>(code)); break;
    case FD::CPPTYPE_UINT64: r->SetUInt64(&m, f, static_cast<std::uint64_t>(code)); break;
    case FD::CPPTYPE_BOOL: r->SetBool(&m, f, code == 0); break;
    case FD::CPPTYPE_ENUM: {
        const auto* v = f->enum_type()->FindValueByNumber(code);
        // A number the enum does not know leaves the field as it was, and the message still counts
        // as one with a result.
        if (v != nullptr) r->SetEnum(&m, f, v);
        break;
    }
    case FD::CPPTYPE_STRING: r->SetString(&m, f, std::to_string(code)); break;
    default: break;
    }
    return true;
}


// The text of a scalar field of a request ("" when unset repeated or missing).
std::optional<std::string> fieldText(const google::protobuf::Message& m, const std::string& field) {
    // No value comes back for an unknown or repeated field or for a type not listed below, such as
    // an enum, and a condition on it then fails. An unset scalar gives its default, so where that
    // is 0 the condition "type=0" is met by a request that leaves type out.
    const auto* f = m.GetDescriptor()->FindFieldByName(field);
    if (f == nullptr || f->is_repeated()) return std::nullopt;
    const auto* r = m.GetReflection();
    using FD = google::protobuf::FieldDescriptor;
    switch (f->cpp_type()) {
    case FD::CPPTYPE_INT32: return std::to_string(r->GetInt32(m, f));
    case FD::CPPTYPE_INT64: return std::to_string(r->GetInt64(m, f));
    case FD::CPPTYPE_UINT32: return std::to_string(r->GetUInt32(m, f));
    case FD::CPPTYPE_UINT64: return std::to_string(r->GetUInt64(m, f));
    case FD::CPPTYPE_BOOL: return std::string(r->GetBool(m, f) ? "true" : "false");
    case FD::CPPTYPE_STRING: return r->GetString(m, f);
    default: return std::nullopt;
    }
}

// Copies the fields that name a request's operation (mode, type, op, op_type,
// opcode, cmd) into a reply that has them, when the request set them.
void copyOperation(const google::protobuf::Message& request, google::protobuf::Message& reply) {
    using FD = google::protobuf::FieldDescriptor;
    // This runs after the reply's text was parsed, so the request's value replaces one given in
    // the text. Both fields must be single int32 fields.
    for (const char* name : {"mode", "type", "op", "op_type", "opcode", "cmd"}) {
        const auto* qf = request.GetDescriptor()->FindFieldByName(name);
        const auto* rf = reply.GetDescriptor()->FindFieldByName(name);
        if (qf == nullptr || rf == nullptr || qf->is_repeated() || rf->is_repeated() || qf->cpp_type() != FD::CPPTYPE_INT32 ||
            rf->cpp_type() != FD::CPPTYPE_INT32 || !request.GetReflection()->HasField(request, qf))
            continue;
        reply.GetReflection()->SetInt32(&reply, rf, request.GetReflection()->GetInt32(request, qf));
    }
}

}  // namespace

// How many "field=value" conditions of a reply key ("DceStageList type=1
// campaignID=2") the request meets: -1 when the key is for another request
// or a condition fails, 0 for the plain request name.
int conditionsMet(const std::string& key, const std::string& name, const google::protobuf::Message& m) {
    // For the key "DceStageList type=1 campaignID=2", a request with these values gives 2 and one
    // with campaignID 3 gives -1. A key such as "DceStageListX" gives -1 because no space follows
    // the name.
    if (key == name) return 0;
    if (key.size() <= name.size() || key.compare(0, name.size(), name) != 0 || key[name.size()] != ' ') return -1;
    int met = 0;
    // Conditions are split at white space and compared as text, so a value cannot contain a space,
    // and "type=01" does not match 1.
    std::istringstream words(key.substr(name.size() + 1));
    std::string cond;
    while (words >> cond) {
        const auto eq = cond.find('=');
        if (eq == std::string::npos) return -1;
        const auto value = fieldText(m, cond.substr(0, eq));
        if (!value || *value != cond.substr(eq + 1)) return -1;
        ++met;
    }
    return met;
}


const msg::MessageTableEntry* messageByName(const std::string& name) {
    // The index is built at the first call. The language makes that initialization happen once
    // even when an HTTP thread and the game thread arrive together, and the map is only read
    // afterwards.
    static const std::map<std::string, const msg::MessageTableEntry*> table = [] {
        std::map<std::string, const msg::MessageTableEntry*> m;
        for (const auto& e : msg::messageTable()) m[e.name] = &e;
        return m;
    }();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

const msg::MessageTableEntry* messageById(int id) {
    // The same index by number, for the ids of incoming frames; an unknown id gives nullptr.
    static const std::map<int, const msg::MessageTableEntry*> table = [] {
        std::map<int, const msg::MessageTableEntry*> m;
        for (const auto& e : msg::messageTable()) m[e.id] = &e;
        return m;
    }();
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

std::string replyText(const std::string& text, const std::string& uid, long long now) {
    return withToday(withUid(text, uid), now);
}

bool GameWorld::checkReply(const Reply& reply, std::string& error) {
    const auto* entry = messageByName(reply.message);
    if (entry == nullptr) {
        error = "unknown message " + reply.message;
        return false;
    }
    // The message is built only to see whether the text parses, then thrown away. The uid "0"
    // reads well both inside quotes and as a bare number. No server state is touched, so any
    // thread may call this.
    std::unique_ptr<google::protobuf::Message> m(entry->prototype().New());
    // A "{uid}" stands for the logged-in uid when the reply is sent.
    if (!google::protobuf::TextFormat::ParseFromString(replyText(reply.text, "0", 0), m.get())) {
        error = "bad text of " + reply.message;
        return false;
    }
    return true;
}

// Keys that are missing get defaults, while a value of the wrong type throws and becomes the
// reason. On failure `out` may be partly filled, so the caller must drop it.
bool GameWorld::fromJson(const nlohmann::json& j, GameWorld& out, std::string& error) {
    try {
        if (!j.is_object()) {
            error = "the world is not a JSON object";
            return false;
        }
        // 0 stands for the real clock; see GameServer::now().
        out.time = j.value("time", 0LL);
        out.timeRuns = j.value("timeRuns", false);
        out.zone = j.value("zone", 0);
        if (j.contains("auth")) {
            const auto& a = j.at("auth");
            out.pass = a.value("pass", true);
            out.refuseType = a.value("type", 0);
            out.leftMin = a.value("leftMin", 0);
        }
        if (j.contains("rules")) {
            if (j.at("rules") != "standard") {
                error = "rules: only \"standard\" is known";
                return false;
            }
            out.rules = world::standardRules();
        }
        if (j.contains("state")) out.state = j.at("state");
        if (j.contains("replies")) {
            for (const auto& [request, list] : j.at("replies").items()) {
                for (const auto& r : list) {
                    Reply reply{r.at("message").get<std::string>(), r.value("text", std::string())};
                    if (!checkReply(reply, error)) {
                        error += " (reply to " + request + ")";
                        return false;
                    }
                    // The order of the list is the order of sending. A request with an empty list
                    // gets no entry here, so its rule still answers, unlike after script() with an
                    // empty list.
                    out.replies[request].push_back(std::move(reply));
                }
            }
        }
    } catch (const std::exception& e) {
        error = std::string("bad world: ") + e.what();
        return false;
    }
    return true;
}

bool GameWorld::load(const std::filesystem::path& file, GameWorld& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read world " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        error = "world " + file.string() + " is not JSON";
        return false;
    }
    return fromJson(j, out, error);
}

// One client's socket with its parsing state, used on the game thread. `in` holds bytes not yet
// parsed and `out` bytes the socket has not yet taken.
struct GameServer::Connection {
    // A connection moves through these in order and never back.
    enum class Phase { Header, Auth, Frames };
    int fd = -1;
    int number = 0;
    std::string family;
    Phase phase = Phase::Header;
    std::string in;
    std::string out;
    std::string uid;
    // Set after a passing auth reply has been queued. With silent auths it stays false, and push()
    // leaves the connection out, although its frames are still handled.
    bool loggedIn = false;
    bool closeAfterFlush = false;
    // Marks the entry for removal at the end of the poll round. The object stays until then, since
    // callers further up still hold a reference to it.
    bool closed = false;
    platform::KeyAgreement keys;
    // Present once a key exchange has made a cipher. It is applied to incoming payloads; sendFrame
    // writes its bodies plainly.
    std::optional<platform::Rc4> cipher;
    // Pushes a rule asked for later, by the time they are due.
    std::multimap<std::chrono::steady_clock::time_point, std::shared_ptr<google::protobuf::Message>> later;
};

// original_ is copied from world_ because the parameter has been moved from by then.
// clearScripts() returns to this copy.
GameServer::GameServer(GameWorld world) : world_(std::move(world)), original_(world_.replies) {}

GameServer::~GameServer() { stop(); }

long long GameServer::now() const {
    // Three clocks: time 0 means the real one, a set time stands still, and with timeRuns it
    // advances. A time of 1000 is 1005 five seconds after started_; the steady clock keeps changes
    // of the system time out of it.
    if (world_.time == 0) return static_cast<long long>(std::time(nullptr));
    if (!world_.timeRuns) return world_.time;
    return world_.time + std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_).count();
}

bool GameServer::bindIpv4(int port, std::string& error) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Address reuse allows binding the port again while old connections on it linger, which
    // setIpv4Listening(true) depends on.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname below reads the chosen number back into port_.
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0) {
        // errno is read before close(), which may change it.
        error = std::string("game port: ") + std::strerror(errno);
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    setNonBlocking(fd);
    listen4_ = fd;
    return true;
}

bool GameServer::start(int port, std::string& error) {
    if (thread_.joinable()) return true;
    // One port for both families: take a free IPv4 port and bind [::1] on it,
    // choosing again when that port is taken over IPv6.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!bindIpv4(port, error)) return false;
        int fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) break;  // no IPv6 on this host: IPv4 alone
        // IPV6_V6ONLY keeps this socket to its own family, so it can use the same port number as
        // the IPv4 one.
        int one = 1;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons(static_cast<std::uint16_t>(port_));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 16) == 0) {
            setNonBlocking(fd);
            listen6_ = fd;
            ipv6Bound_ = true;
            break;
        }
        // Saved before close() can overwrite it, because the next decision depends on it.
        int err = errno;
        ::close(fd);
        // Only with port 0 is another try of use: the IPv4 socket is given up and the system picks
        // a new number. After twenty failed tries listen4_ is still -1, which the test below the
        // loop reports.
        if (err != EADDRINUSE || port != 0) break;  // IPv6 unusable, or a fixed port: IPv4 alone
        ::close(listen4_);
        listen4_ = -1;
    }
    if (listen4_ < 0) {
        error = "game port: no port free for both families";
        return false;
    }
    // Writing to this descriptor ends a poll() early. It must exist before the thread starts,
    // since run() polls it from the first round.
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void GameServer::stop() {
    if (!thread_.joinable()) return;
    // The flag is set before the wake-up, so the loop sees it at once and does not sleep out its
    // wait of up to 200 ms.
    stopping_ = true;
    std::uint64_t one = 1;
    (void)!::write(wakeFd_, &one, sizeof one);
    // The thread uses the connections and descriptors without a lock, so they may be closed only
    // after it has ended.
    thread_.join();
    for (auto& c : connections_)
        if (c->fd >= 0) ::close(c->fd);
    connections_.clear();
    if (listen4_ >= 0) ::close(listen4_);
    if (listen6_ >= 0) ::close(listen6_);
    ::close(wakeFd_);
    listen4_ = listen6_ = wakeFd_ = -1;
}

// Runs fn on the game thread and waits for it, which is why callers may capture their locals by
// reference. Without a running thread fn runs right here. It must not be called from the game
// thread, which would wait for itself, nor with mutex_ held. fn must not throw, as run() catches
// nothing.
void GameServer::call(std::function<void()> fn) {
    if (!thread_.joinable()) {
        fn();
        return;
    }
    // Shared because std::function needs a copyable callable and a promise cannot be copied.
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back([fn = std::move(fn), done] {
            fn();
            done->set_value();
        });
    }
    std::uint64_t one = 1;
    (void)!::write(wakeFd_, &one, sizeof one);
    future.wait();
}

void GameServer::event(std::string text) {
    // Takes the mutex itself, so a caller must not hold it already.
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(text));
}

void GameServer::run() {
    while (!stopping_) {
        std::vector<pollfd> fds;
        // The first three entries are fixed, so connection i has entry i + 3. poll() ignores an
        // entry with a negative descriptor, which keeps the places stable when a listener is off.
        fds.push_back({wakeFd_, POLLIN, 0});
        fds.push_back({listen4_, static_cast<short>(listen4_ >= 0 ? POLLIN : 0), 0});
        fds.push_back({listen6_, static_cast<short>(listen6_ >= 0 ? POLLIN : 0), 0});
        // POLLOUT is asked for only while output waits. A socket can nearly always take more, so
        // asking every time would end each poll at once and keep the thread spinning.
        for (auto& c : connections_)
            fds.push_back({c->fd, static_cast<short>(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
        // The wait ends when the next push a rule asked for later falls due,
        // so that it goes out on time and not at the next arrival.
        int wait = 200;
        const auto at = std::chrono::steady_clock::now();
        for (const auto& c : connections_) {
            if (c->closed || c->later.empty()) continue;
            // Rounded up: a push due in 0.4 ms waits 1 ms, where 0 would spin until it is due.
            // `wait` is also the upper bound for the next connection, so the smallest value
            // remains: 350 ms gives 200, then 35 ms gives 35, and an overdue push gives 0.
            const auto due = std::chrono::ceil<std::chrono::milliseconds>(c->later.begin()->first - at).count();
            wait = static_cast<int>(std::clamp<long long>(due, 0, wait));
        }
        if (::poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR) break;

        if (fds[0].revents & POLLIN) {
            // The counter is reset before the queue is taken, so a call added after the swap has
            // its own wake-up left.
            std::uint64_t n;
            (void)!::read(wakeFd_, &n, sizeof n);
            std::vector<std::function<void()>> calls;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The calls are taken out under the lock but run without it, because many of them
                // log through event(), which locks the same mutex.
                calls.swap(calls_);
            }
            for (auto& fn : calls) fn();
        }
        // A call above may have closed or reopened this listener, so it is tested again. The
        // sockets do not block, so an outdated readiness merely accepts nothing.
        if (listen4_ >= 0 && (fds[1].revents & POLLIN)) acceptOn(listen4_, "ipv4");
        if (listen6_ >= 0 && (fds[2].revents & POLLIN)) acceptOn(listen6_, "ipv6");
        // Connections added by accept above have no poll entry yet.
        std::size_t polled = fds.size() - 3;
        // The indices still match the poll entries: new connections are appended, and closed ones
        // are erased at the end of the round.
        for (std::size_t i = 0; i < polled && i < connections_.size(); ++i) {
            auto& c = *connections_[i];
            short ev = fds[i + 3].revents;
            if (c.closed || fds[i + 3].fd != c.fd) continue;
            if (ev & POLLOUT) flushOut(c);
            // Hang-ups and errors go the same way, as recv() then tells why the connection ended.
            if (!c.closed && (ev & (POLLIN | POLLHUP | POLLERR))) onReadable(c);
        }
        for (auto& c : connections_)
            if (!c->closed) sendDue(*c);
        // While the thread runs, this is the one place where connections are destroyed; until here
        // they are only marked.
        std::erase_if(connections_, [](const auto& c) { return c->closed; });
    }
}

void GameServer::acceptOn(int listenFd, const char* family) {
    // Takes all waiting connections; accept4 fails once there are none, and that ends the loop.
    for (;;) {
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Replies go out as they are made: a reply held back until the
        // client acknowledges the one before it (Nagle's rule meeting the
        // client's delayed acknowledgement) would reach it tens of
        // milliseconds late, as no real server's would.
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_unique<Connection>();
        c->fd = fd;
        c->number = nextConnection_++;
        c->family = family;
        event("accept " + std::to_string(c->number) + " " + family);
        connections_.push_back(std::move(c));
    }
}

void GameServer::closeConnection(Connection& c, const std::string& why) {
    // The first close decides the logged reason; later calls for the same connection do nothing.
    // Output that still waits is dropped.
    if (c.closed) return;
    ::close(c.fd);
    c.fd = -1;
    c.closed = true;
    event("close " + std::to_string(c.number) + " " + why);
}

void GameServer::onReadable(Connection& c) {
    char buffer[16 * 1024];
    for (;;) {
        ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            c.in.append(buffer, static_cast<std::size_t>(n));
            // The size includes what earlier reads left unparsed, since the socket is emptied
            // before anything is handled.
            if (c.in.size() > kMaxInput) return closeConnection(c, "input too large");
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        // What arrived before the end is still handled and logged. If that closes the connection
        // itself, the close below has no effect.
        handleInput(c);
        return closeConnection(c, n == 0 ? "by peer" : std::strerror(errno));
    }
    handleInput(c);
}

// Takes complete units off the front of c.in. A return on an incomplete one leaves its bytes there
// for the next arrival, so it does not matter how TCP cut the stream.
void GameServer::handleInput(Connection& c) {
    while (!c.closed) {
        if (c.phase == Connection::Phase::Header) {
            auto end = c.in.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (c.in.size() > kMaxHeader) closeConnection(c, "no gateway header");
                return;
            }
            event("header " + std::to_string(c.number) + " " + c.in.substr(0, end));
            c.in.erase(0, end + 4);
            c.phase = Connection::Phase::Auth;
            continue;
        }
        if (c.phase == Connection::Phase::Auth) {
            if (c.in.size() < 2) return;
            // The length does not count its own two bytes. For "a,42,xyz" it is 8, ten bytes are
            // taken, and the uid is the text between the commas, "42". Without a second comma the
            // rest of the line is the uid.
            std::size_t len = static_cast<std::size_t>(be16(c.in, 0));
            if (c.in.size() < 2 + len) return;
            std::string textLine = c.in.substr(2, len);
            c.in.erase(0, 2 + len);
            // "a,UID,SECRET": only the user id is recorded, never the secret.
            if (textLine.rfind("a,", 0) != 0) return closeConnection(c, "bad auth line");
            auto comma = textLine.find(',', 2);
            c.uid = textLine.substr(2, comma == std::string::npos ? std::string::npos : comma - 2);
            std::fill(textLine.begin(), textLine.end(), '\0');
            event("auth " + std::to_string(c.number) + " uid=" + c.uid);
            // Moves on before the silent mode is looked at, so later input is read as frames even
            // when no auth reply went out.
            c.phase = Connection::Phase::Frames;
            if (authSilent_) continue;
            msg::DseAuthState state;
            state.set_pass(world_.pass);
            // The refusal's type and minutes are sent as 0 when the auth passes.
            state.set_type(world_.pass ? 0 : world_.refuseType);
            state.set_leftmin(world_.pass ? 0 : world_.leftMin);
            state.set_time(static_cast<std::int32_t>(now()));
            state.set_zone(world_.zone);
            std::string body;
            state.SerializePartialToString(&body);
            sendFrame(c, messageByName("DseAuthState")->id, body);
            if (!world_.pass) {
                // The connection closes once the refusal is out. sendFrame may have sent it all
                // before this flag was set, so flushOut is called again to do the closing.
                c.closeAfterFlush = true;
                flushOut(c);
                return;
            }
            c.loggedIn = true;
            continue;
        }
        // Frames: u16 length (payload + 6), u16 id, u32 constant, payload.
        if (c.in.size() < 8) return;
        // A length of 10 means a payload of 4 bytes and 12 bytes on the wire. The length counts
        // the id and the constant but not itself, so less than 6 is no frame. The constant is not
        // looked at.
        std::size_t len = static_cast<std::size_t>(be16(c.in, 0));
        if (len < 6) return closeConnection(c, "bad frame length");
        if (c.in.size() < 2 + len) return;
        int id = be16(c.in, 2);
        std::string payload = c.in.substr(8, len - 6);
        c.in.erase(0, 2 + len);
        handleFrame(c, id, std::move(payload));
    }
}

void GameServer::handleFrame(Connection& c, int id, std::string payload) {
    bool enciphered = c.cipher.has_value();
    // The stream cipher moves on with every byte, so each payload must pass through it once and in
    // order, those with an unknown id included.
    if (enciphered) c.cipher->apply(payload);
    const auto* entry = messageById(id);
    nlohmann::json record = {{"conn", c.number}, {"id", id}, {"enciphered", enciphered}};
    std::unique_ptr<google::protobuf::Message> m;
    if (entry != nullptr) {
        m.reset(entry->prototype().New());
        record["name"] = entry->name;
        // The partial parse accepts a message that lacks required fields; "ok" tells whether the
        // bytes could be read. The text is recorded either way.
        record["ok"] = m->ParsePartialFromString(payload);
        record["text"] = shortText(*m);
    } else {
        record["name"] = "";
        record["ok"] = false;
    }
    record["size"] = payload.size();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(std::move(record));
        // Dropped entries are counted so that the numbering in received() stays the same.
        for (; received_.size() > keptReceived_; ++receivedDropped_) received_.pop_front();
    }
    if (!m) return;
    const std::string name = entry->name;

    if (name == "DceEstablishKey") {
        auto& key = static_cast<msg::DceEstablishKey&>(*m);
        // No answer at all, and the rule that belongs to this request is not run either.
        if (keyMode_ == KeyMode::Silent) return;
        msg::DseEstablishKey reply;
        if (keyMode_ == KeyMode::Clear) {
            reply.set_enable(false);
        } else {
            c.keys.generate();
            reply.set_enable(true);
            // Short sends the first half of the 32-byte public key.
            int count = keyMode_ == KeyMode::Short ? 16 : 32;
            for (int i = 0; i < count; ++i) reply.add_pub_key(c.keys.publicKey()[static_cast<std::size_t>(i)]);
            platform::Key32 peer{};
            bool usable = key.pub_key_size() == 32;
            // The client sends its key as a list of integers. A wrong count or one value outside 0
            // to 255 makes it unusable, and no shared key is derived from it.
            for (int i = 0; usable && i < 32; ++i) {
                if (key.pub_key(i) < 0 || key.pub_key(i) > 255) usable = false;
                peer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(key.pub_key(i));
            }
            auto shared = usable ? c.keys.sharedKey(peer) : std::nullopt;
            if (keyMode_ == KeyMode::Normal && shared) {
                // The cipher takes its key from the shared secret, which is then wiped.
                c.cipher.emplace(std::span<const std::uint8_t>(shared->data(), shared->size()));
                platform::wipe(*shared);
            }
            event(std::string("key ") + std::to_string(c.number) + (c.cipher ? " enciphered" : " clear"));
        }
        std::string body;
        reply.SerializePartialToString(&body);
        // Payloads that arrive after this reply are enciphered (when a cipher was made).
        if (keyMode_ != KeyMode::Normal) c.cipher.reset();
        sendFrame(c, messageByName("DseEstablishKey")->id, body);
        // What the server pushes of its own accord at the login (a rule of the world).
        runRule(c, name, *m);
        return;
    }

    // The replies of the key that names this request with the most met conditions.
    auto scripted = world_.replies.end();
    int best = -1;
    // The map is sorted, so all keys that begin with the name lie together from lower_bound on;
    // conditionsMet sorts out longer names. Two met conditions beat one, the plain name counts 0,
    // and in a tie the first key stays.
    for (auto it = world_.replies.lower_bound(name); it != world_.replies.end() && it->first.compare(0, name.size(), name) == 0;
         ++it) {
        const int met = conditionsMet(it->first, name, *m);
        if (met > best) best = met, scripted = it;
    }
    if (scripted != world_.replies.end()) {
        // A result code chosen for the request is written into the scripted replies as well.
        const ChosenResult* chosen = chosenResult(name, *m);
        // The request's own key answers every operation: its replies name the
        // operation asked for. A key with conditions names its own.
        const google::protobuf::Message* formOf = best == 0 ? m.get() : nullptr;
        for (const auto& r : scripted->second) sendMessage(c, r.message, r.text, chosen, formOf);
        return;
    }
    // True also when the rule threw, so no built-in reply steps in for a failed rule.
    if (runRule(c, name, *m)) return;
    if (name == "DceHeartbeat") {
        sendMessage(c, "DseHeartbeat", "time: " + std::to_string(now()));
    } else if (name == "DceNewDay") {
        sendMessage(c, "DseNewDay", "res: true time: " + std::to_string(now()));
    } else {
        event("unanswered " + name);
    }
}

// Gives false only when the world has no rule for the request. Otherwise it runs the rule on the
// account's state, sends what the rule put out and queues what is due later.
bool GameServer::runRule(Connection& c, const std::string& name, const google::protobuf::Message& request) {
    const world::Rule* rule = world_.rules ? world_.rules->find(name) : nullptr;
    if (rule == nullptr) return false;
    auto known = states_.find(c.uid);
    // An account's state is made at its first request with a rule, and again after setState()
    // stored null. A null entry already has its key, hence insert_or_assign.
    if (known == states_.end() || known->second.is_null())
        known = states_.insert_or_assign(c.uid, world::accountState(world_.state, c.uid)).first;
    const ChosenResult* result = chosenResult(name, request);
    // A refused request leaves the account as it was: the rule works on a copy.
    const bool refused = result != nullptr && result->code != 0;
    nlohmann::json scratch = refused ? known->second : nlohmann::json();
    world::Exchange ex(request, refused ? scratch : known->second, c.uid, now(), world_.zone);
    if (refused) ex.refuse();
    try {
        (*rule)(ex);
    } catch (const std::exception& e) {
        event("rule " + name + " failed: " + e.what());
        // Nothing the rule had put out is sent, and the request counts as handled.
        return true;
    }
    for (const auto& error : ex.errors()) event("rule " + name + ": " + error);
    const auto at = std::chrono::steady_clock::now();
    for (auto& out : ex.out()) {
        if (out.followUp && ex.refused()) continue;  // a refusal stops what a success would have brought
        if (out.delay > 0) {
            // sendDue() delivers these later without the chosen result, so their own result fields
            // stay as the rule set them. Messages with the same due time keep their order.
            c.later.emplace(at + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(out.delay)),
                            out.message);
        } else {
            sendMessage(c, *out.message, result);
        }
    }
    return true;
}

// Chooses among the keys as handleFrame does for replies, so "type=1" beats the plain name when it
// is met. The pointer leads into results_, which changes through call() on this same thread and so
// not while a request is being handled.
const GameServer::ChosenResult* GameServer::chosenResult(const std::string& name, const google::protobuf::Message& request) const {
    const ChosenResult* out = nullptr;
    int best = -1;
    for (auto it = results_.lower_bound(name); it != results_.end() && it->first.compare(0, name.size(), name) == 0; ++it) {
        const int met = conditionsMet(it->first, name, request);
        if (met > best) best = met, out = &it->second;
    }
    return out;
}

void GameServer::sendDue(Connection& c) {
    // Read once: a push that falls due during the loop waits for the next round.
    const auto at = std::chrono::steady_clock::now();
    while (!c.closed && !c.later.empty() && c.later.begin()->first <= at) {
        auto m = c.later.begin()->second;
        // Taken off the queue before sending, since sending may close the connection.
        c.later.erase(c.later.begin());
        sendMessage(c, *m, nullptr);
    }
}

void GameServer::sendMessage(Connection& c, google::protobuf::Message& m, const ChosenResult* result) {
    // A refused request gets its replies without the follow-ups that carry
    // no result of their own (a battle's report after its refused start).
    if (result != nullptr && !setResultField(m, result->code, result->field) && result->code != 0) return;
    const auto* entry = messageByName(m.GetDescriptor()->name());
    if (entry == nullptr) return;
    std::string body;
    m.SerializePartialToString(&body);
    sendFrame(c, entry->id, body);
}

nlohmann::json GameServer::state(const std::string& uid) {
    nlohmann::json out;
    call([&] {
        // The copy is made on the game thread, so no rule changes the state meanwhile. An unknown
        // account gives null.
        auto it = states_.find(uid);
        if (it != states_.end()) out = it->second;
    });
    return out;
}

void GameServer::setState(const std::string& uid, nlohmann::json state) {
    // Replaces the whole state and tells the client nothing; it sees the change in later replies.
    call([&] { states_[uid] = std::move(state); });
}

int GameServer::setPlayerLevel(const std::string& uid, int level) {
    int n = -1;
    call([&] {
        auto it = states_.find(uid);
        // n stays -1 when there is no state object to change, which the caller can tell from 0, a
        // changed account without a logged-in connection.
        if (it == states_.end() || !it->second.is_object()) return;
        it->second["player"]["level"] = level;
        // Built after the level was set, so the record that is sent carries it.
        auto record = world::playerRecord(it->second);
        n = 0;
        for (auto& c : connections_)
            if (!c->closed && c->loggedIn && c->uid == uid) {
                sendMessage(*c, record, nullptr);
                ++n;
            }
    });
    return n;
}

void GameServer::sendMessage(Connection& c, const std::string& name, const std::string& text,
                             const ChosenResult* result, const google::protobuf::Message* formOf) {
    const auto* entry = messageByName(name);
    if (entry == nullptr) return;
    std::unique_ptr<google::protobuf::Message> m(entry->prototype().New());
    // checkReply parsed the text with the uid "0"; with the real uid it can still fail, for
    // instance where a bare number is expected. That is logged and nothing is sent.
    if (!google::protobuf::TextFormat::ParseFromString(replyText(text, c.uid, now()), m.get())) {
        event("reply " + name + " to uid=" + c.uid + " does not parse");
        return;
    }
    if (formOf != nullptr) copyOperation(*formOf, *m);
    sendMessage(c, *m, result);
}

void GameServer::sendFrame(Connection& c, int id, const std::string& body) {
    platform::ByteBuffer b;
    // This differs from the client's frames: the length is a u32 and counts the id and the zero
    // after it, but not itself. A body of 10 bytes gives the length 14 and 18 bytes in all.
    b.writeU32(static_cast<std::uint32_t>(body.size() + 4));
    b.writeU16(static_cast<std::uint16_t>(id));
    b.writeU16(0);
    b.writeBytes(body);
    // Appended behind output that still waits, so frames keep their order.
    c.out += b.bytes();
    flushOut(c);
}

void GameServer::flushOut(Connection& c) {
    while (!c.closed && !c.out.empty()) {
        // MSG_NOSIGNAL turns writing to a closed peer into an error; the default signal would end
        // the process.
        ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(0, static_cast<std::size_t>(n));
            continue;
        }
        // The rest stays in c.out, and run() asks for POLLOUT until it is gone.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        return closeConnection(c, "send failed");
    }
    // Only a refused auth sets closeAfterFlush, hence the fixed reason.
    if (!c.closed && c.out.empty() && c.closeAfterFlush) closeConnection(c, "auth refused");
}

int GameServer::dropAll() {
    int n = 0;
    call([&] {
        // The listeners stay open, so clients can connect again at once.
        for (auto& c : connections_)
            if (!c->closed) {
                closeConnection(*c, "dropped");
                ++n;
            }
    });
    return n;
}

void GameServer::setAuth(bool pass, int type, int leftMin) {
    call([&] {
        world_.pass = pass;
        world_.refuseType = type;
        world_.leftMin = leftMin;
    });
}

void GameServer::setAuthSilent(bool silent) {
    call([&] { authSilent_ = silent; });
}

void GameServer::setKeyMode(KeyMode mode) {
    // Counts from the next key exchange on; ciphers already in use remain.
    call([&] { keyMode_ = mode; });
}

// Open connections are not touched. Asking for the state that already holds does nothing and gives
// true.
bool GameServer::setIpv4Listening(bool on) {
    bool ok = true;
    call([&] {
        if (!on && listen4_ >= 0) {
            ::close(listen4_);
            listen4_ = -1;
            event("ipv4 listening off");
        } else if (on && listen4_ < 0) {
            std::string error;
            // The old port is asked for again because clients and the IPv6 listener still use it.
            // A failure leaves the listener off, and a later call may try again.
            int keep = port_;
            ok = bindIpv4(keep, error);
            port_ = keep;
            event(ok ? "ipv4 listening on" : "ipv4 listening failed: " + error);
        }
    });
    return ok;
}

bool GameServer::script(const std::string& request, std::vector<GameWorld::Reply> replies, std::string& error) {
    // All replies are checked before anything changes, so one bad text leaves the old script in
    // place. The key may carry conditions, and only that exact key is replaced.
    for (const auto& r : replies)
        if (!GameWorld::checkReply(r, error)) return false;
    call([&] { world_.replies[request] = std::move(replies); });
    return true;
}

void GameServer::setResult(const std::string& request, int code, const std::string& field) {
    call([&] {
        // A negative code removes the choice, so negative codes themselves cannot be chosen.
        if (code < 0) results_.erase(request);
        else results_[request] = ChosenResult{code, field};
    });
}

void GameServer::clearScripts() {
    call([&] {
        // Account states are kept; only replies and chosen results go back.
        world_.replies = original_;
        results_.clear();
    });
}

int GameServer::push(const std::string& name, const std::string& text) {
    std::string error;
    // Checked first, so -1 means a bad message, while 0 means that nobody is logged in.
    if (!GameWorld::checkReply({name, text}, error)) return -1;
    int n = 0;
    call([&] {
        for (auto& c : connections_)
            if (!c->closed && c->loggedIn) {
                sendMessage(*c, name, text);
                ++n;
            }
    });
    return n;
}

std::size_t GameServer::pending(double within) {
    std::size_t n = 0;
    call([&] {
        // One limit for all connections. Pushes already overdue but not yet sent are counted too.
        const auto by = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(within));
        for (const auto& c : connections_)
            if (!c->closed)
                for (const auto& [due, m] : c->later) n += due <= by ? 1 : 0;
    });
    return n;
}

nlohmann::json GameServer::received(std::size_t from) {
    std::lock_guard<std::mutex> lock(mutex_);
    nlohmann::json out = nlohmann::json::array();
    // `from` counts all messages since the last clearing. With 10 dropped, from = 12 skips 2 of
    // the kept ones, and from = 5 starts at the oldest one kept.
    const std::size_t skip = from > receivedDropped_ ? from - receivedDropped_ : 0;
    for (std::size_t i = skip; i < received_.size(); ++i) out.push_back(received_[i]);
    return out;
}

std::size_t GameServer::receivedCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Includes the dropped messages, so the number does not shrink when the log is trimmed.
    return receivedDropped_ + received_.size();
}

void GameServer::keepReceived(std::size_t count) {
    std::lock_guard<std::mutex> lock(mutex_);
    // At least one message is kept. A smaller limit trims the log at once, and the trimmed entries
    // are counted as dropped.
    keptReceived_ = std::max<std::size_t>(count, 1);
    for (; received_.size() > keptReceived_; ++receivedDropped_) received_.pop_front();
}

nlohmann::json GameServer::events() {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

void GameServer::clearLogs() {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
    // Cleared together with the log, or the next message would not be number 0 again.
    receivedDropped_ = 0;
    events_ = nlohmann::json::array();
}

}  // namespace kh::devserver
